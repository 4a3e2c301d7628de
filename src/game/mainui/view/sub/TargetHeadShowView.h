#pragma once
#include <string_view>

#include "core/framework/View.h"

// A placeholder under the registry name the HUD's mode lists open and close: its layout holds
// its root only and it does nothing, until the panel itself takes its place.
class TargetHeadShowView : public View {
public:
    GAME_VIEW(TargetHeadShowView, View);
    static constexpr std::string_view kModuleName = "TargetHeadShowView";
    static constexpr const char* UI_FILENAME = "ui/main/targetHead.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};
