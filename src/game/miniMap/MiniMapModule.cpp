#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/ui/UIList.h"
#include "game/miniMap/MiniMapConsts.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneInfoRadarView.h"
#include "game/miniMap/view/MiniMapSceneInfoSceneView.h"

void registerMiniMap(FeatureRegistry& r) {
    r.model<MiniMapManager>();
    r.publish(std::make_unique<MiniMapConsts>());
    // The radar's page, a child of the HUD radar.
    r.view<MiniMapSceneInfoRadarView>(
        UIRow::of("game/miniMap/view/MiniMapSceneInfoRadarView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The scene map window's page, a child of the window.
    r.view<MiniMapSceneInfoSceneView>(
        UIRow::of("game/miniMap/view/MiniMapSceneInfoSceneView", UIDefine::NONE, std::nullopt));
}
