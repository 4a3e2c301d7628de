/*
 * Declares the controller between the activity centre's network messages, its model and its
 * window. The framework overrides set up the listeners, and the private handlers do the work when
 * a packet or event comes in.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "core/ui/TabDescriptor.h"

namespace ActivityCenterProtocol {
class SC_PAY_MONEY_GIFT_INFO;
class SC_PAY_MONEY;
} // namespace ActivityCenterProtocol

// The activity centre's packets into its model, the gift claim out as a request, and its
// window.
class ActivityCenterController : public Controller {
public:
    static constexpr std::string_view kModuleName = "ActivityCenterController";
    static constexpr std::string_view kView = "ActivityCenterMainView";

    explicit ActivityCenterController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

protected:
    void onGameRestartedHandler() override;

private:
    void registerListeners();
    void onSCMoneyGiftInfoHandler(const ActivityCenterProtocol::SC_PAY_MONEY_GIFT_INFO& msg);
    void onSCPayMoneyHandler(const ActivityCenterProtocol::SC_PAY_MONEY& msg);
    void onReqPayMoneyGift(const int64_t& giftId);
    void onOpenEnterViewHandler(const std::optional<TabDescriptor>& tab);
};
