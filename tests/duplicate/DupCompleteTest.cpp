/*
 * Opens the windows shown at the end of a dungeon and checks their success and fail panels. Two
 * small window classes defined here put the shared base on screen, one with the standard placement
 * and one with the high one, and the fixture adds both to the UI list before a test opens them.
 * Taps on the fail buttons travel over the bus to a recorder, which keeps the tab each one asked
 * for. The last test covers a similar window whose buttons only show pictures.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "engine/ui/Picture.h"
#include "game/duplicate/view/DupComplete.h"
#include "game/duplicate/view/DupMisstionCompleteView.h"
#include "game/event/Event.h"
#include "game/role/model/RoleManager.h"
#include "support/client/ClientFixture.h"

namespace {

// A settlement window of the family, on the base's own layout.
class TestSettlement : public DupComplete {
public:
    GAME_VIEW(TestSettlement, DupComplete);
    static constexpr std::string_view kModuleName = "TestSettlement";
    static constexpr const char* UI_FILENAME = "ui/dup/dupComplete.ui";
    using DupComplete::DupComplete;
    void active(const ViewArgs& args) override { DupComplete::active(args); }
    bool deactive() override { return DupComplete::deactive(); }
    // The hook that showSuccess() ends in; the flag lets a test see that it ran.
    void successAmimationFinish() override { finished = true; }
    bool finished = false;
};

// A window that uses the second placement.
class HighSettlement : public TestSettlement {
public:
    GAME_VIEW(HighSettlement, TestSettlement);
    static constexpr std::string_view kModuleName = "HighSettlement";
    static constexpr const char* UI_FILENAME = "ui/dup/dupComplete.ui";
    using TestSettlement::TestSettlement;
    void configUI() override {
        TestSettlement::configUI();
        // Called after the inherited set-up, so the high placement is the one in force once the
        // window is open.
        setHightTypePosition();
    }
    void active(const ViewArgs& args) override { TestSettlement::active(args); }
    bool deactive() override { return TestSettlement::deactive(); }
};

struct Links : Lifetime {
    std::vector<int64_t> tabs;
    // A request without a tab is kept as -1, so such a click still counts and shows up in the
    // comparison.
    void daily(const std::optional<TabRequest>& r) { tabs.push_back(r && r->tabId ? *r->tabId : -1); }
};

struct Settlement : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    Links links;
    void SetUp() override {
        t.uiList().add<TestSettlement>("TestSettlement",
                                       UIRow::of("test/TestSettlement", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
        t.uiList().add<HighSettlement>("HighSettlement",
                                       UIRow::of("test/HighSettlement", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
        t.bus().addEventListener<&Links::daily>(Event::OPEN_DAILY_DO_VIEW, &links);
        // Both events feed the same list, so a test sees the clicks in order whichever of the two
        // a button uses.
        t.bus().addEventListener<&Links::daily>(Event::OPEN_FAKE_BE_STRONG, &links);
        t.advance(1.0);
    }
    // The effects under the fail buttons (each button holds its icon besides).
    size_t effects(const DupComplete& w) {
        size_t n = 0;
        for (size_t i = 0; i < 3; ++i) {
            // Takes off one child for the icon; the sum is only right while each button holds
            // exactly one.
            n += w.failButton(i)->getChildrenCount() - 1;
        }
        return n;
    }
};

TEST_F(Settlement, FailShowsTheButtonsWithOneRecommendation) {
    t.module<RoleManager>().getRoleBaseVo().setLevel(50); // group 3 recommended
    auto* w = t.ui().open<TestSettlement>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->successPanel()->getPositionY(), DupComplete::Type::Nomal) << "the standard placement";
    w->showFail();
    w->showFail();
    t.frames(1);
    EXPECT_TRUE(w->failPanel()->isVisible());
    EXPECT_FALSE(w->successPanel()->isVisible());
    EXPECT_EQ(effects(*w), 1u) << "a second showFail leaves one effect";
    // Index 2 is the third button, matching group 3 for level 50. Its two children are the icon
    // and the effect.
    EXPECT_EQ(w->failButton(2)->getChildrenCount(), 2u) << "on the recommended button";
    for (size_t i = 0; i < 3; ++i) {
        // Buttons count from 0 and pictures from 1, so button 0 shows 1.png.
        EXPECT_EQ(w->failButton(i)->seek<engine::Picture>("imgIcon")->getTexture(),
                  "image/failBtn/" + std::to_string(i + 1) + ".png");
    }
    for (size_t i = 0; i < 3; ++i) {
        t.tap(*w->failButton(i));
    }
    EXPECT_EQ(links.tabs, (std::vector<int64_t>{1, 2, 3})) << "each click opens its group once";

    t.ui().close("TestSettlement");
    t.frames(1);
    // The window is still read through w after the close, so this relies on closing not destroying
    // the object at once.
    EXPECT_EQ(w->recommendEffect(), nullptr) << "closing disposes the effect";
    EXPECT_EQ(effects(*w), 0u);
}

TEST_F(Settlement, SuccessRunsTheHookAtOnceAndPlacementsHold) {
    auto* w = t.ui().open<TestSettlement>();
    w->showSuccess();
    // No time passes between the call and this check, so the hook must run inside showSuccess()
    // and not after an animation.
    EXPECT_TRUE(w->finished);
    EXPECT_TRUE(w->successPanel()->isVisible());
    EXPECT_FALSE(w->failPanel()->isVisible());
    auto* high = t.ui().open<HighSettlement>();
    EXPECT_EQ(high->successPanel()->getPositionY(), DupComplete::Type::Hight);
    // The placement can also be changed while the window is open, and changing it back restores
    // the standard height.
    high->setNormalTypePosition();
    EXPECT_EQ(high->successPanel()->getPositionY(), DupComplete::Type::Nomal);
}

TEST_F(Settlement, ThePlainTwinShowsPicturesOnly) {
    auto* w = t.ui().open<DupMisstionCompleteView>();
    ASSERT_NE(w, nullptr);
    w->showFail();
    EXPECT_TRUE(w->getWidget("failPanel")->isVisible());
    EXPECT_FALSE(w->getWidget("successPanel")->isVisible());
    EXPECT_EQ(w->getWidget<engine::Picture>("btn2")->getTexture(), "image/failBtn/2.png");
    t.tap(*w->getWidget("btn2"));
    // The tap on the second button sends neither of the two link events.
    EXPECT_TRUE(links.tabs.empty());
    // The same window has just shown a failure, so this also checks that the success panel comes
    // back after being hidden.
    w->showSuccess();
    EXPECT_TRUE(w->getWidget("successPanel")->isVisible());
}

} // namespace
