/*
 * Plays dialogues in UpAndDownMaskView, a window of two bars that can also run without any lines.
 * startDialog shows the first line as talk on the NPC or on the player's own figure; a tap or ten
 * seconds brings the next, and after the last the bars slide out, the window closes and the finish
 * callback runs. The tests read the outcome from the talk of the two figures, the countdown label
 * and the bar positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "game/common/UpAndDownMaskView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "support/client/ClientFixture.h"

namespace {

// A dialogue finds its NPC by this id; the one below names the single scene object and serves to
// remove it.
constexpr int64_t kNpcTid = 7001;
constexpr int64_t kNpcId = 500;

struct LetterboxTest : ::testing::Test {
    ClientFixture app{FixtureOptions{.files = {{"config/language.tbl", R"(
return { [50005] = { show = 1, string = "剩余" } }
)"}}},
                      Start::Loaded};
    // Both figures belong to the scene. This pointer must not be used after a test has removed the
    // NPC.
    Livething* npc = nullptr;
    Livething* own = nullptr;
    int finished = 0;

    // Puts the own figure at the origin and the NPC ten units away, so an angle between them can
    // be computed.
    void SetUp() override {
        auto& scene = app.module<SceneManager>();
        auto role = std::make_unique<PlayerLivethingVo>();
        role->setID(1);
        role->setIsRole(true);
        own = &scene.addSceneObjectData(std::move(role), LivethingConst::Player);
        own->setPosition({0, 0, 0});
        auto vo = std::make_unique<LivethingVo>();
        vo->setID(kNpcId);
        vo->setTid(kNpcTid);
        npc = &scene.addSceneObjectData(std::move(vo), LivethingConst::Npc);
        // In front of the camera, which looks along -z: the NPC faces it.
        npc->setPosition({0, 0, -10});
    }

    UpAndDownMaskView* open() { return app.ui().open<UpAndDownMaskView>(); }
    bool isOpen() { return app.ui().isOpened("UpAndDownMaskView"); }
    UpAndDownMaskView* view() { return app.ui().getView<UpAndDownMaskView>("UpAndDownMaskView"); }
    // The window has to be open before it can take lines. The callback counts, so a second finish
    // would be noticed.
    void start(std::vector<DialogLine> lines) {
        open()->startDialog(kNpcTid, std::move(lines), [this] { ++finished; });
    }
    std::string countdown() { return view()->getWidget<engine::Label>("labTime")->getText(); }
    void tapAnywhere() { app.tap(*view()->getUI()); }
    double topY() { return view()->getWidget("topArea")->getPositionY(); }
    double bottomY() { return view()->getWidget("bottomArea")->getPositionY(); }
    // Counts since the client started, so a test either compares with an earlier count or expects
    // the total.
    size_t buttonSounds() {
        auto played = app.soundsPlayed();
        return static_cast<size_t>(std::count_if(played.begin(), played.end(), [](const std::string& p) {
            return p.find("ui_button") != std::string::npos;
        }));
    }
};

TEST_F(LetterboxTest, OneNpcLineCountsDownAndATapClosesWithoutSoundAndFinishesOnce) {
    start({{true, "你好"}});
    ASSERT_TRUE(npc->getTalk());
    EXPECT_EQ(npc->getTalk()->text, "你好");
    // Kind 1 is a line of the NPC; the own figure's lines have kind 2.
    EXPECT_EQ(npc->getTalk()->kind, 1);
    // In milliseconds, matching the ten seconds on the label.
    EXPECT_EQ(npc->getTalk()->time, 10000);
    EXPECT_FALSE(npc->getTalk()->sameSpeaker);
    EXPECT_EQ(countdown(), "剩余(10s)");
    app.advance(1.5);
    // 8.5 s remain and show as 9; in the next test 5.8 s show as 6.
    EXPECT_EQ(countdown(), "剩余(9s)");
    size_t before = buttonSounds();
    tapAnywhere();
    EXPECT_EQ(buttonSounds(), before);
    // The talk goes with the tap, but window and callback wait until the bars have slid out.
    EXPECT_FALSE(npc->getTalk());
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(finished, 0);
    app.advance(0.4);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(finished, 1);
    // Passes the ten seconds of the line: its countdown must not finish the dialogue again.
    app.advance(11);
    EXPECT_EQ(finished, 1);
}

TEST_F(LetterboxTest, ATapAfterFourSecondsShowsTheNextLineWithTheSoundAndRestartsTheCount) {
    start({{true, "一"}, {false, "二"}, {true, "三"}});
    app.advance(4.2);
    EXPECT_EQ(countdown(), "剩余(6s)");
    tapAnywhere();
    EXPECT_EQ(buttonSounds(), 1u);
    EXPECT_FALSE(npc->getTalk());
    ASSERT_TRUE(own->getTalk());
    EXPECT_EQ(own->getTalk()->text, "二");
    EXPECT_EQ(own->getTalk()->kind, 2);
    EXPECT_EQ(countdown(), "剩余(10s)");
    // Left alone, a line goes on after 10 seconds.
    app.advance(9.5);
    // 9.5 s after the tap the line still stands; at 10.2 s the next has replaced it.
    EXPECT_EQ(own->getTalk()->text, "二");
    app.advance(0.7);
    ASSERT_TRUE(npc->getTalk());
    EXPECT_EQ(npc->getTalk()->text, "三");
    EXPECT_FALSE(own->getTalk());
    // Still the one from the tap: moving on by itself makes no sound.
    EXPECT_EQ(buttonSounds(), 1u);
}

TEST_F(LetterboxTest, TheSkipButtonFinishesThoughLinesRemain) {
    start({{true, "一"}, {true, "二"}, {true, "三"}});
    tapAnywhere();
    EXPECT_EQ(npc->getTalk()->text, "二");
    // The bars slide in; a finger reaches the skip button once they are in.
    app.advance(UpAndDownMaskView::kSlideSeconds);
    app.tap(*view()->getWidget("btnText"));
    // Two of three lines were shown. The tap on the button must not count as a tap for the next
    // line as well.
    EXPECT_EQ(view()->linesLeft(), 1u);
    app.advance(0.4);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(npc->getTalk());
}

TEST_F(LetterboxTest, TheSameSpeakerFlagFollowsThePreviousLinesSpeaker) {
    struct Step {
        bool isNpc;
        bool same;
    };
    // An opening own line counts as the same speaker.
    const std::vector<Step> steps = {{false, true}, {true, false}, {true, true}, {false, false}, {false, true}};
    std::vector<DialogLine> lines;
    for (const Step& s : steps) {
        lines.push_back({s.isNpc, "x"});
    }
    start(lines);
    // The flag compares a line's speaker with the one before. Own, NPC, NPC, own, own gives true,
    // false, true, false, true.
    for (size_t i = 0; i < steps.size(); ++i) {
        Livething* speaker = steps[i].isNpc ? npc : own;
        ASSERT_TRUE(speaker->getTalk()) << i;
        EXPECT_EQ(speaker->getTalk()->sameSpeaker, steps[i].same) << i;
        tapAnywhere();
    }
}

// The NPC's side comes from its angle to the camera and the own line takes the opposite one;
// without a usable angle the own line is Right.
TEST_F(LetterboxTest, SidesFollowTheAngleAndTheOwnLineFallsBackToRight) {
    // The NPC faces the camera: its side is Left, the own line's Right.
    start({{true, "一"}, {false, "二"}});
    EXPECT_EQ(npc->getTalk()->side, Livething::TalkSide::Left);
    tapAnywhere();
    EXPECT_EQ(own->getTalk()->side, Livething::TalkSide::Right);
    app.advance(1);
    view()->close();
    app.advance(1);

    // Behind the camera the sides swap.
    npc->setPosition({0, 0, 10});
    start({{true, "一"}, {false, "二"}});
    EXPECT_EQ(npc->getTalk()->side, Livething::TalkSide::Right);
    tapAnywhere();
    EXPECT_EQ(own->getTalk()->side, Livething::TalkSide::Left);
    view()->close();

    // On the same spot no angle: logged for the own line, Right.
    npc->setPosition({0, 0, 0});
    // Leaves only what the next dialogue logs to be searched.
    app.log().clear();
    start({{false, "二"}});
    EXPECT_EQ(own->getTalk()->side, Livething::TalkSide::Right);
    EXPECT_TRUE(app.log().contains(">>>>>>>>NPC说话 计算面向错误"));
    view()->close();

    // The NPC gone: its lines show nothing, the own line goes Right without an error.
    app.module<SceneManager>().removeSceneObjectData(kNpcId, LivethingConst::Npc);
    app.log().clear();
    start({{true, "一"}, {false, "二"}});
    // The line counts down although nobody is there to speak it, so the dialogue does not get
    // stuck.
    EXPECT_EQ(countdown(), "剩余(10s)");
    tapAnywhere();
    ASSERT_TRUE(own->getTalk());
    EXPECT_EQ(own->getTalk()->side, Livething::TalkSide::Right);
    EXPECT_TRUE(app.log().at(0).empty());
}

TEST_F(LetterboxTest, ReopeningStartsWithTheBarsHiddenAndSlidesThemInWithTheNamePlateHidden) {
    auto& roleVo = app.module<RoleManager>().getRoleBaseVo();
    // The second round gets the window used before, whose bars and name plate flag must have been
    // reset.
    for (int round = 0; round < 2; ++round) {
        open();
        EXPECT_DOUBLE_EQ(topY(), -80) << round;
        EXPECT_DOUBLE_EQ(bottomY(), 80) << round;
        EXPECT_TRUE(roleVo.getHideTopElement()) << round;
        app.advance(0.4);
        EXPECT_DOUBLE_EQ(topY(), 0) << round;
        EXPECT_DOUBLE_EQ(bottomY(), 0) << round;
        // Bars only: no lines, so the first tap slides them out and closes.
        tapAnywhere();
        app.advance(0.4);
        EXPECT_FALSE(isOpen()) << round;
        EXPECT_FALSE(roleVo.getHideTopElement()) << round;
        EXPECT_EQ(buttonSounds(), 0u);
    }
}

TEST_F(LetterboxTest, ClosingFromOutsideFinishesOnceAndForgetsTheLinesLeft) {
    start({{true, "一"}, {true, "二"}, {true, "三"}});
    app.ui().close("UpAndDownMaskView");
    // The callback runs inside the close, without waiting for a slide.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(npc->getTalk());
    EXPECT_EQ(view()->linesLeft(), 0u);
    // A cached window opened bars-only starts without them.
    open();
    app.advance(0.4);
    tapAnywhere();
    // A line kept from the first dialogue would appear on the NPC at this tap.
    EXPECT_FALSE(npc->getTalk());
    app.advance(0.4);
    EXPECT_FALSE(isOpen());
    // The bars-only run must not call the callback of the earlier dialogue again.
    EXPECT_EQ(finished, 1);
}

} // namespace
