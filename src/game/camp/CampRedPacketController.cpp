/*
 * Carries red envelope traffic between the server and the client's model and windows. Requests
 * leave as small packets holding at most an id, and change nothing locally. The replies do the
 * work: most go straight into `CampRedPocketManager`, the info reply also fills the open-envelope
 * window, the unposted update queues a pop-up, and the value reply becomes a message. The
 * controller keeps no envelope state, so a change to stored data belongs in the manager.
 */
#include "game/camp/CampRedPacketController.h"

#include "CampRedPacketProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/camp/view/redpacket/CampNewRedPocket.h"
#include "game/camp/view/redpacket/CampRedPocketOpenView.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/message/Message.h"

namespace {

namespace CampRedPacketP = CampRedPacketProtocol;

constexpr int64_t kGrabbedText = 17916;
constexpr std::string_view kDiamondIcon = "common2.Icon_11.png";

CampRedPocketManager& pockets(AppContext& ctx) { return ctx.modules().get<CampRedPocketManager>(); }

} // namespace

void CampRedPacketController::listNotification() {
    // Only sending and opening come over the bus. The list and buy requests have no event here and
    // are reached through the public methods.
    addGlobalEventHandler<&CampRedPacketController::onReqSendHandler>(Event::CAMP_RED_POCKET_REQ_SEND);
    addGlobalEventHandler<&CampRedPacketController::onReqOpenHandler>(Event::CAMP_RED_POCKET_REQ_OPEN);
}

void CampRedPacketController::registerMsgHandler() {
    // No message type is written out: it follows from the handler's parameter, so changing a
    // handler's signature changes which packet it receives.
    addMsgListener<&CampRedPacketController::onEnvelopeHandler>();
    addMsgListener<&CampRedPacketController::onEnvelopeNumHandler>();
    addMsgListener<&CampRedPacketController::onEnvelopeInfoHandler>();
    addMsgListener<&CampRedPacketController::onUnpostedUpdateHandler>();
    addMsgListener<&CampRedPacketController::onPostedUpdateHandler>();
    addMsgListener<&CampRedPacketController::onPostHandler>();
    addMsgListener<&CampRedPacketController::onValueHandler>();
    addMsgListener<&CampRedPacketController::onGoodsInfoHandler>();
}

void CampRedPacketController::onGameRestartedHandler() { pockets(ctx()).reset(); }

void CampRedPacketController::reqCampRedPocket() { sendNetMsg(CampRedPacketP::CS_CAMP_ENVELOPE()); }

void CampRedPacketController::reqSendCampRedPocket(int64_t id) {
    CampRedPacketP::CS_CAMP_ENVELOPE_POST out;
    // Ids are 64-bit in the client but are narrowed to 32 bits for the packet, so an id must fit
    // in an `int32_t`. The open and buy requests do the same.
    out.set_id(static_cast<int32_t>(id));
    sendNetMsg(out);
}

void CampRedPacketController::reqOpenCampRedPocket(int64_t id) {
    CampRedPacketP::CS_CAMP_ENVELOPE_GET out;
    out.set_id(static_cast<int32_t>(id));
    sendNetMsg(out);
}

void CampRedPacketController::reqBuyRedPocket(int64_t id) {
    CampRedPacketP::CS_CAMP_ENVELOPE_BUY out;
    out.set_id(static_cast<int32_t>(id));
    sendNetMsg(out);
}

// The full state: both counters and both lists. The smaller number packet below goes through the
// same counter setter and leaves the lists alone.
void CampRedPacketController::onEnvelopeHandler(const CampRedPacketP::SC_CAMP_ENVELOPE& msg) {
    pockets(ctx()).setRedPocketNum(msg.send_num(), msg.get_num());
    pockets(ctx()).initRedPocketData(msg.unsend_list(), msg.send_list());
}

void CampRedPacketController::onEnvelopeNumHandler(const CampRedPacketP::SC_CAMP_ENVELOPE_NUM& msg) {
    pockets(ctx()).setRedPocketNum(msg.send_num(), msg.get_num());
}

void CampRedPacketController::onEnvelopeInfoHandler(const CampRedPacketP::SC_CAMP_ENVELOPE_INFO& msg) {
    const CampRedPacketP::pt_camp_envelope_info& record = msg.camp_envelope();
    // The manager learns the new state before the window is touched, so the state is recorded even
    // if no window can be shown.
    pockets(ctx()).changeRedPocketState(record);
    CampRedPocketOpenView::Args args;
    args.record = {record.id(), record.type(), record.name(), record.head_icon(), record.state(), record.out_time()};
    for (const CampRedPacketP::pt_camp_envelope_grab& grab : msg.get_player_list()) {
        args.grabs.emplace_back().parseData(grab);
    }
    // An open window is reused, and an open call hands nothing to it.
    View* view = ctx().game().ui().open(CampRedPocketOpenView::kModuleName);
    // The cast gives null if no window came back or it is of another class; the arguments are then
    // dropped.
    if (auto* window = dynamic_cast<CampRedPocketOpenView*>(view)) {
        window->setParm(std::move(args));
    }
}

void CampRedPacketController::onUnpostedUpdateHandler(const CampRedPacketP::SC_UNPOSTED_CAMP_ENVELOPE_UPDATE& msg) {
    using Q = UIEffectPlayQueueHelper;
    Q::QueueItem item;
    item.action = Q::ActionType::View;
    item.playPriority = Q::PlayPriority::CampRedPacket;
    item.view = std::string(CampNewRedPocket::kModuleName);
    item.updateFunc = Q::viewUpdate(&CampNewRedPocket::setData);
    // The pop-up gets only the envelope's id and type. They travel with the queue item, because
    // the window may be shown later, after this packet is gone.
    item.updateFuncParams = CampNewRedPocket::params(msg.camp_envelope().id(), msg.camp_envelope().type());
    ctx().modules().get<Q>().addQueue(std::move(item));
}

void CampRedPacketController::onPostedUpdateHandler(const CampRedPacketP::SC_POSTED_CAMP_ENVELOPE_UPDATE& msg) {
    pockets(ctx()).addSendPocket(msg.camp_envelope());
}

// The envelope leaves the list on the server's reply, not when the request is sent, so an
// unanswered request leaves it in place.
void CampRedPacketController::onPostHandler(const CampRedPacketP::SC_CAMP_ENVELOPE_POST& msg) {
    pockets(ctx()).removeSendRedPocket(msg.id());
}

void CampRedPacketController::onValueHandler(const CampRedPacketP::SC_CAMP_ENVELOPE_VALUE& msg) {
    // For 50 diamonds the text's argument is the icon markup followed directly by "50".
    const std::string amount = HtmlUtil::img(kDiamondIcon) + std::to_string(msg.diamond());
    ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kGrabbedText, amount));
}

void CampRedPacketController::onGoodsInfoHandler(const CampRedPacketP::SC_CAMP_ENVELOPE_GOODS_INFO& msg) {
    pockets(ctx()).setChargeData(msg.goods_list());
}
