/*
 * Registers the holiday event's parts with the feature registry: the model, the protocol, the
 * controller and three views. The window and the choice dialog are modal views with a draw order
 * each, while the gift page is registered as a tab.
 */
#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/holidayActivity/HolidayActivityController.h"
#include "game/holidayActivity/model/HolidayActivityManager.h"
#include "game/holidayActivity/view/CustomGiftChooseView.h"
#include "game/holidayActivity/view/HolidayActivityView.h"
#include "game/holidayActivity/view/tab/CustomGiftTab.h"

// The holiday event: the function-id router reaches its window through OPEN_HOLIDAY_ACTIVITY_VIEW.
void registerHolidayActivity(FeatureRegistry& r) {
    r.model<HolidayActivityManager>();
    r.protocol("HolidayActivityProtocol");
    r.controller<HolidayActivityController>();
    r.view<HolidayActivityView>(
        UIRow::of("game/holidayActivity/view/HolidayActivityView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // A tab gets no draw order of its own.
    r.view<CustomGiftTab>(UIRow::of("game/holidayActivity/view/tab/CustomGiftTab", UIDefine::TAB, std::nullopt));
    // Ordered as a tip, unlike the window's frame order.
    r.view<CustomGiftChooseView>(UIRow::of("game/holidayActivity/view/CustomGiftChooseView", UIDefine::MODAL_POP_UP,
                                           UIDefine::UI_ORDER_TIP));
}
