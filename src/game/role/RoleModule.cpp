/*
 * Puts the role's models, services and controllers into the registry, then publishes hooks through
 * which other features read the own role. The hooks look the role model up on each call and hold
 * no pointer to it.
 */
#include "core/global/FeatureRegistry.h"
#include "game/role/FlyController.h"
#include "game/role/JumpController.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/RoleHooks.h"

void registerRole(FeatureRegistry& r) {
    r.model<RoleManager>();
    r.publish(std::make_unique<RoleProxy>(r.ctx()));
    r.controller<FlyController>();
    r.controller<JumpController>();
    // The scene and the skills read the own role through these.
    ModulesDefine& modules = r.modules();
    RoleHooks& hooks = r.publish(std::make_unique<RoleHooks>());
    // Career and camp id fall back to 0 while no role model is registered.
    hooks.career = [&modules] {
        const auto* role = modules.find<RoleManager>();
        return role ? role->getRoleBaseVo().getCareer() : 0;
    };
    hooks.campId = [&modules]() -> int64_t {
        const auto* role = modules.find<RoleManager>();
        return role ? role->getRoleVo().getCampId() : 0;
    };
    hooks.sex = [&modules] { return modules.get<RoleManager>().getRoleBaseVo().getSex(); };
}
