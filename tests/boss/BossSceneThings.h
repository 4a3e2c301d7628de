#pragma once
#include <cstdint>
#include <memory>

#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"

namespace bosstest {

// A living monster of that template enters the scene.
inline Livething& addMonster(SceneManager& scene, int64_t id, int64_t tid) {
    auto vo = std::make_unique<MonsterLivethingVo>();
    vo->setID(id);
    vo->setTid(tid);
    vo->setHp(100, 100);
    return scene.addSceneObjectData(std::move(vo), LivethingConst::Monster);
}

} // namespace bosstest
