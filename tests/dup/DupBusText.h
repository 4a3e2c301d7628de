#pragma once
#include <string>

#include "game/event/Event.h"
#include "support/BusRecorder.h"
#include "support/client/AutoFightVoText.h"

// How the recorded bus writes the dungeon windows' arguments, for every test of this folder.
inline std::string busText(const BusRecorder&, const TabRequest& r) {
    return (r.tabType ? std::to_string(*r.tabType) : "nil") + (r.autoOpen == true ? " auto" : "");
}
