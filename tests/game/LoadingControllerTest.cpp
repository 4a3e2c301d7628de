/*
 * Drives a stepped loader frame by frame and checks how many steps each frame runs, when the
 * finish callback comes and what a throwing step does. Steps made by start() append their number
 * to `ran`, so its size is the measure of progress. The first steps run inside startLoading itself
 * and app.frames() drives the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/common/ScriptError.h"
#include "game/loading/LoadingController.h"
#include "support/client/ClientFixture.h"

namespace {

struct LoadingTest : ::testing::Test {
    ClientFixture app;
    // Declared after `app`, so it is destroyed first, while the context it was given still exists.
    std::unique_ptr<LoadingController> loading;
    std::vector<std::string> ran;
    bool finished = false;

    void SetUp() override { loading = std::make_unique<LoadingController>(app.ctx()); }
    void start(size_t count) {
        std::vector<LoadingController::Step> steps;
        for (size_t i = 1; i <= count; ++i) {
            // `i` is captured by value because steps run in later frames, after this loop has
            // ended.
            steps.push_back(LoadingController::Step::plain([this, i] { ran.push_back(std::to_string(i)); }));
        }
        loading->startLoading(std::move(steps), [this] { finished = true; });
    }
    // How many steps ran in the call and in each frame after it, up to the end.
    std::vector<size_t> perFrame() {
        std::vector<size_t> counts{ran.size()};
        size_t before = ran.size();
        // The cap lets a loader that never finishes fail a check instead of hanging the test.
        for (int f = 0; f < 200 && !finished; ++f) {
            app.frames(1);
            counts.push_back(ran.size() - before);
            before = ran.size();
        }
        return counts;
    }
};

TEST_F(LoadingTest, StepsPerFrameFollowTheStepCount) {
    struct Case {
        size_t steps;
        size_t n;
    };
    // The results equal the step count divided by 25 and rounded up, but at least 1: 26 gives 2,
    // 101 gives 5, 0 gives 1.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{25, 1}, Case{26, 2}, Case{60, 3}, Case{100, 4}, Case{101, 5}}) {
        EXPECT_EQ(LoadingController::stepsPerFrame(c.steps), c.n) << c.steps;
    }
}

TEST_F(LoadingTest, NoStepsFinishesInsideTheCall) {
    start(0);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(loading->isLoading());
}

TEST_F(LoadingTest, TenStepsYieldAfterEveryStep) {
    start(10);
    // One step in the call, one in each of nine frames, then a frame that runs nothing and only
    // finishes, because the last step yielded too.
    EXPECT_EQ(perFrame(), (std::vector<size_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(loading->progressValue(), 10u);
}

TEST_F(LoadingTest, SixtyStepsRunTwoAtOnceThenThreePerFrame) {
    start(60);
    std::vector<size_t> counts = perFrame();
    // 2 + 19 * 3 + 1 = 60. The last step does not fill its batch, so loading finishes in the same
    // frame.
    ASSERT_EQ(counts.size(), 21u); // closes on the 20th frame after the call
    EXPECT_EQ(counts[0], 2u);
    for (size_t f = 1; f < 20; ++f) {
        EXPECT_EQ(counts[f], 3u) << f;
    }
    EXPECT_EQ(counts[20], 1u);
    EXPECT_EQ(loading->progressMax(), 60u);
    EXPECT_TRUE(finished);
}

TEST_F(LoadingTest, AHundredStepsYieldAfterStepsThreeSevenEleven) {
    start(100);
    // With 4 steps per frame the yield comes when the step number plus one divides by 4, so the
    // call itself runs one step fewer than a later frame.
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(loading->progressValue(), 3u);
    app.frames(1);
    EXPECT_EQ(ran.size(), 7u);
    app.frames(1);
    EXPECT_EQ(ran.size(), 11u);
}

TEST_F(LoadingTest, AFailingStepIsReportedAndLoadingGoesOn) {
    std::vector<LoadingController::Step> steps;
    steps.push_back(
        LoadingController::Step::of([this](const std::string& name) { ran.push_back(name); }, "GameController"));
    steps.push_back(LoadingController::Step::plain([] { error("step failed"); }));
    steps.push_back(LoadingController::Step::plain([this] { ran.push_back("last"); }));
    loading->startLoading(std::move(steps), [this] { finished = true; });
    for (int i = 0; i < 3; ++i) {
        app.frames(1);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"GameController", "last"}));
    EXPECT_TRUE(app.log().contains("step failed"));
    // The failed step left nothing in `ran` but still counts as progress, otherwise the bar would
    // stop short of its end.
    EXPECT_EQ(loading->progressValue(), 3u);
    EXPECT_TRUE(finished);
}

} // namespace
