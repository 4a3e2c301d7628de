/*
 * Carries protobuf packets between the socket and event listeners. registerProto ties each packet
 * type to its id, a prototype and a record; sending looks the id up by type, and a received packet
 * comes back with its record, whose listeners are then called. A type must therefore be registered
 * before it is sent. Profiling counts packets by id while DebugSocket is on, and stopProfile
 * writes the counts next to the socket's byte totals.
 */
#include "core/common/Network.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdio>
#include <memory>

#include "ConnectProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/net/NetConnection.h"
#include "core/global/GameManager.h"
#include "options.pb.h"

// A number from either enum has to name the same reason in the other; renumbering only one of them
// stops the build.
static_assert(int(engine::NetLoss::ServerClose) == int(DisconnectReason::ServerClose));
static_assert(int(engine::NetLoss::Error) == int(DisconnectReason::Error));
static_assert(int(engine::NetLoss::TimeOut) == int(DisconnectReason::TimeOut));

namespace {

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool isPacketName(const std::string& name) { return name.rfind("CS_", 0) == 0 || name.rfind("SC_", 0) == 0; }

} // namespace

Network::Network(AppContext& ctx)
    : mCtx(ctx), mSocket(std::make_unique<engine::NetConnection>(ctx.engine().clock(), ctx.engine().logger())) {
    mSocket->setHeartInterval(HeartInterval);
    mSocket->setHeartTimeout(HeartTimeout);
    mSocket->setRecvLimitTime(RecvLimitTime);
    mSocket->setTaggedReceiver(&Network::received, this);
    // The record types come with the files that import them; the connection file is the
    // socket layer's own and goes first.
    registerProto(ConnectProtocol::CS_CONNECT::descriptor()->file());
    // idOf asserts on an unknown type, so this has to follow the registration above.
    mDisconnectId = idOf<ConnectProtocol::SC_DISCONNECT>();
}

// The socket holds a raw `this`; clearing it first keeps a late packet from reaching a Network
// that is being destroyed.
Network::~Network() { mSocket->setTaggedReceiver(nullptr, nullptr); }

std::string_view Network::budgetWarningPrefix() const { return "协议处理性能警告:"; }

void Network::setCostClock(engine::CostClock& clock) { mSocket->setCostClock(clock); }

// Walks the file's top-level messages and skips names without a packet prefix, so plain data
// records may share the file. Each packet must bring a packet_id option, and neither its id nor
// its short name may be taken by another type.
void Network::registerProto(const google::protobuf::FileDescriptor* protoFile) {
    GAME_ASSERT(protoFile != nullptr, "registerProto without a protocol file");
    for (int i = 0; i < protoFile->message_type_count(); ++i) {
        const google::protobuf::Descriptor* d = protoFile->message_type(i);
        const std::string& name = d->name();
        if (!isPacketName(name)) {
            continue;
        }
        const google::protobuf::MessageOptions& opts = d->options();
        GAME_ASSERT(opts.HasExtension(packet::packet_id), name + " Invalid packetId");
        uint32_t id = opts.GetExtension(packet::packet_id);
        // Registering a file again yields the same entries.
        if (auto known = mIdByType.find(d); known != mIdByType.end() && known->second == id) {
            continue;
        }
        auto byId = mNameById.find(id);
        GAME_ASSERT(byId == mNameById.end(),
                    name + " takes packet id " + numberToText(id) + ", which " + byId->second + " already has");
        GAME_ASSERT(mPacketID.find(name) == mPacketID.end(),
                    name + " is already registered with packet id " + numberToText(mPacketID.find(name)->second));
        // The generated factory knows only types compiled into the program and returns null for
        // others.
        const google::protobuf::Message* prototype =
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
        GAME_ASSERT(prototype != nullptr, name + " has no generated class");
        mPacketID.emplace(name, id);
        mNameById.emplace(id, name);
        mIdByType.emplace(d, id);
        mSocket->addTemplate(id, *prototype);
        mRecords.emplace_back().id = id;
        // The socket keeps this address as the packet's tag, so mRecords must not move its
        // elements when it grows.
        mSocket->setPacketTag(id, &mRecords.back());
    }
}

std::optional<uint32_t> Network::packetId(std::string_view name) const {
    auto it = mPacketID.find(name);
    return it == mPacketID.end() ? std::nullopt : std::optional<uint32_t>(it->second);
}

uint32_t Network::idOf(const google::protobuf::Descriptor* type) const {
    auto it = mIdByType.find(type);
    // A packet whose file was never registered has no id.
    GAME_ASSERT(it != mIdByType.end(), "无法注册一个空的事件名");
    return it->second;
}

void Network::connect(const std::string& ip, int port) {
    log_warn("请求链接 ", ip, port);
    ConnectProtocol::CS_CONNECT msg;
    msg.set_ip(ip);
    msg.set_port(port);
    sendMsg(msg);
}

void Network::disconnect() {
    log_warn("断开链接");
    // Stamped before the close, so that a disconnect reported during close() already falls inside
    // the window onReceive checks.
    mLastActiveDisconnectTime = mCtx.engine().clock().uptimeMs();
    mSocket->close();
}

void Network::poll(double) { mSocket->poll(); }

void Network::sendMsg(const google::protobuf::Message& msg) {
    uint32_t id = idOf(msg.GetDescriptor());
    switch (mSocket->send(id, msg)) {
    case engine::NetConnection::SendResult::Sent:
        // Only packets that went out are counted; dropped or oversized ones are not.
        if (mCtx.config().DebugSocket) {
            ++mSendDic[id];
        }
        break;
    case engine::NetConnection::SendResult::NotConnected:
        log_warn("not connected, packet dropped: ", mNameById[id]);
        break;
    case engine::NetConnection::SendResult::TooLarge: error(mNameById[id] + " is too large to send");
    }
}

void Network::received(void* self, uint32_t id, const google::protobuf::Message& msg, void* tag) {
    static_cast<Network*>(self)->onReceive(id, msg, static_cast<PacketRecord*>(tag));
}

void Network::onReceive(uint32_t id, const google::protobuf::Message& msg, PacketRecord* record) {
    if (mCtx.config().DebugSocket) {
        if (!record) {
            ++mReceiveDic[id];
        } else {
            // The record caches a pointer into mReceiveDic to save a map lookup per packet.
            // startProfile clears that map, which leaves the pointer dangling, so a differing
            // epoch makes the record fetch its counter again before use.
            if (record->countEpoch != mCountEpoch) {
                record->received = &mReceiveDic[id];
                record->countEpoch = mCountEpoch;
            }
            ++*record->received;
        }
    }
    // The socket layer reports an own close like a loss; this window tells them apart.
    if (id == mDisconnectId && mCtx.engine().clock().uptimeMs() - mLastActiveDisconnectTime < kOwnDisconnectWindowMs) {
        return;
    }
    // A packet without a record finds its listeners by id; one with a record goes straight to the
    // list stored there.
    if (!record) {
        dispatchEvent(id, msg);
        return;
    }
    const void* values[1] = {static_cast<const void*>(&msg)};
    // The argument is typed as the base Message whatever the packet's class, and points at locals,
    // so it is valid only during the dispatch.
    EventArgs args{&typeid(google::protobuf::Message), values, 1};
    dispatchWith(record->listeners, EventType::number(id), args);
}

void Network::dispatchEvent(uint32_t packetId, const google::protobuf::Message& msg) {
    const void* values[1] = {static_cast<const void*>(&msg)};
    EventArgs args{&typeid(google::protobuf::Message), values, 1};
    dispatch(EventType::number(packetId), args);
}

void Network::startProfile() {
    mSendDic.clear();
    mReceiveDic.clear();
    // Has to go with the clear above: it invalidates the counter pointers held by the records.
    ++mCountEpoch;
    mSocket->startProfile();
    mStartProfileTime = TimeUtil::getTimestamp();
}

// The elapsed time becomes the file name: started at 1000 and stopped at 1060, the profile goes to
// "send 60.csv" and "receive 60.csv". A later run of equal length overwrites them.
void Network::stopProfile() {
    mSocket->stopProfile();
    outputSocketUse(numberToText(TimeUtil::getTimestamp() - mStartProfileTime));
}

bool Network::writeProfile(const std::string& name, const std::map<uint32_t, int64_t>& counts) {
    std::string path = mCtx.engine().files().writableDir() + name;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "w"), &std::fclose);
    if (!f) {
        log_error("can't open file:", name);
        return false;
    }
    std::fputs("id, count, size(byte)\n", f.get());
    // Rows come in ascending id order, and only for ids that were counted; the byte total is asked
    // from the socket for each one.
    for (const auto& [id, count] : counts) {
        std::fprintf(f.get(), "%s, %lld, %llu\n", numberToText(id).c_str(), static_cast<long long>(count),
                     static_cast<unsigned long long>(mSocket->profiledBytes(id)));
    }
    return true;
}

void Network::outputSocketUse(const std::string& name) {
    // The receive file is written even when the send file cannot be.
    writeProfile("send " + name + ".csv", mSendDic);
    writeProfile("receive " + name + ".csv", mReceiveDic);
}
