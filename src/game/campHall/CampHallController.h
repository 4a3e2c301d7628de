#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/duplicate/DupStartCountdown.h"

namespace CampHallProtocol {
class SC_CAMP_ACTIVITY_STATUS;
class SC_CAMP_POST_INFO;
class SC_CAMP_POST_TASK;
class SC_CAMP_POST_UP;
class SC_DUP_NOBLE_REPORT;
class SC_DUP_NOBLE_TRACE;
class SC_CAMP_ITEM_INFO;
} // namespace CampHallProtocol
class CampHallManager;

// The faction hall and the personal rank over the wire: the rank, trial dungeon, hall notice
// and level-up item packets into the model; the promotion request, the trial exit and the
// auto-use switch out; the trial's start countdown and exit prompt; the promotion windows
// queued; the rank and hall red points kept up with the role and the bag.
class CampHallController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampHallController";
    // The windows it opens by name.
    static constexpr std::string_view kStepView = "CampStepView";
    static constexpr std::string_view kHallView = "CampHallView";
    static constexpr std::string_view kSelfInfoView = "CampSelfInfoView";
    static constexpr std::string_view kLevelUpPropsView = "CampLevelUpPropsView";
    static constexpr std::string_view kTabView = "CampHallTabView";
    static constexpr std::string_view kDupCompleteView = "CampStepDupCompleteView";
    static constexpr std::string_view kStepSuccessView = "CampStepSuccessView";
    static constexpr std::string_view kSubStepSuccessView = "CampSubStepSuccessView";
    static constexpr int64_t kExitAskText = 70061;
    static constexpr int64_t kHallLockedText = 70081;

    explicit CampHallController(AppContext& ctx) : Controller(ctx), mCountdown(ctx) {}

    // Whether the role is held for the trial's start countdown.
    bool isCountdownLocked() const { return mCountdown.isHolding(); }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    // A reconnection keeps the model: only the role listeners are placed again.
    void onReconnectedHandler() override;
    void onGameRestartedHandler() override;

private:
    CampHallManager& model();
    void registerRoleEvents();

    void onOpenFuncView(const int64_t& type);
    void onCommonExit();
    void onDupSceneEnter(const std::optional<int>& type);
    void onDupSceneExit(const std::optional<int>& type);
    void onDupSceneExitOpenView(const std::optional<int>& type);
    void onDupCdTime(const int64_t& seconds);
    void onOpenStepView();
    void onOpenHallView();
    void onLevelUpPropsView();

    void onOpenSelfCampView();
    void onStepExitScene();
    void onStepUp();
    void onOpenLevelUpPropsView();
    void onSetAutoUseProps(const int& state);

    void onRoleChange();
    void onBagChange();

    void onActivityStatus(const CampHallProtocol::SC_CAMP_ACTIVITY_STATUS& msg);
    void onPostInfo(const CampHallProtocol::SC_CAMP_POST_INFO& msg);
    void onPostTask(const CampHallProtocol::SC_CAMP_POST_TASK& msg);
    void onPostUp(const CampHallProtocol::SC_CAMP_POST_UP& msg);
    void onNobleReport(const CampHallProtocol::SC_DUP_NOBLE_REPORT& msg);
    void onNobleTrace(const CampHallProtocol::SC_DUP_NOBLE_TRACE& msg);
    void onItemInfo(const CampHallProtocol::SC_CAMP_ITEM_INFO& msg);

    void sendExit();

    bool mCdListening = false;
    DupStartCountdown mCountdown;
};
