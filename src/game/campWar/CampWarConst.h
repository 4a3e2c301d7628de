#pragma once
#include <cstdint>
#include <span>

#include "engine/math/Vector2.h"

// The faction war's fixed vocabulary, as far as the other features use it.
namespace CampWarConst {

// The war's stages.
namespace State {
inline constexpr int Ready = 0;
inline constexpr int Step_1 = 1;
inline constexpr int Step_2 = 2;
inline constexpr int End = 3;
} // namespace State

// The sides: three attacking factions and the defender.
namespace WarCamp {
inline constexpr int64_t Camp_1 = 1;
inline constexpr int64_t Camp_2 = 2;
inline constexpr int64_t Camp_3 = 3;
inline constexpr int64_t Camp_4 = 4;
} // namespace WarCamp

// The gates of the second stage, by their element ids: the outer gate and the final one.
namespace DoorID {
inline constexpr int64_t ID_4 = 4;
inline constexpr int64_t ID_5 = 5;
} // namespace DoorID

// The dragon tower's element id.
namespace TowerID {
inline constexpr int64_t ID_24 = 24;
} // namespace TowerID

// The armour collect points (x, z) of the first stage, one per attacking side; the defender
// has none.
inline constexpr engine::Vector2 CollectPos_1_Camp_1[]{{105844, 88086}};
inline constexpr engine::Vector2 CollectPos_1_Camp_2[]{{116005, 81450}};
inline constexpr engine::Vector2 CollectPos_1_Camp_3[]{{124847, 89834}};
// Those of the second stage: three for side 1, one for the defender, none for sides 2 and 3.
inline constexpr engine::Vector2 CollectPos_2_Camp_1[]{{112783, 88348}, {115679, 86525}, {117401, 89359}};
inline constexpr engine::Vector2 CollectPos_2_Camp_4[]{{112968, 100200}};

// The points of a side in each stage; empty for a side without a row.
inline std::span<const engine::Vector2> CollectPos_1(int64_t camp) {
    switch (camp) {
    case WarCamp::Camp_1: return CollectPos_1_Camp_1;
    case WarCamp::Camp_2: return CollectPos_1_Camp_2;
    case WarCamp::Camp_3: return CollectPos_1_Camp_3;
    default: return {};
    }
}
inline std::span<const engine::Vector2> CollectPos_2(int64_t camp) {
    switch (camp) {
    case WarCamp::Camp_1: return CollectPos_2_Camp_1;
    case WarCamp::Camp_4: return CollectPos_2_Camp_4;
    default: return {};
    }
}

} // namespace CampWarConst
