/*
 * Plays hits on a fight stage and checks what they leave behind: damage numbers and their times,
 * sound, shake, death data and strikes that outlast their player. A test builds a Texts stage,
 * scripts the random draws where the outcome depends on them, plays a built result and reads the
 * trace. Draws have to be scripted before the play that uses them, and runUntilFree lets pending
 * work finish before the late checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "fight_players/HitSupport.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/HitFlyParams.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/scene/CameraController.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/SkillConst.h"

using LivethingConst::LivethingType;
namespace HurtType = FightConsts::HurtType;

namespace {

// A member that shows its results as strikes after the delays it is given.
class HitPlayer_4101 : public BaseHitPlayer {
public:
    GAME_FIGHT_PLAYER(HitPlayer_4101, BaseHitPlayer);
    explicit HitPlayer_4101(AppContext& ctx) : BaseHitPlayer(ctx) {}
    // Hands the test's delays to showHurt for each result, so its splitting and timing run with
    // chosen values. An attacker type that is not set counts as Player.
    void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) override {
        for (const Result& r : entry.hurt_result_list) {
            showHurt(mVo, mAttackerType.value_or(LivethingConst::Player), &targetVo, r, delays, mFlyTextType);
        }
    }
    // Lets a test bring the reset ahead of the strikes, such as 100 ms against a first delay of
    // 0.5 s.
    void setResetTime(int64_t ms) { mResetTime = ms; }
    // In seconds, one entry per strike, each counted from the strike before. The list stays on a
    // reused instance until strikes() replaces it.
    std::vector<double> delays;
};

constexpr int64_t kStrikes = 4101;
constexpr int64_t kHitTextTestPlain = 4102;

struct Texts : HitStage {
    Texts() : HitStage(rows()) {
        skill(kStrikes);
        skill(kHitTextTestPlain);
        module<FightPlayerClassRegistry>().add<HitPlayer_4101>();
        module<PlayerDefine>().Players[kStrikes] = PlayerDefine::Entry{"", "4101"};
        monster = &actor(201, LivethingConst::Monster, 300, 100);
        other = &actor(202, LivethingConst::Monster, 400, 100);
    }
    // Static because it runs as the argument of the base constructor, before any member of Texts
    // exists.
    static StageOptions rows() {
        StageOptions o;
        for (int id : {101, 102, 103}) {
            o.effectRows += "[" + std::to_string(id) + "] = { resource = \"stage/fx_once\", dirtype = 1, loop = 0 },\n";
        }
        return o;
    }
    // Play the returned reference itself: HitStage::play fetches a player by skill again, which
    // need not be this one. The cast throws if the skill leads to another class.
    HitPlayer_4101& strikes(std::vector<double> delays) {
        auto& p = dynamic_cast<HitPlayer_4101&>(hitPlayer(kStrikes));
        p.delays = std::move(delays);
        return p;
    }
    Livething* monster = nullptr;
    Livething* other = nullptr;
};

} // namespace

// ---- splitting

TEST(HitTexts, AHitSplitsIntoStrikesThatAddUpToIt) {
    struct Case {
        const char* name;
        double value;
        std::vector<int64_t> draws;
        std::vector<int64_t> strikes;
        // How often the split drew a strike from 1 to 4 to add to, one draw per pass.
        size_t passes;
    };
    std::vector<int64_t> roundRobin;
    // Eleven rounds of four give 44 draws, the passes of the first case. Each strike grows from
    // 238 to 250: by 2 in the first round, then by 1 in ten more.
    for (int i = 0; i < 11; ++i) {
        roundRobin.insert(roundRobin.end(), {1, 2, 3, 4});
    }
    const std::vector<Case> cases{
        // base 238, max 263, rest 48: four steps of 2 take the rest to 40, then 40 of 1.
        {"shared out", 1000, roundRobin, {250, 250, 250, 250}, 44},
        // Every pass on the first strike: it stops at the max; after 50 passes the last takes the rest.
        {"capped", 1000, {}, {263, 238, 238, 261}, 51},
        // Base 2 four times is 8: the last strike gives 1 back.
        {"trimmed", 7, {}, {2, 2, 2, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts s;
        // The draws must be in place before play: with zero delays the texts already come out
        // during it.
        s.script(c.draws);
        HitPlayer_4101& p = s.strikes({0, 0, 0, 0});
        p.play(s.result(kStrikes, s.role()).hurt(*s.monster, 0, {{HurtType::HP, c.value}}).build());
        EXPECT_EQ(s.textsOn(*s.monster), c.strikes);
        EXPECT_EQ(s.trace().count("draw", "R(1, 4)"), c.passes);
        const std::vector<int64_t> shown = s.textsOn(*s.monster);
        EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), int64_t{0}), static_cast<int64_t>(c.value));
        EXPECT_TRUE(s.runUntilFree());
    }
}

// Three points cannot fill four strikes, so one text carries the whole value. It still waits for
// the first delay, 50 ms, and the other delays go unused.
TEST(HitTexts, AValueNotAboveTheStrikesShowsOnceAfterTheFirstDelay) {
    Texts s;
    HitPlayer_4101& p = s.strikes({0.05, 0.32, 0.56, 1});
    p.play(s.result(kStrikes, s.role()).hurt(*s.monster, 997, {{HurtType::HP, 3}}).build());
    const int64_t start = s.now();
    EXPECT_TRUE(s.textsOn(*s.monster).empty());
    EXPECT_TRUE(s.runUntilFree());
    const std::vector<TraceLine> texts = s.textLines(*s.monster);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{3}));
    EXPECT_TRUE(HitStage::near(texts[0].ms - start, 50)) << texts[0].ms - start;
}

// Each delay starts where the last one ended: 50, 50 + 320 = 370, 370 + 560 = 930 and 930 + 1000 =
// 1930 ms.
TEST(HitTexts, StrikeDelaysAddUp) {
    Texts s;
    HitPlayer_4101& p = s.strikes({0.05, 0.32, 0.56, 1});
    p.play(s.result(kStrikes, s.role()).hurt(*s.monster, 0, {{HurtType::HP, 1000}}).build());
    const int64_t start = s.now();
    EXPECT_TRUE(s.runUntilFree());
    const std::vector<TraceLine> texts = s.textLines(*s.monster);
    ASSERT_EQ(texts.size(), 4u);
    const std::vector<int64_t> at{50, 370, 930, 1930};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(HitStage::near(texts[i].ms - start, at[i])) << i << ": " << texts[i].ms - start;
    }
}

// ---- each result once

TEST(HitTexts, TheResetShowsWhatTheHitNeverShowedAndNothingTwice) {
    // The monster ends below full, at 900. The other one is set to 900 and reported at 1000
    // although the hit took 100, so its hit points alone do not tell the reset that a number was
    // shown.
    Texts s;
    // Shown by the hit, then nothing more at the reset.
    s.play(s.result(kHitTextTestPlain, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
    EXPECT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{100}));

    // A target the server reports at full hit points: the number the hit showed is not shown
    // again by the reset.
    s.other->getVo().setHp(900);
    s.play(s.result(kHitTextTestPlain, s.role()).hurt(*s.other, 1000, {{HurtType::HP, 100}}).build());
    EXPECT_TRUE(s.other->getVo().isFullHp());
    EXPECT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{100}));
}

// The skill gets a sound, a shake and a hit effect first, so the zero counts while spectating mean
// that something was held back, not that there was nothing to show.
TEST(HitTexts, AResistShowsNoTextAndSpectatingShowsNothingAtAll) {
    Texts s;
    s.skill(kHitTextTestPlain, [](SkillBaseVo::Data& base, FightSkillVo::Data&) {
        base.hitAudioName = "hit_a";
        base.shakeScreen = 2;
    });
    setHitSettings(s, "HitPlayer_4102", "BaseHitPlayer", HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 1002});
    s.play(s.result(kHitTextTestPlain, s.role()).hurt(*s.monster, 1000, {{HurtType::RESIST, 0}}).build());
    EXPECT_TRUE(s.textsOn(*s.monster).empty());
    EXPECT_TRUE(s.runUntilFree());

    s.module<WatchBattleManager>().setIsWatchBattle(true);
    s.trace().clear();
    s.play(s.result(kHitTextTestPlain, *s.monster).hurt(s.role(), 900, {{HurtType::HP, 100}}).build());
    s.play(s.result(kHitTextTestPlain, s.role()).hurt(*s.other, 900, {{HurtType::CRIT, 100}}).build());
    EXPECT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("text"), 0u);
    EXPECT_EQ(s.trace().count("action"), 0u) << "no flash or shake";
    EXPECT_EQ(s.trace().count("played"), 0u);
    EXPECT_EQ(s.trace().count("sound"), 0u);
    // The hit points are the server's all the same.
    EXPECT_EQ(s.role().getVo().getHp(), 900);
    // No hurt may stay pending on the role, although its text was never shown.
    EXPECT_EQ(s.role().getVo().getDelayHurtCount(), 0u);
}

// The draw counts from 1, so 2 picks hit_b out of three names. A list of bare commas has no name
// to pick and stays silent.
TEST(HitTexts, TheSkillsHitSoundIsDrawnFromItsList) {
    Texts s;
    struct Case {
        const char* names;
        std::vector<std::string> sounds;
    };
    for (const Case& c : {Case{"hit_a,hit_b,hit_c", {"sound/hit_b.ogg"}}, Case{",,", {}}, Case{"", {}}}) {
        SCOPED_TRACE(c.names);
        s.skill(kHitTextTestPlain, [&](SkillBaseVo::Data& base, FightSkillVo::Data&) { base.hitAudioName = c.names; });
        s.trace().clear();
        s.script({2});
        s.play(s.result(kHitTextTestPlain, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
        EXPECT_EQ(s.trace().texts("sound"), c.sounds);
        EXPECT_TRUE(s.runUntilFree());
    }
}

// The two hits are 1 s apart, well inside the 10 s. Setting 0 gives no shake, setting 1 gives one
// for both hits, and setting 2 gives one per hit.
TEST(HitTexts, ShakeOnceSkillsShakeTheOwnRoleOnceIn10Seconds) {
    struct Case {
        int setting;
        size_t shakes;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.setting);
        Texts s;
        s.skill(kHitTextTestPlain, [&](SkillBaseVo::Data& base, FightSkillVo::Data&) { base.shakeScreen = c.setting; });
        for (int64_t hp : {900, 800}) {
            s.play(s.result(kHitTextTestPlain, *s.monster).hurt(s.role(), hp, {{HurtType::HP, 100}}).build());
            s.advance(1);
        }
        EXPECT_EQ(s.trace().count("action", "Player:1 shakeScreen 10000"), c.shakes);
        if (c.shakes) {
            EXPECT_EQ(s.module<CameraController>().getShakePreset(), 10000);
        }
        EXPECT_TRUE(s.runUntilFree());
    }
}

// ---- deaths

TEST(HitTexts, AKillingHitFromNoPointGivesNoDeathAndOneFromAPointGivesItsKind) {
    // An attacker position with x at 0 counts as no point, even with z at 100, and leaves the
    // death data unset. From (100, 100) the kind is Normal, without a fling.
    Texts s;
    s.play(s.result(kHitTextTestPlain, s.role()).from(0, 100).hurt(*s.monster, 0, {{HurtType::HP, 1000}}).build());
    EXPECT_FALSE(s.monster->getVo().getDiedEffectParam().has_value());
    s.play(s.result(kHitTextTestPlain, s.role()).from(100, 100).hurt(*s.other, 0, {{HurtType::HP, 1000}}).build());
    const auto& death = s.other->getVo().getDiedEffectParam();
    ASSERT_TRUE(death.has_value());
    EXPECT_EQ(death->type, SkillConst::DiedEffectType::Normal);
    EXPECT_EQ(death->attackerPos, (engine::Vector3{100, FightPlayerStage::kGround, 100}));
    EXPECT_FALSE(death->fling.has_value());
    EXPECT_TRUE(s.runUntilFree());
}

// The monster at x = 300 is hit from x = 100, so it flies along +x. The row's 100 plus the drawn
// spread of 10 gives a distance of 110, the drawn turn of 0 keeps the line straight, and it lands
// at x = 410.
TEST(HitTexts, AFlingDeathCarriesItsLandingAndPlaysOneOfTheFlingEffects) {
    Texts s;
    s.skill(kHitTextTestPlain, [](SkillBaseVo::Data&, FightSkillVo::Data& fight) {
        fight.hitFlyRatio = 1;
        fight.hitFlyType = 1;
    });
    HitFlyParams& fly = s.module<HitFlyParams>();
    fly.offsets.Distance = {10, 20};
    fly.offsets.Angle = {0, 0};
    fly.MonsterParams[1] = HitFlyParams::Row{100, 50};
    s.monster->getVo().setHitFlyDis(1);
    // The spread, the turn, the effect.
    s.script({10, 0, 102});
    s.play(s.result(kHitTextTestPlain, s.role()).from(100, 100).hurt(*s.monster, 0, {{HurtType::HP, 1000}}).build());
    const auto& death = s.monster->getVo().getDiedEffectParam();
    ASSERT_TRUE(death.has_value());
    EXPECT_EQ(death->type, SkillConst::DiedEffectType::HitFly);
    ASSERT_TRUE(death->fling.has_value());
    EXPECT_EQ(death->fling->pos, (engine::Vector3{410, FightPlayerStage::kGround, 100}));
    EXPECT_DOUBLE_EQ(death->fling->dis, 110);
    EXPECT_DOUBLE_EQ(death->fling->height, 50);
    EXPECT_EQ(death->fling->beKillSkill, kHitTextTestPlain);
    EXPECT_EQ(s.trace().count("played", "102 on Root"), 1u);
    // Read before running on: the effect has loop = 0 and may be gone once the stage is free.
    const engine::Effect* effect = HitStage::lastEffectUnder(s.sceneRoot());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getWorldPosition(), s.monster->getBosomNode()->getWorldPosition());
    EXPECT_TRUE(s.runUntilFree());
}

// ---- strikes that outlive their player

TEST(HitTexts, AStrikeAfterItsPlayerWasReusedShowsTheOldNumberOnTheOldTarget) {
    // The strikes are due at 500 and 1000 ms but the reset comes at 100 ms, so at 200 ms the
    // instance is free for the next cast while they still wait. They have to keep their own target
    // and values and not read them from the player.
    Texts s;
    HitPlayer_4101& p = s.strikes({0.5, 0.5});
    p.setResetTime(100);
    auto first = s.result(kStrikes, s.role()).hurt(*s.monster, 0, {{HurtType::HP, 100}}).build();
    p.play(first);
    s.advance(0.2);
    ASSERT_TRUE(p.getHasReset());

    // The same instance plays the next cast, on another target, before the old strikes fire.
    HitPlayer_4101& again = s.strikes({});
    ASSERT_EQ(&again, &p);
    auto second = s.result(kStrikes, s.role()).hurt(*s.other, 990, {{HurtType::HP, 10}}).build();
    again.play(second);
    EXPECT_TRUE(s.runUntilFree());
    s.advance(1.5);

    const std::vector<int64_t> old = s.textsOn(*s.monster);
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[0] + old[1], 100);
    EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{10}));
    // The loss is stored negative and shown positive. An old strike that wrote into the new cast
    // would disturb this -10 or the shown 990.
    EXPECT_EQ(second->hurtList[0].hurt_result_list[0]->value, -10);
    EXPECT_EQ(s.other->getVo().getShowHP(), 990);
}

// Both strikes are pending when the monster leaves, and the run goes on past 1000 ms, when the
// second was due.
TEST(HitTexts, AStrikeWhoseTargetLeftIsSkipped) {
    Texts s;
    HitPlayer_4101& p = s.strikes({0.5, 0.5});
    p.play(s.result(kStrikes, s.role()).hurt(*s.monster, 0, {{HurtType::HP, 100}}).build());
    s.remove(*s.monster);
    EXPECT_TRUE(s.runUntilFree());
    s.advance(1.5);
    // Searches by the written name so that the removed actor is not touched. The trailing space
    // keeps 201 from matching a longer id.
    EXPECT_EQ(s.trace().count("text", "Monster:201 "), 0u);
}
