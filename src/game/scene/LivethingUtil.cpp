#include "game/scene/LivethingUtil.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "engine/scene/Pather.h"
#include "game/scene/GridConsts.h"

namespace LivethingUtil {

bool checkHasFlyDownRange(AppContext& ctx, const engine::Vector3& point) {
    const engine::Pather* p = ctx.hasGame() ? ctx.game().getPather() : nullptr;
    return !p || !p->isBlocked(p->cellOf(point.x, point.z), GridConsts::Layers::Walk);
}

} // namespace LivethingUtil
