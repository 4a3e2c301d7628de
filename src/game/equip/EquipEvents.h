#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/common/EventName.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/event/Event.h"
#include "game/tip/TipEvents.h"

// The forge's global events: the tabs' requests, the controller's success answers and the
// open events of its windows. Material lists are instance ids of the bag pieces given up.
class View;
namespace engine {
class Widget;
}

// What a list tab asks of the left-hand suit-list panel: the tab, the list's item template,
// and what to call with an item entering and leaving the panel's list.
struct EquipSuitListRecord {
    View* listener = nullptr;
    std::shared_ptr<engine::Widget> templateItem;
    std::function<void(const std::shared_ptr<engine::Widget>&)> enterFunction;
    std::function<void(const std::shared_ptr<engine::Widget>&)> leaveFunction;
};

namespace Event {

// Open the forge, build, master-suit and breakthrough windows, optionally on a tab.
inline constexpr TabEvent OPEN_EQUIP_VIEW{"OPEN_EQUIP_VIEW"};
inline constexpr TabEvent OPEN_EQUIP_BUILD_VIEW{"OPEN_EQUIP_BUILD_VIEW"};
inline constexpr TabEvent OPEN_EQUIP_STRENGTHEN_SUIT_VIEW{"OPEN_EQUIP_STRENGTHEN_SUIT_VIEW"};
inline constexpr TabEvent OPEN_EQUIP_EVOLUTION_BREAK_VIEW{"OPEN_EQUIP_EVOLUTION_BREAK_VIEW"};

// Requests: the worn piece (or master step, or group), then the spare pieces.
inline constexpr EventName<int64_t, std::vector<int64_t>> EQUIP_STRENGTHEN{"EQUIP_STRENGTHEN"};
inline constexpr EventName<int64_t, std::vector<int64_t>> EQUIP_STRENGTHEN_SUIT_ACTIVE{"EQUIP_STRENGTHEN_SUIT_ACTIVE"};
inline constexpr EventName<int64_t, std::vector<int64_t>> EQUIP_EVOLUTION_UPGRADE{"EQUIP_EVOLUTION_UPGRADE"};
// The breakthrough group (1 armour, 2 weapons and jewellery).
inline constexpr EventName<int, std::vector<int64_t>> EQUIP_EVOLUTION_BREAK{"EQUIP_EVOLUTION_BREAK"};
// The worn piece, the hole (1 or 2) and the gem's template id.
inline constexpr EventName<int64_t, int, int64_t> EQUIP_GEM_INLAY{"EQUIP_GEM_INLAY"};
inline constexpr EventName<int64_t, int> EQUIP_GEM_UNLOAD{"EQUIP_GEM_UNLOAD"};
// Turn the gem of the hole into the next level's; no forge packet serves it.
inline constexpr EventName<int64_t, int> EQUIP_GEM_UPGRADE{"EQUIP_GEM_UPGRADE"};
inline constexpr EventName<int64_t> EQUIP_BUILD_BLESSING{"EQUIP_BUILD_BLESSING"};
inline constexpr EventName<int64_t, std::vector<int64_t>> EQUIP_BUILD_REBIRTH{"EQUIP_BUILD_REBIRTH"};

// Successes: the piece and its new strengthen level; the piece; the hole; the piece and the
// attributes the rebirth gave.
inline constexpr EventName<int64_t, int> EQUIP_STRENGTHEN_SUCCESS{"EQUIP_STRENGTHEN_SUCCESS"};
inline constexpr EventName<int64_t> EQUIP_EVOLUTION_UPGRADE_SUCCESS{"EQUIP_EVOLUTION_UPGRADE_SUCCESS"};
inline constexpr EventName<int> EQUIP_GEM_INLAY_SUCCESS{"EQUIP_GEM_INLAY_SUCCESS"};
inline constexpr EventName<int> EQUIP_GEM_UNLOAD_SUCCESS{"EQUIP_GEM_UNLOAD_SUCCESS"};
inline constexpr EventName<int64_t> EQUIP_BUILD_BLESSING_SUCCESS{"EQUIP_BUILD_BLESSING_SUCCESS"};
inline constexpr EventName<int64_t, std::vector<KeyValueVo>> EQUIP_BUILD_REBIRTH_SUCCESS{"EQUIP_BUILD_REBIRTH_SUCCESS"};

// A list tab became active, and inactive again.
inline constexpr EventName<EquipSuitListRecord> OPEN_EQUIP_SUIT_LIST_VIEW{"OPEN_EQUIP_SUIT_LIST_VIEW"};
inline constexpr EventName<> CLOSE_EQUIP_SUIT_LIST_VIEW{"CLOSE_EQUIP_SUIT_LIST_VIEW"};

} // namespace Event
