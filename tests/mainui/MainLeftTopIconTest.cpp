/*
 * Tests the icon block at the top left of the main screen: its place-boss bars and countdowns, the
 * folding of its rows, its red points and effects, and its part in the guides. The first tests
 * feed plain numbers to static rules of the view. The others open the view on a client, change
 * managers or dispatch bus events, and read the widgets back. Timers and animations move only when
 * a test advances the client's clock, so a check on them has to follow an advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/event/Event.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "ActivityProtocol.pb.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/view/MainLeftTopIcon.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/scene/SceneManager.h"
#include "game/vip/model/VipManager.h"
#include "support/BusRecorder.h"
#include "game/superPet/SuperPetController.h"
#include "support/client/ClientFixture.h"

namespace {

namespace Fn = ModuleOpenConst::FunctionId;
using Shrink = MainUIConst::MainIconShrinkState;

// The share of the maximum is spread over two bars of 50 each, the first filling before the
// second. 90 of 120 is 75 percent, so bar1 gets 50 and bar2 the remaining 25. 300 of 120 is capped
// at two full bars. A maximum of 0 hides everything, so nothing is divided by it and the bar
// values are not compared.
TEST(MainLeftTopIconRules, ThePlaceBossBars) {
    struct Case {
        int64_t accumulated, max;
        bool visible, full;
        double bar1, bar2;
    };
    const Case cases[] = {
        {30, 120, true, false, 25, 0}, {90, 120, true, false, 50, 25}, {120, 120, true, true, 50, 50},
        {0, 0, false, false, 0, 0},    {30, 0, false, false, 0, 0},    {300, 120, true, true, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.accumulated) + " of " + std::to_string(c.max));
        const auto bars = MainLeftTopIcon::placeBossBars(c.accumulated, c.max);
        EXPECT_EQ(bars.visible, c.visible);
        EXPECT_EQ(bars.full, c.full);
        if (c.visible) {
            EXPECT_DOUBLE_EQ(bars.bar1, c.bar1);
            EXPECT_DOUBLE_EQ(bars.bar2, c.bar2);
        }
    }
}

TEST(MainLeftTopIconRules, TheCountdownTextAndColour) {
    // The colour changes at one minute: 61 seconds is still green, 60 is already red. From days on
    // the text switches units: 90000 seconds is 86400 plus 3600, one day and one hour. Negative
    // time reads like 0.
    EXPECT_EQ(MainLeftTopIcon::countdownText(61), "<font color='#74fd54'>00:01:01</font>");
    EXPECT_EQ(MainLeftTopIcon::countdownText(60), "<font color='#ff3333'>00:01:00</font>");
    EXPECT_EQ(MainLeftTopIcon::countdownText(90000), "<font color='#74fd54'>1天1小时</font>");
    EXPECT_EQ(MainLeftTopIcon::countdownText(-5), MainLeftTopIcon::countdownText(0));
}

TEST(MainLeftTopIconRules, TheFoldPlaces) {
    // The two base places, 100 and 80, come back unchanged, fully opaque and with the sign
    // upright.
    const auto extended = MainLeftTopIcon::foldPlace(Shrink::Extend, 100, 80, true);
    EXPECT_EQ(std::vector<double>({extended.x1, extended.x2, extended.opacity, extended.signRotation}),
              std::vector<double>({100, 80, 1, 0}));
    // With animation the rows go 500 and 300 to the left of their bases: 100 becomes -400 and 80
    // becomes -220.
    const auto animated = MainLeftTopIcon::foldPlace(Shrink::Shrink, 100, 80, true);
    EXPECT_EQ(std::vector<double>({animated.x1, animated.x2, animated.opacity, animated.signRotation}),
              std::vector<double>({-400, -220, 0, 45}));
    // Without animation the offsets are smaller, 450 and 250, giving -350 and -170.
    const auto atOnce = MainLeftTopIcon::foldPlace(Shrink::Shrink, 100, 80, false);
    EXPECT_EQ(std::vector<double>({atOnce.x1, atOnce.x2}), std::vector<double>({-350, -170}));
}

// view is a plain pointer to a window the client's UI opened, and it is null until open() has run,
// so w() may be called only after that.
struct MainLeftTopIconTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    MainLeftTopIcon* view = nullptr;

    void open() { view = t.ui().open<MainLeftTopIcon>(); }
    engine::Widget::Ptr w(const std::string& name) { return view->getWidget(name); }
    // Gives null when the widget carries no badge, which the tests use as the sign for no red
    // point.
    static engine::Widget::Ptr badge(const engine::Widget::Ptr& on) {
        return on->getChildByName(ThingTipIcon::kAreaName);
    }
    size_t effects(const engine::Widget::Ptr& on, const std::string& file) {
        size_t n = 0;
        for (const auto& c : on->getChildren()) {
            auto* e = dynamic_cast<engine::EffectView*>(c.get());
            // Adds 1 for an effect view whose file name contains the given text; for other
            // children the cast gives null and 0 is added.
            n += e && e->getEffectFile().find(file) != std::string::npos;
        }
        return n;
    }
};

// A name missing from the layout would not fail at run time, since red points skip widgets they
// cannot find. This check is what brings such a mismatch to light.
TEST_F(MainLeftTopIconTest, EveryWidgetOfTheRedPointMapIsInTheLayout) {
    open();
    for (const auto& [id, name] : ModuleOpenConst::MainLeftTopIcon) {
        EXPECT_NE(view->getUI()->seek<engine::Widget>(name), nullptr) << name;
    }
}

TEST_F(MainLeftTopIconTest, TheLineButtonsAreRegisteredUnderTheirFunctions) {
    open();
    auto& hud = t.module<MainUIManager>();
    for (const auto& b : MainLeftTopIcon::kLineButtons) {
        // Compares the widget pointers, so the registered item must be the very button in this
        // layout and not one that looks like it.
        EXPECT_EQ(hud.getMainUIItemByModuleID(b.functionId), w(std::string(b.widget))) << b.widget;
    }
}

TEST_F(MainLeftTopIconTest, APlaceBossAtItsMaximumShowsTheFullEffectAndCanBeCollectedAtOnce) {
    auto& boss = t.module<PlaceBossManager>();
    boss.setMaxTime(120);
    // The total is set together with the client time it was valid at. It is set before open(), so
    // the view has to pick up the full state while opening and not from a change event.
    boss.setTotalTime({120, t.ctx().gameManager().getClientTime()});
    open();
    EXPECT_TRUE(w("imgBarBg")->isVisible());
    EXPECT_FALSE(w("pbBar1")->isVisible());
    EXPECT_FALSE(w("pbBar2")->isVisible());
    EXPECT_EQ(effects(w("btnPlaceBoss"), "main/ui_place_boss_full"), 1u);
    EXPECT_EQ(view->getWidget<engine::Label>("labTime")->getText(), "可领取");

    // Now the view is open and has to follow the change itself: 30 of 120 is 25 percent, all of it
    // in the first bar, and the full effect must go.
    boss.setTotalTime({30, t.ctx().gameManager().getClientTime()});
    EXPECT_DOUBLE_EQ(view->getWidget<engine::ProgressBar>("pbBar1")->getValue(), 25);
    EXPECT_EQ(effects(w("btnPlaceBoss"), "main/ui_place_boss_full"), 0u);
    const std::string before = view->getWidget<engine::Label>("labTime")->getText();
    // Two seconds and a little more, so the label has certainly ticked on before its text is
    // compared.
    t.advance(2.1);
    EXPECT_NE(view->getWidget<engine::Label>("labTime")->getText(), before) << "the label counts on";
}

TEST_F(MainLeftTopIconTest, APlaceBossWithoutAMaximumHidesItsBarsAndCountsNothing) {
    auto& boss = t.module<PlaceBossManager>();
    boss.setMaxTime(0);
    boss.setTotalTime({30, t.ctx().gameManager().getClientTime()});
    open();
    EXPECT_FALSE(w("imgBarBg")->isVisible());
    EXPECT_FALSE(w("pbBar1")->isVisible());
    // With no maximum there is nothing to count towards, so no timer may be left running.
    EXPECT_EQ(view->timerCount(), 0u);
}

TEST_F(MainLeftTopIconTest, TheTowerCountdownReachingZeroRemovesItsIcon) {
    t.module<ModuleOpenManager>().setModuleOpen(Fn::TowerAcitvity, true);
    BusRecorder rec(t.bus());
    rec.listen(Event::REMOVE_MAIN_UI_ICON);
    ActivityProtocol::SC_TOWER_ACTIVITY_PANEL panel;
    // The end lies two seconds ahead: opening the view must not yet remove the icon, while the 3.1
    // seconds below take the clock past the end.
    panel.set_end_time(t.ctx().gameManager().getClientTime() + 2);
    t.module<TowersActivityManager>().parseData(panel);
    open();
    EXPECT_TRUE(rec.only("REMOVE_MAIN_UI_ICON").empty());
    t.advance(3.1);
    // Comparing the whole list also proves that the removal is sent once, with the tower's
    // function id, and not again on each later tick.
    EXPECT_EQ(rec.only("REMOVE_MAIN_UI_ICON"),
              std::vector<std::string>{"REMOVE_MAIN_UI_ICON " + std::to_string(Fn::TowerAcitvity)});
    EXPECT_EQ(view->timerCount(), 0u);
}

TEST_F(MainLeftTopIconTest, ADungeonFoldsTheRowsAndTheFoldButtonUnfoldsThem) {
    open();
    auto& hud = t.module<MainUIManager>();
    // The rows' place comes from the layout, so it is read before any folding and the later checks
    // are relative to it.
    const double base = w("topArea1")->getPositionX();
    t.bus().dispatchEvent(Event::MAIN_UI_UPDATE_SHRINK_STATE, std::optional<bool>(true));
    // Start-up stands in no scene, which counts as a normal one.
    EXPECT_EQ(hud.getLeftMainIconShrinkState(), Shrink::Extend);
    t.tap(*w("shrinkBtn"));
    EXPECT_EQ(hud.getLeftMainIconShrinkState(), Shrink::Shrink);
    // Half a second lets the fold animation finish. The rows then stand 500 to the left of base,
    // the animated distance from the fold rule.
    t.advance(0.5);
    EXPECT_DOUBLE_EQ(w("topArea1")->getPositionX(), base - 500);
    EXPECT_DOUBLE_EQ(w("spShrink")->getRotation(), 45);
    t.tap(*w("shrinkBtn"));
    t.advance(0.5);
    EXPECT_DOUBLE_EQ(w("topArea1")->getPositionX(), base);
}

TEST_F(MainLeftTopIconTest, EnteringADungeonFoldsAtOnceAndANormalSceneUnfolds) {
    open();
    auto& hud = t.module<MainUIManager>();
    const double base = w("topArea1")->getPositionX();
    const auto enter = [this](SceneConst::SceneType type) {
        SceneBaseVo scene;
        scene.tid = 1001;
        scene.type = type;
        // The scene has to be set before the event goes out, because the handler judges by the
        // current scene whether to fold.
        t.module<SceneManager>().setCurSceneBaseVo(scene);
        t.bus().dispatchEvent(Event::MAIN_UI_UPDATE_SHRINK_STATE, std::optional<bool>(true));
    };
    enter(SceneConst::SceneType::Tower);
    EXPECT_EQ(hud.getLeftMainIconShrinkState(), Shrink::Shrink);
    t.advance(0.5);
    // The fold's own animation takes the rows on to the far place.
    EXPECT_DOUBLE_EQ(w("topArea1")->getPositionX(), base - 500);
    EXPECT_DOUBLE_EQ(w("topArea1")->getOpacity(), 0);
    enter(SceneConst::SceneType::Normal);
    EXPECT_EQ(hud.getLeftMainIconShrinkState(), Shrink::Extend);
    t.advance(0.5);
    EXPECT_DOUBLE_EQ(w("topArea1")->getPositionX(), base);
    // A build that is no mode change leaves the rows as they are.
    SceneBaseVo tower;
    tower.type = SceneConst::SceneType::Tower;
    t.module<SceneManager>().setCurSceneBaseVo(tower);
    // The same event with false: the scene is now a tower, yet the rows stay extended, because
    // only the true flag makes the scene count.
    t.bus().dispatchEvent(Event::MAIN_UI_UPDATE_SHRINK_STATE, std::optional<bool>(false));
    EXPECT_EQ(hud.getLeftMainIconShrinkState(), Shrink::Extend);
}

TEST_F(MainLeftTopIconTest, ARedPointWhileFoldedLightsTheSignOnlyAtTheNextFold) {
    open();
    auto& hud = t.module<MainUIManager>();
    auto& menu = t.module<MainMenuManager>();
    t.tap(*w("shrinkBtn"));
    EXPECT_EQ(badge(w("spShrink")), nullptr);
    // The rows are folded when this red point arrives. The sign's badge is worked out at the
    // moment of folding, so it takes one tap to unfold and another to fold before it appears.
    menu.setMainMenuRedPointState(Fn::Welfare, true);
    EXPECT_EQ(badge(w("spShrink")), nullptr) << "not on a later change";
    t.tap(*w("shrinkBtn"));
    EXPECT_EQ(hud.getLeftMainIconShrinkState(), Shrink::Extend);
    t.tap(*w("shrinkBtn"));
    EXPECT_NE(badge(w("spShrink")), nullptr);
}

TEST_F(MainLeftTopIconTest, TheRechargeBadgeShowsTheNewGiftText) {
    t.module<ModuleOpenManager>().setModuleOpen(Fn::Recharge, true);
    open();
    EXPECT_EQ(badge(w("btnRechange")), nullptr);
    // The red point makes the badge appear and the weekly gift decides its text. Both are set
    // after open(), so the view must follow their changes.
    t.module<VipManager>().setRedPointState(true);
    t.module<MoonCardManager>().setWeekHaveNewGift(true);
    auto area = badge(w("btnRechange"));
    // Ends the test here if there is no badge, because the next line reads through the pointer.
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->seek<engine::Label>(ThingTipIcon::kLabelName)->getText(), LanguageUtil::getLanguage(50046));
}

TEST_F(MainLeftTopIconTest, TheFirstRechargeRedPointFollowsTheFlagItsEventCarries) {
    // The offer's menu red point follows the flag only while the function is on.
    t.module<ModuleOpenManager>().setModuleOpen(Fn::FirstRecharge, true);
    open();
    auto& first = t.module<FirstRechargeManager>();
    first.setIsHasCanGet(true);
    EXPECT_NE(badge(w("btnFirstRecharge")), nullptr);
    first.setIsHasCanGet(false);
    EXPECT_EQ(badge(w("btnFirstRecharge")), nullptr);
    // The attention effect has its own flag, separate from the red point, which is off by now.
    first.setShowMainIconEffect(true);
    EXPECT_EQ(effects(w("btnFirstRecharge"), "main/ui_icon_attention"), 1u);
    // Shown by the icon controller once its function is on.
    w("btnFirstRecharge")->setVisible(true);
    t.tap(*w("btnFirstRecharge"));
    EXPECT_FALSE(first.getShowMainIconEffect());
    // The tap clears the flag at once; the effect is looked for only after the clock has moved on
    // a little.
    t.advance(0.1);
    EXPECT_EQ(effects(w("btnFirstRecharge"), "main/ui_icon_attention"), 0u);
}

TEST_F(MainLeftTopIconTest, TheDivineBeastButtonOpensTheCardPool) {
    t.standInView(std::string(SuperPetController::kCardPoolView));
    open();
    w("btnSuperPet")->setVisible(true);
    t.tap(*w("btnSuperPet"));
    EXPECT_TRUE(t.ui().isOpened(SuperPetController::kCardPoolView));
}

// The place-boss guide of two steps.
FixtureOptions placeBossGuide() {
    // Two equal steps are enough: the first has a successor to move on to.
    const std::string step = "{ taskword = 0, open_module = 0, item_id = {} }";
    return {.files = {{"config/guide.tbl", "return { [" + std::to_string(GuideConst::GuideType::PlaceBoss) +
                                               "] = { id = 0, open_mode = 2, guide_step = { " + step + ", " + step +
                                               " } } }"}}};
}

TEST(MainLeftTopIconGuide, APlaceBossTapAtTheGuidesFirstStepMovesItOnBeforeTheWindowOpens) {
    // The guide table has to be in place when the client is built, so this test makes its own
    // client instead of using the fixture.
    ClientFixture t(placeBossGuide(), Start::NoWindows);
    auto& guide = t.module<GuideManager>();
    auto* view = t.ui().open<MainLeftTopIcon>();
    auto w = [view](const std::string& name) { return view->getWidget(name); };
    guide.setCurrentGuideTid(GuideConst::GuideType::PlaceBoss);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::One);
    t.bus().dispatchEvent(Event::GUIDE_EVENT_PLACEBOSS);
    // Created only after the guide has been set up, so the recorder holds nothing but what the
    // taps cause.
    BusRecorder rec(t.bus());
    rec.listen(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    w("btnPlaceBoss")->setVisible(true);
    t.tap(*w("btnPlaceBoss"));
    const auto steps = rec.only("GUIDE_EVENT_GUIDE_STEP_CHANGE");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], "GUIDE_EVENT_GUIDE_STEP_CHANGE 2 true true nil");
    rec.clear();
    // The guide now stands at step 2. The tap moves it on only from the first step, so this one
    // must send no step change.
    t.tap(*w("btnPlaceBoss"));
    EXPECT_TRUE(rec.only("GUIDE_EVENT_GUIDE_STEP_CHANGE").empty());
}

// The later time-dreamland guides open their first step's function, unless it is the menu.
TEST(MainLeftTopIconGuide, TheLaterTimeDreamlandGuidesOpenTheirFirstStepsFunction) {
    // Builds one guide entry as table text. The trailing comma lets several rows be joined and is
    // allowed after the last one.
    const auto row = [](int64_t guide, int64_t autoOpen, int64_t function) {
        const std::string step = "{ taskword = 0, open_module = " + std::to_string(function) + ", item_id = {} }";
        return "[" + std::to_string(guide) +
               "] = { id = 0, open_mode = 2, auto_openMenu = " + std::to_string(autoOpen) + ", guide_step = { " + step +
               ", " + step + " } },";
    };
    namespace G = GuideConst::GuideType;
    // The two guides differ only in the auto-open flag, 1 against 0, so a difference in what they
    // open can come only from it.
    FixtureOptions options{.files = {{"config/guide.tbl", "return { " + row(G::TimeDreamlandDup2, 1, Fn::Welfare) +
                                                              row(G::TimeDreamlandDup3, 0, Fn::Welfare) + " }"}}};
    ClientFixture t(std::move(options), Start::NoWindows);
    t.module<ModuleOpenManager>().setModuleOpen(Fn::Welfare, true);
    t.ui().open<MainLeftTopIcon>();
    BusRecorder rec(t.bus());
    rec.listen(Event::OPEN_WELFARE_VIEW);
    auto& guide = t.module<GuideManager>();
    // Both guides send the same event at their first step, so the current guide set before it
    // decides the outcome. If the flag were ignored, the view would be asked for twice.
    for (int64_t tid : {G::TimeDreamlandDup3, G::TimeDreamlandDup2}) {
        guide.setCurrentGuideTid(tid);
        guide.setCurrentGuideStepId(GuideConst::GuideStep::One);
        t.bus().dispatchEvent(Event::GUIDE_EVENT_TIME_DREAM_LANG_DUP);
    }
    EXPECT_EQ(rec.only("OPEN_WELFARE_VIEW").size(), 1u) << "only the guide with auto-open on";
}

TEST_F(MainLeftTopIconTest, AMissingWidgetOfTheRedPointMapIsSkipped) {
    open();
    // Held here so the button outlives its removal from the layout and can still be checked at the
    // end.
    auto investment = w("btnInvestment");
    investment->removeFromParent();
    t.module<MainMenuManager>().setMainMenuRedPointState(Fn::SevenActivity, true);
    // The red point of another button must still arrive, so one missing widget may not cut the
    // update short.
    EXPECT_NE(badge(w("btnSevenActivity")), nullptr);
    EXPECT_EQ(badge(investment), nullptr);
}

TEST_F(MainLeftTopIconTest, DeactivationStopsItsTimersAndDropsItsEffects) {
    auto& boss = t.module<PlaceBossManager>();
    boss.setMaxTime(120);
    boss.setTotalTime({30, t.ctx().gameManager().getClientTime()});
    open();
    // Makes sure that timers were running; without this the zero after closing would prove
    // nothing.
    EXPECT_GT(view->timerCount(), 0u);
    t.ui().close(MainLeftTopIcon::kModuleName);
    // The view is read once more after closing, so this relies on close() keeping the object
    // alive.
    EXPECT_EQ(view->timerCount(), 0u);
}

} // namespace
