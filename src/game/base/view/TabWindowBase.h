#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/TabEntry.h"
#include "game/base/view/TabPageSlot.h"

// What the framed and full-screen window bases share of their tabs: the tab buttons in entry
// order and by type, the selected one and the page it opened. How a base lays out, dresses
// and switches its tabs stays its own.
class TabWindowBase : public View {
public:
    GAME_VIEW_BASE(TabWindowBase, View);

    using View::View;

    std::optional<int> getFightUpType() override;

    // Hooks. The tab list is first asked in `configUI`, before the derived window's `ctor()`
    // runs (its C++ member initialisers have run by then): a window answers it from constants
    // or from members set in its C++ constructor, never from `ctor()`, and the same list for
    // its whole life.
    virtual const std::vector<TabEntry>& getTabBtnList();
    virtual bool checkTabBtnIsShow(int64_t type);

    void hideTabThingTip(int64_t type);
    std::optional<int64_t> getNowTabType() const;
    View* getNowTabShowView() const;
    void closeTabShowView();

    const std::vector<std::shared_ptr<engine::Button>>& getTabButtons() const { return mTabBtnList; }

protected:
    // The button a switch to the type selects: its own, or the first open tab for one that is
    // not open (logged).
    std::shared_ptr<engine::Button> pickTab(int64_t type);
    // Shows only the open tabs, stacked from `y` down, `step` apart.
    void stackTabs(double y, double step);

    std::vector<std::shared_ptr<engine::Button>> mTabBtnList;
    std::map<int64_t, std::shared_ptr<engine::Button>> mTabBtnDic;
    std::shared_ptr<engine::Button> mNowSelectTabBtn;
    // The open page, forgotten when it is gone.
    TabPageSlot mTabPage;
};
