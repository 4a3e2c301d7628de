#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/holidayActivity/model/vo/CustomGiftVo.h"

namespace HolidayActivityProtocol {
class SC_HOLIDAY_ACTIVITY_INFO;
class SC_DIY_AWARD_ACTIVITY;
class SC_DIY_AWARD_CHOOSE;
} // namespace HolidayActivityProtocol
struct TabRequest;

// The holiday event's packets into its model, the custom gift pack's requests out, the holiday
// window and the choice dialog. Every holiday info that lists the custom gift pack asks for its
// rows, also while the window is closed. The window is asked of the window manager, never kept.
class HolidayActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "HolidayActivityController";
    static constexpr std::string_view kView = "HolidayActivityView";
    static constexpr std::string_view kChooseView = "CustomGiftChooseView";

    explicit HolidayActivityController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

    // Opens the window on its default tab; the debug tools call it too.
    void onOpenViewHandler();
    // Opens the window, on the request's tab when it names one.
    void openView(const std::optional<TabRequest>& request);
    void sendDiyAwardActivityInfo();

protected:
    void onGameRestartedHandler() override;

private:
    void registerListeners();
    void onActivityInfoUpdateHandler();
    void onHoliDayActivityInfoHandler(const HolidayActivityProtocol::SC_HOLIDAY_ACTIVITY_INFO& msg);
    void onDiyAwardActivityHandler(const HolidayActivityProtocol::SC_DIY_AWARD_ACTIVITY& msg);
    void onDiyAwardChooseHandler(const HolidayActivityProtocol::SC_DIY_AWARD_CHOOSE& msg);
    void onSendDiyAwardChooseHandler(const int64_t& rowId);
    void onSendDiyAwardChooseConFirmHandler(const int64_t& rowId, const std::array<ItemRecord, 3>& chosen);
    void onSendDiyAwardCFreeGetHandler(const int64_t& rowId);
};
