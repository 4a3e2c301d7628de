#pragma once
#include <cstdint>

#include "game/base/TabDescriptor.h"

// The skill constants. The values are provisional until the skill feature fixes them; links
// refer to them by name only.
namespace SkillConst {

// The tabs of the skill window.
namespace TabType {
inline constexpr TabDescriptor General{1};
} // namespace TabType

// The divine, jump and sprint skills; the skill window takes them as its sub-tab.
inline constexpr int64_t GOD_SKILLID = 90101;
inline constexpr int64_t JUMP_SKILLID = 90102;
inline constexpr int64_t QUICK_SKILLID = 90103;

} // namespace SkillConst
