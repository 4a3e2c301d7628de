#pragma once
#include <cstddef>
#include <map>
#include <memory>

#include "engine/ui/Widget.h"
#include "game/tip/PropsGrid.h"

// The row state of a tab's grid by the widget the grid hands over (the grid reuses its widgets)
// and the widgets in view by list position. A row holds its pooled item cell in `cell`; a row
// leaving view or cleared gives it back, once.
template <class Row>
class AuctionCellMap {
public:
    AuctionCellMap() = default;
    AuctionCellMap(const AuctionCellMap&) = delete;
    AuctionCellMap& operator=(const AuctionCellMap&) = delete;
    ~AuctionCellMap() { clear(); }

    // The row of the widget, made on first use, in view at the position.
    Row& enter(size_t index, const engine::Widget::Ptr& widget) {
        mVisible[index] = widget;
        return mRows[widget.get()];
    }
    void leave(const engine::Widget::Ptr& widget) {
        for (auto it = mVisible.begin(); it != mVisible.end(); ++it) {
            if (it->second == widget) {
                mVisible.erase(it);
                break;
            }
        }
        if (auto it = mRows.find(widget.get()); it != mRows.end()) {
            it->second.cell.giveBack();
            mRows.erase(it);
        }
    }
    engine::Widget::Ptr at(size_t index) const {
        auto it = mVisible.find(index);
        return it == mVisible.end() ? nullptr : it->second;
    }
    const std::map<size_t, engine::Widget::Ptr>& visible() const { return mVisible; }
    // Each row in view with its widget.
    template <class Fn>
    void forEachVisible(Fn fn) {
        for (const auto& [index, widget] : mVisible) {
            if (auto it = mRows.find(widget.get()); it != mRows.end()) {
                fn(widget, it->second);
            }
        }
    }
    void clear() {
        for (auto& [widget, row] : mRows) {
            row.cell.giveBack();
        }
        mVisible.clear();
        mRows.clear();
    }

private:
    std::map<engine::Widget*, Row> mRows;
    std::map<size_t, engine::Widget::Ptr> mVisible;
};
