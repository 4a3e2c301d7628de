#pragma once
#include <cstdint>
#include <vector>

#include "game/campLand/model/CampLandManager.h"

// What the profit tabs count of the posts of one profit class: the stations held (a post
// obtained or waiting to be activated, each station once) and the posts obtained.
namespace CampLandProfitCounts {

// A post of the class with the state it has now (None when never reported).
struct StatedPost {
    CampLandManager::Post post;
    int64_t state = 0;
    int64_t stationId() const { return post.postId / 100; }
};

struct Counts {
    int64_t cusStation = 0;
    int64_t cusPost = 0;
    bool operator==(const Counts&) const = default;
};

// The posts of the class in the manager's order, each with its state.
std::vector<StatedPost> statedPosts(CampLandManager& land, int64_t sumType);
Counts count(const std::vector<StatedPost>& posts);
// The frame's head for the class: its maximum counts with these.
CampLandManager::MaxInfo maxInfo(CampLandManager& land, int64_t sumType, const Counts& counts);
// The three steps at once, for a tab that needs only the head.
CampLandManager::MaxInfo countPosts(CampLandManager& land, int64_t sumType);

} // namespace CampLandProfitCounts
