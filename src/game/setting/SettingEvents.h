#pragma once
#include "core/common/EventName.h"

// The render-quality requests the settings hear: a 3D stage raises the quality while it shows
// its scene, and restores it once for each raise.
namespace Event {

// The player's quality level plus 1000.
inline constexpr EventName<int> REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY{
    "REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY"};
inline constexpr EventName<> REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY{
    "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY"};

} // namespace Event
