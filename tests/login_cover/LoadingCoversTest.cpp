/*
 * Opens the loading screens on a test client, moves them by bus events or by setting values, and
 * checks percent text, picture, tip, glow and closing. Tests on the Covers fixture share a
 * recorder of the close event, and one table of events drives both event-fed bars. Time is stepped
 * by hand with frames and advance, so a check on either side of a step pins down when something
 * happens. The last tests start the client for a given platform and look at the calls made to the
 * host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/loading/LoadingEvents.h"
#include "game/loading/view/LoadingView.h"
#include "game/loading/view/LoginLoadingView.h"
#include "game/loading/view/SwitchRoleLoadingView.h"
#include "game/loading/view/SwitchSceneLoadingView.h"
#include "game/login/model/LoginManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/sdk/SdkUser.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

// Expected texts are read from the config table in use, so rewording a tip does not break the
// tests.
std::string content(int64_t id) {
    return std::string(ConfigManager::getConfig("loading_content", id).getString("content"));
}
// Rows 13 and 14 are the ones the shipped table marks with create = 1.
bool isCreationLine(const std::string& tip) { return tip == content(13) || tip == content(14); }

struct Covers : ::testing::Test {
    ClientFixture app{Start::NoWindows};
    // Declared after app because it is built on app's bus. Members are destroyed in reverse order,
    // so it also goes before the bus does.
    BusRecorder closes{app.bus(), Event::CLOSE_LOADING_VIEW};

    static std::string rate(const LoadingBaseView& v) { return v.getWidget<engine::Label>("lblRate")->getText(); }
    static std::string tip(const LoadingBaseView& v) { return v.getWidget<engine::Label>("lblTips")->getText(); }
    static std::string background(const LoadingBaseView& v) {
        return v.getWidget<engine::Picture>("imgBg")->getTexture();
    }
    bool isOpen(std::string_view name) { return app.ui().isOpened(name); }
};

// What moves the bars, as their senders send it.
struct Step {
    const char* what;
    std::function<void(GlobalEventSet&)> send;
    const char* loginRate; // the world-loading bar after it
    const char* sceneRate; // the scene-change bar after it
};

// The rows form one sequence and must be sent in order to a freshly opened screen, since a row may
// rely on the rate left by the one before it. Build progress fills the stretch from 20 to 80: 2 of
// 3 gives 20 + 60 * 2 / 3 = 60. Out-of-range counts are held to its ends, so 9 of 4 shows 80 and
// -3 of 4 shows 20. A total of 0 leaves the bar at its earlier 60. The bar may also move back, as
// from 90 to 80 when "built" comes late.
const std::vector<Step>& steps() {
    static const std::vector<Step> all{
        {"game start", [](GlobalEventSet& b) { b.dispatchEvent(Event::GAME_START); }, "10%", "10%"},
        {"nothing built of 7", [](GlobalEventSet& b) { b.dispatchEvent(Event::BUILD_SCENE_PROGRESS, 0, 7); }, "20%",
         "20%"},
        {"two of three built", [](GlobalEventSet& b) { b.dispatchEvent(Event::BUILD_SCENE_PROGRESS, 2, 3); }, "60%",
         "60%"},
        {"a total of 0 says nothing", [](GlobalEventSet& b) { b.dispatchEvent(Event::BUILD_SCENE_PROGRESS, 1, 0); },
         "60%", "60%"},
        {"more done than the total", [](GlobalEventSet& b) { b.dispatchEvent(Event::BUILD_SCENE_PROGRESS, 9, 4); },
         "80%", "80%"},
        {"less than nothing done", [](GlobalEventSet& b) { b.dispatchEvent(Event::BUILD_SCENE_PROGRESS, -3, 4); },
         "20%", "20%"},
        {"built", [](GlobalEventSet& b) { b.dispatchEvent(Event::BUILD_SCENE_SUCCESS); }, "80%", "80%"},
        {"entered on the client", [](GlobalEventSet& b) { b.dispatchEvent(Event::ENTER_WORLD_COMP_CLIENT); }, "90%",
         "90%"},
        {"back out of order", [](GlobalEventSet& b) { b.dispatchEvent(Event::BUILD_SCENE_SUCCESS); }, "80%", "80%"},
        {"entered on the server", [](GlobalEventSet& b) { b.dispatchEvent(Event::ENTER_WORLD_COMP_SERVER); }, "95%",
         "95%"},
    };
    return all;
}

// Kept out of steps() because it fills the bar and sets off the closing, which differs between the
// two screens.
void enterScene(GlobalEventSet& bus) { bus.dispatchEvent(Event::ENTER_SCENE_SUCCESS); }

TEST_F(Covers, TheWorldLoadingBarFollowsItsEventsAndClosesOnceWhenFull) {
    auto* view = app.ui().open<LoginLoadingView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(rate(*view), "0%");
    EXPECT_EQ(background(*view), "image/loading/loading.jpg");
    for (const Step& s : steps()) {
        s.send(app.bus());
        // The step's name goes into the failure text, since the rate alone would not tell which
        // row went wrong.
        EXPECT_EQ(rate(*view), s.loginRate) << s.what;
    }
    enterScene(app.bus());
    EXPECT_EQ(rate(*view), "100%");
    // Full twice over before it goes: it still closes once and tells it once.
    enterScene(app.bus());
    // A single frame is shorter than the closing delay, so the screen must still be up and the
    // close event not yet sent.
    app.frames(1);
    EXPECT_TRUE(isOpen(LoginLoadingView::kModuleName)) << "it closes 0.1 s after the bar is full";
    EXPECT_TRUE(closes.lines.empty());
    app.advance(0.1);
    EXPECT_FALSE(isOpen(LoginLoadingView::kModuleName));
    // Comparing the whole list, not just looking for the entry, makes a second close event fail
    // the test.
    EXPECT_EQ(closes.lines, std::vector<std::string>{"CLOSE_LOADING_VIEW"});
    enterScene(app.bus());
    app.advance(0.5);
    EXPECT_EQ(closes.lines.size(), 1u) << "a closed screen hears nothing";
}

TEST_F(Covers, TheSceneChangeBarStartsAtTenIgnoresTheGameStartAndClosesOnTheNextFrame) {
    auto* view = app.ui().open<SwitchSceneLoadingView>(SwitchSceneLoadingView::Args{"image/loading/2111.jpg"});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(rate(*view), "10%");
    EXPECT_EQ(background(*view), "image/loading/2111.jpg");
    for (const Step& s : steps()) {
        // Wrapped in std::string so that the texts are compared; two const char* would compare
        // addresses.
        if (std::string(s.what) == "game start") {
            s.send(app.bus());
            EXPECT_EQ(rate(*view), "10%") << "not heard";
            continue;
        }
        s.send(app.bus());
        EXPECT_EQ(rate(*view), s.sceneRate) << s.what;
    }
    enterScene(app.bus());
    enterScene(app.bus());
    EXPECT_EQ(rate(*view), "100%");
    // Still open right after the event: closing waits for the frames run below, with no delay in
    // seconds as on the world-loading screen.
    EXPECT_TRUE(isOpen(SwitchSceneLoadingView::kModuleName));
    app.frames(2);
    EXPECT_FALSE(isOpen(SwitchSceneLoadingView::kModuleName));
    EXPECT_TRUE(closes.lines.empty()) << "a scene change tells nobody";
}

TEST_F(Covers, TheRoleSwitchBarCreepsFromEightyAndNeverShowsMoreThanNinetyNine) {
    auto* view = app.ui().open<SwitchRoleLoadingView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(rate(*view), "20%");
    EXPECT_EQ(background(*view), SwitchRoleLoadingView::kPicture);
    std::vector<std::string> shown;
    // The first frame takes the bar from 20 to 80 and each later one adds 1, so shown[f] is 80 + f
    // until the limit: shown[18] is 98 and shown[19] is 99. The six values from index 19 on prove
    // that it stays there.
    for (int f = 0; f < 25; ++f) {
        app.frames(1);
        shown.push_back(rate(*view));
    }
    EXPECT_EQ(shown[0], "80%");
    EXPECT_EQ(shown[1], "81%");
    EXPECT_EQ(shown[18], "98%");
    for (size_t f = 19; f < shown.size(); ++f) {
        EXPECT_EQ(shown[f], "99%") << "frame " << f + 1;
    }
    // The limit holds for a value set from outside too, and reaching 100 this way does not make
    // the screen close itself.
    view->setValue(100);
    EXPECT_EQ(rate(*view), "99%");
    app.frames(5);
    EXPECT_TRUE(isOpen(SwitchRoleLoadingView::kModuleName)) << "the login flow closes it";
    // Counted while the screen is open, so that one timer fewer after closing can be put down to
    // the creep.
    const size_t frameTimers = app.liveCounts().frameTimers;
    app.ui().close(SwitchRoleLoadingView::kModuleName);
    app.frames(1);
    EXPECT_EQ(app.liveCounts().frameTimers, frameTimers - 1) << "its creep stops with it";
}

TEST_F(Covers, TheGlowRidesOnTheBarsFrontEdgeAndGoesWithTheScreen) {
    auto* view = app.ui().open<LoginLoadingView>();
    ASSERT_NE(view, nullptr);
    // Held weakly: a shared pointer here would keep the glow alive and expired() could never
    // become true.
    std::weak_ptr<engine::Widget> glow = view->glow();
    ASSERT_FALSE(glow.expired());
    auto bar = view->getWidget<engine::ProgressBar>("pbLoading");
    EXPECT_EQ(view->glow()->getParent(), bar->getParent());
    // With the same parent as the bar, an order one higher places the glow just above it.
    EXPECT_EQ(view->glow()->getOrder(), bar->getOrder() + 1);
    const engine::Vector2 left = bar->getScreenPosition();
    // The glow is compared in screen coordinates, so the bar's own width has to be scaled first.
    // On a bar 400 wide at scale 0.5 the width is 200, and a value of 25 puts the glow 50 from the
    // left end.
    const double width = bar->getSize().width * bar->getScreenScale().x;
    struct Case {
        double value;
        double fill;
    };
    for (Case c : {Case{0, 0}, Case{25, 0.25}, Case{80, 0.8}, Case{100, 1}}) {
        view->setValue(c.value);
        const engine::Vector2 at = view->glow()->getScreenPosition();
        EXPECT_DOUBLE_EQ(at.x, left.x + width * c.fill) << c.value;
        EXPECT_DOUBLE_EQ(at.y, left.y + 4) << c.value;
    }
    app.ui().close(LoginLoadingView::kModuleName);
    app.frames(1);
    EXPECT_TRUE(glow.expired()) << "disposed at deactivation";
    // Opened again, it has a glow of its own.
    view = app.ui().open<LoginLoadingView>();
    ASSERT_NE(view, nullptr);
    // The first glow is already gone here, so the reopened screen must have made another. The rate
    // below shows that the value of 100 was not carried over either.
    EXPECT_NE(view->glow(), nullptr);
    EXPECT_EQ(rate(*view), "0%");
}

TEST_F(Covers, AWorldLoadingAfterACreationShowsACreationLineOnce) {
    app.module<LoginManager>().setIsCreatePlayer(true);
    auto* view = app.ui().open<LoginLoadingView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(isCreationLine(tip(*view))) << tip(*view);
    // Opening the screen uses up the flag, which is why the later openings give ordinary tips.
    EXPECT_EQ(app.module<LoginManager>().getIsCreatePlayer(), false);
    app.ui().close(LoginLoadingView::kModuleName);
    // The tip is drawn at random, so one ordinary tip could be luck; twenty openings make a
    // leftover flag very likely to show.
    for (int i = 0; i < 20; ++i) {
        view = app.ui().open<LoginLoadingView>();
        EXPECT_FALSE(tip(*view).empty());
        EXPECT_FALSE(isCreationLine(tip(*view))) << tip(*view);
        app.ui().close(LoginLoadingView::kModuleName);
    }
}

// Tips of the test's own: one for scene 7, one for any scene.
constexpr const char* kSceneTips = R"(return {
    [1] = { content = "any scene", map = 0, create = 0 },
    [2] = { content = "scene seven", map = 7, create = 0 },
})";

TEST(CoversOfScenes, TheCoversTakeTheTipsOfTheCurrentScene) {
    // The table is handed over at construction because the client has to start with it; Covers
    // starts with the shipped one and cannot be used here.
    ClientFixture app({.files = {{"config/loading_content.tbl", kSceneTips}}}, Start::NoWindows);
    SceneManager& scenes = app.module<SceneManager>();
    auto tipOf = [](const LoadingBaseView* v) { return v->getWidget<engine::Label>("lblTips")->getText(); };
    struct Case {
        int64_t scene;
        const char* tip;
    };
    // Scene 2111 is named by no row: its tips are those of scene 0; 0 is no scene at all.
    for (Case c : {Case{7, "scene seven"}, Case{2111, "any scene"}, Case{0, "any scene"}}) {
        // Set before the covers open, since the tip is read from them straight after opening.
        scenes.setCurSceneBaseVo(SceneBaseVo{c.scene});
        EXPECT_EQ(scenes.curSceneTid(), c.scene);
        EXPECT_EQ(tipOf(app.ui().open<LoginLoadingView>()), c.tip) << c.scene;
        EXPECT_EQ(tipOf(app.ui().open<SwitchSceneLoadingView>(SwitchSceneLoadingView::Args{"x.jpg"})), c.tip)
            << c.scene;
        EXPECT_EQ(tipOf(app.ui().open<SwitchRoleLoadingView>()), c.tip) << c.scene;
        // All three are closed before the next case, so that each opens afresh and draws its tip
        // for the new scene.
        for (std::string_view name :
             {LoginLoadingView::kModuleName, SwitchSceneLoadingView::kModuleName, SwitchRoleLoadingView::kModuleName}) {
            app.ui().close(name);
        }
    }
}

TEST(StartupLoadingScreen, ShowsTheWelcomeLineAndAPercentOfTheSteps) {
    // Started without NoWindows, so the start-up screen is already open and is fetched instead of
    // opened.
    ClientFixture app;
    auto* view = app.ui().getView<LoadingView>(LoadingView::kModuleName);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getWidget<engine::Label>("lblTips")->getText(), content(9999));
    EXPECT_NE(view->glow(), nullptr);
    // Two of three steps shows 66%.
    view->setMaximumValue(3);
    view->setValue(2);
    // 2 / 3 is 66.67 percent; the fraction is cut off, not rounded up to 67.
    EXPECT_EQ(view->getWidget<engine::Label>("lblRate")->getText(), "66%");
    app.finishLoading();
    EXPECT_FALSE(app.ui().isOpened(LoadingView::kModuleName));
}

// The host's launch picture goes half a second after the start-up screen shows, even when the
// screen itself has gone by then.
TEST(StartupLoadingScreen, AsksTheAndroidHostToRemoveItsLaunchPictureHalfASecondAfterShowing) {
    for (bool closedEarly : {false, true}) {
        SCOPED_TRACE(closedEarly ? "screen closed at once" : "screen open");
        // A fresh client per pass starts with no host calls recorded, so the counts of the two
        // passes do not mix.
        ClientFixture app({.platform = "Android"}, Start::Run);
        engine::HostBridge& host = app.engine().host();
        if (closedEarly) {
            app.ui().close(LoadingView::kModuleName);
        }
        // Stops just short of the half second; the next 0.05 s completes it. The two checks
        // together catch a call that comes too early or too late.
        app.advance(0.45);
        EXPECT_TRUE(host.callsOf("removeInitBg").empty());
        app.advance(0.05);
        std::vector<const engine::HostCall*> calls = host.callsOf("removeInitBg");
        // An assertion that ends the test, because calls[0] is read next and an empty list would
        // make that invalid.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0]->platform, "Android");
        EXPECT_EQ(calls[0]->className, "com.corvessa.tanlore.TLApp");
        // In JNI notation this is a method that takes no arguments and returns void.
        EXPECT_EQ(calls[0]->signature, "()V");
        EXPECT_TRUE(calls[0]->args.empty());
        // Waits well past the half second to show that the request is not repeated.
        app.advance(2);
        EXPECT_EQ(host.callsOf("removeInitBg").size(), 1u);
    }
}

// No host on Windows, and on iOS the operation makes no call: both answer "".
TEST(StartupLoadingScreen, RemovingTheLaunchPictureElsewhereAnswersNothingAndCallsNothing) {
    for (const char* platform : {"Windows", "iOS"}) {
        ClientFixture app({.platform = platform}, Start::Run);
        EXPECT_EQ(SdkUser::removeInitBg(), "") << platform;
        // Long enough for the start-up screen's own request at half a second, so the check covers
        // that one as well as the direct call above.
        app.advance(1);
        EXPECT_TRUE(app.engine().host().callsOf("removeInitBg").empty()) << platform;
    }
}

} // namespace
