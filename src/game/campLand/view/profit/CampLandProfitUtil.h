#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Connection.h"

class View;
namespace engine {
class Label;
class Widget;
} // namespace engine

// What the profit windows share: the item cell of a post, the way to a station, and the filter
// of posts by state.
namespace CampLandProfitUtil {

inline constexpr double kItemScale = 0.8;

// A pooled item cell with the item and its count on the holder, kept there.
void showItem(const std::shared_ptr<engine::Widget>& holder, int64_t tid, int64_t count);
// The holder's item cell back to the pool; nothing when it holds none.
void releaseItem(const std::shared_ptr<engine::Widget>& holder);
// The map centres on the station, selects it and opens its page; the profit frame closes.
void goToStation(int64_t stationId);

// Taps on the buttons of list cells, told the index the cell shows now. A cell widget gets its
// handlers once for its life: a tap that closes the window empties the list under it.
class CellTaps {
public:
    using Tap = std::function<void(size_t index)>;
    void bind(const std::shared_ptr<engine::Widget>& cell, size_t index, std::initializer_list<const char*> buttons,
              const Tap& tap);
    void leave(const engine::Widget* cell) { mIndex.erase(cell); }

private:
    std::map<const engine::Widget*, size_t> mIndex;
    std::map<const engine::Widget*, std::vector<engine::ScopedConnection>> mTaps;
};

// Filter choices: 1 all, 2 obtained, 3 not obtained (None or Attack), 4 not activated.
inline constexpr int64_t kFilterCount = 4;
inline constexpr std::array<int64_t, kFilterCount> kFilterTexts{40072, 40073, 40074, 40075};
bool filterAdmits(int64_t choice, int64_t state);

// The filter panel `wtChoosePanel` with its items "wtItem_1".."wtItem_4" (each `imgSelect`
// and `labText`), the result label `chooseResult` and the opener `btnChoose`. The panel opens
// under a full-screen mask; a tap on an item closes it and hands the choice on.
class FilterPanel {
public:
    using Chosen = std::function<void(int64_t choice)>;
    void configUI(View& view, Chosen chosen);
    void refresh(int64_t choice);
    void open();
    void close();
    bool isOpen() const;
    const std::shared_ptr<engine::Widget>& getPanel() const { return mPanel; }
    const std::shared_ptr<engine::Widget>& getItem(int64_t choice) const { return mItems[size_t(choice - 1)]; }

private:
    View* mView = nullptr;
    std::shared_ptr<engine::Widget> mPanel;
    std::array<std::shared_ptr<engine::Widget>, kFilterCount> mItems;
    std::shared_ptr<engine::Label> mResult;
    std::array<engine::ScopedConnection, kFilterCount> mTaps;
    engine::ScopedConnection mOpen;
    Chosen mChosen;
};

} // namespace CampLandProfitUtil
