#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// What the VIP prompt shows: what the VIP level `vip` unlocks, for the ancient prison's step.
struct BossVipRecord {
    int step = 0;
    int64_t vip = 0;
};

namespace Event {

// Asks the payment service to pay for the goods id.
inline constexpr EventName<int64_t> REQUEST_RECHARGE_MONEY{"REQUEST_RECHARGE_MONEY"};

// Shows the VIP prompt.
inline constexpr EventName<BossVipRecord> REQUEST_BOSS_VIP{"REQUEST_BOSS_VIP"};

} // namespace Event
