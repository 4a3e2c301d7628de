#pragma once
#include <string_view>

#include "core/Forward.h"
#include "engine/math/Vector3.h"

// The own character's actor as the rest of the game asks about it.
class RoleProxy {
public:
    static constexpr std::string_view kModuleName = "RoleProxy";
    explicit RoleProxy(AppContext& ctx) : mCtx(ctx) {}

    // Where the own character stands; the origin while it is not in the scene.
    engine::Vector3 getPosition3D() const;

private:
    AppContext& mCtx;
};
