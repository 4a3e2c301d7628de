#pragma once
#include <functional>

class DupPlotVo;

// The window that shows a picture-tip dungeon plot; the dungeon feature's window implements
// it, so that the plot presenter opens it without knowing the feature.
class DupPlotTipView {
public:
    // Shows the record; when it ends the window closes, then `callback` runs (when given).
    virtual void showTipList(const DupPlotVo& plotVo, std::function<void()> callback = {}) = 0;

protected:
    ~DupPlotTipView() = default;
};
