#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Controller.h"

namespace CampRedPacketProtocol {
class SC_CAMP_ENVELOPE;
class SC_CAMP_ENVELOPE_NUM;
class SC_CAMP_ENVELOPE_INFO;
class SC_UNPOSTED_CAMP_ENVELOPE_UPDATE;
class SC_POSTED_CAMP_ENVELOPE_UPDATE;
class SC_CAMP_ENVELOPE_POST;
class SC_CAMP_ENVELOPE_VALUE;
class SC_CAMP_ENVELOPE_GOODS_INFO;
} // namespace CampRedPacketProtocol

// The faction's red envelopes over the wire: the windows' requests as packets, the server's
// envelope packets into `CampRedPocketManager`, the open window shown with a grab list, and
// the new-envelope pop-up queued for each new envelope of the player's own.
class CampRedPacketController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampRedPacketController";
    explicit CampRedPacketController(AppContext& ctx) : Controller(ctx) {}

    void reqCampRedPocket();
    void reqSendCampRedPocket(int64_t id);
    void reqOpenCampRedPocket(int64_t id);
    void reqBuyRedPocket(int64_t id);

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    // Back to login: a new role may play, so nothing of the old one's envelopes stays.
    void onGameRestartedHandler() override;
    // A reconnection keeps the envelopes: the same role plays on.
    void onReconnectedHandler() override {}

private:
    // The pop-ups' requests, heard on the bus.
    void onReqSendHandler(const int64_t& id) { reqSendCampRedPocket(id); }
    void onReqOpenHandler(const int64_t& id) { reqOpenCampRedPocket(id); }
    void onEnvelopeHandler(const CampRedPacketProtocol::SC_CAMP_ENVELOPE& msg);
    void onEnvelopeNumHandler(const CampRedPacketProtocol::SC_CAMP_ENVELOPE_NUM& msg);
    void onEnvelopeInfoHandler(const CampRedPacketProtocol::SC_CAMP_ENVELOPE_INFO& msg);
    void onUnpostedUpdateHandler(const CampRedPacketProtocol::SC_UNPOSTED_CAMP_ENVELOPE_UPDATE& msg);
    void onPostedUpdateHandler(const CampRedPacketProtocol::SC_POSTED_CAMP_ENVELOPE_UPDATE& msg);
    void onPostHandler(const CampRedPacketProtocol::SC_CAMP_ENVELOPE_POST& msg);
    void onValueHandler(const CampRedPacketProtocol::SC_CAMP_ENVELOPE_VALUE& msg);
    void onGoodsInfoHandler(const CampRedPacketProtocol::SC_CAMP_ENVELOPE_GOODS_INFO& msg);
};
