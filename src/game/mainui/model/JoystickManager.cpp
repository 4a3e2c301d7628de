/*
 * Stores the mouse flag before sending the global stop, so a handler that reads the flag sees the
 * new value.
 */
#include "game/mainui/model/JoystickManager.h"

#include "game/mainui/MainuiEvents.h"

void JoystickManager::setIsUsingMouse(bool value) {
    mUsingMouse = value;
    dispatchGlobalEvent(Event::FOLLOW_STOP);
}
