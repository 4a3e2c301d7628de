/*
 * Connects the left-hand weapon model with the server. A request event from the model reaches the
 * base class, which calls the hand's send override; that override picks the left-hand packet type
 * and lets a base template fill and send it. Server packets come in through the handlers, which
 * unpack the message and pass its fields to the left manager. No weapon state is kept here, and
 * nothing on the sending path touches the model.
 */
#include "game/figure/sub/GrowLeftWeaponController.h"

#include "GrowWeaponProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/event/Event.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/view/FigureWindows.h"

namespace GrowWeaponP = GrowWeaponProtocol;

// Gives the base class the same manager that left() returns, so the shared listeners attach to
// this hand's model.
GrowWeaponManager& GrowLeftWeaponController::model() const { return left(); }
GrowLeftWeaponManager& GrowLeftWeaponController::left() const { return ctx().modules().get<GrowLeftWeaponManager>(); }

void GrowLeftWeaponController::listNotification() {
    // The base call attaches the request, bag and soul-window listeners; without it the model's
    // events would not reach the send overrides below.
    GrowWeaponController::listNotification();
    addGlobalEventHandler<&GrowLeftWeaponController::onOpenSpiritViewHandler>(Event::OPEN_WEAPON_SPIRIT_VIEW);
}

void GrowLeftWeaponController::registerMsgHandler() {
    // No packet id is named, so the packet type can come only from the handler's parameter;
    // changing that parameter changes what is listened for.
    addMsgListener<&GrowLeftWeaponController::onInfo>();
    addMsgListener<&GrowLeftWeaponController::onGain>();
    addMsgListener<&GrowLeftWeaponController::onUpdate>();
    addMsgListener<&GrowLeftWeaponController::onFigure>();
    addMsgListener<&GrowLeftWeaponController::onFight>();
    addMsgListener<&GrowLeftWeaponController::onSpirit>();
}

void GrowLeftWeaponController::sendActive(int64_t tid) { sendTid<GrowWeaponP::CS_GROW_LEFT_WEAPON_ACTIVE>(tid); }
void GrowLeftWeaponController::sendStarUp(int64_t tid) { sendTid<GrowWeaponP::CS_GROW_LEFT_WEAPON_STAR_UP>(tid); }
void GrowLeftWeaponController::sendLvUp(int64_t tid) { sendTid<GrowWeaponP::CS_GROW_LEFT_WEAPON_LV_UP>(tid); }
void GrowLeftWeaponController::sendFigure(int64_t tid) { sendTid<GrowWeaponP::CS_GROW_LEFT_WEAPON_FIGURE>(tid); }
void GrowLeftWeaponController::sendFightCompare(int64_t tid, int type) {
    sendFightType<GrowWeaponP::CS_GROW_LEFT_WEAPON_FIGHT>(tid, type);
}
void GrowLeftWeaponController::sendSpiritOpr(int pos, int64_t tid, int oper) {
    sendSpirit<GrowWeaponP::CS_GROW_LEFT_WEAPON_INSET_SPIRIT>(pos, tid, oper);
}

// The window chooses the hand it shows by itself.
void GrowLeftWeaponController::onOpenSpiritViewHandler() { ctx().game().ui().open(FigureWindows::WeaponSpiritView); }

void GrowLeftWeaponController::onInfo(const GrowWeaponP::SC_GROW_LEFT_WEAPON& msg) {
    left().parseGrowLeftWeapon(toVector(msg.skin_list()), msg.total_fight(), toVector(msg.spirit_list()),
                               msg.figure_tid(), msg.spirit_fight());
}

void GrowLeftWeaponController::onGain(const GrowWeaponP::SC_GROW_LEFT_GAIN_WEAPON& msg) {
    // showGain opens no window when the tid has no configured weapon; the packet still goes on to
    // the manager below.
    showGain(msg.skin(), msg.fight(), FigureConst::Weapon::Left);
    left().parseGrowLeftWeaponGain(msg.skin(), msg.fight(), msg.total_fight());
    // Whether souls are open depends on a weapon in either hand.
    ctx().modules().get<GrowRightWeaponManager>().calRedPoints();
}

void GrowLeftWeaponController::onUpdate(const GrowWeaponP::SC_GROW_LEFT_WEAPON_UPDATE& msg) {
    left().parseGrowLeftWeaponUpdate(msg.skin(), msg.total_fight());
}

void GrowLeftWeaponController::onFigure(const GrowWeaponP::SC_GROW_LEFT_WEAPON_FIGURE& msg) {
    left().parseGrowLeftWeaponFigure(msg.weapon_tid());
}

void GrowLeftWeaponController::onFight(const GrowWeaponP::SC_GROW_LEFT_WEAPON_FIGHT& msg) {
    left().parseFightCompare(msg.tid(), msg.cur_fight(), msg.new_fight());
}

void GrowLeftWeaponController::onSpirit(const GrowWeaponP::SC_GROW_LEFT_UPDATE_SPIRIT& msg) {
    left().parseSpiritUpdate(toVector(msg.spirit()), msg.spirit_fight(), msg.total_fight());
}
