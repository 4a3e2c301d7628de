#pragma once
#include "core/common/EventName.h"

// The sub-package service's global events.
namespace Event {

// The download reward came or went.
inline constexpr EventName<> SUB_PACKAGE_AWARD_STATE_CHANGE{"SUB_PACKAGE_AWARD_STATE_CHANGE"};

} // namespace Event
