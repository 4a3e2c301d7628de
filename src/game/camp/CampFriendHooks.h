#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

// What the assist's thank window asks of the friend lists, which sit above the faction:
// `registerFriend` publishes the hooks. Without them nobody is a friend and no request leaves.
struct CampFriendHooks {
    static constexpr std::string_view kModuleName = "CampFriendHooks";
    std::function<bool(int64_t playerId)> isFriend;
    // Sends a friend request to the player.
    std::function<void(int64_t playerId)> addFriend;
};
