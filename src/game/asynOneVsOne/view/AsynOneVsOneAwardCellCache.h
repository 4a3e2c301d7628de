#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/tip/PropsGrid.h"

class PropsVo;

// Award cells cloned from a hidden template of a window's layout, each holding one item grid
// of the item pool on its holder child. Cells shown go back to the spares before a list is
// rebuilt; the spares live as long as the window and give their grids back at `clear`.
class AsynOneVsOneAwardCellCache {
public:
    void setTemplate(engine::Widget::Ptr templateCell, std::string holderName, double gridScale);
    // A spare cell or a new clone, shown, on no parent, filled with the item.
    engine::Widget::Ptr take(const PropsVo& item);
    // Every cell shown off its parent and back to the spares.
    void giveBackAll();
    // The grids back to the item pool and every cell released.
    void clear();
    PropsGrid* gridOf(const engine::Widget& cell);

    const std::vector<engine::Widget::Ptr>& shown() const { return mShown; }
    size_t spareCount() const { return mSpare.size(); }

private:
    engine::Widget::Ptr mTemplate;
    std::string mHolder;
    double mScale = 1;
    std::vector<engine::Widget::Ptr> mShown;
    std::vector<engine::Widget::Ptr> mSpare;
    std::map<const engine::Widget*, PropsGrid::CellRef> mGrids;
};
