/*
 * Builds a scene whose root node carries a loader and render settings, and finds both again by the
 * names they were created under. The loader only records what it was asked to load.
 */
#include "engine/render/EndlessScene.h"

#include "engine/scene/SceneSystem.h"

namespace engine {

void EndlessSceneLoader::loadScene(std::string file) {
    mFile = std::move(file);
    mSceneLoaded = true;
    mAttached = true;
}

void EndlessSceneLoader::loadArea(int x, int y) {
    // Both sets ignore a repeated position; unloading empties only the loaded one, so the area
    // stays known.
    mAreas.emplace(x, y);
    mLoadedAreas.emplace(x, y);
}

} // namespace engine

namespace engine::EndlessScene {

Scene::Ptr create(SceneSystem& system) {
    Scene::Ptr s = system.createScene();
    s->getRoot()->createComponent<EndlessSceneLoader>(kLoader);
    s->getRoot()->createComponent<SceneRenderSettings>(kRenderSettings);
    return s;
}

std::shared_ptr<EndlessSceneLoader> loader(const Scene& scene) {
    return scene.getRoot()->getComponent<EndlessSceneLoader>(kLoader);
}

std::shared_ptr<SceneRenderSettings> renderSettings(const Scene& scene) {
    return scene.getRoot()->getComponent<SceneRenderSettings>(kRenderSettings);
}

} // namespace engine::EndlessScene
