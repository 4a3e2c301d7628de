#include "game/move/MoveUtil.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/role/RoleProxy.h"
#include "game/scene/Livething.h"
#include "game/scene/MoveConst.h"

namespace MoveUtil {

bool roleMoveTo(AppContext& ctx, const engine::Vector3& point, double range, int moveType, OwnerCallBack onArrive) {
    auto* role = ctx.modules().find<RoleProxy>();
    if (!role || moveType != MoveConst::MoveType::Move) {
        return false;
    }
    return role->moveTo(point, range, std::move(onArrive));
}

void livethingMovePathByVector3(Livething& actor, std::vector<engine::Vector3> path, int moveType,
                                std::function<void()> onComplete) {
    actor.movePath(std::move(path), moveType, std::move(onComplete));
}

} // namespace MoveUtil
