#include "game/scene/SceneManager.h"

#include <algorithm>

#include "game/scene/Livething.h"
#include "game/scene/vo/LivethingVo.h"

SceneManager::SceneManager(AppContext& ctx) : Model(ctx) {}

SceneManager::~SceneManager() = default;

LivethingVo* SceneManager::getLivethingVoByID(int64_t id, LivethingConst::LivethingType type) const {
    auto it = mThings.find(Key{type, id});
    return it == mThings.end() ? nullptr : it->second.vo.get();
}

Livething* SceneManager::getLivethingByID(int64_t id, LivethingConst::LivethingType type) const {
    auto it = mThings.find(Key{type, id});
    return it == mThings.end() ? nullptr : it->second.actor.get();
}

std::vector<Livething*> SceneManager::getThingLimitListByType(LivethingConst::LivethingType type) const {
    std::vector<Livething*> list;
    for (const Key& key : mOrder) {
        if (key.first == type) {
            list.push_back(mThings.at(key).actor.get());
        }
    }
    return list;
}

LivethingVo* SceneManager::getNpcVoByTid(int64_t npcTid, LivethingConst::LivethingType type) const {
    for (const Key& key : mOrder) {
        LivethingVo* vo = mThings.at(key).vo.get();
        if (key.first == type && vo->getTid() == npcTid) {
            return vo;
        }
    }
    return nullptr;
}

Livething* SceneManager::getRole() const {
    for (const auto& [key, thing] : mThings) {
        if (thing.vo->isRole()) {
            return thing.actor.get();
        }
    }
    return nullptr;
}

Livething& SceneManager::addSceneObjectData(std::unique_ptr<LivethingVo> record, LivethingConst::LivethingType type) {
    record->setType(type);
    const Key key{type, record->getID()};
    removeSceneObjectData(key.second, type);
    Thing thing;
    thing.actor = std::make_unique<Livething>(*record);
    thing.vo = std::move(record);
    Livething& actor = *thing.actor;
    mThings.emplace(key, std::move(thing));
    mOrder.push_back(key);
    return actor;
}

void SceneManager::removeSceneObjectData(int64_t id, LivethingConst::LivethingType type) {
    const Key key{type, id};
    if (mThings.erase(key) > 0) {
        mOrder.erase(std::find(mOrder.begin(), mOrder.end(), key));
    }
}

const MonsterBaseVo* SceneManager::getMonsterBaseDataByTid(int64_t tid) const {
    auto it = mMonsterBaseData.find(tid);
    return it == mMonsterBaseData.end() ? nullptr : &it->second;
}

void SceneManager::setGlobalVisible(LivethingConst::LivethingType type, bool visible, SceneConst::ThingVisibleMode) {
    mGlobalVisible[type] = visible;
}

bool SceneManager::isGlobalVisible(LivethingConst::LivethingType type) const {
    auto it = mGlobalVisible.find(type);
    return it == mGlobalVisible.end() || it->second;
}

void SceneManager::setRoleVisible(bool visible, LivethingConst::LivethingType type, SceneConst::ThingVisibleMode) {
    mRoleVisible[type] = visible;
}

bool SceneManager::isRoleVisible(LivethingConst::LivethingType type) const {
    auto it = mRoleVisible.find(type);
    return it == mRoleVisible.end() || it->second;
}
