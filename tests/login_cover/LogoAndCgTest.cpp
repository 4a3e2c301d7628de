#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/VideoPlayer.h"
#include "game/cg/CgController.h"
#include "game/cg/view/CgView.h"
#include "game/login/LoginController.h"
#include "game/logoui/LogoController.h"
#include "game/logoui/view/LogoView.h"
#include "support/client/ClientFixture.h"

namespace {

struct LogoAndCg : ::testing::Test {
    ClientFixture app{Start::NoWindows};
    // The two login screens (SDK and developer mode), visible once one opens.
    bool loginScreens = app.standInView("LoginIntranetView") && app.standInView("LoginPhoneRegisterView");
    bool loginScreenOpen() {
        return app.ui().isOpened("LoginIntranetView") || app.ui().isOpened("LoginPhoneRegisterView");
    }
    LogoView* logo() { return app.ui().getView<LogoView>(LogoView::kModuleName); }
    bool logoOpen() { return app.ui().isOpened(LogoView::kModuleName); }
    double logoOpacity() { return logo()->getUI()->getOpacity(); }
    int loginScreenOpens() { return app.module<LoginController>().loginViewRequests(); }
    // A call made now falls one frame pace after the last frame's start: the first of these
    // moves a frame start to that many seconds after the call, the next ones on from there.
    double pace() {
        const int64_t before = app.clock().uptimeMicros();
        app.frames(1);
        return static_cast<double>(app.clock().uptimeMicros() - before) / 1e6;
    }
};

TEST_F(LogoAndCg, TheLogoFadesFromTwoTenthsAndHandsOverOnceAtThreeTenths) {
    int handedOver = 0;
    const double sinceCall = pace();
    app.module<LogoController>().startShow([&] { ++handedOver; });
    ASSERT_TRUE(logoOpen()) << "opened at once";
    app.advance(sinceCall + 0.19);
    EXPECT_DOUBLE_EQ(logoOpacity(), 1);
    app.advance(0.06);
    EXPECT_GT(logoOpacity(), 0);
    EXPECT_LT(logoOpacity(), 1) << "half way through the fade";
    EXPECT_EQ(handedOver, 0);
    app.advance(0.04);
    EXPECT_TRUE(logoOpen());
    app.advance(0.01);
    EXPECT_FALSE(logoOpen());
    EXPECT_EQ(handedOver, 1);
    app.advance(1);
    EXPECT_EQ(handedOver, 1);
}

TEST_F(LogoAndCg, WithoutACallbackTheLogoFadesAndStays) {
    app.module<LogoController>().startShow({});
    app.advance(1);
    ASSERT_TRUE(logoOpen());
    EXPECT_DOUBLE_EQ(logoOpacity(), 0);
}

TEST_F(LogoAndCg, ALogoClosedMeanwhileStillHandsOver) {
    int handedOver = 0;
    app.module<LogoController>().startShow([&] { ++handedOver; });
    app.ui().close(LogoView::kModuleName);
    app.advance(0.5);
    EXPECT_EQ(handedOver, 1);
    EXPECT_FALSE(logoOpen());
}

// A click and the end of the playback, in either order, open the login screen once.
TEST_F(LogoAndCg, TheVideoOpensTheLoginScreenOnceWhateverEndsItFirst) {
    for (bool clickFirst : {true, false}) {
        SCOPED_TRACE(clickFirst ? "click, then the end" : "the end, then a click");
        const int before = loginScreenOpens();
        app.ui().close("LoginIntranetView");
        app.ui().close("LoginPhoneRegisterView");
        app.module<CgController>().openCgView();
        auto* cg = app.ui().getView<CgView>(CgView::kModuleName);
        ASSERT_NE(cg, nullptr);
        std::shared_ptr<engine::VideoPlayer> video = cg->video();
        EXPECT_TRUE(video->isTouchDoubleClickEnabled());
        if (clickFirst) {
            app.tap(*video);
            video->endPlayback();
        } else {
            video->endPlayback();
            app.tap(*video);
        }
        app.frames(1);
        EXPECT_EQ(loginScreenOpens(), before + 1);
        EXPECT_TRUE(loginScreenOpen());
        EXPECT_FALSE(app.ui().isOpened(CgView::kModuleName));
    }
}

// Start-up plays neither: the first window is the start-up loading screen, and its last step
// asks for the login screen.
TEST(StartupScreens, ShowNeitherTheLogoNorTheVideo) {
    ClientFixture app{Start::Loaded};
    std::vector<std::string> opened;
    for (const auto& line : app.log().lines) {
        if (line.text.rfind("open UI : ", 0) == 0) {
            opened.push_back(line.text.substr(10));
        }
    }
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), "LoadingView");
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "LogoView"), 0);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "CgView"), 0);
    EXPECT_EQ(app.module<LoginController>().loginViewRequests(), 1);
}

} // namespace
