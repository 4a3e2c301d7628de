#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/event/Event.h"

class PropsVo;

// Opens the bag window and the two exchange windows when asked, and runs the bag's checks
// once the HUD is built after each start, restart and reconnect.
class BagController : public Controller {
public:
    static constexpr std::string_view kModuleName = "BagController";
    explicit BagController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;
    void onGameRestartedHandler() override;

    // The tab asked for, else the main one; the parameter only with a tab asked for.
    void onOpenBagHandler(const std::optional<TabRequest>& request);
    void onOpenExchangeTavrinCoinViewHandler();
    void onOpenExchangeOptionalGiftViewHandler(const std::shared_ptr<const PropsVo>& item, int tipsSource);
    // One shot: takes itself off, then the full prompt and the red points.
    void onMainUIFinishHandler(const std::optional<bool>& isModeChange, bool isFullScreenOpen);
};
