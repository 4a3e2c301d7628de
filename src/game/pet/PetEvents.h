#pragma once
#include <optional>

#include "core/common/EventName.h"

// The events the pet services hear.
namespace Event {

// Asks the mount service to mount or dismount; none uses a pending mount action.
struct RideRequest {
    bool showMessage = true;
};
inline constexpr EventName<std::optional<RideRequest>> PET_REQUEST_RIDE{"PET_REQUEST_RIDE"};

} // namespace Event
