#pragma once
#include <string_view>

#include "core/framework/View.h"

// The HUD's strip of pulsing tip icons, opened and closed by the HUD controller. Its layout
// holds the named widgets; the strip itself comes with the HUD's icon lines.
class MainBeatingIconView : public View {
public:
    GAME_VIEW(MainBeatingIconView, View);
    static constexpr std::string_view kModuleName = "MainBeatingIconView";
    static constexpr const char* UI_FILENAME = "ui/main/mainBeatingIcon.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};
