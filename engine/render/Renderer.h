#pragma once
#include <map>
#include <memory>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"

namespace engine {

// What the renderer draws in a frame, per category; nothing is drawn headless, so all are 0.
enum class BatchCategory { UI, Terrain, Water, Grass, BakeModel, Avatar };

struct BatchStats {
    long batches = 0;
    long primitives = 0;
    bool operator==(const BatchStats&) const = default;
};

// The renderer: numbered viewport slots, the occluder budget, the draw statistics, and the
// scene, camera and viewport with which the UI system places and draws its 3D elements.
class Renderer {
public:
    void setViewport(int index, const Viewport::Ptr& vp);
    // Null for an empty slot.
    Viewport::Ptr getViewport(int index) const;

    // Triangles of geometry that may serve as occluders; 0 switches occlusion off.
    void setOccluderTriangleBudget(long triangles) { mOccluderBudget = triangles; }
    long getOccluderTriangleBudget() const { return mOccluderBudget; }

    BatchStats getBatchStats(BatchCategory) const { return {}; }
    BatchStats getFrameBatchStats() const { return {}; }

    // The UI system's 3D view; the camera is held weakly, as the UI does not own it.
    void setUIScene(const Scene::Ptr& s) { mUIScene = s; }
    Scene::Ptr getUIScene() const { return mUIScene.lock(); }
    void setUICamera(const Camera::Ptr& c) { mUICamera = c; }
    Camera::Ptr getUICamera() const { return mUICamera.lock(); }
    void setUIViewport(const Viewport::Ptr& v) { mUIViewport = v; }
    Viewport::Ptr getUIViewport() const { return mUIViewport.lock(); }

private:
    std::map<int, Viewport::Ptr> mViewports;
    long mOccluderBudget = -1; // no budget set: the engine's own
    std::weak_ptr<Scene> mUIScene;
    std::weak_ptr<Camera> mUICamera;
    std::weak_ptr<Viewport> mUIViewport;
};

} // namespace engine
