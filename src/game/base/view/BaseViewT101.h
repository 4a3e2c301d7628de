#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "engine/ui/Connection.h"
#include "game/base/ShopCurrency.h"
#include "game/base/view/TabEntry.h"
#include "game/base/view/TabWindowBase.h"
#include "game/common/ThingTipIcon.h"

struct CurrencyChangeRecord;

// The base of the large framed windows: a title picture (or a frame without one), a close
// button, a currency bar and tabs in one of three looks. Tabs follow the full-screen base's
// protocol without sub-tabs; the window title does not follow the page.
class BaseViewT101 : public TabWindowBase {
public:
    GAME_VIEW_BASE(BaseViewT101, TabWindowBase);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT101.ui";
    struct TabStyle {
        static constexpr int Style_1 = 1; // text tabs inside the frame
        static constexpr int Style_2 = 2; // picture tabs hung on the left outside the frame
        static constexpr int Style_3 = 3; // picture tabs inside the frame on the right
    };
    struct TitleStyle {
        static constexpr int Style_1 = 1; // frame with title
        static constexpr int Style_2 = 2; // frame without title
    };
    static constexpr double CurrencyWidth = 150;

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

    // Hooks beside the tab list's. The currency list and both styles are first asked in
    // `configUI`, as the tab list is: a window answers them from constants or from members
    // set in its C++ constructor, never from `ctor()`.
    virtual const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList();
    virtual int getTabStyle() { return TabStyle::Style_1; }
    virtual int getTitleStyle() { return TitleStyle::Style_1; }
    // The y of the first style-2 tab.
    virtual double getTabPosY() { return 72; }

    void setTab(std::optional<int64_t> type, const ViewArgs& args = {});
    void updateTabBtnShowState();
    void showTabThingTip(int64_t type, const BadgeValue& num = {});
    void setTitle(const std::string& name);
    // A picture of the "unpack/" folder.
    void setImgViewBg(const std::string& file);
    const std::map<ShopConst::CurrencyType, std::shared_ptr<engine::Widget>>& getCurrencyItems() const {
        return mCurrencyItemDic;
    }

protected:
    void initTabBtn();
    void initCurrencyList();
    void setTabBtnState(const std::shared_ptr<engine::Button>& button, bool selected);
    void onAddCurrencyItemHandler(int index, const std::shared_ptr<engine::Widget>& item);
    void onFsCoinChangeHandler(const CurrencyChangeRecord& record);
    void onClickAddCurrencyHandler(ShopConst::CurrencyType type);
    // A window may replace what its close button does.
    virtual void onBtnCloseClickedHandler();
    // Runs before every tab switch, also to the current tab; false refuses the switch.
    virtual bool beforeSetTab(std::optional<int64_t> /*type*/) { return true; }
    void onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button);
    void onFunctionOpenHandler(const std::vector<int64_t>& ids);
    void showTabShowView(const ViewArgs& args);
    std::string getNeedShowViewName() const;
    void updateTabLineShowState();

    std::shared_ptr<engine::Widget> mTabBtnArea;
    std::shared_ptr<engine::Widget> mImgFsRightBg;
    std::shared_ptr<engine::Widget> mTabRightBtnArea;
    std::shared_ptr<engine::Button> mTemplateTabBtn;
    std::shared_ptr<engine::Button> mTemplateTabBtn2;
    std::shared_ptr<engine::Button> mTemplateTabBtn3;
    std::shared_ptr<engine::Button> mBtnClose;
    std::shared_ptr<engine::Widget> mTitleArea;
    std::shared_ptr<engine::Widget> mNoTitleArea;
    std::shared_ptr<engine::Picture> mImgTitle;
    std::shared_ptr<engine::Picture> mImgViewBg;
    std::shared_ptr<engine::Widget> mCurrencyTemplate;
    std::shared_ptr<engine::ListView> mListCurrency;
    bool mForceResetTab = false;
    std::map<ShopConst::CurrencyType, std::shared_ptr<engine::Widget>> mCurrencyItemDic;

private:
    // The style asked at set-up, for the looks and badges of the buttons made then.
    int mTabStyle = TabStyle::Style_1;
    engine::ScopedConnection mCurrencyFill;
};
