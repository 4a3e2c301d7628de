#pragma once
#include <string_view>
#include <cstdint>
#include <optional>

#include "core/framework/View.h"
#include "game/debug/view/QuickTapCounter.h"

// The debug entry button: a run of fifteen quick taps opens the debug log view.
class DebugBtnView : public View {
public:
    GAME_VIEW(DebugBtnView, View);
    static constexpr std::string_view kModuleName = "DebugBtnView";
    static constexpr const char* UI_FILENAME = "ui/debugBtn.ui";
    static constexpr int64_t kQuickTapMs = QuickTapCounter::kQuickTapMs;
    static constexpr int kTapsToOpen = 15;

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    int tapCount() const { return mTaps.count; }

private:
    void onBtnDebugClick();

    QuickTapCounter mTaps;
};
