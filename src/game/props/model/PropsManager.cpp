#include "game/props/model/PropsManager.h"

#include "core/global/ConfigManager.h"

const PropsBaseVo* PropsManager::getPropsBaseVoByTid(int64_t tid) {
    if (auto it = mBaseVos.find(tid); it != mBaseVos.end()) {
        return &it->second;
    }
    cfg::View row = ConfigManager::getConfig("item_data", tid);
    if (!row) {
        return nullptr;
    }
    return &mBaseVos.emplace(tid, PropsBaseVo(tid, std::move(row))).first->second;
}
