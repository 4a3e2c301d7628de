#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/EventName.h"

class FriendVo;
class LivethingVo;

// The friend model's own events, raised on `FriendManager`, by the numbers the feature gives
// them.
namespace FriendEvents {
struct LocalEvent {
    using List = std::vector<std::shared_ptr<FriendVo>>;
    // 1: after a full friend list
    static constexpr EventName<> FRIEND_LIST_INIT{"FRIEND_LIST_INIT"};
    // 2: after every friend update batch
    static constexpr EventName<> FRIEND_LIST_CHANGE{"FRIEND_LIST_CHANGE"};
    // 3
    static constexpr EventName<> BLACK_LIST_INIT{"BLACK_LIST_INIT"};
    // 4
    static constexpr EventName<> BLACK_LIST_CHANGE{"BLACK_LIST_CHANGE"};
    // 5: after every request-list packet
    static constexpr EventName<> APPLY_LIST_CHANGE{"APPLY_LIST_CHANGE"};
    // 6: the friend whose online flag changed
    static constexpr EventName<std::shared_ptr<FriendVo>> FRIEND_ONLINE_CHANGE{"FRIEND_ONLINE_CHANGE"};
    // 7: the search results, a fresh list
    static constexpr EventName<List> FIND_PLAYER_BACK{"FIND_PLAYER_BACK"};
    // 8: the player id put on the black list
    static constexpr EventName<int64_t> BLACK_PLAYER{"BLACK_PLAYER"};
    // 9: the player id taken off it
    static constexpr EventName<int64_t> UNBLACK_PLAYER{"UNBLACK_PLAYER"};
    // 10: once per entry of a friend update batch
    static constexpr EventName<int64_t> FRIEND_INFO_CHANGE{"FRIEND_INFO_CHANGE"};
    // 11: the recommendations, a fresh list
    static constexpr EventName<List> RECOMMEND_LIST_BACK{"RECOMMEND_LIST_BACK"};
    // 12: the friend whose team id was set
    static constexpr EventName<int64_t> FRIEND_TEAM_STATE_CHANGE{"FRIEND_TEAM_STATE_CHANGE"};
    // 13: the friend whose attribute change arrived
    static constexpr EventName<int64_t> FRIEND_ATT_CHANGE{"FRIEND_ATT_CHANGE"};
};
} // namespace FriendEvents

// The friend feature's global events, heard by `FriendController`.
namespace Event {

// (tab type, tab parameter), both optional.
inline constexpr EventName<std::optional<int64_t>, std::optional<int64_t>> OPEN_FRIEND_VIEW{"OPEN_FRIEND_VIEW"};
inline constexpr EventName<> OPEN_FRIEND_ADD_VIEW{"OPEN_FRIEND_ADD_VIEW"};
// The player id asked.
inline constexpr EventName<int64_t> ADD_FRIEND{"ADD_FRIEND"};
// (the ids answered, `FriendReplyType`)
inline constexpr EventName<std::vector<int64_t>, int> REPLY_FRIEND_ADD{"REPLY_FRIEND_ADD"};
inline constexpr EventName<int64_t> DELETE_FRIEND{"DELETE_FRIEND"};
// The search text as typed.
inline constexpr EventName<std::string> SEARCH_FRIEND{"SEARCH_FRIEND"};
// The player record of the one to black-list.
inline constexpr EventName<std::shared_ptr<const LivethingVo>> BLACK_PLAYER{"BLACK_PLAYER"};
inline constexpr EventName<int64_t> UNBLACK_PLAYER{"UNBLACK_PLAYER"};
inline constexpr EventName<> REQUEST_FRIEND_RECOMMEND{"REQUEST_FRIEND_RECOMMEND"};

} // namespace Event
