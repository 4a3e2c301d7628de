/*
 * Checks the bar at the bottom of the main screen: the experience fill, the network and battery
 * marks and the clock. Experience flows from the role's values through the view to the progress
 * bar, whose value changes are recorded so that drops to 0 can be counted. Time moves only by
 * advance(), so the fills can be sampled between their steps. The network and battery come from
 * the host bridge, and the platform is chosen when the kit is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/mainui/view/MainBottomView.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "support/client/ClientFixture.h"

namespace {

// A plain struct instead of a test fixture, so a test can pick the platform or build a new client
// for each of its cases.
struct BottomKit {
    // Declared first because role is a reference into one of its modules.
    ClientFixture t;
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    MainBottomView* view = nullptr;
    std::vector<double> values;
    // Declared after values and so destroyed before it: the connected handler appends to that
    // vector.
    engine::ScopedConnection watch;

    explicit BottomKit(const std::string& platform = "Windows")
        : t(FixtureOptions{.platform = platform}, Start::NoWindows) {}
    // The role's numbers are set before the view opens, so they count as its starting state and
    // not as a gain to animate.
    void open(int64_t level, int64_t exp, int64_t needed) {
        role.setLevel(level);
        role.setExp(exp);
        role.setMaxExp(needed);
        view = t.ui().open<MainBottomView>();
        // Connected only after the view is open. The value set on activation is therefore not
        // recorded, and resets() counts later drops alone.
        watch = bar().connect(engine::WidgetEvents::ValueChanged,
                              [this](const engine::WidgetEvent&) { values.push_back(bar().getValue()); });
    }
    engine::ProgressBar& bar() { return *view->getExpBar(); }
    engine::Widget& w(const std::string& name) { return *view->getWidget(name); }
    std::string text(const std::string& name) { return view->getWidget<engine::Label>(name)->getText(); }
    // Compares with exactly 0.0, so it finds the times the bar was put back to empty, not a fill
    // that is merely near it.
    size_t resets() const { return static_cast<size_t>(std::count(values.begin(), values.end(), 0.0)); }
    // Picks the flash by its effect file, so other children of the area don't count.
    std::vector<engine::Widget*> flashes() {
        std::vector<engine::Widget*> out;
        for (const auto& c : w("effectArea").getChildren()) {
            auto* e = dynamic_cast<engine::EffectView*>(c.get());
            if (e && e->getEffectFile().find("main/ui_exp_flash") != std::string::npos) {
                out.push_back(c.get());
            }
        }
        return out;
    }
    // Reads the four marks named prefix1 to prefix4; entry 0 of the result belongs to mark 1.
    std::vector<bool> visible(const std::string& prefix) {
        std::vector<bool> out;
        for (int i = 1; i <= 4; ++i) {
            out.push_back(w(prefix + std::to_string(i)).isVisible());
        }
        return out;
    }
};

TEST(MainBottomViewTest, TheExperienceFraction) {
    struct Case {
        int64_t exp, needed;
        double want;
    };
    // A need of 0 is the top level: a full bar rather than a division by zero.
    const std::vector<Case> cases{{30, 100, 30}, {150, 100, 100}, {0, 100, 0}, {5, 0, 100}, {0, -1, 100}};
    // The result is a percentage: 30 of 100 gives 30, and 150 of 100 is held at 100. A negative
    // need is treated like 0 and gives a full bar.
    for (const Case& c : cases) {
        EXPECT_EQ(MainBottomView::expFraction(c.exp, c.needed), c.want) << c.exp << "/" << c.needed;
    }
    // Pairs of levels gained and speed. One and four levels both give 50, five jump to 200, then
    // each further level adds 100 up to 500 at eight; twenty levels still give 500.
    const std::vector<std::pair<int64_t, double>> speeds{{1, 50},  {4, 50},  {5, 200}, {6, 300},
                                                         {7, 400}, {8, 500}, {20, 500}};
    for (const auto& [gained, speed] : speeds) {
        EXPECT_EQ(MainBottomView::fillSpeed(gained), speed) << gained;
    }
}

TEST(MainBottomViewTest, ActivationSetsTheBarAtOnce) {
    for (const auto& [exp, needed, want] :
         std::vector<std::tuple<int64_t, int64_t, double>>{{150, 100, 100}, {7, 0, 100}, {30, 100, 30}}) {
        // A new client for each case, so every value is seen on a first activation. The bar must
        // stand at its value without an animation or a flash.
        BottomKit k;
        k.open(10, exp, needed);
        EXPECT_EQ(k.bar().getValue(), want) << exp << "/" << needed;
        EXPECT_FALSE(k.bar().isAnimating());
        EXPECT_TRUE(k.flashes().empty());
    }
}

TEST(MainBottomViewTest, AGainFlashesWhereTheFillEndsAndAnimates) {
    BottomKit k;
    k.open(10, 30, 100);
    k.role.setExp(45);
    ASSERT_EQ(k.flashes().size(), 1u);
    // The flash sits where the old fill ends, not at the new value: 30% of the width of 1280 is
    // 384, plus 35 gives 419.
    EXPECT_EQ(k.flashes()[0]->getPositionX(), 1280 * 0.3 + 35);
    EXPECT_EQ(k.flashes()[0]->getPositionY(), 2);
    EXPECT_EQ(k.bar().getTargetValue(), 45);
    // Right after the gain only the target has moved to 45. The value still stands at 30 and
    // climbs as time advances.
    EXPECT_EQ(k.bar().getValue(), 30);
    k.t.advance(0.1);
    EXPECT_GT(k.bar().getValue(), 30);
    EXPECT_LT(k.bar().getValue(), 45);
    k.t.advance(1);
    EXPECT_EQ(k.bar().getValue(), 45);
    EXPECT_FALSE(k.bar().isAnimating());
}

TEST(MainBottomViewTest, AGainWithinTheSameRoundedPercentDoesNotMoveTheBar) {
    BottomKit k;
    k.open(10, 303, 1000);
    // 303 of 1000 is 30.3% and 308 is 30.8%; both round down to 30, so the bar keeps 30.3 and
    // doesn't follow the small gain.
    k.role.setExp(308);
    EXPECT_FALSE(k.bar().isAnimating());
    k.t.advance(0.5);
    EXPECT_DOUBLE_EQ(k.bar().getValue(), 30.3);
}

TEST(MainBottomViewTest, OneLevelUpFillsThenShowsTheNewFractionFromZero) {
    BottomKit k;
    k.open(10, 80, 100);
    k.role.setLevel(11);
    k.role.setMaxExp(200);
    // Read only after both the level and the new need are set. The bar first aims at 100 to finish
    // the old level; 80 of 200 makes the new fraction 40.
    EXPECT_EQ(k.bar().getTargetValue(), 100);
    EXPECT_EQ(k.bar().getAnimationSpeed(), 50);
    EXPECT_EQ(k.resets(), 0u);
    k.t.advance(0.25);
    EXPECT_EQ(k.resets(), 1u) << "above the new fraction it drops first";
    EXPECT_EQ(k.bar().getTargetValue(), 40);
    k.t.advance(2);
    EXPECT_EQ(k.bar().getValue(), 40);
    EXPECT_EQ(k.resets(), 1u);
}

TEST(MainBottomViewTest, SixLevelsPlaySixFillsAFifthOfASecondApart) {
    BottomKit k;
    k.open(10, 80, 100);
    k.role.setLevel(16);
    k.role.setMaxExp(200);
    EXPECT_EQ(k.bar().getAnimationSpeed(), 300);
    // The first fill runs from the current value, the five others from 0.
    const std::vector<size_t> resetsAt{0, 1, 2, 3, 4, 5};
    // Moves the samples to 0.1 s, 0.3 s and so on up to 1.1 s, halfway between steps 0.2 s apart,
    // so a small timing error can't change a count.
    k.t.advance(0.1);
    for (size_t i = 0; i < resetsAt.size(); ++i) {
        EXPECT_EQ(k.resets(), resetsAt[i]) << i;
        if (i > 0) {
            EXPECT_EQ(k.bar().getTargetValue(), 100) << i;
        }
        k.t.advance(0.2);
    }
    // Then the update to the new fraction, from 0 again.
    EXPECT_EQ(k.resets(), 6u);
    // The loop ends at 1.3 s, after the sixth drop. One more second lets the last fill reach 40,
    // still at the speed of 300 chosen for six levels.
    k.t.advance(1);
    EXPECT_EQ(k.bar().getValue(), 40);
    EXPECT_EQ(k.bar().getAnimationSpeed(), 300);
}

TEST(MainBottomViewTest, WindowsShowsWifiWithFourBarsAndAFullBattery) {
    BottomKit k;
    // No notice is sent here, so these are the values the view shows on Windows by default.
    k.open(10, 0, 100);
    EXPECT_TRUE(k.w("wifiArea").isVisible());
    EXPECT_FALSE(k.w("mobileArea").isVisible());
    EXPECT_EQ(k.visible("imgWifi"), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(k.text("labBattery"), "100%");
    EXPECT_EQ(k.view->getWidget<engine::ProgressBar>("batteryPb")->getValue(), 100);
}

TEST(MainBottomViewTest, ThePhonesNetworkAndBatteryFollowItsNotices) {
    BottomKit k("Android");
    engine::HostBridge& host = k.t.engine().host();
    // Sent before the view opens, so it must read the host's present state on activation and not
    // wait for the next notice.
    host.changeNetLevel(2);
    host.changeBatteryLevel(35);
    k.open(10, 0, 100);
    EXPECT_TRUE(k.w("wifiArea").isVisible());
    EXPECT_EQ(k.visible("imgWifi"), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(k.text("labBattery"), "35%");
    // Changes only the kind of network. The level of 2 has to carry over to the mobile marks
    // without being sent again.
    host.changeNetType(2);
    EXPECT_FALSE(k.w("wifiArea").isVisible());
    EXPECT_TRUE(k.w("mobileArea").isVisible());
    EXPECT_EQ(k.visible("imgMobile"), (std::vector<bool>{true, true, false, false})) << "the bars stay as they were";
    host.changeNetLevel(0);
    EXPECT_EQ(k.visible("imgMobile"), (std::vector<bool>{false, false, false, false}));
    host.changeBatteryLevel(20);
    EXPECT_EQ(k.text("labBattery"), "20%");
}

TEST(MainBottomViewTest, TheClockShowsHoursAndMinutesAndStopsWithTheView) {
    BottomKit k;
    k.open(10, 0, 100);
    const std::string shown = k.text("labTime");
    // Only the form of the time is checked, two digits on either side of a colon, as the time
    // itself depends on when the test runs.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[2], ':');
    EXPECT_EQ(k.view->timerCount(), 1u);
    k.role.setLevel(12);
    k.role.setMaxExp(300);
    // The clock's timer plus the pending step of the level-up. Closing the view in the middle of
    // that step must stop both.
    EXPECT_EQ(k.view->timerCount(), 2u);
    k.t.ui().close(MainBottomView::kModuleName);
    EXPECT_EQ(k.view->timerCount(), 0u);
}

} // namespace
