#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/stone/StoneController.h"
#include "game/stone/model/StoneManager.h"
#include "game/stone/view/StoneView.h"

void registerStone(FeatureRegistry& r) {
    r.model<StoneManager>();
    r.controller<StoneController>();
    r.view<StoneView>(UIRow::of("game/stone/view/StoneView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
}
