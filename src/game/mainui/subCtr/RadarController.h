/*
 * Declares one controller for three HUD views that are opened and closed separately. Only the
 * radar uses the inherited open(); the other two have methods of their own, so opening the radar
 * does not bring them along.
 */
#pragma once
#include <string_view>

#include "game/mainui/subCtr/SubUIBaseController.h"

// The radar, the chat strip and the left icon column, by name.
class RadarController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "RadarController";
    static constexpr const char* kView = "RadarView";
    static constexpr const char* kChatView = "MainChatView";
    static constexpr const char* kLeftTopIcon = "MainLeftTopIcon";

    using SubUIBaseController::SubUIBaseController;
    void open(View* parent) override;
    void close();
    void openMainChatView(View* parent);
    void closeMainChatView();
    void openMainLeftTopIcon(View* parent);
    void closeMainLeftTopIcon();
};
