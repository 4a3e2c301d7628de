#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class ProgressBar;
class Label;
} // namespace engine

// The thin bar along the bottom of the HUD: the experience towards the next level, animating
// level-ups, and the phone's status (clock, network with its signal, battery).
class MainBottomView : public View {
public:
    GAME_VIEW(MainBottomView, View);
    static constexpr std::string_view kModuleName = "MainBottomView";
    static constexpr const char* UI_FILENAME = "ui/main/mainBottom.ui";
    static constexpr double kClockPeriod = 5;
    static constexpr double kFillPeriod = 0.2;
    static constexpr int64_t kGainEffect = 1110;
    static constexpr int kSignalBars = 4;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;

    std::shared_ptr<engine::ProgressBar> getExpBar() const { return mExpBar; }

    // The bar's percentage: capped at 100, full when nothing more is needed.
    static double expFraction(int64_t exp, int64_t needed);
    // The bar's speed while it plays the gained levels.
    static double fillSpeed(int64_t gainedLevels);

private:
    void onExpChange() { changeExp(false); }
    void onMaxExpChange() { changeExp(true); }
    void changeExp(bool levelChange);
    void fill(bool levelChange);
    void fillStep();
    void updateBar();
    void showTime();
    void showNetType(int type);
    void showNetLevel(int level);
    void showBattery(int level);
    void onNetType(const int&);
    void onNetLevel(const int&);
    void onBattery(const int&);
    void stopFill();

    std::shared_ptr<engine::ProgressBar> mExpBar;
    engine::Widget::Ptr mEffectArea;
    engine::Widget::Ptr mExpBg;
    std::shared_ptr<engine::Label> mTime;
    engine::Widget::Ptr mWifiArea;
    engine::Widget::Ptr mMobileArea;
    std::shared_ptr<engine::ProgressBar> mBattery;
    std::shared_ptr<engine::Label> mBatteryText;
    std::optional<int64_t> mClockTimer;
    std::optional<int64_t> mFillTimer;
    int64_t mFillLeft = 0;
    bool mFillFirst = false;
};
