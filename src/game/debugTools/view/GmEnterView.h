#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "engine/math/Vector2.h"

// The game master's floating button: a tap opens the GM console, a drag moves it and the
// release snaps it to the nearest screen edge. It rests at 0.7 alpha and is opaque while held.
class GmEnterView : public View {
public:
    GAME_VIEW(GmEnterView, View);
    static constexpr std::string_view kModuleName = "GmEnterView";
    static constexpr const char* UI_FILENAME = "ui/gmEnter.ui";
    static constexpr double kRestAlpha = 0.7;
    static constexpr double kFadeSeconds = 0.1;
    static constexpr double kMoveSeconds = 0.25;
    static constexpr double kFadeBackDelay = 3;
    static constexpr double kEdgeMargin = 10;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // Where the button at (x, y) of size (w, h) snaps in an area of size (areaW, areaH), all in
    // screen units: clamped inside, then moved to the edge of the smaller gap (x on a tie).
    static engine::Vector2 fixBtnPos(double x, double y, double w, double h, double areaW, double areaH);

    bool isHeld() const { return mHeld; }
    bool isDragged() const { return mDragged; }
    bool hasFadeTimer() const { return mFadeTimer != 0; }

private:
    void fadeTo(double alpha);
    void snap();
    void onBtnTouchBegan();
    void onBtnRelease();
    void onAreaMoved(const engine::WidgetEvent& e);
    void onBtnClick();

    std::shared_ptr<engine::Widget> mArea;
    std::shared_ptr<engine::Widget> mBtn;
    bool mHeld = false;
    bool mDragged = false;
    int64_t mFadeTimer = 0;
};
