// Decoding and dispatching received packets, against a plain protobuf parse of the same bodies.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchClient.h"
#include "SysProtocol.pb.h"
#include "TestProtocol.pb.h"
#include "core/common/Network.h"
#include "engine/net/FrameCodec.h"
#include "engine/net/NetConnection.h"

namespace {

constexpr int kPackets = 1000;

struct Handler : Lifetime {
    int64_t sum = 0;
    void onPing(const SysProtocol::SC_SYS_PING& m) { sum += m.time(); }
    void onList(const TestProtocol::SC_TEST_KV_LIST& m) { sum += m.list_size(); }
};

// The small packet: one int64.
SysProtocol::SC_SYS_PING smallPacket() {
    SysProtocol::SC_SYS_PING p;
    p.set_time(1700000000);
    return p;
}

// The large one: a list of key-value records, about 4 KB encoded.
TestProtocol::SC_TEST_KV_LIST largePacket() {
    TestProtocol::SC_TEST_KV_LIST l;
    for (int i = 0; l.ByteSizeLong() < 4096; ++i) {
        pt::pt_kv* kv = l.add_list();
        kv->set_key(1000 + i);
        kv->set_value(int64_t(1) << 40 | i);
    }
    return l;
}

struct Stream {
    std::string bytes;
    std::vector<std::pair<size_t, size_t>> bodies; // offset and size of each body
};

Stream streamOf(uint32_t id, const google::protobuf::Message& msg) {
    Stream s;
    for (int i = 0; i < kPackets; ++i) {
        size_t at = s.bytes.size();
        engine::appendFrame(s.bytes, id, msg);
        s.bodies.emplace_back(at + engine::frame::kHeaderSize, s.bytes.size() - at - engine::frame::kHeaderSize);
    }
    return s;
}

// Ours: the frame header, the id lookup, the reused message, the DebugSocket count, the
// budget clock read and one typed handler, all through the connection's own delivery.
template <class Msg, auto F>
void decodeAndDispatch(benchmark::State& state, const Msg& packet) {
    BenchClient client;
    Network net(client.ctx());
    net.registerProto(SysProtocol::SC_SYS_PING::descriptor()->file());
    net.registerProto(TestProtocol::SC_TEST_KV_LIST::descriptor()->file());
    // The whole batch goes in one poll.
    net.socket().setRecvLimitTime(1e9);
    Handler h;
    net.addMsgListener<F>(&h);
    Stream s = streamOf(net.idOf<Msg>(), packet);
    for (auto _ : state) {
        net.socket().receiveBytes(s.bytes.data(), s.bytes.size());
        net.poll(0);
    }
    benchmark::DoNotOptimize(h.sum);
    state.SetItemsProcessed(state.iterations() * kPackets);
    state.SetBytesProcessed(state.iterations() * int64_t(s.bytes.size()));
}

// The baseline: the same bodies parsed into one reused message.
template <class Msg>
void plainParse(benchmark::State& state, const Msg& packet) {
    Stream s = streamOf(1, packet);
    Msg msg;
    for (auto _ : state) {
        for (const auto& [at, size] : s.bodies) {
            msg.Clear();
            benchmark::DoNotOptimize(msg.ParseFromArray(s.bytes.data() + at, int(size)));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPackets);
    state.SetBytesProcessed(state.iterations() * int64_t(s.bytes.size()));
}

void BM_Network_Small(benchmark::State& state) {
    decodeAndDispatch<SysProtocol::SC_SYS_PING, &Handler::onPing>(state, smallPacket());
}
void BM_ParseFromArray_Small(benchmark::State& state) { plainParse(state, smallPacket()); }
void BM_Network_4KB(benchmark::State& state) {
    decodeAndDispatch<TestProtocol::SC_TEST_KV_LIST, &Handler::onList>(state, largePacket());
}
void BM_ParseFromArray_4KB(benchmark::State& state) { plainParse(state, largePacket()); }

BENCHMARK(BM_Network_Small);
BENCHMARK(BM_ParseFromArray_Small);
BENCHMARK(BM_Network_4KB);
BENCHMARK(BM_ParseFromArray_4KB);

} // namespace

BENCHMARK_MAIN();
