/*
 * Looks gift packs up by id, building each from its configuration row once and answering later
 * requests from the map.
 */
#include "game/props/model/GiftManager.h"

#include "core/global/ConfigManager.h"

const GiftBaseVo* GiftManager::getGift(int64_t giftId) {
    if (auto it = mGifts.find(giftId); it != mGifts.end()) {
        return &it->second;
    }
    cfg::View row = ConfigManager::getConfig("gift_data", giftId);
    if (!row) {
        return nullptr;
    }
    // Map nodes never move, so pointers handed out earlier survive later insertions.
    return &mGifts.emplace(giftId, GiftBaseVo(std::move(row))).first->second;
}
