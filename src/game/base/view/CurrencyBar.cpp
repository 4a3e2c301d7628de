/*
 * Fills the items of a currency bar and keeps their counts current. fillAt maps a list index to
 * its currency, has fill set the icon, count and add button, and records the item so that
 * refreshIn can later find it by type.
 */
#include "game/base/view/CurrencyBar.h"

#include <string>
#include <string_view>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/base/view/BaseViewParts.h"
#include "game/common/model/MainUIManager.h"

namespace CurrencyBar {

namespace {

using BaseViewParts::childOf;

} // namespace

// An empty onAdd is allowed and makes the click do nothing.
void fill(View& view, const std::shared_ptr<engine::Widget>& item, ShopConst::CurrencyType type,
          std::function<void()> onAdd, std::string_view addButton) {
    auto icon = childOf<engine::Button>(*item, "btnCurrency");
    auto add = childOf<engine::Button>(*item, addButton);
    icon->loadTextures(ShopConst::getCurrencyIcon(type));
    icon->setParam("CurrencyType", static_cast<int64_t>(type));
    refresh(*item, type);
    // An item filled again keeps one click binding.
    view.unbindEvent(add, engine::WidgetEvents::Clicked);
    view.bindEvent(add, engine::WidgetEvents::Clicked, [onAdd = std::move(onAdd)](const engine::WidgetEvent&) {
        if (onAdd) {
            onAdd();
        }
    });
    // The icon's screen position is taken at the moment of filling; moving the bar later does not
    // update it.
    if (type == ShopConst::CurrencyType::TavrinCoin) {
        AppContext::current().modules().get<MainUIManager>().setGemPos(icon->getScreenPosition());
    }
}

// Three cells give 3 * 150 + 15 + 2 * 32 = 529. Zero cells give 15, as the check keeps the gap
// count from becoming -1.
double barWidth(size_t cells) {
    constexpr double kCell = 150;
    constexpr double kEdge = 15;
    constexpr double kGap = 32;
    const double n = static_cast<double>(cells);
    return n * kCell + kEdge + (cells > 0 ? n - 1 : 0) * kGap;
}

void refresh(const engine::Widget& item, ShopConst::CurrencyType type) {
    childOf<engine::Label>(item, "txtMoney")->setText(ShopConst::getCurrencyCount(type));
}

void fillAt(View& view, const std::vector<ShopConst::CurrencyType>& types, int index,
            const std::shared_ptr<engine::Widget>& item, Items& items,
            const std::function<void(ShopConst::CurrencyType)>& onAdd) {
    GAME_ASSERT(index >= 0 && static_cast<size_t>(index) < types.size() && item != nullptr,
                "a currency bar item without its currency");
    const ShopConst::CurrencyType type = types[static_cast<size_t>(index)];
    // The closure holds its own copies of onAdd and the type, so it does not depend on the
    // caller's list. Here onAdd must be callable, because fill sees only this wrapper.
    fill(view, item, type, [onAdd, type] { onAdd(type); });
    items[type] = item;
}

// A currency that has no recorded item is skipped.
void refreshIn(const Items& items, ShopConst::CurrencyType type) {
    if (auto it = items.find(type); it != items.end()) {
        refresh(*it->second, type);
    }
}

} // namespace CurrencyBar
