#include "game/campWar/model/CampWarManager.h"

#include <cmath>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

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

bool CampWarManager::checkCanGather(int64_t monsterTid) const {
    if (ctx().modules().get<RoleManager>().getRoleBaseVo().getBattleCamp() != CampWarConst::WarCamp::Camp_4) {
        return false;
    }
    if (monsterTid == LivethingConst::Monster_2007 || monsterTid == LivethingConst::Monster_2012) {
        return true;
    }
    if (monsterTid == LivethingConst::Monster_2006 || monsterTid == LivethingConst::Monster_2011) {
        const Livething* door = getDoorByGatherTid(monsterTid);
        return door && door->getVo().getHp() < door->getVo().getMaxHp();
    }
    return false;
}

Livething* CampWarManager::getDoorByGatherTid(int64_t monsterTid) const {
    int64_t doorId = 0;
    if (monsterTid == LivethingConst::Monster_2006) {
        doorId = CampWarConst::DoorID::ID_4;
    } else if (monsterTid == LivethingConst::Monster_2011) {
        doorId = CampWarConst::DoorID::ID_5;
    } else {
        return nullptr;
    }
    const CampWarElementVo* door = getDoorVo(doorId);
    if (!door || !door->isAlive) {
        return nullptr;
    }
    for (const auto& [id, thing] : ctx().modules().get<SceneManager>().getSceneObjectDic(LivethingConst::Monster)) {
        if (!thing->getVoPtr() || thing->getVo().getTid() != door->monTid) {
            continue;
        }
        const engine::Vector3& p = thing->getPosition();
        if (std::hypot(p.x - double(door->posX), p.z - double(door->posY)) < 2 * GridConsts::GridLength) {
            return thing.get();
        }
    }
    return nullptr;
}
