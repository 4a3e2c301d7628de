#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/common/OwnerCallBack.h"
#include "core/framework/View.h"

namespace engine {
class Label;
}

// The dungeon's start countdown: a large number in the middle of the screen, one less every
// second; when it reaches zero the finish callback runs once and the window closes. Closed any
// other way, it stops without the callback. The dungeon flow controller opens and holds it.
class DupOddTimeNotifiView : public View {
public:
    GAME_VIEW(DupOddTimeNotifiView, View);
    static constexpr std::string_view kModuleName = "DupOddTimeNotifiView";
    static constexpr const char* UI_FILENAME = "ui/dup/dupObbTimeNotifi.ui";
    static constexpr std::string_view kStartSound = "ui_jjc_star";
    static constexpr double kPeriod = 1;
    static constexpr double kPopScale = 2.5;
    static constexpr double kPopSeconds = 0.3;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Counts down from `seconds` (replacing a countdown under way and its callback), showing
    // the number at once.
    void showNotifi(int64_t seconds, OwnerCallBack finishCB);

    int64_t count() const { return mCount; }
    bool isCounting() const { return mTimerId.has_value(); }
    const std::shared_ptr<engine::Label>& timeLabel() const { return mTxtTime; }

private:
    void stopTimer();
    void tick();
    void showCount();

    std::shared_ptr<engine::Label> mTxtTime;
    int64_t mCount = 0;
    std::optional<int64_t> mTimerId;
    OwnerCallBack mFinishCB;
};
