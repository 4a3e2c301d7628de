// Rendering one chat message into rich text, and the chat window's merged All list.
//
// The message: 30 characters of a player's text with two face codes and two item links (the
// shipped item 100001), rendered as its record does on first use (escaped on the way, faces,
// parameters, placeholders), against a baseline that copies the text and runs one `find` per
// face code.
// The merged list: 6 channels of 200 messages each, built and sorted by send time, against a
// baseline that only concatenates the six lists. The messages arrive in time order, as they
// do from the server.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "core/global/ModulesDefine.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"
#include "game/props/model/PropsManager.h"

namespace {

using ChatConsts::Channels;
using ChatConsts::Param_Types;

// 30 characters, face codes and placeholders included.
const std::string kText = "大家好/f007一起去打{0}/f042带上{1}快来吧哦！";
const std::vector<ChatParam> kParams = {
    ChatParam{ChatConsts::id(Param_Types::Props), "100001#&1#&0"},
    ChatParam{ChatConsts::id(Param_Types::Props), "100001#&0#&1767225600"},
};

struct ChatClient {
    BenchClient client;
    ChatClient() {
        client.ctx().createGlobalEventSet();
        client.ctx().createModulesDefine();
        client.ctx().modules().publish(std::make_unique<PropsManager>(client.ctx()));
        client.ctx().modules().publish(std::make_unique<ChatManager>(client.ctx()));
    }
};

void BM_Render(benchmark::State& state) {
    ChatClient c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LinkHelp::parsePlayerText(kText, kParams, false, false));
    }
}
BENCHMARK(BM_Render);

void BM_RenderBaseline(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy = kText;
        benchmark::DoNotOptimize(copy.find("/f007"));
        benchmark::DoNotOptimize(copy.find("/f042"));
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_RenderBaseline);

constexpr Channels kChannels[] = {Channels::World, Channels::Near,   Channels::Team,
                                  Channels::Camp,  Channels::System, Channels::Recruit};

void BM_AllList(benchmark::State& state) {
    ChatClient c;
    ChatManager& chat = c.client.ctx().modules().get<ChatManager>();
    chat.clearMessageByChannel(ChatConsts::id(Channels::System));
    int64_t time = 0;
    for (int i = 0; i < 200; ++i) {
        for (Channels ch : kChannels) {
            auto vo = std::make_shared<ChatVo>();
            vo->channel = ChatConsts::id(ch);
            vo->playerId = 7;
            // As messages arrive: times grow, channels interleave, three share a second.
            vo->sendTime = time++ / 3;
            chat.saveNewMessage(vo, false);
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(chat.getMessageListByChannel(Channels::All).size());
    }
}
BENCHMARK(BM_AllList);

void BM_AllListBaseline(benchmark::State& state) {
    std::vector<std::deque<std::shared_ptr<const ChatVo>>> lists(6);
    for (auto& list : lists) {
        for (int i = 0; i < 200; ++i) {
            list.push_back(std::make_shared<ChatVo>());
        }
    }
    std::deque<std::shared_ptr<const ChatVo>> all;
    for (auto _ : state) {
        all.clear();
        for (const auto& list : lists) {
            all.insert(all.end(), list.begin(), list.end());
        }
        benchmark::DoNotOptimize(all.size());
    }
}
BENCHMARK(BM_AllListBaseline);

} // namespace

BENCHMARK_MAIN();
