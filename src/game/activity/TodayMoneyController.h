#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"

// The daily first recharge: opens its window on request (on the second tier for the argument
// 2) and hears the claim request, which has no packet yet.
class TodayMoneyController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TodayMoneyController";
    static constexpr std::string_view kView = "DayFirstRechargeView";
    explicit TodayMoneyController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;

private:
    void onOpenView(const std::optional<int64_t>& tier);
    void onReqGetAward(const int64_t& id);

    bool mToldNoPacket = false;
};
