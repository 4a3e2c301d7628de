#pragma once
#include "game/base/TabDescriptor.h"

// The forge's constants.
namespace EquipConst {

// The tabs of the forge window; there is no tab 3.
namespace TabType {
inline constexpr TabDescriptor Strengthen{1, "EquipStrengthenTab"};
inline constexpr TabDescriptor Evolution{2, "EquipEvolutionTab"};
inline constexpr TabDescriptor Enchant{4, "EquipEnchantTab"};
inline constexpr TabDescriptor Exercise{5, "EquipExerciseTab"};
} // namespace TabType

// The tabs of the build window.
namespace BuildTabType {
inline constexpr TabDescriptor UpStar{1, "SynthesisEquipTab"};
inline constexpr TabDescriptor UpQuality{2, "SynthesisEquipUpQualityTab"};
inline constexpr TabDescriptor Blessing{3, "EquipBuildBlessingTab"};
inline constexpr TabDescriptor Rebirth{4, "EquipBuildRebirthTab"};
} // namespace BuildTabType

} // namespace EquipConst
