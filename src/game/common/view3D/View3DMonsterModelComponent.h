#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/common/Lifetime.h"
#include "core/common/OwnerCallBack.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/effect/NormalEffect.h"

class AppContext;
class AttachPartModelComponent;
class ModelComponent;
struct AnimationLoadRecord;
namespace engine {
struct WidgetEvent;
}

// The monster showcase: one monster body with a weapon in each hand and its effect, in a small
// scene of its own with a reflection plane under it, idling in a loop; a drag of the first
// finger on the parent turns it. The owner activates it, feeds it model ids and deactivates it.
class View3DMonsterModelComponent : public Lifetime {
public:
    struct Param {
        engine::Widget::Ptr parent{};
        std::string scene{};
        bool showRP = true;
        std::string rpModel = "model/reflect/show_back02.mdl";
        std::string rpTexture = "model/reflect/texture/login_bg01.jpg";
        std::string vpRender = "RenderPaths/Toon.rp";
        bool touch = true;
    };
    struct Model {
        // 1 when absent.
        std::optional<int64_t> body{};
        int64_t leftWeapon = 0;
        int64_t rightWeapon = 0;
        // Absent: the body record's UI effect when above 0; 0: none.
        std::optional<int64_t> effect{};
        // Present, whatever its value: the effect hangs on the body's "Effect_Node".
        std::optional<std::string> effectNode{};
    };
    static constexpr const char* kClassName = "View3DMonsterModelComponent";
    static constexpr double kTurnStep = 3;
    static constexpr const char* kRootNode = "Node";
    static constexpr const char* kBackPanel = "show_back03";
    static constexpr const char* kEffectNode = "Effect_Node";

    View3DMonsterModelComponent(AppContext& ctx, Param param);
    // Deactivates and gives the three renderer parts back to the pool.
    ~View3DMonsterModelComponent();
    View3DMonsterModelComponent(const View3DMonsterModelComponent&) = delete;
    View3DMonsterModelComponent& operator=(const View3DMonsterModelComponent&) = delete;

    // From inactive it also subscribes the touches and raises the render quality; on an
    // active stage it only makes sure the scene is shown and the parts are live.
    void active();
    // Only an active stage tears down; the parent keeps every subscription but the stage's.
    void deactive();
    bool isActived() const { return mIsActived; }
    void update(const Model& model);
    void clean();
    void setVisible(bool enable);
    void setScale(double scale);
    void setModelPosition(engine::Vector3 position);
    void dirRevert();
    void turnLeft();
    void turnRight();
    void playModelIdleActionLoop();
    void playModelShowActionOnce(OwnerCallBack callback);
    void playBodyEffect();
    void adjustLayout();
    void updateModel();
    void updateWeapon();

    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    const engine::Node::Ptr& getSceneRoot() const { return mModelRoot; }
    ModelComponent& getBorn() const { return *mBorn; }
    AttachPartModelComponent& getWeapon(bool isRight) const { return isRight ? *mRightWeaponModel : *mLeftWeaponModel; }
    const NormalEffectHandle& getBodyEffect() const { return mEffect; }
    int64_t getBody() const { return mBody; }
    int64_t getLeftWeapon() const { return mLeftWeapon; }
    int64_t getRightWeapon() const { return mRightWeapon; }
    int64_t getEffectId() const { return mEffectId; }
    const std::optional<std::string>& getAction() const { return mAction; }
    bool getActionLoop() const { return mActionLoop; }

private:
    bool initScene();
    void loadBorn();
    void onLoadBornCompleteHandler(const AnimationLoadRecord&);
    void onLeftWeaponLayoutHandler();
    void onRightWeaponLayoutHandler();
    void onHandleTouchBegan(const engine::WidgetEvent& e);
    void onHandleTouchEnded(const engine::WidgetEvent& e);
    void onHandleTouchMoved(const engine::WidgetEvent& e);
    void turn(double degrees);

    AppContext& mCtx;
    Param mParam;
    std::shared_ptr<engine::View3D> mView3D;
    ModelComponent* mBorn = nullptr;
    AttachPartModelComponent* mLeftWeaponModel = nullptr;
    AttachPartModelComponent* mRightWeaponModel = nullptr;
    engine::StageScene::Ptr mScene;
    engine::Node::Ptr mModelRoot;
    engine::Camera::Ptr mCamera;
    NormalEffectHandle mEffect;
    engine::ScopedConnection mTouchConnections[4];
    bool mIsActived = false;

    int64_t mBody = 0;
    int64_t mLeftWeapon = 0;
    int64_t mRightWeapon = 0;
    int64_t mEffectId = 0;
    std::optional<std::string> mEffectNodeName;
    std::optional<std::string> mAction;
    bool mActionLoop = false;

    engine::Vector2 lastTouchPos{};
    bool bTouchBegin = false;
};
