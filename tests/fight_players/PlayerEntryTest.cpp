/*
 * Checks how the attack entry treats a cast, through playAttack for one reported by a record and
 * playRoleAttack for the own role's. A refused cast must return false and take nothing from the
 * pools. An accepted one puts an instance on the stage, whose weapon ids are compared with the
 * record or the role's data, and the stage then runs until it is free.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/vo/LivethingVo.h"

using LivethingConst::LivethingType;

namespace {

struct Entry : ::testing::Test, PlayerStage {
    void SetUp() override {
        s.skill(5001);
        s.skill(5006, [](SkillBaseVo::Data& b, FightSkillVo::Data&) { b.needPlayAttack = false; });
        s.skill(5007);
        row(5007, "0", "");
    }
    // The stage keeps an instance listed after it is given back, so an empty list also rules out a
    // player that was taken and returned at once.
    bool nothingTaken() { return s.instances().empty() && fm().inUsePlayerCount() == 0; }
};

} // namespace

TEST_F(Entry, ASeenCastWithoutAnAttackPlayerTakesNothingFromThePools) {
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    struct Case {
        const char* what;
        int64_t skill;
        bool casterThere;
    };
    // The last case uses 5001, which does play for a present caster, so the null caster alone must
    // cause its refusal.
    for (const Case& c : {Case{"no skill record", 4242, true}, Case{"a skill that shows no attack", 5006, true},
                          Case{"a skill whose entry has no attack player", 5007, true},
                          Case{"a caster not on the client", 5001, false}}) {
        SCOPED_TRACE(c.what);
        auto vo = s.result(c.skill, caster).aim(1000, 1400).build();
        EXPECT_FALSE(util().playAttack(c.casterThere ? &caster : nullptr, nullptr, *vo));
        EXPECT_TRUE(nothingTaken());
    }
    int calls = 0;
    EXPECT_FALSE(util().playRoleAttack(s.role(), nullptr, 5007, {0, 0, 300}, {}, false, [&] { ++calls; }));
    // The controller sends the request itself then.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(nothingTaken());
}

TEST_F(Entry, TheRecordsPointsAndWeaponsReachThePlayer) {
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    // The aim is (300, 400) from the caster, length 500, hence the direction (0.6, 0.8) below.
    // Measured from the start point it would be (280, 410) and fail the 1e-9 tolerance.
    auto vo = s.result(5001, caster).from(1020, 990).aim(1300, 1400).moveTo(1100, 1200).build();
    vo->weaponModelId = 31;
    vo->leftWeaponModelId = 32;
    vo->rightWeaponModelId = 33;
    ASSERT_TRUE(util().playAttack(&caster, nullptr, *vo));
    ASSERT_EQ(s.instances().size(), 1u);
    const auto* p = dynamic_cast<const BaseAttackPlayer*>(s.instances().begin()->first);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getLeftWeaponModelId(), 32);
    EXPECT_EQ(p->getRightWeaponModelId(), 33);
    // Aimed at the record's aim point; the record's start point is within a cell: no walk.
    EXPECT_EQ(count("action", "Player:101 movePath"), 0u);
    EXPECT_EQ(count("action", "Player:101 startProcessRotationByDirection"), 1u);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_NEAR(caster.getDirection().x, 0.6, 1e-9);
    EXPECT_NEAR(caster.getDirection().z, 0.8, 1e-9);
    EXPECT_TRUE(allBack());
}

TEST_F(Entry, TheOwnRolesCastTakesItsWeaponsAndStartsFromWhereItStands) {
    RoleBaseVo& own = s.module<RoleManager>().getRoleBaseVo();
    own.setShowWeaponModelIds(41, 42);
    s.place(s.role(), 300, 0);
    int calls = 0;
    ASSERT_TRUE(util().playRoleAttack(s.role(), nullptr, 5001, {300, 0, 400}, {}, false, [&] { ++calls; }));
    const auto* p = dynamic_cast<const BaseAttackPlayer*>(s.instances().begin()->first);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getRightWeaponModelId(), 41);
    EXPECT_EQ(p->getLeftWeaponModelId(), 42);
    // No corrective walk: it starts where it stands.
    EXPECT_EQ(count("action", "Player:1 movePath"), 0u);
    // No frame has run yet, so the callback must come from within playRoleAttack, and just once.
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(s.runUntilFree());
}
