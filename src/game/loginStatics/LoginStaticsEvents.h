#pragma once
#include "core/common/EventName.h"
#include "game/web/LoginAnchor.h"

// The login-step statistics' events.
namespace Event {

// A step of the login road was passed.
inline constexpr EventName<LoginAnchor> SEND_LOGIN_STATICS{"SEND_LOGIN_STATICS"};

} // namespace Event
