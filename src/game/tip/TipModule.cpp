#include <string>

#include "core/global/FeatureRegistry.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGridPool.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/AlertView.h"
#include "game/tip/view/ArmorShieldOverTipsView.h"
#include "game/tip/view/CampWarMvpTipsView.h"
#include "game/tip/view/EquipSuitActiveTipsView.h"
#include "game/tip/view/MoonCardTipsView.h"
#include "game/tip/view/OneVsManyHpAwardTipsView.h"
#include "game/tip/view/PetEquipMaterialTipsView.h"
#include "game/tip/view/PetEquipTipsView.h"
#include "game/tip/view/PropsGiftBagTipsView.h"
#include "game/tip/view/BuffDetailTipsView.h"
#include "game/tip/view/CampRedPocketAwardTipsView.h"
#include "game/tip/view/EquipMaterialAddTipsView.h"
#include "game/tip/view/HelpTipsView.h"
#include "game/tip/view/PropsBuyAreaView.h"
#include "game/tip/view/NormalEquipsTipsView.h"
#include "game/tip/view/NormalPropsTipsView.h"
#include "game/tip/view/NumberKeyboradTipsView.h"
#include "game/tip/view/RoleMenuTipsView.h"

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
    // The item cell's purchase window: a modal box on the tip layer.
    r.view<PropsBuyAreaView>(UIRow::of("game/tip/view/PropsBuyAreaView", UIDefine::MODAL, UIDefine::UI_ORDER_TIP));
    // The floating tips: on the tip layer, a touch beside them closes them.
    r.view<HelpTipsView>(UIRow::of("game/tip/view/HelpTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<NormalPropsTipsView>(
        UIRow::of("game/tip/view/NormalPropsTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // The growth-line windows' item tip is the same view under a kind of its own.
    r.ctx().uiList().add<NormalPropsTipsView>(
        std::string(TipsConst::TipsType::PropsFigure),
        UIRow::of("game/tip/view/NormalPropsTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<NormalEquipsTipsView>(
        UIRow::of("game/tip/view/NormalEquipsTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<RoleMenuTipsView>(UIRow::of("game/tip/view/RoleMenuTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<BuffDetailTipsView>(
        UIRow::of("game/tip/view/BuffDetailTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<EquipSuitActiveTipsView>(
        UIRow::of("game/tip/view/EquipSuitActiveTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<PetEquipTipsView>(UIRow::of("game/tip/view/PetEquipTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<PetEquipMaterialTipsView>(
        UIRow::of("game/tip/view/PetEquipMaterialTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<ArmorShieldOverTipsView>(
        UIRow::of("game/tip/view/ArmorShieldOverTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<OneVsManyHpAwardTipsView>(
        UIRow::of("game/tip/view/OneVsManyHpAwardTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<CampWarMvpTipsView>(
        UIRow::of("game/tip/view/CampWarMvpTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<PropsGiftBagTipsView>(
        UIRow::of("game/tip/view/PropsGiftBagTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<MoonCardTipsView>(UIRow::of("game/tip/view/MoonCardTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // The item cells every window takes and gives back.
    r.publish(std::make_unique<PropsGridPool>());
}
