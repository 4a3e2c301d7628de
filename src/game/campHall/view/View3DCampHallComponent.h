#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/HitShapeIndex.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/UICameraTakeOver.h"
#include "game/common/view3D/View3DBaseComponent.h"
#include "game/effect/NormalEffect.h"

class ModelComponent;
struct AnimationLoadRecord;

// The faction hall behind the hall window: the hall scene with its six buildings, a label
// floating over each, the camera flight in, a slight tilt by dragging, the pick of the building
// under a touch, and each building's state shown by outline, grey tint, a rising scan, a flag
// effect and the label's red point. The six model components come from the pool once and
// serve every activation; the scene, the labels and the flag effects live from `active` to
// `deactive`.
//
// Scene nodes, found by name below the scene: "Camera" (the camera template), "Node" (the
// pivot the main camera hangs under), "Node_far" and "Node_now" (the flight's start and end),
// "HolyLight" (optional), one mount node per building named by its key, "ui" + key (the
// label's canvas) and "line" + key (the flag effect).
class View3DCampHallComponent : public View3DBaseComponent {
public:
    static constexpr const char* NOR_COLOR = "#ede1ff";
    static constexpr const char* EXA_COLOR = "#efe070";
    static constexpr const char* kSaleArmor = "saleArmor";
    static constexpr uint32_t kPickFlag = 512;
    static constexpr int64_t kFlagEffect = 15998;
    static constexpr double kScanTop = 400;
    static constexpr double kScanSpeed = 250;
    static constexpr double kScanHold = 2;
    static constexpr double kFlightTime = 1;
    static constexpr double kFovLift = 5;

    // The window's answers: click with a building key or "saleArmor", init with a building
    // key once its model stands, and move finish after each completed flight (optional).
    struct Callbacks {
        std::function<void(const std::string&)> clickEvent;
        std::function<void(const std::string&)> initEvent;
        std::function<void()> moveFinishEvent;
    };

    View3DCampHallComponent(AppContext& ctx, StageParams params, Callbacks callbacks);
    ~View3DCampHallComponent() override;

    // Deactivates, empties the label canvases and gives the components back to the pool.
    void destroy() override;
    void active() override;
    void deactive() override;

    // Touch pick at a screen point in pixels; state "start", "finish" or "click".
    void onRayCastSingleAlliance(double x, double y, const std::string& state);
    // Hangs a label over a building.
    void addWidght(const std::string& key, const engine::Widget::Ptr& widget);
    void onUpdataArmorInfo(const engine::Widget::Ptr& badge);
    void updateGrowArmorState();

    // Drag tilt, points in screen pixels.
    void onHandleTouchBegan(engine::Vector2 point);
    void onHandleTouchMoved(engine::Vector2 point);
    void onHandleTouchEnd(engine::Vector2 point);

    void moveCamera();
    bool getMoveState() const { return mCanMove; }
    void resetCamera();

    void setBuildingState(const std::string& key, int state);
    void setSelfOutlineSize(double width);
    // The building's screen point in pixels and the body height of its model; none without
    // its mount node.
    std::optional<std::pair<engine::Vector2, double>> getBuildingScreenPosition(const std::string& key) const;

    // What the stage sets on a building's avatar: outline width and colour, grey tint and the
    // height the gradient scan sweeps to (0 for none). Headless, the stage keeps it.
    struct Look {
        double outlineWidth = 0;
        std::string outlineColor = NOR_COLOR;
        bool grey = false;
        double scanHeight = 0;
    };
    // The pick's parameter on each building's drawable: its place in `Map3dModelKey`, from 1.
    static constexpr const char* kPickParam = "hallBuilding";

    // What the stage holds, for the window and tests.
    ModelComponent* getModel(const std::string& key) const;
    const Look* getLook(const std::string& key) const;
    engine::Widget::Ptr getLabel(const std::string& key) const;
    bool getScanOn(const std::string& key) const;
    double getScanHeight() const { return mScanHeight; }
    const NormalEffectHandle* getFlagEffect(const std::string& key) const;
    const std::vector<engine::FaceCameraCanvas::Ptr>& getCanvasList() const { return mCanvasList; }
    // The pivot and the scene's main camera; none while inactive.
    engine::Node::Ptr getPivot() const { return mPivot; }
    engine::Node::Ptr findNode(const std::string& name) const;

protected:
    void init() override;
    bool initScene() override;
    std::string sceneName() const override { return "View3DCampHallComponent"; }

private:
    struct Building {
        ModelComponent* model = nullptr;
        int64_t modelId = 0;
        int64_t place = 0;
        Look look;
        engine::Widget::Ptr label;
        NormalEffectHandle flag;
        bool scanOn = false;
        std::optional<engine::HitShapeIndex::Handle> hit;
        engine::ScopedConnection labelClick;
    };

    Building* building(const std::string& key);
    const Building* building(const std::string& key) const;
    void loadBorn();
    void onLoadBornCompleteHandler(const AnimationLoadRecord& record);
    void setNorEffect(const std::string& key);
    void setSpecialEffect(const std::string& key);
    void addTimer();
    void stopCameraTimer();
    void onFovFrame(double frameTime);
    void setGradualStandScan();
    void setGradualStandScanSize(double frameTime);
    void closeGradualTimer();
    void click(const std::string& key);

    Callbacks mCallbacks;
    std::map<std::string, Building> mBuildings;
    // The same buildings side by side, for the sweep that writes each of them every frame.
    std::vector<Building*> mSweep;
    std::vector<engine::FaceCameraCanvas::Ptr> mCanvasList;
    // Badges already bound, held weakly: a refill adds no second binding.
    std::vector<std::pair<std::weak_ptr<engine::Widget>, engine::ScopedConnection>> mBadgeBinds;
    double mScanHeight = 0;
    bool mRising = true;
    double mHoldTime = 0;
    double mSavedFov = 0;
    double mFov = 0;
    engine::Vector3 mRestAngles;
    bool mCanMove = false;
    bool mPressed = false;
    std::optional<engine::Vector2> mPressPoint;
    std::optional<engine::Vector2> mLastMove;
    int64_t mFovTimer = 0;
    int64_t mScanTimer = 0;
    std::string mLastPressed;
    engine::Node::Ptr mPivot;
    UICameraTakeOver mUICamera;
    bool mReleased = false;
};
