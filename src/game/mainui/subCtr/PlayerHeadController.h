#pragma once
#include <string_view>

#include "game/mainui/subCtr/SubUIBaseController.h"

// The player head and the bottom bar; relays the boss-watch mark to the head.
class PlayerHeadController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "PlayerHeadController";
    static constexpr const char* kView = "PlayerHeadView";
    static constexpr const char* kBottomView = "MainBottomView";

    using SubUIBaseController::SubUIBaseController;
    void listNotification() override;
    void open(View* parent) override;
    void openMainBottomView(View* parent);
    void closeMainBottomView();

private:
    void onWatchBossBorn(const bool& show);
};
