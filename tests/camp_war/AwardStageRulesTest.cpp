/*
 * Pins the rules that turn a chest's award state, its kind and the drop and opening flags into an
 * animation, an effect, a delay and a model. The calls take plain values, so no scene or fixture
 * is needed. The first two tests walk tables whose row names are printed on failure. Together the
 * rows fix the precedence: a claimed state beats a drop, and a drop beats an opening.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/common/view3D/CampWarAwardStageRules.h"
#include "game/reward/RewardConst.h"

namespace {

namespace R = CampWarAwardStageRules;
namespace St = RewardConst::AwardState;
constexpr std::optional<int> kNone = std::nullopt;

TEST(CampWarAwardStage, TheChestAnimationIsTheFirstMatchingCase) {
    struct Case {
        const char* name;
        std::optional<int> state;
        bool drop, opening;
        const char* chest;
        bool loop;
        const char* lock;
    };
    // The locked drop row sets both flags, and show02 wins over open01. A missing state ends in
    // the same looping open02 as a claimed one.
    const Case cases[] = {
        {"drop of a claimable chest", St::Can, true, false, "show02", false, "show02"},
        {"drop of a locked chest", St::No, true, true, "show02", false, "show02"},
        {"a claimed chest does not drop", St::Had, true, false, "open02", true, ""},
        {"opening", St::Can, false, true, "open01", false, ""},
        {"locked at rest", St::No, false, false, "ban01", true, "show01"},
        {"claimable at rest", St::Can, false, false, "show01", true, ""},
        {"claimed at rest", St::Had, false, false, "open02", true, ""},
        {"no state", kNone, false, false, "open02", true, ""},
    };
    for (const Case& c : cases) {
        const R::ChestAction a = R::chestAction(c.state, c.drop, c.opening);
        EXPECT_EQ(a.chest, c.chest) << c.name;
        EXPECT_EQ(a.loop, c.loop) << c.name;
        EXPECT_EQ(a.lock, c.lock) << c.name;
    }
}

TEST(CampWarAwardStage, TheEffectFollowsTheRuleAndTheKindsPair) {
    struct Case {
        const char* name;
        std::optional<int> state;
        bool drop, opening;
        std::optional<int> plain, gold;
    };
    // Each gold id is the plain one plus 4, as 10021 and 10025 for a drop. A missing state has no
    // effect here, although it shares the claimed chest's animation.
    const Case cases[] = {
        {"claimed, even while dropping", St::Had, true, false, 10024, 10028},
        {"drop", St::Can, true, false, 10021, 10025},
        {"drop of a locked chest", St::No, true, false, 10021, 10025},
        {"opening", St::Can, false, true, 10023, 10027},
        {"claimable at rest", St::Can, false, false, 10022, 10026},
        {"locked at rest", St::No, false, false, kNone, kNone},
        {"no state", kNone, false, false, kNone, kNone},
    };
    for (const Case& c : cases) {
        for (int kind : {1, 4}) {
            EXPECT_EQ(R::chestEffect(kind, c.state, c.drop, c.opening), c.plain) << c.name << " kind " << kind;
        }
        for (int kind : {2, 3}) {
            EXPECT_EQ(R::chestEffect(kind, c.state, c.drop, c.opening), c.gold) << c.name << " kind " << kind;
        }
    }
}

// The kinds start in the order 1, 4, then 2 and 3 together: 0, 800, 1600 and 1600 ms. A missing
// state still waits its turn, while Had gives 0 for every kind, as a claimed chest has no drop to
// wait for.
TEST(CampWarAwardStage, ChestsDropOneAfterAnotherUnlessClaimed) {
    EXPECT_EQ(R::dropDelayMs(1, St::Can), 0);
    EXPECT_EQ(R::dropDelayMs(4, St::No), 800);
    EXPECT_EQ(R::dropDelayMs(2, St::Can), 1600);
    EXPECT_EQ(R::dropDelayMs(3, kNone), 1600);
    for (int kind = 1; kind <= R::kKinds; ++kind) {
        EXPECT_EQ(R::dropDelayMs(kind, St::Had), 0) << kind;
    }
    EXPECT_EQ(R::chestModel(1), 7812);
    EXPECT_EQ(R::chestModel(2), 7810);
    EXPECT_EQ(R::chestModel(3), 7810);
    EXPECT_EQ(R::chestModel(4), 7812);
    // Locks belong to kinds 2 and 4 but the models pair 2 with 3, so neither can be derived from
    // the other.
    EXPECT_TRUE(R::hasLock(2));
    EXPECT_TRUE(R::hasLock(4));
    EXPECT_FALSE(R::hasLock(1));
    EXPECT_FALSE(R::hasLock(3));
}

} // namespace
