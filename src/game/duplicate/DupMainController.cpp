/*
 * Runs the dungeon flow between the game's global events and the server: events become requests,
 * and answers become model updates and further events. Entry takes two messages, a check and then
 * an apply built from the check's answer. The countdown and the middle dialogue are held as a
 * pointer with a lifetime token and reused while open. Plot ids are handed to the model and taken
 * back one at a time, each plot's finish callback fetching the next. Leaving a scene resets the
 * model, so the dungeon type needed after the next scene loads is kept in the controller.
 */
#include "game/duplicate/DupMainController.h"

#include <charconv>
#include <vector>

#include "DupProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "game/common/CommonEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/duplicate/view/DupOddTimeNotifiView.h"
#include "game/message/Message.h"
#include "game/plot/view/MiddleDialogView.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"

namespace {

namespace P = DupProtocol;

DupMainManager& dups(AppContext& ctx) { return ctx.modules().get<DupMainManager>(); }
SceneTypeManager& sceneTypes(AppContext& ctx) { return ctx.modules().get<SceneTypeManager>(); }

// The plot ids a dialogue id names, in order: a number, or numbers joined by commas. A piece
// that is not a whole base-10 integer is dropped.
std::vector<int64_t> plotIdsOf(const DialogueId& dialogueId) {
    // A numeric id is returned as it is, even 0; onEnterDialogTrigger is the one that rejects a
    // leading 0.
    if (const int64_t* n = std::get_if<int64_t>(&dialogueId)) {
        return {*n};
    }
    const std::string* text = std::get_if<std::string>(&dialogueId);
    if (!text) {
        return {};
    }
    std::vector<int64_t> ids;
    for (const std::string& piece : ExtendString::split(*text, ",")) {
        if (piece.empty()) {
            continue;
        }
        int64_t id = 0;
        const char* end = piece.data() + piece.size();
        auto [at, ec] = std::from_chars(piece.data(), end, id);
        // from_chars stops at the first character it cannot use, so both checks are needed: "12a"
        // parses as 12 but ends early, while "abc" or a number too large for 64 bits sets the
        // error code. From "5,12a,8" the result is 5 and 8.
        if (ec != std::errc() || at != end) {
            log_warn("dialogue trigger: the plot id", piece, "of", *text, "is not a number; dropped");
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

} // namespace

void DupMainController::listNotification() {
    addGlobalEventHandler<&DupMainController::onRequestEnterDup>(Event::REQUEST_ENTER_DUP);
    addGlobalEventHandler<&DupMainController::onLeaveScene>(Event::LEAVE_SCENE);
    addGlobalEventHandler<&DupMainController::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&DupMainController::onOddTimeView>(Event::DUP_ODD_TIME_VIEW);
    addGlobalEventHandler<&DupMainController::onCancelOddTime>(Event::DUP_CANCEL_ODD_TIME);
    addGlobalEventHandler<&DupMainController::onCommonExit>(Event::COMMON_EXIT);
    addGlobalEventHandler<&DupMainController::onRequestCommonExit>(Event::REQUEST_COMMON_EXIT);
    addGlobalEventHandler<&DupMainController::onOpenDupProps>(Event::OPEN_DUP_PROPS);
    addGlobalEventHandler<&DupMainController::onDupRebird>(Event::DUP_REBIRD);
    addGlobalEventHandler<&DupMainController::onDupSweep>(Event::DUP_SWEEP);
    addGlobalEventHandler<&DupMainController::onDupReset>(Event::DUP_RESET);
    addGlobalEventHandler<&DupMainController::onEnterDialogTrigger>(Event::ENTER_DUP_DIALOG_TRIGGER);
    addGlobalEventHandler<&DupMainController::onLeaveDialogTrigger>(Event::LEAVE_DUP_DIALOG_TRIGGER);
    addGlobalEventHandler<&DupMainController::onEggHpChange>(Event::GROW_DUP_EGG_HP_CHANGE);
}

// No message is named here: the parameter type of each handler ties it to its message.
void DupMainController::registerMsgHandler() {
    addMsgListener<&DupMainController::onDupCheckHandler>();
    addMsgListener<&DupMainController::onDupApplyHandler>();
    addMsgListener<&DupMainController::onDupInfoHandler>();
    addMsgListener<&DupMainController::onDupCdTimeHandler>();
    addMsgListener<&DupMainController::onDupStarPushHandler>();
    addMsgListener<&DupMainController::onDupTemporaryPacketHandler>();
    addMsgListener<&DupMainController::onDupReportHandler>();
    addMsgListener<&DupMainController::onDupExitPromptHandler>();
    addMsgListener<&DupMainController::onDupPlayerPlotHandler>();
}

void DupMainController::onGameRestartedHandler() {
    dups(ctx()).reset();
    closeHeld(mOddTimeView);
    closeHeld(mMiddleDialogView);
    // This window is not one of the held ones, so it is closed by name.
    ctx().game().ui().close(kCommonExitView);
    // The next egg report counts as a first one again and raises no warning plot.
    mFirstEggChange = true;
    mPreSceneIsDup = false;
}

// Codes 1 to 12 pick the text at index code - 1: 1 gives 11474 and 12 gives 11467. For 0, a
// negative code or 13 and up there is no text. The order of the table is therefore part of the
// protocol.
std::optional<int64_t> DupMainController::refusalText(int64_t result) {
    static constexpr int64_t kTexts[] = {11474, 11471, 11469, 11465, 11473, 11464,
                                         11468, 11470, 11472, 11466, 11463, 11467};
    if (result < 1 || result > int64_t(std::size(kTexts))) {
        return std::nullopt;
    }
    return kTexts[result - 1];
}

// Shows nothing for a code without a text, so a handler may pass in a result of 0 without testing
// it first.
void DupMainController::showRefusal(int64_t result) {
    if (std::optional<int64_t> text = refusalText(result)) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(*text));
    }
}

// Gives 0 while there is no scene manager, and that 0 is then what the requests carry as scene id.
int64_t DupMainController::curSceneTid() const {
    const auto* scene = ctx().modules().find<SceneManager>();
    return scene ? scene->curSceneTid() : 0;
}

// Entry.

void DupMainController::onRequestEnterDup(int64_t dupId, int enterType) {
    P::CS_DUP_CHECK out;
    out.set_dup_id(dupId);
    // The check carries 0 here; the apply that follows a good answer carries 1.
    out.set_apply_flag(0);
    out.set_enter_type(enterType);
    sendNetMsg(out);
}

void DupMainController::onDupCheckHandler(const P::SC_DUP_CHECK& msg) {
    if (msg.result() != 0) {
        showRefusal(msg.result());
        return;
    }
    // The dungeon and the way of the answer, not of the request.
    P::CS_DUP_APPLY out;
    out.set_dup_id(msg.dupid());
    out.set_apply_flag(1);
    out.set_enter_type(msg.type());
    sendNetMsg(out);
}

// No test for success is needed: a result of 0 has no text, so nothing is shown.
void DupMainController::onDupApplyHandler(const P::SC_DUP_APPLY& msg) { showRefusal(msg.result()); }

// What the server announces inside a dungeon.

void DupMainController::onDupInfoHandler(const P::SC_DUP_INFO& msg) {
    // The model is filled before the event goes out, so listeners that read it find the new
    // dungeon.
    dups(ctx()).parseDupInfoMsgData(curSceneTid(), msg.dupid(), int(msg.duptype()), int(msg.dupsubtype()));
    dispatchGlobalEvent(Event::DUP_SCENE_ENTER, std::optional<int>(int(msg.duptype())));
}

void DupMainController::onDupCdTimeHandler(const P::SC_DUP_CD_TIME& msg) {
    dups(ctx()).parseDupStartTimeMsgData(msg.time());
    dispatchGlobalEvent(Event::DUP_CD_TIME, msg.time());
}

void DupMainController::onDupStarPushHandler(const P::SC_DUP_STAR_PUSH& msg) {
    std::vector<DupStarEntry> stars;
    stars.reserve(size_t(msg.star_list_size()));
    for (const pt::pt_dup_star& s : msg.star_list()) {
        // The values follow the field order of DupStarEntry. All five are 64-bit integers, so two
        // swapped ones would still compile.
        stars.push_back(DupStarEntry{s.type(), s.count(), s.count2(), s.state(), s.star_id()});
    }
    dups(ctx()).parseDupStarMsgData(stars, msg.dup_id());
}

void DupMainController::onDupTemporaryPacketHandler(const P::SC_DUP_TEMPORARY_PACKET& msg) {
    dups(ctx()).parseDupBagMsg(msg.type(), msg.money(), msg.exp(), msg.list());
}

void DupMainController::onDupReportHandler(const P::SC_DUP_REPORT& msg) {
    dups(ctx()).parseDupFinishMsg(msg.dup_id(), msg.pass_time(), {msg.got_list().begin(), msg.got_list().end()},
                                  {msg.help_id().begin(), msg.help_id().end()},
                                  {msg.boss_list().begin(), msg.boss_list().end()});
}

void DupMainController::onDupExitPromptHandler(const P::SC_DUP_EXIT_PROMPT& msg) {
    dups(ctx()).parseDupFailMsg(msg.dup_id(), {msg.type_list().begin(), msg.type_list().end()}, msg.dup_type());
}

// Scene changes.

void DupMainController::onLeaveScene() {
    DupMainManager& model = dups(ctx());
    if (sceneTypes(ctx()).isInDuplicateScene()) {
        dispatchGlobalEvent(Event::END_DUP_PLOT);
        // Kept in the controller because the model is empty by the time onEnterSceneSuccess needs
        // it. It has no value if the dungeon never sent its info.
        mLastDupType = model.getCurDupData().dupType;
        dispatchGlobalEvent(Event::DUP_SCENE_EXIT, mLastDupType);
    }
    model.reset();
    closeHeld(mOddTimeView);
}

void DupMainController::onEnterSceneSuccess() {
    SceneTypeManager& types = sceneTypes(ctx());
    const bool isDup = types.isInDuplicateScene();
    // Straight into another dungeon that is not a task dungeon there is nothing to reopen yet.
    const bool intoPlainDup = isDup && !types.isTaskDupScene();
    // From a dungeon to an ordinary scene the event fires; between two ordinary scenes it does
    // not. Entering a task dungeon fires it from either kind of scene, and entering any other
    // dungeon never does.
    if ((isDup || mPreSceneIsDup) && !intoPlainDup) {
        dispatchGlobalEvent(Event::DUP_SCENE_EXIT_OPEN_VIEW, mLastDupType);
    }
    // Written last, since the test above needs the value from the previous scene.
    mPreSceneIsDup = isDup;
}

// Held windows.

View* DupMainController::HeldView::get() const {
    // The token is tested before the view is touched, because the raw pointer may already dangle.
    // All access to a held window should start from this method.
    return view && !token.expired() && !view->isDestroyed() ? view : nullptr;
}

// Returns the window already open or opens a new one, and null if it cannot be opened. The close
// listener is added only on a fresh open, so reuse does not register it twice.
View* DupMainController::openHeld(HeldView& held, std::string_view name) {
    if (View* view = held.get()) {
        return view;
    }
    View* view = ctx().game().ui().open(name);
    if (!view) {
        return nullptr;
    }
    // Overwrites whatever the slot held, including a stale pointer whose token has expired.
    held = HeldView{view, view->lifetimeToken()};
    view->addEventListener<&DupMainController::onHeldViewClose>(Event::UI_CLOSE, this);
    return view;
}

void DupMainController::onHeldViewClose(const ViewTargetRecord& record) {
    for (HeldView* held : {&mOddTimeView, &mMiddleDialogView}) {
        // get() returns null for an empty slot, so without the first test a record with no target
        // would match it.
        if (record.target && record.target == held->get()) {
            held->view->removeEventListener<&DupMainController::onHeldViewClose>(Event::UI_CLOSE, this);
            *held = HeldView{};
        }
    }
}

// Closing does not empty the slot here; onHeldViewClose does that when the window reports
// UI_CLOSE. An empty or expired slot is ignored.
void DupMainController::closeHeld(const HeldView& held) {
    if (View* view = held.get()) {
        view->close();
    }
}

View* DupMainController::getOddTimeView() const { return mOddTimeView.get(); }
View* DupMainController::getMiddleDialogView() const { return mMiddleDialogView.get(); }

// The start countdown.

void DupMainController::onOddTimeView(const OddTimeRequest& request) {
    // A null from openHeld passes through the cast as null, so a window that failed to open drops
    // the request along with its finish callback.
    if (auto* countdown = dynamic_cast<DupOddTimeNotifiView*>(openHeld(mOddTimeView, kOddTimeView))) {
        countdown->showNotifi(request.oddTime, request.finishCB);
    }
}

void DupMainController::onCancelOddTime() { closeHeld(mOddTimeView); }

// Exit, relive, sweep and reset.

void DupMainController::sendExit() { sendNetMsg(P::CS_DUP_EXIT()); }

void DupMainController::onCommonExit() {
    // The other dungeon controllers answer the exit of their own scenes.
    if (sceneTypes(ctx()).isTaskDupScene()) {
        sendExit();
    }
}

void DupMainController::onRequestCommonExit() { sendExit(); }

// The item's template id is ignored: every portal item fires the same exit trigger.
void DupMainController::onOpenDupProps(int64_t) { dispatchGlobalEvent(Event::ENTER_EXIT_TRIGGER, kPortalExitTrigger); }

void DupMainController::onDupRebird() {
    P::CS_DUP_ACCEPT_RELIVE out;
    out.set_scene_id(curSceneTid());
    sendNetMsg(out);
}

void DupMainController::onDupSweep(int64_t dupId, int type, int autoResolve, const std::optional<bool>& isInDup) {
    P::CS_DUP_SWEEP out;
    out.set_dup_id(dupId);
    out.set_type(type);
    out.set_auto_resolve(autoResolve);
    out.set_is_in_dup(isInDup.value_or(true) ? 1 : 0);
    sendNetMsg(out);
}

// An empty list is still sent, carrying just the dungeon type.
void DupMainController::onDupReset(const std::vector<int64_t>& list, int dupType) {
    P::CS_DUP_RESET out;
    for (int64_t id : list) {
        out.add_list(id);
    }
    out.set_dup_type(dupType);
    sendNetMsg(out);
}

// Dialogue triggers and dungeon plots.

void DupMainController::onEnterDialogTrigger(const DialogueId& dialogueId, int64_t triggerId) {
    const std::vector<int64_t> plots = plotIdsOf(dialogueId);
    // Only the first id counts: "5,8" is stored as plot 5, and "0,8" is dropped as a whole.
    // Nothing is sent in the dropped case.
    if (plots.empty() || plots.front() == 0) {
        return;
    }
    // Remembered now because the server's answer brings only a plot id; playNextPlot looks the
    // trigger up again by that id.
    dups(ctx()).setTriggerForPlot(triggerId, plots.front());
    P::CS_DUP_PLAYER_PLOT out;
    out.set_trigger_id(triggerId);
    sendNetMsg(out);
}

void DupMainController::onDupPlayerPlotHandler(const P::SC_DUP_PLAYER_PLOT& msg) {
    const int64_t id = msg.id();
    // These two plots go straight to the growth dungeon's own event. They bypass the model, and no
    // client trigger is sent for them from here.
    if (id == DupConst::GrowDupPlotId || id == DupConst::GrowDupPassExplainPlotId) {
        dispatchGlobalEvent(Event::START_GROW_DUP_PLOT, id);
        return;
    }
    dups(ctx()).setPlot(id);
    playNextPlot();
}

// Called both when a plot arrives and as the finish callback of the one before, which is how
// waiting plots follow each other.
void DupMainController::playNextPlot() {
    DupMainManager& model = dups(ctx());
    const DupPlotVo* vo = nullptr;
    // Ids without a plot record are skipped until one has a record or none are left. This relies
    // on getPlot handing out each id once; otherwise an unknown id would loop forever.
    while (!vo) {
        std::optional<int64_t> id = model.getPlot();
        if (!id) {
            return;
        }
        vo = model.getDupPlotVo(*id);
    }
    // The insert succeeds only the first time for each plot id, so the log line appears once per
    // plot. It runs only when nobody listens, so the set holds just the unshown plots.
    if (ctx().globalEvents().listenerCount(Event::START_DUP_PLOT) == 0 && mUnshownPlots.insert(vo->getId()).second) {
        log_info("dungeon plot", vo->getId(), "has no presenter: it is reported, not shown");
    }
    dispatchGlobalEvent(Event::START_DUP_PLOT,
                        DupPlotRequest{vo, OwnerCallBack(&DupMainController::playNextPlot, this)});
    // Sent right after the plot is handed out, not when it ends, so the server gets its report
    // even if no listener shows the plot.
    sendClientTrigger(model.getTriggerId(vo->getId()), vo->getId());
}

void DupMainController::sendClientTrigger(int64_t triggerId, int64_t plotId) {
    P::CS_DUP_CLIENT_TRIGGER out;
    out.set_scene_id(curSceneTid());
    out.set_trigger_id(triggerId);
    out.set_plot_id(plotId);
    sendNetMsg(out);
}

void DupMainController::onShowMiddleDialogView(const DupPlotVo& dupPlotVo, int64_t posId) {
    if (auto* dialog = dynamic_cast<MiddleDialogView*>(openHeld(mMiddleDialogView, kMiddleDialogView))) {
        // Copied out because the callback runs later, when the plot reference may no longer be
        // valid. The callback is tied to this controller's lifetime, as it calls back into it.
        const int64_t plotId = dupPlotVo.getId();
        dialog->showDialogList(dupPlotVo, OwnerCallBack([this, posId, plotId] { sendClientTrigger(posId, plotId); },
                                                        static_cast<Lifetime*>(this)));
    }
}

// The growth dungeon's egg.

void DupMainController::onEggHpChange(const EggHpChange& change) {
    // Only a drop from a known earlier value is a hit; a first report, a heal or an unchanged
    // value is not.
    const bool hit = change.previousHp && *change.previousHp > change.hp;
    // Before the first sync the maximum is 0: no share to warn about.
    if (change.hp != change.maxHp && !mFirstEggChange && hit && change.maxHp > 0) {
        const int64_t scaled = change.hp * 100;
        // Percentage rounded up: 301 of 1000 gives 30100 / 1000 = 30 with a remainder, so 31.
        // Multiplying first keeps the integer division from giving 0. Rounding up makes a share
        // slightly above a whole-number threshold count as above it, where plain division would
        // have put it on the threshold.
        const int64_t percent = scaled / change.maxHp + (scaled % change.maxHp > 0 ? 1 : 0);
        DupMainManager& model = dups(ctx());
        model.setPlot(percent > kEggDestroyPercent ? DupConst::GrowDupEggHpChangePlotId
                                                   : DupConst::GrowDupEggdestroyPlotId);
        // Egg plots take the same path as the server's plots, so they too are reported with a
        // client trigger.
        playNextPlot();
    }
    // Cleared after every report, whether or not a plot was started; onGameRestartedHandler sets
    // it again.
    mFirstEggChange = false;
}
