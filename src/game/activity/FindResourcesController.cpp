/*
 * Carries the resource retrieval between server and model: one packet sets the data together with
 * its rate, a later one updates the list alone, and a global event from the view becomes the
 * request. A restart clears the model.
 */
#include "game/activity/FindResourcesController.h"

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/FindResourcesManager.h"

void FindResourcesController::listNotification() {
    addGlobalEventHandler<&FindResourcesController::onSendGetLostReward>(Event::SEND_GET_LOST_REWARD);
}

void FindResourcesController::registerMsgHandler() {
    addMsgListener<&FindResourcesController::onLostAndFound>();
    addMsgListener<&FindResourcesController::onLostAndFoundUpdate>();
}

void FindResourcesController::onGameRestartedHandler() { ctx().modules().get<FindResourcesManager>().resetData(); }

void FindResourcesController::onSendGetLostReward(const int64_t& findType, const int64_t& id) {
    // Nothing is changed locally when the request goes out; the model is written by the two packet
    // handlers below. Both values are narrowed to the message's 32-bit fields.
    ActivityProtocol::CS_LOST_AND_FIND msg;
    msg.set_findtype(static_cast<int32_t>(findType));
    msg.set_id(static_cast<int32_t>(id));
    sendNetMsg(msg);
}

void FindResourcesController::onLostAndFound(const ActivityProtocol::SC_LOST_AND_FOUND& msg) {
    ctx().modules().get<FindResourcesManager>().setFindResourcesData(msg.list(), msg.rate());
}

void FindResourcesController::onLostAndFoundUpdate(const ActivityProtocol::SC_LOST_AND_FOUND_UPDATE& msg) {
    ctx().modules().get<FindResourcesManager>().updateFindResourcesData(msg.list());
}
