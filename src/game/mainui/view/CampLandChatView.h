#pragma once
#include <string_view>

#include "game/mainui/view/MainChatView.h"

// The chat strip over the territory map: the HUD's strip narrowed for the map, whose taps go to
// the territory-map guide while it asks the player to tap elsewhere.
class CampLandChatView : public MainChatView {
public:
    GAME_VIEW(CampLandChatView, MainChatView);
    static constexpr std::string_view kModuleName = "CampLandChatView";
    static constexpr const char* UI_FILENAME = "ui/main/mainChat.ui";

    using MainChatView::MainChatView;
    void configUI() override;
    void active(const ViewArgs& args) override { MainChatView::active(args); }
    bool deactive() override { return MainChatView::deactive(); }

    // The territory-map guide at a step that wants the tap elsewhere.
    static bool isGuiding(int64_t guideTid, int64_t stepId);

protected:
    void onClickChatAreaHandler() override;
};
