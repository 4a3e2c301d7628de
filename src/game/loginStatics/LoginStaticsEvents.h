#pragma once
#include "core/common/EventName.h"
#include "game/loginStatics/LoginStaticsConst.h"

// The login-step statistics' events.
namespace Event {

// A login Part reports a step of the road.
inline constexpr EventName<LoginAnchor> SEND_LOGIN_STATICS{"SEND_LOGIN_STATICS"};

} // namespace Event
