// The academy's two red points after a bag update (both trees worked out again, as every bag
// change does), against a plain baseline that loops the 13 role and 5 pet nodes over prices
// copied once into plain arrays. The feature should stay within twice the baseline.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "BenchClient.h"
#include "PropsProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampStudyManager.h"
#include "game/props/PropsConst.h"

namespace {

constexpr int64_t kRoleItem = 1011011;
constexpr int64_t kPetItem = 1011010;
constexpr int kRoleNodes = 13;
constexpr int kPetNodes = 5;

// A faction member at level 20 halfway through both trees, with a few of each item.
struct Academy {
    BenchClient client;
    bool ok = client.startAndLoad();
    Academy() {
        if (!ok) {
            return;
        }
        ModulesDefine& m = client.ctx().modules();
        m.get<CampManager>().parseCampInfo(1, 20, 0, "", 0, 10);
        std::vector<int64_t> roles, pets;
        for (int node = 1; node <= kRoleNodes; ++node) {
            roles.push_back(node * 10000 + 5);
        }
        for (int node = 1; node <= kPetNodes; ++node) {
            pets.push_back(node * 10000 + 12);
        }
        m.get<CampStudyManager>().parseStudyInfomsg(roles, pets);
        BagBaseManager::Records records;
        for (auto [id, tid] : {std::pair{1, kRoleItem}, std::pair{2, kPetItem}}) {
            PropsProtocol::pt_bag_props r;
            r.set_id(id);
            r.set_tid(tid);
            r.set_count(10);
            records.push_back(r);
        }
        m.get<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
    }
};

void BM_CampStudyRedPoints(benchmark::State& state) {
    Academy a;
    if (!a.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto& study = a.client.ctx().modules().get<CampStudyManager>();
    bool on = false;
    for (auto _ : state) {
        on = study.isRedPointByRole();
        on = study.isRedPointByPet() || on;
        benchmark::DoNotOptimize(on);
    }
    state.counters["on"] = on ? 1 : 0;
}
BENCHMARK(BM_CampStudyRedPoints);

// The same rules over plain arrays, with the bag counted per node as the feature does.
void BM_CampStudyRedPoints_PlainBaseline(benchmark::State& state) {
    Academy a;
    if (!a.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto& study = a.client.ctx().modules().get<CampStudyManager>();
    const BagManager& bag = a.client.ctx().modules().get<BagManager>();
    std::array<int64_t, kRoleNodes + 1> price{};
    std::array<int, kRoleNodes + 1> level{}, maxLevel{};
    std::array<bool, kRoleNodes + 1> open{};
    for (int n = 1; n <= kRoleNodes; ++n) {
        price[n] = study.getRoleNextCast(n);
        level[n] = study.getRoleLearnedLev(n);
        maxLevel[n] = study.getRoleMaxLev(n);
        open[n] = study.isOpen(n).open;
    }
    const CampStudyPetVo* next = study.getPetSkillCfgVo(study.nextPetSkillId().id);
    const int64_t petCost = next ? next->getCastItemValue() : 0;
    std::array<int, kPetNodes + 1> petLevel{};
    for (int n = 1; n <= kPetNodes; ++n) {
        petLevel[n] = study.getPetLearnedLev(n);
    }
    const int petNode = next ? next->getType() : 1;
    const int64_t cap = study.getCampMaxLev();
    bool on = false;
    for (auto _ : state) {
        const int64_t count = bag.getPropsNumByTid(kRoleItem);
        bool role = false;
        for (int n = 1; n <= kRoleNodes && !role; ++n) {
            role = open[n] && price[n] > 0 && count >= price[n] && level[n] < maxLevel[n];
        }
        const bool pet = bag.getPropsNumByTid(kPetItem) >= petCost && petLevel[petNode] < cap;
        on = role || pet;
        benchmark::DoNotOptimize(on);
    }
    state.counters["on"] = on ? 1 : 0;
}
BENCHMARK(BM_CampStudyRedPoints_PlainBaseline);

} // namespace

BENCHMARK_MAIN();
