/*
 * Shows faction events by day and fetches them a page at a time. Choosing a day clears the cached
 * pages and requests page 1; when CampManager reports an update, the current page is added to the
 * shown rows and the grid is sized for the whole total. Drawing rows drives the loading: certain
 * rows ask for the next page, provided no request is waiting. Closing the view resets day, pages
 * and rows, so that the next opening starts again from the first day.
 */
#include "game/camp/view/CampEventView.h"

#include <algorithm>
#include <charconv>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

namespace {

constexpr int64_t kTodayText = 70116;
constexpr int64_t kDateFormatText = 70115;
constexpr int64_t kTipText = 14010;
constexpr int64_t kLinkText = 11447;
constexpr int64_t kDaySeconds = 86400;

} // namespace

// At least one tab is given even for 0 days, and at most kMaxDays: 0 gives 1, 3 gives 3 and 40
// gives 7.
int CampEventView::dayTabCount(int64_t openServerDays) {
    return static_cast<int>(std::clamp<int64_t>(openServerDays, 1, kMaxDays));
}

const std::vector<TabEntry>& CampEventView::getTabBtnList() {
    // The tabs are built on the first call, from the server time at that moment, and kept in
    // mTabs, which the returned reference points to.
    if (mTabs.empty()) {
        const int days = dayTabCount(app().gameManager().getOpenServerDays());
        const int64_t now = app().gameManager().getServerTime();
        const std::string format = LanguageUtil::getLanguage(kDateFormatText);
        for (int day = CampConst::EventType::Day_1; day <= days; ++day) {
            TabEntry e;
            e.type = day;
            // The first day carries a word and the others a date counted back from now: day 3 lies
            // (3 - 1) * 86400 = 172800 seconds earlier.
            e.tabLabel = day == CampConst::EventType::Day_1
                             ? LanguageUtil::getLanguage(kTodayText)
                             : TimeUtil::timeConversion(now - (day - 1) * kDaySeconds, format, TimeUtil::Zone::Utc);
            mTabs.push_back(std::move(e));
        }
    }
    return mTabs;
}

void CampEventView::configUI() {
    BaseViewT102::configUI();
    setTitle("camp.event");
    getWidget("wt_event")->setVisible(false);
    getWidget<engine::Label>("lbl_tip")->setText(LanguageUtil::getLanguage(kTipText));
    mGvEvent = getWidget<engine::GridView>("gv_event");
    mWtNone = getWidget("wtNone");
    // The row model is a copy of the hidden wt_event, so the copy has to be made visible again. A
    // grid that already has a model keeps it.
    if (!mGvEvent->getItemModel()) {
        engine::Widget::Ptr model = getWidget("wt_event")->clone();
        model->setVisible(true);
        mGvEvent->setItemModel(model);
    }
}

void CampEventView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // Rows are drawn from this event, so it is connected before anything below can fill the grid.
    mEnter = mGvEvent->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.index >= 0) {
            drawRow(static_cast<size_t>(e.index), e.item);
        }
    });
    mTotal = 0;
    // No page is current at this point, so this call only shows the empty notice, which stays
    // until the first page arrives.
    onEventListUpdate();
    selectDay(CampConst::EventType::Day_1);
}

bool CampEventView::deactive() {
    // Clearing mDay matters for the next opening: selectDay would otherwise take the first day as
    // already chosen and request nothing.
    reset();
    mEnter = {};
    mLinkTaps.clear();
    // The modules may already be gone when the view closes, so they are reached through a pointer
    // that is tested first.
    if (ModulesDefine* m = liveModules()) {
        m->get<CampManager>().clearEventDic();
    }
    return BaseViewT102::deactive();
}

void CampEventView::reset() {
    mDay.reset();
    mCurPage = 0;
    mMaxPage = 0;
    mPendingPage.reset();
    mTotal = 0;
    mShown.clear();
}

void CampEventView::bindAllEvents() {
    for (const auto& button : getTabButtons()) {
        bindEvent<&CampEventView::onTabTapped>(button, engine::WidgetEvents::Clicked);
    }
    BaseViewT102::bindAllEvents();
}

void CampEventView::addAllGlobalEventHandler() {
    service<CampManager>().addEventListener<&CampEventView::onEventListUpdate>(CampManager::LocalEvent::CAMP_EVENT_LIST_UPDATE, this);
}

void CampEventView::removeAllGlobalEventHandler() {
    if (ModulesDefine* m = liveModules()) {
        m->get<CampManager>().removeEventListener<&CampEventView::onEventListUpdate>(
            CampManager::LocalEvent::CAMP_EVENT_LIST_UPDATE, this);
    }
    View::removeAllGlobalEventHandler();
}

void CampEventView::onTabTapped(const engine::WidgetEvent& e) {
    if (e.sender) {
        selectDay(static_cast<int>(e.sender->getParamInt("type")));
    }
}

void CampEventView::selectDay(int day) {
    // The tab is set even when the day stays the same; only the loading is skipped then.
    setTab(day);
    if (mDay == day) {
        return;
    }
    mDay = day;
    mCurPage = 1;
    // One page is assumed until the real total is known, which keeps drawRow from asking for page
    // 2 too early.
    mMaxPage = 1;
    // Pages of the old day are dropped, and with them any wait for one.
    mPendingPage.reset();
    // The cache is looked up by page number alone, so the old day's page 1 must be gone before the
    // new one is requested.
    service<CampManager>().clearEventDic();
    requestPage(1);
}

void CampEventView::requestPage(int page) {
    if (!mDay) {
        return;
    }
    // Recorded before the event goes out, so that even an answer arriving during the dispatch
    // finds the wait and can end it.
    mPendingPage = page;
    app().globalEvents().dispatchEvent(Event::CAMP_REQ_EVENT_INFO, *mDay, page);
}

void CampEventView::onEventListUpdate() {
    // Page 0 means that no day is chosen yet. That case and a page not yet in the cache both end
    // in the empty notice, with the rows left as they are.
    const std::vector<CampEventInfoVo>* page = mCurPage > 0 ? service<CampManager>().getEventList(mCurPage) : nullptr;
    if (page == nullptr) {
        mWtNone->setVisible(true);
        return;
    }
    if (mPendingPage == mCurPage) {
        mPendingPage.reset();
    }
    // Page 1 starts the list over, and later pages are appended to it.
    if (mCurPage == 1) {
        mShown.clear();
    }
    mShown.insert(mShown.end(), page->begin(), page->end());
    mTotal = service<CampManager>().getEventTotalNum();
    // Rounds up, so a partly filled last page counts: if a page held 10, 21 events would give (21
    // + 9) / 10 = 3 pages, and 0 events give 0.
    mMaxPage = (mTotal + CampConst::EACH_PAGE_NUM - 1) / CampConst::EACH_PAGE_NUM;
    // The grid gets the full total and not just the loaded rows, so rows can be scrolled to before
    // their page is here. A negative total would turn into a huge size_t without the max.
    mGvEvent->setItemCount(static_cast<size_t>(std::max(mTotal, 0)));
    mGvEvent->reloadData();
    mGvEvent->jumpToTop();
    mWtNone->setVisible(mTotal == 0);
}

// Rows past the loaded ones are drawn blank. Both branches set the visibility, because a cell may
// have held a row of the other kind before.
void CampEventView::drawRow(size_t index, const std::shared_ptr<engine::Widget>& cell) {
    auto time = cell->seek<engine::Label>("lbl_time");
    auto content = cell->seek<engine::RichLabel>("rlbl_content");
    if (index < mShown.size()) {
        const CampEventInfoVo& vo = mShown[index];
        time->setVisible(true);
        content->setVisible(true);
        time->setText("[" + TimeUtil::timeConversion(vo.getEventTime(), "hh:MM", TimeUtil::Zone::Utc) + "]");
        // The parameters are player and faction names: escaped, the text's own markup kept.
        std::vector<std::string> escaped;
        for (const std::string& p : vo.getParamList()) {
            escaped.push_back(HtmlUtil::escape(p));
        }
        std::vector<ExtendString::SubstituteArg> args(escaped.begin(), escaped.end());
        std::string text = LanguageUtil::getLanguageArgs(vo.getLangId(), args);
        // The first type parameter travels as the link's value, and onLinkTouched turns it back
        // into the station id.
        if (vo.getEventType() == CampConst::EventFuncType::CampLand && !vo.getEventTypeParams().empty()) {
            text +=
                HtmlUtil::touchLink("[" + LanguageUtil::getLanguage(kLinkText) + "]",
                                    std::to_string(vo.getEventTypeParams().front()), Color::getEnoughGreenStr(), false);
        }
        content->setText(text);
        // The label takes taps for its territory link, as the chat's do.
        content->setTouchEnabled(true);
        // Connected once per label: a cell drawn again for another row would otherwise handle one
        // tap several times. The connections are dropped in deactive.
        if (!mLinkTaps.contains(content.get())) {
            mLinkTaps[content.get()] = content->connect(engine::WidgetEvents::LinkTouched,
                                                        [this](const engine::WidgetEvent& e) { onLinkTouched(e); });
        }
        // Measured after the text is set, since the height depends on it. In a label 60 high the
        // threshold is 40: content of 24 puts the time at the middle, 30, and content of 48 puts
        // it at 45.
        const bool twoLines = content->getContentSize().height > content->getSize().height / 2 + 10;
        time->setPosition(time->getPosition().x,
                          twoLines ? content->getSize().height * 0.75 : content->getSize().height / 2);
    } else {
        time->setVisible(false);
        content->setVisible(false);
    }
    // Counted from 1, so index 9 is row 10 and the first to ask for another page.
    const int row = static_cast<int>(index) + 1;
    // One request at a time: a later row asks again once the page asked for has arrived.
    if (mCurPage < mMaxPage && row % kPageAskEvery == 0 && !mPendingPage && !service<CampManager>().getEventList(mCurPage + 1)) {
        // The page moves on before the request, because onEventListUpdate reads whichever page
        // mCurPage names when the answer comes.
        ++mCurPage;
        requestPage(mCurPage);
    }
}

void CampEventView::onLinkTouched(const engine::WidgetEvent& e) {
    int64_t station = 0;
    const auto [end, ec] = std::from_chars(e.value.data(), e.value.data() + e.value.size(), station);
    // The whole value must be a number: an empty value, one out of range or one like "12a", where
    // parsing stops early, is ignored.
    if (ec != std::errc() || end != e.value.data() + e.value.size()) {
        return;
    }
    auto& land = app().modules().get<CampLandManager>();
    // The station is stored before the link is opened, so that it is in place for whatever the
    // opening reads. The event follows afterwards, when a listener set up by the opening can
    // receive it.
    land.setSelectStationId(station);
    land.setAutoOpenStationView(true);
    TablePtr params = DynTable::make();
    params->set("isDup", true);
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::ForceLand, params);
    land.dispatchEvent(CampLandManager::LocalEvent::ADJUST_STATION_POSITION,
                       CampLandManager::AdjustStation{.stationId = station, .isTarget = true});
}
