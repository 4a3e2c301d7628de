#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/common/EventSet.h"
#include "engine/math/Color4F.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/StageScene.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/StageParams.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/effect/NormalEffect.h"
#include "game/model/AvatarAppearance.h"

class AppContext;
class AttachPartModelComponent;
class ModelComponent;
class WingModelComponent;
struct AnimationLoadRecord;
namespace engine {
class Picture;
class RichLabel;
struct WidgetEvent;
} // namespace engine

// The avatar stage: a player character in a scene of its own inside a window. A born of the
// sex carries head, hair, body, legs, a wing, a weapon in each hand and the title above the
// head; the character stands on the model root, turns when the player drags across the parent
// widget, plays its career's idle loop (optionally after one show action) and shows the glow of
// each weapon that has one.
//
// The stage's eight renderer components come from the object pool at construction and serve
// every activation; its destruction deactivates them and gives them back. Every step that runs
// after the call that caused it (the deferred assembly, the load handlers, the sector effects,
// the end of the show action) acts only in the activation it was started in. Made with
// `framework::make<View3DModelComponent>(ctx, params)`.
class View3DModelComponent : public EventSet {
public:
    using LocalEvent = StageEvent::LocalEvent;
    static constexpr double kTurnStep = 10;
    static constexpr double kRevertSeconds = 0.6;
    static constexpr double kShadowCascadeMargin = 70;

    View3DModelComponent(AppContext& ctx, StageParams params);
    ~View3DModelComponent() override;
    View3DModelComponent(const View3DModelComponent&) = delete;
    View3DModelComponent& operator=(const View3DModelComponent&) = delete;

    // The set-up step: the stage widget (alpha support off).
    void setUp();
    // Deactivates the components and gives them back to the pool.
    void destroy();

    // Builds the scene if there is none, shows it and raises the render quality. A second call
    // while active does nothing. A resource without "Camera" or the model root is refused
    // with a logged error, the stage staying inactive.
    void active();
    // Sets the appearance and assembles the character again, in the next frame once the born
    // has loaded.
    void update(const AvatarAppearance& appearance);
    void deactive();
    bool isActived() const { return mIsActived; }
    // Empties the character but keeps the born: the appearance back to its defaults but the
    // title, body 0; the parts unloaded, the wing hidden, the title removed.
    void clean();

    // Placement and turning, while active.
    void setModelToNode(const std::string& name);
    void setModelPosition(engine::Vector3 pos);
    void modelToPosX(double x);
    void modelToPosY(double y);
    void setScale(double s);
    // The model root moves to where the camera sees the normalised screen point, at the depth
    // of its place at the scene build plus `offZ`.
    void setFashionPosAdaptToScreen(double x, double y, double offZ);
    void turnLeft() { turnByAngle(kTurnStep); }
    void turnRight() { turnByAngle(-kTurnStep); }
    void turnByAngle(double angle);
    // Back to the facing the model root had at the scene build, in 0.6 s with the tween.
    void dirRevert(bool needTween);

    // Camera, lights and rendering, while active.
    void tweenCameraToNode(const std::string& name, double time, std::function<void()> onComplete = {});
    void resetCameraPos();
    // The shadow range of every shadow-casting light: the ground distance from the node to the
    // model root plus 70. `canSeeTheFloor` has no effect.
    void setLightShadowCascade(const std::string& nodeName, bool canSeeTheFloor = false);
    void setLightmapsEnabled(bool on);
    void setNoiseEnabled(bool on);
    void makeSceneThrough();
    // The stage widget takes the parent's height on screen and keeps the window's width.
    void adaptView3DToSamllWindow();
    void adaptToScreen();
    void setVisible(bool on);
    void resetCastShadows(bool on);

    // Effects on the character.
    void setTimeRimColor(engine::Color4F colour);
    void runDigitalGlitchAction(double duration, double initStandY, double standYSpeed, double initAllBlue,
                                double allBlueSpeed, double rimColor, double cRimPower, double cAlphaRange,
                                double reverse);
    void stopDigitalGlitchAction();
    ModelComponent& getBorn() { return *mBorn; }

    // A hook run at the end of each assembly.
    virtual void adjustLayout() {}

    // What the stage holds, for its owners and tests.
    const AvatarAppearance& getAppearance() const { return mAppearance; }
    AttachPartModelComponent& getHeadModel() { return *mHead; }
    AttachPartModelComponent& getHairModel() { return *mHair; }
    AttachPartModelComponent& getBodyModel() { return *mBody; }
    AttachPartModelComponent& getLegModel() { return *mLeg; }
    AttachPartModelComponent& getWeaponModel(bool isRight) { return isRight ? *mRightWeapon : *mLeftWeapon; }
    WingModelComponent& getWingModel() { return *mWing; }
    const NormalEffectHandle& getWeaponGlow(bool isRight) const { return isRight ? mRightGlow : mLeftGlow; }
    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    const engine::Node::Ptr& getSceneRoot() const { return mSceneRoot; }
    const engine::FaceCameraCanvas::Ptr& getTitleCanvas() const { return mCanvasTitle; }
    const std::shared_ptr<engine::RichLabel>& getTextTitle() const { return mTxtTitle; }
    const std::shared_ptr<engine::Picture>& getImageTitle() const { return mImageTitle; }
    const std::shared_ptr<engine::Widget>& getEffectTitle() const { return mEffectTitle; }
    const std::optional<std::string>& getLastBorn() const { return mLastBorn; }
    double getInitialYaw() const { return mNodeInitRotate; }

private:
    bool initScene();
    bool isCurrent(uint64_t activation) const { return mIsActived && mActivation == activation; }
    void onTouchBegan(const engine::WidgetEvent& e);
    void onTouchMoved(const engine::WidgetEvent& e);
    void onTouchEnded(const engine::WidgetEvent& e);
    void onLoadBorn(const AnimationLoadRecord& record);
    void onLoadBornCompleteHandler();
    void assemble();
    void updateModel();
    void updateTitle();
    void cleanTitle();
    void onHeadLoaded(const AnimationLoadRecord&) { headLoaded(); }
    void onHairLoaded(const AnimationLoadRecord&) { hairLoaded(); }
    void onLeftWeaponLoaded(const AnimationLoadRecord&) { weaponLoaded(false); }
    void onRightWeaponLoaded(const AnimationLoadRecord&) { weaponLoaded(true); }
    void headLoaded();
    void hairLoaded();
    void weaponLoaded(bool isRight);
    void playModelIdleActionLoop();
    void playModelShowActionOnce();
    std::string mappedAction(std::string_view action) const;
    engine::Node::Ptr findNodeOrLog(const std::string& name) const;
    void forEachPart(const std::function<void(ModelComponent&)>& fn, bool withBorn = true);
    void releaseComponents();

    AppContext& mCtx;
    StageParams mParams;
    std::shared_ptr<engine::View3D> mView3D;
    engine::StageScene::Ptr mScene;
    engine::Node::Ptr mSceneRoot;
    bool mIsActived = false;
    uint64_t mActivation = 0;
    engine::Vector3 mSceneRootoriPos;
    engine::Vector3 mSceneCameraStartPos;
    std::optional<engine::Vector3> mNodeInitDir;
    double mNodeInitRotate = 0;

    ModelComponent* mBorn = nullptr;
    AttachPartModelComponent* mHead = nullptr;
    AttachPartModelComponent* mHair = nullptr;
    AttachPartModelComponent* mBody = nullptr;
    AttachPartModelComponent* mLeg = nullptr;
    AttachPartModelComponent* mLeftWeapon = nullptr;
    AttachPartModelComponent* mRightWeapon = nullptr;
    WingModelComponent* mWing = nullptr;
    bool mReleased = false;

    AvatarAppearance mAppearance;
    std::optional<std::string> mLastBorn;
    NormalEffectHandle mLeftGlow;
    NormalEffectHandle mRightGlow;
    engine::FaceCameraCanvas::Ptr mCanvasTitle;
    std::weak_ptr<engine::Node> mCanvasNode;
    std::shared_ptr<engine::Widget> mEffectTitle;
    std::shared_ptr<engine::Picture> mImageTitle;
    std::shared_ptr<engine::RichLabel> mTxtTitle;
    engine::Vector2 mLastTouchPos;
    bool mTouchBegin = false;
    // The stage's own touch handlers; they also end with the stage.
    engine::ScopedConnection mTouchConnections[4];
};
