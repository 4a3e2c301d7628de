/*
 * Keeps the server's current random encounters as a sorted list, offers those that can still be
 * done and leads the player to a chosen one. Each message replaces the whole list with new
 * objects, so a holder of an older entry keeps it unchanged. The table rows are read on the first
 * lookup instead of at construction.
 */
#include "game/activity/model/TavrinManager.h"

#include <algorithm>

#include "ActivityProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/activity/model/ActivityConst.h"
#include "game/chat/ChatEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void TavrinManager::parseRandInfoMsg(const ActivityProtocol::SC_ACTIVITY_RAND_INFO& msg) {
    mList.clear();
    for (const auto& record : msg.event_list()) {
        auto vo = std::make_shared<TavrinVo>();
        vo->parseMsgData(record);
        mList.push_back(std::move(vo));
    }
    // Stable, so encounters with equal getInfo2 keep the server's order.
    std::stable_sort(mList.begin(), mList.end(),
                     [](const auto& a, const auto& b) { return a->getInfo2() < b->getInfo2(); });
    // Called for its TAB_RED_POINT event; the returned list is not needed.
    getCanDoTavrniList();
    dispatchEvent(LocalEvent::UPATE_INFO);
}

const TavrinBaseVo* TavrinManager::getBaseVo(int64_t id) {
    if (!mRead) {
        // Set before reading, so even an empty table is read only once.
        mRead = true;
        ConfigManager::forEachRow(kTable, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
            if (auto rowId = key.asNumber()) {
                mBaseDic[*rowId] = std::make_unique<TavrinBaseVo>(*rowId, row);
            }
        });
    }
    auto it = mBaseDic.find(id);
    if (it == mBaseDic.end()) {
        log_error("random encounter ", id, " has no row in ", kTable);
        return nullptr;
    }
    return it->second.get();
}

const TavrinVo* TavrinManager::getTavrniVo(int64_t signId) const {
    auto it = std::find_if(mList.begin(), mList.end(), [&](const auto& vo) { return vo->getSignId() == signId; });
    return it == mList.end() ? nullptr : it->get();
}

std::vector<TavrinManager::Ptr> TavrinManager::getCanDoTavrniList() {
    std::vector<Ptr> list;
    for (const auto& vo : mList) {
        // A TreasureMapDup entry is listed only while its getInfo2 is 0; entries with other ids
        // are always listed.
        if (vo->getId() != ModuleOpenConst::FunctionId::TreasureMapDup || vo->getInfo2() == 0) {
            list.push_back(vo);
        }
    }
    dispatchEvent(LocalEvent::TAB_RED_POINT, !list.empty());
    return list;
}

void TavrinManager::linkToActivity(const MainUIActivityVo* record) {
    if (!record) {
        return;
    }
    if (record->getId() == ModuleOpenConst::FunctionId::TreasureMapDup) {
        ctx().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::TreasureMapDup);
    } else if (record->getId() == ModuleOpenConst::FunctionId::AncientBat) {
        // The record can be another kind of entry with the same id, and then nothing is sent. Ids
        // other than these two do nothing.
        if (const auto* vo = dynamic_cast<const TavrinVo*>(record)) {
            ctx().globalEvents().dispatchEvent(Event::FLY_TREASURE_MAP_BOSS_POS, vo->getInfo2());
        }
    }
}
