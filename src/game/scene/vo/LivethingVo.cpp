/*
 * Keeps one actor's state and tells listeners when what they show has changed. Most setters here
 * return early on an equal value and store before they dispatch, so a listener reading the record
 * back sees the new state. Hit points work differently: the shown value is computed from the real
 * points, the maximum and the held hurt results, so each change compares getShowHP() before and
 * after and sends SHOW_HP_CHANGE only if it moved.
 */
#include "game/scene/vo/LivethingVo.h"

#include <algorithm>
#include <cmath>

#include "game/scene/AttSetterTable.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/HurtResultVo.h"

namespace {
using LivethingVoV = LivethingVo;
// setHp and setMakeUpID are overloaded, so a cast has to pick the one meant.
constexpr std::array kSetters{
    attEntry<LivethingVoV, AttSetter::setHp, static_cast<void (LivethingVoV::*)(int64_t)>(&LivethingVoV::setHp)>(),
    attEntry<LivethingVoV, AttSetter::setMaxHp, &LivethingVoV::setMaxHp>(),
    attEntry<LivethingVoV, AttSetter::setCanMove, &LivethingVoV::setCanMove>(),
    attEntry<LivethingVoV, AttSetter::setCanUseSkill, &LivethingVoV::setCanUseSkill>(),
    attEntry<LivethingVoV, AttSetter::setCanHit, &LivethingVoV::setCanHit>(),
    attEntry<LivethingVoV, AttSetter::setIsFlying, &LivethingVoV::setIsFlying>(),
    attEntry<LivethingVoV, AttSetter::setPkMode, &LivethingVoV::setPkMode>(),
    attEntry<LivethingVoV, AttSetter::setMoveMode, &LivethingVoV::setMoveMode>(),
    attEntry<LivethingVoV, AttSetter::setBattleCamp, &LivethingVoV::setBattleCamp>(),
    attEntry<LivethingVoV, AttSetter::setCamp, &LivethingVoV::setCamp>(),
    attEntry<LivethingVoV, AttSetter::setMakeUpID, static_cast<void (LivethingVoV::*)(int64_t, bool)>(&LivethingVoV::setMakeUpID)>(),
};
} // namespace

LivethingVo::~LivethingVo() = default;

bool LivethingVo::applyAtt(AttSetter setter, const AttArg& arg) { return applyAttFrom(kSetters, *this, setter, arg); }

// A record that no shared_ptr owns gives an empty weak link, so it reads back as null, like no
// owner at all.
void LivethingVo::setOwnerVo(const LivethingVo* owner) {
    mD.mOwnerVo = owner ? owner->weak_from_this() : std::weak_ptr<const LivethingVo>();
}

void LivethingVo::setPet(LivethingVo* pet) { mD.mPet = pet ? pet->weak_from_this() : std::weak_ptr<LivethingVo>(); }

std::optional<LivethingVo::StateData> LivethingVo::getStateData(int state) const {
    auto it = mD.mStateData.find(state);
    return it == mD.mStateData.end() ? std::nullopt : std::optional<StateData>(it->second);
}

void LivethingVo::setMakeUpID(int64_t id) {
    if (id == mD.mMakeUpID) {
        return;
    }
    mD.mMakeUpID = id;
    dispatchEvent(LivethingVoEvent::MAKE_UP_CHANGE);
}

void LivethingVo::setMoveMode(int mode) {
    if (mode == mD.mMoveMode) {
        return;
    }
    mD.mMoveMode = mode;
    dispatchEvent(LivethingVoEvent::MOVE_MODE_CHANGE);
}

void LivethingVo::setWhirlWindState(bool on) {
    if (on == mD.mWhirlWind) {
        return;
    }
    mD.mWhirlWind = on;
    dispatchEvent(LivethingVoEvent::WHIRL_WIND_STATE_CHANGE, on);
}

// Both hands are stored before the one event, so a listener never sees a half-changed pair.
void LivethingVo::setShowWeaponModelIds(int64_t right, int64_t left) {
    if (right == mD.mShowRightWeapon && left == mD.mShowLeftWeapon) {
        return;
    }
    mD.mShowRightWeapon = right;
    mD.mShowLeftWeapon = left;
    dispatchEvent(LivethingVoEvent::SHOW_WEAPON_CHANGE);
}

void LivethingVo::setHp(int64_t hp) {
    const int64_t shown = getShowHP();
    mD.mHp = hp;
    if (getShowHP() != shown) {
        dispatchEvent(LivethingVoEvent::SHOW_HP_CHANGE);
    }
}

void LivethingVo::setMaxHp(int64_t maxHp) {
    if (maxHp == mD.mMaxHp) {
        return;
    }
    const int64_t shown = getShowHP();
    mD.mMaxHp = maxHp;
    dispatchEvent(LivethingVoEvent::MAX_HP_CHANGE);
    if (getShowHP() != shown) {
        dispatchEvent(LivethingVoEvent::SHOW_HP_CHANGE);
    }
}

// The maximum goes first, so listeners of MAX_HP_CHANGE still read the old hit points. Going from
// 200/200 to 50/100 sends SHOW_HP_CHANGE twice: at 100, clamped by the new maximum, then at 50.
void LivethingVo::setHp(int64_t hp, int64_t maxHp) {
    setMaxHp(maxHp);
    setHp(hp);
}

void LivethingVo::setDead(bool dead) {
    if (dead == mD.mIsDead) {
        return;
    }
    mD.mIsDead = dead;
    // Revival is silent, but it rearms the event for the next death.
    if (dead) {
        dispatchEvent(LivethingVoEvent::DEAD, LivethingDeadRecord{this});
    }
}

void LivethingVo::addDelayHurtHP(const std::shared_ptr<HurtResultVo>& result) {
    // A result the server's hit points already showed holds nothing back.
    if (!result || !result->needDelayHurtHp) {
        return;
    }
    const int64_t shown = getShowHP();
    auto it =
        std::find_if(mD.mDelayHurt.begin(), mD.mDelayHurt.end(), [&](const auto& r) { return r->id == result->id; });
    // The same hurt id replaces the held entry, so one hurt is never counted twice.
    if (it != mD.mDelayHurt.end()) {
        *it = result;
    } else {
        mD.mDelayHurt.push_back(result);
    }
    if (getShowHP() != shown) {
        dispatchEvent(LivethingVoEvent::SHOW_HP_CHANGE);
    }
}

bool LivethingVo::removeDelayHurtHP(const std::shared_ptr<HurtResultVo>& result) {
    if (!result) {
        return false;
    }
    // Matched by hurt id, not by pointer, so another object with the same id releases the entry
    // too.
    auto it =
        std::find_if(mD.mDelayHurt.begin(), mD.mDelayHurt.end(), [&](const auto& r) { return r->id == result->id; });
    if (it == mD.mDelayHurt.end()) {
        return false;
    }
    const int64_t shown = getShowHP();
    mD.mDelayHurt.erase(it);
    if (getShowHP() != shown) {
        dispatchEvent(LivethingVoEvent::SHOW_HP_CHANGE);
    }
    return true;
}

// Taken damage is negative, so subtracting it adds it back: 70 points with -30 held show 100 until
// that result is released, then 70.
int64_t LivethingVo::getShowHP() const {
    double held = 0;
    for (const auto& r : mD.mDelayHurt) {
        held += r->value;
    }
    // Held amounts from the server may add up beyond what an integer holds: clamp first.
    const double shown = double(mD.mHp) - held;
    // NaN is turned into 0 because clamp would let it through to the integer cast. A negative
    // maximum counts as 0, since clamp needs its lower bound not above its upper.
    return static_cast<int64_t>(
        std::clamp(std::isnan(shown) ? 0.0 : shown, 0.0, double(std::max<int64_t>(mD.mMaxHp, 0))));
}

// There is no equality check: singing the same skill again restarts the times and sends START_SING
// again.
void LivethingVo::setSingSkillId(int64_t skillId, int64_t singTime, int64_t targetId,
                                 LivethingConst::LivethingType targetType, int64_t startTime, int64_t lastTime) {
    mD.mSingSkillId = skillId;
    mD.mSingTime = singTime;
    mD.mSingStartTime = startTime;
    mD.mSingLastTime = lastTime;
    mD.mSingTargetId = targetId;
    mD.mSingTargetType = targetType;
    mD.mSingStopType = 0;
    dispatchEvent(LivethingVoEvent::START_SING, skillId);
}

void LivethingVo::clearSingSkill(int stopType) {
    // With no sing running, the stop type of the last one is kept and no event goes out.
    if (mD.mSingSkillId == 0) {
        return;
    }
    mD.mSingSkillId = 0;
    mD.mSingTime = 0;
    mD.mSingStartTime = 0;
    mD.mSingLastTime = 0;
    mD.mSingTargetId = 0;
    // Stored before the event, so a STOP_SING listener can read why the sing ended; the skill and
    // its target id are already 0 by then.
    mD.mSingStopType = stopType;
    dispatchEvent(LivethingVoEvent::STOP_SING);
}
