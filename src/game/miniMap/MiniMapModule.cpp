#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/ui/UIList.h"
#include "game/miniMap/MiniMapConsts.h"
#include "game/miniMap/MiniMapController.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneInfoRadarView.h"
#include "game/miniMap/view/MiniMapSceneInfoSceneView.h"
#include "game/miniMap/view/MiniMapSceneView.h"

void registerMiniMap(FeatureRegistry& r) {
    r.controller<MiniMapController>();
    r.model<MiniMapManager>();
    r.publish(std::make_unique<MiniMapConsts>());
    // The radar's page, a child of the HUD radar.
    r.view<MiniMapSceneInfoRadarView>(
        UIRow::of("game/miniMap/view/MiniMapSceneInfoRadarView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The scene map window's page, a child of the window.
    r.view<MiniMapSceneInfoSceneView>(
        UIRow::of("game/miniMap/view/MiniMapSceneInfoSceneView", UIDefine::NONE, std::nullopt));
    // A pop-up over the HUD.
    r.view<MiniMapSceneView>(
        UIRow::of("game/miniMap/view/MiniMapSceneView", UIDefine::POP_UP, UIDefine::UI_ORDER_FRAME));
}
