#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/plot/PlotEvents.h"

namespace DupProtocol {
class SC_DUP_CLIENT_PLOT;
}

// The opening plots the server asks for inside a dungeon, one at a time: the castle's walk to
// an NPC and eight-line conversation in the letterbox, and the colosseum's scripted plot; each
// is reported with CS_DUP_CLIENT_PLOT when it is over.
class DupPlotCtroller : public Controller {
public:
    static constexpr std::string_view kModuleName = "DupPlotCtroller";
    static constexpr std::string_view kLetterboxView = "UpAndDownMaskView";
    // The castle conversation's lines, NPC or player in turn.
    static constexpr int64_t kFirstLine = 9174;
    static constexpr int kLineCount = 8;

    explicit DupPlotCtroller(AppContext& ctx) : Controller(ctx) {}

    bool isStarted() const { return mStarted; }
    int64_t npcTid() const { return mNpcTid; }
    int64_t plotId() const { return mPlotId; }

protected:
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onDupClientPlotHandler(const DupProtocol::SC_DUP_CLIENT_PLOT& msg);
    void start();
    void onEnterSceneSuccess();
    void playCastle();
    void onArriveNpc();
    void onCloseAllInteractive();
    void onCastleDialogEnd();
    void playColosseum();
    void onPlotPlayEnd(const PlotPlayEndRecord& end);
    void report();
    void clear();

    bool mStarted = false;
    int64_t mNpcTid = 0;
    int64_t mPlotId = 0;
    bool mWaitingScene = false;
    bool mWalking = false;
    bool mInputDisabled = false;
    bool mTalking = false;
    // The plot asked of the plot service; its end is the one waited for.
    std::optional<int64_t> mRequestedPlotId;
};
