#pragma once

// The players' PK modes. Ours: only that they differ matters.
namespace PkModeConst {
inline constexpr int PK_MODE_PEACE = 0;
inline constexpr int PK_MODE_ALL = 1;
} // namespace PkModeConst
