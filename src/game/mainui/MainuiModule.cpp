#include "core/global/FeatureRegistry.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/mainui/MainIconController.h"
#include "game/mainui/MainUIController.h"
#include "game/message/view/AttFlyUpView.h"
#include "game/mainui/view/sub/CounterAttackTipView.h"
#include "game/common/CommonHooks.h"
#include "game/common/MainUIConst.h"
#include "game/mainui/model/JoystickManager.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/model/NoticeManager.h"
#include "game/mainui/model/SkillHoldManager.h"
#include "game/mainui/view/MainBeatingIconView.h"
#include "game/mainui/view/MainBottomView.h"
#include "game/mainui/view/CampHallChatView.h"
#include "game/mainui/view/CampLandChatView.h"
#include "game/mainui/view/MainChatView.h"
#include "game/mainui/view/MainLeftTopIcon.h"
#include "game/mainui/view/MainModuleOpenIcon.h"
#include "game/mainui/view/MainNoticeView.h"
#include "game/mainui/view/MainTaskShowDisView.h"
#include "game/mainui/view/MainUIView.h"
#include "game/mainui/view/PetStateFlyUtil.h"
#include "game/mainui/view/sub/FlyView.h"
#include "game/mainui/view/sub/JoystickView.h"
#include "game/mainui/view/sub/PickHeavyView.h"
#include "game/mainui/view/sub/PlayerHeadView.h"
#include "game/mainui/view/sub/RadarView.h"
#include "game/mainui/view/sub/SkillHoldView.h"
#include "game/mainui/view/sub/OneVSManyHpStepAward.h"
#include "game/mainui/view/sub/TargeToverlordHeadView.h"
#include "game/mainui/view/sub/TargetBossHeadView.h"
#include "game/mainui/view/sub/TargetCampWarTowerHeadView.h"
#include "game/mainui/view/sub/TargetEliteHeadView.h"
#include "game/mainui/view/sub/MakeUpSkillHoldView.h"
#include "game/mainui/view/sub/TargetHeadShowView.h"
#include "game/mainui/view/sub/TargetPlayerHeadView.h"
#include "game/mainui/view/sub/TargetTreasureMapBossHeadView.h"
#include "game/mainui/view/sub/MainRightTopView.h"
#include "game/mainui/subCtr/CollectViewController.h"
#include "game/mainui/subCtr/JoystickController.h"
#include "game/mainui/subCtr/MainRightTopController.h"
#include "game/mainui/subCtr/NoticeController.h"
#include "game/mainui/subCtr/PlayerHeadController.h"
#include "game/mainui/subCtr/RadarController.h"
#include "game/mainui/subCtr/SingBarController.h"
#include "game/mainui/subCtr/SkillHoldController.h"
#include "game/mainui/subCtr/TargetHeadController.h"
#include "game/mainui/view/sub/CollectView.h"
#include "game/mainui/view/sub/MainRightTopMenuView.h"
#include "game/mainui/view/sub/NoticeView.h"
#include "game/mainui/view/sub/SingBar.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerMainui(FeatureRegistry& r) {
    r.controller<MainUIController>();
    r.controller<MainIconController>();
    r.model<MainUIManager>();
    r.model<MainMenuManager>();
    r.model<JoystickManager>();
    r.model<NoticeManager>();
    r.model<SkillHoldManager>();
    r.publish(std::make_unique<MainUIConst>());
    r.publish(std::make_unique<PetStateFlyUtil>(r.ctx()));
    // The HUD's views stand on its own layer, under the windows, and stay cached.
    r.view<MainUIView>(UIRow::of("game/mainui/view/MainUIView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<MainNoticeView>(UIRow::of("game/mainui/view/MainNoticeView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<MainTaskShowDisView>(
        UIRow::of("game/mainui/view/MainTaskShowDisView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<MainBeatingIconView>(
        UIRow::of("game/mainui/view/MainBeatingIconView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<MainBottomView>(UIRow::of("game/mainui/view/MainBottomView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The icon lines' column, the tip strip's preview and the chat strip.
    r.view<MainLeftTopIcon>(UIRow::of("game/mainui/view/MainLeftTopIcon", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<MainChatView>(UIRow::of("game/mainui/view/MainChatView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The territory map's strip, opened and closed by the map over itself.
    r.view<CampLandChatView>(
        UIRow::of("game/mainui/view/CampLandChatView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    // The faction hall's strip, opened and closed by the hall as its child.
    r.view<CampHallChatView>(
        UIRow::of("game/mainui/view/CampHallChatView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<MainModuleOpenIcon>(
        UIRow::of("game/mainui/view/MainModuleOpenIcon", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<SkillHoldView>(UIRow::of("game/mainui/view/sub/SkillHoldView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // In the skill panel's place while the own role drives a mech.
    r.view<MakeUpSkillHoldView>(
        UIRow::of("game/mainui/view/sub/MakeUpSkillHoldView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // Opened under the HUD root by the counter-attack controller.
    r.view<CounterAttackTipView>(
        UIRow::of("game/mainui/view/sub/CounterAttackTipView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<PlayerHeadView>(UIRow::of("game/mainui/view/sub/PlayerHeadView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<TargetHeadShowView>(
        UIRow::of("game/mainui/view/sub/TargetHeadShowView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The target head's variants, children of its host page; and the award marks' class,
    // one instance per player or overlord head.
    r.view<TargetPlayerHeadView>(
        UIRow::of("game/mainui/view/sub/TargetPlayerHeadView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<TargeToverlordHeadView>(
        UIRow::of("game/mainui/view/sub/TargeToverlordHeadView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<TargetEliteHeadView>(
        UIRow::of("game/mainui/view/sub/TargetEliteHeadView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<TargetBossHeadView>(
        UIRow::of("game/mainui/view/sub/TargetBossHeadView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<TargetCampWarTowerHeadView>(
        UIRow::of("game/mainui/view/sub/TargetCampWarTowerHeadView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<TargetTreasureMapBossHeadView>(
        UIRow::of("game/mainui/view/sub/TargetTreasureMapBossHeadView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.publish(std::make_unique<OneVSManyHpStepAward>());
    r.view<JoystickView>(UIRow::of("game/mainui/view/sub/JoystickView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<RadarView>(UIRow::of("game/mainui/view/sub/RadarView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<FlyView>(UIRow::of("game/mainui/view/sub/FlyView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<PickHeavyView>(UIRow::of("game/mainui/view/sub/PickHeavyView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    UIRow menu;
    menu.filename = "game/mainui/view/sub/MainRightTopView";
    r.view<MainRightTopView>(std::move(menu));
    // Over the HUD, under the windows; it closes itself when its lines have flown.
    r.view<AttFlyUpView>(UIRow::of("game/mainui/view/sub/AttFlyUpView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The HUD's sub-controllers and the views they open on demand: the gathering button and the
    // notices under the HUD root, the cast bar at top level.
    r.controller<CollectViewController>();
    r.controller<SingBarController>();
    r.controller<JoystickController>();
    r.controller<NoticeController>();
    r.controller<PlayerHeadController>();
    r.controller<RadarController>();
    r.controller<MainRightTopController>();
    r.controller<SkillHoldController>();
    r.controller<TargetHeadController>();
    r.view<CollectView>(UIRow::of("game/mainui/view/sub/CollectView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<NoticeView>(UIRow::of("game/mainui/view/sub/NoticeView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<SingBar>(UIRow::of("game/mainui/view/sub/SingBar", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The right-top strip, opened under the HUD root by the mode lists.
    r.view<MainRightTopMenuView>(
        UIRow::of("game/mainui/view/sub/MainRightTopMenuView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // The kit's item flights land in the root view's fly-icon layer.
    r.modules().get<CommonHooks>().hudFlyLayer = [&modules = r.modules()]() -> std::shared_ptr<engine::Widget> {
        auto* hud = modules.get<MainUIController>().getMainView();
        return hud ? hud->getFlyIconArea() : nullptr;
    };
    // Without the HUD the menu opens on its own.
    r.modules().get<OpenLinkUtil>().route(ModuleOpenConst::FunctionId::Menu,
                                          [](OpenLinkUtil& self, const OpenLinkUtil::Call&) -> std::optional<bool> {
                                              auto* hud = self.ctx().modules().find<MainUIController>();
                                              self.ctx().game().ui().open<MainRightTopView>(hud ? hud->getView()
                                                                                                : nullptr);
                                              return true;
                                          });
}
