#pragma once
#include <optional>

#include "core/common/EventName.h"
#include "game/common/ExitParams.h"

// The common kit's global events.
namespace Event {

// The player asks to leave the current scene; the feature that owns the scene leaves.
inline constexpr EventName<> COMMON_EXIT{"COMMON_EXIT"};
// The exit panel's parameters; none clears them.
inline constexpr EventName<std::optional<ExitParams>> COMMON_EXIT_INFO{"COMMON_EXIT_INFO"};

} // namespace Event
