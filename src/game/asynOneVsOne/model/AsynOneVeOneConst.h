#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/base/view/TabEntry.h"

// The arena's constants.
namespace AsynOneVeOneConst {

inline constexpr std::string_view kModuleName = "AsynOneVeOneConst";

// The challenge ticket.
inline constexpr int64_t ITEM_TID = 1010050;
// The opening plot of a stay in the arena.
inline constexpr int64_t PlotID = 2001;

// The ranking types of the ranking requests and of the rank window.
namespace RankType {
inline constexpr int LocalRank = 1;
inline constexpr int CampRank = 2;
inline constexpr int LocalLastRank = 3;
} // namespace RankType

// The three reward tabs of the rank reward page.
namespace AwardTab {
inline constexpr int First = 1;
inline constexpr int Day = 2;
inline constexpr int Week = 3;
} // namespace AwardTab

// The keys of `SC_LX_1V1_UPDATE_VALUE`.
namespace ValueKey {
inline constexpr int remainNum = 1;
inline constexpr int rank = 2;
inline constexpr int maxRank = 3;
} // namespace ValueKey

// A tab of the rank window: its label is a language id, read when the tab is asked for.
struct AwardTabDescriptor {
    int64_t type;
    int64_t tabLabel;
    std::string_view viewName;
    TabEntry entry() const;
};

namespace AwardTabType {
inline constexpr AwardTabDescriptor First{1, 10647, "RankAwardTab"};
inline constexpr AwardTabDescriptor Day{2, 10648, "RankAwardTab"};
inline constexpr AwardTabDescriptor Week{3, 10649, "RankAwardTab"};
inline constexpr AwardTabDescriptor LocalRank{4, 10650, "LocalRankView"};
inline constexpr AwardTabDescriptor CampRank{5, 10651, "CampRankView"};
inline constexpr AwardTabDescriptor LocalLastRank{6, 10372, "LocalRankView"};
} // namespace AwardTabType

// The rank window's tabs in the order shown; a new list on every call.
std::vector<TabEntry> getAwardRankTabShowList();

} // namespace AsynOneVeOneConst
