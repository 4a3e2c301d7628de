#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/OwnerCallBack.h"
#include "engine/scene/Geometry.h"

// The parameters of the common exit panel, as a feature publishes them (COMMON_EXIT_INFO). They
// live with the tutorial, the lowest of the folders that publish them.
struct ExitParams {
    // The end of the countdown: seconds remaining as sent, an absolute server time (epoch
    // seconds) once the dungeon manager has stored it. None: no countdown.
    std::optional<int64_t> time;
    // Run at zero and on a tap instead of the exit event; not run once its sender is gone.
    OwnerCallBack callBack;
    // Where the panel's group moves.
    std::optional<engine::Vector2> pos;
    // A picture replacing the button's default icon.
    std::optional<std::string> btnIcon;
};
