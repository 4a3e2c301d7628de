#pragma once
#include <string_view>

#include "core/framework/View.h"

// A placeholder under the registry name the HUD's mode lists open and close, until the player
// head itself takes its place: its layout holds its root and the boss-warning button only.
class PlayerHeadView : public View {
public:
    GAME_VIEW(PlayerHeadView, View);
    static constexpr std::string_view kModuleName = "PlayerHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/playerHead.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    // The boss-warning button stays hidden, whatever the flag.
    void showOrHideWatchBossBornIcon(bool show);
};
