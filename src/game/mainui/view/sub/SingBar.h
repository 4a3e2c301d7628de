#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/framework/View.h"

// The own role's cast bar: the skill's name, the time left in seconds with one decimal and a
// bar that drains from full; it closes itself on the first frame the time is out.
class SingBar : public View {
public:
    GAME_VIEW(SingBar, View);
    static constexpr std::string_view kModuleName = "SingBar";
    static constexpr const char* UI_FILENAME = "ui/main/singBar.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override;

    // The countdown spans the whole `totalTime` (ms) from now; `elapsed` does not shorten it.
    void startSing(const std::string& name, int64_t totalTime, int64_t elapsed, bool reverse = false);
    void starTimer();
    void stopTimer();
    void update();
    bool hasTimer() const { return mTimerIndex != 0; }

    // The seconds left as shown: r ms rounded half up to one decimal, with "s".
    static std::string timeText(int64_t remainMs);

protected:
    void dtor() override;

private:
    void onFrame(double) { update(); }

    int64_t mTimeValue = 0;
    int64_t mTotalTime = 0;
    int64_t mTimerIndex = 0;
};
