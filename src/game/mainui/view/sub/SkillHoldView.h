#pragma once
#include <string_view>

#include "core/framework/View.h"

// A placeholder under the registry name the HUD's mode lists open and close: its layout holds
// its root only and it does nothing, until the panel itself takes its place.
class SkillHoldView : public View {
public:
    GAME_VIEW(SkillHoldView, View);
    static constexpr std::string_view kModuleName = "SkillHoldView";
    static constexpr const char* UI_FILENAME = "ui/main/skillHold.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};
