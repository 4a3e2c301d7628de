/*
 * Builds a folding list from CampManager's rule entries and shows the description of the selected
 * one. configUI clones one heading per non-empty type and a fixed pool of entry rows, which are
 * refilled for whichever heading is open. A heading click goes through selectBigItem, which
 * refills the rows and then lays the list out again; an entry click only changes the selection and
 * may scroll. The open heading is kept as an index into the headings and the selected entry as an
 * id, so folding a heading leaves the selection and its description in place.
 */
#include "game/camp/view/CampActivityWarRuleView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StateContainer.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/vo/CampWarPlayVo.h"

namespace {

// A null container gives null in turn, so lookups can be chained and only the last result tested.
template <class T = engine::Widget>
std::shared_ptr<T> part(const std::shared_ptr<engine::Widget>& in, std::string_view name) {
    return in ? in->seek<T>(name) : nullptr;
}

void setLabelColour(const std::shared_ptr<engine::Widget>& in, std::string_view name, std::string_view colour) {
    if (auto label = part<engine::Label>(in, name)) {
        Color::setLabelColor(*label, colour);
    }
}

void setLook(const std::shared_ptr<engine::Widget>& in, std::string_view name, int look) {
    if (auto state = part<engine::StateContainer>(in, name)) {
        state->setState(look);
    }
}

} // namespace

// Stacks the headings from the top and leaves room for the row area straight after the open one.
// Two headings of height 40 with the first open and an area of 144 give heading positions 5 and
// 192, area position 48 and height 235. With none open, areaHeight is ignored.
CampActivityWarRuleView::ListLayout CampActivityWarRuleView::layoutList(const std::vector<double>& headingHeights,
                                                                        std::optional<size_t> open,
                                                                        double areaHeight) {
    ListLayout out;
    double y = kTopGap;
    for (size_t i = 0; i < headingHeights.size(); ++i) {
        out.headingY.push_back(y);
        y += headingHeights[i] + kHeadingGap;
        if (open == i) {
            out.areaY = y;
            y += areaHeight;
        }
    }
    out.height = y;
    return out;
}

std::optional<double> CampActivityWarRuleView::bringIntoView(double openY, double openHeight,
                                                             std::optional<size_t> row, double offset) {
    // h is the bottom of the open heading plus the top gap, and p the depth of the selected row
    // below it. A heading at 5 with height 40 and row 6 give h = 50 and p = 407, so the target is
    // 457 - 387 = 70. From offset 0 the list scrolls to 70; from offset 100 it stays.
    const double h = kTopGap + openY + openHeight;
    const double p = row ? double(*row) * SmallItemHeight + kTopGap : SmallItemHeight;
    const double target = h + p - MaxHeight;
    if (h + p > MaxHeight && target > offset) {
        return target;
    }
    return std::nullopt;
}

void CampActivityWarRuleView::configUI() {
    BaseViewT103::configUI();
    setTitle("campWarRule");
    mSv = getWidget<engine::ScrollView>("sv");
    mShowArea = getWidget("svShowArea");
    mSmallItemArea = getWidget("smallItemArea");
    mShowArea->setPosition(0, 0);
    auto bigTemplate = getWidget("templateBigItem");
    auto smallTemplate = getWidget("templateSmallItem");
    bigTemplate->setVisible(false);
    smallTemplate->setVisible(false);
    mBigItemList.clear();
    mSmallItemList.clear();
    mNowSelectBigItem.reset();
    // With an id left over, selectSmallItemByTid could return early and leave the description in
    // these widgets unset.
    mNowSelectSmallTid.reset();
    initItem();
    mRowHeight = smallTemplate->getSize().height;
    // The pool is as long as the longest type's list, so rows are reused between headings and not
    // created on each opening.
    const size_t rows = service<CampManager>().getMaxCountByType();
    for (size_t i = 0; i < rows; ++i) {
        auto row = smallTemplate->clone();
        row->setPosition(0, double(i) * (mRowHeight + kRowGap));
        row->setVisible(false);
        mSmallItemArea->addChild(row);
        mSmallItemList.push_back(row);
    }
    if (!mBigItemList.empty()) {
        selectBigItem(0);
    } else {
        // Even with no headings the rows must be hidden and the content sized, here to the top gap
        // alone.
        updateSmallItemList();
    }
}

void CampActivityWarRuleView::initItem() {
    auto bigTemplate = getWidget("templateBigItem");
    for (const auto& [type, list] : service<CampManager>().getShowWarPlayTypeList()) {
        // A type without entries gets no heading, so a heading's index need not equal its type;
        // the type travels as a widget parameter. Heights and positions are settled later by
        // updateListPos.
        if (list.empty()) {
            continue;
        }
        auto item = bigTemplate->clone();
        if (auto label = part<engine::Label>(item, "labTypeName")) {
            label->setText(std::string(list.front()->getTypeName()));
        }
        item->setParam("type", type);
        setLook(item, "imgBg", 0);
        setLook(item, "imgArrow", 0);
        setLabelColour(item, "labTypeName", BtnBigLblColorNotSelected);
        item->setVisible(true);
        mShowArea->addChild(item);
        mBigItemList.push_back(item);
    }
}

// The lists must already be filled by configUI. The handlers capture indexes, which stay valid
// because nothing reorders the lists between configUI and clearCache.
void CampActivityWarRuleView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    for (size_t i = 0; i < mBigItemList.size(); ++i) {
        bindEvent(mBigItemList[i], engine::WidgetEvents::Clicked, [this, i](const engine::WidgetEvent&) { selectBigItem(i); });
    }
    for (size_t i = 0; i < mSmallItemList.size(); ++i) {
        bindEvent(mSmallItemList[i], engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onClickSmallItemHandler(i); });
    }
}

// The clones are detached from their parents before the lists drop them; otherwise a later
// configUI would add its own beside them.
void CampActivityWarRuleView::clearCache() {
    for (const auto& item : mBigItemList) {
        item->removeFromParent();
    }
    for (const auto& row : mSmallItemList) {
        row->removeFromParent();
    }
    mBigItemList.clear();
    mSmallItemList.clear();
    mNowSelectBigItem.reset();
    BaseViewT103::clearCache();
}

std::optional<int64_t> CampActivityWarRuleView::openType() const {
    if (!mNowSelectBigItem) {
        return std::nullopt;
    }
    return mBigItemList[*mNowSelectBigItem]->getParamInt("type");
}

// A click on the open heading folds it; a click on another one folds the old and opens the new.
void CampActivityWarRuleView::selectBigItem(size_t index) {
    if (index >= mBigItemList.size()) {
        return;
    }
    // Must be worked out before the reset below, which forgets the open heading.
    const bool closing = mNowSelectBigItem == index;
    if (mNowSelectBigItem) {
        const auto& old = mBigItemList[*mNowSelectBigItem];
        setLook(old, "imgBg", 0);
        setLook(old, "imgArrow", 0);
        setLabelColour(old, "labTypeName", BtnBigLblColorNotSelected);
    }
    mNowSelectBigItem.reset();
    if (!closing) {
        const auto& item = mBigItemList[index];
        mNowSelectBigItem = index;
        setLook(item, "imgBg", 1);
        setLook(item, "imgArrow", 1);
        setLabelColour(item, "labTypeName", BtnBigLblColorSelected);
        const auto& list = service<CampManager>().getWarSubTypeList(item->getParamInt("type"));
        if (!list.empty() && list.front()->getId() > 0) {
            // Opening a heading also selects its first entry. The rows still carry the previous
            // heading's ids at this point, so updateSmallItemList below has to run afterwards to
            // give them their new ids and looks.
            selectSmallItemByTid(list.front()->getId());
        }
    }
    updateSmallItemList();
}

void CampActivityWarRuleView::showRowLook(const std::shared_ptr<engine::Widget>& row, bool selected) {
    if (auto mark = part(row, "imgSelect")) {
        mark->setVisible(selected);
    }
    setLabelColour(row, "labActor", selected ? BtnSmallLblColorSelected : BtnSmallLblColorNotSelected);
}

// Selecting the same entry again does nothing. Rows without an id are unused and keep their look.
void CampActivityWarRuleView::selectSmallItemByTid(int64_t id) {
    if (mNowSelectSmallTid == id) {
        return;
    }
    mNowSelectSmallTid = id;
    for (const auto& row : mSmallItemList) {
        if (row->getParam("ActorTid")) {
            showRowLook(row, row->getParamInt("ActorTid") == id);
        }
    }
    setRuleInfo(id);
}

void CampActivityWarRuleView::updateSmallItemList() {
    // While every heading is folded this empty list stands in, so all rows take the hiding branch
    // and the area's height becomes 0.
    static const std::vector<const CampWarPlayVo*> kNone;
    const auto type = openType();
    const auto& list = type ? service<CampManager>().getWarSubTypeList(*type) : kNone;
    for (size_t i = 0; i < mSmallItemList.size(); ++i) {
        const auto& row = mSmallItemList[i];
        if (i < list.size()) {
            const CampWarPlayVo& vo = *list[i];
            row->setVisible(true);
            row->setParam("ActorTid", vo.getId());
            if (auto label = part<engine::Label>(row, "labActor")) {
                label->setText(std::string(vo.getSubTypeName()));
            }
            showRowLook(row, mNowSelectSmallTid == vo.getId());
        } else {
            row->setVisible(false);
            // A stale id on a hidden row would let the search in updateItemPosByBossTid find it.
            row->removeParam("ActorTid");
        }
    }
    // The area must have its new height before updateListPos reads it. Three entries with rows 67
    // high give 3 * (67 + 5) = 216.
    mSmallItemArea->setSize({mSmallItemArea->getSize().width, double(list.size()) * (mRowHeight + kRowGap)});
    mSmallItemArea->setVisible(mNowSelectBigItem.has_value());
    updateListPos();
}

void CampActivityWarRuleView::updateListPos() {
    std::vector<double> heights;
    for (const auto& item : mBigItemList) {
        heights.push_back(item->getSize().height);
    }
    const ListLayout layout = layoutList(heights, mNowSelectBigItem, mSmallItemArea->getSize().height);
    for (size_t i = 0; i < mBigItemList.size(); ++i) {
        const auto& item = mBigItemList[i];
        item->setPosition(item->getPosition().x, layout.headingY[i]);
    }
    if (layout.areaY) {
        mSmallItemArea->setPosition(mSmallItemArea->getPosition().x, *layout.areaY);
    }
    mShowArea->setSize({mShowArea->getSize().width, layout.height});
    mSv->setInnerContainerSize({mSv->getSize().width, layout.height});
    // The content's height has changed, so the old offset may no longer fit; each folding or
    // opening starts again at the top.
    mSv->jumpToTop();
}

void CampActivityWarRuleView::onClickSmallItemHandler(size_t row) {
    if (row >= mSmallItemList.size() || !mSmallItemList[row]->getParam("ActorTid")) {
        return;
    }
    selectSmallItemByTid(mSmallItemList[row]->getParamInt("ActorTid"));
    // Only a click scrolls to the entry; the automatic selection in selectBigItem is followed by a
    // jump to the top.
    updateItemPosByBossTid();
}

void CampActivityWarRuleView::updateItemPosByBossTid() {
    if (!mNowSelectBigItem) {
        return;
    }
    const auto& open = mBigItemList[*mNowSelectBigItem];
    std::optional<size_t> position;
    for (size_t i = 0; i < mSmallItemList.size(); ++i) {
        const auto& row = mSmallItemList[i];
        if (row->getParam("ActorTid") && row->getParamInt("ActorTid") == mNowSelectSmallTid) {
            // bringIntoView counts rows from 1.
            position = i + 1;
            break;
        }
    }
    if (auto to = bringIntoView(open->getPosition().y, open->getSize().height, position, mSv->getScrollOffset().y)) {
        mSv->setScrollOffset({0, *to});
    }
}

// An unknown id leaves the former description and panels as they are.
void CampActivityWarRuleView::setRuleInfo(int64_t id) {
    const CampWarPlayVo* vo = service<CampManager>().getActorVo(id);
    if (!vo) {
        return;
    }
    auto normal = getWidget("wtNomal");
    auto special = getWidget("wtSpecial");
    const bool isSpecial = vo->getType() == RuleTypeSpecial;
    normal->setVisible(!isSpecial);
    special->setVisible(isSpecial);
    if (isSpecial) {
        for (const CampWarPlayVo* entry : service<CampManager>().getWarSubTypeList(RuleTypeSpecial)) {
            // Picture panels are found by sub type: sub type 3 shows `wt3` and hides the panels of
            // the other special entries.
            if (auto panel = part(special, "wt" + std::to_string(entry->getSubType()))) {
                panel->setVisible(entry->getSubType() == vo->getSubType());
            }
        }
    }
    // Both containers name their text widget `richSpecial`, so the container decides which one is
    // filled.
    if (auto rich = part<engine::RichLabel>(isSpecial ? special : normal, "richSpecial")) {
        rich->setText(std::string(vo->getDesc()));
    }
}
