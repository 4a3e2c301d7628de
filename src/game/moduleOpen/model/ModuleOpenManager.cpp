/*
 * Keeps two separate stores: the set of open function ids and the unlock records by id. Single
 * unlocks and whole lists change only the set, while records arrive through setModuleOpenCfg. The
 * HUD queries filter the records by area sort, and getNextOpenModuleVo also consults the set to
 * skip what is already open.
 */
#include "game/moduleOpen/model/ModuleOpenManager.h"

#include <algorithm>

const ModuleOpenVo* ModuleOpenManager::getModuleOpenTidCfgDic(int64_t functionId) const {
    auto it = mCfgDic.find(functionId);
    return it == mCfgDic.end() ? nullptr : &it->second;
}

void ModuleOpenManager::setModuleOpen(int64_t functionId, bool open) {
    if (open) {
        // A repeated unlock inserts nothing and so sends nothing; closing a function is silent in
        // either case.
        if (mOpened.insert(functionId).second) {
            dispatchEvent(LocalEvent::MODULE_OPEN_ADD, std::vector<int64_t>{functionId});
        }
    } else {
        mOpened.erase(functionId);
    }
}

void ModuleOpenManager::setModuleOpenList(const std::vector<int64_t>& functionIds) {
    mOpened = std::unordered_set<int64_t>(functionIds.begin(), functionIds.end());
    // Set before the event, so listeners already see the list as initialised.
    mDataWasInit = true;
    dispatchEvent(LocalEvent::MODULE_OPEN_LIST_UPDATE);
}

void ModuleOpenManager::setModuleOpenCfg(ModuleOpenVo record) {
    int64_t tid = record.getTid();
    // An existing entry is assigned in place, so pointers handed out earlier stay valid but show
    // the new data.
    mCfgDic.insert_or_assign(tid, std::move(record));
}

std::vector<const ModuleOpenVo*> ModuleOpenManager::getShowMainUIModuleList() const {
    std::vector<const ModuleOpenVo*> out;
    for (const auto& [id, record] : mCfgDic) {
        if (record.getAreaSort() > 0) {
            out.push_back(&record);
        }
    }
    // The map has no defined order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end(),
              [](const ModuleOpenVo* a, const ModuleOpenVo* b) { return a->getTid() < b->getTid(); });
    return out;
}

const ModuleOpenVo* ModuleOpenManager::getShowMainUIModuleByModuleId(int64_t functionId) const {
    const ModuleOpenVo* record = getModuleOpenTidCfgDic(functionId);
    return record && record->getAreaSort() > 0 ? record : nullptr;
}

const ModuleOpenVo* ModuleOpenManager::getNextOpenModuleVo() const {
    const ModuleOpenVo* next = nullptr;
    for (const auto& [id, record] : mCfgDic) {
        if (record.getAreaSort() <= 0 || mOpened.count(id) != 0) {
            continue;
        }
        // Example: with levels 30, 20 and 20 for ids 5, 9 and 7, id 7 wins whatever the iteration
        // order.
        if (!next || record.getOpenLevel() < next->getOpenLevel() ||
            (record.getOpenLevel() == next->getOpenLevel() && record.getTid() < next->getTid())) {
            next = &record;
        }
    }
    return next;
}
