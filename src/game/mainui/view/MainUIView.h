#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

// The HUD's root window, as far as it is used so far: the layer that flying icons fly on.
class MainUIView : public View {
public:
    GAME_VIEW(MainUIView, View);
    static constexpr std::string_view kModuleName = "MainUIView";
    static constexpr const char* UI_FILENAME = "ui/main/mainUI.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    std::optional<int> getFightUpType() override;

    const std::shared_ptr<engine::Widget>& getFlyIconArea() const { return mFlyIconArea; }

private:
    std::shared_ptr<engine::Widget> mFlyIconArea;
};
