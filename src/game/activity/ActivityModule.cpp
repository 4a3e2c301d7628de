#include "core/global/FeatureRegistry.h"
#include "game/activity/ActivityController.h"
#include "game/activity/LimitActivityController.h"
#include "game/activity/model/ActivityManager.h"
#include "game/activity/model/CalendarManager.h"
#include "game/activity/model/DailyManager.h"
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
}
