/*
 * Declares a window that is filled once on opening and has no events or timers of its own.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

// The preview of one rune: its icon, name and description.
class GrowDupRuneView : public View {
public:
    GAME_VIEW(GrowDupRuneView, View);
    static constexpr std::string_view kModuleName = "GrowDupRuneView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupRuneView.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }

    // The id from the latest opening, or empty if none was passed. deactive leaves it as it is, so
    // it can still be read after the window has closed.
    std::optional<int64_t> shownRune() const { return mRune; }

private:
    std::optional<int64_t> mRune;
};
