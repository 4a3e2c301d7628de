/*
 * Covers the smaller window bases, the input mask, the combat power pop-up's placement and the
 * scaling of UI effects. The SmallBases tests register the test windows first, then open them by
 * name, tap or set titles, and inspect widgets and the list of opened windows. Sizes and durations
 * expected here come from the layouts and from the resources windowBasesRes() supplies. The two
 * effect tests at the end need no windows and query UIEffectManager directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowBases.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Picture.h"
#include "game/effect/UIEffectManager.h"
#include "game/mainui/view/MainUIView.h"
#include "support/BusRecorder.h"
#include "support/ErrorText.h"

namespace {

struct SmallBases : ::testing::Test {
    ClientFixture t{windowBasesRes(), Start::NoWindows};
    // Runs before each test body, since the names opened there are unknown to the client until
    // they have been entered.
    void SetUp() override { addWindowBaseViews(t); }
    // Counts direct children alone, telling the title glow from other effects by its file.
    static size_t glows(const engine::Widget& title) {
        size_t n = 0;
        for (const auto& c : title.getChildren()) {
            auto* e = dynamic_cast<const engine::EffectView*>(c.get());
            // The conditional binds more loosely than &&, so the whole conjunction picks 1 or 0,
            // and a child that is no effect stops at the null pointer.
            n += e && e->getEffectFile() == "ui/interface/common/ui_title_glow.effect" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SmallBases, TheSuccessPopUpGlowsAtItsTitleCentreOnEveryOpening) {
    auto* popup = dynamic_cast<T105Window*>(t.ui().open("T105"));
    ASSERT_NE(popup, nullptr);
    auto title = popup->getWidget<engine::Picture>("imgBaseTitle");
    ASSERT_EQ(glows(*title), 1u);
    // The title is 400 by 100, so its centre is (200, 50).
    EXPECT_EQ(title->getChildren()[0]->getPosition(), (engine::Vector2{200, 50}));
    t.ui().close("T105");
    // One frame runs between closing and counting; the title pointer taken earlier keeps the
    // widget readable meanwhile.
    t.frames(1);
    EXPECT_EQ(glows(*title), 0u) << "the glow goes with the window";
    // The same window object comes back, so title still refers to the live widget.
    ASSERT_EQ(t.ui().open("T105"), popup);
    EXPECT_EQ(glows(*title), 1u) << "a fresh glow";
    // The glow effect is declared with a duration of 0.5 s, so 0.6 s takes it past its end.
    t.advance(0.6);
    EXPECT_EQ(glows(*title), 0u);
}

TEST_F(SmallBases, TheSuccessPopUpTitleKeepsItsSizeTheSmallWindowsTitleTakesItsImage) {
    auto* popup = dynamic_cast<T105Window*>(t.ui().open("T105"));
    popup->setTitle("wide");
    auto title = popup->getWidget<engine::Picture>("imgBaseTitle");
    EXPECT_EQ(title->getTexture(), "image/baseViewTTitle/wide.png");
    // The image is 500 by 90, yet the title stays 400 by 100; in T103 and T104 below the same
    // image sets the size.
    EXPECT_EQ(title->getSize(), (engine::Size{400, 100}));
    popup->setBgHeight(420);
    EXPECT_EQ(popup->getWidget("baseArea")->getSize(), (engine::Size{600, 420}));

    for (const char* name : {"T103", "T104"}) {
        SCOPED_TRACE(name);
        View* w = t.ui().open(name);
        ASSERT_NE(w, nullptr);
        // The two bases are tried in turn, as setTitle is reached through the concrete base and
        // not through View.
        if (auto* small = dynamic_cast<BaseViewT103*>(w)) {
            small->setTitle("wide");
        } else {
            dynamic_cast<BaseViewT104*>(w)->setTitle("wide");
        }
        EXPECT_EQ(w->getWidget("imgTitle")->getSize(), (engine::Size{500, 90}));
        t.tap(*w->getWidget("btnClose"));
        EXPECT_FALSE(t.ui().isOpened(name));
    }
    // This layout has no close button, and the error surfaces while opening, not at the first tap.
    EXPECT_EQ(errorOf([&] { t.ui().open("T103Bare"); }), "the widget is nil!");
}

TEST_F(SmallBases, ATapOnTheSettlementPanelsBackgroundClosesItAndOnThePanelDoesNot) {
    View* panel = t.ui().open("Settlement");
    ASSERT_NE(panel, nullptr);
    auto bg = panel->getWidget("bg");
    EXPECT_EQ(bg->getParamInt("scale_disabled"), 1);
    ASSERT_NE(panel->getModalBg(), nullptr);
    EXPECT_TRUE(panel->getModalBg()->isVisible());
    EXPECT_DOUBLE_EQ(panel->getModalBg()->getOpacity(), 0.75);
    // The tap on the panel has to come first, because the next one closes the window.
    t.tap(*bg);
    EXPECT_TRUE(t.ui().isOpened("Settlement"));
    t.tap(20, 20);
    EXPECT_FALSE(t.ui().isOpened("Settlement"));
}

TEST_F(SmallBases, DisablingInputTwiceOpensTheMaskOnceAndEnablingClosesIt) {
    // The recorder must exist before input is disabled, or it would miss the announcement.
    BusRecorder opened(t.bus(), Event::OPEN_UI_LIST_CHANGE);
    Input& input = t.game().input();
    input.setEnable(false);
    input.setEnable(false);
    EXPECT_EQ(opened.only("OPEN_UI_LIST_CHANGE \"MaskView\""),
              (std::vector<std::string>{"OPEN_UI_LIST_CHANGE \"MaskView\""}));
    EXPECT_TRUE(t.ui().isOpened("MaskView"));
    // One enable undoes two disables: the calls are not counted against each other.
    input.setEnable(true);
    EXPECT_FALSE(t.ui().isOpened("MaskView"));
}

TEST_F(SmallBases, WhichWindowsPlaceTheCombatPowerPopUp) {
    struct Case {
        const char* window;
        std::optional<int> type;
    };
    // An empty optional means the window gives no placement, which is distinct from any number.
    const Case cases[] = {{"Fs", 1},
                          {"T101", 1},
                          {"T102", 1},
                          {"T103", 1},
                          {"T104", 1},
                          {"T105", std::nullopt},
                          {"Settlement", std::nullopt},
                          {"MainUIView", 1}};
    // The windows stay open from case to case, and the HUD opened last is looked up again after
    // the loop.
    for (const Case& c : cases) {
        View* w = t.ui().open(c.window);
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_EQ(w->getFightUpType(), c.type) << c.window;
    }
    // The mask is open only while input is disabled, so its type is read between the two calls.
    t.game().input().setEnable(false);
    EXPECT_EQ(t.ui().getOpenedUI("MaskView")->getFightUpType(), std::nullopt);
    t.game().input().setEnable(true);
    auto* hud = dynamic_cast<MainUIView*>(t.ui().getOpenedUI("MainUIView"));
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getFlyIconArea(), hud->getWidget("flyIconArea"));
}

TEST(UIEffectScale, TheScaleCoversAWidgetOfTheGivenSize) {
    ClientFixture t{windowBasesRes(), Start::NoWindows};
    // Effect 6001 is authored at 100 by 50, and each axis scales on its own: 200/100 and 100/50
    // give (2, 2), while 50/100 and 100/50 give (0.5, 2).
    EXPECT_EQ(t.module<UIEffectManager>().getScale(6001, 200, 100), (engine::Vector2{2, 2}));
    EXPECT_EQ(t.module<UIEffectManager>().getScale(6001, 50, 100), (engine::Vector2{0.5, 2}));
}

TEST(UIEffectRows, TheShippedTableHasTheCloseReturnAndTitleRows) {
    // Built without windowBasesRes(), whose own effect table would otherwise answer in place of
    // the shipped one.
    ClientFixture t{Start::NoWindows};
    auto& effects = t.module<UIEffectManager>();
    for (int64_t id : {2001, 2002, 7305}) {
        EXPECT_EQ(effects.getEffectBaseVo(id).getId(), id);
        EXPECT_FALSE(effects.getEffectBaseVo(id).getIsLoop()) << id;
    }
}

} // namespace
