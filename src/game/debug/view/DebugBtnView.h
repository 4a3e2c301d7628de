#pragma once
#include <string_view>
#include <cstdint>
#include <optional>

#include "core/framework/View.h"

// The debug entry button: a run of fifteen quick taps opens the debug log view.
class DebugBtnView : public View {
public:
    GAME_VIEW(DebugBtnView, View);
    static constexpr std::string_view kModuleName = "DebugBtnView";
    static constexpr const char* UI_FILENAME = "ui/debugBtn.ui";
    // Taps less than this many milliseconds apart make one run.
    static constexpr int64_t kQuickTapMs = 1000;
    static constexpr int kTapsToOpen = 15;

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    int tapCount() const { return mTapCount; }

private:
    void onBtnDebugClick();

    std::optional<int64_t> mLastTapTime;
    int mTapCount = 0;
};
