#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/TabDescriptor.h"
#include "game/base/view/TabEntry.h"

// The month cards' constants.
namespace MoonCardConst {

// The month-card and blessing tabs (no label pictures).
namespace TabType {
inline constexpr TabDescriptor MoonCard{1, "MoonCardTab"};
inline constexpr TabDescriptor Blessing{2, "BlessingTab"};
} // namespace TabType

// The kinds of month card ("While" is the platinum card, spelled so).
enum class CardType : int {
    While = 1,
    Black = 2,
};

// Where a card's purchase stands.
enum class BuyType : int {
    BuyCanGet = 1,    // held, today's gift not taken
    BuyCanNotGot = 2, // held, today's gift taken
    NoBuy = 3,        // not held, or expired
};

// Icon picture names by index; 0 is no icon.
inline constexpr std::array<std::string_view, 3> IconType{"", "vip.newIcon.png", "common2.Icon_41.png"};

// Today's gift of a card. `CanGet` is the taken state, whatever its name says.
enum class AwardGetState : int {
    NotGet = 0,
    CanGet = 1,
};

// The month-card tab, then the blessing tab.
const std::vector<TabEntry>& getTabShowList();

// The card's name from the language table; empty for a number that is no card.
std::string getCardNameByType(int cardType);

} // namespace MoonCardConst
