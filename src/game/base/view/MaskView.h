#pragma once
#include <string_view>
#include "core/framework/View.h"

// The full-screen input mask: while it is open, touches do not reach the windows below.
class MaskView : public View {
public:
    GAME_VIEW(MaskView, View);
    static constexpr std::string_view kModuleName = "MaskView";
    static constexpr const char* UI_FILENAME = "ui/mask.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};
