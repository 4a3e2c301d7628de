#pragma once
#include <optional>
#include <string>

#include "core/Forward.h"
#include "core/common/EventName.h"

// What UI_SHOW, UI_CLOSE and UI_OPEN_AMINA_FINISH carry: the view they are sent on.
struct ViewTargetRecord {
    View* target = nullptr;
};

// The events that the core itself sends or hears. Each feature declares its own in its folder.
namespace Event {

// The error report text, lines joined by "<br/>".
inline constexpr EventName<std::string> SCRIPT_ERROR{"SCRIPT_ERROR"};

// The host's mobile-environment notices, each with the new value.
inline constexpr EventName<int> NET_TYPE_CHANGE{"NET_TYPE_CHANGE"};                     // 1 Wi-Fi, 2 mobile
inline constexpr EventName<int> NET_LEVEL_CHANGE{"NET_LEVEL_CHANGE"};                   // 0-4
inline constexpr EventName<int> BATTERYLEVEL_LEVEL_CHANGE{"BATTERYLEVEL_LEVEL_CHANGE"}; // 0-100

// The four game-life events that every controller hears.
inline constexpr EventName<> GAME_START{"GAME_START"};
inline constexpr EventName<> DIS_CONNECTED{"DIS_CONNECTED"};
inline constexpr EventName<> RECONNECTED{"RECONNECTED"};
inline constexpr EventName<> GAME_RESTARTED{"GAME_RESTARTED"};

// The application leaves for the background and comes back.
inline constexpr EventName<> APP_ENTER_BACKGROUND{"APP_ENTER_BACKGROUND"};
inline constexpr EventName<> APP_LEAVE_BACKGROUND{"APP_LEAVE_BACKGROUND"};

// Sent on a view itself, never on the bus.
inline constexpr EventName<ViewTargetRecord> UI_SHOW{"UI_SHOW"};
inline constexpr EventName<ViewTargetRecord> UI_CLOSE{"UI_CLOSE"};
inline constexpr EventName<ViewTargetRecord> UI_OPEN_AMINA_FINISH{"UI_OPEN_AMINA_FINISH"};

// The UI manager's: the HUD hides and shows behind full-screen windows; the open-order list
// changed (the view's name).
inline constexpr EventName<> MAIN_HIDE{"MAIN_HIDE"};
inline constexpr EventName<> MAIN_SHOW{"MAIN_SHOW"};
inline constexpr EventName<> FULLSCREEN_OPEN{"FULLSCREEN_OPEN"};
inline constexpr EventName<> FULLSCREEN_CLOSE{"FULLSCREEN_CLOSE"};
inline constexpr EventName<std::string> OPEN_UI_LIST_CHANGE{"OPEN_UI_LIST_CHANGE"};
// The tutorial closes its arrow, and its highlight too unless the flag is true. The view
// base sends it without the flag.
inline constexpr EventName<std::optional<bool>> CLOSE_GUIDE_VIEW{"CLOSE_GUIDE_VIEW"};

// Input: key codes; touch id and position in screen pixels; movement deltas; wheel turns.
inline constexpr EventName<int> KEY_DOWN{"KEY_DOWN"};
inline constexpr EventName<int> KEY_UP{"KEY_UP"};
inline constexpr EventName<int, int, int> TOUCH_BEGIN{"TOUCH_BEGIN"};
inline constexpr EventName<int, int, int> TOUCH_END{"TOUCH_END"};
inline constexpr EventName<int, int, int, int, int> TOUCH_MOVE{"TOUCH_MOVE"};
inline constexpr EventName<int> MOUSE_WHEEL{"MOUSE_WHEEL"};

} // namespace Event
