/*
 * Shows the role's own listings beside the items it can auction, and requests that a chosen
 * listing be taken down. The listings come from AuctionManager; the items come from BagManager and
 * PetEquipManager, filtered by career into mBagShowDataList. Model events reload a grid, which
 * then hands its widgets to the enter handlers to be filled by position. The selection and the
 * waiting put-up effect are remembered by listing id, so they survive a reload. The guide part
 * points at a bag cell and at the window's close button, and is told when the first cell is filled
 * or leaves.
 */
#include "game/auction/view/tab/AuctionSellingTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/model/vo/AuctionBaseVo.h"
#include "game/auction/model/vo/AuctionVo.h"
#include "game/bag/model/BagManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/model/GuideManager.h"
#include "game/message/Message.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/props/BagUpdateRecord.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/LivethingConst.h"
#include "game/tip/TipsConst.h"

namespace {

namespace C = AuctionConst;
// Parameter name under which each tab button carries its career; configUI writes it, and clicks,
// highlighting and getBagTabBtn read it.
constexpr const char* kCareer = "career";

int64_t auctionSellingTabNow() { return app().gameManager().getClientTime(); }

bool sellingGuideRuns() {
    return app().modules().get<GuideManager>().getCurrentGuideTid() == GuideConst::GuideType::AuctionSelling;
}

} // namespace

// The guide targets are functions because the widgets need not exist yet at construction; each is
// looked up when it is asked for.
AuctionSellingTab::AuctionSellingTab(const ViewInit& init)
    : View(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::AuctionSelling},
                                                .step = GuideConst::GuideStep::Three,
                                                .target = [this] { return firstBagCell(); },
                                                .direction = GuideConst::DirectionType::Right},
                         GuideParticipant::Step{.guides = {GuideConst::GuideType::AuctionSelling},
                                                .step = GuideConst::GuideStep::Five,
                                                .target = [this] { return windowCloseButton(); },
                                                .direction = GuideConst::DirectionType::Right}}) {}

AuctionSellingTab::~AuctionSellingTab() = default;

void AuctionSellingTab::configUI() {
    mGvSelling = getWidget<engine::GridView>("gvSelling");
    mGvBag = getWidget<engine::GridView>("gvBag");
    mNoSellingArea = getWidget("noSellingArea");
    // The template itself stays hidden and only serves for cloning, position and size.
    const engine::Widget::Ptr model = getWidget("btnBagTabTemplate");
    model->setVisible(false);
    const std::vector<int> careers = C::getSellBagTabList();
    for (size_t i = 0; i < careers.size(); ++i) {
        engine::Widget::Ptr button = model->clone();
        button->setName("btnBagTab" + std::to_string(careers[i]));
        button->setParam(kCareer, int64_t(careers[i]));
        // Tabs stand side by side from the template's place: with a width of 100 and an x of 20,
        // the third (i = 2) sits at 220.
        button->setPosition(
            {model->getPosition().x + model->getSize().width * double(i), model->getPosition().y});
        button->setVisible(true);
        const std::string_view name = LivethingConst::getCareerName(careers[i]);
        // A career without a name gets the text for all types.
        button->seek<engine::Label>("labName")->setText(name.empty() ? C::getTypeAllStr() : std::string(name));
        // Uses the same parent as the template, so the position computed from it holds for the
        // clone.
        model->getParentPtr()->addChild(button);
        mBagTabBtnList.push_back(button);
    }
}

void AuctionSellingTab::active(const ViewArgs& args) {
    View::active(args);
    updateSellingList();
    // The first showing selects All, which also fills the bag. Later ones keep the filter and must
    // refresh directly, since selectBagTab returns early for an unchanged career.
    if (!mNowSelectBagTab) {
        selectBagTab(LivethingConst::Career::All);
    } else {
        updateBagList();
    }
    // Comes last, after both grids were reloaded, because its first target is a bag cell.
    mGuidePart.onActive();
}

bool AuctionSellingTab::deactive() {
    const bool was = View::deactive();
    mGuidePart.onDeactive();
    // The career filter stays for the next showing.
    mLastSelectSellingId.clear();
    // An effect still waiting for its row is dropped, or it could play at a later showing.
    mReadyEffectId.clear();
    mSellingShowItemList.clear();
    mBagCells.clear();
    mSellingEnter = engine::ScopedConnection();
    mSellingLeave = engine::ScopedConnection();
    mBagEnter = engine::ScopedConnection();
    mBagLeave = engine::ScopedConnection();
    return was;
}

void AuctionSellingTab::clearCache() {
    mSellingShowItemList.clear();
    mBagCells.clear();
}

void AuctionSellingTab::bindAllEvents() {
    View::bindAllEvents();
    for (const engine::Widget::Ptr& button : mBagTabBtnList) {
        // A plain pointer keeps the button from owning a handler that owns the button;
        // mBagTabBtnList keeps it alive.
        const engine::Widget* raw = button.get();
        bindEvent(button, engine::WidgetEvents::Clicked,
                  [this, raw](const engine::WidgetEvent&) { selectBagTab(int(raw->getParamInt(kCareer))); });
    }
    mSellingEnter = mGvSelling->connect(engine::WidgetEvents::ItemEnter,
                                        [this](const engine::WidgetEvent& e) { onSellingEnter(e.index, e.item); });
    mSellingLeave =
        mGvSelling->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onSellingLeave(e.item); });
    mBagEnter =
        mGvBag->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onBagEnter(e.index, e.item); });
    mBagLeave = mGvBag->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onBagLeave(e.item); });
}

void AuctionSellingTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&AuctionSellingTab::onPutUpSuccessHandler>(Event::AUCTION_PUT_UP_SUCCESS);
    // A listener added directly to a manager needs its counterpart in removeAllGlobalEventHandler;
    // the event above has none there, as it is registered through the view.
    service<AuctionManager>().addEventListener<&AuctionSellingTab::onMyListChangeHandler>(AuctionManager::LocalEvent::MY_LIST_CHANGE, this);
    BagManager& bag = app().modules().get<BagManager>();
    bag.addEventListener<&AuctionSellingTab::onBagInitHandler>(BagManager::EventName::INIT_COMPLETE, this);
    bag.addEventListener<&AuctionSellingTab::onBagUpdateHandler>(BagManager::EventName::UPDATE_COMPLETE, this);
    app().modules().get<PetEquipManager>().addEventListener<&AuctionSellingTab::onPetBagUpdateHandler>(
        PetEquipManager::LocalEvent::UPDATE_BAG, this);
}

void AuctionSellingTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    // Without modules there is nothing left to detach from; below, a missing manager is skipped
    // while the others are still handled.
    if (!modules) {
        return;
    }
    if (AuctionManager* m = modules->find<AuctionManager>()) {
        m->removeEventListener<&AuctionSellingTab::onMyListChangeHandler>(AuctionManager::LocalEvent::MY_LIST_CHANGE,
                                                                          this);
    }
    if (BagManager* bag = modules->find<BagManager>()) {
        bag->removeEventListener<&AuctionSellingTab::onBagInitHandler>(BagManager::EventName::INIT_COMPLETE, this);
        bag->removeEventListener<&AuctionSellingTab::onBagUpdateHandler>(BagManager::EventName::UPDATE_COMPLETE, this);
    }
    if (PetEquipManager* pets = modules->find<PetEquipManager>()) {
        pets->removeEventListener<&AuctionSellingTab::onPetBagUpdateHandler>(PetEquipManager::LocalEvent::UPDATE_BAG,
                                                                             this);
    }
}

size_t AuctionSellingTab::getBagRowCount(size_t items) {
    // Rounds up to whole rows and adds a spare one, but never goes under kMinBagRows. If
    // kBagColumns were 5, 11 items would take (11 + 4) / 5 = 3 rows, and the spare makes 4; no
    // items give 1 before the minimum applies.
    return std::max(kMinBagRows, (items + kBagColumns - 1) / kBagColumns + 1);
}

engine::Widget::Ptr AuctionSellingTab::getSellingRowAt(size_t index) const { return mSellingShowItemList.at(index); }

engine::Widget::Ptr AuctionSellingTab::getBagCellAt(size_t index) const { return mBagCells.at(index); }

engine::Widget::Ptr AuctionSellingTab::getBagTabBtn(int career) const {
    for (const engine::Widget::Ptr& button : mBagTabBtnList) {
        if (button->getParamInt(kCareer) == career) {
            return button;
        }
    }
    return nullptr;
}

// The role's listings.

void AuctionSellingTab::updateSellingList() {
    const size_t count = service<AuctionManager>().getMyDataListByType(C::MsgMyDataType::Selling).size();
    mNoSellingArea->setVisible(count == 0);
    mSellingShowItemList.clear();
    mGvSelling->setItemCount(count);
    mGvSelling->reloadData();
}

void AuctionSellingTab::onSellingEnter(int index, const engine::Widget::Ptr& widget) {
    const AuctionManager::ListingList& list = service<AuctionManager>().getMyDataListByType(C::MsgMyDataType::Selling);
    if (!widget || index < 0 || size_t(index) >= list.size()) {
        return;
    }
    fillSellingRow(mSellingShowItemList.enter(size_t(index), widget), widget, list[size_t(index)]);
}

void AuctionSellingTab::onSellingLeave(const engine::Widget::Ptr& widget) {
    if (widget) {
        mSellingShowItemList.leave(widget);
    }
}

void AuctionSellingTab::fillSellingRow(SellingRow& row, const engine::Widget::Ptr& widget,
                                       const std::shared_ptr<AuctionVo>& data) {
    bool fresh = false;
    PropsGrid& cell = row.cell.take(app(), widget->seek<engine::Widget>("iconArea"), fresh);
    // The row shares the listing, so onSelectSelling can compare its id without asking the
    // manager.
    row.data = data;
    const AuctionBaseVo& base = data->getBaseVo();
    cell.setIsShowEquipCom(true);
    cell.setDataByPropsBaseVo(base.getPropsBaseVo(), data->getNum());
    auto name = widget->seek<engine::Label>("labName");
    name->setText(std::string(base.getName()));
    Color::setLabelColor(*name, Color::getPropsColorStr(base.getColor()));
    // The seller sees the digits, to pass them on.
    auto password = widget->seek<engine::Label>("labPassword");
    password->setVisible(data->getHasPassword());
    password->setText(data->getPassword());
    // Placed right after the name, so it must follow the name's setText: a name at x 40 and 120
    // wide puts it at 160.
    password->setPosition({name->getPosition().x + name->getContentSize().width, password->getPosition().y});
    widget->seek<engine::Label>("labBidPrice")
        ->setText(data->getHasBidder() ? std::to_string(data->getNowPrice()) : LanguageUtil::getLanguage(kNoBidText));
    widget->seek<engine::Label>("labBuyNowPrice")
        ->setText(data->getBuyNowPrice() > 0 ? std::to_string(data->getBuyNowPrice())
                                              : LanguageUtil::getLanguage(kNoBuyNowText));
    widget->seek<engine::Widget>("imgBidMark")->setVisible(data->getHasBidder());
    // A reused widget may still show another listing's selection, so it is set either way.
    drawSelection(widget, data->getId() == mLastSelectSellingId);
    const std::string id = data->getId();
    // Assigning replaces the connection made for the listing shown earlier, so a click selects the
    // present one.
    row.select = widget->connect(engine::WidgetEvents::Clicked, [this, id](const engine::WidgetEvent&) { onSelectSelling(id); });
    row.down = widget->seek<engine::Widget>("btnDown")->connect(engine::WidgetEvents::Clicked,
                                                                [this, data](const engine::WidgetEvent&) { onClickDown(data); });
    // The id is cleared before playing, so the effect runs once even if the row is filled again.
    // Until a row with that id is filled, it stays waiting.
    if (!mReadyEffectId.empty() && id == mReadyEffectId) {
        mReadyEffectId.clear();
        app().modules().get<UIEffectManager>().play(kPutUpEffect, widget->seek<engine::Widget>("iconArea"));
    }
}

// The take-down button shows only on the selected row, so a listing has to be selected first.
void AuctionSellingTab::drawSelection(const engine::Widget::Ptr& widget, bool selected) {
    widget->seek<engine::Widget>("imgSelect")->setVisible(selected);
    widget->seek<engine::Widget>("btnDown")->setVisible(selected);
}

void AuctionSellingTab::onSelectSelling(const std::string& id) {
    // A second click keeps the selection; it is not a toggle.
    if (id == mLastSelectSellingId) {
        return;
    }
    mLastSelectSellingId = id;
    // Redrawing the rows in view is enough, as the others compare ids when they are filled.
    mSellingShowItemList.forEachVisible([this, &id](const engine::Widget::Ptr& widget, SellingRow& row) {
        drawSelection(widget, row.data && row.data->getId() == id);
    });
}

void AuctionSellingTab::onClickDown(const std::shared_ptr<AuctionVo>& data) {
    // The bidder is checked at the click, on the shared listing, not on the state the row was
    // drawn with.
    if (data->getHasBidder()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kHasBidText));
        return;
    }
    // The row goes when the server deletes the listing.
    app().globalEvents().dispatchEvent(Event::AUCTION_UNLOAD, data->getId());
}

void AuctionSellingTab::onMyListChangeHandler(const int& type) {
    if (type == C::MsgMyDataType::Selling) {
        updateSellingList();
    }
}

void AuctionSellingTab::onPutUpSuccessHandler(const std::string& id) {
    // Set before the reload so that the refilled row can match it. If the listing is not in the
    // list yet, the id waits for a later reload.
    mReadyEffectId = id;
    mGvSelling->jumpToBottom();
    // The cells in view are filled again: the new listing's plays its effect once it shows.
    mSellingShowItemList.clear();
    mGvSelling->reloadData();
}

// The bag grid.

void AuctionSellingTab::selectBagTab(int career) {
    if (mNowSelectBagTab == career) {
        return;
    }
    // Set first because updateBagList takes the filter from it.
    mNowSelectBagTab = career;
    for (const engine::Widget::Ptr& button : mBagTabBtnList) {
        button->seek<engine::Widget>("imgSelect")->setVisible(button->getParamInt(kCareer) == career);
    }
    updateBagList();
}

void AuctionSellingTab::updateBagList() {
    const int career = mNowSelectBagTab.value_or(LivethingConst::Career::All);
    const bool all = career == LivethingConst::Career::All;
    const int64_t t = auctionSellingTabNow();
    mBagShowDataList.clear();
    for (const auto& [id, item] : app().modules().get<BagManager>().getData()) {
        if (item->getIsCanAuction(t) && (all || item->getJob() == career)) {
            mBagShowDataList.push_back(item);
        }
    }
    // Only the bag items are sorted. Pet equipment is appended afterwards in its own order, and
    // just under All, since it is not matched against a career.
    std::stable_sort(mBagShowDataList.begin(), mBagShowDataList.end(), &BagManager::sortPropList);
    if (all) {
        for (const std::shared_ptr<const PropsVo>& item : app().modules().get<PetEquipManager>().getBagList()) {
            if (item && item->getIsCanAuction(t)) {
                mBagShowDataList.push_back(item);
            }
        }
    }
    mBagCells.clear();
    // The grid gets whole rows, so positions past the data are empty cells, which onBagEnter
    // handles.
    mGvBag->setItemCount(getBagRowCount(mBagShowDataList.size()) * kBagColumns);
    mGvBag->reloadData();
}

void AuctionSellingTab::onBagEnter(int index, const engine::Widget::Ptr& widget) {
    if (!widget || index < 0) {
        return;
    }
    const size_t i = size_t(index);
    // Entered before the range check, so an empty cell counts as in view and can be left like the
    // others.
    PropsGrid::CellRef& ref = mBagCells.enter(i, widget).cell;
    if (i >= mBagShowDataList.size()) {
        // A reused widget may still hold the item cell of an earlier position.
        ref.giveBack();
        return;
    }
    bool fresh = false;
    PropsGrid& cell = ref.take(app(), widget->seek<engine::Widget>("iconArea"), fresh);
    cell.setIsShowEquipCom(true);
    cell.setDataByPropsVo(mBagShowDataList[i], TipsConst::PropsTipsSource::Auction);
    // The guide step needs a filled first cell to point at, so the guide part is asked to check
    // once that is done.
    if (i == 0 && sellingGuideRuns()) {
        mGuidePart.check();
    }
}

void AuctionSellingTab::onBagLeave(const engine::Widget::Ptr& widget) {
    if (!widget) {
        return;
    }
    // Tested before the cell is taken out below, since afterwards position 0 would no longer lead
    // to this widget.
    if (getBagCellAt(0) == widget && sellingGuideRuns()) {
        mGuidePart.cellDropped();
    }
    mBagCells.leave(widget);
}

void AuctionSellingTab::onBagInitHandler() { updateBagList(); }

void AuctionSellingTab::onPetBagUpdateHandler() { updateBagList(); }

void AuctionSellingTab::onBagUpdateHandler(const BagUpdateRecord& changes) {
    const int64_t t = auctionSellingTabNow();
    // True when a list holds an item that can be auctioned now; null entries are skipped.
    const auto any = [t](const std::vector<std::shared_ptr<const PropsVo>>& list) {
        return std::any_of(list.begin(), list.end(), [t](const auto& item) { return item && item->getIsCanAuction(t); });
    };
    // An item shown that can no longer be put up (bound since) must leave the grid as well.
    const bool shownChanged = std::any_of(changes.update_list.begin(), changes.update_list.end(), [this](const auto& item) {
        return item && std::any_of(mBagShowDataList.begin(), mBagShowDataList.end(),
                                   [&](const auto& shown) { return shown->getId() == item->getId(); });
    });
    // Rebuilding reloads the whole grid, so it is skipped for unrelated changes, such as one added
    // item that cannot be auctioned.
    if (shownChanged || any(changes.add_list) || any(changes.update_list) || any(changes.del_list)) {
        updateBagList();
    }
}

std::shared_ptr<engine::Widget> AuctionSellingTab::firstBagCell() const {
    const auto& visible = mBagCells.visible();
    return visible.empty() ? nullptr : visible.begin()->second->seek<engine::Widget>("iconArea");
}

std::shared_ptr<engine::Widget> AuctionSellingTab::windowCloseButton() const {
    View* window = getParent();
    // Null when the tab has no parent window or that window has no UI.
    return window && window->getUI() ? window->getUI()->seek<engine::Widget>("btnClose") : nullptr;
}
