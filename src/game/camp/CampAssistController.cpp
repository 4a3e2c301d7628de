/*
 * Carries the faction assist between the game, CampAssistManager and the server. Global events and
 * the manager's local events become requests, while most replies are parsed into the manager,
 * which holds the data. What stays here are three flags for windows that must wait: mAccepted
 * closes the assist window at a scene entry, mFinishPending and mThankPending open the result and
 * thank windows once the scene allows it. Both ways of accepting a request, directly or after a
 * question to the player, meet in accept.
 */
#include "game/camp/CampAssistController.h"

#include "CampAssistProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/CampEvents.h"
#include "game/camp/CampMineController.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneTypeManager.h"
#include "game/tip/Alert.h"

namespace {
namespace CampAssistP = CampAssistProtocol;
using Type = CampConst::AssistPlayType;
using CampAssistE = CampAssistManager::LocalEvent;

// Ids of language texts, turned into words by LanguageUtil at the moment they are shown.
constexpr int64_t kTooOftenText = 16019;
constexpr int64_t kHostLeftText = 16011;
constexpr int64_t kReliveCutAcceptedText = 16014;
constexpr int64_t kNotCompletedText = 10943;
constexpr int64_t kLeaveSceneAskText = 70232;

CampAssistManager& assistOf(AppContext& ctx) { return ctx.modules().get<CampAssistManager>(); }
bool inNormalScene(AppContext& ctx) { return ctx.modules().get<SceneTypeManager>().isInNormalScene(); }
} // namespace

void CampAssistController::listNotification() {
    addGlobalEventHandler<&CampAssistController::onAssistRequestHandler>(Event::CAMP_ASSIST_REQUEST);
    addGlobalEventHandler<&CampAssistController::onAssistViewHandler>(Event::CAMP_ASSIST_VIEW);
    addGlobalEventHandler<&CampAssistController::onAssistTargetChangeHandler>(Event::CAMP_ASSIST_TARGET_CHANGE);
    addGlobalEventHandler<&CampAssistController::onOpenThankLetterHandler>(Event::OPEN_CAMP_ASSIST_TANKS);
    addGlobalEventHandler<&CampAssistController::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);

    // These local events lead to a server message; ASSIST_SELECT is the one that may ask the
    // player first.
    CampAssistManager& m = assistOf(ctx());
    m.addEventListener<&CampAssistController::onReqPanel>(CampAssistE::CS_ASSIST_INFO, this);
    m.addEventListener<&CampAssistController::onReqAgree>(CampAssistE::CS_ASSIST_AGREE, this);
    m.addEventListener<&CampAssistController::onReqThank>(CampAssistE::CS_ASSIST_THANK, this);
    m.addEventListener<&CampAssistController::onReqLetterAward>(CampAssistE::CS_ASSIST_LETTER_AWARD, this);
    m.addEventListener<&CampAssistController::onReqCountAward>(CampAssistE::CS_ASSIST_COUNT_AWARD, this);
    m.addEventListener<&CampAssistController::onReqGiveUp>(CampAssistE::ASSIST_GIVEUP, this);
    m.addEventListener<&CampAssistController::onSelect>(CampAssistE::ASSIST_SELECT, this);

    // An unlock can be reported as a list of added ids or as an update of the whole list. Either
    // way the panel data is requested once the assist is open.
    auto& open = ctx().modules().get<ModuleOpenManager>();
    open.addEventListener<&CampAssistController::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    open.addEventListener<&CampAssistController::onModuleOpenListUpdate>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
}

// No message type is named here: it follows from each handler's parameter, so changing that
// parameter changes which message is listened to.
void CampAssistController::registerMsgHandler() {
    addMsgListener<&CampAssistController::onPanel>();
    addMsgListener<&CampAssistController::onEnd>();
    addMsgListener<&CampAssistController::onThankPanel>();
    addMsgListener<&CampAssistController::onThankLetter>();
    addMsgListener<&CampAssistController::onGiftState>();
    addMsgListener<&CampAssistController::onIsHelping>();
    addMsgListener<&CampAssistController::onRedPoint>();
    addMsgListener<&CampAssistController::onHelperList>();
    addMsgListener<&CampAssistController::onHostLeave>();
}

// A reconnection runs this too.
void CampAssistController::onGameRestartedHandler() {
    // A flag left set would act on a window at the first scene entry after the restart, for an
    // assist of the time before it.
    mAccepted = false;
    mFinishPending = false;
    mThankPending = false;
    assistOf(ctx()).reset();
}

void CampAssistController::onAssistRequestHandler(const CampConst::AssistPlayType& type, const int64_t& target) {
    CampAssistManager& m = assistOf(ctx());
    // Relive-cut requests are never held back.
    if (!m.isAssist(type) && type != Type::SingleBoss_CD) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kTooOftenText));
        return;
    }
    // The time is noted when the request goes out, not when an answer comes, so a quick second
    // request of the same type is already measured against this one.
    m.setAssistTime(type, ctx().game().getTimer());
    CampAssistP::CS_CAMP_HELP_REQUEST out;
    out.set_type(int32_t(type));
    out.set_target(target);
    sendNetMsg(out);
}

void CampAssistController::onAssistViewHandler() { ctx().game().ui().open(kAssistView); }

void CampAssistController::onAssistTargetChangeHandler(const int& state, const int64_t& target) {
    CampAssistP::CS_CAMP_HELP_IS_HELPING out;
    out.set_state(state);
    out.set_target(target);
    sendNetMsg(out);
}

void CampAssistController::onOpenThankLetterHandler() { ctx().game().ui().open(kThankLetterView); }

void CampAssistController::onEnterSceneSuccess() {
    UI& ui = ctx().game().ui();
    // Without an accept, a scene change leaves an open assist window alone.
    if (mAccepted && ui.isOpened(kAssistView)) {
        ui.close(kAssistView);
        mAccepted = false;
    }
    openThankViewIfDue();
    // openFinishView below reads the result state after this reset, so a reset that also cleared
    // that state would keep the result window shut.
    assistOf(ctx()).resetOnExitScene();
    if (mFinishPending) {
        mFinishPending = false;
        openFinishView();
    }
}

void CampAssistController::onModuleOpenAdd(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        if (id == ModuleOpenConst::FunctionId::ForcesAssist) {
            onReqPanel();
        }
    }
}

void CampAssistController::onModuleOpenListUpdate() {
    // This event brings no ids, so the state of the module is looked up instead.
    if (ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForcesAssist)) {
        onReqPanel();
    }
}

void CampAssistController::onReqPanel() { sendNetMsg(CampAssistP::CS_CAMP_HELP_PANEL()); }

void CampAssistController::onReqAgree(const CampAssistVo& vo) { accept(vo); }

void CampAssistController::onReqThank(const std::vector<int64_t>& playerIds) {
    CampAssistP::CS_CAMP_HELP_THANK_LETTER out;
    // An empty list still sends the message, just without ids.
    for (int64_t id : playerIds) {
        out.add_player_ids(id);
    }
    sendNetMsg(out);
}

void CampAssistController::onReqLetterAward() { sendNetMsg(CampAssistP::CS_CAMP_HELP_GET_THANK_LETTER()); }

void CampAssistController::onReqCountAward(const int& index) {
    // A true status for this index ends the claim before anything is sent.
    if (assistOf(ctx()).getAwardStatusByIndex(index)) {
        return;
    }
    CampAssistP::CS_CAMP_HELP_GET_GIFT out;
    out.set_index(index);
    sendNetMsg(out);
}

void CampAssistController::onReqGiveUp() { sendNetMsg(CampAssistP::CS_CAMP_HELP_CANCEL()); }

void CampAssistController::onSelect() {
    const std::optional<CampAssistVo>& vo = assistOf(ctx()).getCusAssistVo();
    if (!vo) {
        return;
    }
    const Type type = Type(vo->getPlayType());
    // The player is asked only outside a normal scene, and not for the two types named here. A
    // Mine request selected in a special scene brings up the question; the same request in a
    // normal scene is accepted at once, and a SingleBoss_CD request is accepted anywhere.
    if (!inNormalScene(ctx()) && type != Type::SingleBoss_CD && type != Type::TaskDup) {
        AlertData data;
        data.type = 2;
        data.content = LanguageUtil::getLanguage(kLeaveSceneAskText);
        data.sender = this;
        // The request selected when the player confirms, not the one of this moment.
        data.yesCallback = [this] {
            // The selection may be gone by the time the player answers; then confirming does
            // nothing.
            if (const auto& selected = assistOf(ctx()).getCusAssistVo()) {
                accept(*selected);
            }
        };
        ctx().modules().get<Alert>().show(std::move(data));
        // Nothing has been sent so far; the accept goes out from the callback or not at all.
        return;
    }
    // The type was copied out above, so the check after this call does not depend on the selection
    // still being there.
    accept(*vo);
    if (type == Type::SingleBoss_CD) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kReliveCutAcceptedText));
    }
}

void CampAssistController::accept(const CampAssistVo& vo) {
    // Leaving the mine fight of a take-back assist must not reopen the helper's mine window.
    if (vo.getPlayType() == int(Type::Mine)) {
        ctx().modules().get<CampMineController>().setLastIsAssist(true);
    }
    // Set when the accept is sent, without waiting for a reply, so that the next scene entry can
    // already close the window.
    mAccepted = true;
    CampAssistP::CS_CAMP_HELP_ACCEPT out;
    out.set_help_id(vo.getHelpId());
    sendNetMsg(out);
    // Asks for the panel again after the accept, so that the manager's list gets refreshed.
    onReqPanel();
}

void CampAssistController::onPanel(const CampAssistP::SC_CAMP_HELP_PANEL& msg) {
    assistOf(ctx()).parseAssistInfoMsg(msg.help_list(), msg.last_time(), msg.progress(), msg.max_progress(),
                                     msg.target_award_list(), msg.current_reputation(), msg.max_reputation());
}

void CampAssistController::onEnd(const CampAssistP::SC_CAMP_HELP_END& msg) {
    // Stored before the branches, for a failure too, since openFinishView decides by the stored
    // state.
    assistOf(ctx()).parseAssistResultMsg(msg.camp_help_result(), msg.award());
    if (msg.camp_help_result() != CampConst::AssistResultState::SUCCESS) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kNotCompletedText));
        return;
    }
    // The game states are compared by their order: every state up to and including LEAVE_SCENE
    // makes the result window wait for the next scene entry, and a later state opens it at once.
    // Reordering the enumeration would change this test.
    if (int(ctx().gameManager().getGameState()) <= int(GameState::LEAVE_SCENE)) {
        mFinishPending = true;
    } else {
        openFinishView();
    }
}

void CampAssistController::onThankPanel(const CampAssistP::SC_CAMP_HELP_THANK_PANEL& msg) {
    assistOf(ctx()).parseAssistHelperlistMsg(msg.player_info(), msg.tid(), msg.type(), msg.other_data());
    // Set first and tried at once: in a normal scene the window opens now, elsewhere the flag
    // stays for onEnterSceneSuccess.
    mThankPending = true;
    openThankViewIfDue();
}

void CampAssistController::onThankLetter(const CampAssistP::SC_CAMP_HELP_THANK_LETTER& msg) {
    assistOf(ctx()).parseThankLetterMsg(msg.player(), msg.thank_talk(), msg.tid(), msg.state());
}

void CampAssistController::onGiftState(const CampAssistP::SC_CAMP_HELP_GET_GIFT_STATE& msg) {
    // An id of 0 or less marks no gift.
    if (msg.awardid() > 0) {
        assistOf(ctx()).setGiftState(msg.awardid());
    }
}

void CampAssistController::onIsHelping(const CampAssistP::SC_CAMP_HELP_IS_HELPING& msg) {
    assistOf(ctx()).parseAssistStateMsg(msg.status(), msg.target_id(), msg.reason());
}

void CampAssistController::onRedPoint(const CampAssistP::SC_CAMP_HELP_RED_POINT& msg) {
    // Just the value 1 turns the red point on; any other value turns it off.
    assistOf(ctx()).setRedPoint(CampAssistManager::RedPointType::HasData, msg.haspoint() == 1);
}

void CampAssistController::onHelperList(const CampAssistP::SC_CAMP_HELP_SELF_BOSS_HELPER_LIST& msg) {
    assistOf(ctx()).parseRealTimePlayerMsg(msg.player_base());
}

void CampAssistController::onHostLeave(const CampAssistP::SC_CAMP_HELP_HOST_LEAVE&) {
    // This alert has no callback, so the assist state here does not depend on how the player
    // closes it.
    AlertData data;
    data.type = 1;
    data.content = LanguageUtil::getLanguage(kHostLeftText);
    data.sender = this;
    ctx().modules().get<Alert>().show(std::move(data));
}

void CampAssistController::openThankViewIfDue() {
    if (mThankPending && inNormalScene(ctx())) {
        // Cleared on opening, so two thank messages that arrive before a normal scene is entered
        // open one window, not two.
        mThankPending = false;
        ctx().game().ui().open(kThankView);
    }
}

void CampAssistController::openFinishView() {
    // Read again because the state may have changed between the end message and the scene entry
    // that opens the window.
    if (assistOf(ctx()).getAssistResultState() == CampConst::AssistResultState::SUCCESS) {
        ctx().game().ui().open(kFinishView);
    }
}
