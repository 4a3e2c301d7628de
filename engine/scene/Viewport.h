#pragma once
#include <memory>
#include <optional>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace engine {

// Shows a scene through a camera. Rendering can be switched off (a full-screen window hides
// the world), and the render resolution set apart from the screen's.
class Viewport {
public:
    using Ptr = std::shared_ptr<Viewport>;
    static Ptr create(Scene::Ptr scene, Camera::Ptr camera) {
        return std::make_shared<Viewport>(std::move(scene), std::move(camera));
    }
    Viewport(Scene::Ptr scene, Camera::Ptr camera) : mScene(std::move(scene)), mCamera(std::move(camera)) {}

    const Scene::Ptr& getScene() const { return mScene; }
    void setScene(Scene::Ptr s) { mScene = std::move(s); }
    const Camera::Ptr& getCamera() const { return mCamera; }
    void setCamera(Camera::Ptr c) { mCamera = std::move(c); }

    bool isRenderEnabled() const { return mRender; }
    void setRenderEnabled(bool on) { mRender = on; }
    // Absent: the screen's own resolution.
    std::optional<Size> getRenderResolution() const { return mResolution; }
    void setRenderResolution(std::optional<Size> r) { mResolution = r; }

private:
    Scene::Ptr mScene;
    Camera::Ptr mCamera;
    bool mRender = true;
    std::optional<Size> mResolution;
};

} // namespace engine
