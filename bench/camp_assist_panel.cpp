// The assist panel as the assist window polls it every 5 seconds: a packet of 200 requests
// spread over the five assist types decoded and handed to the assist manager, which builds
// every description and puts the player's own requests first; against a plain baseline that
// decodes the same packet and copies each record into a struct. The feature should stay
// within three times the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "CampAssistProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/role/model/RoleManager.h"

namespace {

namespace A = CampAssistProtocol;
// panelBytes builds and serializes one fixed packet before timing starts, and both benchmarks
// parse those bytes anew in each iteration. The feature run hands the parsed fields to
// CampAssistManager, while the baseline copies them into Plain records. Decoding is therefore part
// of both timings, and the difference between them is the manager's own work. Each run also
// reports how many requests it ended with, which shows whether both handled the same amount.
constexpr int kRequests = 200;
constexpr int64_t kOwnId = 7001;

std::string panelBytes() {
    A::SC_CAMP_HELP_PANEL m;
    for (int i = 0; i < kRequests; ++i) {
        A::pt_camp_help* r = m.add_help_list();
        // Types cycle from 1 to 5, giving 40 requests of each.
        const int type = 1 + i % 5;
        r->set_help_id(1000 + i);
        r->set_type(type);
        r->set_award(5 + i % 7);
        r->set_status(i % 3 == 0 ? 1 : 0);
        r->set_map_id(3001 + i % 4);
        r->set_content_lang_id(type == 5 ? 16013 : 16012);
        // The parameter count depends on the type: one for type 1, none for type 4, three for type
        // 5 and two for types 2 and 3. For i = 4 the type is 5 and the parameters are "2", "玩家<4>"
        // and "617280".
        switch (type) {
        case 1: r->add_content_params("60101"); break;
        case 5:
            r->add_content_params(std::to_string(1 + i % 3));
            r->add_content_params("玩家<" + std::to_string(i) + ">");
            r->add_content_params(std::to_string(123456 * (i + 1)));
            break;
        case 4: break;
        default:
            r->add_content_params("远古BOSS" + std::to_string(i));
            r->add_content_params(std::to_string(i % 9));
        }
        pt::pt_player_show* p = r->mutable_inviter_info();
        // Eight requests (i = 0, 25, ... 175) carry the player's own id. Those indexes are also
        // multiples of 5, so all eight are of type 1. Other ids start at 9001 and cannot collide
        // with kOwnId.
        p->set_player_id(i % 25 == 0 ? kOwnId : 9000 + i);
        p->set_name("求助者" + std::to_string(i));
        p->set_career(1 + i % 3);
        p->set_lvl(40 + i % 60);
        p->set_camp_id(1 + i % 3);
    }
    m.set_last_time(3600);
    m.set_progress(260);
    m.set_max_progress(750);
    m.add_target_award_list(1);
    m.set_current_reputation(20);
    m.set_max_reputation(100);
    return m.SerializeAsString();
}

void BM_CampAssistPanel(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    // The role must have this id before the first parse, or the packet's own requests would not
    // match the player.
    client.ctx().modules().get<RoleManager>().getRoleBaseVo().setID(kOwnId);
    auto& assist = client.ctx().modules().get<CampAssistManager>();
    const std::string bytes = panelBytes();
    A::SC_CAMP_HELP_PANEL m;
    for (auto _ : state) {
        // ParseFromString clears the message first, so reusing m does not pile up requests across
        // iterations.
        m.ParseFromString(bytes);
        assist.parseAssistInfoMsg(m.help_list(), m.last_time(), m.progress(), m.max_progress(),
                                  m.target_award_list(), m.current_reputation(), m.max_reputation());
        benchmark::DoNotOptimize(&assist.getAssistList());
    }
    size_t n = 0;
    // The manager keeps its requests in lists by type, so the total is summed over them.
    for (const auto& [type, list] : assist.getAssistList()) {
        n += list.size();
    }
    state.counters["requests"] = static_cast<double>(n);
}
BENCHMARK(BM_CampAssistPanel);

struct Plain {
    int64_t helpId;
    int type;
    int64_t award;
    int status;
    int64_t mapId;
    int64_t langId;
    std::vector<std::string> params;
    int64_t inviterId;
    std::string inviterName;
};

void BM_PlainPanelCopy(benchmark::State& state) {
    const std::string bytes = panelBytes();
    A::SC_CAMP_HELP_PANEL m;
    std::vector<Plain> out;
    for (auto _ : state) {
        m.ParseFromString(bytes);
        // clear keeps the vector's capacity, but the strings and parameter vectors inside the
        // records are built again each time.
        out.clear();
        for (const auto& r : m.help_list()) {
            out.push_back({r.help_id(), r.type(), r.award(), r.status(), r.map_id(), r.content_lang_id(),
                           {r.content_params().begin(), r.content_params().end()}, r.inviter_info().player_id(),
                           r.inviter_info().name()});
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["requests"] = static_cast<double>(out.size());
}
BENCHMARK(BM_PlainPanelCopy);

} // namespace

BENCHMARK_MAIN();
