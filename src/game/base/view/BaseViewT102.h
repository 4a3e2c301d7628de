#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/framework/View.h"
#include "game/base/view/TabEntry.h"
#include "game/base/view/TabPageSlot.h"
#include "game/common/ThingTipIcon.h"

// The base of the medium framed windows: a title picture, a close button and a column of
// text tabs following the full-screen base's protocol without sub-tabs. Every opening starts
// without a tab.
class BaseViewT102 : public View {
public:
    GAME_VIEW_BASE(BaseViewT102, View);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT102.ui";

    using View::View;

    void configUI() override;
    void active(const ViewArgs& args) override;
    // Closes the page and selects no tab.
    bool deactive() override;
    void bindAllEvents() override;
    std::optional<int> getFightUpType() override;

    // Hooks. The tab list is first asked in `configUI`, before the derived window's `ctor()`
    // runs: a window answers it from constants or from members set in its C++ constructor.
    virtual const std::vector<TabEntry>& getTabBtnList();
    virtual bool checkTabBtnIsShow(int64_t type);

    void setTab(std::optional<int64_t> type, const ViewArgs& args = {});
    void updateTabBtnShowState();
    void showTabThingTip(int64_t type, const BadgeValue& num = {});
    void hideTabThingTip(int64_t type);
    void setTitle(const std::string& name);
    std::optional<int64_t> getNowTabType() const;
    View* getNowTabShowView() const;
    void closeTabShowView();

    const std::vector<std::shared_ptr<engine::Button>>& getTabButtons() const { return mTabBtnList; }

protected:
    void initTabBtn();
    void onBtnCloseClickedHandler();
    void onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button);
    virtual void showTabShowView(const ViewArgs& args);
    std::string getNeedShowViewName() const;
    void updateTabLineShowState();

    std::shared_ptr<engine::Widget> mTabBtnArea;
    std::shared_ptr<engine::Button> mTemplateTabBtn;
    std::shared_ptr<engine::Widget> mTitleArea;
    std::shared_ptr<engine::Button> mBtnClose;
    std::shared_ptr<engine::Picture> mImgTitle;
    std::vector<std::shared_ptr<engine::Button>> mTabBtnList;
    std::map<int64_t, std::shared_ptr<engine::Button>> mTabBtnDic;
    std::shared_ptr<engine::Button> mNowSelectTabBtn;

private:
    void setTabLook(const std::shared_ptr<engine::Button>& button, bool selected);

    TabPageSlot mTabPage;
};
