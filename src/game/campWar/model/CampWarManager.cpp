#include "game/campWar/model/CampWarManager.h"

#include "core/global/ConfigManager.h"

void CampWarManager::setState(int state) {
    if (state == mState) {
        return;
    }
    mState = state;
    dispatchEvent(LocalEvent::StateChange);
}

const CampWarElementVo* CampWarManager::getDoorVo(int64_t doorId) const {
    auto it = mDoorDic.find(doorId);
    return it == mDoorDic.end() ? nullptr : &it->second;
}

const CampWarElementBaseVo* CampWarManager::getElementBaseVo(int64_t id) {
    if (!mElementBaseVoList) {
        std::unordered_map<int64_t, CampWarElementBaseVo> list;
        ConfigManager::forEachRow("camp_war_monster", [&list](const ConfigManager::RowKey& key, const cfg::View& row) {
            if (auto n = key.asNumber()) {
                list.insert_or_assign(*n, CampWarElementBaseVo(*n, row));
            }
        });
        mElementBaseVoList = std::move(list);
    }
    auto it = mElementBaseVoList->find(id);
    return it == mElementBaseVoList->end() ? nullptr : &it->second;
}
