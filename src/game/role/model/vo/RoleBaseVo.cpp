/*
 * Applies attribute updates to the own role's record and tells listeners what changed. An update
 * is tried against the small table here first and then against the player record. The setters
 * defined here return early on an equal value, so an event from them means a real change, and they
 * store the new value before dispatching, so a listener that reads the record finds it there.
 */
#include "game/role/model/vo/RoleBaseVo.h"

#include "game/scene/AttSetterTable.h"
#include "game/scene/LivethingVoEvent.h"

namespace {
using V = RoleBaseVo;
// The own role's setters; the player record's come after them.
constexpr std::array kSetters{
    attEntry<V, AttSetter::setFight, &V::setFight>(),       attEntry<V, AttSetter::setVipLv, &V::setVipLv>(),
    attEntry<V, AttSetter::setExp, &V::setExp>(),           attEntry<V, AttSetter::setMaxExp, &V::setMaxExp>(),
    attEntry<V, AttSetter::setGodArmor, &V::setGodArmor>(),
    attEntry<V, AttSetter::setFightState, &V::setFightState>(),
};
} // namespace

bool RoleBaseVo::applyAtt(AttSetter setter, const AttArg& arg) {
    // The fallback also runs when the table has the setter but the argument's type does not fit
    // it, since that too answers false.
    return applyAttFrom(kSetters, *this, setter, arg) || PlayerLivethingVo::applyAtt(setter, arg);
}

void RoleBaseVo::setFight(int64_t fight) {
    if (fight == mD.mFight) {
        return;
    }
    FightChangeRecord change;
    // Taken before the field is overwritten: going from 1000 to 1200 sends 200, and from 1200 to
    // 900 sends -300.
    change.changeValue = fight - mD.mFight;
    mD.mFight = fight;
    dispatchEvent(LivethingVoEvent::FIGHT_CHANGE, change);
}

void RoleBaseVo::setTeamId(int64_t id) {
    if (id == mD.mTeamId) {
        return;
    }
    mD.mTeamId = id;
    dispatchEvent(LivethingVoEvent::TEAM_ID_CHANGE);
}

void RoleBaseVo::setFightState(int state) {
    if (state == mD.mFightState) {
        return;
    }
    mD.mFightState = state;
    dispatchEvent(LivethingVoEvent::FIGHT_STATE_CHANGE);
}

void RoleBaseVo::setIsPickHeavyState(bool on) {
    if (on == mD.mPickHeavy) {
        return;
    }
    mD.mPickHeavy = on;
    dispatchEvent(LivethingVoEvent::PICK_HEAVY_STATE_CHANGE);
}

void RoleBaseVo::setExp(int64_t exp) {
    if (exp == mD.mExp) {
        return;
    }
    mD.mExp = exp;
    dispatchEvent(LivethingVoEvent::EXP_CHANGE);
}

void RoleBaseVo::setMaxExp(int64_t exp) {
    if (exp == mD.mMaxExp) {
        return;
    }
    mD.mMaxExp = exp;
    dispatchEvent(LivethingVoEvent::MAX_EXP_CHANGE);
}
