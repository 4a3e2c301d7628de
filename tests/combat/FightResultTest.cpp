#include <gtest/gtest.h>

#include <set>

#include "combat/CombatSupport.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/scene/vo/ExMoveVo.h"

namespace {

using LivethingConst::LivethingType;

// The own role 1 with its pet 301 and summoned boss 401; player 101 with its pet 302 and
// summoned boss 402; pet 303 without an owner; monster 201.
struct Owners : CombatScene {
    Owners() {
        add(101, LivethingType::Player);
        add(201, LivethingType::Monster);
        own(301, LivethingType::Pet, kRoleId);
        own(302, LivethingType::Pet, 101);
        add(303, LivethingType::Pet);
        own(401, LivethingType::SummoBoss, kRoleId);
        own(402, LivethingType::SummoBoss, 101);
    }
    void own(int64_t id, LivethingType type, int64_t owner) {
        add(id, type).getVo().setOwnerVo(scene().getLivethingVoByID(owner, LivethingType::Player));
    }
    FightResultVo cast(int64_t id, LivethingType type) {
        FightResultVo r;
        r.attackID = id;
        r.attackType = type;
        return r;
    }
};

} // namespace

TEST(FightResult, ARecordIsMadeWithoutValues) {
    const FightResultVo r;
    EXPECT_FALSE(r.attackID || r.attackType || r.attackX || r.attackZ || r.attackToX || r.attackToZ);
    EXPECT_FALSE(r.targetID || r.targetType || r.targetX || r.targetZ || r.skillID);
    EXPECT_FALSE(r.weaponModelId || r.rightWeaponModelId || r.leftWeaponModelId);
    EXPECT_TRUE(r.hurtList.empty());
    const ExMoveVo move;
    EXPECT_FALSE(move.type || move.posX || move.posZ);
    EXPECT_EQ(move.moveTime, 0);
}

TEST(FightResult, WhoIsTheOwnRoleOrItsPetOrSummonedBoss) {
    Owners t;
    AppContext& ctx = t.app.ctx();
    struct Case {
        int64_t id;
        LivethingType type;
        bool role;
        bool rolePet;
    };
    const Case cases[] = {
        {1, LivethingType::Player, true, false},
        // The own id under another kind is not the own role.
        {1, LivethingType::Monster, false, false},
        {101, LivethingType::Player, false, false},
        {301, LivethingType::Pet, false, true},
        // Looked up as pet and summoned boss whatever the kind says.
        {301, LivethingType::Monster, false, true},
        {401, LivethingType::SummoBoss, false, true},
        {401, LivethingType::Pet, false, true},
        {302, LivethingType::Pet, false, false},
        {402, LivethingType::SummoBoss, false, false},
        {303, LivethingType::Pet, false, false},
        {201, LivethingType::Monster, false, false},
        {999, LivethingType::Pet, false, false},
    };
    for (const Case& c : cases) {
        const FightResultVo r = t.cast(c.id, c.type);
        EXPECT_EQ(r.getAttackIsRole(ctx), c.role) << c.id;
        EXPECT_EQ(r.getAttackIsRolePet(ctx), c.rolePet) << c.id;
        EXPECT_EQ(r.checkAttackerIsRoleRelate(ctx), c.role || c.rolePet) << c.id;
    }
    EXPECT_FALSE(FightResultVo{}.checkAttackerIsRoleRelate(ctx));
}

TEST(FightResult, APetOwnedByTheRoleWinsOverASummonedBossOfTheSameId) {
    Owners t;
    // Id 302 is another player's pet and the own role's summoned boss: the pet answers.
    t.own(302, LivethingType::SummoBoss, CombatScene::kRoleId);
    EXPECT_FALSE(t.cast(302, LivethingType::SummoBoss).getAttackIsRolePet(t.app.ctx()));
    // Without an owner record the pet does not answer, and the summoned boss does.
    t.add(302, LivethingType::Pet);
    EXPECT_TRUE(t.cast(302, LivethingType::SummoBoss).getAttackIsRolePet(t.app.ctx()));
}

TEST(FightResult, TheStruckActorIsTheRole) {
    Owners t;
    FightHurtVo own;
    own.id = CombatScene::kRoleId;
    FightHurtVo other;
    other.id = 101;
    FightHurtVo none;
    EXPECT_TRUE(own.getIsRole(t.app.ctx()));
    EXPECT_FALSE(other.getIsRole(t.app.ctx()));
    // Id 0 is nobody, also before the role's data came.
    EXPECT_FALSE(none.getIsRole(t.app.ctx()));
    t.app.module<RoleManager>().clear();
    EXPECT_FALSE(own.getIsRole(t.app.ctx()));
}

TEST(FightResult, HurtIdsAreFreshAndTheCacheRecordsShared) {
    CombatScene t;
    std::set<int64_t> ids;
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(ids.insert(FightConsts::createHurtVoId()).second);
    }
    EXPECT_EQ(*ids.begin(), 1);
    using FightConsts::SkillCacheKey;
    for (SkillCacheKey k : {SkillCacheKey::Horse, SkillCacheKey::Jump, SkillCacheKey::GodArmorTake,
                            SkillCacheKey::GodShield, SkillCacheKey::Skill}) {
        EXPECT_EQ(FightConsts::getSkillCacheData(k).key, k);
        EXPECT_EQ(&FightConsts::getSkillCacheData(k), &FightConsts::getSkillCacheData(k));
    }
    // A skill waits behind a mount or a jump.
    EXPECT_LT(FightConsts::getSkillCacheData(SkillCacheKey::Horse).priority,
              FightConsts::getSkillCacheData(SkillCacheKey::Skill).priority);
}
