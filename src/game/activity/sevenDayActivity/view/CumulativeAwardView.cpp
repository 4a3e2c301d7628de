/*
 * Shows the event's progress gifts in a grid and lets the player claim them. draw copies the gifts
 * into mList, unclaimed ones first, and reloads the grid; each cell is then filled in onItemEnter
 * as it comes into view and its item grid cached again when it leaves. A tap leads through the
 * button's stored index to onClickGet, which tests the progress and dispatches the claim. Update
 * events call draw again.
 */
#include "game/activity/sevenDayActivity/view/CumulativeAwardView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"
#include "core/utils/Color.h"

namespace {
// Looked up anew at each use rather than stored, as it may be null and its contents change with
// server updates.
const SevenDayActivityVo* record() { return app().modules().get<SevenDayActivityManager>().getSevenDayActivityInfo(); }
std::string iconPath(const std::string& name) { return "image/sevenDayActivity/" + name + ".png"; }
// Name of the button parameter that carries the cell's index in mList.
constexpr const char* kIndexParam = "giftIndex";
} // namespace

std::string CumulativeAwardView::progressText(const std::string& moneyName, const std::string& iconName,
                                              int64_t progress, int64_t need) {
    // Reaching the need exactly counts as enough: 30 of 50 takes the first colour, 50 of 50 the
    // second. Only the progress number is coloured this way.
    const char* colour = progress < need ? "#ff5f5f" : "#74fd55";
    return "<font color='#c6c4bb'>" + moneyName + "</font><font color='#ffffff'><img src =" + iconPath(iconName) +
           "></font></img><font color='" + colour + "'>" + numberToText(progress) + "<font color='#c6c4bb'>/" +
           numberToText(need) + "</font></font>";
}

void CumulativeAwardView::configUI() {
    BaseViewT103::configUI();
    setTitle("cumulativeAward");
    mGrid = getWidget<engine::GridView>("gvList");
}

void CumulativeAwardView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    draw();
}

// The cells still on show have had no leave event, so their item grids are released here, before
// the base class deactivates the view.
bool CumulativeAwardView::deactive() {
    for (size_t index : mGrid->getVisibleIndices()) {
        releaseCell(mGrid->getCell(index));
    }
    return BaseViewT103::deactive();
}

void CumulativeAwardView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    // Cells coming into view are no player input: connected directly.
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e); });
}

// Mirrors bindAllEvents: the two grid connections were made directly, not through bindEvent, so
// their handles are cleared by hand.
void CumulativeAwardView::unbindAllEvents() {
    BaseViewT103::unbindAllEvents();
    mEnter = {};
    mLeave = {};
}

// Both events lead to a full redraw, since new progress affects the counter as well as the text in
// each cell.
void CumulativeAwardView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    addGlobalEventHandler<&CumulativeAwardView::draw>(Event::SEVEN_DAY_ACTIVITY_UPDATE);
    addGlobalEventHandler<&CumulativeAwardView::draw>(Event::SEVEN_DAY_ACTIVITY_PROGRESS_UPDATE);
}

// Rebuilds the list in two passes, which keeps the server's order within each part: with A taken,
// B not reached and C claimable, the result is B, C, A. Without an event the list is empty and the
// counter shows 0.
void CumulativeAwardView::draw() {
    const SevenDayActivityVo* vo = record();
    mList.clear();
    if (vo) {
        // Not yet claimed first, each part in list order.
        for (const auto& gift : vo->getTaskProgressGift()) {
            if (gift.state != SevenDayActivityConst::GiftGetState::get) {
                mList.push_back(gift);
            }
        }
        for (const auto& gift : vo->getTaskProgressGift()) {
            if (gift.state == SevenDayActivityConst::GiftGetState::get) {
                mList.push_back(gift);
            }
        }
    }
    getWidget<engine::Label>("lblCount")->setText(numberToText(vo ? vo->getProgress() : 0));
    auto icon = getWidget<engine::Picture>("imgIcon");
    icon->loadTexture(iconPath(vo ? vo->getMoneyIconResId() : std::string()));
    icon->sizeToImage();
    // The count has to match mList before the reload, because onItemEnter uses the cell index to
    // read from it.
    mGrid->setItemCount(mList.size());
    mGrid->reloadData();
}

void CumulativeAwardView::onItemEnter(const engine::WidgetEvent& e) {
    const SevenDayActivityVo* vo = record();
    // The negative test comes before the cast, as -1 would turn into a huge unsigned index.
    if (!e.item || e.index < 0 || static_cast<size_t>(e.index) >= mList.size() || !vo) {
        return;
    }
    const SevenDayProgressGiftRecord& gift = mList[static_cast<size_t>(e.index)];
    const auto& cell = e.item;
    PropsGrid& item = PropsGrid::getItem(cell->seekByName("conItem"));
    item.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(gift.tid), gift.num);
    item.setScale(0.7);
    getWidget<engine::Label>("lblHeader")->setText(LanguageUtil::getLanguage(kHeaderText) + vo->getMoneyName());
    cell->seek<engine::RichLabel>("rlblProgress")
        ->setText(progressText(vo->getMoneyName(), vo->getMoneyIconResId(), vo->getProgress(), gift.progressNeed));
    // The state gives three looks: a taken gift hides the button and shows imgGot, a claimable one
    // gets the highlighted button, and any other gets the plain button, which can still be tapped.
    const bool taken = gift.state == SevenDayActivityConst::GiftGetState::get;
    auto button = cell->seek<engine::Button>("btnGet");
    button->setVisible(!taken);
    cell->seekByName("imgGot")->setVisible(taken);
    const bool claimable = gift.state == SevenDayActivityConst::GiftGetState::canGet;
    button->loadTextures(claimable ? "component2.Btn_22.png" : "component2.Btn_53.png");
    auto label = button->seek<engine::Label>("lblBtn");
    label->setParam("textStyle", std::string(claimable ? "t4" : "t3"));
    Color::setLabelColor(*label, claimable ? "#412500" : "#c6c4bb");
    // One binding per button, acting on whatever gift the cell shows at the tap.
    button->setParam(kIndexParam, static_cast<int64_t>(e.index));
    // A cell can enter more than once, so the earlier handler is removed first; otherwise handlers
    // could pile up and one tap would claim several times.
    unbindEvent(button, engine::WidgetEvents::Clicked);
    // The handler holds the button weakly, because a shared pointer stored in the button's own
    // handler could keep it alive for good.
    bindEvent(button, engine::WidgetEvents::Clicked,
              [this, weak = std::weak_ptr<engine::Button>(button)](const engine::WidgetEvent&) {
                  if (auto b = weak.lock()) {
                      onClickGet(static_cast<size_t>(b->getParamInt(kIndexParam)));
                  }
              });
}

void CumulativeAwardView::onItemLeave(const engine::WidgetEvent& e) { releaseCell(e.item); }

// Used both when a cell leaves and when the view closes. It accepts a null cell, a cell without
// conItem and a holder with no item grid, and does nothing for them.
void CumulativeAwardView::releaseCell(const std::shared_ptr<engine::Widget>& cell) {
    if (!cell) {
        return;
    }
    if (auto holder = cell->seekByName("conItem")) {
        if (PropsGrid* item = PropsGrid::findItem(*holder)) {
            item->cache();
        }
    }
}

void CumulativeAwardView::onClickGet(size_t index) {
    const SevenDayActivityVo* vo = record();
    // The index was stored when the cell was filled, so it is checked against the current list
    // before use.
    if (!vo || index >= mList.size()) {
        return;
    }
    const SevenDayProgressGiftRecord& gift = mList[index];
    // The state is not tested: the server answers a claim it refuses.
    if (vo->getProgress() < gift.progressNeed) {
        app().modules().get<Message>().show(vo->getMoneyName() + LanguageUtil::getLanguage(kNotEnoughText));
        return;
    }
    // Only the gift's id is sent, and nothing is marked as taken here; the cell changes when an
    // update event triggers draw.
    app().globalEvents().dispatchEvent(Event::GET_SEVEN_DAY_TASK_PROGRESS_GIFT, gift.id);
}
