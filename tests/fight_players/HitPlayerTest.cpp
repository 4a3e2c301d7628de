/*
 * Plays the hit side of fight results and checks what it does to the target: hit points, held
 * changes, texts, effects, knock-back and the reset that frees the player. The server's hit points
 * go into the target's record at play, while the hit points shown follow when the text of each
 * held change appears, which a delay can put off. A test sets the skill's settings first, builds a
 * result, plays it, and then runs frames until the player is free. Later tests cover the delay
 * table and amounts outside the integer range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/fight/FightEvents.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/FightPlayerParams.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/scene/Livething.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/skill/SkillConst.h"
#include "support/ErrorText.h"
#include "support/client/FightPlayerStage.h"
#include "fight_players/HitSupport.h"

using LivethingConst::LivethingType;
namespace HurtType = FightConsts::HurtType;

namespace {

// The settings keys below spell this id out as HitPlayer_4001, so a new value has to be carried
// over there too.
constexpr int64_t kSkill = 4001;

// A plain struct and not a gtest fixture: tests create it as a local, so a loop can have a new
// stage for each case, as the last test does.
struct Hit : HitStage {
    Hit() : HitStage(hitEffectRows()) {
        skill(kSkill);
        // A second player, so that tests can tell a hit cast by another player from one cast by
        // s.role().
        caster = &actor(101, LivethingConst::Player, 100, 100);
        monster = &actor(201, LivethingConst::Monster, 300, 100);
    }
    static StageOptions hitEffectRows() {
        StageOptions o;
        o.effectRows = "[5001] = { resource = \"stage/fx_once\", dirtype = 1, loop = 0 },\n";
        return o;
    }
    Livething* caster = nullptr;
    Livething* monster = nullptr;
};

} // namespace

// ---- hit points, held changes and who hears of them

TEST(HitPlayer, HitPointsTakeEffectAtPlayAndChangesAreHeldUntilTheirTexts) {
    Hit s;
    setHitSettings(s, "HitPlayer_4001", "PetBaseHitPlayer", PetHitSettings{.delay = 300});
    s.listen(Event::SEE_FIGHTING);
    // The target starts at 1000 hit points, so the 250 of damage matches the 750 the server
    // reports.
    auto vo = s.result(kSkill, s.role()).target(*s.monster).hurt(*s.monster, 750, {{HurtType::HP, 250}}).build();
    BaseHitPlayer& p = s.play(vo);
    LivethingVo& target = s.monster->getVo();
    EXPECT_EQ(target.getHp(), 750);
    EXPECT_EQ(target.getShowHP(), 1000) << "the bar waits for the text";
    EXPECT_EQ(s.trace().count("bus", "SEE_FIGHTING"), 1u);
    EXPECT_TRUE(s.textsOn(*s.monster).empty());

    const int64_t start = s.now();
    // 350 ms is the delay of 300 plus enough for the frame on which it falls due.
    s.advance(0.35);
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{250}));
    EXPECT_TRUE(HitStage::near(s.textLines(*s.monster)[0].ms - start, 300)) << s.textLines(*s.monster)[0].ms - start;
    EXPECT_EQ(target.getShowHP(), 750);
    EXPECT_EQ(target.getDelayHurtCount(), 0u);
    // Showing the text does not end the play; the player resets later.
    EXPECT_FALSE(p.getHasReset());
    EXPECT_TRUE(s.runUntilFree());
}

TEST(HitPlayer, EqualHitPointsSendNothingAndHoldNothing) {
    Hit s;
    s.listen(Event::SEE_FIGHTING);
    // 1000 is what the monster already has, so there is no change to announce and neither result
    // is marked for holding.
    auto vo = s.result(kSkill, s.role()).hurt(*s.monster, 1000, {{HurtType::HP, 0}, {HurtType::DODGE, 0}}).build();
    s.play(vo);
    EXPECT_EQ(s.trace().count("bus", "SEE_FIGHTING"), 0u);
    for (const auto& r : vo->hurtList[0].hurt_result_list) {
        EXPECT_FALSE(r->needDelayHurtHp);
    }
    EXPECT_EQ(s.monster->getVo().getDelayHurtCount(), 0u);
    // The dodge's word is shown by the hit; the zero shows nothing.
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{0}));
    EXPECT_TRUE(s.runUntilFree());
}

TEST(HitPlayer, AHealOnAFullTargetIsNotHeldWhileTheOtherResultsAre) {
    Hit s;
    setHitSettings(s, "HitPlayer_4001", "PetBaseHitPlayer", PetHitSettings{.delay = 500});
    // Full once the server's hit points are applied.
    s.monster->getVo().setHp(700);
    auto vo = s.result(kSkill, s.role())
                  .hurt(*s.monster, 1000, {{HurtType::RECOVER, 80}, {HurtType::HP, 100}, {HurtType::CRIT, 200}})
                  .build();
    s.play(vo);
    // Held: the damage and the crit; the heal on a full target was not.
    EXPECT_EQ(s.monster->getVo().getDelayHurtCount(), 2u);
    const auto& results = vo->hurtList[0].hurt_result_list;
    // Taking the results gives them their sign: healing stays positive, damage and critical damage
    // become negative.
    EXPECT_EQ(results[0]->value, 80);
    EXPECT_EQ(results[1]->value, -100);
    EXPECT_EQ(results[2]->value, -200);
    for (const auto& r : results) {
        // The heal carries the mark as well, so the mark alone does not tell whether a change is
        // held; the count of 2 above does.
        EXPECT_TRUE(r->needDelayHurtHp);
        EXPECT_EQ(r->skillID, kSkill);
        EXPECT_GT(r->id, 0);
    }
    EXPECT_NE(results[0]->id, results[1]->id);
    EXPECT_TRUE(s.runUntilFree());
}

TEST(HitPlayer, ResultsAreTakenOnceAndASecondTakeAsserts) {
    Hit s;
    auto vo = s.result(kSkill, s.role()).hurt(*s.monster, 670, {{HurtType::HP, 250}, {HurtType::RECOVER, 80}}).build();
    s.play(vo);
    EXPECT_EQ(vo->hurtList[0].hurt_result_list[0]->value, -250);
    EXPECT_EQ(vo->hurtList[0].hurt_result_list[1]->value, 80);
    EXPECT_TRUE(s.runUntilFree());
    BaseHitPlayer& again = s.hitPlayer(kSkill);
    // Taking turns 250 into -250 in the shared result itself, so a second take would work on
    // changed values. It is stopped with an error instead.
    EXPECT_NE(errorOf([&] { again.play(vo); }).find("taken a second time"), std::string::npos);
    EXPECT_EQ(vo->hurtList[0].hurt_result_list[0]->value, -250);
}

TEST(HitPlayer, AStrikeOnTheOwnRoleOrItsPetByAnEnemySkillIsReported) {
    Hit s;
    s.skill(4002,
            [](SkillBaseVo::Data&, FightSkillVo::Data& fight) { fight.resultType = SkillConst::ResultType::Friend; });
    s.skill(4003,
            [](SkillBaseVo::Data&, FightSkillVo::Data& fight) { fight.resultType = SkillConst::ResultType::Enemy; });
    Livething& pet = s.ownedBy(301, LivethingConst::Pet, s.role(), 50, 0);
    s.listen(Event::ROLE_BE_ATTACK);
    s.listen(Event::ROLE_PET_BE_ATTACK);
    struct Case {
        int64_t skill;
        size_t reports;
    };
    // A friendly skill is no attack; an enemy skill or one without a fight record is.
    for (Case c : {Case{4002, 0}, Case{4003, 2}, Case{4999, 2}}) {
        s.trace().clear();
        // The pet's entry has an empty result list, yet its strike is still reported: being listed
        // as hurt is enough.
        s.play(s.result(c.skill, *s.monster).hurt(s.role(), 900, {{HurtType::HP, 10}}).hurt(pet, 900, {}).build());
        // reports counts both events together, so 2 means one for the role and one for the pet,
        // and 0 means none of either.
        EXPECT_EQ(s.trace().count("bus", "ROLE_BE_ATTACK 201"), c.reports / 2) << c.skill;
        EXPECT_EQ(s.trace().count("bus", "ROLE_PET_BE_ATTACK 201"), c.reports / 2) << c.skill;
        EXPECT_TRUE(s.runUntilFree());
    }
}

// ---- knock-back, invalidation, reset

TEST(HitPlayer, AKnockBackPlaysOnlyWhenTheSkillKnocksBack) {
    Hit s;
    s.skill(4004, [](SkillBaseVo::Data&, FightSkillVo::Data& fight) { fight.backType = 1; });
    // The record carries a move to (500, 600), but this skill has no backType, so the monster
    // stays at x 300.
    s.play(s.result(kSkill, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}, 2, 500, 600).build());
    EXPECT_EQ(s.monster->getPosition().x, 300);
    s.play(s.result(4004, s.role()).hurt(*s.monster, 800, {{HurtType::HP, 100}}, 2, 500, 600).build());
    EXPECT_EQ(s.monster->getPosition(), (engine::Vector3{500, FightPlayerStage::kGround, 600}));
    EXPECT_EQ(s.trace().count("action", "Monster:201 executeExMove 2"), 1u);
    EXPECT_TRUE(s.runUntilFree());
}

TEST(HitPlayer, InvalidatedBeforeItsDelayedHitItMovesNothingAndShowsItsTextsAtTheReset) {
    Hit s;
    s.skill(4001, [](SkillBaseVo::Data&, FightSkillVo::Data& fight) { fight.backType = 1; });
    setHitSettings(s, "HitPlayer_4001", "PetBaseHitPlayer", PetHitSettings{.delay = 500});
    s.play(s.result(kSkill, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}, 2, 500, 600).build());
    const int64_t start = s.now();
    // 100 ms in, the hit delayed by 500 has not yet come when the play is invalidated.
    s.advance(0.1);
    s.fightManager().clearAttackIngAndHitIngPlayer();
    const int64_t invalidAt = s.now();
    EXPECT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.monster->getPosition().x, 300) << "no move";
    const std::vector<TraceLine> texts = s.textLines(*s.monster);
    ASSERT_EQ(texts.size(), 1u);
    // The held text is shown by the reset, 2000 ms after the invalidation, and not at the 500 ms
    // first planned.
    EXPECT_GE(texts[0].ms, invalidAt + 2000);
    EXPECT_GT(texts[0].ms, start + 500);
    // The reset also settles the held change, so the target is not left with a shown value that
    // waits for a text.
    EXPECT_EQ(s.monster->getVo().getDelayHurtCount(), 0u);
}

TEST(HitPlayer, InvalidTwiceResetsOnce) {
    Hit s;
    BaseHitPlayer& p = s.play(s.result(kSkill, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
    p.setInvalid(true);
    p.setInvalid(true);
    EXPECT_TRUE(s.runUntilFree());
    // Longer than the 2000 ms of a reset, so a second one started by the repeated call would have
    // shown in the trace by now.
    s.advance(3);
    EXPECT_EQ(s.trace().count("pool", "back hit"), 1u);
    EXPECT_TRUE(p.getHasReset());
}

TEST(HitPlayer, AShotThatHitNobodyShowsOnTheGroundOnlyWhenAskedAndResetsAfter2000ms) {
    Hit s;
    setHitSettings(s, "HitPlayer_4001", "BaseHitPlayer", HitSettings{.hitEffectId = 1001, .showFireBlankShot = true});
    s.skill(4005);
    // The same effect id without showFireBlankShot, so the flag alone decides whether the ground
    // effect appears.
    setHitSettings(s, "HitPlayer_4005", "BaseHitPlayer", HitSettings{.hitEffectId = 1001});
    struct Case {
        int64_t skill;
        size_t effects;
    };
    for (Case c : {Case{kSkill, 1}, Case{4005, 0}}) {
        s.trace().clear();
        BaseHitPlayer& p = s.play(s.result(c.skill, s.role()).aim(700, -300).build());

        const int64_t start = s.now();
        EXPECT_EQ(s.trace().count("played", "1001"), c.effects) << c.skill;
        if (c.effects) {
            // With nobody hit there is no body to attach to, so the effect hangs on the scene root
            // and stands at the aim point.
            EXPECT_EQ(s.trace().count("played", "1001 on Root"), 1u);
            const engine::Effect* effect = HitStage::lastEffectUnder(s.sceneRoot());
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->getWorldPosition(), (engine::Vector3{700, FightPlayerStage::kGround, -300}));
        }
        EXPECT_TRUE(s.runUntilFree());
        EXPECT_TRUE(p.getHasReset()) << c.skill;
        // The reset runs from the start of the play and takes the same time whether an effect was
        // shown or not.
        EXPECT_TRUE(HitStage::near(s.trace().only("pool").back().ms - start, 2000)) << c.skill;
    }
}

// ---- hit effects

TEST(HitPlayer, HitEffectsScaleWithTheBodyBetween1And2) {
    Hit s;
    setHitSettings(s, "HitPlayer_4001", "BaseHitPlayer", HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 1002});
    // The values fit volume / 50 held between 1 and 2: 75 gives 1.5, 20 would give 0.4 and is
    // raised to 1, and 400 would give 8 and is cut to 2.
    struct Case {
        double volume;
        double scale;
    };
    for (Case c : {Case{100, 2}, Case{400, 2}, Case{20, 1}, Case{75, 1.5}}) {
        s.monster->setVolume(c.volume);
        s.play(s.result(kSkill, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
        const engine::Effect* effect = HitStage::lastEffectUnder(s.monster->getBosomNode());
        ASSERT_NE(effect, nullptr) << c.volume;
        EXPECT_DOUBLE_EQ(effect->getScale().x, c.scale) << c.volume;
        EXPECT_TRUE(s.runUntilFree());
    }
}

TEST(HitPlayer, AMonster2004TakesTheLightHitOnItsHitNodeAtScale1AndOnlyFromTheOwnRole) {
    Hit s;
    setHitSettings(s, "HitPlayer_4001", "BaseHitPlayer", HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 1002});
    Livething& gate = s.actor(202, LivethingConst::Monster, 400, 100);
    gate.getVo().setTid(LivethingConst::Monster_2004);
    // By the body rule of the test above this volume would give scale 2, so the scale of 1 checked
    // below shows that the light hit ignores it.
    gate.setVolume(200);

    s.play(s.result(kSkill, s.role()).target(gate).hurt(gate, 900, {{HurtType::HP, 100}}).build());
    // The light hit 5001 is played in place of the 1002 from the settings.
    EXPECT_EQ(s.trace().count("played", "5001 on hit Monster:202"), 1u);
    const engine::Effect* light = HitStage::lastEffectUnder(gate.getHitNode(true, false));
    ASSERT_NE(light, nullptr);
    EXPECT_DOUBLE_EQ(light->getScale().x, 1);
    EXPECT_TRUE(s.runUntilFree());

    // Another caster's hit on a record aimed at it shows no hit effect at all, on any target.
    s.trace().clear();
    s.play(s.result(kSkill, *s.caster).target(gate).hurt(gate, 800, {{HurtType::HP, 100}}).build());
    EXPECT_EQ(s.trace().count("played"), 0u);
    EXPECT_TRUE(s.runUntilFree());
}

TEST(HitPlayer, RefusedEffectsShowNothingButTheTextsStillShow) {
    Hit s;
    setHitSettings(s, "HitPlayer_4001", "BaseHitPlayer", HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 1002});
    s.refuseEffects(true);
    s.play(s.result(kSkill, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
    EXPECT_EQ(s.trace().count("played"), 0u);
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{100}));
    EXPECT_TRUE(s.runUntilFree());
    // A refused effect must not leave its request open, or the count would grow with each refused
    // hit.
    EXPECT_EQ(s.openRequests(), 0u);
}

// ---- hit delays from the table

TEST(HitDelays, EachReaderAsksForItsFormAndAMissingValueReads0) {
    Hit s;
    FightPlayerParams& params = s.module<FightPlayerParams>();
    using P = FightPlayerParams;
    // The table takes three forms: one value, one per caster (own role or other), and one per
    // caster and mount. The number of arguments to getHitDelay says which form the reader expects.
    params.HitDelay[1] = int64_t{150};
    params.HitDelay[2] = P::ByCaster{.own = 200, .other = std::nullopt};
    P::ByCasterAndMount mounted;
    mounted.own = P::ByMount{.onFoot = 300, .riding = 350};
    mounted.other = P::ByMount{.onFoot = 400, .riding = std::nullopt};
    params.HitDelay[3] = mounted;
    EXPECT_EQ(params.getHitDelay(1), 150);
    EXPECT_EQ(params.getHitDelay(2, true), 200);
    // An absent value reads as 0, the same as a missing row.
    EXPECT_EQ(params.getHitDelay(2, false), 0);
    EXPECT_EQ(params.getHitDelay(3, true, true), 350);
    EXPECT_EQ(params.getHitDelay(3, false, false), 400);
    EXPECT_EQ(params.getHitDelay(3, false, true), 0);
    EXPECT_EQ(params.getHitDelay(9, true), 0) << "no row";
    // A row in another form is an error and does not fall back to 0, so a reader that asks wrongly
    // is noticed.
    EXPECT_NE(errorOf([&] { params.getHitDelay(1, true); }).find("skill 1 is given in another form"),
              std::string::npos);

    // The base's delay is the by-caster form, by whether the own role casts.
    params.HitDelay[kSkill] = P::ByCaster{.own = 120, .other = 480};
    BaseHitPlayer& own = s.play(s.result(kSkill, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
    EXPECT_EQ(own.getPlayEffectDelay(), 120);
    // s.caster is not the own role, so the other value, 480, applies.
    BaseHitPlayer& other = s.play(s.result(kSkill, *s.caster).hurt(*s.monster, 800, {{HurtType::HP, 100}}).build());
    EXPECT_EQ(other.getPlayEffectDelay(), 480);
    EXPECT_TRUE(s.runUntilFree());
}

// ---- amounts from the server

TEST(HitPlayer, AmountsBeyondAnIntegerOrNotANumberAreHeldInRangeWhenTakenAndShown) {
    struct Case {
        const char* name;
        double value;
        double taken;
    };
    // The largest double below 2^63, which is 2^63 - 1024. The integer maximum itself turns into
    // 2^63 as a double and no longer fits a 64-bit integer.
    constexpr double kMax = 9223372036854774784.0;
    const std::vector<Case> cases{
        {"lowest integer", static_cast<double>(std::numeric_limits<int64_t>::lowest()), kMax},
        {"infinite", std::numeric_limits<double>::infinity(), -kMax},
        {"minus infinite", -std::numeric_limits<double>::infinity(), kMax},
        {"huge", 1e300, -kMax},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hit s;
        auto vo = s.result(kSkill, s.role()).hurt(*s.monster, 500, {{HurtType::HP, c.value}}).build();
        s.play(vo);
        const auto& result = vo->hurtList[0].hurt_result_list[0];
        // Damage is negated when taken, so the signs swap: infinity is held at -kMax, while the
        // lowest integer, -2^63, would become 2^63 and is held at kMax. Not a number becomes 0.
        EXPECT_EQ(result->value, c.taken);
        // Whatever the amount, the shown hit points stay between 0 and the 1000 the monster starts
        // with.
        EXPECT_GE(s.monster->getVo().getShowHP(), 0);
        EXPECT_LE(s.monster->getVo().getShowHP(), 1000);
        EXPECT_TRUE(s.runUntilFree());
    }
}
