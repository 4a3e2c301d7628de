/*
 * Starts a client inside a fixture and checks what start-up leaves behind: window size, frame
 * limits, log level, calls made to the host and the hooks the engine can call by name. A fixture
 * built with a platform alone, or with nothing, is already started. Start::No holds start-up back,
 * so a test can prepare the window, the context or the resource directory and then call start()
 * itself.
 */
#include <gtest/gtest.h>

#include "Entry.h"
#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/global/Input.h"
#include "engine/scene/Scene.h"
#include "support/client/ClientFixture.h"

namespace {
struct PlatformCase {
    const char* platform;
    engine::Size window;
    double maxFps; // 0: no cap applied
    int logLevel;
    std::vector<int> brightness;
};

// The brightness values start-up asked of the host, through the device bridge's call.
std::vector<int> brightnessAsked(ClientFixture& app) {
    std::vector<int> out;
    for (const engine::HostCall* c : app.engine().host().callsOf("changeAppBrightness")) {
        EXPECT_EQ(c->className, "com/corvessa/tanlore/PhoneInfo");
        EXPECT_EQ(c->signature, "(I)V");
        out.push_back(std::get<nlohmann::json>(c->args.at(0)).get<int>());
    }
    return out;
}
} // namespace

TEST(Entry, StartUpAppliesEachPlatformsSettings) {
    const PlatformCase cases[] = {
        {"Windows", {1280, 720}, 45, 2, {}},
        {"Android", {800, 600}, 40, 2, {125}},
        {"iOS", {800, 600}, 40, 1, {}},
        {"Linux", {800, 600}, 0, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        ClientFixture app({.platform = c.platform}, Start::No);
        // Set before start(), so the size afterwards tells who chose it: the Windows row must
        // become 1280x720, the others must keep 800x600.
        app.engine().app().setWindowSize({800, 600});
        ASSERT_TRUE(app.start());
        EXPECT_EQ(app.engine().app().getWindowSize(), c.window);
        EXPECT_EQ(app.engine().app().getMaxFPS(), c.maxFps);
        EXPECT_EQ(app.engine().app().getMinFPS(), 1);
        EXPECT_EQ(app.engine().app().getMinCpuRestMs(), 0);
        EXPECT_EQ(app.ctx().config().LogLevel, c.logLevel);
        EXPECT_EQ(app.engine().logger().getLevel(), c.logLevel);
        // An empty list means no host call at all, so three of the rows also check that brightness
        // is left alone.
        EXPECT_EQ(brightnessAsked(app), c.brightness);
    }
}

TEST(Entry, CompileTimesAreLoggedAtWarnBeforeTheLevelIsApplied) {
    ClientFixture app({.platform = "iOS"}); // level 1: info is switched off afterwards
    auto warns = app.log().at(1);
    ASSERT_GE(warns.size(), 2u);
    // rfind with position 0 matches only at the start, so this is a prefix test and the text after
    // it may differ from build to build.
    EXPECT_EQ(warns[0].rfind("Engine Compile Time : ", 0), 0u);
    EXPECT_EQ(warns[1].rfind("Game Compile Time : ", 0), 0u);
    EXPECT_TRUE(app.log().contains("Set log level to : 1"));
}

TEST(Entry, TheLogLevelOptionOverridesThePlatformsLevel) {
    ClientFixture app{Start::No};
    // Has to be set between construction and start(), because start-up applies the level. 0
    // differs from the levels 1 and 2 in the platform table, so it can't come from there.
    app.ctx().logLevelOverride = 0;
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.ctx().config().LogLevel, 0);
    EXPECT_FALSE(app.ctx().logState().warn);
}

TEST(Entry, AFailingStartUpIsReportedAndStopsThere) {
    TempDir emptyRes; // no channel configuration
    ClientFixture app({.resDir = emptyRes.path()}, Start::No);
    EXPECT_FALSE(app.start());
    EXPECT_TRUE(app.log().contains("SCRIPT ERROR: traceback:"));
    EXPECT_TRUE(app.log().contains("missing channel.json"));
    // The hooks are in place, and shutdown still runs without a second error.
    app.log().clear();
    EXPECT_TRUE(app.engine().hooks().call("__G__GAMESTOP__"));
    EXPECT_FALSE(app.log().contains("SCRIPT ERROR"));
}

TEST(Entry, ShutdownHookClearsTheEnginesScheduledTasks) {
    ClientFixture app;
    app.engine().app().scheduler().schedule(
        "x", 1, [] {}, 0);
    EXPECT_TRUE(app.engine().hooks().call("__G__GAMESTOP__"));
    EXPECT_EQ(app.engine().app().scheduler().size(), 0u);
}

TEST(Entry, OrientationChangeSetsBothMarginsToTheLargerNotch) {
    ClientFixture app;
    auto& ui = app.engine().uiSystem();
    // Drops the start-up lines, so that the empty log below shows that zero margins print nothing.
    app.log().clear();
    app.engine().hooks().call("gameOrientationChanged", {0.0, 0.0});
    EXPECT_EQ(ui.getLeftMargin(), 0);
    EXPECT_TRUE(app.log().lines.empty());

    // The larger of 30 and 44 goes to both sides, and the doubles are logged without decimals.
    app.engine().hooks().call("gameOrientationChanged", {30.0, 44.0});
    EXPECT_EQ(ui.getLeftMargin(), 44);
    EXPECT_EQ(ui.getRightMargin(), 44);
    ASSERT_EQ(app.log().at(0).size(), 1u);
    EXPECT_EQ(app.log().at(0)[0], "gameOrientationChanged------->>>> left:30 right:44 max:44");
}

TEST(Entry, TheDoNothingHooksExist) {
    ClientFixture app;
    for (const char* h : {"restartGame", "applicationWillEnterForeground", "applicationDidEnterBackground"}) {
        EXPECT_TRUE(app.engine().hooks().call(h)) << h;
    }
}

TEST(Entry, AContextIsFreshForEveryClient) {
    ClientFixture app;
    app.ctx().config().SHOW_GM = true;
    app.ctx().gameManager().setGameState(GameState::ENTER_WORLD);
    // Both values were changed first, so finding them at false and NO_CONNECT afterwards proves a
    // new context rather than an untouched one.
    app.resetContext();
    EXPECT_FALSE(app.ctx().hasGame());
    EXPECT_FALSE(app.ctx().config().SHOW_GM);
    EXPECT_EQ(app.ctx().gameManager().getGameState(), GameState::NO_CONNECT);
    EXPECT_TRUE(app.start());
}

TEST(Entry, EditorHooksReachTheSceneAndTheInputSwitch) {
    ClientFixture app;
    EXPECT_TRUE(app.engine().hooks().call("editorRequestScene"));
    // Compares pointers: the editor must get the game's own scene, not a copy.
    EXPECT_EQ(app.engine().scenes().plotEditorScene(), app.game().getScene());
    // Disabling comes first, so that the later true is the work of the enabling hook.
    EXPECT_TRUE(app.engine().hooks().call("editorDisableUIInput"));
    EXPECT_FALSE(app.game().input().isEnabled());
    EXPECT_TRUE(app.engine().hooks().call("editorEnableUIInput"));
    EXPECT_TRUE(app.game().input().isEnabled());
}
