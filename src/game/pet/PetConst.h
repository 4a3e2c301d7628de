#pragma once
#include <cstdint>

#include "core/ui/TabDescriptor.h"

// The pet window's constants. The tab numbers are provisional until the pet feature fixes
// them; links refer to them by name only.
namespace PetConst {

// The pets' highest breakthrough level; provisional until the pet feature fixes it.
inline constexpr int64_t MAX_BEYOND = 10;
// The formation slot (1 to 4) of the flying pet; provisional until the pet feature fixes it.
inline constexpr int FLY_PET_POS = 4;
// The pet buttons of the player head: the fighting pet and the other lineup pets.
inline constexpr int BATTLE_COUNT = 4;

// How a pet or a mount moves: on the ground or in the air. Ours.
namespace MoveType {
inline constexpr int Land = 1;
inline constexpr int Fly = 2;
} // namespace MoveType

namespace TabType {
inline constexpr TabDescriptor Lv{1};
inline constexpr TabDescriptor Equip{2};
inline constexpr TabDescriptor Book{3};
inline constexpr TabDescriptor Skill{4};
inline constexpr TabDescriptor Apti{5};
} // namespace TabType

// The tabs of the pet skill-book window.
namespace PetSkillBookBuildTabType {
inline constexpr TabDescriptor Compose{1};
inline constexpr TabDescriptor Resolve{2};
inline constexpr TabDescriptor Card{3};
} // namespace PetSkillBookBuildTabType

} // namespace PetConst
