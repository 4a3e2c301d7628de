#pragma once
#include <cstdint>
#include <vector>

#include "core/common/EventName.h"

// The player-query requests, heard by whoever asks the server.
namespace Event {

// (the player ids in list order, a `QueryInfoConst::OnlineSouceType`)
inline constexpr EventName<std::vector<int64_t>, int> QUERY_PLAYER_ONLINE_STATE{"QUERY_PLAYER_ONLINE_STATE"};

} // namespace Event
