#pragma once
#include <array>
#include <functional>
#include <memory>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"

// The scene bootstrap: chooses the render quality, then builds the endless paged scene, its
// main camera and viewport, the post effects, the debug overlay and the node that carries
// the frame callback.
class GameScene {
public:
    static constexpr const char* kQualityInited = "quanlity_inited";
    static constexpr const char* kQualityLevel = "quanlity_level";
    static constexpr const char* kResolutionLevel = "resolution_level";
    static constexpr const char* kPresetsFile = "config/QualityLevels.xml";
    static constexpr int kResolutionSubLevel = 4;
    static constexpr const char* kBatchesInfo = "BatchesInfo";

    struct DetectedQuality {
        int level;
        double memoryGB;
    };

    explicit GameScene(AppContext& ctx);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    void init(std::function<void(double dt)> frameCallback);
    void initRenderQuality();
    DetectedQuality getDetectedQuality() const;
    void applyResolution();
    void startShowDetailBatch();

    const std::shared_ptr<engine::Scene>& getScene() const { return mScene; }
    engine::PostEffectSettings* getSceneEffect() const;
    std::shared_ptr<engine::Node> getAlwaysLiveNode() const;
    const std::shared_ptr<engine::Camera>& getMainCamera() const { return mMainCamera; }
    const std::shared_ptr<engine::Viewport>& getViewport() const { return mViewport; }
    const std::shared_ptr<engine::Node>& getUpdateNode() const { return mUpdateNode; }
    std::shared_ptr<engine::EndlessSceneLoader> getSceneLoader() const;
    // Does nothing: the loader's parameters come from the quality presets.
    void setDefualtSceneLoaderParams() {}
    void setViewportCamera(const std::shared_ptr<engine::Camera>& camera);
    void setUISystemCamera(const std::shared_ptr<engine::Camera>& camera);
    // Without a viewport, this service's own.
    void setUISystemViewport(const std::shared_ptr<engine::Viewport>& viewport = nullptr);
    bool isPerVertexLight() const;
    void toggleDebugHud();

private:
    int storedQualityLevel() const;
    void showDetailBatch();

    AppContext& mCtx;
    std::shared_ptr<engine::Scene> mScene;
    std::shared_ptr<engine::Camera> mMainCamera;
    std::shared_ptr<engine::Viewport> mViewport;
    std::shared_ptr<engine::Node> mUpdateNode;
    engine::ScopedConnection mFrame;
    std::array<engine::ScopedConnection, 4> mTouchHandlers;
};
