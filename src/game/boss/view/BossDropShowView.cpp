/*
 * Shows the current boss manager's gathered drops as a stack of groups, one for each drop type
 * that has both items and a widget in the layout. `active` empties the groups and writes the
 * title, `updateView` builds and stacks them, and `toggleGroup` refills and restacks when one
 * opens or closes. Item cells are cloned from a hidden template and recycled through a free list
 * that `deactive` fills, so a later opening reuses them.
 */
#include "game/boss/view/BossDropShowView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr const char* kMoreIcon = "boss.single.more.png";
constexpr const char* kLessIcon = "boss.single.simple.png";
constexpr double kToggleAbove = 11;

} // namespace

engine::Vector2 BossDropShowView::itemPosition(int position) {
    // The division rounds up, so position 6 is row 1, column 6, at (429, 68), and position 7 is
    // row 2, column 1, at (39, 146). The row height serves as the column step too.
    const int row = (position + kPerRow - 1) / kPerRow;
    const int column = (position - 1) % kPerRow + 1;
    return {39 + kRowHeight * (column - 1), kRowHeight * row - 10};
}

void BossDropShowView::configUI() {
    View::configUI();
    mPanel = getWidget("dropPanel");
    mTemplate = getWidget("itemTemplete");
    mTemplate->setVisible(false);
    // A touch anywhere on the window closes it: set once, it holds for the window's life.
    clickMuiClose();
}

void BossDropShowView::active(const ViewArgs& args) {
    View::active(args);
    app().game().audio().playEffect(URLManager::getAudioURL("ui_zhankai"), 1, 1);
    mGroups.clear();
    // Only the prison's manager names an owner; with another manager, or none, the title gets an
    // empty name.
    std::string owner;
    if (auto* prison = dynamic_cast<SingleBossManager*>(app().modules().get<BossUtil>().getCurManager())) {
        owner = prison->getBelongName();
    }
    if (auto title = getUI()->seek<engine::Label>("txtTitle")) {
        title->setText(LanguageUtil::getLanguage(kTitleText, owner));
    }
}

bool BossDropShowView::deactive() {
    // Cells are released before the groups go: dropping the groups alone would leave the cells
    // attached to the layout's widgets and their grids out of the pool.
    for (Group& group : mGroups) {
        for (auto& [position, placed] : group.cells) {
            releaseCell(placed);
        }
        group.cells.clear();
    }
    mGroups.clear();
    return View::deactive();
}

void BossDropShowView::updateView() {
    // Groups are appended below, so this needs the empty list that `active` leaves.
    mSkipped = 0;
    double panelHeight = 10;
    const BossBaseManager* manager = app().modules().get<BossUtil>().getCurManager();
    static const BossBaseManager::DropList kNone;
    const BossBaseManager::DropList& drops = manager ? manager->getDropList() : kNone;
    for (BossConst::SelfBossDropType source : BossConst::getDropTypeList()) {
        const int type = int(source);
        auto widget = getUI()->seekByName("drop" + std::to_string(type));
        // A type without a widget is counted and passed over, and the count is logged once after
        // the loop. A type without items hides its widget and gets no group.
        if (!widget) {
            ++mSkipped;
            continue;
        }
        auto it = drops.find(type);
        const size_t items = it == drops.end() ? 0 : it->second.size();
        if (items == 0) {
            widget->setVisible(false);
            continue;
        }
        widget->setVisible(true);
        mGroups.push_back(
            {type, widget, widget->seekByName("bg"), widget->seekByName("btndrop"), false, items, {}, it->second});
        // Taken after the push, since growing the vector may move the groups. For the same reason
        // the click handler captures the type and searches for the group again.
        Group& group = mGroups.back();
        fillGroup(group, kCollapsedHeight);
        panelHeight += kCollapsedHeight + kGap;
        if (group.toggle) {
            bindEvent(group.toggle, engine::WidgetEvents::Clicked,
                      [this, type](const engine::WidgetEvent&) { toggleGroup(type); });
        }
    }
    if (mSkipped > 0) {
        log_warn("BossDropShowView: drop groups missing from the layout: ", mSkipped);
    }
    // Every group starts collapsed, so two groups give 10 + 2 * (135 + 14) = 308.
    mPanel->setSize({kPanelWidth, panelHeight});
    stackGroups();
}

const BossDropShowView::Group* BossDropShowView::getGroup(int type) const {
    auto it = std::find_if(mGroups.begin(), mGroups.end(), [type](const Group& g) { return g.type == type; });
    return it == mGroups.end() ? nullptr : &*it;
}

double BossDropShowView::getPanelHeight() const { return mPanel->getSize().height; }

void BossDropShowView::toggleGroup(int type) {
    auto it = std::find_if(mGroups.begin(), mGroups.end(), [type](const Group& g) { return g.type == type; });
    if (it == mGroups.end()) {
        return;
    }
    // The panel changes by this one group's difference, whatever state the others are in. With 13
    // items the group grows from 135 to 291, and the panel by 156.
    const double before = groupHeight(it->items, it->expanded);
    it->expanded = !it->expanded;
    const double after = groupHeight(it->items, it->expanded);
    fillGroup(*it, after);
    mPanel->setSize({kPanelWidth, mPanel->getSize().height + after - before});
    stackGroups();
}

// Serves both the first build and each toggle: cells already placed are kept, lacking ones are
// added and surplus ones released. Collapsing 13 items keeps positions 1 to 6 and frees 7 cells.
void BossDropShowView::fillGroup(Group& group, double height) {
    group.widget->setSize({kGroupWidth, height});
    if (group.bg) {
        group.bg->setSize({kGroupWidth, height});
    }
    if (group.toggle) {
        group.toggle->setVisible(showsToggle(group.items));
        // The toggle keeps its x and follows the group's height: y is 124 at the collapsed height
        // of 135.
        group.toggle->setPosition({group.toggle->getPositionX(), height - kToggleAbove});
        if (auto button = std::dynamic_pointer_cast<engine::Button>(group.toggle)) {
            button->loadTextures(group.expanded ? kLessIcon : kMoreIcon);
        }
    }
    const auto& list = group.list;
    const size_t shown = shownCount(group.items, group.expanded);
    for (size_t i = 1; i <= shown; ++i) {
        // Indexing the map creates an empty entry for a new position, which the two null checks
        // below then fill; an entry kept from before keeps its cell and grid.
        Placed& placed = group.cells[int(i)];
        if (!placed.cell) {
            placed.cell = takeCell();
            group.widget->addChild(placed.cell);
        }
        placed.cell->setVisible(true);
        placed.cell->setPosition(itemPosition(int(i)));
        if (!placed.grid) {
            placed.grid = &PropsGrid::getItem(app(), placed.cell);
        }
        placed.grid->setScale(kItemScale);
        placed.grid->setIsShowEquipCom(true);
        placed.grid->setDataByPropsVo(list[i - 1], std::nullopt);
    }
    // Positions no longer shown give their cells back, so that none is bound twice.
    for (auto it = group.cells.begin(); it != group.cells.end();) {
        if (size_t(it->first) > shown) {
            releaseCell(it->second);
            it = group.cells.erase(it);
        } else {
            ++it;
        }
    }
}

void BossDropShowView::stackGroups() {
    // `offset` is the running far edge of the stack, and each group is placed half its height back
    // from it. Two collapsed groups get edges 139 and 288, and so positions 71.5 and 220.5.
    double offset = -10;
    for (Group& group : mGroups) {
        if (!group.widget->isVisible()) {
            continue;
        }
        const double height = groupHeight(group.items, group.expanded);
        offset += height + kGap;
        group.widget->setPosition({group.widget->getPositionX(), offset - height / 2});
    }
}

engine::Widget::Ptr BossDropShowView::takeCell() {
    // A recycled cell arrives hidden, without a parent and without a grid, as `releaseCell` left
    // it, so the caller must set it up like a new clone.
    if (!mFreeCells.empty()) {
        engine::Widget::Ptr cell = mFreeCells.back();
        mFreeCells.pop_back();
        return cell;
    }
    return mTemplate->clone();
}

void BossDropShowView::releaseCell(Placed& placed) {
    // The grid goes back to its pool before the cell is detached, and the pointer is cleared so
    // that the next use fetches a new one. `placed.cell` keeps the cell alive after it leaves its
    // parent, until the free list holds it.
    if (placed.grid) {
        placed.grid->cache();
        placed.grid = nullptr;
    }
    if (placed.cell) {
        placed.cell->setVisible(false);
        placed.cell->removeFromParent();
        mFreeCells.push_back(placed.cell);
        placed.cell.reset();
    }
}
