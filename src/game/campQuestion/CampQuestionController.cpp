/*
 * Drives the campfire party on the client, turning the activity's state, the server's quiz
 * messages and the scene's trigger areas into weather, campfire effect, base door, chat and quiz
 * window. Handlers write what they learn into CampQuestionManager first, and the refreshing steps
 * then read it back from there. Two states meet here: onUpateActiveStateHandler follows the
 * limited-time activity, onUpatePartyStateHandler follows the quiz inside it. The quiz window
 * depends on the chat window: ChatHandshake reports when the chat has finished opening or has
 * closed, and onCheckQuestionViewHandler then opens or closes the quiz. Entering and leaving the
 * own base re-runs these steps, so they have to bear being repeated.
 */
#include "game/campQuestion/CampQuestionController.h"

#include "CampQuestionProtocol.pb.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIAnim.h"
#include "core/ui/UIList.h"
#include "core/utils/LanguageUtil.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/vo/CampInfoVo.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/campQuestion/CampQuestionEvents.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/view/ChatView.h"
#include "game/common/HudEvents.h"
#include "game/effect/EffectEvents.h"
#include "game/message/BlessMessage.h"
#include "game/message/Message.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/ObstructLivethingVo.h"

namespace P = CampQuestionProtocol;
namespace C = CampQuestionConst;
using ActState = ActivityConst::LimitActivityState;

namespace {
constexpr std::string_view kChatView = "ChatView";
constexpr std::string_view kQuestionView = "CampQuestionView";
constexpr std::string_view kStateTipView = "CampQuestionStateTipView";
constexpr std::string_view kCompleteView = "CampQuestionCompleteView";
// Widget inside the quiz window that is handed to the chat as its extra top area.
constexpr std::string_view kQuestionBlock = "wt1";
constexpr std::string_view kCorrectSound = "ui_dance_correct";
constexpr int64_t kLeaveAreaText = 24018;
constexpr int kCampChannel = static_cast<int>(ChatConsts::Channels::Camp);
// The countdown tip opens in the last seconds before the next quiz state.
constexpr int64_t kTipSeconds = 10;
// Factor on the role's direction when fireworks are placed; it equals the distance only for a
// direction of length one.
constexpr double kFireworksReach = 150;
} // namespace

// The listeners of one chat opening: each acts once, and none acts after its owner went.
class CampQuestionController::ChatHandshake : public Lifetime {
public:
    // The lifetime token is taken along with the reference, because the chat window may be
    // destroyed while this object is still held by the controller.
    ChatHandshake(CampQuestionController& owner, View& chat) : mOwner(owner), mChat(chat), mChatAlive(chat.lifetimeToken()) {
        chat.addEventListener<&ChatHandshake::onOpenFinish>(Event::UI_OPEN_AMINA_FINISH, this);
        chat.addEventListener<&ChatHandshake::onClose>(Event::UI_CLOSE, this);
    }
    // The opening ended before this pair was made: a window that does not move in reports its
    // end inside the opening call, ahead of the chat's open notice.
    void openFinished() { onOpenFinish(ViewTargetRecord{&mChat}); }
    // The pair of this chat's opening, while the chat has not closed since.
    bool watches(const View& chat) const { return !mClosed && !mChatAlive.expired() && &mChat == &chat; }

private:
    // Reached by the chat's event or by openFinished(); mFinished lets just the first of them
    // through, so the controller hears of one end per opening.
    void onOpenFinish(const ViewTargetRecord&) {
        if (mFinished) {
            return;
        }
        mFinished = true;
        // Listeners can only be taken off a window that still exists.
        if (!mChatAlive.expired()) {
            mChat.removeEventListener<&ChatHandshake::onOpenFinish>(Event::UI_OPEN_AMINA_FINISH, this);
        }
        mOwner.onChatOpenFinish();
    }
    // mClosed makes watches() fail from here on, so the next opening gets a new pair even if the
    // same window object is used again. The finish listener is removed as well, since a chat can
    // be closed before its opening has ended.
    void onClose(const ViewTargetRecord&) {
        mClosed = true;
        if (!mChatAlive.expired()) {
            mChat.removeEventListener<&ChatHandshake::onOpenFinish>(Event::UI_OPEN_AMINA_FINISH, this);
            mChat.removeEventListener<&ChatHandshake::onClose>(Event::UI_CLOSE, this);
        }
        mOwner.onChatClosed();
    }

    // The controller owns this object through mChatHandshake.
    CampQuestionController& mOwner;
    View& mChat;
    // Tested before mChat is touched. watches() also needs it ahead of the address comparison,
    // because a later window could lie at the address of a destroyed one.
    LifetimeToken mChatAlive;
    bool mFinished = false;
    bool mClosed = false;
};

CampQuestionController::CampQuestionController(AppContext& ctx) : CampActivityController(ctx), mWeather(ctx) {
    mActivityType = CampConst::ActivityType::CAMP_QUESTIION;
}

// The tip timer's callback works on this object, so it must not outlive it.
CampQuestionController::~CampQuestionController() {
    stopTipTimer();
}

CampQuestionManager& CampQuestionController::model() const { return ctx().modules().get<CampQuestionManager>(); }

// While the scene type module does not exist, the role counts as being outside the own base.
bool CampQuestionController::inSelfCamp() const {
    const auto* sceneType = ctx().modules().find<SceneTypeManager>();
    return sceneType && sceneType->isInSelfCampScene();
}

// Without the activity manager the party counts as not started, which sends
// onUpateActiveStateHandler down its closing branch.
ActState CampQuestionController::activityState() const {
    const auto* activities = ctx().modules().find<LimitActivityManager>();
    return activities ? activities->getStateById(C::ACTIVITY_ID) : ActState::NotStar;
}

bool CampQuestionController::isCampQuestionState() const { return mWeather.isCampQuestionState(); }

void CampQuestionController::onGameRestartedHandler() {
    CampActivityController::onGameRestartedHandler();
    stopTipTimer();
    model().reStart();
    mIsChatFinish = false;
    // With no last state held, the next onUpateActiveStateHandler counts as a change even if the
    // activity's state is the same as before the restart.
    mCusState.reset();
    closeQuestionView();
    // The scene left at the return to login took the campfire and the circle with it: the next
    // arrival places the effect again.
    mEffectLiving = false;
    // A mark left set would make startMoveToTarget refuse to walk to the campfire and would let
    // isOpenQuestionView pass its first test.
    mWeather.setTriggerMark(false);
}

// The quiz state held here dates from before the break, so it is asked for again.
void CampQuestionController::onReconnectedHandler() {
    CampActivityController::onReconnectedHandler();
    onRequestCampPartyInfoHandler();
}

void CampQuestionController::listNotification() {
    CampActivityController::listNotification();
    // Every faction-base activity hears the tip's answer: only the running one acts on it, so
    // the main task is asked for once.
    removeGlobalEventHandler<&CampQuestionController::onContinueTaskHandler>(Event::CAMP_CONTINUE_TASK);
    addGlobalEventHandler<&CampQuestionController::onContinueWhileRunning>(Event::CAMP_CONTINUE_TASK);
    addGlobalEventHandler<&CampQuestionController::onSendMessageHandler>(Event::CHAT_SEND_MESSAGE);
    addGlobalEventHandler<&CampQuestionController::onSendVoiceHandler>(Event::CHAT_SEND_VOICE);
    addGlobalEventHandler<&CampQuestionController::onDelayQuestionViewHandler>(Event::HIDE_MAIN_CHAT_VIEW);
    addGlobalEventHandler<&CampQuestionController::onEnterCampActiveTriggerHandler>(
        Event::ENTER_CAMP_PARTY_ACTIVE_TRIGGER);
    addGlobalEventHandler<&CampQuestionController::onLeaveCampActiveTriggerHandler>(
        Event::LEAVE_CAMP_PARTY_ACTIVE_TRIGGER);
    // For the party area the path comes back to this object: onSceneTriggerEnter raises
    // ENTER_CAMP_PARTY_ACTIVE_TRIGGER, which the listener added above receives.
    addGlobalEventHandler<&CampQuestionController::onSceneTriggerEnter>(Event::SCENE_TRIGGER_ENTER);
    addGlobalEventHandler<&CampQuestionController::onSceneTriggerLeave>(Event::SCENE_TRIGGER_LEAVE);

    auto& modules = ctx().modules();
    modules.get<ChatManager>().addEventListener<&CampQuestionController::onChatChangeChannelHandler>(
        ChatEvents::LocalEvent::NOW_SHOW_CHANNEL_CHANGE, this);
    model().addEventListener<&CampQuestionController::onRequestFireHandler>(
        CampQuestionManager::LocalEvent::CS_REQUEST_FIRE, this);
    modules.get<LimitActivityManager>().addEventListener<&CampQuestionController::onUpdateLimitActivityStateHandler>(
        LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, this);
    modules.get<CampManager>().addEventListener<&CampQuestionController::onCampInfoUpdate>(
        CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
    modules.get<SceneManager>().addEventListener<&CampQuestionController::onObstructAdded>(
        SceneManager::DataEvent::ADD_OBSTRUCT, this);
}

void CampQuestionController::onContinueWhileRunning() {
    if (mActivityLiving) {
        onContinueTaskHandler();
    }
}

void CampQuestionController::registerMsgHandler() {
    CampActivityController::registerMsgHandler();
    addMsgListener<&CampQuestionController::onCampPartyInfoHandler>();
    addMsgListener<&CampQuestionController::onCampQuestionRankHandler>();
    addMsgListener<&CampQuestionController::onCampQuestionsteteChangeHandler>();
    addMsgListener<&CampQuestionController::onCampQuestionInfoHandler>();
    addMsgListener<&CampQuestionController::onCampQuestionResultHandler>();
    addMsgListener<&CampQuestionController::onCampAnswerHandler>();
    addMsgListener<&CampQuestionController::onCampQuestionFinishHandler>();
    addMsgListener<&CampQuestionController::onCampFireBlessHandler>();
}

// The last state is dropped first, so onUpateActiveStateHandler takes its change branch and
// applies effect, weather and quiz state to the new scene. The calls after it repeat some of that
// work once the activity's state is settled; autoOpenChatView opens the chat only if an earlier
// wish to do so is still pending.
void CampQuestionController::enterSelfCampScene() {
    CampActivityController::enterSelfCampScene();
    mCusState.reset();
    onUpateActiveStateHandler();
    isQuestionTip();
    model().checkShowChatCampBtn();
    autoOpenChatView();
    updatePartyEffect();
}

void CampQuestionController::leaveSelfCampScene() {
    CampActivityController::leaveSelfCampScene();
    ctx().modules().get<SceneBGMManager>().removeBGM(C::DEAULT_AUDIO_ID);
    // setPartyState takes no argument and can only work from what the model already holds, so the
    // trigger state is written before it.
    model().setActiveTriggerState(false);
    model().setPartyState();
    // Lowered before updatePartyEffect runs below, so that call sends no remove request for the
    // effect of the scene being left.
    mEffectLiving = false;
    mWeather.setTriggerMark(false);
    isQuestionTip();
    updatePartyEffect();
    model().checkShowChatCampBtn();
    const auto* sceneType = ctx().modules().find<SceneTypeManager>();
    if (sceneType && sceneType->isInPublicCampScene()) {
        mWeather.updatePubilcWeather();
    }
}

void CampQuestionController::startMoveToTarget(const Point2& site) {
    // Already at the campfire.
    if (mWeather.getTriggerMark()) {
        return;
    }
    CampActivityController::startMoveToTarget(site);
}

// The scene's trigger areas of the party's two kinds raise the party's own events.
void CampQuestionController::onSceneTriggerEnter(const SceneTriggerEvent& e) {
    if (e.kind == C::TriggerKind::CampFireCircle) {
        dispatchGlobalEvent(Event::ENTER_CAMP_PARTY_TRIGGER);
    } else if (e.kind == C::TriggerKind::PartyArea) {
        dispatchGlobalEvent(Event::ENTER_CAMP_PARTY_ACTIVE_TRIGGER);
    }
}

void CampQuestionController::onSceneTriggerLeave(const SceneTriggerEvent& e) {
    if (e.kind == C::TriggerKind::CampFireCircle) {
        dispatchGlobalEvent(Event::LEAVE_CAMP_PARTY_TRIGGER);
    } else if (e.kind == C::TriggerKind::PartyArea) {
        dispatchGlobalEvent(Event::LEAVE_CAMP_PARTY_ACTIVE_TRIGGER);
    }
}

// The id lists are ignored and the party's own state is read afresh. A change of another activity
// therefore also gets here, and the comparison with mCusState keeps the change branch from running
// again.
void CampQuestionController::onUpdateLimitActivityStateHandler(const std::vector<int64_t>&, const std::vector<int64_t>&) {
    onUpateActiveStateHandler();
}

// The branch on mCusState runs only when the state differs from the last one, the rest on each
// call. From NotStar to Star, for example, effect, quiz state and door are refreshed and the
// server is asked for the quiz state; a second Star only repeats the door, the request and
// checkNovice. mCusState is stored near the end because the comparison needs the previous value.
void CampQuestionController::onUpateActiveStateHandler() {
    const ActState s = activityState();
    const bool running = s == ActState::Star;
    mActivityLiving = running;
    model().setPartyState();
    if (!mCusState || *mCusState != s) {
        updatePartyEffect();
        onUpatePartyStateHandler();
        // Outside the own base the party lives for nobody: the HUD has nothing to choose again.
        if (inSelfCamp()) {
            dispatchGlobalEvent(Event::CAMP_PARTY_STATE_CHANGE);
        }
    }
    updateObstructState();
    if (running) {
        onRequestCampPartyInfoHandler();
        checkNovice();
    } else {
        closeQuestionView();
        model().resetChatShowState();
        mWeather.updateWeather();
        dispatchGlobalEvent(Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
    }
    mCusState = s;
    ctx().modules().get<CampManager>().setFlagValue(CampConst::FlagKey::CampQuestion, running);
}

void CampQuestionController::onRequestCampPartyInfoHandler() {
    sendNetMsg(P::CS_CAMP_EXAM_STATE{});
    dispatchGlobalEvent(Event::CAMP_FIRE_DANCE_START);
}

// Applies the quiz state held by the model, so the model must be updated before the call. A living
// quiz in the own base records a wish to open the chat in mIsOpenChat; if autoOpenChatView cannot
// fulfil it yet, the wish stays until the role enters the party area or arrives in the base again.
void CampQuestionController::onUpatePartyStateHandler() {
    const CampQuestionManager::StateInfo info = model().getCusQuestionStateInfo();
    if (info.state == C::PartyState::Living) {
        if (inSelfCamp()) {
            mIsOpenChat = true;
            autoOpenChatView();
        }
    } else if (info.state == C::PartyState::Over) {
        closeQuestionView();
    }
    isQuestionTip();
    mWeather.updateWeather();
    model().checkShowChatCampBtn();
}

void CampQuestionController::autoOpenChatView() {
    if (inSelfCamp() && mIsOpenChat && model().isPartyLiving()) {
        // Cleared before the event goes out, so a listener that leads back here does not open the
        // chat a second time.
        mIsOpenChat = false;
        dispatchGlobalEvent(Event::OPEN_CHAT_VIEW, OpenChatArgs{kCampChannel, std::nullopt});
    }
}

// Restarts the countdown from the model on each call, so a changed next time replaces the old one.
// Without a next time, or while the party does not live, no timer runs and an open tip is closed.
void CampQuestionController::isQuestionTip() {
    stopTipTimer();
    const CampQuestionManager::StateInfo info = model().getCusQuestionStateInfo();
    if (!info.nextStateTime || !model().isPartyLiving()) {
        UI& ui = ctx().game().ui();
        if (ui.isOpened(kStateTipView)) {
            ui.close(kStateTipView);
        }
        return;
    }
    mTipNextTime = *info.nextStateTime;
    mTipTimeTimerId = ctx().game().timer().addTimer(
        1.0, [](CampQuestionController& self) { self.onTipTick(); }, this);
}

// Compares the next state's time with the client clock once a second. With mTipNextTime at 1000, a
// clock of 985 leaves 15 and waits, while 990 leaves 10 and opens the tip. A moment already past
// gives a negative rest and opens nothing.
void CampQuestionController::onTipTick() {
    const int64_t left = mTipNextTime - ctx().gameManager().getClientTime();
    if (left >= 0 && left <= kTipSeconds) {
        // Stopped before the window opens, so the following seconds do not open it again.
        stopTipTimer();
        ctx().game().ui().open(kStateTipView);
    }
}

// The id is cleared together with the timer, so calling this with no timer running does nothing.
void CampQuestionController::stopTipTimer() {
    if (mTipTimeTimerId) {
        ctx().game().timer().killTimer(*mTipTimeTimerId);
        mTipTimeTimerId.reset();
    }
}

// Joins the two ids as text: scene 12 and effect 34 would give "1234". Adding and removing must
// build the same key, so a removal only matches while the current scene is the one the effect was
// added in.
std::string CampQuestionController::effectKey() const {
    return std::to_string(ctx().modules().get<SceneManager>().curSceneTid()) + std::to_string(CAMP_FIRE_EFFECT);
}

// mEffectLiving records that the effect was requested, which makes repeated calls harmless: a
// second add or remove sends nothing. Without faction information nothing changes, and a later
// call has to do the work.
void CampQuestionController::updatePartyEffect() {
    const CampInfoVo* campInfo = ctx().modules().get<CampManager>().getCampInfoVo();
    if (campInfo == nullptr) {
        return;
    }
    if (isCampQuestionState()) {
        // Factions 1 to 3 have a place, faction 2 for example x 114469, y 307, z 58096; another
        // number gives none and no effect is requested.
        const std::optional<engine::Vector3> pos = C::EffectPostion(campInfo->getCamp());
        if (mEffectLiving || !pos) {
            return;
        }
        mEffectLiving = true;
        dispatchGlobalEvent(Event::REQUEST_ADD_CSCENE_EFFECT, SceneEffectRequest{effectKey(), CAMP_FIRE_EFFECT, *pos});
    } else if (mEffectLiving) {
        dispatchGlobalEvent(Event::REQUEST_REMOVE_CSCENE_EFFECT, effectKey());
        mEffectLiving = false;
    }
}

// Blocks the faction's door unless the party lives: for faction 3 that is door 24, which gets
// setObstructAble(false) during the party. It acts only in the own base and can be called at any
// time, because it derives the door's state anew instead of toggling it.
void CampQuestionController::updateObstructState() {
    if (!inSelfCamp()) {
        return;
    }
    const CampInfoVo* campInfo = ctx().modules().get<CampManager>().getCampInfoVo();
    if (campInfo == nullptr) {
        return;
    }
    const std::optional<int64_t> doorId = C::MapObstructs(campInfo->getCamp());
    if (!doorId) {
        return;
    }
    // The lookup may yield no door, for instance before the scene has added it; the cast then
    // gives null and the step is skipped.
    auto* door = dynamic_cast<ObstructLivethingVo*>(
        ctx().modules().get<SceneManager>().getLivethingVoByID(*doorId, LivethingConst::Obstruct));
    if (door != nullptr) {
        door->setObstructAble(!model().isPartyLiving());
    }
}

// updateObstructState gives up without faction information, so it is tried again when that
// information is updated.
void CampQuestionController::onCampInfoUpdate() { updateObstructState(); }

// A door can join the scene after the party's state was applied. The added one is not examined;
// the faction's door is looked up by its id again.
void CampQuestionController::onObstructAdded(const ObstructLivethingVo&) { updateObstructState(); }

// Attaches a ChatHandshake to the open chat window; with no chat open there is nothing to wait
// for.
void CampQuestionController::onDelayQuestionViewHandler() {
    View* chat = ctx().game().ui().getOpenedUI(kChatView);
    if (chat == nullptr) {
        return;
    }
    // Asked again while open: the pair of its opening stays.
    if (mChatHandshake && mChatHandshake->watches(*chat)) {
        return;
    }
    // The pair of an earlier opening goes with its owner.
    mChatHandshake = std::make_unique<ChatHandshake>(*this, *chat);
    const UIRow* row = chat->getUIDefine();
    // With a move-in animation the quiz waits for the chat's own finish event; a window without a
    // definition row counts as having no animation given.
    if (!UIAnim::isMoveInAnim(row ? row->openAnim : std::nullopt)) {
        mChatHandshake->openFinished();
    }
}

// A missing quiz state counts as Over, so the channel is left alone. For a living quiz the camp
// channel is set before the check, because onCheckQuestionViewHandler closes the quiz on other
// channels.
void CampQuestionController::onChatOpenFinish() {
    mIsChatFinish = true;
    const int state = model().getCusQuestionStateInfo().state.value_or(C::PartyState::Over);
    if (state == C::PartyState::Living) {
        if (auto* chat = ctx().game().ui().getView<ChatView>(kChatView)) {
            chat->setChannel(kCampChannel);
        }
    }
    onCheckQuestionViewHandler();
}

// The quiz window goes with the chat, and channel changes are ignored again until the next opening
// has ended.
void CampQuestionController::onChatClosed() {
    mIsChatFinish = false;
    closeQuestionView();
}

// A change during the chat's opening needs no action, since onChatOpenFinish runs the same check
// at the end. The party area's enter and leave handlers call this too, to re-check the quiz window
// under the same condition.
void CampQuestionController::onChatChangeChannelHandler() {
    if (mIsChatFinish) {
        onCheckQuestionViewHandler();
    }
}

// An empty state equals neither value, so the quiz stays shut until the server has sent one; Over
// and PreReady keep it shut as well.
bool CampQuestionController::isOpenQuestionView() const {
    const std::optional<int> state = model().getCusQuestionStateInfo().state;
    return mWeather.getTriggerMark() && inSelfCamp() && (state == C::PartyState::Ready || state == C::PartyState::Living);
}

// Decides in one place whether the quiz window belongs on screen: chat open, camp channel shown
// and isOpenQuestionView true. If one of them fails the window is closed. It can be called
// repeatedly, as a window already open is reused and only its block is handed to the chat again.
void CampQuestionController::onCheckQuestionViewHandler() {
    UI& ui = ctx().game().ui();
    auto* chat = ui.getView<ChatView>(kChatView);
    if (chat == nullptr || chat->getNowChannel() != kCampChannel || !isOpenQuestionView()) {
        closeQuestionView();
        return;
    }
    View* question = ui.getOpenedUI(kQuestionView);
    if (question == nullptr) {
        question = ui.open(kQuestionView, chat);
    }
    if (question != nullptr && question->getUI()) {
        chat->setTopExtraArea(question->getUI()->seek<engine::Widget>(kQuestionBlock));
    }
}

// The chat's extra area is released even if no quiz window was open. The chat itself may be gone,
// as this also runs from onChatClosed.
void CampQuestionController::closeQuestionView() {
    UI& ui = ctx().game().ui();
    if (ui.isOpened(kQuestionView)) {
        ui.close(kQuestionView);
    }
    if (auto* chat = ui.getView<ChatView>(kChatView)) {
        chat->setTopExtraArea();
    }
}

void CampQuestionController::onSendMessageHandler(const ChatSendArgs& args) { sendReply(args.channel, args.content); }

void CampQuestionController::onSendVoiceHandler(const ChatVoiceArgs& args) { sendReply(args.channel, args.content); }

// During the party, whatever the player says in the camp channel goes to the server as an answer,
// by text or by voice content. Nothing is compared here; the outcome comes back through
// onCampAnswerHandler.
void CampQuestionController::sendReply(int channel, const std::string& content) {
    if (channel != kCampChannel || !isCampQuestionState()) {
        return;
    }
    P::CS_CAMP_EXAM_REPLY msg;
    msg.set_text(content);
    sendNetMsg(msg);
}

// Aims ahead of the role: at x 1000 facing (1, 0, 0) the fireworks go to x 1150. Height is not
// sent, and the casts cut fractions off, so 1150.9 becomes 1150.
void CampQuestionController::onRequestFireHandler() {
    const RoleProxy& role = ctx().modules().get<RoleProxy>();
    const engine::Vector3 at = role.getPosition3D() + role.getDirection() * kFireworksReach;
    P::CS_CAMP_EXAM_FIREWORKS msg;
    msg.set_x(static_cast<int32_t>(at.x));
    msg.set_z(static_cast<int32_t>(at.z));
    sendNetMsg(msg);
}

// The model is brought up to date before CAMP_PARTY_STATE_CHANGE, so its listeners read the new
// state. The chat comes last, because autoOpenChatView tests whether the party lives.
void CampQuestionController::onEnterCampActiveTriggerHandler() {
    model().setActiveTriggerState(true);
    model().setPartyState();
    dispatchGlobalEvent(Event::CAMP_PARTY_STATE_CHANGE);
    onChatChangeChannelHandler();
    autoOpenChatView();
}

void CampQuestionController::onLeaveCampActiveTriggerHandler() {
    // Asked before the model changes below, since leaving the area may alter the answer.
    if (model().isPartyLiving()) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kLeaveAreaText));
    }
    model().setActiveTriggerState(false);
    model().setPartyState();
    dispatchGlobalEvent(Event::CAMP_PARTY_STATE_CHANGE);
    onChatChangeChannelHandler();
}

void CampQuestionController::onCampPartyInfoHandler(const P::SC_CAMP_EXAM_EAT_DRINK& msg) {
    model().parsePartyInfoMsg(msg.fireworks_times(), msg.dance_num(), msg.add_rate(), msg.add_exp());
}

void CampQuestionController::onCampQuestionRankHandler(const P::SC_CAMP_EXAM_RANK& msg) {
    model().parseQuestionRankMsg(msg.rank_list());
}

// Both values are stored before onUpatePartyStateHandler, which takes no argument and reads them
// back through getCusQuestionStateInfo.
void CampQuestionController::onCampQuestionsteteChangeHandler(const P::SC_CAMP_EXAM_STATE& msg) {
    model().setCusQuestionState(msg.time(), msg.state());
    model().setPartyState();
    onUpatePartyStateHandler();
}

void CampQuestionController::onCampQuestionInfoHandler(const P::SC_CAMP_EXAM_INFO& msg) {
    model().setCusQuestioninfo(msg.index(), msg.id(), msg.correct(), msg.end_time());
}

void CampQuestionController::onCampQuestionResultHandler(const P::SC_CAMP_EXAM_RESULT& msg) {
    model().setCusQuestionFinishInfo(msg.correct(), msg.total_time(), msg.rank());
}

// The result is stored whoever gave the answer; the event and the sound follow only when the name
// is the player's own. An empty name is ruled out first, so it cannot match an own name that is
// empty too.
void CampQuestionController::onCampAnswerHandler(const P::SC_CAMP_EXAM_ANSWER& msg) {
    model().setCusResultinfo(msg.answer(), msg.player_name(), msg.end_time());
    const auto* roles = ctx().modules().find<RoleManager>();
    if (msg.player_name().empty() || roles == nullptr || msg.player_name() != roles->getRoleBaseVo().getName()) {
        return;
    }
    dispatchGlobalEvent(Event::MAIN_PLAY_CAMP_QUESTION);
    ctx().game().audio().playEffect(URLManager::getAudioURL(kCorrectSound), 1, 1);
}

// The closing window is opened without arguments, so the figures have to be in the model by then.
void CampQuestionController::onCampQuestionFinishHandler(const P::SC_CAMP_EXAM_RANK_AWARD& msg) {
    model().setCusQuestionAllFinishInfo(msg.correct(), msg.total_time(), msg.rank());
    ctx().game().ui().open(kCompleteView);
}

// Blessings that arrive while the role is outside the own base are dropped, not kept for later.
// The message carries the head icon as a table id, which is turned into a resource id for display.
void CampQuestionController::onCampFireBlessHandler(const P::SC_CAMP_EXAM_FIREWORKS& msg) {
    if (!inSelfCamp()) {
        return;
    }
    const auto& roleInfo = ctx().modules().get<RoleInfoManager>();
    ctx().modules().get<BlessMessage>().show(
        BlessRecord{msg.name(), roleInfo.getRoleInfoHeadIconResIdByTid(msg.head_icon()), msg.lan_id()});
}
