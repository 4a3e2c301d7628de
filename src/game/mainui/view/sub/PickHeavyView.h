#pragma once
#include <string_view>

#include "core/framework/View.h"

// The HUD's put-down button, shown while the own role carries a heavy object.
class PickHeavyView : public View {
public:
    GAME_VIEW(PickHeavyView, View);
    static constexpr std::string_view kModuleName = "PickHeavyView";
    static constexpr const char* UI_FILENAME = "ui/main/pickHeavy.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void bindAllEvents() override;
    // Asks once per click; the carrying itself is ended elsewhere.
    void onClickPickHeavyBtnHandler();
};
