#pragma once
#include <cstdint>
#include <string>

#include "core/common/EventName.h"

struct CurrencyChangeRecord;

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

// The currencies a window's bar can show. Provisional values until the shop feature fixes
// them.
enum class CurrencyType : int {
    Gold = 1,
    TavrinCoin = 2,
    Reputation = 3,
    CampPhysical = 4,
    CampTaskFightPoint = 5,
};

// The icon picture of a currency.
std::string getCurrencyIcon(CurrencyType type);
// The own role's amount of the currency, as decimal text.
std::string getCurrencyCount(CurrencyType type);
// The event the own role's live record sends when that amount changes, or null.
const EventName<CurrencyChangeRecord>* getCurrencyChangeEvent(CurrencyType type);
// Opens where the currency is obtained, through the function-id link of its source.
void jumpByType(CurrencyType type);

} // namespace ShopConst
