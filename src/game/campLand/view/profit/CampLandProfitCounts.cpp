/*
 * Turns the posts of one profit class into held and maximum totals. Each post is first paired with
 * its current state, then the pairs are tallied, and last the class's limits are added. A caller
 * that also needs the stated list can run the steps itself and avoid asking for the states twice.
 */
#include "game/campLand/view/profit/CampLandProfitCounts.h"

#include <set>

#include "game/campLand/CampLandConst.h"

namespace CampLandProfitCounts {

std::vector<StatedPost> statedPosts(CampLandManager& land, int64_t sumType) {
    std::vector<StatedPost> list;
    for (const CampLandManager::Post& post : land.getPostListByType(sumType)) {
        list.push_back({post, land.getPostState(post.postId, post.id)});
    }
    return list;
}

Counts count(const std::vector<StatedPost>& posts) {
    namespace S = CampLandConst::PostState;
    // A set, because posts share stations: Living posts 301 and 302 both give station 3, so one
    // station and two posts.
    std::set<int64_t> held;
    Counts counts;
    for (const StatedPost& p : posts) {
        // An Opening post adds its station here but is left out of cusPost below.
        if (p.state == S::Living || p.state == S::Opening) {
            held.insert(p.stationId());
        }
        if (p.state == S::Living) {
            ++counts.cusPost;
        }
    }
    counts.cusStation = int64_t(held.size());
    return counts;
}

CampLandManager::MaxInfo maxInfo(CampLandManager& land, int64_t sumType, const Counts& counts) {
    const CampLandManager::PostMaxNum max = land.getPostMaxNumInfo(sumType);
    return {max.stationNum, max.postNum, counts.cusStation, counts.cusPost};
}

CampLandManager::MaxInfo countPosts(CampLandManager& land, int64_t sumType) {
    return maxInfo(land, sumType, count(statedPosts(land, sumType)));
}

} // namespace CampLandProfitCounts
