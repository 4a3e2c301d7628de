#pragma once
#include <cstdint>
#include <vector>

#include "core/common/EventName.h"
#include "game/equipData/model/vo/EquipEnchantAttVo.h"

// The re-rolling features' global events: the tabs' requests and the controllers' answers. A
// request names the worn piece first; no answer carries state (that comes with the piece's
// next detail, `UPDATE_EQUIP_DETAIL`).
namespace Event {

// Enchanting requests: enchant, save, (un)lock a row (1 to 3, `EquipConst::EnchantLockType`),
// break through giving up spare pieces, ask for the breakthrough preview and the combat powers.
inline constexpr EventName<int64_t> EQUIP_ENCHANT{"EQUIP_ENCHANT"};
inline constexpr EventName<int64_t> EQUIP_ENCHANT_SAVE{"EQUIP_ENCHANT_SAVE"};
inline constexpr EventName<int64_t, int, int> EQUIP_ENCHANT_LOCK{"EQUIP_ENCHANT_LOCK"};
inline constexpr EventName<int64_t, std::vector<int64_t>> EQUIP_ENCHANT_BREAK{"EQUIP_ENCHANT_BREAK"};
inline constexpr EventName<int64_t> EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA{"EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA"};
inline constexpr EventName<int64_t> EQUIP_ENCHANT_GET_FIGHT{"EQUIP_ENCHANT_GET_FIGHT"};

// Enchanting answers: the piece; the preview's attributes with the combat power now and after;
// the combat power with the saved and with the unsaved attributes (0: none).
inline constexpr EventName<int64_t> EQUIP_ENCHANT_SUCCESS{"EQUIP_ENCHANT_SUCCESS"};
inline constexpr EventName<int64_t> EQUIP_ENCHANT_SAVE_SUCCESS{"EQUIP_ENCHANT_SAVE_SUCCESS"};
inline constexpr EventName<int64_t> EQUIP_ENCHANT_BREAK_SUCCESS{"EQUIP_ENCHANT_BREAK_SUCCESS"};
inline constexpr EventName<int64_t, std::vector<EquipEnchantAttVo>, int64_t, int64_t>
    EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA_BACK{"EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA_BACK"};
inline constexpr EventName<int64_t, int64_t, int64_t> EQUIP_ENCHANT_GET_FIGHT_BACK{"EQUIP_ENCHANT_GET_FIGHT_BACK"};

// Quenching: the quench tab's resonance button opens the resonance window; its activate
// button asks for the next resonance level.
inline constexpr EventName<> OPEN_EQUIP_EXERCISE_RESONANCE{"OPEN_EQUIP_EXERCISE_RESONANCE"};
inline constexpr EventName<> EQUIP_EXERCISE_RESONANCE_ACTIVE{"EQUIP_EXERCISE_RESONANCE_ACTIVE"};

// Washing requests: wash (the piece, the locked line numbers, the mould or 0, the spare
// pieces given up), save, the combat powers, activate the next resonance node, the
// resonance's combat power; the wash tab's resonance button opens the resonance window.
inline constexpr EventName<int64_t, std::vector<int>, int64_t, std::vector<int64_t>> EQUIP_WASH{"EQUIP_WASH"};
inline constexpr EventName<int64_t> EQUIP_WASH_SAVE{"EQUIP_WASH_SAVE"};
inline constexpr EventName<int64_t> EQUIP_WASH_GET_FIGHT{"EQUIP_WASH_GET_FIGHT"};
inline constexpr EventName<> EQUIP_WASH_RESONANCE_ACTIVE{"EQUIP_WASH_RESONANCE_ACTIVE"};
inline constexpr EventName<> EQUIP_WASH_GET_RESONANCE_FIGHT{"EQUIP_WASH_GET_RESONANCE_FIGHT"};
inline constexpr EventName<> OPEN_EQUIP_WASH_RESONANCE_VIEW{"OPEN_EQUIP_WASH_RESONANCE_VIEW"};

// Washing answers: the washed piece; the piece with its combat power with the saved and with
// the unsaved lines; the new number of active nodes; the resonance's combat power.
inline constexpr EventName<int64_t> EQUIP_WASH_SUCCESS{"EQUIP_WASH_SUCCESS"};
inline constexpr EventName<int64_t, int64_t, int64_t> EQUIP_WASH_GET_FIGHT_BACK{"EQUIP_WASH_GET_FIGHT_BACK"};
inline constexpr EventName<int> EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS{"EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS"};
inline constexpr EventName<int64_t> EQUIP_WASH_GET_RESONANCE_FIGHT_BACK{"EQUIP_WASH_GET_RESONANCE_FIGHT_BACK"};

} // namespace Event
