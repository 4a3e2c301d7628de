#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

// The arena's global events: the windows' and links' requests, heard by
// `AsynOneVsOneController`.
namespace Event {

inline constexpr EventName<> OPEN_ASYN_ONEVSONE_ENTER_VIEW{"OPEN_ASYN_ONEVSONE_ENTER_VIEW"};
inline constexpr EventName<> OPEN_ASYN_ONEVSONE_REPORT_VIEW{"OPEN_ASYN_ONEVSONE_REPORT_VIEW"};
inline constexpr EventName<> OPNE_ASYN_ONEVSONE_RANK_VIEW{"OPNE_ASYN_ONEVSONE_RANK_VIEW"};
// The opponent's player id.
inline constexpr EventName<int64_t> ASYN_ONEVSONE_FIGHT{"ASYN_ONEVSONE_FIGHT"};
inline constexpr EventName<> ASYN_ONEVSONE_EXIT{"ASYN_ONEVSONE_EXIT"};
inline constexpr EventName<> ASYN_ONEVSONE_REFRESH{"ASYN_ONEVSONE_REFRESH"};
inline constexpr EventName<> ASYN_ONEVSONE_SKIP{"ASYN_ONEVSONE_SKIP"};
// The reward row id to claim.
inline constexpr EventName<int64_t> ASYN_ONEVSONE_GET_FIRST_RANK_AWARD{"ASYN_ONEVSONE_GET_FIRST_RANK_AWARD"};
inline constexpr EventName<int64_t> ASYN_ONEVSONE_GET_ATTEND_WEEK_AWARD{"ASYN_ONEVSONE_GET_ATTEND_WEEK_AWARD"};
// A ranking type of `AsynOneVeOneConst::RankType`.
inline constexpr EventName<int> REQ_ASYN_ONEVSONE_RANK_DATA{"REQ_ASYN_ONEVSONE_RANK_DATA"};
// The opponent to challenge after the purchase, or none for tickets alone.
inline constexpr EventName<std::optional<int64_t>> REQ_ASYN_ONEVSONE_BUY_ITEM{"REQ_ASYN_ONEVSONE_BUY_ITEM"};
// 1 ticked, 0 not.
inline constexpr EventName<int> REQ_ASYN_CHANGE_SKIP_STATE{"REQ_ASYN_CHANGE_SKIP_STATE"};

} // namespace Event
