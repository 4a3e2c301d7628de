/*
 * Holds the state of one soul-card boss display: the widget and scene it is drawn in, raw pointers
 * to the body and weapon parts, the model and effect ids, and the current action. Param gives the
 * parent, scene path and render path at construction, while Boss carries the ids passed to each
 * update call. The private onBornLoaded links the body's load notice to the public completion
 * handler, and the getters hand out the live objects themselves.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/common/Lifetime.h"
#include "core/common/OwnerCallBack.h"
#include "engine/math/Vector3.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/effect/NormalEffect.h"

// Forward declarations are enough here because these types appear only as pointers and references.
// Code that calls methods on what getBorn or getWeapon answers must include their headers.
class AppContext;
class AttachPartModelComponent;
class ModelComponent;
struct AnimationLoadRecord;

// The soul-card windows' boss: its body with a weapon in each hand, its interface effect and
// its idle loop, seen through the camera preset its model record names. No touch turning and
// no reflection; the window turns, scales and moves it by calls.
class View3DSouldCardBossModelComponent : public Lifetime {
public:
    struct Param {
        engine::Widget::Ptr parent{};
        std::string scene{};
        std::string vpRender = "RenderPaths/Toon.rp";
    };
    // The optionals keep "not given" apart from a given zero: an absent effect falls back to the
    // record, while an explicit 0 is an id for which View3DStage::playBossEffect starts nothing.
    struct Boss {
        // 1 when absent.
        std::optional<int64_t> body{};
        int64_t leftWeapon = 0;
        int64_t rightWeapon = 0;
        // Absent: the body record's interface effect.
        std::optional<int64_t> effect{};
        // Present, whatever its value: the effect plays on the body's "Effect_Node".
        std::optional<std::string> effectNode{};
    };
    static constexpr double kTurnStep = 3;
    static constexpr const char* kRootNode = "Node";
    static constexpr const char* kBackPanel = "show_back03";
    static constexpr const char* kEffectNode = "Effect_Node";

    View3DSouldCardBossModelComponent(AppContext& ctx, Param param);
    // Deactivates and gives the three renderer parts back to the pool.
    ~View3DSouldCardBossModelComponent();
    // A copy would hold the same three part pointers, and both destructors would then give the
    // same parts back to the pool.
    View3DSouldCardBossModelComponent(const View3DSouldCardBossModelComponent&) = delete;
    View3DSouldCardBossModelComponent& operator=(const View3DSouldCardBossModelComponent&) = delete;

    void setVisible(bool enable);
    void active();
    void deactive();
    bool isActived() const { return mIsActived; }
    void update(const Boss& boss);
    void clean();
    void loadBorn();
    void onLoadBornCompleteHandler();
    void playBodyEffect();
    void playModelIdleActionLoop();
    void playModelShowActionOnce(OwnerCallBack callback);
    void turnLeft();
    void turnRight();
    void dirRevert();
    void updateModel();
    void adjustLayout();
    void setScale(double scale);
    void setModelPosition(engine::Vector3 position);
    void updateWeapon();

    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    const engine::Node::Ptr& getSceneRoot() const { return mSceneRoot; }
    // Dereferenced without a check, as in getWeapon, so the part pointers must be set before
    // either is called.
    ModelComponent& getBorn() const { return *mBorn; }
    AttachPartModelComponent& getWeapon(bool isRight) const { return isRight ? *mRightWeapon : *mLeftWeapon; }
    const NormalEffectHandle& getBodyEffect() const { return mBodyEffect; }
    int64_t getBody() const { return mBody; }
    int64_t getLeftWeapon() const { return mLeftWeaponId; }
    int64_t getRightWeapon() const { return mRightWeaponId; }
    int64_t getEffectId() const { return mEffectId; }
    const std::optional<std::string>& getAction() const { return mAction; }
    bool getActionLoop() const { return mActionLoop; }

private:
    bool initScene();
    // Drops the load record, so that the public handler can also be called directly without one.
    void onBornLoaded(const AnimationLoadRecord&) { onLoadBornCompleteHandler(); }
    void onWeaponLayout();
    void turn(double degrees);

    AppContext& mCtx;
    engine::Widget::Ptr mParent;
    std::string mScenePath;
    std::string mVPRenderPath;
    std::shared_ptr<engine::View3D> mView3D;
    ModelComponent* mBorn = nullptr;
    AttachPartModelComponent* mLeftWeapon = nullptr;
    AttachPartModelComponent* mRightWeapon = nullptr;
    engine::StageScene::Ptr mScene;
    engine::Node::Ptr mSceneRoot;
    engine::Camera::Ptr mCamera;
    bool mIsActived = false;

    int64_t mBody = 0;
    int64_t mLeftWeaponId = 0;
    int64_t mRightWeaponId = 0;
    int64_t mEffectId = 0;
    // Keeps only whether a node was asked for, not its name; playBossEffect takes the same yes or
    // no.
    bool mHasEffectNode = false;
    // Empty optional means no action is recorded, which an empty string could not tell apart from
    // an empty name.
    std::optional<std::string> mAction;
    bool mActionLoop = false;
    NormalEffectHandle mBodyEffect;
};
