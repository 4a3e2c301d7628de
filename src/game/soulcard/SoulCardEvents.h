#pragma once
#include "core/common/EventName.h"

namespace Event {

// Whether the summoned boss's button shows changed (`SouldCardManager::isShowBossBtn`).
inline constexpr EventName<> SHOW_SOULDBOSS_BTN{"SHOW_SOULDBOSS_BTN"};

} // namespace Event
