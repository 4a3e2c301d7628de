#pragma once
#include <string>

#include "game/web/LoginAnchor.h"
#include "support/BusRecorder.h"

// How the recorded bus writes a login anchor, for every test of the login path.
inline std::string busText(const BusRecorder&, const LoginAnchor& a) { return "anchor " + std::to_string(a.code); }
