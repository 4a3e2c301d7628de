/*
 * Checks the two windows that end an arena fight, one for a win and one for a defeat. A result
 * message goes in through the wire, the matching window opens, and the tests read its widgets, tap
 * its buttons or let time pass. Two recorders show what leaves the windows: the arena's exit and
 * enter events, and the guide pages asked for. Tests that need the arena call info() and
 * enterArena() before the result, because being inside decides whether Continue, the countdown and
 * the exit event come into play.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"
#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/asynOneVsOne/view/AsynOneVsOneResultFailView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneResultView.h"
#include "game/event/Event.h"
#include "game/role/model/RoleManager.h"

namespace {

using namespace asyntest;
using Win = AsynOneVsOneResultView;
using Lose = AsynOneVsOneResultFailView;
constexpr int64_t kResultViewTestOpponent = 9001;

// Old values stand before new ones, and a smaller rank is better. {kOwnId, 1000, 1030, 50, 40} is
// therefore a gain of 30 points and a climb of 10 places.
struct ResultSide {
    int64_t id;
    int64_t oldScore, newScore;
    int oldRank, newRank;
};

// The guide pages asked for, by their tab.
struct GuideEar : Lifetime {
    // An event without a request and a request without a tab both end up here as nullopt, so the
    // size still counts every call.
    std::vector<std::optional<int64_t>> tabs;
    void on(const std::optional<TabRequest>& r) { tabs.push_back(r ? r->tabId : std::nullopt); }
};

struct ArenaResults : AsynWire {
    // Subscribed as the fixture is constructed, so it already listens when SetUp runs. Its lines
    // hold the event names in the order sent.
    BusRecorder sent{t.bus(), Event::ASYN_ONEVSONE_EXIT, Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW};
    GuideEar guide;

    void SetUp() override {
        AsynWire::SetUp();
        // Both guide events go to one handler, so a test need not know which of the two pages an
        // entry opens.
        t.bus().addEventListener<&GuideEar::on>(Event::OPEN_DAILY_DO_VIEW, &guide);
        t.bus().addEventListener<&GuideEar::on>(Event::OPEN_FAKE_BE_STRONG, &guide);
    }
    void TearDown() override {
        t.bus().removeEventListener<&GuideEar::on>(Event::OPEN_DAILY_DO_VIEW, &guide);
        t.bus().removeEventListener<&GuideEar::on>(Event::OPEN_FAKE_BE_STRONG, &guide);
    }
    // A skipped result: its window opens at once.
    void result(bool win, std::vector<ResultSide> sides, std::vector<int64_t> awardTids = {}, bool seasonOut = false) {
        P::SC_LX_1V1_RESULT m;
        m.set_iswin(win ? 1 : 0);
        m.set_is_skip(1);
        m.set_is_season_out(seasonOut ? 1 : 0);
        for (const ResultSide& s : sides) {
            P::pt_lx_result_member& r = *m.add_playerlist();
            *r.mutable_player() = player(s.id, "n" + std::to_string(s.id));
            r.set_old_score(s.oldScore);
            r.set_new_score(s.newScore);
            r.set_old_rank(s.oldRank);
            r.set_new_rank(s.newRank);
        }
        // Ids run from 1, so two awards with the same tid are still distinct items in the message.
        int64_t id = 1;
        for (int64_t tid : awardTids) {
            auto& a = *m.add_awardlist();
            a.set_id(id++);
            a.set_tid(tid);
            a.set_count(2);
        }
        wire.receive(m);
    }
    // The window's own module name is the lookup key, so the result is null when the other result
    // window opened instead.
    template <class V>
    V* opened() {
        return dynamic_cast<V*>(t.ui().getOpenedUI(V::kModuleName));
    }
    // Both sides use the same child names, so the search has to start from the side's container.
    static std::string text(const engine::Widget& root, const char* side, const char* name) {
        return root.seekByName(side)->seek<engine::Label>(name)->getText();
    }
    // Needs the panel data to be there, so info() comes first.
    void skipFlag(bool on) { arena().getPanelVo()->setIsSkip(on); }
    std::string exitText(View& v) { return v.getWidget("btnExit")->seek<engine::Label>("labTxt")->getText(); }
};

TEST_F(ArenaResults, AnUnchangedRankAndScoreShowNoArrowsGainsOrRedPart) {
    result(true, {{kOwnId, 1000, 1000, 50, 50}, {kResultViewTestOpponent, 900, 900, 40, 40}});
    Win* win = opened<Win>();
    ASSERT_NE(win, nullptr);
    // The own player is on the left and the opponent on the right; neither may show a change when
    // old and new are equal.
    for (const char* side : {"leftItem", "rightItem"}) {
        SCOPED_TRACE(side);
        EXPECT_FALSE(win->getWidget(side)->seekByName("arrow")->isVisible());
        EXPECT_EQ(text(*win->getUI(), side, "labAdd"), "");
    }
    EXPECT_EQ(text(*win->getUI(), "leftItem", "labScore"), LanguageUtil::getLanguage(10301) + "：1000");
    EXPECT_TRUE(win->cells().shown().empty());
    EXPECT_DOUBLE_EQ(win->getWidget("awardsArea")->getSize().width, 0);
    t.ui().close(Win::kModuleName);

    result(false, {{kOwnId, 1000, 1000, 50, 50}, {kResultViewTestOpponent, 900, 900, 40, 40}});
    Lose* lose = opened<Lose>();
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->getWidget("arrow")->isVisible());
    const std::string score = lose->getWidget<engine::RichLabel>("richScore")->getText();
    // This colour marks lost points, so it must be absent while the score stands still.
    EXPECT_EQ(score.find("#ff5e5e"), std::string::npos) << score;
    EXPECT_EQ(lose->getWidget<engine::Label>("labRank")->getText(), LanguageUtil::getLanguage(20029) + "：50");
}

TEST_F(ArenaResults, GainsLossesAndAwardsAreShownWhereTheyChanged) {
    // The own player goes from 1000 to 1030 and from rank 50 to 40, giving +30 and an arrow with
    // 10. The opponent mirrors this with 870 - 900 = -30 and a fall from 40 to 50.
    result(true, {{kOwnId, 1000, 1030, 50, 40}, {kResultViewTestOpponent, 900, 870, 40, 50}}, {AsynOneVeOneConst::ITEM_TID, AsynOneVeOneConst::ITEM_TID});
    Win* win = opened<Win>();
    ASSERT_NE(win, nullptr);
    const auto& root = *win->getUI();
    EXPECT_EQ(text(root, "leftItem", "labAdd"), "+30");
    EXPECT_EQ(text(root, "rightItem", "labAdd"), "-30");
    EXPECT_EQ(text(root, "leftItem", "labRank"), "40");
    auto ownArrow = win->getWidget("leftItem")->seekByName("arrow");
    auto theirArrow = win->getWidget("rightItem")->seek<engine::Picture>("arrow");
    EXPECT_TRUE(ownArrow->isVisible());
    EXPECT_EQ(ownArrow->seek<engine::Label>("labNum")->getText(), "10");
    EXPECT_TRUE(theirArrow->isVisible());
    EXPECT_EQ(theirArrow->getTexture(), "common2.Icon_42.png");
    // The loser's head is greyed, which is the opponent's in a won fight.
    EXPECT_TRUE(win->getWidget("rightItem")->seekByName("imgHeadIcon")->isGrey());
    EXPECT_FALSE(win->getWidget("leftItem")->seekByName("imgHeadIcon")->isGrey());
    ASSERT_EQ(win->cells().shown().size(), 2u);
    // Cells stand 125 apart and the area grows with them: the second starts at 125, and two make a
    // width of 250.
    EXPECT_DOUBLE_EQ(win->cells().shown()[1]->getPositionX(), 125);
    EXPECT_DOUBLE_EQ(win->getWidget("awardsArea")->getSize().width, 250);
    EXPECT_FALSE(win->getWidget("wtNoScore")->isVisible());
    t.ui().close(Win::kModuleName);
    EXPECT_EQ(win->cells().spareCount(), 2u) << "closing keeps the cells for the next opening";

    result(false, {{kOwnId, 1000, 970, 40, 52}, {kResultViewTestOpponent, 900, 930, 50, 40}}, {}, true);
    Lose* lose = opened<Lose>();
    ASSERT_NE(lose, nullptr);
    auto arrow = lose->getWidget("arrow");
    auto labRank = lose->getWidget<engine::Label>("labRank");
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->seek<engine::Label>("labNum")->getText(), "12");
    // The row is laid out from left to right by measured width: the arrow stands 20 past the end
    // of the rank text, and the score 50 past the arrow. A longer rank therefore moves both.
    EXPECT_DOUBLE_EQ(arrow->getPositionX(), labRank->getPositionX() + labRank->getContentSize().width + 20);
    auto rich = lose->getWidget<engine::RichLabel>("richScore");
    EXPECT_DOUBLE_EQ(rich->getPositionX(), arrow->getPositionX() + arrow->getSize().width + 50);
    EXPECT_NE(rich->getText().find("<font color='#ff5e5e'>-30</font>"), std::string::npos) << rich->getText();
    // With the season out, the no-score notice is visible and wt1 is hidden.
    EXPECT_TRUE(lose->getWidget("wtNoScore")->isVisible());
    EXPECT_FALSE(lose->getWidget("wt1")->isVisible());
}

// A window must open even if the member list lacks one side or is empty; the fields of the missing
// side stay blank, and the other side keeps its place.
TEST_F(ArenaResults, WithoutTheOwnMemberOrTheOpponentThoseFieldsStayEmpty) {
    result(true, {{kResultViewTestOpponent, 900, 870, 40, 50}});
    Win* win = opened<Win>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(*win->getUI(), "leftItem", "labName"), "");
    EXPECT_EQ(text(*win->getUI(), "rightItem", "labName"), "n9001");
    t.ui().close(Win::kModuleName);
    result(true, {{kOwnId, 1000, 1030, 50, 40}});
    win = opened<Win>();
    EXPECT_EQ(text(*win->getUI(), "rightItem", "labName"), "");
    EXPECT_FALSE(win->getWidget("rightItem")->seekByName("arrow")->isVisible());
    t.ui().close(Win::kModuleName);
    result(false, {});
    Lose* lose = opened<Lose>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->getWidget<engine::Label>("labRank")->getText(), "");
}

// There is no enterArena() here, so the window has no Continue and its exit text carries no
// countdown.
TEST_F(ArenaResults, ASkippedResultOutsideTheArenaOnlyLeadsOut) {
    info(Panel{});
    skipFlag(true);
    result(false, {{kOwnId, 1000, 990, 50, 51}});
    Lose* lose = opened<Lose>();
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->getWidget("btnContinue")->isVisible());
    // Without Continue beside it, the exit button moves to 0 instead of kExitBesideX.
    EXPECT_DOUBLE_EQ(lose->getWidget("btnExit")->getPositionX(), 0);
    EXPECT_EQ(exitText(*lose), LanguageUtil::getLanguage(10615));
    t.tap(*lose->getWidget("btnExit"));
    EXPECT_FALSE(t.ui().isOpened(Lose::kModuleName));
    EXPECT_TRUE(sent.lines.empty()) << "a skipped fight leaves no arena scene";

    // A become-stronger entry opens the guide at once.
    result(false, {{kOwnId, 1000, 990, 50, 51}});
    lose = opened<Lose>();
    t.tap(*lose->getWidget("funItem_2"));
    EXPECT_FALSE(t.ui().isOpened(Lose::kModuleName));
    EXPECT_EQ(guide.tabs, (std::vector<std::optional<int64_t>>{2}));
    // Outside the arena nothing has to be left first, so the entry is not stored for later.
    EXPECT_FALSE(arena().getOpenFunID().has_value());
    EXPECT_TRUE(sent.lines.empty());
}

TEST_F(ArenaResults, InTheArenaContinueNeedsATicketOrAnAttemptAndTheCountdownLeaves) {
    // With no attempts left Continue stays visible but grey, and a tap on it gives a toast instead
    // of a new fight.
    info(Panel{}.remain(0));
    enterArena();
    result(true, {{kOwnId, 1000, 1030, 50, 40}, {kResultViewTestOpponent, 900, 870, 40, 50}});
    Win* win = opened<Win>();
    ASSERT_NE(win, nullptr);
    auto cont = win->getWidget("btnContinue");
    EXPECT_TRUE(cont->isVisible());
    EXPECT_TRUE(cont->isGrey());
    EXPECT_DOUBLE_EQ(win->getWidget("btnExit")->getPositionX(), Win::kExitBesideX);
    // The exit text carries the seconds left: the pattern's {0} becomes 10 at first, so it ends in
    // (10s).
    const std::string pattern = LanguageUtil::getLanguage(11453) + "({0}s)";
    EXPECT_EQ(exitText(*win), ExtendString::substitute(pattern, 10));

    // The countdown starts when the opening animation ends.
    t.advance(0.9);
    EXPECT_TRUE(win->hasCountdown());
    t.advance(1.0);
    EXPECT_EQ(exitText(*win), ExtendString::substitute(pattern, 9));
    t.tap(*cont);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(10591)}));
    EXPECT_TRUE(t.ui().isOpened(Win::kModuleName));
    // 9 - 7 = 2, so the refused tap on Continue neither stopped nor restarted the countdown.
    t.advance(7.0);
    EXPECT_EQ(exitText(*win), ExtendString::substitute(pattern, 2));
    EXPECT_TRUE(sent.lines.empty());
    t.advance(1.0);
    EXPECT_EQ(exitText(*win), ExtendString::substitute(pattern, 1));
    EXPECT_TRUE(t.ui().isOpened(Win::kModuleName));
    // The tenth second of the countdown closes the window and sends exactly one exit event, as a
    // tap on the exit would.
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(Win::kModuleName));
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"ASYN_ONEVSONE_EXIT"}));
}

TEST_F(ArenaResults, ContinueWithAnAttemptStaysInTheArena) {
    info(Panel{}.remain(2));
    enterArena();
    result(false, {{kOwnId, 1000, 990, 50, 51}});
    Lose* lose = opened<Lose>();
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->getWidget("btnContinue")->isGrey());
    t.tap(*lose->getWidget("btnContinue"));
    EXPECT_FALSE(t.ui().isOpened(Lose::kModuleName));
    EXPECT_TRUE(arena().getIsClickContinueFight());
    // The exact list also proves that no exit event was sent on the way to the next fight.
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"OPEN_ASYN_ONEVSONE_ENTER_VIEW"}));
}

// Inside the arena the guide cannot open at once: the exit goes out first, and the tapped entry's
// number is kept in the arena model, with no guide page asked for yet.
TEST_F(ArenaResults, AnEntryTappedInTheArenaLeavesFirstAndKeepsTheEntry) {
    info(Panel{});
    enterArena();
    result(false, {{kOwnId, 1000, 990, 50, 51}});
    Lose* lose = opened<Lose>();
    ASSERT_NE(lose, nullptr);
    t.tap(*lose->getWidget("funItem_3"));
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"ASYN_ONEVSONE_EXIT"}));
    EXPECT_EQ(arena().getOpenFunID(), 3);
    EXPECT_TRUE(guide.tabs.empty());
}

// The cases sit on both sides of each limit: 39 gives entry 1, 40 and 79 give entry 3, and 80
// gives entry 2.
TEST_F(ArenaResults, TheRecommendedEntryFollowsTheLevel) {
    struct Case {
        int64_t level;
        int entry;
    };
    for (const Case& c : {Case{39, 1}, Case{40, 3}, Case{79, 3}, Case{80, 2}}) {
        SCOPED_TRACE(c.level);
        // The level must be set before the result arrives, because the window opens with it and
        // places its mark then.
        t.module<RoleManager>().getRoleBaseVo().setLevel(c.level);
        result(false, {{kOwnId, 1000, 990, 50, 51}});
        Lose* lose = opened<Lose>();
        ASSERT_NE(lose, nullptr);
        ASSERT_NE(lose->getRecommendMark(), nullptr);
        EXPECT_EQ(lose->getRecommendMark()->getParentPtr(), lose->getWidget("funItem_" + std::to_string(c.entry)));
        t.ui().close(Lose::kModuleName);
        // Closing drops the mark, so the next round cannot pass on one left over from the last.
        EXPECT_EQ(lose->getRecommendMark(), nullptr);
    }
}

TEST_F(ArenaResults, ARestartClosesTheWindowAndItsCountdownSendsNothing) {
    info(Panel{});
    enterArena();
    result(true, {{kOwnId, 1000, 1030, 50, 40}, {kResultViewTestOpponent, 900, 870, 40, 50}});
    ASSERT_NE(opened<Win>(), nullptr);
    // Long enough for the opening animation to end, so the countdown is running and still has most
    // of its 10 seconds left.
    t.advance(3.0);
    // The way back to login: the restart, then every window above the HUD goes.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    t.ui().destroyAllTopUI();
    EXPECT_FALSE(t.ui().isOpened(Win::kModuleName));
    // 12 seconds outlast what remained of the countdown, so a timer that survived the closing
    // would have sent its exit event by now.
    t.advance(12.0);
    EXPECT_TRUE(sent.lines.empty());
}

} // namespace
