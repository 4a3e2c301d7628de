#pragma once

// The currencies of the shop constants, kept with the role whose record holds their amounts.
namespace ShopConst {

// The currencies a window's bar can show. Provisional values until the shop feature fixes
// them.
enum class CurrencyType : int {
    Gold = 1,
    TavrinCoin = 2,
    Reputation = 3,
    CampPhysical = 4,
    CampTaskFightPoint = 5,
};

} // namespace ShopConst
