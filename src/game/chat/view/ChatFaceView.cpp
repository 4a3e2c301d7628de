/*
 * Runs the two grids of a sliding picker: a tab grid, whose selected cell decides the content, and
 * a list grid of faces or items. Opening the picker or tapping a tab leads to selectType, which
 * moves the mark and calls updateList; that empties the list, sets mListType and the data, and
 * refills it. Enter events then fill the cells from these two, and leave events release them. A
 * tap on a list cell ends in reportFace or reportProps, which raise the same event with a link
 * type and a value.
 */
#include "game/chat/view/ChatFaceView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/BagConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatConsts.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"

namespace {

using ChatConsts::FaceViewTypes;
namespace WE = engine::WidgetEvents;

constexpr const char* kFaceParam = "face";
constexpr const char* kTypeParam = "type";
constexpr const char* kTapBoundParam = "tapBound";

} // namespace

ChatFaceView::ChatFaceView(const ViewInit& init) : View(init) {}

ChatFaceView::~ChatFaceView() = default;

void ChatFaceView::configUI() {
    mShowArea = getWidget("showArea");
    mGvType = getWidget<engine::GridView>("gvType");
    mGvList = getWidget<engine::GridView>("gvList");
    mCloseArea = getWidget("closeArea");
    mTemplateFaceItem = getWidget("templateFaceItem");
    mTemplatePropsItem = getWidget("templatePropsItem");
    mTemplateFaceItem->setVisible(false);
    mTemplatePropsItem->setVisible(false);
}

void ChatFaceView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&ChatFaceView::onTypeItemEnter>(mGvType, WE::ItemEnter);
    bindEvent<&ChatFaceView::onListItemEnter>(mGvList, WE::ItemEnter);
    bindEvent<&ChatFaceView::onListItemLeave>(mGvList, WE::ItemLeave);
    bindEvent<&ChatFaceView::onClickCloseArea>(mCloseArea, WE::Clicked);
}

void ChatFaceView::active(const ViewArgs& args) {
    View::active(args);
    const engine::Widget* anchor = nullptr;
    // The anchor comes either as the first argument or in an Args; without arguments the panel
    // sits at X 0.
    if (args.has(0)) {
        anchor = args.get<engine::Widget::Ptr>(0).get();
    } else if (!args.none()) {
        anchor = args.as<Args>().anchor;
    }
    TweenLite::killTweenOf(mShowArea);
    double x = 0;
    if (anchor) {
        const double screenX = anchor->convertToScreen({0, 0}).x;
        const engine::Widget* holder = mShowArea->getParent();
        x = holder ? holder->convertFromScreen({screenX, 0}).x : screenX;
    }
    // Starts one panel height down: a panel 300 high slides from Y 300 to kShownY, -85.
    mShowArea->setPosition(x, mShowArea->getSize().height);
    TweenOptions slide;
    slide.y = kShownY;
    TweenLite::to(mShowArea, kSlideSeconds, std::move(slide));

    // The tab cells enter once; the Face cell selects itself when it does.
    const size_t types = 2;
    if (mGvType->getItemCount() != types) {
        mGvType->setItemCount(types);
    }
    // On the first opening the tab cell may not have entered yet; selectType then does nothing and
    // onTypeItemEnter makes the selection.
    selectType(ChatConsts::id(FaceViewTypes::Face));
}

bool ChatFaceView::deactive() {
    const bool was = View::deactive();
    TweenLite::killTweenOf(mShowArea);
    // With the selection kept, the next selectType of the same tab would return early and leave
    // the list unbuilt.
    selectType(std::nullopt);
    // The grids' handlers are unbound now: the item cells go back to their pool here, and the
    // next opening builds the list again.
    releaseListCells();
    return was;
}

void ChatFaceView::dtor() {
    releaseListCells();
    View::dtor();
}

void ChatFaceView::releaseListCells() {
    // The grid is null when the picker is destroyed before configUI has run.
    if (!mGvList) {
        return;
    }
    for (size_t i : mGvList->getVisibleIndices()) {
        if (const engine::Widget::Ptr cell = mGvList->getCell(i)) {
            if (PropsGrid* grid = PropsGrid::findItem(*cell)) {
                grid->cache();
            }
            cell->removeParam(kFaceParam);
        }
    }
    // With no type set, onListItemEnter ignores cells until updateList runs again.
    mListType.reset();
}

std::optional<int> ChatFaceView::getNowSelectType() const {
    if (!mNowSelectTypeItem) {
        return std::nullopt;
    }
    return static_cast<int>(mNowSelectTypeItem->getParamInt(kTypeParam));
}

void ChatFaceView::selectType(std::optional<int> type) {
    engine::Widget::Ptr cell;
    // A type whose cell has not entered changes nothing; no type leaves the cell null, which takes
    // the mark off and skips the rebuild.
    if (type) {
        auto it = mTypeItemList.find(*type);
        if (it == mTypeItemList.end()) {
            return;
        }
        cell = it->second;
    }
    if (cell == mNowSelectTypeItem) {
        return;
    }
    if (mNowSelectTypeItem) {
        if (auto mark = mNowSelectTypeItem->seekByName("imgSelect")) {
            mark->setVisible(false);
        }
    }
    mNowSelectTypeItem = cell;
    if (!cell) {
        return;
    }
    if (auto mark = cell->seekByName("imgSelect")) {
        mark->setVisible(true);
    }
    // updateList reads the type back from the selected cell, so mNowSelectTypeItem must be set
    // before this call.
    updateList();
}

void ChatFaceView::onTypeItemEnter(const engine::WidgetEvent& e) {
    const engine::Widget::Ptr& cell = e.item;
    if (!cell || e.index < 0) {
        return;
    }
    // Types count from 1 and indices from 0: index 0 is type 1, with the picture
    // chat.FaceType1.png.
    const int type = e.index + 1;
    if (auto title = cell->seek<engine::Label>("labTitle")) {
        title->setText(ChatConsts::getFaceViewTypeTitle(type));
    }
    if (auto icon = cell->seek<engine::Picture>("imgIcon")) {
        icon->loadTexture("chat.FaceType" + std::to_string(type) + ".png");
    }
    // The number and the map entry must be in place before selectType below, which looks the cell
    // up and has its number read.
    cell->setParam(kTypeParam, int64_t{type});
    bindCellTap(cell, &ChatFaceView::onTypeCellTap);
    mTypeItemList[type] = cell;
    if (!mNowSelectTypeItem) {
        if (auto mark = cell->seekByName("imgSelect")) {
            mark->setVisible(false);
        }
        if (type == FaceViewTypes::Face) {
            selectType(type);
        }
    } else if (auto mark = cell->seekByName("imgSelect")) {
        mark->setVisible(cell == mNowSelectTypeItem);
    }
}

void ChatFaceView::onTypeCellTap(const engine::Widget& cell) {
    selectType(static_cast<int>(cell.getParamInt(kTypeParam)));
}

void ChatFaceView::updateList() {
    const std::optional<int> type = getNowSelectType();
    const std::optional<ChatConsts::FaceViewSpacing> spacing =
        type ? ChatConsts::getFaceViewSpacingByType(*type) : std::nullopt;
    if (!spacing) {
        return;
    }
    // The shown cells leave first, each with what it held; then the grid takes the new form
    // empty and is filled once.
    mGvList->setItemCount(0);
    // Set before the refill below, because onListItemEnter picks the way to fill a cell by it.
    mListType = type;
    size_t count = 0;
    if (*type == FaceViewTypes::Face) {
        mNowDataList.clear();
        mGvList->setItemModel(mTemplateFaceItem);
        count = ChatConsts::CHAT_FACE_COUNT;
    } else {
        AppContext& ctx = AppContext::current();
        // Worn equipment comes first, then the bag, and a cell's index is its place in this list:
        // with 8 worn pieces, cell 8 shows the first bag item.
        mNowDataList = ctx.modules().get<RoleEquipManager>().getAllWasWearEquip();
        const BagBaseManager::ItemList bag =
            ctx.modules().get<BagManager>().getDataByTabType(BagConst::ViewTabType::All);
        mNowDataList.insert(mNowDataList.end(), bag.begin(), bag.end());
        mGvList->setItemModel(mTemplatePropsItem);
        count = mNowDataList.size();
    }
    mGvList->setColumns(spacing->perRow);
    mGvList->setMargins({spacing->marginX, spacing->marginY, spacing->marginX, spacing->marginY});
    mGvList->setSpacing({spacing->spacingX, spacing->spacingY});
    mGvList->jumpToTop();
    mGvList->setItemCount(count);
}

void ChatFaceView::onListItemEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0 || !mListType) {
        return;
    }
    if (*mListType == FaceViewTypes::Face) {
        // Face numbers start at 1, so cell 0 shows face 1.
        fillFaceCell(e.item, e.index + 1);
    } else {
        fillPropsCell(e.item, static_cast<size_t>(e.index));
    }
}

// Serves both tabs: a face cell loses its number, an item cell gives its grid back to the pool.
void ChatFaceView::onListItemLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    e.item->removeParam(kFaceParam);
    if (PropsGrid* grid = PropsGrid::findItem(*e.item)) {
        grid->cache();
    }
}

void ChatFaceView::fillFaceCell(const engine::Widget::Ptr& cell, int64_t face) {
    cell->setParam(kFaceParam, face);
    if (auto img = cell->seek<engine::Picture>("imgFace")) {
        img->loadTexture(URLManager::getChatFaceURL(std::to_string(face)));
    }
    // The tap is bound once per cell but reads the number stored above, so a cell that enters
    // again reports the face it shows now.
    bindCellTap(cell, &ChatFaceView::reportFace);
}

void ChatFaceView::fillPropsCell(const engine::Widget::Ptr& cell, size_t index) {
    PropsGrid& grid = PropsGrid::getItem(cell);
    grid.setOrder(0);
    // An index past the list gives no item; the grid is then cleared and gets no tap callback.
    std::shared_ptr<const PropsVo> item = index < mNowDataList.size() ? mNowDataList[index] : nullptr;
    if (auto wear = cell->seekByName("imgIsWear")) {
        wear->setVisible(item && PropsConst::checkBagTypeIsEquip(item->getBagType()));
    }
    if (!item) {
        grid.setDataByPropsVo(nullptr, std::nullopt);
        return;
    }
    // The cell hands back what it shows at the tap; the pool drops the callback when the cell
    // goes back.
    PropsGrid::MoveCallback onTap = [this, token = lifetimeToken(), item] {
        // The token guards the raw this pointer; the item is shared, so it stays valid after
        // mNowDataList is replaced.
        if (!token.expired()) {
            reportProps(item);
        }
    };
    grid.setDataByPropsVo(item, TipsConst::PropsTipsSource::Chat, PropsConst::GridTipsTriggerType::LongTouch,
                          std::move(onTap));
}

void ChatFaceView::reportFace(const engine::Widget& cell) {
    if (!cell.hasParam(kFaceParam)) {
        return;
    }
    dispatchEvent(Event::ADD_LINK_FROM_FACE_VIEW, ChatConsts::id(ChatConsts::Param_Types::Face),
                  ShareData(cell.getParamInt(kFaceParam)));
}

// Role equipment goes out as an Equip link, anything else as Props. The item must not be null.
void ChatFaceView::reportProps(const std::shared_ptr<const PropsVo>& item) {
    const ChatConsts::Param_Types type =
        item->getIsRoleEquip() ? ChatConsts::Param_Types::Equip : ChatConsts::Param_Types::Props;
    dispatchEvent(Event::ADD_LINK_FROM_FACE_VIEW, ChatConsts::id(type), ShareData(item));
}

void ChatFaceView::bindCellTap(const engine::Widget::Ptr& cell, void (ChatFaceView::*onTap)(const engine::Widget&)) {
    // A cell can enter more than once; a second binding would report one tap twice.
    if (cell->hasParam(kTapBoundParam)) {
        return;
    }
    cell->setParam(kTapBoundParam, true);
    cell->setTouchEnabled(true);
    // Ended connections are dropped first, or the list would keep growing as cells come and go.
    std::erase_if(mCellConnections, [](const engine::ScopedConnection& c) { return !c.connected(); });
    std::weak_ptr<engine::Widget> weak = cell;
    mCellConnections.push_back(cell->connect(WE::Clicked, [this, weak, onTap](const engine::WidgetEvent&) {
        if (auto c = weak.lock()) {
            (this->*onTap)(*c);
        }
    }));
}

void ChatFaceView::onClickCloseArea() {
    // A tap during the opening slide would otherwise leave two tweens moving the panel in opposite
    // directions.
    TweenLite::killTweenOf(mShowArea);
    TweenOptions slide;
    slide.y = mShowArea->getSize().height;
    slide.onComplete = [this, token = lifetimeToken()](const std::vector<std::any>&) {
        // The view may be gone by the time the slide ends, so the token is checked before close.
        if (!token.expired()) {
            close();
        }
    };
    TweenLite::to(mShowArea, kSlideSeconds, std::move(slide));
}
