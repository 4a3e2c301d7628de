#pragma once
#include <string>

#include "core/common/EventName.h"
#include "game/role/CurrencyType.h"

struct CurrencyChangeRecord;

// The shop constants' currency functions, kept with the window bases whose currency bars use
// them.
namespace ShopConst {

// The icon picture of a currency.
std::string getCurrencyIcon(CurrencyType type);
// The own role's amount of the currency, as decimal text.
std::string getCurrencyCount(CurrencyType type);
// The event the own role's live record sends when that amount changes, or null.
const EventName<CurrencyChangeRecord>* getCurrencyChangeEvent(CurrencyType type);
// Opens where the currency is obtained, through the function-id link of its source.
void jumpByType(CurrencyType type);

} // namespace ShopConst
