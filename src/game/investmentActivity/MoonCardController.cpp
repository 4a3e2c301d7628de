#include "game/investmentActivity/MoonCardController.h"

#include <string>

#include "MoonCardProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/investmentActivity/view/MoonCardLetter.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace P = MoonCardProtocol;

namespace {
MoonCardManager& model(AppContext& ctx) { return ctx.modules().get<MoonCardManager>(); }

template <class Repeated>
std::vector<int64_t> ids(const Repeated& list) {
    return {list.begin(), list.end()};
}
} // namespace

void MoonCardController::init() {
    Controller::init();
    auto& open = ctx().modules().get<ModuleOpenManager>();
    open.addEventListener<&MoonCardController::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    open.addEventListener<&MoonCardController::onModuleOpenListUpdate>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
}

void MoonCardController::listNotification() {
    addGlobalEventHandler<&MoonCardController::onPreferentialTimeSend>(Event::PREFERENTIAL_TIME_SEND);
}

void MoonCardController::registerMsgHandler() {
    addMsgListener<&MoonCardController::onMonthCardAllInfo>();
    addMsgListener<&MoonCardController::onMonthCardOpen>();
    addMsgListener<&MoonCardController::onMonthCardInfo>();
    addMsgListener<&MoonCardController::onMonthCardUpdate>();
    addMsgListener<&MoonCardController::onWishInfo>();
    addMsgListener<&MoonCardController::onWeekInfo>();
    addMsgListener<&MoonCardController::onWeekUpdate>();
    addMsgListener<&MoonCardController::onMoonInfo>();
    addMsgListener<&MoonCardController::onMoonUpdate>();
    addMsgListener<&MoonCardController::onFlashInfo>();
    addMsgListener<&MoonCardController::onFlashUpdate>();
    addMsgListener<&MoonCardController::onOddTime>();
}

void MoonCardController::onGameRestartedHandler() { model(ctx()).reset(); }

// Requests.

void MoonCardController::onReqMoonCardGiftTake(int cardType) {
    P::CS_MONTH_CARD_GIFT_TAKE msg;
    msg.set_type(cardType);
    sendNetMsg(msg);
}

void MoonCardController::onReqWishInfo() { sendNetMsg(P::CS_WISH_INFO()); }

void MoonCardController::onReqMakeAWish() { sendNetMsg(P::CS_MAKE_A_WISH()); }

void MoonCardController::onPreferentialTimeSend() { sendNetMsg(P::CS_PREFERENTIAL_ODD_TIME()); }

// Packets.

void MoonCardController::onMonthCardAllInfo(const P::SC_MONTH_CARD_ALL_INFO& msg) {
    model(ctx()).setMoonCardData(InvestmentRecords::readAll(msg.list()));
}

// The letter waits its turn in the popup queue, which tells it the card once it is open.
void MoonCardController::onMonthCardOpen(const P::SC_MONTH_CARD_OPEN& msg) {
    using Q = UIEffectPlayQueueHelper;
    Q::QueueItem item;
    item.action = Q::ActionType::View;
    item.playPriority = Q::PlayPriority::MoonCard;
    item.view = std::string(kLetterView);
    const int cardType = msg.type();
    item.updateFunc = [cardType](View& window, const DynValue&) {
        if (auto* letter = dynamic_cast<MoonCardLetter*>(&window)) {
            letter->setIType(cardType);
        }
    };
    ctx().modules().get<Q>().addQueue(std::move(item));
}

void MoonCardController::onMonthCardInfo(const P::SC_MONTH_CARD_INFO& msg) { model(ctx()).setMoonCardCharge(msg.list()); }

void MoonCardController::onMonthCardUpdate(const P::SC_MONTH_CARD_UPDATE& msg) {
    model(ctx()).setMoonCardCharge(msg.list());
}

void MoonCardController::onWishInfo(const P::SC_WISH_INFO& msg) {
    model(ctx()).parseWishData(msg.free_times(), msg.used_times(), msg.max_times(), msg.base_max_times(),
                               msg.time_for_next_free());
}

void MoonCardController::onWeekInfo(const P::SC_WEEK_PREFERENTIAL_INFO& msg) {
    model(ctx()).parseWeekPreferentialInfo(ids(msg.charge_gift_id()), InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onWeekUpdate(const P::SC_WEEK_PREFERENTIAL_UPDATE& msg) {
    model(ctx()).updateWeekPreferentialInfo(InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onMoonInfo(const P::SC_MON_PREFERENTIAL_INFO& msg) {
    model(ctx()).parseMoonPreferentialInfo(ids(msg.charge_gift_id()), InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onMoonUpdate(const P::SC_MON_PREFERENTIAL_UPDATE& msg) {
    model(ctx()).updateMoonPreferentialInfo(InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onFlashInfo(const P::SC_FLASH_SALE_PREFERENTIAL_INFO& msg) {
    model(ctx()).parseFlashPreferentialInfo(InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onFlashUpdate(const P::SC_FLASH_SALE_PREFERENTIAL_UPDATE& msg) {
    model(ctx()).updateFlashPreferentialInfo(InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onOddTime(const P::SC_PREFERENTIAL_ODD_TIME& msg) {
    model(ctx()).parsePreferentialTime(msg.id(), msg.odd_time());
}

// Unlocks.

void MoonCardController::onModuleOpenAdd(const std::vector<int64_t>&) { model(ctx()).onCheckOpenHandler(); }

void MoonCardController::onModuleOpenListUpdate() { model(ctx()).onCheckOpenHandler(); }
