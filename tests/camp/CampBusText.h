#pragma once
#include <string>

#include "game/camp/model/CampConst.h"
#include "support/BusRecorder.h"

// How the recorded bus writes a faction flag, found by argument lookup.
namespace CampConst {
inline std::string busText(const BusRecorder&, FlagKey k) { return std::to_string(static_cast<int>(k)); }
} // namespace CampConst
