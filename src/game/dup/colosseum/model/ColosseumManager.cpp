/*
 * Holds two kinds of data: a floor catalogue built from the config on first use, and server
 * records that each setter replaces whole. The catalogue keeps its floors in one vector, and the
 * tier lists and the id map refer to them by index. Panel and trace changes are announced by a
 * local event after the new value is stored, while a settlement result is stored silently and read
 * when its window opens.
 */
#include "game/dup/colosseum/model/ColosseumManager.h"

#include <algorithm>

#include "ArenaProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "game/bag/model/BagBaseManager.h"
#include "game/props/model/vo/PropsVo.h"

ColosseumManager::ColosseumManager(AppContext& ctx) : Model(ctx) {}

ColosseumManager::~ColosseumManager() = default;

void ColosseumManager::parseConfig() const {
    if (mParsed) {
        return;
    }
    // Set before reading, so a missing table leaves the catalogue empty and is not looked up
    // again.
    mParsed = true;
    const cfg::View table = ConfigManager::getConfig(kConfig);
    std::map<int64_t, std::vector<size_t>> byTier;
    if (table) {
        for (const cfg::IntEntry& e : table.table()->intEntries()) {
            if (e.value.isTable()) {
                mFloors.emplace_back(table.getTable(e.key), e.key);
            }
        }
    }
    // Runs only after mFloors is complete. The queries hand out pointers into that vector, so it
    // must not grow later.
    for (size_t i = 0; i < mFloors.size(); ++i) {
        mFloorIndex[mFloors[i].getDupID()] = i;
        byTier[mFloors[i].getZsLv()].push_back(i);
    }
    // The map yields the tiers by ascending rebirth level. Floors listed as 3, 1, 2 are sorted to
    // 1, 2, 3, and the tier takes its open level from floor 1. A tier exists only through a floor
    // pushed into it, so front() is valid.
    for (auto& [zsLv, floors] : byTier) {
        std::stable_sort(floors.begin(), floors.end(),
                         [this](size_t a, size_t b) { return mFloors[a].getFloor() < mFloors[b].getFloor(); });
        Tier tier{{zsLv, mFloors[floors.front()].getOpenLv()}, floors};
        mTypeList.push_back(tier.entry);
        mTiers.push_back(std::move(tier));
    }
}

const std::vector<ColosseumManager::TypeEntry>& ColosseumManager::getColossemuTypeList() const {
    parseConfig();
    return mTypeList;
}

std::vector<const ColosseumFloorBaseVo*> ColosseumManager::getColossemuBossListByZsLv(int64_t zsLv) const {
    parseConfig();
    std::vector<const ColosseumFloorBaseVo*> list;
    for (const Tier& tier : mTiers) {
        if (tier.entry.zsLv == zsLv) {
            for (size_t i : tier.floors) {
                list.push_back(&mFloors[i]);
            }
        }
    }
    return list;
}

const ColosseumFloorBaseVo* ColosseumManager::getFloorData(int64_t floorId) const {
    parseConfig();
    auto it = mFloorIndex.find(floorId);
    return it == mFloorIndex.end() ? nullptr : &mFloors[it->second];
}

// Frees the previous panel, so pointers got earlier from getMsgDataByZsLv or getFloorMsgData must
// not be kept across this call.
void ColosseumManager::setPanelInfo(PanelInfo info) {
    parseConfig();
    mPanel = std::move(info);
    dispatchEvent(LocalEvent::PanelInfoUpdate);
}

const ColosseumManager::TierMsg* ColosseumManager::getMsgDataByZsLv(int64_t zsLv) const {
    parseConfig();
    if (!mPanel) {
        return nullptr;
    }
    for (const TierMsg& tier : mPanel->list) {
        if (tier.trans == zsLv) {
            return &tier;
        }
    }
    return nullptr;
}

const ColosseumManager::FloorMsg* ColosseumManager::getFloorMsgData(int64_t floorId) const {
    parseConfig();
    if (!mPanel) {
        return nullptr;
    }
    for (const TierMsg& tier : mPanel->list) {
        for (const FloorMsg& floor : tier.floor) {
            if (floor.floor == floorId) {
                return &floor;
            }
        }
    }
    // One shared record is rewritten on each miss: a pointer got for unlisted floor 5 reads 6
    // after a query for unlisted floor 6. Callers should use it before asking again.
    mDefaultFloor = FloorMsg{};
    mDefaultFloor.floor = floorId;
    return &mDefaultFloor;
}

void ColosseumManager::setResultData(int64_t type, int64_t star, std::vector<int64_t> starList,
                                     const Repeated<ArenaProtocol::pt_arena_award>& awards) {
    parseConfig();
    ResultData result;
    result.type = type;
    result.star = star;
    result.starList = std::move(starList);
    // The award groups are flattened into one list and then sorted in bag order, so the grouping
    // is lost.
    for (const ArenaProtocol::pt_arena_award& group : awards) {
        for (const PropsProtocol::pt_bag_props& record : group.awards()) {
            auto vo = std::make_shared<PropsVo>();
            vo->setPropsMsgData(record);
            result.awardList.push_back(std::move(vo));
        }
    }
    std::stable_sort(result.awardList.begin(), result.awardList.end(), &BagBaseManager::sortPropList);
    mResult = std::move(result);
}

void ColosseumManager::setTraceData(TraceData data) {
    parseConfig();
    mTrace = data;
    dispatchEvent(LocalEvent::TraceDataUpdate);
}
