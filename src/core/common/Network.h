#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "engine/Forward.h"

namespace google::protobuf {
class Descriptor;
class FileDescriptor;
class Message;
} // namespace google::protobuf

namespace netdetail {

// The packet type a handler takes: its one argument, decayed.
template <auto F>
using HandlerPacket =
    std::tuple_element_t<0, typename eventdetail::HandlerTraits<std::remove_cv_t<decltype(F)>>::Decayed>;

// A dispatch hands the packet as `const google::protobuf::Message*`; the handler gets its type.
template <auto F, class Msg>
void packetThunk(void* owner, const EventArgs& args) {
    using T = eventdetail::HandlerTraits<std::remove_cv_t<decltype(F)>>;
    auto& o = *static_cast<typename T::Owner*>(owner);
    if constexpr (T::arity == 0) {
        std::invoke(F, o);
    } else {
        const auto& base = *static_cast<const google::protobuf::Message*>(args.values[0]);
        std::invoke(F, o, static_cast<const Msg&>(base));
    }
}

// The listener of a packet handler; its identity is (handler, packet type, owner).
template <class Msg, auto F, class O>
ListenerRef packetRef(O* owner) {
    using T = eventdetail::HandlerTraits<std::remove_cv_t<decltype(F)>>;
    static_assert(std::is_base_of_v<google::protobuf::Message, Msg>, "a packet is a generated message");
    static_assert(T::arity == 0 || std::is_same_v<typename T::Decayed, std::tuple<Msg>>,
                  "a packet handler takes its packet (const Msg&) or nothing");
    return eventdetail::makeRefWith<F, &packetThunk<F, Msg>>(owner);
}

} // namespace netdetail

// The client's one connection to the game server, as the features see it: it fills the
// packet-name table from protocol files, sends packets, and hands every received packet to
// the handlers of its id. It is an event set whose event types are packet ids; a handler
// receives the decoded message of its packet, valid during the call.
class Network : public EventSet {
public:
    static constexpr double HeartInterval = 5;
    static constexpr double HeartTimeout = 30;
    static constexpr double RecvLimitTime = 0.01;
    // Milliseconds after an own `disconnect` in which a reported loss is taken for it.
    static constexpr int64_t kOwnDisconnectWindowMs = 50;

    explicit Network(AppContext& ctx);
    ~Network() override;

    // Enters every CS_/SC_ packet of the file with its id (the `packet_id` option) into
    // `PacketID` and hands its template to the socket layer; other messages are skipped.
    void registerProto(const google::protobuf::FileDescriptor* protoFile);
    const std::map<std::string, uint32_t, std::less<>>& PacketID() const { return mPacketID; }
    std::optional<uint32_t> packetId(std::string_view name) const;
    // The id of a packet type whose file is registered; the event set's assertion otherwise.
    uint32_t idOf(const google::protobuf::Descriptor* type) const;
    template <class Msg>
    uint32_t idOf() const {
        return idOf(Msg::descriptor());
    }

    void connect(const std::string& ip, int port);
    void disconnect();
    void poll(double frameTime);

    // Sends while connected; otherwise the packet is dropped with a warning and not counted.
    void sendMsg(const google::protobuf::Message& msg);

    // `F` is a member function taking `const Msg&` (the packet type comes from it), or,
    // with the packet type given, one taking nothing.
    template <auto F, class O>
    void addMsgListener(O* owner, std::source_location where = std::source_location::current()) {
        addMsgListener<netdetail::HandlerPacket<F>, F>(owner, where);
    }
    template <class Msg, auto F, class O>
    void addMsgListener(O* owner, std::source_location where = std::source_location::current()) {
        addListener(EventType::number(idOf<Msg>()), netdetail::packetRef<Msg, F>(owner), where);
    }
    template <auto F, class O>
    void removeMsgListener(O* owner) {
        removeMsgListener<netdetail::HandlerPacket<F>, F>(owner);
    }
    template <class Msg, auto F, class O>
    void removeMsgListener(O* owner) {
        removeListener(EventType::number(idOf<Msg>()), netdetail::packetRef<Msg, F>(owner));
    }

    // Calls every handler of the id with the message, as a received packet is dispatched.
    void dispatchEvent(uint32_t packetId, const google::protobuf::Message& msg);

    // The traffic profile for developers: packets and bytes per id between a start and a stop.
    void startProfile();
    void stopProfile();
    // Writes "send <name>.csv" and "receive <name>.csv" into the writable folder.
    void outputSocketUse(const std::string& name);

    // Packets sent and received per id while `DebugSocket` is on.
    const std::map<uint32_t, int64_t>& sendDic() const { return mSendDic; }
    const std::map<uint32_t, int64_t>& receiveDic() const { return mReceiveDic; }
    int64_t lastActiveDisconnectTime() const { return mLastActiveDisconnectTime; }
    int64_t startProfileTime() const { return mStartProfileTime; }

    engine::NetConnection& socket() { return *mSocket; }
    void setCostClock(engine::CostClock& clock);

protected:
    std::string_view budgetWarningPrefix() const override;

private:
    // What a received packet needs of its id, handed back by the socket layer with the packet.
    struct PacketRecord {
        uint32_t id = 0;
        SlotHandle listeners;
        // Its received count in `mReceiveDic`, while `countEpoch` is that of the counts.
        int64_t* received = nullptr;
        uint64_t countEpoch = 0;
    };
    static void received(void* self, uint32_t id, const google::protobuf::Message& msg, void* tag);
    void onReceive(uint32_t id, const google::protobuf::Message& msg, PacketRecord* record);
    bool writeProfile(const std::string& path, const std::map<uint32_t, int64_t>& counts);

    AppContext& mCtx;
    std::unique_ptr<engine::NetConnection> mSocket;
    std::map<std::string, uint32_t, std::less<>> mPacketID;
    std::unordered_map<uint32_t, std::string> mNameById;
    std::unordered_map<const google::protobuf::Descriptor*, uint32_t> mIdByType;
    uint32_t mDisconnectId = 0;
    int64_t mLastActiveDisconnectTime = 0;
    std::map<uint32_t, int64_t> mSendDic;
    std::map<uint32_t, int64_t> mReceiveDic;
    // Raised when the counts are emptied.
    uint64_t mCountEpoch = 1;
    // One per registered id; never moves, for the socket layer keeps their addresses.
    std::deque<PacketRecord> mRecords;
    int64_t mStartProfileTime = 0;
};
