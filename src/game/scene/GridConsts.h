#pragma once

// Constants of the scene's walk grid.
namespace GridConsts {
// The side of one walk-grid cell, in world units.
inline constexpr double GridLength = 50;
} // namespace GridConsts
