/*
 * Answers landing questions from the walk grid and head styling from an actor's record, keeping
 * nothing between calls.
 */
#include "game/scene/LivethingUtil.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "engine/scene/Pather.h"
#include "game/scene/GridConsts.h"
#include "game/scene/vo/LivethingVo.h"

namespace LivethingUtil {

bool checkHasFlyDownRange(AppContext& ctx, const engine::Vector3& point) {
    const engine::Pather* p = ctx.hasGame() ? ctx.game().getPather() : nullptr;
    // Without a game or a pather, landing is allowed. The point's height plays no part.
    return !p || !p->isBlocked(p->cellOf(point.x, point.z), GridConsts::Layers::Walk);
}

int getLivethingHpBarStyle(const LivethingVo& vo) {
    // Pets are tested first, so a robot pet of type Elite gets 1, not 2; getLivetingNameColor
    // tests in the same order, which keeps bar and name in step.
    if (vo.getType() == LivethingConst::Pet || vo.getIsRobotPet()) {
        return 1;
    }
    return vo.getMonsterType() == LivethingConst::MonsterType::Elite ? 2 : 0;
}

std::optional<std::string_view> getLivethingHpBarStyleName(int style) {
    switch (style) {
    case 1: return "main.TargetHeadHpBarPet.png";
    case 2: return "main.TargetHeadHpBarElite.png";
    default: return std::nullopt;
    }
}

std::string_view getLivetingNameColor(const LivethingVo& vo) {
    if (vo.getType() == LivethingConst::Pet || vo.getIsRobotPet()) {
        return "#70f350";
    }
    return vo.getMonsterType() == LivethingConst::MonsterType::Elite ? "#ffb400" : "#ffffff";
}

} // namespace LivethingUtil
