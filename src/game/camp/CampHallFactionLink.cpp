/*
 * Answers the hall's questions about the faction by reading `CampManager`, and passes two of its
 * local events on to callbacks the hall has registered. A missing information record or shown
 * armor comes back as an empty optional, so callers can tell it from a real value of 0. The first
 * registration attaches this link to the model; after that each change runs through `onInfo` or
 * `onFlag` to the stored callbacks, as long as their owners live.
 */
#include "game/camp/CampHallFactionLink.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/vo/CampArmorPreSaleVo.h"
#include "game/camp/model/vo/CampInfoVo.h"
#include "game/camp/model/vo/CampUpgradeCfgVo.h"
#include "game/camp/CampEvents.h"
#include "core/global/GlobalEventSet.h"

namespace {
// The hall passes flag keys as plain numbers, so the range is tested before the cast to `FlagKey`.
// Keys run from 1 to `kFlagKeyCount`, both included; for others, such as 0, a read gives false and
// a write does nothing.
bool isFlagKey(int key) { return key >= 1 && key <= CampConst::kFlagKeyCount; }
} // namespace

bool CampHallFactionLink::getFlagValue(int key) {
    return isFlagKey(key) && camp().getFlagValue(CampConst::FlagKey(key));
}

void CampHallFactionLink::setFlagValue(int key, bool value) {
    if (isFlagKey(key)) {
        camp().setFlagValue(CampConst::FlagKey(key), value);
    }
}

std::optional<int64_t> CampHallFactionLink::campLevel() {
    const CampInfoVo* info = camp().getCampInfoVo();
    if (info == nullptr) {
        return std::nullopt;
    }
    return info->getLevel();
}

std::optional<int64_t> CampHallFactionLink::campId() {
    const CampInfoVo* info = camp().getCampInfoVo();
    if (info == nullptr) {
        return std::nullopt;
    }
    return info->getCamp();
}

int64_t CampHallFactionLink::campMaxLevel() { return camp().getCampMaxLevel(); }

std::optional<CampHallFaction::ShowArmor> CampHallFactionLink::showArmor() {
    const CampArmorPreSaleVo* show = camp().getShowArmorVo();
    if (show == nullptr) {
        return std::nullopt;
    }
    return ShowArmor{show->getPartyId(), show->getItemId()};
}

std::optional<CampHallFaction::CampFigures> CampHallFactionLink::campFigures() {
    const CampInfoVo* info = camp().getCampInfoVo();
    if (info == nullptr) {
        return std::nullopt;
    }
    // The needed experience starts empty and is filled from the row of the current level. Without
    // such a row the other figures are still returned.
    CampFigures f{info->getCamp(), info->getLevel(), info->getCurExp(), std::nullopt};
    if (const CampUpgradeCfgVo* row = camp().getCampUpgradeCfgVo(info->getLevel())) {
        f.upgradeExp = row->getUpgradeExp();
    }
    return f;
}

void CampHallFactionLink::listen() {
    // Both kinds of registration come through here, but the two listeners are attached once for
    // the life of the link.
    if (mListening) {
        return;
    }
    mListening = true;
    using E = CampManager::LocalEvent;
    camp().addEventListener<&CampHallFactionLink::onInfo>(E::CAMP_INFO_UPDATE, this);
    camp().addEventListener<&CampHallFactionLink::onFlag>(E::FLAG_VALUE_CHANGE, this);
}

void CampHallFactionLink::onCampInfoUpdate(std::function<void()> fn, const LifetimeToken& owner) {
    listen();
    mInfo.push_back({std::move(fn), owner});
}

void CampHallFactionLink::onFlagValueChange(std::function<void(int)> fn, const LifetimeToken& owner) {
    listen();
    mFlags.push_back({std::move(fn), owner});
}

// A subscriber added while these run waits for the next change.
void CampHallFactionLink::onInfo() {
    // Dead subscribers are dropped here, at the next change, since nothing removes them earlier.
    // The loop runs over a copy because a callback may register another and so reallocate the
    // vector. The owner is tested again before each call: an earlier callback may have destroyed
    // it.
    std::erase_if(mInfo, [](const auto& s) { return s.owner.expired(); });
    const auto now = mInfo;
    for (const auto& s : now) {
        if (!s.owner.expired()) {
            s.fn();
        }
    }
}

void CampHallFactionLink::onFlag(const std::optional<CampConst::FlagKey>& key) {
    std::erase_if(mFlags, [](const auto& s) { return s.owner.expired(); });
    const auto now = mFlags;
    for (const auto& s : now) {
        if (!s.owner.expired()) {
            // A change without a key is passed on as 0, which lies outside the valid keys and so
            // can't be mistaken for one flag.
            s.fn(key ? int(*key) : 0);
        }
    }
}

void CampHallFactionLink::openArmorPreSale() { camp().dispatchEvent(CampManager::LocalEvent::CAMP_ARMOR_VIEW); }

void CampHallFactionLink::openEventView() { mCtx.globalEvents().dispatchEvent(Event::CAMP_OPEN_EVENT_VIEW); }

void CampHallFactionLink::selectDefaultActivity(int64_t tab) {
    camp().dispatchEvent(CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY, tab);
}

CampManager& CampHallFactionLink::camp() {
    if (mCamp == nullptr) {
        mCamp = &mCtx.modules().get<CampManager>();
    }
    return *mCamp;
}
