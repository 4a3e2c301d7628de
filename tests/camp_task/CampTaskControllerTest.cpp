/*
 * Tests the controller behind faction tasks by sending bus events and server messages and watching
 * packets, recorded events, flags and opened windows. The first part covers requests and the week
 * card timer. The middle follows a task dungeon: entering registers listeners, a win schedules the
 * exit, a loss opens the result window, and leaving takes the listeners away again. The rest
 * covers asking for assistance, the progress pop-up, the task window and the red point for
 * acceptable tasks. Much of it depends on simulated time, so the order of events and advances
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/client/AutoFightVoText.h"
#include "DupProtocol.pb.h"
#include "camp_task/CampTaskWire.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "game/camp/CampEvents.h"
#include "game/camp/CampTaskController.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/view/task/CampTaskProgressView.h"
#include "game/common/CommonEvents.h"
#include "game/common/HudEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/event/Event.h"
#include "game/guide/GuideEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/team/TeamEvents.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/Alert.h"

// Gives the recorder a text form for this payload. An absent time prints as nil, which keeps it
// distinct from a countdown of zero.
inline std::string busText(const BusRecorder&, const ExitParams& p) {
    return "{time=" + (p.time ? std::to_string(*p.time) : std::string("nil")) + "}";
}
namespace CampConst {
// These overloads sit in the namespace of their enums so that argument-dependent lookup finds them
// from the recorder's code; values print as plain numbers, as in FLAG_VALUE_CHANGE 5.
inline std::string busText(const BusRecorder&, FlagKey k) { return std::to_string(int(k)); }
inline std::string busText(const BusRecorder&, AssistPlayType k) { return std::to_string(int(k)); }
} // namespace CampConst

namespace {

using namespace tasktest;
using C = CampTaskController;
namespace K = CampConst::CampTaskValueKey;
using Scene = SceneConst::SceneType;
// Declared as an optional because the dungeon events are dispatched with an optional dungeon type.
constexpr std::optional<int> kTaskDupType = int(DupConst::DupType::CampTaskDup);
constexpr int64_t kQuestDupScene = 15001;
constexpr int64_t kOwnRoleId = 7001;

struct CampTaskControl : TaskWire {
    void SetUp() override {
        TaskWire::SetUp();
        // The controller opens these windows by name, so each name needs a view; they are
        // registered after the base setup and before a test body runs.
        for (std::string_view name : {C::kTaskView, C::kDiffDupTipView, C::kDupCompleteView}) {
            t.standInView(std::string(name));
        }
    }
    C& controller() { return t.module<C>(); }
    void inScene(int64_t tid, Scene type) { t.module<SceneManager>().setCurSceneBaseVo({tid, type, false}); }
    void enterTaskDup() {
        // The scene is set before the event goes out, so a listener that looks at the current
        // scene already finds the dungeon.
        inScene(SceneConst::CampTaskSceneTid, Scene::CampTaskDup);
        t.bus().dispatchEvent(Event::DUP_SCENE_ENTER, kTaskDupType);
    }
    void leaveTaskDup() {
        // The order follows a real departure: the exit event comes while the dungeon is still the
        // current scene, then the world becomes current, and only then comes the event that may
        // reopen a window.
        t.bus().dispatchEvent(Event::DUP_SCENE_EXIT, kTaskDupType);
        inScene(kFieldScene, Scene::Normal);
        t.bus().dispatchEvent(Event::DUP_SCENE_EXIT_OPEN_VIEW, kTaskDupType);
    }
    size_t opened(const std::string& view) {
        size_t n = 0;
        for (const auto& line : t.log().lines) {
            // Counts openings in the log since it was last cleared, so a window opened, closed and
            // opened again counts twice. The match is by substring, so a longer name starting with
            // the same text would count too.
            n += line.text.find("open UI : " + view) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(CampTaskControl, TheBoardIsAskedForOncePerLogin) {
    // Two scene entries in one login give one request. A reconnection starts a new login, so the
    // two entries after it add one more, for a total of 2.
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.advance(0.1);
    EXPECT_EQ(wire.sent<T::CS_CAMP_TASK_INFO>(), 1u);
    t.bus().dispatchEvent(Event::RECONNECTED);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.advance(0.1);
    EXPECT_EQ(wire.sent<T::CS_CAMP_TASK_INFO>(), 2u);
}

TEST_F(CampTaskControl, EachRequestSendsItsPacket) {
    t.bus().dispatchEvent(Event::CAMP_TASK_REFRESH);
    // The last argument is the wanted lock state and goes into the packet as it is, 1 to lock and
    // 0 to unlock.
    t.bus().dispatchEvent(Event::CAMP_TASK_LOCK_OR_UNLOCK, kGrade2, 1);
    t.bus().dispatchEvent(Event::CAMP_TASK_LOCK_OR_UNLOCK, kGrade1, 0);
    t.bus().dispatchEvent(Event::CAMP_TASK_ACCEPT, kGrade2);
    t.bus().dispatchEvent(Event::CAMP_TASK_QUICK_FINISH, kGrade4);
    t.bus().dispatchEvent(Event::CAMP_TASK_GIVE_UP, kGrade1);
    t.bus().dispatchEvent(Event::CAMP_TASK_GET_AWARD, 7);
    t.advance(0.1);
    EXPECT_EQ(wire.sent<T::CS_CAMP_REFRESH_TASK>(), 1u);
    const auto locks = wire.sentOf<T::CS_CAMP_TASK_LOCK>();
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_EQ(locks[0].task_id(), kGrade2);
    EXPECT_EQ(locks[0].is_lock(), 1);
    EXPECT_EQ(locks[1].is_lock(), 0);
    ASSERT_EQ(wire.sent<T::CS_CAMP_TASK_ACCEPT>(), 1u);
    EXPECT_EQ(wire.sentOf<T::CS_CAMP_TASK_ACCEPT>()[0].task_id(), kGrade2);
    ASSERT_EQ(wire.sent<T::CS_CAMP_TASK_QUICK_FINISH>(), 1u);
    EXPECT_EQ(wire.sentOf<T::CS_CAMP_TASK_QUICK_FINISH>()[0].task_id(), kGrade4);
    ASSERT_EQ(wire.sent<T::CS_CAMP_TASK_CANCEL>(), 1u);
    EXPECT_EQ(wire.sentOf<T::CS_CAMP_TASK_CANCEL>()[0].task_id(), kGrade1);
    ASSERT_EQ(wire.sent<T::CS_CAMP_GET_AWARD>(), 1u);
    EXPECT_EQ(wire.sentOf<T::CS_CAMP_GET_AWARD>()[0].award_index(), 7);
}

TEST_F(CampTaskControl, AWeekCardKeyRestartsTheTimerBeforeTheNextRecord) {
    BusRecorder rec(camp(), CampManager::LocalEvent::FLAG_VALUE_CHANGE);
    // The first record leaves 100 seconds, under a day, and raises the flag; the second leaves
    // 200000, over a day, and lowers it. A timer restarted only after the whole list would see
    // just the last value and report no change.
    values({{K::WeekCardTime, now() + 100}, {K::WeekCardTime, now() + 200000}, {K::TaskExp, 0}});
    EXPECT_EQ(rec.only("FLAG_VALUE_CHANGE 5"), (std::vector<std::string>{"FLAG_VALUE_CHANGE 5", "FLAG_VALUE_CHANGE 5"}))
        << "true after the first record, false after the second";
    EXPECT_FALSE(flag(Flag::CardLimitTime));
    EXPECT_TRUE(controller().isCardTimerRunning());
}

TEST_F(CampTaskControl, TheWeekCardTimer) {
    struct Case {
        const char* name;
        int64_t left;
        bool acknowledged;
        bool flagBefore;
        bool flagAfter;
        bool running;
    } cases[] = {
        {"exactly a day", 86400, false, true, false, true},
        {"less than a day", 86399, false, false, true, true},
        {"less than a day, acknowledged", 100, true, false, false, false},
        {"less than a day, acknowledged, flag kept", 100, true, true, true, false},
        {"expired", 0, false, true, true, false},
    };
    for (const Case& c : cases) {
        // Flag and acknowledgement are set before the record arrives, because the check runs at
        // once and would otherwise use what the previous case left behind.
        camp().setFlagValue(Flag::CardLimitTime, c.flagBefore);
        tasks().setCardLimitTimeHasTip(c.acknowledged);
        // The timer's first tick runs with the record.
        info(0, {}, now() + c.left);
        EXPECT_EQ(flag(Flag::CardLimitTime), c.flagAfter) << c.name;
        EXPECT_EQ(controller().isCardTimerRunning(), c.running) << c.name;
    }
}

TEST_F(CampTaskControl, TheTimerStopsAtExpiryAndKeepsTheFlag) {
    info(0, {}, now() + 3);
    ASSERT_TRUE(flag(Flag::CardLimitTime));
    // Two seconds in, one is left and the timer runs; at five the card has expired and the timer
    // is gone, yet the flag raised earlier stays up.
    t.advance(2.0);
    EXPECT_TRUE(controller().isCardTimerRunning());
    t.advance(3.0);
    EXPECT_FALSE(controller().isCardTimerRunning());
    EXPECT_TRUE(flag(Flag::CardLimitTime));
}

TEST_F(CampTaskControl, TheDungeonCountsDownFightsAndLeavesAfterAWin) {
    BusRecorder rec(t.bus(), Event::START_AUTO_FIGHT, Event::MAIN_PLAY_FINISH_TASK_EFFECT, Event::REQUEST_COMMON_EXIT);
    enterTaskDup();
    ASSERT_TRUE(controller().isInDupListening());
    // Auto-battle waits for the countdown to end: nothing is recorded at once, and after 4.5
    // seconds the three have passed.
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_TRUE(rec.lines.empty());
    t.advance(4.5);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"START_AUTO_FIGHT nil true"}));

    rec.clear();
    // The role's revival event must start auto-battle again, this time without a countdown.
    t.module<RoleManager>().getRoleBaseVo().dispatchEvent(LivethingVoEvent::RELIVED);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"START_AUTO_FIGHT nil true"})) << "death: auto-battle again";

    rec.clear();
    t.bus().dispatchEvent(Event::DUP_FINISH);
    EXPECT_EQ(tasks().getDupSuccessState(), true);
    // The exit comes at most 6.5 seconds after a win. At 8 seconds the first win's exit would have
    // been sent if the second win, at 4, had not replaced it; 2.5 seconds later the second win's
    // own exit is due.
    t.advance(4.0);
    t.bus().dispatchEvent(Event::DUP_FINISH);
    t.advance(4.0);
    EXPECT_EQ(rec.only("REQUEST_COMMON_EXIT"), std::vector<std::string>{}) << "the second win replaced the call";
    t.advance(2.5);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"MAIN_PLAY_FINISH_TASK_EFFECT", "MAIN_PLAY_FINISH_TASK_EFFECT",
                                                   "REQUEST_COMMON_EXIT"}));
    // A longer wait shows that the replaced call does not arrive late as a second exit.
    t.advance(10.0);
    EXPECT_EQ(rec.only("REQUEST_COMMON_EXIT").size(), 1u);
}

TEST_F(CampTaskControl, AReconnectionCancelsThePendingExit) {
    BusRecorder rec(t.bus(), Event::REQUEST_COMMON_EXIT);
    enterTaskDup();
    t.bus().dispatchEvent(Event::DUP_FINISH);
    ASSERT_TRUE(controller().isExitPending());
    t.bus().dispatchEvent(Event::RECONNECTED);
    // Seven seconds is longer than the delay after a win, so silence here means that the exit was
    // cancelled and is not merely late.
    t.advance(7.0);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_FALSE(controller().isExitPending());
}

TEST_F(CampTaskControl, ALossOpensTheResultWindow) {
    enterTaskDup();
    t.bus().dispatchEvent(Event::DUP_FAIL);
    EXPECT_EQ(tasks().getDupSuccessState(), false);
    EXPECT_TRUE(t.ui().isOpened(std::string(C::kDupCompleteView)));
}

TEST_F(CampTaskControl, TheExitAlertIsOnlyTheTaskDungeons) {
    BusRecorder rec(t.bus(), Event::REQUEST_COMMON_EXIT);
    // Outside the task dungeon this event must raise no alert; inside, it asks first, and the exit
    // request goes out only after the yes button.
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_TRUE(t.alerts().empty());
    enterTaskDup();
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    ASSERT_EQ(t.alerts(), (std::vector<std::string>{lang(70160)}));
    EXPECT_TRUE(rec.lines.empty());
    t.module<Alert>().pressYes();
    t.advance(0.1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"REQUEST_COMMON_EXIT"}));
}

TEST_F(CampTaskControl, AnotherDungeonRegistersNothing) {
    BusRecorder rec(t.bus(), Event::START_AUTO_FIGHT, Event::MAIN_PLAY_FINISH_TASK_EFFECT);
    // Scene and dungeon type both belong to a quest dungeon, so win, loss and revival must pass
    // without a reaction from this controller.
    inScene(kQuestDupScene, Scene::TaskDup);
    t.bus().dispatchEvent(Event::DUP_SCENE_ENTER, std::optional<int>(int(DupConst::DupType::TaskDups)));
    EXPECT_FALSE(controller().isInDupListening());
    t.bus().dispatchEvent(Event::DUP_FINISH);
    t.bus().dispatchEvent(Event::DUP_FAIL);
    t.module<RoleManager>().getRoleBaseVo().dispatchEvent(LivethingVoEvent::RELIVED);
    t.advance(7.0);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(opened(std::string(C::kDupCompleteView)), 0u);

    // A full visit follows, to show that the listeners added on entering are removed on leaving
    // and do not answer a later win.
    enterTaskDup();
    leaveTaskDup();
    EXPECT_FALSE(controller().isInDupListening());
    t.bus().dispatchEvent(Event::DUP_FINISH);
    EXPECT_TRUE(rec.lines.empty()) << "the listeners went with the dungeon";
}

TEST_F(CampTaskControl, BackInTheWorldTheTaskWindowOpensForTheOwnTaskOnly) {
    struct Case {
        // The leader says whose task was played: none or the player's own id reopens the task
        // window, while helping role 8002 does not.
        std::optional<int64_t> leader;
        size_t opens;
    } cases[] = {{std::nullopt, 1}, {kOwnRoleId, 1}, {8002, 0}};
    for (const Case& c : cases) {
        t.log().clear();
        // Both the log and the window are reset for each case, since a window still open from the
        // case before would not be logged as opened again.
        t.ui().close(std::string(C::kTaskView));
        t.module<CampAssistManager>().setLeaderId(c.leader);
        enterTaskDup();
        leaveTaskDup();
        EXPECT_EQ(opened(std::string(C::kTaskView)), c.opens) << (c.leader ? *c.leader : 0);
    }
    t.log().clear();
    // With no leader set the window would open for a task dungeon, so only the dungeon type can
    // hold it back here.
    t.module<CampAssistManager>().setLeaderId(std::nullopt);
    t.bus().dispatchEvent(Event::DUP_SCENE_EXIT_OPEN_VIEW, std::optional<int>(int(DupConst::DupType::Equip)));
    EXPECT_EQ(opened(std::string(C::kTaskView)), 0u) << "another dungeon type";
}

TEST_F(CampTaskControl, TheAssistChoiceHasThreeWays) {
    BusRecorder rec(t.bus(), Event::OPEN_TEAM_VIEW, Event::CAMP_ASSIST_REQUEST);
    // First way: inside the task dungeon the choice is refused with a toast and no window opens.
    inScene(SceneConst::CampTaskSceneTid, Scene::CampTaskDup);
    tasks().setAssistDupTaskVo(nullptr);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(17174)}));
    EXPECT_EQ(opened(std::string(C::kDiffDupTipView)), 0u);

    inScene(kFieldScene, Scene::Normal);
    // Second way: in the world, with a team whose mission is already the faction task, the request
    // for help goes out at once and the team window opens.
    t.module<RoleManager>().getRoleBaseVo().setTeamId(55);
    t.module<TeamManager>().setMission(TeamConsts::MissionType::CampTask);
    tasks().setAssistDupTaskVo(nullptr);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"OPEN_TEAM_VIEW", "CAMP_ASSIST_REQUEST 4 0"}));
    EXPECT_EQ(opened(std::string(C::kDiffDupTipView)), 0u);

    rec.clear();
    // Third way: the team id stays set and only the mission changes, so the mission decides that
    // the choice window is shown and nothing is sent yet.
    t.module<TeamManager>().setMission(TeamConsts::MissionType::None);
    tasks().setAssistDupTaskVo(nullptr);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(opened(std::string(C::kDiffDupTipView)), 1u);
}

TEST_F(CampTaskControl, TheTraceSetsTheExitCountdownNeverBelowZero) {
    BusRecorder rec(t.bus(), Event::COMMON_EXIT_INFO);
    BusRecorder trace(tasks(), E::DUP_INFO_TRACE_CHANGE);
    // An end 90 seconds ahead gives a countdown of 90; one 5 seconds in the past would give -5 and
    // is raised to 0.
    for (int64_t end : {now() + 90, now() - 5}) {
        T::SC_DUP_CAMP_TASK_TRACE m;
        m.set_cur_progress(1);
        m.set_max_progress(2);
        auto* mon = m.add_mon_list();
        mon->set_tid(30001);
        mon->set_count(3);
        mon->set_total(10);
        m.set_end_time(end);
        m.set_owner_id(8002);
        m.set_owner_name("队长");
        wire.receive(m);
    }
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"COMMON_EXIT_INFO {time=90}", "COMMON_EXIT_INFO {time=0}"}));
    EXPECT_EQ(trace.lines.size(), 2u);
    // The stored trace is the latest one received, with its monster list and owner copied over
    // from the message.
    ASSERT_TRUE(tasks().getDupInfoTrace().has_value());
    EXPECT_EQ(tasks().getDupInfoTrace()->mon_list.at(0).total, 10);
    EXPECT_EQ(tasks().getDupInfoTrace()->owner_name, "队长");
}

TEST_F(CampTaskControl, AProgressStepFlashesThePopUp) {
    board({task(kGrade2, State::Revice, 1, 3)});
    // The record moves the task from 1 to 2 of 3, and the pop-up opens by itself. Read at once,
    // with no time advanced, its label still shows the earlier step.
    one(task(kGrade2, State::Revice, 2, 3));
    auto* view = t.ui().getView<CampTaskProgressView>(CampTaskProgressView::kModuleName);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(t.ui().isOpened(CampTaskProgressView::kModuleName));
    EXPECT_EQ(view->getWidget<engine::Label>("labProgress")->getText(), "(1杠3)");
}

TEST_F(CampTaskControl, TheGoodsOfferIsTheFirst) {
    // Before an offer arrives the getters return null and an empty optional, so callers must
    // check; with offers 301 and 302 in one message, the first is used.
    EXPECT_EQ(tasks().getGoodsInfo(), nullptr);
    EXPECT_FALSE(tasks().getGoodsID().has_value());
    T::SC_CAMP_TASK_GOODS_INFO m;
    m.add_goods()->set_goods_id(301);
    m.add_goods()->set_goods_id(302);
    wire.receive(m);
    EXPECT_EQ(tasks().getGoodsID(), 301);
}

TEST_F(CampTaskControl, TheTaskWindowOpensOnceAndIsReused) {
    // Two open events with different payloads, one empty and one true, must lead to a single
    // opening.
    t.bus().dispatchEvent(Event::CAMP_OPTN_TASK_VIEW, DynValue());
    t.bus().dispatchEvent(Event::CAMP_OPTN_TASK_VIEW, DynValue(true));
    t.advance(0.1);
    EXPECT_EQ(opened(std::string(C::kTaskView)), 1u);
    EXPECT_TRUE(t.ui().isOpened(std::string(C::kTaskView)));
    // Closing is asked for on the task manager and not on the bus; the half second lets the window
    // finish closing.
    tasks().dispatchEvent(E::CLOSE_TASK_VIEW);
    t.advance(0.5);
    EXPECT_FALSE(t.ui().isOpened(std::string(C::kTaskView)));
}

TEST_F(CampTaskControl, UnlockingAndCampaignPointsRecheckTheAcceptRedPoint) {
    // With a price of 50 and one task ready to accept, the flag depends on the points alone: 60
    // raises it and 10 lowers it again.
    values({{K::AcceptPrice, 50}});
    board({task(kGrade2, State::Trigger)});
    ASSERT_FALSE(flag(Flag::TaskAccept));
    points(60);
    EXPECT_TRUE(flag(Flag::TaskAccept)) << "the points came in reach";
    points(10);
    EXPECT_FALSE(flag(Flag::TaskAccept));

    // With the function locked, a change in points skips the check, so the flag stays down even at
    // 60. Opening the function must then run the check itself, because no further points message
    // follows.
    t.module<ModuleOpenManager>().setModuleOpenList({});
    points(60);
    EXPECT_FALSE(flag(Flag::TaskAccept)) << "locked: untouched";
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesTask, true);
    EXPECT_TRUE(flag(Flag::TaskAccept)) << "the unlock runs the check";
}

} // namespace
