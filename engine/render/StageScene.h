#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Box3.h"
#include "engine/math/Color4F.h"
#include "engine/math/Vector3.h"
#include "engine/render/EndlessScene.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TerrainGroup.h"

namespace engine {

// A stage scene: a paged scene made with a name and loaded from a scene resource, a JSON
// description of a node tree (format in engine/resource/README.md) whose nodes may carry a
// camera, a light, a sector and a baked model. Headless, area (0, 0) holds every node of the
// resource. Its root carries the paged-scene loader and the render settings, as every endless
// scene's does. The operations count what they did, for the tests.
class StageScene {
public:
    using Ptr = std::shared_ptr<StageScene>;

    struct Counters {
        int loads = 0;
        int areaLoads = 0;
        int areaUnloads = 0;
        int areaClears = 0;
        int unloads = 0;
        int detaches = 0;
        bool operator==(const Counters&) const = default;
    };

    static Ptr create(SceneSystem& system, const FileSystem& files, std::string name) {
        return std::make_shared<StageScene>(system, files, std::move(name));
    }
    StageScene(SceneSystem& system, const FileSystem& files, std::string name);
    ~StageScene();
    StageScene(const StageScene&) = delete;
    StageScene& operator=(const StageScene&) = delete;

    const std::string& getName() const { return mName; }
    const Scene::Ptr& getScene() const { return mScene; }
    const Node::Ptr& getRoot() const { return mScene->getRoot(); }
    const Camera::Ptr& getMainCamera() const { return mScene->getMainCamera(); }

    // Reads the resource through the file system's containment check. False, with the reason
    // and nothing loaded, for a path outside the resources, a missing file, or a file that is
    // not a JSON object; a node entry without a name is skipped.
    bool load(const std::string& path, std::string* why = nullptr);
    bool isLoaded() const { return mLoaded; }
    const std::string& getPath() const { return mPath; }
    // Builds the area's nodes under the scene root. An area already loaded, or one asked for
    // before a load or after a detach, builds nothing.
    void loadArea(int x, int y);
    bool isAreaLoaded(int x, int y) const { return mAreas.count({x, y}) != 0; }
    // Takes the nodes of every loaded area out of the scene.
    void unloadAllAreas();
    // Forgets every area, loaded or not.
    void clearAllAreas();
    // Forgets the resource.
    void unload();
    // Leaves the scene system for good: what is left under the root goes, and nothing loads.
    void detach();
    bool isDetached() const { return mDetached; }
    const Counters& counters() const { return mCounters; }

    // The first node of that name anywhere under the root (depth first).
    Node::Ptr findNode(std::string_view name) const;
    // Every node under the root with a component of that name, depth first.
    std::vector<Node::Ptr> findNodesWith(std::string_view componentName) const;

    void setLightmapsEnabled(bool on) { mRender->lightmaps = on; }
    bool getLightmapsEnabled() const { return mRender->lightmaps; }
    void setFogColor(Color4F c) { mRender->fogColor = c; }
    Color4F getFogColor() const { return mRender->fogColor; }
    SceneRenderSettings& getRenderSettings() { return *mRender; }
    PostEffectSettings& getPostEffects() { return mRender->postEffects; }
    EndlessSceneLoader& getLoader() { return *mLoader; }
    TerrainGroup& getTerrainGroup() { return mTerrain; }

private:
    struct NodeEntry {
        std::string name;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale{1, 1, 1};
        struct CameraEntry {
            double nearClip = 0.1;
            double farClip = 1000;
            double fov = 45;
        };
        std::optional<CameraEntry> camera;
        struct LightEntry {
            bool directional = false;
            bool castShadows = false;
            double split = 0;
        };
        std::optional<LightEntry> light;
        struct SectorEntry {
            int type = 0;
            std::map<std::string, std::string, std::less<>> params;
        };
        std::optional<SectorEntry> sector;
        std::optional<Box3> bakedBounds;
        std::vector<NodeEntry> children;
    };
    static Node::Ptr build(const NodeEntry& entry);

    std::string mName;
    const FileSystem& mFiles;
    Scene::Ptr mScene;
    std::shared_ptr<SceneRenderSettings> mRender;
    std::shared_ptr<EndlessSceneLoader> mLoader;
    TerrainGroup mTerrain;
    std::string mPath;
    bool mLoaded = false;
    bool mDetached = false;
    std::vector<NodeEntry> mNodes;
    std::set<std::pair<int, int>> mAreas;
    std::vector<Node::Ptr> mAreaNodes;
    Counters mCounters;
};

} // namespace engine
