#include "game/scene/vo/PlayerLivethingVo.h"

#include "game/scene/AttSetterTable.h"
#include "game/scene/LivethingVoEvent.h"

namespace {
using V = PlayerLivethingVo;
// A player's setters, before the live thing's.
constexpr std::array kSetters{
    attEntry<V, AttSetter::setName, &V::setName>(),
    attEntry<V, AttSetter::setSex, &V::setSex>(),
    attEntry<V, AttSetter::setCareer, &V::setCareer>(),
    attEntry<V, AttSetter::setLevel, &V::setLevel>(),
    attEntry<V, AttSetter::setZhuanShengLevel, &V::setZhuanShengLevel>(),
    attEntry<V, AttSetter::setSpeed, &V::setSpeed>(),
    attEntry<V, AttSetter::setHeadIcon, &V::setHeadIcon>(),
    attEntry<V, AttSetter::setHeadModelId, &V::setHeadModelId>(),
    attEntry<V, AttSetter::setHairModelId, &V::setHairModelId>(),
    attEntry<V, AttSetter::setBodyModelId, &V::setBodyModelId>(),
    attEntry<V, AttSetter::setLegModelId, &V::setLegModelId>(),
    attEntry<V, AttSetter::setLeftWeaponModelId, &V::setLeftWeaponModelId>(),
    attEntry<V, AttSetter::setRightWeaponModelId, &V::setRightWeaponModelId>(),
    attEntry<V, AttSetter::setLeftGrowWeaponId, &V::setLeftGrowWeaponId>(),
    attEntry<V, AttSetter::setRightGrowWeaponId, &V::setRightGrowWeaponId>(),
    attEntry<V, AttSetter::setGrowWingId, &V::setGrowWingId>(),
    attEntry<V, AttSetter::setModelScale, &V::setModelScale>(),
};
} // namespace

bool PlayerLivethingVo::applyAtt(AttSetter setter, const AttArg& arg) {
    return applyAttFrom(kSetters, *this, setter, arg) || LivethingVo::applyAtt(setter, arg);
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

void PlayerLivethingVo::setAppearance(const Appearance& a) {
    if (a == mD.mAppearance) {
        return;
    }
    mD.mAppearance = a;
    dispatchEvent(LivethingVoEvent::SHOW_MODEL_CHANGE);
}

void PlayerLivethingVo::setModelId(int64_t Appearance::*part, int64_t id) {
    if (mD.mAppearance.*part == id) {
        return;
    }
    mD.mAppearance.*part = id;
    dispatchEvent(LivethingVoEvent::SHOW_MODEL_CHANGE);
}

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
