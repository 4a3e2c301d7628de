#pragma once
#include "core/common/EventName.h"

// The stages' global events: the render quality raised while a stage shows its scene, and
// restored once for each raise.
namespace Event {

// The player's quality level plus 1000.
inline constexpr EventName<int> REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY{
    "REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY"};
inline constexpr EventName<> REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY{
    "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY"};

} // namespace Event
