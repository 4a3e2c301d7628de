#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/ui/Connection.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"
#include "game/growShield/GrowShieldManager.h"

namespace engine {
class TouchShape;
}

// Up to eight models on a ring in one small scene. In carousel mode the player turns the ring
// by dragging; the models lag a little behind and on release the ring snaps so that a model
// faces the camera. A touch on a model, or the owner, brings one model forward (single mode),
// where it spins and can be turned; the owner switches models or sends it back.
//
// Scene nodes of slot s: "Node{s}" under the root "Node", the counter node "Node{ss}" turned
// against the ring, the tilt node "Node{sss}" and the holder node "Node{ssss}" the model hangs
// on. "EnterNode" (optional) is where the enlarged model stands and gives its tilt.
//
// The eight model components come from the pool once and serve every activation. Tween and
// timer callbacks act only in the activation they were started in.
class View3DMultiSimpleModelComponent : public View3DSimpleModelComponent {
public:
    static constexpr int MODEL_COUNT = 8;
    static constexpr double kSnapStep = 360.0 / MODEL_COUNT;
    // The stage's own numbered events, sent on itself: handler(owner[, index]).
    struct EventName {
        // A model starts to come forward; carries its index.
        static constexpr int64_t CLICK_MODEL_BEGIN = 1;
        // The enlarged model is back in the ring; no argument.
        static constexpr int64_t DO_TWEEN_MODEL_END = 2;
        // The enlarged model stands in place; carries its index.
        static constexpr int64_t SHOW_SHIELD_INFO = GrowShieldManager::ShieldEvent::SHOW_SHIELD_INFO;
    };
    static_assert(EventName::SHOW_SHIELD_INFO != EventName::CLICK_MODEL_BEGIN &&
                  EventName::SHOW_SHIELD_INFO != EventName::DO_TWEEN_MODEL_END);
    // One model as the owner describes it.
    struct ModelRecord {
        // Model resource name ("avatar/<res>.avatar").
        std::string res;
        // Slot, 1 to MODEL_COUNT.
        int index = 0;
        // The name picture.
        std::string _picRes;
    };
    static constexpr int kLagQueueMax = 11;
    static constexpr double kLagFactor = 40;
    static constexpr double kLagSeconds = 0.05;
    static constexpr double kInclineBound = 20;
    static constexpr double kSnapSeconds = 0.5;
    static constexpr double kFloatHeight = 15;
    static constexpr int kFloatMinSeconds = 5;
    static constexpr int kFloatMaxSeconds = 8;
    static constexpr double kSpinDegreesPerSecond = 2;
    static constexpr double kTiltSeconds = 0.25;
    static constexpr double kMoveSeconds = 0.25;
    static constexpr double kGrowSeconds = 1.0;
    static constexpr double kFitRatio = 720.0 / 1280.0;
    static constexpr const char* kNamePicture = "pb";
    static constexpr const char* kRedPoint = "upgradableStatePB";
    static constexpr const char* kRedPointImage = "common2.Icon_17.png";
    static constexpr const char* kEnterNode = "EnterNode";

    View3DMultiSimpleModelComponent(AppContext& ctx, StageParams params);
    ~View3DMultiSimpleModelComponent() override;

    // Deactivates, empties the name canvases and gives the eight components back to the pool.
    void destroy() override;
    void initModel() override;
    bool initScene() override;
    // A second call while active does nothing.
    void active() override;
    void deactive() override;

    // The records become the stage's own load queue, loaded one after another in their order.
    virtual void updateAll(std::vector<ModelRecord> records, std::vector<int> redPointList = {});
    // Loads one record at once, outside the queue.
    virtual void updateSingle(const ModelRecord& record);
    engine::Camera::Ptr getMainCamera() const;
    virtual void loadBorn(const ModelRecord& record);
    virtual void onLoadBornCompleteHandler(const AnimationLoadRecord& param);
    virtual void showRedPointByIndex(int index);
    virtual void hideRedPointByIndex(int index);
    virtual void onClickModelHandler(const engine::Node::Ptr& node, const engine::TouchShape& shape);
    virtual void showBigModelView(int index);
    virtual void selectdClickModel(int index);
    void turnLeft() override;
    void turnRight() override;
    void onTouchEndHandler(const engine::WidgetEvent& e) override;
    virtual void rotateToInit();
    virtual void rotateModelFaceToCamera();
    void onTouchBeganHandler(const engine::WidgetEvent& e) override;
    virtual void stopAllTween();
    virtual void stopDelaySetCompassPos();
    // Float legs of 5 to 8 whole seconds from the context's random source, drawn per model in
    // this order: the up leg, the down leg, then whether it starts up (0) or down (1).
    virtual void startAllBornFloatAction();
    virtual void startBigModelAutoRotateAction(int index);
    virtual void stopAllBornAction();
    virtual void stopBigModelAutoRotateAction(int index);
    virtual void rotateOneModel(int index, double angle);
    virtual void rotateBigAvatar(int index, double angle);
    virtual void makeModelIncline();
    virtual void setIsShowOtherModel(bool enable);
    virtual void setIsShowModelName(bool enable, int index);
    virtual void moveModelInitPosition();
    virtual void makeShieldRotateToCamera(int index, double angle, bool isAction);
    virtual void showSelectedModel(int index);
    virtual void moveBiggerModel(int nextIndex);
    void onTouchMoveHandler(const engine::WidgetEvent& e) override;
    std::optional<bool> getIsAll() const { return mIsAll; }
    bool getIsLoadAlled() const { return mIsLoadAlled; }

    // What the stage holds, for its owner and tests.
    ModelComponent& getModel(int index) const { return *mBornList.at(index - 1); }
    const std::vector<ModelRecord>& getLoadQueue() const { return mLoadDataQueue; }
    const std::vector<engine::FaceCameraCanvas::Ptr>& getCanvasList() const { return mCanvasList; }
    const std::vector<std::string>& getPBImageList() const { return mPBImageList; }
    const std::vector<int>& getRedPointList() const { return mRedPointList; }
    const std::deque<double>& getMovePointTab() const { return mMovePointTab; }
    bool getIsMoveAll() const { return mIsMoveAll; }
    bool getCanMove() const { return mCanMove; }
    double getRotationAngle() const { return mRotationAngle; }
    double getTotalRotateAngle() const { return mTotalRotateAngle; }
    double getTotalInclineAngle() const { return mTotalInclineAngle; }
    double getBigModelRotateAngle() const { return mBigModelRotateAngle; }
    engine::Vector3 getDestPosition() const { return mDestPosition; }
    engine::Vector3 getBigModelScale() const { return mBigModelScale; }
    std::optional<int> getClickIndex() const { return mClickIndex; }
    int64_t getLagTimer() const { return setPosTimer; }
    int64_t getStartTime() const { return startTime; }
    // Slot node "Node{s}", or none.
    engine::Node::Ptr slotNode(int index) const;

protected:
    // The chosen model moves to the big place, growing to the big scale; there its actions stop,
    // its info shows and it turns by itself, and it can be turned by hand.
    void moveToBigPlace(int index);
    // "Node" followed by the slot number `times` times after it: 1 the slot node, 2 the counter
    // node, 3 the tilt node, 4 the holder node.
    engine::Node::Ptr findSlotNode(int index, int times) const;
    // The slot of the component that sent a load event; 0 for none of them.
    int slotOf(const EventSet* target) const;
    // The destination in the root's space.
    engine::Vector3 destInRoot() const;
    // The entry node's X angle; 0 without one.
    double tilt() const { return mDestRotation ? mDestRotation->x : 0; }
    void setOrthographic(bool on, bool reflection);
    // The float motion of one model about its holder node.
    void startFloat(int index);
    void loadNext();
    // The touch's steps: selected, others hidden, single mode, the begin event.
    void beginSelection(int index);
    // The name canvas of the slot, made on first use when `make`.
    engine::FaceCameraCanvas::Ptr canvasOf(int index, bool make);
    // A callback that runs `fn` only while the stage lives and this activation lasts.
    std::function<void(const std::vector<std::any>&)> whileCurrent(std::function<void()> fn);

    std::vector<ModelRecord> mLoadDataQueue;
    std::array<ModelComponent*, MODEL_COUNT> mBornList{};
    std::vector<engine::FaceCameraCanvas::Ptr> mCanvasList;
    std::vector<std::string> mPBImageList;
    // The picture of each slot's last load request.
    std::array<std::string, MODEL_COUNT> mSlotPicRes{};
    bool mIsMoveAll = true;
    double mBigModelRotateAngle = 0;
    engine::Vector3 mDestPosition{0, 0, 0};
    double mTotalInclineAngle = 0;
    double mTotalRotateAngle = 0;
    std::deque<double> mMovePointTab;
    engine::Vector3 mBigModelScale{0.85, 0.85, 0.85};
    double mRotationAngle = 1;
    bool mCanMove = true;
    double mScreenWidth = 0;
    double mScreenHeight = 0;
    bool mIsLoadAlled = false;

    std::optional<engine::Vector3> mDestRotation;
    std::optional<int> mClickIndex;
    engine::Vector3 mInitPosition;
    std::vector<int> mRedPointList;
    int64_t setPosTimer = 0;
    std::optional<bool> mIsAll;
    int64_t startTime = 0;
    engine::ScopedConnection mShapeTouched;

private:
    bool mPooledReleased = false;
};
