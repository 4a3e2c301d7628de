#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/common/EventSet.h"
#include "core/common/OwnerCallBack.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/ModelUpdate.h"
#include "game/common/view3D/StageParams.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/NormalEffect.h"

class AppContext;
class ModelComponent;
struct AnimationLoadRecord;
namespace engine {
class Picture;
class ReflectionPlane;
struct PostEffectSettings;
struct WidgetEvent;
} // namespace engine

// One model in a small scene of its own inside a window: the scene is built at each
// activation and released at each deactivation, the render quality is raised meanwhile, the
// model plays its show action once and then loops its idle action, and a drag on the parent
// widget turns it in steps of 10 degrees. The base of most window stages.
//
// Made with `framework::make<T>(ctx, params)`: the constructor stores the record, the set-up
// step then runs `init` with the subclass's overrides, and `destroy` runs before the C++
// destructor. Every operation may be overridden; subclasses work on the protected fields.
class View3DSimpleModelComponent : public EventSet {
public:
    using LocalEvent = StageEvent::LocalEvent;
    // Where a model effect hangs.
    struct EffectNodeType {
        // A node of the stage scene; scaled with it, not turned with it, loaded at once.
        static constexpr int SceneNode = 1;
        // The model or one of its attach nodes, which it follows.
        static constexpr int Avatar = 2;
    };
    static constexpr double kTurnStep = 10;
    static constexpr double kRevertSeconds = 0.6;
    static constexpr const char* kShadowImageName = "View3DSimpleModelComponent_ShadowImage";
    static constexpr int kShadowImageOrder = 10000;

    View3DSimpleModelComponent(AppContext& ctx, StageParams params);
    ~View3DSimpleModelComponent() override;
    View3DSimpleModelComponent(const View3DSimpleModelComponent&) = delete;
    View3DSimpleModelComponent& operator=(const View3DSimpleModelComponent&) = delete;

    // The set-up step: `init`.
    void setUp() { init(); }
    // Deactivates the stage and gives its model component back to the pool.
    virtual void destroy();

    virtual void init();
    virtual bool initScene();
    virtual void initView3D();
    virtual void makeSceneThrough();
    virtual void initImageShadow();
    virtual void initModel();
    virtual void active();
    virtual void deactive();
    virtual bool isActived() const { return mIsActived; }
    virtual void update(const ModelUpdate& param);
    virtual void showImageShadow();
    virtual void hideImageShadow();
    virtual void loadBorn();
    virtual void onLoadBornCompleteHandler();
    virtual void showModelEffect();
    virtual void killModelEffect();
    virtual void playOnceEffect(std::optional<int64_t> effectId, std::optional<int> nodeType,
                                std::optional<std::string> nodeName);
    virtual NormalEffectHandle playEffect(std::optional<int64_t> effectId, std::optional<int> nodeType,
                                          std::optional<std::string> nodeName);
    virtual void removeOnceEffect();
    virtual void playModelIdleActionLoop();
    // Plays the show action once and then calls the callback.
    virtual void playModelShowActionOnce(OwnerCallBack callback);
    virtual void turnLeft();
    virtual void turnRight();
    virtual engine::Vector3 getOffsetTurnDir(double angle);
    virtual void stopTween();
    virtual void dirRevert(bool needTween = false);
    virtual void setScale(double scale);
    virtual std::optional<engine::Vector3> getModelInitPosition() const { return mNodeInitPos; }
    virtual void setModelPosition(engine::Vector3 position, bool needTween = false, double time = 0);
    virtual void setCameraWorldTransform(engine::Vector3 position, engine::Vector3 rotation);
    virtual void revertCameraWorldTransform();
    virtual void modelTweenLeft(double time, double distance);
    virtual void modelTweenRight(double time, double distance);
    virtual void modelMoveOffsetX(double distance);
    virtual void modelMoveOffsetY(double distance);
    virtual void onTouchBeganHandler(const engine::WidgetEvent& e);
    virtual void onTouchEndHandler(const engine::WidgetEvent& e);
    virtual void onTouchMoveHandler(const engine::WidgetEvent& e);
    virtual void initListener();
    // Removes every subscription of the parent widget, its owner's own included.
    virtual void removeListener();
    virtual void setIsBlurEnabled(bool on);
    virtual void setReflectionPlanPos(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt,
                                      std::optional<double> z = std::nullopt);
    virtual void adaptView3DToSamllWindowHeight();
    virtual void adaptView3DToSamllWindow();
    virtual void setModelPosAdaptToScreen(double screenX, double screenY);

    // What the stage holds, for its owners and tests.
    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const std::shared_ptr<engine::Picture>& getImageShadow() const { return mImageShadow; }
    ModelComponent& getBorn() const { return *mBorn; }
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    const engine::Node::Ptr& getSceneRoot() const { return mSceneRoot; }
    const NormalEffectHandle& getModelEffect() const { return mModelEfftct; }
    const NormalEffectHandle& getOnceEffect() const { return mOnceEffect; }
    const std::optional<std::string>& getAction() const { return mAction; }
    bool getActionLoop() const { return mActionLoop; }
    double getOffsetAngle() const { return mOffsetAngle; }
    double getInitialYaw() const { return mNodeInitRotate; }
    std::optional<engine::Vector3> getInitialDirection() const { return mNodeInitDir; }
    bool isDragging() const { return mTouchBegin; }

protected:
    // How this stage's scene differs from the others'; `initScene` builds with it.
    virtual View3DStage::SceneOptions sceneOptions() const;
    // The last step of a deactivation before the render quality is restored.
    virtual void beforeQualityRestore() {}
    // The build of step list B with the given options, the fields set from it.
    bool buildStageScene(const View3DStage::SceneOptions& options);
    // The start of a multi-model stage's activation: false while already active or when the
    // scene cannot be built (then inactive, no raise owed); else active with the scene built
    // and the stage widget in the parent.
    bool beginActivation();
    // A multi-model stage's take-down, once: deactivated, its pooled models given back, then
    // the single-model take-down.
    void destroyPooled(std::span<ModelComponent*> models);
    // The zoom that follows the screen width alone, set on the main camera; the reflection panel,
    // when shown, then covers the screen.
    void fitScreenWidth();
    // The model hangs on `mSubNodeStr` below the root, else on the root.
    void hangModel();
    // The callback that loops the idle action after the show action.
    OwnerCallBack idleAfterShow();
    // The body record's own name of the action; the action itself without a record.
    std::string mappedAction(const std::string& action) const;
    // Plays the action at the base priority, loaded at once, and remembers it.
    void playAction(const std::string& name, bool loop, OwnerCallBack callback);
    // Active, in that activation.
    bool isCurrent(uint64_t activation) const { return mIsActived && mActivation == activation; }

    AppContext& mCtx;
    engine::Widget::Ptr mParent;
    std::string mScenePath;
    bool mShowReflectionPanel = true;
    std::string mRPModelPath;
    std::string mRPTexturePath;
    std::string mVPRenderPath;
    bool mCanTouch = true;
    std::string mNodeStr;
    double mAngleOffsetLimit = 0;

    std::shared_ptr<engine::View3D> mView3D;
    std::shared_ptr<engine::Picture> mImageShadow;
    ModelComponent* mBorn = nullptr;
    // The stage holds the scene and the root while active.
    engine::StageScene::Ptr mScene;
    engine::Node::Ptr mSceneRoot;
    engine::PostEffectSettings* mSceneEffect = nullptr;
    engine::Camera::Ptr mCamera;
    std::shared_ptr<engine::ReflectionPlane> mSceneBg;
    std::optional<engine::Vector3> mNodeInitPos;
    std::optional<engine::Vector3> mNodeInitDir;
    double mNodeInitRotate = 0;
    engine::Vector3 mCameraInitPos;
    engine::Vector3 mCameraInitRot;

    bool mIsActived = false;
    uint64_t mActivation = 0;
    std::optional<engine::Vector2> mLastTouchPos;
    bool mTouchBegin = false;
    double mOffsetAngle = 0;

    std::optional<ViewModelConst::ModelType> mModelType;
    int64_t mBody = 0;
    int64_t mRightWeaponModelId = 0;
    int64_t mLeftWeaponModelId = 0;
    int mCareer = 0;
    std::optional<std::string> mImageShadowURL;
    bool mIsPlayShowAction = true;
    std::optional<std::string> mSubNodeStr;
    std::optional<int64_t> mEffectId;
    std::optional<std::string> mEffectNode;
    std::optional<int> mEffectNodeType;

    std::optional<std::string> mAction;
    bool mActionLoop = false;
    NormalEffectHandle mModelEfftct;
    NormalEffectHandle mOnceEffect;

    // Stores the update record's keys with their defaults.
    void storeUpdate(const ModelUpdate& param);

private:
    void onBornLoaded(const AnimationLoadRecord& record);

    bool mReleased = false;
    bool mPooledReleased = false;
    engine::ScopedConnection mTouchConnections[4];
};
