#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/EventSet.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Node.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/StageParams.h"

class AppContext;

// The base of a stage that owns exactly one scene and leaves the models to its subclasses:
// its stage widget, a child "View3D" of the window widget kept for the stage's life, shows the stage scene while the
// stage is active; the scene is built anew from its resource at every activation and released at every deactivation,
// and each activation's render-quality raise is followed by exactly one restore.
//
// Two-phase life (core/framework/TwoPhase.h): made with `framework::make<T>(ctx, params)`, whose
// set-up step runs `init` and then `initView3D` with the subclass's overrides; `destroy` runs
// before the C++ destructor. A subclass extends `init`, `active` and `deactive` by calling the
// base's and adding its own steps, and declares its own typed `update`.
class View3DBaseComponent : public EventSet {
public:
    View3DBaseComponent(AppContext& ctx, StageParams params);
    ~View3DBaseComponent() override;
    View3DBaseComponent(const View3DBaseComponent&) = delete;
    View3DBaseComponent& operator=(const View3DBaseComponent&) = delete;

    // The set-up step: `init`, then `initView3D`.
    void setUp();
    // The take-down step (`dtor`); the base does nothing of its own.
    virtual void destroy() {}

    // Builds the scene if there is none, shows it and raises the render quality; nothing while
    // active. A resource without "Camera" or without the model root is refused: an error
    // naming both is logged and the stage stays inactive, with no scene and no raise.
    virtual void active();
    // Releases the scene and restores the render quality; nothing while inactive.
    virtual void deactive();
    bool isActived() const { return mIsActived; }
    // While active: the window shows through where the scene draws nothing.
    virtual void makeSceneThrough();
    // While active: the stage widget fits the parent widget; camera zoom 1.0.
    virtual void adaptView3DToSamllWindow();

    const StageParams& params() const { return mParams; }
    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    // None while inactive.
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    const engine::Node::Ptr& getSceneRoot() const { return mSceneRoot; }
    // Grows at every activation.
    uint64_t activation() const { return mActivation; }
    // Active, in that activation.
    bool isCurrent(uint64_t activation) const { return mIsActived && mActivation == activation; }

protected:
    // Construction step 1 (the parameters are stored by the C++ constructor).
    virtual void init() {}
    // Construction steps 2 and 3: the stage widget, when the stage has none.
    virtual void initView3D();
    // The scene build; false when the resource is refused (nothing is kept then).
    virtual bool initScene();
    // The first steps every scene build shares: the scene loaded with its root and camera
    // found (nothing kept when refused), lights and fog, post effects, the sectors watched for
    // this activation, the stage camera copied into the main camera. `camera` is the scene's own.
    bool loadStageScene(bool lightmaps, engine::Camera::Ptr& camera);
    // The scene's name: the stage's class name.
    virtual std::string sceneName() const { return "View3DBaseComponent"; }

    AppContext& mCtx;
    StageParams mParams;
    std::shared_ptr<engine::View3D> mView3D;
    engine::StageScene::Ptr mScene;
    engine::Node::Ptr mSceneRoot;
    bool mIsActived = false;
    uint64_t mActivation = 0;
};
