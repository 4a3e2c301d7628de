/*
 * Moves the wing's growth traffic between the model and the server. Model events become packets
 * stamped with a growth type, and the request handlers do not change the model themselves.
 * Incoming growth packets are checked for the wing type first, then unpacked into the matching
 * parse call on WingManager. The gain window opens on the model's own UPATE_ACTIVE_NEW event,
 * whereas the new-skill window opens straight from the skill packet. Bag changes and module
 * openings lead to a red point recomputation, and a restart resets the model.
 */
#include "game/figure/sub/WingController.h"

#include <vector>

#include "GrowWingProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/common/view/GetNewSkillView.h"
#include "game/event/Event.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/WingManager.h"
#include "game/figure/sub/GrowWeaponController.h"
#include "game/figure/view/FigureWindows.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/BagUpdateRecord.h"

namespace GrowWingP = GrowWingProtocol;

namespace {
// Taken from the tab's constant, so the tab's type number and the growth type in the packets must
// stay the same value.
constexpr int kWing = FigureConst::TabType::Wing.type;
}

WingManager& WingController::model() const { return ctx().modules().get<WingManager>(); }

bool WingController::isWing(int growType) const { return growType == kWing; }

void WingController::listNotification() {
    WingManager& m = model();
    using E = WingManager::LocalEvent;
    mModelListeners.addEvent<&WingController::onReqSkinActive>(m, E::REQ_SKIN_ACTIVE, this);
    mModelListeners.addEvent<&WingController::onReqStarUp>(m, E::REQ_STAR_UP, this);
    mModelListeners.addEvent<&WingController::onReqNormalLvUp>(m, E::REQ_NORMAL_LV_UP, this);
    mModelListeners.addEvent<&WingController::onReqSkillActive>(m, E::REQ_SKILL_ACTIVE, this);
    mModelListeners.addEvent<&WingController::onReqSkillUp>(m, E::REQ_SKILL_UP, this);
    mModelListeners.addEvent<&WingController::onReqSoulUp>(m, E::REQ_SOUL_UP, this);
    mModelListeners.addEvent<&WingController::onReqNextAddFight>(m, E::REQ_NEXT_ADD_FIGHT, this);
    mModelListeners.addEvent<&WingController::onReqFigureSkin>(m, E::REQ_FIGURE_SKIN, this);
    mModelListeners.addEvent<&WingController::onReqChangeFigureState>(m, E::REQ_CHANGE_FIGURE_STATE, this);
    mModelListeners.addEvent<&WingController::onReqSkinLvUp>(m, E::REQ_SKIN_LV_UP, this);
    // Raised by the model and not by a packet handler: onGain feeds the model, and the window
    // waits for this event.
    mModelListeners.addEvent<&WingController::onActiveNew>(m, E::UPATE_ACTIVE_NEW, this);
    mBagListeners.addEvent<&WingController::onBagUpdate>(ctx().modules().get<BagManager>(),
                                                      BagBaseManager::EventName::UPDATE_COMPLETE, this);
    ModuleOpenManager& open = ctx().modules().get<ModuleOpenManager>();
    // The two module events differ in payload: this one brings a list, which onModuleOpenAdd
    // drops, and the next brings nothing. Both end in the same recomputation.
    mOpenListeners.addEvent<&WingController::onModuleOpenAdd>(open, ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    mOpenListeners.addEvent<&WingController::onModuleOpen>(open, ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE,
                                                       this);
    addGlobalEventHandler<&WingController::onOpenSoulView>(Event::OPEN_WING_SOUL_VIEW);
}

void WingController::registerMsgHandler() {
    // The handler's parameter type is what ties a packet to it, as nothing else is given here.
    addMsgListener<&WingController::onInfo>();
    addMsgListener<&WingController::onUpdate>();
    addMsgListener<&WingController::onGain>();
    addMsgListener<&WingController::onSkill>();
    addMsgListener<&WingController::onSoul>();
    addMsgListener<&WingController::onLvUp>();
    addMsgListener<&WingController::onFight>();
    addMsgListener<&WingController::onFigure>();
    addMsgListener<&WingController::onShow>();
}

// A reconnection comes here too.
void WingController::onGameRestartedHandler() {
    Controller::onGameRestartedHandler();
    model().resetData();
}

// ---- requests

namespace {
// Works for a message type that has set_grow_type. The other fields stay unset, so the caller
// fills them before sending; withType<CS_GROW_LV_UP>(1) is already complete, and onReqNormalLvUp
// sends it as it stands.
template <class Msg>
Msg withType(int growType) {
    Msg msg;
    msg.set_grow_type(growType);
    return msg;
}
} // namespace

// The growth type is the one the event brought, not kWing; the wing check applies to incoming
// packets.
void WingController::onReqSkinActive(const int& growType, const int64_t& tid) {
    auto msg = withType<GrowWingP::CS_GROW_ACTIVE>(growType);
    msg.set_skin_tid(tid);
    sendNetMsg(msg);
}

void WingController::onReqStarUp(const int& growType, const int64_t& tid) {
    auto msg = withType<GrowWingP::CS_GROW_STAR_UP>(growType);
    msg.set_skin_tid(tid);
    sendNetMsg(msg);
}

void WingController::onReqNormalLvUp(const int& growType) { sendNetMsg(withType<GrowWingP::CS_GROW_LV_UP>(growType)); }

void WingController::onReqSkillActive(const int& growType, const int64_t& skillId) {
    auto msg = withType<GrowWingP::CS_GROW_SKILL_ACTIVE>(growType);
    msg.set_skill_id(skillId);
    sendNetMsg(msg);
}

void WingController::onReqSkillUp(const int& growType, const int64_t& skillId) {
    auto msg = withType<GrowWingP::CS_GROW_SKILL_LV_UP>(growType);
    msg.set_skill_id(skillId);
    sendNetMsg(msg);
}

void WingController::onReqSoulUp(const int& growType, const int64_t& soulId) {
    auto msg = withType<GrowWingP::CS_GROW_SOUL_UP>(growType);
    msg.set_soul_id(soulId);
    sendNetMsg(msg);
}

void WingController::onReqNextAddFight(const int& growType, const int64_t& tid, const int& nextType) {
    auto msg = withType<GrowWingP::CS_GROW_FIGHT>(growType);
    msg.set_skin_tid(tid);
    msg.set_next_type(nextType);
    sendNetMsg(msg);
}

void WingController::onReqFigureSkin(const int& growType, const int64_t& tid) {
    auto msg = withType<GrowWingP::CS_GROW_FIGURE>(growType);
    msg.set_skin_tid(tid);
    sendNetMsg(msg);
}

// The request names no state: the toggle of the current one is what the player asked for;
// the model changes when the server answers.
void WingController::onReqChangeFigureState(const int& growType) {
    auto msg = withType<GrowWingP::CS_GROW_SHOW>(growType);
    // Flips between 0 and 1: state 0 sends 1 and state 1 sends 0. The formula holds for these two
    // values alone. Since the model waits for the answer, a second request made before it arrives
    // sends the same state again.
    msg.set_state(1 - model().getFigureState());
    sendNetMsg(msg);
}

// No packet levels a skin apart from its stars.
void WingController::onReqSkinLvUp(const int& growType, const int64_t& tid) {
    log_debug("wing skin level-up of " + std::to_string(tid) + " (grow type " + std::to_string(growType) +
              ") has no packet");
}

// ---- windows

void WingController::onActiveNew(const FigureVo& skin, const int&, const int64_t& fight) {
    // The growth type is ignored, as the window is the wing's own. A null cast result means no
    // data is set.
    if (auto* view = dynamic_cast<IWingGainView*>(ctx().game().ui().open(FigureWindows::WingGainView))) {
        view->setData(skin, fight);
    }
}

void WingController::onOpenSoulView() { ctx().game().ui().open(FigureWindows::WingSoulView); }

// Once however many figure items changed. The weapon tab's hands hear the bag through their
// own controllers, so each figure tab is recomputed once.
void WingController::onBagUpdate(const BagUpdateRecord& record) {
    // Passing false leaves out spirit stones, so a change that touches nothing else does not
    // recompute the wing's red points.
    if (GrowWeaponController::touchesFigure(record, false)) {
        model().calRedPoints();
    }
}

void WingController::onModuleOpen() { model().calRedPoints(); }

// ---- packets

void WingController::onInfo(const GrowWingP::SC_GROW_INFO& msg) {
    // Growth packets carry a type, so one for another growth line can be told apart here; it is
    // dropped before it can overwrite the wing's data.
    if (isWing(msg.grow_type())) {
        model().parseGrowInfoMsg(msg.grow_info());
    }
}

void WingController::onUpdate(const GrowWingP::SC_GROW_UPDATE& msg) {
    if (isWing(msg.grow_type())) {
        model().parseGrowUpdateMsg(msg.grow_skin(), msg.cur_fight());
    }
}

void WingController::onGain(const GrowWingP::SC_GROW_GAIN_WING& msg) {
    if (isWing(msg.grow_type())) {
        model().parseGrowGainMsg(msg.grow_skin(), msg.fight(), msg.cur_fight());
    }
}

void WingController::onSkill(const GrowWingP::SC_GROW_SKILL_UPDATE& msg) {
    // Returns early because two steps follow, and neither the model nor the window may react to
    // another line's skill.
    if (!isWing(msg.grow_type())) {
        return;
    }
    model().parseGrowSkillMsg(msg.grow_skill());
    // Level 1 is taken as a new skill: an update to level 1 opens the window, one to level 2 goes
    // to the model alone. The model is fed first, so the window opens after the skill has been
    // parsed.
    if (msg.grow_skill().level() == 1) {
        if (auto* view = dynamic_cast<GetNewSkillView*>(ctx().game().ui().open(GetNewSkillView::kModuleName))) {
            view->setViewData(msg.grow_skill().skill_id(), 0);
        }
    }
}

void WingController::onSoul(const GrowWingP::SC_GROW_SOUL_UPDATE& msg) {
    if (isWing(msg.grow_type())) {
        // The repeated field is not a std::vector, so its messages are copied into one for the
        // manager.
        model().parseGrowSoulMsg(std::vector<pt::pt_grow_soul>(msg.grow_soul().begin(), msg.grow_soul().end()),
                                 msg.soul_fight(), msg.cur_fight());
    }
}

void WingController::onLvUp(const GrowWingP::SC_GROW_LV_UP& msg) {
    if (isWing(msg.grow_type())) {
        model().parseGrowLvUpMsg(msg.lv(), msg.exp(), msg.fight());
    }
}

void WingController::onFight(const GrowWingP::SC_GROW_FIGHT& msg) {
    if (isWing(msg.grow_type())) {
        // The tid comes last here, while the weapon managers' parseFightCompare takes it first, so
        // the two argument orders must not be mixed up.
        model().parseGrowNextFightMsg(msg.cur_fight(), msg.new_fight(), msg.skin_tid());
    }
}

void WingController::onFigure(const GrowWingP::SC_GROW_FIGURE_UPDADE& msg) {
    if (isWing(msg.grow_type())) {
        model().parseGrowFigureUpdateMsg(msg.skin_tid());
    }
}

void WingController::onShow(const GrowWingP::SC_GROW_SHOW_UPDADE& msg) {
    if (isWing(msg.grow_type())) {
        model().parseFigureStateMsg(msg.state());
    }
}
