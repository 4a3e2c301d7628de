#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/common/Lifetime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/UICameraTakeOver.h"
#include "game/effect/NormalEffect.h"

class AppContext;
class ThingModelComponent;
namespace engine {
class TouchShape;
struct WidgetEvent;
} // namespace engine

// The expedition map: forts stand on face-camera canvases at the "point<n>" nodes of a scene of
// its own, joined by line effects, with far and near effects per node name, a holy light and
// one boss at the current fort. The player pans the camera rig over the map and taps a fort to
// fly down to its boss; the owner hears of taps through two callbacks and flies back itself.
//
// Fort indexes run from 1; the n-th fort added must be the fort with index n, since the
// current fort's canvas is the one at the click index. Everything the owner adds (forts, lines,
// effects, open states) lives for one activation: the next starts empty. Callbacks that outlive
// their call (tween ends, effect loads) act only in the activation that started them.
// The camera half is in View3DMapComponentCamera.cpp. Made with
// `framework::make<View3DMapComponent>`.
class View3DMapComponent : public Lifetime {
public:
    enum class RETURN_TYPE : int { FAIL = 0, SUCCESS = 1 };
    using ReturnType = RETURN_TYPE;
    static constexpr int64_t CAMERA_MOVE_EFFECTID = 1503;

    struct Params {
        // Receives the stage widget and the touches.
        engine::Widget::Ptr parent{};
        std::string scene{};
        bool touch = true;
    };
    // A line between two nodes: its effect, the end node it reaches to, its texture tiling, and
    // whether it shows while the camera is far.
    struct LineRecord {
        NormalEffectHandle effect;
        std::weak_ptr<engine::Node> adopter;
        double scale = 0;
        bool showEffect = true;
    };
    using LineKey = std::pair<std::string, std::string>;
    using ClickItemCallBack = std::function<void(const std::string& fortKey, ReturnType)>;
    using ClickItemFlashCallBack = std::function<void(const std::string& fortKey)>;

    View3DMapComponent(AppContext& ctx, Params params);
    ~View3DMapComponent();
    View3DMapComponent(const View3DMapComponent&) = delete;
    View3DMapComponent& operator=(const View3DMapComponent&) = delete;

    // The stage widget.
    void setUp();
    // Empties the canvases, deactivates and gives the boss model back to the pool.
    void destroy();

    // A second call while active does nothing. A resource without "Camera" or "map" is refused
    // with a logged error, the map staying inactive.
    void active();
    void deactive();
    bool isActived() const { return mIsActived; }

    // Forts.
    void addFortItem(const engine::Widget::Ptr& widget, const std::string& fortKey, int index);
    void setFortEnable(const std::string& fortKey, bool enable);
    void setFortType(const std::string& fortKey, int kind);
    void cleartFortData();
    void makeFortVisible(bool visible);
    void setAllFortAlpha(double alpha, bool animated);
    void clearCanvasList();

    // Lines and scene effects.
    void addLine(int64_t effectId, const std::string& key1, const std::string& key2);
    void hidenLine(const std::string& key1, const std::string& key2);
    void stopAllLineEffect();
    void playEffect(const std::string& nodeName, int64_t effectID, bool isFar);
    void stopEffect(const std::string& nodeName);
    void stopAllEffect();

    // The boss at the current fort.
    void addModel(int64_t bossTid);
    void removeModel();
    void playModelIdleActionLoop(const std::string& action = "b_0_0_idle");
    // The fort key is not used: there is one boss.
    void setScale(const std::string& fortKey, double scale);
    void setHolyLightVisible(bool visible);
    // On the canvas of the current fort, whatever the fort key.
    void addModelNameAndLv(const engine::Widget::Ptr& widget, const std::string& fortKey);
    void makeModelNameAndLvVisible(bool visible);
    // A new canvas at "point1" at every call; null without the node.
    engine::FaceCameraCanvas::Ptr getGuideCanvas(double width, double height);
    // Game screen pixels of the fort widget's child "leftNode"; none without them.
    std::optional<engine::Vector2> getFortScreenPosition(const std::string& fortKey) const;
    // Game screen pixels of the fort node; none without it.
    std::optional<engine::Vector2> getFortNodeScenePosition(const std::string& fortKey) const;

    // The camera (View3DMapComponentCamera.cpp). Callbacks named with an owner are not called
    // once it has gone.
    void setClickItemCallBack(ClickItemCallBack fn, const Lifetime* owner = nullptr);
    void setClickItemFlashCallBack(ClickItemFlashCallBack fn, const Lifetime* owner = nullptr);
    void makeCameraZoomIn(const std::string& fortKey, bool animated);
    // Only in the near view, and not while a zoom runs.
    void makeCameraZoomOut(bool animated);
    void moveCameraToFort(const std::string& fortKey);
    void setMapCanMove(bool canMove) { mCanMove = canMove; }
    bool getCameraMoveState() const { return mCameraMoving; }
    void initListener();
    void removeListener();
    void onHandleTouchBegan(const engine::WidgetEvent& e);
    void onHandleTouchMoved(const engine::WidgetEvent& e);
    void onHandleTouchEnded(const engine::WidgetEvent& e);
    void onClickModelHandler(const engine::Node::Ptr& node, const engine::TouchShape& shape);

    // What the map holds, for its owner and tests.
    const Params& params() const { return mParams; }
    const std::shared_ptr<engine::View3D>& getView3D() const { return mView3D; }
    const engine::StageScene::Ptr& getScene() const { return mScene; }
    engine::Camera::Ptr getMainCamera() const;
    engine::Node::Ptr getMoveCamera() const { return mMoveCamera.lock(); }
    ThingModelComponent& getBorn() { return *mBorn; }
    const std::vector<engine::FaceCameraCanvas::Ptr>& getCanvasList() const { return mCanvasList; }
    const std::map<LineKey, LineRecord>& getEffectList() const { return mEffectList; }
    const std::map<std::string, bool>& getFortEnable() const { return mFortEnable; }
    const std::map<std::string, int>& getFortType() const { return mFortType; }
    const std::map<std::string, NormalEffectHandle>& getEffects() const { return mEffect; }
    const NormalEffectHandle& getCameraMoveEffect() const { return mCameraMoveEffect; }
    std::optional<int64_t> getMonsterId() const { return mMonsterId; }
    std::optional<int64_t> getModelId() const { return mModelId; }
    int getClickIndex() const { return mClickIndex; }
    bool getCameraClose() const { return mCameraClose; }
    bool getIsClick() const { return mIsClick; }
    bool getCanMove() const { return mCanMove; }
    bool getTouchBegin() const { return bTouchBegin; }
    std::optional<engine::Vector2> getLastTouchPos() const { return mLastTouchPos; }
    engine::Vector3 getInitCameraPos() const { return mInitCameraPos; }
    engine::Vector3 getCameraCloseOffset() const { return mCameraCloseOffset; }
    engine::Vector2 getLimitPosX() const { return mLimitPosX; }
    engine::Vector2 getLimitPosY() const { return mLimitPosY; }

private:
    bool isCurrent(uint64_t activation) const { return mIsActived && mActivation == activation; }
    bool initScene();
    engine::Node::Ptr findNode(const std::string& name) const;
    void lineLoaded(const NormalEffectHandle& effect);
    static void finishLine(const LineRecord& line);
    void removeLine(std::map<LineKey, LineRecord>::iterator at);
    void showLinesMarkedShown();
    void hideAllLines();
    engine::FaceCameraCanvas::Ptr currentCanvas() const;

    // The camera half.
    void setUpCamera(const engine::Camera& authored);
    void arrivedClose(uint64_t activation);
    void arrivedFar(uint64_t activation);
    void callClickItem(const std::string& fortKey, ReturnType result);
    bool insideX(double x) const { return mLimitPosX.x < x && x < mLimitPosX.y; }
    bool insideZ(double z) const { return mLimitPosY.x < z && z < mLimitPosY.y; }

    AppContext& mCtx;
    Params mParams;
    std::shared_ptr<engine::View3D> mView3D;
    engine::StageScene::Ptr mScene;
    bool mIsActived = false;
    uint64_t mActivation = 0;
    UICameraTakeOver mUICamera;
    engine::ScopedConnection mShapeTouched;
    engine::ScopedConnection mTouchConnections[4];
    bool mReleased = false;

    ThingModelComponent* mBorn = nullptr;
    std::vector<engine::FaceCameraCanvas::Ptr> mCanvasList;
    std::map<LineKey, LineRecord> mEffectList;
    std::map<std::string, bool> mFortEnable;
    std::map<std::string, int> mFortType;
    std::map<std::string, NormalEffectHandle> mEffect;
    std::optional<int64_t> mMonsterId;
    std::optional<int64_t> mModelId;
    int mClickIndex = 1;
    bool mCameraClose = false;
    bool mIsClick = false;
    bool mCameraMoving = false;
    double mTweenTime = 0.5;

    // The camera half.
    std::weak_ptr<engine::Node> mMoveCamera;
    engine::Vector3 mInitCameraPos;
    engine::Vector3 mCameraCloseOffset{-100, 500, -700};
    engine::Vector3 mCameraRotateOffset{-15, 20, 0};
    double mCameraForwardAngle = 10;
    double mCameraMoveSpeed = 2.0;
    engine::Vector2 mCameraMoveOffset;
    // (minimum, maximum) of the rig's world x, and of its world z.
    engine::Vector2 mLimitPosX;
    engine::Vector2 mLimitPosY;
    std::optional<engine::Vector2> mLastTouchPos;
    bool bTouchBegin = false;
    bool mCanMove = true;
    ClickItemCallBack mClickItemCallBack;
    std::optional<LifetimeToken> mClickItemOwner;
    ClickItemFlashCallBack mClickItemFlashCallBack;
    std::optional<LifetimeToken> mClickItemFlashOwner;
    NormalEffectHandle mCameraMoveEffect;
};
