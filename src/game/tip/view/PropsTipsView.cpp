/*
 * Shows one item's details with a row of action buttons, and gives subclasses a place to add their
 * own part. showItem is the centre: it clears what the previous item left, checks that the new one
 * is still in its store, fills the labels, calls showDetail, lays out the buttons and subscribes
 * to store updates last. mItem and mSource are the shared state that decides which buttons show
 * and what they act on. Handlers that close the tip copy what they need from mItem first, since
 * deactive drops it.
 */
#include "game/tip/view/PropsTipsView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UISystem.h"
#include "game/debug/model/DebugManager.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipHooks.h"

namespace {

namespace Source = TipsConst::PropsTipsSource;

// The button row, in its order.
constexpr const char* kButtons[] = {"btnUse", "btnBatchUse", "btnPutIn", "btnTakeOut", "btnAccess", "btnChat"};
constexpr double kButtonStep = 76;

// Can be null; each caller here tests it, and then the single hook it wants, before the call.
TipHooks* hooks() { return app().modules().find<TipHooks>(); }
bool isLookOnly(int source) { return source == Source::JustLook || source == Source::JustLookHaveCom; }

} // namespace

void PropsTipsView::configUI() {
    TipsBaseView::configUI();
    mIconCon = getWidget("iconCon");
    mLabName = getWidget<engine::Label>("labName");
    mLabCount = getWidget<engine::Label>("labCount");
    mLabLv = getWidget<engine::Label>("labLv");
    mRlblDes = getWidget<engine::RichLabel>("rlblDes");
    // mButtons follows the order of kButtons. The event bindings, the table in layoutButtons and
    // the anchor of the batch-use pad all pick buttons by index, so a new or moved button means
    // changing them together.
    for (const char* name : kButtons) {
        mButtons.push_back(getWidget<engine::Button>(name));
    }
    // Touchable in its layout: a touch on the put-up panel is not one beside the tip.
    mSellArea = getWidget("sellPanelArea");
    mSellArea->setVisible(false);
}

bool PropsTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    // The callback behind this hold captures the view, so the hold must not outlast the showing.
    mUpdateHold.reset();
    mSellPanel.reset();
    mSellArea->setVisible(false);
    // Found through its slot: a cell whose pool went first (at shutdown) is not touched.
    if (PropsGrid* cell = getCell()) {
        cell->cache();
    }
    mItem.reset();
    return was;
}

bool PropsTipsView::isStillHeld(const PropsVo& item) {
    if (item.getId() == 0 || item.getBagType() == 0) {
        return true; // a template's or another player's record: no store holds it
    }
    TipHooks* h = hooks();
    // Without a lookup hook the item counts as held and the tip stays usable; only a lookup that
    // returns null means it is gone.
    return !h || !h->findHeldProps || h->findHeldProps(item.getBagType(), item.getId()) != nullptr;
}

std::shared_ptr<const PropsVo> PropsTipsView::itemOf(const TipsConst::NormalPropsData& data) {
    // A held item wins over the template id. With neither, or with an id the catalogue does not
    // know, the result is null and showItem shows nothing.
    if (data.item || data.tid == 0) {
        return data.item;
    }
    PropsManager* catalogue = PropsManager::find();
    const PropsBaseVo* base = catalogue ? catalogue->getPropsBaseVoByTid(data.tid) : nullptr;
    if (!base) {
        return nullptr;
    }
    auto made = std::make_shared<PropsVo>();
    made->setBaseData(*base);
    return made;
}

bool PropsTipsView::showItem(Shown shown) {
    // Cleared before the new item is judged, so that a refused item leaves no subscription or
    // put-up panel of the one before.
    mUpdateHold.reset();
    mSellPanel.reset();
    mSellArea->setVisible(false);
    mItem = std::move(shown.item);
    mSource = shown.source;
    mAccessAllowed = shown.isShowAccessBtn;
    mLinkedRecord = shown.isLinkedRecord;
    // A linked record skips the store check: its id and bag type are another player's, and looking
    // them up here would make it seem gone.
    if (!mItem || (!mLinkedRecord && !isStillHeld(*mItem))) {
        mItem.reset();
        return false;
    }
    const PropsVo& item = *mItem;
    // The GM console offers a stack of the item looked at last.
    if (DebugManager* debug = DebugManager::find(AppContext::current())) {
        debug->setLastCheckPropsTid(item.getTid());
    }
    PropsGrid& cell = PropsGrid::getItem(mIconCon);
    cell.setTouchEnabled(false);
    // The cell gets a number only for more than one: a count of 5 passes 5, a count of 1 passes
    // none.
    cell.setDataByPropsBaseVo(item.getBaseVo(), item.getCount() > 1 ? std::optional<int64_t>(item.getCount())
                                                                      : std::nullopt);
    mLabName->setText(std::string(item.getName()));
    mLabName->setTextColor(Color::convertToColor(item.getColorStrForLabel()));
    mLabCount->setText("数量：" + numberToText(item.getCount()));
    const int64_t need = item.getMinLv();
    mLabLv->setVisible(need > 0);
    mLabLv->setText("需要等级：" + numberToText(need));
    const RoleManager* role = app().modules().find<RoleManager>();
    // Level 29 against a need of 30 turns the line red, level 30 leaves it white. Without a role
    // manager it stays white.
    const bool short_ = role && role->getRoleBaseVo().getLevel() < need;
    mLabLv->setTextColor(Color::convertToColor(short_ ? "#ff0000" : "#ffffff"));
    const PropsBaseVo* base = item.getBaseVo();
    mRlblDes->setText(base ? std::string(base->getDes()) : std::string());
    showDetail(item);
    layoutButtons();
    showSellPanel();
    // Subscribes only for items that an update can close. For a linked record, or one without an
    // id or bag type, there is no store to watch.
    if (TipHooks* h = hooks();
        h && h->onPropsUpdate && !mLinkedRecord && item.getId() != 0 && item.getBagType() != 0) {
        mUpdateHold = h->onPropsUpdate([this] { onStoresUpdate(); });
    }
    return true;
}

void PropsTipsView::bindAllEvents() {
    TipsBaseView::bindAllEvents();
    bindEvent<&PropsTipsView::onClickUseHandler>(mButtons[0], engine::WidgetEvents::Clicked);
    bindEvent<&PropsTipsView::onClickBatchUseHandler>(mButtons[1], engine::WidgetEvents::Clicked);
    bindEvent<&PropsTipsView::onClickPutInHandler>(mButtons[2], engine::WidgetEvents::Clicked);
    bindEvent<&PropsTipsView::onClickTakeOutHandler>(mButtons[3], engine::WidgetEvents::Clicked);
    bindEvent<&PropsTipsView::onClickAccessBtnHandler>(mButtons[4], engine::WidgetEvents::Clicked);
    bindEvent<&PropsTipsView::onClickChatHandler>(mButtons[5], engine::WidgetEvents::Clicked);
}

void PropsTipsView::layoutButtons() {
    const PropsVo* item = mItem.get();
    const PropsBaseVo* base = item ? item->getBaseVo() : nullptr;
    TipHooks* h = hooks();
    const bool ordinary = item && item->getIsNormalProps();
    const bool fromBag = mSource == Source::Bag;
    // One entry per button, in the order of kButtons. The ordinary flag already implies an item,
    // which is why the batch test can read it directly. A bag stack of 5 ordinary batch items
    // offers use and batch use; a single one offers only use.
    const bool shown[] = {
        fromBag && ordinary,
        fromBag && ordinary && item->getBatch() && item->getCount() > 1,
        fromBag && item && item->getId() != 0 && app().game().ui().isOpened("BagWarehouseTab"),
        mSource == Source::Warehouse && item && item->getId() != 0,
        !isLookOnly(mSource) && mAccessAllowed && base && !base->getAccess().empty(),
        mSource == Source::Chat && item && h && h->showInChat,
    };
    double x = 10;
    for (size_t i = 0; i < mButtons.size(); ++i) {
        mButtons[i]->setVisible(shown[i]);
        // Only shown buttons advance x, so the row has no gaps: if just use and access show, they
        // stand at 10 and 86.
        if (shown[i]) {
            mButtons[i]->setPosition(x, mButtons[i]->getPositionY());
            x += kButtonStep;
        }
    }
}

void PropsTipsView::showSellPanel() {
    TipHooks* h = hooks();
    if (mSource == Source::Auction && h && h->makeSellPanel) {
        // The hook may return null for an item that cannot be put up; the area then stays hidden.
        mSellPanel = h->makeSellPanel(mSellArea, mItem);
    }
    mSellArea->setVisible(mSellPanel != nullptr);
}

void PropsTipsView::onPlaced() {
    if (mSellArea->isVisible()) {
        placeBeside(*mSellArea, false);
    }
}

void PropsTipsView::placeBeside(engine::Widget& part, bool leftFirst) const {
    const engine::Rect panel = getPanelScreenRect();
    // In the panel's own units.
    const double own = getPanel()->getSize().width;
    // Screen size of one panel unit: a panel 400 units wide that covers 600 on screen gives 1.5,
    // so a part of 200 units needs 300 of free screen. A panel of zero width falls back to 1
    // instead of dividing by zero.
    const double scale = own > 0 ? panel.width / own : 1;
    const double width = part.getSize().width;
    const bool roomLeft = panel.x - width * scale >= 0;
    const bool roomRight = panel.getMaxX() + width * scale <= app().engine().uiSystem().getScreenSize().width;
    // Only the preferred side is tested, so with room on neither side the part goes to the other
    // one.
    const bool left = leftFirst ? roomLeft : !roomRight;
    part.setAnchorPoint({0, 0});
    // Minus its own width makes the part end where the panel begins; the panel's width makes it
    // begin where the panel ends.
    part.setPosition(left ? -width : own, 0);
}

PropsGrid* PropsTipsView::getCell() const { return PropsGrid::findItem(*mIconCon); }

std::vector<std::string> PropsTipsView::getShownButtons() const {
    std::vector<std::string> names;
    for (const auto& button : mButtons) {
        if (button->isVisible()) {
            names.push_back(button->getName());
        }
    }
    return names;
}

void PropsTipsView::setIsShowAccessBtn(bool show) {
    // Holds until the next showItem, which sets the flag from its own data.
    mAccessAllowed = show;
    if (mItem) {
        layoutButtons();
    }
}

void PropsTipsView::setIsShowAccessArea(bool show, bool open) {
    setIsShowAccessBtn(show);
    if (show && open) {
        onClickAccessBtnHandler();
    }
}

void PropsTipsView::onClickAccessBtnHandler() {
    const PropsBaseVo* base = mItem ? mItem->getBaseVo() : nullptr;
    const std::vector<int64_t> access = base ? base->getAccess() : std::vector<int64_t>{};
    if (!access.empty()) {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{access.front()});
    }
}

void PropsTipsView::onStoresUpdate() {
    if (mItem && !isStillHeld(*mItem)) {
        close();
    }
}

void PropsTipsView::onClickUseHandler() {
    // Read before close(), because deactive resets mItem.
    const int64_t id = mItem ? mItem->getId() : 0;
    close();
    app().globalEvents().dispatchEvent(Event::USE_PROPS_BY_ID, id, int64_t(1));
}

void PropsTipsView::onClickBatchUseHandler() {
    if (!mItem) {
        return;
    }
    const int64_t id = mItem->getId();
    TipsConst::NumberKeyboradData pad;
    pad.min = 1;
    // The pad clamps to this range: for a stack of 20, a typed 50 uses 20 and an empty field uses
    // 1.
    pad.max = mItem->getCount();
    // Captures the id by value and not the view, because the callback runs when the pad is
    // confirmed and this tip may be closed by then.
    pad.onChoose = [id](int64_t count) {
        AppContext::current().globalEvents().dispatchEvent(Event::USE_PROPS_BY_ID, id, count);
    };
    // The pad takes the tip's place.
    TipsHelper::showTips(TipsConst::TipsType::NumberKeyborad, mButtons[1], std::move(pad));
}

void PropsTipsView::onClickPutInHandler() {
    // This copy keeps the item alive past close(); taking out and showing in chat do the same.
    std::shared_ptr<const PropsVo> item = mItem;
    close();
    app().modules().get<PropsManager>().moveProps(std::move(item), PropsConst::BagType::BAG_TYPE_WAREHOUSE);
}

void PropsTipsView::onClickTakeOutHandler() {
    std::shared_ptr<const PropsVo> item = mItem;
    close();
    app().modules().get<PropsManager>().moveProps(std::move(item), PropsConst::BagType::BAG_TYPE_BAG);
}

void PropsTipsView::onClickChatHandler() {
    std::shared_ptr<const PropsVo> item = mItem;
    close();
    if (TipHooks* h = hooks(); h && h->showInChat && item) {
        h->showInChat(item);
    }
}
