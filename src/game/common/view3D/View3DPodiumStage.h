#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/UICameraTakeOver.h"

class AppContext;
namespace engine {
struct PostEffectSettings;
}

// What the two podiums share: the view, the scene built at each activation with the UI
// system's camera taken over, the render-quality raise and restore, and the screen points of
// scene nodes. Each podium holds one and adds its models.
class View3DPodiumStage {
public:
    struct Param {
        engine::Widget::Ptr parent{};
        std::string scene{};
        std::string vpRender = "RenderPaths/Toon.rp";
    };
    static constexpr const char* kRootNode = "node";

    // The view, at the parent's bottom centre or, `centred`, at its middle.
    View3DPodiumStage(AppContext& ctx, Param param, bool centred);

    // Builds the scene when none is loaded, shows it, takes the UI camera over and raises the
    // quality. False when the scene cannot be built (nothing raised then).
    bool activate(const std::string& className);
    // Releases the scene, gives the UI camera back and restores the quality.
    void deactivate();

    void setVisible(bool enable);
    void setAlpha(double alpha);
    void makeSceneThrough();
    // The node anywhere in the scene.
    engine::Node::Ptr findNode(const std::string& name) const;
    // The node's world position through the main camera, in pixels; none without a scene or
    // the node.
    std::optional<engine::Vector2> screenPosOf(const std::string& name) const;

    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    const engine::Node::Ptr& getRoot() const { return mRoot; }

private:
    bool initScene(const std::string& className);

    AppContext& mCtx;
    engine::Widget::Ptr mParent;
    std::string mScenePath;
    std::string mVPRenderPath;
    std::shared_ptr<engine::View3D> mView3D;
    engine::StageScene::Ptr mScene;
    engine::Node::Ptr mRoot;
    engine::Camera::Ptr mCamera;
    engine::PostEffectSettings* mSceneEffect = nullptr;
    UICameraTakeOver mUICamera;
    bool mShown = false;
};
