#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/Lifetime.h"

#include "engine/math/Color4F.h"

// Small helpers the growth dungeon windows share.
class PropsGrid;

namespace GrowDupViewUtil {

// Pooled item grids a window holds; given back while the pool still has them (at shutdown
// the pool may go first).
class GridList {
public:
    void add(PropsGrid& grid);
    void giveBack();
    size_t size() const { return mGrids.size(); }

private:
    std::vector<std::pair<PropsGrid*, LifetimeToken>> mGrids;
};

engine::Color4F colour(std::string_view hex);
// A language caption followed by the seconds in full-width parentheses: "text（n s）".
std::string countdownCaption(int64_t languageId, int64_t seconds);

} // namespace GrowDupViewUtil
