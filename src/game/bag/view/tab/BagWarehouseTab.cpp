/*
 * Shows the bag and the warehouse as two grids under one shared filter, and moves an item to the
 * other store by a gesture on its cell. Each half is a Side that joins a grid to its list, its
 * cells in view, one pending highlight and the store its items move to, so the cell code serves
 * both. Activation fills filter, counts, lists and mode; store events then patch the lists and
 * rebuild the touched cells; deactivation empties this again. Positions in `visible` and
 * `highlight` count from one, list indices from zero.
 */
#include "game/bag/view/tab/BagWarehouseTab.h"

#include <algorithm>
#include <set>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/WareHouseManager.h"
#include "game/bag/view/BagView.h"
#include "game/bag/view/tab/BagExchangeFollow.h"
#include "game/bag/view/tab/BagPageButtons.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"

namespace {

constexpr int64_t kBagWarehouseTabCountPrefix = 60000;
constexpr int64_t kTidyDone = 60002;

} // namespace

void BagWarehouseTab::configUI() {
    mWarehouseArea = getWidget("warehouseArea");
    mImgWarehouseIcon = getWidget("imgWarehouseIcon");
    mLabWarehouseSize = getWidget<engine::Label>("labWarehouseSize");
    mBtnWarehouseTidy = getWidget<engine::Button>("btnWarehouseTidy");
    getWidget("midArea");
    mCbModeLongTouch = getWidget<engine::CheckBox>("cbModeLongTouch");
    mCbModeOneClick = getWidget<engine::CheckBox>("cbModeOneClick");
    mBagArea = getWidget("bagArea");
    mImgBagIcon = getWidget("imgBagIcon");
    mLabBagSize = getWidget<engine::Label>("labBagSize");
    mTemplateBagTypeItem = getWidget<engine::Button>("templateBagTypeItem");
    mBtnExchangeCoin = getWidget<engine::Button>("btnExchangeCoin");
    mBtnDevour = getWidget<engine::Button>("btnDevour");
    mTemplatePropsItem = getWidget("templatePropsItem");
    // Both templates serve just as sources for clones and stay hidden; the clones are set visible
    // where they are made.
    mTemplatePropsItem->setVisible(false);
    mTemplateBagTypeItem->setVisible(false);
    // The tap's sound comes from onClickWarehouseTidyBtnHandler, so the button's own audio is
    // switched off.
    mBtnWarehouseTidy->setParam("audio_enable", int64_t(0));
    // The texts beside the boxes take taps too; bindAllEvents gives them the same handler as their
    // box.
    mCbModeLongTouch->seek<engine::Widget>("cbLab")->setTouchEnabled(true);
    mCbModeOneClick->seek<engine::Widget>("cbLab")->setTouchEnabled(true);

    mBagSide.grid = getWidget<engine::GridView>("gvBag");
    // The Side points at the member list, so a refresh must assign into that same member.
    // buildCell then reads the new content without the pointer being set again.
    mBagSide.list = &mBagList;
    mBagSide.tipsSource = TipsConst::PropsTipsSource::Bag;
    // Each side names the other store as the target, which moveCallback hands to PropsManager.
    mBagSide.moveTo = PropsConst::BagType::BAG_TYPE_WAREHOUSE;
    mWarehouseSide.grid = getWidget<engine::GridView>("gvWarehouse");
    mWarehouseSide.list = &mWarehouseList;
    mWarehouseSide.tipsSource = TipsConst::PropsTipsSource::Warehouse;
    mWarehouseSide.moveTo = PropsConst::BagType::BAG_TYPE_BAG;
    for (Side* side : {&mBagSide, &mWarehouseSide}) {
        auto model = mTemplatePropsItem->clone();
        model->setVisible(true);
        side->grid->setItemModel(model);
        side->grid->setAutoScrollSpeed(kAutoScrollSpeed);
        // The grids end just above the exchange button.
        side->grid->setSize(
            {side->grid->getSize().width, mBtnExchangeCoin->getPositionY() - side->grid->getPositionY()});
    }
    initItems();
}

// Makes one row of filter buttons per area but keeps both rows in one list. As the same types
// occur in each row, a selection lights the matching button in both, and a tap in either row
// filters both grids.
void BagWarehouseTab::initItems() {
    const std::vector<int>& types = BagConst::getWareHouseTabList();
    for (const auto& area : {mWarehouseArea, mBagArea}) {
        for (size_t i = 0; i < types.size(); ++i) {
            mTypeButtons.push_back(getBagTypeItem(area, types[i], i));
        }
    }
}

std::shared_ptr<engine::Button> BagWarehouseTab::getBagTypeItem(const std::shared_ptr<engine::Widget>& parent, int type,
                                                                size_t index) {
    auto button = std::static_pointer_cast<engine::Button>(mTemplateBagTypeItem->clone());
    button->setParam("scale_disabled", int64_t(1));
    // The type travels on the button itself: bindAllEvents reads it for the tap and
    // showTypeSelection for the look.
    button->setParam("type", int64_t(type));
    button->seek<engine::Label>("itemLab")->setText(BagConst::getTabStrByType(type));
    // Buttons stand edge to edge from the left of the area: with a template 90 wide, index 2 lands
    // at x 180.
    button->setPosition({static_cast<double>(index) * mTemplateBagTypeItem->getSize().width, 0});
    button->setVisible(true);
    parent->addChild(button);
    return button;
}

void BagWarehouseTab::active(const ViewArgs& args) {
    View::active(args);
    setData();
}

// The base class goes first and its answer is returned unchanged; resetView then empties the page,
// so that the next setData starts with no filter and no mode.
bool BagWarehouseTab::deactive() {
    bool was = View::deactive();
    resetView();
    return was;
}

void BagWarehouseTab::bindAllEvents() {
    View::bindAllEvents();
    for (const auto& button : mTypeButtons) {
        // Read once here and captured by value, so the handler does not depend on the button
        // later.
        const int type = static_cast<int>(button->getParamInt("type"));
        bindEvent(button, engine::WidgetEvents::Clicked,
                  [this, type](const engine::WidgetEvent&) { onClickBagTypeBtnHandler(type); });
    }
    bindEvent<&BagWarehouseTab::onClickWarehouseTidyBtnHandler>(mBtnWarehouseTidy, engine::WidgetEvents::Clicked);
    bindEvent<&BagWarehouseTab::onClickExchangeCoinBtnHandler>(mBtnExchangeCoin, engine::WidgetEvents::Clicked);
    bindEvent<&BagWarehouseTab::onClickDevourBtnHandler>(mBtnDevour, engine::WidgetEvents::Clicked);
    // The box named for the long touch carries Click: a tap opens the tip there.
    const int longTouchBox = PropsConst::GridTipsTriggerType::Click;
    const int oneClickBox = PropsConst::GridTipsTriggerType::LongTouch;
    for (auto [box, mode] : {std::pair{mCbModeLongTouch, longTouchBox}, std::pair{mCbModeOneClick, oneClickBox}}) {
        auto onClick = [this, mode = mode](const engine::WidgetEvent&) { onClickModeBtnHandler(mode); };
        bindEvent(box, engine::WidgetEvents::Clicked, onClick);
        bindEvent(box->seek<engine::Widget>("cbLab"), engine::WidgetEvents::Clicked, onClick);
    }
    // Cells entering and leaving the view are no player input: connected directly.
    for (Side* side : {&mBagSide, &mWarehouseSide}) {
        // The handlers keep a pointer to a Side that is a member of the tab, so these connections
        // must not outlive the tab.
        side->enter = side->grid->connect(engine::WidgetEvents::ItemEnter, [this, side](const engine::WidgetEvent& e) {
            onItemEnter(*side, e.index, e.item);
        });
        side->leave = side->grid->connect(engine::WidgetEvents::ItemLeave,
                                          [this, side](const engine::WidgetEvent& e) { onItemLeave(*side, e.item); });
    }
}

void BagWarehouseTab::unbindAllEvents() {
    View::unbindAllEvents();
    for (Side* side : {&mBagSide, &mWarehouseSide}) {
        // These two were made on the grid directly and not through bindEvent, so they are dropped
        // here by hand.
        side->enter = {};
        side->leave = {};
    }
}

void BagWarehouseTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    ModulesDefine& m = app().modules();
    BagManager& bag = m.get<BagManager>();
    bag.addEventListener<&BagWarehouseTab::onBagInitHandler>(BagBaseManager::EventName::INIT_COMPLETE, this);
    bag.addEventListener<&BagWarehouseTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    bag.addEventListener<&BagWarehouseTab::onBagSizeChangeHandler>(BagBaseManager::EventName::BAG_SIZE_CHANGE, this);
    WareHouseManager& wh = m.get<WareHouseManager>();
    wh.addEventListener<&BagWarehouseTab::onWarehouseInitHandler>(BagBaseManager::EventName::INIT_COMPLETE, this);
    wh.addEventListener<&BagWarehouseTab::onWarehouseUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    wh.addEventListener<&BagWarehouseTab::onWarehouseSizeChangeHandler>(BagBaseManager::EventName::BAG_SIZE_CHANGE,
                                                                        this);
    m.get<ModuleOpenManager>().addEventListener<&BagWarehouseTab::onModuleOpenHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
}

// Mirrors addAllGlobalEventHandler: a listener added there needs its removal here. This can run
// while the application is being torn down, so the modules and each manager are looked up with a
// null check in place of the plain get used when adding.
void BagWarehouseTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (!m) {
        return;
    }
    if (auto* bag = m->find<BagManager>()) {
        bag->removeEventListener<&BagWarehouseTab::onBagInitHandler>(BagBaseManager::EventName::INIT_COMPLETE, this);
        bag->removeEventListener<&BagWarehouseTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                       this);
        bag->removeEventListener<&BagWarehouseTab::onBagSizeChangeHandler>(BagBaseManager::EventName::BAG_SIZE_CHANGE,
                                                                           this);
    }
    if (auto* wh = m->find<WareHouseManager>()) {
        wh->removeEventListener<&BagWarehouseTab::onWarehouseInitHandler>(BagBaseManager::EventName::INIT_COMPLETE,
                                                                          this);
        wh->removeEventListener<&BagWarehouseTab::onWarehouseUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                            this);
        wh->removeEventListener<&BagWarehouseTab::onWarehouseSizeChangeHandler>(
            BagBaseManager::EventName::BAG_SIZE_CHANGE, this);
    }
    if (auto* open = m->find<ModuleOpenManager>()) {
        open->removeEventListener<&BagWarehouseTab::onModuleOpenHandler>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                         this);
    }
}

// Selecting the filter comes first, because the lists fetched by the two count updates depend on
// it. Cells that are already in view when setMode runs were built without a mode and receive it
// from the loop there. An exchange window that is already open is followed again, since resetView
// let go of it.
void BagWarehouseTab::setData() {
    selectBagType(BagConst::ViewTabType::All);
    updateBagCount();
    updateWarehouseCount();
    checkExchangeCoinBtnThingTip();
    setMode(PropsConst::GridTipsTriggerType::Click);
    if (app().game().ui().getOpenedUI("ExchangeTavrinCoinView")) {
        openExchangeView();
    }
    checkBtnShow();
}

void BagWarehouseTab::onClickBagTypeBtnHandler(int type) { selectBagType(type); }

void BagWarehouseTab::selectBagType(std::optional<int> type) {
    // A tap on the filter already chosen changes nothing, so both grids keep their scroll
    // position. An empty type never stops here, which lets resetView clear the buttons.
    if (type && type == mNowSelectBagType) {
        return;
    }
    mNowSelectBagType = type;
    BagPageButtons::showTypeSelection(mTypeButtons, type);
    // With no filter the lists are left as they are; this is the path taken while the page is
    // being put away.
    if (mNowSelectBagType) {
        updateBagList();
        updateWarehouseList();
    }
}

void BagWarehouseTab::onBagInitHandler() {
    updateBagCount();
    checkExchangeCoinBtnThingTip();
}

void BagWarehouseTab::updateBagCount() {
    // The grid has one cell per place in the bag, filled or not. A negative size is raised to zero
    // first, as the cast to size_t would turn it into a huge count.
    mBagSide.grid->setItemCount(
        static_cast<size_t>(std::max<int64_t>(0, app().modules().get<BagManager>().getBagSize())));
    updateBagList();
}

// Fetches the filtered list afresh and returns to the top. The list has to be replaced before the
// reload, because cells are built from it, and the highlight is dropped because its position may
// now belong to another item.
void BagWarehouseTab::updateBagList() {
    mBagList = app().modules().get<BagManager>().getDataByTabType(mNowSelectBagType);
    mBagSide.highlight.reset();
    mBagSide.grid->reloadData();
    mBagSide.grid->jumpToTop();
    updateBagCountTxt();
}

void BagWarehouseTab::updateCountText(engine::Label& label, engine::Widget& icon, const BagBaseManager& store) {
    label.setText(LanguageUtil::getLanguage(kBagWarehouseTabCountPrefix) + std::to_string(store.getBagDataLen()) + "/" +
                  std::to_string(store.getBagSize()));
    // Puts the icon's right edge at the label's x whatever the icon's anchor: with the label at
    // 200, an icon 40 wide and an anchor of 0.5, x becomes 180 and the icon spans 160 to 200.
    icon.setPosition(
        {label.getPositionX() - icon.getSize().width * (1 - icon.getAnchorPoint().x), icon.getPositionY()});
}

void BagWarehouseTab::updateBagCountTxt() {
    updateCountText(*mLabBagSize, *mImgBagIcon, app().modules().get<BagManager>());
}

void BagWarehouseTab::updateWarehouseCount() {
    mWarehouseSide.grid->setItemCount(
        static_cast<size_t>(std::max<int64_t>(0, app().modules().get<WareHouseManager>().getBagSize())));
    updateWarehouseList();
}

void BagWarehouseTab::updateWarehouseList() {
    mWarehouseList = app().modules().get<WareHouseManager>().getDataByTabType(mNowSelectBagType);
    mWarehouseSide.highlight.reset();
    mWarehouseSide.grid->reloadData();
    mWarehouseSide.grid->jumpToTop();
    updateWarehouseCountTxt();
}

void BagWarehouseTab::updateWarehouseCountTxt() {
    updateCountText(*mLabWarehouseSize, *mImgWarehouseIcon, app().modules().get<WareHouseManager>());
}

// Several deletions fetch the whole list again, which also jumps to the top. Up to one deletion is
// patched in place, so the player's scroll position is kept apart from the move that brings the
// changed item into view.
void BagWarehouseTab::onBagUpdateHandler(const BagUpdateRecord& param) {
    if (param.del_list.size() > 1) {
        updateBagList();
    } else {
        bool marked = false;
        std::vector<size_t> touched;
        // Walks from the end so that an erase shifts just the entries already visited. The test
        // comes before the decrement, so index 0 is still handled and an empty list gives no pass.
        for (size_t i = mBagList.size(); i-- > 0;) {
            const int64_t id = mBagList[i] ? mBagList[i]->getId() : 0;
            const bool deleted = std::any_of(param.del_list.begin(), param.del_list.end(),
                                             [&](const auto& d) { return d && d->getId() == id; });
            if (deleted) {
                mBagList.erase(mBagList.begin() + static_cast<std::ptrdiff_t>(i));
                marked = true;
                correctionJumpWarehorse(mBagSide, i);
                continue;
            }
            for (const auto& u : param.update_list) {
                if (u && u->getId() == id) {
                    mBagList[i] = u;
                    // A later assignment replaces an earlier one, so one cell plays per update.
                    // Without deletions, updates at indices 7 and 3 leave position 4 marked, and
                    // an item added afterwards takes the mark over.
                    mBagSide.highlight = i + 1;
                    touched.push_back(i + 1);
                    correctionJumpWarehorse(mBagSide, i);
                }
            }
        }
        for (const auto& added : param.add_list) {
            // An added item that the current filter excludes is not listed, though the count text
            // below still takes the store's full number.
            if (BagBaseManager::checkPropIsShowInTabType(mNowSelectBagType, added)) {
                mBagList.push_back(added);
                mBagSide.highlight = mBagList.size();
                touched.push_back(mBagList.size());
                correctionJumpWarehorse(mBagSide, mBagList.size() - 1);
            }
        }
        // An erase closes the gap and moves every later item up by one place, so the touched
        // positions are not enough and the whole grid reloads. Otherwise just the touched cells
        // are built again.
        if (marked) {
            mBagSide.grid->reloadData();
        } else {
            rebuild(mBagSide, touched);
        }
    }
    // The update may have brought or used up the coin gem, on which the red point depends.
    checkExchangeCoinBtnThingTip();
    updateBagCountTxt();
}

// Unlike the bag, the warehouse list keeps its places: a removed item leaves a null entry and the
// others do not move. From A, B, C, removing B and adding D gives A, D, C. Positions thus stay
// valid throughout, and rebuilding the touched cells is enough without a reload. The gaps last
// until the list is next fetched or an added item fills them.
void BagWarehouseTab::onWarehouseUpdateHandler(const BagUpdateRecord& param) {
    std::vector<size_t> touched;
    for (size_t i = 0; i < mWarehouseList.size(); ++i) {
        if (!mWarehouseList[i]) {
            continue;
        }
        const int64_t id = mWarehouseList[i]->getId();
        if (std::any_of(param.del_list.begin(), param.del_list.end(),
                        [&](const auto& d) { return d && d->getId() == id; })) {
            // Emptied and not erased, so that the positions collected in `touched` still fit.
            mWarehouseList[i].reset();
            touched.push_back(i + 1);
            correctionJumpWarehorse(mWarehouseSide, i);
            continue;
        }
        for (const auto& u : param.update_list) {
            if (u && u->getId() == id) {
                mWarehouseList[i] = u;
                mWarehouseSide.highlight = i + 1;
                touched.push_back(i + 1);
                correctionJumpWarehorse(mWarehouseSide, i);
            }
        }
    }
    for (const auto& added : param.add_list) {
        if (!BagBaseManager::checkPropIsShowInTabType(mNowSelectBagType, added)) {
            continue;
        }
        // The first gap is reused before the list grows, which may be the one left by a deletion
        // in this same update.
        auto hole = std::find(mWarehouseList.begin(), mWarehouseList.end(), nullptr);
        size_t at;
        if (hole != mWarehouseList.end()) {
            *hole = added;
            at = static_cast<size_t>(hole - mWarehouseList.begin());
        } else {
            mWarehouseList.push_back(added);
            at = mWarehouseList.size() - 1;
        }
        mWarehouseSide.highlight = at + 1;
        touched.push_back(at + 1);
        correctionJumpWarehorse(mWarehouseSide, at);
    }
    rebuild(mWarehouseSide, touched);
    updateWarehouseCountTxt();
}

// Scrolls just far enough to bring the row of a zero-based index fully into view, and not at all
// when it already is. With 5 columns, cells 100 high, spacing 10 and no margin, index 12 is in row
// 2, with its top at 220. In a view 300 high at offset 0 the row ends at 320, so the grid scrolls
// to 20.
void BagWarehouseTab::correctionJumpWarehorse(Side& side, size_t index) {
    engine::GridView& grid = *side.grid;
    const engine::Widget::Ptr& model = grid.getItemModel();
    if (!model) {
        return;
    }
    // At least one column, since the index is divided by this number.
    const int columns = std::max(1, grid.getColumns());
    const double cellH = model->getSize().height;
    const double rowTop = grid.getMargins().top +
                          static_cast<double>(index / static_cast<size_t>(columns)) * (cellH + grid.getSpacing().y);
    const engine::Vector2 offset = grid.getScrollOffset();
    const double visible = grid.getVisibleHeight();
    if (rowTop < offset.y) {
        grid.scrollTo({offset.x, rowTop}, true);
    } else if (rowTop + cellH > offset.y + visible) {
        grid.scrollTo({offset.x, rowTop + cellH - visible}, true);
    }
}

void BagWarehouseTab::rebuild(Side& side, const std::vector<size_t>& positions) {
    // Built after every change of the update is known, so that only the last marked cell plays.
    for (size_t position : std::set<size_t>(positions.begin(), positions.end())) {
        // Positions out of view are skipped; they are built from the current list when their cell
        // enters, and a highlight waiting on one plays then.
        if (auto it = side.visible.find(position); it != side.visible.end()) {
            buildCell(side, position, *it->second);
        }
    }
}

void BagWarehouseTab::onItemEnter(Side& side, int index, const std::shared_ptr<engine::Widget>& cell) {
    if (!cell || index < 0) {
        return;
    }
    // The grid counts cells from zero, the Side from one. The cell is recorded before it is built,
    // because buildCell takes its shared pointer from `visible`.
    const size_t position = static_cast<size_t>(index) + 1;
    side.visible[position] = cell;
    buildCell(side, position, *cell);
}

void BagWarehouseTab::buildCell(Side& side, size_t position, engine::Widget& cell) {
    const List& list = *side.list;
    // The grid has as many cells as the store has places, so positions past the list's end are
    // normal: with 30 items, position 31 gives no record and the cell is emptied, just as a null
    // entry inside the list does.
    const std::shared_ptr<const PropsVo> record = position <= list.size() ? list[position - 1] : nullptr;
    if (record) {
        std::shared_ptr<engine::Widget> shared = side.visible[position];
        PropsGrid& grid = PropsGrid::getItem(shared);
        grid.setIsShowEquipCom(true);
        grid.setIsShowAuctionIcon(true);
        grid.setOrder(1);
        grid.setDataByPropsVo(record, side.tipsSource, mMode, moveCallback(side, shared));
        // The move callback reads its record from here at the gesture, so this must be replaced
        // with each build. The param is read back as a non-const PropsVo, hence the cast.
        cell.setParamObject("data", std::const_pointer_cast<PropsVo>(record));
    } else {
        cacheItem(cell);
    }
    auto effect = cell.seek<engine::Widget>("effectView");
    // Cells are reused, so an effect left from an earlier item is hidden first. The highlight is
    // then used up by the one cell that shows it and does not play again on scrolling.
    effect->setVisible(false);
    if (side.highlight == position) {
        effect->setVisible(true);
        side.highlight.reset();
    }
}

std::function<void()> BagWarehouseTab::moveCallback(const Side& side,
                                                    const std::shared_ptr<engine::Widget>& cell) const {
    // The tab and the cell may both be gone by the gesture; the record is the one on the cell then.
    return [token = lifetimeToken(), weak = std::weak_ptr<engine::Widget>(cell), to = side.moveTo] {
        auto c = weak.lock();
        if (token.expired() || !c) {
            return;
        }
        auto record = c->getParamObject<PropsVo>("data");
        if (!record) {
            return;
        }
        if (PropsManager* props = PropsManager::find()) {
            props->moveProps(record, to);
        }
    };
}

void BagWarehouseTab::onItemLeave(Side& side, const std::shared_ptr<engine::Widget>& cell) {
    if (!cell) {
        return;
    }
    if (auto effect = cell->seek<engine::Widget>("effectView")) {
        effect->setVisible(false);
    }
    // Searched by the cell and not by position: if another cell has already taken that position,
    // its entry stays.
    for (auto it = side.visible.begin(); it != side.visible.end(); ++it) {
        if (it->second == cell) {
            side.visible.erase(it);
            break;
        }
    }
    cacheItem(*cell);
}

// Gives up the item grid, if the cell has one, and the record with it. A move callback that still
// fires on this cell then finds no record and does nothing.
void BagWarehouseTab::cacheItem(engine::Widget& cell) {
    if (PropsGrid* grid = PropsGrid::findItem(cell)) {
        grid->cache();
    }
    cell.removeParam("data");
}

void BagWarehouseTab::onClickModeBtnHandler(int mode) { setMode(mode); }

void BagWarehouseTab::setMode(int mode) {
    // The ticks are set before the early return, so a tap on the box already chosen still leaves
    // the boxes showing the current mode.
    mCbModeLongTouch->setSelected(mode == PropsConst::GridTipsTriggerType::Click);
    mCbModeOneClick->setSelected(mode == PropsConst::GridTipsTriggerType::LongTouch);
    if (mMode == mode) {
        return;
    }
    mMode = mode;
    for (Side* side : {&mBagSide, &mWarehouseSide}) {
        // Cells out of view need nothing here, as buildCell passes them the new mode when they
        // enter.
        for (auto& [position, cell] : side->visible) {
            if (PropsGrid* grid = PropsGrid::findItem(*cell)) {
                grid->setTriggerType(mode, moveCallback(*side, cell));
            }
        }
    }
}

void BagWarehouseTab::onModuleOpenHandler(const std::vector<int64_t>&) { checkExchangeCoinBtnThingTip(); }

void BagWarehouseTab::checkExchangeCoinBtnThingTip() { BagPageButtons::checkExchangeCoinTip(mBtnExchangeCoin); }

void BagWarehouseTab::checkBtnShow() { BagPageButtons::checkShow(*mBtnDevour, *mBtnExchangeCoin); }

// The message and the sound answer every tap, while the tidy event goes out at most once per
// kTidySeconds. A tap exactly kTidySeconds after the last event counts again; one before that
// leaves mLastTidyTime alone, so repeated taps do not extend the wait.
void BagWarehouseTab::onClickWarehouseTidyBtnHandler() {
    app().modules().get<Message>().show(LanguageUtil::getLanguage(kTidyDone));
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_zhengli")), 1, 1);
    const int64_t now = app().gameManager().getClientTime();
    if (now >= mLastTidyTime + kTidySeconds) {
        mLastTidyTime = now;
        app().globalEvents().dispatchEvent(Event::BAG_TIDY, PropsConst::BagType::BAG_TYPE_WAREHOUSE);
    }
}

void BagWarehouseTab::openExchangeView() { mExchangeFollow.open(); }

void BagWarehouseTab::releaseExchangeView() { mExchangeFollow.release(); }

void BagWarehouseTab::onClickDevourBtnHandler() { BagPageButtons::clickDevour(); }

void BagWarehouseTab::resetView() {
    selectBagType(std::nullopt);
    // With the mode empty, the next setData gets past the early return in setMode and applies its
    // mode to the cells.
    mMode.reset();
    releaseExchangeView();
    // A hidden page holds no item cells; the next activation binds the cells in view again.
    for (Side* side : {&mBagSide, &mWarehouseSide}) {
        for (auto& [position, cell] : side->visible) {
            // Each cell is emptied before the map lets go of it, since afterwards the tab has no
            // other way to reach the cells in view.
            cacheItem(*cell);
        }
        side->visible.clear();
        side->highlight.reset();
    }
}

void BagWarehouseTab::clearCache() {
    View::clearCache();
    // configUI fills this again through initItems; until then bindAllEvents and the selection have
    // no filter buttons to work on.
    mTypeButtons.clear();
}
