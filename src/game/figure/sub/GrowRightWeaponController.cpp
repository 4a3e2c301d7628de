/*
 * Carries the right-hand weapon's requests to the server and its packets to the right manager.
 * Shared requests arrive through the base class's listeners and end in a send override naming the
 * right-hand packet, while the soul request, which the base does not know, has its own listener
 * and builds its packet directly. Server packets are unpacked in the handlers and given to the
 * manager. No weapon state is held here, and sending a request does not touch the model.
 */
#include "game/figure/sub/GrowRightWeaponController.h"

#include "GrowWeaponProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/figure/model/GrowRightWeaponManager.h"

namespace P = GrowWeaponProtocol;

GrowWeaponManager& GrowRightWeaponController::model() const { return right(); }
GrowRightWeaponManager& GrowRightWeaponController::right() const {
    return ctx().modules().get<GrowRightWeaponManager>();
}

void GrowRightWeaponController::listNotification() {
    GrowWeaponController::listNotification();
    // Goes into the base class's mModelListeners, since it listens to the same manager as the
    // shared requests that the base call has just attached.
    mModelListeners.addEvent<&GrowRightWeaponController::onReqUseSoul>(
        right(), GrowRightWeaponManager::LocalEvent::REQ_WEAPON_USE_SOUL, this);
}

void GrowRightWeaponController::registerMsgHandler() {
    addMsgListener<&GrowRightWeaponController::onInfo>();
    addMsgListener<&GrowRightWeaponController::onGain>();
    addMsgListener<&GrowRightWeaponController::onUpdate>();
    addMsgListener<&GrowRightWeaponController::onFigure>();
    // Souls have a packet on this hand and not on the left; the other six handlers mirror the left
    // hand's.
    addMsgListener<&GrowRightWeaponController::onSoulUpdate>();
    addMsgListener<&GrowRightWeaponController::onFight>();
    addMsgListener<&GrowRightWeaponController::onSpirit>();
}

void GrowRightWeaponController::sendActive(int64_t tid) { sendTid<P::CS_GROW_RIGHT_WEAPON_ACTIVE>(tid); }
void GrowRightWeaponController::sendStarUp(int64_t tid) { sendTid<P::CS_GROW_RIGHT_WEAPON_STAR_UP>(tid); }
void GrowRightWeaponController::sendLvUp(int64_t tid) { sendTid<P::CS_GROW_RIGHT_WEAPON_LV_UP>(tid); }
void GrowRightWeaponController::sendFigure(int64_t tid) { sendTid<P::CS_GROW_RIGHT_WEAPON_FIGURE>(tid); }
void GrowRightWeaponController::sendFightCompare(int64_t tid, int type) {
    sendFightType<P::CS_GROW_RIGHT_WEAPON_FIGHT>(tid, type);
}
void GrowRightWeaponController::sendSpiritOpr(int pos, int64_t tid, int oper) {
    sendSpirit<P::CS_GROW_RIGHT_WEAPON_INSET_SPIRIT>(pos, tid, oper);
}
void GrowRightWeaponController::onReqUseSoul(const int& soulId) {
    P::CS_GROW_RIGHT_WEAPON_USE_SOUL msg;
    msg.set_soul_id(soulId);
    sendNetMsg(msg);
}

void GrowRightWeaponController::onInfo(const P::SC_GROW_RIGHT_WEAPON& msg) {
    // The argument order differs from the left hand's parse: the soul list comes second and the
    // soul fight follows the total.
    right().parseGrowRightWeapon(toVector(msg.skin_list()), toVector(msg.soul_list()), msg.total_fight(),
                                 msg.soul_fight(), toVector(msg.spirit_list()), msg.figure_tid(), msg.spirit_fight());
}

void GrowRightWeaponController::onGain(const P::SC_GROW_RIGHT_GAIN_WEAPON& msg) {
    // The window's record is built from the packet before the manager takes the gain, so it does
    // not depend on what the manager does with it.
    showGain(msg.skin(), msg.fight(), FigureConst::Weapon::Right);
    right().parseGrowRightWeaponGain(msg.skin(), msg.fight(), msg.total_fight());
}

void GrowRightWeaponController::onUpdate(const P::SC_GROW_RIGHT_WEAPON_UPDATE& msg) {
    right().parseGrowRightWeaponUpdate(msg.skin(), msg.total_fight());
}

void GrowRightWeaponController::onFigure(const P::SC_GROW_RIGHT_WEAPON_FIGURE& msg) {
    right().parseGrowRightWeaponFigure(msg.weapon_tid());
}

void GrowRightWeaponController::onSoulUpdate(const P::SC_GROW_RIGHT_WEAPON_SOUL_UPDATE& msg) {
    right().parseSoulUpdate(msg.soul(), msg.fight(), msg.total_fight());
}

void GrowRightWeaponController::onFight(const P::SC_GROW_RIGHT_WEAPON_FIGHT& msg) {
    right().parseFightCompare(msg.tid(), msg.cur_fight(), msg.new_fight());
}

void GrowRightWeaponController::onSpirit(const P::SC_GROW_RIGHT_UPDATE_SPIRIT& msg) {
    right().parseSpiritUpdate(toVector(msg.spirit()), msg.spirit_fight(), msg.total_fight());
}
