#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/ui/Widget.h"
#include "game/auction/view/tab/AuctionListRow.h"

// The listing rows of an auction list tab by the widget the grid hands over (the grid reuses
// its widgets) and the rows in view by list position; the tick, the currency change and the
// pushed updates touch these alone.
class AuctionRowSet {
public:
    explicit AuctionRowSet(const AuctionListRow::RowSettings& settings) : mSettings(settings) {}

    // The row of the widget, made on first use; entered in view at the position.
    AuctionListRow& enter(size_t index, const engine::Widget::Ptr& widget);
    // The row of the widget leaves view and gives its item cell back.
    void leave(const engine::Widget::Ptr& widget);
    // The row showing the list position, while it is in view.
    AuctionListRow* at(size_t index) const;
    // The first position in view; none when no row is.
    std::optional<size_t> firstIndex() const;
    void forEachVisible(const std::function<void(AuctionListRow&)>& fn) const;
    // The tick's time left and the currency change's price colour, on every row in view.
    void updateLastTime(int64_t now) const;
    void updatePriceColor(int64_t money) const;
    void clear();

private:
    const AuctionListRow::RowSettings& mSettings;
    std::unordered_map<engine::Widget*, std::unique_ptr<AuctionListRow>> mRows;
    std::map<size_t, engine::Widget*> mVisible;
};
