/*
 * Shared fixture for tests of the treasure boss mode, run against a fake game server. SetUp
 * connects, gives the role a known state and an empty bag, and only then attaches a recorder for
 * the events the mode sends out. Tests then feed in server messages through the wire or put items
 * straight into the bag, and read the outcome from the managers and the recorder.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "SingleBossProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/global/GameManager.h"
#include "game/bag/model/BagManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/common/CommonEvents.h"
#include "game/guide/ExitParams.h"
#include "game/guide/GuideEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/singleBoss/TreasureBossController.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace treasuretest {

namespace P = SingleBossProtocol;

// Three levels: 50 (rebirth 0) with 11 normal (call item 250101, one needed) and 12 advanced
// (250102, two needed); 70 (rebirth 1) with 21 and 22; 90 (rebirth 2) with 31 and 32.
inline const char* kTable = R"(return {
    [11] = { item = 250101, type = 1, level = 50, rebornlevel = 0, call_need = 1, ten_times_ward = 250201, drops = 250301, drops_show = 250401 },
    [12] = { item = 250102, type = 2, level = 50, rebornlevel = 0, call_need = 2, ten_times_ward = 250202, drops = 250302, drops_show = 250402 },
    [21] = { item = 250111, type = 1, level = 70, rebornlevel = 1, call_need = 1, ten_times_ward = 250211, drops = 250311, drops_show = 250411 },
    [22] = { item = 250112, type = 2, level = 70, rebornlevel = 1, call_need = 1, ten_times_ward = 250212, drops = 250312, drops_show = 250412 },
    [31] = { item = 250121, type = 1, level = 90, rebornlevel = 2, call_need = 1, ten_times_ward = 250221, drops = 250321, drops_show = 250421 },
    [32] = { item = 250122, type = 2, level = 90, rebornlevel = 2, call_need = 1, ten_times_ward = 250222, drops = 250322, drops_show = 250422 },
})";

// Two bosses of rebirth level 5 alone.
inline const char* kHighTable = R"(return {
    [51] = { item = 250101, type = 1, level = 150, rebornlevel = 5, call_need = 1 },
    [52] = { item = 250102, type = 2, level = 150, rebornlevel = 5, call_need = 1 },
})";

// What the mode sends to the services outside it.
struct Ear : Lifetime {
    // An event without parameters is stored as an empty entry, so the size still tells how many
    // events came.
    std::vector<std::optional<ExitParams>> exits;
    int autoFights = 0;
    std::vector<int64_t> countdowns;
    void onExitInfo(const std::optional<ExitParams>& p) { exits.push_back(p); }
    // The last parameter is not recorded but has to be there to match the event's arguments.
    void onAutoFight(const std::optional<AutoFightVo>& vo, const std::optional<bool>&) {
        ++autoFights;
        lastFight = vo;
    }
    void onCountdown(const int64_t& s, const std::optional<bool>& lock) {
        countdowns.push_back(s);
        lastLock = lock;
    }
    // These two hold only the latest event and are overwritten each time. Empty can mean no event
    // or an event without a value; the count and the list above tell which.
    std::optional<AutoFightVo> lastFight;
    std::optional<bool> lastLock;
};

// The first table replaces the mode's own; the others lie beside it under test names for cases
// that need an odd shape: no rows, only high rebirth levels, a single type 2 boss, or two bosses
// sharing item and type.
inline FixtureOptions treasureOptions() {
    return FixtureOptions{.files = {{"config/one_piece.tbl", kTable},
                                    {"config/test_one_piece_empty.tbl", "return {}"},
                                    {"config/test_one_piece_high.tbl", kHighTable},
                                    {"config/test_one_piece_one.tbl",
                                     "return { [7] = { item = 250101, type = 2, level = 50 } }"},
                                    {"config/test_one_piece_twin.tbl",
                                     "return { [7] = { item = 250101, type = 1, level = 50 }, "
                                     "[8] = { item = 250101, type = 1, level = 50 } }"}}};
}

// A client on the fake game server with the test table, the function unlocked, the role at
// rebirth level 1 and an empty bag.
struct TreasureDesk : ::testing::Test {
    // The client comes first because the wire is built on it and the recorder listens on its bus;
    // members are destroyed in reverse, so it outlives both.
    ClientFixture t{treasureOptions(), Start::NoWindows};
    std::unique_ptr<ServerWire> wire;
    Ear ear;
    int64_t nextItemId = 1;

    void SetUp() override {
        wire = std::make_unique<ServerWire>(t);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // connection.
        ASSERT_TRUE(wire->connect());
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(7001);
        // Level 80 and rebirth 1 put the role between the table's levels: the bosses of 50 and 70
        // are within its reach by both numbers, those of 90 by neither.
        role.setLevel(80);
        role.setZhuanShengLevel(1);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::TreasureBoss, true);
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {});
        EventSet& bus = t.bus();
        // Attached after the setup calls above, so events sent during those do not reach the
        // recorder.
        bus.addEventListener<&Ear::onExitInfo>(Event::COMMON_EXIT_INFO, &ear);
        bus.addEventListener<&Ear::onAutoFight>(Event::START_AUTO_FIGHT, &ear);
        bus.addEventListener<&Ear::onCountdown>(Event::SHOW_START_COUNTDOWN, &ear);
        t.advance(0.1);
    }
    TreasureBossManager& treasure() { return t.module<TreasureBossManager>(); }
    TreasureBossController& ctrl() { return t.module<TreasureBossController>(); }

    // Both message helpers below end here, so the wire is settled before the test reads any state.
    template <class Msg>
    void receive(const Msg& msg) {
        wire->receive(msg);
        wire->settle();
    }
    // Entries go out in the order given, so counters({{11, 3}, {12, 1}}) sends two pairs; an empty
    // list sends a message with no counters. Boss ids are cut to 32 bits, counts are not.
    void counters(const std::vector<std::pair<int64_t, int64_t>>& list) {
        P::SC_DUP_TREASURE_HUNTING_GROUND_INFO msg;
        for (const auto& [tid, count] : list) {
            auto* kv = msg.add_boss_counter();
            kv->set_key(int32_t(tid));
            kv->set_value(count);
        }
        receive(msg);
    }
    void trace(int64_t tid, int64_t count, int isEnd) {
        P::SC_DUP_TREASURE_HUNTING_GROUND_BOSS_COUNT_CHANGE msg;
        msg.set_boss_tid(int32_t(tid));
        msg.set_count(int32_t(count));
        msg.set_is_end(isEnd);
        receive(msg);
    }
    // Puts `count` of the item into the bag as a new stack.
    void give(int64_t tid, int64_t count) {
        // Each call uses a fresh id, so giving the same item twice makes two stacks: give(250102,
        // 1) twice yields ids 1 and 2, together the two items boss 12 needs. This goes straight to
        // the bag manager and not over the wire.
        PropsProtocol::pt_bag_props r;
        r.set_id(nextItemId++);
        r.set_tid(tid);
        r.set_count(count);
        t.module<BagManager>().parseDataUpdateMsg({r}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    }
};

} // namespace treasuretest
