/*
 * Bridges the washing views and the server without holding any state. Global events become request
 * messages, and each answer becomes a global event, a sound or a new count in EquipWashManager.
 * Answers with an error code are acted on only when it is 0, so a refused request passes here
 * without a sign. A successful activation starts a second round trip, since it also asks for the
 * resonance's new combat power.
 */
#include "game/equipWash/EquipWashController.h"

#include "EquipWashProtocol.pb.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/URLManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipWashManager.h"
#include "game/message/Message.h"

namespace P = EquipWashProtocol;

void EquipWashController::listNotification() {
    // Each handler's parameters follow the argument list its event declares in EquipWashEvents.h,
    // so the two must be changed together.
    addGlobalEventHandler<&EquipWashController::onWashHandler>(Event::EQUIP_WASH);
    addGlobalEventHandler<&EquipWashController::onWashSaveHandler>(Event::EQUIP_WASH_SAVE);
    addGlobalEventHandler<&EquipWashController::onGetWashFightHandler>(Event::EQUIP_WASH_GET_FIGHT);
    addGlobalEventHandler<&EquipWashController::onActiveResonanceHandler>(Event::EQUIP_WASH_RESONANCE_ACTIVE);
    addGlobalEventHandler<&EquipWashController::onGetResonanceFightHandler>(Event::EQUIP_WASH_GET_RESONANCE_FIGHT);
    addGlobalEventHandler<&EquipWashController::onOpenWashResonaceView>(Event::OPEN_EQUIP_WASH_RESONANCE_VIEW);
}

void EquipWashController::registerMsgHandler() {
    // No message id is passed: the parameter type of the handler is what ties it to its message.
    addMsgListener<&EquipWashController::onWashBackHandler>();
    addMsgListener<&EquipWashController::onWashSaveBackHandler>();
    addMsgListener<&EquipWashController::onWashFightBackHandler>();
    addMsgListener<&EquipWashController::onWashResonanceHandler>();
    addMsgListener<&EquipWashController::onWashResonanceActiveBackHandler>();
    addMsgListener<&EquipWashController::onGetResonanceFightBackHandler>();
}

void EquipWashController::onWashHandler(const int64_t& equipId, const std::vector<int>& lockList,
                                        const int64_t& mouldTid, const std::vector<int64_t>& addList) {
    P::CS_WASH msg;
    msg.set_equip_id(equipId);
    // An empty list adds nothing to the repeated field, so a wash without locks or spare pieces
    // needs no special case.
    msg.mutable_lock_list()->Add(lockList.begin(), lockList.end());
    msg.set_mould_tid(mouldTid);
    msg.mutable_add_list()->Add(addList.begin(), addList.end());
    sendNetMsg(msg);
}

void EquipWashController::onWashSaveHandler(const int64_t& equipId) {
    P::CS_WASH_SAVE msg;
    msg.set_equip_id(equipId);
    sendNetMsg(msg);
}

void EquipWashController::onGetWashFightHandler(const int64_t& equipId) {
    P::CS_WASH_FIGHT_VS msg;
    msg.set_equip_id(equipId);
    sendNetMsg(msg);
}

void EquipWashController::onActiveResonanceHandler() { sendNetMsg(P::CS_WASH_ORANGE_ACTIVATION()); }

void EquipWashController::onGetResonanceFightHandler() { sendNetMsg(P::CS_WASH_ORANGE_FIGHT()); }

void EquipWashController::onOpenWashResonaceView() { ctx().game().ui().open(kResonanceView); }

void EquipWashController::onWashBackHandler(const P::SC_WASH& msg) {
    if (msg.err_code() == 0) {
        // Only the id is passed on, because the new lines themselves come with the piece's next
        // detail record. The cast gives the exact argument type the event declares.
        dispatchGlobalEvent(Event::EQUIP_WASH_SUCCESS, int64_t(msg.equip_id()));
    }
}

void EquipWashController::onWashSaveBackHandler(const P::SC_WASH_SAVE& msg) {
    if (msg.err_code() == 0) {
        // Saving has no answer event, unlike washing: the sound is the only reaction here.
        ctx().game().audio().playEffect(URLManager::getAudioURL(kSaveSound), 1, 1);
    }
}

void EquipWashController::onWashFightBackHandler(const P::SC_WASH_FIGHT_VS& msg) {
    dispatchGlobalEvent(Event::EQUIP_WASH_GET_FIGHT_BACK, int64_t(msg.equip_id()), int64_t(msg.fight()),
                                       int64_t(msg.fight_new()));
}

// The server's count is the only source of the active count: without storing it no node
// would ever show as active.
void EquipWashController::onWashResonanceHandler(const P::SC_WASH_ORANGE& msg) {
    ctx().modules().get<EquipWashManager>().setResonanceActiveNum(msg.wash_orange_num());
}

void EquipWashController::onWashResonanceActiveBackHandler(const P::SC_WASH_ORANGE_ACTIVATION& msg) {
    // A refusal leaves the stored count as it was and sends neither the message nor the event.
    if (msg.err_code() != 0) {
        return;
    }
    ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kActiveText));
    // The answer to this request arrives later in onGetResonanceFightBackHandler, so listeners of
    // the success event below can't count on the new combat power yet.
    sendNetMsg(P::CS_WASH_ORANGE_FIGHT());
    // Stored before the event goes out, so that a listener reading the model finds the same count
    // as the event's argument.
    ctx().modules().get<EquipWashManager>().setResonanceActiveNum(msg.wash_orange_num());
    dispatchGlobalEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS, int(msg.wash_orange_num()));
}

void EquipWashController::onGetResonanceFightBackHandler(const P::SC_WASH_ORANGE_FIGHT& msg) {
    dispatchGlobalEvent(Event::EQUIP_WASH_GET_RESONANCE_FIGHT_BACK, int64_t(msg.fight()));
}
