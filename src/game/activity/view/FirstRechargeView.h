#pragma once
#include <string_view>

#include "core/framework/View.h"

// The first-recharge offer window, as far as its claim asks: the claim button takes the first
// day reached and not yet claimed. Its content comes with the window.
class FirstRechargeView : public View {
public:
    GAME_VIEW(FirstRechargeView, View);
    static constexpr std::string_view kModuleName = "FirstRechargeView";
    static constexpr const char* UI_FILENAME = "ui/activity/firstRecharge.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

private:
    void onBtnCloseClick();
    void onBtnGetClick();
};
