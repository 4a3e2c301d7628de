#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/fightUp/FightUpController.h"
#include "game/fightUp/view/FightUpView.h"

void registerFightUp(FeatureRegistry& r) {
    r.controller<FightUpController>();
    // Above the windows, so that it shows over the one in front.
    r.view<FightUpView>(UIRow::of("game/fightUp/view/FightUpView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
}
