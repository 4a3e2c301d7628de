#pragma once
#include "core/common/EventName.h"

namespace ReliveConst {

// How the dead own role asks to come back.
enum class RELIVE_TYPE : int { NORMAL = 1 };

} // namespace ReliveConst

namespace Event {

// Asks the revival service to revive the dead own role in that way.
inline constexpr EventName<ReliveConst::RELIVE_TYPE> RELIVE_OPT{"RELIVE_OPT"};

} // namespace Event
