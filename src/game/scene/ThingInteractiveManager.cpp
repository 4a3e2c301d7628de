/*
 * Stores the selection as a client id, with 0 for none, and asks the scene manager for the object
 * again at each read.
 */
#include "game/scene/ThingInteractiveManager.h"

#include "core/global/ModulesDefine.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"

void ThingInteractiveManager::setSelectTarget(const Livething* target) {
    mSelectClientID = target ? target->getClientID() : 0;
}

Livething* ThingInteractiveManager::getSelectTarget() const {
    if (mSelectClientID == 0) {
        return nullptr;
    }
    return ctx().modules().get<SceneManager>().getLivethingByClientID(mSelectClientID);
}
