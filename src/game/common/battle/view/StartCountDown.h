#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Label;
}

// The seconds before a timed fight, one number a second; at zero it closes and announces
// CLOSE_START_COUNTDOWN.
class StartCountDown : public View {
public:
    GAME_VIEW(StartCountDown, View);
    static constexpr std::string_view kModuleName = "StartCountDown";
    static constexpr const char* UI_FILENAME = "ui/battleStartCountDown.ui";
    static constexpr std::string_view kTickSound = "ui_df_daoshu";
    static constexpr double kPeriod = 1;
    static constexpr double kPopScale = 3;
    static constexpr double kPopSeconds = 0.3;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Counts from `seconds`, showing it at once.
    void setCountDown(int64_t seconds);
    void startTimer();
    void stopTimer();
    // One tick.
    void update();

    int64_t second() const { return mSecond; }
    bool isTicking() const { return mTimeIndex.has_value(); }

private:
    std::shared_ptr<engine::Label> mLabTxt;
    int64_t mSecond = 0;
    std::optional<int64_t> mTimeIndex;
};
