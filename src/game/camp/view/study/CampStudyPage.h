#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/ui/Connection.h"
#include "game/att/model/vo/KeyValueVo.h"

class View;

// What the two academy tree pages draw alike: the cost, the lock panel and the
// attribute-total panel.
namespace CampStudyPage {

// The count against the cost, green when enough, red when not.
std::string costText(int64_t count, int64_t cost);
// The pooled cost cell of the slot (made on first use, count hidden) showing that item.
void showCostItem(const engine::Widget::Ptr& slot, int64_t itemTid);
// Gives the slot's cell back to its pool.
void releaseCostItem(const engine::Widget::Ptr& slot);

struct LockLine {
    std::string name;
    int64_t level = 0;
    bool met = false;
};
// Line 1 for the faction level, lines 2 to 4 for the first three prerequisites, centred in the
// panel as `centredLines` lines.
void fillLock(const engine::Widget::Ptr& panel, int64_t needCampLv, int64_t campLevel,
              const std::vector<LockLine>& prerequisites, size_t centredLines);

// Hides the grid template and fills each grid item from the list as it scrolls in.
[[nodiscard]] engine::ScopedConnection setUpAttrGrid(View& page, std::function<const std::vector<KeyValueVo>&()> list);
void closeAttrPanel(View& page);
void openAttrPanel(View& page, size_t entries);

} // namespace CampStudyPage
