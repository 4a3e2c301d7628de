#pragma once
#include <cstdint>

#include "core/ui/TabDescriptor.h"

// The ranking window's constants. The tab numbers are provisional until the ranking feature
// fixes them; links refer to them by name only.
namespace RankConst {

namespace RankTabType {
inline constexpr TabDescriptor DupTab{1};
} // namespace RankTabType

// The ranking kinds; provisional until the ranking feature fixes them.
inline constexpr int64_t RANK_TYPE_TOWER = 3;

} // namespace RankConst
