#pragma once
#include <cstdint>

#include "game/campLand/model/CampLandManager.h"

// The profit frame's head for one profit class: the stations of the class's posts with a post
// held or obtained (each once) and the posts held, against the class's maxima.
namespace CampLandProfitCounts {

CampLandManager::MaxInfo countPosts(CampLandManager& land, int64_t sumType);

} // namespace CampLandProfitCounts
