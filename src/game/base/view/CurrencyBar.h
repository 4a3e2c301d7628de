#pragma once
#include <functional>
#include <memory>

#include "engine/Forward.h"
#include "game/shop/ShopConst.h"

class View;

// The items of the window bases' currency bars: `btnCurrency` (the icon), `txtMoney` (the
// amount) and `btnCurrencyAdd` (leads to where the currency is obtained).
namespace CurrencyBar {

// Fills the item for the currency: icon, the "CurrencyType" parameter and the amount; the add
// button's click, bound through the view (so ignored while input is off), calls `onAdd`. The
// tavrin-coin item's icon becomes the target of the currency fly effect.
void fill(View& view, const std::shared_ptr<engine::Widget>& item, ShopConst::CurrencyType type,
          std::function<void()> onAdd);
// Shows the amount again.
void refresh(const engine::Widget& item, ShopConst::CurrencyType type);

} // namespace CurrencyBar
