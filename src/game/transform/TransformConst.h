#pragma once
#include "core/ui/TabDescriptor.h"

// The shield and armour windows' constants. The tab numbers are provisional until the
// transformation feature fixes them; links refer to them by name only.
namespace TransformConst {

namespace ShieldTabType {
inline constexpr TabDescriptor Step{1};
} // namespace ShieldTabType

// The transformations a role can wear; the values only need to differ.
enum class TransType : int { Shield = 1, Armor = 2 };
// Where the armour and shield overview tip was opened from; the values only need to differ.
enum class SourceType : int { MainUI = 1 };

namespace ArmorTabType {
inline constexpr TabDescriptor Step{1};
} // namespace ArmorTabType

} // namespace TransformConst
