#pragma once
#include "engine/math/Shapes.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"

namespace engine {

// A camera node: it looks along its direction. View space is the node's own space: x to the
// right, y up, z forward (the depth). The projection is a perspective of the vertical field of
// view over the aspect (width / height): a zoom z divides the tangent of half the field of
// view by z, so a zoom below 1 shows more. Normalised screen points run from (0, 0) at the
// top left to (1, 1) at the bottom right.
class Camera : public Node {
public:
    using Ptr = std::shared_ptr<Camera>;
    static Ptr create(std::string name = {}) { return Ptr(new Camera(std::move(name))); }

    double getFov() const { return mFov; }
    void setFov(double degrees) { mFov = degrees; }
    double getNearClip() const { return mNear; }
    void setNearClip(double d) { mNear = d; }
    double getFarClip() const { return mFar; }
    void setFarClip(double d) { mFar = d; }
    double getZoom() const { return mZoom; }
    void setZoom(double z) { mZoom = z; }
    double getAspect() const { return mAspect; }
    void setAspect(double a) { mAspect = a; }
    // The orthographic switch and the size of its view volume in world units; state only, the
    // screen mappings below stay perspective.
    bool isOrthographic() const { return mOrthographic; }
    void setOrthographic(bool on) { mOrthographic = on; }
    Vector2 getOrthoSize() const { return mOrthoSize; }
    void setOrthoSize(Vector2 size) { mOrthoSize = size; }

    Vector3 worldToView(Vector3 p) const { return worldToLocal(p); }
    // A point at depth 0 or behind the camera has no screen point: it answers (0, 0).
    Vector2 worldToScreen(Vector3 p) const;
    // The same from a point already in view space (`worldToView`).
    Vector2 viewToScreen(Vector3 v) const;
    // The world point under the normalised screen point at that view depth.
    Vector3 screenToWorld(Vector2 screen, double depth) const;
    // The ray through a normalised screen point, from the camera's position: the points it
    // passes project back onto that screen point.
    Ray getScreenRay(Vector2 screen) const;

protected:
    explicit Camera(std::string name) : Node(std::move(name)) {}

private:
    double halfHeightSlope() const;

    double mFov = 45;
    double mNear = 0.1;
    double mFar = 1000;
    double mZoom = 1;
    double mAspect = 16.0 / 9.0;
    bool mOrthographic = false;
    Vector2 mOrthoSize{};
};

} // namespace engine
