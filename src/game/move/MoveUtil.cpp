/*
 * Hands walks on to whatever performs them: the role proxy for the own character, the given actor
 * for a path. moveToNPC resolves the NPC to a position and then goes through roleMoveTo. The bool
 * results tell only whether a walk started; arrival is reported through the callback.
 */
#include "game/move/MoveUtil.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/role/RoleProxy.h"
#include "game/scene/Livething.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace MoveUtil {

bool roleMoveTo(AppContext& ctx, const engine::Vector3& point, double range, int moveType, OwnerCallBack onArrive) {
    auto* role = ctx.modules().find<RoleProxy>();
    if (!role || moveType != MoveConst::MoveType::Move) {
        return false;
    }
    return role->moveTo(point, range, std::move(onArrive));
}

bool moveToNPC(AppContext& ctx, int64_t sceneId, int64_t npcTid, OwnerCallBack onArrive) {
    auto* scene = ctx.modules().find<SceneManager>();
    if (!scene || scene->curSceneTid() != sceneId) {
        return false;
    }
    // The template id leads to the NPC's record, whose instance id then finds the actor; a record
    // without an actor also gives false.
    const LivethingVo* npc = scene->getNpcVoByTid(npcTid, LivethingConst::Npc);
    const Livething* actor = npc ? scene->getLivethingByID(npc->getID(), LivethingConst::Npc) : nullptr;
    if (!actor) {
        return false;
    }
    // The target is the NPC's position at the time of this call.
    return roleMoveTo(ctx, actor->getPosition(), kNpcRange, MoveConst::MoveType::Move, std::move(onArrive));
}

void livethingMovePathByVector3(Livething& actor, std::vector<engine::Vector3> path, int moveType,
                                std::function<void()> onComplete) {
    actor.movePath(std::move(path), moveType, std::move(onComplete));
}

} // namespace MoveUtil
