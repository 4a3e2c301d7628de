/*
 * Feeds the hall controller with bus events, model events and received packets, and checks what
 * comes out: alerts, toasts, sent packets, the role's lock, stored model data and opened windows.
 * The fixture's enter and leave helpers keep the order of scene record and dungeon event, which
 * decides what a listener sees. Windows are recognised by their "open UI" lines in the client log,
 * so a test that expects the same window twice has to clear the log in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DupProtocol.pb.h"
#include "camp_hall/CampHallWire.h"
#include "core/ui/UI.h"
#include "game/campHall/CampHallController.h"
#include "game/campHall/CampHallEvents.h"
#include "game/common/CommonEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/tip/Alert.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/event/Event.h"
#include "game/guide/GuideEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/SceneConst.h"

// Written as a fixed word, so a recorded line shows that an object was passed but not what it
// holds. A missing one appears as "nil".
inline std::string busText(const BusRecorder&, const AutoFightVo&) { return "{vo}"; }
// A missing time is written as "nil", which keeps it apart from a time of 0 seconds.
inline std::string busText(const BusRecorder&, const ExitParams& p) {
    return "{time=" + (p.time ? std::to_string(*p.time) : std::string("nil")) + "}";
}

namespace {

using namespace halltest;
using C = CampHallController;
constexpr int64_t kTrialScene = 19003; // the trial dungeon of rank 3
constexpr std::optional<int> kTrialType = int(DupConst::DupType::CampStepDup);

struct CampHallControl : HallWire {
    void inScene(int64_t tid, SceneConst::SceneType type) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
    }
    void enterTrial() {
        // The scene record changes before the event, so that a listener asking for the current
        // scene already finds the dungeon.
        inScene(kTrialScene, SceneConst::SceneType::CampStepDup);
        t.bus().dispatchEvent(Event::DUP_SCENE_ENTER, kTrialType);
    }
    // Left while the scene is still the dungeon, then in the next scene.
    void leaveTrial(int64_t nextTid, SceneConst::SceneType nextType) {
        // The first event is heard while the trial is still the current scene, the second once the
        // next scene is recorded. The type of that next scene decides whether the certification
        // window opens, so the two must not be merged.
        t.bus().dispatchEvent(Event::DUP_SCENE_EXIT, kTrialType);
        inScene(nextTid, nextType);
        t.bus().dispatchEvent(Event::DUP_SCENE_EXIT_OPEN_VIEW, kTrialType);
    }
    bool locked() { return t.module<RoleManager>().isLocked(); }
    // The position of the first log line holding the text, or -1.
    long logAt(const std::string& part) {
        // Returns a position and not just a yes or no, so that tests can compare the order of two
        // windows. The text is matched anywhere in a line, so a window name that begins with the
        // searched one would match too.
        const auto& lines = t.log().lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(part) != std::string::npos) {
                return long(i);
            }
        }
        return -1;
    }
};

TEST_F(CampHallControl, TheExitPromptIsOnlyTheTrialDungeons) {
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_TRUE(t.alerts().empty()) << "a field scene";
    enterTrial();
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    ASSERT_EQ(t.alerts(), (std::vector<std::string>{lang(C::kExitAskText)}));
    // Asking alone sends nothing: the exit packet goes out only after the alert is answered with
    // yes.
    EXPECT_EQ(wire.sent<DupProtocol::CS_DUP_EXIT>(), 0u);
    t.module<Alert>().pressYes();
    t.advance(0.1);
    EXPECT_EQ(wire.sent<DupProtocol::CS_DUP_EXIT>(), 1u);
}

TEST_F(CampHallControl, TheStartCountdownLocksThenStartsTheFight) {
    BusRecorder rec(t.bus(), Event::STOP_FIGHT, Event::STOP_COUNTERATTACK, Event::STOP_AUTO_FIGHT,
                    Event::START_AUTO_FIGHT);
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_TRUE(rec.lines.empty()) << "no listener outside the trial";
    EXPECT_FALSE(locked());

    // Entering twice must not register the countdown listener twice; a second one would record the
    // three stop events again and give six lines.
    enterTrial();
    enterTrial();
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"STOP_FIGHT", "STOP_COUNTERATTACK", "STOP_AUTO_FIGHT"}))
        << "entering twice listens once";
    EXPECT_TRUE(locked());
    // 4.5 seconds outlast the count of 3 and leave time for what follows it: the lock is released,
    // the StartBattle window opens and a single fourth event starts the auto-fight.
    t.advance(4.5);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(t.log().contains("open UI : StartBattle"));
    ASSERT_EQ(rec.lines.size(), 4u);
    EXPECT_EQ(rec.lines.back(), "START_AUTO_FIGHT nil true");

    leaveTrial(kFieldScene, SceneConst::SceneType::Normal);
    // Drops the lines recorded so far, so that an empty list afterwards speaks for the last
    // countdown event alone.
    rec.clear();
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_TRUE(rec.lines.empty()) << "the listener went with the dungeon";
}

TEST_F(CampHallControl, LeavingDuringTheCountdownLetsTheRoleGo) {
    BusRecorder rec(t.bus(), Event::START_AUTO_FIGHT);
    enterTrial();
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(5));
    ASSERT_TRUE(locked());
    t.advance(1.0);
    leaveTrial(kFieldScene, SceneConst::SceneType::Normal);
    EXPECT_FALSE(locked());
    // One second of the five had passed before leaving. Six more go beyond the original end, so a
    // countdown that was still alive would have started the fight by now.
    t.advance(6.0);
    EXPECT_TRUE(rec.lines.empty()) << "no auto-battle";
    EXPECT_FALSE(t.log().contains("open UI : StartBattle"));
}

TEST_F(CampHallControl, BackInANormalSceneTheCertificationOpens) {
    enterTrial();
    // The case without a window has to come first: the log is not cleared here, and a line once
    // written would stay for the later check.
    leaveTrial(2111, SceneConst::SceneType::CampMine);
    EXPECT_EQ(logAt("open UI : CampStepView"), -1) << "not a normal scene";
    enterTrial();
    leaveTrial(kFieldScene, SceneConst::SceneType::Normal);
    EXPECT_NE(logAt("open UI : CampStepView"), -1);
}

TEST_F(CampHallControl, APromotionQueuesTheWindowOfTheRankLeft) {
    struct Case {
        int from, to;
        std::string_view view;
    };
    // The rank being left picks the window: leaving 3 is a full step, leaving 0 or 1 a sub-step.
    for (const Case& c : {Case{3, 4, C::kStepSuccessView}, Case{1, 2, C::kSubStepSuccessView},
                          Case{0, 1, C::kSubStepSuccessView}}) {
        SCOPED_TRACE(c.from);
        hall().setStep(c.from);
        // The last two cases expect the same window, so without clearing the log the line from the
        // second would satisfy the third.
        t.log().clear();
        const int64_t before = t.ctx().gameManager().getClientTime();
        postUp(c.to);
        EXPECT_EQ(hall().getStep(), c.to);
        EXPECT_EQ(hall().getLastStep(), c.from);
        // The success time is the client clock at the moment of handling plus 10 seconds. That
        // moment lies between the two clock readings, which gives a lower and an upper bound
        // instead of one exact value.
        EXPECT_GE(hall().getStepSuccessTime(), before + 10);
        EXPECT_LE(hall().getStepSuccessTime(), t.ctx().gameManager().getClientTime() + 10);
        EXPECT_NE(logAt("open UI : " + std::string(c.view)), -1);
        // Empties the queue of windows waiting to play, so that the next case does not wait behind
        // this one.
        t.module<UIEffectPlayQueueHelper>().clear();
    }
}

TEST_F(CampHallControl, APromotionAfterAReportOfTheNewRankChoosesByTheOlderRank) {
    // The report already moves the rank to 4 and keeps 3 as the last one. The promotion to 4 then
    // changes nothing, and the window must still be chosen by 3, not by the current rank.
    postInfo(4, 45, false);
    ASSERT_EQ(hall().getLastStep(), 3);
    t.log().clear();
    postUp(4);
    EXPECT_EQ(hall().getLastStep(), 3) << "unchanged";
    EXPECT_NE(logAt("open UI : CampStepSuccessView"), -1) << "rank 3 is a step-up";
}

TEST_F(CampHallControl, TheLevelUpItemLinkOpensTheFactionPageThenTheItems) {
    t.bus().dispatchEvent(Event::CAMP_LEVEL_UP_PROPS_VIEW);
    const long self = logAt("open UI : CampSelfInfoView");
    const long items = logAt("open UI : CampLevelUpPropsView");
    // Both positions are checked before they are compared, because a missing first window gives -1
    // and would pass as the earlier one.
    ASSERT_NE(self, -1);
    ASSERT_NE(items, -1);
    EXPECT_LT(self, items);
}

TEST_F(CampHallControl, TheHallOpensOnlyWithItsFunction) {
    t.bus().dispatchEvent(Event::CAMP_OPEN_HALL_VIEW);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(C::kHallLockedText)}));
    EXPECT_EQ(logAt("open UI : CampHallView"), -1);
    t.module<ModuleOpenManager>().setModuleOpen(F::Forces, true);
    t.bus().dispatchEvent(Event::CAMP_OPEN_HALL_VIEW);
    EXPECT_NE(logAt("open UI : CampHallView"), -1);
}

TEST_F(CampHallControl, TheModelsRequestsBecomePackets) {
    hall().dispatchEvent(CampHallManager::LocalEvent::CS_STEP_UP);
    // Leads to the same exit packet as the confirmed prompt, but without asking first.
    hall().dispatchEvent(CampHallManager::LocalEvent::STEP_EXIT_SCENE);
    hall().dispatchEvent(CampHallManager::LocalEvent::CS_SET_AUTO_USE_PROPS, 1);
    hall().dispatchEvent(CampHallManager::LocalEvent::CS_SET_AUTO_USE_PROPS, 0);
    EXPECT_EQ(wire.sent<H::CS_CAMP_POST_UP>(), 1u);
    EXPECT_EQ(wire.sent<DupProtocol::CS_DUP_EXIT>(), 1u);
    const auto autos = wire.sentOf<H::CS_AUTO_USE_CAMP_ITEM>();
    ASSERT_EQ(autos.size(), 2u);
    EXPECT_EQ(autos[0].state(), 1);
    EXPECT_EQ(autos[1].state(), 0);
}

TEST_F(CampHallControl, TheTrialTraceTellsTheExitButtonTheSecondsLeft) {
    BusRecorder rec(t.bus(), Event::COMMON_EXIT_INFO);
    const int64_t now = t.ctx().gameManager().getClientTime();
    // An end 90 seconds ahead is told as 90; one that passed 5 seconds ago is told as 0, not as a
    // negative number.
    for (int64_t end : {now + 90, now - 5}) {
        H::SC_DUP_NOBLE_TRACE m;
        m.set_dup_time(end);
        m.set_award_id(80002);
        H::pt_noble_mon* mon = m.add_mon_list();
        mon->set_tid(20001);
        mon->set_count(1);
        mon->set_total(3);
        wire.receive(m);
    }
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"COMMON_EXIT_INFO {time=90}", "COMMON_EXIT_INFO {time=0}"}));
    ASSERT_TRUE(hall().getTraceInfo());
    EXPECT_EQ(hall().getTraceInfo()->awardId, 80002);
    // Two traces with one monster each were received. A single entry shows that the later trace
    // replaces the list and does not add to it.
    ASSERT_EQ(hall().getTraceInfo()->monList.size(), 1u);
    EXPECT_EQ(hall().getTraceInfo()->monList[0].total, 3);
}

TEST_F(CampHallControl, TheTrialReportIsStoredAndItsWindowOpened) {
    // The trial is not entered in this test: storing the report and opening its window do not
    // depend on the listeners that come with the dungeon.
    H::SC_DUP_NOBLE_REPORT m;
    m.set_type(2);
    pt::pt_kv* kv = m.add_award_list();
    kv->set_key(100001);
    kv->set_value(4);
    wire.receive(m);
    ASSERT_TRUE(hall().getCampDupCompleteInfo());
    EXPECT_FALSE(hall().getCampDupCompleteInfo()->isWin) << "type 2 is a loss";
    ASSERT_EQ(hall().getCampDupCompleteInfo()->awardList.size(), 1u);
    EXPECT_EQ(hall().getCampDupCompleteInfo()->awardList[0].count, 4);
    EXPECT_NE(logAt("open UI : CampStepDupCompleteView"), -1);
}

TEST_F(CampHallControl, TheRolesLevelReevaluatesTheRankFlag) {
    role().setLevel(41);
    postInfo(3, 42, true);
    ASSERT_FALSE(flag(Flag::CampStep));
    // Only the role's level changes here, with no new report from the server, so the flag has to
    // be worked out again from the stored report when the level reaches 42.
    role().setLevel(42);
    EXPECT_TRUE(flag(Flag::CampStep));
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    // The level asked for rises to 43 while the role stands at 42, so the flag depends on one more
    // level change being heard after the restart.
    postInfo(3, 43, true);
    role().setLevel(43);
    EXPECT_TRUE(flag(Flag::CampStep)) << "heard again after a restart";
}

TEST_F(CampHallControl, TheActivityNoticeIsStored) {
    // Listens on the hall model itself, not on the global bus, since the change is announced
    // there. One notice must give exactly one announcement.
    BusRecorder rec(hall(), CampHallManager::LocalEvent::ACTIVITY_STATE_CHANGE);
    H::SC_CAMP_ACTIVITY_STATUS m;
    m.set_id(1007);
    m.set_timestamp(kNow + 60);
    wire.receive(m);
    ASSERT_TRUE(hall().getActivityState());
    EXPECT_EQ(hall().getActivityState()->activityId, 1007);
    EXPECT_EQ(hall().getActivityState()->timeStamp, kNow + 60);
    EXPECT_EQ(rec.lines.size(), 1u);
}

} // namespace
