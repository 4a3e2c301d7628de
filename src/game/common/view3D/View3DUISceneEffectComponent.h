#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/effect/NormalEffect.h"

class AppContext;
namespace engine {
struct PostEffectSettings;
}

// One configured scene effect in a small scene of its own inside a window: no model, no
// touch, nothing it reports. The window moves the effect's root, scales the effect, switches
// the camera's projection and fits the view into a smaller window.
class View3DUISceneEffectComponent {
public:
    struct Param {
        // The window widget that receives the 3D view; mandatory.
        engine::Widget::Ptr parent{};
        // The scene resource; mandatory.
        std::string scene{};
        std::string vpRender = "RenderPaths/Toon.rp";
        std::string node = "Node";
    };
    struct UpdateParam {
        int64_t effectId = 0;
        // Absent counts as asynchronous.
        bool async = true;
    };

    View3DUISceneEffectComponent(AppContext& ctx, Param param);
    ~View3DUISceneEffectComponent();
    View3DUISceneEffectComponent(const View3DUISceneEffectComponent&) = delete;
    View3DUISceneEffectComponent& operator=(const View3DUISceneEffectComponent&) = delete;

    void active();
    void deactive();
    void init();
    void initScene();
    void makeSceneThrough();
    void initView3D();
    void update(const UpdateParam& param);
    void modelTweenMove(double time, double dis);
    bool isActived() const { return mIsActived; }
    void modelTweenRight(double time, double dis);
    void setModelPos(double x, double y);
    void disposeEffect();
    void setScale(double scale);
    void adaptView3DToSamllWindow();
    void setCameraIsOrthographic(bool is_bool);
    void setWingPosAdaptToScreen(double screenPosX, double screenPosY);

    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    const engine::Node::Ptr& getSceneRoot() const { return mSceneRoot; }
    const NormalEffectHandle& getEffect() const { return mEffect; }

private:
    AppContext& mCtx;
    engine::Widget::Ptr mParent;
    std::string mScenePath;
    std::string mVPRenderPath;
    std::string mNode;
    engine::StageScene::Ptr mScene;
    engine::Camera::Ptr mCamera;
    engine::Node::Ptr mSceneRoot;
    std::shared_ptr<engine::View3D> mView3D;
    engine::PostEffectSettings* mSceneEffect = nullptr;
    NormalEffectHandle mEffect;
    bool mIsActived = false;
};
