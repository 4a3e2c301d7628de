/*
 * Connects the faction hall's model with the server, the windows and the rest of the game. Server
 * messages are unpacked into plain structs and handed to CampHallManager, and some then open or
 * queue a window. In the other direction, events from the model and global events become requests
 * to the server or open windows. Changes of role or bag make the model check its flags again. For
 * the step dungeon it also runs the entry countdown, whose listener exists only between entering
 * and leaving.
 */
#include "game/campHall/CampHallController.h"

#include <utility>
#include <vector>

#include "CampHallProtocol.pb.h"
#include "DupProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campHall/view/CampHallView.h"
#include "game/common/CommonEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/event/Event.h"
#include "game/findPath/FindPathManager.h"
#include "game/guide/GuideEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneTypeManager.h"
#include "game/tip/Alert.h"

namespace {
namespace CampHallP = CampHallProtocol;
using E = CampHallManager::LocalEvent;
using Queue = UIEffectPlayQueueHelper;

// Both the full step info and the single task update carry this record, so one conversion serves
// onPostInfo and onPostTask.
CampHallManager::TaskInfo taskOf(const CampHallP::pt_camp_post_task& t) {
    return {t.task_id(), t.state(), t.count(), t.max_count()};
}
} // namespace

CampHallManager& CampHallController::model() { return ctx().modules().get<CampHallManager>(); }

// Subscribes to four sources: global events, the hall's own model, the role record and the bag.
// The role part is a separate method because it has to be repeated after a reconnect and a
// restart.
void CampHallController::listNotification() {
    addGlobalEventHandler<&CampHallController::onOpenFuncView>(Event::CAMP_OPEN_FUNC_VIEW);
    addGlobalEventHandler<&CampHallController::onCommonExit>(Event::COMMON_EXIT);
    addGlobalEventHandler<&CampHallController::onDupSceneEnter>(Event::DUP_SCENE_ENTER);
    addGlobalEventHandler<&CampHallController::onDupSceneExit>(Event::DUP_SCENE_EXIT);
    addGlobalEventHandler<&CampHallController::onDupSceneExitOpenView>(Event::DUP_SCENE_EXIT_OPEN_VIEW);
    addGlobalEventHandler<&CampHallController::onOpenStepView>(Event::CAMP_OPEN_STEP_VIEW);
    addGlobalEventHandler<&CampHallController::onOpenHallView>(Event::CAMP_OPEN_HALL_VIEW);
    addGlobalEventHandler<&CampHallController::onLevelUpPropsView>(Event::CAMP_LEVEL_UP_PROPS_VIEW);

    CampHallManager& m = model();
    m.addEventListener<&CampHallController::onOpenSelfCampView>(E::OPEN_SELF_CAMP_VIEW, this);
    m.addEventListener<&CampHallController::onStepExitScene>(E::STEP_EXIT_SCENE, this);
    m.addEventListener<&CampHallController::onStepUp>(E::CS_STEP_UP, this);
    m.addEventListener<&CampHallController::onOpenLevelUpPropsView>(E::OPEN_LEVELUP_PROPS_VIEW, this);
    m.addEventListener<&CampHallController::onSetAutoUseProps>(E::CS_SET_AUTO_USE_PROPS, this);

    registerRoleEvents();
    BagManager& bag = ctx().modules().get<BagManager>();
    // The first filling of the bag and each later update lead to the same check, since either can
    // change what the red point depends on.
    bag.addEventListener<&CampHallController::onBagChange>(BagManager::EventName::UPDATE_COMPLETE, this);
    bag.addEventListener<&CampHallController::onBagChange>(BagManager::EventName::INIT_COMPLETE, this);
}

// Only the handler is named; the message it receives is given by its parameter type, so changing
// that type changes the subscription.
void CampHallController::registerMsgHandler() {
    addMsgListener<&CampHallController::onActivityStatus>();
    addMsgListener<&CampHallController::onPostInfo>();
    addMsgListener<&CampHallController::onPostTask>();
    addMsgListener<&CampHallController::onPostUp>();
    addMsgListener<&CampHallController::onNobleReport>();
    addMsgListener<&CampHallController::onNobleTrace>();
    addMsgListener<&CampHallController::onItemInfo>();
}

// The same handler and owner on one record is one listener, so a second call adds none.
void CampHallController::registerRoleEvents() {
    RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    role.addEventListener<&CampHallController::onRoleChange>(LivethingVoEvent::LEVEL_CHANGE, this);
    role.addEventListener<&CampHallController::onRoleChange>(LivethingVoEvent::FIGHT_CHANGE, this);
}

// The role record is looked up again, so the listeners sit on the one in use after the reconnect.
void CampHallController::onReconnectedHandler() { registerRoleEvents(); }

// A return to login: the next character must not inherit this one's rank and red points.
void CampHallController::onGameRestartedHandler() {
    registerRoleEvents();
    CampHallManager& m = model();
    m.reStart();
    m.clearRedPoints();
}

void CampHallController::onOpenFuncView(const int64_t& type) {
    ctx().game().ui().open(kTabView, nullptr, type);
}

void CampHallController::onCommonExit() {
    // COMMON_EXIT is a global event that is not tied to this dungeon, so it is ignored outside the
    // step dungeon.
    if (!ctx().modules().get<DupTypeManager>().isInCampStepDup()) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kExitAskText);
    data.sender = this;
    // Nothing is sent until the player agrees; the model's STEP_EXIT_SCENE, by contrast, leaves
    // without asking.
    data.yesCallback = [this] { sendExit(); };
    ctx().modules().get<Alert>().show(std::move(data));
}

void CampHallController::onDupSceneEnter(const std::optional<int>&) {
    // The flag keeps a second enter event from registering the countdown listener twice. The
    // listener is added only for the step dungeon because DUP_CD_TIME is a global event.
    if (mCdListening || !ctx().modules().get<DupTypeManager>().isInCampStepDup()) {
        return;
    }
    mCdListening = true;
    addGlobalEventHandler<&CampHallController::onDupCdTime>(Event::DUP_CD_TIME);
}

void CampHallController::onDupSceneExit(const std::optional<int>&) {
    if (!ctx().modules().get<DupTypeManager>().isInCampStepDup()) {
        return;
    }
    // Only a listener that was really added is removed; clearing the flag lets the next entry
    // register it again.
    if (mCdListening) {
        mCdListening = false;
        removeGlobalEventHandler<&CampHallController::onDupCdTime>(Event::DUP_CD_TIME);
    }
    // Left during the countdown: its end step never runs, so the role is let go here.
    mCountdown.release();
}

void CampHallController::onDupSceneExitOpenView(const std::optional<int>& type) {
    // An empty type compares unequal to the dungeon's number, so it is turned away as well. The
    // scene must also be a normal one, which keeps the step window from opening over another
    // dungeon.
    if (type != int(DupConst::DupType::CampStepDup) || !ctx().modules().get<SceneTypeManager>().isInNormalScene()) {
        return;
    }
    ctx().game().ui().open(kStepView);
}

void CampHallController::onDupCdTime(const int64_t& seconds) {
    // The end step is handed over with this controller as its owner, and it ends the same
    // countdown that begin starts here.
    mCountdown.begin(seconds, OwnerCallBack([](CampHallController& c) { c.mCountdown.end(); }, this));
}

void CampHallController::onOpenStepView() { ctx().game().ui().open(kStepView); }

void CampHallController::onOpenHallView() {
    // The event can be raised while the hall is still locked; the player then gets a message and
    // no window opens.
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::Forces)) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kHallLockedText));
        return;
    }
    // Only this road flies the camera in: a hall reopened by the UI manager shows at once.
    if (auto* hall = dynamic_cast<CampHallView*>(ctx().game().ui().open(kHallView))) {
        // The cast gives null when no hall window came back from open, and the camera flight is
        // then skipped.
        hall->sceneOpenEffect();
    }
}

void CampHallController::onLevelUpPropsView() {
    UI& ui = ctx().game().ui();
    // The props window is opened second, after the info window it accompanies;
    // onOpenLevelUpPropsView opens it alone.
    ui.open(kSelfInfoView);
    ui.open(kLevelUpPropsView);
}

void CampHallController::onOpenSelfCampView() { ctx().game().ui().open(kSelfInfoView); }

void CampHallController::onStepExitScene() { sendExit(); }

// The request carries no data. The step is not changed here but in onPostUp, when the server
// reports the new one.
void CampHallController::onStepUp() { sendNetMsg(CampHallP::CS_CAMP_POST_UP()); }

void CampHallController::onOpenLevelUpPropsView() { ctx().game().ui().open(kLevelUpPropsView); }

// Only passes the wish on to the server; the model is left untouched here.
void CampHallController::onSetAutoUseProps(const int& state) {
    CampHallP::CS_AUTO_USE_CAMP_ITEM out;
    out.set_state(state);
    sendNetMsg(out);
}

// Level and fight changes share this handler, which takes no value: the model looks up what it
// needs.
void CampHallController::onRoleChange() { model().checkLevUpFlagState(); }

void CampHallController::onBagChange() { model().checkHallRedPointState(); }

void CampHallController::onActivityStatus(const CampHallP::SC_CAMP_ACTIVITY_STATUS& msg) {
    model().parseActivityStateMsg(msg.id(), msg.timestamp());
}

void CampHallController::onPostInfo(const CampHallP::SC_CAMP_POST_INFO& msg) {
    model().parseCampStepInfoMsg(msg.cur_post(), msg.need_lvl(), msg.fin_battle(), msg.need_fight(),
                                 taskOf(msg.task_info()));
}

void CampHallController::onPostTask(const CampHallP::SC_CAMP_POST_TASK& msg) {
    model().parseCampTaskInfoMsg(taskOf(msg.task_info()));
}

// Stores the new step and queues the matching success window. Which window it is depends on the
// step just left, not on the one reached.
void CampHallController::onPostUp(const CampHallP::SC_CAMP_POST_UP& msg) {
    CampHallManager& m = model();
    // The new step is stored before the last one is asked for, so that the model answers for this
    // promotion.
    m.setStep(msg.cur_post());
    const CampStepVo* last = m.getStepCfgInfo(m.getLastStep());
    m.setOpenStepSuccessTime();
    Queue::QueueItem item;
    // The window goes into the play queue with its own priority instead of being opened directly,
    // so it takes its turn among other effects.
    item.action = Queue::ActionType::View;
    item.playPriority = Queue::PlayPriority::CampHallStep;
    // A last step without a configuration counts as not being of the Level type and gets the full
    // success window.
    const bool levelUp = last != nullptr && last->getType() == CampHallConst::StepType::Level;
    item.view = std::string(levelUp ? kSubStepSuccessView : kStepSuccessView);
    ctx().modules().get<UIEffectPlayQueueHelper>().addQueue(std::move(item));
}

void CampHallController::onNobleReport(const CampHallP::SC_DUP_NOBLE_REPORT& msg) {
    std::vector<CampHallManager::AwardEntry> awards;
    for (const auto& kv : msg.award_list()) {
        awards.push_back({kv.key(), kv.value()});
    }
    // The result is stored before the window opens, so the window finds it on its first draw.
    model().parseCampDupCompleteMsg(msg.type(), std::move(awards));
    ctx().game().ui().open(kDupCompleteView);
}

void CampHallController::onNobleTrace(const CampHallP::SC_DUP_NOBLE_TRACE& msg) {
    std::vector<CampHallManager::MonEntry> list;
    for (const auto& mon : msg.mon_list()) {
        list.push_back({mon.tid(), mon.lang_id(), mon.count(), mon.total()});
    }
    model().parseDupTraceMsg(msg.dup_time(), std::move(list), msg.award_id());
    // The message holds an end time, the exit info wants the time left. An end of 1000 at a client
    // time of 990 gives 10; at 1005 it gives 0, never a negative value.
    const int64_t left = msg.dup_time() - ctx().gameManager().getClientTime();
    // Built in place so that the optional holds a value; the fields not set here keep their
    // defaults.
    std::optional<ExitParams> params{std::in_place};
    params->time = left > 0 ? left : 0;
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, params);
}

void CampHallController::onItemInfo(const CampHallP::SC_CAMP_ITEM_INFO& msg) {
    std::vector<CampHallManager::LevelUpProp> list;
    for (const auto& kv : msg.campitemlist()) {
        list.push_back({int64_t(kv.key()), kv.value()});
    }
    // The list is built anew from the message and moved into the model together with the type.
    model().parseLevelUpPropsInfoMsg(msg.type(), std::move(list));
}

// The one way out of the dungeon for both the confirmed question and the model's exit event.
void CampHallController::sendExit() { sendNetMsg(DupProtocol::CS_DUP_EXIT()); }
