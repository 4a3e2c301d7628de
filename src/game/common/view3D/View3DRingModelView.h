#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"

// What the ring carousel shows; the strengthen window keeps its rings where they stand. The
// carousel reads it, so it lives with the carousel under the ring window's name.
namespace RingConst::View3DType {
inline constexpr int RingStrengthen = 1;
} // namespace RingConst::View3DType

// The ring carousel: up to five magic rings in a row on the nodes "ring_node{i}" of a small
// scene. The selected ring stands first, raised and enlarged by 1.6; a horizontal swipe moves
// the row by one place, and when the move ends the carousel sends SELECTED_RING_CHANGE with the
// newly selected tid. A window may also select a ring at once and hang its widgets over the
// rings as camera-facing panels ("ui_node{i}").
//
// The slots (the x and y of "ring_node1" to "ring_node5") and the item scale are read from the
// freshly loaded scene at each activation. Ring i shows on model i; tids run from 1 to 5.
class View3DRingModelView : public View3DSimpleModelComponent {
public:
    static constexpr int kRingCount = 5;
    // Node 6 is optional and takes part only in the lay-out after loading.
    static constexpr int kLayoutNodes = 6;
    static constexpr double kBigFactor = 1.6;
    static constexpr double kMoveSeconds = 0.2;
    static constexpr int kPanelOrder = 99999;
    static constexpr double kPanelScale = 0.1;

    // The direction of a swipe and of the move it starts.
    enum class MoveType { LEFT = 1, RIGHT = 2 };

    // A ring as the ring feature describes it.
    class RingVo {
    public:
        virtual ~RingVo() = default;
        // 1 to 5: also its model and node number.
        virtual int64_t getTid() const = 0;
        // The model's resource name.
        virtual std::string getModelUrl() const = 0;
    };
    using RingPtr = std::shared_ptr<const RingVo>;

    View3DRingModelView(AppContext& ctx, StageParams params);
    ~View3DRingModelView() override;

    void destroy() override;
    // A second call while active does nothing.
    void active() override;
    // A move under way ends with the scene: its flag is cleared.
    void deactive() override;
    bool initScene() override;
    void initModel() override;
    // A ring whose tid is not 1 to 5 is left out, with an error logged.
    virtual void updateAllRing(const std::vector<RingPtr>& ringList, std::optional<int> viewType);
    virtual void loadBorn(int index, const RingPtr& ring);
    virtual void onLoadBornCompleteHandler(const AnimationLoadRecord& event);
    virtual void updateBornData();
    virtual void playModelIdleActionLoop(ModelComponent& model);
    // Pixels; a missing node answers (0, 0).
    virtual engine::Vector2 getPositionByIndex(int index) const;
    void onTouchBeganHandler(const engine::WidgetEvent& e) override;
    void onTouchMoveHandler(const engine::WidgetEvent& e) override;
    void onTouchEndHandler(const engine::WidgetEvent& e) override;
    virtual void startMovePos();
    virtual void setSelectRingItem(int64_t ringTid);
    virtual void initNodePosAndScale();
    virtual double getNodeSpacingX() const;
    virtual void addRingItem(const engine::Widget::Ptr& widget, int index);
    virtual void removeAllRingItem();

    // What the carousel holds, for its window and tests.
    ModelComponent& getModel(int index) const { return *mModels.at(index - 1); }
    engine::Node::Ptr ringNode(int index) const;
    bool isMoving() const { return mMoving; }
    std::optional<double> getItemScale() const { return mItemScale; }
    std::optional<engine::Vector2> getSlot(int index) const { return mSlots.at(index - 1); }
    const std::vector<engine::FaceCameraCanvas::Ptr>& getRingItemList() const { return mRingItemList; }
    size_t getRingCount() const { return mRingData.size(); }

private:
    std::array<ModelComponent*, kRingCount> mModels{};
    std::map<int64_t, RingPtr> mRingData;
    std::optional<int> mViewType;
    std::array<std::optional<engine::Vector2>, kRingCount> mSlots{};
    std::optional<double> mItemScale;
    std::vector<engine::FaceCameraCanvas::Ptr> mRingItemList;
    engine::Vector2 mBeginPoint;
    bool mTouchBegan = false;
    std::optional<MoveType> mMoveType;
    bool mMoving = false;
};
