#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Geometry.h"
#include "game/common/NodeMoveHelper.h"

// The parameters of the common exit panel, as a feature publishes them (COMMON_EXIT_INFO).
struct ExitParams {
    // The end of the countdown: seconds remaining as sent, an absolute server time (epoch
    // seconds) once the dungeon manager has stored it. None: no countdown.
    std::optional<int64_t> time;
    // Run at zero and on a tap instead of the exit event; not run once its sender is gone.
    NodeMoveHelper::CallBack callBack;
    // Where the panel's group moves.
    std::optional<engine::Vector2> pos;
    // A picture replacing the button's default icon.
    std::optional<std::string> btnIcon;
};
