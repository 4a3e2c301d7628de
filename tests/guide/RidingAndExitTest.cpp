/*
 * Checks two guide behaviours through real modules: the riding guide that starts when health falls
 * to 80 percent in one dungeon scene, and the exit button's highlight and countdown after a
 * finished task. Tests change role, scene or task state, dispatch bus events and compare what the
 * recorder caught. The exit tests also connect to a fake server, because the exit itself shows up
 * there as a packet. In the riding tests the scene has to be set before the check is started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SingleBossProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/common/Network.h"
#include "core/ui/UI.h"
#include "game/common/CommonEvents.h"
#include "game/common/view/CommonExitView.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/TaskDupGuideController.h"
#include "game/guide/model/GuideManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/task/TaskEvents.h"
#include "guide/GuideRes.h"
#include "support/FakeGameServer.h"

namespace {

using Lines = std::vector<std::string>;
namespace Type = GuideConst::GuideType;
using TaskConst::TaskState;

// The client fixture is declared first because the recorder and both references are initialised
// from it, and it is destroyed last.
struct RidingGuideTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    BusRecorder bus{t.bus(), Event::GUIDE_MODULE_START};
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    TaskDupGuideController& ctrl = t.module<TaskDupGuideController>();

    void inScene(int64_t tid) {
        t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{tid, SceneConst::SceneType::TaskDup, false});
    }
    void start() { t.bus().dispatchEvent(Event::START_TASK_DUP_CHECK); }
    void stop() { t.bus().dispatchEvent(Event::STOP_TASK_DUP_CHECK); }
    // Counts from the start of the test, not since the last call, so expected numbers add up over
    // a test.
    size_t starts() { return bus.only("GUIDE_MODULE_START").size(); }
};

TEST_F(RidingGuideTest, TheRatioTest) {
    struct Case {
        int64_t hp, max;
        bool starts;
    };
    // The limit is inclusive and is not rounded to whole percents: 80 of 100 and 4 of 5 start the
    // guide, while 801 of 1000, at 80.1 percent, does not. A maximum of zero counts as reached.
    for (const Case& c : {Case{80, 100, true}, Case{81, 100, false}, Case{0, 0, true}, Case{4, 5, true},
                          Case{801, 1000, false}, Case{799, 1000, true}}) {
        EXPECT_EQ(TaskDupGuideController::reachesRidingGuide(c.hp, c.max), c.starts) << c.hp << "/" << c.max;
    }
}

TEST_F(RidingGuideTest, EightyPercentStartsTheGuideOncePerVisit) {
    role.setHp(100, 100);
    inScene(TaskDupGuideController::kGuideScene);
    start();
    role.setHp(81);
    EXPECT_EQ(starts(), 0u);
    role.setHp(80);
    EXPECT_EQ(bus.lines, (Lines{"GUIDE_MODULE_START " + std::to_string(Type::RidingHorse) + " nil"}));
    role.setHp(50);
    EXPECT_EQ(starts(), 1u) << "once per visit";
    // A second start in the same visit registers nothing twice.
    start();
    role.setHp(40);
    EXPECT_EQ(starts(), 1u);
    stop();
    EXPECT_FALSE(ctrl.isArmed());
    // Health is refilled before the new start, so the drop to 70 falls within the second visit.
    role.setHp(100);
    start();
    role.setHp(70);
    EXPECT_EQ(starts(), 2u) << "again after stop and start";
}

// Health stays at 81 while only the maximum moves: 81 of 101 is about 80.2 percent and 81 of 102
// about 79.4, so a change of maximum has to be checked too.
TEST_F(RidingGuideTest, ARaisedMaximumCanStartIt) {
    role.setHp(81, 100);
    inScene(TaskDupGuideController::kGuideScene);
    start();
    role.setMaxHp(101);
    EXPECT_EQ(starts(), 0u) << "81 of 101 is above 80 %";
    role.setMaxHp(102);
    EXPECT_EQ(starts(), 1u);
}

TEST_F(RidingGuideTest, AnotherSceneArmsNothing) {
    role.setHp(100, 100);
    inScene(10032);
    start();
    EXPECT_FALSE(ctrl.isArmed());
    role.setHp(10);
    EXPECT_EQ(starts(), 0u);
    stop();
    // The baseline is taken while disarmed. Arming and disarming once in the right scene must
    // bring the counts back to it, so a listener left behind would show as a difference.
    const LiveCounts idle = t.liveCounts();
    inScene(TaskDupGuideController::kGuideScene);
    start();
    stop();
    EXPECT_EQ(t.liveCounts(), idle) << "disarming takes the record's listeners";
}

// The personal-boss quest finished in its dungeon: the exit button is highlighted and counts
// down ten seconds, then takes the player out.
struct SingleBossExitTest : ::testing::Test {
    // Both rows share open mode and step count and differ in guide type and task, so a difference
    // in behaviour between tasks 8101 and 8102 comes from the guide type.
    ClientFixture t{guideRes({{.guideId = Type::SingleBoss, .taskId = 8101, .openMode = 2, .steps = 3},
                              {.guideId = Type::Pet, .taskId = 8102, .openMode = 2, .steps = 3}}),
                    Start::Loaded};
    BusRecorder bus{t.bus(), Event::GUIDE_EVENT_DUP_CLOSE, Event::COMMON_EXIT_INFO};
    CommonExitView* exit = nullptr;

    void SetUp() override {
        t.game().network().connect("127.0.0.1", t.server().port());
        ASSERT_TRUE(pump([&] { return t.server().accepted() == 1; }));
        t.ctx().gameManager().setServerEnterScene(true);
        // The first heartbeat's answer sets the server clock.
        t.advance(6.0);
        exit = t.ui().open<CommonExitView>();
        ASSERT_NE(exit, nullptr);
    }
    // Runs at most 600 frames and tests the condition before each one, so a condition already true
    // costs none. The last call lets a condition met in the final frame count.
    bool pump(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            t.frames(1);
        }
        return done();
    }
    size_t sent() {
        // Frames run first so that packets under way can reach the server. This also moves the
        // clock, which the countdown test has to allow for. The result is the total since the
        // connection was made.
        t.frames(20);
        size_t n = 0;
        for (const FakeGameServer::Frame& f : t.server().received()) {
            n += f.id == packetIdOf(SingleBossProtocol::CS_EXIT_SELF_BOSS_MAP::descriptor());
        }
        return n;
    }
    void finish(int64_t taskId) {
        TaskVo task(taskId, TaskState::Finish);
        task.setGuideShowType(TaskConst::TaskGuideType::NormalTask);
        task.setShowCloseGuide(true);
        t.bus().dispatchEvent(Event::TASK_UPDATE, task);
    }
};

TEST_F(SingleBossExitTest, TheCountdownSendsTheExitTenSecondsLater) {
    finish(8101);
    // The comparison covers order as well as content: the highlight comes first, then the
    // countdown's details.
    EXPECT_EQ(bus.lines, (Lines{"GUIDE_EVENT_DUP_CLOSE", "COMMON_EXIT_INFO {time=10 callBack}"}));
    EXPECT_TRUE(exit->isGuideShow());
    EXPECT_TRUE(exit->hasCountdown());
    // The countdown runs on whole server seconds: nothing at eight and a half (counting the
    // frames that carry packets), the exit by eleven and a half.
    t.advance(8.0);
    EXPECT_EQ(sent(), 0u);
    t.advance(2.5);
    EXPECT_EQ(sent(), 1u);
    // Three more seconds would reveal a countdown that sends the exit again.
    t.advance(3.0);
    EXPECT_EQ(sent(), 1u) << "once";
    EXPECT_TRUE(t.server().lastOf<SingleBossProtocol::CS_EXIT_SELF_BOSS_MAP>().has_value());
}

TEST_F(SingleBossExitTest, PressingExitFirstSendsItAtOnce) {
    finish(8101);
    // Two seconds is well short of the ten, so the packet comes from the tap and not from the
    // countdown.
    t.advance(2.0);
    t.tap(*exit->getWidget("btnExit"));
    EXPECT_EQ(sent(), 1u);
}

TEST_F(SingleBossExitTest, OtherGuidesOnlyHighlightTheExit) {
    finish(8102);
    EXPECT_EQ(bus.lines, (Lines{"GUIDE_EVENT_DUP_CLOSE"}));
    EXPECT_FALSE(exit->hasCountdown());
    finish(8199);
    // The total of two is one line from each finish, so task 8199 added a single event.
    EXPECT_EQ(bus.lines.size(), 2u) << "a task without a guide row highlights the exit too";
}

} // namespace
