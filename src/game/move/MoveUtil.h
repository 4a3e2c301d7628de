#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/OwnerCallBack.h"
#include "engine/math/Vector3.h"

class Livething;

// Walks of the own character.
namespace MoveUtil {

// A straight walk of the own character to the point until it is within `range` walk-grid
// cells of it (`RoleProxy::moveTo`), on foot (`MoveConst::MoveType::Move`, the one kind of
// walk there is). On arrival, and only then, `onArrive` runs (as onArrive(context) when it
// takes one); a new walk or a stop drops it, and so does its context going first. False when
// the walk cannot start (no character in the scene, or another kind of move).
bool roleMoveTo(AppContext& ctx, const engine::Vector3& point, double range, int moveType, OwnerCallBack onArrive);

template <class F, class C>
bool roleMoveTo(AppContext& ctx, const engine::Vector3& point, double range, int moveType, F&& onArrive, C* context) {
    return roleMoveTo(ctx, point, range, moveType, OwnerCallBack(std::forward<F>(onArrive), context));
}

// Walks the own character to the NPC of that template in that scene, stopping within
// `kNpcRange` cells of it; `onArrive` runs on arrival as `roleMoveTo` runs it. Only the current
// scene is walked in: false for another scene, an NPC that is not there or a walk that cannot
// start.
inline constexpr double kNpcRange = 2;
bool moveToNPC(AppContext& ctx, int64_t sceneId, int64_t npcTid, OwnerCallBack onArrive);

template <class F, class C>
bool moveToNPC(AppContext& ctx, int64_t sceneId, int64_t npcTid, F&& onArrive, C* context) {
    return moveToNPC(ctx, sceneId, npcTid, OwnerCallBack(std::forward<F>(onArrive), context));
}

// Walks the actor along the points (`Livething::movePath`) with the kind of move given (the
// corrective walk of an attack: `MoveConst::MoveType::Revise`). `onComplete` runs exactly
// once: on arrival, or when the walk is stopped or replaced or the actor leaves the scene.
void livethingMovePathByVector3(Livething& actor, std::vector<engine::Vector3> path, int moveType,
                                std::function<void()> onComplete);

} // namespace MoveUtil
