#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/activity/ActivityController.h"
#include "game/activity/DailyDoController.h"
#include "game/activity/FindResourcesController.h"
#include "game/activity/FirstRechargeController.h"
#include "game/activity/LimitActivityController.h"
#include "game/activity/TavrinController.h"
#include "game/activity/TowersActivityController.h"
#include "game/activity/model/ActivityManager.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/activity/model/CalendarManager.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/FindResourcesManager.h"
#include "game/activity/model/TavrinManager.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/activity/model/MoonCardManager.h"
#include "game/activity/model/TodayMoneyManager.h"
#include "game/activity/model/TowersActivityManager.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/activity/view/ActivityNotifiView.h"
#include "game/activity/view/ActivityOddTimeNotifiView.h"
#include "game/activity/view/DailyMainView.h"
#include "game/activity/view/BeStrongTab.h"
#include "game/activity/view/FakeBeStrongTab.h"
#include "game/activity/view/FakeBeStrongView.h"
#include "game/activity/view/FirstRechargeView.h"
#include "game/activity/view/TowersActivityView.h"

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
    r.view<ActivityNotifiView>(
        UIRow::of("game/activity/view/ActivityNotifiView", UIDefine::MODAL, UIDefine::UI_ORDER_TIP));
    r.view<ActivityOddTimeNotifiView>(
        UIRow::of("game/activity/view/ActivityOddTimeNotifiView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<DailyMainView>(UIRow::of("game/activity/view/DailyMainView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.model<TodayMoneyManager>();
    r.model<TowersActivityManager>();
    r.model<MoonCardManager>();
    r.model<DailyDoManager>();
    r.model<BeStrongManager>();
    r.model<FindResourcesManager>();
    r.controller<DailyDoController>();
    r.controller<TavrinController>();
    r.controller<FindResourcesController>();
    r.controller<FirstRechargeController>();
    r.controller<TowersActivityController>();
    r.view<FirstRechargeView>(
        UIRow::of("game/activity/view/FirstRechargeView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
    r.view<TowersActivityView>(
        UIRow::of("game/activity/view/TowersActivityView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
    r.view<FakeBeStrongView>(
        UIRow::of("game/activity/view/FakeBeStrongView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<BeStrongTab>(UIRow::of("game/activity/view/BeStrongTab", UIDefine::TAB, std::nullopt));
    r.view<FakeBeStrongTab>(UIRow::of("game/activity/view/FakeBeStrongTab", UIDefine::TAB, std::nullopt));
}
