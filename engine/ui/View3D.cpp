/*
 * Ties a rectangle on the screen to a scene's camera: world points are projected into it, and
 * screen points become rays or canvas points. Both directions start from getDrawnRect, so they
 * agree on where the scene stands. The scene and camera are held weakly, so projectToRect and
 * rayAt look them up at each call and give nothing once either has gone. A stage must be owned by
 * a shared_ptr before it takes a scene, because it registers itself as the ray source.
 */
#include "engine/ui/View3D.h"

#include "engine/scene/FaceCameraCanvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

// The copy shows the same scene and camera but has a Viewport object of its own. It is not made a
// ray source here, as shared_from_this cannot work in a constructor; onJoinedSystem does that.
View3D::View3D(const View3D& other)
    : Widget(other), mScene(other.mScene), mCamera(other.mCamera),
      mViewport(std::make_shared<Viewport>(*other.mViewport)), mAlpha(other.mAlpha), mScreen(other.mScreen) {}

void View3D::setScene(const Scene::Ptr& scene, const Camera::Ptr& camera) {
    if (Scene::Ptr old = getScene(); old && old != scene) {
        old->removeRaySource(this);
    }
    mScene = scene;
    mCamera = camera;
    applyAspect();
    if (!scene) {
        return;
    }
    auto self = std::static_pointer_cast<View3D>(shared_from_this());
    scene->addRaySource(self);
    // Without a UI system yet, registering the stage waits for onJoinedSystem.
    if (uiSystem()) {
        uiSystem()->registerStage(self);
    }
}

void View3D::onJoinedSystem() {
    if (Scene::Ptr scene = getScene()) {
        auto self = std::static_pointer_cast<View3D>(shared_from_this());
        // A copy of a stage holds its scene without having been put on it.
        scene->addRaySource(self);
        uiSystem()->registerStage(self);
    }
}

bool View3D::showsSceneOnScreen() const { return uiSystem() && uiSystem()->showingWindowOf(*this) != nullptr; }

View3D::ScreenRect View3D::getDrawnRect() const {
    if (mScreen.width <= 0 || mScreen.height <= 0) {
        const Vector2 a = convertToScreen({0, 0});
        const Vector2 b = convertToScreen({getSize().width, getSize().height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    const Vector2 at = getScreenPosition();
    const Vector2 anchor = getAnchorPoint();
    // With a drawing size of 200 by 100, an anchor of (0.5, 0.5) and the widget at (300, 200), the
    // rectangle runs from (200, 150) to (400, 250).
    const double x0 = at.x - anchor.x * mScreen.width;
    const double y0 = at.y - anchor.y * mScreen.height;
    return {x0, y0, x0 + mScreen.width, y0 + mScreen.height};
}

std::optional<Vector2> View3D::projectToRect(Vector3 world, double* depth) const {
    const Camera::Ptr camera = getCamera();
    const ScreenRect r = getDrawnRect();
    if (!camera || mScene.expired() || r.empty()) {
        return std::nullopt;
    }
    const Vector3 view = camera->worldToView(world);
    // A point level with the camera or behind it has no place on the screen; `depth` is left as it
    // was then.
    if (view.z <= 0) {
        return std::nullopt;
    }
    if (depth) {
        *depth = view.z;
    }
    const Vector2 n = camera->viewToScreen(view);
    return Vector2{r.x0 + n.x * (r.x1 - r.x0), r.y0 + n.y * (r.y1 - r.y0)};
}

namespace {
// The point of a canvas's widget root at its anchor.
Vector2 anchorPoint(const FaceCameraCanvas& canvas) {
    return {canvas.anchor.x * canvas.getWidth(), canvas.anchor.y * canvas.getHeight()};
}
} // namespace

std::optional<Vector2> View3D::canvasToScreen(const FaceCameraCanvas& canvas, Vector2 point) const {
    if (!canvas.fixedScreenSize) {
        return projectToRect(canvas.canvasToWorld(point), nullptr);
    }
    // Drawn at its own size in the stage's units around where its anchor is seen.
    const std::optional<Vector2> at = projectToRect(canvas.getWorldPosition(), nullptr);
    if (!at) {
        return std::nullopt;
    }
    const Vector2 unit = getScreenScale();
    const Vector2 a = anchorPoint(canvas);
    return Vector2{at->x + (point.x - a.x) * unit.x, at->y + (point.y - a.y) * unit.y};
}

std::optional<Ray> View3D::rayAt(Vector2 screen) const {
    const Camera::Ptr camera = getCamera();
    const ScreenRect r = getDrawnRect();
    // The right and bottom edges are off the rectangle, so the fractions below run from 0 to just
    // under 1, and an empty rectangle never reaches the division.
    if (!camera || mScene.expired() || r.empty() || !r.holds(screen)) {
        return std::nullopt;
    }
    return camera->getScreenRay({(screen.x - r.x0) / (r.x1 - r.x0), (screen.y - r.y0) / (r.y1 - r.y0)});
}

std::optional<Vector2> View3D::screenToCanvas(const FaceCameraCanvas& canvas, Vector2 screen, const Ray* ray,
                                              double* depth) const {
    if (!canvas.fixedScreenSize) {
        // Declared outside the inner block because `ray` may point into it until pointOnRay has
        // run.
        std::optional<Ray> own;
        if (!ray) {
            own = rayAt(screen);
            ray = own ? &*own : nullptr;
        }
        return ray ? canvas.pointOnRay(*ray, depth) : std::nullopt;
    }
    if (!getDrawnRect().holds(screen)) {
        return std::nullopt;
    }
    const std::optional<Vector2> at = projectToRect(canvas.getWorldPosition(), depth);
    const Vector2 unit = getScreenScale();
    if (!at || unit.x == 0 || unit.y == 0) {
        return std::nullopt;
    }
    const Vector2 a = anchorPoint(canvas);
    return Vector2{a.x + (screen.x - at->x) / unit.x, a.y + (screen.y - at->y) / unit.y};
}

void View3D::setScreenWidth(double w) {
    mScreen.width = w;
    applyAspect();
}

void View3D::setScreenHeight(double h) {
    mScreen.height = h;
    applyAspect();
}

void View3D::setScreenSize(Size s) {
    mScreen = s;
    applyAspect();
}

void View3D::applyAspect() {
    Camera::Ptr c = getCamera();
    // The aspect is 0 while no height is set, and the camera then keeps its own.
    if (c && getAspect() > 0) {
        c->setAspect(getAspect());
    }
}

} // namespace engine
