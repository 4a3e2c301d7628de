#pragma once
#include "core/ui/TabDescriptor.h"

// The role-information window's constants. The tab numbers are provisional until that
// window's feature fixes them; links refer to them by name only. They live with the role's
// records, below the window and the features that report its tabs' red points.
namespace RoleInfoConsts {

namespace TabType {
inline constexpr TabDescriptor Main{1};
inline constexpr TabDescriptor Fashion{2};
inline constexpr TabDescriptor Title{3};
} // namespace TabType

} // namespace RoleInfoConsts
