/*
 * Answers whether a seen cast or a struck actor belongs to the own role. Ids are compared through
 * the role manager, and pets and summoned bosses through their owner in the scene.
 */
#include "game/fight/model/vo/FightResultVo.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {
bool isRole(AppContext& ctx, int64_t id) {
    const auto* role = ctx.modules().find<RoleManager>();
    return role && role->checkIsRole(id);
}

// Whether the thing of that id and kind is there and owned by the own role.
bool ownedByRole(AppContext& ctx, const SceneManager& scene, int64_t id, LivethingConst::LivethingType type,
                 bool& found) {
    // `found` tells that the thing has an owner at all; the return value tells that this owner is
    // the own role.
    const LivethingVo* vo = scene.getLivethingVoByID(id, type);
    const LivethingVo* owner = vo ? vo->getOwnerVo() : nullptr;
    found = owner != nullptr;
    return owner && isRole(ctx, owner->getID());
}
} // namespace

bool FightResultVo::getAttackIsRole(AppContext& ctx) const {
    return attackType == LivethingConst::Player && attackID && isRole(ctx, *attackID);
}

bool FightResultVo::getAttackIsRolePet(AppContext& ctx) const {
    const auto* scene = ctx.modules().find<SceneManager>();
    if (!scene || !attackID) {
        return false;
    }
    bool found = false;
    const bool pet = ownedByRole(ctx, *scene, *attackID, LivethingConst::Pet, found);
    // A pet with another owner settles the answer as no; the summoned boss is tried only when no
    // owned pet has the id.
    if (found) {
        return pet;
    }
    return ownedByRole(ctx, *scene, *attackID, LivethingConst::SummoBoss, found);
}

bool FightResultVo::checkAttackerIsRoleRelate(AppContext& ctx) const {
    return getAttackIsRole(ctx) || getAttackIsRolePet(ctx);
}

bool FightHurtVo::getIsRole(AppContext& ctx) const { return isRole(ctx, id); }
