/*
 * Holds the role's currency amounts in one map and its other attributes in plain fields, and sends
 * events as they are written. Currency writes go through `setAmount`, which compares with the
 * stored amount and picks the event by type. The endurance and jump dodge setters send on each
 * call, even for an equal value. Attribute updates come in through `applyAtt` and end in the same
 * setters.
 */
#include "game/role/model/vo/RoleVo.h"

#include "game/role/RoleEvents.h"
#include "game/scene/AttSetterTable.h"

namespace {
// `setEndurance` has two overloads, so its entry casts to the one-argument form; a plain member
// pointer would be ambiguous there.
constexpr std::array kRoleVoSetters{
    attEntry<RoleVo, AttSetter::setCrit, &RoleVo::setCrit>(),
    attEntry<RoleVo, AttSetter::setCritRate, &RoleVo::setCritRate>(),
    attEntry<RoleVo, AttSetter::setAntiCrit, &RoleVo::setAntiCrit>(),
    attEntry<RoleVo, AttSetter::setResistCritRate, &RoleVo::setResistCritRate>(),
    attEntry<RoleVo, AttSetter::setHit, &RoleVo::setHit>(),
    attEntry<RoleVo, AttSetter::setHitRate, &RoleVo::setHitRate>(),
    attEntry<RoleVo, AttSetter::setDodge, &RoleVo::setDodge>(),
    attEntry<RoleVo, AttSetter::setDodgeRate, &RoleVo::setDodgeRate>(),
    attEntry<RoleVo, AttSetter::setGold, &RoleVo::setGold>(),
    attEntry<RoleVo, AttSetter::setTavrinCoin, &RoleVo::setTavrinCoin>(),
    attEntry<RoleVo, AttSetter::setReputation, &RoleVo::setReputation>(),
    attEntry<RoleVo, AttSetter::setCampTaskFightPoint, &RoleVo::setCampTaskFightPoint>(),
    attEntry<RoleVo, AttSetter::setEndurance, static_cast<void (RoleVo::*)(int64_t)>(&RoleVo::setEndurance)>(),
    attEntry<RoleVo, AttSetter::setMaxEndurance, &RoleVo::setMaxEndurance>(),
    attEntry<RoleVo, AttSetter::setJumpDodge, &RoleVo::setJumpDodge>(),
    attEntry<RoleVo, AttSetter::setMaxJumpDodge, &RoleVo::setMaxJumpDodge>(),
    attEntry<RoleVo, AttSetter::setCdDec, &RoleVo::setCdDec>(),
    attEntry<RoleVo, AttSetter::setCdInc, &RoleVo::setCdInc>(),
};
} // namespace

bool RoleVo::applyAtt(AttSetter setter, const AttArg& arg) { return applyAttFrom(kRoleVoSetters, *this, setter, arg); }

int64_t RoleVo::getAmount(ShopConst::CurrencyType type) const {
    // A lookup that adds nothing: a currency that was never set reads 0, the same as one held at
    // 0.
    auto it = mAmounts.find(type);
    return it == mAmounts.end() ? 0 : it->second;
}

void RoleVo::setAmount(ShopConst::CurrencyType type, int64_t amount) {
    // Stores the amount only when the type is new; otherwise `it` points at the old amount, still
    // untouched for the comparison.
    auto [it, added] = mAmounts.try_emplace(type, amount);
    if (!added) {
        if (it->second == amount) {
            return;
        }
        it->second = amount;
    } else if (amount == 0) {
        // A first write of 0 is no change, because the absent type already read as 0; the entry
        // stays but no event goes out.
        return;
    }
    dispatchEvent(changeEventOf(type), CurrencyChangeRecord{type});
}

void RoleVo::setEndurance(int64_t endurance) {
    mEndurance = endurance;
    dispatchEvent(LocalEvent::CHANGE_ENDURANCE_VAL);
}

void RoleVo::setMaxEndurance(int64_t maxEndurance) {
    mMaxEndurance = maxEndurance;
    dispatchEvent(LocalEvent::CHANGE_ENDURANCE_VAL_MAX);
}

void RoleVo::setJumpDodge(int64_t value) {
    // Saved before the overwrite so listeners can tell gain from loss: going from 100 to 60 leaves
    // 100 here and 60 as the current value.
    mLastJumpDodge = mJumpDodge;
    mJumpDodge = value;
    dispatchEvent(LocalEvent::CHANGE_JUMP_DODGE_VAL);
}

void RoleVo::setMaxJumpDodge(int64_t value) {
    mMaxJumpDodge = value;
    dispatchEvent(LocalEvent::CHANGE_JUMP_DODGE_VAL_MAX);
}

void RoleVo::clear() {
    // The loop walks a copy because `setAmount` runs listeners, and what they write to the amounts
    // must not disturb the iteration. The fields reset after the loop send no events.
    std::map<ShopConst::CurrencyType, int64_t> held = mAmounts;
    for (const auto& [type, amount] : held) {
        setAmount(type, 0);
    }
    mAmounts.clear();
    mCampId = 0;
    mEndurance = 0;
    mMaxEndurance = 0;
    mEnduranceLimit = 0;
    mEnduranceDecValue = 0;
    mEnduranceDecInterVal = 0;
    mJumpDodge = 0;
    mLastJumpDodge = 0;
    mMaxJumpDodge = 0;
    mCdDec = 0;
    mCdInc = 0;
    mCrit = 0;
    mCritRate = 0;
    mAntiCrit = 0;
    mResistCritRate = 0;
    mHit = 0;
    mHitRate = 0;
    mDodge = 0;
    mDodgeRate = 0;
}

const EventName<CurrencyChangeRecord>& RoleVo::changeEventOf(ShopConst::CurrencyType type) {
    using ShopConst::CurrencyType;
    switch (type) {
    case CurrencyType::Gold: return Event::GOLD_CHANGE;
    case CurrencyType::TavrinCoin: return Event::TAVRIN_COIN_CHANGE;
    case CurrencyType::Reputation: return Event::REPUTATION_CHANGE;
    case CurrencyType::CampPhysical: return Event::CAMP_PHYSICAL_CHANGE;
    case CurrencyType::CampTaskFightPoint: break;
    }
    // Shared by the last currency and by a value outside the enumerators, so each path returns a
    // valid reference.
    return Event::CAMP_TASK_FIGHT_POINT_CHANGE;
}
