#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "game/plot/DupPlotTipView.h"

class DupPlotVo;
namespace engine {
class Label;
class Picture;
} // namespace engine

// The in-dungeon warning: one picture-tip plot record for its duration, then the window closes
// and hands control back. A duration that is not whole seconds counts from its rounded-up
// seconds, and every countdown ends at 0 or below.
class GrowDupPlotView : public View, public DupPlotTipView {
public:
    GAME_VIEW(GrowDupPlotView, View);
    static constexpr std::string_view kModuleName = "GrowDupPlotView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupPlot.ui";
    static constexpr int64_t kCountingPlot = 44;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override;

    // Shows the record; when it ends the window closes, then `callback` runs (when given).
    // A later call starts over and the earlier callback never runs.
    void showTipList(const DupPlotVo& plotVo, std::function<void()> callback = {}) override;

    // The tip picture of a plot id, or empty.
    static std::string_view tipPicture(int64_t plotId);

private:
    void stopTimers();
    void finish();
    void showClock();

    engine::Widget::Ptr mWtTip1, mWtTip2;
    std::shared_ptr<engine::Picture> mImgDesc;
    std::shared_ptr<engine::Label> mLabTimer, mLabTime;
    int64_t mSeconds = 0;
    std::function<void()> mCallback;
    TimerHandle mDelay, mCount, mClock;
};
