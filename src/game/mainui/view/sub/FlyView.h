#pragma once
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/math/Vector2.h"
#include "game/mainui/view/sub/HudStickDrag.h"

namespace engine {
struct WidgetEvent;
}

// The HUD's flight control: a button that asks to take off or land and, while the own role
// flies, a vertical slider that climbs or sinks while held above or below its rest.
class FlyView : public View {
public:
    GAME_VIEW(FlyView, View);
    static constexpr std::string_view kModuleName = "FlyView";
    static constexpr const char* UI_FILENAME = "ui/main/fly.ui";

    explicit FlyView(const ViewInit& init) : View(init), mDrag(*this) {}
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void update(double dt) override;

    void onStateChangeHandler() { showFlyBtnState(); }
    void onEnterSceneSuccessHandler();
    void onLevelChangeHandler() { showFlyBtnState(); }
    void onFlyAreaStateChangeHandler();
    void onFlyBtnClickHandler();
    void showFlyBtnState();
    void onTouchBeginHandler(const engine::WidgetEvent& e);
    void onTouchMovedHandler(const engine::WidgetEvent& e);
    void onTouchEndedHandler(const engine::WidgetEvent& e);
    void onTouchLeavedHandler(const engine::WidgetEvent& e);
    void resetJoyStick();
    void delaySetCompassPos() {}
    void stopDelaySetCompassPos() { mDrag.stopTrail(); }

    bool isStartMove() const { return mDrag.isStartMove(); }
    size_t pendingKnobCount() const { return mDrag.pendingCount(); }

private:
    // Touches count only while the role flies and the mount lock is off.
    bool touchAllowed() const;
    void endTouch(bool forgetAccept);
    // The touch point's y kept inside the track by the knob's half-height.
    double clampY(double y) const;

    HudStickDrag mDrag;
    engine::Widget::Ptr mFlyBtn;
    engine::Widget::Ptr mFlyArea;
    engine::Widget::Ptr mOptionArea;
    engine::Widget::Ptr mTrack;
    engine::Widget::Ptr mKnob;
    engine::Vector2 mOrginPos;
    std::optional<engine::Vector2> mMoveBeginPos;
    bool mListening = false;
};
