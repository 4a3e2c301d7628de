/*
 * Checks the game object from creation through init to teardown. The first tests build it by hand
 * on a core fixture, because the difference between a created and an initialised game is what they
 * examine: the timer, the services and the backend addresses. The later ones take a game from a
 * client fixture, change the simulated engine or host beneath it, and read the result back through
 * the game. Platform-dependent answers are checked by building a fresh client for each platform
 * name.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ProtectedCall.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/common/UserStorage.h"
#include "core/utils/TimeUtil.h"
#include "engine/host/ChannelConfig.h"
#include "support/client/ClientFixture.h"

TEST(Game, TimerIsZeroBeforeInitAndCountsMillisecondsAfter) {
    CoreFixture app;
    Game& game = app.ctx().createGame();
    // The clock moves before init so that a timer counting from creation would be exposed. It must
    // still read 0 after these 5000 ms and again right after init, and then show just the 1234 ms
    // that follow.
    app.clock().advanceMs(5000);
    EXPECT_EQ(game.getTimer(), 0);
    game.init();
    EXPECT_EQ(game.getTimer(), 0);
    app.clock().advanceMs(1234);
    EXPECT_EQ(game.getTimer(), 1234);
}

TEST(Game, ServicesAskedBeforeInitAreAnAssertionError) {
    CoreFixture app;
    Game& game = app.ctx().createGame();
    EXPECT_THROW(game.userStorage(), ScriptError);
    EXPECT_THROW(game.channelData(), ScriptError);
    game.init();
    EXPECT_NO_THROW(game.userStorage());
}

TEST(Game, InitTakesTheBackendAddressesFromTheChannelConfiguration) {
    CoreFixture app;
    Game& game = app.ctx().createGame();
    // Held by reference, so the comparisons after init read the values init wrote. A copy taken
    // here would stay empty.
    const GameConfig& cfg = app.ctx().config();
    EXPECT_FALSE(cfg.GmsWebUrl.has_value());
    EXPECT_FALSE(cfg.MgrWebUrl.has_value());
    EXPECT_FALSE(cfg.SdkWebUrl.has_value());
    game.init();
    EXPECT_EQ(cfg.GmsWebUrl, game.channelData().gmsWebUrl());
    EXPECT_EQ(cfg.MgrWebUrl, game.channelData().mgrWebUrl());
    EXPECT_EQ(cfg.SdkWebUrl, game.channelData().sdkWebUrl());
    EXPECT_EQ(TimeUtil::getZoneOffset(), 28800);
}

TEST(Game, InitAppliesTheHostsNotchHeights) {
    CoreFixture app({.platform = "Android"});
    // The two heights differ on purpose: both margins come out as 44, so they are not handed out
    // one to each side.
    app.engine().host().setNotchHeights(30, 44);
    app.ctx().createGame().init();
    EXPECT_EQ(app.engine().uiSystem().getLeftMargin(), 44);
    EXPECT_EQ(app.engine().uiSystem().getRightMargin(), 44);
}

TEST(Game, FrameRateReduceAndRevertPerPlatform) {
    struct Case {
        const char* platform;
        double reverted;
    };
    for (const Case& c : {Case{"Windows", 45}, Case{"Android", 40}, Case{"iOS", 40}, Case{"Linux", 20}}) {
        SCOPED_TRACE(c.platform);
        ClientFixture app({.platform = c.platform});
        Game& game = app.game();
        game.reduceFPS();
        // On Linux this 20 is also what remains after the revert, while the CPU rest goes back to
        // 0 on all four platforms.
        EXPECT_EQ(game.getMaxFPS(), 20);
        EXPECT_EQ(app.engine().app().getMinCpuRestMs(), 2);
        game.revertFPS();
        // Off the three platforms the cap is left where it was.
        EXPECT_EQ(game.getMaxFPS(), c.reverted);
        EXPECT_EQ(app.engine().app().getMinCpuRestMs(), 0);
    }
}

TEST(Game, CurrentFrameRateIsZeroBeforeTheFirstFrame) {
    ClientFixture app;
    EXPECT_EQ(app.game().getCurrentFPS(), 0);
    app.frames(2);
    EXPECT_NEAR(app.game().getCurrentFPS(), 45, 0.01);
}

TEST(Game, FramesDriveTheBeginFrameCallbackOnce) {
    ClientFixture app;
    // The scene's update node carries the one subscription.
    EXPECT_FALSE(app.engine().app().hasBeginFrameCallback());
    EXPECT_EQ(app.engine().scenes().frameSubscriptionCount(), 1u);
    // The timer's frame count is compared with its value here, whereas the engine's own count is
    // expected to be exactly 3.
    uint64_t before = app.game().timer().getCurrentFrame();
    app.frames(3);
    EXPECT_EQ(app.engine().app().frameCount(), 3u);
    EXPECT_EQ(app.game().timer().getCurrentFrame(), before + 3);
    app.resetContext(); // the game is gone, and so is its subscription
    EXPECT_EQ(app.engine().scenes().frameSubscriptionCount(), 0u);
    // One more frame runs with the game gone, so a callback still bound to it would be called
    // here.
    app.frames(1);
}

TEST(Game, UIScaleIsTheSmallerRatioToTheDesignSize) {
    ClientFixture app;
    // With the smaller ratio deciding, the height settles both cases: 720/720 gives 1 and 1440/720
    // gives 2.
    app.engine().app().setScreenSize({1920, 720});
    EXPECT_EQ(app.game().getUIScale(), 1);
    app.engine().app().setScreenSize({2560, 1440});
    EXPECT_EQ(app.game().getUIScale(), 2);
}

TEST(Game, PlatformTypeByPlatform) {
    struct Case {
        const char* platform;
        std::optional<PlatformType> type;
    };
    for (const Case& c : {Case{"Windows", PlatformType::Win32}, Case{"Android", PlatformType::Android},
                          Case{"iOS", PlatformType::IOS}, Case{"Linux", std::nullopt}}) {
        ClientFixture app({.platform = c.platform});
        EXPECT_EQ(app.game().getPlatformType(), c.type) << c.platform;
    }
    EXPECT_EQ(int(PlatformType::Android), 1);
    EXPECT_EQ(int(PlatformType::IOS), 2);
    EXPECT_EQ(int(PlatformType::Win32), 3);
}

TEST(Game, DeviceQueriesComeFromTheMobileEnvironment) {
    ClientFixture app({.platform = "Android"}, Start::No);
    // The device facts are in place before the client starts, while the network and battery values
    // change afterwards and must reach a running game.
    app.engine().host().setDeviceFacts("Pixel", "35-000000-000000-0", "Android 14");
    ASSERT_TRUE(app.start());
    app.engine().host().changeNetType(2);
    app.engine().host().changeNetLevel(3);
    app.engine().host().changeBatteryLevel(57);
    Game& g = app.game();
    EXPECT_EQ(g.getNetType(), int(NetworkType::Mobile));
    EXPECT_EQ(g.getNetLevel(), 3);
    EXPECT_EQ(g.getBatteryLevel(), 57);
    EXPECT_EQ(g.getDeviceModel(), "Pixel");
    EXPECT_EQ(g.getIMEIID(), "35-000000-000000-0");
    EXPECT_EQ(g.getSystemVersion(), "Android 14");
}

TEST(Game, RestartAsksTheEngine) {
    ClientFixture app;
    app.game().restart();
    EXPECT_TRUE(app.engine().app().restartRequested());
}

TEST(Game, LocalSettingsSurviveIntoANewGameOnTheSameFolder) {
    // Declared outside the inner block so that the folder outlives the first client and the second
    // one can open it.
    TempDir data;
    {
        ClientFixture app({.dataDir = &data});
        app.game().userStorage().setValueNumber("quanlity_level", 2);
        app.game().userStorage().setValueStr("account", "tester", "acc1");
        ASSERT_TRUE(app.game().userStorage().saveUserDefault());
        // Set after the save, so finding it later would mean that closing the client also writes
        // settings.
        app.game().userStorage().setValueNumber("unsaved", 1);
    }
    ClientFixture app({.dataDir = &data});
    UserStorage& us = app.game().userStorage();
    EXPECT_EQ(us.getValueNumber("quanlity_level"), 2);
    EXPECT_EQ(us.getValueStr("account", "acc1"), "tester");
    EXPECT_FALSE(us.getValueNumber("unsaved").has_value());
}
