/*
 * Builds a window's tabs by cloning one of three template buttons, then keeps at most one tab
 * selected with its page open. Set-up in configUI must come before bindAllEvents, which connects
 * clicks to the buttons made there. A click goes to setTab, as does the selected tab when the
 * window opens again or a module unlocks; setTab closes the old page, moves the highlight and
 * opens the new page. The currency list fills its items through CurrencyBar, which records them in
 * mCurrencyItemDic so that a currency change can refresh a single count.
 */
#include "game/base/view/BaseViewT101.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/base/view/BaseViewParts.h"
#include "game/base/view/CurrencyBar.h"
#include "game/base/view/ITabPage.h"
#include "game/base/view/TabButtons.h"
#include "game/common/model/MainUIManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {

constexpr const char* kSelectedColour = "#FFFFFF";
constexpr const char* kNormalColour = "#b3b2bf";
// The start y and spacing given to stackTabs for styles 1 and 3; style 2 takes its start from
// getTabPosY and its spacing from kStyle2TabStep.
constexpr double kTabStartY = 10;
constexpr double kTabStep = 67;
constexpr double kStyle2TabStep = 111;

using BaseViewParts::childOf;
using BaseViewParts::liveModules;

} // namespace

// Returned by reference, so the empty default is a static that outlives the call; an override's
// list must outlive it too.
const std::vector<ShopConst::CurrencyType>& BaseViewT101::getCurrencyTypeList() {
    static const std::vector<ShopConst::CurrencyType> kNone;
    return kNone;
}

void BaseViewT101::configUI() {
    TabWindowBase::configUI();
    mTabBtnArea = getWidget("tabBtnArea");
    mImgFsRightBg = childOf(*mTabBtnArea, "imgFsRightBg");
    mTabRightBtnArea = getWidget("tabRightArea");
    mTemplateTabBtn = getWidget<engine::Button>("templateTabBtn");
    mTemplateTabBtn2 = getWidget<engine::Button>("templateTabBtn2");
    mTemplateTabBtn3 = childOf<engine::Button>(*mTabRightBtnArea, "templateTabBtn3");
    mBtnClose = getWidget<engine::Button>("btnClose");
    mTitleArea = getWidget("wtTitleArea");
    mNoTitleArea = getWidget("wtNoTitleArea");
    mImgTitle = getWidget<engine::Picture>("imgTitle");
    mImgViewBg = getWidget<engine::Picture>("imgViewBg");
    mCurrencyTemplate = getWidget("currencyTemplate");
    mListCurrency = getWidget<engine::ListView>("listCurrency");

    mTemplateTabBtn->setVisible(false);
    mTemplateTabBtn2->setVisible(false);
    mTemplateTabBtn3->setVisible(false);
    // Buttons of an earlier set-up and the selection are dropped before initTabBtn appends new
    // ones.
    mTabBtnList.clear();
    mTabBtnDic.clear();
    mNowSelectTabBtn.reset();
    // Must be set before initTabBtn, which picks the template and the look from it.
    mTabStyle = getTabStyle();
    initTabBtn();

    mForceResetTab = false;
    getUI()->addChild(mBtnClose);
    // A style other than these two hides both areas.
    const int title = getTitleStyle();
    mTitleArea->setVisible(title == TitleStyle::Style_1);
    mNoTitleArea->setVisible(title == TitleStyle::Style_2);

    mCurrencyTemplate->setVisible(false);
    initCurrencyList();
}

// Clones one button per entry, in list order. Where two entries share a type, both buttons stay in
// mTabBtnList but mTabBtnDic keeps the later one.
void BaseViewT101::initTabBtn() {
    const std::vector<TabEntry>& entries = getTabBtnList();
    mTabBtnArea->setVisible(!entries.empty());
    mImgFsRightBg->setVisible(mTabStyle == TabStyle::Style_1);
    mTabRightBtnArea->setVisible(mTabStyle == TabStyle::Style_3);
    for (const TabEntry& entry : entries) {
        const engine::Button& templ = mTabStyle == TabStyle::Style_2   ? *mTemplateTabBtn2
                                      : mTabStyle == TabStyle::Style_3 ? *mTemplateTabBtn3
                                                                       : *mTemplateTabBtn;
        auto button = std::static_pointer_cast<engine::Button>(templ.clone());
        // In the tree first: pictures size themselves through the UI system.
        templ.getParentPtr()->addChild(button);
        if (mTabStyle == TabStyle::Style_2) {
            childOf<engine::Picture>(*button, "imgLabel")
                ->loadTexture(URLManager::getTabBarLabelIconURL(entry.tabLabel));
            button->setPosition({-65, button->getPositionY()});
        } else if (mTabStyle == TabStyle::Style_3) {
            auto label = childOf<engine::Picture>(*button, "imgLabel");
            label->loadTexture(URLManager::getTabBarLabelIconURL(entry.tabLabel + "_1"));
            label->sizeToImage();
            button->setPosition({14, button->getPositionY()});
            // Kept because setTabBtnState rebuilds the picture name from it, "bag" giving "bag_1"
            // or "bag_2"; it must be set before that call below.
            button->setParam("tabLabel", entry.tabLabel);
        } else {
            // The result is unused; the call makes childOf assert that the layout has this line.
            childOf(*button, "imgBottomLine");
            childOf<engine::Label>(*button, "labTxt")->setText(entry.tabLabel);
            button->setPosition({1, button->getPositionY()});
        }
        setTabBtnState(button, false);
        button->setParam("type", entry.type);
        button->setParam("scale_disabled", int64_t(1));
        if (entry.viewName) {
            button->setParam("viewName", *entry.viewName);
        }
        button->setVisible(true);
        mTabBtnList.push_back(button);
        mTabBtnDic[entry.type] = button;
    }
}

// With no currencies the list is only hidden. With two, barWidth gives 2 * 150 + 15 + 32 = 347,
// and the height stays as it was.
void BaseViewT101::initCurrencyList() {
    const size_t n = getCurrencyTypeList().size();
    if (n > 0) {
        mListCurrency->setItemCount(n);
        mListCurrency->resetItems();
        mListCurrency->setSize({CurrencyBar::barWidth(n), mListCurrency->getSize().height});
    }
    mListCurrency->setVisible(n > 0);
}

// Draws one button as selected or not, in the look of mTabStyle. It leaves mNowSelectTabBtn alone,
// so setTab calls it for both the old and the new tab.
void BaseViewT101::setTabBtnState(const std::shared_ptr<engine::Button>& button, bool selected) {
    if (mTabStyle == TabStyle::Style_2) {
        button->loadTextures(selected ? "component2.Btn_66.png" : "component2.Btn_67.png");
        childOf(*button, "imgLabel")->setOpacity(selected ? 1 : 0.6);
    } else if (mTabStyle == TabStyle::Style_3) {
        button->loadTextures(selected ? "component2.Btn_72.png" : "");
        auto label = childOf<engine::Picture>(*button, "imgLabel");
        label->loadTexture(
            URLManager::getTabBarLabelIconURL(button->getParamString("tabLabel") + (selected ? "_2" : "_1")));
        label->sizeToImage();
    } else {
        button->loadTextures(selected ? "component2.Btn_60.png" : "");
        Color::setLabelColor(*childOf<engine::Label>(*button, "labTxt"), selected ? kSelectedColour : kNormalColour);
    }
}

void BaseViewT101::active(const ViewArgs& args) {
    TabWindowBase::active(args);
    // Raised before the update below, which calls setTab with the tab already selected; without it
    // setTab would return early and the page would not be opened again.
    mForceResetTab = true;
    updateTabBtnShowState();
    mListCurrency->resetItems();
}

bool BaseViewT101::deactive() { return TabWindowBase::deactive(); }

void BaseViewT101::bindAllEvents() {
    TabWindowBase::bindAllEvents();
    bindEvent<&BaseViewT101::onBtnCloseClickedHandler>(mBtnClose, engine::WidgetEvents::Clicked);
    TabButtons::bindClicks(*this, mTabBtnList, [this](const auto& button) { onClickTabBtnHandler(button); });
    // Filling the bar is no player input: connected directly, as in the full-screen base.
    mCurrencyFill = mListCurrency->connect(engine::WidgetEvents::ItemFilled, [this](const engine::WidgetEvent& e) {
        onAddCurrencyItemHandler(e.index, e.item);
    });
}

void BaseViewT101::unbindAllEvents() {
    TabWindowBase::unbindAllEvents();
    // The fill handler was connected outside bindEvent, so its connection is dropped here.
    mCurrencyFill = {};
}

void BaseViewT101::addAllGlobalEventHandler() {
    TabWindowBase::addAllGlobalEventHandler();
    CurrencyBar::listen<&BaseViewT101::onFsCoinChangeHandler>(app().modules().get<RoleManager>().getRoleVo(),
                                                              getCurrencyTypeList(), this);
    app().modules().get<ModuleOpenManager>().addEventListener<&BaseViewT101::onFunctionOpenHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
}

// The module registry and each manager can come back null here, and their listeners are then
// skipped. The currency list is asked again, not remembered from the registration.
void BaseViewT101::removeAllGlobalEventHandler() {
    TabWindowBase::removeAllGlobalEventHandler();
    ModulesDefine* modules = liveModules();
    if (auto* role = modules ? modules->find<RoleManager>() : nullptr) {
        CurrencyBar::unlisten<&BaseViewT101::onFsCoinChangeHandler>(role->getRoleVo(), getCurrencyTypeList(), this);
    }
    if (auto* unlock = modules ? modules->find<ModuleOpenManager>() : nullptr) {
        unlock->removeEventListener<&BaseViewT101::onFunctionOpenHandler>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    }
}

void BaseViewT101::onAddCurrencyItemHandler(int index, const std::shared_ptr<engine::Widget>& item) {
    CurrencyBar::fillAt(*this, getCurrencyTypeList(), index, item, mCurrencyItemDic,
                        [this](ShopConst::CurrencyType type) { onClickAddCurrencyHandler(type); });
}

void BaseViewT101::onFsCoinChangeHandler(const CurrencyChangeRecord& record) {
    CurrencyBar::refreshIn(mCurrencyItemDic, record.type);
}

void BaseViewT101::onClickAddCurrencyHandler(ShopConst::CurrencyType type) { ShopConst::jumpByType(type); }

void BaseViewT101::onBtnCloseClickedHandler() { close(); }

void BaseViewT101::setTitle(const std::string& name) {
    mImgTitle->loadTexture(URLManager::getBaseViewTTitleURL(name));
    mImgTitle->sizeToImage();
}

void BaseViewT101::setImgViewBg(const std::string& file) { mImgViewBg->loadTexture("unpack/" + file); }

void BaseViewT101::updateTabBtnShowState() {
    if (getTabBtnList().empty()) {
        return;
    }
    const bool hung = mTabStyle == TabStyle::Style_2;
    double y = hung ? getTabPosY() : kTabStartY;
    const double step = hung ? kStyle2TabStep : kTabStep;
    stackTabs(y, step);
    updateTabLineShowState();
    // Runs the selected type through pickTab again. If the same button comes back and no reset is
    // forced, nothing is reopened.
    if (mNowSelectTabBtn) {
        setTab(mNowSelectTabBtn->getParamInt("type"));
    }
}

void BaseViewT101::onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button) {
    setTab(button->getParamInt("type"));
}

void BaseViewT101::onFunctionOpenHandler(const std::vector<int64_t>&) { updateTabBtnShowState(); }

// Switches to the button pickTab gives for the type, or to no tab when the type is empty. With tab
// 2 selected, setTab(2) does nothing, setTab(2, args) hands the arguments on, and after active()
// has raised mForceResetTab the same call closes and reopens the page.
void BaseViewT101::setTab(std::optional<int64_t> type, const ViewArgs& args) {
    // Asked before anything changes, so a refusal leaves the page, the highlight and
    // mForceResetTab as they were.
    if (!beforeSetTab(type)) {
        return;
    }
    std::shared_ptr<engine::Button> target;
    if (type) {
        target = pickTab(*type);
        if (target == mNowSelectTabBtn && !mForceResetTab) {
            if (!args.none()) {
                showTabShowView(args);
            }
            return;
        }
    }
    // The old page closes while mNowSelectTabBtn still names its tab; the new button must be
    // stored before showTabShowView, which reads it.
    closeTabShowView();
    if (mNowSelectTabBtn) {
        setTabBtnState(mNowSelectTabBtn, false);
    }
    mNowSelectTabBtn = target;
    if (mNowSelectTabBtn) {
        setTabBtnState(mNowSelectTabBtn, true);
        showTabShowView(args);
        // Cleared only once a tab has been opened, so a forced reset outlasts a call that selects
        // none.
        mForceResetTab = false;
    }
    updateTabLineShowState();
}

void BaseViewT101::showTabShowView(const ViewArgs& args) {
    TabButtons::openPage(mTabPage, *this, mNowSelectTabBtn, args);
}

std::string BaseViewT101::getNeedShowViewName() const { return TabButtons::viewNameOf(mNowSelectTabBtn); }

void BaseViewT101::updateTabLineShowState() {
    if (mTabStyle == TabStyle::Style_1) {
        BaseFullScreenViewT::updateTabLines(mTabBtnList, mNowSelectTabBtn.get());
    }
}

// A type without a button is ignored, and the badge is not kept for later. Style 3 measures x from
// the button's width, so a width of 120 gives 110; the other styles use fixed offsets.
void BaseViewT101::showTabThingTip(int64_t type, const BadgeValue& num) {
    const std::shared_ptr<engine::Button> button = TabButtons::find(mTabBtnDic, type);
    if (!button) {
        return;
    }
    if (mTabStyle == TabStyle::Style_2) {
        ThingTipIcon::show(button, 8, 5, num);
    } else if (mTabStyle == TabStyle::Style_3) {
        ThingTipIcon::show(button, button->getSize().width - 10, 10, num);
    } else {
        ThingTipIcon::show(button, 130, 12, num);
    }
}

// The tab page goes before the window itself. Clearing the gem position undoes what
// CurrencyBar::fill set when the bar held a TavrinCoin item.
void BaseViewT101::close() {
    if (!getTabBtnList().empty()) {
        closeTabShowView();
    }
    app().modules().get<MainUIManager>().setGemPos(std::nullopt);
    TabWindowBase::close();
}
