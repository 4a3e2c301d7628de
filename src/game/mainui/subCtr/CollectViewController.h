#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/mainui/subCtr/SubUIBaseController.h"

// The gathering button: opened when the interaction service offers a gathering skill, fed with
// the role's channel of a gathering skill, closed when the channel stops.
class CollectViewController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "CollectViewController";
    static constexpr const char* kView = "CollectView";

    using SubUIBaseController::SubUIBaseController;
    void init() override;
    void listNotification() override;
    void onGameRestartedHandler() override;

    // The check flag: none counts as set.
    void showCollectView(int64_t skillId, bool isSingStart = false, std::optional<bool> isCheck = std::nullopt);
    void hideCollectView();

private:
    void listenRole();
    void onStartSing(const int64_t& skillId);
    void onStopSing();
    void onCloseAll();

    View* mParent = nullptr;
};
