#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui/TabDescriptor.h"

// The dungeon hub's constants, shared by its three dungeon lines.
namespace TowerConst {

// Text colours of a star condition: unlit and lit.
inline constexpr std::string_view STAR_WHILE = "#a7a5a6";
inline constexpr std::string_view STAR_BLUE = "#74fd54";
// An attribute line: name, then a green plus and the value. A fixed pattern in code, never a
// table text, so that nothing read in can act as a format.
inline constexpr std::string_view ATT_COLOR = "{} <font color='#74fd54'>+{}</font>";
// Seconds after which the tower settlement moves on to the next floor by itself, and its label.
inline constexpr int64_t TIMEDOWN = 10;
inline constexpr std::string_view TIMEDOWN_STR = "下一关({}s)";
// The story of the first entry into the trial tower.
inline constexpr int64_t PLOT_ID = 3001;
// Rebirth tiers of the growth dungeons.
inline constexpr int64_t GROW_DUP_MAX = 5;

// The tabs of the dungeon hub.
namespace TabType {
inline constexpr TabDescriptor Towers{1, "TowersView"};
inline constexpr TabDescriptor GrowDup{2, "GrowDupTab"};
inline constexpr TabDescriptor Colosseum{3, "ColosseumView"};
} // namespace TabType

// The sub-tabs of the growth dungeons.
namespace GrowDupTabType {
inline constexpr int64_t GrowDupSoul = 2;
inline constexpr int64_t GrowDupTitan = 3;
inline constexpr int64_t GrowDupWhirl = 4;
inline constexpr int64_t GrowDupCastle = 5;
} // namespace GrowDupTabType

namespace StarType {
inline constexpr int STAR_MISSION = 1;
inline constexpr int STAR_TIME = 2;
inline constexpr int STAR_BLOOD = 3;
inline constexpr int STAR_ATT = 6;
} // namespace StarType

// The settlement result of the trial tower and the growth dungeons.
namespace CompleteStatue {
inline constexpr int64_t Sucess = 0;
inline constexpr int64_t Fail = 1;
} // namespace CompleteStatue

// A star award entry of a settlement.
namespace AwardType {
inline constexpr int64_t Miss = 0;
inline constexpr int64_t newGet = 1;
inline constexpr int64_t hadGet = 2;
} // namespace AwardType

namespace StarGetState {
inline constexpr int64_t Get = 1;
inline constexpr int64_t NotGet = 2;
} // namespace StarGetState

// The trial tower's daily award.
namespace DayAwardStatus {
inline constexpr int64_t WillGet = 0;
inline constexpr int64_t HadGet = 1;
inline constexpr int64_t NotGet = 2;
} // namespace DayAwardStatus

// What a growth dungeon purchase buys.
namespace BuyItemType {
inline constexpr int64_t Count = 1;
inline constexpr int64_t Ticket = 2;
} // namespace BuyItemType

// The windows of the growth dungeon flow closed when the player leaves a growth dungeon.
inline constexpr std::array<std::string_view, 5> GrowProcessViewList = {
    "GrowDupRuneView", "GrowDupRuneBagView", "GrowDupSelectRuneView", "GrowDupPassExplainView", "GrowDupSettleView"};

// Function id of the unlock service → hub tab type, in tab order.
const std::array<std::pair<int64_t, int64_t>, 3>& tabOpenSignToFunId();
// Hub tab type → its function id; none for a type that is no tab.
std::optional<int64_t> tabOpenSignToType(int64_t tabType);

// The three tab descriptors in the order the hub shows them.
std::vector<TabDescriptor> getTabShowList();
// The unlock function id of a growth sub-tab; none for any other value.
std::optional<int64_t> getGrowDupTabFunID(int64_t subTabType);

} // namespace TowerConst
