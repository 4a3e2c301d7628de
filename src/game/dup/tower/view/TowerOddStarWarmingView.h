#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/common/OwnerCallBack.h"
#include "core/framework/View.h"

namespace engine {
class Label;
}

// The star-loss warning of the trial tower: seconds and hundredths left until the end time
// (epoch seconds), every frame, until the whole-second server time passes it; then the end
// action, if any, runs and the window closes. Closed otherwise, it runs nothing.
class TowerOddStarWarmingView : public View {
public:
    GAME_VIEW(TowerOddStarWarmingView, View);
    static constexpr std::string_view kModuleName = "TowerOddStarWarmingView";
    static constexpr const char* UI_FILENAME = "ui/tower/towerOddStarWaim.ui";

    using View::View;
    ~TowerOddStarWarmingView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    void showNotifi(int64_t oddTime, OwnerCallBack finishCB);

    int64_t endTime() const { return mEndTime; }
    bool isCounting() const { return mFrameTimer != 0; }
    // The text for an end time, ':' written full-width.
    static std::string timeText(int64_t endTime);

protected:
    void dtor() override;

private:
    void onFrame(double);
    void writeTime();
    void stopTimer();

    std::shared_ptr<engine::Label> mLabTime;
    std::string mShown;
    int64_t mEndTime = 0;
    int64_t mFrameTimer = 0;
    OwnerCallBack mFinishCB;
};
