/*
 * These tests cover the faction event window, which shows one tab per day and loads a day's events
 * page by page as rows are drawn. Drawing a row or choosing a day sends a request, page() plays
 * the server's reply, and asked() lists the requests so far. The view lets one page be pending at
 * a time, so the order of draws and replies decides what is sent. The last test follows a link in
 * an event's text to a station of CampLandManager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp/CampWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/CampEventView.h"
#include "game/campLand/model/CampLandManager.h"

// The station and the flags that are set.
std::string busText(const BusRecorder&, const CampLandManager::AdjustStation& a) {
    // Station 5001 with only isTarget set gives "5001 target". Flags that are off leave no trace,
    // so comparing the whole line also proves that guide and page are off.
    std::string text = std::to_string(a.stationId);
    text += a.isTarget ? " target" : "";
    text += a.isGuide ? " guide" : "";
    text += a.openPage ? " page" : "";
    return text;
}

namespace {

using namespace camptest;

// Starts each test as a member of faction 1 at level 3 and supplies the window, the replies and a
// loose row cell.
struct CampEvents : CampWire {
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        info(1, 3);
    }
    // The server's opening time is set before the window opens, because the number of day tabs
    // depends on it. It is given in days of 86400 seconds: the default 9 leads to seven tabs, 0 to
    // one. Callers check the returned pointer before using it.
    CampEventView* open(int64_t openDaysAgo = 9) {
        t.ctx().gameManager().setOpenServerTime(kNow - openDaysAgo * 86400);
        t.bus().dispatchEvent(Event::CAMP_OPEN_EVENT_VIEW);
        t.advance(0.5);
        return t.ui().getView<CampEventView>(CampEventView::kModuleName);
    }
    // The pages asked for, as (day, page).
    std::vector<std::pair<int, int>> asked() {
        // Built from all requests sent since the test began, so sizes add up over day switches and
        // reopening.
        std::vector<std::pair<int, int>> out;
        for (const auto& m : wire.sentOf<P::CS_CAMP_EVENT_INFO>()) {
            out.emplace_back(m.event_type(), m.cur_page());
        }
        return out;
    }
    // Plays one reply: total is the number of events of the whole day, count the rows on this
    // page. No day is set in it, so the rows belong to the day being shown. Type 1 adds the
    // station id 5001, from which the territory link is made; the markup in the parameter checks
    // that names are escaped.
    void page(int total, int pageNo, int count, int type = 0) {
        P::SC_CAMP_EVENT_INFO m;
        m.set_event_total_num(total);
        m.set_cur_page(pageNo);
        for (int i = 0; i < count; ++i) {
            auto* e = m.add_event_list();
            e->set_event_time(kNow - i);
            e->set_lang_id(17067);
            e->add_param_list("<b>x</b>");
            e->set_event_type(type);
            if (type == 1) {
                e->add_event_type_param(5001);
            }
        }
        wire.receive(m);
    }
    // A copy of the row template lets drawRow be called for any row without scrolling the grid to
    // it.
    engine::Widget::Ptr cell(CampEventView& v) { return v.getWidget("wt_event")->clone(); }
};

// The count is kept between 1 and 7: 0 days still gives one tab, and 10 gives seven.
TEST(CampEventDays, OneTabPerServerDayUpToSeven) {
    EXPECT_EQ(CampEventView::dayTabCount(0), 1);
    EXPECT_EQ(CampEventView::dayTabCount(1), 1);
    EXPECT_EQ(CampEventView::dayTabCount(7), 7);
    EXPECT_EQ(CampEventView::dayTabCount(10), 7);
}

TEST_F(CampEvents, AServerOpenedTodayHasOnlyToday) {
    CampEventView* v = open(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getTabButtons().size(), 1u);
}

TEST_F(CampEvents, PagesAreAskedForOneAtATime) {
    CampEventView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getTabButtons().size(), 7u);
    EXPECT_EQ(asked(), (std::vector<std::pair<int, int>>{{1, 1}}));
    page(45, 1, 20);
    // The grid is sized by the day's total at once, although only 20 rows are loaded; the other 25
    // are blank until their page comes. At 20 rows a page, 45 events make 3 pages.
    EXPECT_EQ(v->getWidget<engine::GridView>("gv_event")->getItemCount(), 45u);
    EXPECT_EQ(v->getMaxPage(), 3);
    EXPECT_FALSE(v->getWidget("wtNone")->isVisible());

    auto c = cell(*v);
    // Row indexes start at 0, so 9 is the tenth row. Drawing it is enough to ask for page 2, well
    // before the loaded rows run out.
    v->drawRow(9, c); // row 10
    EXPECT_EQ(asked().back(), (std::pair<int, int>{1, 2}));
    // While page 2 is on its way, rows 20 and 30 ask for nothing.
    v->drawRow(19, c);
    v->drawRow(29, c);
    EXPECT_EQ(asked().size(), 2u);
    EXPECT_FALSE(c->seek<engine::Widget>("lbl_time")->isVisible()) << "a row of a page not loaded is blank";

    page(45, 2, 20);
    EXPECT_EQ(v->getShownCount(), 40u);
    EXPECT_FALSE(v->getWidget("wtNone")->isVisible()) << "the page arrived is shown";
    // The same row asked for nothing while page 2 was pending; now that it has arrived, drawing
    // the row asks for page 3.
    v->drawRow(19, c);
    EXPECT_EQ(asked().back(), (std::pair<int, int>{1, 3}));
    page(45, 3, 5);
    EXPECT_EQ(v->getShownCount(), 45u);
    v->drawRow(39, c);
    v->drawRow(9, c);
    EXPECT_EQ(asked().size(), 3u) << "page 3 is the last";
    // Index 44 is the last of the 45 rows and lies in page 3, after the 40 rows of the first two
    // pages.
    v->drawRow(44, c);
    EXPECT_TRUE(c->seek<engine::Widget>("lbl_time")->isVisible());
    // Names in the parameters are shown as written.
    EXPECT_NE(c->seek<engine::RichLabel>("rlbl_content")->getText().find("&lt;b&gt;"), std::string::npos);
}

TEST_F(CampEvents, EachDayTabBesideTheListTakesItsTap) {
    CampEventView* v = open();
    ASSERT_NE(v, nullptr);
    page(45, 1, 20);
    const auto& tabs = v->getTabButtons();
    ASSERT_EQ(tabs.size(), 7u);
    // From the last day back to today, so that every tap changes the day.
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) {
        const int day = static_cast<int>((*it)->getParamInt("type"));
        t.tap(**it);
        EXPECT_EQ(v->getDay(), day);
        EXPECT_EQ(asked().back(), (std::pair<int, int>{day, 1}));
    }
    // One request from opening the window and one for each of the seven taps.
    EXPECT_EQ(asked().size(), 8u);
}

TEST_F(CampEvents, ADaySwitchStartsAgainAndALostReplyDoesNotStallIt) {
    CampEventView* v = open();
    ASSERT_NE(v, nullptr);
    page(45, 1, 20);
    auto c = cell(*v);
    v->drawRow(9, c); // page 2 asked, never answered
    // Page 2 of day 1 is still pending here. The switch must replace it with page 1 of day 2,
    // otherwise the lost reply would block all later requests.
    v->selectDay(2);
    EXPECT_EQ(asked().back(), (std::pair<int, int>{2, 1}));
    EXPECT_EQ(v->getPendingPage(), 1);
    page(30, 1, 20);
    EXPECT_FALSE(v->getPendingPage().has_value());
    v->drawRow(9, c);
    EXPECT_EQ(asked().back(), (std::pair<int, int>{2, 2}));
    // The same day again asks nothing.
    v->selectDay(2);
    // The four are (1,1), (1,2), (2,1) and (2,2); choosing the current day again added none.
    EXPECT_EQ(asked().size(), 4u);

    t.ui().close(CampEventView::kModuleName);
    t.advance(1.0);
    EXPECT_EQ(camp().getEventList(1), nullptr) << "closing drops the pages";
    // The old view pointer is not used after the close; only the request sent by the new opening
    // is checked.
    open();
    EXPECT_EQ(asked().back(), (std::pair<int, int>{1, 1})) << "reopening asks for today's first page";
}

TEST_F(CampEvents, ADayWithoutEventsShowsTheEmptyNotice) {
    CampEventView* v = open();
    ASSERT_NE(v, nullptr);
    // An empty day still gets a reply, with total 0, and that reply brings up the notice.
    page(0, 1, 0);
    EXPECT_TRUE(v->getWidget("wtNone")->isVisible());
    EXPECT_EQ(v->getWidget<engine::GridView>("gv_event")->getItemCount(), 0u);
}

// The screen point of the touchable span of that value, found across the label; none when
// the label shows no such link.
std::optional<engine::Vector2> linkPoint(const engine::RichLabel& label, const std::string& value) {
    // Probes the label in its own coordinates every 2 units, row by row, and returns the first hit
    // as a screen point. A span narrower than the step could be missed.
    const engine::Size size = label.getSize();
    for (double y = 1; y < size.height; y += 2) {
        for (double x = 1; x < size.width; x += 2) {
            if (label.valueAt({x, y}) == value) {
                return label.convertToScreen({x, y});
            }
        }
    }
    return std::nullopt;
}

TEST_F(CampEvents, TheTerritoryLinkOpensTheStation) {
    auto& land = t.module<CampLandManager>();
    BusRecorder ear{land, CampLandManager::LocalEvent::ADJUST_STATION_POSITION};
    CampEventView* v = open();
    ASSERT_NE(v, nullptr);
    page(1, 1, 1, 1);
    auto gv = v->getWidget<engine::GridView>("gv_event");
    gv->reloadData();
    ASSERT_GT(gv->getItemCount(), 0u);
    auto content = gv->getCell(0)->seek<engine::RichLabel>("rlbl_content");
    EXPECT_NE(content->getText().find("5001"), std::string::npos);
    const auto at = linkPoint(*content, "5001");
    ASSERT_TRUE(at);
    // A tap goes by screen position, so a widget lying over the label would take it and the link
    // would do nothing.
    EXPECT_EQ(t.uiSystem().topWidgetAt(*at), content.get()) << "the link takes the tap";
    t.tap(at->x, at->y);
    EXPECT_EQ(land.getSelectStationId(), 5001);
    EXPECT_TRUE(land.getAutoOpenStationView());
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"ADJUST_STATION_POSITION 5001 target"}));
    // A link whose value is not a station id does nothing.
    content->setText(HtmlUtil::touchLink("[x]", "50x", Color::getEnoughGreenStr(), false));
    const auto bad = linkPoint(*content, "50x");
    ASSERT_TRUE(bad);
    t.tap(bad->x, bad->y);
    EXPECT_EQ(ear.lines.size(), 1u);
}

} // namespace
