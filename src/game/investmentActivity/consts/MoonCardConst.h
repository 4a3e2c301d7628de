#pragma once

// The month cards' constants.
namespace MoonCardConst {

// The kinds of month card ("While" is the white card, spelled so).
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

} // namespace MoonCardConst
