#pragma once
#include <cstdint>

#include "game/base/ShopCurrency.h"
#include "game/role/CurrencyType.h"

// The shop constants. The values are provisional until the shop feature fixes them; links
// refer to them by name only.
namespace ShopConst {

// One value per shop; a shop window takes it as its tab.
namespace ShopType {
inline constexpr int64_t VOUCHER = 1;
inline constexpr int64_t DIAMOND = 2;
inline constexpr int64_t BOSS_SCORE = 3;
inline constexpr int64_t TOWER = 4;
inline constexpr int64_t HONOR_SCORE = 5;
inline constexpr int64_t RECORD = 6;
inline constexpr int64_t CAMP = 7;
inline constexpr int64_t HOLY_STONE = 8;
} // namespace ShopType

// The page of a shop window a link asks for (`subType` of its parameters).
namespace ShopSubType {
// The territory page of the faction shop.
inline constexpr int64_t CAMPLAND = 1;
} // namespace ShopSubType

} // namespace ShopConst
