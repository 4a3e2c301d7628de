/*
 * Enters the activity feature into the registry: its protocols, models, controllers and windows,
 * and then the points where other features reach it. Those points are hook objects whose callbacks
 * look a manager up when they are called, and link routes that turn a function id into a global
 * event for a controller to answer. The seven-day ids also get a gate that asks their own manager.
 * The order matters in places: a hook object is filled before it is published, since publishing
 * gives it away.
 */
#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "core/utils/LanguageUtil.h"
#include "game/activity/ActivityController.h"
#include "game/activity/DailyDoController.h"
#include "game/activity/FindResourcesController.h"
#include "game/activity/FirstRechargeController.h"
#include "game/activity/LimitActivityController.h"
#include "game/activity/TavrinController.h"
#include "game/activity/TodayMoneyController.h"
#include "game/activity/TowersActivityController.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/ActivityManager.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/activity/model/CalendarManager.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/FindResourcesManager.h"
#include "game/activity/model/TavrinManager.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/activity/model/TodayMoneyManager.h"
#include "game/activity/sevenDayActivity/SevenDayActivityController.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/activity/sevenDayActivity/view/CumulativeAwardView.h"
#include "game/activity/sevenDayActivity/view/SevenActivityPrivilegeGetView.h"
#include "game/activity/sevenDayActivity/view/SevenBuyOrderView.h"
#include "game/activity/sevenDayActivity/view/SevenBuyPrivilegeView.h"
#include "game/activity/sevenDayActivity/view/SevenDayActivityView.h"
#include "game/activity/sevenDayActivity/view/SevenPromptView.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayDailyTaskTab.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayGiftTabBase.h"
#include "game/activity/sevenDayActivity/view/tab/WeaponOrderTab.h"
#include "game/activity/sevenDayActivity/view/tab/WeaponRechargeTab.h"
#include "game/activity/sevenDayActivity/view/tab/WeaponShowModelTab.h"
#include "game/activity/sevenDayActivity/view/tab/WeaponTaskTab.h"
#include "game/activity/view/ActivityAwardView.h"
#include "game/activity/view/ActivityNotifiView.h"
#include "game/activity/view/ActivityOddTimeNotifiView.h"
#include "game/activity/view/ActivityPerpareView.h"
#include "game/activity/view/DailyDoView.h"
#include "game/activity/view/DayFirstRechargeView.h"
#include "game/activity/view/DailyMainView.h"
#include "game/activity/view/BeStrongTab.h"
#include "game/activity/view/CalendarTab.h"
#include "game/activity/view/FakeBeStrongTab.h"
#include "game/activity/view/FakeBeStrongView.h"
#include "game/activity/view/FindResourcesTab.h"
#include "game/activity/view/FirstRechargeView.h"
#include "game/activity/view/LimitActivityTab.h"
#include "game/activity/view/TavrinTab.h"
#include "game/activity/view/TowersActivityView.h"
#include "game/campLand/CampLandHooks.h"
#include "game/common/CommonHooks.h"
#include "game/common/frameOptimize/FrameOptimizeHelper.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/duplicate/DuplicateHooks.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerActivity(FeatureRegistry& r) {
    r.protocol("ActivityProtocol");
    r.model<ActivityManager>();
    r.model<FirstRechargeManager>();
    r.model<LimitActivityManager>();
    r.model<CalendarManager>();
    r.model<SevenDayActivityManager>();
    r.model<DailyManager>();
    r.model<TavrinManager>();
    r.controller<ActivityController>();
    r.controller<LimitActivityController>();
    // Each row ties a view class to its path, its window kind and its layer order. The path ends
    // in the name by which controllers open the window: ActivityController opens
    // "ActivityOddTimeNotifiView", DailyDoController "DailyMainView" and "FakeBeStrongView". A
    // renamed view has to change in both places.
    r.view<ActivityNotifiView>(
        UIRow::of("game/activity/view/ActivityNotifiView", UIDefine::MODAL, UIDefine::UI_ORDER_TIP));
    r.view<ActivityOddTimeNotifiView>(
        UIRow::of("game/activity/view/ActivityOddTimeNotifiView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<DailyMainView>(UIRow::of("game/activity/view/DailyMainView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.model<TodayMoneyManager>();
    r.model<TowersActivityManager>();
    r.model<DailyDoManager>();
    r.model<BeStrongManager>();
    r.model<FindResourcesManager>();
    r.controller<DailyDoController>();
    r.controller<TavrinController>();
    r.controller<FindResourcesController>();
    r.controller<FirstRechargeController>();
    r.controller<TowersActivityController>();
    r.controller<TodayMoneyController>();
    // The seven-day event.
    r.protocol("SevenDayActivityProtocol");
    r.controller<SevenDayActivityController>();
    r.view<SevenDayActivityView>(UIRow::of("game/activity/sevenDayActivity/view/SevenDayActivityView", UIDefine::MODAL,
                                           UIDefine::UI_ORDER_FRAME));
    r.view<SevenPromptView>(UIRow::of("game/activity/sevenDayActivity/view/SevenPromptView", UIDefine::MODAL_POP_UP,
                                      UIDefine::UI_ORDER_TIP));
    r.view<CumulativeAwardView>(UIRow::of("game/activity/sevenDayActivity/view/CumulativeAwardView",
                                          UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<SevenActivityPrivilegeGetView>(UIRow::of("game/activity/sevenDayActivity/view/SevenActivityPrivilegeGetView",
                                                    UIDefine::MODAL, UIDefine::UI_ORDER_TIP));
    r.view<SevenBuyOrderView>(UIRow::of("game/activity/sevenDayActivity/view/SevenBuyOrderView", UIDefine::MODAL_POP_UP,
                                        UIDefine::UI_ORDER_TIP));
    r.view<SevenBuyPrivilegeView>(UIRow::of("game/activity/sevenDayActivity/view/SevenBuyPrivilegeView",
                                            UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_TIP));
    // Tab rows carry std::nullopt where the window rows give a layer order, as a tab is shown
    // inside a window and not opened on a layer of its own.
    r.view<SevenDayDailyTaskTab>(
        UIRow::of("game/activity/sevenDayActivity/view/tab/SevenDayDailyTaskTab", UIDefine::TAB, std::nullopt));
    r.view<SevenDayAffordableGiftTab>(
        UIRow::of("game/activity/sevenDayActivity/view/tab/SevenDayAffordableGiftTab", UIDefine::TAB, std::nullopt));
    r.view<SevenDayOrderGiftTab>(
        UIRow::of("game/activity/sevenDayActivity/view/tab/SevenDayOrderGiftTab", UIDefine::TAB, std::nullopt));
    r.view<WeaponTaskTab>(UIRow::of("game/activity/sevenDayActivity/view/tab/WeaponTaskTab", UIDefine::TAB, std::nullopt));
    r.view<WeaponRechargeTab>(
        UIRow::of("game/activity/sevenDayActivity/view/tab/WeaponRechargeTab", UIDefine::TAB, std::nullopt));
    r.view<WeaponShowModelTab>(
        UIRow::of("game/activity/sevenDayActivity/view/tab/WeaponShowModelTab", UIDefine::TAB, std::nullopt));
    r.view<WeaponOrderTab>(
        UIRow::of("game/activity/sevenDayActivity/view/tab/WeaponOrderTab", UIDefine::TAB, std::nullopt));
    r.view<FirstRechargeView>(
        UIRow::of("game/activity/view/FirstRechargeView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
    r.view<TowersActivityView>(
        UIRow::of("game/activity/view/TowersActivityView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
    r.view<FakeBeStrongView>(
        UIRow::of("game/activity/view/FakeBeStrongView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<BeStrongTab>(UIRow::of("game/activity/view/BeStrongTab", UIDefine::TAB, std::nullopt));
    r.view<FakeBeStrongTab>(UIRow::of("game/activity/view/FakeBeStrongTab", UIDefine::TAB, std::nullopt));
    // Registered as a tab in spite of its name: the hub window is DailyMainView, above.
    r.view<DailyDoView>(UIRow::of("game/activity/view/DailyDoView", UIDefine::TAB, std::nullopt));
    r.view<LimitActivityTab>(UIRow::of("game/activity/view/LimitActivityTab", UIDefine::TAB, std::nullopt));
    r.view<TavrinTab>(UIRow::of("game/activity/view/TavrinTab", UIDefine::TAB, std::nullopt));
    r.view<CalendarTab>(UIRow::of("game/activity/view/CalendarTab", UIDefine::TAB, std::nullopt));
    r.view<FindResourcesTab>(UIRow::of("game/activity/view/FindResourcesTab", UIDefine::TAB, std::nullopt));
    r.view<ActivityAwardView>(
        UIRow::of("game/activity/view/ActivityAwardView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<ActivityPerpareView>(
        UIRow::of("game/activity/view/ActivityPerpareView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<DayFirstRechargeView>(
        UIRow::of("game/activity/view/DayFirstRechargeView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
    // The dungeon windows and the campfire party sit below the hub and ask it through hooks.
    ModulesDefine& modules = r.modules();
    auto dungeons = std::make_unique<DuplicateHooks>();
    // The reference captured is to the module table and not to a manager, so the lookup happens at
    // each call and the callback stays valid after this function returns, as long as the table
    // lives.
    dungeons->recommendGroup = [&modules]() -> int64_t {
        const auto* beStrong = modules.find<BeStrongManager>();
        // Without the manager the answer is 0, so the caller gets a number in either case.
        return beStrong ? beStrong->getRecommendID() : 0;
    };
    // Ownership moves to the registry here and the local pointer is empty afterwards, so the
    // callbacks must be set before this line.
    r.publish(std::move(dungeons));
    auto land = std::make_unique<CampLandHooks>();
    // The caller gives just on or off; the entry is fixed here as ForceLand, so the camp code
    // needs no knowledge of the hub's ids. Without the manager the call does nothing.
    land->setDailyRedPoint = [&modules](bool on) {
        if (auto* daily = modules.find<DailyDoManager>()) {
            daily->setRedPointState(ModuleOpenConst::FunctionId::ForceLand, on);
        }
    };
    r.publish(std::move(land));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    // Uses get and not find: the routes below are stored in this object, so there is no branch for
    // its absence.
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // The general link to the hub: the whole request is read from the link's parameters, so the
    // link itself may name the tab. The links after it fix the tab in code.
    links.route(F::Daily, [](OpenLinkUtil& self, const OpenLinkUtil::Call& c) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(Event::OPEN_DAILY_DO_VIEW, Rows::requestOf(c.params));
        return true;
    });
    // The tab is fixed and the page inside it comes from the link. With tabId 3 the request holds
    // the BeStrongTab type and 3; DailyDoController::onOpenDailyDoView selects the tab and, as 3
    // is above 0, passes the request to the page. With an empty or 0 id it stops at the tab.
    links.route(F::BeStrong, Rows::request(Event::OPEN_DAILY_DO_VIEW, [](const OpenLinkUtil::Call& c) {
                    TabRequest req = Rows::tabOnly(ActivityConst::TabType::BeStrongTab.type);
                    req.tabId = Rows::numberField(c.params, "tabId");
                    return req;
                }));
    // Same pattern with another field: showType 2 reaches the must-do tab as showEffectType(2),
    // while an empty or 0 value just shows the tab. The field must match the tab, because the
    // controller reads showType for DailyDo and tabId for BeStrongTab.
    links.route(F::DailyDo, Rows::request(Event::OPEN_DAILY_DO_VIEW, [](const OpenLinkUtil::Call& c) {
                    TabRequest req = Rows::tabOnly(ActivityConst::TabType::DailyDo.type);
                    req.showType = Rows::numberField(c.params, "showType");
                    return req;
                }));
    // Needs no parameters from the link, so the tab type alone makes the request.
    links.route(F::Limit, Rows::only(Event::OPEN_DAILY_DO_VIEW, ActivityConst::TabType::LimitActivityTab.type));
    links.route(F::FirstRecharge, [](OpenLinkUtil& self, const OpenLinkUtil::Call&) -> std::optional<bool> {
        auto* recharge = self.ctx().modules().find<FirstRechargeManager>();
        // Finish is the one status that gives a message instead of the window. NotEnable and
        // Enable both open it, and so does a missing manager, because the test needs the manager
        // to be there.
        if (recharge && recharge->getStatus() == ActivityConst::AwardStatus::Finish) {
            self.toast(LanguageUtil::getLanguage(OpenLinkUtil::kFirstRechargeDone));
        } else {
            // The empty optional is read as false by FirstRechargeController::onOpenView, so a
            // window opened by a link leaves the automatic tasks running.
            self.ctx().globalEvents().dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>());
        }
        // Reached after the message as well as after the window, so both outcomes give the same
        // result.
        return true;
    });
    // Names no tab, unlike the seven-day links below, which share this event and differ in the tab
    // type they send.
    links.route(F::SevenActivity, Rows::bare(Event::OPEN_SEVEN_ACTIVITY_VIEW));
    namespace Seven = SevenDayActivityConst::TabType;
    links.route(F::SevenDayTask, Rows::only(Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayDailyTask.type));
    links.route(F::SevenDayGift, Rows::only(Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayAffordableGift.type));
    // The function ids and the tab names do not match word for word: the weapon link leads to the
    // model tab, and the hammer link below to the order tab. Check the pair, not the likeness of
    // the names, when adding one.
    links.route(F::SevenDayWeapon, Rows::only(Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayShowModel.type));
    links.route(F::SevenDayHammer, Rows::only(Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayOrder.type));
    links.route(F::SevenDayHammerTask, Rows::only(Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayOrderTask.type));
    links.route(F::SevenDayWelfareGift, Rows::only(Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayOrderGift.type));
    links.route(F::SevenDayRecharge, Rows::only(Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayRecharge.type));
    // The seven-day event, not the unlock service, says whether its ids open.
    for (int64_t id : ModuleOpenConst::SevenActivityFuncIDList) {
        // One rule serves the whole list, as the id asked for arrives as functionId and nothing is
        // captured from the loop. The unnamed bool is left unused, which is how the event's own
        // answer takes precedence.
        links.gate(id, [](OpenLinkUtil& self, int64_t functionId, bool) -> std::optional<bool> {
            auto* event = self.ctx().modules().find<SevenDayActivityManager>();
            // A missing manager counts as closed, the same as a manager that refuses the id.
            if (!(event && event->getIsOpenByFuncId(functionId))) {
                self.toast(LanguageUtil::getLanguage(OpenLinkUtil::kSevenDayRefused));
                // The refusal is an empty optional and not false, and the player has already been
                // told by the message above.
                return std::nullopt;
            }
            return true;
        });
    }
    // The frame-rate governor hears the time-limited activities in a faction home.
    if (auto* common = r.modules().find<CommonHooks>()) {
        ModulesDefine& modules = r.modules();
        // Both callbacks find the manager at call time, so they do nothing if it is absent and
        // hold no pointer to it between calls.
        common->addActivityStateListener = [&modules](FrameOptimizeHelper& helper) {
            if (auto* activities = modules.find<LimitActivityManager>()) {
                // The helper itself is the listener, so its address is part of the subscription.
                // The removal below must name the same method, event and helper, or this
                // subscription would stay.
                activities->addEventListener<&FrameOptimizeHelper::onUpdateActivityStateHandler>(
                    LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, &helper);
            }
        };
        common->removeActivityStateListener = [&modules](FrameOptimizeHelper& helper) {
            if (auto* activities = modules.find<LimitActivityManager>()) {
                activities->removeEventListener<&FrameOptimizeHelper::onUpdateActivityStateHandler>(
                    LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, &helper);
            }
        };
    }
}
