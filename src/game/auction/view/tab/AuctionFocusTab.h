/*
 * Declares a tab page that keeps a selection and the item list derived from it, and delegates the
 * category buttons and the filter menu to two helper objects. The selection fields are the input
 * of the list query, the list feeds the grid, and the row map ties grid widgets to their items.
 * The getters expose this state without changing it.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/auction/view/tab/AuctionCategoryColumn.h"
#include "game/auction/view/tab/AuctionConditionMenu.h"
#include "game/auction/view/tab/AuctionCellMap.h"
#include "game/base/view/ITabPage.h"
#include "game/tip/PropsGrid.h"

namespace engine {
class GridView;
}

// The watch list: either the watched item templates themselves or the auctionable items of a
// category narrowed by colour and rebirth level, each with its watch box. The colour and level
// chosen here are this tab's own. A box shows a change only once the model accepted it.
class AuctionFocusTab : public View, public ITabPage {
public:
    GAME_VIEW(AuctionFocusTab, View);
    static constexpr std::string_view kModuleName = "AuctionFocusTab";
    static constexpr const char* UI_FILENAME = "ui/auction/auctionFocusTab.ui";
    static constexpr int64_t kFocusListText = 60023;
    static constexpr int64_t kLevelText = 60024;
    static constexpr int64_t kNoFocusText = 60025;
    static constexpr int64_t kNoItemText = 60026;

    explicit AuctionFocusTab(const ViewInit& init);
    ~AuctionFocusTab() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // Still names the type while its button is collapsed; getBigSelected tells the two states
    // apart.
    std::optional<int> getBigType() const { return mBigType; }
    bool getBigSelected() const { return mBigSelected; }
    std::optional<int> getSubType() const { return mSubType; }
    std::optional<int> getColor() const { return mNowConditionColor; }
    std::optional<int> getZsLv() const { return mNowConditionZsLv; }
    const std::vector<int64_t>& getShowList() const { return mShowList; }
    // The row widget showing the list position, while it is in view.
    engine::Widget::Ptr getRowAt(size_t index) const { return mRows.at(index); }
    const AuctionCategoryColumn& getColumn() const { return mColumn; }
    const AuctionConditionMenu& getMenu() const { return mMenu; }

private:
    // State of one widget in view. The id lets a change event mark the box without looking up the
    // list, and the click connection ends with the row.
    struct Row {
        PropsGrid::CellRef cell;
        int64_t tid = 0;
        engine::ScopedConnection box;
    };

    void selectBigItem(int bigType, bool click);
    void selectSubItem(int subType);
    void updateConditionList();
    void setColor(int colour);
    void setZsLv(int level);
    void updateConditionLabels();
    void openMenu(AuctionConditionMenu::Kind kind);
    void onChooseCondition(AuctionConditionMenu::Kind kind, int value);
    void updateShowList(bool jumpToTop);
    void fillRow(Row& row, const engine::Widget::Ptr& widget, int64_t tid);
    void onClickFocus(const engine::Widget::Ptr& widget, int64_t tid);
    void onItemEnter(int index, const engine::Widget::Ptr& widget);
    void onItemLeave(const engine::Widget::Ptr& widget);
    void onFocusListChangeHandler();
    void playSound(std::string_view id);

    AuctionCategoryColumn mColumn{AuctionCategoryColumn::Settings{
        .firstLabel = kFocusListText, .subTypeAll = false, .ownCareerOnly = true}};
    AuctionConditionMenu mMenu{AuctionConditionMenu::Settings{.levelAbove = 0, .levelSuffixText = kLevelText, .levelButtonGap = ""}};
    // Empty until the first selection, then kept through collapsing and hiding, so the tab can
    // tell a new type from a reopened one.
    std::optional<int> mBigType;
    bool mBigSelected = false;
    std::optional<int> mSubType;
    // Empty and All give the same query, but an empty filter makes the next set redraw the labels.
    // The level below follows the same rule.
    std::optional<int> mNowConditionColor;
    std::optional<int> mNowConditionZsLv;
    // Item template ids in grid order: position i in the grid shows element i.
    std::vector<int64_t> mShowList;
    // Declared before the grid and so destroyed after it, which is why the destructor clears it by
    // hand.
    AuctionCellMap<Row> mRows;
    std::shared_ptr<engine::GridView> mGrid;
    engine::Widget::Ptr mNoArea;
    engine::Widget::Ptr mBtnColor;
    engine::Widget::Ptr mBtnLevel;
    // Held here rather than bound through the view, so hiding the tab can drop them itself.
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
