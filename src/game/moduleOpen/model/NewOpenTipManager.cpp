/*
 * Keeps an on/off flag per key; a missing key reads as off, so switching off a key never set
 * stores and sends nothing.
 */
#include "game/moduleOpen/model/NewOpenTipManager.h"

void NewOpenTipManager::setFlagValue(int key, bool flag) {
    if (getFlagValue(key) == flag) {
        return;
    }
    mFlags[key] = flag;
    dispatchEvent(LocalEvent::FlagValueChange, key);
}

bool NewOpenTipManager::getFlagValue(int key) const {
    auto it = mFlags.find(key);
    return it != mFlags.end() && it->second;
}

std::string NewOpenTipManager::getNewStr(int key) const { return getFlagValue(key) ? kNewText : ""; }
