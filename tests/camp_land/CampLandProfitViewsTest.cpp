/*
 * Checks the camp territory profit windows: the frame with its wages and rights tabs, the details
 * window and the separate profit page. The fixtures build on one another: a shared one sets up the
 * camp, the module and the event listeners, and two more open the rights tab or the profit page on
 * top of it. Tests feed land details and daily states into CampLandManager, tap widgets, then read
 * the views, the requests sent and the events heard. Sorting, counting and summing rules are
 * tested as plain static functions without a UI. Events must have their listeners in place, and
 * windows must be open, before a helper reaches into them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/common/Lifetime.h"
#include "core/ui/UI.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/profit/CampLandMainProfitView.h"
#include "game/campLand/view/profit/CampLandProfitDayView.h"
#include "game/campLand/view/profit/CampLandProfitDetailsView.h"
#include "game/campLand/view/profit/CampLandProfitPrivilegeView.h"
#include "game/campLand/view/profit/CampLandProfitView.h"
#include "game/common/ThingTipIcon.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
using E = CampLandManager::LocalEvent;
using Land = CampLandManager::LandDetail;
using Priv = CampLandManager::PrivilegeState;
using CampLandProfitCounts::StatedPost;
namespace S = CampLandConst::PostState;

// The own faction's stations in the shipped tables: each has wage and shop posts at levels 1
// and 2; 11001, 12001 and 12002 have rights posts too (11001 at its sixth place on level 1).
constexpr int64_t kWageStations = 7;

// The post id is the station id times 100 plus the level, so station 14001 at level 2 becomes
// 1400102. All four parameters are plain integers, so swapping index and state would still
// compile; level comes last because most rows use level 1.
StatedPost stated(int64_t station, int64_t index, int64_t state, int64_t level = 1) {
    return {{station * 100 + level, index, 0, 0, 0}, state};
}

// Keeps duplicates and the input order, so a comparison also checks sorting and how many posts a
// station contributes.
std::vector<int64_t> stationsOf(const std::vector<StatedPost>& list) {
    std::vector<int64_t> ids;
    for (const auto& p : list) {
        ids.push_back(p.stationId());
    }
    return ids;
}
std::vector<int64_t> statesOf(const std::vector<StatedPost>& list) {
    std::vector<int64_t> states;
    for (const auto& p : list) {
        states.push_back(p.state);
    }
    return states;
}

// Tests that the red point exists as a child, not whether it is visible: a view that merely hid it
// would still count as badged.
bool badged(const engine::Widget& w) { return w.getChildByName(ThingTipIcon::kAreaName) != nullptr; }

// What the profit windows tell the rest of the territory, in order. Named apart from the other
// territory tests' listeners: handlers are told apart by their qualified names.
struct ProfitHeard : Lifetime {
    // Jumps and closes share this list so that a test can check their relative order. Head updates
    // go to heads alone, because a refresh would otherwise break the exact comparisons on lines.
    std::vector<std::string> lines;
    std::vector<CampLandManager::AdjustStation> jumps;
    std::vector<CampLandManager::MaxInfo> heads;
    void onJump(const CampLandManager::AdjustStation& a) {
        jumps.push_back(a);
        lines.push_back("jump " + std::to_string(a.stationId));
    }
    void onClose() { lines.push_back("close"); }
    void onHead(const CampLandManager::MaxInfo& info) { heads.push_back(info); }
};

struct CampLandProfit : CampWire {
    ProfitHeard heard;
    // The listeners are added after the camp, the module and the land info are set, so heard
    // starts without events from those steps.
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForceLand, true);
        info(1, 3);
        land().addEventListener<&ProfitHeard::onJump>(E::ADJUST_STATION_POSITION, &heard);
        land().addEventListener<&ProfitHeard::onClose>(E::CLOSE_PROFIT_VIEW, &heard);
        land().addEventListener<&ProfitHeard::onHead>(E::MAX_INFO_CHANGE, &heard);
        wire.settle();
    }
    CampLandManager& land() { return t.module<CampLandManager>(); }
    template <class V>
    V* opened() {
        // The cast gives null for a null pointer and for a window of another type, which is why
        // the tests assert the result before using it.
        return dynamic_cast<V*>(t.ui().getOpenedUI(V::kModuleName));
    }
    // Opens through the manager's event instead of the UI directly, so the listener that reacts to
    // that event is tested too. The frame is looked up right after the dispatch, so the opening
    // has to happen within it.
    CampLandMainProfitView* openFrame() {
        land().dispatchEvent(E::OPEN_PROFIT_VIEW);
        return opened<CampLandMainProfitView>();
    }
    // Needs an open frame, since the lookup is dereferenced unchecked. Type 1 taps "rb1", the
    // wages tab, and type 3 taps "rb3", the rights tab.
    void tab(int type) { t.tap(*opened<CampLandMainProfitView>()->getWidget("rb" + std::to_string(type))); }
    // Drops the counts and sorts the ids, so a comparison says which items are shown, not how many
    // of each or in what order.
    std::vector<int64_t> tids(const std::vector<ItemCount>& items) {
        std::vector<int64_t> ids;
        for (const auto& i : items) {
            ids.push_back(i.tid);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Does not sort: ids come in the iteration order of the manager's result. Comparing them with
    // tids() therefore relies on that order being ascending.
    std::vector<int64_t> dayTids(const char* key) {
        std::vector<int64_t> ids;
        for (const auto& [tid, item] : land().getProfitAllItem(key)) {
            ids.push_back(tid);
        }
        return ids;
    }
    // Today: 13001's first wage post obtained; yesterday: 14002's wage waiting.
    void twoDays(std::optional<int64_t> dailyState) {
        land().applyAllLandDetail({Land{13001, 1, {Priv{1, S::Living}}}});
        // With no value the daily state is left untouched, which lets a test cover the time before
        // the first report.
        if (dailyState) {
            land().applyDailyState(*dailyState, {1400211});
        }
        // If both days held the same items, a view showing the wrong day would pass unnoticed. A
        // failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_NE(dayTids("today"), dayTids("yesterday"));
    }
    // Through the filter panel, which hangs under the full-screen mask while it is open.
    template <class V>
    void choose(V& view, int64_t choice) {
        // Works for a view that has a btnChoose widget and a getFilter(). The panel must open on
        // the first tap and close again once an item is picked, so a second call can start from
        // the same state.
        t.tap(*view.getWidget("btnChoose"));
        const auto& panel = view.getFilter().getPanel();
        ASSERT_TRUE(panel->isVisible());
        t.tap(*view.getFilter().getItem(choice));
        ASSERT_FALSE(panel->isVisible());
    }
};

// ---- wages tab ----

TEST(CampLandProfitRecommend, AttackFirstElseTheFirstFiveStationsNotOpen) {
    struct Case {
        const char* name;
        std::vector<StatedPost> posts;
        std::vector<int64_t> shownStations;
        CampLandProfitCounts::Counts counts;
    };
    // Counts hold the number of held stations, then the number of obtained posts. Waiting posts
    // make a station held but do not count as obtained: 13001 obtained plus 14001 waiting gives
    // {2, 1}. The limit of five applies to stations, not rows: in the second case 12001 brings two
    // posts, so six rows appear while 16001 and 17001 drop out.
    const std::vector<Case> cases{
        {"attackable posts are the only ones recommended",
         {stated(14001, 1, S::None), stated(13002, 1, S::Attack), stated(12001, 2, S::None), stated(11001, 1, S::Attack)},
         {11001, 13002},
         {0, 0}},
        {"posts not open at seven stations: those of the five lowest ids, every post of them",
         {stated(17001, 1, S::None), stated(11001, 1, S::None), stated(16001, 1, S::None), stated(12001, 1, S::None),
          stated(12001, 2, S::None), stated(15001, 1, S::None), stated(13001, 1, S::None), stated(14001, 1, S::None),
          stated(16001, 2, S::None)},
         {11001, 12001, 12001, 13001, 14001, 15001},
         {0, 0}},
        {"one station obtained and waiting counts once; one post obtained",
         {stated(14001, 1, S::Living), stated(14001, 1, S::Opening, 2)},
         {},
         {1, 1}},
        {"held posts are never recommended, and count apart from the list",
         {stated(13001, 1, S::Living), stated(14001, 1, S::Opening), stated(12001, 1, S::None)},
         {12001},
         {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = CampLandProfitDayView::recommend(c.posts);
        EXPECT_EQ(stationsOf(r.shown), c.shownStations);
        EXPECT_EQ(r.counts, c.counts);
    }
}

TEST_F(CampLandProfit, TheWagesClaimAndItsDayFollowTheDailyState) {
    namespace D = CampLandConst::DayAwardState;
    // The waiting state is HadNone, not None: of the four cases it alone shows yesterday's items
    // and the claim button. None means there is nothing to claim.
    struct Case {
        const char* name;
        std::optional<int64_t> state;
        const char* day;
        bool button;
    };
    // The state survives a restart, so the case without a report comes first.
    for (const Case& c : {Case{"no report", std::nullopt, "today", false}, Case{"waiting", D::HadNone, "yesterday", true},
                          Case{"claimed", D::HadGet, "today", false}, Case{"nothing", D::None, "today", false}}) {
        SCOPED_TRACE(c.name);
        land().reStart();
        twoDays(c.state);
        // Confirms the starting point, above all that the first case really has no state;
        // otherwise it would repeat a later one.
        ASSERT_EQ(land().getDailyState(), c.state);
        ASSERT_NE(openFrame(), nullptr);
        auto* day = opened<CampLandProfitDayView>();
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(tids(day->getItems()), dayTids(c.day));
        EXPECT_EQ(day->getWidget("btnAward")->isVisible(), c.button);
        EXPECT_EQ(badged(*day->getWidget("btnAward")), c.button);
        // The claimed mark is the exact opposite of the button, so it also shows when no report
        // came or nothing was due.
        EXPECT_EQ(day->getWidget("imgHadGet")->isVisible(), !c.button);
        // Closes the frame so that the next case opens it again under its own daily state.
        land().dispatchEvent(E::CLOSE_PROFIT_VIEW);
    }
}

TEST_F(CampLandProfit, TheClaimSendsTheRequestAndTheNextReportSwapsTheControls) {
    twoDays(CampLandConst::DayAwardState::HadNone);
    openFrame();
    auto* day = opened<CampLandProfitDayView>();
    ASSERT_NE(day, nullptr);
    // The tap sends the request and changes nothing on screen. The swap comes from applyDailyState
    // below, which has to reach the window that is already open, since the same day pointer is
    // read afterwards.
    t.tap(*day->getWidget("btnAward"));
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_PROFIT_GET_DAILY_AWARD>(), 1u);
    EXPECT_TRUE(day->getWidget("btnAward")->isVisible()) << "unchanged until the report";
    land().applyDailyState(CampLandConst::DayAwardState::HadGet, {});
    EXPECT_FALSE(day->getWidget("btnAward")->isVisible());
    EXPECT_FALSE(badged(*day->getWidget("btnAward")));
    EXPECT_TRUE(day->getWidget("imgHadGet")->isVisible());
    EXPECT_EQ(tids(day->getItems()), dayTids("today"));
}

TEST_F(CampLandProfit, TheWagesTabCountsHeldStationsAndRecommendsFromTheTables) {
    // 14001's first wage post waits at level 1, its level-2 wage post is obtained.
    land().applyAllLandDetail({Land{14001, 1, {Priv{1, S::Opening}}}});
    land().applyAllLandDetail({Land{14001, 2, {Priv{1, S::Living}}}});
    CampLandMainProfitView* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    auto* day = opened<CampLandProfitDayView>();
    ASSERT_NE(day, nullptr);
    // back() on an empty vector is undefined, so this must stop the test first. The last entry is
    // read because opening may report the head more than once.
    ASSERT_FALSE(heard.heads.empty());
    EXPECT_EQ(heard.heads.back().cusStation, 1);
    EXPECT_EQ(heard.heads.back().cusPost, 1);
    EXPECT_EQ(heard.heads.back().maxStation, kWageStations);
    EXPECT_EQ(frame->getWidget<engine::Label>("labStation")->getText(), "1/" + std::to_string(kWageStations));
    // Nothing attackable: the not-open posts of the five lowest stations, 14001 held is left out.
    EXPECT_EQ(stationsOf(day->getRecommend()),
              (std::vector<int64_t>{11001, 11001, 11001, 11001, 11001, 12001, 12001, 12002, 12002, 13001,
                                    13001, 14002, 14002}));
    EXPECT_FALSE(day->getWidget("wtNone")->isVisible());

    // An attackable post arrives with the next detail: only it is offered.
    land().applyAllLandDetail({Land{13001, 1, {Priv{1, S::Attack}}}});
    EXPECT_EQ(stationsOf(day->getRecommend()), (std::vector<int64_t>{13001}));
    auto grid = day->getWidget<engine::GridView>("gvRecommend");
    auto cell = grid->getCell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->seek<engine::Label>("labStationName")->getText(), land().getStationVo(13001)->getName());

    // The jump must be announced before the close, which the exact order in lines checks. Closing
    // the frame has to take the tab inside it down as well.
    t.tap(*cell->seekByName("btnGo"));
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"jump 13001", "close"}));
    ASSERT_EQ(heard.jumps.size(), 1u);
    const auto& jump = heard.jumps[0];
    EXPECT_TRUE(jump.isTarget);
    EXPECT_FALSE(jump.isGuide);
    EXPECT_TRUE(jump.openPage);
    EXPECT_FALSE(t.ui().isOpened(CampLandMainProfitView::kModuleName));
    EXPECT_FALSE(t.ui().isOpened(CampLandProfitDayView::kModuleName));
}

// ---- rights tab ----

struct CampLandProfitRights : CampLandProfit {
    // Borrowed from the UI, not owned here. It stays usable across tab changes because the frame
    // keeps the tab object.
    CampLandProfitPrivilegeView* rights = nullptr;
    void SetUp() override {
        CampLandProfit::SetUp();
        // Rights posts: 12001/1 obtained, 12002/1 waiting, 11001/1 attackable; 12001 and 12002
        // level 2 and 11001 level 2 were never reported.
        land().applyAllLandDetail({Land{12001, 1, {Priv{3, S::Living}}}, Land{12002, 1, {Priv{3, S::Opening}}},
                                   Land{11001, 1, {Priv{6, S::Attack}}}});
        ASSERT_NE(openFrame(), nullptr);
        // The land details are applied before this tap, so the tab already has its six rows when
        // it first shows.
        tab(3);
        rights = opened<CampLandProfitPrivilegeView>();
        ASSERT_NE(rights, nullptr);
    }
};

TEST_F(CampLandProfitRights, TheFilterNarrowsTheRowsAndNotTheCounts) {
    struct Case {
        int64_t choice;
        std::vector<int64_t> states;
        int64_t label; // the language text of the choice
    };
    // Rows come by station key order: 11001, 12001, 12002, each level 1 then 2.
    for (const Case& c : {Case{2, {S::Living}, 40073}, Case{3, {S::Attack, S::None, S::None, S::None}, 40074},
                          Case{4, {S::Opening}, 40075},
                          Case{1, {S::Attack, S::None, S::Living, S::None, S::Opening, S::None}, 40072}}) {
        // Choice 1 comes last because the tab starts with the full list, as that choice gives.
        // Picked first, it would be the stored choice, no head event would follow, and the size
        // check below would fail.
        SCOPED_TRACE(c.choice);
        heard.heads.clear();
        choose(*rights, c.choice);
        EXPECT_EQ(rights->getChooseType(), c.choice);
        std::vector<int64_t> states = statesOf(rights->getList());
        // Both sides are sorted because this test is about which rows pass the filter, not about
        // their order.
        std::sort(states.begin(), states.end());
        std::vector<int64_t> want = c.states;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(states, want);
        // A new choice must report the head exactly once. The numbers stay at two held stations,
        // 12001 and 12002, and one obtained post whatever the filter hides, so they must come from
        // the full list.
        ASSERT_EQ(heard.heads.size(), 1u);
        EXPECT_EQ(heard.heads[0].cusStation, 2);
        EXPECT_EQ(heard.heads[0].cusPost, 1);
        EXPECT_EQ(rights->getWidget<engine::Label>("chooseResult")->getText(),
                  lang(c.label));
    }
    // Choosing the stored choice again rebuilds nothing.
    heard.heads.clear();
    choose(*rights, 1);
    EXPECT_TRUE(heard.heads.empty());
}

TEST_F(CampLandProfitRights, RowsOfferWhatTheirStateAllows) {
    auto grid = rights->getWidget<engine::GridView>("gvList");
    ASSERT_EQ(rights->getList().size(), 6u);
    for (size_t i = 0; i < rights->getList().size(); ++i) {
        const StatedPost& post = rights->getList()[i];
        SCOPED_TRACE(post.post.postId);
        // Scrolls the row into view before asking for its cell, as the grid may not have a cell
        // for a row outside it.
        grid->jumpToItem(i);
        auto row = grid->getCell(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->seekByName("imgFinish")->isVisible(), post.state == S::Living);
        EXPECT_EQ(row->seekByName("wtGo")->isVisible(), post.state == S::Opening);
        // The three controls exclude one another: obtained shows the finish mark, waiting the go
        // control, and both remaining states the attack control.
        const bool attack = post.state == S::None || post.state == S::Attack;
        EXPECT_EQ(row->seekByName("wtAttack")->isVisible(), attack);
        if (attack) {
            EXPECT_EQ(row->seek<engine::Label>("labStationName")->getText(),
                      land().getStationVo(post.stationId())->getName());
        }
    }
    // 12001 holds level 1: its level-2 post was never reported and is offered for attack.
    auto above = std::find_if(rights->getList().begin(), rights->getList().end(),
                              [](const StatedPost& p) { return p.post.postId == 1200102; });
    // Guards the dereference below and the index, which is worked out from the iterator's distance
    // to the start of the list.
    ASSERT_NE(above, rights->getList().end());
    EXPECT_EQ(above->state, S::None);
    grid->jumpToItem(size_t(above - rights->getList().begin()));
    auto row = grid->getCell(size_t(above - rights->getList().begin()));
    t.tap(*row->seekByName("btnAttack"));
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"jump 12001", "close"}));
    EXPECT_TRUE(heard.jumps.at(0).openPage);
}

TEST_F(CampLandProfitRights, TheFilterStaysWithTheTabObject) {
    choose(*rights, 4);
    tab(1);
    EXPECT_TRUE(t.ui().isOpened(CampLandProfitDayView::kModuleName));
    EXPECT_FALSE(t.ui().isOpened(CampLandProfitPrivilegeView::kModuleName));
    tab(3);
    auto* again = opened<CampLandProfitPrivilegeView>();
    // Comparing pointers proves that the tab was hidden and shown again, not rebuilt. The filter
    // can survive for that reason, and the checks below cover its rows, its text and the mark in
    // its panel.
    ASSERT_EQ(again, rights) << "the cached tab object";
    EXPECT_EQ(again->getChooseType(), 4);
    EXPECT_EQ(statesOf(again->getList()), (std::vector<int64_t>{S::Opening}));
    EXPECT_EQ(again->getWidget<engine::Label>("chooseResult")->getText(), lang(40075));
    EXPECT_TRUE(again->getFilter().getItem(4)->seekByName("imgSelect")->isVisible());
    EXPECT_FALSE(again->getFilter().getItem(1)->seekByName("imgSelect")->isVisible());
}

// ---- details window ----

TEST(CampLandProfitDetailsRows, FilteredThenByStateThenStation) {
    // The expected order of states is obtained, waiting, attackable, not open, with stations
    // ascending inside a state. So 10001, the lowest id, still comes fourth under choice 1. Choice
    // 3 joins attackable and not open posts and keeps the attackable ones first.
    const std::vector<StatedPost> posts{stated(14001, 1, S::None),   stated(12001, 1, S::Attack),
                                        stated(11001, 1, S::Opening), stated(13001, 1, S::Living),
                                        stated(11001, 2, S::None),   stated(10001, 1, S::Attack),
                                        stated(12001, 2, S::Living)};
    struct Case {
        int64_t choice;
        std::vector<int64_t> stations;
    };
    for (const Case& c : {Case{1, {12001, 13001, 11001, 10001, 12001, 11001, 14001}}, Case{2, {12001, 13001}},
                          Case{3, {10001, 12001, 11001, 14001}}, Case{4, {11001}}}) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(stationsOf(CampLandProfitDetailsView::rows(posts, c.choice)), c.stations);
    }
}

TEST_F(CampLandProfit, ShopDetailsOpenWithTheFilterStoredBefore) {
    land().applyAllLandDetail({Land{14001, 1, {Priv{2, S::Attack}}}, Land{13001, 1, {Priv{2, S::Attack}}},
                               Land{12001, 1, {Priv{2, S::Living}}}});
    // Stored before the window opens, so the first list must already be filtered, with no tap on
    // the panel.
    land().setProfitSumChooseType(CampLandConst::ProfitSumType::Shop, 3);
    land().dispatchEvent(E::OPEN_PROFIT_DETAILS_VIEW, 2);
    auto* v = opened<CampLandProfitDetailsView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSumType(), 2);
    // Seven stations with two shop posts make fourteen; 12001's obtained level 1 post is filtered
    // out, which leaves thirteen. The two attackable posts lead, and their stations come up again
    // further down with their level 2 posts.
    EXPECT_EQ(stationsOf(v->getRows()), (std::vector<int64_t>{13001, 14001, 11001, 11001, 12001, 12002, 12002, 13001,
                                                              14001, 14002, 14002, 14032, 14032}));
    const std::vector<int64_t> states = statesOf(v->getRows());
    EXPECT_EQ(std::count(states.begin(), states.end(), S::Attack), 2);
    EXPECT_EQ(states[0], S::Attack);
    EXPECT_EQ(states[1], S::Attack);
    EXPECT_EQ(std::count(states.begin(), states.end(), S::Living), 0);
    EXPECT_EQ(v->getWidget<engine::Label>("chooseResult")->getText(), lang(40074));
    EXPECT_EQ(v->getWidget("titleArea")->seek<engine::Label>("lab1")->getText(), lang(40081));
    auto row = v->getWidget<engine::GridView>("gvList")->getCell(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->seek<engine::Label>("labState")->getText(), lang(40086));
    EXPECT_EQ(row->seek<engine::Label>("labName")->getText(), land().getStationVo(13001)->getName());
}

TEST_F(CampLandProfit, WagesDetailsShowTheLastObtainedRowAndAFilterChangeGoesToTheTop) {
    land().applyAllLandDetail({Land{11001, 2, {Priv{1, S::Living}}}, Land{12001, 1, {Priv{1, S::Living}}},
                               Land{13001, 1, {Priv{1, S::Living}}}});
    land().dispatchEvent(E::OPEN_PROFIT_DETAILS_VIEW, 1);
    auto* v = opened<CampLandProfitDetailsView>();
    ASSERT_NE(v, nullptr);
    ASSERT_GE(v->getRows().size(), 3u);
    // Three obtained posts sort to the front at indices 0 to 2, so index 2 is the last obtained
    // row and the one the window should scroll to.
    EXPECT_EQ(statesOf(v->getRows())[2], S::Living);
    EXPECT_NE(statesOf(v->getRows())[3], S::Living);
    auto grid = v->getWidget<engine::GridView>("gvList");
    const auto visible = grid->getVisibleIndices();
    EXPECT_NE(std::find(visible.begin(), visible.end(), 2u), visible.end());
    EXPECT_GT(grid->getScrollOffset().y, 0) << "scrolled to the third row";

    // Starting from a scrolled grid matters here: an offset of zero afterwards shows that the
    // filter change reset it. The choice must also land in the manager under the class that is
    // open.
    choose(*v, 2);
    EXPECT_EQ(v->getRows().size(), 3u);
    EXPECT_EQ(grid->getScrollOffset().y, 0);
    EXPECT_EQ(land().getProfitSumChooseType(1), 2);
    // A wage row shows its first item in a pooled cell, no privilege picture.
    auto row = grid->getCell(0);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(PropsGrid::findItem(*row->seekByName("wtItem")), nullptr);
}

TEST_F(CampLandProfit, EachClassKeepsItsOwnFilter) {
    land().dispatchEvent(E::OPEN_PROFIT_DETAILS_VIEW, 3);
    auto* v = opened<CampLandProfitDetailsView>();
    ASSERT_NE(v, nullptr);
    choose(*v, 2);
    t.ui().close(CampLandProfitDetailsView::kModuleName);
    land().dispatchEvent(E::OPEN_PROFIT_DETAILS_VIEW, 1);
    // Fetched again because the window was closed in between, so the earlier pointer may no longer
    // be used.
    v = opened<CampLandProfitDetailsView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSumType(), 1);
    EXPECT_EQ(land().getProfitSumChooseType(3), 2);
    EXPECT_EQ(land().getProfitSumChooseType(1), 1);
    EXPECT_EQ(v->getWidget<engine::Label>("chooseResult")->getText(), lang(40072));
    // With its own filter still at 1, the wages class must list every post the manager has for it;
    // a leak of class 3's choice 2 would leave just the obtained ones.
    EXPECT_EQ(v->getRows().size(), land().getPostListByType(1).size());
    EXPECT_EQ(v->getWidget("titleArea")->seek<engine::Label>("lab1")->getText(), lang(40076));
}

TEST_F(CampLandProfit, GoingToAStationFromTheDetailsClosesItAndTheFrame) {
    ASSERT_NE(openFrame(), nullptr);
    t.tap(*opened<CampLandMainProfitView>()->getWidget("btnDetail"));
    auto* v = opened<CampLandProfitDetailsView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSumType(), 1);
    auto row = v->getWidget<engine::GridView>("gvList")->getCell(0);
    ASSERT_NE(row, nullptr);
    // Read before the tap, because the tap closes the window that owns these rows.
    const int64_t station = v->getRows().at(0).stationId();
    t.tap(*row->seekByName("btnGo"));
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"jump " + std::to_string(station), "close"}));
    EXPECT_TRUE(heard.jumps.at(0).openPage);
    EXPECT_FALSE(t.ui().isOpened(CampLandProfitDetailsView::kModuleName));
    EXPECT_FALSE(t.ui().isOpened(CampLandMainProfitView::kModuleName));
}

// ---- profit page ----

TEST(CampLandProfitSummary, AwardCellsComeInRowsOfFourFromTwenty) {
    // Records are rounded up to full rows of four with a minimum of twenty cells: 21 records need
    // six rows, so 24 cells, and 25 need seven, so 28.
    for (auto [records, cells] : {std::pair<size_t, size_t>{0, 20}, {19, 20}, {20, 20}, {21, 24}, {24, 24}, {25, 28}}) {
        EXPECT_EQ(CampLandProfitView::awardCellCount(records), cells) << records;
    }
}

TEST(CampLandProfitSummary, AGroupSumsItsEntries) {
    using Entry = CampLandProfitView::SummaryEntry;
    // Entries are filled by position, so a change in the order of SummaryEntry's fields has to be
    // followed in all three helpers.
    const auto award = [](std::vector<CampLandProfitView::SummaryAward> items) {
        return Entry{7, 40007, 0, false, 99, std::move(items), 0, std::nullopt};
    };
    const auto value = [](int64_t v, bool pre) { return Entry{3, 40012, v, pre, 0, {}, 0, std::nullopt}; };
    // An empty name stands for a shop item whose name is not known; the item id is set either way,
    // so the name alone decides whether the entry is usable.
    const auto shop = [](std::optional<std::string> name) { return Entry{5, 40009, 0, false, 0, {}, 1060105, name}; };
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::string value;
    };
    // A known shop name is preferred, the last one if there are several; without one, awards are
    // summed by item id, so 4 and 4 give 8. Percentages are stored in hundredths: 500 plus 500 is
    // 1000, shown as 10%, and 250 as 2.5%. Large counts are shortened in units of ten thousand, so
    // 1600000 becomes 160万.
    const std::vector<Case> cases{
        {"the same item from two posts", {award({{10016, 4, "金币"}}), award({{10016, 4, "金币"}})}, "金币*8"},
        {"two items", {award({{10016, 1, "金币"}}), award({{1011011, 2, "宝石"}})}, "金币*1,宝石*2"},
        {"large counts in units", {award({{10016, 1600000, "金币"}})}, "金币*160万"},
        {"a shop item wins over awards", {award({{10016, 1, "金币"}}), shop("药水")}, "药水"},
        {"the last known shop item wins", {shop("药水"), shop(std::nullopt), shop("卷轴")}, "卷轴"},
        {"an unknown shop item falls back to the awards", {shop(std::nullopt), award({{10016, 3, "金币"}})}, "金币*3"},
        {"percentages in hundredths", {value(500, true), value(500, true)}, "10%"},
        {"a part percentage", {value(250, true)}, "2.5%"},
        {"plain values", {value(25000, false), value(5, false)}, "25005"},
        {"nothing usable", {shop(std::nullopt)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = CampLandProfitView::summarize(c.entries);
        EXPECT_EQ(s.value, c.value);
        // Icon and text come from the first entry even when the value comes from a later one, as
        // in the case where an award entry precedes the shop entry.
        EXPECT_EQ(s.icon, c.entries.front().icon);
        EXPECT_EQ(s.textId, c.entries.front().textId);
    }
    // An empty group has no first entry to take an icon from, so it must give a default Summary.
    // It stands outside the loop, which calls front().
    EXPECT_EQ(CampLandProfitView::summarize({}), CampLandProfitView::Summary{});
}

struct CampLandProfitPage : CampLandProfit {
    CampLandProfitView* page = nullptr;
    void SetUp() override {
        CampLandProfit::SetUp();
        // The page is opened directly, apart from the frame with the tabs, and with no land
        // details applied yet. Tests apply theirs afterwards and so check that an open page
        // refreshes.
        page = t.ui().open<CampLandProfitView>();
        ASSERT_NE(page, nullptr);
    }
    engine::Widget& w(const char* name) { return *page->getWidget(name); }
    // Counts visible titles, not the size of the list, because titles that are not needed are
    // hidden and stay in it. visibleCells() does the same over the cells of all sections.
    size_t visibleTitles() {
        return size_t(std::count_if(page->getTitles().begin(), page->getTitles().end(),
                                    [](const auto& title) { return title->isVisible(); }));
    }
    size_t visibleCells() {
        size_t n = 0;
        for (const auto& cells : page->getCells()) {
            n += size_t(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c->isVisible(); }));
        }
        return n;
    }
};

TEST_F(CampLandProfitPage, BeforeAnyReportTheClaimShowsWithoutARedPointAndSends) {
    // Opening the page must ask the server for the land details once.
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_DETAILS>(), 1u);
    // Unlike the wages tab, the page offers the claim before a daily state is known, though
    // without the red point, and a tap then does send the request.
    EXPECT_TRUE(w("btnGet").isVisible());
    EXPECT_FALSE(badged(w("btnGet")));
    EXPECT_FALSE(w("wtHadGet").isVisible());
    EXPECT_EQ(page->getWidget<engine::GridView>("gvAward")->getItemCount(), 20u);
    land().applyAllLandDetail({});
    EXPECT_TRUE(w("wtNone").isVisible());
    EXPECT_FALSE(w("svInfo").isVisible());
    t.tap(w("btnGet"));
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_PROFIT_GET_DAILY_AWARD>(), 1u);

    land().applyDailyState(CampLandConst::DayAwardState::None, {});
    t.tap(w("btnGet"));
    // The count stays at one from the earlier tap: once the state is known to be None, a tap shows
    // a message instead of sending.
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_PROFIT_GET_DAILY_AWARD>(), 1u);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(40018)}));
}

TEST_F(CampLandProfitPage, WaitingWagesShowYesterdaysItemsThenTodaysOnceClaimed) {
    twoDays(CampLandConst::DayAwardState::HadNone);
    EXPECT_EQ(tids(page->getAwards()), dayTids("yesterday"));
    EXPECT_TRUE(badged(w("btnGet")));
    land().applyDailyState(CampLandConst::DayAwardState::HadGet, {});
    EXPECT_EQ(tids(page->getAwards()), dayTids("today"));
    EXPECT_FALSE(w("btnGet").isVisible());
    EXPECT_TRUE(w("wtHadGet").isVisible());
    auto cell = page->getWidget<engine::GridView>("gvAward")->getCell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(PropsGrid::findItem(*cell), nullptr);
}

TEST_F(CampLandProfitPage, SectionsByKindAndAFewerKindsBuildHidesTheRest) {
    // 12001 at level 2 and 11001 at level 1 yield four profit kinds.
    land().applyAllLandDetail({Land{12001, 2, {}}, Land{11001, 1, {}}});
    const size_t kinds = land().getProfitInfo().size();
    // Enough kinds are needed at the start, or the smaller build below would have nothing to hide.
    ASSERT_GE(kinds, 3u);
    EXPECT_EQ(visibleTitles(), kinds);
    size_t groups = 0;
    // One cell belongs to each pair of profit kind and class, so the expected number is the sum of
    // the inner sizes.
    for (const auto& [kind, byClass] : land().getProfitInfo()) {
        groups += byClass.size();
    }
    EXPECT_EQ(visibleCells(), groups);
    EXPECT_FALSE(w("wtNone").isVisible());
    // Titles stack downwards in kind order.
    for (size_t i = 1; i < kinds; ++i) {
        EXPECT_GT(page->getTitles()[i]->getPosition().y, page->getTitles()[i - 1]->getPosition().y);
    }

    land().applyAllLandDetail({Land{14001, 1, {}}});
    const size_t fewer = land().getProfitInfo().size();
    // Makes sure the second detail really yields fewer kinds; with an equal number, leftover
    // titles and cells from the first build would go unnoticed.
    ASSERT_LT(fewer, kinds);
    EXPECT_EQ(visibleTitles(), fewer);
    groups = 0;
    for (const auto& [kind, byClass] : land().getProfitInfo()) {
        groups += byClass.size();
    }
    EXPECT_EQ(visibleCells(), groups);
}

TEST_F(CampLandProfitPage, TheTipListsTheGroupsStationsAndMarksThoseWaiting) {
    land().applyAllLandDetail({Land{14001, 1, {Priv{1, S::Opening}}}, Land{13001, 1, {Priv{1, S::Living}}},
                               Land{14002, 1, {Priv{1, S::Attack}}}, Land{12001, 1, {}}});
    // The first section is the wages' daily kind; its only group the wages.
    ASSERT_FALSE(page->getCells().empty());
    auto cell = page->getCells()[0][0];
    ASSERT_TRUE(cell->isVisible());
    t.tap(*cell);
    EXPECT_TRUE(w("wtTip").isVisible());
    EXPECT_TRUE(w("wtHide").isVisible());
    // All four reported stations are listed whatever the state of their posts, including 12001,
    // which came without any.
    ASSERT_EQ(page->getTipList().size(), 4u);
    auto grid = page->getWidget<engine::GridView>("gvStationList");
    for (size_t i = 0; i < page->getTipList().size(); ++i) {
        const auto& entry = page->getTipList()[i];
        SCOPED_TRACE(entry.stationVo->getId());
        auto row = grid->getCell(i);
        ASSERT_NE(row, nullptr);
        auto label = row->seek<engine::Label>("labState");
        // Waiting stations alone carry the state label. It must start at or beyond the right edge
        // of the name, so its place has to follow the width of the text.
        EXPECT_EQ(label->isVisible(), entry.state == S::Opening);
        if (entry.state == S::Opening) {
            EXPECT_EQ(label->getText(), lang(70028));
            auto name = row->seek<engine::Label>("labName");
            EXPECT_GE(label->getPosition().x, name->getPosition().x + name->getContentSize().width);
        }
    }
    // The catcher lies under the tip: a tap beside the tip.
    t.tap(200, 650);
    EXPECT_FALSE(w("wtTip").isVisible());

    t.tap(*cell);
    // Read before the tap, since going to the station closes the page that holds the list.
    const int64_t station = page->getTipList()[0].stationVo->getId();
    t.tap(*grid->getCell(0)->seekByName("btnGo"));
    ASSERT_EQ(heard.jumps.size(), 1u);
    EXPECT_EQ(heard.jumps[0].stationId, station);
    EXPECT_TRUE(heard.jumps[0].isTarget);
    // From the page the jump only moves to the station, whereas the wages tab, the rights tab and
    // the details window also ask for its page to open.
    EXPECT_FALSE(heard.jumps[0].openPage);
    EXPECT_FALSE(t.ui().isOpened(CampLandProfitView::kModuleName));
}

} // namespace
