#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

// The common folder's global events.
namespace Event {

// The debug console starts the frame-rate governor, or stops it.
inline constexpr EventName<> START_FRAME_OPTIMIZE{"START_FRAME_OPTIMIZE"};
inline constexpr EventName<> STOP_FRAME_OPTIMIZE{"STOP_FRAME_OPTIMIZE"};
// The player asks to leave the current scene; the feature that owns the scene leaves.
inline constexpr EventName<> COMMON_EXIT{"COMMON_EXIT"};
// Item-obtained pop-ups are held back while the last flag was false and show again on true;
// the exit panel raises it as it closes.
inline constexpr EventName<bool> DUP_EXIT_PROPS_GET_STATE_CHANGE{"DUP_EXIT_PROPS_GET_STATE_CHANGE"};
// A timed fight's countdown of that many seconds; only an explicit false leaves the own
// character free meanwhile.
inline constexpr EventName<int64_t, std::optional<bool>> SHOW_START_COUNTDOWN{"SHOW_START_COUNTDOWN"};
// The countdown ends: the fight starts.
inline constexpr EventName<> CLOSE_START_COUNTDOWN{"CLOSE_START_COUNTDOWN"};
// The HUD shows the letterbox bars, or slides them away.
inline constexpr EventName<> SHOW_UP_AND_DOWN_MASK_VIEW{"SHOW_UP_AND_DOWN_MASK_VIEW"};
inline constexpr EventName<> HIDE_UP_AND_DOWN_MASK_VIEW{"HIDE_UP_AND_DOWN_MASK_VIEW"};

} // namespace Event
