/*
 * Connects the holiday event's packets, model and windows. An activity list goes into the model,
 * whose update event comes back here and, when the custom gift pack is listed, triggers the
 * request for its rows; the rows then go into the model in turn. Global events sent by the views
 * become requests carrying a row id, and the candidates the server sends back open the choice
 * dialog. The controller stores no event data itself, so everything it decides is read from the
 * model at that moment.
 */
#include "game/holidayActivity/HolidayActivityController.h"

#include "HolidayActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/event/Event.h"
#include "game/holidayActivity/HolidayActivityEvents.h"
#include "game/holidayActivity/consts/HolidayActivityConst.h"
#include "game/holidayActivity/model/HolidayActivityManager.h"
#include "game/holidayActivity/view/CustomGiftChooseView.h"
#include "game/base/view/BaseViewT101.h"
#include "game/base/view/TabbedWindow.h"
#include "game/props/model/RewardList.h"

namespace P = HolidayActivityProtocol;

namespace {
HolidayActivityManager& model(AppContext& ctx) { return ctx.modules().get<HolidayActivityManager>(); }
} // namespace

void HolidayActivityController::init() {
    Controller::init();
    registerListeners();
}

// Kept apart from `init` because a game restart calls it again.
void HolidayActivityController::registerListeners() {
    model(ctx()).addEventListener<&HolidayActivityController::onActivityInfoUpdateHandler>(
        HolidayActivityManager::LocalEvent::ACTIVITY_INFO_UPDATE, this);
}

void HolidayActivityController::listNotification() {
    addGlobalEventHandler<&HolidayActivityController::onOpenViewHandler>(Event::OPEN_HOLIDAY_ACTIVITY_VIEW);
    addGlobalEventHandler<&HolidayActivityController::onSendDiyAwardChooseHandler>(Event::SEND_DIY_AWARD_CHOOSE);
    addGlobalEventHandler<&HolidayActivityController::onSendDiyAwardChooseConFirmHandler>(
        Event::SEND_DIY_AWARD_CHOOSE_CONFIRM);
    addGlobalEventHandler<&HolidayActivityController::onSendDiyAwardCFreeGetHandler>(Event::SEND_DIY_AWARD_AWARD_GET);
}

void HolidayActivityController::registerMsgHandler() {
    addMsgListener<&HolidayActivityController::onHoliDayActivityInfoHandler>();
    addMsgListener<&HolidayActivityController::onDiyAwardActivityHandler>();
    addMsgListener<&HolidayActivityController::onDiyAwardChooseHandler>();
}

void HolidayActivityController::onGameRestartedHandler() {
    registerListeners();
    // `resetData` raises no event, so clearing the model does not set off the listener registered
    // just above.
    model(ctx()).resetData();
}

// Packets.

void HolidayActivityController::onHoliDayActivityInfoHandler(const P::SC_HOLIDAY_ACTIVITY_INFO& msg) {
    model(ctx()).setHoliDayActivityInfo(msg.activity_list(), msg.theme_activity_id());
}

void HolidayActivityController::onDiyAwardActivityHandler(const P::SC_DIY_AWARD_ACTIVITY& msg) {
    // The packet carries one end time for the whole pack; the model hands it to every row.
    model(ctx()).setDiyAwardActivityInfo(msg.end_time(), msg.award_list());
}

void HolidayActivityController::onDiyAwardChooseHandler(const P::SC_DIY_AWARD_CHOOSE& msg) {
    CustomGiftChooseView::Args args;
    // One options entry per slot, in packet order, so an entry's index tells its slot. A slot
    // without items still takes its place.
    for (const auto& slot : msg.award()) {
        args.options.push_back(readRewardItems(slot.award()));
    }
    ctx().game().ui().open<CustomGiftChooseView>(std::move(args));
}

// An activity listed twice is one key of the map: one request.
void HolidayActivityController::onActivityInfoUpdateHandler() {
    // None until the first info has arrived, hence the check before `contains`. The rows' answer
    // raises a different model event, so this request cannot set itself off again.
    const auto& activities = model(ctx()).getHoliDayActivityInfo();
    if (activities && activities->contains(HolidayActivityConst::ActivityType::CustomGift)) {
        sendDiyAwardActivityInfo();
    }
}

void HolidayActivityController::sendDiyAwardActivityInfo() { sendNetMsg(P::CS_DIY_AWARD_ACTIVITY()); }

// Requests: their effect comes back only as the next row list.

void HolidayActivityController::onSendDiyAwardChooseHandler(const int64_t& rowId) {
    P::CS_DIY_AWARD_CHOOSE msg;
    msg.set_id(rowId);
    sendNetMsg(msg);
}

void HolidayActivityController::onSendDiyAwardChooseConFirmHandler(const int64_t& rowId,
                                                                   const std::array<ItemRecord, 3>& chosen) {
    P::CS_DIY_AWARD_CHOOSE_CONFIRM msg;
    msg.set_id(rowId);
    // The message carries no slot numbers, so the order of the items is what tells the slots
    // apart. All three are sent as they are, with no check here that each was really chosen.
    for (const ItemRecord& item : chosen) {
        auto* r = msg.add_diy_award();
        r->set_tid(item.tid);
        r->set_count(item.count);
    }
    sendNetMsg(msg);
}

void HolidayActivityController::onSendDiyAwardCFreeGetHandler(const int64_t& rowId) {
    P::CS_DIY_AWARD_AWARD_GET msg;
    msg.set_id(rowId);
    sendNetMsg(msg);
}

// Windows.

void HolidayActivityController::onOpenViewHandler() { openView(std::nullopt); }

// Opens the window through the window manager and then selects the tab, falling back to the
// model's first running one.
void HolidayActivityController::openView(const std::optional<TabRequest>& request) {
    // `tabType` is tested for presence, not value: a request naming tab 0 still counts as naming
    // one.
    const bool hasTab = request && request->tabType;
    const int64_t tab = hasTab ? *request->tabType : model(ctx()).getFirstShowTabType();
    // May give no window, in which case no tab is set.
    if (BaseViewT101* window = TabbedWindow::openOrTake(ctx().game().ui(), kView)) {
        // The parameter belongs to the tab the request named, so it is dropped when the default
        // tab is used instead.
        window->setTab(tab, hasTab && !request->tabParam.isNil() ? ViewArgs::of(request->tabParam) : ViewArgs());
    }
}
