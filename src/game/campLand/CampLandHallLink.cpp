/*
 * Answers the hall's questions by passing them to the territory model, and carries progress
 * changes back. Requests go out as model events; a subscriber hears of the result through
 * onProgressChange, which hooks one listener to the model for all subscribers.
 */
#include "game/campLand/CampLandHallLink.h"

#include <algorithm>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"

void CampLandHallLink::onStepChanging() { mCtx.modules().get<CampLandManager>().physicalCheck(); }

void CampLandHallLink::requestProgress() {
    mCtx.modules().get<CampLandManager>().dispatchEvent(CampLandManager::LocalEvent::CS_STATION_PROGRESS);
}

// Returns 0 until progress information exists, so a caller can't tell that from holding no land.
int64_t CampLandHallLink::landCount() {
    const auto& progress = mCtx.modules().get<CampLandManager>().getProgressInfo();
    return progress ? progress->landCount : 0;
}

std::optional<CampHallTerritory::Privilege> CampLandHallLink::privilege(int64_t id) {
    const PostProfitVo* vo = mCtx.modules().get<CampLandManager>().getProfitVo(id);
    if (vo == nullptr) {
        return std::nullopt;
    }
    return Privilege{vo->getDesc().value_or(std::string()), vo->getIcon()};
}

void CampLandHallLink::onProgressChange(std::function<void()> onChange, const LifetimeToken& owner) {
    if (!mListening) {
        mListening = true;
        mCtx.modules().get<CampLandManager>().addEventListener<&CampLandHallLink::onProgressChanged>(
            CampLandManager::LocalEvent::STATION_PROGRESS_CHANGE, this);
    }
    mSubscribers.push_back({std::move(onChange), owner});
}

void CampLandHallLink::onProgressChanged() {
    // Subscribers never unsubscribe; those whose owner is gone are dropped at the next change.
    std::erase_if(mSubscribers, [](const Subscriber& s) { return s.owner.expired(); });
    // A subscriber added while these run waits for the next change.
    const std::vector<Subscriber> now = mSubscribers;
    for (const Subscriber& s : now) {
        // Checked again because an earlier callback in this round may have destroyed a later
        // subscriber's owner.
        if (!s.owner.expired()) {
            s.fn();
        }
    }
}
