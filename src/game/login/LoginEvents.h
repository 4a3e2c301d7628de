#pragma once
#include <cstdint>
#include <string>

#include "core/common/EventName.h"

// The login flow's events.
struct AssetsVersionRecord {
    std::string oldVersion;
    std::string newVersion;
};

// The create-role screen's choices.
struct CreateRoleRecord {
    std::string name;
    int career = 0;
    int sex = 0;
    int head = 0;
    int hair = 0;
    int cloth = 0;
    int pants = 0;
    int camp = 0;
};

namespace Event {

// The connection to the game server is made; back to the account choice.
inline constexpr EventName<> CONNECT{"CONNECT"};
inline constexpr EventName<> REQUEST_CHANGE_ACCOUNT{"REQUEST_CHANGE_ACCOUNT"};
inline constexpr EventName<AssetsVersionRecord> GET_ASSETS_VERSION_SUCCESS{"GET_ASSETS_VERSION_SUCCESS"};
// A server was chosen: the login notice may be due.
inline constexpr EventName<> CHECK_LOGIN_NOTICE_VIEW{"CHECK_LOGIN_NOTICE_VIEW"};

// The entry screen's start button.
inline constexpr EventName<> LOGIN_ACCOUNT_ADD{"LOGIN_ACCOUNT_ADD"};
// Enter the role of this id.
inline constexpr EventName<int64_t> PLAYER_REQ_LOGIN{"PLAYER_REQ_LOGIN"};
// Is this name free?
inline constexpr EventName<std::string> CHECK_CREATE_NAME{"CHECK_CREATE_NAME"};
inline constexpr EventName<CreateRoleRecord> CREATE_ROLE{"CREATE_ROLE"};
// Delete the role of this id.
inline constexpr EventName<int64_t> DELETE_ROLE{"DELETE_ROLE"};
// Window requests.
inline constexpr EventName<> OPEN_LOGIN_DETAIL_VIEW{"OPEN_LOGIN_DETAIL_VIEW"};
inline constexpr EventName<> OPEN_LOGIN_SELECT_SERVER_VIEW{"OPEN_LOGIN_SELECT_SERVER_VIEW"};
inline constexpr EventName<> OPEN_LOGIN_SELECT_ROLE_VIEW{"OPEN_LOGIN_SELECT_ROLE_VIEW"};
inline constexpr EventName<> OPEN_LOGIN_CREATE_ROLE_VIEW{"OPEN_LOGIN_CREATE_ROLE_VIEW"};
inline constexpr EventName<> REQUEST_CHANGE_ROLE{"REQUEST_CHANGE_ROLE"};
// The login bulletin is due.
inline constexpr EventName<> OPEN_LOGIN_NOTICE_VIEW{"OPEN_LOGIN_NOTICE_VIEW"};
// The server choice screen's.
inline constexpr EventName<> SERVER_SELECTED{"SERVER_SELECTED"};
inline constexpr EventName<> SERVER_LIST_UPDATE{"SERVER_LIST_UPDATE"};

} // namespace Event
