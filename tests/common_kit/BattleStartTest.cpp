/*
 * Drives the battle start countdown and the start banner through events, simulated time and the
 * open windows. A show event opens the countdown and normally locks the role; the window then
 * counts down and, at zero, sends the close event itself. That event, whether from the window or
 * from the server, unlocks the role and plays the start sound. Leaving the scene or restarting the
 * game takes a quieter path, without sound or event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/common/AppContext.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/common/CommonEvents.h"
#include "game/common/battle/BattleController.h"
#include "game/common/battle/view/StartBattle.h"
#include "game/common/battle/view/StartCountDown.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

struct BattleStartTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    // Records each close event on the bus, including the one closeFromServer sends, so the counts
    // below cover both senders.
    BusRecorder closes{app.bus(), Event::CLOSE_START_COUNTDOWN};

    // An absent lock is passed on as nullopt and locks the role just as true does; only false
    // leaves it unlocked.
    void show(int64_t seconds, std::optional<bool> lock = std::nullopt) {
        app.bus().dispatchEvent(Event::SHOW_START_COUNTDOWN, seconds, lock);
    }
    void closeFromServer() { app.bus().dispatchEvent(Event::CLOSE_START_COUNTDOWN); }
    bool open() { return app.ui().isOpened("StartCountDown"); }
    std::string shown() {
        return app.ui().getView<StartCountDown>("StartCountDown")->getWidget<engine::Label>("labTxt")->getText();
    }
    RoleManager& role() { return app.module<RoleManager>(); }
    // Counts over everything played since the fixture was built, so the expected numbers are
    // running totals. The id is matched as a substring of the played entry.
    size_t sounds(const std::string& id) {
        auto played = app.soundsPlayed();
        return static_cast<size_t>(std::count_if(played.begin(), played.end(), [&](const std::string& p) {
            return p.find(id) != std::string::npos;
        }));
    }
};

TEST_F(BattleStartTest, ThreeSecondsShowThreeTwoOneWithTicksThenCloseUnlockAndStartSound) {
    show(3);
    ASSERT_TRUE(open());
    EXPECT_EQ(shown(), "3");
    auto label = app.ui().getView<StartCountDown>("StartCountDown")->getWidget<engine::Label>("labTxt");
    EXPECT_DOUBLE_EQ(label->getScale().x, 3);
    EXPECT_TRUE(role().isLocked());
    // Half a second of offset keeps the later checks between ticks: at 0.5, 1.5 and 2.5 seconds
    // the label reads 3, 2 and 1, and at 3.5 the window has closed.
    app.advance(0.5);
    EXPECT_DOUBLE_EQ(label->getScale().x, 1);
    EXPECT_EQ(shown(), "3");
    app.advance(1);
    EXPECT_EQ(shown(), "2");
    app.advance(1);
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(sounds("ui_df_daoshu"), 3u);
    EXPECT_TRUE(closes.lines.empty());
    EXPECT_TRUE(role().isLocked());
    app.advance(1);
    EXPECT_FALSE(open());
    EXPECT_EQ(closes.lines.size(), 1u);
    EXPECT_FALSE(role().isLocked());
    EXPECT_EQ(sounds("ui_df_star"), 1u);
    EXPECT_EQ(sounds("ui_df_daoshu"), 3u);
}

TEST_F(BattleStartTest, TheServersCloseDuringOneEndsItAtOnceWithoutTheOwnZeroTick) {
    show(3);
    app.advance(2.5);
    ASSERT_EQ(shown(), "1");
    closeFromServer();
    EXPECT_FALSE(open());
    EXPECT_FALSE(role().isLocked());
    EXPECT_EQ(sounds("ui_df_star"), 1u);
    // Runs well past the moment the count would have reached zero. The single recorded close is
    // the server's own, so the window's timer must have stopped with it.
    app.advance(3);
    EXPECT_EQ(closes.lines.size(), 1u);
    EXPECT_EQ(sounds("ui_df_star"), 1u);
}

TEST_F(BattleStartTest, TheServersCloseAfterTheWindowClosedItselfPlaysTheStartSoundAgainAndUnlocks) {
    show(1);
    app.advance(1.5);
    ASSERT_FALSE(open());
    // Takes a new lock after the window has gone, to show that a late close event still unlocks
    // with no window open. The start sound total rises from 1 to 2.
    role().lock(-1);
    closeFromServer();
    EXPECT_EQ(sounds("ui_df_star"), 2u);
    EXPECT_FALSE(role().isLocked());
}

TEST_F(BattleStartTest, FalseTakesNoLockButTheCloseStillUnlocks) {
    show(3, false);
    EXPECT_FALSE(role().isLocked());
    role().lock(-1); // held by someone else
    app.advance(3.5);
    EXPECT_FALSE(open());
    EXPECT_FALSE(role().isLocked());
    // True locks as absent does.
    show(2, true);
    EXPECT_TRUE(role().isLocked());
}

TEST_F(BattleStartTest, ASecondStartRestartsTheCountInTheSameWindow) {
    show(3);
    auto* first = app.ui().getView<StartCountDown>("StartCountDown");
    app.advance(1.5);
    ASSERT_EQ(shown(), "2");
    show(5);
    EXPECT_EQ(app.ui().getView<StartCountDown>("StartCountDown"), first);
    EXPECT_EQ(shown(), "5");
    // The count from 5 reads 1 between 4 and 5 seconds. The first count had 1.5 seconds left when
    // it was replaced, so if it were still running it would have sent a close event by now.
    app.advance(4.5);
    EXPECT_EQ(shown(), "1");
    EXPECT_TRUE(closes.lines.empty());
}

// A count of zero never reaches a tick: the window is closed and the close event sent before show
// returns.
TEST_F(BattleStartTest, ZeroClosesAtOnce) {
    show(0);
    EXPECT_FALSE(open());
    EXPECT_EQ(closes.lines.size(), 1u);
    EXPECT_EQ(sounds("ui_df_daoshu"), 0u);
}

TEST_F(BattleStartTest, LeavingTheSceneOrARestartClosesAndUnlocksWithoutSoundOrEvent) {
    // Both passes share one fixture, so the zero sound count and the empty event list must hold
    // across the two. The restart pass calls the controller's handler directly instead of sending
    // the event.
    for (bool restart : {false, true}) {
        show(3);
        app.advance(0.5);
        if (restart) {
            app.module<BattleController>().onGameRestartedHandler();
        } else {
            app.bus().dispatchEvent(Event::LEAVE_SCENE);
        }
        EXPECT_FALSE(open()) << restart;
        EXPECT_FALSE(role().isLocked()) << restart;
        // Four seconds outlast the three second count, so a timer left running would show up as a
        // sound or an event.
        app.advance(4);
        EXPECT_EQ(sounds("ui_df_star"), 0u) << restart;
        EXPECT_TRUE(closes.lines.empty()) << restart;
    }
    // Nothing open: the scene leave leaves another feature's lock alone.
    role().lock(-1);
    app.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_TRUE(role().isLocked());
}

TEST_F(BattleStartTest, TheBannerPopsFromThreeTimesItsSizeFadesAndCloses) {
    auto* banner = app.ui().open<StartBattle>();
    ASSERT_NE(banner, nullptr);
    auto icon = banner->getWidget<engine::Picture>("startBattleIcon");
    ASSERT_EQ(icon, banner->icon());
    EXPECT_EQ(icon->getTexture(), "unpack/battleStart.png");
    // The height is 720 / 2 - 162 = 198.
    EXPECT_DOUBLE_EQ(icon->getPositionY(), 720.0 / 2 - 162);
    EXPECT_DOUBLE_EQ(icon->getScale().x, 3);
    EXPECT_DOUBLE_EQ(icon->getOpacity(), 1);
    // The shrink from 3 to 1 is over by 0.31 seconds with the icon still nearly opaque. The fade
    // follows: below half at 0.71 seconds, and closed by 0.91.
    app.advance(0.31);
    EXPECT_DOUBLE_EQ(icon->getScale().x, 1);
    EXPECT_GT(icon->getOpacity(), 0.8);
    EXPECT_TRUE(app.ui().isOpened("StartBattle"));
    app.advance(0.4);
    EXPECT_LT(icon->getOpacity(), 0.5);
    EXPECT_TRUE(app.ui().isOpened("StartBattle"));
    app.advance(0.2);
    EXPECT_FALSE(app.ui().isOpened("StartBattle"));
    // Opened again, it plays again from the start.
    app.ui().open<StartBattle>();
    // Reads through the earlier banner pointer, so this relies on the reopened window being the
    // same object as the closed one.
    EXPECT_DOUBLE_EQ(banner->icon()->getScale().x, 3);
    EXPECT_DOUBLE_EQ(banner->icon()->getOpacity(), 1);
}

} // namespace
