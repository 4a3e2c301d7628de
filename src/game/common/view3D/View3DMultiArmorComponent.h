#pragma once
#include <memory>

#include "game/common/view3D/View3DMultiSimpleModelComponent.h"

// The pieces of an armour set side by side, turned together by dragging. A touch on a piece
// brings it forward at three times its size; the owner steps to the neighbouring pieces, jumps
// to any piece, sends it back, and greys the pieces the player does not own.
//
// Each piece hangs on its slot node "Node{s}" directly; the touch shapes sit on
// "PointNode{s}" under the point root "PointNode", which follows the root's turns. The layout
// has no counter, tilt or holder nodes: no lag, no snap, no float.
class View3DMultiArmorComponent : public View3DMultiSimpleModelComponent {
public:
    static constexpr const char* kPointRoot = "PointNode";
    static constexpr double kPointShift = 2.5;
    static constexpr double kTouchSeconds = 0.75;
    static constexpr double kBackSeconds = 1.1;
    static constexpr double kShapeWidth = 10;
    static constexpr double kShapeHeight = 80;
    static constexpr double kShapeDepth = 20;
    static constexpr const char* kGreyDefine = "GREYON";

    View3DMultiArmorComponent(AppContext& ctx, StageParams params);

    void onLoadBornCompleteHandler(const AnimationLoadRecord& param) override;
    void turnLeft() override;
    void turnRight() override;
    // The next slot's piece becomes the enlarged one; nothing beyond slot 8.
    virtual void showRightModel();
    // The previous slot's piece becomes the enlarged one; nothing before slot 1.
    virtual void showLeftModel();
    void showSelectedModel(int index) override;
    void moveBiggerModel(int nextIndex) override;
    void onClickModelHandler(const engine::Node::Ptr& node, const engine::TouchShape& shape) override;
    void selectdClickModel(int index) override;
    void onTouchEndHandler(const engine::WidgetEvent& e) override;
    void onTouchBeganHandler(const engine::WidgetEvent& e) override;
    void rotateOneModel(int index, double angle) override;
    void moveModelInitPosition() override;
    virtual void setArmorGrey(int index, bool enable);

    // Where piece s stands enlarged, in the root's space.
    engine::Vector3 enlargedPosition(int index) const;
    engine::Node::Ptr getScenePointRoot() const { return mScenePointRoot.lock(); }

private:
    void stepTo(int next);

    // The scene owns it.
    std::weak_ptr<engine::Node> mScenePointRoot;
};
