#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace ActivityProtocol {
class SC_ACTIVITY_TODAY_OPEN;
class SC_ACTIVITY_OPEN_STATE;
class SC_ACTIVITY_ADD_OPEN;
} // namespace ActivityProtocol

// The limited-time activities: feeds their model from the server, drives the preview's
// one-second step, opens the start notice when an activity starts, answers the HUD whether
// an entry may show, and routes a click to the activity's window, scene or contest flow.
class LimitActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "LimitActivityController";
    static constexpr int64_t kNoPrepareSceneText = 202075;
    static constexpr int64_t kTransferNotActivedText = 60134;

    explicit LimitActivityController(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

    // Running, its function unlocked, in a normal scene not banned for it, and its
    // configuration asks for an icon.
    bool isShowEnterIcon(int64_t id) const;
    // Its function unlocked, in a normal scene not banned for it, and a preview time above 0.
    bool isShowPerpareIcon(int64_t id) const;
    // The contests: signing up and not signed up, or running in the fight or betting stage.
    bool getIsSpeActivityShowIcon(int64_t id) const;
    // A click on an activity: from the HUD's entry, its list or the limited tab (`isIcon`),
    // or from the start notice.
    void linkToActivity(int64_t id, bool isIcon = false);
    // Opens the start notice for the activity, unless its rules hold it back.
    void checkIsShowNotifi(int64_t id);

    // Walks, by teleport, to the default teleport point of the map; says so when that point
    // is not activated. `needAlert` is the walk's own confirmation.
    void goToScene(int64_t mapId, bool needAlert = false);

    int64_t getLastNotifiId() const { return mLastNotifiId; }
    bool hasStepTimer() const { return mTimeId != 0; }

private:
    void onTodayOpenHandler(const ActivityProtocol::SC_ACTIVITY_TODAY_OPEN& msg);
    void onOpenStateHandler(const ActivityProtocol::SC_ACTIVITY_OPEN_STATE& msg);
    void onAddOpenHandler(const ActivityProtocol::SC_ACTIVITY_ADD_OPEN& msg);
    void onMainUIFinish(const std::optional<bool>& isModeChange, const bool& second);
    void onCloseLoadingView();
    void onSystemResetFive();
    void onModuleOpenAdd(const std::vector<int64_t>& functionIds);
    void onModuleOpenListUpdate();
    void onOneVsManyEnterBattle();
    void onThreeVsThreeEnterBattle();
    void onTabRedPoint(const bool& flag);
    void enterBattle(int64_t id);
    void step();
    void killStepTimer();

    // In a normal scene, or the contest's waiting scene for a prompt, not banned for it.
    bool isInAllowedScene(int64_t id, bool popUp) const;
    bool isShowNotifiView(int64_t id) const;
    bool getIsSpeActivityNotifi(int64_t id);
    void showNotifi(int64_t id);
    void goToCampScene(int64_t id);
    void operOneVsManyState(int64_t id, bool isIcon);
    void operThreeVsThreeState(int64_t id, bool isIcon);
    void openFunction(int64_t functionId);

    int64_t mLastNotifiId = 0;
    bool mIsStatusUpdate = false;
    bool mIsInitStates = false;
    bool mIsInitMainUI = false;
    bool mIsRemoveLoadView = false;
    int64_t mTimeId = 0;
};
