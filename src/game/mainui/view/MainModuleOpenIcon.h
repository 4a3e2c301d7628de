#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Button;
class Label;
} // namespace engine

// The HUD's preview of the next function to unlock: its icon and the level it opens at. A tap
// opens the unlock preview; with nothing left to unlock it closes itself.
class MainModuleOpenIcon : public View {
public:
    GAME_VIEW(MainModuleOpenIcon, View);
    static constexpr std::string_view kModuleName = "MainModuleOpenIcon";
    static constexpr const char* UI_FILENAME = "ui/main/mainModuleOpen.ui";

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

private:
    void fill();
    void onClick();

    std::shared_ptr<engine::Button> mIcon;
    std::shared_ptr<engine::Label> mLabel;
    std::optional<int64_t> mCloseTimer;
};
