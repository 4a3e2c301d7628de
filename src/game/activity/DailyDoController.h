#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

struct TabRequest;
struct BagUpdateRecord;
namespace ActivityProtocol {
class SC_DAILY_TARGET_INFO;
class SC_DAILY_TARGET_UPDATE;
} // namespace ActivityProtocol

// The daily must-do's packets and claims, the red-point sources of its entries, and the
// opening of the daily hub and of the stand-alone become-stronger window.
class DailyDoController : public Controller {
public:
    static constexpr std::string_view kModuleName = "DailyDoController";
    static constexpr std::string_view kDailyMainView = "DailyMainView";
    static constexpr std::string_view kFakeBeStrongView = "FakeBeStrongView";

    explicit DailyDoController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

protected:
    void onGameRestartedHandler() override;

private:
    void onOpenDailyDoView(const std::optional<TabRequest>& args);
    void onOpenFakeBeStrong(const std::optional<TabRequest>& args);
    void onReqGetAwardHandler(const int64_t& awardId);
    void onModuleOpenAdd(const std::vector<int64_t>& ids);
    void onDailyTargetInfo(const ActivityProtocol::SC_DAILY_TARGET_INFO& msg);
    void onDailyTargetUpdate(const ActivityProtocol::SC_DAILY_TARGET_UPDATE& msg);
    // Subscribes the red-point sources; the same subscription again is the same listener.
    void onMainUIFinish(const std::optional<bool>& isModeChange, const bool& fullScreen);
    // Hears any source's event, whatever it carries.
    void onCheckRed();
    void onBagUpdate(const BagUpdateRecord& record);
};
