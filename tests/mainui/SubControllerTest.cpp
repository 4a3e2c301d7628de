/*
 * Drives the HUD sub-controllers through a client fixture that opens no windows at start, and
 * checks what they open, close and send. A test puts state into the role, scene or a manager, or
 * dispatches an event, then moves the fixture's clock with advance and reads the resulting views,
 * listener counts and recorded events. Casts start on the role itself, and the skill registered
 * under the cast's id decides whether the gathering button or the cast bar answers. Tests that
 * need the HUD root call enter first. GateTest extends the common fixture with a gate, its repair
 * point and a text table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/role/model/AutoFightManager.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/fight/FightEvents.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/model/JoystickManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/model/NoticeManager.h"
#include "game/mainui/subCtr/CollectViewController.h"
#include "game/mainui/subCtr/MainRightTopController.h"
#include "game/mainui/subCtr/RadarController.h"
#include "game/mainui/subCtr/SkillHoldController.h"
#include "game/mainui/subCtr/TargetHeadController.h"
#include "game/mainui/subCtr/NoticeController.h"
#include "game/mainui/view/sub/CollectView.h"
#include "game/mainui/view/sub/SingBar.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/ThingInteractiveManager.h"
#include "game/skill/model/SkillManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// Writes a vector as x and y joined by a comma without a space, leaving the number format to the
// scalar overload.
std::string busText(const BusRecorder& rec, const engine::Vector2& p) {
    return busText(rec, p.x) + "," + busText(rec, p.y);
}

namespace {

using SkillType = SkillConst::SkillType;
constexpr int64_t kGather = 9001; // a gathering skill
constexpr int64_t kCast = 9002;   // a sung attack
constexpr int64_t kGateTid = 2004;

// What the tap and the landing request send.
struct CollectEars : Lifetime {
    // Skill ids in the order the events arrived, so a test can check both how often and with what
    // a tap cast.
    std::vector<int64_t> used;
    std::vector<Event::FlyStateRequest> landings;
    // An event without a record is stored as 0 instead of being dropped, so an empty request still
    // makes the list longer and fails a comparison with the expected ids.
    void onUse(const std::optional<Event::UseSkillRecord>& r) { used.push_back(r ? r->id : 0); }
    // Stores a copy of the whole request, callback included, so a test can still run the
    // continuation after the dispatch has returned.
    void onFly(const Event::FlyStateRequest& r) { landings.push_back(r); }
};

struct SubControllerTest : ::testing::Test {
    // The options are handed on to the client so that a derived fixture can supply its own config
    // files before the client is built. The skills must be registered here, since the tests start
    // casts by id alone.
    explicit SubControllerTest(FixtureOptions options = {}) : t(std::move(options), Start::NoWindows) {
        t.advance(1.0);
        addSkill(kGather, "采集", SkillType::Sing);
        addSkill(kCast, "烈焰", SkillType::Normal);
        role().setID(1);
        t.bus().addEventListener<&CollectEars::onUse>(Event::USE_SKILL, &ears);
        t.bus().addEventListener<&CollectEars::onFly>(Event::REQUEST_CHANGE_FLY_STATE, &ears);
    }
    // Registers the same id, name and type in both the base and the fight table. The type matters:
    // Sing leads a cast to the gathering button, Normal to the cast bar, whose label shows the
    // name.
    void addSkill(int64_t id, const char* name, SkillType type) {
        SkillBaseVo::Data base;
        base.tid = id;
        base.name = name;
        base.type = type;
        base.icon = "icon" + std::to_string(id);
        t.module<SkillManager>().addSkillBaseVo(base);
        FightSkillVo::Data fight;
        fight.tid = id;
        fight.name = name;
        fight.type = type;
        t.module<SkillManager>().addFightSkillVo(fight, true);
    }
    // The scene record and the game state are set before the event goes out, so a listener that
    // reads either one during the dispatch finds the new scene already in place.
    void enter(SceneConst::SceneType type = SceneConst::SceneType::Normal) {
        SceneBaseVo scene;
        scene.tid = 1001;
        scene.type = type;
        t.module<SceneManager>().setCurSceneBaseVo(scene);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    RoleBaseVo& role() { return t.module<RoleManager>().getRoleBaseVo(); }
    // Starts a cast at the current game time. Both ms and spent are in milliseconds; spent is the
    // part said to be over already, and a test below checks that it does not shorten the bar.
    void sing(int64_t skill, int64_t ms, int64_t spent = 0) {
        role().setSingSkillId(skill, ms, 0, LivethingConst::Monster, t.game().getTimer(), spent);
    }
    bool open(const char* name) { return t.ui().isOpened(name); }
    // Gives null when no such view is open, because a dynamic_cast of null is null. Tests
    // therefore assert on the result before they use it.
    CollectView* collect() { return dynamic_cast<CollectView*>(t.ui().getOpenedUI("CollectView")); }
    SingBar* singBar() { return dynamic_cast<SingBar*>(t.ui().getOpenedUI("SingBar")); }
    // Dereferences the button without a check, so the gathering view must be open when this is
    // called.
    double collectValue() { return collect()->getWidget<engine::ProgressBar>("barTime")->getValue(); }
    // The id names this one object in the scene, while tid names its kind, which is what the gate
    // tests depend on. The scene manager takes ownership of the data, so everything is set on it
    // before the move.
    Livething& monster(int64_t id, int64_t tid, engine::Vector3 at = {}) {
        auto vo = std::make_unique<LivethingVo>(id, LivethingConst::Monster);
        vo->setTid(tid);
        vo->setPosition(at);
        return t.module<SceneManager>().addSceneObjectData(std::move(vo), LivethingConst::Monster);
    }
    // Meant for comparison with an earlier count. The controllers listen to the role as well, so
    // the absolute number says nothing about a single view.
    size_t roleSingListeners() { return role().listenerCount(LivethingVoEvent::START_SING); }

    // Declared before ears, so it is destroyed after it: the listener object goes while the bus it
    // registered with still exists.
    ClientFixture t;
    CollectEars ears;
};

// Halfway through 3,000 ms the bar stands near 50, with a margin of 2 for frame steps. At 3.1 s
// the cast is past its end, yet the button stays open at 100 because nothing has cleared the
// role's skill.
TEST_F(SubControllerTest, AGatheringCastFillsTheGatheringButtonAndShowsNoCastBar) {
    enter();
    sing(kGather, 3000);
    ASSERT_NE(collect(), nullptr);
    EXPECT_FALSE(open("SingBar"));
    EXPECT_EQ(collect()->getParent(), t.module<MainUIController>().getView());
    t.advance(1.5);
    EXPECT_NEAR(collectValue(), 50, 2);
    t.advance(1.6);
    EXPECT_DOUBLE_EQ(collectValue(), 100);
}

TEST_F(SubControllerTest, AnotherCastShowsTheCastBarOnlyAndStopClosesBoth) {
    enter();
    // With the last argument false a tap casts at once; with true it first selects the object.
    // Calling with the skill alone gives the checking form.
    t.module<CollectViewController>().showCollectView(kGather, false, false);
    ASSERT_TRUE(open("CollectView"));
    sing(kCast, 2000);
    ASSERT_NE(singBar(), nullptr);
    EXPECT_EQ(singBar()->getParent(), nullptr) << "the cast bar stands at top level";
    EXPECT_EQ(singBar()->getWidget<engine::Label>("labTxt")->getText(), "烈焰");
    EXPECT_DOUBLE_EQ(collectValue(), 0) << "the gathering bar does not follow another cast";
    // The role's stop closes the gathering button too, even though that was opened by hand and not
    // by this cast.
    role().clearSingSkill(0);
    EXPECT_FALSE(open("SingBar"));
    EXPECT_FALSE(open("CollectView"));
}

// While the role is gathering, requests to show, hide or close all leave the button alone, and
// only the end of the cast closes it. The view opened by the cast has checking on, so a later call
// with checking off would be visible in getIsCheck.
TEST_F(SubControllerTest, ARunningGatheringKeepsItsButtonAgainstNewTargetsAndHideRequests) {
    enter();
    sing(kGather, 3000);
    CollectView* view = collect();
    ASSERT_NE(view, nullptr);
    t.module<CollectViewController>().showCollectView(kCast, false, false);
    EXPECT_TRUE(view->getIsCheck()) << "the running bar is left as it is";
    t.module<CollectViewController>().hideCollectView();
    t.bus().dispatchEvent(Event::CLOSE_ALL_THING_INTERACTIVE_VIEW);
    EXPECT_TRUE(open("CollectView"));
    role().clearSingSkill(0);
    EXPECT_FALSE(open("CollectView"));
    // Without a cast the close request closes it.
    t.module<CollectViewController>().showCollectView(kGather);
    collect()->closeView();
    EXPECT_FALSE(open("CollectView"));
}

// A length of zero has no meaningful fraction, and the two views settle it differently: the cast
// bar opens and goes on the next update, while the gathering bar stands at 100 from the start.
TEST_F(SubControllerTest, CastsWithoutLengthShowEmptyAndFullBars) {
    enter();
    sing(kCast, 0);
    ASSERT_NE(singBar(), nullptr);
    t.advance(0.02);
    EXPECT_FALSE(open("SingBar")) << "closed on its first update";
    // The bar closing by itself does not end the cast on the role, so it is cleared before the
    // next one begins.
    role().clearSingSkill(0);
    sing(kGather, 0);
    ASSERT_NE(collect(), nullptr);
    EXPECT_DOUBLE_EQ(collectValue(), 100);
}

// Both events may make controllers register again. Equal counts before and after show that old
// handlers were replaced rather than doubled, which would otherwise run every cast twice.
TEST_F(SubControllerTest, AfterAReconnectionACastHasOneHandlerEach) {
    enter();
    const size_t before = roleSingListeners();
    const size_t stops = role().listenerCount(LivethingVoEvent::STOP_SING);
    t.bus().dispatchEvent(Event::RECONNECTED);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(roleSingListeners(), before);
    EXPECT_EQ(role().listenerCount(LivethingVoEvent::STOP_SING), stops);
    sing(kCast, 1000);
    EXPECT_TRUE(open("SingBar"));
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(open("SingBar")) << "a restart closes the cast bar";
}

// The remaining time as the bar writes it.
struct CastBarTimeCase {
    // Milliseconds, while the text is in seconds.
    int64_t remain;
    const char* text;
};
struct CastBarTimeTest : ::testing::TestWithParam<CastBarTimeCase> {};

// 1,250 ms is exactly 1.25 s, which plain printf rounding to even would write as 1.2, so the tie
// needs its own rounding. 50 ms goes up to 0.1 and 40 down to 0.0, while 999 carries over into the
// whole second.
TEST_P(CastBarTimeTest, TheTimeLeftRoundsHalfUpToOneDecimal) {
    EXPECT_EQ(SingBar::timeText(GetParam().remain), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Remaining, CastBarTimeTest,
                         ::testing::Values(CastBarTimeCase{1250, "1.3s"}, CastBarTimeCase{999, "1.0s"},
                                           CastBarTimeCase{50, "0.1s"}, CastBarTimeCase{40, "0.0s"},
                                           CastBarTimeCase{12000, "12.0s"}));

TEST_F(SubControllerTest, TheCastBarSpansTheWholeLengthWhateverWasSpent) {
    sing(kCast, 3000, 1000);
    ASSERT_NE(singBar(), nullptr);
    t.advance(1.5);
    // Within a frame of half; a countdown shortened by the time spent would stand at a sixth.
    EXPECT_NEAR(singBar()->getWidget<engine::ProgressBar>("bar")->getPercent(), 50, 2);
    // A new cast while open replaces name, length and end.
    addSkill(9003, "冰霜", SkillType::Normal);
    // The first cast still has 1.5 s to run here. The bar closing between 0.9 and 1.1 s from now
    // therefore proves that the new end replaced the old one.
    sing(9003, 1000);
    EXPECT_EQ(singBar()->getWidget<engine::Label>("labTxt")->getText(), "冰霜");
    t.advance(0.9);
    EXPECT_TRUE(open("SingBar"));
    t.advance(0.2);
    EXPECT_FALSE(open("SingBar"));
}

TEST_F(SubControllerTest, ClosedBarsLeaveNoTimerListenerOrTween) {
    enter();
    // Taken after entering, so the controllers' own listeners and timers are part of the baseline
    // and whatever exceeds it belongs to the bars.
    const LiveCounts idle = t.liveCounts();
    for (int round = 0; round < 2; ++round) { // the second time from the cache
        sing(kCast, 2000);
        SingBar* bar = singBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(t.liveCounts().frameTimers, idle.frameTimers + 1);
        role().clearSingSkill(0);
        // The bar is asked after it was closed, which works because closed views are kept for
        // reuse.
        EXPECT_FALSE(bar->hasTimer());
        sing(kGather, 2000);
        CollectView* button = collect();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->hasRefreshTimer());
        // Lets the fill animation get going. Without the check that it runs, finding no actions
        // after the close would prove nothing.
        t.advance(0.5);
        auto fill = button->getWidget("barTime");
        EXPECT_GT(fill->getNumberOfRunningActions(), 0u);
        role().clearSingSkill(0);
        EXPECT_FALSE(button->hasRefreshTimer()) << round;
        EXPECT_EQ(button->timerCount(), 0u) << round;
        EXPECT_EQ(fill->getNumberOfRunningActions(), 0u) << round;
        const LiveCounts after = t.liveCounts();
        EXPECT_EQ(after.frameTimers, idle.frameTimers) << round;
        EXPECT_EQ(after.listeners, idle.listeners) << round;
    }
}

// Each move starts the one-second pause afresh. The moves come at 0 and 0.7 s; at 1.4 s the pause
// still holds, and at 1.75 s, which is 1,050 ms after the second move, it is over.
TEST_F(SubControllerTest, JoystickMovesPauseAutoBattleUntilASecondAfterTheLast) {
    auto& joystick = t.module<JoystickManager>();
    auto& autoFight = t.module<AutoFightManager>();
    joystick.dispatchEvent(JoystickManager::LocalEvent::MOVE, JoystickManager::JoystickPoint{1, {0.6, -0.8}});
    EXPECT_TRUE(autoFight.getIgnoreAutoFight());
    // The stick's second axis becomes z on the ground plane and the height stays 0.
    EXPECT_EQ(t.module<RoleMoveOperateManager>().get2DMoveDirection(), (engine::Vector3{0.6, 0, -0.8}));
    t.advance(0.7);
    joystick.dispatchEvent(JoystickManager::LocalEvent::MOVE, JoystickManager::JoystickPoint{1, {1, 0}});
    t.advance(0.7);
    EXPECT_TRUE(autoFight.getIgnoreAutoFight()) << "1,400 ms after the first move, 700 after the last";
    t.advance(0.35);
    EXPECT_FALSE(autoFight.getIgnoreAutoFight());
}

// The same stop is sent twice, with dancing on and then off. The second one clears the direction,
// which shows that it was the dance that held back the first.
TEST_F(SubControllerTest, ReleasingTheStickWhileDancingLeavesTheMovementAlone) {
    auto& joystick = t.module<JoystickManager>();
    auto& move = t.module<RoleMoveOperateManager>();
    joystick.dispatchEvent(JoystickManager::LocalEvent::MOVE, JoystickManager::JoystickPoint{1, {1, 0}});
    t.module<CampfireDanceManager>().setRoleIsDanceing(true);
    joystick.dispatchEvent(JoystickManager::LocalEvent::STOP);
    EXPECT_TRUE(move.get2DMoveDirection().has_value());
    t.module<CampfireDanceManager>().setRoleIsDanceing(false);
    joystick.dispatchEvent(JoystickManager::LocalEvent::STOP);
    EXPECT_FALSE(move.get2DMoveDirection().has_value());
}

TEST_F(SubControllerTest, NoticesFollowTheSwitchAndTheModesDynamicList) {
    enter();
    auto& notices = t.module<NoticeManager>();
    auto& ctrl = t.module<NoticeController>();
    ctrl.checkIsShow();
    ASSERT_TRUE(open("NoticeView"));
    EXPECT_EQ(t.ui().getOpenedUI("NoticeView")->getParent(), t.module<MainUIController>().getView());
    // The switch acts at once in both directions; no call to checkIsShow is needed after it.
    notices.setIsShowNotice(false);
    EXPECT_FALSE(open("NoticeView"));
    EXPECT_FALSE(ctrl.holdsView());
    notices.setIsShowNotice(true);
    EXPECT_TRUE(open("NoticeView"));
    // A mode that keeps the view away.
    notices.setIsShowNotice(false);
    // The mode changes while notices are off, so what is tested is that switching on respects the
    // mode, not that a mode change closes an open view.
    t.module<MainUIManager>().setMode(MainUIConst::ShowMode::ThreeVsThreeWatchBattle);
    notices.setIsShowNotice(true);
    EXPECT_FALSE(open("NoticeView"));
    // Closed by someone else, the next check may open it again.
    t.module<MainUIManager>().setMode(MainUIConst::ShowMode::Normal);
    ctrl.checkIsShow();
    ASSERT_TRUE(open("NoticeView"));
    t.ui().close("NoticeView");
    EXPECT_FALSE(ctrl.holdsView());
    // Nothing is open any more, but the call still counts: unlike a close through the UI, it keeps
    // the controller from opening the view again when the switch goes off and on.
    ctrl.close();
    EXPECT_FALSE(open("NoticeView"));
    notices.setIsShowNotice(false);
    notices.setIsShowNotice(true);
    EXPECT_FALSE(open("NoticeView")) << "switched off for the run";
}

TEST_F(SubControllerTest, TheViewControllersOpenAndCloseTheirViewsByName) {
    enter();
    View* root = t.module<MainUIController>().getView();
    // The controllers share no type here, so each one's open and close are wrapped in functions to
    // let one loop check them all.
    struct Case {
        const char* view;
        std::function<void(View*)> open;
        std::function<void()> close;
    };
    auto& radar = t.module<RadarController>();
    auto& skills = t.module<SkillHoldController>();
    auto& heads = t.module<TargetHeadController>();
    const std::vector<Case> cases{
        {"RadarView", [&](View* p) { radar.open(p); }, [&] { radar.close(); }},
        {"SkillHoldView", [&](View* p) { skills.open(p); }, [&] { skills.close(); }},
        {"TargetHeadShowView", [&](View* p) { heads.open(p); }, [&] { heads.close(); }},
    };
    for (const Case& c : cases) {
        // Entering the scene may already have opened the view, so each case starts by bringing it
        // to a known closed state.
        c.close();
        EXPECT_FALSE(open(c.view)) << c.view;
        c.close(); // closing a closed view does nothing
        c.open(root);
        ASSERT_TRUE(open(c.view)) << c.view;
        EXPECT_EQ(t.ui().getOpenedUI(c.view)->getParent(), root) << c.view;
    }
    // The menu stands under the HUD root whatever parent is passed.
    t.module<MainRightTopController>().open(nullptr);
    ASSERT_TRUE(open("MainRightTopView"));
    EXPECT_EQ(t.ui().getOpenedUI("MainRightTopView")->getParent(), root);
}

// ---- the gathering button

TEST_F(SubControllerTest, WithCheckingTheFirstTapSelectsAndTheSecondCasts) {
    enter();
    Livething& herb = monster(70, 3001);
    // Offers the herb to the interaction manager, which is separate from the scene's selected
    // target. The first tap carries it over from one to the other, and the second then finds it
    // selected and casts.
    t.module<ThingInteractiveManager>().setSelectTarget(&herb);
    t.module<CollectViewController>().showCollectView(kGather);
    auto area = collect()->getWidget("areaTouch");
    t.tap(*area);
    EXPECT_TRUE(ears.used.empty());
    EXPECT_EQ(t.module<SceneManager>().getSelectTarget(), &herb);
    t.tap(*area);
    EXPECT_EQ(ears.used, (std::vector<int64_t>{kGather}));
}

TEST_F(SubControllerTest, TapsWithoutCheckingCastWithoutAnObjectAndWithCheckingDoNothing) {
    enter();
    t.module<CollectViewController>().showCollectView(kGather, false, false);
    t.tap(*collect()->getWidget("areaTouch"));
    EXPECT_EQ(ears.used, (std::vector<int64_t>{kGather}));
    // No cast is running, so showing the open button again does change its settings. With checking
    // on and no object to select, the tap sends nothing and the count stays at 1.
    t.module<CollectViewController>().showCollectView(kGather, false, true);
    t.tap(*collect()->getWidget("areaTouch"));
    EXPECT_EQ(ears.used.size(), 1u);
}

TEST_F(SubControllerTest, ATapWhileFlyingLandsFirstAndCastsFromTheCallback) {
    enter();
    role().setIsFly(true);
    t.module<CollectViewController>().showCollectView(kGather, false, false);
    // The landing request is answered before the tap returns, so one cast is already recorded by
    // the checks below.
    t.tap(*collect()->getWidget("areaTouch"));
    ASSERT_EQ(ears.landings.size(), 1u);
    EXPECT_EQ(ears.landings[0].state, LivethingConst::FlyState::Exit);
    EXPECT_TRUE(ears.landings[0].checkCd);
    ASSERT_TRUE(ears.landings[0].callBack);
    // The flight service lands the role and runs the continuation, which casts: once.
    EXPECT_EQ(ears.used, (std::vector<int64_t>{kGather}));
    ears.landings[0].callBack();
    EXPECT_EQ(ears.used, (std::vector<int64_t>{kGather, kGather})) << "the cast is the continuation";
}

TEST_F(SubControllerTest, TheGatherPositionIsSentOnceAtConstruction) {
    // Must listen before the first show, because the position goes out while the view is being
    // built. The second show reuses the closed view and adds nothing.
    BusRecorder bus{t.bus(), Event::SAVE_GATHER_POS};
    enter();
    t.module<CollectViewController>().showCollectView(kGather);
    t.ui().close("CollectView");
    t.module<CollectViewController>().showCollectView(kGather);
    EXPECT_EQ(bus.only("SAVE_GATHER_POS").size(), 1u);
}

TEST_F(SubControllerTest, OutsideTheGateRepairPointsNoPanelAndNoSingListener) {
    enter();
    const size_t controllers = roleSingListeners();
    // A target of another kind than the repair point used in GateTest, and with no gate set up.
    t.module<ThingInteractiveManager>().setSelectTarget(&monster(70, LivethingConst::Monster_2007));
    t.module<CollectViewController>().showCollectView(kGather);
    EXPECT_FALSE(collect()->getWidget("wtOther")->isVisible());
    EXPECT_EQ(roleSingListeners(), controllers);
    // Longer than the 1.2 s between refreshes, so the panel is also checked after one has run.
    t.advance(1.3);
    EXPECT_FALSE(collect()->getWidget("wtOther")->isVisible());
}

// A gate repair point of the faction war beside its gate.
struct GateTest : SubControllerTest {
    // The text has to reach the base constructor, since the client is built there; {0} takes the
    // percentage. The door is tied to the gate monster by the shared tid and position, its posY
    // matching the monster's z. The repair point stands 10 units away and is the offered target.
    GateTest()
        : SubControllerTest(
              {.files = {{"config/language.tbl", R"(return { [20094] = { show = 1, string = "城门耐久{0}%" } })"}}}) {
        enter();
        t.module<CampWarManager>().setDoorVo({.id = 4, .monTid = kGateTid, .posX = 100, .posY = 100});
        gate = &monster(40, kGateTid, {100, 0, 100});
        t.module<ThingInteractiveManager>().setSelectTarget(&monster(41, LivethingConst::Monster_2006, {100, 0, 90}));
    }
    // Needs an open gathering view, as does text below.
    engine::Widget::Ptr w(const char* name) { return collect()->getWidget(name); }
    std::string text() { return collect()->getWidget<engine::RichLabel>("richText")->getText(); }
    // Borrowed from the scene manager, which owns the object; tests change its hit points through
    // this pointer.
    Livething* gate = nullptr;
};

// At 1,000 of 1,000 there is nothing to gain, so the label stays hidden both at the start of the
// cast and after the first refresh.
TEST_F(GateTest, AFullGateReadsAHundredWithoutTheGain) {
    gate->getVo().setHp(1000, 1000);
    t.module<CollectViewController>().showCollectView(kGather);
    ASSERT_TRUE(w("wtOther")->isVisible());
    EXPECT_EQ(text(), "城门耐久100%");
    sing(kGather, 3000);
    EXPECT_FALSE(w("labFlyTxt")->isVisible());
    t.advance(1.25);
    EXPECT_FALSE(w("labFlyTxt")->isVisible());
}

TEST_F(GateTest, ARepairRaisesAGainEveryRefresh) {
    // 499 of 1,000 is 49.9 percent and must read 49: the value is cut, not rounded, so a damaged
    // gate cannot read as full.
    gate->getVo().setHp(499, 1000);
    const size_t controllers = roleSingListeners();
    t.module<CollectViewController>().showCollectView(kGather);
    EXPECT_EQ(text(), "城门耐久49%");
    EXPECT_FALSE(w("labFlyTxt")->isVisible());
    EXPECT_EQ(roleSingListeners(), controllers + 1) << "the button hears the role's sing at a gate";
    // Long enough for the whole test: 1.25 s, two rounds of 1.2 s and a last 1.2 s make 4.85 s, so
    // the cast is still running when the final text is read.
    sing(kGather, 5000);
    // Kept as a pointer of its own because w looks the widget up through the open view, which is
    // gone by the time the actions are counted at the end.
    auto label = w("labFlyTxt");
    EXPECT_TRUE(label->isVisible()) << "a still gain at the start";
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    t.advance(1.25);
    // Each round follows one refresh: the label rises and vanishes within 0.32 s, is back by 0.44
    // s, and 0.76 s more completes the 1.2 s to the same point after the next refresh.
    for (int tick = 0; tick < 2; ++tick) {
        EXPECT_TRUE(label->isVisible()) << tick;
        EXPECT_GT(label->getNumberOfRunningActions(), 0u) << tick;
        t.advance(0.32);
        EXPECT_FALSE(label->isVisible()) << "risen and gone " << tick;
        t.advance(0.12);
        EXPECT_TRUE(label->isVisible()) << "back in place " << tick;
        EXPECT_DOUBLE_EQ(label->getOpacity(), 1);
        t.advance(0.76);
    }
    gate->getVo().setHp(700, 1000);
    // The text follows new hit points at the next refresh, so one full period has to pass first.
    t.advance(1.2);
    EXPECT_EQ(text(), "城门耐久70%");
    role().clearSingSkill(0);
    EXPECT_FALSE(open("CollectView"));
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    // Closing the button removes the one listener it added at the gate and leaves those of the
    // controllers.
    EXPECT_EQ(roleSingListeners(), controllers);
}

// With a maximum of 0 there is no percentage to work out, so the panel stays hidden although the
// gate and its repair point are there.
TEST_F(GateTest, AGateWithoutMaximumShowsNoPanel) {
    gate->getVo().setHp(0, 0);
    t.module<CollectViewController>().showCollectView(kGather);
    EXPECT_FALSE(w("wtOther")->isVisible());
}

} // namespace
