/*
 * Gives the arena tests a started client joined to a fake game server, together with builders for
 * the messages that server sends. The test resources add the table rows and effect files the arena
 * needs before the client starts. A test describes the panel in a Panel, and info() turns it into
 * a protocol message and sends it over the wire, so the client's own handling fills the manager.
 * Scene changes go through the scene manager and the event bus instead. End times taken from the
 * client clock hold only after syncServerClock() has run.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AsynOneVsOneProtocol.pb.h"
#include "core/global/GameManager.h"
#include "game/asynOneVsOne/AsynOneVsOneController.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/guide/GuideConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "pt.pb.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

// Writes a flag key as its number, so that recorded events can be compared as plain text. It
// stands outside asyntest, in the namespace of its argument types, where argument-dependent lookup
// finds it.
inline std::string busText(const BusRecorder&, AsynOneVsOneManager::FlagKey k) {
    return std::to_string(static_cast<int>(k));
}

namespace asyntest {

namespace P = AsynOneVsOneProtocol;
using Manager = AsynOneVsOneManager;
using Flag = Manager::FlagKey;
// SetUp gives this id to the client's role, so a scene member with the same id is the player's
// own.
constexpr int64_t kOwnId = 7001;
constexpr int64_t kFieldScene = 1001;
constexpr int64_t kArenaScene = 1002;

inline pt::pt_player_show player(int64_t id, const std::string& name = "p") {
    pt::pt_player_show p;
    p.set_player_id(id);
    p.set_name(name);
    p.set_career(1);
    p.set_lvl(50);
    return p;
}

inline P::pt_lx_rank rankEntry(int64_t id, int rank, int64_t score = 1000) {
    P::pt_lx_rank r;
    *r.mutable_player() = player(id);
    r.set_rank(rank);
    r.set_server_id(3);
    r.set_fight(50000);
    r.set_score(score);
    return r;
}

inline P::pt_lx_opponent opponent(int64_t id, int64_t score = 900) {
    P::pt_lx_opponent r;
    *r.mutable_player() = player(id);
    r.mutable_player_display()->set_body(3);
    r.set_score(score);
    r.set_fight(42000);
    r.set_type(1);
    return r;
}

// The panel message with the values a test cares about; the rest plain.
struct Panel {
    // The defaults describe an ordinary day: tries remain, nothing has been bought and three
    // opponents wait. The award lists start empty, and info() then adds no award entries to the
    // message.
    int rank_ = 50;
    int remain_ = 3;
    int today_ = 0;
    int week_ = 0;
    std::vector<int64_t> prices_{10, 20, 50};
    std::vector<int64_t> firstAwards_;
    std::vector<int64_t> attendAwards_;
    std::vector<int64_t> opponents_{9001, 9002, 9003};
    int buyNum_ = 0;
    int skipLimit_ = 10;
    // Left unset, info() sends 1767830400, which is 604800 after the day time it sends: one week
    // in seconds.
    std::optional<int64_t> weekTime_;
    // The comma stores the value first and then yields *this, so setters chain on a temporary, as
    // in Panel{}.remain(0). The temporary lives until the full expression ends, which covers a
    // call to info() but not a reference kept for later.
    Panel& rank(int v) { return rank_ = v, *this; }
    Panel& remain(int v) { return remain_ = v, *this; }
    Panel& today(int v) { return today_ = v, *this; }
    Panel& week(int v) { return week_ = v, *this; }
    Panel& firstAwards(std::vector<int64_t> v) { return firstAwards_ = std::move(v), *this; }
    Panel& attendAwards(std::vector<int64_t> v) { return attendAwards_ = std::move(v), *this; }
    Panel& prices(std::vector<int64_t> v) { return prices_ = std::move(v), *this; }
    Panel& bought(int v) { return buyNum_ = v, *this; }
    Panel& skipLimit(int v) { return skipLimit_ = v, *this; }
    Panel& opponents(std::vector<int64_t> v) { return opponents_ = std::move(v), *this; }
    // The season awards at this server time.
    Panel& weekTime(int64_t v) { return weekTime_ = v, *this; }
};

// Reads the whole file as text. A file that cannot be opened gives an empty string and no error
// here.
inline std::string fileText(const char* path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The rows the shipped client leaves to the design tables: the power colours, the chest and
// rank-award glow 5000, the refresh effect 3028; and the stage scene of the main window (three slots).
inline FixtureOptions arenaRes() {
    // The shipped effects with the glow added before the table closes.
    std::ifstream in(CLIENT_RES_DIR "/config/uieffect.tbl");
    std::string effects((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The new row goes in just before the last closing brace that is followed by return, so it
    // lands inside the table. If that marker is absent, rfind gives npos and insert throws
    // std::out_of_range, so a changed file layout stops the test at once.
    effects.insert(effects.rfind("}\nreturn"),
                   "    [5000] = { type = 1, resource = \"common/arena_glow\", circulation = 1, width = 100, height = 100 },\n");
    // And the arena's tutorial, whose row the design tables hold: five steps.
    std::ifstream guideIn(CLIENT_RES_DIR "/config/guide.tbl");
    std::string guides((std::istreambuf_iterator<char>(guideIn)), std::istreambuf_iterator<char>());
    std::string steps;
    // Five equal steps, each ending in a comma; the table syntax allows the last one to trail.
    for (int i = 0; i < 5; ++i) {
        steps += "{ taskword = 0, open_module = 0, item_id = {} }, ";
    }
    guides.insert(guides.rfind("}\nreturn"),
                  "    [" + std::to_string(GuideConst::GuideType::AsynOneVsOne) +
                      "] = { id = 0, open_mode = 2, task_state = 2, is_restart = 1, module_id = 0, next_guide = 0, "
                      "guide_step = { " + steps + "}, view = \"\", relevance = 0, open_trigger = 0, auto_openMenu = 0, "
                      "is_endguide = 0 },\n");
    // Each pair is a resource path and its text. The arena's scene path is given the stage scene
    // from the test resources, and the two glow effects are minimal files that back the rows
    // naming them.
    return {.files = {{"config/guide.tbl", guides},
                      {"config/recommed_fight_color.tbl", "return { [1] = { green_coef = 0.9, red_coef = 1.1 } }"},
                      {"ui/interface/common/arena_glow.effect", R"({"duration": 1})"},
                      {"config/uieffect.tbl", effects},
                      {"config/effect.tbl", R"(return { [3028] = { resource = "test/glow" } })"},
                      {"effect/bin/test/glow.effect", R"({"duration": 1})"},
                      {"scene/pvp_simple.scene", fileText(CLIENT_TESTS_DIR "/asyn_one_vs_one/res/scene/arena_stage.scene")}}};
}

// A started client on the fake game server, its role 7001 in a field scene.
struct AsynWire : ::testing::Test {
    // The server wire is built on the client, so the client must be declared first; it is then
    // also destroyed last.
    ClientFixture t{arenaRes(), Start::NoWindows};
    ServerWire wire{t};

    void SetUp() override {
        // The connection comes first, then the role and the field scene. The second of run time
        // lets the client react to them, and clearing the log afterwards leaves only what the test
        // itself causes.
        ASSERT_TRUE(wire.connect());
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(kOwnId);
        role.setCareer(1);
        t.module<SceneManager>().setCurSceneBaseVo({kFieldScene, SceneConst::SceneType::Normal, false});
        t.advance(1.0);
        t.log().clear();
    }
    Manager& arena() { return t.module<Manager>(); }
    // Runs frames until the fake server's clock has reached the client (its first time sync),
    // so that end times set from the client clock stay where they were put.
    void syncServerClock() {
        // At most 120 steps of 0.5, so 60 seconds of test time. If the server time is still 0 by
        // then, the assertion below fails instead of the loop running on.
        for (int i = 0; i < 120 && t.module<GameManager>().getServerTime() == 0; ++i) {
            t.advance(0.5);
        }
        ASSERT_NE(t.module<GameManager>().getServerTime(), 0);
    }
    AsynOneVsOneController& controller() { return t.module<AsynOneVsOneController>(); }

    // Sends the panel as the server would. Values without a Panel field are fixed, and the highest
    // rank is sent equal to the current one.
    void info(const Panel& p) {
        P::SC_LX_1V1_INFO m;
        m.set_rank(p.rank_);
        m.set_score(1200);
        m.set_attend_num(p.week_);
        m.set_max_rank(p.rank_);
        m.set_remain_attend_num(p.remain_);
        m.set_free_attend_num(5);
        for (int64_t v : p.prices_) {
            m.add_item_price(v);
        }
        for (int64_t v : p.firstAwards_) {
            m.add_first_awards(v);
        }
        for (int64_t v : p.attendAwards_) {
            m.add_week_attend_awards(v);
        }
        for (int64_t id : p.opponents_) {
            *m.add_opponent_list() = opponent(id);
        }
        m.set_day_time(1767225600);
        // A test that sets weekTime() moves this end alone; the day time above stays the same.
        m.set_week_time(p.weekTime_.value_or(1767830400));
        m.set_skip_num_limit(p.skipLimit_);
        m.set_is_skip(0);
        m.set_buy_num(p.buyNum_);
        m.set_skip_num_limit2(20);
        m.set_battle_time(5);
        *m.add_rank_list() = rankEntry(9100, 1);
        m.set_today_attend_num(p.today_);
        wire.receive(m);
    }
    // The scene record is replaced before the event goes out, so that listeners asking for the
    // current scene find the new one. The short advance then lets work left for the next frames
    // run.
    void enter(SceneConst::SceneType type, int64_t tid) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.1);
    }
    void enterArena() { enter(SceneConst::SceneType::AsynOneVsOne, kArenaScene); }
    void enterField() { enter(SceneConst::SceneType::Normal, kFieldScene); }
};

} // namespace asyntest
