#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/framework/Controller.h"
#include "core/global/CoreEvents.h"
#include "game/duplicate/DupEvents.h"

namespace DupProtocol {
class SC_DUP_CHECK;
class SC_DUP_APPLY;
class SC_DUP_INFO;
class SC_DUP_CD_TIME;
class SC_DUP_STAR_PUSH;
class SC_DUP_TEMPORARY_PACKET;
class SC_DUP_REPORT;
class SC_DUP_EXIT_PROMPT;
class SC_DUP_PLAYER_PLOT;
} // namespace DupProtocol
class View;
class DupPlotVo;

// The flow every dungeon shares: the entry check and application with a toast for each
// refusal, what the server announces inside a dungeon (stored in DupMainManager), the scene
// changes into and out of dungeons told as global events, the start countdown window, the
// exit, sweep, reset and relive requests, dialogue triggers and dungeon plots with their
// reports, and the warnings when the growth dungeon's egg is attacked.
class DupMainController : public Controller {
public:
    static constexpr std::string_view kModuleName = "DupMainController";
    static constexpr std::string_view kOddTimeView = "DupOddTimeNotifiView";
    static constexpr std::string_view kMiddleDialogView = "MiddleDialogView";
    static constexpr std::string_view kCommonExitView = "CommonExitView";
    // The scene's exit trigger that a dungeon portal item fires.
    static constexpr int64_t kPortalExitTrigger = 94;
    // An egg at or below this share of its health is about to break.
    static constexpr int64_t kEggDestroyPercent = 10;

    explicit DupMainController(AppContext& ctx) : Controller(ctx) {}

    // Shows the plot's lines in the lower middle of the screen; when they are over reports
    // the plot with the trigger id `posId`.
    void onShowMiddleDialogView(const DupPlotVo& dupPlotVo, int64_t posId);

    // Plays the first queued plot that has a record, if any.
    void playNextPlot();

    // The countdown and middle dialogue windows held, null when none.
    View* getOddTimeView() const;
    View* getMiddleDialogView() const;
    // The type of the dungeon last left; none until one was left with a known type.
    std::optional<int> getLastDupType() const { return mLastDupType; }

    // The language id of a refusal result; none for 0 and results outside 1 to 12.
    static std::optional<int64_t> refusalText(int64_t result);

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onRequestEnterDup(int64_t dupId, int enterType);
    void onLeaveScene();
    void onEnterSceneSuccess();
    void onOddTimeView(const OddTimeRequest& request);
    void onCancelOddTime();
    void onCommonExit();
    void onRequestCommonExit();
    void onOpenDupProps(int64_t itemTid);
    void onDupRebird();
    void onDupSweep(int64_t dupId, int type, int autoResolve, const std::optional<bool>& isInDup);
    void onDupReset(const std::vector<int64_t>& list, int dupType);
    void onEnterDialogTrigger(const DialogueId& dialogueId, int64_t triggerId);
    void onLeaveDialogTrigger() {}
    void onEggHpChange(const EggHpChange& change);

    void onDupCheckHandler(const DupProtocol::SC_DUP_CHECK& msg);
    void onDupApplyHandler(const DupProtocol::SC_DUP_APPLY& msg);
    void onDupInfoHandler(const DupProtocol::SC_DUP_INFO& msg);
    void onDupCdTimeHandler(const DupProtocol::SC_DUP_CD_TIME& msg);
    void onDupStarPushHandler(const DupProtocol::SC_DUP_STAR_PUSH& msg);
    void onDupTemporaryPacketHandler(const DupProtocol::SC_DUP_TEMPORARY_PACKET& msg);
    void onDupReportHandler(const DupProtocol::SC_DUP_REPORT& msg);
    void onDupExitPromptHandler(const DupProtocol::SC_DUP_EXIT_PROMPT& msg);
    void onDupPlayerPlotHandler(const DupProtocol::SC_DUP_PLAYER_PLOT& msg);

    // A window the controller opened and holds until it reports closing.
    struct HeldView {
        View* view = nullptr;
        LifetimeToken token;
        View* get() const;
    };
    View* openHeld(HeldView& held, std::string_view name);
    void onHeldViewClose(const ViewTargetRecord& record);
    static void closeHeld(const HeldView& held);
    void showRefusal(int64_t result);
    void sendExit();
    void sendClientTrigger(int64_t triggerId, int64_t plotId);
    int64_t curSceneTid() const;

    // Whether the scene entered last was a dungeon scene; false at start-up and after a
    // restart.
    bool mPreSceneIsDup = false;
    std::optional<int> mLastDupType;
    bool mFirstEggChange = true;
    HeldView mOddTimeView;
    HeldView mMiddleDialogView;
    // Plots sent while no presenter listens, logged once each.
    std::set<int64_t> mUnshownPlots;
};
