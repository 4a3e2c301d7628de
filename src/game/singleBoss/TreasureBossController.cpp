/*
 * Runs the treasure boss mode between TreasureBossManager, the server and the UI. Requests raised
 * as manager events become packets, and the replies go into the manager and the open views. A
 * visit starts with enterBoss, which begins the automatic fight after a delay; trace messages then
 * report the bosses, and the end of the fight starts an exit countdown. Leaving goes through the
 * result: it is asked for once, and an empty one leaves the scene at once. The flag mResultAsked
 * and the timer id mStartFightTimer span these steps, so exit and restart reset both.
 */
#include "game/singleBoss/TreasureBossController.h"

#include <algorithm>
#include <utility>

#include "SingleBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/bag/model/BagManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/common/CommonEvents.h"
#include "game/guide/ExitParams.h"
#include "game/guide/GuideEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/BagUpdateRecord.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/singleBoss/ITreasureBossViews.h"

namespace {

namespace P = SingleBossProtocol;
using SceneConst::SceneType;
using TreasureBossE = TreasureBossManager::LocalEvent;
// Used both for the base controller and for the checks that skip red point work while the function
// is closed.
constexpr int64_t kFunctionId = ModuleOpenConst::FunctionId::TreasureBoss;
constexpr int64_t kTreasureBossControllerLeaveText = 25002;

} // namespace

TreasureBossController::TreasureBossController(AppContext& ctx)
    : PersonalBossController(ctx, SceneType::TreasureBoss, kFunctionId) {
    // Virtual calls reach this class's overrides, such as listNotification, only from this
    // constructor's body on; made from the base constructor they would not.
    init();
}

TreasureBossController::~TreasureBossController() {
    // The timer callback and the listeners were given this object, so they go before it does. The
    // role listeners are kept in a list of their own and need their own drop.
    killStartFight();
    drop(mRoleListeners);
    drop(mLifeListeners);
}

TreasureBossManager& TreasureBossController::model() const { return ctx().modules().get<TreasureBossManager>(); }

void TreasureBossController::listNotification() {
    ModulesDefine& m = ctx().modules();
    TreasureBossManager& treasure = m.get<TreasureBossManager>();
    listenOn<&TreasureBossController::onReqEnterFight>(treasure, TreasureBossE::ReqEnterFight, this, mLifeListeners);
    listenOn<&TreasureBossController::onReqGetTenAward>(treasure, TreasureBossE::ReqGetTenAward, this, mLifeListeners);
    listenOn<&TreasureBossController::onReqCallBoss>(treasure, TreasureBossE::ReqCallBoss, this, mLifeListeners);
    listenOn<&TreasureBossController::onItemUpdateHandler>(m.get<BagManager>(),
                                                           BagBaseManager::EventName::UPDATE_COMPLETE, this,
                                                           mLifeListeners);
    listenOn<&TreasureBossController::onUpdateNewModuleHandlder>(
        m.get<ModuleOpenManager>(), ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this, mLifeListeners);
    // Kept apart from the listeners above, because a restart renews these alone.
    listenRole();
}

// The role's base record may be another one after a restart.
void TreasureBossController::listenRole() {
    // Dropping first keeps a second call from leaving a listener on the former record or putting
    // two on the same one.
    drop(mRoleListeners);
    listenOn<&TreasureBossController::onLevelChangeHandler>(ctx().modules().get<RoleManager>().getRoleBaseVo(),
                                                            LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this,
                                                            mRoleListeners);
}

// The message types are not named here; only the parameter of each handler states which one it
// takes.
void TreasureBossController::registerMsgHandler() {
    addMsgListener<&TreasureBossController::onSCPanelInfoMsgHandler>();
    addMsgListener<&TreasureBossController::onTraceMsgInfoHandler>();
    addMsgListener<&TreasureBossController::onResultMsgHandler>();
}

void TreasureBossController::onGameRestartedHandler() {
    // Lets the next panel info check the menu's red point again, as the model is emptied here.
    mFirstInfo = true;
    mResultAsked = false;
    model().clear();
    killStartFight();
    listenRole();
}

void TreasureBossController::loadingData() { sendNetMsg(P::CS_DUP_TREASURE_HUNTING_GROUND_INFO{}); }

void TreasureBossController::enterBoss(std::optional<SceneType> pre) {
    // Entering again before the delay has run out must not leave two timers, since only the latest
    // id is kept and could be killed.
    killStartFight();
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, std::nullopt);
    // Stored for startFight, which runs later and no longer has the argument.
    mPreScene = pre;
    mStartFightTimer = ctx().game().timer().delayCallback(
        kStartFightDelay,
        [](TreasureBossController& c) {
            // The timer has fired, so its id is spent. Clearing it before startFight keeps
            // killStartFight from killing a finished timer and preserves an id that might be
            // stored during the call.
            c.mStartFightTimer = 0;
            c.startFight();
        },
        this);
}

void TreasureBossController::startFight() {
    AutoFightVo vo;
    // Read when the delay is over, not on entering, so the target is the scene the player is in at
    // that moment.
    vo.sceneTid = ctx().modules().get<SceneManager>().curSceneTid();
    vo.xPos = kFightX;
    vo.yPos = kFightY;
    vo.isSprintMove = true;
    dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::optional<AutoFightVo>(vo), std::nullopt);
    // A login inside the scene gets no countdown.
    if (mPreScene) {
        dispatchGlobalEvent(Event::SHOW_START_COUNTDOWN, kStartCountdown, std::optional<bool>(false));
    }
}

// Zero means that no timer is pending, so this may be called at any time and repeatedly.
void TreasureBossController::killStartFight() {
    if (mStartFightTimer != 0) {
        ctx().game().timer().killTimer(mStartFightTimer);
        mStartFightTimer = 0;
    }
}

void TreasureBossController::exitBoss() {
    killStartFight();
    mResultAsked = false;
    TreasureBossManager& m = model();
    m.clearDefalutSelectIndex();
    m.clear();
    // Asked for after the clearing, so that the reply fills the emptied model through
    // onSCPanelInfoMsgHandler.
    sendNetMsg(P::CS_DUP_TREASURE_HUNTING_GROUND_INFO{});
}

// With the bosses down the result is asked for directly. During a running fight, or before any
// trace data has come, the player has to confirm first.
void TreasureBossController::onExitBossHandler() {
    const auto& trace = model().getTraceData();
    if (trace && trace->isEnd) {
        reqResultAwardList();
        return;
    }
    confirmExit(kTreasureBossControllerLeaveText, [this] { reqResultAwardList(); });
}

void TreasureBossController::reqResultAwardList() {
    // The exit button, the confirmed alert and the end of the countdown all lead here. If the
    // player asks by button and the countdown then runs out, the second call returns and one
    // packet is sent. The reply does not clear the flag; a trace message with is_end 0, exitBoss
    // and a restart do.
    if (mResultAsked) {
        return;
    }
    mResultAsked = true;
    sendNetMsg(P::CS_DUP_TREASURE_HUNTING_GROUND_GET_RESULT{});
}

void TreasureBossController::reqExitScene() { sendNetMsg(P::CS_DUP_TREASURE_HUNTING_GROUND_LEAVE{}); }

void TreasureBossController::onSCPanelInfoMsgHandler(const P::SC_DUP_TREASURE_HUNTING_GROUND_INFO& msg) {
    std::vector<TreasureBossManager::Counter> list;
    list.reserve(size_t(msg.boss_counter_size()));
    for (const auto& kv : msg.boss_counter()) {
        list.push_back({kv.key(), kv.value()});
    }
    TreasureBossManager& m = model();
    m.renderCounterList(list);
    // Only the first info after a restart checks the menu's red point here; later ones, such as
    // the reply to exitBoss, just renew the counters.
    if (mFirstInfo) {
        mFirstInfo = false;
        m.isMenuRedPoint();
    }
}

void TreasureBossController::onTraceMsgInfoHandler(const P::SC_DUP_TREASURE_HUNTING_GROUND_BOSS_COUNT_CHANGE& msg) {
    TreasureBossManager& m = model();
    if (msg.is_end() == 0) {
        // New bosses came: the visit's result may be asked for again once they are down.
        mResultAsked = false;
        // Must be read before setTraceData below replaces the record. If the stored trace has
        // isEnd set and the message brings is_end 0, a further round has begun, and default exit
        // params are sent in place of those with the countdown.
        const auto& before = m.getTraceData();
        if (before && before->isEnd) {
            dispatchGlobalEvent(Event::COMMON_EXIT_INFO, std::optional<ExitParams>(std::in_place));
        }
    }
    m.setTraceData(msg.boss_tid(), msg.count(), msg.is_end());
    // The cast passes a null pointer through, so without an opened trace view only the model is
    // updated.
    if (auto* trace = dynamic_cast<ITreasureBossTraceView*>(ctx().game().ui().getOpenedUI(kTraceView))) {
        trace->showTraceInfo();
    }
    if (msg.is_end() == 1) {
        std::optional<ExitParams> params{std::in_place};
        params->time = kExitCountdown;
        // Leaves by the same guarded path as the exit button, so a result already asked for is not
        // requested twice.
        params->callBack = OwnerCallBack([](TreasureBossController& c) { c.reqResultAwardList(); }, this);
        dispatchGlobalEvent(Event::COMMON_EXIT_INFO, params);
    }
}

void TreasureBossController::onResultMsgHandler(const P::SC_DUP_TREASURE_HUNTING_GROUND_GET_RESULT& msg) {
    // Without awards there is nothing to show, so the scene is left without opening the result
    // view. Otherwise no leave request is sent from here.
    if (msg.item_list_size() == 0) {
        reqExitScene();
        return;
    }
    std::vector<ITreasureBossResultView::Award> list;
    for (const auto& kv : msg.item_list()) {
        list.push_back({kv.key(), kv.value()});
    }
    if (auto* view = dynamic_cast<ITreasureBossResultView*>(ctx().game().ui().open(kResultView))) {
        view->setData(list);
    }
}

void TreasureBossController::onReqEnterFight(const int64_t& bossTid, const int& times) {
    P::CS_DUP_TREASURE_HUNTING_GROUND_ENTER_REQUEST req;
    // The event carries 64 bits but the packet gets 32, so a boss id must fit into an int32_t. The
    // same holds in onReqGetTenAward.
    req.set_bosstid(int32_t(bossTid));
    req.set_times(times);
    sendNetMsg(req);
}

void TreasureBossController::onReqGetTenAward(const int64_t& bossTid) {
    P::CS_DUP_TREASURE_HUNTING_GROUND_GET_GIFT req;
    req.set_bosstid(int32_t(bossTid));
    sendNetMsg(req);
}

void TreasureBossController::onReqCallBoss(const int& count) {
    P::CS_DUP_TREASURE_HUNTING_GROUND_ADD_MON req;
    req.set_count(count);
    sendNetMsg(req);
}

void TreasureBossController::onItemUpdateHandler(const BagUpdateRecord& record) {
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(kFunctionId)) {
        return;
    }
    // Empty pointers in the record are passed over; only items of the Hunting subtype count.
    auto isCallItem = [](const std::shared_ptr<const PropsVo>& item) {
        return item && PropsConst::isNormalOf(item->getType(), item->getSubType(), PropsConst::NormalSubType::Hunting);
    };
    // A changed, a new and a removed item all alter what the player holds, so a match in one of
    // the three lists is enough.
    const bool touched = std::any_of(record.update_list.begin(), record.update_list.end(), isCallItem) ||
                         std::any_of(record.add_list.begin(), record.add_list.end(), isCallItem) ||
                         std::any_of(record.del_list.begin(), record.del_list.end(), isCallItem);
    if (touched) {
        TreasureBossManager& m = model();
        m.isMenuRedPoint();
        m.checkAllRedPoint();
    }
}

void TreasureBossController::onLevelChangeHandler() {
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(kFunctionId)) {
        return;
    }
    TreasureBossManager& m = model();
    // The returned index is not used; the call is made for its effect on the model.
    m.getDefaultSelectIndex(true);
    m.isMenuRedPoint();
    m.checkAllRedPoint();
}

void TreasureBossController::onUpdateNewModuleHandlder(const std::vector<int64_t>& list) {
    if (std::find(list.begin(), list.end(), kFunctionId) != list.end()) {
        // The open check is repeated inside, so the refresh takes place only if ModuleOpenManager
        // already reports the function as open when it sends this event.
        onLevelChangeHandler();
    }
}
