/*
 * Declares a window of collapsible drop groups together with the arithmetic of its layout. The
 * static functions turn an item count and the expanded flag into rows, shown cells and heights;
 * filling, toggling and stacking all use them, so a group's size and its place agree. Cells no
 * group is using wait in one free list.
 */
#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/scene/Geometry.h"
#include "game/boss/view/IBossDropShowView.h"

class PropsGrid;
class PropsVo;

// The drops gathered so far in the ancient prison's map, one collapsible group per drop
// source. A touch anywhere closes it.
class BossDropShowView : public View, public IBossDropShowView {
public:
    GAME_VIEW(BossDropShowView, View);
    static constexpr std::string_view kModuleName = "BossDropShowView";
    static constexpr const char* UI_FILENAME = "ui/boss/singlebossDropShow.ui";
    static constexpr int64_t kTitleText = 11111;
    static constexpr int kPerRow = 6;
    static constexpr double kCollapsedHeight = 135;
    static constexpr double kRowHeight = 78;
    static constexpr double kGap = 14;
    static constexpr double kGroupWidth = 473;
    static constexpr double kPanelWidth = 484;
    static constexpr double kItemScale = 0.8;

    // The group layout, from item positions counted from 1.
    static int rowCount(size_t items) { return int((items + kPerRow - 1) / kPerRow); }
    // Of 8 items, 6 show when collapsed and all 8 when expanded.
    static size_t shownCount(size_t items, bool expanded) {
        return expanded ? items : std::min<size_t>(items, kPerRow);
    }
    // Expanded, 13 items take 3 rows: 135 + 78 * 2 = 291. Without the check for zero items, an
    // empty group would get 135 - 78 = 57, less than the collapsed height.
    static double groupHeight(size_t items, bool expanded) {
        return expanded && items > 0 ? kCollapsedHeight + kRowHeight * (rowCount(items) - 1) : kCollapsedHeight;
    }
    // Up to 6 items fit the one collapsed row, so expanding would show nothing more.
    static bool showsToggle(size_t items) { return items > size_t(kPerRow); }
    static engine::Vector2 itemPosition(int position);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    void updateView() override;

    // Read by tests.
    struct Placed {
        engine::Widget::Ptr cell;
        // Borrowed from the grid pool, not owned; `releaseCell` gives it back.
        PropsGrid* grid = nullptr;
    };
    struct Group {
        int type = 0;
        engine::Widget::Ptr widget;
        engine::Widget::Ptr bg;
        // May be null, like `bg`, when the layout lacks it; both are checked before use.
        engine::Widget::Ptr toggle;
        bool expanded = false;
        size_t items = 0;
        // Keyed by item position from 1, so position n shows `list[n - 1]`.
        std::map<int, Placed> cells;
        // The drops as they were at the opening: later drops show at the next one.
        std::vector<std::shared_ptr<PropsVo>> list;
    };
    // Null for a type without a group. The pointer reaches into `mGroups` and is good only until
    // the groups are rebuilt or cleared.
    const Group* getGroup(int type) const;
    double getPanelHeight() const;
    size_t freeCellCount() const { return mFreeCells.size(); }
    void toggleGroup(int type);
    int skippedGroups() const { return mSkipped; }

private:
    void fillGroup(Group& group, double height);
    void stackGroups();
    engine::Widget::Ptr takeCell();
    void releaseCell(Placed& placed);

    engine::Widget::Ptr mPanel;
    engine::Widget::Ptr mTemplate;
    std::vector<Group> mGroups;
    std::vector<engine::Widget::Ptr> mFreeCells;
    int mSkipped = 0;
};
