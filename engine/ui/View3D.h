#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"
#include "engine/ui/Widget.h"

namespace engine {

class FaceCameraCanvas;

// The stage widget (kind "View3D"): shows a scene through a camera, or nothing. It holds the
// scene and the camera weakly; its viewport, made with it, holds neither and carries the
// render path. The camera shown takes the widget's aspect (screen width over height). Alpha
// support lets what lies behind show where the scene draws nothing. While it holds a scene it
// is that scene's ray source: touches injected into the scene are cast through its camera
// where it draws on the screen. State only.
class View3D : public Widget, public ScreenRaySource {
public:
    static std::shared_ptr<View3D> create(std::string name = {}) {
        return std::shared_ptr<View3D>(new View3D(std::move(name)));
    }
    std::string_view kind() const override { return "View3D"; }

    // Null for either shows nothing.
    void setScene(const Scene::Ptr& scene, const Camera::Ptr& camera);
    Scene::Ptr getScene() const { return mScene.lock(); }
    Camera::Ptr getCamera() const { return mCamera.lock(); }
    bool isShowing() const { return getScene() && getCamera(); }
    const Viewport::Ptr& getViewport() const { return mViewport; }

    bool getAlphaSupport() const { return mAlpha; }
    void setAlphaSupport(bool on) { mAlpha = on; }
    // The size it draws at on screen, in pixels.
    double getScreenWidth() const { return mScreen.width; }
    double getScreenHeight() const { return mScreen.height; }
    void setScreenWidth(double w);
    void setScreenHeight(double h);
    void setScreenSize(Size s);
    double getAspect() const { return mScreen.height > 0 ? mScreen.width / mScreen.height : 0; }
    void setRenderResolution(std::optional<Size> r) { mViewport->setRenderResolution(r); }
    std::optional<Size> getRenderResolution() const { return mViewport->getRenderResolution(); }
    // Where the scene is drawn on the screen, in pixels: a rectangle of the drawing size with
    // the widget's anchor point at the widget's place (the widget's own rectangle while no
    // drawing size is set).
    struct ScreenRect {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool holds(Vector2 p) const { return p.x >= x0 && p.y >= y0 && p.x < x1 && p.y < y1; }
    };
    ScreenRect getDrawnRect() const;
    // A point of a 3D canvas of the scene shown, in its widget root's space, and the screen
    // point where the camera shows it; none when nothing shows or it lies behind the camera.
    std::optional<Vector2> canvasToScreen(const FaceCameraCanvas& canvas, Vector2 point) const;
    // A canvas that keeps its size on screen is drawn at its own size in the stage's units,
    // its anchor point where the camera shows its node.
    // The point of the canvas under a screen point: where the camera's ray through it meets
    // the canvas's plane (the ray given, made from the point without one), or for a canvas of
    // fixed size the point at that offset from its anchor; none off the drawn rectangle or
    // where the ray misses the plane. `depth` tells how far off the canvas lies.
    std::optional<Vector2> screenToCanvas(const FaceCameraCanvas& canvas, Vector2 screen, const Ray* ray = nullptr,
                                          double* depth = nullptr) const;
    // The camera's world ray through a screen point of the drawn rectangle; none off it.
    std::optional<Ray> rayAt(Vector2 screen) const override;
    // It shows its scene in a window of the UI system's tree, and neither it nor a parent is
    // hidden.
    bool showsSceneOnScreen() const override;
    // Where a world point is seen in the drawn rectangle, and its depth in view; none behind the camera.
    std::optional<Vector2> projectToRect(Vector3 world, double* depth) const;

    // Asks the UI system to compute its 3D UI scale again; counted.
    void requestUpdate3DUIScale() { ++mScaleRequests; }
    int scaleRequests() const { return mScaleRequests; }

protected:
    explicit View3D(std::string name) : Widget(std::move(name)), mViewport(Viewport::create(nullptr, nullptr)) {}
    View3D(const View3D& other);
    Ptr cloneSelf() const override { return Ptr(new View3D(*this)); }
    void onJoinedSystem() override;

private:
    void applyAspect();

    std::weak_ptr<Scene> mScene;
    std::weak_ptr<Camera> mCamera;
    Viewport::Ptr mViewport;
    bool mAlpha = false;
    Size mScreen;
    int mScaleRequests = 0;
};

} // namespace engine
