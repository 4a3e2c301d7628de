#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/common/EventSet.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/effect/NormalEffect.h"
#include "game/growShield/GrowShieldManager.h"

class AppContext;
class AttachPartModelComponent;
class ModelComponent;
struct AnimationLoadRecord;
namespace engine {
struct WidgetEvent;
}

// The armour showcase: the whole armour set on one showcase skeleton in a scene of its own.
// A skin and eight armour pieces dress the skeleton; each piece with a star wears its star's
// effect. Dragging across the parent widget turns the figure; the owner brings one piece into
// a close-up (it flies to a fixed point, grows threefold and spins) and sends it back.
//
// Piece indexes run from 1 to 8 (head, body, left and right shoulder, arm and leg). The ten
// renderer components come from the object pool at construction, serve every activation and go
// back at destruction. Callbacks that outlive the call that started them (tween ends) act only in
// the activation they were started in. Made with `framework::make<View3DGodArmorComponent>`.
class View3DGodArmorComponent : public EventSet {
public:
    using LocalEvent = StageEvent::LocalEvent;
    // The showcase's own numbered events, sent on itself.
    struct ArmorEvent {
        // A piece starts its close-up; carries the piece index.
        static constexpr int64_t CLICK_MODEL_BEGIN = 1;
        // The piece in close-up is back in place; no argument.
        static constexpr int64_t DO_TWEEN_MODEL_END = 2;
        // The close-up has arrived; carries the piece index.
        static constexpr int64_t SHOW_SHIELD_INFO = GrowShieldManager::ShieldEvent::SHOW_SHIELD_INFO;
    };
    static constexpr int kPieceCount = 8;

    struct Params {
        engine::Widget::Ptr parent{};
        std::string scene{};
        // The model root's name; it must be given.
        std::string node{};
        std::string vpRender = "RenderPaths/Toon.rp";
        bool touch = true;
        bool isPlayShowAction = false;
        // Accepted; the showcase builds no reflection panel.
        bool showRP = false;
        std::string rpModel{};
        std::string rpTexture{};
    };
    // Model resources handed to the components unchanged; an absent one means no model there.
    struct Models {
        std::optional<std::string> born, skin, head, body, leftShoulder, rightShoulder, leftArm, rightArm, leftLeg,
            rightLeg;
        bool operator==(const Models&) const = default;
    };

    View3DGodArmorComponent(AppContext& ctx, Params params);
    ~View3DGodArmorComponent() override;
    View3DGodArmorComponent(const View3DGodArmorComponent&) = delete;
    View3DGodArmorComponent& operator=(const View3DGodArmorComponent&) = delete;

    // The set-up step: the stage widget, rendering at twice its size.
    void setUp();
    // Deactivates and gives the components back to the pool.
    void destroy();

    // A second call while active does nothing. A resource without "Camera" or the model root is
    // refused with a logged error, the showcase staying inactive.
    void active();
    // Stores the references and loads the born again; the parts follow its load.
    void update(const Models& models);
    // Ends a close-up in progress without an event: the piece is back in place at the next
    // activation.
    void deactive();
    bool isActived() const { return mIsActived; }
    bool getIsActived() const { return mIsActived; }
    bool getIsLoadAlled() const { return mIsLoadAlled; }
    // The eight pieces to "0" and unloaded, the skin unloaded; born and skin references kept.
    void clean();

    void setVisible(bool enable);
    void setScale(double s);
    void setModelPosition(engine::Vector3 pos);
    void turnByAngle(double deg);
    void dirRevert(bool needTween);
    void stopTween();
    ModelComponent& getBorn() { return *mBornModel; }
    engine::Camera::Ptr getMainCamera() const;

    // The close-up of a piece; refused, with a warning, while a piece is out of place.
    void selectdClickModel(int index);
    // The return of the piece in close-up; nothing while every piece is in place.
    void moveModelInitPosition();
    void moveBiggerModel(int nextIndex);
    void startBigModelAutoRotateAction(int index);
    void stopBigModelAutoRotateAction(int index);
    void stopAllBornAction();
    void stopAllTween();
    void setArmorGrey(int index, bool enable);
    void setIsShowModelName(bool enable, int index);
    void playModelIdleActionLoop();
    void playModelShowActionOnce();
    void onLoadHeadCompleteHandler();
    void hideAllGodArmorEffect();
    // Accepted; they change nothing visible.
    void adjustLayout() {}
    void rotateToInit() {}
    void rotateOneModel(int, double) {}
    void setIsShowOtherModel(bool) {}
    void showRightModel() {}
    void showLeftModel() {}
    void showSelectedModel(int) {}
    void stopDelaySetCompassPos() {}

    // What the showcase holds, for its owner and tests.
    const Params& params() const { return mParams; }
    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    engine::Node::Ptr getSceneRoot() const { return mSceneRoot.lock(); }
    AttachPartModelComponent& getSkinModel() { return *mSkinModel; }
    // Piece 1 to 8.
    AttachPartModelComponent& getPieceModel(int index) { return *mModelList.at(index - 1); }
    const Models& getModels() const { return mModels; }
    bool getIsMoveAll() const { return mIsMoveAll; }
    bool getCanMove() const { return mCanMove; }
    std::optional<int> getClickIndex() const { return mClickIndex; }
    double getRotationAngle() const { return mRotationAngle; }
    double getInitialYaw() const { return mNodeInitRotate; }
    const std::map<std::string, NormalEffectHandle>& getPartEffects() const { return mGodArmorPartEffectList; }
    const std::optional<std::string>& getAction() const { return mAction; }

private:
    bool initScene();
    bool isCurrent(uint64_t activation) const { return mIsActived && mActivation == activation; }
    engine::Node::Ptr pieceNode(int index) const;
    void onTouchBegan(const engine::WidgetEvent& e);
    void onTouchMoved(const engine::WidgetEvent& e);
    void onTouchEnded(const engine::WidgetEvent& e);
    void turnRight();
    void turnLeft();
    void onBornLoaded(const AnimationLoadRecord& record);
    void onPieceLoaded(const AnimationLoadRecord& record);
    void applyParts();
    void showEffecByParts(int index);
    void arrived(int index);
    void returned();
    void endCloseUp();
    void releaseComponents();

    AppContext& mCtx;
    Params mParams;
    std::shared_ptr<engine::View3D> mView3D;
    engine::StageScene::Ptr mScene;
    // The scene owns the model root.
    std::weak_ptr<engine::Node> mSceneRoot;
    bool mIsActived = false;
    uint64_t mActivation = 0;
    bool mIsLoadAlled = false;
    bool mIsMoveAll = true;
    bool mCanMove = true;
    std::optional<int> mClickIndex;
    engine::Vector3 mInitPosition;
    engine::Vector3 mDestPosition{-150, -400, 300};
    engine::Vector3 mBigModelScale{3.0, 3.0, 3.0};
    double mRotationAngle = 0;
    double mScreenWidth = 0;
    double mScreenHeight = 0;
    std::optional<engine::Vector3> mNodeInitDir;
    double mNodeInitRotate = 0;
    engine::Vector2 mLastTouchPos;
    bool mTouchBegin = false;
    std::optional<std::string> mAction;
    Models mModels;
    std::map<std::string, NormalEffectHandle> mGodArmorPartEffectList;

    ModelComponent* mBornModel = nullptr;
    AttachPartModelComponent* mSkinModel = nullptr;
    // Head, body, left and right shoulder, left and right arm, left and right leg.
    std::array<AttachPartModelComponent*, kPieceCount> mModelList{};
    bool mReleased = false;
    engine::ScopedConnection mTouchConnections[4];
};
