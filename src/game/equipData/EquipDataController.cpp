/*
 * Feeds each piece detail the server sends into `EquipDataManager`, which stores and announces it,
 * and empties that manager when the game restarts; no state is kept here.
 */
#include "game/equipData/EquipDataController.h"

#include "EquipDataProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/equipData/model/EquipDataManager.h"

void EquipDataController::registerMsgHandler() { addMsgListener<&EquipDataController::onEquipDetailHandler>(); }

void EquipDataController::onGameRestartedHandler() { ctx().modules().get<EquipDataManager>().reset(); }

void EquipDataController::onEquipDetailHandler(const EquipDataProtocol::SC_EQUIP_DETAIL& msg) {
    ctx().modules().get<EquipDataManager>().parseEquipDetail(msg);
}
