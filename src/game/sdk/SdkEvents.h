#pragma once
#include "core/common/EventName.h"

// The phone bridges' events: host notifications turned into global events.
namespace Event {

inline constexpr EventName<> PHONE_BRIGHTNESS_CHANGE{"PHONE_BRIGHTNESS_CHANGE"};
// True when the soft keyboard came up.
inline constexpr EventName<bool> PHONE_KEYBORAD_CHANGE{"PHONE_KEYBORAD_CHANGE"};
// The account SDK asks for the busy indicator to be shown or hidden.
inline constexpr EventName<> SDK_LOGIN_OPEN_CHRYSANTHEMUM{"SDK_LOGIN_OPEN_CHRYSANTHEMUM"};
inline constexpr EventName<> SDK_LOGIN_CLOSE_CHRYSANTHEMUM{"SDK_LOGIN_CLOSE_CHRYSANTHEMUM"};

} // namespace Event
