#pragma once
#include <memory>
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"
#include "engine/ui/Widget.h"

namespace engine {

// The stage widget (kind "View3D"): shows a scene through a camera, or nothing. It holds the
// scene and the camera weakly; its viewport, made with it, holds neither and carries the
// render path. The camera shown takes the widget's aspect (screen width over height). Alpha
// support lets what lies behind show where the scene draws nothing. State only.
class View3D : public Widget {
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
    // Asks the UI system to compute its 3D UI scale again; counted.
    void requestUpdate3DUIScale() { ++mScaleRequests; }
    int scaleRequests() const { return mScaleRequests; }

protected:
    explicit View3D(std::string name) : Widget(std::move(name)), mViewport(Viewport::create(nullptr, nullptr)) {}
    View3D(const View3D& other);
    Ptr cloneSelf() const override { return Ptr(new View3D(*this)); }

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
