/*
 * Tests the floating texts of FlyTextUtil on a started client: where each animation path takes a
 * label, how texts in quick succession stack, where a flight ends, and which preset rows are
 * configured. For the paths, random draws are answered from a script and the actions are stepped
 * by hand, so the label can be compared with a table at the end of every phase. Stacking depends
 * on the client's clock instead, which those tests advance in milliseconds. Later tests seed the
 * real generator and check ranges rather than exact values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "game/base/FlyTextUtil.h"
#include "core/common/TweenLite.h"
#include "core/global/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/actions/ActionManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/scene/LivethingConst.h"
#include "support/client/ClientFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// R(a, b) draws answered from a script, each checked against the range asked for.
class Draws {
public:
    // One expected draw: the range that must be asked for and the answer to give. {10, 80, 40}
    // expects R(10, 80) and answers 40. The order counts, as draws are matched from the front of
    // the queue.
    struct Draw {
        int64_t a;
        int64_t b;
        int64_t value;
    };
    // Adds to what is still queued, so a test can script a second round after the first has been
    // used up.
    void script(std::vector<Draw> draws) { mQueue.insert(mQueue.end(), draws.begin(), draws.end()); }
    // The function returned keeps a pointer to this object, so the Draws must stay alive and in
    // place for as long as the util may draw.
    FlyTextUtil::Draw source() {
        return [this](int64_t a, int64_t b) -> int64_t {
            // Taking from an empty queue would be undefined, so an extra draw marks the test as
            // failed and answers the low end of the range, letting the path run on.
            if (mQueue.empty()) {
                ADD_FAILURE() << "an unscripted draw R(" << a << ", " << b << ")";
                return a;
            }
            Draw d = mQueue.front();
            mQueue.pop_front();
            EXPECT_EQ(a, d.a) << "R(" << a << ", " << b << ")";
            EXPECT_EQ(b, d.b) << "R(" << a << ", " << b << ")";
            return d.value;
        };
    }
    // Catches the opposite of an unscripted draw: one that the script expects and the path never
    // asks for.
    size_t left() const { return mQueue.size(); }

private:
    std::deque<Draw> mQueue;
};

// A started client with a laid-out label "1234" (40 by 25 pixels) in the UI.
struct Texts {
    // Declared first, so the client is up before the label is made and goes down after the label
    // and the draws.
    ClientFixture app;
    Draws draws;
    std::shared_ptr<engine::Label> label = engine::Label::create("lblFly");
    int ends = 0;

    Texts() {
        label->setText("1234");
        label->setAnchorPoint({0.5, 0.5}); // the caller's; only the crit path sets its own
        app.engine().uiSystem().getRoot()->addChild(label);
        // Set before any script is given, so a case with an empty draw list also proves that its
        // path draws nothing.
        util().setDraw(draws.source());
    }
    FlyTextUtil& util() { return app.ctx().modules().get<FlyTextUtil>(); }
    FlyTextUtil::EndCallback end() {
        return [this] { ++ends; };
    }
    // Steps the actions alone, by exactly the time given and in a single update, instead of
    // running whole client frames.
    void run(double seconds) { app.engine().actions().update(seconds); }
};

// What a label shows when a phase of its path is over.
struct PhaseEnd {
    // A path with a 0.3 s phase followed by one of 0.5 s has the entries 0.3 and 0.5, not 0.3 and
    // 0.8.
    double after; // seconds from the end of the previous phase: its delay and duration
    Vector2 pos;
    double scaleX;
    double scaleY;
    double alpha;
};

struct PathCase {
    std::string name;
    std::vector<Draws::Draw> draws;
    // Starts the path on a fresh label. Many paths take the position by reference and write their
    // starting point back into it, which some cases check right here, before any time has passed.
    std::function<void(Texts&)> call;
    std::vector<PhaseEnd> phases;
    // The same anchor the Texts constructor sets, so a case that leaves it out proves that the
    // path did not touch it.
    Vector2 anchor{0.5, 0.5};
};

// All three share one height, so only x tells on which side of the attacker a text flies. Screen y
// grows downward: a smaller y is higher up.
constexpr Vector2 kAttacker{100, 300};
constexpr Vector2 kRight{200, 300};
constexpr Vector2 kLeft{50, 300};

void runCase(const PathCase& c) {
    SCOPED_TRACE(c.name);
    Texts t;
    // The tables have this size worked into them: many starting points lie half the width, 20, to
    // the left of the position given, and often one or more heights of 25 above it. With another
    // font size every row would be off, so the case stops here.
    ASSERT_EQ(t.label->getSize(), (engine::Size{40, 25}));
    t.draws.script(c.draws);
    c.call(t);
    // Checked before any time passes: a path must take all its draws when it is called, not later
    // from a phase.
    EXPECT_EQ(t.draws.left(), 0u) << "draws not taken";
    EXPECT_EQ(t.label->getAnchorPoint(), c.anchor);
    for (size_t i = 0; i < c.phases.size(); ++i) {
        SCOPED_TRACE("phase " + std::to_string(i + 1));
        const PhaseEnd& p = c.phases[i];
        // The last phase is run in two parts. One millisecond short of its end the callback must
        // not have come yet; the remaining millisecond must bring it.
        if (i + 1 == c.phases.size()) {
            t.run(p.after - 0.001);
            EXPECT_EQ(t.ends, 0) << "ended before its last phase";
            t.run(0.001);
        } else {
            t.run(p.after);
        }
        EXPECT_NEAR(t.label->getPositionX(), p.pos.x, 1e-6);
        EXPECT_NEAR(t.label->getPositionY(), p.pos.y, 1e-6);
        EXPECT_NEAR(t.label->getScale().x, p.scaleX, 1e-6);
        EXPECT_NEAR(t.label->getScale().y, p.scaleY, 1e-6);
        EXPECT_NEAR(t.label->getOpacity(), p.alpha, 1e-6);
        EXPECT_EQ(t.ends, i + 1 == c.phases.size() ? 1 : 0);
    }
    // Two more seconds with nothing left to play: the end callback must come once and not again.
    t.run(2);
    EXPECT_EQ(t.ends, 1);
}

} // namespace

TEST(FlyTextPaths, TheRisingPathsEndWhereTheirTablesSay) {
    const std::vector<PathCase> cases = {
        {"upFly with its defaults",
         {{10, 10, 10}},
         [](Texts& t) {
             // upFly takes no position and starts from where the label is, so the label has to be
             // placed first.
             t.label->setPosition(kRight);
             t.util().upFly(t.label, t.end());
         },
         {{0.3, {250, 270}, 0.8, 0.8, 1}, {0.2, {250, 295}, 0.8, 0.8, 0.4}}},
        {"attUp",
         {{10, 10, 10}},
         [](Texts& t) { t.util().attUp(t.label, kRight, t.end()); },
         {{0.3, {220, 245}, 0.8, 0.8, 1}, {0.5, {220, 265}, 0.8, 0.8, 0.4}}},
        // A sink of 0 is a value: the second phase does not move.
        {"roleNormalHp",
         {{10, 15, 12}},
         [](Texts& t) { t.util().roleNormalHp(t.label, kRight, t.end()); },
         {{0.3, {200, 273}, 0.8, 0.8, 1}, {0.5, {200, 273}, 0.8, 0.8, 0.4}}},
        {"thingNormalHp",
         {{10, 10, 10}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().thingNormalHp(t.label, p, t.end());
             // Half the width to the left and one height up: (200 - 20, 300 - 25). From there the
             // first phase goes 50 right and 30 up, the same shift upFly makes from (200, 300).
             EXPECT_EQ(p, (Vector2{180, 275}));
         },
         {{0.3, {230, 245}, 0.8, 0.8, 1}, {0.2, {230, 270}, 0.8, 0.8, 0.4}}},
        {"thingShield right",
         {{10, 10, 10}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().thingShield(t.label, kAttacker, p, t.end());
             EXPECT_EQ(p, (Vector2{250, 220}));
         },
         {{0.3, {300, 200}, 0.8, 0.8, 1}, {0.5, {300, 200}, 0.8, 0.8, 0.4}}},
        {"thingShield left",
         {{10, 10, 10}},
         [](Texts& t) {
             // Not a plain mirror of the right side. There the text ends 100 beyond the target's
             // x, here 140 (50 to -90); the extra 40 equals the label's width.
             Vector2 p = kLeft;
             t.util().thingShield(t.label, kAttacker, p, t.end());
         },
         {{0.3, {-90, 200}, 0.8, 0.8, 1}, {0.5, {-90, 200}, 0.8, 0.8, 0.4}}},
        {"thingEvade right",
         {{10, 10, 10}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().thingEvade(t.label, kAttacker, p, t.end());
         },
         {{0.3, {250, 200}, 0.8, 0.8, 1}, {0.5, {250, 210}, 0.8, 0.8, 0.4}}},
        {"thingEvade left",
         {{10, 10, 10}},
         [](Texts& t) {
             // Here the left side goes only half a width further: 70 from the target (50 to -20)
             // against 50 on the right. Unlike the shield text, this one sinks 10 in its last
             // phase.
             Vector2 p = kLeft;
             t.util().thingEvade(t.label, kAttacker, p, t.end());
             EXPECT_EQ(p, (Vector2{30, 220}));
         },
         {{0.3, {-20, 200}, 0.8, 0.8, 1}, {0.5, {-20, 210}, 0.8, 0.8, 0.4}}},
    };
    for (const PathCase& c : cases) {
        runCase(c);
    }
}

TEST(FlyTextPaths, TheRailsEndWhereTheirTablesSay) {
    const std::vector<PathCase> cases = {
        {"normalAttack right",
         {{10, 80, 40}, {30, 50, 35}, {10, 40, 20}, {20, 40, 25}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().normalAttack(t.label, kAttacker, p, t.end());
             // The first two draws add up to the way out: 180 + 40 + 35 = 255. The last draw, 25,
             // is the rise of the second phase, from 220 to 195.
             EXPECT_EQ(p, (Vector2{180, 250}));
         },
         {{0.3, {255, 220}, 0.8, 0.8, 1}, {0.6, {255, 195}, 0.8, 0.8, 0.5}}},
        // The same x as the attacker counts as the left side.
        {"normalAttack at the attacker's x",
         {{10, 80, 40}, {30, 50, 35}, {10, 40, 20}, {20, 40, 25}},
         [](Texts& t) {
             // The same draws now count to the left: from 100 - 20 = 80 the text goes to 80 - 40 -
             // 35 = 5.
             Vector2 p{100, 300};
             t.util().normalAttack(t.label, kAttacker, p, t.end());
         },
         {{0.3, {5, 220}, 0.8, 0.8, 1}, {0.6, {5, 195}, 0.8, 0.8, 0.5}}},
        {"thingCrit right",
         {{80, 120, 100}, {30, 50, 40}, {10, 40, 15}, {20, 40, 30}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().thingCrit(t.label, kAttacker, p, t.end());
         },
         {{0.3, {320, 275}, 0.8, 0.8, 1}, {0.6, {320, 245}, 0.8, 0.8, 0.5}}},
        {"newFlyRail with its defaults",
         {},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().newFlyRail(t.label, kAttacker, p, t.end(), 12, -34);
             // The two numbers passed are plain offsets from this point: 180 + 12 = 192 and 200 -
             // 34 = 166. The second phase only fades the text out.
             EXPECT_EQ(p, (Vector2{180, 200}));
         },
         {{0.15, {192, 166}, 0.7, 0.7, 1}, {0.5, {192, 166}, 0.7, 0.7, 0}}},
        {"newFlyRail with its scales",
         {},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().newFlyRail(t.label, kAttacker, p, t.end(), 12, -34, 0.5, 2);
         },
         {{0.15, {192, 166}, 0.5, 0.5, 1}, {0.5, {192, 166}, 0.5, 0.5, 0}}},
    };
    for (const PathCase& c : cases) {
        runCase(c);
    }
}

TEST(FlyTextPaths, TheHitPathsEndWhereTheirTablesSay) {
    // Builds the call for one position and attacker type. Both are captured by value, since the
    // call runs later from runCase, and p is a fresh copy because the path writes to it.
    const auto normalAtk = [](Vector2 at, int attacker) {
        return [at, attacker](Texts& t) {
            Vector2 p = at;
            t.util().newNormalAtk(t.label, kAttacker, p, t.end(), attacker);
        };
    };
    const std::vector<PathCase> cases = {
        {"newNormalAtk right",
         {{0, 10, 4}, {0, 1, 1}, {0, 10, 6}, {0, 0, 0}},
         normalAtk(kRight, LivethingConst::Player),
         {{0.05, {226, 176}, 1.2, 1.2, 1}, {0.1, {226, 176}, 0.7, 0.7, 1}, {0.5, {226, 146}, 0.7, 0.7, 0}}},
        // A pet's text goes 50 further out and 30 lower with the same draws.
        {"newNormalAtk right, a pet",
         {{0, 10, 4}, {0, 1, 1}, {0, 10, 6}, {0, 0, 0}},
         normalAtk(kRight, LivethingConst::Pet),
         {{0.05, {276, 206}, 1.2, 1.2, 1}, {0.1, {276, 206}, 0.7, 0.7, 1}, {0.5, {276, 176}, 0.7, 0.7, 0}}},
        {"newNormalAtk left, a pet",
         {{0, 10, 4}, {0, 1, 0}, {0, 10, 6}, {0, 0, 0}},
         normalAtk(kLeft, LivethingConst::Pet),
         {{0.05, {-66, 206}, 1.2, 1.2, 1}, {0.1, {-66, 206}, 0.7, 0.7, 1}, {0.5, {-66, 176}, 0.7, 0.7, 0}}},
        {"newThingCrit right",
         {{0, 20, 5}, {0, 1, 1}, {0, 20, 10}, {0, 0, 0}, {10, 20, 15}, {10, 20, 12}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().newThingCrit(t.label, kAttacker, p, t.end());
             // The first phase carries the text 30 further out, from 255 to 285, at the same
             // height; the second only fades it. The anchor is the label's left edge, the one
             // nearer the attacker, so the text extends away from it.
             EXPECT_EQ(p, (Vector2{255, 163}));
         },
         {{0.2, {285, 163}, 0.8, 0.8, 1}, {0.6, {285, 163}, 0.8, 0.8, 0.3}},
         Vector2{0, 0.5}},
        {"newThingCrit left",
         {{0, 20, 5}, {0, 1, 0}, {0, 20, 10}, {0, 0, 0}, {10, 20, 15}, {10, 20, 12}},
         [](Texts& t) {
             // Mirrored, the anchor becomes the right edge and the 30 are taken off: -45 to -75.
             // The side draw of 0 also turns the drawn 10 into -10.
             Vector2 p = kLeft;
             t.util().newThingCrit(t.label, kAttacker, p, t.end());
             EXPECT_EQ(p, (Vector2{-45, 163}));
         },
         {{0.2, {-75, 163}, 0.8, 0.8, 1}, {0.6, {-75, 163}, 0.8, 0.8, 0.3}},
         Vector2{1, 0.5}},
        {"newRoleNormalHp",
         {{0, 5, 2}, {0, 1, 1}, {0, 5, 3}, {5, 10, 7}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().newRoleNormalHp(t.label, kAttacker, p, t.end());
             // This text drops 30 in its last phase, from 191 to 221, while newThingNormalHp below
             // climbs 30, from 280 to 250.
             EXPECT_EQ(p, (Vector2{180, 220}));
         },
         {{0.2, {188, 191}, 0.6, 0.6, 1}, {0.4, {188, 221}, 0.6, 0.6, 0.3}}},
        {"newThingNormalHp",
         {{0, 10, 4}, {0, 1, 1}, {0, 10, 5}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().newThingNormalHp(t.label, kAttacker, p, t.end());
             EXPECT_EQ(p, (Vector2{180, 280}));
         },
         {{0.2, {195, 280}, 0.6, 0.6, 1}, {0.4, {195, 250}, 0.6, 0.6, 0.3}}},
        {"roleRecoverHp to the right",
         {{0, 1, 1}},
         [](Texts& t) {
             // A long tween already moving the label. It would last well beyond this path, so x
             // can match the table only if the call keeps the old movement from showing.
             TweenLite::to(t.label, 10, TweenOptions{.offX = 1000.0});
             Vector2 p = kRight;
             t.util().roleRecoverHp(t.label, p, t.end());
             EXPECT_EQ(p, (Vector2{150, 250}));
             // Hidden from the moment of the call, not from the first update, so the text does not
             // flash at its old place before it fades in.
             EXPECT_EQ(t.label->getOpacity(), 0);
         },
         {{0.15, {280, 150}, 0.8, 0.8, 1}, {0.8, {280, 150}, 0.8, 0.8, 0}}},
        {"roleRecoverHp to the left",
         {{0, 1, 0}},
         [](Texts& t) {
             Vector2 p = kRight;
             t.util().roleRecoverHp(t.label, p, t.end());
         },
         {{0.15, {50, 150}, 0.8, 0.8, 1}, {0.8, {50, 150}, 0.8, 0.8, 0}}},
        {"uiCombo",
         {},
         [](Texts& t) {
             // The first phase keeps the label's own scale of 0.5 and moves only in x, from 10 to
             // 110; the second moves only in y, down to 80, and brings the scale to 1.
             t.label->setScale(0.5);
             t.util().uiCombo(t.label, {10, 20}, {110, 80}, t.end());
             EXPECT_EQ(t.label->getOpacity(), 0);
         },
         {{0.2, {110, 20}, 0.5, 0.5, 1}, {1.5, {110, 80}, 1, 1, 0}}},
    };
    for (const PathCase& c : cases) {
        runCase(c);
    }
}

TEST(FlyTextStacking, TextsWithinTheWindowClimbTheSlotsAndTheStacksCountApart) {
    ClientFixture app;
    FlyTextUtil& u = app.ctx().modules().get<FlyTextUtil>();
    using T = FlyTextUtil::IndexType;
    // The times quoted below count from 0, so the game timer must not have moved yet.
    ASSERT_EQ(app.game().getTimer(), 0);
    // Crit texts at 0, 150, ... 600 ms; normal texts between them keep their own count.
    std::vector<int> crit;
    std::vector<int> normal;
    for (int i = 0; i < 5; ++i) {
        crit.push_back(u.getFlyIndex(T::Crit));
        app.clock().advanceMs(75);
        // Only 75 ms after the crit text. If both kinds shared one count, each list would skip
        // numbers.
        normal.push_back(u.getFlyIndex(T::Normal));
        app.clock().advanceMs(75);
    }
    EXPECT_EQ(crit, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(normal, (std::vector<int>{1, 2, 3, 4, 5}));
    // 150 ms after the fifth text is still within the window, so it is the full stack and not the
    // pause that sends the count back to 1.
    EXPECT_EQ(u.getFlyIndex(T::Crit), 1); // at 750 ms: past the fifth slot
    app.clock().advanceMs(200);
    EXPECT_EQ(u.getFlyIndex(T::Crit), 2); // exactly 200 ms later still climbs
    app.clock().advanceMs(250);
    EXPECT_EQ(u.getFlyIndex(T::Crit), 1);
    // Texts every 190 ms cycle for as long as they come: the window runs from the previous one.
    std::vector<int> cycle;
    // The last normal text came at 675 ms and the first one here comes at 1390 ms, so the cycle
    // opens at slot 1.
    for (int i = 0; i < 11; ++i) {
        app.clock().advanceMs(190);
        cycle.push_back(u.getFlyIndex(T::Normal));
    }
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1}));
}

TEST(FlyTextStacking, TheSlotsPushTextsOutAndUp) {
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        Texts t;
        // Earlier texts within the window fill the slots below.
        for (int k = 1; k < slot; ++k) {
            // Only asking for an index counts as a text, and the clock stands still, so all fall
            // into one window. For slot 3 two calls take slots 1 and 2, and getOffXY below takes
            // the third.
            t.util().getFlyIndex(FlyTextUtil::IndexType::Crit);
        }
        // Slots count from 1, the table from 0.
        const int64_t push = FlyTextUtil::PosList[static_cast<size_t>(slot - 1)].push;
        for (bool right : {true, false}) {
            // The draws are, in order, the extra height, the sign of the sideways shift, that
            // shift, and the push. The push range is checked as well, so a row taken from the
            // wrong slot shows when its push differs.
            t.draws.script({{0, 20, 5}, {0, 1, 1}, {0, 20, 10}, {0, push, push}});
            if (!right) {
                // A new window for the left side's text at the same slot.
                t.app.clock().advanceMs(1000);
                for (int k = 1; k < slot; ++k) {
                    t.util().getFlyIndex(FlyTextUtil::IndexType::Crit);
                }
            }
            auto [x, y] = t.util().getOffXY(kAttacker, right ? kRight : kLeft, 30, 20, FlyTextUtil::IndexType::Crit);
            // The side flips the base offset of 30 and the push, but not the drawn 10, which has
            // its own sign draw: 30 + 10 on the right, -30 + 10 on the left.
            const double base = right ? 30 + 10 : -30 + 10;
            EXPECT_EQ(x, base + (right ? push : -push));
            // Up is negative: the offset of 20, the drawn 5, and 20 more for each slot below. In
            // slot 3 that makes -20 - 5 - 40 = -65.
            EXPECT_EQ(y, -20 - 5 - 20.0 * (slot - 1));
        }
    }
}

TEST(FlyTextEndPoint, TheEndPointLiesBeyondTheTargetTurnedOffTheAttackLine) {
    {
        Texts t;
        // Drawn in order: the angle in degrees, its side (0 is negative) and the extra distance.
        // By default 30 is added to that distance, so the end lies 30 + 5 = 35 beyond the target
        // at -10 degrees, near (-6.08, 0, 134.47).
        t.draws.script({{1, 15, 10}, {0, 1, 0}, {1, 20, 5}});
        Vector3 end = t.util().getFlyEndWorldPosition({0, 0, 0}, {0, 0, 100});
        const double a = -10 * M_PI / 180;
        EXPECT_NEAR(end.x, 35 * std::sin(a), 1e-9);
        EXPECT_NEAR(end.z, 100 + 35 * std::cos(a), 1e-9);
        EXPECT_EQ(end.y, 0);
        t.draws.script({{1, 15, 15}, {0, 1, 1}, {1, 3, 3}});
        // The last two arguments replace the base distance and the upper end of the extra draw: 10
        // + 3 = 13.
        end = t.util().getFlyEndWorldPosition({0, 0, 0}, {100, 0, 0}, 10, 3);
        EXPECT_NEAR((end - Vector3{100, 0, 0}).length(), 13, 1e-9);
        EXPECT_LT(end.z, 0); // +15 degrees turns +x toward -z
    }
    // The real generator: 31 to 50 beyond the target, 1 to 15 degrees to either side.
    ClientFixture app;
    app.ctx().random().seed(11);
    FlyTextUtil& u = app.ctx().modules().get<FlyTextUtil>();
    bool left = false;
    bool right = false;
    for (int i = 0; i < 400; ++i) {
        // With the target at the origin the answer is itself the offset, and as the attack runs
        // along +z, atan2(x, z) gives the turn directly.
        Vector3 off = u.getFlyEndWorldPosition({0, 0, -300}, {0, 0, 0});
        const double far = off.length();
        EXPECT_GE(far, 31 - 1e-9);
        EXPECT_LE(far, 50 + 1e-9);
        const double deg = std::atan2(off.x, off.z) * 180 / M_PI;
        EXPECT_GE(std::abs(deg), 1 - 1e-9);
        EXPECT_LE(std::abs(deg), 15 + 1e-9);
        // The angle is drawn in whole degrees, and never 0: no end point lies straight behind the
        // target.
        EXPECT_NEAR(deg, std::round(deg), 1e-9);
        (deg > 0 ? right : left) = true;
    }
    EXPECT_TRUE(left && right);
}

TEST(FlyTextDraws, TheGeneratorCoversEachRangeAndNeverLeavesIt) {
    ClientFixture app;
    app.ctx().random().seed(5);
    FlyTextUtil& u = app.ctx().modules().get<FlyTextUtil>();
    struct Range {
        int64_t a;
        int64_t b;
    };
    // Two values, a positive range, one wholly below zero, a single value, and one across zero.
    // Both ends belong to the range.
    for (const Range r : {Range{0, 1}, Range{1, 15}, Range{-30, -20}, Range{7, 7}, Range{-3, 3}}) {
        SCOPED_TRACE(std::to_string(r.a) + ".." + std::to_string(r.b));
        std::vector<int> seen(static_cast<size_t>(r.b - r.a + 1), 0);
        // The widest range has 15 values, about 133 draws for each, so a value left out points to
        // the generator and not to chance. The fixed seed makes every run the same.
        for (int i = 0; i < 2000; ++i) {
            const int64_t v = u.random(r.a, r.b);
            // These two stop the test at once, because v - a is used as an index just below and a
            // value outside the range would write past the counters.
            ASSERT_GE(v, r.a);
            ASSERT_LE(v, r.b);
            ++seen[static_cast<size_t>(v - r.a)];
        }
        for (int count : seen) {
            EXPECT_GT(count, 0);
        }
    }
    // The whole range of the type: every value allowed, both signs drawn.
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 64; ++i) {
        // This range holds 2^64 values, one more than a 64-bit count can express, so a generator
        // working with b - a + 1 has to treat it separately.
        const int64_t v = u.random(INT64_MIN, INT64_MAX);
        (v < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(FlyTextPresets, TheFourRowsShipAndOnlyTheyAreFound) {
    ClientFixture app;
    // The number of scale steps for rows 1 to 4; the ids start at 1, hence steps[i - 1].
    const size_t steps[] = {4, 3, 4, 4};
    for (int64_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        cfg::View row = ConfigManager::getFlyTextConfigData(i);
        // A missing row gives a view that tests false. Stopping here keeps the checks below from
        // reading fields of a row that is not there.
        ASSERT_TRUE(row);
        EXPECT_EQ(row.getInt("textType"), i);
        EXPECT_EQ(row.getString("scaleName"), "scale" + std::to_string(i));
        EXPECT_EQ(row.getTable("scale").size(), steps[i - 1]);
        EXPECT_EQ(row.getTable("moveDown").getReal("time"), 0.28);
        EXPECT_EQ(row.getTable("fadeOut").getReal("time"), 0.24);
    }
    cfg::View two = ConfigManager::getFlyTextConfigData(2);
    EXPECT_EQ(two.getReal("originScale"), 2.5);
    EXPECT_EQ(two.getTable("scale").getTable(1).getReal("x"), 2.55);
    EXPECT_EQ(two.getTable("moveUp").getReal("speed"), -200);
    EXPECT_EQ(two.getTable("easeUp").getReal("g"), 9);
    // The ids just outside both ends must give an empty view, not the nearest row or a default
    // one.
    EXPECT_FALSE(ConfigManager::getFlyTextConfigData(5));
    EXPECT_FALSE(ConfigManager::getFlyTextConfigData(0));
}
