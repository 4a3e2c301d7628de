/*
 * Drives the pages of the daily hub, and the stand-alone become-stronger window, with events,
 * server messages and taps, then reads the widgets that result. HubPage opens the hub on a tab by
 * dispatching a TabRequest and hands back the page now showing; the fixtures derived from it add
 * the message or model state their page is filled from. Several tests reopen a page, or switch
 * tabs and come back, to see what is reset and what is kept. Two more fixtures replace the
 * be_strong table with small ones, and two plain tests call the text and figure helpers directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activity/DailyWire.h"
#include "core/global/GameManager.h"
#include "core/global/CoreEvents.h"
#include "core/utils/DynTable.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/FindResourcesManager.h"
#include "game/activity/model/TavrinManager.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/activity/view/BeStrongTab.h"
#include "game/activity/view/CalendarTab.h"
#include "game/activity/view/DailyMainView.h"
#include "game/activity/view/FakeBeStrongTab.h"
#include "game/activity/view/FindResourcesTab.h"
#include "game/activity/view/TavrinTab.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace activitytest;
namespace Fn = ModuleOpenConst::FunctionId;
namespace Tab = ActivityConst::TabType;

std::string dailyPagesTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The daily hub opened on one of its pages.
struct HubPage : DailyWire {
    // Serves both to open the hub and to switch tabs while it is already open, so tests call it
    // again to leave a page. The tab id picks something inside the page, such as a group of the
    // become-stronger tab.
    void openHub(std::optional<int64_t> tabType, std::optional<int64_t> tabId = std::nullopt) {
        TabRequest r;
        r.tabType = tabType;
        r.tabId = tabId;
        t.bus().dispatchEvent(Event::OPEN_DAILY_DO_VIEW, std::optional<TabRequest>(r));
    }
    // Looked up afresh at each call, so it gives null once the window is closed and no test holds
    // a stale window.
    DailyMainView* hub() { return dynamic_cast<DailyMainView*>(t.ui().getOpenedUI("DailyMainView")); }
    template <class T>
    T* page() {
        // Null both when the hub is closed and when the page showing is of another type, so a
        // non-null result also proves that the right tab is in front.
        return hub() ? dynamic_cast<T*>(hub()->getNowTabShowView()) : nullptr;
    }
    // The function ids the links were asked to open, where a test watches them.
    std::vector<int64_t> opened;
    // Unlocks the function before watching it. Call it before the tap whose target is to be
    // recorded, since only openings after this point are noted.
    void recordLink(int64_t functionId) {
        unlock(functionId);
        t.module<OpenLinkUtil>().gate(functionId,
                                      [this](OpenLinkUtil&, int64_t id, bool unlocked) -> std::optional<bool> {
                                          opened.push_back(id);
                                          // The flag is handed back as it came in, so the gate
                                          // records the request without changing whether the
                                          // function counts as open.
                                          return unlocked;
                                      });
    }
};

// ---- encounters

struct DailyPagesTestEncounter {
    // One row of the encounter message. For a treasure run info1 is the number in its info line
    // and info2 of 1 marks it as cleared; for a bat info1 is the tid of the scene whose name is
    // shown.
    int32_t id;
    int32_t sign;
    int64_t end;
    int32_t info1;
    int32_t info2;
};

// The scene added here is the one the bats in these tests name through info1. It has to be in
// SceneManager before a cell is filled, because the cell's line is built from the scene's name.
struct TavrinPage : HubPage {
    void SetUp() override {
        HubPage::SetUp();
        unlock(Fn::Tavrin);
        SceneManager::SceneConfigData scene;
        scene.tid = 1003;
        scene.name = "落日荒原";
        t.module<SceneManager>().addSceneConfigData(std::move(scene));
    }
    // Sends the whole list as one message, which replaces what the page showed before. The end
    // time is narrowed to 32 bits for the wire, so it has to stay within that range.
    void encounters(const std::vector<DailyPagesTestEncounter>& list) {
        P::SC_ACTIVITY_RAND_INFO m;
        for (const DailyPagesTestEncounter& e : list) {
            auto* r = m.add_event_list();
            r->set_id(e.id);
            r->set_sign_id(e.sign);
            r->set_time(static_cast<int32_t>(e.end));
            r->set_info1(e.info1);
            r->set_info2(e.info2);
        }
        receive(m);
    }
    TavrinTab* tab() {
        openHub(Tab::TavrinTab.type);
        return page<TavrinTab>();
    }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
};

TEST_F(TavrinPage, NoEncountersShowOnlyTheEmptyStateWhoseButtonLeadsToTheWorldTreasure) {
    recordLink(Fn::Treasure);
    TavrinTab* v = tab();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getCells().empty());
    EXPECT_TRUE(v->getWidget("conEmpty")->isVisible());
    t.tap(*v->getWidget("btnEmpty"));
    EXPECT_EQ(opened, std::vector<int64_t>{Fn::Treasure});
    // Encounters arriving while it shows replace the empty state.
    encounters({{Fn::AncientBat, 1, now() + 600, 1003, 77}});
    EXPECT_FALSE(v->getWidget("conEmpty")->isVisible());
    EXPECT_EQ(v->getCells().size(), 1u);
}

// The end is 3661 seconds away, that is one hour, one minute and one second, so each part of the
// countdown has something to show.
TEST_F(TavrinPage, CellsFillTwoColumnsAndEachKindItsLines) {
    const int64_t end = now() + 3661;
    encounters(
        {{Fn::TreasureMapDup, 1, end, 12, 0}, {Fn::TreasureMapDup, 2, end, 30, 1}, {Fn::AncientBat, 3, end, 1003, 77}});
    TavrinTab* v = tab();
    ASSERT_NE(v, nullptr);
    const auto& cells = v->getCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_DOUBLE_EQ(v->getContentHeight(), 238);
    struct Case {
        double x, y;
        std::string info;
        bool timeShown, go;
    };
    // With two columns the third cell wraps to x 0, one cell height down. The second run has info2
    // of 1 and so shows state1 in place of the go button. The bat hides its time, and its info2 of
    // 77 does not make it count as cleared.
    const Case cases[] = {
        {0, 0, LanguageUtil::getLanguage(25101, 12), true, true},
        {TavrinTab::kCellWidth, 0, LanguageUtil::getLanguage(25101, 30), true, false},
        {0, TavrinTab::kCellHeight, LanguageUtil::getLanguage(25100, "落日荒原"), false, true},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& c = *cells[i];
        EXPECT_DOUBLE_EQ(c.ui->getPositionX(), cases[i].x);
        EXPECT_DOUBLE_EQ(c.ui->getPositionY(), cases[i].y);
        EXPECT_EQ(c.labInfo->getText(), cases[i].info);
        EXPECT_EQ(c.labTime->isVisible(), cases[i].timeShown);
        EXPECT_EQ(c.state0->isVisible(), cases[i].go);
        EXPECT_EQ(c.state1->isVisible(), !cases[i].go);
        EXPECT_FALSE(c.drops.badges().empty());
        // The drops start to the right of the name image, whose width varies by encounter, so the
        // bound is computed from the image's own position and size plus the gap.
        EXPECT_GE(c.drops.badges().front().ui->getPositionX(),
                  c.imgName->getPositionX() + c.imgName->getSize().width + TavrinTab::kNameGap);
    }
    // The expected text is worked out from the clock at this moment, as time may have moved since
    // the list was sent. The next check keeps the remaining time within two seconds of 3661, so
    // the comparison cannot pass on a clock that has drifted far.
    EXPECT_EQ(cells[0]->labTime->getText(), dailyPagesTestLang(202005) + TimeUtil::secondNormalTime(end - now()));
    EXPECT_NEAR(static_cast<double>(end - now()), 3661, 2);
}

TEST_F(TavrinPage, ARunPastItsEndReadsZeroAndKeepsItsGoButtonTheTickTouchesOnlyRuns) {
    const int64_t end = now() + 3;
    encounters({{Fn::TreasureMapDup, 1, end, 5, 0}, {Fn::AncientBat, 2, end, 1003, 77}});
    TavrinTab* v = tab();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getCells().size(), 2u);
    auto& run = *v->getCells()[0];
    auto& bat = *v->getCells()[1];
    // A marker text: the bat's label is hidden, so the only sign of a tick writing to it would be
    // that this text is gone at the end.
    bat.labTime->setText("untouched");
    EXPECT_EQ(run.labTime->getText(), dailyPagesTestLang(202005) + TimeUtil::secondNormalTime(end - now()));
    // The clock is set outright: the heartbeat may move it while the frames run.
    t.ctx().gameManager().setServerTime(end - 40);
    // Long enough for a tick to rewrite the label. From 40 seconds before the end, 1.2 seconds of
    // frames leave about 38 or 39, which is why the bound below allows one second either way.
    t.advance(1.2);
    EXPECT_EQ(run.labTime->getText(), dailyPagesTestLang(202005) + TimeUtil::secondNormalTime(end - now()));
    EXPECT_NEAR(static_cast<double>(end - now()), 38, 1);
    // Ten seconds past the end the difference is negative; the label has to stop at 00:00:00
    // rather than show a negative time.
    t.ctx().gameManager().setServerTime(end + 10);
    t.advance(1.2);
    EXPECT_EQ(run.labTime->getText(), dailyPagesTestLang(202005) + "00:00:00");
    EXPECT_TRUE(run.state0->isVisible()) << "it stays until the server sends a new list";
    EXPECT_EQ(bat.labTime->getText(), "untouched");
}

// The run is sent with info2 of 1, so its cell is left showing state1 and a time. When the same
// widget is taken for the bat, both must be set again explicitly, or the bat would inherit the
// cleared look of the run.
TEST_F(TavrinPage, AReusedCellOfAClearedRunShownForABatHasTheGoButton) {
    encounters({{Fn::TreasureMapDup, 1, now() + 60, 5, 1}});
    TavrinTab* v = tab();
    ASSERT_NE(v, nullptr);
    const auto cleared = v->getCells().at(0)->ui;
    EXPECT_TRUE(v->getCells()[0]->state1->isVisible());
    encounters({{Fn::AncientBat, 2, now() + 60, 1003, 77}});
    ASSERT_EQ(v->getCells().size(), 1u);
    const auto& bat = *v->getCells()[0];
    EXPECT_EQ(bat.ui, cleared) << "the pooled cell is taken again";
    EXPECT_TRUE(bat.state0->isVisible());
    EXPECT_FALSE(bat.state1->isVisible());
    EXPECT_FALSE(bat.labTime->isVisible());
}

// The id 4242 has no configuration row, so there is no name image and there are no drops to show.
// The cell must still be made, with its go button, rather than be dropped from the list.
TEST_F(TavrinPage, AnIdWithoutARowShowsItsTimeAndGoButtonOnly) {
    encounters({{4242, 1, now() + 60, 5, 0}});
    TavrinTab* v = tab();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getCells().size(), 1u);
    const auto& c = *v->getCells()[0];
    EXPECT_FALSE(c.imgName->isVisible());
    EXPECT_TRUE(c.drops.badges().empty());
    EXPECT_TRUE(c.state0->isVisible());
}

TEST_F(TavrinPage, TheTimerRunsOnlyWhileTheTabShows) {
    encounters({{Fn::TreasureMapDup, 1, now() + 60, 5, 0}});
    TavrinTab* v = tab();
    ASSERT_NE(v, nullptr);
    t.frames(1);
    // Other parts of the client may hold timers too, so the count is compared with this figure
    // rather than with a fixed number. One frame is run before each count so that the tab change
    // has taken effect.
    const size_t shown = t.liveCounts().timers;
    EXPECT_TRUE(v->isTicking());
    openHub(Tab::DailyDo.type);
    t.frames(1);
    EXPECT_FALSE(v->isTicking());
    EXPECT_EQ(t.liveCounts().timers, shown - 1);
    openHub(Tab::TavrinTab.type);
    t.frames(1);
    // Showing the tab again must not add a timer to one left from the first showing; a leak would
    // read as one more than the first count.
    EXPECT_EQ(t.liveCounts().timers, shown) << "one timer again, not two";
}

// ---- calendar

struct CalendarPage : HubPage {
    void SetUp() override {
        HubPage::SetUp();
        // The device far from the server's zone: the columns follow the server's day.
        t.clock().setLocalOffset(0);
    }
    // A plan in which one activity opens on each day but day 3. Wednesday is still sent, with an
    // empty list, so the tests can tell a day without activities from a plan that has not come.
    void week() {
        P::SC_ACTIVITY_WEEK_OPEN m;
        for (int32_t day = 1; day <= 7; ++day) {
            auto* d = m.add_open_list();
            d->set_week_day(day);
            if (day != 3) {
                d->add_activity_list(1001); // 12:00
            }
        }
        receive(m);
    }
    // Days after the fixture's Thursday, at that hour of the server's zone.
    void at(int days, int hour) {
        // Taking the zone offset from kNow gives the zone's own midnight, which holds because kNow
        // is a midnight in UTC. As an example, at(3, 12) adds 259200 and 43200 seconds and lands
        // on Sunday noon.
        const int64_t midnight = kNow - TimeUtil::getZoneOffset();
        t.ctx().gameManager().setServerTime(midnight + days * 86400 + hour * 3600);
    }
    CalendarTab* tab() {
        openHub(Tab::CalendarTab.type);
        return page<CalendarTab>();
    }
    // The label of an entry in view; an empty stand-in (and a failure) otherwise.
    engine::Label& cell(CalendarTab& v, size_t entry) {
        // Entries are numbered down the columns while the grid numbers its cells along the rows,
        // so the entry is converted first. Entry 8, the first of Monday, is grid cell 1.
        auto item = v.getGrid()->getCell(v.cellOfEntry(entry));
        auto label = item ? item->seek<engine::Label>("labText") : nullptr;
        if (!label) {
            ADD_FAILURE() << "entry " << entry << " not in view";
            // The failure is recorded, yet the caller still gets a real label to read, so a
            // missing entry fails the test instead of crashing it.
            mMissing = engine::Label::create();
            return *mMissing;
        }
        // The caller gets a plain reference, so the label is kept alive here until the fixture
        // goes; the local pointer ends with this call.
        mHeld.push_back(label);
        return *label;
    }
    std::shared_ptr<engine::Label> mMissing;
    std::vector<std::shared_ptr<engine::Label>> mHeld;
};

TEST_F(CalendarPage, TodaysColumnAndMarkerFollowTheServersWeekday) {
    week();
    struct Case {
        int days, hour;
        int weekDay;
    };
    // Sunday 00:30 in the server's zone is still Saturday for the device.
    const Case cases[] = {{3, 12, 7}, {3, 0, 7}, {4, 12, 1}, {0, 12, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weekDay);
        at(c.days, c.hour);
        // Leaving for another tab first makes the calendar show anew in each pass, so it picks up
        // the weekday of the time just set.
        openHub(Tab::DailyDo.type);
        CalendarTab* v = tab();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getWeekDay(), c.weekDay);
        // The marker stands at 187 for Monday and moves 110 to the right per day, so Sunday,
        // weekday 7, gives 187 + 6 * 110 = 847.
        EXPECT_DOUBLE_EQ(v->getWidget("imgToday")->getPositionX(), 187 + (c.weekDay - 1) * 110.0);
        // Eight columns of seven entries: 1 to 7 are the times, then seven for each day. Weekday 1
        // owns entries 8 to 14 and weekday 7 owns 50 to 56, which is the range tested by the today
        // flag.
        for (size_t k = 1; k <= 56; ++k) {
            const auto& label = cell(*v, k);
            const bool today = k > 7u * c.weekDay && k <= 7u * c.weekDay + 7;
            const std::string_view colour = k <= 7  ? CalendarTab::kTimeColour
                                            : today ? CalendarTab::kTodayColour
                                                    : CalendarTab::kOtherColour;
            ASSERT_EQ(label.getTextColor(), Color::convertToColor(colour)) << "entry " << k;
            ASSERT_EQ(label.getTextHorizontalAlignment(),
                      k <= 7 ? engine::Label::HAlign::Left : engine::Label::HAlign::Center);
        }
    }
}

// Entry numbers follow the columns: 8 and 9 are Monday's first two rows, and 22, which is 3 * 7 +
// 1, is Wednesday's first. Monday's second row shows a dash because its one activity belongs to
// the 12:00 row.
TEST_F(CalendarPage, TimesDownTheFirstColumnActivitiesByDayAndADashWhereNoneOpens) {
    at(3, 12);
    week();
    CalendarTab* v = tab();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(cell(*v, 1).getText(), "12:00");
    EXPECT_EQ(cell(*v, 7).getText(), "21:30");
    EXPECT_EQ(cell(*v, 8).getText(), "阵营首领") << "Monday at 12:00";
    EXPECT_EQ(cell(*v, 9).getText(), " - ");
    EXPECT_EQ(cell(*v, 22).getText(), " - ") << "Wednesday opens nothing";
    // Column by column: the second grid cell of the first row is Monday's first entry.
    EXPECT_EQ(v->entryOfCell(1), 8u);
}

TEST_F(CalendarPage, BeforeTheWeeklyPlanTheGridIsEmptyAndFillsWhenItComes) {
    CalendarTab* v = tab();
    ASSERT_NE(v, nullptr);
    // Without a plan there are no cells at all, not even the column of times; all 56 come together
    // with the message, while the tab is already showing.
    EXPECT_EQ(v->getGrid()->getItemCount(), 0u);
    week();
    EXPECT_EQ(v->getGrid()->getItemCount(), 56u);
    EXPECT_EQ(cell(*v, 8).getText(), "阵营首领");
}

TEST_F(CalendarPage, ThePointsHideWhileTheCalendarShowsAndReturnOnAnyOtherTab) {
    for (int64_t other : {Tab::DailyDo.type, Tab::LimitActivityTab.type, Tab::FindResourcesTab.type}) {
        SCOPED_TRACE(other);
        // Goes back to the calendar at the start of each pass, so the points are hidden again
        // before the next tab has to bring them back.
        ASSERT_NE(tab(), nullptr);
        EXPECT_FALSE(hub()->isScoreConVisible());
        openHub(other);
        EXPECT_TRUE(hub()->isScoreConVisible());
    }
}

// ---- become stronger, in both hosts

struct BeStrongPages : HubPage {
    // Both hosts show a BeStrongTab, so most tests here run the same steps twice through open(),
    // once in the hub and once in the window of its own. The function is unlocked first for either
    // host.
    void SetUp() override {
        HubPage::SetUp();
        unlock(Fn::BeStrong);
    }
    BeStrongManager& guide() { return t.module<BeStrongManager>(); }
    bool hubPoint() { return t.module<DailyManager>().getRedPointByKey(Tab::BeStrongTab.type); }
    // The page inside the stand-alone window, as its base type, so that both hosts can be checked
    // by the same code. It is null when that window is not open.
    BeStrongTab* fake() {
        auto* w = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("FakeBeStrongView"));
        return w ? dynamic_cast<FakeBeStrongTab*>(w->getNowTabShowView()) : nullptr;
    }
    void openFake(std::optional<int64_t> tabId = std::nullopt) {
        TabRequest r;
        r.tabId = tabId;
        t.bus().dispatchEvent(Event::OPEN_FAKE_BE_STRONG, std::optional<TabRequest>(r));
    }
    // The host of each: the hub's tab, the stand-alone window's.
    BeStrongTab* open(bool standAlone, std::optional<int64_t> tabId = std::nullopt) {
        // Without a tab id the request names no group, which leaves the choice to the page: the
        // first group on a fresh page, the one kept from before on a cached page that was not
        // reset.
        if (standAlone) {
            openFake(tabId);
            return fake();
        }
        openHub(Tab::BeStrongTab.type, tabId);
        return page<BeStrongTab>();
    }
    // The entry ids in the order the page shows them, which is what the ordering and
    // unchanged-list checks compare.
    std::vector<int64_t> ids(const BeStrongTab& v) {
        std::vector<int64_t> out;
        for (const auto* vo : v.getList()) {
            out.push_back(vo->getId());
        }
        return out;
    }
};

// Each tab button of the hub and of the stand-alone window shows the shipped label of its tab.
TEST_F(BeStrongPages, EveryTabOfBothHostsShowsAShippedLabel) {
    unlock(Fn::Tavrin);
    // Label id by tab type. Types 5 and 6 share a label, since one is the hub's tab and the other
    // the tab of the stand-alone window; the two never stand side by side, so the hub's six labels
    // still differ.
    const std::map<int64_t, int64_t> labelOf{{1, 202085}, {2, 202086}, {3, 202087}, {4, 202088},
                                             {5, 202089}, {6, 202089}, {7, 50049}};
    auto labels = [&](const BaseViewT101& host) {
        std::map<int64_t, std::string> shown;
        for (const auto& button : host.getTabButtons()) {
            if (button->isVisible()) {
                shown[button->getParamInt("type")] = button->seek<engine::Label>("labTxt")->getText();
            }
        }
        return shown;
    };
    openHub(Tab::DailyDo.type);
    ASSERT_NE(hub(), nullptr);
    std::map<int64_t, std::string> shown = labels(*hub());
    ASSERT_EQ(shown.size(), 6u);
    std::set<std::string> distinct;
    for (const auto& [type, text] : shown) {
        SCOPED_TRACE(type);
        // This text is what a lookup gives for an unknown id. It is checked apart from the
        // equality below, which would also hold if both sides came back as the same missing-text
        // message.
        EXPECT_EQ(text.find("找不到语言包"), std::string::npos) << text;
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text, dailyPagesTestLang(labelOf.at(type)));
        distinct.insert(text);
    }
    EXPECT_EQ(distinct.size(), 6u) << "six tabs, six labels";
    t.ui().close("DailyMainView");

    openFake();
    auto* fakeHost = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("FakeBeStrongView"));
    ASSERT_NE(fakeHost, nullptr);
    shown = labels(*fakeHost);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.begin()->first, 6);
    EXPECT_EQ(shown.begin()->second, dailyPagesTestLang(202089));
    EXPECT_EQ(shown.begin()->second.find("找不到语言包"), std::string::npos);
}

TEST_F(BeStrongPages, TheFirstShowingSelectsTheFirstGroupFillsItAndClearsTheHubPoint) {
    for (bool standAlone : {false, true}) {
        SCOPED_TRACE(standAlone);
        // Set again for each host, because the first pass has cleared it; the check after opening
        // then shows that this host clears it too.
        guide().setBeStrongRedPont(true);
        BeStrongTab* v = open(standAlone);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getSelectGroupId(), 1);
        EXPECT_EQ(v->getList().size(), guide().getSortedListByType(1)->size());
        EXPECT_EQ(v->getGrid()->getItemCount(), v->getList().size());
        EXPECT_FALSE(hubPoint());
        const auto& buttons = v->getGroupButtons();
        ASSERT_EQ(buttons.size(), 6u);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const bool selected = i == 0;
            EXPECT_EQ(buttons[i]->seek<engine::Label>("lblName")->getTextColor(),
                      Color::convertToColor(selected ? BeStrongTab::kSelectedColour : BeStrongTab::kNotSelectedColour));
            EXPECT_EQ(buttons[i]->seekByName("imgSelect")->isVisible(), selected);
        }
        // The hosts keep the group id on their buttons under different parameter names: the
        // stand-alone window under strongType, the hub under type. Code that reads a button has to
        // know which host it is in.
        EXPECT_EQ(buttons[0]->getParamInt(standAlone ? "strongType" : "type"), 1);
    }
}

TEST_F(BeStrongPages, AGroupAskedForIsSelectedAndAnUnknownOneChangesNothing) {
    for (bool standAlone : {false, true}) {
        SCOPED_TRACE(standAlone);
        BeStrongTab* v = open(standAlone, 3);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getSelectGroupId(), 3);
        const auto before = ids(*v);
        // Passed straight to the page already showing, so the request meets an existing selection.
        // Group 99 does not exist, and both the selected group and its list have to stay as they
        // were.
        TabRequest unknown;
        unknown.tabId = 99;
        v->setParam(ViewArgs::of(unknown));
        EXPECT_EQ(v->getSelectGroupId(), 3);
        EXPECT_EQ(ids(*v), before);
    }
    // The link itself, while the function is open, lands on the hub's tab.
    t.ui().close("DailyMainView");
    // The link carries its arguments as a dynamic table rather than a TabRequest, so this covers
    // the step that turns tabId into the group selected on the page.
    auto params = DynTable::make();
    params->set("tabId", 2);
    t.module<OpenLinkUtil>().open(Fn::BeStrong, DynValue(params));
    ASSERT_NE(page<BeStrongTab>(), nullptr);
    EXPECT_EQ(page<BeStrongTab>()->getSelectGroupId(), 2);
}

TEST_F(BeStrongPages, LeavingTheHubsTabResetsTheGroupTheStandAloneWindowKeepsIt) {
    BeStrongTab* v = open(false, 4);
    ASSERT_NE(v, nullptr);
    openHub(Tab::CalendarTab.type);
    // Raised after the tab was left, so that only the reopening can clear it. The hub's page was
    // reset on leaving and selects group 1 as a fresh one does, and that selection clears the
    // point.
    guide().setBeStrongRedPont(true);
    v = open(false);
    EXPECT_EQ(v->getSelectGroupId(), 1);
    EXPECT_FALSE(hubPoint());

    BeStrongTab* f = open(true, 4);
    ASSERT_NE(f, nullptr);
    t.ui().close("FakeBeStrongView");
    guide().setBeStrongRedPont(true);
    // Opened without a group, the window comes back on group 4. Nothing is selected anew, so the
    // point raised just before stays.
    f = open(true);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getSelectGroupId(), 4);
    EXPECT_TRUE(hubPoint()) << "only a fresh tab clears it";
}

TEST_F(BeStrongPages, EntriesUnlockedFirstThenStarsThenIdWithTheirLockTextOrGoButton) {
    // Group 1's first two entries are 5 stars; the test locks one and watches the order.
    const auto& group = guide().getBeStrongTypeList().front().list;
    ASSERT_GE(group.size(), 3u);
    // Every function is opened first, so the one locked further down is the only locked entry of
    // the group and its place at the end has a single cause.
    for (const auto& vo : group) {
        unlock(vo.getFunctionId(), true);
    }
    // Ids, not pointers: the model sorts the group in place.
    std::optional<int64_t> lockedId, lockedFn, threeStarId, threeStarFn;
    // Takes the first entry with five stars and the first with fewer. The five-star one is then
    // locked, so sorting by stars alone would put it near the top and the lock alone can move it
    // to the end.
    for (const auto& vo : group) {
        if (!lockedId && vo.getStar() == 5) {
            lockedId = vo.getId();
            lockedFn = vo.getFunctionId();
        }
        if (!threeStarId && vo.getStar() < 5) {
            threeStarId = vo.getId();
            threeStarFn = vo.getFunctionId();
        }
    }
    ASSERT_TRUE(lockedId && threeStarId);
    unlock(*lockedFn, false);
    // The role is level 30 and the function needs 40, so the lock text names the level. The
    // opening day of 3 is set as well but must not show while the level is still short.
    ModuleOpenVo::Fields f;
    f.tid = *lockedFn;
    f.openType = ModuleOpenConst::OpenType::LevelOpen;
    f.openLevel = 40;
    f.openDay = 3;
    t.module<ModuleOpenManager>().setModuleOpenCfg(ModuleOpenVo{f});
    t.module<RoleManager>().getRoleBaseVo().setLevel(30);
    recordLink(*threeStarFn);

    BeStrongTab* v = open(false);
    ASSERT_NE(v, nullptr);
    const auto order = ids(*v);
    ASSERT_EQ(order.size(), group.size());
    EXPECT_EQ(order.back(), *lockedId) << "a locked 5 stars after every unlocked entry";
    const auto& list = v->getList();
    // Stops before the last entry, which is the locked one and breaks the star order on purpose.
    // With five entries it compares the pairs 0-1, 1-2 and 2-3: more stars first, and the lower id
    // first among equals.
    for (size_t i = 1; i + 1 < list.size(); ++i) {
        EXPECT_TRUE(list[i - 1]->getStar() > list[i]->getStar() ||
                    (list[i - 1]->getStar() == list[i]->getStar() && list[i - 1]->getId() < list[i]->getId()));
    }
    const size_t last = list.size() - 1;
    // Only entries in view have a cell, so the grid is moved to the entry before the cell is asked
    // for.
    v->getGrid()->jumpToItem(last);
    auto cell = v->getGrid()->getCell(last);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->seekByName("lblNotOpen")->isVisible());
    EXPECT_FALSE(cell->seekByName("btnGoto")->isVisible());
    EXPECT_EQ(cell->seek<engine::Label>("lblNotOpen")->getText(), LanguageUtil::getLanguage(1048, 40));
    EXPECT_TRUE(cell->seekByName("star_5")->isVisible());

    // A go button opens its entry's function.
    size_t at = 0;
    while (list[at]->getId() != *threeStarId) {
        ++at;
    }
    v->getGrid()->jumpToItem(at);
    auto go = v->getGrid()->getCell(at);
    ASSERT_NE(go, nullptr);
    // The fifth star tells the two entries apart: it was shown on the locked one and is hidden
    // here, where the entry has fewer than five.
    EXPECT_FALSE(go->seekByName("star_5")->isVisible());
    EXPECT_TRUE(go->seekByName("btnGoto")->isVisible());
    t.tap(*go->seekByName("btnGoto"));
    EXPECT_EQ(opened, std::vector<int64_t>{*threeStarFn});
}

// In either host, the page opened again is the cached one; its go buttons still lead on.
TEST_F(BeStrongPages, TheGoButtonsLeadOnAtEveryOpening) {
    const auto& group = guide().getBeStrongTypeList().front().list;
    ASSERT_FALSE(group.empty());
    for (const auto& vo : group) {
        unlock(vo.getFunctionId(), true);
    }
    // The same function can head the list at several openings and in both hosts, so this set sees
    // to it that recordLink is called once for each.
    std::set<int64_t> gated;
    for (bool standAlone : {false, true}) {
        BeStrongTab* first = nullptr;
        for (int opening : {1, 2}) {
            SCOPED_TRACE(std::string(standAlone ? "alone " : "hub ") + std::to_string(opening));
            BeStrongTab* v = open(standAlone);
            ASSERT_NE(v, nullptr);
            if (opening == 1) {
                first = v;
            } else {
                ASSERT_EQ(v, first) << "the cached page";
            }
            const int64_t fn = v->getList().front()->getFunctionId();
            if (gated.insert(fn).second) {
                recordLink(fn);
            }
            // Emptied before each tap, so the check after it proves that this one tap opened the
            // function exactly once.
            opened.clear();
            auto cell = v->getGrid()->getCell(0);
            ASSERT_NE(cell, nullptr);
            t.tap(*cell->seekByName("btnGoto"));
            EXPECT_EQ(opened, std::vector<int64_t>{fn});
            t.ui().close(standAlone ? "FakeBeStrongView" : "DailyMainView");
            // Gives the closing time to finish before the next opening, which must bring back the
            // very same page object.
            t.advance(1.0);
        }
    }
}

// The stand-alone window's one tab stays pressable beside its page, whose group buttons and go
// buttons work; its close button closes it.
TEST_F(BeStrongPages, TheStandAloneWindowsTabAndCloseButtonStayPressableBesideThePage) {
    const auto& group = guide().getBeStrongTypeList().front().list;
    ASSERT_FALSE(group.empty());
    for (const auto& vo : group) {
        unlock(vo.getFunctionId(), true);
    }
    openFake();
    auto* host = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("FakeBeStrongView"));
    ASSERT_NE(host, nullptr);
    BeStrongTab* v = fake();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(host->getTabButtons().size(), 1u);
    // The buttons are counted from 0 and the groups from 1, so the button at index 2 selects group
    // 3.
    t.tap(*v->getGroupButtons()[2]);
    EXPECT_EQ(v->getSelectGroupId(), 3);
    // Pressing the tab that is already showing must not build a new page or reset the group. Group
    // 3 was chosen first because a reset would go back to 1 and so be noticed.
    t.tap(*host->getTabButtons()[0]);
    EXPECT_EQ(fake(), v) << "the tab's own page stays";
    EXPECT_EQ(v->getSelectGroupId(), 3) << "and keeps its group";
    t.tap(*v->getGroupButtons()[0]);
    ASSERT_EQ(v->getSelectGroupId(), 1);
    // Read after going back to group 1, because the list changes with the group and the link to
    // watch is that of the entry now in the first row.
    const int64_t first = v->getList().front()->getFunctionId();
    recordLink(first);
    auto cell = v->getGrid()->getCell(0);
    ASSERT_NE(cell, nullptr);
    t.tap(*cell->seekByName("btnGoto"));
    EXPECT_EQ(opened, std::vector<int64_t>{first});
    // The go button may have led elsewhere; the window is opened again for its close button.
    openFake();
    host = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("FakeBeStrongView"));
    ASSERT_NE(host, nullptr);
    t.tap(*host->getWidget("btnClose"));
    EXPECT_EQ(t.ui().getOpenedUI("FakeBeStrongView"), nullptr);
}

TEST(BeStrongUnlockText, ByTypeLevelAndOpenDay) {
    using OT = ModuleOpenConst::OpenType;
    ClientFixture t{Start::No};
    struct Case {
        OT type;
        int64_t rebirth, openLevel, openDay, roleLevel;
        std::string text;
    };
    // The part that comes before the level or task text when a rebirth count of 2 is required.
    const std::string reb = "2" + LanguageUtil::getLanguage(60010);
    // For a level lock the text names the level until the role reaches it, then the opening day:
    // at level 40 of 40 with day 5 the rebirth part is gone and only the day is left. With the
    // level reached and no day set it is empty. A task lock keeps its text even at role level 99.
    // The last row uses a type outside those handled, which gives no text.
    const Case cases[] = {
        {OT::LevelOpen, 0, 40, 0, 30, LanguageUtil::getLanguage(1048, 40)},
        {OT::LevelOpen, 2, 40, 5, 30, reb + LanguageUtil::getLanguage(1048, 40)},
        {OT::LevelOpen, 2, 40, 5, 40, LanguageUtil::getLanguage(1052, 5)},
        {OT::LevelOpen, 0, 40, 0, 45, ""},
        {OT::TaskOpen, 2, 35, 0, 99, reb + LanguageUtil::getLanguage(1046, 35)},
        {OT::ZhuanShengOpen, 0, 3, 0, 99, LanguageUtil::getLanguage(1047, 3)},
        {static_cast<OT>(9), 0, 3, 0, 1, ""},
    };
    for (const Case& c : cases) {
        ModuleOpenVo::Fields f;
        f.openType = c.type;
        f.openZhuanShengLevel = c.rebirth;
        f.openLevel = c.openLevel;
        f.openDay = c.openDay;
        const ModuleOpenVo record{f};
        EXPECT_EQ(ActivityViewUtil::beStrongUnlockText(&record, c.roleLevel), c.text);
    }
    EXPECT_EQ(ActivityViewUtil::beStrongUnlockText(nullptr, 1), "");
}

// A table of three groups.
struct FewGroups : ::testing::Test {
    // The table is replaced through the fixture's options, so it is in place when the client
    // starts. The group ids 2, 5 and 7 have gaps, which lets a test tell a group's id from its
    // position, and the last group has no entries.
    ClientFixture t{FixtureOptions{.files = {{"config/be_strong.tbl", R"(local be_strong = {
    [2] = { name = "乙", content = { { id = 1, module_id = 1050, module_name = "远征", star = 5, title = "t", detailed = "d" } } },
    [5] = { name = "戊", content = { { id = 2, module_id = 1100, module_name = "幻境", star = 4, title = "t", detailed = "d" } } },
    [7] = { name = "庚", content = {} },
}
return be_strong
)"}}},
                    Start::NoWindows};
};

TEST_F(FewGroups, SpareButtonsHideAndTheStripNarrows) {
    TabRequest r;
    // There is a third button but no group with id 3, so a page that took the number for a
    // position would select group 7.
    r.tabId = 3;
    t.bus().dispatchEvent(Event::OPEN_FAKE_BE_STRONG, std::optional<TabRequest>(r));
    auto* w = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("FakeBeStrongView"));
    ASSERT_NE(w, nullptr);
    auto* v = dynamic_cast<BeStrongTab*>(w->getNowTabShowView());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSelectGroupId(), 2) << "the first group; 3 names none";
    EXPECT_EQ(w->getWidget<engine::Picture>("imgTitle")->getTexture(), URLManager::getBaseViewTTitleURL("bestrong"));
    EXPECT_EQ(w->getNowTabType(), Tab::FakeBeStrongTab.type);
    // The button names count positions, not group ids: three groups fill btn_1 to btn_3 and the
    // other three are hidden.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(v->getWidget("btn_" + std::to_string(i))->isVisible(), i <= 3) << i;
    }
    // Each button takes 150 and the strip ends one short of the last, so three groups give 449.
    EXPECT_DOUBLE_EQ(v->getWidget("imgStripBg")->getSize().width, 3 * 150 - 1);
    EXPECT_TRUE(v->getWidget("btn_2")->seekByName("imgLine")->isVisible());
    // The line divides a button from the next one, so the last visible button has none.
    EXPECT_FALSE(v->getWidget("btn_3")->seekByName("imgLine")->isVisible());
    t.tap(*v->getWidget("btn_2"));
    EXPECT_EQ(v->getSelectGroupId(), 5);
}

// A table of seven groups, one more than the buttons.
struct SevenGroups : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/be_strong.tbl", R"(local be_strong = {
    [1] = { name = "1", content = {} }, [2] = { name = "2", content = {} }, [3] = { name = "3", content = {} },
    [4] = { name = "4", content = {} }, [5] = { name = "5", content = {} }, [6] = { name = "6", content = {} },
    [7] = { name = "7", content = {} },
}
return be_strong
)"}}},
                    Start::NoWindows};
};

TEST_F(SevenGroups, TheFirstSixGetButtonsAndTheTableIsNamed) {
    TabRequest r;
    // Group 7 is in the table but has no button, so asking for it falls back to the first group
    // instead of selecting one that no button could show as chosen.
    r.tabId = 7;
    t.bus().dispatchEvent(Event::OPEN_FAKE_BE_STRONG, std::optional<TabRequest>(r));
    auto* w = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("FakeBeStrongView"));
    ASSERT_NE(w, nullptr);
    auto* v = dynamic_cast<BeStrongTab*>(w->getNowTabShowView());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getGroupButtons().size(), 6u);
    EXPECT_TRUE(t.log().contains("be_strong"));
    EXPECT_EQ(v->getSelectGroupId(), 1) << "a group without a button is not selected";
    // The width follows the buttons shown, not the groups in the table: 6 * 150 - 1 is 899, where
    // seven would give 1049.
    EXPECT_DOUBLE_EQ(v->getWidget("imgStripBg")->getSize().width, 6 * 150 - 1);
}

// ---- resource retrieval

struct Lost {
    // One row of the retrieval list. times is how often it can still be retrieved, and 0 marks it
    // as done; left and gained are activity points, left being the total over all remaining times.
    int32_t id;
    int32_t times;
    std::vector<std::pair<int64_t, int64_t>> awards;
    int32_t diamond = 20;
    int32_t voucher = 50;
    int32_t left = 0;
    int32_t gained = 0;
};

struct RetrievalPage : HubPage {
    // The rate is in ten-thousandths and applies to the whole list: 5000 means half, and the
    // page's title shows it as 50.
    void lost(const std::vector<Lost>& list, int32_t rate) {
        P::SC_LOST_AND_FOUND m;
        for (const Lost& l : list) {
            auto* r = m.add_list();
            r->set_id(l.id);
            r->set_times(l.times);
            for (const auto& [tid, count] : l.awards) {
                auto* a = r->add_award_list();
                a->set_tid(tid);
                a->set_count(count);
            }
            r->set_diamond(l.diamond);
            r->set_yb(l.voucher);
            r->set_hyd_left(l.left);
            r->set_hyd_gain(l.gained);
        }
        m.set_rate(rate);
        receive(m);
    }
    FindResourcesTab* tab() {
        openHub(Tab::FindResourcesTab.type);
        return page<FindResourcesTab>();
    }
    engine::Widget::Ptr cell(FindResourcesTab& v, size_t i) { return v.getGrid()->getCell(i); }
    // The retrieve button of the row.
    void retrieve(FindResourcesTab& v, size_t i) {
        auto row = cell(v, i);
        // A failed ASSERT ends only this helper, not the test that called it, so the caller goes
        // on after the failure is recorded. The same holds for the two alert helpers below.
        ASSERT_NE(row, nullptr) << "row " << i;
        t.tap(*row->seekByName("btnGoto"));
    }
    // The alert box's buttons and its do-not-remind box, as a player presses them.
    void alertTap(const char* button) {
        View* box = t.ui().getOpenedUI("AlertView");
        ASSERT_NE(box, nullptr);
        t.tap(*box->getWidget(button));
    }
    void alertTick(bool ticked) {
        View* box = t.ui().getOpenedUI("AlertView");
        ASSERT_NE(box, nullptr);
        auto remind = box->getWidget<engine::CheckBox>("chkRemind");
        ASSERT_NE(remind, nullptr);
        // Taps only when the box differs from the state wanted, so the argument is a final state
        // and not a toggle; calling it twice with the same value leaves the box alone.
        if (remind->isSelected() != ticked) {
            t.tap(*remind);
        }
        ASSERT_EQ(remind->isSelected(), ticked);
    }
    std::vector<int64_t> counts(FindResourcesTab& v, size_t i) {
        std::vector<int64_t> out;
        if (const auto* cells = v.getRewardCells(i)) {
            for (const auto& c : *cells) {
                // Reads the numbers the player sees rather than the model's, so the rounding done
                // for diamonds is part of what is tested. A row without reward cells gives an
                // empty list.
                out.push_back(std::stoll(c.grid->getLblNum()->getText()));
            }
        }
        return out;
    }
    size_t requests() { return sent<P::CS_LOST_AND_FIND>(); }
    std::pair<int64_t, int64_t> lastRequest() {
        // Lets the messages under way reach the server before the last one is read. The pair is
        // the kind, 1 for diamonds and 2 for vouchers, and the row's id; it is two zeros if
        // nothing was sent.
        settle();
        const auto m = t.server().lastOf<P::CS_LOST_AND_FIND>();
        return m ? std::pair<int64_t, int64_t>{m->findtype(), m->id()} : std::pair<int64_t, int64_t>{};
    }
};

TEST_F(RetrievalPage, AnEmptyListShowsOnlyTheEmptyImageAndForDiamondsTheTitle) {
    lost({}, 5000);
    FindResourcesTab* v = tab();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSelectType(), FindResourcesTab::kVoucher);
    EXPECT_TRUE(v->getWidget("imgEmpty")->isVisible());
    EXPECT_FALSE(v->getWidget("lblTitle")->isVisible());
    EXPECT_EQ(v->getGrid()->getItemCount(), 0u);
    // This button selects diamonds. Their title is shown even with an empty list, but with no
    // text, while for vouchers it stays hidden.
    t.tap(*v->getWidget("btnType_1"));
    EXPECT_TRUE(v->getWidget("lblTitle")->isVisible());
    EXPECT_EQ(v->getWidget<engine::RichLabel>("lblTitle")->getText(), "");
}

TEST_F(RetrievalPage, CountsPointsAndTheRetrievedStateByKind) {
    lost({{11, 3, {{100001, 3}, {100002, 1}}, 20, 50, 30, 0},
          {12, 0, {{100001, 4}}, 20, 50, 0, 20},
          {13, 0, {{100001, 4}}, 20, 50, 25, 0}},
         5000);
    // Raised before the tab opens, so the check below shows that opening it clears the point.
    t.module<DailyManager>().setRedPointByKey(Tab::FindResourcesTab.type, true);
    FindResourcesTab* v = tab();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(t.module<DailyManager>().getRedPointByKey(Tab::FindResourcesTab.type));
    // Vouchers are selected at first and give the full amounts. Diamonds at a rate of 5000 turn 3
    // into 1.5 and 1 into 0.5, shown as 2 and 1.
    EXPECT_EQ(counts(*v, 0), (std::vector<int64_t>{3, 1}));
    t.tap(*v->getWidget("btnType_1"));
    EXPECT_EQ(counts(*v, 0), (std::vector<int64_t>{2, 1})) << "half, rounded up";
    EXPECT_EQ(v->getWidget<engine::RichLabel>("lblTitle")->getText(), LanguageUtil::getLanguage(50055, "50"));

    struct Case {
        size_t index;
        std::string points;
        bool left;
    };
    // The first row has 30 points over 3 times, so 10 each. The second has no times left and shows
    // the 20 points gained. The third has no times and nothing gained, so it shows its 25 points
    // undivided.
    const Case cases[] = {
        {0, LanguageUtil::getLanguage(50050, 10), true},
        {1, LanguageUtil::getLanguage(50054, 20), false},
        {2, LanguageUtil::getLanguage(50050, 25), false}, // nothing left to divide by
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto item = cell(*v, c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->seek<engine::Label>("lblPoints")->getText(), c.points);
        EXPECT_EQ(item->seekByName("btnGoto")->isVisible(), c.left);
        EXPECT_EQ(item->seekByName("lblCount")->isVisible(), c.left);
        EXPECT_EQ(item->seekByName("imgRetrieved")->isVisible(), !c.left);
        // The rewards follow the state of their row: a tick once retrieved, the effect only while
        // something is left, and the shadow in both cases.
        for (const auto& reward : *v->getRewardCells(c.index)) {
            EXPECT_EQ(reward.ui->seekByName("imgTick")->isVisible(), !c.left);
            EXPECT_EQ(reward.grid->getIsShowEffect(), c.left);
            EXPECT_TRUE(reward.grid->getIsShowShadow());
        }
    }
    EXPECT_EQ(cell(*v, 0)->seek<engine::Label>("lblCount")->getText(), dailyPagesTestLang(19110) + "3");
}

TEST_F(RetrievalPage, RefusingTheDiamondPromptSwitchesToVouchersAndTheTickedBoxStopsAsking) {
    lost({{11, 3, {{100001, 3}}}}, 5000);
    FindResourcesTab* v = tab();
    ASSERT_NE(v, nullptr);
    auto& alert = t.module<Alert>();
    t.tap(*v->getWidget("btnType_1"));
    retrieve(*v, 0);
    ASSERT_TRUE(alert.isShown());
    EXPECT_EQ(alert.shown()->content, dailyPagesTestLang(50052));
    EXPECT_EQ(alert.shown()->noLabel, dailyPagesTestLang(50053));
    EXPECT_EQ(alert.shown()->checkBoxLabel, dailyPagesTestLang(202));
    // Refusing does more than close the box: it switches the page to vouchers and sends no
    // request. The next retrieval therefore goes out as kind 2 without a prompt.
    alertTap("btnNo");
    EXPECT_EQ(v->getSelectType(), FindResourcesTab::kVoucher);
    EXPECT_EQ(requests(), 0u);

    // Vouchers go out at once.
    retrieve(*v, 0);
    EXPECT_FALSE(alert.isShown());
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(lastRequest(), (std::pair<int64_t, int64_t>{2, 11}));
    t.tap(*v->getWidget("btnType_1"));
    retrieve(*v, 0);
    alertTick(true);
    alertTap("btnYes");
    EXPECT_EQ(requests(), 2u);
    EXPECT_EQ(lastRequest(), (std::pair<int64_t, int64_t>{1, 11}));
    // The choice made with the ticked box now holds, so the request goes out at once, still for
    // diamonds.
    retrieve(*v, 0);
    EXPECT_FALSE(alert.isShown()) << "not asked again";
    EXPECT_EQ(requests(), 3u);
    EXPECT_EQ(lastRequest(), (std::pair<int64_t, int64_t>{1, 11}));

    // Back to login the prompt returns.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    // The do-not-ask state lives in the manager and not in the page, so it is the restart event
    // that has to clear it.
    EXPECT_FALSE(t.module<FindResourcesManager>().getUpAlertState());
}

// The box's state stands whichever button follows: ticked and refused, the diamond prompt no
// longer asks; ticked and unticked again, it still does.
TEST_F(RetrievalPage, TheDiamondPromptsBoxCountsAsItIsTicked) {
    // The ticks are pressed in order before the box is refused, so the last one decides. The case
    // of ticking and unticking tells the state of the box apart from the mere fact that it was
    // touched.
    struct Case {
        const char* name;
        std::vector<bool> ticks;
        bool asksAgain;
    };
    const std::vector<Case> cases{
        {"ticked, then no", {true}, false},
        {"ticked and unticked, then no", {true, false}, true},
        {"never ticked, then no", {}, true},
    };
    lost({{11, 3, {{100001, 3}}}}, 5000);
    FindResourcesTab* v = tab();
    ASSERT_NE(v, nullptr);
    auto& alert = t.module<Alert>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back by hand, because the case before may have left the prompt switched off, and
        // this case needs it to appear.
        t.module<FindResourcesManager>().setUpAlertState(false);
        t.tap(*v->getWidget("btnType_1"));
        retrieve(*v, 0);
        ASSERT_TRUE(alert.isShown());
        for (bool tick : c.ticks) {
            alertTick(tick);
        }
        alertTap("btnNo");
        EXPECT_EQ(v->getSelectType(), FindResourcesTab::kVoucher) << "no still switches to vouchers";
        // The refusal has switched the page to vouchers, which never ask, so diamonds have to be
        // selected again before the prompt can be tested.
        t.tap(*v->getWidget("btnType_1"));
        // Taken after the first prompt, so the difference counts only the one that the next
        // retrieval may bring up.
        const int shown = alert.shownCount();
        retrieve(*v, 0);
        EXPECT_EQ(alert.shownCount() - shown, c.asksAgain ? 1 : 0);
        if (alert.isShown()) {
            // Closed without choosing, so that the next case does not start with this box still
            // open.
            alertTap("btnClose");
        }
    }
}

TEST_F(RetrievalPage, TheRewardItemCellsGoBackWhenTheTabHides) {
    lost({{11, 3, {{100001, 3}, {100002, 1}}}, {12, 1, {{100001, 4}}}}, 5000);
    // The hub is opened on another tab before counting, so item cells in use elsewhere are in the
    // figure and the difference is due to the retrieval tab alone.
    openHub(Tab::CalendarTab.type);
    const size_t before = PropsGrid::getList(t.ctx()).inUse.size();
    FindResourcesTab* v = tab();
    ASSERT_NE(v, nullptr);
    // Two rewards in the first row and one in the second make three cells in use.
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), before + 3);
    t.tap(*v->getWidget("btnType_1"));
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), before + 3) << "a refill gives the old ones back first";
    openHub(Tab::CalendarTab.type);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), before);
    // Hiding clears the selection as well, so neither kind stays selected on the hidden page.
    EXPECT_EQ(v->getSelectType(), 0);
}

// For kind 1 the count is multiplied by the rate over 10000 and rounded up: 3 at 5000 is 1.5 and
// gives 2, while 4 gives exactly 2 and is not raised. Kind 2 ignores the rate.
TEST(RetrievalFigures, ShareCountsRoundUpAndNoPointsNoLine) {
    using ActivityViewUtil::retrievalCount;
    EXPECT_EQ(retrievalCount(3, 5000, 1), 2);
    EXPECT_EQ(retrievalCount(1, 5000, 1), 1);
    EXPECT_EQ(retrievalCount(4, 5000, 1), 2);
    EXPECT_EQ(retrievalCount(3, 5000, 2), 3);
    // The count is beyond the 32-bit range, and its product with the rate, 9999000000000, far more
    // so. The division is exact, so rounding up must not add one to 999900000.
    EXPECT_EQ(retrievalCount(int64_t{3000000000}, 3333, 1), 999900000);
    // No points left and none gained give no value at all, which differs from an empty text: the
    // caller can tell that there is no line to show.
    EXPECT_EQ(ActivityViewUtil::retrievalPointsText(0, 0, 2), std::nullopt);
}

} // namespace
