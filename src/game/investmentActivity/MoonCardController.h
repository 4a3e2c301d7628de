/*
 * Declares the controller that links the month card, wish and offer packets to their model. The
 * public request methods are for the tabs to call, while packet, event and unlock handlers are
 * private and reached only through the listeners set up in the three registration overrides. There
 * are no data members, so whatever a packet brings must be stored in the model or handed on.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace MoonCardProtocol {
// Forward declarations are enough because the handlers take packets by const reference. The
// generated protobuf header is then needed only in the source file.
class SC_MONTH_CARD_ALL_INFO;
class SC_MONTH_CARD_OPEN;
class SC_MONTH_CARD_INFO;
class SC_MONTH_CARD_UPDATE;
class SC_WISH_INFO;
class SC_WEEK_PREFERENTIAL_INFO;
class SC_WEEK_PREFERENTIAL_UPDATE;
class SC_MON_PREFERENTIAL_INFO;
class SC_MON_PREFERENTIAL_UPDATE;
class SC_FLASH_SALE_PREFERENTIAL_INFO;
class SC_FLASH_SALE_PREFERENTIAL_UPDATE;
class SC_PREFERENTIAL_ODD_TIME;
} // namespace MoonCardProtocol

// The month cards', the blessing wish's and the offers' packets into the model, and the
// requests of their tabs.
class MoonCardController : public Controller {
public:
    static constexpr std::string_view kModuleName = "MoonCardController";
    // The letter shown when a card is opened.
    static constexpr std::string_view kLetterView = "MoonCardLetterView";

    explicit MoonCardController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

    // Requests of the tabs.
    void onReqMoonCardGiftTake(int cardType);
    void onReqWishInfo();
    void onReqMakeAWish();

protected:
    // Ends the old session's data by resetting the model.
    void onGameRestartedHandler() override;

private:
    // The parameter type of each handler below decides which packet it receives, so changing one
    // changes what it listens to.
    void onMonthCardAllInfo(const MoonCardProtocol::SC_MONTH_CARD_ALL_INFO& msg);
    void onMonthCardOpen(const MoonCardProtocol::SC_MONTH_CARD_OPEN& msg);
    void onMonthCardInfo(const MoonCardProtocol::SC_MONTH_CARD_INFO& msg);
    void onMonthCardUpdate(const MoonCardProtocol::SC_MONTH_CARD_UPDATE& msg);
    void onWishInfo(const MoonCardProtocol::SC_WISH_INFO& msg);
    void onWeekInfo(const MoonCardProtocol::SC_WEEK_PREFERENTIAL_INFO& msg);
    void onWeekUpdate(const MoonCardProtocol::SC_WEEK_PREFERENTIAL_UPDATE& msg);
    void onMoonInfo(const MoonCardProtocol::SC_MON_PREFERENTIAL_INFO& msg);
    void onMoonUpdate(const MoonCardProtocol::SC_MON_PREFERENTIAL_UPDATE& msg);
    void onFlashInfo(const MoonCardProtocol::SC_FLASH_SALE_PREFERENTIAL_INFO& msg);
    void onFlashUpdate(const MoonCardProtocol::SC_FLASH_SALE_PREFERENTIAL_UPDATE& msg);
    void onOddTime(const MoonCardProtocol::SC_PREFERENTIAL_ODD_TIME& msg);

    // Answers a global event rather than a packet, and sends a request that carries no fields.
    void onPreferentialTimeSend();
    // The parameter is there to fit the event's signature; the ids are not read.
    void onModuleOpenAdd(const std::vector<int64_t>& ids);
    void onModuleOpenListUpdate();
};
