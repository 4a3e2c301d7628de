#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "core/framework/ViewRef.h"

namespace ActivityProtocol {
class SC_FIRST_RECHARGE_STATUS;
}
class View;
struct ViewTargetRecord;

// The first-recharge offer's packets, its HUD icon, and its window: opened on request, at
// the first HUD after the first recharge, and when the function unlocks before any claim.
class FirstRechargeController : public Controller {
public:
    static constexpr std::string_view kModuleName = "FirstRechargeController";
    static constexpr std::string_view kView = "FirstRechargeView";
    explicit FirstRechargeController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

    // Shows the HUD icon while the offer is not finished, its function is unlocked and a
    // status arrived; answers whether it shows.
    bool checkIsShowEnterIcon();

protected:
    void onGameRestartedHandler() override;

private:
    void onStatusHandler(const ActivityProtocol::SC_FIRST_RECHARGE_STATUS& msg);
    void onOpenView(const std::optional<bool>& stopAutoTask);
    void onViewClose(const ViewTargetRecord& record);
    void onReqGetAward(const int64_t& day);
    void onModuleOpenAdd(const std::vector<int64_t>& ids);
    void onModuleOpenListUpdate();
    void onMainUIFinish(const std::optional<bool>& isModeChange, const bool& fullScreen);

    ViewRef<View> mView;
    bool mFirstMsg = true;
    bool mStopAutoTask = false;
    bool mAutoOpen = false;
};
