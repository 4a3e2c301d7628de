/*
 * Covers what the role may do and what it reports: locks and state flags in RoleManager, the
 * record it holds, and the actor in the scene seen through RoleProxy. Permissions such as
 * getCanMove are worked out from locks and flags together, so the tests change one cause and ask
 * several questions. Events are collected in order as text and compared as a whole at the end.
 * Setting a value that is already there sends nothing, and clear empties the record in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/CombatSupport.h"
#include "core/common/Lifetime.h"
#include "game/role/RoleProxy.h"
#include "game/scene/GridConsts.h"
#include "game/scene/LivethingVoEvent.h"

namespace {

using StateConsts::States;

// Writes each event down as a word, with its argument where it has one. Comparing the whole list
// catches a missing, repeated or misplaced event in a single check.
struct RoleTestEar : Lifetime {
    std::vector<std::string> heard;
    void onHeavy() { heard.push_back("heavy"); }
    void onMakeUp() { heard.push_back("makeUp"); }
    void onExp() { heard.push_back("exp"); }
    void onMaxHp() { heard.push_back("maxHp"); }
    void onSing(int64_t skill) { heard.push_back("sing " + std::to_string(skill)); }
    void onStopSing() { heard.push_back("stopSing"); }
    void onState(States s) { heard.push_back("state " + std::to_string(int(s))); }
    void onWhirl(bool on) { heard.push_back(on ? "whirl on" : "whirl off"); }
};

} // namespace

TEST(RoleLocks, TimedLocksEndOnTheEngineClock) {
    CombatScene t;
    RoleManager& role = t.app.module<RoleManager>();
    EXPECT_TRUE(role.getCanMove());
    EXPECT_TRUE(role.getCanAttack());
    // Locks are given in milliseconds, while advance takes seconds.
    role.lockMove(500);
    role.lockAttack(1000);
    // A shorter lock does not cut one under way.
    role.lockAttack(100);
    EXPECT_FALSE(role.getCanMove());
    EXPECT_TRUE(role.getIsLockAttack());
    EXPECT_FALSE(role.getCanUseSkill(10101));
    // At 0.6 s the 500 ms lock on moving is over, while the 1000 ms lock on attacking still runs.
    // Had the later 100 ms call replaced it, attacking would be free by now.
    t.app.advance(0.6);
    EXPECT_TRUE(role.getCanMove());
    EXPECT_TRUE(role.getIsLockAttack());
    // 1.1 s in all, just past the end of the attack lock.
    t.app.advance(0.5);
    EXPECT_FALSE(role.getIsLockAttack());
    EXPECT_TRUE(role.getCanAttack(true));
    EXPECT_TRUE(role.getCanAutoAttack(false));
    EXPECT_TRUE(role.getCanUseSkill(10101));
}

TEST(RoleLocks, AHoldLastsUntilUnlock) {
    CombatScene t;
    RoleManager& role = t.app.module<RoleManager>();
    // A length of -1 is a hold without an end: ten seconds later it still refuses moving,
    // attacking and mounting.
    role.lock(-1);
    t.app.advance(10);
    EXPECT_TRUE(role.isLocked());
    EXPECT_FALSE(role.getCanMove());
    EXPECT_FALSE(role.getCanAttack());
    EXPECT_FALSE(role.getCanUpOrDownHorse());
    role.unlock();
    // A second unlock with nothing left to release changes nothing.
    role.unlock();
    EXPECT_TRUE(role.getCanMove());
    EXPECT_TRUE(role.getCanAttack());
    EXPECT_TRUE(role.getCanUpOrDownHorse());
}

TEST(RolePermissions, FlagsOfTheRoleRefuse) {
    CombatScene t;
    RoleManager& role = t.app.module<RoleManager>();
    struct Case {
        bool dead, stun, seal, horseLock;
        bool move, attack, skill, horse;
    };
    // One row without flags, then one row per flag. Death and stun refuse all four actions, the
    // seal refuses skills alone, and the horse lock refuses mounting alone.
    const Case cases[] = {
        {false, false, false, false, true, true, true, true},
        {true, false, false, false, false, false, false, false},
        {false, true, false, false, false, false, false, false},
        {false, false, true, false, true, true, false, true},
        {false, false, false, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        // The record and flags are reused from row to row, so each row starts from a cleared role.
        role.clear();
        role.getRoleBaseVo().setDead(c.dead);
        role.setIsStun(c.stun);
        role.setIsSkillSeal(c.seal);
        role.setHorseOptionLock(c.horseLock);
        EXPECT_EQ(role.getCanMove(), c.move);
        EXPECT_EQ(role.getCanAttack(), c.attack);
        EXPECT_EQ(role.getCanUseSkill(1), c.skill);
        EXPECT_EQ(role.getCanUpOrDownHorse(), c.horse);
        EXPECT_EQ(role.getHorseOptionLock(), c.horseLock);
    }
}

TEST(RoleRecord, ActionStatesAndTheRoleId) {
    CombatScene t;
    RoleManager& role = t.app.module<RoleManager>();
    EXPECT_TRUE(role.checkIsRole(CombatScene::kRoleId));
    EXPECT_FALSE(role.checkIsRole(2));
    // 0 is the id a cleared record carries, so it must not pass for the role.
    EXPECT_FALSE(role.checkIsRole(0));
    // The result tells whether the state changed, not whether it is on: switching on twice gives
    // true, then false, and switching off does the same.
    EXPECT_TRUE(role.setActionState(States::AutoFight, true));
    EXPECT_FALSE(role.setActionState(States::AutoFight, true));
    EXPECT_TRUE(role.getActionState(States::AutoFight));
    EXPECT_TRUE(role.setActionState(States::AutoFight, false));
    EXPECT_FALSE(role.setActionState(States::AutoFight, false));
    EXPECT_FALSE(role.getActionState(States::AutoFight));
}

TEST(RoleRecord, SendsItsChangesOnce) {
    CombatScene t;
    RoleBaseVo& vo = t.app.module<RoleManager>().getRoleBaseVo();
    RoleTestEar ear;
    vo.addEventListener<&RoleTestEar::onHeavy>(LivethingVoEvent::PICK_HEAVY_STATE_CHANGE, &ear);
    vo.addEventListener<&RoleTestEar::onMakeUp>(LivethingVoEvent::MAKE_UP_CHANGE, &ear);
    vo.addEventListener<&RoleTestEar::onExp>(LivethingVoEvent::EXP_CHANGE, &ear);
    vo.addEventListener<&RoleTestEar::onMaxHp>(LivethingVoEvent::MAX_HP_CHANGE, &ear);
    vo.addEventListener<&RoleTestEar::onSing>(LivethingVoEvent::START_SING, &ear);
    vo.addEventListener<&RoleTestEar::onStopSing>(LivethingVoEvent::STOP_SING, &ear);
    // Each value is set twice but expected once in the list: the second call finds it unchanged
    // and stays silent.
    vo.setIsPickHeavyState(true);
    vo.setIsPickHeavyState(true);
    vo.setMakeUpID(203);
    vo.setMakeUpID(203);
    vo.setExp(10);
    vo.setExp(10);
    vo.setMaxHp(500);
    vo.setMaxHp(500);
    // Nothing is being sung yet, so this sends no stopSing; the one in the list comes from the
    // later clear.
    vo.clearSingSkill(1);
    vo.setSingSkillId(10301, 1500, 201, LivethingConst::Monster);
    EXPECT_TRUE(vo.isSinging());
    EXPECT_EQ(vo.getSingTime(), 1500);
    vo.clearSingSkill(2);
    EXPECT_FALSE(vo.isSinging());
    // The reason passed to the clear that ended the singing stays readable afterwards.
    EXPECT_EQ(vo.getSingStopType(), 2);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"heavy", "makeUp", "exp", "maxHp", "sing 10301", "stopSing"}));
}

TEST(RoleRecord, ARestartClearsTheSameRecordAndKeepsItsListeners) {
    CombatScene t;
    RoleManager& role = t.app.module<RoleManager>();
    // Keeps the address, because references and listeners taken before a restart rely on clear not
    // replacing the object.
    RoleBaseVo* before = &role.getRoleBaseVo();
    RoleBaseVo& vo = role.getRoleBaseVo();
    RoleTestEar ear;
    vo.addEventListener<&RoleTestEar::onMakeUp>(LivethingVoEvent::MAKE_UP_CHANGE, &ear);
    vo.setName("甲");
    vo.setLevel(30);
    vo.setMakeUpID(203);
    vo.setIsPickHeavyState(true);
    vo.setHp(100, 200);
    role.getRoleVo().setEndurance(5, 10);
    // Both kinds of lock are set, an open hold and a timed one, since clear has to lift each of
    // them.
    role.lock(-1);
    role.lockAttack(5000);
    role.setActionState(States::AutoFight, true);

    role.clear();
    EXPECT_EQ(&role.getRoleBaseVo(), before);
    EXPECT_EQ(vo.getID(), 0);
    EXPECT_EQ(vo.getName(), "");
    EXPECT_EQ(vo.getLevel(), 0);
    EXPECT_EQ(vo.getMakeUpID(), 0);
    EXPECT_FALSE(vo.getIsPickHeavyState());
    EXPECT_EQ(vo.getMaxHp(), 0);
    // Two values don't go to zero: the record still counts as the role's, and its model scale is
    // 1.
    EXPECT_TRUE(vo.isRole());
    EXPECT_EQ(vo.getModelScale(), 1);
    EXPECT_EQ(role.getRoleVo().getEndurance(), 0);
    EXPECT_FALSE(role.isLocked());
    EXPECT_FALSE(role.getIsLockAttack());
    EXPECT_FALSE(role.getActionState(States::AutoFight));

    // Registering again on the same record is the same listener.
    vo.addEventListener<&RoleTestEar::onMakeUp>(LivethingVoEvent::MAKE_UP_CHANGE, &ear);
    // The list holds two entries, for the changes to 203 and to 201. So clear sends no event
    // although it takes the id from 203 to 0, and the repeated registration doesn't make the last
    // change heard twice.
    vo.setMakeUpID(201);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"makeUp", "makeUp"}));
}

TEST(RoleActor, PositionStateAndWhirlwindSendTheirChanges) {
    CombatScene t;
    RoleProxy& proxy = t.app.module<RoleProxy>();
    EXPECT_TRUE(proxy.hasRole());
    t.role->setPosition({30, 0, 40});
    // Given with length 3 and read back with length 1, so directions are normalised.
    t.role->setDirection({0, 0, -3});
    EXPECT_EQ(proxy.getPosition3D().x, 30);
    EXPECT_DOUBLE_EQ(proxy.getDirection().z, -1);
    // Facing straight along -z is half a turn, which may be reported as 180 or -180; the sign is
    // left open.
    EXPECT_DOUBLE_EQ(std::abs(proxy.getRotation()), 180);

    RoleTestEar ear;
    proxy.addEventListener<&RoleTestEar::onState>(LivethingVoEvent::STATE_CHANGE, &ear);
    proxy.addEventListener<&RoleTestEar::onWhirl>(LivethingVoEvent::WHIRL_WIND_STATE_CHANGE, &ear);
    EXPECT_EQ(proxy.getActionState(), States::Idle);
    proxy.setActionState(States::Attack);
    proxy.setActionState(States::Attack);
    proxy.setWhirlWindState(true);
    proxy.setWhirlWindState(true);
    // The proxy passes the whirlwind state on to the role's record, so both agree.
    EXPECT_TRUE(t.app.module<RoleManager>().getRoleBaseVo().isWhirlWindState());
    proxy.setWhirlWindState(false);
    // Five calls but three events: the repeated Attack and the repeated whirlwind start are
    // silent. The 2 is the number of the Attack state.
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"state 2", "whirl on", "whirl off"}));

    t.scene().removeThing(t.role->getClientID());
    EXPECT_FALSE(proxy.hasRole());
    // With no role left the proxy still answers, giving x 0 instead of the 30 set above.
    EXPECT_EQ(proxy.getPosition3D().x, 0);
}

TEST(RoleActor, GridValuesByWorldPoint) {
    CombatScene t;
    RoleProxy& proxy = t.app.module<RoleProxy>();
    t.scene().setGridValue(2, 3, GridConsts::Layers::Safe);
    t.scene().setGridValue(-1, 0, GridConsts::Layers::SkillCollision);
    // Cell (2, 3) covers x 100 to 150 and z 150 to 200.
    EXPECT_EQ(proxy.getGridValueByWorldPos(100, 150), GridConsts::Layers::Safe);
    EXPECT_EQ(proxy.getGridValueByWorldPos(149.9, 199.9), GridConsts::Layers::Safe);
    // A cell owns its lower edge but not its upper one: x 150 already belongs to column 3, which
    // has no value set.
    EXPECT_EQ(proxy.getGridValueByWorldPos(150, 199.9), 0);
    // Just below zero is cell -1, so the coordinate is rounded down, not towards zero.
    EXPECT_EQ(proxy.getGridValueByWorldPos(-0.1, 10), GridConsts::Layers::SkillCollision);
    // Clearing the scene drops the grid values too, so the same point reads 0 again.
    t.scene().clearScene();
    EXPECT_EQ(proxy.getGridValueByWorldPos(100, 150), 0);
}
