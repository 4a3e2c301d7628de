#pragma once
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/Forward.h"
#include "engine/math/Color4F.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"

namespace engine {

// The post-effect passes of a scene and their parameters. The quality preset in force
// decides which of the passes that are on actually run.
struct PostEffectSettings {
    bool fxaa2 = false;
    bool fxaa3 = false;
    bool bloom = false;
    bool hdr = false;
    bool noise = false; // screen distortion
    bool glow = false;
    bool xray = false;
    bool blur = false;
    double bloomThreshold = 1.0;
    double bloomMix1 = 1.0;
    double bloomMix2 = 1.0;
    double hdrBlurRadius = 1.0;
};

// The loader of an endless scene, which pages its content in and out around the camera.
// The stand-in reads no scene file: it keeps what was asked of it.
class EndlessSceneLoader : public Component {
public:
    bool pagingByAreas = false;
    // Where paging starts, and the node it follows (held weakly).
    Vector3 startPosition;
    std::weak_ptr<Node> eyeNode;

    // The scene file, loaded and attached to the engine's rendering.
    void loadScene(std::string file);
    // An area of the loaded scene by its grid position.
    void loadArea(int x, int y);
    // The loaded areas leave memory; they stay known until cleared.
    void unloadAllAreas() { mLoadedAreas.clear(); }
    void clearAreas() { mAreas.clear(); }
    void unloadScene() { mSceneLoaded = false; }
    // The scene leaves the engine's rendering.
    void detachScene() { mAttached = false; }

    const std::string& sceneFile() const { return mFile; }
    bool isSceneLoaded() const { return mSceneLoaded; }
    bool isAttached() const { return mAttached; }
    size_t loadedAreaCount() const { return mLoadedAreas.size(); }
    size_t areaCount() const { return mAreas.size(); }

private:
    std::string mFile;
    bool mSceneLoaded = false;
    bool mAttached = false;
    std::set<std::pair<int, int>> mAreas;
    std::set<std::pair<int, int>> mLoadedAreas;
};

// The render state of a scene: lightmaps, its main light, its main viewport, its post effects.
class SceneRenderSettings : public Component {
public:
    bool lightmaps = false;
    bool mainLightPerVertex = false;
    std::weak_ptr<Viewport> mainViewport;
    PostEffectSettings postEffects;
    // The viewport the post effects were last applied to (held weakly).
    std::weak_ptr<Viewport> postEffectViewport;
    Color4F fogColor{1, 1, 1, 1};
    double fogStart = 0;
    double fogEnd = 0;
};

// An endless paged scene: a scene whose root carries the loader and the render settings.
namespace EndlessScene {
inline constexpr const char* kLoader = "EndlessSceneLoader";
inline constexpr const char* kRenderSettings = "SceneRenderSettings";

Scene::Ptr create(SceneSystem& system);
std::shared_ptr<EndlessSceneLoader> loader(const Scene& scene);
std::shared_ptr<SceneRenderSettings> renderSettings(const Scene& scene);
} // namespace EndlessScene

} // namespace engine
