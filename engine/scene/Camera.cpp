/*
 * Maps between world points and normalised screen points by way of view space. Every mapping
 * shares one slope, the half height of the view at depth 1, and the aspect widens it for x.
 */
#include "engine/scene/Camera.h"

#include <cmath>
#include <numbers>

namespace engine {

double Camera::halfHeightSlope() const {
    // Dividing by 360 halves the angle and turns it into radians: 90 degrees gives tan(45°) = 1,
    // and a zoom of 2 makes that 0.5.
    double t = std::tan(mFov * std::numbers::pi / 360.0);
    return mZoom != 0 ? t / mZoom : t;
}

Vector2 Camera::worldToScreen(Vector3 p) const { return viewToScreen(worldToView(p)); }

Vector2 Camera::viewToScreen(Vector3 v) const {
    double t = halfHeightSlope();
    if (v.z <= 0 || t == 0 || mAspect == 0) {
        return {};
    }
    double nx = v.x / (v.z * t * mAspect);
    double ny = v.y / (v.z * t);
    return {(nx + 1) / 2, (1 - ny) / 2};
}

Vector3 Camera::screenToWorld(Vector2 screen, double depth) const {
    double t = halfHeightSlope();
    double nx = screen.x * 2 - 1;
    double ny = 1 - screen.y * 2;
    return localToWorld({nx * depth * t * mAspect, ny * depth * t, depth});
}

Ray Camera::getScreenRay(Vector2 screen) const {
    const double t = halfHeightSlope();
    const Ray world = localToWorld(Ray{{0, 0, 0}, {(screen.x * 2 - 1) * t * mAspect, (1 - screen.y * 2) * t, 1}});
    return {world.origin, world.direction.normalized()};
}

} // namespace engine
