#pragma once
#include <string_view>

#include "core/framework/View.h"

// The logo screen; its layout root fades as a whole.
class LogoView : public View {
public:
    GAME_VIEW(LogoView, View);
    static constexpr std::string_view kModuleName = "LogoView";
    static constexpr const char* UI_FILENAME = "ui/logo.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // A fade-out of the layout root over the seconds given.
    void runAction(double fadeTime);
    // Stops every action on the layout root.
    void stopAction();
};
