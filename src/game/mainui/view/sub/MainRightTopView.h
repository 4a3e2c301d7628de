#pragma once
#include <string_view>
#include "core/framework/View.h"

// The expanded main menu, opened under the HUD root. Its menu comes with the HUD.
class MainRightTopView : public View {
public:
    GAME_VIEW(MainRightTopView, View);
    static constexpr std::string_view kModuleName = "MainRightTopView";
    static constexpr const char* UI_FILENAME = "ui/main/mainRightTop.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};
