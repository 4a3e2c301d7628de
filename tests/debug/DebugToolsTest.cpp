/*
 * Drives the debug controller from outside: a text line dispatched as DEBUG_SEND_MSG runs a client
 * command in place or goes to the server as CS_GM_COMMAND. The DebugTools fixture joins a client
 * to a ServerWire, which shows what was sent and feeds in server messages, and BusRecorder keeps
 * events as text lines to compare. The server's state message grants or withdraws the GM right,
 * which decides whether the console window may open. The last tests cover the function keys and
 * the files some of them write.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DebugProtocol.pb.h"
#include "core/framework/View.h"
#include "core/common/EventCollector.h"
#include "core/common/Timer.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Input.h"
#include "core/ui/UI.h"
#include "core/utils/PlatformUtil.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/chat/ChatEvents.h"
#include "game/common/CommonEvents.h"
#include "game/debug/DebugEvents.h"
#include "game/debug/model/DebugConst.h"
#include "game/debug/model/DebugManager.h"
#include "game/debugTools/DebugController.h"
#include "game/plot/PlotController.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/NpcLivethingVo.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/setting/SettingsManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace fs = std::filesystem;

// These overloads sit outside the unnamed namespace because argument-dependent lookup does not
// search inside one, and the recorder's templates have to find them for these payloads. 1280 and
// 720 become 1280x720.
std::string busText(const BusRecorder&, const ResolutionRecord& r) { return r.width + "x" + r.height; }
std::string busText(const BusRecorder&, const ChatFakeMsg& m) { return std::to_string(m.channel) + ":" + m.msg; }

namespace {

namespace P = DebugProtocol;
using K = Input::KEY;
using W = DebugConst::ClientCmd;

// Nothing is put between word and rest, so a caller that passes arguments supplies the space, as
// in w(W::CHANGE_FPS, " 60").
std::string w(W c, std::string_view rest = {}) { return std::string(DebugConst::word(c)) + std::string(rest); }

std::vector<std::string> filesEndingWith(const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(PlatformUtil::getWriteableDir())) {
        const std::string name = e.path().filename().string();
        // The size test has to come first: for a name shorter than the suffix the unsigned
        // subtraction would wrap and compare() would throw.
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(name);
        }
    }
    return out;
}

// The list-carrying requests, written into a recorder's lines as "NAME a,b,...".
struct ListEars : Lifetime {
    // Has to be set before the first event arrives, because put() dereferences it.
    BusRecorder* rec = nullptr;
    template <size_t N>
    void put(const char* name, const std::array<double, N>& list) {
        std::string line = name;
        for (size_t i = 0; i < N; ++i) {
            // A space goes before the first value and commas before the rest, giving for example
            // "REQUEST_CHANGE_WEAPON 11,12".
            line += (i == 0 ? " " : ",") + busText(*rec, list[i]);
        }
        rec->lines.push_back(line);
    }
    void model(const std::array<double, 6>& l) { put("REQUEST_CHANGE_MODEL", l); }
    void weapon(const std::array<double, 2>& l) { put("REQUEST_CHANGE_WEAPON", l); }
    void grow(const std::array<double, 2>& l) { put("REQUEST_CHANGE_GROW_WEAPON", l); }
};

struct DebugTools : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    // Built from t, so it has to be declared after it; members are destroyed in reverse order, so
    // the wire goes first.
    ServerWire wire{t};

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        t.standInView("DebugView");
        t.standInView("GmEnterView");
        t.standInView("DebugAudioView");
    }
    DebugController& ctl() { return t.module<DebugController>(); }
    DebugManager& dm() { return t.module<DebugManager>(); }
    // show travels with the line and decides whether a toast appears. The extra frame lets work
    // left for the next frame finish before the test looks.
    void send(const std::string& line, bool show = false) {
        t.bus().dispatchEvent(Event::DEBUG_SEND_MSG, line, show);
        t.frames(1);
    }
    // Returns every command line sent since the test began, in sending order; it is not reset
    // between steps.
    std::vector<std::string> gmLines() {
        std::vector<std::string> out;
        for (const auto& m : wire.sentOf<P::CS_GM_COMMAND>()) {
            out.push_back(m.line());
        }
        return out;
    }
    // Plays the server's answer about the GM right: 1 grants it, while 0 and 2 do not.
    void gmState(int state) {
        P::SC_GM_COMMAND_STATE m;
        m.set_state(state);
        wire.receive(m);
    }
    void key(int code) {
        t.bus().dispatchEvent(Event::KEY_UP, code);
        t.frames(1);
    }
    int openedCount(std::string_view name) {
        int n = 0;
        for (View* v : t.ui().getOpenedUIByOrderList()) {
            n += v->getName() == name ? 1 : 0;
        }
        return n;
    }
};

// Routing.

TEST_F(DebugTools, TheControllerIsMadeAtStartUp) { EXPECT_TRUE(t.log().contains("init controller : DebugController")); }

TEST_F(DebugTools, AWordAnywhereInALineRunsItsCommandAndSendsNothing) {
    // The word stands between other characters without spaces and is still found, although the
    // line begins like a server command.
    send("set lvl" + w(W::SHOW_THING_HP) + "9");
    EXPECT_TRUE(dm().ShowThingHp);
    // Two words: only the one tested first runs.
    send(w(W::SHOW_THING_HP, " ") + w(W::OPEN_OR_CLOSE_RESULT_RANGE));
    // The range word comes second in the line yet runs, so the order of testing decides and not
    // the position. ShowThingHp staying true shows that its command did not run and flip it back.
    EXPECT_TRUE(dm().OpenOrCloseResultRange);
    EXPECT_TRUE(dm().ShowThingHp);
    EXPECT_TRUE(gmLines().empty());
}

TEST_F(DebugTools, OtherLinesGoToTheServerUnchangedAndTheToastFollowsTheFlag) {
    send("  set lvl 150 ", true);
    send("add item 1 2 0 0", false);
    send(w(W::SHOW_THING_HP), true);
    send(w(W::SHOW_THING_HP), false);
    EXPECT_EQ(gmLines(), (std::vector<std::string>{"  set lvl 150 ", "add item 1 2 0 0"}));
    t.advance(5); // toasts show one after another
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{"请求使用gm命令：  set lvl 150 ", "请求使用gm命令：" + w(W::SHOW_THING_HP)}));
}

TEST_F(DebugTools, NoWordOccursInTheKnownServerLines) {
    // Words are matched anywhere in a line, so a client word inside one of these server commands
    // would get it taken for a client command.
    const std::vector<std::string> lines{
        "module_all", "set lvl 150", "zhuangsheng_lv 1", "equip forge zhuansheng 0", "equip forge zhuansheng 1",
        "pet get 6", "pet addexp 130000000", "wingskin 201", "skill all", "fashion all permanent", "add gold 30",
        "set hp_max 99999999", "set hp 99999999", "set atk 99999999", "set phy_def 99999999",
        "set magic_def 99999999", "set hit 10000", "set dodge 10000", "set crit 10000", "set anti_crit 10000",
        "set phy_atk_pen 10000", "set real_atk 10000", "set real_def 10000", "set speed 2000", "set atk 0",
        "add item 100001 1 0 0"};
    for (const std::string& line : lines) {
        EXPECT_EQ(DebugController::findCommand(line), std::nullopt) << line;
    }
    for (size_t i = 0; i < DebugConst::CLIENT_CMD.size(); ++i) {
        // Each word must find its own index. If a word tested earlier were contained in a later
        // one, the later command could not be reached.
        EXPECT_EQ(DebugController::findCommand(DebugConst::CLIENT_CMD[i]), std::optional<size_t>(i));
    }
}

TEST_F(DebugTools, EventCommandsCarryTheirValuesOrNothing) {
    BusRecorder bus{t.bus(),
                    Event::REQUEST_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_AUTO_INIT_BASE,
                    Event::REQUEST_CHANGE_RESOLUTION,
                    Event::REQUEST_CHANGE_SHOW_SCENE_GRID,
                    Event::REQUEST_CHANGE_SHOW_NAVMESH,
                    Event::REQUEST_CHANGE_SHOW_OBJ_BOUNDING,
                    Event::REQUEST_CHANGE_HORSE,
                    Event::REQUEST_CHANGE_ATTACK_SPEED,
                    Event::REQUEST_CHANGE_WING,
                    Event::REQUEST_ENTER_FIGHT_STATE,
                    Event::START_FRAME_OPTIMIZE,
                    Event::STOP_FRAME_OPTIMIZE,
                    Event::REQUEST_CHANGE_MOVE_MODE,
                    Event::REQUEST_CHANGE_EFFECT_SHOW,
                    Event::REQUEST_ADJUST_SHOW_PLAYER_COUNT,
                    Event::REQUEST_ADJUST_SHOW_MONSTER_COUNT,
                    Event::REQUEST_CHANGE_FPS,
                    Event::REQUEST_CHANGE_FPS_MIN,
                    Event::REQUEST_CHANGE_VERTEX_LIGHTS,
                    Event::REQUEST_CHANGE_TOUCH_SHAPE_SHOW,
                    Event::REQUEST_CHANGE_HIT_SHAPE_SHOW};
    // The three requests that carry a list are heard here and added to the same bus.lines, so one
    // comparison covers both kinds of event.
    ListEars ears;
    ears.rec = &bus;
    t.bus().addEventListener<&ListEars::model>(Event::REQUEST_CHANGE_MODEL, &ears);
    t.bus().addEventListener<&ListEars::weapon>(Event::REQUEST_CHANGE_WEAPON, &ears);
    t.bus().addEventListener<&ListEars::grow>(Event::REQUEST_CHANGE_GROW_WEAPON, &ears);
    struct Case {
        std::string line;
        std::vector<std::string> events;
    };
    // Cases run in order on one controller, which matters for the frame optimising word: its first
    // use stops the optimising and its second starts it again. A zero frame rate, the quality
    // "high" or a resolution without exactly two numbers sends no event, while horse and wing
    // still send theirs with nil. Lists need their full length: four model values are too few, six
    // pass.
    const std::vector<Case> cases{
        {w(W::CHANGE_RENDERER_QUALITY, " 2"), {"REQUEST_CHANGE_RENDERER_QUALITY 2"}},
        {w(W::CHANGE_RENDERER_QUALITY, " high"), {}},
        {w(W::AUTO_INIT_BASE, " 2"), {"REQUEST_AUTO_INIT_BASE"}},
        {w(W::CHANGE_RESOLUTION, " 1280 720"), {"REQUEST_CHANGE_RESOLUTION 1280x720"}},
        {w(W::CHANGE_RESOLUTION, " 1280"), {}},
        {w(W::CHANGE_RESOLUTION, " 1280 720 1"), {}},
        {w(W::CHANGE_RESOLUTION, " 1280 wide"), {}},
        {w(W::SHOR_OR_HIDE_SCENE_GRID), {"REQUEST_CHANGE_SHOW_SCENE_GRID"}},
        {w(W::SHOR_OR_HIDE_NAVMESH), {"REQUEST_CHANGE_SHOW_NAVMESH"}},
        {w(W::SHOR_OR_HIDE_OBJBOUNDING), {"REQUEST_CHANGE_SHOW_OBJ_BOUNDING"}},
        {w(W::CHANGE_HORSE, " 3"), {"REQUEST_CHANGE_HORSE 3"}},
        {w(W::CHANGE_HORSE), {"REQUEST_CHANGE_HORSE nil"}},
        {w(W::CHANGE_ATTACK_SPEED, " 0"), {}},
        {w(W::CHANGE_ATTACK_SPEED, " 1.5"), {"REQUEST_CHANGE_ATTACK_SPEED 1.5"}},
        {w(W::CHANGE_WING, " wing"), {"REQUEST_CHANGE_WING nil"}},
        {w(W::CHANGE_MODEL, " 1 1 1 1"), {}},
        {w(W::CHANGE_MODEL, " 1 2 3 4 5 6"), {"REQUEST_CHANGE_MODEL 1,2,3,4,5,6"}},
        {w(W::ENTER_FIGHT_STATE, " 2"), {"REQUEST_ENTER_FIGHT_STATE"}},
        {w(W::START_OR_STOP_FRAME_OPTIMIZE), {"STOP_FRAME_OPTIMIZE"}},
        {w(W::START_OR_STOP_FRAME_OPTIMIZE), {"START_FRAME_OPTIMIZE"}},
        {w(W::CHANGE_MOVE_MODE, " 2"), {"REQUEST_CHANGE_MOVE_MODE 2"}},
        {w(W::CHANGE_WEAPON, " 11 12"), {"REQUEST_CHANGE_WEAPON 11,12"}},
        {w(W::CHANGE_WEAPON, " 11"), {}},
        {w(W::CHANGE_GROW_WEAPON, " 101 102"), {"REQUEST_CHANGE_GROW_WEAPON 101,102"}},
        {w(W::SHOW_OR_HIDE_EFFECT), {"REQUEST_CHANGE_EFFECT_SHOW"}},
        {w(W::ADJUST_PLAYER_COUNT, " 0"), {}},
        {w(W::ADJUST_PLAYER_COUNT, " 10"), {"REQUEST_ADJUST_SHOW_PLAYER_COUNT 10"}},
        {w(W::ADJUST_MONSTER_COUNT, " 20"), {"REQUEST_ADJUST_SHOW_MONSTER_COUNT 20"}},
        {w(W::CHANGE_FPS, " 0"), {}},
        {w(W::CHANGE_FPS, " 60"), {"REQUEST_CHANGE_FPS 60"}},
        {w(W::CHANGE_MIN_FPS, " 10"), {"REQUEST_CHANGE_FPS_MIN 10"}},
        {w(W::CHANGE_VERTEX_LIGHT), {"REQUEST_CHANGE_VERTEX_LIGHTS"}},
        {w(W::SHOW_OR_HIDE_TOUCH_SHAPE), {"REQUEST_CHANGE_TOUCH_SHAPE_SHOW"}},
        {w(W::SHOW_OR_HIDE_HIT_SHAPE), {"REQUEST_CHANGE_HIT_SHAPE_SHOW"}},
    };
    for (const Case& c : cases) {
        bus.clear();
        send(c.line);
        EXPECT_EQ(bus.lines, c.events) << c.line;
    }
    // Lines whose arguments were rejected are not passed on to the server either; containing the
    // word is enough to keep them here.
    EXPECT_TRUE(gmLines().empty());
}

TEST_F(DebugTools, SwitchCommandsFlipTheirSwitch) {
    SettingsManager& s = t.module<SettingsManager>();
    GameConfig& config = t.ctx().config();
    CampLandEditModelManager& land = t.module<CampLandEditModelManager>();
    struct Case {
        W word;
        std::function<bool()> read;
    };
    const std::vector<Case> cases{
        {W::SHOW_ALL_ACTOR_REALTIME_SHADOW, [&] { return config.AllActorRealtimeShadow; }},
        {W::SHOW_OR_HIDE_OTHER_PLAYER, [&] { return s.getIsHideOtherPlayer(); }},
        {W::SHOW_OR_HIDE_NORMAL_MONSTER, [&] { return s.getIsHideNormalMonster(); }},
        {W::SHOW_OR_HIDE_SKILL_EFFECT, [&] { return s.getIsHideSkillEffect(); }},
        {W::SHOW_OR_HIDE_TOP_ELEMENT, [&] { return s.getIsHidePlayerTitle(); }},
        {W::OPEN_OR_CLOSE_RESULT_RANGE, [&] { return dm().OpenOrCloseResultRange; }},
        {W::SHOW_THING_HP, [&] { return dm().ShowThingHp; }},
        {W::SHOW_MONSTER_DEAD_MSG, [&] { return dm().SHOW_SKILL_DEAD_MSG; }},
    };
    // Each word is sent twice, so the test works from either starting value and leaves the switch
    // as it was.
    for (const Case& c : cases) {
        const bool before = c.read();
        send(w(c.word));
        EXPECT_EQ(c.read(), !before) << w(c.word);
        send(w(c.word));
        EXPECT_EQ(c.read(), before) << w(c.word);
    }
    // The territory editor's switches.
    send(w(W::CAMP_LAND_EDIT));
    // These switches have separate words for on and off. Entering and leaving edit mode carry the
    // size display along with them.
    EXPECT_TRUE(land.isEditModel());
    EXPECT_TRUE(land.isShowSize());
    send(w(W::CAMP_LAND_EDIT_EXIT));
    EXPECT_FALSE(land.isEditModel());
    EXPECT_FALSE(land.isShowSize());
    send(w(W::SHOW_CAMP_LAND_GRID_SIZE));
    EXPECT_TRUE(land.isShowSize());
    send(w(W::HIDE_CAMP_LAND_GRID_SIZE));
    EXPECT_FALSE(land.isShowSize());
    send(w(W::CAMP_LAND_TEST));
    EXPECT_TRUE(land.getTestModel());
    EXPECT_TRUE(gmLines().empty());
}

TEST_F(DebugTools, CheckCdRespectsCooldownsOnlyForZeroAndAlwaysSendsTheLine) {
    struct Case {
        std::string line;
        bool checkCd;
    };
    // Only an explicit 0 turns the check on. The case without an argument comes after it, which
    // shows that a missing value turns the check off again rather than leaving it alone.
    const std::vector<Case> cases{{w(W::CHECK_CD, " 1"), false}, {w(W::CHECK_CD, " 0"), true}, {w(W::CHECK_CD), false}};
    std::vector<std::string> sent;
    for (const Case& c : cases) {
        send(c.line);
        EXPECT_EQ(dm().CheckCD, c.checkCd) << c.line;
        // Unlike the words in the tests above, CHECK_CD takes effect locally and is forwarded as
        // well, so each line is expected at the server unchanged.
        sent.push_back(c.line);
    }
    EXPECT_EQ(gmLines(), sent);
}

TEST_F(DebugTools, AddFiveNpcTwiceKeepsAllTenWithNewIds) {
    SceneManager& scene = t.module<SceneManager>();
    send(w(W::ADD_5_NPC));
    send(w(W::ADD_5_NPC));
    // The first batch takes ids 1 to 5 and the second 11 to 55 in steps of 11, so no id is shared
    // and both batches can stand in the scene together.
    for (int64_t id : {1, 2, 3, 4, 5, 11, 22, 33, 44, 55}) {
        Livething* npc = scene.getLivethingByID(id, LivethingConst::Npc);
        ASSERT_NE(npc, nullptr) << id;
        EXPECT_EQ(npc->getVo().getTid(), DebugController::kNpcTid);
        // A pointer cast gives null for any other record type, so the next assertion can report
        // it; a reference cast would throw.
        const auto* record = dynamic_cast<const NpcLivethingVo*>(&npc->getVo());
        ASSERT_NE(record, nullptr) << "an NPC's own record";
        EXPECT_EQ(record->getSpeed(), 100);
        EXPECT_EQ(record->getDirection(), (engine::Vector3{0, 0, 1})) << "facing along angle 0";
        EXPECT_FALSE(record->getIsFlying());
    }
    EXPECT_EQ(scene.getSceneObjectDic(LivethingConst::Npc).size(), 10u);
    EXPECT_EQ(ctl().getNpcStartId(), std::optional<int64_t>(20));
}

TEST_F(DebugTools, EndRecordSkillReportsOnlyTheCastsSinceTheStart) {
    BusRecorder chat{t.bus(), Event::CHAT_FAKE_MSG};
    send(w(W::START_RECORD_SKILL));
    send(w(W::END_RECORD_SKILL));
    EXPECT_TRUE(chat.lines.empty());
    EXPECT_TRUE(t.log().at(0).empty());

    SkillBaseVo::Data fireball;
    fireball.tid = 9;
    fireball.name = "火球";
    t.module<SkillManager>().addSkillBaseVo(fireball);
    dm().skillRecord(7); // not recording: not counted
    send(w(W::START_RECORD_SKILL));
    EXPECT_TRUE(dm().RECORD_SKILL);
    dm().skillRecord(9);
    dm().skillRecord(8); // no template: no line of its own
    t.advance(5);
    dm().skillRecord(9);
    send(w(W::END_RECORD_SKILL));
    EXPECT_FALSE(dm().RECORD_SKILL);
    // One heading with the duration and one line for skill 9. The duration is 5 because the clock
    // moved five seconds between start and end.
    ASSERT_EQ(chat.lines.size(), 2u);
    EXPECT_EQ(chat.lines[0].rfind("CHAT_FAKE_MSG 6:统计时长：5", 0), 0u) << chat.lines[0];
    EXPECT_EQ(chat.lines[1], "CHAT_FAKE_MSG 6:ID:9 name:火球 count:2");
    ASSERT_EQ(t.log().at(0).size(), 1u);
    // "CHAT_FAKE_MSG 6:" is 16 characters: 13 for the name, a space, the channel and a colon. With
    // that cut off, both texts must appear again in a single log entry.
    EXPECT_EQ(t.log().at(0)[0], "\n" + chat.lines[0].substr(16) + "\n" + chat.lines[1].substr(16) + "\n");
    EXPECT_TRUE(dm().getSkillRecord().empty());
}

TEST_F(DebugTools, CollectFpsStartsDumpsAndStops) {
    send(w(W::COLLECT_FPS, " 0"));
    EXPECT_TRUE(filesEndingWith("_FPS_dump.csv").empty());
    send(w(W::COLLECT_FPS));
    EXPECT_TRUE(ctl().fpsCollector().isStarted());
    t.advance(3);
    EXPECT_GE(ctl().fpsCollector().getSamples().size(), 2u);
    // The argument 0 has to dump before it stops, since stopping empties the samples; the single
    // file below shows that the dump took place.
    send(w(W::COLLECT_FPS, " 0"));
    EXPECT_FALSE(ctl().fpsCollector().isStarted());
    EXPECT_TRUE(ctl().fpsCollector().getSamples().empty());
    EXPECT_EQ(filesEndingWith("_FPS_dump.csv").size(), 1u);
    send(w(W::COLLECT_DRAWCALL, " 1"));
    EXPECT_TRUE(ctl().drawCallCollector().isStarted());
}

TEST_F(DebugTools, CollectTimerEventStartsAndEndsBothCollections) {
    Timer& timer = t.game().timer();
    // One word drives two collectors, the game's timer and the context's event collector, and they
    // must start and end together.
    send(w(W::COLLECT_TIMER_EVENT));
    EXPECT_TRUE(timer.isStartCollect());
    EXPECT_TRUE(t.ctx().eventCollector().isStartCollect());
    send(w(W::COLLECT_TIMER_EVENT, " 0"));
    EXPECT_FALSE(timer.isStartCollect());
    EXPECT_FALSE(t.ctx().eventCollector().isStartCollect());
}

TEST_F(DebugTools, TheFrameRateSampleSkipsAFrameOfNoStep) {
    // An empty result stands for no sample, which avoids dividing by a zero step. Otherwise the
    // rate is the inverse of the step: 1 / 0.025 = 40.
    EXPECT_EQ(DebugController::fpsSample(0), std::nullopt);
    EXPECT_EQ(DebugController::fpsSample(0.025), std::optional<double>(40));
}

// The GM right.

TEST_F(DebugTools, GmStatesFollowTheServerAndTheRestarts) {
    // One step of the sequence and what must hold after it. lists is the running total of
    // CS_GM_LIST requests, not the number sent in this step.
    struct Step {
        std::function<void()> act;
        bool gm;
        bool listening;
        size_t lists;
    };
    // s is copied into the returned function because the parameter is gone by the time the step
    // runs.
    auto state = [&](int s) { return [&, s] { gmState(s); }; };
    auto enter = [&] {
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.frames(1);
    };
    auto bus = [&](const EventName<>& ev) {
        return [&, e = &ev] {
            t.bus().dispatchEvent(*e);
            t.frames(1);
        };
    };
    // State carries over from step to step, so the order matters. Each 1 grants the right and asks
    // for the list again, even when the right is already held. The first grant ends the wait for
    // scene entry; a later 2 takes the right away without resuming that wait, whereas a restart or
    // a reconnect does both.
    const std::vector<Step> steps{
        {[] {}, false, true, 0},
        {state(0), false, true, 0},
        {enter, false, true, 0},
        {state(1), true, false, 1},
        {state(1), true, false, 2},
        {state(2), false, false, 2},
        {enter, false, false, 2},
        {state(1), true, false, 3},
        {bus(Event::GAME_RESTARTED), false, true, 3},
        {state(1), true, false, 4},
        {bus(Event::RECONNECTED), false, true, 4},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(dm().isGm, steps[i].gm) << "step " << i;
        EXPECT_EQ(ctl().isListeningForSceneEntry(), steps[i].listening) << "step " << i;
        EXPECT_EQ(wire.sent<P::CS_GM_LIST>(), steps[i].lists) << "step " << i;
    }
}

TEST_F(DebugTools, TheEntryButtonShowsOnceOnlyWithItsSwitch) {
    gmState(1);
    EXPECT_FALSE(t.ui().isOpened("GmEnterView"));
    // The grant is sent twice after the switch is set, to show that an open button is not opened a
    // second time.
    t.ctx().config().SHOW_GM = true;
    gmState(1);
    gmState(1);
    EXPECT_EQ(openedCount("GmEnterView"), 1);
    gmState(0);
    EXPECT_TRUE(t.ui().isOpened("GmEnterView"));
}

TEST_F(DebugTools, TheConsoleOpensOnlyWithTheRight) {
    key(K::F2);
    t.bus().dispatchEvent(Event::DEBUG_OPEN_DEBUG_VIEW);
    t.frames(1);
    EXPECT_FALSE(t.ui().isOpened("DebugView"));
    gmState(1);
    key(K::F2);
    EXPECT_TRUE(t.ui().isOpened("DebugView"));
    key(K::F2);
    EXPECT_FALSE(t.ui().isOpened("DebugView"));
    // Closed by other means: the next toggle opens it.
    t.bus().dispatchEvent(Event::DEBUG_OPEN_DEBUG_VIEW);
    t.frames(1);
    t.ui().close("DebugView");
    t.frames(1);
    // A toggle that remembered its own last action would try to close here; this one has to go by
    // whether the window is really open.
    key(K::F2);
    EXPECT_TRUE(t.ui().isOpened("DebugView"));
    // Closing works without the right too; after a reconnect it stays shut until granted.
    t.bus().dispatchEvent(Event::RECONNECTED);
    key(K::F2);
    EXPECT_FALSE(t.ui().isOpened("DebugView"));
    // The reconnect dropped the right, so this press, which would open the window, is refused.
    key(K::F2);
    EXPECT_FALSE(t.ui().isOpened("DebugView"));
    gmState(1);
    key(K::F2);
    EXPECT_TRUE(t.ui().isOpened("DebugView"));
}

TEST_F(DebugTools, ServerAnswersToastAndLog) {
    P::SC_GM_COMMAND result;
    result.set_result("unknown command");
    wire.receive(result);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{"GM指令结果返回：unknown command"});
    P::SC_CHAT_DEBUG_MSG msg;
    msg.set_msg("boss 3");
    wire.receive(msg);
    EXPECT_TRUE(t.log().contains("调试信息\nboss 3"));
}

TEST_F(DebugTools, TheServerListReplacesTheCatalogue) {
    P::SC_GM_LIST list;
    auto* r = list.add_list();
    r->set_module("角色");
    r->set_gm("set lvl");
    r->set_desc("等级");
    r->set_eg("set lvl 150");
    wire.receive(list);
    const std::vector<DebugVo>* role = dm().getCommandsByModule("角色");
    ASSERT_NE(role, nullptr);
    ASSERT_EQ(role->size(), 1u);
    EXPECT_EQ((*role)[0].getEg(), std::optional<std::string>("set lvl 150"));
    // An empty list still rebuilds the catalogue, leaving the two built-in groups. role points
    // into the earlier one, so it is not used past here.
    wire.receive(P::SC_GM_LIST());
    EXPECT_EQ(dm().getCommandsByModule("角色"), nullptr);
    EXPECT_EQ(dm().getGmCommands().size(), 2u);
}

// The function keys.

TEST_F(DebugTools, F3WalksTheArmourIds) {
    // The ids run from 101 to 108 and the ninth press wraps to 101. No GM right is granted here,
    // so F3 works without it.
    BusRecorder bus{t.bus(), Event::ARMOR_NEW_ACTIVE};
    for (int i = 0; i < 9; ++i) {
        key(K::F3);
    }
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"ARMOR_NEW_ACTIVE 101", "ARMOR_NEW_ACTIVE 102", "ARMOR_NEW_ACTIVE 103",
                                                   "ARMOR_NEW_ACTIVE 104", "ARMOR_NEW_ACTIVE 105", "ARMOR_NEW_ACTIVE 106",
                                                   "ARMOR_NEW_ACTIVE 107", "ARMOR_NEW_ACTIVE 108",
                                                   "ARMOR_NEW_ACTIVE 101"}));
}

TEST_F(DebugTools, KeysWriteTheProfileAndResourceFiles) {
    key(K::F5);
    key(K::F6);
    // Counted before F8, whose two files also end in .csv and would raise the number.
    EXPECT_EQ(filesEndingWith(".csv").size(), 2u);
    key(K::F8);
    for (const char* name : {"ResourceDump.csv", "ResourceLoading.csv"}) {
        std::ifstream in(PlatformUtil::getWriteableDir() + name);
        std::string header;
        ASSERT_TRUE(std::getline(in, header)) << name;
        EXPECT_EQ(header, "path, reference count, size, state");
    }
}

TEST_F(DebugTools, TheProfilerKeysLogThatTheRuntimeHasNone) {
    key(K::F10);
    EXPECT_TRUE(t.log().at(0).empty());
    key(K::F9);
    key(K::F10);
    // Two entries for three key presses: F10 is silent until F9 has been pressed, then both report
    // the same text.
    EXPECT_EQ(t.log().at(0), (std::vector<std::string>(2, std::string(DebugController::kNoProfilerText))));
}

TEST_F(DebugTools, OtherKeysReachTheirServices) {
    SceneManager& scene = t.module<SceneManager>();
    PlotController& plot = t.module<PlotController>();
    // F4 flips the titles, which begin visible, whereas pausing and resuming the plot have a key
    // each.
    key(K::F4);
    EXPECT_FALSE(scene.globalTitleVisible());
    key(K::F4);
    EXPECT_TRUE(scene.globalTitleVisible());
    key(K::F11);
    EXPECT_TRUE(plot.isPaused());
    key(K::F12);
    EXPECT_FALSE(plot.isPaused());
    key(K::F1);
    EXPECT_TRUE(t.log().contains("ThreeVsThreeBronView"));
    // A key that is not a function key does nothing here.
    key(K::F1 - 1);
    key(K::F12 + 1);
    EXPECT_FALSE(plot.isPaused());
}

} // namespace
