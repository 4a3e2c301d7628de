#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace InvestmentActivityProtocol {
class SC_LAY_BOSS_GOODS_INFO;
class SC_LAY_BOSS_GOODS_UPDATE;
class SC_TOWER_BOSS_GOODS_INFO;
class SC_TOWER_BOSS_GOODS_UPDATE;
class SC_LAY_BOSS_INVESTMENT_INFO;
class SC_TOWER_BOSS_INVESTMENT_INFO;
} // namespace InvestmentActivityProtocol
struct TabRequest;

// The investment plans' packets into the model, their claims out as requests, and the
// investment window with its token purchase dialog. The window counts as held from its
// opening to its UI_CLOSE; it is asked of the window manager, never kept.
class InvestmentActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "InvestmentActivityController";
    static constexpr std::string_view kView = "InvestmentActivityView";
    static constexpr std::string_view kBuyView = "BuyInvestmentView";

    explicit InvestmentActivityController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

protected:
    void onGameRestartedHandler() override;

private:
    // The unlock list and the role's rebirth level, heard again after a restart (the same
    // handler and owner is one listener).
    void registerListeners();

    void onLayBossGoodsInfo(const InvestmentActivityProtocol::SC_LAY_BOSS_GOODS_INFO& msg);
    void onLayBossGoodsUpdate(const InvestmentActivityProtocol::SC_LAY_BOSS_GOODS_UPDATE& msg);
    void onTowerBossGoodsInfo(const InvestmentActivityProtocol::SC_TOWER_BOSS_GOODS_INFO& msg);
    void onTowerBossGoodsUpdate(const InvestmentActivityProtocol::SC_TOWER_BOSS_GOODS_UPDATE& msg);
    void onLayBossInvestmentInfo(const InvestmentActivityProtocol::SC_LAY_BOSS_INVESTMENT_INFO& msg);
    void onTowerBossInvestmentInfo(const InvestmentActivityProtocol::SC_TOWER_BOSS_INVESTMENT_INFO& msg);

    void onOpenView(const std::optional<TabRequest>& request);
    void onOpenBuyView(const int& tabType);
    void onGetLayBossGift(const int64_t& id);
    void onGetTowerBossGift(const int64_t& id);

    void onModuleOpenAdd(const std::vector<int64_t>& ids);
    void onZhuanShengLevelChange();
    void checkPlans();
};
