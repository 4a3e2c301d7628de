/*
 * Declares the controller that stands between the server's event packets, the event bus and the
 * windows. Private handlers take one message type apiece from the protocol, or the payload of an
 * open or claim event. The three overridden framework hooks are the public way in, so other code
 * reaches the handlers through messages and events and not by direct calls.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace SevenDayActivityProtocol {
// Forward declarations are enough because the handlers take messages by const reference; code that
// reads a message's fields needs the generated protobuf header.
class SC_SEVEN_DAY_ACTIVITY;
class SC_SEVEN_DAY_ZUNXIANG_BUY;
class SC_SEVEN_DAY_TASK_UPDATE;
class SC_SEVEN_DAY_PROGRESS;
class SC_SEVEN_DAY_CHARGE_GIFT_UDPATE;
class SC_SEVEN_DAY_PROGRESS_UPDATE;
class SC_SEVEN_DAY_TAKE_FREE_30_GIFT;
class SC_SEVEN_DAY_TOTAL_CHARGE_UPDATE;
class SC_SEVEN_DAY_ORDER_UPDATE;
} // namespace SevenDayActivityProtocol
// TabRequest may stay incomplete even inside std::optional, since a reference parameter in a
// declaration does not instantiate the template.
struct TabRequest;
struct SevenDayGiftRecord;

// The seven-day event's packets into the model, its claims out as requests, and its windows.
// The seven-day window counts as held from its opening to its UI_CLOSE; it is always asked of
// the window manager, never kept.
class SevenDayActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "SevenDayActivityController";
    static constexpr std::string_view kView = "SevenDayActivityView";
    static constexpr std::string_view kAwardView = "CumulativeAwardView";
    static constexpr std::string_view kPromptView = "SevenPromptView";
    static constexpr std::string_view kBuyOrderView = "SevenBuyOrderView";
    static constexpr std::string_view kBuyPrivilegeView = "SevenBuyPrivilegeView";
    static constexpr std::string_view kPrivilegeGetView = "SevenActivityPrivilegeGetView";

    explicit SevenDayActivityController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

protected:
    void onGameRestartedHandler() override;

private:
    void onActivity(const SevenDayActivityProtocol::SC_SEVEN_DAY_ACTIVITY& msg);
    void onPrivilegeBought(const SevenDayActivityProtocol::SC_SEVEN_DAY_ZUNXIANG_BUY& msg);
    void onTaskUpdate(const SevenDayActivityProtocol::SC_SEVEN_DAY_TASK_UPDATE& msg);
    void onProgress(const SevenDayActivityProtocol::SC_SEVEN_DAY_PROGRESS& msg);
    void onChargeGiftUpdate(const SevenDayActivityProtocol::SC_SEVEN_DAY_CHARGE_GIFT_UDPATE& msg);
    void onProgressGiftUpdate(const SevenDayActivityProtocol::SC_SEVEN_DAY_PROGRESS_UPDATE& msg);
    void onFree30Gift(const SevenDayActivityProtocol::SC_SEVEN_DAY_TAKE_FREE_30_GIFT& msg);
    void onTotalChargeUpdate(const SevenDayActivityProtocol::SC_SEVEN_DAY_TOTAL_CHARGE_UPDATE& msg);
    void onOrderUpdate(const SevenDayActivityProtocol::SC_SEVEN_DAY_ORDER_UPDATE& msg);

    void onOpenView(const std::optional<TabRequest>& request);
    void onOpenAwardView();
    // The gift record travels as the payload of OPEN_SEVEN_PROMPT_VIEW, so the parameter type must
    // match that event's.
    void onOpenPromptView(const SevenDayGiftRecord& gift);
    void onOpenBuyOrderView();
    void onOpenPrivilegeGetView();

    void onGetTaskGift(const int64_t& taskId);
    void onGetFree30Gift();
    void onGetFreeGift();
    void onGetProgressGift(const int64_t& id);
    void onGetOrderGift(const int64_t& id);
    void onBuyOrder();
    void onGetWeapon();
    // The matching id is raised by the model's local event REQ_GET_RECHARGE_AWARD, unlike the
    // claims above, which have global events.
    void onGetRechargeAward(const int64_t& id);

    void onActivityUpdate();
    void onModuleOpenAdd(const std::vector<int64_t>& ids);
};
