#pragma once
#include <string>

#include "core/common/EventName.h"

// The event-name table: every global event by name, with the argument types it carries.
namespace Event {

// The error report text, lines joined by "<br/>".
inline constexpr EventName<std::string> SCRIPT_ERROR{"SCRIPT_ERROR"};

// The host's mobile-environment notices, each with the new value.
inline constexpr EventName<int> NET_TYPE_CHANGE{"NET_TYPE_CHANGE"};                     // 1 Wi-Fi, 2 mobile
inline constexpr EventName<int> NET_LEVEL_CHANGE{"NET_LEVEL_CHANGE"};                   // 0-4
inline constexpr EventName<int> BATTERYLEVEL_LEVEL_CHANGE{"BATTERYLEVEL_LEVEL_CHANGE"}; // 0-100

} // namespace Event

// Records carried by events of the table.
struct AssetsVersionRecord {
    std::string oldVersion;
    std::string newVersion;
};
// The two words that follow the debug console's resolution command.
struct ResolutionRecord {
    std::string width;
    std::string height;
};

namespace Event {

// The four game-life events that every controller hears.
inline constexpr EventName<> GAME_START{"GAME_START"};
inline constexpr EventName<> DIS_CONNECTED{"DIS_CONNECTED"};
inline constexpr EventName<> RECONNECTED{"RECONNECTED"};
inline constexpr EventName<> GAME_RESTARTED{"GAME_RESTARTED"};

// The login flow's: the connection to the game server is made; back to the account choice.
inline constexpr EventName<> CONNECT{"CONNECT"};
inline constexpr EventName<> REQUEST_CHANGE_ACCOUNT{"REQUEST_CHANGE_ACCOUNT"};
inline constexpr EventName<> APP_ENTER_BACKGROUND{"APP_ENTER_BACKGROUND"};
inline constexpr EventName<> APP_LEAVE_BACKGROUND{"APP_LEAVE_BACKGROUND"};
inline constexpr EventName<AssetsVersionRecord> GET_ASSETS_VERSION_SUCCESS{"GET_ASSETS_VERSION_SUCCESS"};
inline constexpr EventName<ResolutionRecord> REQUEST_CHANGE_RESOLUTION{"REQUEST_CHANGE_RESOLUTION"};

} // namespace Event
