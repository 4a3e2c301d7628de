#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/math/Vector2.h"
#include "game/mainui/view/sub/HudStickDrag.h"

namespace engine {
struct WidgetEvent;
}

// The HUD's floating movement stick: the base jumps to where the finger comes down inside the
// touch area, the knob follows the finger within the base, and while the finger is held off
// the rest spot the view sends a unit direction every frame on `JoystickManager`. A double tap
// or a short hold asks to leave the campfire dance.
class JoystickView : public View {
public:
    GAME_VIEW(JoystickView, View);
    static constexpr std::string_view kModuleName = "JoystickView";
    static constexpr const char* UI_FILENAME = "ui/main/joystick.ui";
    // Two touch-downs closer than this (ms) or a hold this long (s) leave the dance.
    static constexpr int64_t kDoubleTapMs = 1000;
    static constexpr double kHoldSeconds = 0.4;

    explicit JoystickView(const ViewInit& init) : View(init), mDrag(*this) {}
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void update(double dt) override;

    void onTouchBeginHandler(const engine::WidgetEvent& e);
    void onTouchMovedHandler(const engine::WidgetEvent& e);
    void onTouchEndedHandler(const engine::WidgetEvent& e);
    void onTouchLeavedHandler(const engine::WidgetEvent& e);
    void checkExitDance();
    void stopMonitorDance();
    void resetJoyStick();
    void delaySetCompassPos() {}
    void stopDelaySetCompassPos() { mDrag.stopTrail(); }
    bool isStartMove() const { return mDrag.isStartMove(); }
    void setJoystickAlpha(double alpha);

    const engine::Vector2& getMoveDir() const { return mMoveDir; }
    const engine::Vector2& getMoveBeginPos() const { return mMoveBeginPos; }
    size_t pendingKnobCount() const { return mDrag.pendingCount(); }

protected:
    void dtor() override;

private:
    // The end of a touch, by a lift or by the finger leaving the area.
    void endTouch(bool forgetAccept);

    HudStickDrag mDrag;
    engine::Widget::Ptr mKnob;
    engine::Widget::Ptr mBase;
    engine::Widget::Ptr mActiveArea;
    engine::Widget::Ptr mJoystick;
    engine::Widget::Ptr mEventArea;
    engine::Vector2 mOrginPos;
    engine::Vector2 mOrginPosBg;
    engine::Vector2 mMoveDir;
    engine::Vector2 mMoveBeginPos;
    engine::Vector2 mLastPos;
    int64_t mWaitExitDanceTimerId = 0;
    std::vector<int64_t> mTouchTimeList;
};
