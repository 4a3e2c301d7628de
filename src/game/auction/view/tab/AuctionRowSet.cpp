/*
 * Maps each grid widget to its listing row and each list position in view to its widget, so that
 * refreshes reach only what is shown.
 */
#include "game/auction/view/tab/AuctionRowSet.h"

AuctionListRow& AuctionRowSet::enter(size_t index, const engine::Widget::Ptr& widget) {
    auto& row = mRows[widget.get()];
    if (!row) {
        row = std::make_unique<AuctionListRow>(mSettings, widget);
    }
    mVisible[index] = widget.get();
    return *row;
}

void AuctionRowSet::leave(const engine::Widget::Ptr& widget) {
    // Positions key this map, so the widget has to be searched for.
    for (auto it = mVisible.begin(); it != mVisible.end(); ++it) {
        if (it->second == widget.get()) {
            mVisible.erase(it);
            break;
        }
    }
    // Destroys the row, which ends any reference or pointer that enter() or at() returned for it.
    mRows.erase(widget.get());
}

AuctionListRow* AuctionRowSet::at(size_t index) const {
    auto it = mVisible.find(index);
    if (it == mVisible.end()) {
        return nullptr;
    }
    auto row = mRows.find(it->second);
    return row == mRows.end() ? nullptr : row->second.get();
}

std::optional<size_t> AuctionRowSet::firstIndex() const {
    // The map is ordered by position, so its first key is the lowest one.
    return mVisible.empty() ? std::nullopt : std::optional<size_t>(mVisible.begin()->first);
}

void AuctionRowSet::forEachVisible(const std::function<void(AuctionListRow&)>& fn) const {
    // The callback must not enter, leave or clear rows, as that would change the map under this
    // loop.
    for (const auto& [index, widget] : mVisible) {
        if (auto it = mRows.find(widget); it != mRows.end()) {
            fn(*it->second);
        }
    }
}

void AuctionRowSet::updateLastTime(int64_t now) const {
    forEachVisible([now](AuctionListRow& row) { row.updateLastTime(now); });
}

void AuctionRowSet::updatePriceColor(int64_t money) const {
    forEachVisible([money](AuctionListRow& row) { row.updatePriceColor(money); });
}

void AuctionRowSet::clear() {
    mVisible.clear();
    mRows.clear();
}
