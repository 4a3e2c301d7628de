/*
 * Checks how TweenLite::to turns its options into actions on a widget or node, and when those
 * actions end. The tests start tweens on a Stage, or on nodes of a scene, advance the action
 * manager by hand and compare the target's properties with worked-out values. Time moves only
 * through those updates, so a test decides which frame completes a tween and when a callback may
 * come. The option tables run each case on a new Stage, because tweens start from the target's
 * present state.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "core/common/TweenLite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr double kTweenLiteTestEps = 1e-9;

// A widget in the UI tree and the frames to drive it.
struct Stage {
    EngineFixture f;
    Widget::Ptr w = Widget::create("w");
    Stage() {
        w->setPosition({10, 20});
        w->setSize({100, 50});
        f.uiSystem().getRoot()->addChild(w);
    }
    // Advances by whole frames until the time is used up: run(0.25) makes eight updates of 1/32.
    // That step is exact in binary, so a tween ends on the expected frame; for other steps the
    // tolerance keeps rounding from adding one.
    void run(double seconds, double dt = 1.0 / 32) {
        for (double t = 0; t < seconds - kTweenLiteTestEps; t += dt) {
            f.actions().update(dt);
        }
    }
};

// A visual effect: a node with a fade of its own.
class FakeEffect : public Node {
public:
    static std::shared_ptr<FakeEffect> make() { return std::shared_ptr<FakeEffect>(new FakeEffect); }
    Kind targetKind() const override { return Kind::Effect; }
    double getOpacity() const override { return opacity; }
    void setOpacity(double a) override { opacity = a; }
    std::unique_ptr<IntervalAction> createFade(double d, double a) override { return std::make_unique<FadeTo>(d, a); }
    double opacity = 1;

private:
    FakeEffect() : Node("effect") {}
};

} // namespace

TEST(TweenLite, NothingHappensWithoutTargetOrOptions) {
    Stage s;
    TweenLite::to(nullptr, 1, TweenOptions{.x = 5});
    TweenLite::to(s.w, 1, std::nullopt);
    EXPECT_EQ(s.w->getNumberOfRunningActions(), 0u);
}

TEST(TweenLite, DelayAloneIsADelayedCallback) {
    Stage s;
    int calls = 0;
    TweenLite::to(s.w, 0.5, TweenOptions{.delay = 1, .onComplete = [&](const std::vector<std::any>& args) {
                                             EXPECT_TRUE(args.empty());
                                             ++calls;
                                         }});
    // 31 frames of 1/32 stop one frame short of the one-second delay. The next frame completes it,
    // so the 0.5 duration adds nothing when no property is tweened.
    s.run(31.0 / 32);
    EXPECT_EQ(calls, 0);
    s.run(1.0 / 32);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.w->getPosition(), (Vector2{10, 20}));
    EXPECT_EQ(s.w->getNumberOfRunningActions(), 0u);
}

TEST(TweenLite, TheFirstToCompleteStopsTheOtherTweensOfItsTarget) {
    Stage s;
    std::vector<std::string> done;
    TweenLite::to(s.w, 0.25, TweenOptions{.x = 100, .onComplete = [&](auto&) { done.push_back("short"); }});
    TweenLite::to(s.w, 0.5, TweenOptions{.alpha = 0, .onComplete = [&](auto&) { done.push_back("long"); }});
    s.run(0.25);
    EXPECT_EQ(done, std::vector<std::string>{"short"});
    EXPECT_EQ(s.w->getNumberOfRunningActions(), 0u);
    // The fade stops wherever it was when the short tween ended. The value is read, not assumed,
    // and must be the same a second later.
    double alpha = s.w->getOpacity();
    s.run(1);
    EXPECT_EQ(done, std::vector<std::string>{"short"});
    EXPECT_DOUBLE_EQ(s.w->getOpacity(), alpha);
}

TEST(TweenLite, ACallbackThatStartsANewTweenSeesItToTheEnd) {
    Stage s;
    int second = 0;
    // Completing a tween stops the others of its target, yet the one started inside the callback
    // has to survive that.
    TweenLite::to(s.w, 0.25, TweenOptions{.x = 100, .onComplete = [&](auto&) {
                                              TweenLite::to(s.w, 0.25, TweenOptions{.x = 0, .onComplete = [&](auto&) {
                                                                                        ++second;
                                                                                    }});
                                          }});
    // The extra frame allows the second tween to begin one frame after the callback that created
    // it.
    s.run(0.5 + 1.0 / 32);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(s.w->getPositionX(), 0, kTweenLiteTestEps);
}

// Targets are worked out from the start at (10, 20, 0): an absolute axis left out keeps its value,
// while offsets are added, so offX 5 gives x 15. An absolute z needs y beside x, so x 1 and z 3
// end at (1, 20, 0).
TEST(TweenLite, PositionOptions) {
    struct Case {
        const char* what;
        TweenOptions o;
        Vector3 end;
    } cases[] = {
        {"x alone keeps y", {.x = 100}, {100, 20, 0}},
        {"y alone keeps x", {.y = 100}, {10, 100, 0}},
        {"x and y", {.x = 1, .y = 2}, {1, 2, 0}},
        {"z only with x and y", {.x = 1, .y = 2, .z = 3}, {1, 2, 3}},
        {"z without y does not count", {.x = 1, .z = 3}, {1, 20, 0}},
        {"absolute wins over offset", {.x = 50, .offX = 1000}, {50, 20, 0}},
        {"offX alone", {.offX = 5}, {15, 20, 0}},
        {"offY alone", {.offY = 5}, {10, 25, 0}},
        {"all three offsets", {.offX = 1, .offY = 2, .offZ = 3}, {11, 22, 3}},
    };
    for (const Case& c : cases) {
        Stage s;
        TweenLite::to(s.w, 0.5, c.o);
        s.run(0.5);
        EXPECT_EQ(s.w->getPosition3D(), c.end) << c.what;
    }
    // The present position is read when `to` is called.
    Stage s;
    TweenLite::to(s.w, 0.5, TweenOptions{.x = 100});
    // Comes too late to matter: y was fixed at 20 by the call above, so the end is (100, 20) and
    // not (100, 70).
    s.w->setPosition({10, 70});
    s.run(0.5);
    EXPECT_EQ(s.w->getPosition(), (Vector2{100, 20}));
}

// Axes left out are treated differently per option. A 3D rotation takes them as 0, so rotationY 7
// from (0, 0, 5) ends at (0, 7, 0), whereas 3D offsets leave them alone, so 4 on Y ends at (0, 4,
// 5). A scale without y or z ends with 0 on that axis.
TEST(TweenLite, SizeRotationAndScaleOptions) {
    struct Case {
        const char* what;
        TweenOptions o;
        Size size;
        Vector3 rotation;
        Vector3 scale;
    } cases[] = {
        {"width alone keeps height", {.width = 300}, {300, 50}, {0, 0, 5}, {1, 1, 1}},
        {"height alone keeps width", {.height = 10}, {100, 10}, {0, 0, 5}, {1, 1, 1}},
        {"rotation to", {.rotation = 90}, {100, 50}, {0, 0, 90}, {1, 1, 1}},
        {"3D rotation: X and Y without Z give (X, 0, 0)",
         {.rotationX = 30, .rotationY = 40},
         {100, 50},
         {30, 0, 0},
         {1, 1, 1}},
        {"3D rotation: all three", {.rotationX = 1, .rotationY = 2, .rotationZ = 3}, {100, 50}, {1, 2, 3}, {1, 1, 1}},
        {"3D rotation: Y alone", {.rotationY = 7}, {100, 50}, {0, 7, 0}, {1, 1, 1}},
        {"offRotation wins over rotation", {.rotation = 90, .offRotation = 10}, {100, 50}, {0, 0, 15}, {1, 1, 1}},
        {"3D offsets win over everything",
         {.rotation = 90, .offRotation = 10, .offRotation3DY = 4},
         {100, 50},
         {0, 4, 5},
         {1, 1, 1}},
        {"scaleX alone flattens y and z", {.scaleX = 1.2}, {100, 50}, {0, 0, 5}, {1.2, 0, 0}},
        {"scaleX and scaleY flatten z", {.scaleX = 1.2, .scaleY = 1.2}, {100, 50}, {0, 0, 5}, {1.2, 1.2, 0}},
        {"scales win",
         {.scaleX = 3, .scales = std::vector<TweenScaleStep>{{0.25, 2, 2, 2}, {0.25, 0.5, 0.5, 1}}},
         {100, 50},
         {0, 0, 5},
         {0.5, 0.5, 1}},
    };
    for (const Case& c : cases) {
        Stage s;
        // A start other than 0 tells an added angle from an absolute one: offRotation 10 ends at
        // 15, rotation 90 at 90.
        s.w->setRotation(5);
        TweenLite::to(s.w, 0.5, c.o);
        s.run(0.5);
        EXPECT_EQ(s.w->getSize(), c.size) << c.what;
        EXPECT_NEAR((s.w->getRotation3D() - c.rotation).length(), 0, kTweenLiteTestEps) << c.what;
        EXPECT_NEAR((s.w->getScale() - c.scale).length(), 0, kTweenLiteTestEps) << c.what;
    }
}

TEST(TweenLite, AScaleChainLastsItsOwnStepsInAGroupOfAnyDuration) {
    Stage s;
    int done = 0;
    TweenLite::to(s.w, 0.15,
                  TweenOptions{.x = 100,
                               .scales = std::vector<TweenScaleStep>{{0.05, 2, 2, 1}, {0.1, 1, 1, 1}},
                               .onComplete = [&](auto&) { ++done; }});
    // The first frame of 0.05 ends the first step at scale 2. The second covers half of the 0.1
    // step from 2 back to 1, hence 1.5.
    s.run(0.1, 0.05);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(s.w->getScale().x, 1.5, kTweenLiteTestEps) << "half way through the second step";
    s.run(0.05, 0.05);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(s.w->getPositionX(), 100, kTweenLiteTestEps);
}

TEST(TweenLite, EaseWrapsEveryActionAndRatedCurvesTakeTheDuration) {
    Stage s;
    // The duration 0.5 serves as the exponent of the curve. Half way, the progress is 0.5^0.5,
    // about 0.707, which puts x near 80.7 and the opacity near 0.293.
    TweenLite::to(s.w, 0.5, TweenOptions{.x = 110, .alpha = 0, .ease = Ease::In});
    s.run(0.25);
    double p = std::pow(0.5, 0.5); // power ease-in of rate 0.5 at half the time
    EXPECT_NEAR(s.w->getPositionX(), 10 + 100 * p, kTweenLiteTestEps);
    EXPECT_NEAR(s.w->getOpacity(), 1 - p, 1e-6);

    // 99, 0 and no value at all give a linear tween: 10 + 100 * 0.5 is 60.
    for (std::optional<int> linear : {std::optional<int>(99), std::optional<int>(0), std::optional<int>()}) {
        Stage t;
        TweenLite::to(t.w, 0.5, TweenOptions{.x = 110, .ease = linear});
        t.run(0.25);
        EXPECT_NEAR(t.w->getPositionX(), 60, kTweenLiteTestEps);
    }
    Stage b;
    TweenLite::to(b.w, 0.5, TweenOptions{.x = 110, .ease = Ease::BounceOut});
    b.run(0.25);
    // The expected value comes from applyEase itself, so this checks which curve is chosen and not
    // its shape.
    EXPECT_NEAR(b.w->getPositionX(), 10 + 100 * applyEase(EaseKind::BounceOut, 1, 0.5), kTweenLiteTestEps);
}

// A plain node ignores alpha but still moves and calls back, while the effect fades through its
// createFade.
TEST(TweenLite, AlphaFadesWidgetsAndEffectsButNotOtherNodes) {
    EngineFixture f;
    auto scene = f.engine().scenes().createScene();
    auto node = Node::create("node");
    auto fx = FakeEffect::make();
    scene->getRoot()->addChild(node);
    scene->getRoot()->addChild(fx);
    int done = 0;
    TweenLite::to(node, 0.5, TweenOptions{.offX = 4, .alpha = 0, .onComplete = [&](auto&) { ++done; }});
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The jump ends at (0, 0, 8) and is 2 high half way. Opacity goes from 1 to 0.25 in the same
    // time, so the middle is 0.625.
    TweenLite::to(fx, 0.5, TweenOptions{.jump = Vector3{0, 0, 8}, .jumpHeight = 2, .alpha = 0.25});
    f.actions().update(0.25);
    EXPECT_NEAR(fx->getPosition().y, 2, kTweenLiteTestEps) << "the top of the jump";
    EXPECT_NEAR(fx->opacity, 0.625, kTweenLiteTestEps);
    f.actions().update(0.25);
    EXPECT_EQ(node->getPosition(), (Vector3{4, 0, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fx->getPosition(), (Vector3{0, 0, 8}));
    EXPECT_NEAR(fx->opacity, 0.25, kTweenLiteTestEps);
}

TEST(TweenLite, TheCallbackGetsTheListenerThenTheParametersWhenGiven) {
    struct Case {
        // An empty any means the argument was not given and is left out, so the callback receives
        // zero, one or two entries, the listener first.
        std::any listener, params;
        std::vector<std::string> expected;
    } cases[] = {
        {std::string("view"), std::string("p"), {"view", "p"}},
        {std::any(), std::string("p"), {"p"}},
        {std::string("view"), std::any(), {"view"}},
        {std::any(), std::any(), {}},
    };
    for (const Case& c : cases) {
        Stage s;
        std::vector<std::string> got;
        bool called = false;
        TweenLite::to(s.w, 0.25,
                      TweenOptions{.offX = 1,
                                   .onComplete =
                                       [&](const std::vector<std::any>& args) {
                                           called = true;
                                           for (const std::any& a : args) got.push_back(std::any_cast<std::string>(a));
                                       },
                                   .listener = c.listener,
                                   .onCompleteParams = c.params});
        s.run(0.25);
        EXPECT_TRUE(called);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(TweenLite, KillTweenOfStopsWithoutTheCallback) {
    Stage s;
    int done = 0;
    TweenLite::to(s.w, 0.5, TweenOptions{.x = 100, .onComplete = [&](auto&) { ++done; }});
    // Half way from 10 to 100 is 55, where the widget must stay after the kill; a null target is
    // accepted too.
    s.run(0.25);
    TweenLite::killTweenOf(s.w);
    TweenLite::killTweenOf(nullptr);
    s.run(1);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(s.w->getPositionX(), 55, kTweenLiteTestEps);
}
