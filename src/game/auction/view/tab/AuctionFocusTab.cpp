/*
 * Turns a category, a sub type and two filters into a list of item template ids and shows it in a
 * grid that reuses its widgets. A selection or filter change updates the state first and then
 * rebuilds the list, after which the grid asks for rows through its enter and leave events. With
 * the All type the list is the player's focus list and the filters play no part. A click on a
 * row's box only sends a request; the manager's change event later brings the new state back to
 * the boxes. Hiding the tab clears most of the selection but keeps the big type.
 */
#include "game/auction/view/tab/AuctionFocusTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/model/AuctionManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {

namespace C = AuctionConst;

// Read from the role at each call, so a level gained while the tab exists counts at the next use.
int roleZsLv() { return int(app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel()); }

bool auctionFocusTabContains(const std::vector<int64_t>& list, int value) {
    return std::find(list.begin(), list.end(), int64_t(value)) != list.end();
}

} // namespace

AuctionFocusTab::AuctionFocusTab(const ViewInit& init) : View(init) {}

// Members are destroyed in reverse order of declaration, so mGrid would go before mRows. Clearing
// here gives the item cells back while the grid is still held.
AuctionFocusTab::~AuctionFocusTab() { mRows.clear(); }

void AuctionFocusTab::configUI() {
    mGrid = getWidget<engine::GridView>("gvList");
    mNoArea = getWidget("noArea");
    mBtnColor = getWidget("btnColor");
    mBtnLevel = getWidget("btnLevel");
    mColumn.build(getWidget("bigTypeArea"), getWidget("btnBigTypeTemplate"), getWidget("subTypeArea"),
                  getWidget("btnSubTypeTemplate"));
    mMenu.build(getWidget("conditionMenu"));
}

// Opens on the focus list if it has entries, otherwise on the first real category with the level
// filter preset to the role's own level.
void AuctionFocusTab::active(const ViewArgs& args) {
    View::active(args);
    if (!service<AuctionManager>().getFocusList().empty()) {
        selectBigItem(C::AuctionTypeAll, false);
    } else {
        const std::vector<engine::Widget::Ptr>& buttons = mColumn.getBigButtons();
        // Button 0 is the one for the focus list, so button 1 is the first category; with no
        // category the selection stays as it was.
        if (buttons.size() > 1) {
            selectBigItem(int(buttons[1]->getParamInt("type")), false);
        }
        // Also a level the category does not list.
        setZsLv(roleZsLv());
    }
    getWidget<engine::ScrollView>("bigTypeArea")->jumpToTop();
    // Needed even after selectBigItem: that call rebuilds nothing when the big type is the one
    // kept from the last showing, and setting the level does not rebuild the list either.
    updateShowList(true);
}

// Emptying the filters, rather than setting them to All, makes the next setColor or setZsLv count
// as a change and redraw the labels.
bool AuctionFocusTab::deactive() {
    const bool was = View::deactive();
    mMenu.reset();
    // The big type stays; its button, the sub type and the filters go.
    mBigSelected = false;
    mSubType.reset();
    mNowConditionColor.reset();
    mNowConditionZsLv.reset();
    mColumn.show(std::nullopt, std::nullopt);
    mRows.clear();
    // Assigning an empty connection drops the old one, so the grid no longer hands rows to a
    // hidden tab.
    mEnter = engine::ScopedConnection();
    mLeave = engine::ScopedConnection();
    return was;
}

void AuctionFocusTab::clearCache() {
    mRows.clear();
}

void AuctionFocusTab::bindAllEvents() {
    View::bindAllEvents();
    mColumn.bind(
        *this, [this](int bigType) { selectBigItem(bigType, true); },
        [this](int subType) {
            playSound("ui_xuanzhong");
            selectSubItem(subType);
        });
    mMenu.bind(*this, [this](AuctionConditionMenu::Kind kind, int value) { onChooseCondition(kind, value); });
    bindEvent(mBtnColor, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { openMenu(AuctionConditionMenu::Kind::Colour); });
    bindEvent(mBtnLevel, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { openMenu(AuctionConditionMenu::Kind::Level); });
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter,
                            [this](const engine::WidgetEvent& e) { onItemEnter(e.index, e.item); });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e.item); });
}

void AuctionFocusTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<AuctionManager>().addEventListener<&AuctionFocusTab::onFocusListChangeHandler>(AuctionManager::LocalEvent::FOCUS_LIST_CHANGE,
                                                                         this);
}

// May run when the context or the manager is already gone, so both are looked up without being
// demanded; if either is absent there is nothing to unregister from.
void AuctionFocusTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (AuctionManager* m = modules ? modules->find<AuctionManager>() : nullptr) {
        m->removeEventListener<&AuctionFocusTab::onFocusListChangeHandler>(AuctionManager::LocalEvent::FOCUS_LIST_CHANGE,
                                                                           this);
    }
}

// Handles three cases: a new type, the open type again, which collapses it, and a collapsed type
// again, which reopens it. For example, clicking type 2 three times opens it, collapses it and
// opens it with the same sub type and list. The click flag only decides whether a sound plays.
void AuctionFocusTab::selectBigItem(int bigType, bool click) {
    const bool again = mBigSelected && mBigType == bigType;
    if (click) {
        playSound(again ? "ui_shouhui" : "ui_zhankai");
    }
    if (again) {
        // The focus list has no sub types to fold away, so it stays selected.
        if (bigType == C::AuctionTypeAll) {
            return;
        }
        // Collapsed: the big type, the sub type, the filters and the list stay.
        mBigSelected = false;
        mColumn.show(std::nullopt, mSubType);
        return;
    }
    const bool changed = mBigType != bigType;
    mBigSelected = true;
    mBigType = bigType;
    // A sub type belongs to its big type, so it is dropped only when the type really changes;
    // reopening keeps it.
    if (changed) {
        mSubType.reset();
        if (bigType == C::AuctionTypeAll) {
            mSubType = C::AuctionTypeAll;
            updateShowList(true);
        }
    }
    // Must come before the sub type is chosen, because that choice queries the list and needs
    // filters the new category offers.
    updateConditionList();
    // An empty sub type means a new category or a tab shown again; the first listed sub type is
    // taken.
    if (bigType != C::AuctionTypeAll && !mSubType) {
        const std::map<int, std::vector<int>> subs = service<AuctionManager>().getTabTypeList();
        if (auto it = subs.find(bigType); it != subs.end() && !it->second.empty()) {
            selectSubItem(it->second.front());
        }
    }
    // Drawn once more at the end, since selectSubItem is skipped when the sub type was kept.
    mColumn.show(mBigType, mSubType);
}

void AuctionFocusTab::selectSubItem(int subType) {
    if (mSubType == subType) {
        return;
    }
    mSubType = subType;
    // While the category is collapsed no button may be marked, hence the empty big type.
    mColumn.show(mBigSelected ? mBigType : std::nullopt, mSubType);
    updateShowList(true);
}

// Shows the filter buttons that fit the category and resets a filter it does not offer. If colour
// 4 is chosen and the new category lists 1, 2 and 3, the colour falls back to All; if it lists 4,
// the choice is kept. A category without a condition row resets both. An empty filter is left
// empty and is read as All.
void AuctionFocusTab::updateConditionList() {
    const int big = mBigType.value_or(C::AuctionTypeAll);
    const std::optional<AuctionManager::Condition> row = service<AuctionManager>().getConditionByBigType(big);
    const bool watchList = big == C::AuctionTypeAll;
    mBtnColor->setVisible(!watchList);
    mBtnLevel->setVisible(!watchList && row && !row->zhuansheng.empty());
    if (watchList) {
        setColor(C::AuctionTypeAll);
        setZsLv(C::AuctionTypeAll);
        return;
    }
    if (mNowConditionColor && *mNowConditionColor != C::AuctionTypeAll &&
        (!row || !auctionFocusTabContains(row->color, *mNowConditionColor))) {
        setColor(C::AuctionTypeAll);
    }
    if (mNowConditionZsLv && *mNowConditionZsLv != C::AuctionTypeAll &&
        (!row || !auctionFocusTabContains(row->zhuansheng, *mNowConditionZsLv))) {
        setZsLv(C::AuctionTypeAll);
    }
}

// Stores the choice and redraws the labels, but does not rebuild the list; the caller does that
// once all its changes are made.
void AuctionFocusTab::setColor(int colour) {
    if (mNowConditionColor == colour) {
        return;
    }
    mNowConditionColor = colour;
    updateConditionLabels();
}

void AuctionFocusTab::setZsLv(int level) {
    if (mNowConditionZsLv == level) {
        return;
    }
    mNowConditionZsLv = level;
    updateConditionLabels();
}

void AuctionFocusTab::updateConditionLabels() { mMenu.drawButtons(*this, mNowConditionColor, mNowConditionZsLv); }

void AuctionFocusTab::openMenu(AuctionConditionMenu::Kind kind) {
    const std::optional<AuctionManager::Condition> row =
        service<AuctionManager>().getConditionByBigType(mBigType.value_or(C::AuctionTypeAll));
    const bool colour = kind == AuctionConditionMenu::Kind::Colour;
    const std::vector<int64_t> none;
    // An unset filter is marked as All in the menu.
    const int current = (colour ? mNowConditionColor : mNowConditionZsLv).value_or(C::AuctionTypeAll);
    // Without a condition row the menu gets no values and offers just the All entry it adds
    // itself.
    mMenu.open(*this, kind, row ? (colour ? row->color : row->zhuansheng) : none, current, roleZsLv());
}

void AuctionFocusTab::onChooseCondition(AuctionConditionMenu::Kind kind, int value) {
    if (kind == AuctionConditionMenu::Kind::Colour) {
        setColor(value);
    } else {
        setZsLv(value);
    }
    // The list is rebuilt even when the value was already chosen, which also takes it back to the
    // top.
    updateShowList(true);
    mMenu.close(*this);
    playSound("ui_button");
}

// The new list has to be in place before the grid reloads, because onItemEnter finds each row's
// item by its index in mShowList. The flag is false where the scroll position should survive, as
// when an entry of the focus list changes.
void AuctionFocusTab::updateShowList(bool jumpToTop) {
    const int big = mBigType.value_or(C::AuctionTypeAll);
    const bool watchList = big == C::AuctionTypeAll;
    if (watchList) {
        mShowList = service<AuctionManager>().getFocusList();
    } else {
        mShowList = service<AuctionManager>().getTidListByType(big, mSubType.value_or(C::AuctionTypeAll),
                                             mNowConditionZsLv.value_or(C::AuctionTypeAll),
                                             mNowConditionColor.value_or(C::AuctionTypeAll));
    }
    getWidget<engine::Label>("labGvNoList")->setText(LanguageUtil::getLanguage(watchList ? kNoFocusText : kNoItemText));
    mNoArea->setVisible(mShowList.empty());
    // The old rows give their item cells back before the grid hands its widgets out again for
    // other items.
    mRows.clear();
    mGrid->setItemCount(mShowList.size());
    if (jumpToTop) {
        mGrid->jumpToTop();
    }
    mGrid->reloadData();
}

void AuctionFocusTab::onItemEnter(int index, const engine::Widget::Ptr& widget) {
    // An index outside the present list is ignored, so mShowList is never read past its end.
    if (!widget || index < 0 || size_t(index) >= mShowList.size()) {
        return;
    }
    fillRow(mRows.enter(size_t(index), widget), widget, mShowList[size_t(index)]);
}

void AuctionFocusTab::onItemLeave(const engine::Widget::Ptr& widget) {
    if (widget) {
        mRows.leave(widget);
    }
}

// Rewrites everything the widget shows, as it may have shown another item before. An id without
// item data leaves the name and access texts empty and takes the colour for 0.
void AuctionFocusTab::fillRow(Row& row, const engine::Widget::Ptr& widget, int64_t tid) {
    bool fresh = false;
    PropsGrid& cell = row.cell.take(app(), widget->seek<engine::Widget>("iconArea"), fresh);
    row.tid = tid;
    const PropsBaseVo* props = app().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
    cell.setDataByPropsBaseVo(props);
    auto name = widget->seek<engine::Label>("labName");
    name->setText(props ? std::string(props->getName()) : std::string());
    Color::setLabelColor(*name, Color::getPropsColorStr(props ? props->getColor() : 0));
    widget->seek<engine::Label>("labAccess")
        ->setText(props ? std::string(props->getGetDes()) : std::string());
    auto box = widget->seek<engine::CheckBox>("cbFocus");
    box->setSelected(service<AuctionManager>().checkPropsWasFocus(tid));
    // The row's own child holds the handler: no owning pointer back to the row.
    const std::weak_ptr<engine::Widget> shown = widget;
    // Storing the new connection drops the former one, so a reused widget answers only for its
    // present id.
    row.box = box->connect(engine::WidgetEvents::Clicked, [this, shown, tid](const engine::WidgetEvent&) {
        if (auto w = shown.lock()) {
            onClickFocus(w, tid);
        }
    });
}

void AuctionFocusTab::onClickFocus(const engine::Widget::Ptr& widget, int64_t tid) {
    auto box = widget->seek<engine::CheckBox>("cbFocus");
    // The box has flipped to the wish; it shows the change only when the model takes it.
    const bool wish = box->isSelected();
    // For an unticked box the click makes the wish true; the box is set back to unticked and the
    // event carries true. The tick returns through onFocusListChangeHandler.
    box->setSelected(!wish);
    app().globalEvents().dispatchEvent(Event::AUCTION_FOCUS, tid, wish);
}

// In the focus list a change adds or removes rows, so the list is rebuilt in place. In a category
// the rows stay the same and just the boxes in view are marked anew; the others are set when they
// enter.
void AuctionFocusTab::onFocusListChangeHandler() {
    if (mBigType.value_or(C::AuctionTypeAll) == C::AuctionTypeAll) {
        updateShowList(false);
        return;
    }
    mRows.forEachVisible([](const engine::Widget::Ptr& widget, Row& row) {
        widget->seek<engine::CheckBox>("cbFocus")->setSelected(service<AuctionManager>().checkPropsWasFocus(row.tid));
    });
}

void AuctionFocusTab::playSound(std::string_view id) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}
