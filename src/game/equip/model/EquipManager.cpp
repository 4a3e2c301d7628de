#include "game/equip/model/EquipManager.h"

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/PropsManager.h"

const EquipBaseVo* EquipManager::getEquipBaseVoByTid(int64_t tid) {
    if (auto it = mEquips.find(tid); it != mEquips.end()) {
        return it->second.get();
    }
    cfg::View row = ConfigManager::getConfig("equip_attr_cfg", tid);
    if (!row) {
        return nullptr;
    }
    PropsManager* props = ctx().modules().find<PropsManager>();
    auto vo = std::make_unique<EquipBaseVo>(tid, std::move(row), props ? props->getPropsBaseVoByTid(tid) : nullptr);
    return mEquips.emplace(tid, std::move(vo)).first->second.get();
}

int64_t EquipManager::getEquipScoreByTid(int64_t tid) {
    const EquipBaseVo* vo = getEquipBaseVoByTid(tid);
    return vo ? vo->getScore() : 0;
}

const SuitInfoVo* EquipManager::getSuitInfoByPropsTid(int64_t tid) {
    const EquipBaseVo* vo = getEquipBaseVoByTid(tid);
    if (!vo || !vo->getHasSuit()) {
        return nullptr;
    }
    const int64_t suit = vo->getSuitId();
    if (auto it = mSuits.find(suit); it != mSuits.end()) {
        return it->second.get();
    }
    cfg::View row = ConfigManager::getConfig("equip_suit_cfg", suit);
    if (!row) {
        return nullptr;
    }
    return mSuits.emplace(suit, std::make_unique<SuitInfoVo>(suit, std::move(row))).first->second.get();
}
