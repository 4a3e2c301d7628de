/*
 * Checks the values GameManager holds for the session: the stage, the disconnect reason, the
 * background flag and the times. Client time and server-open days are derived from the server time
 * set last, the first also from the test clock, so the tests set a time, move the clock and
 * compare.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "support/CoreFixture.h"

namespace {
// The reference points into the fixture declared before it, so the order of the two members
// matters. The game is initialised in the constructor body, and uptime counts from there.
struct Started {
    CoreFixture app;
    GameManager& gm;
    Started() : gm(app.ctx().gameManager()) { app.ctx().createGame().init(); }
};
} // namespace

TEST(GameManager, StartsWithTheDocumentedValues) {
    CoreFixture app;
    GameManager& gm = app.ctx().gameManager();
    EXPECT_EQ(gm.getGameState(), GameState::NO_CONNECT);
    EXPECT_EQ(gm.getDisconnectReason(), DisconnectReason::Error);
    EXPECT_TRUE(gm.getFirstEnterScene());
    EXPECT_EQ(gm.getServerTime(), 0);
    EXPECT_EQ(gm.getClientStartTime(), 0);
    EXPECT_FALSE(gm.getOpenServerTime().has_value());
    EXPECT_FALSE(gm.getMergeServerTime().has_value());
    EXPECT_FALSE(gm.getAppIsBackground());
    EXPECT_EQ(gm.getOpenServerDays(), 0);
}

// Partial seconds round up: 1.5 s gives 2. Setting the server time records the uptime, 1500 ms, as
// the new base. After 2200 ms the result is T + 3, and 800 ms later exactly 3 s have passed, so it
// is still T + 3.
TEST(GameManager, ClientTimeRoundsUpTheLocalTimeSinceTheServerTime) {
    Started s;
    s.app.clock().advanceMs(1500);
    EXPECT_EQ(s.gm.getClientTime(), 2); // no server time yet: seconds since init
    const int64_t T = 1700000000;
    s.gm.setServerTime(T);
    EXPECT_EQ(s.gm.getClientStartTime(), 1500);
    EXPECT_EQ(s.gm.getClientTime(), T);
    s.app.clock().advanceMs(2200);
    EXPECT_EQ(s.gm.getClientTime(), T + 3);
    EXPECT_EQ(s.gm.getServerTime(), T);
    s.app.clock().advanceMs(800);
    EXPECT_EQ(s.gm.getClientTime(), T + 3);
}

// A kick must survive the reasons that follow it; None is the reset that lets other reasons in
// again.
TEST(GameManager, KickIsReplacedOnlyByNone) {
    CoreFixture app;
    GameManager& gm = app.ctx().gameManager();
    gm.setDisconnectReason(DisconnectReason::Kick);
    gm.setDisconnectReason(DisconnectReason::TimeOut);
    EXPECT_EQ(gm.getDisconnectReason(), DisconnectReason::Kick);
    gm.setDisconnectReason(DisconnectReason::None);
    EXPECT_EQ(gm.getDisconnectReason(), DisconnectReason::None);
    gm.setDisconnectReason(DisconnectReason::TimeOut);
    EXPECT_EQ(gm.getDisconnectReason(), DisconnectReason::TimeOut);
}

// The difference is divided by 86400 and rounded up, so 86401 seconds make 2 days. A server that
// opens in the future gives 0, not a negative count.
TEST(GameManager, OpenServerDaysRoundUp) {
    struct Case {
        int64_t diff;
        int64_t days;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{86400, 1}, Case{86401, 2}, Case{-5, 0}}) {
        Started s;
        s.gm.setOpenServerTime(1000000);
        s.gm.setServerTime(1000000 + c.diff);
        EXPECT_EQ(s.gm.getOpenServerDays(), c.days) << c.diff;
    }
}

// Code may compare stages with < and >=, so their numeric order matters, not just their names.
TEST(GameManager, StagesCompareByNumber) {
    CoreFixture app;
    GameManager& gm = app.ctx().gameManager();
    gm.setGameState(GameState::ENTER_SCENE_SUCCESS);
    EXPECT_GE(gm.getGameState(), GameState::ENTER_SCENE_SUCCESS);
    EXPECT_GT(gm.getGameState(), GameState::LEAVE_SCENE);
    EXPECT_EQ(int(GameState::CHECK_SCENE_RES_COMPLETE), 10);
    EXPECT_EQ(int(DisconnectReason::Kick), 900);
    gm.setAppEnterBackground();
    EXPECT_TRUE(gm.getAppIsBackground());
    gm.setAppLeaveBackground();
    EXPECT_FALSE(gm.getAppIsBackground());
}
