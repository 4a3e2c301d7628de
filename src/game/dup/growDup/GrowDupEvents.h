#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/common/EventName.h"
#include "game/dup/growDup/model/GrowDupRecords.h"
#include "game/event/AssetsEvents.h"

// The growth dungeons' global events.
namespace Event {

// The growth tab asks to enter a dungeon (its id).
inline constexpr EventName<int64_t> ENTER_GROW_DUP{"ENTER_GROW_DUP"};
// The buy-tries window for a dungeon; canBuy false shows the VIP prompt.
inline constexpr EventName<int64_t, bool> OPEN_GROW_ALERT_VIEW{"OPEN_GROW_ALERT_VIEW"};
// Buy tries: the dungeon id and the number.
inline constexpr EventName<int64_t, int64_t> GROW_DUP_TRANS_BUY{"GROW_DUP_TRANS_BUY"};
// The temporary drop bag of a dungeon (none before the trace panel knows it).
inline constexpr EventName<std::optional<int64_t>> OPEN_GROW_DUP_BAG{"OPEN_GROW_DUP_BAG"};
// The preview of one rune.
inline constexpr EventName<std::optional<int64_t>> OPEN_RNUE_VIEW{"OPEN_RNUE_VIEW"};
// The rune bag asks for the runes the player holds; the answer.
inline constexpr EventName<> SEND_GROW_DUP_RUNE_BAGE_INFO{"SEND_GROW_DUP_RUNE_BAGE_INFO"};
inline constexpr EventName<std::vector<int64_t>> RUNE_BAG_LIST_UPDATE{"RUNE_BAG_LIST_UPDATE"};
// The rune chosen.
inline constexpr EventName<int64_t> SELECTED_RUNE_UPDATE{"SELECTED_RUNE_UPDATE"};
// The panel was stored (none) or the tries of a tier changed (the tier).
inline constexpr EventName<std::optional<int>> GROW_DUP_INFO_UPDATE{"GROW_DUP_INFO_UPDATE"};
inline constexpr EventName<GrowDup::TraceRecord> GROW_DUP_TRACE_INFO_UPDATE{"GROW_DUP_TRACE_INFO_UPDATE"};
inline constexpr EventName<GrowDup::SettleRecord> UPDATE_GROW_DUP_TRANS_ERPORT{"UPDATE_GROW_DUP_TRANS_ERPORT"};
// The Titan fight may start.
inline constexpr EventName<> START_TITAN_GROW_DUP{"START_TITAN_GROW_DUP"};
// Carry the player back to the egg.
inline constexpr EventName<> GROW_DUP_TRANS_RETUEN{"GROW_DUP_TRANS_RETUEN"};
// Seconds left before the return-to-egg button may be used again.
inline constexpr EventName<int> UPDATE_GUARDIAN_COOLING_TIME{"UPDATE_GUARDIAN_COOLING_TIME"};
inline constexpr EventName<bool> START_GUARDIAN_COOLING_TIME{"START_GUARDIAN_COOLING_TIME"};

} // namespace Event
