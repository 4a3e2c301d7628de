/*
 * Changes a player's record and tells listeners about it. Setters requested by identifier go
 * through a table to the same member functions that direct callers use, so both routes store and
 * notify alike. The setters defined here skip a value equal to the stored one; otherwise they
 * store first and dispatch after, so a listener that reads the record during the event finds the
 * new value.
 */
#include "game/scene/vo/PlayerLivethingVo.h"

#include "game/scene/AttSetterTable.h"
#include "game/scene/LivethingVoEvent.h"

namespace {
using PlayerLivethingVoV = PlayerLivethingVo;
// A player's setters, before the live thing's.
constexpr std::array kPlayerLivethingVoSetters{
    attEntry<PlayerLivethingVoV, AttSetter::setName, &PlayerLivethingVoV::setName>(),
    attEntry<PlayerLivethingVoV, AttSetter::setSex, &PlayerLivethingVoV::setSex>(),
    attEntry<PlayerLivethingVoV, AttSetter::setCareer, &PlayerLivethingVoV::setCareer>(),
    attEntry<PlayerLivethingVoV, AttSetter::setLevel, &PlayerLivethingVoV::setLevel>(),
    attEntry<PlayerLivethingVoV, AttSetter::setZhuanShengLevel, &PlayerLivethingVoV::setZhuanShengLevel>(),
    attEntry<PlayerLivethingVoV, AttSetter::setSpeed, &PlayerLivethingVoV::setSpeed>(),
    attEntry<PlayerLivethingVoV, AttSetter::setHeadIcon, &PlayerLivethingVoV::setHeadIcon>(),
    attEntry<PlayerLivethingVoV, AttSetter::setHeadModelId, &PlayerLivethingVoV::setHeadModelId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setHairModelId, &PlayerLivethingVoV::setHairModelId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setBodyModelId, &PlayerLivethingVoV::setBodyModelId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setLegModelId, &PlayerLivethingVoV::setLegModelId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setLeftWeaponModelId, &PlayerLivethingVoV::setLeftWeaponModelId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setRightWeaponModelId, &PlayerLivethingVoV::setRightWeaponModelId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setLeftGrowWeaponId, &PlayerLivethingVoV::setLeftGrowWeaponId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setRightGrowWeaponId, &PlayerLivethingVoV::setRightGrowWeaponId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setGrowWingId, &PlayerLivethingVoV::setGrowWingId>(),
    attEntry<PlayerLivethingVoV, AttSetter::setModelScale, &PlayerLivethingVoV::setModelScale>(),
};
} // namespace

// The base record is asked only when the player's table gives false, so an entry here takes
// precedence over a base one for the same setter.
bool PlayerLivethingVo::applyAtt(AttSetter setter, const AttArg& arg) {
    return applyAttFrom(kPlayerLivethingVoSetters, *this, setter, arg) || LivethingVo::applyAtt(setter, arg);
}

void PlayerLivethingVo::setIsFly(bool fly) {
    if (fly == mD.mIsFly) {
        return;
    }
    mD.mIsFly = fly;
    dispatchEvent(LivethingVoEvent::FLYING_STATE_CHANGE);
}

void PlayerLivethingVo::setLevel(int64_t level) {
    if (level == mD.mLevel) {
        return;
    }
    // Saved before the overwrite, or the old level would be lost. On a fresh record, setting 5 and
    // then 6 makes the last level 0 and then 5; a repeated 6 returns early and keeps 5.
    mD.mLastLevel = mD.mLevel;
    mD.mLevel = level;
    dispatchEvent(LivethingVoEvent::LEVEL_CHANGE);
}

void PlayerLivethingVo::setZhuanShengLevel(int64_t level) {
    if (level == mD.mZhuanShengLevel) {
        return;
    }
    mD.mZhuanShengLevel = level;
    dispatchEvent(LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE);
}

// Compares all the ids at once, so replacing several sends a single event, where the one-part
// setters would send one for each changed id.
void PlayerLivethingVo::setAppearance(const Appearance& a) {
    if (a == mD.mAppearance) {
        return;
    }
    mD.mAppearance = a;
    dispatchEvent(LivethingVoEvent::SHOW_MODEL_CHANGE);
}

// The one-part setters pass a pointer to the field they mean, so `part` picks the id that is
// compared and written while the others stay as they are.
void PlayerLivethingVo::setModelId(int64_t Appearance::*part, int64_t id) {
    if (mD.mAppearance.*part == id) {
        return;
    }
    mD.mAppearance.*part = id;
    dispatchEvent(LivethingVoEvent::SHOW_MODEL_CHANGE);
}

// The shield is stored as given, without comparing it with the maximum, which changes and notifies
// separately.
void PlayerLivethingVo::setPetShield(int64_t v) {
    if (mD.mPetShield != v) {
        mD.mPetShield = v;
        dispatchEvent(LivethingVoEvent::PET_SHIELD_CHANGE);
    }
}

void PlayerLivethingVo::setPetMaxShield(int64_t v) {
    if (mD.mPetMaxShield != v) {
        mD.mPetMaxShield = v;
        dispatchEvent(LivethingVoEvent::PET_MAX_SHIELD_CHANGE);
    }
}

void PlayerLivethingVo::setActivityHp(int64_t hp) {
    if (hp != mD.mActivityHp) {
        mD.mActivityHp = hp;
        dispatchEvent(LivethingVoEvent::ACTIVITY_HP_CHANGE);
    }
}

void PlayerLivethingVo::setActivityMaxHp(int64_t maxHp) {
    if (maxHp != mD.mActivityMaxHp) {
        mD.mActivityMaxHp = maxHp;
        dispatchEvent(LivethingVoEvent::ACTIVITY_MAX_HP_CHANGE);
    }
}
