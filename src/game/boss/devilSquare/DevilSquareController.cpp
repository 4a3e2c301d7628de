/*
 * Runs the devil square mode between the server, its model and the scene. Server messages are
 * turned into the model's own records and handed to `DevilSquareManager`, whose local events come
 * back as requests or HUD notices. Handlers for target selection, the countdown and removed
 * monsters are attached only between `enterBoss` and `exitBoss`, with `mSceneListening`
 * remembering which state holds. The boss tid recorded in `BossManager` on selection is what later
 * tells whether a removed monster was the one being fought.
 */
#include "game/boss/devilSquare/DevilSquareController.h"

#include <utility>
#include <vector>

#include "DevilSquareProtocol.pb.h"
#include "BossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/model/BossManager.h"
#include "game/duplicate/DupEvents.h"
#include "game/event/Event.h"
#include "game/common/HudEvents.h"
#include "game/message/Message.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/Alert.h"

namespace {

namespace P = DevilSquareProtocol;
using State = BossConst::DevilSquareActivityState;

constexpr std::string_view kCaptainOnly = "只有队长才可以操作";
// Shown only when no entry remains and none can be bought; as long as one can be bought, the
// ticket question comes instead.
constexpr std::string_view kNoTimesLeft = "所有次数都已经用完了，等明天吧";
constexpr std::string_view kTicketTitle = "购买门票";
constexpr std::string_view kTicketText = "今日次数已满，是否要额外购买一次？";
constexpr std::string_view kExitText = "你确定要退出蛮荒地界吗?";

} // namespace

// Pure decision without side effects, which sets at most one of toast, ticket offer and send. The
// team rule comes first, so a member who is no captain gets the toast whatever the state. A player
// without a team passes that check. In a state other than Minion or Boss the result stays empty
// and the button does nothing.
DevilSquareController::EntryDecision DevilSquareController::decideEntry(bool inTeam, bool captain, int state,
                                                                        int64_t remaining, int64_t purchasable) {
    EntryDecision d;
    if (inTeam && !captain) {
        d.toast = std::string(kCaptainOnly);
        return d;
    }
    if (state == int(State::Minion)) {
        if (remaining > 0) {
            d.send = true;
        } else if (purchasable > 0) {
            // For example, a captain in the Minion state with 0 remaining and 2 purchasable gets
            // the offer, and `send` stays false.
            d.offerTicket = true;
        } else {
            d.toast = std::string(kNoTimesLeft);
        }
    } else if (state == int(State::Boss)) {
        // The Boss state looks at neither count, so a player with 0 remaining and 0 purchasable
        // still enters.
        d.send = true;
    }
    return d;
}

DevilSquareController::DevilSquareController(AppContext& ctx) : BossModeController(ctx) { init(); }

// The global handlers leave with the base; the scene's listener is taken off while it is there.
DevilSquareController::~DevilSquareController() {
    // After `exitBoss` the flag is down and there is nothing to take off. It is still up only when
    // the controller is destroyed while the mode is active.
    ModulesDefine* modules = mSceneListening ? ctx().modulesOrNull() : nullptr;
    if (SceneManager* scene = modules ? modules->find<SceneManager>() : nullptr) {
        scene->removeEventListener<&DevilSquareController::onMonsterRemoved>(SceneManager::ObjectEvent::REMOVE_MONSTER,
                                                                             this);
    }
}

// Only what must work outside the mode's scenes is attached here, such as the enter button and the
// watch list. Handlers that make sense only inside belong in `listenScene`.
void DevilSquareController::listNotification() {
    addGlobalEventHandler<&DevilSquareController::onRequestEnterHandler>(Event::REQUEST_ENTER_DEVIL_SQUARE_MAP);
    DevilSquareManager& m = model();
    m.addEventListener<&DevilSquareController::onWatchChange>(DevilSquareManager::LocalEvent::BOSS_WATCH_CHANGE, this);
    m.addEventListener<&DevilSquareController::onRequestKillLog>(DevilSquareManager::LocalEvent::REQUEST_KILL_LOG,
                                                                 this);
    m.addEventListener<&DevilSquareController::onFindBoss>(DevilSquareManager::LocalEvent::FIND_BOSS, this);
}

// No message is named because its type can only come from the handler's parameter. Changing that
// parameter changes what the handler is registered for.
void DevilSquareController::registerMsgHandler() {
    addMsgListener<&DevilSquareController::onInfo>();
    addMsgListener<&DevilSquareController::onDetailInfo>();
    addMsgListener<&DevilSquareController::onAnger>();
    addMsgListener<&DevilSquareController::onMyAnger>();
    addMsgListener<&DevilSquareController::onLucky>();
    addMsgListener<&DevilSquareController::onActiveState>();
    addMsgListener<&DevilSquareController::onEnterTimes>();
    addMsgListener<&DevilSquareController::onOddTime>();
    addMsgListener<&DevilSquareController::onDeadRec>();
    addMsgListener<&DevilSquareController::onHurt>();
    addMsgListener<&DevilSquareController::onMyHurt>();
}

DevilSquareManager& DevilSquareController::model() { return ctx().modules().get<DevilSquareManager>(); }

void DevilSquareController::onGameRestartedHandler() { model().reStart(); }

void DevilSquareController::enterBoss(std::optional<SceneConst::SceneType>) {
    listenScene(true);
    // Going from the minion scene straight to the boss scene runs no `exitBoss`, so the lucky
    // window has to be closed on this entry.
    if (!ctx().modules().get<SceneTypeManager>().isInDevilSquareMinionScene()) {
        closeLuckyView();
    }
}

void DevilSquareController::exitBoss() {
    listenScene(false);
    closeLuckyView();
}

void DevilSquareController::closeLuckyView() { ctx().game().ui().close(kLuckyView); }

// The minion and boss scenes follow each other without an exit: listening twice stays one.
void DevilSquareController::listenScene(bool on) {
    if (on == mSceneListening) {
        return;
    }
    mSceneListening = on;
    // At shutdown the services may be gone, and their listeners with them.
    ModulesDefine* modules = ctx().modulesOrNull();
    SceneManager* scene = modules ? modules->find<SceneManager>() : nullptr;
    if (on) {
        // Both are game-wide events, so they are attached only while the mode is active; otherwise
        // selecting a boss elsewhere would send this mode's target message.
        addGlobalEventHandler<&DevilSquareController::onSelectTargetChange>(Event::SELECT_TARGET_CHANGE);
        addGlobalEventHandler<&DevilSquareController::onDupCdTime>(Event::DUP_CD_TIME);
        if (scene != nullptr) {
            scene->addEventListener<&DevilSquareController::onMonsterRemoved>(
                SceneManager::ObjectEvent::REMOVE_MONSTER, this);
        }
        return;
    }
    // Must mirror the block above. A listener added there needs its removal here, and one put on
    // the scene also needs it in the destructor.
    removeGlobalEventHandler<&DevilSquareController::onSelectTargetChange>(Event::SELECT_TARGET_CHANGE);
    removeGlobalEventHandler<&DevilSquareController::onDupCdTime>(Event::DUP_CD_TIME);
    if (scene != nullptr) {
        scene->removeEventListener<&DevilSquareController::onMonsterRemoved>(SceneManager::ObjectEvent::REMOVE_MONSTER,
                                                                             this);
    }
}

void DevilSquareController::onExitBossHandler() {
    AlertData data;
    data.type = 2;
    data.content = std::string(kExitText);
    data.sender = this;
    // Nothing is torn down on confirming. The request only asks the server, and the listeners and
    // the lucky window go in `exitBoss`.
    data.yesCallback = [this] { sendNetMsg(BossProtocol::CS_EXIT_BOSS_MAP()); };
    ctx().modules().get<Alert>().show(std::move(data));
}

void DevilSquareController::onRequestEnterHandler() {
    DevilSquareManager& m = model();
    // The counts and the state are read from the model at the moment of the press, so the decision
    // is as fresh as the last server message.
    const EntryDecision d =
        decideEntry(ctx().modules().get<RoleManager>().getRoleBaseVo().getHasTeam(),
                    ctx().modules().get<TeamManager>().getSelfIsCaptain(), m.getActivityState(), m.getOddTimes(),
                    m.getCanBuyTimes());
    if (d.toast) {
        ctx().modules().get<Message>().show(*d.toast);
    }
    if (d.offerTicket) {
        AlertData data;
        data.type = 2;
        data.title = std::string(kTicketTitle);
        data.content = std::string(kTicketText);
        data.sender = this;
        // Confirming sends the purchase alone. No enter message follows it here, so entering takes
        // another `REQUEST_ENTER_DEVIL_SQUARE_MAP`.
        data.yesCallback = [this] { sendNetMsg(P::CS_DEVILSQUARE_BUY_TIMES()); };
        ctx().modules().get<Alert>().show(std::move(data));
    }
    if (d.send) {
        sendNetMsg(P::CS_ENTER_SQUARE_MAP());
    }
}

void DevilSquareController::onSelectTargetChange() {
    Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    // The order matters: the null test guards the calls after it, and the monster type is asked
    // only of a monster. Selecting anything but a boss returns early and leaves the recorded boss
    // tid as it was.
    if (target == nullptr || target->getType() != LivethingConst::Monster ||
        target->getVo().getMonsterType() != LivethingConst::MonsterType::Boss) {
        return;
    }
    const int64_t tid = target->getVo().getTid();
    P::CS_DEVILSQUARE_BOSS_TARGET out;
    // The tid is narrowed to 32 bits for the message, while `BossManager` gets the full value.
    out.set_tid(static_cast<int32_t>(tid));
    sendNetMsg(out);
    ctx().modules().get<BossManager>().updateBossTidForTrigger(tid);
}

void DevilSquareController::onMonsterRemoved(const Livething& monster) {
    BossManager& boss = ctx().modules().get<BossManager>();
    const int64_t tid = monster.getVo().getTid();
    // Other monsters vanish all the time and must not touch the damage list. With boss 501
    // recorded, removing monster 302 changes nothing, while removing 501 drops its damage records
    // and then releases the recorded tid.
    if (boss.getBossTidForTrigger() == tid) {
        model().deleteBossHurt(tid);
        boss.leaveBossTidForTrigger(tid);
    }
}

// The countdown is not run here. The seconds go to the listener of `DUP_ODD_TIME_VIEW` together
// with a callback that leads back to `onCountdownEnd`.
void DevilSquareController::onDupCdTime(int64_t seconds) {
    OddTimeRequest request;
    request.oddTime = seconds;
    request.finishCB = OwnerCallBack([](DevilSquareController& self) { self.onCountdownEnd(); }, this);
    dispatchGlobalEvent(Event::DUP_ODD_TIME_VIEW, request);
}

void DevilSquareController::onCountdownEnd() {
    // Checked at the end and not at the start, because the player may have changed scenes while
    // the countdown ran.
    if (!ctx().modules().get<SceneTypeManager>().isInDevilSquareMinionScene()) {
        return;
    }
    // No `AutoFightVo` goes along, so no particular monster or position is named, unlike in
    // `onFindBoss`.
    dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, true);
    ctx().game().ui().open(kLuckyView);
}

void DevilSquareController::onWatchChange(int64_t) {
    DevilSquareManager& m = model();
    // The changed id is ignored and the whole watch list is looked at again, since another watched
    // boss may still justify the notice. With cds of 40, 0 and 15 the second one sends `true` and
    // ends the search.
    for (int64_t group : m.getWatchBornBossList()) {
        if (m.getBossStateCd(group) == 0) {
            dispatchGlobalEvent(Event::SHOW_OR_HIDE_WATCH_BOSS_BORN, true);
            return;
        }
    }
    // Also reached with an empty watch list. It has to be sent, or a notice raised by an earlier
    // call would stay up.
    dispatchGlobalEvent(Event::SHOW_OR_HIDE_WATCH_BOSS_BORN, false);
}

// Only asks for the log; the records reach the model through `onDeadRec`.
void DevilSquareController::onRequestKillLog(int64_t group) {
    P::CS_DEVILSQUARE_DEAD_REC out;
    out.set_boss_tid(static_cast<int32_t>(group));
    sendNetMsg(out);
}

void DevilSquareController::onFindBoss(int64_t tid) {
    const DevilSquareDetailInfo* info = model().getDetailBossInfo(tid);
    // Without detail information for this boss there is no position to walk to, so the request is
    // dropped.
    if (info == nullptr) {
        return;
    }
    AutoFightVo vo;
    // The search stays in the scene the player is in now; the position is the one the model holds,
    // not a live one.
    vo.sceneTid = ctx().modules().get<SceneManager>().curSceneTid();
    vo.isMeetFight = true;
    vo.xPos = info->pos_x;
    vo.yPos = info->pos_y;
    vo.monsterTid = MonsterTid(info->tid);
    dispatchGlobalEvent(Event::START_AUTO_FIGHT, vo, std::nullopt);
}

void DevilSquareController::onInfo(const P::SC_DEVILSQUARE_INFO& msg) {
    std::vector<DevilSquareBossState> list;
    for (const P::pt_devilsquare_boss& b : msg.list()) {
        // The values are matched by position, so their order must follow the members of
        // `DevilSquareBossState`. Swapping two numbers could still compile.
        list.push_back({b.boss_tid(), b.relive_time(), b.count()});
    }
    model().parseBossStateInfoListMsg(list);
}

void DevilSquareController::onDetailInfo(const P::SC_DEVILSQUARE_DETAIL_INFO& msg) {
    std::vector<DevilSquareDetailInfo> list;
    for (const P::pt_devilsquare_detail& d : msg.list()) {
        // Braces reject an implicit integer-to-double conversion, so the casts must stay if the
        // message carries whole-number positions.
        list.push_back({d.tid(), d.relive_time(), double(d.pos_x()), double(d.pos_y()), d.fight_state()});
    }
    model().parseBossDetailInfoLisgMsg(list);
}

// These single-value messages need no conversion, so the number goes to the model as it came.
void DevilSquareController::onAnger(const P::SC_DEVILSQUARE_ANGER& msg) { model().parseAngerMsg(msg.anger()); }
void DevilSquareController::onMyAnger(const P::SC_DEVILSQUARE_MY_ANGER& msg) { model().parseMyAngerMsg(msg.anger()); }
void DevilSquareController::onLucky(const P::SC_DEVILSQUARE_LUCKY& msg) { model().parseLuckyMsg(msg.lucky()); }

void DevilSquareController::onActiveState(const P::SC_DEVILSQUARE_ACTIVE_STATE& msg) {
    model().parseActivityStateMsg(msg.state(), msg.end_time());
}

void DevilSquareController::onEnterTimes(const P::SC_DEVILSQUARE_ENTER_TIMES& msg) {
    model().parseEnterTimesMsg(msg.odd_times(), msg.buy_times());
}

void DevilSquareController::onOddTime(const P::SC_DEVILSQUARE_ODD_TIME& msg) {
    model().parseOddTimeMsg(msg.type(), msg.end_time());
}

void DevilSquareController::onDeadRec(const P::SC_DEVILSQUARE_DEAD_REC& msg) {
    std::vector<BossKillRecord> list;
    for (const P::pt_devilsquare_dead_rec& r : msg.list()) {
        list.push_back({r.time(), r.player_name()});
    }
    // The boss tid travels with the records, so the model can file a late answer under the right
    // boss. An empty list is passed on too.
    model().parseBossKillLogMsg(msg.boss_tid(), list);
}

void DevilSquareController::onHurt(const P::SC_DEVILSQUARE_HURT& msg) {
    std::vector<BossHurtRecord> list;
    for (const P::pt_devilsquare_hurt& h : msg.list()) {
        list.push_back({h.rank(), h.player_id(), h.player_name(), h.hurt()});
    }
    // The list is built for this call alone and can be moved instead of copied.
    model().parseBossHurtMsg(msg.tid(), std::move(list));
}

void DevilSquareController::onMyHurt(const P::SC_PLAYER_DEVILSQUARE_HURT& msg) {
    const P::pt_devilsquare_my_hurt& h = msg.hurt();
    // The record has the same layout as the rows in `onHurt`, but its player id is set to 0, so
    // the player's own row cannot be recognised by id. Here the record comes first and the tid
    // second, the reverse of `parseBossHurtMsg`.
    model().parseMyHurtMsg({h.rank(), 0, h.player_name(), h.hurt()}, msg.tid());
}
