/*
 * Turns quenching requests into protobuf messages and unpacks the server's answers into plain
 * values for EquipExerciseManager. Two requests arrive as global events without arguments, while
 * the two that carry arguments are public calls. No state is kept here: listeners learn of an
 * answer through the local events that the model dispatches.
 */
#include "game/equipWash/EquipExerciseController.h"

#include "EquipWashProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipExerciseManager.h"

namespace P = EquipWashProtocol;

void EquipExerciseController::listNotification() {
    addGlobalEventHandler<&EquipExerciseController::onOpenExerciseResonance>(Event::OPEN_EQUIP_EXERCISE_RESONANCE);
    addGlobalEventHandler<&EquipExerciseController::onReqQuenChingSuit>(Event::EQUIP_EXERCISE_RESONANCE_ACTIVE);
}

void EquipExerciseController::registerMsgHandler() {
    addMsgListener<&EquipExerciseController::onEquipQuenching>();
    addMsgListener<&EquipExerciseController::onEquipQuenchingSuit>();
    addMsgListener<&EquipExerciseController::onEquipQuenchingSuitAttr>();
}

// Only what the server reported is dropped; the model's configuration tables stay as they were
// read at its creation.
void EquipExerciseController::onGameRestartedHandler() { ctx().modules().get<EquipExerciseManager>().clearData(); }

void EquipExerciseController::onOpenExerciseResonance() { ctx().game().ui().open(kResonanceView); }

void EquipExerciseController::onReqQuenChing(int64_t equipId, const std::vector<int64_t>& equipList) {
    P::CS_EQUIP_QUENCHING msg;
    msg.set_equipid(equipId);
    msg.mutable_equip_list()->Add(equipList.begin(), equipList.end());
    sendNetMsg(msg);
}

void EquipExerciseController::onReqQuenChingSuit() { sendNetMsg(P::CS_EQUIP_QUENCHING_SUIT()); }

void EquipExerciseController::onReqQuenChingSuitAttr(int lv, int type) {
    P::CS_EQUIP_QUENCHING_SUIT_ATTR msg;
    msg.set_lv(lv);
    msg.set_type(type);
    sendNetMsg(msg);
}

void EquipExerciseController::onEquipQuenching(const P::SC_EQUIP_QUENCHING& msg) {
    // No attribute is stored for a quenched piece: only its id goes out, as a local event of the
    // model.
    ctx().modules().get<EquipExerciseManager>().dispatchEvent(EquipExerciseManager::LocalEvent::EQUIP_REFRESH, msg.id());
}

void EquipExerciseController::onEquipQuenchingSuit(const P::SC_EQUIP_QUENCHING_SUIT& msg) {
    EquipExerciseManager& model = ctx().modules().get<EquipExerciseManager>();
    model.setFight(msg.fight());
    std::vector<KeyValueVo> colors;
    colors.reserve(size_t(msg.color_list_size()));
    for (const auto& kv : msg.color_list()) {
        colors.emplace_back(kv.key(), kv.value());
    }
    model.setColorLst(std::move(colors));
    // The level goes last because its setter dispatches the change event at once, so a listener
    // that reads the fight or the colours then finds the values of this same answer. An unchanged
    // level sends no such event.
    model.setResonanceActiveNum(msg.lv());
}

void EquipExerciseController::onEquipQuenchingSuitAttr(const P::SC_EQUIP_QUENCHING_SUIT_ATTR& msg) {
    std::vector<EquipExerciseManager::SuitAttr> list;
    list.reserve(size_t(msg.attr_list_size()));
    for (const auto& a : msg.attr_list()) {
        list.push_back({KeyValueVo(a.key(), a.value()), a.spe()});
    }
    // Type 1 replaces the stored totals, and another type replaces the single level the model
    // keeps.
    ctx().modules().get<EquipExerciseManager>().setQuenchingSuitAttr(msg.type(), msg.lv(), std::move(list));
}
