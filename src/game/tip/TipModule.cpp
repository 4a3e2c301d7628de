#include "core/global/FeatureRegistry.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGridPool.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/AlertView.h"
#include "game/tip/view/CampRedPocketAwardTipsView.h"
#include "game/tip/view/EquipMaterialAddTipsView.h"
#include "game/tip/view/NumberKeyboradTipsView.h"

void registerTip(FeatureRegistry& r) {
    r.controller<Alert>();
    r.publish(std::make_unique<TipsHelper::TipsRequestLog>());
    // A modal box on the tip layer: a click beside it does nothing.
    r.view<AlertView>(UIRow::of("game/tip/view/AlertView", UIDefine::MODAL, UIDefine::UI_ORDER_TIP));
    // On the tip layer; a touch beside it closes it.
    r.view<NumberKeyboradTipsView>(
        UIRow::of("game/tip/view/NumberKeyboradTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // On the tip layer; a touch beside it closes it.
    r.view<EquipMaterialAddTipsView>(
        UIRow::of("game/tip/view/EquipMaterialAddTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // On the tip layer; a touch beside it closes it.
    r.view<CampRedPocketAwardTipsView>(
        UIRow::of("game/tip/view/CampRedPocketAwardTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // The item cells every window takes and gives back.
    r.publish(std::make_unique<PropsGridPool>());
}
