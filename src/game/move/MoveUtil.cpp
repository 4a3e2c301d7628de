#include "game/move/MoveUtil.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/role/RoleProxy.h"
#include "game/scene/MoveConst.h"

namespace MoveUtil {

bool roleMoveTo(AppContext& ctx, const engine::Vector3& point, double range, int moveType, OwnerCallBack onArrive) {
    auto* role = ctx.modules().find<RoleProxy>();
    if (!role || moveType != MoveConst::MoveType::Move) {
        return false;
    }
    return role->moveTo(point, range, std::move(onArrive));
}

} // namespace MoveUtil
