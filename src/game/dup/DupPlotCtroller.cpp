/*
 * Plays a plot the server asks for and answers once it has ended. The message stores the NPC and
 * plot ids, and start either waits for the scene or picks the castle or the colosseum route. The
 * castle goes from the walk through onArriveNpc to the end of the dialogue; the colosseum asks for
 * a plot by event and waits for the end with the same id. Both finish in report, which sends the
 * ids and then clears the state. The flags keep a step from running twice and tell clear what to
 * undo.
 */
#include "game/dup/DupPlotCtroller.h"

#include <vector>

#include "DupProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/common/DialogLine.h"
#include "game/common/HudEvents.h"
#include "game/common/UpAndDownMaskView.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/move/MoveUtil.h"
#include "game/plot/PlotEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

namespace DupP = DupProtocol;

// Who speaks each line of the castle conversation.
constexpr bool kNpcSpeaks[DupPlotCtroller::kLineCount] = {true, false, true, true, false, true, true, false};

// The lookup goes from template id to scene id to actor and gives null when the NPC has no entry
// in the scene. It is repeated at each use instead of kept, as the actor may have left since.
Livething* npcActor(AppContext& ctx, int64_t npcTid) {
    auto& scene = ctx.modules().get<SceneManager>();
    const LivethingVo* npc = scene.getNpcVoByTid(npcTid, LivethingConst::Npc);
    return npc ? scene.getLivethingByID(npc->getID(), LivethingConst::Npc) : nullptr;
}

} // namespace

void DupPlotCtroller::registerMsgHandler() { addMsgListener<&DupPlotCtroller::onDupClientPlotHandler>(); }

void DupPlotCtroller::onGameRestartedHandler() { clear(); }

void DupPlotCtroller::onDupClientPlotHandler(const DupP::SC_DUP_CLIENT_PLOT& msg) {
    mNpcTid = msg.npc_id();
    mPlotId = msg.plot_id();
    start();
}

void DupPlotCtroller::start() {
    // Before the scene is ready the ids stay in the members and one handler is registered, however
    // many messages come; onEnterSceneSuccess then calls start again with the latest ids.
    if (ctx().gameManager().getGameState() < GameState::ENTER_SCENE_SUCCESS) {
        if (!mWaitingScene) {
            mWaitingScene = true;
            addGlobalEventHandler<&DupPlotCtroller::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
        }
        return;
    }
    if (mPlotId == DupConst::DupPlotID::Castle) {
        if (mNpcTid > 0 && !mStarted) {
            mStarted = true;
            playCastle();
        }
    } else if (mPlotId > 0 && ctx().modules().get<SceneTypeManager>().isInColosseumDupScene()) {
        if (!mStarted) {
            mStarted = true;
            playColosseum();
        }
    }
}

void DupPlotCtroller::onEnterSceneSuccess() {
    mWaitingScene = false;
    removeGlobalEventHandler<&DupPlotCtroller::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    start();
}

// The castle.

void DupPlotCtroller::playCastle() {
    if (!npcActor(ctx(), mNpcTid)) {
        // Reporting a plot never shown would tell the server something false: it stays
        // started until a restart.
        log_warn("castle plot: the NPC of template", mNpcTid, "is not in the scene; nothing is shown");
        return;
    }
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    ctx().game().input().setEnable(false);
    mInputDisabled = true;
    // Set before the walk is asked for, so an arrival reported from inside the call would still
    // pass the check in onArriveNpc.
    mWalking = true;
    const int64_t scene = ctx().modules().get<SceneManager>().curSceneTid();
    if (!MoveUtil::moveToNPC(ctx(), scene, mNpcTid, &DupPlotCtroller::onArriveNpc, this)) {
        // The walk cannot start: input comes back rather than staying off for good.
        log_warn("castle plot: the walk to the NPC of template", mNpcTid, "cannot start");
        mWalking = false;
        mInputDisabled = false;
        ctx().game().input().setEnable(true);
    }
}

void DupPlotCtroller::onArriveNpc() {
    if (!mWalking) {
        return;
    }
    mWalking = false;
    std::vector<DialogLine> lines;
    // Pairs line i with text id 9174 + i, so the texts run from 9174 to 9181; kNpcSpeaks needs one
    // entry for each of them.
    for (int i = 0; i < kLineCount; ++i) {
        lines.push_back(DialogLine{kNpcSpeaks[i], LanguageUtil::getLanguage(kFirstLine + i)});
    }
    mTalking = true;
    View* view = ctx().game().ui().open(kLetterboxView);
    if (auto* letterbox = dynamic_cast<UpAndDownMaskView*>(view)) {
        OwnerCallBack end(&DupPlotCtroller::onCastleDialogEnd, this);
        letterbox->startDialog(mNpcTid, std::move(lines), [end] { end(); });
    }
    if (Livething* npc = npcActor(ctx(), mNpcTid)) {
        npc->getVo().setViewMask(LivethingConst::ViewMask::SelectNpc);
    }
    mInputDisabled = false;
    ctx().game().input().setEnable(true);
    addGlobalEventHandler<&DupPlotCtroller::onCloseAllInteractive>(Event::CLOSE_ALL_THING_INTERACTIVE_VIEW);
    // With no letterbox there is no end to wait for, so the plot is ended and reported at once.
    // This comes last, so that clear also removes the handler added just above.
    if (!view) {
        onCastleDialogEnd();
    }
}

void DupPlotCtroller::onCloseAllInteractive() {
    removeGlobalEventHandler<&DupPlotCtroller::onCloseAllInteractive>(Event::CLOSE_ALL_THING_INTERACTIVE_VIEW);
    ctx().game().ui().close(kLetterboxView);
}

void DupPlotCtroller::onCastleDialogEnd() {
    // Ignores a second end, so one conversation sends one report.
    if (!mTalking) {
        return;
    }
    mTalking = false;
    Livething* npc = npcActor(ctx(), mNpcTid);
    if (npc && npc->isActived()) {
        npc->getVo().setViewMask(LivethingConst::ViewMask::Npc);
    }
    report();
}

// The colosseum.

void DupPlotCtroller::playColosseum() {
    // The id and the handler are in place before the event goes out, so an end raised during the
    // dispatch is not missed.
    mRequestedPlotId = mPlotId;
    addGlobalEventHandler<&DupPlotCtroller::onPlotPlayEnd>(Event::PLOT_PLAY_END);
    dispatchGlobalEvent(Event::REQUEST_PLOT_PLAY, mPlotId);
}

void DupPlotCtroller::onPlotPlayEnd(const PlotPlayEndRecord& end) {
    // The ends of other plots are not this one's.
    if (!mRequestedPlotId || end.plotId != *mRequestedPlotId) {
        return;
    }
    report();
}

void DupPlotCtroller::report() {
    DupP::CS_DUP_CLIENT_PLOT out;
    // The dungeon id is left unset when none is known. Sending comes before clear, which zeroes
    // the ids used here.
    if (std::optional<int64_t> dupId = ctx().modules().get<DupMainManager>().getCurDupData().id) {
        out.set_dup_id(*dupId);
    }
    out.set_plot_id(mPlotId);
    out.set_npc_id(mNpcTid);
    sendNetMsg(out);
    clear();
}

void DupPlotCtroller::clear() {
    removeGlobalEventHandler<&DupPlotCtroller::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    removeGlobalEventHandler<&DupPlotCtroller::onCloseAllInteractive>(Event::CLOSE_ALL_THING_INTERACTIVE_VIEW);
    removeGlobalEventHandler<&DupPlotCtroller::onPlotPlayEnd>(Event::PLOT_PLAY_END);
    // Input is switched back on only if this controller still holds it off, for instance after a
    // restart in mid-walk; once onArriveNpc has run, the flag is already false.
    if (mInputDisabled) {
        ctx().game().input().setEnable(true);
    }
    mStarted = false;
    mNpcTid = 0;
    mPlotId = 0;
    mWaitingScene = false;
    mWalking = false;
    mInputDisabled = false;
    mTalking = false;
    mRequestedPlotId.reset();
}
