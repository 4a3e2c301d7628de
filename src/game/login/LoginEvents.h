#pragma once
#include <string>

#include "core/common/EventName.h"

// The login flow's events.
struct AssetsVersionRecord {
    std::string oldVersion;
    std::string newVersion;
};

namespace Event {

// The connection to the game server is made; back to the account choice.
inline constexpr EventName<> CONNECT{"CONNECT"};
inline constexpr EventName<> REQUEST_CHANGE_ACCOUNT{"REQUEST_CHANGE_ACCOUNT"};
inline constexpr EventName<AssetsVersionRecord> GET_ASSETS_VERSION_SUCCESS{"GET_ASSETS_VERSION_SUCCESS"};
// A server was chosen: the login notice may be due.
inline constexpr EventName<> CHECK_LOGIN_NOTICE_VIEW{"CHECK_LOGIN_NOTICE_VIEW"};

} // namespace Event
