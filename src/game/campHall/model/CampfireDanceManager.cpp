/*
 * Reads the dance slots on first request and keeps one clock for the dancers. The first id added
 * to an empty set starts the clock, and removing down to an empty set resets the model. Elapsed
 * time is the game timer minus that start: 7200 now with a start of 5000 gives 2200.
 */
#include "game/campHall/model/CampfireDanceManager.h"

#include "core/global/ConfigManager.h"
#include "core/global/ConfigView.h"
#include "core/global/Game.h"

void CampfireDanceManager::parseDancePointData(const cfg::View& rows) {
    if (!rows) {
        return;
    }
    for (size_t r = 1; r <= rows.size(); ++r) {
        const cfg::View row = rows.getTable(int64_t(r));
        const cfg::View places = row ? row.getTable("place") : cfg::View();
        if (!places) {
            continue;
        }
        // Rows and places are numbered from 1. When two places share an id, the later one replaces
        // the earlier.
        for (size_t p = 1; p <= places.size(); ++p) {
            const cfg::View place = places.getTable(int64_t(p));
            if (!place) {
                continue;
            }
            mDancePositions[place.getInt("id")] =
                engine::Vector3(place.getReal("pos_x"), 0, place.getReal("pos_y"));
        }
    }
}

std::optional<engine::Vector3> CampfireDanceManager::getDancePositionByIndex(int64_t index) {
    if (!mPositionsRead) {
        // Set before the read, so a table that yields nothing is not read again on later calls.
        mPositionsRead = true;
        parseDancePointData(ConfigManager::getConfig(kTable));
    }
    const auto it = mDancePositions.find(index);
    if (it == mDancePositions.end()) {
        return std::nullopt;
    }
    return it->second;
}

namespace {
// Without a game the clock reads 0.
int64_t gameTimer(AppContext& ctx) { return ctx.hasGame() ? ctx.game().getTimer() : 0; }
} // namespace

void CampfireDanceManager::playerDanceStart() { mDanceStartTime = gameTimer(ctx()); }

int64_t CampfireDanceManager::getPlayerDanceTime() const { return gameTimer(ctx()) - mDanceStartTime; }

void CampfireDanceManager::addDancePlayer(int64_t id) {
    if (mDancers.count(id) != 0) {
        return;
    }
    if (mDancers.empty()) {
        playerDanceStart();
    }
    mDancers.insert(id);
}

void CampfireDanceManager::removeDancePlayer(int64_t id) {
    mDancers.erase(id);
    if (mDancers.empty()) {
        reset();
    }
}
