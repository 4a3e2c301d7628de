/*
 * Plays pet hits, and hit point changes that come without a cast, on a simulated stage, then reads
 * the results back from actor state and the stage's trace. The pet tests build a fight record,
 * play it through the stage and advance the clock until the player is free. The hurt tests take a
 * HitPlayer_Hurt from the object pool and call it directly, so the fight manager never holds it.
 * The last test calls the entry's attack and hit methods itself. Skills and player rows have to be
 * registered before a record that names them is played.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight_players/HitSupport.h"
#include "game/fight/FightEvents.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/fight/players/hitPlayers/HitPlayer_Hurt.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/SkillConst.h"

using LivethingConst::LivethingType;
namespace HurtType = FightConsts::HurtType;

namespace {

// A pet member that fires a projectile at each target after its delay.
class HitPlayer_4202 : public PetBaseHitPlayer {
public:
    GAME_FIGHT_PLAYER(HitPlayer_4202, PetBaseHitPlayer);
    explicit HitPlayer_4202(AppContext& ctx) : PetBaseHitPlayer(ctx) {
        mFlyEffectId = 3001;
        mFlySpeed = 1000;
        mDelay = 100;
    }
    void execute() override {
        // The launch goes through the timer, so a cast invalidated or reset during the delay has
        // not yet fired anything.
        setTimeOut([this] { flyProjectiles(); }, static_cast<double>(getDelay()));
    }
};

struct Pets : HitStage {
    Pets() {
        skill(4201);
        skill(4202);
        setHitSettings(*this, "HitPlayer_4201", "PetBaseHitPlayer", PetHitSettings{.hitEffectId = 1003});
        // Skill 4202 needs both steps: the registry has to know the class, and the Players row
        // leads from the skill id to the hit name "4202". Its empty attack name leaves the skill
        // without an attack player.
        module<FightPlayerClassRegistry>().add<HitPlayer_4202>();
        module<PlayerDefine>().Players[4202] = PlayerDefine::Entry{"", "4202"};
        pet = &ownedBy(301, LivethingConst::Pet, role(), 0, 100);
        monster = &actor(201, LivethingConst::Monster, 300, 100);
    }
    Livething* pet = nullptr;
    Livething* monster = nullptr;
};

struct Hurts : HitStage {
    Hurts() : HitStage(rows()) { monster = &actor(201, LivethingConst::Monster, 300, 100); }
    // Static because it supplies the argument for the HitStage constructor, at a time when no
    // member of Hurts exists yet.
    static StageOptions rows() {
        StageOptions o;
        for (int64_t id : {FightConsts::ThunderEffectId, FightConsts::ThunderHitEffectId}) {
            o.effectRows += "[" + std::to_string(id) + "] = { resource = \"stage/fx_once\", dirtype = 1, loop = 0 },\n";
        }
        return o;
    }
    ObjectPool& pool() { return module<ObjectPool>(); }
    void hurt(const Livething& source, int64_t targetId, LivethingType targetType, int64_t hp,
              std::vector<HitPlayer_Hurt::Amount> amounts, std::optional<int64_t> effect = std::nullopt) {
        // The reference is good for this one call only: by the time showHit returns, the player is
        // already free in the pool and the next hurt may take the same instance.
        HitPlayer_Hurt& p = pool().getObject<HitPlayer_Hurt>();
        p.showHit(source.getID(), source.getType(), targetId, targetType, hp, amounts, effect);
    }
    Livething* monster = nullptr;
};

} // namespace

// ---- pet hits

TEST(PetHitPlayer, WithoutADelayTheHitShowsDuringPlayWithItsHitEffect) {
    Pets s;
    BaseHitPlayer& p = s.play(s.result(4201, *s.pet).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{100}));
    EXPECT_EQ(s.trace().count("played", "1003 on bosom Monster:201 for Pet:301"), 1u);
    EXPECT_FALSE(p.getHasReset());
    EXPECT_TRUE(s.runUntilFree());
}

TEST(PetHitPlayer, InvalidatedDuringItsDelayItShowsItsTextsAtTheResetWithoutASlot) {
    Pets s;
    setHitSettings(s, "HitPlayer_4203", "HitPlayer_4201", PetHitSettings{.delay = 600});
    s.skill(4203);
    s.play(s.result(4203, *s.pet).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
    // 100 ms into a delay of 600 ms, so the invalidation falls before the hit was due.
    s.advance(0.1);
    s.fightManager().clearAttackIngAndHitIngPlayer();
    const int64_t invalidAt = s.now();
    s.advance(1);
    EXPECT_TRUE(s.textsOn(*s.monster).empty()) << "no hit while invalid";
    EXPECT_TRUE(s.runUntilFree());
    const std::vector<TraceLine> texts = s.textLines(*s.monster);
    ASSERT_EQ(texts.size(), 1u);
    // The text belongs to the reset, which comes no sooner than 2000 ms after the invalidation,
    // and not to the delay that would have ended at 600 ms.
    EXPECT_GE(texts[0].ms, invalidAt + 2000);
    // The effect still plays at the reset but takes no request slot, which is why the trace names
    // no requester and no request is left open.
    EXPECT_EQ(s.trace().count("played", "1003 on bosom Monster:201 for no request"), 1u);
    EXPECT_EQ(s.trace().count("played", "1003 on bosom Monster:201 for Pet"), 0u);
    EXPECT_EQ(s.openRequests(), 0u);
}

TEST(PetHitPlayer, AProjectileShowsTheHitOnArrivalAndOneThatCannotBeMadeShowsItAtOnce) {
    struct Case {
        bool refuse;
        int64_t textAfter;
    };
    // 300 units at 1,000 a second after a delay of 100 ms.
    for (Case c : {Case{false, 400}, Case{true, 100}}) {
        SCOPED_TRACE(c.refuse);
        Pets s;
        s.refuseEffects(c.refuse);
        s.play(s.result(4202, *s.pet).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build());
        const int64_t start = s.now();
        EXPECT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.trace().count("projectile", "3001"), c.refuse ? 0u : 1u);
        const std::vector<TraceLine> texts = s.textLines(*s.monster);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_GE(texts[0].ms - start, c.textAfter);
        // Timers and flights end on a frame, so up to 80 ms of lateness is accepted. The two cases
        // lie 300 ms apart and cannot be confused.
        EXPECT_LE(texts[0].ms - start, c.textAfter + 80);
    }
}

TEST(PetHitPlayer, AProjectileArrivingAfterTheInvalidationShowsNoHit) {
    Pets s;
    s.skill(4202, [](SkillBaseVo::Data&, FightSkillVo::Data& fight) { fight.backType = 1; });
    s.play(s.result(4202, *s.pet).hurt(*s.monster, 900, {{HurtType::HP, 100}}, 2, 500, 100).build());
    // The projectile leaves at 100 ms and needs 300 ms to arrive, so at 200 ms it is in the air
    // when the cast is invalidated.
    s.advance(0.2);
    s.fightManager().clearAttackIngAndHitIngPlayer();
    EXPECT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.monster->getPosition().x, 300) << "no move";
    // The damage is not lost with the cancelled arrival: the amount still shows, exactly once.
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{100}));
}

// ---- hit points outside a cast

TEST(HurtPlayer, SetsTheHitPointsShowsTheAmountsAndIsBackInTheObjectPool) {
    Hurts s;
    s.hurt(s.role(), 201, LivethingConst::Monster, 850, {{HurtType::POISON_HP, 150}});
    EXPECT_EQ(s.monster->getVo().getHp(), 850);
    EXPECT_EQ(s.monster->getVo().getShowHP(), 850);
    // A count of 0 means no damage is still held back from the shown hit points, so getHp and
    // getShowHP agree on 850.
    EXPECT_EQ(s.monster->getVo().getDelayHurtCount(), 0u);
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{150}));
    EXPECT_EQ(s.trace().count("action", "Monster:201 playHitEffect 4"), 1u) << "the poison flash";
    EXPECT_EQ(s.pool().createdCount<HitPlayer_Hurt>(), 1u);
    EXPECT_EQ(s.pool().freeCount<HitPlayer_Hurt>(), 1u);
    // The player comes from ObjectPool, not from the fight manager, so it must not appear among
    // the players in use.
    EXPECT_EQ(s.fightManager().inUsePlayerCount(), 0u);
    // The next one is the same instance.
    s.hurt(s.role(), 201, LivethingConst::Monster, 800, {{HurtType::HP, 50}});
    EXPECT_EQ(s.pool().createdCount<HitPlayer_Hurt>(), 1u);
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{150, 50}));
}

TEST(HurtPlayer, AnAbsentActorChangesNothing) {
    Hurts s;
    s.hurt(s.role(), 999, LivethingConst::Monster, 10, {{HurtType::HP, 990}}, 1001);
    EXPECT_EQ(s.trace().count("action"), 0u);
    EXPECT_EQ(s.trace().count("text"), 0u);
    EXPECT_EQ(s.trace().count("played"), 0u);
    // The early way out for a missing target must still hand the player back, or each such message
    // would leave one instance behind.
    EXPECT_EQ(s.pool().freeCount<HitPlayer_Hurt>(), 1u);
    EXPECT_EQ(s.monster->getVo().getHp(), 1000);
}

TEST(HurtPlayer, ARecoveryOnTheOwnRoleIsAnnounced) {
    Hurts s;
    s.listen(Event::ROLE_HP_RECOVER);
    // Lowered first so that the recovery below is a real rise, from 500 to 600.
    s.role().getVo().setHp(500);
    s.hurt(s.role(), 201, LivethingConst::Monster, 1000, {{HurtType::RECOVER, 100}});
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{100}));
    // A recovery on a monster shows its text but raises no event; only the one on the own role
    // below does.
    EXPECT_EQ(s.trace().count("bus", "ROLE_HP_RECOVER"), 0u);
    s.hurt(s.role(), FightPlayerStage::kRoleId, LivethingConst::Player, 600, {{HurtType::RECOVER, 100}});
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    EXPECT_EQ(s.trace().count("bus", "ROLE_HP_RECOVER"), 1u);
}

TEST(HurtPlayer, AnAmountOf0IsReleasedWithoutAText) {
    Hurts s;
    s.hurt(s.role(), 201, LivethingConst::Monster, 1000, {{HurtType::HP, 0}, {HurtType::HP, 30}});
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{30}));
    EXPECT_EQ(s.monster->getVo().getDelayHurtCount(), 0u);
    // The hit points come from the hp argument and are not worked out from the amounts: with 1000
    // passed and 30 shown, the monster stays at 1000.
    EXPECT_EQ(s.monster->getVo().getShowHP(), 1000);
}

TEST(HurtPlayer, TheThunderEffectPlaysBothEffectsForEachEntry) {
    Hurts s;
    s.hurt(s.role(), 201, LivethingConst::Monster, 700, {{HurtType::HP, 100}, {HurtType::CRIT, 200}},
           FightConsts::ThunderEffectId);
    const std::string thunder = std::to_string(FightConsts::ThunderEffectId);
    const std::string thunderHit = std::to_string(FightConsts::ThunderHitEffectId);
    // Both effects are requested in the name of the struck monster, not of the role that caused
    // the hurt. Two amounts give two plays of each.
    EXPECT_EQ(s.trace().count("played", thunder + " on body Monster:201 for Monster:201"), 2u);
    EXPECT_EQ(s.trace().count("played", thunderHit + " on bosom Monster:201 for Monster:201"), 2u);
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{100, 200}));
    EXPECT_TRUE(s.runUntilFree());
    // Gives the one-shot effects time to finish, since their requests close only when they end.
    s.advance(1);
    EXPECT_EQ(s.openRequests(), 0u);
}

// ---- the entry's hit call

TEST(PlayHit, TakeOffAndLandingTakeNoHitPlayerAndACastWithoutAnAttackPlayerStillHits) {
    Pets s;
    FightPlayerUtil& entry = s.module<FightPlayerUtil>();
    for (int64_t skill : {SkillConst::FLY_UP_SKILLID, SkillConst::FLY_DOWN_SKILLID}) {
        s.skill(skill);
        auto vo = s.result(skill, s.role()).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build();
        // An empty optional says that no hit was played at all, which differs from a false result.
        // The checks after the loop confirm it: no pool traffic, and the monster keeps its 1000
        // hit points.
        EXPECT_EQ(entry.playHit(&s.role(), vo), std::nullopt) << skill;
    }
    EXPECT_EQ(s.trace().count("pool"), 0u);
    EXPECT_EQ(s.monster->getVo().getHp(), 1000);

    // A skill without an attack player: no attack, the hit all the same.
    s.skill(4204);
    s.module<PlayerDefine>().Players[4204] = PlayerDefine::Entry{"0", ""};
    auto vo = s.result(4204, *s.pet).hurt(*s.monster, 900, {{HurtType::HP, 100}}).build();
    // The refused attack must not stop the hit: the same record is passed to playHit next and
    // takes the monster to 900.
    EXPECT_FALSE(entry.playAttack(s.pet, s.monster, *vo));
    EXPECT_EQ(entry.playHit(s.pet, vo), std::optional<bool>(true));
    EXPECT_EQ(s.monster->getVo().getHp(), 900);
    EXPECT_EQ(s.textsOn(*s.monster), (std::vector<int64_t>{100}));
    EXPECT_TRUE(s.runUntilFree());
}
