#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/common/Lifetime.h"
#include "game/singleBoss/PersonalBossController.h"

namespace HeartBossProtocol {
class SC_HEART_BOSS_INFO;
class SC_HEART_BOSS_EAT_EQUIP;
class SC_HEART_BOSS_BREAK_LEVEL;
class SC_HEART_BOSS_AUTO_EAT;
class SC_HEART_BOSS_EXP_UPDATE;
class SC_HEART_BOSS_RESULT;
} // namespace HeartBossProtocol
namespace BossProtocol {
class SC_BOSS_EXIT_PROMPT;
}

class DemonsManager;
struct BagUpdateRecord;
class EventSet;
class View;
struct PlotPlayEndRecord;
struct ViewTargetRecord;

// The heart demon's mode controller: turns the model's requests into packets after the
// client's checks, feeds the replies to the model, plays the first plot, holds the start
// countdown until it ends, finds the step's boss in the scene and leads a won or lost
// fight to its result window.
class DemonsController : public PersonalBossController {
public:
    static constexpr std::string_view kModuleName = "DemonsController";
    static constexpr std::string_view kLevUpView = "DemonsLevUpView";
    static constexpr std::string_view kStepUpView = "DemonsStepUpView";
    static constexpr std::string_view kCompleteView = "DemonsCompleteView";
    static constexpr std::string_view kFailView = "DemonsFailView";
    // The challenge item, one for a challenge once none is left.
    static constexpr int64_t kChallengeItem = 1033116;
    static constexpr double kSearchPeriod = 0.1;
    static constexpr double kResultDelay = 9;

    // What a request comes to: a toast, a two-button alert (its text and the number in its
    // placeholder) whose confirm sends, or a send at once.
    struct Decision {
        std::optional<int64_t> toast;
        std::optional<int64_t> alert;
        int64_t alertArg = 0;
        bool send = false;
        bool operator==(const Decision&) const = default;
    };
    // A step above the current one is refused; without challenges left one item is offered.
    static Decision decideChallenge(int step, int currentStep, int timesLeft, int64_t itemsHeld);
    // Nothing chosen is refused; orange or better asks first.
    static Decision decideDevour(size_t chosen, int64_t orangeOrBetter);

    explicit DemonsController(AppContext& ctx);
    ~DemonsController() override;

    // Empties the selection, then the bag handling.
    void loadingData() override;
    void enterBoss(std::optional<SceneConst::SceneType> pre) override;
    void exitBoss() override;
    // Also shows a pending result and opens the month-card window when asked.
    void openView(SceneConst::SceneType sceneType) override;
    void onExitBossHandler() override;
    void onHubClose() override;

    // For tests and leak checks.
    bool isSearchRunning() const { return mSearchTimer != 0; }
    bool hasResultDelay() const { return mResultDelay != 0; }
    bool hasPendingResult() const { return mPendingResult; }
    int64_t getHeldCountdown() const { return mHeldCountdown; }

private:
    struct HeldView {
        View* view = nullptr;
        LifetimeToken token;
        bool isOpen() const { return view != nullptr && !token.expired(); }
    };
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

    DemonsManager& model();

    void onBagChange();
    void onBagUpdate(const BagUpdateRecord& record);
    void onModuleOpenListUpdate();
    void onLevUpViewRequest();
    void onDupCdTime(const int64_t& time);
    void onRequestBossInfo();
    void onRequestBreakLev();
    void onRequestLevUp();
    void onRequestEnter(const std::optional<int>& step);
    void onRequestExit();
    void onOpenStepView();
    void onAutoDevour(const int& state);
    void onPickUpFinish();
    void onLeaveScene();
    void onPlotPlayEnd(const PlotPlayEndRecord& record);
    void onViewClose(const ViewTargetRecord& record);

    void onInfo(const HeartBossProtocol::SC_HEART_BOSS_INFO& msg);
    void onEatEquip(const HeartBossProtocol::SC_HEART_BOSS_EAT_EQUIP& msg);
    void onBreakLevel(const HeartBossProtocol::SC_HEART_BOSS_BREAK_LEVEL& msg);
    void onAutoEat(const HeartBossProtocol::SC_HEART_BOSS_AUTO_EAT& msg);
    void onExpUpdate(const HeartBossProtocol::SC_HEART_BOSS_EXP_UPDATE& msg);
    void onResult(const HeartBossProtocol::SC_HEART_BOSS_RESULT& msg);
    void onExitPrompt(const BossProtocol::SC_BOSS_EXIT_PROMPT& msg);

    bool isFirstPlotDue() const;
    void startSearch();
    void stopSearch();
    void searchTick();
    void startCountdown(int64_t time);
    void onCountdownEnd();
    void stopResultDelay();
    void showResult();
    void sendChallenge(int step);
    void sendDevour(const std::vector<int64_t>& ids);
    void openOnce(HeldView& held, std::string_view name);
    void closeIfOpen(HeldView& held, std::string_view name);
    void listenStay(bool on);

    std::vector<Removal> mLifeListeners;
    bool mStayListening = false;
    bool mPlotListening = false;
    HeldView mLevUp;
    HeldView mStepUp;
    HeldView mComplete;
    HeldView mFail;
    int64_t mSearchTimer = 0;
    int64_t mResultDelay = 0;
    bool mPendingResult = false;
    bool mPlotEnded = false;
    int64_t mHeldCountdown = 0;
    bool mModuleUpdateSeen = false;
};
