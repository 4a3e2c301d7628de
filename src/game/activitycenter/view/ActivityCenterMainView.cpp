/*
 * Runs the activity centre window: one tab view at a time, a currency bar and the red point on the
 * first tab button. mShowType holds the name of the open tab view and decides whether onClickOpen
 * has anything to do. The bar's items are collected in mCurrencyItemDic as the list fills them, so
 * that a later currency change can refresh the right one. Red point updates come from the
 * ActivityCenterManager event.
 */
#include "game/activitycenter/view/ActivityCenterMainView.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/ListView.h"
#include "game/activitycenter/consts/ActivityCenterConst.h"
#include "game/activitycenter/model/ActivityCenterManager.h"
#include "game/base/view/CurrencyBar.h"
#include "game/common/ThingTipIcon.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/shop/model/ShopManager.h"

namespace {
constexpr double kRedX = 100;
constexpr double kRedY = 10;
} // namespace

const std::vector<ShopConst::CurrencyType>& ActivityCenterMainView::getCurrencyTypeList() {
    // The order matters: a list item's index is looked up here, so item 0 is gold and item 1 the
    // tavrin coin. The same list serves for listening and unlistening.
    static const std::vector<ShopConst::CurrencyType> kList{ShopConst::CurrencyType::Gold,
                                                            ShopConst::CurrencyType::TavrinCoin};
    return kList;
}

void ActivityCenterMainView::configUI() {
    View::configUI();
    getWidget("btnTab2")->setVisible(false);
    mListCurrency = getWidget<engine::ListView>("listCurrency");
    mListCurrency->setVisible(!getCurrencyTypeList().empty());
}

void ActivityCenterMainView::active(const ViewArgs& args) {
    View::active(args);
    // Must come before onClickOpen below, which would return early if the old name were still
    // stored.
    mShowType.reset();
    // Cleared before the list is rebuilt, because filling stores the new items here; clearing
    // afterwards could drop them.
    mCurrencyItemDic.clear();
    mListCurrency->setItemCount(getCurrencyTypeList().size());
    mListCurrency->resetItems();
    onClickOpen(ActivityCenterConst::TabType::One);
    app().modules().get<ShopManager>().setShopTabType(1);
    onRefreshRedPoint();
}

bool ActivityCenterMainView::deactive() {
    mShowType.reset();
    return View::deactive();
}

void ActivityCenterMainView::bindAllEvents() {
    View::bindAllEvents();
    mCurrencyFill = mListCurrency->connect(engine::WidgetEvents::ItemFilled, [this](const engine::WidgetEvent& e) {
        onAddCurrencyItemHandler(e.index, e.item);
    });
    bindEvent(getWidget("btnTab1"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onClickOpen(ActivityCenterConst::TabType::One); });
    bindEvent(getWidget("btnTab2"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onClickOpen(ActivityCenterConst::TabType::Two); });
    // The manager closes the tab view with its parent.
    bindEvent(getWidget("btnCloseUI"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { app().game().ui().close(kModuleName); });
}

void ActivityCenterMainView::unbindAllEvents() {
    View::unbindAllEvents();
    // Assigning an empty connection releases the fill handler, whose lambda holds this view's
    // pointer.
    mCurrencyFill = {};
}

void ActivityCenterMainView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    app().modules().get<ActivityCenterManager>().addEventListener<&ActivityCenterMainView::onRefreshRedPoint>(
        ActivityCenterManager::LocalEvent::UPDATE_REDPOINTS, this);
    CurrencyBar::listen<&ActivityCenterMainView::onFsCoinChangeHandler>(
        app().modules().get<RoleManager>().getRoleVo(), getCurrencyTypeList(), this);
}

void ActivityCenterMainView::removeAllGlobalEventHandler() {
    // The modules, or a single manager, may already be gone at teardown, so each is checked before
    // its listener is removed.
    if (ModulesDefine* m = liveModules()) {
        if (auto* manager = m->find<ActivityCenterManager>()) {
            manager->removeEventListener<&ActivityCenterMainView::onRefreshRedPoint>(
                ActivityCenterManager::LocalEvent::UPDATE_REDPOINTS, this);
        }
        if (auto* role = m->find<RoleManager>()) {
            CurrencyBar::unlisten<&ActivityCenterMainView::onFsCoinChangeHandler>(role->getRoleVo(),
                                                                                getCurrencyTypeList(), this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void ActivityCenterMainView::onClickOpen(const TabDescriptor& tab) {
    const std::string name(tab.viewName);
    // The comparison is by view name, not tab number: both TabType descriptors name the same view,
    // so switching between them changes nothing.
    if (mShowType == name) {
        return;
    }
    UI& ui = app().game().ui();
    // The previous tab view is closed first, so two tabs are never left open together. After a
    // reset there is no name and nothing to close.
    if (mShowType) {
        ui.close(*mShowType);
    }
    ui.open(name, this);
    mShowType = name;
}

// The tavrin coin's icon, the second, becomes the target of the currency fly effect there.
void ActivityCenterMainView::onAddCurrencyItemHandler(int index, const std::shared_ptr<engine::Widget>& item) {
    const auto& types = getCurrencyTypeList();
    if (index < 0 || static_cast<size_t>(index) >= types.size()) {
        return;
    }
    const ShopConst::CurrencyType type = types[static_cast<size_t>(index)];
    // The callback captures type by value because it runs on a later click, when this function's
    // locals no longer exist.
    CurrencyBar::fill(*this, item, type, [type] { ShopConst::jumpByType(type); }, "btnAdd");
    mCurrencyItemDic[type] = item;
}

void ActivityCenterMainView::onFsCoinChangeHandler(const CurrencyChangeRecord& record) {
    // A change for a currency whose item has not been filled yet is skipped; that item gets its
    // content when it is filled.
    if (auto it = mCurrencyItemDic.find(record.type); it != mCurrencyItemDic.end()) {
        CurrencyBar::refresh(*it->second, record.type);
    }
}

void ActivityCenterMainView::onRefreshRedPoint() {
    // Runs on activation as well as on the event, so a state that arrived while the window was
    // closed is shown too.
    if (app().modules().get<ActivityCenterManager>().showRedPoint()) {
        ThingTipIcon::show(getWidget("btnTab1"), kRedX, kRedY);
    } else {
        ThingTipIcon::hide(getWidget("btnTab1"));
    }
}
