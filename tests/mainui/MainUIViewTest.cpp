/*
 * Drives the main HUD on a simulated client and checks what it shows as the clock is stepped:
 * rising experience numbers, flying icons and effects, clicks passed into the scene, and hiding
 * and closing. The tests feed it through bus events or direct calls, then step time with advance()
 * and read the view's counters and widget tree. One fixture opens the view itself. The other
 * reaches it through scene entry and the controller, so that event wiring is covered as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GameScene.h"
#include "core/global/Input.h"
#include "core/ui/UI.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/MainUIView.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneUtil.h"
#include "support/client/ClientFixture.h"

namespace {

constexpr int64_t kItem = 100001; // an item of the shipped catalogue
constexpr int64_t kLoopFx = 2220; // a looping effect of the shipped table

struct MainUIViewTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    MainUIView* view = nullptr;
    void SetUp() override {
        t.advance(1.0);
        view = t.ui().open<MainUIView>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use view without a
        // null check.
        ASSERT_NE(view, nullptr);
    }
    // Landed icons stay in the layer as hidden children, and effects share that layer, so both the
    // name and the visibility are needed to find icons in flight. The returned pointers share
    // ownership, so a test can still read an icon after it has landed.
    std::vector<engine::Widget::Ptr> visibleIcons() {
        std::vector<engine::Widget::Ptr> out;
        for (const auto& c : view->getFlyIconArea()->getChildren()) {
            if (c->getName() == "flyIcon" && c->isVisible()) {
                out.push_back(c);
            }
        }
        return out;
    }
    // Frames until the first number of the queue rises.
    void waitForNumber(bool pet) {
        // At most 50 steps of 10 ms, half a second, which covers several 150 ms ticks. Stopping at
        // the first frame with a number lets callers see it close to its start point.
        for (int i = 0; i < 50 && view->risingExpCount(pet) == 0; ++i) {
            t.advance(0.01);
        }
        ASSERT_EQ(view->risingExpCount(pet), 1u);
    }
    // Labels waiting in the pool are hidden and therefore skipped. The cast is unchecked, so each
    // visible child of these two areas has to be a Label.
    std::vector<std::string> expTexts(bool pet) {
        std::vector<std::string> out;
        for (const auto& c : view->getWidget(pet ? "expPetArea" : "expArea")->getChildren()) {
            if (c->isVisible()) {
                out.push_back(std::static_pointer_cast<engine::Label>(c)->getText());
            }
        }
        return out;
    }
};

TEST_F(MainUIViewTest, GainsRiseOneEveryIntervalAndTheTimerStopsOnAnEmptyTick) {
    // No time passes between the three events, so all of them must wait in the queue: a gain rises
    // on a timer tick, not in the event itself.
    for (int i = 0; i < 3; ++i) {
        t.bus().dispatchEvent(Event::MAIN_UI_EXP_CHANGE, int64_t{10 + i}, int64_t{0});
    }
    EXPECT_EQ(view->queuedExpCount(false), 3u);
    EXPECT_TRUE(view->expTimerRunning(false));
    // The moments (milliseconds of the game clock) a number appears and the timer stops; each
    // within a frame of its tick.
    std::vector<int64_t> shown;
    std::optional<int64_t> stopped;
    size_t seen = 0;
    // 600 ms in 10 ms steps. First number to stop takes three intervals, about 450 ms, which
    // leaves some 150 ms for the wait before the first number.
    for (int step = 1; step <= 60; ++step) {
        t.advance(0.01);
        // What has left the queue has been shown. Two numbers released in one step would get the
        // same time and fail the spacing checks below.
        const size_t total = 3 - view->queuedExpCount(false);
        for (; seen < total; ++seen) {
            shown.push_back(t.game().getTimer());
        }
        if (!stopped && !view->expTimerRunning(false)) {
            stopped = t.game().getTimer();
        }
    }
    ASSERT_EQ(shown.size(), 3u);
    // An appearance is noticed at the end of a 10 ms step, so a measured gap can be off by a frame
    // at either end; 20 ms allows for that.
    EXPECT_NEAR(shown[1] - shown[0], 150, 20);
    EXPECT_NEAR(shown[2] - shown[1], 150, 20);
    ASSERT_TRUE(stopped);
    // The tick that takes the last number leaves the timer running. The next one, an interval
    // later, finds the queue empty and stops it.
    EXPECT_NEAR(*stopped - shown[2], 150, 20);
    // Each number lives 0.68 s, then its label goes back to the pool.
    t.advance(1);
    EXPECT_EQ(view->risingExpCount(false), 0u);
    EXPECT_TRUE(expTexts(false).empty());
    // The pet queue has its own timer, which role gains do not start.
    EXPECT_FALSE(view->expTimerRunning(true));
}

TEST_F(MainUIViewTest, TheExperienceTexts) {
    struct Case {
        int64_t add, vip;
        bool pet;
        std::string text;
    };
    // The role's text takes the bonus out of the total, 120 - 20 = 100, while the pet's keeps the
    // full 120. A bonus of 0 or below drops the bracket and leaves the amount alone: 50 with -3
    // gives j50, not j53.
    for (const Case& c : std::vector<Case>{{120, 20, false, "j100(+20)"},
                                           {120, 20, true, "j120(+20)"},
                                           {50, 0, false, "j50"},
                                           {50, 0, true, "j50"},
                                           {50, -3, false, "j50"}}) {
        EXPECT_EQ(MainUIView::expText(c.add, c.vip, c.pet), c.text) << c.add << "/" << c.vip << "/" << c.pet;
    }
    t.bus().dispatchEvent(Event::MAIN_UI_PET_EXP_CHANGE, int64_t{120}, int64_t{20});
    waitForNumber(true);
    EXPECT_EQ(expTexts(true), (std::vector<std::string>{"j120(+20)"}));
}

TEST_F(MainUIViewTest, InTheTimeDreamlandTheNumbersStartAtTheirOwnPoints) {
    // The scene record is set before the gains are sent, since the start points depend on the
    // current scene's type.
    SceneBaseVo scene;
    scene.type = SceneConst::SceneType::TimeDreamland;
    t.module<SceneManager>().setCurSceneBaseVo(scene);
    t.bus().dispatchEvent(Event::MAIN_UI_EXP_CHANGE, int64_t{5}, int64_t{0});
    t.bus().dispatchEvent(Event::MAIN_UI_PET_EXP_CHANGE, int64_t{5}, int64_t{0});
    waitForNumber(false);
    // Both gains were queued at the same moment, so waiting for the role's number is enough for
    // the pet's. One number has risen in each area, which makes the last child the right label.
    auto roleLabel = view->getWidget("expArea")->getChildren().back();
    auto petLabel = view->getWidget("expPetArea")->getChildren().back();
    // Within the first frame of the rise.
    EXPECT_NEAR(roleLabel->getPositionX(), -240, 1e-9);
    // The rise moves the label vertically, so x must match exactly while y may already have moved
    // by up to one unit.
    EXPECT_NEAR(roleLabel->getPositionY(), 75, 1);
    EXPECT_NEAR(petLabel->getPositionX(), -50, 1e-9);
    EXPECT_NEAR(petLabel->getPositionY(), 92, 1);
}

TEST_F(MainUIViewTest, FlightsReuseThePooledIcons) {
    // Arguments are item, start, end and seconds; the points are screen positions.
    view->flyProps(kItem, {100, 100}, {500, 300}, 0.5);
    view->flyProps(kItem, {200, 100}, {500, 300}, 0.5);
    EXPECT_EQ(view->flyingIconCount(), 2u);
    const auto first = visibleIcons();
    ASSERT_EQ(first.size(), 2u);
    // Centred on the start point.
    EXPECT_EQ(first[0]->getScreenPosition(), (engine::Vector2{80, 80}));
    t.advance(0.6);
    EXPECT_EQ(view->pooledIconCount(), 2u);
    EXPECT_TRUE(visibleIcons().empty());
    // The end point is centred like the start: (500, 300) less 20 on both axes gives (480, 280).
    // The hidden icon keeps its last position.
    EXPECT_EQ(first[0]->getScreenPosition(), (engine::Vector2{480, 280}));
    // With two icons in the pool, two more flights must empty it without adding a child to the
    // layer.
    const size_t children = view->getFlyIconArea()->getChildrenCount();
    view->flyProps(kItem, {0, 0}, {10, 10}, 0.5);
    view->flyProps(kItem, {0, 0}, {10, 10}, 0.5);
    EXPECT_EQ(view->pooledIconCount(), 0u);
    EXPECT_EQ(view->getFlyIconArea()->getChildrenCount(), children);
}

TEST_F(MainUIViewTest, AnItemWithoutARecordIsLoggedAndNotFlown) {
    // The missing record is found before an icon is taken, so nothing starts to fly and the id
    // appears in the log.
    view->flyProps(424242, {0, 0}, {10, 10}, 0.5);
    EXPECT_EQ(view->flyingIconCount(), 0u);
    EXPECT_TRUE(t.log().contains("424242"));
}

TEST_F(MainUIViewTest, AFlyingEffectPlaysItsLandingOnlyWhenGivenOne) {
    const size_t before = view->getFlyIconArea()->getChildrenCount();
    // A looping effect has no end of its own, so its disappearance after 0.6 s shows that the
    // landing removes it.
    view->flyEffect(kLoopFx, {0, 0}, {100, 100}, 0.5);
    EXPECT_EQ(view->flyingEffects().size(), 1u);
    t.advance(0.6);
    EXPECT_TRUE(view->flyingEffects().empty());
    EXPECT_EQ(view->getFlyIconArea()->getChildrenCount(), before);
    // Looping also helps here: the landing effect is still there to be found after the flight. The
    // flying one is gone, hence one child more than before, placed at the exact end point without
    // the icons' offset of 20.
    view->flyEffect(kLoopFx, {0, 0}, {100, 100}, 0.5, kLoopFx);
    t.advance(0.6);
    ASSERT_EQ(view->getFlyIconArea()->getChildrenCount(), before + 1);
    EXPECT_EQ(view->getFlyIconArea()->getChildren().back()->getScreenPosition(), (engine::Vector2{100, 100}));
}

TEST_F(MainUIViewTest, AClickGoesIntoTheSceneOnlyWhileInputIsOn) {
    const auto& scene = t.game().scene().getScene();
    ASSERT_NE(scene, nullptr);
    const size_t before = scene->injectedTouches().size();
    auto area = view->getWidget("touchArea");
    t.game().input().setEnable(false);
    t.tap(640, 360);
    // The same baseline serves both taps, so the later count of before + 1 also shows that the
    // refused tap was not kept and delivered afterwards.
    EXPECT_EQ(scene->injectedTouches().size(), before);
    t.game().input().setEnable(true);
    t.tap(300, 200);
    ASSERT_EQ(scene->injectedTouches().size(), before + 1);
    const auto& touch = scene->injectedTouches().back();
    EXPECT_EQ(touch.point, (engine::Vector2{300, 200}));
    EXPECT_EQ(touch.pickDistance, 10000);
    EXPECT_EQ(touch.kind, 2);
}

TEST_F(MainUIViewTest, AFullScreenWindowHidesTheRootWithItsChildren) {
    View* child = t.ui().open("RadarView", view);
    ASSERT_NE(child, nullptr);
    t.bus().dispatchEvent(Event::FULLSCREEN_OPEN);
    EXPECT_FALSE(view->isVisible());
    // The event is aimed at the root; the child is asked whether it is on screen, because it
    // vanishes along with its parent.
    EXPECT_FALSE(child->getUI()->isShownOnScreen());
    t.bus().dispatchEvent(Event::FULLSCREEN_CLOSE);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(child->getUI()->isShownOnScreen());
}

TEST_F(MainUIViewTest, ClosingTheRootMidFlightLeavesNothingOnScreen) {
    view->flyProps(kItem, {0, 0}, {100, 100}, 1);
    view->flyProps(kItem, {0, 0}, {100, 100}, 1);
    view->flyEffect(kLoopFx, {0, 0}, {100, 100}, 1, kLoopFx);
    for (int i = 0; i < 2; ++i) {
        t.bus().dispatchEvent(Event::MAIN_UI_EXP_CHANGE, int64_t{7}, int64_t{0});
    }
    // At 0.2 s one tick has passed: the first gain is rising, the second still waits, and the
    // three one-second flights are under way.
    t.advance(0.2);
    const size_t layer = view->getFlyIconArea()->getChildrenCount();
    t.ui().close("MainUIView");
    EXPECT_TRUE(visibleIcons().empty());
    EXPECT_EQ(view->pooledIconCount(), 2u);
    EXPECT_TRUE(view->flyingEffects().empty());
    EXPECT_EQ(view->risingExpCount(false), 0u);
    EXPECT_TRUE(expTexts(false).empty());
    // Queued gains stay queued; nothing lands later.
    EXPECT_EQ(view->queuedExpCount(false), 1u);
    t.advance(2);
    // One child fewer than in mid-flight: the effect was removed, the two icons went back to the
    // pool as hidden children, and no landing effect was added.
    EXPECT_EQ(view->getFlyIconArea()->getChildrenCount(), layer - 1);
    EXPECT_EQ(view->queuedExpCount(false), 1u);
    // Reopened, the next gain shows the waiting one first.
    ASSERT_EQ(t.ui().open<MainUIView>(), view);
    t.bus().dispatchEvent(Event::MAIN_UI_EXP_CHANGE, int64_t{8}, int64_t{0});
    waitForNumber(false);
    EXPECT_EQ(expTexts(false), (std::vector<std::string>{"j7"}));
}

struct MainUIFlightTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    MainUIView* root = nullptr;
    void SetUp() override {
        t.advance(1.0);
        // The state is set before the event, so a listener that reads it already finds the scene
        // entered.
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        root = t.module<MainUIController>().getMainView();
        ASSERT_NE(root, nullptr);
    }
};

TEST_F(MainUIFlightTest, ThreeDropsOfARecordFlyFromOneStartPointIntoTheBag) {
    const std::vector<TempBagDrop> drops{{0, 500, {1, 2, 3}}};
    t.bus().dispatchEvent(Event::TEMP_BAG_DROP_CHANGE, drops);
    EXPECT_TRUE(root->flyingEffects().empty()); // no bag position yet
    t.module<MainUIManager>().setTempBagPos(engine::Vector2{1000, 600});
    // Checked first because the projection returns an optional that is dereferenced below.
    ASSERT_TRUE(SceneUtil::worldToScreenPoint(t.ctx(), {0, 0, 500}));
    t.bus().dispatchEvent(Event::TEMP_BAG_DROP_CHANGE, drops);
    // Three and not six: the drops sent before the bag position was known are not made up for.
    ASSERT_EQ(root->flyingEffects().size(), 3u);
    const engine::Vector2 start = root->flyingEffects()[0]->getScreenPosition();
    const engine::Vector2 centre = *SceneUtil::worldToScreenPoint(t.ctx(), {0, 0, 500});
    for (const auto& fx : root->flyingEffects()) {
        EXPECT_EQ(fx->getScreenPosition(), start);
    }
    // The horizontal scatter, 0 to 100 to the right of the projected drop point, is chosen once
    // per record, so its three effects share one start.
    EXPECT_GE(start.x - centre.x, 0);
    EXPECT_LE(start.x - centre.x, 100);
    // Each lands within 0.8 to 2 seconds.
    t.advance(0.75);
    // 0.75 s is just short of the quickest landing. The next step brings the total to 2.05 s, past
    // the slowest.
    EXPECT_EQ(root->flyingEffects().size(), 3u);
    t.advance(1.3);
    EXPECT_TRUE(root->flyingEffects().empty());
}

TEST_F(MainUIFlightTest, AnItemFlightWithoutASpeedTakesOneSecond) {
    FlyPropsRecord record;
    record.tid = kItem;
    record.endPos = {200, 200};
    t.bus().dispatchEvent(Event::FLY_PROPS, record);
    // Checked on both sides of one second, at 0.9 s and 1.1 s.
    t.advance(0.9);
    EXPECT_EQ(root->flyingIconCount(), 1u);
    t.advance(0.2);
    EXPECT_EQ(root->flyingIconCount(), 0u);
    // A restart leaves no root: later drops are not flown.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    t.ui().destroyAllTopUI();
    // With a bag position set, the missing root is what the drop event has to cope with.
    t.module<MainUIManager>().setTempBagPos(engine::Vector2{1000, 600});
    t.bus().dispatchEvent(Event::TEMP_BAG_DROP_CHANGE, std::vector<TempBagDrop>{{0, 500, {1}}});
    EXPECT_EQ(t.module<MainUIController>().getView(), nullptr);
}

} // namespace
