#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "support/client/ClientFixture.h"

// A loaded client whose own role (server id 1) stands in the scene at the origin.
struct CombatDataScene {
    static constexpr int64_t kRoleId = 1;

    CombatDataScene() {
        app.module<RoleManager>().getRoleBaseVo().setID(kRoleId);
        scene().addThing(std::make_shared<Livething>(app.module<RoleManager>().getRoleBaseVoPtr()));
    }

    SceneManager& scene() { return app.module<SceneManager>(); }
    // A monster of the template at the point.
    Livething& monster(int64_t id, int64_t tid, engine::Vector3 at) {
        auto vo = std::make_unique<LivethingVo>(id, LivethingConst::Monster);
        vo->setTid(tid);
        vo->setPosition(at);
        return scene().addSceneObjectData(std::move(vo), LivethingConst::Monster);
    }

    ClientFixture app{Start::Loaded};
};
