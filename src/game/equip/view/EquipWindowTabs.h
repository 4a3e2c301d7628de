#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/ui/TabDescriptor.h"
#include "game/base/view/TabEntries.h"
#include "game/common/ThingTipIcon.h"

// What the forge and the build window do alike with their tabs: each a function that unlocks
// it and whose new mark labels its red point.
namespace EquipWindowTabs {

// A tab shows once its function is unlocked; one without a function never does.
bool isShown(std::optional<int64_t> functionId);
// The function's new mark ("新") as the red point's label, or none.
BadgeValue newMarkOf(std::optional<int64_t> functionId);

} // namespace EquipWindowTabs
