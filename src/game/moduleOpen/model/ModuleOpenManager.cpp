#include "game/moduleOpen/model/ModuleOpenManager.h"

const ModuleOpenVo* ModuleOpenManager::getModuleOpenTidCfgDic(int64_t functionId) const {
    auto it = mCfgDic.find(functionId);
    return it == mCfgDic.end() ? nullptr : &it->second;
}

void ModuleOpenManager::setModuleOpen(int64_t functionId, bool open) {
    if (open) {
        if (mOpened.insert(functionId).second) {
            dispatchEvent(LocalEvent::MODULE_OPEN_ADD, std::vector<int64_t>{functionId});
        }
    } else {
        mOpened.erase(functionId);
    }
}

void ModuleOpenManager::setModuleOpenCfg(ModuleOpenVo record) {
    int64_t tid = record.getTid();
    mCfgDic.insert_or_assign(tid, std::move(record));
}
