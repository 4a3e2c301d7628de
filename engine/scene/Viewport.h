#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace engine {

// The render path of a viewport: its resource and the float parameters of its shaders.
struct RenderPath {
    std::string path;
    std::map<std::string, double, std::less<>> shaderParameters;

    // The parameter set from its text ("0.925"); false, changing nothing, for a text that is
    // not a number.
    bool setShaderParameter(std::string_view name, std::string_view text);
    std::optional<double> getShaderParameter(std::string_view name) const;
};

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

    RenderPath& getRenderPath() { return mRenderPath; }
    const RenderPath& getRenderPath() const { return mRenderPath; }
    void setRenderPath(std::string path) { mRenderPath = RenderPath{std::move(path), {}}; }

private:
    Scene::Ptr mScene;
    Camera::Ptr mCamera;
    bool mRender = true;
    std::optional<Size> mResolution;
    RenderPath mRenderPath;
};

} // namespace engine
