/*
 * Feeds the limited-activity model from server packets and decides when a start notice may open,
 * which icons may show and where a click leads. The activity data lives in LimitActivityManager;
 * this class keeps the step timer, the id of the last notice and the flags that hold notices back.
 * A state packet is parsed there first and then tried through checkIsShowNotifi, which needs both
 * the HUD finished and the loading view closed. A packet that comes earlier leaves mIsStatusUpdate
 * set, and whichever of those two events comes last tries the notice again. Confirming a notice
 * calls linkToActivity.
 */
#include "game/activity/LimitActivityController.h"

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/activity/view/ActivityNotifiView.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/HudEvents.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindVo.h"
#include "game/loading/LoadingEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/TransferManager.h"

namespace {
using State = ActivityConst::LimitActivityState;
using Btn = ActivityConst::LimitBtnType;
namespace L = ActivityConst::LimitActivityId;
namespace Sub = ActivityConst::LimitSubState;
namespace FunctionId = ModuleOpenConst::FunctionId;

// The two contests run in sub-stages, so checkIsShowNotifi exempts them from the once-only rule
// and lets the stage decide instead.
bool isContest(int64_t id) { return id == L::OneVsN || id == L::ThreeVsThree; }

// The click type of an activity's `btn_fun`, 0 without one.
int64_t clickType(const LimitBaseVo& base) {
    const cfg::View fun = base.getBtnFun();
    // Elements count from 1, so a list of one element is already enough to read the click type.
    return fun && fun.size() >= 1 ? fun.getInt(1) : 0;
}
} // namespace

void LimitActivityController::listNotification() {
    addGlobalEventHandler<&LimitActivityController::onMainUIFinish>(Event::MAIN_UI_FINISH);
    addGlobalEventHandler<&LimitActivityController::onCloseLoadingView>(Event::CLOSE_LOADING_VIEW);
    addGlobalEventHandler<&LimitActivityController::onSystemResetFive>(Event::SYSTEM_RESET_FIVE);
    auto& m = ctx().modules();
    auto& open = m.get<ModuleOpenManager>();
    open.addEventListener<&LimitActivityController::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                     this);
    open.addEventListener<&LimitActivityController::onModuleOpenListUpdate>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    m.get<OneVsManyManager>().addEventListener<&LimitActivityController::onOneVsManyEnterBattle>(
        OneVsManyManager::LocalEvent::ENTER_BATTLE, this);
    m.get<ThreeVsThreeManager>().addEventListener<&LimitActivityController::onThreeVsThreeEnterBattle>(
        ThreeVsThreeManager::LocalEvent::ENTER_BATTLE, this);
    m.get<LimitActivityManager>().addEventListener<&LimitActivityController::onTabRedPoint>(
        LimitActivityManager::LocalEvent::TAB_RED_POINT, this);
}

void LimitActivityController::registerMsgHandler() {
    addMsgListener<&LimitActivityController::onTodayOpenHandler>();
    addMsgListener<&LimitActivityController::onOpenStateHandler>();
    addMsgListener<&LimitActivityController::onAddOpenHandler>();
}

void LimitActivityController::onGameRestartedHandler() {
    mIsRemoveLoadView = false;
    killStepTimer();
    // The next state packet counts as the first one again, so it tries the current activity
    // instead of each started entry.
    mIsInitStates = false;
    mLastNotifiId = 0;
}

void LimitActivityController::onTodayOpenHandler(const ActivityProtocol::SC_ACTIVITY_TODAY_OPEN& msg) {
    ctx().modules().get<LimitActivityManager>().parseToDayOpenActivity({msg.id_list().begin(), msg.id_list().end()});
    // The packet can come more than once; without this the old timer would keep running beside the
    // new one, and its id would be lost.
    killStepTimer();
    mTimeId = ctx().game().timer().addTimer(1, [](LimitActivityController& c) { c.step(); }, this);
}

void LimitActivityController::killStepTimer() {
    if (mTimeId != 0) {
        ctx().game().timer().killTimer(mTimeId);
        mTimeId = 0;
    }
}

void LimitActivityController::step() {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    // The preview is searched for only while none is set. The id is read again below, so one found
    // in this tick reaches the HUD in the same tick.
    if (limits.getPerpareId() == 0) {
        limits.calPerpareId();
    }
    // The HUD's countdown follows every second while a preview is set.
    if (limits.getPerpareId() > 0) {
        dispatchGlobalEvent(Event::UDDATE_ACTIVITY_STATE);
    }
}

void LimitActivityController::onOpenStateHandler(const ActivityProtocol::SC_ACTIVITY_OPEN_STATE& msg) {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    mIsStatusUpdate = true;
    // Parsing comes before the checks, because isShowNotifiView reads the state back from the
    // manager and not from the packet.
    limits.parseOpenState(msg.state_list());
    // The first packet tries the current activity alone, later ones try each entry in state Star.
    // If the first lists three running activities, one notice is tried; if a later one carries two
    // entries in Star, both are tried in packet order.
    if (mIsInitStates) {
        for (const auto& e : msg.state_list()) {
            if (State(e.state()) == State::Star) {
                checkIsShowNotifi(e.id());
            }
        }
    } else {
        checkIsShowNotifi(limits.getCurActivityId());
    }
    dispatchGlobalEvent(Event::UDDATE_ACTIVITY_STATE);
    mIsInitStates = true;
}

// Heard so that the packet is known; it changes nothing.
void LimitActivityController::onAddOpenHandler(const ActivityProtocol::SC_ACTIVITY_ADD_OPEN&) {}

void LimitActivityController::onMainUIFinish(const std::optional<bool>&, const bool&) {
    // Set before the check, which returns at once while this flag is false. A HUD finished again
    // without a new state packet tries no notice, as the earlier check has cleared
    // mIsStatusUpdate.
    mIsInitMainUI = true;
    if (mIsStatusUpdate) {
        checkIsShowNotifi(ctx().modules().get<LimitActivityManager>().getCurActivityId());
    }
    dispatchGlobalEvent(Event::UDDATE_ACTIVITY_STATE);
}

void LimitActivityController::onCloseLoadingView() {
    mIsRemoveLoadView = true;
    if (mIsStatusUpdate) {
        checkIsShowNotifi(ctx().modules().get<LimitActivityManager>().getCurActivityId());
    }
}

void LimitActivityController::onSystemResetFive() {
    // Prompts wait for the HUD built after the reset.
    mIsInitMainUI = false;
    // A state packet that arrives before the new HUD is still parsed; its notice is then tried
    // from onMainUIFinish.
    ctx().modules().get<LimitActivityManager>().resetData();
}

void LimitActivityController::onModuleOpenAdd(const std::vector<int64_t>& functionIds) {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    limits.sortIdList();
    limits.calNextActivityId();
    limits.calCurActivityId();
    // Read only after the recalculation above, since a newly unlocked function can change which
    // activity is current.
    const int64_t cur = limits.getCurActivityId();
    if (!limits.getBaseVoById(cur)) {
        return;
    }
    for (int64_t id : functionIds) {
        if (id == cur) {
            checkIsShowNotifi(cur);
        }
    }
    limits.calRedPoint();
    dispatchGlobalEvent(Event::UDDATE_ACTIVITY_STATE);
}

void LimitActivityController::onModuleOpenListUpdate() {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    limits.sortIdList();
    limits.calNextActivityId();
    limits.calCurActivityId();
    limits.calRedPoint();
    // With no current activity the id is 0, which checkIsShowNotifi ignores, so no test is needed
    // here.
    checkIsShowNotifi(limits.getCurActivityId());
    dispatchGlobalEvent(Event::UDDATE_ACTIVITY_STATE);
}

void LimitActivityController::onOneVsManyEnterBattle() {
    log_error(">>>>>>服务端通知,1vN活动进入战斗状态");
    enterBattle(L::OneVsN);
}

void LimitActivityController::onThreeVsThreeEnterBattle() {
    log_error(">>>>服务端通知,3v3活动进入战斗状态");
    enterBattle(L::ThreeVsThree);
}

void LimitActivityController::onTabRedPoint(const bool& flag) {
    ctx().modules().get<DailyManager>().setRedPointByKey(ActivityConst::TabType::LimitActivityTab.type, flag);
}

void LimitActivityController::enterBattle(int64_t id) {
    // The last sub-state stays what the server's last entry left.
    if (LimitVo* vo = ctx().modules().get<LimitActivityManager>().getVoById(id)) {
        vo->setSubState(Sub::Fight);
    }
    // Calls showNotifi directly, because checkIsShowNotifi opens no contest notice in the Fight
    // stage. That also passes over the scene, popup and once-only rules, leaving just the HUD and
    // loading gates. A notice held back here is not remembered for later.
    if (mIsInitMainUI && mIsRemoveLoadView) {
        showNotifi(id);
    }
}

void LimitActivityController::checkIsShowNotifi(int64_t id) {
    if (!mIsInitMainUI || !mIsRemoveLoadView) {
        return;
    }
    // Cleared after the gates, so an update that comes too early survives until they open, but
    // before the rules below, so an update counts as handled even when they refuse the notice.
    mIsStatusUpdate = false;
    if (id == 0) {
        return;
    }
    // Every other activity's prompt shows once until another's has shown.
    if (id == mLastNotifiId && !isContest(id)) {
        // For example, after a notice for activity 5 a second update for 5 stops here; once
        // activity 8 has shown its notice, 5 may show again. A notice refused by a rule leaves
        // mLastNotifiId alone, so the next update can still open it.
        return;
    }
    if (!isShowNotifiView(id)) {
        return;
    }
    if (isContest(id)) {
        // This call may also send the JingCai event, so it must stay behind the checks above and
        // not be used as a plain query.
        if (getIsSpeActivityNotifi(id)) {
            showNotifi(id);
        }
        return;
    }
    if (id == L::CampWar) {
        const LimitVo* vo = ctx().modules().get<LimitActivityManager>().getVoById(id);
        // The notice needs a try left and a stage other than Step_2: with a maximum of 3 it opens
        // at a count of 2 and not at 3. Without a record of the activity there is no count to
        // compare, and no notice.
        if (ctx().modules().get<CampWarManager>().getState() != CampWarConst::State::Step_2 && vo &&
            vo->getMaxCount() > vo->getCurCount()) {
            showNotifi(id);
        }
        return;
    }
    showNotifi(id);
}

bool LimitActivityController::isInAllowedScene(int64_t id, bool popUp) const {
    auto& m = ctx().modules();
    const auto& scenes = m.get<SceneTypeManager>();
    // The waiting scene passes for notices alone. The icon checks hand in false for popUp, so the
    // same activity can prompt there while its icon stays hidden.
    if (!scenes.isInNormalScene() && !(popUp && scenes.isInOneVsManyWaitingScene())) {
        return false;
    }
    const LimitBaseVo* base = m.get<LimitActivityManager>().getBaseVoById(id);
    return base && !base->getIsInBanMap(m.get<SceneManager>().curSceneTid());
}

bool LimitActivityController::isShowNotifiView(int64_t id) const {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    const LimitBaseVo* base = limits.getBaseVoById(id);
    // The null test must stay first, since the last condition reads the configuration through the
    // same pointer.
    return base && limits.getStateById(id) == State::Star && isInAllowedScene(id, true) && base->getShowPopup();
}

bool LimitActivityController::getIsSpeActivityNotifi(int64_t id) {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    const LimitVo* vo = limits.getVoById(id);
    if (!vo) {
        return false;
    }
    // Signing up is the one stage that asks for a notice, and it stops asking once the player has
    // signed up.
    if (vo->getSubState() == Sub::SignUp && !limits.getIsSignUpedState(id)) {
        return true;
    }
    // This stage is announced by an event instead of a notice, so the answer stays false. If the
    // last sub-state was Fight, the stage is being entered again between fights and nothing is
    // sent.
    if (vo->getSubState() == Sub::JingCai && State(vo->getState()) == State::Star &&
        vo->getLastSubState() != Sub::Fight) {
        dispatchGlobalEvent(Event::NOTIFY_ACTIVITY_JINGCAI_STATUS, id);
    }
    return false;
}

void LimitActivityController::showNotifi(int64_t id) {
    auto* view = ctx().game().ui().open<ActivityNotifiView>();
    if (view) {
        view->setData(id);
        // Confirming goes to the activity.
        view->setOnConfirm([&modules = ctx().modules()](int64_t activityId) {
            modules.get<LimitActivityController>().linkToActivity(activityId, false);
        });
    }
    mLastNotifiId = id;
}

bool LimitActivityController::isShowEnterIcon(int64_t id) const {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    const LimitBaseVo* base = limits.getBaseVoById(id);
    // Unlike the preview icon below, this one needs the activity to be running; the preview check
    // asks for the unlocked function instead and does not look at the state.
    return base && limits.getStateById(id) == State::Star && isInAllowedScene(id, false) && base->getIsShowIcon();
}

bool LimitActivityController::isShowPerpareIcon(int64_t id) const {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    const LimitBaseVo* base = limits.getBaseVoById(id);
    return base && limits.isFunctionOpen(base->getFunctionId()) && isInAllowedScene(id, false) &&
           base->getPreViewTime() > 0;
}

bool LimitActivityController::getIsSpeActivityShowIcon(int64_t id) const {
    auto& limits = ctx().modules().get<LimitActivityManager>();
    const LimitVo vo = limits.getFullStateById(id);
    // Signing up counts without looking at the running state. After signing up the icon goes away
    // until the JingCai or Fight stage runs.
    if (vo.getSubState() == Sub::SignUp) {
        return !limits.getIsSignUpedState(id);
    }
    return (vo.getSubState() == Sub::Fight || vo.getSubState() == Sub::JingCai) && State(vo.getState()) == State::Star;
}

void LimitActivityController::linkToActivity(int64_t id, bool isIcon) {
    if (id == 0) {
        return;
    }
    auto& m = ctx().modules();
    auto& limits = m.get<LimitActivityManager>();
    const LimitBaseVo* base = limits.getBaseVoById(id);
    if (!base) {
        return;
    }
    const State state = limits.getStateById(id);
    const int64_t type = clickType(*base);
    // An activity that is still being previewed accepts one action, walking to the faction's
    // scene, and only if its configuration allows entering early. Other click types end here
    // without doing anything.
    if (state != State::Star && id == limits.getPerpareId()) {
        if (!base->getIsCanEnterPreScene()) {
            m.get<Message>().show(LanguageUtil::getLanguage(kNoPrepareSceneText));
        } else if (type == int64_t(Btn::CampScene)) {
            goToCampScene(id);
        }
        return;
    }
    if (state != State::Star) {
        return;
    }
    if (type == int64_t(Btn::Window)) {
        const cfg::View fun = base->getBtnFun();
        // Element 2 holds the function to open, so a list with the click type alone opens nothing.
        if (fun.size() >= 2) {
            openFunction(fun.getInt(2));
        }
    } else if (type == int64_t(Btn::CampScene)) {
        goToCampScene(id);
    } else if (type == int64_t(Btn::ReqServer)) {
        if (id == L::CampWar) {
            openFunction(FunctionId::ForcesWar);
        } else if (id == L::OneVsN) {
            operOneVsManyState(id, isIcon);
        } else if (id == L::ThreeVsThree) {
            operThreeVsThreeState(id, isIcon);
        }
    }
}

void LimitActivityController::openFunction(int64_t functionId) { ctx().modules().get<OpenLinkUtil>().open(functionId); }

void LimitActivityController::goToCampScene(int64_t id) {
    auto& m = ctx().modules();
    // The configuration is used without a null test: linkToActivity has already found it, and
    // another caller would have to do the same.
    const cfg::View fun = m.get<LimitActivityManager>().getBaseVoById(id)->getBtnFun();
    const int64_t camp = m.get<RoleManager>().getRoleVo().getCampId();
    // Element 1 is the click type: a player of no faction has no scene to walk to.
    if (camp < 1 || size_t(camp + 1) > fun.size()) {
        log_warn("limited activity ", id, ": no faction scene for faction ", camp);
        return;
    }
    goToScene(fun.getInt(camp + 1));
}

void LimitActivityController::goToScene(int64_t mapId, bool needAlert) {
    auto& m = ctx().modules();
    auto& transfers = m.get<TransferManager>();
    const int64_t point = transfers.getDefaultTransferBySceneTid(mapId);
    // Checked before the layout, so a player without the teleport point gets a message, while a
    // missing layout is a data matter and goes to the log.
    if (!transfers.isActivedTransfer(point)) {
        m.get<Message>().show(LanguageUtil::getLanguage(kTransferNotActivedText));
        return;
    }
    const auto* layout = m.get<SceneManager>().getTransferLayoutBaseVo(mapId, point);
    if (!layout) {
        log_warn("scene ", mapId, " has no layout for its teleport point ", point);
        return;
    }
    FindVo vo;
    vo.type = FindConst::FIND_TYPE::Find_Transfer;
    vo.sceneTid = mapId;
    vo.targetPos = layout->getPosition();
    vo.thingId = layout->getTid();
    // Nothing moves here; the event hands over the target, which is the teleport point's own
    // position and id in that map.
    vo.useTransfer = true;
    vo.needAlert = needAlert;
    dispatchGlobalEvent(Event::FIND_ELEMENT, vo);
}

void LimitActivityController::operOneVsManyState(int64_t id, bool isIcon) {
    auto& m = ctx().modules();
    const LimitVo vo = m.get<LimitActivityManager>().getFullStateById(id);
    const bool signedUp = vo.getInfo() == 1;
    const auto& contest = m.get<OneVsManyManager>();
    switch (vo.getSubState()) {
    case Sub::SignUp:
        openFunction(FunctionId::OneVsMany);
        break;
    case Sub::JingCai:
        if (signedUp) {
            dispatchGlobalEvent(Event::ENTER_1VN_WAIT_ROOM);
        } else {
            openFunction(FunctionId::OneVsMany);
        }
        break;
    case Sub::Fight:
        // A challenger goes into the fight only from the notice and only when the manager allows
        // entry; an icon click leads to the waiting room. Others wait there if signed up, or else
        // get the contest window.
        if (contest.get1VNBattleStatus() == OneVsManyConst::BattleStatus::Challenger) {
            if (!isIcon && contest.getCanEnterBattleScene()) {
                dispatchGlobalEvent(Event::ENTER_1VN_FIGHT_SCENE);
            } else {
                dispatchGlobalEvent(Event::ENTER_1VN_WAIT_ROOM);
            }
        } else if (signedUp) {
            dispatchGlobalEvent(Event::ENTER_1VN_WAIT_ROOM);
        } else {
            openFunction(FunctionId::OneVsMany);
        }
        break;
    default:
        break;
    }
}

void LimitActivityController::operThreeVsThreeState(int64_t id, bool isIcon) {
    auto& m = ctx().modules();
    const int64_t sub = m.get<LimitActivityManager>().getFullStateById(id).getSubState();
    if (sub == Sub::SignUp || sub == Sub::JingCai) {
        openFunction(FunctionId::ThreeWar);
    } else if (sub == Sub::Fight) {
        // There is no waiting room in this flow, so an icon click or a refused entry falls back to
        // the contest window.
        if (!isIcon && m.get<ThreeVsThreeManager>().getCanEnterBattleScene()) {
            dispatchGlobalEvent(Event::REQ_ENTER_THREE_WAR);
        } else {
            openFunction(FunctionId::ThreeWar);
        }
    }
}
