#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "support/client/ClientFixture.h"

// A loaded client whose own role (server id 1) stands in the scene at the origin.
struct CombatScene {
    static constexpr int64_t kRoleId = 1;

    explicit CombatScene(FixtureOptions options = {}) : app(std::move(options), Start::Loaded) {
        // Start-up's own delayed calls end first, so the timer counts the tests take are theirs.
        app.advance(1.0);
        RoleBaseVo& own = app.module<RoleManager>().getRoleBaseVo();
        own.setID(kRoleId);
        role = &scene().addThing(std::make_shared<Livething>(app.module<RoleManager>().getRoleBaseVoPtr()));
    }

    SceneManager& scene() { return app.module<SceneManager>(); }
    // An actor of a fresh record.
    Livething& add(int64_t id, LivethingConst::LivethingType type) {
        return scene().addSceneObjectData(std::make_unique<LivethingVo>(id, type), type);
    }

    ClientFixture app;
    Livething* role = nullptr;
};
