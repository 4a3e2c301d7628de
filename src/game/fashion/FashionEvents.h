#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// The costumes' global events.
namespace Event {

// Heard by the costume feature: the window of the costumes that ran out.
inline constexpr EventName<> OPEN_FASHION_EXPIRE_VIEW{"OPEN_FASHION_EXPIRE_VIEW"};
// Requests of the costume windows, each with a costume tid: raise a star, the atlas selected
// it, wear it.
inline constexpr EventName<int64_t> FASHION_UPGRADE{"FASHION_UPGRADE"};
inline constexpr EventName<int64_t> FASHION_CLICK_NEW{"FASHION_CLICK_NEW"};
inline constexpr EventName<int64_t> FASHION_SAVE{"FASHION_SAVE"};
// A star was raised: the costume tid and its new star.
inline constexpr EventName<int64_t, int> FASHION_UPGRADE_SUCCESS{"FASHION_UPGRADE_SUCCESS"};

} // namespace Event
