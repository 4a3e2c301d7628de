/*
 * Keeps one order type and its code for an auction list; a click toggles the code, relights the
 * arrows and then tells the owner.
 */
#include "game/auction/view/tab/AuctionOrderButtons.h"

#include "core/framework/View.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"

namespace C = AuctionConst;

void AuctionOrderButtons::set(int orderType) {
    const std::optional<C::OrderEntry> entry = C::getOrderValueByType(orderType);
    if (!entry) {
        return;
    }
    // Down goes to up; up, another button or no order goes to down. Both old fields are read, so
    // mType is set afterwards.
    mValue = mType == orderType && mValue == entry->down ? entry->up : entry->down;
    mType = orderType;
}

void AuctionOrderButtons::set(int orderType, int orderValue) {
    mType = orderType;
    mValue = orderValue;
}

void AuctionOrderButtons::clear() {
    mType.reset();
    mValue.reset();
}

void AuctionOrderButtons::draw(View& view) const {
    for (size_t i = 0; i < C::OrderType::kAll.size(); ++i) {
        const C::OrderEntry& entry = C::OrderType::kAll[i];
        auto button = view.getWidget(kButtons[i]);
        // Codes alone are compared, so entries must not share one; with no code set, no arrow is
        // lit.
        button->seek<engine::Widget>("imgUp")->setVisible(mValue == entry.up);
        button->seek<engine::Widget>("imgDown")->setVisible(mValue == entry.down);
    }
}

void AuctionOrderButtons::bind(View& view, std::function<void()> onChange) {
    for (size_t i = 0; i < C::OrderType::kAll.size(); ++i) {
        const int type = C::OrderType::kAll[i].type;
        // The handler refers to this object and the view, so both must outlive the binding.
        view.bindEvent(view.getWidget(kButtons[i]), engine::WidgetEvents::Clicked,
                       [this, &view, type, onChange](const engine::WidgetEvent&) {
                           set(type);
                           draw(view);
                           onChange();
                       });
    }
}
