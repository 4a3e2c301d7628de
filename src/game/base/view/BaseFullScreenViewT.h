#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "engine/ui/Connection.h"
#include "game/base/ShopCurrency.h"
#include "game/base/view/TabEntry.h"
#include "game/base/view/TabWindowBase.h"
#include "game/common/ThingTipIcon.h"

struct CurrencyChangeRecord;

// The base of the full-screen feature windows: background, title with its help button, a
// column of tabs with an optional row of sub-tabs for a tab, the tab pages (views opened as
// children of the window), a currency bar kept current, and a close button that can turn
// into a return button. The window decides which page is open; the pages draw themselves.
//
// Tabs change only through `setTab` and `setSubTab`. A derived window names its own layout
// file (this one or its own with the same widgets) and answers the hooks below.
class BaseFullScreenViewT : public TabWindowBase {
public:
    GAME_VIEW_BASE(BaseFullScreenViewT, TabWindowBase);
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";
    static constexpr const char* kDefaultTitle = "default";
    static constexpr const char* kDefaultTabAudio = "ui_qiehuan";
    static constexpr const char* kLockedTabError = "请求显示一个未开启的标签";
    static constexpr int64_t kCloseToReturnEffect = 2001;
    static constexpr int64_t kReturnToCloseEffect = 2002;
    static constexpr double kSubTabSpacing = 141;

    using TabWindowBase::TabWindowBase;

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    // Closes the open page and clears the currency fly target, then closes the window.
    void close() override;

    // Hooks beside the tab list's. `getCurrencyTypeList` is first asked in `configUI`, as the
    // tab list is: a window answers it from constants or from members set in its C++
    // constructor, never from `ctor()`, and the same list for the window's whole life.
    virtual const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList();
    // Whether the sub-tab may be selected; its button shows whatever this answers.
    virtual bool checkSubTabBtnIsShow(int64_t subType);
    virtual std::vector<std::string> getQsList();
    virtual std::string getDefaultViewTitle();
    // After the sub-tab buttons were refilled, which takes their badges off.
    virtual void checkSubTabThingTip() {}
    virtual void doReturnAction() {}
    virtual bool getHasViewModel() { return false; }

    // Selects the tab and opens its page, handing it the arguments; none selects no tab.
    void setTab(std::optional<int64_t> type, const ViewArgs& args = {});
    void setSubTab(std::optional<int64_t> subType, const ViewArgs& args = {});
    void updateTabBtnShowState();
    // x and y are not used: the badge sits at the tab's fixed offset.
    void showTabThingTip(int64_t type, double x = 0, double y = 0, const BadgeValue& num = {});
    void showSubTabThingTip(int64_t subType, const BadgeValue& num = {});
    void hideSubTabThingTip(int64_t subType);
    void setTitle(const std::string& name);
    void setBg(const std::string& picture);
    void setBgIsShow(bool show);
    void setCloseBtnState(bool closeState);
    bool getIsCloseBtnState() const { return mIsCloseBtnState; }
    std::optional<int64_t> getNowSubTabType() const;
    const std::shared_ptr<engine::Button>& getNowTabBtn() const { return mNowSelectTabBtn; }
    const std::shared_ptr<engine::Button>& getNowSubTabBtn() const { return mNowSelectSubTabBtn; }
    bool getIsShowSubTab() const;
    // The current tab's sorted sub-tab entries.
    const std::vector<SubTabEntry>& getSubTabBtnList() const;
    std::shared_ptr<engine::Button> getSubTabBtnByType(int64_t subType) const;
    const std::shared_ptr<engine::Widget>& getModelArea() const { return mModelArea; }
    // Scrolls the tab column so that the current tab is in view.
    void correctionLvTab(bool animated);

    // The separator-line walk over tab buttons in entry order (also the framed bases'): from
    // the last to the first, the lowest shown tab, the current tab and the one before it
    // without a line.
    static void updateTabLines(const std::vector<std::shared_ptr<engine::Button>>& buttons,
                               const engine::Button* current);

    // Read by derived windows.
    const std::vector<std::shared_ptr<engine::Button>>& getSubTabButtons() const { return mSubTabBtnList; }
    const std::map<ShopConst::CurrencyType, std::shared_ptr<engine::Widget>>& getCurrencyItems() const {
        return mCurrencyItemDic;
    }

protected:
    // The default title, when the window has one of its own.
    void ctor() override;

    void initTabBtn();
    void initCurrencyList();
    void onAddCurrencyItemHandler(int index, const std::shared_ptr<engine::Widget>& item);
    // A window may hold an amount back.
    virtual void onFsCoinChangeHandler(const CurrencyChangeRecord& record);
    void onClickAddCurrencyHandler(ShopConst::CurrencyType type);
    virtual void onBtnCloseClicked();
    virtual void onBtnQsClicked();
    virtual void onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button);
    void onClickSubTabBtnHandler(const std::shared_ptr<engine::Button>& button);
    virtual void onFunctionOpenHandler(const std::vector<int64_t>& ids);
    void clearTabViewSelectData();
    // A window that dresses itself by its tab does so after the base.
    virtual void showTabShowView(const ViewArgs& args);
    std::string getNeedShowViewName() const;
    void updateTabLineShowState();
    void updateCloseBtnState();

    std::shared_ptr<engine::Picture> mFsBg;
    std::shared_ptr<engine::Widget> mViewTitleArea;
    std::shared_ptr<engine::Picture> mImgViewTitle;
    std::shared_ptr<engine::Button> mBtnQs;
    std::shared_ptr<engine::Widget> mCurrencyTemplate;
    std::shared_ptr<engine::ListView> mListCurrency;
    std::shared_ptr<engine::Button> mBtnClose;
    std::shared_ptr<engine::Picture> mImgClose;
    std::shared_ptr<engine::Widget> mCloseBtnEffect;
    bool mIsCloseBtnState = true;
    std::shared_ptr<engine::Widget> mModelArea;
    std::shared_ptr<engine::Widget> mTabBtnArea;
    std::shared_ptr<engine::ListView> mLvFsTab;
    std::shared_ptr<engine::Button> mTemplateTabBtn;
    std::shared_ptr<engine::Widget> mSubTabBtnArea;
    std::shared_ptr<engine::Button> mTemplateSubTabBtn;
    std::vector<std::shared_ptr<engine::Button>> mSubTabBtnList;
    std::shared_ptr<engine::Button> mNowSelectSubTabBtn;
    bool mForceResetTab = false;
    bool mForceResetSubTab = false;
    std::map<ShopConst::CurrencyType, std::shared_ptr<engine::Widget>> mCurrencyItemDic;

private:
    void setTabLook(const std::shared_ptr<engine::Button>& button, bool selected);

    engine::ScopedConnection mCurrencyFill;
    engine::ScopedConnection mCloseBtnEffectDone;
};
