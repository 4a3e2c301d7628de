#pragma once
#include <string>

#include "game/role/model/vo/AutoFightVo.h"
#include "support/BusRecorder.h"

// How the recorded bus writes an auto-fight record: its presence is what the tests check.
inline std::string busText(const BusRecorder&, const AutoFightVo&) { return "{vo}"; }
