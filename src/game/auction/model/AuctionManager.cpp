#include "game/auction/model/AuctionManager.h"

#include "core/global/ConfigManager.h"

const AuctionItemBaseVo* AuctionManager::getBaseVoByTid(int64_t tid) {
    if (auto it = mBaseVos.find(tid); it != mBaseVos.end()) {
        return &it->second;
    }
    cfg::View row = ConfigManager::getConfig("auction_item_cfg", tid);
    if (!row) {
        return nullptr;
    }
    return &mBaseVos.emplace(tid, AuctionItemBaseVo(tid, std::move(row))).first->second;
}

const std::vector<AuctionVo>& AuctionManager::getMyDataListByType(int type) const {
    static const std::vector<AuctionVo> kNone;
    auto it = mMyDataList.find(type);
    return it == mMyDataList.end() ? kNone : it->second;
}
