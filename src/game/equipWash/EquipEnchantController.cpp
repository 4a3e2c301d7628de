/*
 * Carries enchant traffic both ways between global events and the server. A request event becomes
 * one CS packet holding the piece's id and any extra arguments; the matching SC answer comes back
 * later and is sent out as a separate event. Nothing links an answer to its request except the
 * piece id in it, so listeners have to compare that id with the piece they show.
 */
#include "game/equipWash/EquipEnchantController.h"

#include "EquipWashProtocol.pb.h"
#include "game/equipWash/EquipWashEvents.h"

namespace P = EquipWashProtocol;

// Each handler's parameters have to agree with the arguments its event carries.
void EquipEnchantController::listNotification() {
    addGlobalEventHandler<&EquipEnchantController::onEnchantHandler>(Event::EQUIP_ENCHANT);
    addGlobalEventHandler<&EquipEnchantController::onEnchantSaveHandler>(Event::EQUIP_ENCHANT_SAVE);
    addGlobalEventHandler<&EquipEnchantController::onEnchantLockHandler>(Event::EQUIP_ENCHANT_LOCK);
    addGlobalEventHandler<&EquipEnchantController::onEnchantBreakHandler>(Event::EQUIP_ENCHANT_BREAK);
    addGlobalEventHandler<&EquipEnchantController::onGetBreakPreviewDataHandler>(
        Event::EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA);
    addGlobalEventHandler<&EquipEnchantController::onGetEnchantFightHandler>(Event::EQUIP_ENCHANT_GET_FIGHT);
}

// No message id is named here: the handler's parameter type tells which message it receives. There
// are five listeners for six requests, as the lock request has no answer handled in this class.
void EquipEnchantController::registerMsgHandler() {
    addMsgListener<&EquipEnchantController::onEnchantBackHandler>();
    addMsgListener<&EquipEnchantController::onEnchantSaveBackHandler>();
    addMsgListener<&EquipEnchantController::onEnchantBreakBackHandler>();
    addMsgListener<&EquipEnchantController::onEnchantBreakPreviewBackHandler>();
    addMsgListener<&EquipEnchantController::onEnchantFightVsBackHandler>();
}

void EquipEnchantController::onEnchantHandler(const int64_t& id) {
    P::CS_EQUIP_ENCHANT msg;
    msg.set_equip_id(id);
    sendNetMsg(msg);
}

void EquipEnchantController::onEnchantSaveHandler(const int64_t& id) {
    P::CS_EQUIP_ENCHANT_SAVE msg;
    msg.set_equip_id(id);
    sendNetMsg(msg);
}

// Row and lock type go out as given, with no range check or conversion, so the sender of the event
// must already use the server's numbering.
void EquipEnchantController::onEnchantLockHandler(const int64_t& id, const int& index, const int& lockType) {
    P::CS_EQUIP_ENCHANT_LOCK msg;
    msg.set_equip_id(id);
    msg.set_index(index);
    msg.set_lock_type(lockType);
    sendNetMsg(msg);
}

// All ids of `addList` are copied into the repeated field in their order, duplicates included. An
// empty list still sends the request, just without added entries.
void EquipEnchantController::onEnchantBreakHandler(const int64_t& id, const std::vector<int64_t>& addList) {
    P::CS_EQUIP_ENCHANT_BREAK msg;
    msg.set_equip_id(id);
    msg.mutable_add_list()->Add(addList.begin(), addList.end());
    sendNetMsg(msg);
}

void EquipEnchantController::onGetBreakPreviewDataHandler(const int64_t& id) {
    P::CS_EQUIP_ENCHANT_BREAK_PREVIEW msg;
    msg.set_equip_id(id);
    sendNetMsg(msg);
}

void EquipEnchantController::onGetEnchantFightHandler(const int64_t& id) {
    P::CS_EQUIP_ENCHANT_FIGHT_VS msg;
    msg.set_equip_id(id);
    sendNetMsg(msg);
}

// Only the piece id is passed on. The new attributes are not part of this event, so a listener has
// to read them from elsewhere, such as the piece's record.
void EquipEnchantController::onEnchantBackHandler(const P::SC_EQUIP_ENCHANT& msg) {
    dispatchGlobalEvent(Event::EQUIP_ENCHANT_SUCCESS, msg.equip_id());
}

void EquipEnchantController::onEnchantSaveBackHandler(const P::SC_EQUIP_ENCHANT_SAVE& msg) {
    dispatchGlobalEvent(Event::EQUIP_ENCHANT_SAVE_SUCCESS, msg.equip_id());
}

void EquipEnchantController::onEnchantBreakBackHandler(const P::SC_EQUIP_ENCHANT_BREAK& msg) {
    dispatchGlobalEvent(Event::EQUIP_ENCHANT_BREAK_SUCCESS, msg.equip_id());
}

// Unlike the success answers, this one carries its data in the event: the previewed attributes in
// message order, then the old and the new fight value. Nothing is written to the piece's stored
// record.
void EquipEnchantController::onEnchantBreakPreviewBackHandler(const P::SC_EQUIP_ENCHANT_BREAK_PREVIEW& msg) {
    std::vector<EquipEnchantAttVo> list(static_cast<size_t>(msg.enchant_attr_size()));
    for (int i = 0; i < msg.enchant_attr_size(); ++i) {
        // Uses the same conversion as the stored records, so previewed and current attributes can
        // be read through one type.
        list[size_t(i)].parseMsgData(EquipEnchantAttVo::fromMsg(msg.enchant_attr(i)));
    }
    dispatchGlobalEvent(Event::EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA_BACK, msg.equip_id(), list, msg.fight_old(),
                        msg.fight_new());
}

// The current fight value goes first and the new one second; listeners tell them apart by position
// alone.
void EquipEnchantController::onEnchantFightVsBackHandler(const P::SC_EQUIP_ENCHANT_FIGHT_VS& msg) {
    dispatchGlobalEvent(Event::EQUIP_ENCHANT_GET_FIGHT_BACK, msg.equip_id(), msg.fight(), msg.fight_new());
}
