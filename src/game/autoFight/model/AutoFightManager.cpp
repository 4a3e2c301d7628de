/*
 * Keeps the auto-fight switch, a temporary ignore flag that clears itself, and lookups in the back
 * list and target list. Only the switch announces its changes.
 */
#include "game/autoFight/model/AutoFightManager.h"

#include <algorithm>

#include "core/global/Game.h"

void AutoFightManager::setIsAutoFight(bool value) {
    // Setting the same value again sends no event, so listeners hear real changes only.
    if (value == mIsAutoFighting) {
        return;
    }
    mIsAutoFighting = value;
    dispatchEvent(LocalEvent::AUTO_FIGHT_STATE_CHANGE);
}

void AutoFightManager::setIgnoreAutoFight(bool value) {
    mIgnoreAutoFight = value;
    // The old handle goes before a new delay is made. The delayed call comes back here with false,
    // which clears the flag and schedules nothing more.
    mIgnoreAutoFightTimerIndex.reset();
    if (value) {
        Timer& timer = ctx().game().timer();
        const int64_t id = timer.delayCallback(
            double(IgnoreAutoFightTime) / 1000.0, [](AutoFightManager& m) { m.setIgnoreAutoFight(false); }, this);
        mIgnoreAutoFightTimerIndex = TimerHandle(timer, id);
    }
}

// Returns the id itself when listed, so test it with has_value: an id of 0 can be a hit.
std::optional<int64_t> AutoFightManager::isInBalckList(int64_t id) const {
    if (std::find(mBackList.begin(), mBackList.end(), id) != mBackList.end()) {
        return id;
    }
    return std::nullopt;
}

void AutoFightManager::addBackList(int64_t id) {
    if (!isInBalckList(id)) {
        mBackList.push_back(id);
    }
}

bool AutoFightManager::isInTargetList(int64_t monsterTid) const {
    return std::any_of(mTargetList.begin(), mTargetList.end(),
                       [monsterTid](const AutoFightVo& vo) { return vo.monsterTid.names(monsterTid); });
}
