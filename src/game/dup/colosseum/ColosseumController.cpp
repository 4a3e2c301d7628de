/*
 * Links the global events, the arena packets and ColosseumManager: packets are copied into the
 * manager's own structs, while scene events steer the windows, the role lock and one delayed
 * settlement timer. Entering a colosseum dungeon subscribes to the countdown, the countdown locks
 * the role, and its end callback or the dungeon exit unlocks it. The pair mLastIsColosseum and
 * mLastDupId carries the floor across the scene change, so the first scene entry outside the
 * colosseum can reopen the hub.
 */
#include "game/dup/colosseum/ColosseumController.h"

#include "ArenaProtocol.pb.h"
#include "DupProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/common/CommonEvents.h"
#include "game/dup/colosseum/ColosseumEvents.h"
#include "game/dup/colosseum/model/ColosseumManager.h"
#include "game/dup/colosseum/view/ColosseumAwardShowView.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/fight/FightEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/tip/Alert.h"

namespace {

namespace ArenaP = ArenaProtocol;

ColosseumManager& colosseum(AppContext& ctx) { return ctx.modules().get<ColosseumManager>(); }

// Null both when no such player is found and when the record is of another class, because
// dynamic_cast passes a null pointer through. Callers need one check only.
PlayerLivethingVo* playerVo(AppContext& ctx, int64_t playerId) {
    LivethingVo* vo =
        ctx.modules().get<SceneManager>().getLivethingVoByID(playerId, LivethingConst::LivethingType::Player);
    return dynamic_cast<PlayerLivethingVo*>(vo);
}

} // namespace

// The pending settlement callback takes this controller as its argument, so the timer must not
// outlive it.
ColosseumController::~ColosseumController() { stopCompleteTimerID(); }

void ColosseumController::listNotification() {
    addGlobalEventHandler<&ColosseumController::onEnterSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    // COMMON_EXIT leads to a confirmation first, while REQ_COLOSSEUM_EXIT_DUP sends the exit
    // packet at once.
    addGlobalEventHandler<&ColosseumController::requestExitHandler>(Event::COMMON_EXIT);
    addGlobalEventHandler<&ColosseumController::onDupSceneEnter>(Event::DUP_SCENE_ENTER);
    addGlobalEventHandler<&ColosseumController::onDupSceneExit>(Event::DUP_SCENE_EXIT);
    addGlobalEventHandler<&ColosseumController::onCSExitHandler>(Event::REQ_COLOSSEUM_EXIT_DUP);
    addGlobalEventHandler<&ColosseumController::onOpenAwardShowView>(Event::OPEN_AWARD_SHOW_VIEW);
}

void ColosseumController::registerMsgHandler() {
    addMsgListener<&ColosseumController::onPanelHandler>();
    addMsgListener<&ColosseumController::onTraceHandler>();
    addMsgListener<&ColosseumController::onReportHandler>();
    addMsgListener<&ColosseumController::onBuyHandler>();
    addMsgListener<&ColosseumController::onHpHandler>();
    addMsgListener<&ColosseumController::onHpUpdateHandler>();
}

void ColosseumController::onGameRestartedHandler() {
    addGlobalEventHandler<&ColosseumController::onEnterSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    // Otherwise a report from before the restart could still open its settlement window
    // afterwards.
    stopCompleteTimerID();
    colosseum(ctx()).reStart();
    mPanelRequested = false;
    mLastIsColosseum = false;
    if (mHoldsRole) {
        releaseRole();
    }
}

bool ColosseumController::inColosseumDup() const { return ctx().modules().get<DupTypeManager>().isInColosseumDup(); }

void ColosseumController::onReqArenaPanelInfo() { sendNetMsg(ArenaP::CS_DUP_ARENA_PANEL()); }

void ColosseumController::onReqArenaBuy(int64_t dupId, int64_t times) {
    ArenaP::CS_DUP_ARENA_BUY out;
    out.set_dup_id(dupId);
    out.set_times(times);
    sendNetMsg(out);
}

// Only sends the request. The countdown handler and the role lock are cleaned up later, when
// DUP_SCENE_EXIT arrives.
void ColosseumController::onCSExitHandler() { sendNetMsg(DupProtocol::CS_DUP_EXIT()); }

// Used at both ends of a fight: before the countdown locks the role, and when the report arrives.
void ColosseumController::stopFight() {
    dispatchGlobalEvent(Event::STOP_FIGHT);
    dispatchGlobalEvent(Event::STOP_COUNTERATTACK);
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    ctx().modules().get<FindPathManager>().cancelAutoPath();
}

// An id of 0 means that no timer is pending, so a repeated call does nothing.
void ColosseumController::stopCompleteTimerID() {
    if (mCompleteTimer != 0) {
        ctx().game().timer().killTimer(mCompleteTimer);
        mCompleteTimer = 0;
    }
}

// The dungeon is checked at the moment of opening: after a won report the player may have left
// during the delay, and then no window appears.
void ColosseumController::onOpenCompleteViewHandler() {
    if (inColosseumDup()) {
        ctx().game().ui().open(kCompleteView);
    }
}

// Scenes.

void ColosseumController::onEnterSceneHandler() {
    // Asked on the first scene entry only, until a restart clears the flag. Later refreshes come
    // from onReportHandler.
    if (!mPanelRequested) {
        mPanelRequested = true;
        onReqArenaPanelInfo();
    }
    auto& m = ctx().modules();
    if (m.get<SceneTypeManager>().isInColosseumDupScene()) {
        mLastIsColosseum = true;
        // A first value only; onDupSceneEnter writes the floor again once the dungeon record has
        // arrived.
        mLastDupId = m.get<DupMainManager>().getCurDupData().id;
        return;
    }
    if (mLastIsColosseum) {
        // The floor is copied out and the state cleared before the link opens, so the hub is
        // reopened once per visit. After leaving floor 12, this entry opens the link with 12, and
        // the next scene entry finds the flag false and does nothing. Without a known floor the
        // link gets an empty value.
        const std::optional<int64_t> floor = mLastDupId;
        mLastIsColosseum = false;
        mLastDupId.reset();
        m.get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Colosseum, floor ? DynValue(*floor) : DynValue());
    }
}

void ColosseumController::onDupSceneEnter(const std::optional<int>&) {
    if (!inColosseumDup()) {
        return;
    }
    // The dungeon record comes after the scene entry: the floor is known from here.
    mLastIsColosseum = true;
    mLastDupId = ctx().modules().get<DupMainManager>().getCurDupData().id;
    // The flag keeps a second DUP_SCENE_ENTER without an exit between from subscribing twice.
    if (!mHearingCountdown) {
        addGlobalEventHandler<&ColosseumController::onCdTime>(Event::DUP_CD_TIME);
        mHearingCountdown = true;
    }
}

// The clean-up depends on DupTypeManager still reporting the colosseum while DUP_SCENE_EXIT is
// handled.
void ColosseumController::onDupSceneExit(const std::optional<int>&) {
    if (!inColosseumDup()) {
        return;
    }
    if (mHearingCountdown) {
        removeGlobalEventHandler<&ColosseumController::onCdTime>(Event::DUP_CD_TIME);
        mHearingCountdown = false;
    }
    // The countdown window closed without its end action.
    if (mHoldsRole) {
        releaseRole();
    }
}

// The flag and the lock change together. The exit and restart paths test mHoldsRole first, so they
// leave alone a lock that this controller did not take.
void ColosseumController::releaseRole() {
    mHoldsRole = false;
    ctx().modules().get<RoleManager>().unlock();
}

void ColosseumController::onCdTime(int64_t seconds) {
    if (!inColosseumDup()) {
        return;
    }
    // Fighting, automatic paths and movement are stopped before the lock, so the role stands still
    // when the countdown begins.
    stopFight();
    auto& m = ctx().modules();
    m.get<RoleProxy>().stopMove();
    m.get<RoleManager>().lock(-1);
    mHoldsRole = true;
    // Travels with the request as the countdown's end action. It unlocks the role before opening
    // the battle-start picture.
    OwnerCallBack finish(
        [](ColosseumController& c) {
            c.releaseRole();
            c.ctx().game().ui().open(kStartBattleView);
        },
        this);
    dispatchGlobalEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{seconds, std::move(finish)});
}

// Nothing is sent until the player confirms; the yes callback then takes the same path as the
// settlement window's leave buttons.
void ColosseumController::requestExitHandler() {
    if (!inColosseumDup()) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kExitAlertText);
    data.sender = this;
    data.yesCallback = [this] { onCSExitHandler(); };
    ctx().modules().get<Alert>().show(std::move(data));
}

void ColosseumController::onOpenAwardShowView(const AwardShowRequest& request) {
    UI& ui = ctx().game().ui();
    // A window that is already open is reused, so a request for another star count just switches
    // its tab and floor.
    View* view = ui.isOpened(kAwardShowView) ? ui.getView<View>(kAwardShowView) : ui.open(kAwardShowView);
    if (auto* show = dynamic_cast<ColosseumAwardShowView*>(view)) {
        show->setTab(request.tabType, request.dupID);
    }
}

// Packets.

void ColosseumController::onPanelHandler(const ArenaP::SC_DUP_ARENA_PANEL& msg) {
    // The panel is built afresh and replaces the old one as a whole. A tier or floor absent from
    // this packet is therefore gone from the manager too, not kept from before.
    ColosseumManager::PanelInfo info;
    for (const ArenaP::pt_arena_trans& t : msg.list()) {
        ColosseumManager::TierMsg tier;
        tier.trans = t.trans();
        tier.free_times = t.free_times();
        tier.used_free_times = t.used_free_times();
        tier.buy_times_count = t.buy_times_count();
        for (const ArenaP::pt_arena_floor& f : t.floor()) {
            ColosseumManager::FloorMsg floor;
            floor.floor = f.floor();
            floor.star_list.assign(f.star_list().begin(), f.star_list().end());
            floor.is_can_sweep = f.is_can_sweep();
            floor.history_star_list.assign(f.history_star_list().begin(), f.history_star_list().end());
            tier.floor.push_back(std::move(floor));
        }
        info.list.push_back(std::move(tier));
    }
    colosseum(ctx()).setPanelInfo(std::move(info));
}

void ColosseumController::onTraceHandler(const ArenaP::SC_DUP_ARENA_TRACE& msg) {
    colosseum(ctx()).setTraceData({msg.star(), msg.dup_time()});
}

void ColosseumController::onReportHandler(const ArenaP::SC_DUP_ARENA_REPORT& msg) {
    // Asked for after every report, won or lost, because the stored panel still shows the state
    // before this fight.
    onReqArenaPanelInfo();
    stopFight();
    std::vector<int64_t> stars;
    for (const ArenaP::pt_arena_star& s : msg.list()) {
        stars.push_back(s.type());
    }
    // The result is stored before any window can open, so the settlement window finds this fight's
    // data and not the previous one's.
    colosseum(ctx()).setResultData(msg.type(), msg.star(), std::move(stars), msg.awards());
    // mCompleteTimer can hold one id only, so the timer of an earlier report has to go before a
    // new one may be started.
    stopCompleteTimerID();
    // Type 0, a failure, shows the window immediately. Any other type, such as 1, starts the timer
    // and shows it kCompleteDelay seconds later.
    if (msg.type() == 0) {
        onOpenCompleteViewHandler();
        return;
    }
    mCompleteTimer = ctx().game().timer().delayCallback(
        kCompleteDelay,
        [](ColosseumController& c) {
            // The timer has fired, so its id is forgotten first; a later stopCompleteTimerID must
            // not kill a stale id.
            c.mCompleteTimer = 0;
            c.onOpenCompleteViewHandler();
        },
        this);
}

// The tries shown change with the next panel.
void ColosseumController::onBuyHandler(const ArenaP::SC_DUP_ARENA_BUY&) {}

// Sets both the maximum and the current health of each listed player; players without a record in
// the scene are skipped.
void ColosseumController::onHpHandler(const ArenaP::SC_DUP_ARENA_HP& msg) {
    for (const ArenaP::pt_arena_hp& record : msg.list()) {
        if (PlayerLivethingVo* vo = playerVo(ctx(), record.player_id())) {
            vo->setActivityMaxHp(record.max());
            vo->setActivityHp(record.count());
        }
    }
}

// Changes the current health only and leaves the maximum as it was.
void ColosseumController::onHpUpdateHandler(const ArenaP::SC_DUP_ARENA_HP_UPDATE& msg) {
    if (PlayerLivethingVo* vo = playerVo(ctx(), msg.player_id())) {
        vo->setActivityHp(msg.hp());
    }
}
