/*
 * Runs a full-screen window whose tabs and sub-tabs decide which page is open. `configUI` finds
 * the widgets and clones the buttons from templates, and `active` lays out the shown tabs and
 * reopens the selected one. Clicks lead to `setTab` or `setSubTab`, which close the old page, move
 * the selection and let `showTabShowView` open the page named by the selected buttons. The buttons
 * carry the state between these steps as parameters: "type", "viewName" and "subTypeList" on a
 * tab, "data" on a sub-tab. Two force flags let a selection be made again although its button is
 * already current. The currency bar and the close button work beside this, each with its own
 * connection.
 */
#include "game/base/view/BaseFullScreenViewT.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/base/view/BaseViewParts.h"
#include "game/base/view/CurrencyBar.h"
#include "game/base/view/ITabPage.h"
#include "game/base/view/TabButtons.h"
#include "game/common/model/MainUIManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr const char* kCloseImage = "component2.Btn_3.png";
constexpr const char* kReturnImage = "component2.Btn_38.png";
constexpr const char* kSubTabNormalColour = "#d6d5dc";
constexpr const char* kSubTabSelectedColour = "#ffffff";
constexpr engine::Vector2 kCloseEffectPos{91, 31};
constexpr engine::Vector2 kTabBadgePos{88, 10};
constexpr double kSubTabBadgeInset = 9;
constexpr double kSubTabBadgeY = 10;
// The title picture lies above the rest of its area.
constexpr int kTitleOrder = 100;

using BaseViewParts::childOf;
using BaseViewParts::liveModules;

void playSound(std::string_view audioId) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(audioId)), 1, 1);
}

using SubTabList = std::vector<SubTabEntry>;

} // namespace

// Returned by reference, so the empty list is static and outlives the call.
const std::vector<ShopConst::CurrencyType>& BaseFullScreenViewT::getCurrencyTypeList() {
    static const std::vector<ShopConst::CurrencyType> kNone;
    return kNone;
}

bool BaseFullScreenViewT::checkSubTabBtnIsShow(int64_t) { return true; }

std::vector<std::string> BaseFullScreenViewT::getQsList() { return {}; }

// `ctor` takes this value to mean that the window has no title of its own. `showTabShowView` still
// loads it when the page gives no title.
std::string BaseFullScreenViewT::getDefaultViewTitle() { return kDefaultTitle; }

// The widget lookups come first because `initCurrencyList` and `initTabBtn` use the members they
// fill. Both also ask the derived window for its lists, so those must be ready by now.
void BaseFullScreenViewT::configUI() {
    TabWindowBase::configUI();
    mFsBg = getWidget<engine::Picture>("imgFsBg");
    mViewTitleArea = getWidget("viewTitleArea");
    mImgViewTitle = getWidget<engine::Picture>("imgViewTitle");
    mBtnQs = getWidget<engine::Button>("btnQs");
    mCurrencyTemplate = getWidget("currencyTemplate");
    mListCurrency = getWidget<engine::ListView>("listCurrency");
    mBtnClose = getWidget<engine::Button>("btnClose");
    mImgClose = childOf<engine::Picture>(*mBtnClose, "imgClose");
    mModelArea = getWidget("modelArea");
    mTabBtnArea = getWidget("tabBtnArea");
    mLvFsTab = getWidget<engine::ListView>("lvFsTab");
    mTemplateTabBtn = getWidget<engine::Button>("templateTabBtn");
    mSubTabBtnArea = getWidget("subTabBtnArea");
    mTemplateSubTabBtn = getWidget<engine::Button>("templateSubTabBtn");
    mImgViewTitle->setOrder(kTitleOrder);

    mCurrencyTemplate->setVisible(false);
    mListCurrency->setItemModel(mCurrencyTemplate);
    initCurrencyList();

    mIsCloseBtnState = true;
    mCloseBtnEffect.reset();

    mTemplateTabBtn->setVisible(false);
    // Emptied before `initTabBtn`, which appends: buttons left from an earlier run would otherwise
    // stay beside the new ones.
    mTabBtnList.clear();
    mTabBtnDic.clear();
    mSubTabBtnList.clear();
    mNowSelectTabBtn.reset();
    mNowSelectSubTabBtn.reset();
    initTabBtn();

    mForceResetTab = false;
    mForceResetSubTab = false;

    const engine::Widget::Ptr& root = getUI();
    root->addChild(mViewTitleArea);
    root->addChild(mTabBtnArea);
    root->addChild(mBtnClose);
}

// `setTitle` works on the title picture and the help button, so `configUI` must have run before a
// window with its own title gets here.
void BaseFullScreenViewT::ctor() {
    TabWindowBase::ctor();
    std::string title = getDefaultViewTitle();
    if (title != kDefaultTitle) {
        setTitle(title);
    }
}

// Makes one button for each tab entry, but a single shared row of sub-tab buttons, as long as the
// longest sub-tab list. `setTab` refills that row for the tab being selected.
void BaseFullScreenViewT::initTabBtn() {
    const std::vector<TabEntry>& entries = getTabBtnList();
    mTabBtnArea->setVisible(!entries.empty());
    size_t longest = 0;
    for (const TabEntry& entry : entries) {
        auto button = std::static_pointer_cast<engine::Button>(mTemplateTabBtn->clone());
        childOf<engine::Picture>(*button, "imgIcon");
        childOf(*button, "imgSelect");
        childOf(*button, "imgBottomLine");
        button->setParam("type", entry.type);
        button->setParam("scale_disabled", int64_t(1));
        // A view name wins over sub-tabs: an entry with both gets no "subTypeList" and opens its
        // own page.
        if (entry.viewName) {
            button->setParam("viewName", *entry.viewName);
        } else if (!entry.subType.empty()) {
            // A sorted copy, so the window's own entry list keeps its order; entries with equal
            // `sort` stay as they were listed. It is held by a shared pointer because the button
            // keeps it and `setTab` hands out pointers into it.
            auto sorted = std::make_shared<SubTabList>(entry.subType);
            std::stable_sort(sorted->begin(), sorted->end(),
                             [](const SubTabEntry& a, const SubTabEntry& b) { return a.sort < b.sort; });
            longest = std::max(longest, sorted->size());
            button->setParamObject("subTypeList", sorted);
        }
        // Without this parameter `onClickTabBtnHandler` plays the default tab sound.
        if (entry.tabAudio) {
            button->setParam("audio", *entry.tabAudio);
        }
        button->setParam("audio_enable", int64_t(0));
        button->setVisible(true);
        setTabLook(button, false);
        mTabBtnList.push_back(button);
        // If two entries share a type, both buttons are in the list, but the dictionary keeps the
        // later one, and that one gets the badge.
        mTabBtnDic[entry.type] = button;
        mLvFsTab->pushBackItem(button);
    }
    mLvFsTab->doLayout();
    // The clones go beside the template, or straight into the sub-tab area if the template has no
    // parent.
    engine::Widget::Ptr row = mTemplateSubTabBtn->getParentPtr();
    for (size_t i = 0; i < longest; ++i) {
        auto button = std::static_pointer_cast<engine::Button>(mTemplateSubTabBtn->clone());
        childOf(*button, "imgSelect");
        childOf<engine::Label>(*button, "btnLab");
        // With lists of 2 and 4 entries `longest` is 4, and the buttons stand at x 0, 141, 282 and
        // 423. They stay hidden until `setTab` gives them an entry.
        button->setPosition({static_cast<double>(i) * kSubTabSpacing, mTemplateSubTabBtn->getPositionY()});
        button->setVisible(false);
        (row ? row : mSubTabBtnArea)->addChild(button);
        mSubTabBtnList.push_back(button);
    }
}

void BaseFullScreenViewT::initCurrencyList() {
    const size_t count = getCurrencyTypeList().size();
    mListCurrency->setItemCount(count);
    mListCurrency->setVisible(count > 0);
}

// The icon depends on the tab type, the window's name and the selection, so the texture is loaded
// again whenever the selection changes.
void BaseFullScreenViewT::setTabLook(const std::shared_ptr<engine::Button>& button, bool selected) {
    const std::string type = numberToText(button->getParamInt("type"));
    childOf<engine::Picture>(*button, "imgIcon")
        ->loadTexture(URLManager::getFullScreenTabBtnURL(type, getName(), selected));
    childOf(*button, "imgSelect")->setVisible(selected);
}

void BaseFullScreenViewT::setBg(const std::string& picture) { mFsBg->loadTexture(picture); }

void BaseFullScreenViewT::setBgIsShow(bool show) { mFsBg->setVisible(show); }

void BaseFullScreenViewT::active(const ViewArgs& args) {
    TabWindowBase::active(args);
    // Lets the `setTab` call inside `updateTabBtnShowState` get past its "already selected"
    // return, so that the tab's page is opened again. If no tab is selected yet, the flag stays
    // set until one is.
    mForceResetTab = true;
    updateTabBtnShowState();
    mListCurrency->resetItems();
}

bool BaseFullScreenViewT::deactive() {
    bool was = TabWindowBase::deactive();
    // Going back to the close state may start the change effect. `updateCloseBtnState` follows at
    // once to dispose of it and put the close picture back, without waiting for the effect to
    // complete. It also ends an effect that was already playing when the state was right.
    setCloseBtnState(true);
    updateCloseBtnState();
    return was;
}

void BaseFullScreenViewT::bindAllEvents() {
    TabWindowBase::bindAllEvents();
    bindEvent<&BaseFullScreenViewT::onBtnCloseClicked>(mBtnClose, engine::WidgetEvents::Clicked);
    bindEvent<&BaseFullScreenViewT::onBtnQsClicked>(mBtnQs, engine::WidgetEvents::Clicked);
    // Filling the bar is no player input: connected directly, so that a window opened behind
    // the input mask shows its amounts and sets its fly target.
    mCurrencyFill = mListCurrency->connect(engine::WidgetEvents::ItemFilled, [this](const engine::WidgetEvent& e) {
        onAddCurrencyItemHandler(e.index, e.item);
    });
    // `initTabBtn` must have filled both lists by now, since the clicks are bound to the buttons
    // in them.
    TabButtons::bindClicks(*this, mTabBtnList, [this](const auto& button) { onClickTabBtnHandler(button); });
    TabButtons::bindClicks(*this, mSubTabBtnList, [this](const auto& button) { onClickSubTabBtnHandler(button); });
}

void BaseFullScreenViewT::unbindAllEvents() {
    TabWindowBase::unbindAllEvents();
    // This connection was made directly and not through `bindEvent`, so it is dropped here by
    // hand.
    mCurrencyFill = {};
}

void BaseFullScreenViewT::addAllGlobalEventHandler() {
    TabWindowBase::addAllGlobalEventHandler();
    CurrencyBar::listen<&BaseFullScreenViewT::onFsCoinChangeHandler>(app().modules().get<RoleManager>().getRoleVo(),
                                                                     getCurrencyTypeList(), this);
    // A window without tabs has nothing to show or hide when a function opens, so it does not
    // listen.
    if (!getTabBtnList().empty()) {
        app().modules().get<ModuleOpenManager>().addEventListener<&BaseFullScreenViewT::onFunctionOpenHandler>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    }
}

void BaseFullScreenViewT::removeAllGlobalEventHandler() {
    TabWindowBase::removeAllGlobalEventHandler();
    // Here the modules and each manager may be missing, and a missing one is skipped. The currency
    // list must be the one used for `listen`, or listeners for the types left out would stay
    // registered.
    ModulesDefine* modules = liveModules();
    if (auto* role = modules ? modules->find<RoleManager>() : nullptr) {
        CurrencyBar::unlisten<&BaseFullScreenViewT::onFsCoinChangeHandler>(role->getRoleVo(), getCurrencyTypeList(),
                                                                           this);
    }
    if (auto* unlock = modules ? modules->find<ModuleOpenManager>() : nullptr) {
        unlock->removeEventListener<&BaseFullScreenViewT::onFunctionOpenHandler>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    }
}

// The dictionary passed here is the one `onFsCoinChangeHandler` later uses to refresh the item of
// a changed currency.
void BaseFullScreenViewT::onAddCurrencyItemHandler(int index, const std::shared_ptr<engine::Widget>& item) {
    CurrencyBar::fillAt(*this, getCurrencyTypeList(), index, item, mCurrencyItemDic,
                        [this](ShopConst::CurrencyType type) { onClickAddCurrencyHandler(type); });
}

void BaseFullScreenViewT::onFsCoinChangeHandler(const CurrencyChangeRecord& record) {
    CurrencyBar::refreshIn(mCurrencyItemDic, record.type);
}

void BaseFullScreenViewT::onClickAddCurrencyHandler(ShopConst::CurrencyType type) { ShopConst::jumpByType(type); }

void BaseFullScreenViewT::setTitle(const std::string& name) {
    mImgViewTitle->loadTexture(URLManager::getViewTitleURL(name));
    // The picture takes its image's size before the help button is placed, because the button's x
    // comes from that width. A picture at x 50 with width 200 puts the button at 270.
    mImgViewTitle->sizeToImage();
    mBtnQs->setPosition({mImgViewTitle->getPositionX() + mImgViewTitle->getSize().width + 20, mBtnQs->getPositionY()});
}

// One button with two roles: in the close state it closes the window, in the return state it runs
// `doReturnAction` and the window stays open.
void BaseFullScreenViewT::onBtnCloseClicked() {
    playSound("ui_button");
    if (mIsCloseBtnState) {
        clearTabViewSelectData();
        close();
    } else {
        // The state is set before the action, so an override of `doReturnAction` that asks for the
        // return state again has the last word.
        setCloseBtnState(true);
        doReturnAction();
    }
}

void BaseFullScreenViewT::clearTabViewSelectData() {
    // The cast gives null when no page is open or the page is not an `ITabPage`; then there is
    // nothing to clear.
    if (auto* page = dynamic_cast<ITabPage*>(getNowTabShowView())) {
        page->clearSelectData();
    }
}

void BaseFullScreenViewT::onBtnQsClicked() {
    std::vector<std::string> texts = getQsList();
    if (!texts.empty()) {
        TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, mBtnQs, texts);
    }
}

void BaseFullScreenViewT::onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button) {
    // Makes `setTab` drop the old sub-tab selection, so that a newly clicked tab starts at its
    // first sub-tab.
    mForceResetSubTab = true;
    setTab(button->getParamInt("type"));
    playSound(button->hasParam("audio") ? button->getParamString("audio") : std::string(kDefaultTabAudio));
}

// Scrolls by the least amount: a tab above the view is brought to its upper edge, one below to its
// lower edge, and a tab fully in view causes no scrolling.
void BaseFullScreenViewT::correctionLvTab(bool animated) {
    if (!mNowSelectTabBtn) {
        return;
    }
    // The index counts rows of the list, which holds the shown tabs, so it can differ from the
    // position in `mTabBtnList`. A tab that is not in the list has no index and is left alone.
    std::optional<size_t> at = mLvFsTab->getIndex(mNowSelectTabBtn.get());
    if (!at) {
        return;
    }
    const double k = static_cast<double>(*at);
    const double h = mTemplateTabBtn->getSize().height;
    // From the second row on, each row starts 2 less than a full height after the one before: with
    // h 100, rows 0 to 3 start at 0, 100, 198 and 296. With the offset at 0 and 350 visible, row 3
    // ends at 396, so the list scrolls to 46.
    const double top = *at == 0 ? 0 : k * h - 2 * (k - 1);
    const engine::Vector2 offset = mLvFsTab->getScrollOffset();
    const double visible = mLvFsTab->getVisibleHeight();
    if (top < offset.y) {
        mLvFsTab->scrollTo({offset.x, top}, animated);
    } else if (top + h > offset.y + visible) {
        mLvFsTab->scrollTo({offset.x, top + h - visible}, animated);
    }
}

// Without a type nothing is looked up: the page closes, the old tab loses its selected look and no
// tab is current afterwards.
void BaseFullScreenViewT::setTab(std::optional<int64_t> type, const ViewArgs& args) {
    std::shared_ptr<engine::Button> target;
    if (type) {
        target = pickTab(*type);
        // The tab is already current and no reset was asked for, so its page stays. New arguments
        // are still handed on through `showTabShowView`.
        if (!mForceResetTab && target == mNowSelectTabBtn) {
            if (!args.none()) {
                showTabShowView(args);
            }
            return;
        }
        // Done before the new tab is filled in: with no sub-tab selected, the loop below picks the
        // new tab's first entry.
        if (mForceResetSubTab) {
            setSubTab(std::nullopt);
        }
    }
    // Clearing comes before closing, because it reaches the page through `getNowTabShowView`.
    clearTabViewSelectData();
    closeTabShowView();
    if (mNowSelectTabBtn) {
        setTabLook(mNowSelectTabBtn, false);
    }
    mNowSelectTabBtn = target;
    if (mNowSelectTabBtn) {
        setTabLook(mNowSelectTabBtn, true);
        if (auto list = mNowSelectTabBtn->getParamObject<SubTabList>("subTypeList")) {
            mSubTabBtnArea->setVisible(true);
            // A sub-tab that is still selected, as when `active` reopens the same tab, gets its
            // page back here. Otherwise the loop selects the first entry, and `setSubTab` opens
            // the page.
            if (mNowSelectSubTabBtn) {
                showTabShowView(args);
            }
            // Walks the whole shared row, not just the tab's entries. With 4 buttons and 2
            // entries, buttons 0 and 1 are filled, while 2 and 3 lose their old data and are
            // hidden, so a lookup by type cannot find an entry of the former tab on them.
            for (size_t i = 0; i < mSubTabBtnList.size(); ++i) {
                const std::shared_ptr<engine::Button> button = mSubTabBtnList[i];
                if (i < list->size()) {
                    // Points at one entry but shares ownership of the whole list, so the entry
                    // lives as long as a button refers to it.
                    button->setParamObject("data", std::shared_ptr<SubTabEntry>(list, &(*list)[i]));
                    childOf<engine::Label>(*button, "btnLab")->setText((*list)[i].viewTitle);
                    // The button's data must be set first, because `setSubTab` finds its button by
                    // the type in that data.
                    if (!mNowSelectSubTabBtn && i == 0) {
                        setSubTab((*list)[0].type);
                    }
                } else {
                    button->removeParam("data");
                }
                button->setVisible(i < list->size());
                ThingTipIcon::hide(button);
            }
            // Runs after the loop, when the buttons carry the new entries and their badges are
            // off, so badges shown from this hook land on the right sub-tabs.
            checkSubTabThingTip();
        } else {
            mSubTabBtnArea->setVisible(false);
            showTabShowView(args);
        }
        correctionLvTab(true);
        mForceResetTab = false;
    }
    updateTabLineShowState();
}

void BaseFullScreenViewT::onClickSubTabBtnHandler(const std::shared_ptr<engine::Button>& button) {
    auto data = button->getParamObject<SubTabEntry>("data");
    if (!data) {
        return;
    }
    // Clicking the sub-tab that is already selected therefore closes its page and opens it again.
    mForceResetSubTab = true;
    setSubTab(data->type);
}

// Closes the page, takes the selected look off the old button and, if there is a new one, marks it
// and opens its page. No type, or a type that no button carries, leaves no sub-tab selected.
void BaseFullScreenViewT::setSubTab(std::optional<int64_t> subType, const ViewArgs& args) {
    std::shared_ptr<engine::Button> target;
    if (subType) {
        target = getSubTabBtnByType(*subType);
        // A sub-tab that may not be selected is logged and replaced by the first button in the
        // row.
        if (!checkSubTabBtnIsShow(*subType)) {
            log_error(kLockedTabError);
            target = mSubTabBtnList.empty() ? nullptr : mSubTabBtnList.front();
        }
        if (!mForceResetSubTab && target == mNowSelectSubTabBtn) {
            return;
        }
    }
    clearTabViewSelectData();
    closeTabShowView();
    if (mNowSelectSubTabBtn) {
        mNowSelectSubTabBtn->setState(0);
        childOf(*mNowSelectSubTabBtn, "imgSelect")->setVisible(false);
        Color::setLabelColor(*childOf<engine::Label>(*mNowSelectSubTabBtn, "btnLab"), kSubTabNormalColour);
    }
    mNowSelectSubTabBtn = target;
    if (mNowSelectSubTabBtn) {
        mNowSelectSubTabBtn->setState(1);
        childOf(*mNowSelectSubTabBtn, "imgSelect")->setVisible(true);
        Color::setLabelColor(*childOf<engine::Label>(*mNowSelectSubTabBtn, "btnLab"), kSubTabSelectedColour);
        showTabShowView(args);
        // The flag is used up by a selection, not by a clearing: after `setTab` clears the
        // sub-tab, it is still set when the first entry is selected.
        mForceResetSubTab = false;
    }
}

// Searches the data `setTab` last put on the row, so it finds the sub-tabs of the latest tab that
// had a list; types belonging to other tabs give null. The badge methods do nothing in that case.
std::shared_ptr<engine::Button> BaseFullScreenViewT::getSubTabBtnByType(int64_t subType) const {
    for (const auto& button : mSubTabBtnList) {
        auto data = button->getParamObject<SubTabEntry>("data");
        if (data && data->type == subType) {
            return button;
        }
    }
    return nullptr;
}

void BaseFullScreenViewT::showTabThingTip(int64_t type, double, double, const BadgeValue& num) {
    if (auto button = TabButtons::find(mTabBtnDic, type)) {
        ThingTipIcon::show(button, kTabBadgePos.x, kTabBadgePos.y, num);
    }
}

void BaseFullScreenViewT::showSubTabThingTip(int64_t subType, const BadgeValue& num) {
    if (auto button = getSubTabBtnByType(subType)) {
        // Measured from the right edge, so the badge follows the button's width: a width of 130
        // puts it at x 121.
        ThingTipIcon::show(button, button->getSize().width - kSubTabBadgeInset, kSubTabBadgeY, num);
    }
}

void BaseFullScreenViewT::hideSubTabThingTip(int64_t subType) {
    if (auto button = getSubTabBtnByType(subType)) {
        ThingTipIcon::hide(button);
    }
}

std::optional<int64_t> BaseFullScreenViewT::getNowSubTabType() const {
    auto data = mNowSelectSubTabBtn ? mNowSelectSubTabBtn->getParamObject<SubTabEntry>("data") : nullptr;
    if (!data) {
        return std::nullopt;
    }
    return data->type;
}

bool BaseFullScreenViewT::getIsShowSubTab() const {
    return mNowSelectTabBtn && mNowSelectTabBtn->getParamObject<SubTabList>("subTypeList") != nullptr;
}

const std::vector<SubTabEntry>& BaseFullScreenViewT::getSubTabBtnList() const {
    static const SubTabList kNone;
    auto list = mNowSelectTabBtn ? mNowSelectTabBtn->getParamObject<SubTabList>("subTypeList") : nullptr;
    // The button's parameter holds the list for the window's life.
    return list ? *list : kNone;
}

// Opens the page for the current selection and then sets the title. An empty name opens nothing,
// yet the title is still refreshed.
void BaseFullScreenViewT::showTabShowView(const ViewArgs& args) {
    const std::string name = getNeedShowViewName();
    if (!name.empty()) {
        if (ITabPage* tab = mTabPage.open(app().game().ui(), *this, name, args)) {
            // The page gets its arguments before its tab and sub-tab types, and empty arguments
            // are not passed. Without a current tab the type is 0.
            if (!args.none()) {
                tab->setParam(args);
            }
            tab->setShowType(getNowTabType().value_or(0));
            tab->setShowSubType(getNowSubTabType());
        }
    }
    std::optional<std::string> title;
    // Asks whichever page is current now, so the title follows the page; a page without a title
    // falls back to the window's default.
    if (auto* tab = dynamic_cast<ITabPage*>(getNowTabShowView())) {
        title = tab->getViewTitle();
    }
    setTitle(title ? *title : getDefaultViewTitle());
}

// The tab's own view name comes first, then the one in the selected sub-tab's data. If neither
// exists the result is empty, and `showTabShowView` opens no page.
std::string BaseFullScreenViewT::getNeedShowViewName() const {
    if (mNowSelectTabBtn && mNowSelectTabBtn->hasParam("viewName")) {
        return mNowSelectTabBtn->getParamString("viewName");
    }
    if (mNowSelectSubTabBtn) {
        auto data = mNowSelectSubTabBtn->getParamObject<SubTabEntry>("data");
        if (data && data->viewName) {
            return *data->viewName;
        }
    }
    return {};
}

void BaseFullScreenViewT::onFunctionOpenHandler(const std::vector<int64_t>&) { updateTabBtnShowState(); }

// Builds the column again from `mTabBtnList`, so the shown tabs keep their entry order when one
// opens later. For example, if B of A, B, C was hidden, the list goes from A, C to A, B, C.
void BaseFullScreenViewT::updateTabBtnShowState() {
    if (getTabBtnList().empty()) {
        return;
    }
    mLvFsTab->removeAllItems();
    for (const auto& button : mTabBtnList) {
        const bool shown = checkTabBtnIsShow(button->getParamInt("type"));
        button->setVisible(shown);
        if (shown) {
            mLvFsTab->pushBackItem(button);
        } else {
            // A hidden button is kept under the tab area, outside the list, so it takes no row
            // there.
            mTabBtnArea->addChild(button);
        }
    }
    updateTabLineShowState();
    if (mNowSelectTabBtn) {
        // Runs the choice of tab again for the current type. If it gives the same button and no
        // reset is pending, `setTab` returns early and the open page stays.
        setTab(mNowSelectTabBtn->getParamInt("type"));
    }
}

void BaseFullScreenViewT::updateTabLineShowState() { updateTabLines(mTabBtnList, mNowSelectTabBtn.get()); }

void BaseFullScreenViewT::updateTabLines(const std::vector<std::shared_ptr<engine::Button>>& buttons,
                                         const engine::Button* current) {
    bool skip = false;
    bool metShown = false;
    // Counts down safely with an unsigned index, since the test comes before the decrement. With A
    // to E all shown and C current, E loses its line as the lowest, C and B lose theirs around the
    // selection, and A and D keep theirs.
    for (size_t i = buttons.size(); i-- > 0;) {
        const engine::Button& button = *buttons[i];
        if (skip) {
            skip = false;
            continue;
        }
        engine::Widget::Ptr line = childOf(button, "imgBottomLine");
        line->setVisible(true);
        if (button.isVisible() && !metShown) {
            metShown = true;
            line->setVisible(false);
        }
        if (&button == current) {
            line->setVisible(false);
            if (i > 0) {
                childOf(*buttons[i - 1], "imgBottomLine")->setVisible(false);
                // Without the skip, the next pass would turn the line of the button before the
                // current one on again.
                skip = true;
            }
        }
    }
}

// Switches between close and return with an effect. The flag changes at once; the picture is
// hidden during the effect and comes back through `updateCloseBtnState` on completion.
void BaseFullScreenViewT::setCloseBtnState(bool closeState) {
    if (closeState == mIsCloseBtnState) {
        return;
    }
    mIsCloseBtnState = closeState;
    // The old completion is dropped before its effect is disposed of, so it cannot bring the
    // picture back during the next change.
    mCloseBtnEffectDone = {};
    ModulesDefine* modules = liveModules();
    auto* effects = modules ? modules->find<UIEffectManager>() : nullptr;
    if (mCloseBtnEffect && effects) {
        effects->dispose(mCloseBtnEffect);
    }
    mCloseBtnEffect.reset();
    // Without the effect manager the new state is kept but the picture is not touched here.
    if (!effects) {
        return;
    }
    mCloseBtnEffect = effects->play(closeState ? kReturnToCloseEffect : kCloseToReturnEffect, mBtnClose);
    mCloseBtnEffect->setPosition(kCloseEffectPos);
    mImgClose->setVisible(false);
    if (auto* effect = dynamic_cast<engine::EffectWidget*>(mCloseBtnEffect.get())) {
        mCloseBtnEffectDone = effect->onCompleted([this] { updateCloseBtnState(); });
    }
}

// Ends the change at once: the picture is chosen from the current flag, and an effect still held
// is disposed of. It serves both the effect's completion and `deactive`.
void BaseFullScreenViewT::updateCloseBtnState() {
    mImgClose->setVisible(true);
    mImgClose->loadTexture(mIsCloseBtnState ? kCloseImage : kReturnImage);
    mCloseBtnEffectDone = {};
    ModulesDefine* modules = liveModules();
    if (auto* effects = modules ? modules->find<UIEffectManager>() : nullptr; effects && mCloseBtnEffect) {
        effects->dispose(mCloseBtnEffect);
    }
    mCloseBtnEffect.reset();
}

void BaseFullScreenViewT::close() {
    // The page is a child of this window, so it is closed before the base closes the window
    // itself.
    if (!getTabBtnList().empty()) {
        closeTabShowView();
    }
    app().modules().get<MainUIManager>().setGemPos(std::nullopt);
    TabWindowBase::close();
}
