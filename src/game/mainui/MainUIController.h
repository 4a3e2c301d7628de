#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "core/framework/Controller.h"
#include "game/common/MainUIConst.h"
#include "game/guide/ExitParams.h"
#include "game/mainui/MainuiEvents.h"

class SceneTypeManager;
class MainUIView;

// The HUD's controller: on every scene entry it opens the root and the notice views and the
// views of the scene's mode under the root, and keeps that set right while the scene lasts
// (full-screen windows, transformations, heavy objects, the faction boss, the campfire party,
// spectating), and shows the counter-attack prompt and the fight warnings under the root. It
// holds no view: the root and the notice view are looked up by name.
class MainUIController : public Controller {
public:
    static constexpr std::string_view kModuleName = "MainUIController";
    using ShowMode = MainUIConst::ShowMode;
    static constexpr const char* kMainView = "MainUIView";
    static constexpr const char* kNoticeView = "MainNoticeView";
    static constexpr const char* kBeatingIconView = "MainBeatingIconView";
    static constexpr const char* kRightTopView = "MainRightTopView";
    static constexpr const char* kPlayerHeadView = "PlayerHeadView";
    static constexpr const char* kTaskShowDisView = "MainTaskShowDisView";
    static constexpr const char* kUpAndDownMaskView = "UpAndDownMaskView";
    // The drops flying into the temporary bag, and their landing.
    static constexpr int64_t kDropFlyEffect = 2220;
    static constexpr int64_t kDropFinishEffect = 2221;

    explicit MainUIController(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;
    void onGameRestartedHandler() override;
    void onReconnectedHandler() override { onGameRestartedHandler(); }

    // What decides the replacements of a mode's views.
    struct RoleFacts {
        int64_t makeUpId = 0;
        bool pickHeavy = false;
        bool campBoss = false;
        bool partyLiving = false;
    };
    // The mode of the scene the scene types answer for; the first test that holds wins.
    static ShowMode modeBySceneType(const SceneTypeManager& sceneType);
    // The mode's ordered views with at most one replacement map applied.
    static std::vector<std::string> effectiveList(const MainUIConst::ShowListSet& set, const RoleFacts& facts);

    // The HUD's root view while it is open; null before the HUD has been opened.
    View* getView() const;
    MainUIView* getMainView() const;
    bool getDynamicViewShow(std::string_view viewName);
    // Only valid while the root view is open.
    bool getMainIsVisible() const;
    std::vector<std::string> getCurModeShowList(ShowMode mode);
    bool getCurModeShowListContainsByViewName(std::string_view viewName);
    void onCloseModeViewHandler(ShowMode mode);

    // The registrations of one scene, for tests and leak checks.
    bool inScene() const { return mInScene; }

private:
    RoleFacts roleFacts() const;
    const MainUIConst::ShowListSet& showList(ShowMode mode);
    void buildModeViews(std::optional<ShowMode> lastMode, std::optional<ShowMode> curMode,
                        std::optional<bool> isModeChange);
    void closeReplacedViews();
    void openRootViews();
    void hideGuideViews(bool closeDirectly);
    void registerSceneHandlers();
    void removeSceneHandlers();

    // At creation.
    void onEnterSceneHandler();
    void onSetMainMenuRedPoint(const int64_t& functionId, const bool& state);
    void onCommonExitInfo(const std::optional<ExitParams>& params);
    void onShowUpAndDownMask();
    void onHideUpAndDownMask();
    // The counter-attack prompt under the root view follows the offered player.
    void onTipTargetChange();
    void onShowFightWarn(const std::string& text, const int64_t& remainingMs);
    // Per scene.
    void onSpecialStateChange();
    void onPetRelive(const int64_t& petTid);
    void onPetDead(const int64_t& petTid);
    void onMainHide();
    void onMainShow();
    void onShowChatGroup();
    void onHideChatGroup();
    void onShowRightGroup();
    void onHideRightGroup();
    void onHideRightTopView();
    void onHidePlayerView();
    void onFlyProps(const FlyPropsRecord& record);
    void onFlyEffect(const FlyEffectRecord& record);
    void onPlayFinishTaskEffect();
    void onPlayCampQuestion();
    void onModeChange(const ShowMode& previous, const ShowMode& next);
    void onWatchUpdate();
    // From entry on.
    void onLeaveScene();
    void onTempBagDrop(const std::vector<TempBagDrop>& drops);
    void onHideNotice();
    void onShowNotice();
    void onShowTaskDis(const SubTaskVo& subData, const int64_t& taskId);
    void onCloseModeView(const ShowMode& mode);

    void showGroup(ShowMode group, const EventName<>& after);
    void hideGroup(ShowMode group);

    bool mInScene = false;
    bool mLastingRegistered = false;
};
