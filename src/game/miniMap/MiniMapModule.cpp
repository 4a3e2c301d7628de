#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/ui/UIList.h"
#include "game/miniMap/MiniMapConsts.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneInfoRadarView.h"

void registerMiniMap(FeatureRegistry& r) {
    r.model<MiniMapManager>();
    r.publish(std::make_unique<MiniMapConsts>());
    // The radar's page, a child of the HUD radar.
    r.view<MiniMapSceneInfoRadarView>(
        UIRow::of("game/miniMap/view/MiniMapSceneInfoRadarView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
}
