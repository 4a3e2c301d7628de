/*
 * Carries month card, wish and offer traffic between the server and MoonCardManager. Incoming
 * packets are unpacked into plain records or numbers and handed to the model, and outgoing
 * requests are built from the tabs' calls or a global event. A card opening is the exception: it
 * queues a letter window and leaves the model alone. Function unlocks make the model check again
 * what is open. The controller keeps no state, so each handler fetches the model anew.
 */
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

namespace MoonCardP = MoonCardProtocol;

namespace {
// Looks the model up on each call, so no handler holds a reference between packets.
MoonCardManager& moonCardControllerModel(AppContext& ctx) { return ctx.modules().get<MoonCardManager>(); }

// Copies a packet's repeated id field into a vector that no longer depends on the message. An
// empty field gives an empty vector.
template <class Repeated>
std::vector<int64_t> ids(const Repeated& list) {
    return {list.begin(), list.end()};
}
} // namespace

// The base init runs first, then the controller listens to the unlock model directly. These are
// that model's local events, unlike the global one added in listNotification.
void MoonCardController::init() {
    Controller::init();
    auto& open = ctx().modules().get<ModuleOpenManager>();
    open.addEventListener<&MoonCardController::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    open.addEventListener<&MoonCardController::onModuleOpenListUpdate>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
}

// Lets other code ask for the offers' remaining time through an event, without knowing this
// controller.
void MoonCardController::listNotification() {
    addGlobalEventHandler<&MoonCardController::onPreferentialTimeSend>(Event::PREFERENTIAL_TIME_SEND);
}

// The packet type comes from each handler's parameter, so adding a packet takes a handler and one
// line here. A handler left out of this list is not called for its packet.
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

// The controller has no fields to clear, so a restart is passed straight to the model's reset.
void MoonCardController::onGameRestartedHandler() { moonCardControllerModel(ctx()).reset(); }

// Requests.

void MoonCardController::onReqMoonCardGiftTake(int cardType) {
    // The card type goes out as given, without a check here. The model is not changed by the
    // request; it changes when a packet is handled.
    MoonCardP::CS_MONTH_CARD_GIFT_TAKE msg;
    msg.set_type(cardType);
    sendNetMsg(msg);
}

void MoonCardController::onReqWishInfo() { sendNetMsg(MoonCardP::CS_WISH_INFO()); }

void MoonCardController::onReqMakeAWish() { sendNetMsg(MoonCardP::CS_MAKE_A_WISH()); }

void MoonCardController::onPreferentialTimeSend() { sendNetMsg(MoonCardP::CS_PREFERENTIAL_ODD_TIME()); }

// Packets.

void MoonCardController::onMonthCardAllInfo(const MoonCardP::SC_MONTH_CARD_ALL_INFO& msg) {
    moonCardControllerModel(ctx()).setMoonCardData(InvestmentRecords::readAll(msg.list()));
}

// The letter waits its turn in the popup queue, which tells it the card once it is open.
void MoonCardController::onMonthCardOpen(const MoonCardP::SC_MONTH_CARD_OPEN& msg) {
    using Q = UIEffectPlayQueueHelper;
    // The item names the view by its key and carries a callback, so the letter's class is needed
    // only once the window exists.
    Q::QueueItem item;
    item.action = Q::ActionType::View;
    item.playPriority = Q::PlayPriority::MoonCard;
    item.view = std::string(kLetterView);
    // Copied out of the packet and captured by value, because the callback can run long after the
    // message reference has ended.
    const int cardType = msg.type();
    item.updateFunc = [cardType](View& window, const DynValue&) {
        // The queue hands over a plain View, so the cast checks that it is a letter. Another kind
        // of window is left as it is.
        if (auto* letter = dynamic_cast<MoonCardLetter*>(&window)) {
            letter->setIType(cardType);
        }
    };
    // The item is moved in, and must not be used after this call.
    ctx().modules().get<Q>().addQueue(std::move(item));
}

void MoonCardController::onMonthCardInfo(const MoonCardP::SC_MONTH_CARD_INFO& msg) { moonCardControllerModel(ctx()).setMoonCardCharge(msg.list()); }

// Uses the same setter as the info packet, so the model handles a first report and a later change
// alike.
void MoonCardController::onMonthCardUpdate(const MoonCardP::SC_MONTH_CARD_UPDATE& msg) {
    moonCardControllerModel(ctx()).setMoonCardCharge(msg.list());
}

void MoonCardController::onWishInfo(const MoonCardP::SC_WISH_INFO& msg) {
    // The five numbers are passed by position, so their order must match parseWishData: free,
    // used, maximum, base maximum, then the time for the next free wish.
    moonCardControllerModel(ctx()).parseWishData(msg.free_times(), msg.used_times(), msg.max_times(), msg.base_max_times(),
                               msg.time_for_next_free());
}

void MoonCardController::onWeekInfo(const MoonCardP::SC_WEEK_PREFERENTIAL_INFO& msg) {
    // The full report brings both the list of gift ids and the gift records.
    moonCardControllerModel(ctx()).parseWeekPreferentialInfo(ids(msg.charge_gift_id()), InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onWeekUpdate(const MoonCardP::SC_WEEK_PREFERENTIAL_UPDATE& msg) {
    // An update carries records only, with no id list, so it goes to a separate model method from
    // the full report. The monthly offer follows the same split.
    moonCardControllerModel(ctx()).updateWeekPreferentialInfo(InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onMoonInfo(const MoonCardP::SC_MON_PREFERENTIAL_INFO& msg) {
    moonCardControllerModel(ctx()).parseMoonPreferentialInfo(ids(msg.charge_gift_id()), InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onMoonUpdate(const MoonCardP::SC_MON_PREFERENTIAL_UPDATE& msg) {
    moonCardControllerModel(ctx()).updateMoonPreferentialInfo(InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onFlashInfo(const MoonCardP::SC_FLASH_SALE_PREFERENTIAL_INFO& msg) {
    // Flash sales have no separate id list, even in the full report.
    moonCardControllerModel(ctx()).parseFlashPreferentialInfo(InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onFlashUpdate(const MoonCardP::SC_FLASH_SALE_PREFERENTIAL_UPDATE& msg) {
    moonCardControllerModel(ctx()).updateFlashPreferentialInfo(InvestmentRecords::readAll(msg.charge_gift_info()));
}

void MoonCardController::onOddTime(const MoonCardP::SC_PREFERENTIAL_ODD_TIME& msg) {
    // Each packet gives the time of one offer, told apart by its id.
    moonCardControllerModel(ctx()).parsePreferentialTime(msg.id(), msg.odd_time());
}

// Unlocks.

void MoonCardController::onModuleOpenAdd(const std::vector<int64_t>&) { moonCardControllerModel(ctx()).onCheckOpenHandler(); }

// Both unlock events end in the same full check. The ids that come with a single unlock are
// ignored, so the model need not be told which function opened.
void MoonCardController::onModuleOpenListUpdate() { moonCardControllerModel(ctx()).onCheckOpenHandler(); }
