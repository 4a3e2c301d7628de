#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/base/view/BaseSettlementView.h"
#include "game/base/view/BaseViewT101.h"
#include "game/base/view/BaseViewT102.h"
#include "game/base/view/BaseViewT103.h"
#include "game/base/view/BaseViewT104.h"
#include "game/base/view/BaseViewT105.h"
#include "game/base/view/ITabPage.h"
#include "support/client/ClientFixture.h"

// The resources of the window-base tests: the shipped ones plus
// - the page layout "ui/test/page.ui" and "ui/test/noClose.ui" (a small window without a
//   close button), from tests/window_bases/layouts;
// - PNG titles "image/viewTitle/bag.png" (213 by 47) and "pageTitle.png" (180 by 50),
//   "image/baseViewTTitle/award.png" (300 by 70) and "wide.png" (500 by 90), the tab labels
//   "image/tabBarLabel/lab_1.png" (60 by 30) and "lab_2.png" (64 by 34), and the frame
//   "common2.Icon_17.png" (30 by 28);
// - UI effects 2001 and 2002 (0.3 s), 7305 (0.5 s), 6001 (authored at 100 by 50);
// - the sounds "ui_button", "ui_qiehuan" and "ui_tab_custom".
FixtureOptions windowBasesRes();

// What a test window answers, by its registry name; the test sets it before the window is
// first opened (the hooks are asked while it is built) and may change the visibility sets
// and titles at any time.
struct WindowSetup {
    std::vector<TabEntry> tabs;
    std::vector<ShopConst::CurrencyType> currencies;
    std::set<int64_t> hiddenTabs;
    std::set<int64_t> lockedSubTabs;
    std::vector<std::string> qs;
    std::string defaultTitle = "default";
    int tabStyle = BaseViewT101::TabStyle::Style_1;
    int titleStyle = BaseViewT101::TitleStyle::Style_1;
    int returns = 0;
    int subTabTipChecks = 0;
    // The large base's hook before a tab switch: counted, and refusing while set.
    int beforeSetTabs = 0;
    bool refuseTabs = false;
};

// The setups and the pages' record, published as "WindowSetups".
class WindowSetups {
public:
    static constexpr std::string_view kModuleName = "WindowSetups";
    // The setup of a window, made on first use; the windows share it, since they may outlive
    // this object at shutdown.
    WindowSetup& setup(const std::string& name);
    std::shared_ptr<WindowSetup> shared(const std::string& name);
    // What the pages were told, in order: "PageA active", "PageA setParam 7",
    // "PageA setShowType 1", "PageA setShowSubType nil", "PageA clear", "PageA hide".
    std::vector<std::string> log;
    // The title a page answers; none by default.
    std::map<std::string, std::string, std::less<>> pageTitles;
    std::vector<std::string> take();

private:
    std::map<std::string, std::shared_ptr<WindowSetup>, std::less<>> mSetups;
};

WindowSetups& windowSetups();
// Publishes the setups and enters the test windows and pages: "Fs" (full-screen), "T101",
// "T101b" and "T101c" (three windows of the large framed base), "T102", "T103", "T104", "T105", "Settlement",
// "T103Bare" (its layout lacks the close button) and the pages "PageA".."PageE", "PageS1".."PageS3".
void addWindowBaseViews(ClientFixture& t);

class FsWindow : public BaseFullScreenViewT {
public:
    GAME_VIEW(FsWindow, BaseFullScreenViewT);
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";
    explicit FsWindow(const ViewInit& init);
    void active(const ViewArgs& args) override { BaseFullScreenViewT::active(args); }
    bool deactive() override { return BaseFullScreenViewT::deactive(); }
    const std::vector<TabEntry>& getTabBtnList() override { return mSetup.tabs; }
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override { return mSetup.currencies; }
    bool checkTabBtnIsShow(int64_t type) override { return !mSetup.hiddenTabs.count(type); }
    bool checkSubTabBtnIsShow(int64_t type) override { return !mSetup.lockedSubTabs.count(type); }
    std::vector<std::string> getQsList() override { return mSetup.qs; }
    std::string getDefaultViewTitle() override { return mSetup.defaultTitle; }
    void checkSubTabThingTip() override { ++mSetup.subTabTipChecks; }
    void doReturnAction() override { ++mSetup.returns; }

private:
    std::shared_ptr<WindowSetup> mHeld;
    WindowSetup& mSetup;
};

class T101Window : public BaseViewT101 {
public:
    GAME_VIEW(T101Window, BaseViewT101);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT101.ui";
    explicit T101Window(const ViewInit& init);
    void active(const ViewArgs& args) override { BaseViewT101::active(args); }
    bool deactive() override { return BaseViewT101::deactive(); }
    const std::vector<TabEntry>& getTabBtnList() override { return mSetup.tabs; }
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override { return mSetup.currencies; }
    bool checkTabBtnIsShow(int64_t type) override { return !mSetup.hiddenTabs.count(type); }
    int getTabStyle() override { return mSetup.tabStyle; }
    int getTitleStyle() override { return mSetup.titleStyle; }

protected:
    bool beforeSetTab(std::optional<int64_t>) override {
        ++mSetup.beforeSetTabs;
        return !mSetup.refuseTabs;
    }

private:
    std::shared_ptr<WindowSetup> mHeld;
    WindowSetup& mSetup;
};

class T102Window : public BaseViewT102 {
public:
    GAME_VIEW(T102Window, BaseViewT102);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT102.ui";
    explicit T102Window(const ViewInit& init);
    void active(const ViewArgs& args) override { BaseViewT102::active(args); }
    bool deactive() override { return BaseViewT102::deactive(); }
    const std::vector<TabEntry>& getTabBtnList() override { return mSetup.tabs; }
    bool checkTabBtnIsShow(int64_t type) override { return !mSetup.hiddenTabs.count(type); }

private:
    std::shared_ptr<WindowSetup> mHeld;
    WindowSetup& mSetup;
};

class T103Window : public BaseViewT103 {
public:
    GAME_VIEW(T103Window, BaseViewT103);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT103.ui";
    using BaseViewT103::BaseViewT103;
    void active(const ViewArgs& args) override { BaseViewT103::active(args); }
    bool deactive() override { return BaseViewT103::deactive(); }
};

class T103Bare : public BaseViewT103 {
public:
    GAME_VIEW(T103Bare, BaseViewT103);
    static constexpr const char* UI_FILENAME = "ui/test/noClose.ui";
    using BaseViewT103::BaseViewT103;
    void active(const ViewArgs& args) override { BaseViewT103::active(args); }
    bool deactive() override { return BaseViewT103::deactive(); }
};

class T104Window : public BaseViewT104 {
public:
    GAME_VIEW(T104Window, BaseViewT104);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT104.ui";
    using BaseViewT104::BaseViewT104;
    void active(const ViewArgs& args) override { BaseViewT104::active(args); }
    bool deactive() override { return BaseViewT104::deactive(); }
};

class T105Window : public BaseViewT105 {
public:
    GAME_VIEW(T105Window, BaseViewT105);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT105.ui";
    using BaseViewT105::BaseViewT105;
    void active(const ViewArgs& args) override { BaseViewT105::active(args); }
    bool deactive() override { return BaseViewT105::deactive(); }
};

class SettlementWindow : public BaseSettlementView {
public:
    GAME_VIEW(SettlementWindow, BaseSettlementView);
    static constexpr const char* UI_FILENAME = "ui/base/baseSettlementView.ui";
    using BaseSettlementView::BaseSettlementView;
    void active(const ViewArgs& args) override { BaseSettlementView::active(args); }
    bool deactive() override { return BaseSettlementView::deactive(); }
};

// A tab page that writes what it is told into the setups' log.
class TestPage : public View, public ITabPage {
public:
    GAME_VIEW(TestPage, View);
    static constexpr const char* UI_FILENAME = "ui/test/page.ui";
    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }
    void onHide() override;
    void setParam(const ViewArgs& args) override;
    void setShowType(int64_t type) override;
    void setShowSubType(std::optional<int64_t> type) override;
    std::optional<std::string> getViewTitle() override;
    void clearSelectData() override;
};

// The names of the tab buttons' types in list order, of the shown ones only when asked.
std::vector<int64_t> tabTypes(const std::vector<std::shared_ptr<engine::Button>>& buttons, bool shownOnly);
