/*
 * Checks what follows when a player arrives in the own faction's base while an activity runs:
 * after two seconds either a tip window opens or a walk towards the activity's site starts,
 * depending on the level. The tests drive the controller with scene changes, levels, bus events
 * and steps of the fake clock, then read the recorded bus lines, the open windows and the stored
 * choice. A walk's target is random, so the expected point is computed beforehand from a copy of
 * the random source, which has to be taken before the walk draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "camp_boss/CampBossWire.h"
#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/CampActivityController.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/view/task/CampTaskTipView.h"
#include "game/findPath/FindPathEvents.h"
#include "game/plot/PlotController.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/scene/SceneTypeManager.h"
#include "game/task/model/TaskManager.h"
#include "game/task/model/vo/TaskVo.h"

namespace {

using namespace campbosstest;
using Point2 = CampBossConst::Point2;

// The least activity: its running flag set by the test.
struct TestActivity : CampActivityController {
    // The base class leaves the activity type to its subclass, so it is set here before init()
    // runs.
    explicit TestActivity(AppContext& ctx) : CampActivityController(ctx) {
        mActivityType = CampConst::ActivityType::CAMP_QUESTIION;
    }
    void setLiving(bool on) { mActivityLiving = on; }
};

// The point the next walk aims at, drawn from a copy of the context's random source.
Point2 nextRingPoint(std::mt19937_64 rng, Point2 site) {
    // The generator is passed by value, so drawing here leaves the context's own source where it
    // was and the controller then draws the same numbers. The order of the two draws matters: with
    // the angle first, both values would differ from the controller's.
    std::uniform_int_distribution<int> radius(300, 700);
    std::uniform_int_distribution<int> angle(1, 359);
    const double r = radius(rng);
    const double a = angle(rng) * std::numbers::pi / 180.0;
    return {site.x + r * std::cos(a), site.y + r * std::sin(a)};
}

// The casts cut the fraction off, so a target at 114488.9 is written as 114488. This has to match
// the text that the recorder makes of the event.
std::string findLine(int64_t scene, Point2 p) {
    return "FIND_ELEMENT {" + std::to_string(scene) + " " + std::to_string(int64_t(p.x)) + "," +
           std::to_string(int64_t(p.y)) + "}";
}

struct CampActivity : CampBossWire {
    std::unique_ptr<TestActivity> act;
    std::unique_ptr<BusRecorder> bus;

    // The recorder is created after init(), so nothing sent during the controller's start-up
    // appears in its lines.
    void SetUp() override {
        CampBossWire::SetUp();
        act = std::make_unique<TestActivity>(t.ctx());
        act->init();
        bus = std::make_unique<BusRecorder>(t.bus(), Event::FIND_ELEMENT, Event::CAMP_TASK_TIP_HIDDEN,
                                            Event::STOP_FIGHT, Event::STOP_COUNTERATTACK, Event::STOP_AUTO_FIGHT,
                                            Event::DO_TASK);
    }
    // Released in reverse order of creation: the recorder stops listening before the controller
    // goes, so its destruction adds no lines.
    void TearDown() override {
        bus.reset();
        act.reset();
    }
    bool tipOpen() { return t.ui().isOpened(CampTaskTipView::kModuleName); }
    CampTaskTipView* tip() { return t.ui().getView<CampTaskTipView>(CampTaskTipView::kModuleName); }
    std::vector<std::string> finds() const { return bus->only("FIND_ELEMENT"); }
    // Optional: comparing it with true or false also fails when no choice is stored at all.
    std::optional<bool> choice() { return t.module<CampManager>().getActivityTask(); }
    // Level 30 is low enough for the tip, and 2.1 seconds pass the two-second delay. A failed
    // assertion here leaves this helper but not the calling test.
    void openTipByArrival() {
        setLevel(30);
        act->setLiving(true);
        enterHome();
        t.advance(2.1);
        ASSERT_TRUE(tipOpen());
    }
};

TEST_F(CampActivity, ANewcomerSeesTheTipAfterTwoSecondsAndAnOlderPlayerIsWalked) {
    struct Case {
        int64_t level;
        bool tip;
    };
    // The two levels sit on either side of the limit: 32 still gets the tip, 33 is walked.
    for (const Case c : {Case{32, true}, Case{33, false}}) {
        SCOPED_TRACE(c.level);
        // A visit to another scene ends the stay of the round before, so the arrival below counts
        // as a new one.
        enter(kFieldScene);
        t.ui().close(CampTaskTipView::kModuleName);
        setLevel(c.level);
        act->setLiving(true);
        bus->clear();
        // Has to be computed before the arrival: once the walk has drawn, a copy of the source
        // would give different numbers.
        const Point2 expected = nextRingPoint(t.ctx().random(), *CampBossConst::TrigerPosition(1));
        enterHome();
        // Together the two steps make 2.1 seconds, so the first stops just short of the delay and
        // the second crosses it.
        t.advance(1.9);
        EXPECT_FALSE(tipOpen());
        EXPECT_TRUE(finds().empty());
        t.advance(0.2);
        EXPECT_TRUE(act->isActivityLiving());
        EXPECT_EQ(t.module<SceneTypeManager>().isInSelfCampScene(), true);
        EXPECT_EQ(act->hasDelayRun(), false);
        EXPECT_EQ(tipOpen(), c.tip);
        if (c.tip) {
            // Comparing the whole list also shows that no FIND_ELEMENT was sent: the tip stops the
            // fighting but starts no walk.
            EXPECT_EQ(bus->lines, (std::vector<std::string>{"CAMP_TASK_TIP_HIDDEN", "STOP_FIGHT", "STOP_COUNTERATTACK",
                                                            "STOP_AUTO_FIGHT"}));
            EXPECT_EQ(tip()->getWidget<engine::RichLabel>("richDesc")->getText(), LanguageUtil::getLanguage(15999, lang(70151)));
            EXPECT_FALSE(act->canShowView()) << "the tip opens once per stay";
        } else {
            // The exact list shows that a walk, unlike the tip, sends none of the recorded stop
            // events.
            EXPECT_EQ(bus->lines, std::vector<std::string>{findLine(2111, expected)});
        }
    }
}

TEST_F(CampActivity, EveryWalkAimsAtTheRingAroundTheOwnFactionsSite) {
    act->setLiving(true);
    for (const int64_t camp : {1, 2, 3}) {
        SCOPED_TRACE(camp);
        setCamp(camp);
        enterHome();
        bus->clear();
        // The clock does not move in this loop, so a walk that waited for the delay would be
        // missing from the count.
        for (int i = 0; i < 5; ++i) {
            t.bus().dispatchEvent(Event::CAMP_MOVETO_ACTIVITY);
        }
        const std::vector<std::string> walks = finds();
        ASSERT_EQ(walks.size(), 5u) << "the activity button walks at once";
        const std::set<std::string> distinct(walks.begin(), walks.end());
        // Asks for more than one distinct line rather than five, because two draws may give the
        // same point once the fractions are cut.
        EXPECT_GT(distinct.size(), 1u) << "each walk draws anew";
    }
    // One walk checked exactly: radius drawn before the angle, on the ground plane.
    setCamp(2);
    enterHome();
    bus->clear();
    // The second faction's site is written out here instead of being read from CampBossConst, so
    // the test also pins the constant itself. The scene goes with it: faction 2 walks in 2112.
    const Point2 expected = nextRingPoint(t.ctx().random(), {114488, 58173});
    t.bus().dispatchEvent(Event::CAMP_MOVETO_ACTIVITY);
    EXPECT_EQ(finds(), std::vector<std::string>{findLine(2112, expected)});
    // The distance from the site must be the drawn radius, between 300 and 700. The small
    // tolerance covers the rounding of sine and cosine.
    const double d = std::hypot(expected.x - 114488, expected.y - 58173);
    EXPECT_GE(d, 300 - 1e-6);
    EXPECT_LE(d, 700 + 1e-6);
}

TEST_F(CampActivity, ComingBackFromTheSharedBaseKeepsTheStayAndTheChoice) {
    // Set before the tip is used, because the task button sends the main task's id with DO_TASK.
    t.module<TaskManager>().setMainTaskData(TaskVo(10042));
    openTipByArrival();
    bus->clear();
    t.tap(*tip()->getWidget("btnTask"));
    EXPECT_FALSE(tipOpen());
    EXPECT_EQ(bus->lines, (std::vector<std::string>{"CAMP_TASK_TIP_HIDDEN", "DO_TASK 10042"}));
    EXPECT_EQ(choice(), true);

    enter(CampBossConst::CampPubliSceneTid);
    enterHome();
    // Three seconds outlast the delay, so a tip or walk armed by the return from the shared base
    // would have shown by now.
    t.advance(3.0);
    EXPECT_FALSE(tipOpen());
    EXPECT_EQ(choice(), true);
    EXPECT_TRUE(finds().empty()) << "who chose the task is not walked";

    // Any other scene arms the stay again.
    enter(kFieldScene);
    enterHome();
    // The choice is already back to false on arrival, before the delay has run, and that lets the
    // tip open again.
    EXPECT_EQ(choice(), false);
    t.advance(2.1);
    EXPECT_TRUE(tipOpen());
}

TEST_F(CampActivity, ASequenceStartingWithinTheDelayStopsTheWalkOrTheTip) {
    // Level 32 would get the tip and level 40 the walk, so both outcomes of the delay are covered.
    for (const int64_t level : {32, 40}) {
        SCOPED_TRACE(level);
        enter(kFieldScene);
        setLevel(level);
        act->setLiving(true);
        bus->clear();
        enterHome();
        t.advance(1.0);
        // Starts halfway through the delay. The next step brings the total to 2.5 seconds, past
        // the moment when the delayed action is due.
        t.module<PlotController>().setPlaying(true, 5);
        t.advance(1.5);
        EXPECT_FALSE(tipOpen());
        EXPECT_TRUE(finds().empty());
        // The delayed action is used up, not put off: nothing waits for the sequence to end.
        EXPECT_FALSE(act->hasDelayRun());
        // Ends the sequence so that it does not block the next round as well.
        t.module<PlotController>().setPlaying(false);
    }
}

TEST_F(CampActivity, AFactionWithoutASiteIsNeverWalked) {
    act->setLiving(true);
    // Sites exist for factions 1 to 3, so these two values lie just below and just above the
    // range.
    for (const int64_t camp : {0, 4}) {
        SCOPED_TRACE(camp);
        setCamp(camp);
        enter(2111);
        // Both ways to a walk are tried: the event asks for one at once, and the three seconds let
        // the delay after arrival run out.
        t.bus().dispatchEvent(Event::CAMP_MOVETO_ACTIVITY);
        t.advance(3.0);
        EXPECT_TRUE(finds().empty());
    }
}

TEST_F(CampActivity, TheTipsActivityButtonWalksAtOnce) {
    openTipByArrival();
    bus->clear();
    t.tap(*tip()->getWidget("btnActivity"));
    EXPECT_FALSE(tipOpen());
    EXPECT_EQ(finds().size(), 1u);
    // A walk left over in the delay would raise the count to two within these three seconds.
    t.advance(3.0);
    EXPECT_EQ(finds().size(), 1u);
}

TEST_F(CampActivity, OneSlotHoldsTheWalkAndTheTip) {
    // A refused walk (activity not running) leaves the pending tip.
    setLevel(30);
    act->setLiving(true);
    enterHome();
    // Switched off after the arrival has armed the tip, so the request below is refused while
    // something is pending.
    act->setLiving(false);
    t.bus().dispatchEvent(Event::CAMP_MOVETO_ACTIVITY);
    EXPECT_TRUE(act->hasDelayRun());
    act->setLiving(true);
    t.advance(2.1);
    EXPECT_TRUE(tipOpen());
    EXPECT_TRUE(finds().empty());

    // An accepted walk replaces the pending one: of the two, only the later runs.
    t.ui().close(CampTaskTipView::kModuleName);
    enter(kFieldScene);
    // Level 40 makes the pending action a walk instead of the tip, so both candidates send the
    // same kind of event and can be counted.
    setLevel(40);
    bus->clear();
    enterHome();
    t.advance(1.0);
    t.bus().dispatchEvent(Event::CAMP_MOVETO_ACTIVITY);
    // Four seconds after arrival the first walk would have run as well, had the request not taken
    // its place.
    t.advance(3.0);
    EXPECT_EQ(finds().size(), 1u);

    // Leaving the base cancels what is pending.
    enter(kFieldScene);
    enterHome();
    EXPECT_TRUE(act->hasDelayRun());
    enter(kFieldScene);
    EXPECT_FALSE(act->hasDelayRun());
    t.advance(3.0);
    // The recorder was not cleared, so the one line is still the walk from the step before.
    EXPECT_EQ(finds().size(), 1u);
}

TEST_F(CampActivity, ContinuingWithoutAMainTaskKeepsTheChoiceAndSendsNothing) {
    openTipByArrival();
    bus->clear();
    // Cleared so that the count below covers only what the tap itself logs.
    t.log().clear();
    t.tap(*tip()->getWidget("btnTask"));
    EXPECT_EQ(choice(), true);
    EXPECT_TRUE(bus->only("DO_TASK").empty());
    size_t said = 0;
    for (const std::string& line : t.log().at(1)) {
        said += line.find("no main task") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 1u);
}

TEST_F(CampActivity, ARestartForgetsTheStayButNotTheLastScene) {
    setLevel(30);
    act->setLiving(true);
    enterHome();
    // Stored as true beforehand, so the false after the restart is a real change.
    t.module<CampManager>().setActivityTaskState(true);
    ASSERT_TRUE(act->hasDelayRun());
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(act->isActivityLiving());
    EXPECT_FALSE(act->canShowView());
    EXPECT_FALSE(act->hasDelayRun());
    EXPECT_EQ(choice(), false);
    // The scene last seen survives the restart, as does the activity type checked below, while the
    // running flag, the pending action and the choice do not.
    EXPECT_EQ(act->getPreMapTid(), 2111);
    EXPECT_EQ(act->getActivityType(), CampConst::ActivityType::CAMP_QUESTIION);
}

} // namespace
