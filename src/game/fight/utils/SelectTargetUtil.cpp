/*
 * Answers which scene objects lie in a box, a cylinder or a fan, and which object lies under a
 * screen pixel. Each area query builds its shape and hands it to one shared template, which
 * narrows by bounds in the scene's index and then tests each candidate exactly. The candidate
 * buffer is a member reused from call to call, even by const methods, so queries on one instance
 * must not overlap. Without a scene or a scene manager the area queries give an empty list and the
 * pixel pick gives null.
 */
#include "game/fight/utils/SelectTargetUtil.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/HitShapeIndex.h"
#include "engine/scene/Scene.h"
#include "game/role/RoleProxy.h"
#include "game/scene/SceneManager.h"

namespace {

// One overload per query shape, chosen at compile time by `collect`; a new shape needs its own
// here.
bool meets(const engine::Cylinder& shape, const engine::Cylinder& q) { return engine::shapes::intersects(shape, q); }
bool meets(const engine::Cylinder& shape, const engine::Fan& q) { return engine::shapes::intersects(shape, q); }
bool meets(const engine::Cylinder& shape, const engine::OrientedBox& q) { return engine::shapes::intersects(shape, q); }

} // namespace

template <class Shape>
void SelectTargetUtil::collect(const Shape& shape, std::vector<int64_t>& out) const {
    // Cleared before the early return, so a failed query never leaves the caller the ids of the
    // last one.
    out.clear();
    std::shared_ptr<engine::Scene> scene = mCtx.hasGame() ? mCtx.game().getScene() : nullptr;
    const auto* scenes = mCtx.modules().find<SceneManager>();
    if (!scene || !scenes) {
        return;
    }
    mCandidates.clear();
    scene->getHitShapes().query(engine::shapes::boundsOf(shape), DRAWABLE_HITSHAPE, mCandidates);
    for (const engine::Drawable* d : mCandidates) {
        const int64_t id = d->getParameterInt(LivethingConst::FIND_TYPE_ID);
        // The bounds are only a coarse pass, hence the exact test. Ids the scene manager cannot
        // resolve are dropped first.
        if (!scenes->getLivethingByClientID(id) || !meets(d->shape, shape)) {
            continue;
        }
        // Several drawables may carry one id. The linear search keeps the first and the index's
        // order, at a cost that grows with the hits.
        if (std::find(out.begin(), out.end(), id) == out.end()) {
            out.push_back(id);
        }
    }
}

engine::OrientedBox SelectTargetUtil::boxOf(const engine::Vector3& source, const engine::Vector3& target,
                                            double width) {
    const engine::Vector3 axis = target - source;
    const double length = axis.length();
    // A zero axis keeps the box along +z.
    const engine::Quaternion rotation = engine::shapes::rotationFromForward(axis);
    // Centre, half extents, rotation. Source (0,0,0), target (0,0,10) and width 4 give centre
    // (0,250,5) and half extents (2,250,5).
    return {source + rotation * engine::Vector3{0, QUERY_HEIGHT / 2, length / 2},
            {width / 2, QUERY_HEIGHT / 2, length / 2},
            rotation};
}

engine::Fan SelectTargetUtil::fanOf(const engine::Vector3& apex, const engine::Vector3& aim, double angle,
                                    double radius) {
    // Dropping the height keeps the fan level: apex (1,0,1) and aim (4,7,5) give (3,0,4), so
    // (0.6,0,0.8). An aim straight above the apex leaves no length to normalize, so +z stands in.
    engine::Vector3 dir{aim.x - apex.x, 0, aim.z - apex.z};
    dir = dir.lengthSquared() > 0 ? dir.normalized() : engine::Vector3{0, 0, 1};
    return {apex, dir, angle, radius, QUERY_HEIGHT};
}

void SelectTargetUtil::obbQuerySceneObject(const engine::Vector3& source, const engine::Vector3& target, double width,
                                           std::vector<int64_t>& out) const {
    collect(boxOf(source, target, width), out);
}

void SelectTargetUtil::aacQuerySceneObject(const engine::Vector3& centre, double radius,
                                           std::vector<int64_t>& out) const {
    collect(engine::Cylinder{centre, radius, QUERY_HEIGHT}, out);
}

void SelectTargetUtil::aafQuerySceneObject(const engine::Vector3& apex, const engine::Vector3& aim, double angle,
                                           double radius, std::vector<int64_t>& out) const {
    collect(fanOf(apex, aim, angle, radius), out);
}

Livething* SelectTargetUtil::rayQuerySceneObject(double x, double y) const {
    if (!mCtx.hasGame()) {
        return nullptr;
    }
    std::shared_ptr<engine::Scene> scene = mCtx.game().getScene();
    std::shared_ptr<engine::Camera> camera = mCtx.game().getMainCamera();
    const auto* scenes = mCtx.modules().find<SceneManager>();
    const engine::Size screen = mCtx.game().getScreenSize();
    if (!scene || !camera || !scenes || screen.width <= 0 || screen.height <= 0) {
        return nullptr;
    }
    // Pixels become fractions of the screen, 960 of 1920 being 0.5; the size check above rules out
    // a division by zero.
    const engine::Ray ray = camera->getScreenRay({x / screen.width, y / screen.height});
    auto hit = scene->getHitShapes().raycastSingle(ray, 10000.0, DRAWABLE_HITSHAPE);
    if (!hit) {
        return nullptr;
    }
    // Still null when the drawable's id resolves to no object.
    return scenes->getLivethingByClientID(hit->drawable->getParameterInt(LivethingConst::FIND_TYPE_ID));
}

engine::Vector3 SelectTargetUtil::getMaxDisPoint(double range, std::optional<engine::Vector3> direction) const {
    const RoleProxy& role = mCtx.modules().get<RoleProxy>();
    // The direction is not normalized here: one of length 0.5 with range 10 reaches only 5.
    return role.getPosition3D() + direction.value_or(role.getDirection()) * range;
}
