#pragma once
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

// A 3D canvas: a scene node that carries widgets, drawn facing the camera. Its widget root, of
// the canvas's width and height, holds the child widgets; it is no part of the UI system's
// tree. A touch-enabled canvas joined to the UI system (`UISystem::joinCanvas`) takes touches
// where the stage that shows its scene draws it. State only.
class FaceCameraCanvas : public Node {
public:
    using Ptr = std::shared_ptr<FaceCameraCanvas>;
    static Ptr create(std::string name = {}) { return Ptr(new FaceCameraCanvas(std::move(name))); }

    int faceCameraMode = 0;
    // Keeps its size on screen whatever its distance to the camera.
    bool fixedScreenSize = false;
    Vector2 anchor;
    bool depthTest = true;
    int renderOrder = 0;
    bool touchEnabled = false;

    double getWidth() const { return mRoot->getSize().width; }
    double getHeight() const { return mRoot->getSize().height; }
    void setSize(double width, double height) { mRoot->setSize({width, height}); }
    const Widget::Ptr& getWidgetRoot() const { return mRoot; }

    // The world point of a point of the widget root (its space: origin top-left, y down).
    // Headless, the canvas lies in its node's x-y plane, x to the right and y up, one unit per
    // point, with its anchor point at the node's origin.
    Vector3 canvasToWorld(Vector2 point) const {
        Size size = mRoot->getSize();
        return localToWorld({point.x - anchor.x * size.width, anchor.y * size.height - point.y, 0});
    }
    // The widget root's point at a point of the node's x-y plane.
    Vector2 planeToCanvas(Vector2 plane) const {
        Size size = mRoot->getSize();
        return {plane.x + anchor.x * size.width, anchor.y * size.height - plane.y};
    }
    // The point of the widget root where a world ray meets the canvas's plane, and how far
    // along the ray (in its direction's lengths); none where it runs along or away from it.
    std::optional<Vector2> pointOnRay(const Ray& ray, double* along = nullptr) const {
        const Ray local = worldToLocal(ray);
        if (std::abs(local.direction.z) < 1e-12) {
            return std::nullopt;
        }
        const double t = -local.origin.z / local.direction.z;
        if (t <= 0) {
            return std::nullopt;
        }
        if (along) {
            *along = t;
        }
        return planeToCanvas({local.origin.x + local.direction.x * t, local.origin.y + local.direction.y * t});
    }
    // Whether the node and every node above it are enabled, the canvas takes touches and its
    // widget root is shown: then its widgets take touches where they are drawn.
    bool takesTouches() const;

protected:
    explicit FaceCameraCanvas(std::string name) : Node(std::move(name)), mRoot(Widget::create("CanvasRoot")) {}

private:
    Widget::Ptr mRoot;
};

inline bool FaceCameraCanvas::takesTouches() const {
    if (!touchEnabled || !mRoot->isVisible() || !isInScene()) {
        return false;
    }
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isEnabled()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
