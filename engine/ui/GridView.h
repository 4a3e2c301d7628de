#pragma once
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

// A vertical grid of cells made lazily: only the cells of the rows in view exist. A cell is
// a copy of the item model; it enters with ItemEnter (index from 0, the cell as `item`) when
// its row comes into view and leaves with ItemLeave when it goes, and its widget is then kept
// for reuse by cells of the same model (a new model makes new cells). Cell i sits in row
// i / columns and column i % columns, after the margins, with the spacing between cells; the
// content is as high as its rows and, scrolling sideways, as wide as its columns. Without an
// item model no cells are made. The cells in view hold at most kMaxCellWidgets widgets
// together, a cell weighing as many as its model holds (its own cells included); the first
// cells in index order are made, and at least one.
class GridView : public ScrollView {
public:
    // More than a screen can show; keeps a layout of tiny cells, or of grids in grids, from
    // building millions.
    static constexpr size_t kMaxCellWidgets = 16384;

    struct Margins {
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    static std::shared_ptr<GridView> create(std::string name = {}) {
        return std::shared_ptr<GridView>(new GridView(std::move(name)));
    }
    std::string_view kind() const override { return "GridView"; }

    void setItemModel(const Ptr& model);
    const Ptr& getItemModel() const { return mModel; }
    int getColumns() const { return mColumns; }
    void setColumns(int columns);
    Margins getMargins() const { return mMargins; }
    void setMargins(Margins m);
    Vector2 getSpacing() const { return mSpacing; }
    void setSpacing(Vector2 s);

    size_t getItemCount() const { return mCount; }
    // Cells beyond the new count leave; the rows in view are brought up to date.
    void setItemCount(size_t count);
    size_t getRowCount() const;
    // Every cell in view leaves and enters again.
    void reloadData();
    // Scrolls so that the row of the cell is at the top (as far as the content allows).
    void jumpToItem(size_t index);
    // The cell of an index while it is in view.
    Ptr getCell(size_t index) const;
    std::vector<size_t> getVisibleIndices() const;

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit GridView(std::string name) : ScrollView(std::move(name)) {}
    GridView(const GridView& o)
        : ScrollView(o), mColumns(o.mColumns), mMargins(o.mMargins), mSpacing(o.mSpacing), mCount(o.mCount) {}
    Ptr cloneSelf() const override { return Ptr(new GridView(*this)); }
    void cloneChildrenInto(Widget& copy) const override;
    void onScrolled() override {
        if (!mHolding) {
            refresh(false);
        }
    }
    void onSizeChanged() override;

private:
    Size cellSize() const;
    size_t cellLimit() const;
    Vector2 cellOrigin(size_t index) const;
    void updateContentSize();
    void refresh(bool all);

    Ptr mModel;
    int mColumns = 1;
    Margins mMargins;
    Vector2 mSpacing;
    size_t mCount = 0;
    std::map<size_t, Ptr> mLive;
    std::vector<Ptr> mSpare;
    bool mRefreshing = false;
    bool mRefreshAgain = false;
    bool mRefreshAll = false;
    bool mHolding = false;   // resizing the content: no refresh until done
    bool mStaleLive = false; // the cells in view are of a model given up since
};

} // namespace engine
