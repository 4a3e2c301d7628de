/*
 * Checks the rank and reward window of the arena on two levels. The static rules of Tab are called
 * directly with hand-made rows and brackets, while the window tests open the real window, tap its
 * buttons and read its widgets. Those tests go through openFromMain(), which hands the model a
 * panel and reaches the window by way of the main window, or through the last-season event.
 * Requests from the window collect in a recorder, and an answer comes only when the test plays it,
 * so a page can be examined both before and after its data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/asynOneVsOne/view/AsynOneVsOneEnterView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneRankAwardView.h"
#include "game/asynOneVsOne/view/rankTab/CampRankView.h"
#include "game/asynOneVsOne/view/rankTab/LocalRankView.h"
#include "game/asynOneVsOne/view/rankTab/RankAwardTab.h"
#include "game/camp/model/CampConst.h"
#include "game/common/ThingTipIcon.h"

namespace {

using namespace asyntest;
using Frame = AsynOneVsOneRankAwardView;
using Tab = RankAwardTab;
namespace TabType = AsynOneVeOneConst::AwardTabType;

TEST(AsynRankRules, TheTargetRankAimsAtTheClaimableThenTheNextBetterPlace) {
    // Need-ranks 1, 5, 10, 20, 50, 100 of rows 1 to 6; rank 7 reaches the last four.
    auto rows = [](std::vector<bool> claimed) {
        // A row counts as reached when its need-rank is at least 7, so rows 3 to 6 (10, 20, 50,
        // 100) are reached and rows 1 and 2 are not.
        const int64_t need[] = {1, 5, 10, 20, 50, 100};
        std::vector<Tab::FirstRow> out;
        for (size_t i = 0; i < 6; ++i) {
            out.push_back({int64_t(i + 1), need[i], need[i] >= 7, bool(claimed[i])});
        }
        std::vector<Tab::FirstRow> ordered;
        // firstOrder() returns positions in its input, not rows, so the sorted list is built from
        // them here. targetRankOf() gets the rows in this order.
        for (size_t i : Tab::firstOrder(out)) {
            ordered.push_back(out[i]);
        }
        return ordered;
    };
    // Of the claimable rows the one with the largest need-rank is taken first: 100, and once that
    // is claimed, 50.
    EXPECT_EQ(Tab::targetRankOf(rows({0, 0, 0, 0, 0, 0}), 7), 100);
    EXPECT_EQ(Tab::targetRankOf(rows({0, 0, 0, 0, 0, 1}), 7), 50);
    // With the four reached rows claimed the aim is the nearest place above rank 7, which is 5 and
    // not 1.
    EXPECT_EQ(Tab::targetRankOf(rows({0, 0, 1, 1, 1, 1}), 7), 5) << "none claimable: the next better place";
    EXPECT_EQ(Tab::targetRankOf(rows({1, 1, 1, 1, 1, 1}), 7), 5) << "every row claimed: still the next better place";
    // Nothing better than the first place: the last row of the list.
    EXPECT_EQ(Tab::targetRankOf(rows({1, 1, 1, 1, 1, 1}), 1), 100);
    // Without rows there is no target, which is told apart from a rank by an empty optional.
    EXPECT_EQ(Tab::targetRankOf({}, 7), std::nullopt);
    // Unclaimed first, then by index.
    const auto ordered = rows({0, 1, 0, 1, 0, 0});
    std::vector<int64_t> indexes;
    for (const auto& r : ordered) {
        indexes.push_back(r.index);
    }
    EXPECT_EQ(indexes, (std::vector<int64_t>{1, 3, 5, 6, 2, 4}));
}

TEST(AsynRankRules, AnOwnBracketIsTheOneHoldingTheRankElseTheLast) {
    // Both ends of a bracket belong to it: rank 6 falls in {4, 6} at position 3.
    const std::vector<Tab::Bracket> brackets{{1, 1}, {2, 2}, {3, 3}, {4, 6}, {7, 10}, {11, 20}, {21, 50}, {51, 100}};
    struct Case {
        int64_t rank;
        std::optional<size_t> bracket;
    };
    // The expected values are positions in the list, counted from 0. Rank 150 lies past the last
    // bracket and rank 0 before the first, and both end up at position 7; only an empty list gives
    // no bracket.
    for (const Case& c : {Case{1, 0}, Case{5, 3}, Case{6, 3}, Case{100, 7}, Case{150, 7}, Case{0, 7}}) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(Tab::bracketOf(brackets, c.rank), c.bracket);
    }
    EXPECT_EQ(Tab::bracketOf({}, 5), std::nullopt);
    // The badge and the sentence join the two ends with different characters, and a bracket of one
    // place is written as a single number.
    EXPECT_EQ(Tab::badgeOf({4, 6}), "4弧6");
    EXPECT_EQ(Tab::rangeOf({4, 6}), "4~6");
    EXPECT_EQ(Tab::rangeOf({3, 3}), "3");
}

// Opens the rank window as a player does and plays the server's side of its requests. The window
// pointers it hands out are plain ones and may be null, so a test asserts them before use.
struct ArenaRankWindow : AsynWire {
    // Records from before the first window opens, so a test that compares whole lists of requests
    // clears it just before the step it looks at.
    BusRecorder sent{t.bus(), Event::REQ_ASYN_ONEVSONE_RANK_DATA, Event::ASYN_ONEVSONE_GET_FIRST_RANK_AWARD};

    void SetUp() override {
        AsynWire::SetUp();
        syncServerClock();
    }
    // Lets a test place an end time ahead of the client's clock, such as one hour on with now() +
    // 3600.
    int64_t now() { return t.module<GameManager>().getClientTime(); }
    // Gives the model the panel first, because the window picks its first tab from the claimed
    // rows in it. Returns null when either window fails to open.
    Frame* openFromMain(const Panel& p) {
        info(p);
        t.bus().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW);
        t.advance(0.1);
        auto* main = dynamic_cast<AsynOneVsOneEnterView*>(t.ui().getOpenedUI(AsynOneVsOneEnterView::kModuleName));
        if (!main) {
            return nullptr;
        }
        t.tap(*main->getWidget("btnRankAward"));
        return frame();
    }
    Frame* frame() { return dynamic_cast<Frame*>(t.ui().getOpenedUI(Frame::kModuleName)); }
    // Null when the current tab shows a page of another type. Inside this function the template
    // parameter hides the P that names the messages elsewhere.
    template <class P>
    P* page(Frame& f) {
        return dynamic_cast<P*>(f.getNowTabShowView());
    }
    // A widget without a tip area counts as unlit, the same as one whose area is hidden.
    static bool lit(const engine::Widget& w) {
        auto area = w.seekByName(ThingTipIcon::kAreaName);
        return area && area->isVisible();
    }
    // The row of that need-rank (First) or row index (the others).
    static engine::Widget::Ptr rowOf(Tab& tab, int64_t index) {
        // Looks the row up by its index parameter, since a claim changes the order of the list and
        // with it the positions. On the first page index 4 finds the row labelled 20. Null when no
        // row carries the index.
        for (const auto& row : tab.getRows()) {
            if (row->getParamInt("index") == index) {
                return row;
            }
        }
        return nullptr;
    }
    // A tap on the claim button only sends a request in these tests; this plays the answer that
    // marks the row as claimed.
    void claimed(int64_t index) {
        P::SC_LX_1V1_GET_RANK_AWARD m;
        m.set_index(index);
        wire.receive(m);
    }
    // Builds a ranking with players 9101, 9102 and so on at ranks 1, 2 and so on. The own entry
    // travels in a field of its own and is not part of the list, and an ownRank of 0 means not
    // ranked.
    void rankAnswer(int type, int entries, int ownRank = 12, int ownCamp = 2) {
        P::SC_LX_1V1_RANK m;
        m.set_rank_type(type);
        for (int i = 1; i <= entries; ++i) {
            *m.add_rank_list() = rankEntry(9100 + i, i);
        }
        P::pt_lx_rank mine = rankEntry(kOwnId, ownRank);
        mine.mutable_player()->set_camp_id(ownCamp);
        *m.mutable_my_rank() = mine;
        wire.receive(m);
    }
};

TEST_F(ArenaRankWindow, TheMainWindowOpensTheFirstPageUnlessEveryFirstRewardIsClaimed) {
    Frame* f = openFromMain(Panel{}.rank(7));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isLastSeason());
    EXPECT_EQ(f->getNowTabType(), TabType::First.type);
    t.ui().close(Frame::kModuleName);
    // The list holds row indexes, and all six are needed to move the start to the week page. A row
    // that is unclaimed but out of reach still keeps the first page, as the test with rows 3 to 6
    // claimed shows.
    f = openFromMain(Panel{}.rank(7).firstAwards({1, 2, 3, 4, 5, 6}));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getNowTabType(), TabType::Week.type);
    Tab* tab = page<Tab>(*f);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getShowType(), AsynOneVeOneConst::AwardTab::Week);
    // Normal mode: every tab but last season's.
    for (const auto& button : f->getTabButtons()) {
        EXPECT_EQ(button->isVisible(), button->getParamInt("type") != TabType::LocalLastRank.type);
    }
}

TEST_F(ArenaRankWindow, TheOwnRankPanelSitsOnTheRowAimedAtAndMovesAfterAClaim) {
    Frame* f = openFromMain(Panel{}.rank(7));
    ASSERT_NE(f, nullptr);
    Tab* tab = page<Tab>(*f);
    ASSERT_NE(tab, nullptr);
    // Rank 7 can claim the rows for 10, 20, 50 and 100, and the aim is at the last of these, row
    // 6.
    EXPECT_EQ(tab->getTargetRank(), 100);
    auto panel = tab->getMyRankArea();
    EXPECT_TRUE(panel->isVisible());
    // There is one panel, and it is moved by changing its parent, so its place is checked through
    // the parent and not through coordinates.
    EXPECT_EQ(panel->getParentPtr(), rowOf(*tab, 6));
    auto btn = panel->seek<engine::Button>("btnGet");
    EXPECT_TRUE(lit(*btn));
    EXPECT_EQ(btn->getTextureNormal(), "component2.Btn_22.png");
    auto caption = btn->seek<engine::Label>("labTxt");
    EXPECT_EQ(caption->getTextColor(), Color::convertToColor("#412400"));
    EXPECT_EQ(caption->getParamString("textStyle"), "t4") << "a reward to claim: the bright caption";
    EXPECT_TRUE(lit(*f->getTabButtons()[0])) << "the first-rank tab's red point";
    // On this page the panel inside the row stands in for the separate own item, and the list has
    // its own height.
    EXPECT_FALSE(tab->getWidget("myItem")->isVisible());
    EXPECT_DOUBLE_EQ(tab->getWidget("listAward")->getSize().height, Tab::kFirstListHeight);
    // Need-ranks 1 to 3 show medals, the others their need-rank.
    EXPECT_EQ(rowOf(*tab, 1)->seek<engine::Picture>("rankIcon")->getTexture(), "common2.Icon_62.png");
    EXPECT_FALSE(rowOf(*tab, 2)->seekByName("rankIcon")->isVisible());
    EXPECT_EQ(rowOf(*tab, 4)->seek<engine::Label>("rankIcon2")->getText(), "20");

    t.tap(*btn);
    // The request carries the row index 6, not the need-rank 100.
    EXPECT_EQ(sent.only("ASYN_ONEVSONE_GET_FIRST_RANK_AWARD"),
              (std::vector<std::string>{"ASYN_ONEVSONE_GET_FIRST_RANK_AWARD 6"}));
    claimed(6);
    // With row 6 claimed the largest need-rank still claimable is 50, so the same panel now hangs
    // on row 5.
    EXPECT_EQ(tab->getTargetRank(), 50);
    EXPECT_EQ(panel->getParentPtr(), rowOf(*tab, 5));
    auto done = rowOf(*tab, 6);
    EXPECT_EQ(tab->getRows().back(), done) << "the claimed row goes below the others";
    EXPECT_TRUE(done->seekByName("hasGetIcon")->isVisible());
    EXPECT_DOUBLE_EQ(done->getOpacity(), 1) << "a refresh plays no entry tween";
    auto strip = done->seek<engine::ListView>("awardList");
    // Stops the test before item 0 is read from an empty strip.
    ASSERT_GT(strip->getItemCount(), 0u);
    EXPECT_TRUE(strip->getItem(0)->seekByName("imgHasGet")->isVisible());
    // The dimming sits on the children of the grid, while the row itself keeps full opacity.
    const auto& grids = strip->getItem(0)->seekByName("gridContainer")->getChildren();
    ASSERT_FALSE(grids.empty());
    EXPECT_DOUBLE_EQ(grids[0]->getOpacity(), 0.5) << "a claimed row's rewards are half transparent";
    const auto& open = rowOf(*tab, 5)->seek<engine::ListView>("awardList")->getItem(0)->seekByName("gridContainer");
    EXPECT_DOUBLE_EQ(open->getChildren()[0]->getOpacity(), 1);
}

// Opened again, the cached window and page claim as at their first opening.
TEST_F(ArenaRankWindow, TheClaimButtonClaimsAtEveryOpening) {
    // Remembers the page of the first opening. The second must bring the same object, or the loop
    // would not test a reused page at all.
    Tab* first = nullptr;
    for (int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        Frame* f = openFromMain(Panel{}.rank(7));
        ASSERT_NE(f, nullptr);
        Tab* tab = page<Tab>(*f);
        ASSERT_NE(tab, nullptr);
        if (opening == 1) {
            first = tab;
        } else {
            ASSERT_EQ(tab, first) << "the cached page";
        }
        // The recorder lives through both openings, so the first claim would otherwise still be in
        // the list at the second.
        sent.clear();
        t.tap(*tab->getMyRankArea()->seek<engine::Button>("btnGet"));
        // Exactly one line is expected: a handler bound a second time would send two, and a
        // handler lost on closing would send none.
        EXPECT_EQ(sent.only("ASYN_ONEVSONE_GET_FIRST_RANK_AWARD"),
                  (std::vector<std::string>{"ASYN_ONEVSONE_GET_FIRST_RANK_AWARD 6"}));
        // Both windows are closed, so the next round starts from the main window again.
        t.ui().close(Frame::kModuleName);
        t.ui().close(AsynOneVsOneEnterView::kModuleName);
        t.advance(1.0);
    }
}

TEST_F(ArenaRankWindow, WithNothingClaimableThePanelIsInactiveAndExplains) {
    // The four rows that rank 7 reaches are claimed. Rows 1 and 2 are not, which is why the window
    // still starts on the first page.
    Frame* f = openFromMain(Panel{}.rank(7).firstAwards({3, 4, 5, 6}));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->getNowTabType(), TabType::First.type);
    Tab* tab = page<Tab>(*f);
    ASSERT_NE(tab, nullptr);
    // The next better place after 7 is 5, and the panel hangs on its row, number 2, although that
    // row cannot be claimed yet.
    EXPECT_EQ(tab->getTargetRank(), 5);
    auto panel = tab->getMyRankArea();
    EXPECT_EQ(panel->getParentPtr(), rowOf(*tab, 2));
    auto btn = panel->seek<engine::Button>("btnGet");
    EXPECT_FALSE(lit(*btn));
    EXPECT_EQ(btn->getTextureNormal(), "component2.Btn_53.png");
    auto caption = btn->seek<engine::Label>("labTxt");
    EXPECT_EQ(caption->getTextColor(), Color::convertToColor("#c6c4bb"));
    EXPECT_EQ(caption->getParamString("textStyle"), "t3") << "nothing to claim: the dim caption";
    // The button looks inactive but still takes the tap: it answers with a toast and sends no
    // request.
    t.tap(*btn);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(10605)}));
    EXPECT_TRUE(sent.only("ASYN_ONEVSONE_GET_FIRST_RANK_AWARD").empty());
}

TEST_F(ArenaRankWindow, TheDailyPageShowsTheOwnBracketAndTheBadges) {
    struct Case {
        int rank;
        std::string range;
    };
    // Rank 5 lies inside a bracket. Rank 150 lies beyond the last one, so the text names 51~100
    // while the label still shows the true 150.
    for (const Case& c : {Case{5, "4~6"}, Case{150, "51~100"}}) {
        SCOPED_TRACE(c.rank);
        Frame* f = openFromMain(Panel{}.rank(c.rank));
        ASSERT_NE(f, nullptr);
        f->setTab(TabType::Day.type);
        Tab* tab = page<Tab>(*f);
        ASSERT_NE(tab, nullptr);
        auto own = tab->getWidget("myItem");
        EXPECT_TRUE(own->isVisible());
        EXPECT_EQ(own->seek<engine::Label>("labRank")->getText(), std::to_string(c.rank));
        EXPECT_EQ(own->seek<engine::RichLabel>("richDesc")->getText(), LanguageUtil::getLanguage(10608, c.range));
        EXPECT_DOUBLE_EQ(tab->getWidget("listAward")->getSize().height, Tab::kListHeight);
        // The checks below read rows 0, 2 and 3, so a short list must end the test here.
        ASSERT_GE(tab->getRows().size(), 5u);
        EXPECT_EQ(tab->getRows()[0]->seek<engine::Picture>("rankIcon")->getTexture(), "common2.Icon_62.png");
        EXPECT_EQ(tab->getRows()[2]->seek<engine::Picture>("rankIcon")->getTexture(), "common2.Icon_64.png");
        // The first three brackets hold one place each and show medals; the fourth spans 4 to 6
        // and shows text instead.
        EXPECT_EQ(tab->getRows()[3]->seek<engine::Label>("rankIcon2")->getText(), "4弧6");
        EXPECT_FALSE(tab->getRows()[3]->seekByName("rankIcon")->isVisible());
        EXPECT_TRUE(tab->countdownRunning());
        t.ui().close(Frame::kModuleName);
        t.ui().close(AsynOneVsOneEnterView::kModuleName);
    }
}

TEST_F(ArenaRankWindow, TheServerRankingShowsTheAnswerAskedForOnly) {
    // The week ends an hour from now, which leaves the countdown time to run.
    Frame* f = openFromMain(Panel{}.rank(7).weekTime(now() + 3600));
    ASSERT_NE(f, nullptr);
    sent.clear();
    f->setTab(TabType::LocalRank.type);
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"REQ_ASYN_ONEVSONE_RANK_DATA 1"}));
    auto* local = page<LocalRankView>(*f);
    ASSERT_NE(local, nullptr);
    // Nothing has been answered yet: the page has sent its request but has no rows to show.
    EXPECT_TRUE(local->getRows().empty());
    EXPECT_TRUE(local->getWidget("labTime")->isVisible());
    EXPECT_EQ(local->getWidget<engine::RichLabel>("richDesc")->getText(),
              HtmlUtil::color(LanguageUtil::getLanguage(10658), "#a7a5a5"));

    // Own rank 0 and camp 0 test the unranked player against a full list of 20.
    rankAnswer(1, 20, 0, 0);
    ASSERT_EQ(local->getRows().size(), 20u);
    EXPECT_TRUE(local->getWidget("contentArea")->isVisible());
    EXPECT_FALSE(local->getWidget("noListArea")->isVisible());
    auto own = local->getWidget("myItem");
    EXPECT_TRUE(own->seekByName("labLostRank")->isVisible()) << "rank 0: not ranked";
    EXPECT_FALSE(own->seekByName("labRank")->isVisible());
    EXPECT_EQ(own->seek<engine::Picture>("imgCamp")->getTexture(), CampConst::CampIcon(CampConst::CAMP_0));
    EXPECT_TRUE(local->getRows()[0]->seekByName("rankIcon")->isVisible());
    // A medal takes the place of the number, so the label of the first row is empty.
    EXPECT_EQ(local->getRows()[0]->seek<engine::Label>("labRank")->getText(), "");
    EXPECT_TRUE(local->countdownRunning());
    // The entry tween: row 20 waits 0.95 s.
    const auto& last = local->getRows()[19];
    EXPECT_DOUBLE_EQ(last->getOpacity(), 0);
    // At 0.9 s row 20 is still within its wait while row 1 has finished. Another 0.4 s makes 1.3
    // s, which leaves row 20 0.35 s after its wait to fade in and slide to x 0.
    t.advance(0.9);
    EXPECT_DOUBLE_EQ(last->getOpacity(), 0);
    EXPECT_DOUBLE_EQ(local->getRows()[0]->getOpacity(), 1);
    t.advance(0.4);
    EXPECT_DOUBLE_EQ(last->getOpacity(), 1);
    EXPECT_DOUBLE_EQ(last->getPositionX(), 0);

    // An answer of another kind than asked for.
    rankAnswer(3, 5);
    // The page asked for kind 1. The answer of kind 3 is not shown, and the 20 rows from before go
    // as well, leaving the empty-list area and a stopped countdown.
    EXPECT_TRUE(local->getRows().empty());
    EXPECT_TRUE(local->getWidget("noListArea")->isVisible());
    EXPECT_FALSE(local->getWidget("contentArea")->isVisible());
    EXPECT_FALSE(local->countdownRunning());
}

TEST_F(ArenaRankWindow, LastSeasonModeShowsOneTabWithoutCountdown) {
    // This event opens the window directly, with no main window and no panel data.
    t.bus().dispatchEvent(Event::OPNE_ASYN_ONEVSONE_RANK_VIEW);
    Frame* f = frame();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isLastSeason());
    EXPECT_EQ(f->getNowTabType(), TabType::LocalLastRank.type);
    size_t shown = 0;
    for (const auto& button : f->getTabButtons()) {
        // A visible button adds 1 and a hidden one 0, so the sum is the number of visible tabs.
        shown += button->isVisible();
    }
    EXPECT_EQ(shown, 1u);
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"REQ_ASYN_ONEVSONE_RANK_DATA 3"}));
    auto* local = page<LocalRankView>(*f);
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(local->getWidget("labTime")->isVisible());
    EXPECT_EQ(local->getWidget<engine::RichLabel>("richDesc")->getText(),
              HtmlUtil::color(LanguageUtil::getLanguage(10659), "#a7a5a5"));
    EXPECT_TRUE(f->getHideCountdown());

    // Asked again while open: the window keeps its mode.
    t.bus().dispatchEvent(Event::OPNE_ASYN_ONEVSONE_RANK_VIEW);
    EXPECT_EQ(frame(), f);
    EXPECT_TRUE(f->isLastSeason());
}

TEST_F(ArenaRankWindow, ALastSeasonRequestWhileOpenInNormalModeKeepsTheModeAndFallsBackToItsFirstTab) {
    Frame* f = openFromMain(Panel{}.rank(7));
    ASSERT_NE(f, nullptr);
    // Leaves the first tab, so that falling back to it can be told from simply staying where the
    // window was.
    f->setTab(TabType::Day.type);
    sent.clear();
    t.bus().dispatchEvent(Event::OPNE_ASYN_ONEVSONE_RANK_VIEW);
    EXPECT_EQ(frame(), f);
    // The mode is settled when the window opens, and a later event does not change it. The
    // last-season tab is hidden in normal mode, so the window goes to its first tab and asks for
    // no ranking.
    EXPECT_FALSE(f->isLastSeason());
    EXPECT_EQ(f->getNowTabType(), TabType::First.type);
    EXPECT_TRUE(sent.only("REQ_ASYN_ONEVSONE_RANK_DATA").empty());
}

TEST_F(ArenaRankWindow, TheFactionPageShowsTheThreeFactionsAndTheirRewards) {
    Frame* f = openFromMain(Panel{}.rank(7));
    ASSERT_NE(f, nullptr);
    sent.clear();
    f->setTab(TabType::CampRank.type);
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"REQ_ASYN_ONEVSONE_RANK_DATA 2"}));
    auto* camp = page<CampRankView>(*f);
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(camp->countdownRunning());
    // The rows are part of the page from the start and stay transparent until the answer has come.
    EXPECT_DOUBLE_EQ(camp->getWidget("item_1")->getOpacity(), 0);
    P::SC_LX_1V1_CAMP_RANK m;
    // Each camp gets its own score, 1000 times its id, so a row filled from the wrong entry would
    // show: item_2 must read 2000.
    for (int i = 1; i <= 3; ++i) {
        auto& e = *m.add_rank_list();
        e.set_camp_id(i);
        e.set_score(1000 * i);
        e.set_rank(i);
    }
    wire.receive(m);
    auto row = camp->getWidget("item_2");
    EXPECT_EQ(row->seek<engine::Picture>("imgCamp")->getTexture(), CampConst::CampIcon(2));
    EXPECT_EQ(row->seek<engine::Label>("labScore")->getText(), LanguageUtil::getLanguage(10652, 2000));
    // Half a second is enough for the third row to finish fading in.
    t.advance(0.5);
    EXPECT_DOUBLE_EQ(camp->getWidget("item_3")->getOpacity(), 1);
    f->setTab(TabType::First.type);
    EXPECT_DOUBLE_EQ(row->getOpacity(), 0) << "closing the page sets its rows back";
}

TEST_F(ArenaRankWindow, WithoutPanelDataARewardPageShowsNothing) {
    t.bus().dispatchEvent(Event::OPNE_ASYN_ONEVSONE_RANK_VIEW);
    Frame* f = frame();
    ASSERT_NE(f, nullptr);
    // The event opened the window in last-season mode. It is closed and opened again by its type,
    // and since info() is not called in this test, the model still has no panel when the first tab
    // is chosen.
    t.ui().close(Frame::kModuleName);
    f = t.ui().open<Frame>();
    ASSERT_NE(f, nullptr);
    f->setTab(TabType::First.type);
    Tab* tab = page<Tab>(*f);
    ASSERT_NE(tab, nullptr);
    // Without a panel the page has no rank to aim with, so it shows no rows, hides the own-rank
    // panel and starts no countdown.
    EXPECT_TRUE(tab->getRows().empty());
    EXPECT_FALSE(tab->getMyRankArea()->isVisible());
    EXPECT_FALSE(tab->countdownRunning());
}

// The pages stand beside the tab column: with rank rows come, a tap on each tab switches the
// window to its page, forth and back again, at both screen widths.
TEST_F(ArenaRankWindow, EveryTabSwitchesByATapOverFilledPages) {
    for (engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        SCOPED_TRACE(screen.width);
        // Set before the window opens, so that it opens at the width under test.
        t.engine().app().setScreenSize(screen);
        Frame* f = openFromMain(Panel{}.rank(7));
        ASSERT_NE(f, nullptr);
        std::vector<std::shared_ptr<engine::Button>> tabs;
        for (const auto& button : f->getTabButtons()) {
            if (button->isVisible()) {
                tabs.push_back(button);
            }
        }
        ASSERT_EQ(tabs.size(), 5u) << "every tab but last season's";
        std::vector<std::shared_ptr<engine::Button>> walk = tabs;
        // Five tabs forth and five back make ten taps. The last tab is tapped twice in a row at
        // the turn, and must stay selected.
        walk.insert(walk.end(), tabs.rbegin(), tabs.rend());
        std::vector<int64_t> expected;
        std::vector<int64_t> reached;
        for (const auto& button : walk) {
            t.tap(*button);
            t.advance(0.1);
            const int64_t type = button->getParamInt("type");
            if (type == TabType::LocalRank.type) {
                // Fills the ranking with 12 rows before the next tap, so that rows reaching over
                // the tab column would catch that tap and show up as a wrong tab.
                rankAnswer(AsynOneVeOneConst::RankType::LocalRank, 12);
            }
            expected.push_back(type);
            // No current tab becomes 0, which is not among the tab types 1 to 6, so it shows as a
            // mismatch.
            reached.push_back(f->getNowTabType().value_or(0));
        }
        EXPECT_EQ(reached, expected);
        // Closes both windows, so that the next width starts from a new opening.
        t.ui().close(Frame::kModuleName);
        t.ui().close(AsynOneVsOneEnterView::kModuleName);
        t.advance(0.1);
    }
}

} // namespace
