// One poll of the HTTP client with nothing in flight and with 16 transfers waiting on a
// loopback server that never answers, beside a bare curl_multi_perform and
// curl_multi_info_read loop over the same kind of transfers; and building and signing the
// server-information body beside a plain MD5 of the same bytes.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "BenchClient.h"
#include "Entry.h"
#include "core/global/Game.h"
#include "engine/host/ChannelConfig.h"
#include "engine/http/HttpClient.h"
#include "engine/http/Md5.h"
#include "game/web/WebUtil.h"

namespace {

constexpr int kTransfers = 16;

// A listener that accepts nothing: the kernel completes the connections (up to the
// backlog) and takes the requests, and no answer ever comes.
class SilentServer {
public:
    SilentServer() {
        mFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(mFd, 128);
        socklen_t n = sizeof a;
        ::getsockname(mFd, reinterpret_cast<sockaddr*>(&a), &n);
        mUrl = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/wait";
    }
    ~SilentServer() { ::close(mFd); }
    const std::string& url() const { return mUrl; }

private:
    int mFd = -1;
    std::string mUrl;
};

void BM_ClientPollIdle(benchmark::State& state) {
    BenchClient client;
    engine::HttpClient& http = client.engine().http();
    for (auto _ : state) {
        http.poll();
    }
}
BENCHMARK(BM_ClientPollIdle);

void BM_ClientPoll16Waiting(benchmark::State& state) {
    SilentServer server;
    BenchClient client;
    engine::HttpClient& http = client.engine().http();
    int ended = 0;
    for (int i = 0; i < kTransfers; ++i) {
        http.get(
            server.url(), {}, [&](const engine::HttpReply&) { ++ended; }, [&](const engine::HttpError&) { ++ended; });
    }
    // Until every request has gone out and waits for its answer.
    for (int i = 0; i < 2000; ++i) {
        http.poll();
    }
    for (auto _ : state) {
        http.poll();
    }
    if (ended != 0 || http.inFlight() != kTransfers) {
        state.SkipWithError("a transfer ended");
    }
}
BENCHMARK(BM_ClientPoll16Waiting);

// The baseline: the same transfers on a bare multi handle, performed and read.
void BM_BareMultiPoll16Waiting(benchmark::State& state) {
    SilentServer server;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> easy;
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    for (int i = 0; i < kTransfers; ++i) {
        CURL* e = curl_easy_init();
        curl_easy_setopt(e, CURLOPT_URL, server.url().c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROXY, "");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi, e);
        easy.push_back(e);
    }
    int running = 0;
    for (int i = 0; i < 2000; ++i) {
        curl_multi_perform(multi, &running);
    }
    for (auto _ : state) {
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
            benchmark::DoNotOptimize(m);
        }
    }
    if (running != kTransfers) {
        state.SkipWithError("a transfer ended");
    }
    for (CURL* e : easy) {
        curl_multi_remove_handle(multi, e);
        curl_easy_cleanup(e);
    }
    curl_slist_free_all(headers);
    curl_multi_cleanup(multi);
}
BENCHMARK(BM_BareMultiPoll16Waiting);

// The arguments of the server-information request, as it sends them.
WebArgs serverInfoArgs() {
    return {{"pf_id", 7},
            {"channel_id", 10},
            {"sub_channel", 10},
            {"user_name", "acct-1"},
            {"game_version", "1.0.0"},
            {"type", "groups_srv_list"},
            {"srv_group", "3"},
            {"dev_os", 1}};
}

void BM_SignServerInfoBody(benchmark::State& state) {
    BenchClient client;
    if (!Entry::load(client.ctx())) {
        state.SkipWithError("the client did not start");
        return;
    }
    const WebArgs args = serverInfoArgs();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WebUtil::generateSignURLArgsByPost(args));
    }
}
BENCHMARK(BM_SignServerInfoBody);

// The baseline: MD5 alone over the bytes the sign covers (data, time and key).
void BM_Md5OfTheSameBytes(benchmark::State& state) {
    BenchClient client;
    if (!Entry::load(client.ctx())) {
        state.SkipWithError("the client did not start");
        return;
    }
    const std::string bytes =
        WebUtil::generateSignURLArgs(serverInfoArgs()) + "1700000000" + client.ctx().game().channelData().webKey();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::md5Hex(bytes));
    }
}
BENCHMARK(BM_Md5OfTheSameBytes);

} // namespace

BENCHMARK_MAIN();
