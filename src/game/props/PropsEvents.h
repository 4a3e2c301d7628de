#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/common/EventName.h"
#include "game/att/model/vo/KeyValueVo.h"

// The global events the item service hears (the requests of the features) or sends.
namespace Event {

// Tidy the store of that bag type.
inline constexpr EventName<int> BAG_TIDY{"BAG_TIDY"};
// Use items of a template: the template id and the count (none: as the service decides).
inline constexpr EventName<int64_t, std::optional<int64_t>> DIRECT_USE_PROPS_BY_TID{"DIRECT_USE_PROPS_BY_TID"};
// Use a bag item directly: its bag item id and the count (the item service hears it).
inline constexpr EventName<int64_t, int64_t> DIRECT_USE_PROPS_BY_ID{"DIRECT_USE_PROPS_BY_ID"};
// Use an item: its instance id and the count.
inline constexpr EventName<int64_t, int64_t> USE_PROPS_BY_ID{"USE_PROPS_BY_ID"};
// Open an optional gift: its instance id and the chosen {template id, count} entries.
inline constexpr EventName<int64_t, std::vector<KeyValueVo>> USE_OPTIONAL_GIFT_PROPS{"USE_OPTIONAL_GIFT_PROPS"};
// A use went through: the template id and the count.
inline constexpr EventName<int64_t, int64_t> USE_PROPS_SUCCESS{"USE_PROPS_SUCCESS"};

} // namespace Event
