#pragma once
#include <string_view>

#include "game/mainui/view/MainChatView.h"

// The chat strip of the faction hall: the HUD's strip, narrowed to the hall's corner. The hall
// window opens and closes it by name as its child.
class CampHallChatView : public MainChatView {
public:
    GAME_VIEW(CampHallChatView, MainChatView);
    static constexpr std::string_view kModuleName = "CampHallChatView";
    static constexpr const char* UI_FILENAME = "ui/main/mainChat.ui";

    using MainChatView::MainChatView;
    void configUI() override;
    void active(const ViewArgs& args) override { MainChatView::active(args); }
    bool deactive() override { return MainChatView::deactive(); }
};
