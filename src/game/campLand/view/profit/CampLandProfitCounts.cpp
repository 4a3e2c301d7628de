#include "game/campLand/view/profit/CampLandProfitCounts.h"

#include <set>

#include "game/campLand/CampLandConst.h"

namespace CampLandProfitCounts {

CampLandManager::MaxInfo countPosts(CampLandManager& land, int64_t sumType) {
    namespace State = CampLandConst::PostState;
    std::set<int64_t> stations;
    int64_t posts = 0;
    for (const CampLandManager::Post& post : land.getPostListByType(sumType)) {
        const int64_t state = land.getPostState(post.postId, post.id);
        if (state == State::Living || state == State::Opening) {
            stations.insert(post.postId / 100);
        }
        if (state == State::Living) {
            ++posts;
        }
    }
    const CampLandManager::PostMaxNum max = land.getPostMaxNumInfo(sumType);
    return {max.stationNum, max.postNum, int64_t(stations.size()), posts};
}

} // namespace CampLandProfitCounts
