#pragma once

// Constants of the scene's walk grid.
namespace GridConsts {
// The side of one walk-grid cell, in world units.
inline constexpr double GridLength = 50;

// Layers of the walk grid's cell values, as bits: a cell may block skills' hit shapes, may
// be a safe zone (no fighting) and may block walking. Ours.
namespace Layers {
inline constexpr int SkillCollision = 1 << 0;
inline constexpr int Safe = 1 << 1;
inline constexpr int Walk = 1 << 2;
} // namespace Layers
} // namespace GridConsts
