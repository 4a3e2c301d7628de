/*
 * Runs the campfire dance between the server, the dance model and the actors in the scene. Server
 * lists put dancers into the model, and each dancer found in view goes through one decision: wait
 * for its initialisation, watch it until it is idle, or set it dancing at once. The own role is
 * locked when it is given a slot or listed as a dancer, and unlocked when its dance is cancelled
 * or the period closes. The optional watch set doubles as the mark of an open period, so opening
 * and closing must keep it in step with the listeners added and removed.
 */
#include "game/campHall/CampfireDanceController.h"

#include "CampFireDanceProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/findPath/FindPathManager.h"
#include "game/message/Message.h"
#include "game/plot/PlotEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneObjectEvent.h"

namespace CampFireDanceP = CampFireDanceProtocol;
using SceneObjectEvent::LocalEvent;
using SceneObjectEvent::ObjectEvent;

CampfireDanceController::CampfireDanceController(AppContext& ctx) : Controller(ctx) {}

// The watched actors' listeners name watches that go with this; an actor that outlives the
// controller must not keep them.
CampfireDanceController::~CampfireDanceController() {
    if (mWatch) {
        for (auto& [clientId, watch] : *mWatch) {
            if (Livething* actor = watch->actor.get()) {
                actor->removeEventListener<&Watch::onStateChange>(LivethingVoEvent::STATE_CHANGE, watch.get());
            }
        }
    }
}

CampfireDanceManager& CampfireDanceController::model() { return ctx().modules().get<CampfireDanceManager>(); }

void CampfireDanceController::listNotification() {
    addGlobalEventHandler<&CampfireDanceController::onCampfireDanceStartHandler>(Event::CAMP_FIRE_DANCE_START);
    addGlobalEventHandler<&CampfireDanceController::onCampfireDanceExitHandler>(Event::CAMP_FIRE_DANCE_END);
}

void CampfireDanceController::registerMsgHandler() {
    addMsgListener<&CampfireDanceController::onRespSeePlayerDanceHandler>();
    addMsgListener<&CampfireDanceController::onRespEnterDanceHandler>();
    addMsgListener<&CampfireDanceController::onRespComfireJoinDanceHandler>();
    addMsgListener<&CampfireDanceController::onRespComfireCancelDanceHandler>();
}

// A second start while the period is open returns early; otherwise the listeners would be added
// again and emplace would throw away the current watches while their actors still name them.
void CampfireDanceController::onCampfireDanceStartHandler() {
    if (mWatch) {
        return;
    }
    mWatch.emplace();
    addGlobalEventHandler<&CampfireDanceController::onRequestJoinDanceHandler>(Event::CAMP_FIRE_DANCE_REQUEST_JOIN);
    addGlobalEventHandler<&CampfireDanceController::onRequestExitDanceHandler>(Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
    addGlobalEventHandler<&CampfireDanceController::onLeaveScene>(Event::LEAVE_SCENE);
    ctx().modules().get<SceneManager>().addEventListener<&CampfireDanceController::onAddPlayerHandler>(
        ObjectEvent::ADD_PLAYER, this);
}

// Reached from the end event, a scene change, a disconnection and a restart, so it may be called
// with no period open and then does nothing.
void CampfireDanceController::onCampfireDanceExitHandler() {
    if (!mWatch) {
        return;
    }
    removeGlobalEventHandler<&CampfireDanceController::onRequestJoinDanceHandler>(Event::CAMP_FIRE_DANCE_REQUEST_JOIN);
    removeGlobalEventHandler<&CampfireDanceController::onRequestExitDanceHandler>(Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
    removeGlobalEventHandler<&CampfireDanceController::onLeaveScene>(Event::LEAVE_SCENE);
    ModulesDefine& m = ctx().modules();
    m.get<SceneManager>().removeEventListener<&CampfireDanceController::onAddPlayerHandler>(ObjectEvent::ADD_PLAYER,
                                                                                          this);
    unlockRole();
    model().reset();
    // The set is moved out and mWatch emptied first, so the period already counts as closed while
    // listeners are removed. The local set keeps each watch alive until its actor has let go of
    // it.
    WatchSet watched = std::move(*mWatch);
    mWatch.reset();
    for (auto& [clientId, watch] : watched) {
        if (Livething* actor = watch->actor.get()) {
            actor->removeEventListener<&Watch::onStateChange>(LivethingVoEvent::STATE_CHANGE, watch.get());
        }
    }
}

void CampfireDanceController::onRequestJoinDanceHandler() { sendNetMsg(CampFireDanceP::CS_CAMP_FIRE_ROLE_DANCE_POS()); }

void CampfireDanceController::onRequestExitDanceHandler() { sendNetMsg(CampFireDanceP::CS_CAMP_FIRE_ROLE_DANCE_CANCEL()); }

// Fighting, the automatic path and movement are stopped before the lock is taken. This can run
// twice for one dance, once on the slot reply and again when the own role appears in a dancer
// list.
void CampfireDanceController::lockRole() {
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    dispatchGlobalEvent(Event::STOP_COUNTERATTACK);
    dispatchGlobalEvent(Event::STOP_FIGHT);
    ModulesDefine& m = ctx().modules();
    m.get<FindPathManager>().cancelAutoPath();
    m.get<RoleProxy>().stopMove();
    m.get<RoleManager>().lock(-1);
}

void CampfireDanceController::unlockRole() { ctx().modules().get<RoleManager>().unlock(); }

// The slot is stored in the model first, because moveDancePosCallback reads it back from there to
// fill the next request.
void CampfireDanceController::onRespComfireJoinDanceHandler(const CampFireDanceP::SC_CAMP_FIRE_ROLE_DANCE_POS& msg) {
    model().roleWaitDance(msg.index());
    // The role stays where it stands: the slot is the server's business.
    moveDancePosCallback();
}

void CampfireDanceController::moveDancePosCallback() {
    lockRole();
    CampFireDanceP::CS_CAMP_FIRE_ROLE_DANCE req;
    req.set_index(static_cast<int32_t>(model().getRoleDanceIndex()));
    sendNetMsg(req);
}

// Covers dancers listed before they came into view: the model already holds their ids, so an
// arriving player is matched against it and other players are left alone.
void CampfireDanceController::onAddPlayerHandler(const SceneObjectEventVo& vo) {
    if (vo.thing != nullptr && model().checkPlayerIsDanceing(vo.thing->getID())) {
        tryDoCampfireDance(*vo.thing);
    }
}

void CampfireDanceController::onRespSeePlayerDanceHandler(const CampFireDanceP::SC_CAMP_FIRE_DANCE_PLAYER& msg) {
    seeDancers(msg.ids());
}

void CampfireDanceController::onRespEnterDanceHandler(const CampFireDanceP::SC_CAMP_FIRE_ENTER_DANCE& msg) { seeDancers(msg.ids()); }

template <class List>
void CampfireDanceController::seeDancers(const List& ids) {
    ModulesDefine& m = ctx().modules();
    const RoleManager& role = m.get<RoleManager>();
    const SceneManager& scene = m.get<SceneManager>();
    CampfireDanceManager& dance = model();
    for (const int64_t id : ids) {
        if (role.checkIsRole(id)) {
            lockRole();
            dance.roleStartDance();
        }
        // The id is recorded even when no actor is found, so that onAddPlayerHandler can recognise
        // the dancer when it comes into view during an open period.
        dance.addDancePlayer(id);
        if (Livething* actor = scene.getLivethingByID(id, LivethingConst::Player)) {
            tryDoCampfireDance(*actor);
        }
    }
}

void CampfireDanceController::tryDoCampfireDance(Livething& actor) {
    // An actor that is not active yet cannot be judged idle or busy here; the decision is taken
    // again once it reports its initialisation.
    if (!actor.isActived()) {
        actor.addEventListener<&CampfireDanceController::onPlayerInitCompleteHandler>(LocalEvent::PLAYER_INIT_COMPLETE,
                                                                                     this);
        return;
    }
    // A busy dancer is not interrupted. The count check keeps one watch per client id, so a dancer
    // listed twice while busy does not get a second listener.
    if (!actor.isIdleState()) {
        // Outside a period there is nothing to watch with: the next list starts it.
        if (mWatch && mWatch->count(actor.getClientID()) == 0) {
            // The state event carries the states but not the actor, so each dancer gets its own
            // watch object, which supplies the client id to the controller.
            auto watch = std::make_unique<Watch>();
            watch->owner = this;
            watch->actor = LivethingHandle(ctx(), &actor);
            actor.addEventListener<&Watch::onStateChange>(LivethingVoEvent::STATE_CHANGE, watch.get());
            mWatch->emplace(actor.getClientID(), std::move(watch));
        }
        return;
    }
    actor.doCampfireDance(model().getPlayerDanceTime());
    // The faction is the own role's, not the dancer's. Faction 1, for example, turns the dancer to
    // (83911, 6, 89646); without a known faction the dancer keeps its facing.
    const int64_t camp = ctx().modules().get<RoleManager>().getRoleBaseVo().getCampId();
    if (const auto fire = CampHallConst::CampfirePosition(camp)) {
        actor.lookAt(*fire);
    }
}

void CampfireDanceController::onPlayerInitCompleteHandler(const SceneObjectEventVo& vo) {
    if (vo.thing == nullptr) {
        return;
    }
    // Removed before the retry, because tryDoCampfireDance may add the same listener again if the
    // actor is still not active.
    vo.thing->removeEventListener<&CampfireDanceController::onPlayerInitCompleteHandler>(
        LocalEvent::PLAYER_INIT_COMPLETE, this);
    tryDoCampfireDance(*vo.thing);
}

void CampfireDanceController::onPlayerStateChangeHandler(int64_t clientId) {
    if (!mWatch) {
        return;
    }
    const auto it = mWatch->find(clientId);
    if (it == mWatch->end()) {
        return;
    }
    Livething* actor = it->second->actor.get();
    if (actor == nullptr || !actor->isIdleState()) {
        return;
    }
    // The listener goes before the dance starts, so a state change caused by the dance cannot come
    // back here. This also destroys the watch that made the call, so neither it nor the iterator
    // may be used afterwards.
    stopWatching(*actor);
    // Not turned to the fire: it was placed while it was busy.
    actor->doCampfireDance(model().getPlayerDanceTime());
}

void CampfireDanceController::stopWatching(Livething& actor) {
    if (!mWatch) {
        return;
    }
    const auto it = mWatch->find(actor.getClientID());
    if (it == mWatch->end()) {
        return;
    }
    // The listener names the watch as its target, so it is removed while the watch still exists;
    // erasing the entry then frees it.
    actor.removeEventListener<&Watch::onStateChange>(LivethingVoEvent::STATE_CHANGE, it->second.get());
    mWatch->erase(it);
}

void CampfireDanceController::onRespComfireCancelDanceHandler(const CampFireDanceP::SC_CAMP_FIRE_CANCEL_DANCE& msg) {
    ModulesDefine& m = ctx().modules();
    for (const int64_t id : msg.ids()) {
        if (m.get<RoleManager>().checkIsRole(id)) {
            m.get<SceneManager>().clearWaitOperateData();
            dispatchGlobalEvent(Event::REQUEST_PLOT_PLAY_END);
            model().roleExitDance();
            unlockRole();
            m.get<Message>().show(LanguageUtil::getLanguage(kExitText));
        }
        // Taken out of the model whether or not the actor is in view, so a dancer that returns
        // later is not set dancing again by onAddPlayerHandler.
        model().removeDancePlayer(id);
        if (Livething* actor = m.get<SceneManager>().getLivethingByID(id, LivethingConst::Player)) {
            stopWatching(*actor);
            // A dancer not yet initialised when it stopped does not dance on its report.
            actor->removeEventListener<&CampfireDanceController::onPlayerInitCompleteHandler>(
                LocalEvent::PLAYER_INIT_COMPLETE, this);
            // Going idle is what a watch waits for, so this comes after stopWatching; in the other
            // order the change could start the dance that was just cancelled.
            actor->doIdle(true);
        }
    }
}
