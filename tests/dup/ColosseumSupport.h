/*
 * Builds the inputs that the colosseum tests share: tier records for the model, award groups for
 * packets, a fake-server run that enters and leaves floors, and a small set of tables with known
 * gaps. The record builders only fill structs, while the wire's methods push packets through
 * receive, so the client's own handlers run. Floor ids and scene ids are kept apart and joined by
 * a fixed offset.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ArenaProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "duplicate/DupWire.h"
#include "game/dup/colosseum/model/ColosseumManager.h"

namespace colosseumtest {

using namespace duptest;
namespace AP = ArenaProtocol;
using Panel = ColosseumManager::PanelInfo;

// One floor of a panel: its id, last result and history.
struct FloorStars {
    int64_t floor = 0;
    std::vector<int64_t> last;
    std::vector<int64_t> history;
};

// A tier record with its tries and floors.
inline ColosseumManager::TierMsg tier(int64_t trans, int64_t freeTimes, int64_t used, int64_t bought,
                                      std::initializer_list<FloorStars> floors = {}) {
    ColosseumManager::TierMsg t;
    t.trans = trans;
    t.free_times = freeTimes;
    t.used_free_times = used;
    t.buy_times_count = bought;
    // Both star lists are copied as given, so a test can make the last result differ from the
    // history. With no floors the tier is still a valid record, which is how a tier with tries but
    // no results is built.
    for (const FloorStars& f : floors) {
        ColosseumManager::FloorMsg m;
        m.floor = f.floor;
        m.star_list = f.last;
        m.history_star_list = f.history;
        t.floor.push_back(std::move(m));
    }
    return t;
}

// Keeps the order of the pairs and does not merge equal ids, so two entries with the same tid stay
// two awards in the packet.
inline AP::pt_arena_award group(std::initializer_list<std::pair<int64_t, int64_t>> items) {
    AP::pt_arena_award g;
    for (auto [tid, count] : items) {
        auto* p = g.add_awards();
        p->set_tid(tid);
        p->set_count(count);
    }
    return g;
}

// A colosseum run on the fake server: standing in the world, or on a floor.
struct ColosseumWire : DupWire {
    explicit ColosseumWire(FixtureOptions options = {}) : DupWire(std::move(options)) {}
    ColosseumManager& colosseum() { return t.module<ColosseumManager>(); }
    // Floor 6011 is played in scene 16011.
    static int64_t sceneOf(int64_t floor) { return floor + 10000; }
    // The scene change comes first and the floor's information second, so the client is already in
    // the colosseum scene when that packet arrives.
    void enterFloor(int64_t floor = kColosseumDup) {
        moveTo(sceneOf(floor), SceneConst::SceneType::ColosseumDup);
        dupInfo(floor, 12);
    }
    void leaveToWorld() { moveTo(kWorldScene, SceneConst::SceneType::Normal); }
    void report(int64_t type, std::initializer_list<int64_t> stars = {}, std::vector<AP::pt_arena_award> awards = {}) {
        AP::SC_DUP_ARENA_REPORT m;
        m.set_type(type);
        // The star field carries the number of stars and the list says which ones: stars {1, 3}
        // give a star value of 2 and list entries 1 and 3. Nothing checks that the numbers fit the
        // type.
        m.set_star(int64_t(stars.size()));
        for (int64_t s : stars) {
            m.add_list()->set_type(s);
        }
        for (auto& g : awards) {
            *m.add_awards() = g;
        }
        receive(m);
    }
    void trace(int64_t star, int64_t endTime) {
        AP::SC_DUP_ARENA_TRACE m;
        m.set_star(star);
        m.set_dup_time(endTime);
        receive(m);
    }
    // Uses the general countdown packet, not a colosseum one, so the receiver has to look at the
    // scene itself.
    void countdown(int64_t seconds) {
        P::SC_DUP_CD_TIME cd;
        cd.set_time(seconds);
        receive(cd);
    }
};

// A small floor table: 6011 lacks its third star condition and has a four-item one-star award
// and a two-star award adding one more item; 6012 has no awards.
inline const char* kSmallArena = R"(return {
    [6011] = { pre_dup_id = 0, next_dup_id = 6012, trans = 1, layers = 1, level = 120,
               awards = { {1, {"awardshow_pet_dup_1", 112}}, {2, {"awardshow_pet_dup_1", 122}} },
               boss_tid = 211150, double_boss = 0, hard = 1,
               stars = { [1] = { lang = 80003, args = {180}, star_id = 2 }, [2] = { lang = 80002, args = {3}, star_id = 15 } },
               skill_list = {}, zslevel = 1 },
    [6012] = { pre_dup_id = 6011, next_dup_id = 0, trans = 1, layers = 2, level = 120, awards = 0,
               boss_tid = 211151, double_boss = 0, hard = 2,
               stars = { [1] = { lang = 80003, args = {180}, star_id = 2 } }, skill_list = {}, zslevel = 1 },
})";
// Items of three careers: none, 1 and 2.
inline const char* kSmallItems = R"(return {
    [100001] = { name = "a", type = 1, subtype = 1, sub_subtype = 0, sort = 10, job = 0, icon = {100001} },
    [100002] = { name = "b", type = 1, subtype = 1, sub_subtype = 0, sort = 30, job = 1, icon = {100002} },
    [100003] = { name = "c", type = 1, subtype = 1, sub_subtype = 0, sort = 20, job = 2, icon = {100003} },
    [100004] = { name = "d", type = 1, subtype = 1, sub_subtype = 0, sort = 40, job = 0, icon = {100004} },
    [100005] = { name = "e", type = 1, subtype = 1, sub_subtype = 0, sort = 50, job = 0, icon = {100005} },
})";
// Row 112 is the one-star list of floor 6011 and row 122 its two-star list. Item 100001 is in
// both, so merging them gives five items, with 1 + 5 = 6 pieces of 100001.
inline const char* kSmallShows = R"(return {
    [112] = { list = { { tid = 100001, num = 1 }, { tid = 100002, num = 2 }, { tid = 100003, num = 3 }, { tid = 100004, num = 4 } } },
    [122] = { list = { { tid = 100001, num = 5 }, { tid = 100005, num = 1 } } },
})";
inline FixtureOptions smallTables() {
    FixtureOptions o;
    o.files = {{"config/dup_arena_config.tbl", kSmallArena},
               {"config/item_data.tbl", kSmallItems},
               {"config/awardshow_pet_dup_1.tbl", kSmallShows}};
    // Each path given here supplies the text of one table for the client that is built from these
    // options.
    return o;
}

} // namespace colosseumtest
