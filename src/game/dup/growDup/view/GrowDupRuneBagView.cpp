/*
 * Lists the held runes in a grid whose cells are filled as they enter view. Opening the window
 * empties the grid and dispatches a request; the answer arrives as RUNE_BAG_LIST_UPDATE and goes
 * through onList into mList. onItemEnter then reads mList by index, so the list and the grid's
 * item count have to change together.
 */
#include "game/dup/growDup/view/GrowDupRuneBagView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/GridView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupRuneCell.h"

namespace {

constexpr const char* kRuneParam = "runeId";

} // namespace

void GrowDupRuneBagView::configUI() {
    BaseViewT102::configUI();
    setTitle("growDupRuneBag");
    mGv = getWidget<engine::GridView>("gv");
}

void GrowDupRuneBagView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // Clears the grid before asking, so runes from an earlier opening do not show while the answer
    // is awaited.
    onList({});
    app().globalEvents().dispatchEvent(Event::SEND_GROW_DUP_RUNE_BAGE_INFO);
}

bool GrowDupRuneBagView::deactive() {
    mList.clear();
    return BaseViewT102::deactive();
}

void GrowDupRuneBagView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    bindEvent(mGv, engine::WidgetEvents::ItemEnter,
              [this](const engine::WidgetEvent& e) { onItemEnter(e.index, e.item); });
}

void GrowDupRuneBagView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    addGlobalEventHandler<&GrowDupRuneBagView::onList>(Event::RUNE_BAG_LIST_UPDATE);
}

void GrowDupRuneBagView::onList(const std::vector<int64_t>& list) {
    // The list is stored before the grid reloads, because the reload can bring cells into view and
    // onItemEnter looks them up in mList.
    mList = list;
    mGv->setItemCount(mList.size());
    mGv->reloadData();
}

void GrowDupRuneBagView::onItemEnter(int index, const std::shared_ptr<engine::Widget>& cell) {
    if (!cell || index < 0 || size_t(index) >= mList.size()) {
        return;
    }
    const int64_t runeId = mList[size_t(index)];
    // The cell is reused as the grid scrolls: the tap reads the rune the cell shows now.
    cell->setParam(kRuneParam, runeId);
    if (const GrowDupRuneBaseVo* rune = app().modules().get<GrowDupManager>().getGrowDupRuneConfigDicById(runeId)) {
        GrowDupRuneCell::fill(*cell, *rune);
    }
    engine::Widget::Ptr icon = cell->seekByName("imgIcon");
    // A reused cell enters many times but its icon must be connected once; without this mark, one
    // tap would open the preview once for each time the cell had entered.
    if (icon && !icon->getParamInt("bound")) {
        icon->setParam("bound", int64_t(1));
        // The handler is stored in the cell's own icon, so a shared pointer to the cell would form
        // a cycle and keep both alive.
        std::weak_ptr<engine::Widget> weak = cell;
        icon->connect(engine::WidgetEvents::Clicked, [weak](const engine::WidgetEvent&) {
            if (auto c = weak.lock()) {
                app().globalEvents().dispatchEvent(Event::OPEN_RNUE_VIEW,
                                                   std::optional<int64_t>(c->getParamInt(kRuneParam)));
            }
        });
    }
}
