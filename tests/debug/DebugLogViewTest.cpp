/*
 * Covers the log window: how quick taps reach it, how it follows the log live, copying and
 * clearing, and the login tab. Entries go into DebugManager, the open window turns them into
 * category buttons and lines, and the helpers read both lists back from the widgets. The fixture
 * empties the log first, so that the expected lists hold only what a test adds. Time is moved
 * through the client fixture, which matters for the tap runs and for the stamps on the lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GameManager.h"
#include "core/global/Input.h"
#include "core/ui/UI.h"
#include "engine/app/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "game/debug/DebugEvents.h"
#include "game/debug/model/DebugManager.h"
#include "game/debug/view/DebugBtnView.h"
#include "game/debugTools/view/DebugLogView.h"
#include "game/login/LoginEvents.h"
#include "game/login/model/LoginManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using T = DebugManager::DebugLogType;

struct DebugLogWindow : ::testing::Test {
    ClientFixture t{Start::NoWindows};

    void SetUp() override {
        t.standInView("DebugView");
        dm().clearLog(); // start-up logs its own entries
    }
    DebugManager& dm() { return t.module<DebugManager>(); }
    DebugLogView* view() { return t.ui().getView<DebugLogView>("DebugLogView"); }
    DebugLogView& open() {
        t.ui().open("DebugLogView");
        EXPECT_NE(view(), nullptr);
        return *view();
    }
    engine::Widget& w(const char* name) { return *view()->getWidget(name); }
    // Id 0 is the login tab, and any other id the log tab.
    void tapTab(int id) { t.tap(w(id == 0 ? "tabBtn_0" : "tabBtn_1")); }
    // Reads the type parameter of the buttons in the order shown, so tests can check both content
    // and order.
    std::vector<int64_t> typeButtons() {
        std::vector<int64_t> out;
        for (const auto& b : view()->getWidget<engine::ListView>("tabListView")->getItems()) {
            out.push_back(b->getParamInt("type"));
        }
        return out;
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const auto& l : view()->getWidget<engine::ListView>("contentListView")->getItems()) {
            // The cast is unchecked and relies on the content list holding RichLabel items only.
            out.push_back(std::static_pointer_cast<engine::RichLabel>(l)->getText());
        }
        return out;
    }
    // Returns right after the tap, so the loop does not go on over a list the tap may have
    // changed. A missing button is recorded as a failure without ending the test.
    void selectType(int64_t type) {
        for (const auto& b : view()->getWidget<engine::ListView>("tabListView")->getItems()) {
            if (b->getParamInt("type") == type) {
                t.tap(*b);
                return;
            }
        }
        ADD_FAILURE() << "no button for " << type;
    }
    // Gives 1 for the selected category, 0 for another and -1 if it has no button.
    int state(int64_t type) {
        for (const auto& b : view()->getWidget<engine::ListView>("tabListView")->getItems()) {
            if (b->getParamInt("type") == type) {
                return std::static_pointer_cast<engine::Button>(b)->getState();
            }
        }
        return -1;
    }
};

TEST_F(DebugLogWindow, FifteenQuickTapsOpenTheLogViewAndAPauseStartsAgain) {
    auto* button = static_cast<DebugBtnView*>(t.ui().open("DebugBtnView"));
    auto btn = button->getWidget("btnDebug");
    // Gaps of 0.9 s stay under the one-second limit, so the count reaches 14, one short of
    // opening.
    for (int i = 0; i < 14; ++i) {
        t.tap(*btn);
        t.advance(0.9);
    }
    EXPECT_FALSE(t.ui().isOpened("DebugLogView"));
    t.advance(0.1); // exactly a second after the fourteenth
    t.tap(*btn);
    // A gap of a full second already breaks the run, so the tap above counts as the first; the 14
    // below make it 15.
    EXPECT_EQ(button->tapCount(), 1);
    for (int i = 0; i < 14; ++i) {
        t.tap(*btn);
    }
    EXPECT_TRUE(t.ui().isOpened("DebugLogView"));
    t.ui().close("DebugLogView");
    t.tap(*btn);
    EXPECT_TRUE(t.ui().isOpened("DebugLogView")) << "every further quick tap of the run opens it";
}

TEST_F(DebugLogWindow, TenQuickLogTabTapsAskForTheConsoleWhichOnlyAGmSees) {
    for (bool gm : {false, true}) {
        dm().isGm = gm;
        open();
        BusRecorder bus{t.bus(), Event::DEBUG_OPEN_DEBUG_VIEW};
        for (int i = 0; i < 9; ++i) {
            tapTab(1);
            if (i == 4) {
                tapTab(0); // Login taps neither count nor break the run
                tapTab(0);
            }
        }
        EXPECT_TRUE(t.ui().isOpened("DebugLogView"));
        EXPECT_TRUE(bus.lines.empty());
        // The tenth tap closes the window and sends the event whatever isGm is; the flag only
        // decides whether DebugView opens.
        tapTab(1);
        EXPECT_FALSE(t.ui().isOpened("DebugLogView"));
        EXPECT_EQ(bus.lines.size(), 1u);
        EXPECT_EQ(t.ui().isOpened("DebugView"), gm) << gm;
        t.ui().close("DebugView");
        t.advance(1.0); // the next window's run starts afresh
    }
}

TEST_F(DebugLogWindow, CategoriesAndLinesFollowTheLogLive) {
    dm().addLog(T::Pay, "pay1");
    open();
    EXPECT_EQ(typeButtons(), (std::vector<int64_t>{T::All, T::Pay}));
    EXPECT_EQ(view()->selectedType(), T::All);
    EXPECT_EQ(state(T::All), 1);
    EXPECT_EQ(state(T::Pay), 0);
    // All: every category, live; a new category is appended once, at the end.
    dm().addLog(T::Scene, "scene1");
    dm().addLog(T::Login, "login1");
    dm().addLog(T::Login, "login2");
    // While the window is open, new categories join at the end in order of arrival. The rebuild
    // further down sorts them, which moves Login before Scene.
    EXPECT_EQ(typeButtons(), (std::vector<int64_t>{T::All, T::Pay, T::Scene, T::Login}));
    EXPECT_EQ(lines().size(), 4u);
    // A category: only its own.
    selectType(T::Login);
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(state(T::Login), 1);
    EXPECT_EQ(state(T::All), 0);
    dm().addLog(T::Pay, "pay2");
    dm().addLog(T::Login, "login3");
    // pay2 is logged but not listed, because only entries of the selected category are added here.
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_NE(lines().back().find("login3"), std::string::npos);
    // Re-tapping the selected Log tab does not rebuild; Login and back does, with All.
    tapTab(1);
    EXPECT_EQ(view()->selectedType(), T::Login);
    tapTab(0);
    EXPECT_FALSE(w("area_1").isVisible());
    EXPECT_TRUE(w("area_0").isVisible());
    tapTab(1);
    EXPECT_EQ(view()->selectedType(), T::All);
    EXPECT_EQ(typeButtons(), (std::vector<int64_t>{T::All, T::Pay, T::Login, T::Scene})) << "sorted again";
    EXPECT_TRUE(t.log().contains(">>>>>>>>需要显示"));
}

TEST_F(DebugLogWindow, ClearEmptiesTheLinesAndKeepsTheButtons) {
    dm().addLog(T::Pay, "pay1");
    open();
    t.tap(w("btnClear"));
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(typeButtons(), (std::vector<int64_t>{T::All, T::Pay}));
    // The category keeps its button after the clear, so the entry adds a line and no button.
    dm().addLog(T::Pay, "pay2");
    EXPECT_EQ(typeButtons(), (std::vector<int64_t>{T::All, T::Pay})) << "no second button";
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(DebugLogWindow, ALineAndTheCopyCarryEachEntrysOwnDeviceTime) {
    // Offset 0 makes the clock's local time UTC, so epoch 1604699247 reads as 21:47:27 on any
    // machine.
    t.clock().setLocalOffset(0);
    t.clock().setEpoch(1604699247); // 2020-11-06 21:47:27
    dm().addLog(T::Scene, "b");
    t.clock().setEpoch(1604699248);
    dm().addLog(T::Pay, "a");
    EXPECT_EQ(DebugLogView::timeText(1604699247), "[2020年11月06日 21时47分27秒] ");
    open();
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_NE(lines()[0].find("#a6a6a6"), std::string::npos) << lines()[0];
    EXPECT_NE(lines()[0].find("[2020年11月06日 21时47分27秒] "), std::string::npos) << lines()[0];
    t.tap(w("btnCopy"));
    EXPECT_EQ(t.game().input().getClipboardText(),
              "[2020年11月06日 21时47分27秒] b\n[2020年11月06日 21时47分28秒] a\n");
    EXPECT_EQ(t.toasts().back(), "当前选中标签日志已复制");
    // A marker: still finding it later proves that the refused copy did not touch the clipboard.
    t.game().input().setClipboardText("kept");
    t.tap(w("btnClear"));
    dm().addLog(T::Pay, "c");
    // A category listed before the clear, now without entries.
    selectType(T::Scene);
    t.advance(1);
    t.tap(w("btnCopy"));
    EXPECT_EQ(t.toasts().back(), "当前选中日志标签没有内容");
    EXPECT_EQ(t.game().input().getClipboardText(), "kept");
}

TEST_F(DebugLogWindow, LoginSetsTheNextLoginsIdentity) {
    struct Case {
        const char* account;
        const char* server;
        std::string wantAccount;
        std::optional<int64_t> wantServer;
    };
    // White space is removed even inside the text, so " 12 3 " gives 123. The servers abc, 1.5 and
    // 1e30 give no value, as does an empty one, whereas an empty account gives an empty string.
    const Case cases[] = {
        {" ab c\t", " 12 3 ", "abc", 123},
        {"", "", "", std::nullopt},
        {"x", "abc", "x", std::nullopt},
        {"x", "1.5", "x", std::nullopt},
        {"x", "1e30", "x", std::nullopt},
    };
    LoginManager& login = t.module<LoginManager>();
    for (const Case& c : cases) {
        // A known value beforehand shows that the empty account really replaces it.
        login.setOriginAccount(std::string("before"));
        login.setOriginServerID(std::nullopt);
        open();
        tapTab(0);
        view()->getWidget<engine::EditBox>("txtAccount")->setText(c.account);
        view()->getWidget<engine::EditBox>("txtServer")->setText(c.server);
        t.tap(w("btnLogin"));
        EXPECT_FALSE(t.ui().isOpened("DebugLogView"));
        EXPECT_EQ(login.getOriginAccount(), std::optional<std::string>(c.wantAccount)) << c.account;
        EXPECT_EQ(login.getOriginServerID(), c.wantServer) << c.server;
    }
}

TEST_F(DebugLogWindow, LoginBeyondTheConnectionAsksForTheAccountChange) {
    BusRecorder bus{t.bus(), Event::REQUEST_CHANGE_ACCOUNT};
    // Two states are tried but one event is expected, so only one of them asks for the change.
    for (GameState s : {GameState::CONNECT_SUCC, static_cast<GameState>(2)}) {
        t.ctx().gameManager().setGameState(s);
        open();
        tapTab(0);
        t.tap(w("btnLogin"));
    }
    EXPECT_EQ(bus.lines.size(), 1u);
}

TEST(DebugLogWindowRelease, WithoutTheDebugSwitchTheLoginTabIsHidden) {
    ClientFixture t{Start::NoWindows};
    // Cleared before the window opens, which then hides the login tab and starts on the log tab.
    t.ctx().config().Debug = false;
    auto* v = static_cast<DebugLogView*>(t.ui().open("DebugLogView"));
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getWidget("tabBtn_0")->isVisible());
    EXPECT_EQ(v->selectedTab(), DebugLogView::TabType::Log);
}

} // namespace
