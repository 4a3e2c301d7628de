#pragma once
#include <array>
#include <string_view>

// The players' PK modes. Ours: only that they differ matters.
namespace PkModeConst {
inline constexpr int PK_MODE_PEACE = 0;
inline constexpr int PK_MODE_ALL = 1;
inline constexpr int PK_MODE_CAMP = 2;

// The modes the player head lists, in display order, with each one's description and name
// (ours, until the PK feature fixes them).
inline constexpr std::array<int, 3> kShowList{PK_MODE_PEACE, PK_MODE_CAMP, PK_MODE_ALL};
inline constexpr const std::array<int, 3>& getShowList() { return kShowList; }
inline constexpr std::array<std::string_view, 3> PKMatterStr{"不攻击任何玩家", "攻击其他阵营的玩家", "攻击所有玩家"};
inline constexpr std::array<std::string_view, 3> PKNameStr{"和平", "阵营", "全体"};
} // namespace PkModeConst
