#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string_view>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "game/base/ShopCurrency.h"
#include "game/role/model/vo/RoleVo.h"

class View;

// The items of the window bases' currency bars: `btnCurrency` (the icon), `txtMoney` (the
// amount) and `btnCurrencyAdd` (leads to where the currency is obtained).
namespace CurrencyBar {

// Fills the item for the currency: icon, the "CurrencyType" parameter and the amount; the add
// button's click, bound through the view (so ignored while input is off), calls `onAdd`. The
// tavrin-coin item's icon becomes the target of the currency fly effect.
// The add button is the item's child of that name.
void fill(View& view, const std::shared_ptr<engine::Widget>& item, ShopConst::CurrencyType type,
          std::function<void()> onAdd, std::string_view addButton = "btnCurrencyAdd");
// A bar's width for that many cells: 150 each, 15 at the ends and 32 between two.
double barWidth(size_t cells);
// Shows the amount again.
void refresh(const engine::Widget& item, ShopConst::CurrencyType type);

// A bar's filled items by their currency.
using Items = std::map<ShopConst::CurrencyType, std::shared_ptr<engine::Widget>>;
// Fills the bar's item at `index`, the currency of that place in `types`, and keeps it in
// `items`; its add button calls `onAdd` with the currency.
void fillAt(View& view, const std::vector<ShopConst::CurrencyType>& types, int index,
            const std::shared_ptr<engine::Widget>& item, Items& items,
            const std::function<void(ShopConst::CurrencyType)>& onAdd);
// Shows the currency's amount again on its item, where the bar has one.
void refreshIn(const Items& items, ShopConst::CurrencyType type);

// Listens on the own role's live record to the change events of the bar's currencies (a
// currency without one is not refreshed), and stops; the window's handler is `Handler`.
template <auto Handler, class V>
void listen(RoleVo& role, const std::vector<ShopConst::CurrencyType>& types, V* view) {
    for (ShopConst::CurrencyType type : types) {
        if (const auto* event = ShopConst::getCurrencyChangeEvent(type)) {
            role.addEventListener<Handler>(*event, view);
        }
    }
}
template <auto Handler, class V>
void unlisten(RoleVo& role, const std::vector<ShopConst::CurrencyType>& types, V* view) {
    for (ShopConst::CurrencyType type : types) {
        if (const auto* event = ShopConst::getCurrencyChangeEvent(type)) {
            role.removeEventListener<Handler>(*event, view);
        }
    }
}

} // namespace CurrencyBar
