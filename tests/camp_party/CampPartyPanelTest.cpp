/*
 * Opens the party panel in a test UI, drives it from outside and reads the result back from its
 * widgets. Input reaches it by four ways: model calls, packets through the wire, events on the
 * bus, and taps. Output is checked as label texts, colours, visibility, toasts, sent packets and
 * recorded events. Several tests change the data both while the panel is open and while it is
 * closed, since an open panel must follow changes and a reopened one must start from current
 * figures. Opening is left to each test, so that level, end time or quiz state can be set
 * beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "camp_party/CampPartyWire.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/campQuestion/view/CampPartySceneInfoView.h"
#include "game/chat/view/ChatView.h"
#include "game/common/HudEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"
#include "support/BusRecorder.h"

namespace {

using namespace partytest;
using Panel = CampPartySceneInfoView;
using Row = Panel::StandingRow;
using Rank = CampQuestionManager::RankEntry;

// Widgets are looked up again by name at each call, so the checks read what the panel holds at
// that moment.
struct CampPartyPanel : PartyWire {
    void SetUp() override {
        // The base setup runs before the role is touched. A test that wants another level sets it
        // before calling open().
        PartyWire::SetUp();
        // A new member: the panel opens on its activity side.
        t.module<RoleManager>().getRoleBaseVo().setLevel(5);
    }
    // Reads the clock anew at each call. A test that compares against an end time stores that time
    // once and subtracts a later now() from it.
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    Panel& open() {
        t.ui().open(Panel::kModuleName);
        auto* panel = t.ui().getView<Panel>(Panel::kModuleName);
        // EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one. The reference handed out is also used after close() and after
        // a second open(), so the tests count on the view object outliving its closing.
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    void close() { t.ui().close(Panel::kModuleName); }
    template <class T = engine::Widget>
    std::shared_ptr<T> w(const std::string& name) {
        return t.ui().getView<Panel>(Panel::kModuleName)->getUI()->seek<T>(name);
    }
    std::string text(const std::string& name) { return w<engine::Label>(name)->getText(); }
    std::string rowText(int row, const char* name) {
        // The three rows use the same child names, so a label has to be sought inside its own row,
        // wtCamp1 to wtCamp3, not from the panel's root.
        return w("wtCamp" + std::to_string(row))->seek<engine::Label>(name)->getText();
    }
    // The party's end as the limited-time activities report it.
    void partyEndsAt(int64_t time) {
        // Sent as a real packet, so the time takes the same path through the activities as in play
        // and an open panel may react to it.
        ActivityProtocol::SC_ACTIVITY_OPEN_STATE m;
        auto* s = m.add_state_list();
        s->set_id(int32_t(CampQuestionConst::ACTIVITY_ID));
        s->set_state(int32_t(ActState::Star));
        s->set_time(time);
        wire.receive(m);
    }
    CampfireDanceManager& dance() { return t.module<CampfireDanceManager>(); }
};

TEST_F(CampPartyPanel, TheFireworksButtonSendsOnlyWhileFireworksAreLeft) {
    open();
    // No party figures yet: every figure reads 0.
    EXPECT_EQ(text("labEat"), "0");
    EXPECT_EQ(w<engine::Label>("labEat")->getTextColor(), Color::convertToColor("#ff3636"));
    EXPECT_TRUE(w<engine::Button>("btnEat")->isGrey());
    // Grey is a look here, not a lock: the tap still arrives and is answered with a toast instead
    // of a packet.
    t.tap(*w("btnEat"));
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(Panel::kNoFireworksText)}));
    EXPECT_EQ(wire.sent<Q::CS_CAMP_EXAM_FIREWORKS>(), 0u);

    // The first argument is the number of fireworks left. The panel is already open, so the label,
    // its colour and the button have to follow the event rather than the opening.
    party().parsePartyInfoMsg(1, 0, 0, 0);
    EXPECT_EQ(text("labEat"), "1");
    EXPECT_EQ(w<engine::Label>("labEat")->getTextColor(), Color::convertToColor("#74fd54"));
    EXPECT_FALSE(w<engine::Button>("btnEat")->isGrey());
    t.tap(*w("btnEat"));
    EXPECT_EQ(wire.sent<Q::CS_CAMP_EXAM_FIREWORKS>(), 1u);
    // A tap does not lower the figure by itself; it stays 1 until the next report, so a second tap
    // sends again.
    t.tap(*w("btnEat"));
    EXPECT_EQ(wire.sent<Q::CS_CAMP_EXAM_FIREWORKS>(), 2u) << "once per tap";
    EXPECT_EQ(t.toasts().size(), 1u);
}

TEST_F(CampPartyPanel, ThePartyFiguresDropTheBonusFractionAndCountTheTimeLeft) {
    // 650 means 6.5 percent and is shown as +6%, the fraction dropped, not rounded. 123456 is
    // 12.3456 times ten thousand and shows as 12.3万; 9999, further down, is below that unit and
    // stays in full.
    party().parsePartyInfoMsg(3, 12, 650, 123456);
    const int64_t end = now() + 125;
    partyEndsAt(end);
    Panel& panel = open();
    EXPECT_EQ(w<engine::RichLabel>("labdrink")->getText(), "12(<font color='#fcd651'>+6%</font>)");
    EXPECT_EQ(text("labExp"), "12.3万");
    const int64_t left = end - now();
    // Makes sure that most of the 125 seconds remain, so the ticks below happen well before the
    // countdown's end.
    ASSERT_GT(left, 100);
    // The value is a duration, not a time of day, so it is formatted in UTC to keep a local offset
    // out of it.
    EXPECT_EQ(text("labLastTime"), TimeUtil::timeConversion(left, "mm:ss", TimeUtil::Zone::Utc));
    // A little over one second, enough for a single tick: the label must read one second less.
    t.advance(1.05);
    EXPECT_EQ(text("labLastTime"), TimeUtil::timeConversion(left - 1, "mm:ss", TimeUtil::Zone::Utc));
    // A later report starts the countdown again from the end time.
    party().parsePartyInfoMsg(3, 12, 650, 9999);
    EXPECT_EQ(text("labExp"), "9999");
    // The remaining time is worked out from the end time again, so a fresh report cannot stretch
    // or shorten the countdown.
    EXPECT_EQ(text("labLastTime"), TimeUtil::timeConversion(end - now(), "mm:ss", TimeUtil::Zone::Utc));
    EXPECT_TRUE(panel.isLastTimeCounting());
    close();
    // Closing must stop the timer, or it would go on writing to the labels of a closed panel.
    EXPECT_FALSE(panel.isLastTimeCounting());

    // No end time for the party: nothing to count.
    partyEndsAt(now() - 5);
    open();
    EXPECT_EQ(text("labLastTime"), "00:00");
    EXPECT_FALSE(panel.isLastTimeCounting());
}

TEST_F(CampPartyPanel, TheStandingListsTheRecordsThenTheMissingFactionsInOrder) {
    namespace PS = CampQuestionConst::PartyState;
    // A record holds rank, faction, correct answers, total time and a last value left at 0 here. A
    // row holds number, faction, correct answers, an optional total time, the text used in its
    // place, and whether it is the own faction.
    struct Case {
        const char* name;
        std::vector<Rank> records;
        int state;
        std::vector<Row> rows;
    };
    // Records come first in their order, then the factions without one by ascending id: with a
    // record for 2 alone the rows are 2, 1, 3. The time appears at 20 correct answers, or for each
    // record once the quiz is over; 12 correct in 400 seconds stays hidden while live. Without a
    // time, a faction with a record reads as answering and one without as not started.
    const Case cases[] = {
        {"one record",
         {{1, 2, 7, 300, 0}},
         PS::Living,
         {{1, 2, 7, std::nullopt, Panel::kAnsweringText, false},
          {2, 1, 0, std::nullopt, Panel::kNotStartedText, true},
          {3, 3, 0, std::nullopt, Panel::kNotStartedText, false}}},
        {"a faction through while live",
         {{1, 3, 20, 250, 0}, {2, 1, 12, 400, 0}},
         PS::Living,
         {{1, 3, 20, 250, Panel::kNotStartedText, false},
          {2, 1, 12, std::nullopt, Panel::kAnsweringText, true},
          {3, 2, 0, std::nullopt, Panel::kNotStartedText, false}}},
        {"over",
         {{1, 3, 20, 250, 0}, {2, 1, 12, 400, 0}, {3, 2, 5, 600, 0}},
         PS::Over,
         {{1, 3, 20, 250, Panel::kNotStartedText, false},
          {2, 1, 12, 400, Panel::kNotStartedText, true},
          {3, 2, 5, 600, Panel::kNotStartedText, false}}},
        {"none yet",
         {},
         PS::Ready,
         {{1, 1, 0, std::nullopt, Panel::kNotStartedText, true},
          {2, 2, 0, std::nullopt, Panel::kNotStartedText, false},
          {3, 3, 0, std::nullopt, Panel::kNotStartedText, false}}},
        // A faction named twice leaves no room for the last one.
        {"a faction twice",
         {{1, 2, 4, 0, 0}, {2, 2, 3, 0, 0}},
         PS::Living,
         {{1, 2, 4, std::nullopt, Panel::kAnsweringText, false},
          {2, 2, 3, std::nullopt, Panel::kAnsweringText, false},
          {3, 1, 0, std::nullopt, Panel::kNotStartedText, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The own faction is 1 in all cases, so exactly the row of faction 1 is expected to carry
        // the flag.
        const auto rows = Panel::standingRows(c.records, 1, c.state);
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_EQ(rows[i].number, c.rows[i].number);
            EXPECT_EQ(rows[i].campId, c.rows[i].campId);
            EXPECT_EQ(rows[i].correctNum, c.rows[i].correctNum);
            EXPECT_EQ(rows[i].totalTime, c.rows[i].totalTime);
            // The text matters only where there is no time to show. In rows with a time, the text
            // in the table is a filler and is not compared.
            if (!rows[i].totalTime) {
                EXPECT_EQ(rows[i].textId, c.rows[i].textId);
            }
            EXPECT_EQ(rows[i].own, c.rows[i].own);
        }
    }
}

TEST_F(CampPartyPanel, TheStandingRowsShowTheFactionsAndTheOwnInItsColour) {
    // The state is set before the list arrives and before the panel opens, so the panel comes up
    // directly on the quiz page without a tap on btnRank.
    party().setCusQuestionState(now() + 100, PS::Living);
    Q::SC_CAMP_EXAM_RANK m;
    *m.add_rank_list() = rank(1, 2, 20, 95);
    wire.receive(m);
    open();
    ASSERT_TRUE(w("wtpart2")->isVisible());
    ASSERT_TRUE(w("wtLiving")->isVisible());
    EXPECT_EQ(rowText(1, "labName"), "1:");
    EXPECT_EQ(rowText(1, "labprogress"), "20/20");
    // 95 seconds is 1 minute 35. The time is shown although the quiz is live, because this faction
    // has all 20 answers.
    EXPECT_EQ(rowText(1, "labTime"), "01:35");
    EXPECT_EQ(w("wtCamp1")->seek<engine::Picture>("imgCamp")->getTexture(), CampConst::CampIcon(2));
    EXPECT_EQ(rowText(2, "labName"), "2:");
    EXPECT_EQ(w("wtCamp2")->seek<engine::Picture>("imgCamp")->getTexture(), CampConst::CampIcon(1));
    EXPECT_EQ(rowText(2, "labprogress"), "0/20");
    EXPECT_EQ(rowText(2, "labTime"), LanguageUtil::getLanguage(Panel::kNotStartedText));
    EXPECT_EQ(rowText(3, "labName"), "3:");
    EXPECT_EQ(w("wtCamp3")->seek<engine::Picture>("imgCamp")->getTexture(), CampConst::CampIcon(3));
    const auto own = Color::convertToColor("#fff396");
    const auto other = Color::convertToColor("#c6c4bb");
    EXPECT_EQ(w("wtCamp1")->seek<engine::Label>("labName")->getTextColor(), other);
    // Faction 1 is the own one and has no record yet, so it is the first of the missing factions
    // and lands in row 2.
    EXPECT_EQ(w("wtCamp2")->seek<engine::Label>("labName")->getTextColor(), own);
    EXPECT_EQ(w("wtCamp2")->seek<engine::Label>("labprogress")->getTextColor(), own);

    // A new list redraws the rows.
    Q::SC_CAMP_EXAM_RANK again;
    *again.add_rank_list() = rank(1, 1, 3, 40);
    *again.add_rank_list() = rank(2, 2, 20, 95);
    wire.receive(again);
    EXPECT_EQ(rowText(1, "labTime"), LanguageUtil::getLanguage(Panel::kAnsweringText));
    // Row 1 passes from faction 2 to the own faction, so a redraw has to set the colour again;
    // otherwise the row keeps the look of its former holder.
    EXPECT_EQ(w("wtCamp1")->seek<engine::Label>("labName")->getTextColor(), own);
    EXPECT_EQ(rowText(3, "labName"), "3:");
    EXPECT_EQ(w("wtCamp3")->seek<engine::Picture>("imgCamp")->getTexture(), CampConst::CampIcon(3));
}

TEST_F(CampPartyPanel, TheDanceButtonFollowsTheOwnRoleAndDecidesByItsFlags) {
    // The button only asks: it sends a join or exit request on the bus. Nothing carries the
    // request out here, so the test moves the dance manager on by hand after each tap.
    BusRecorder rec(t.bus(), Event::CAMP_FIRE_DANCE_REQUEST_JOIN, Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
    open();
    auto label = w("btnDrink")->seek<engine::Label>("lab5");
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(Panel::kJoinDanceText));
    t.tap(*w("btnDrink"));
    // Waiting for the slot already offers leaving.
    dance().roleWaitDance(4);
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(Panel::kLeaveDanceText));
    EXPECT_EQ(label->getTextColor(), Color::convertToColor("#efd493"));
    // The role is waiting, not yet dancing, and the tap already asks to leave.
    t.tap(*w("btnDrink"));
    dance().roleStartDance();
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(Panel::kLeaveDanceText));
    dance().roleExitDance();
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(Panel::kJoinDanceText));
    EXPECT_EQ(label->getTextColor(), Color::convertToColor("#412300"));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CAMP_FIRE_DANCE_REQUEST_JOIN", "CAMP_FIRE_DANCE_REQUEST_EXIT"}));

    // A reset without an event leaves the look behind; a reconnection brings it back.
    dance().roleWaitDance(4);
    // The flags are cleared silently, so label and state now disagree, which lets the next tap
    // show which of the two the button goes by.
    dance().reset();
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(Panel::kLeaveDanceText));
    t.tap(*w("btnDrink"));
    EXPECT_EQ(rec.lines.back(), "CAMP_FIRE_DANCE_REQUEST_JOIN") << "the flags decide, not the look";
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(Panel::kJoinDanceText));
}

TEST_F(CampPartyPanel, TheQuizGoingLiveSwitchesOnceAndThePartyButtonThenStays) {
    party().setCusQuestionState(now() + 60, PS::Ready);
    Panel& panel = open();
    EXPECT_EQ(panel.getViewType(), Panel::viewType::party);
    EXPECT_TRUE(w("wtpart1")->isVisible());
    // The change to Living is what turns the page, and it does so while the panel is open.
    party().setCusQuestionState(now() + 600, PS::Living);
    EXPECT_EQ(panel.getViewType(), Panel::viewType::question);
    EXPECT_FALSE(w("wtpart1")->isVisible());
    EXPECT_TRUE(w("wtpart2")->isVisible());
    EXPECT_TRUE(w("wtLiving")->isVisible());

    t.tap(*w("btnParty"));
    EXPECT_EQ(panel.getViewType(), Panel::viewType::party);
    // Living again with a new end time is a repeat, not a change into Living. If it turned the
    // page, each report would pull the player away from the page chosen by tap.
    party().setCusQuestionState(now() + 500, PS::Living);
    EXPECT_EQ(panel.getViewType(), Panel::viewType::party);
    EXPECT_TRUE(w("wtpart1")->isVisible());
    EXPECT_FALSE(w("wtpart2")->isVisible());

    t.tap(*w("btnRank"));
    EXPECT_EQ(panel.getViewType(), Panel::viewType::question);
    EXPECT_TRUE(w("wtpart2")->isVisible());
}

TEST_F(CampPartyPanel, AReopeningShowsThePartyPageWithFreshFiguresAndARunningTimeLeft) {
    partyEndsAt(now() + 600);
    party().setCusQuestionState(now() + 60, PS::Ready);
    // Counted before opening and after the setup calls, so the difference at closing is down to
    // the panel alone.
    const size_t listeners = t.liveCounts().listeners;
    Panel& panel = open();
    close();
    EXPECT_EQ(t.liveCounts().listeners, listeners) << "every listener goes at closing";
    // These figures arrive while the panel is closed and nothing of it listens, so it must read
    // them from the model when it opens.
    party().parsePartyInfoMsg(2, 8, 100, 50);
    t.advance(10.0);
    open();
    EXPECT_EQ(panel.getViewType(), Panel::viewType::party);
    EXPECT_TRUE(w("wtpart1")->isVisible());
    EXPECT_EQ(text("labEat"), "2");
    EXPECT_TRUE(panel.isLastTimeCounting());
    const std::string first = text("labLastTime");
    t.advance(1.05);
    // Compared with the text of a second ago instead of a fixed time: a label filled once at
    // opening but never ticking would fail here.
    EXPECT_NE(text("labLastTime"), first);
}

TEST_F(CampPartyPanel, TheStartCountdownEndsOnAFullWidthZero) {
    // Already past: no timer.
    party().setCusQuestionState(now() - 3, PS::Ready);
    Panel& panel = open();
    // The start countdown sits on the quiz page, and in the Ready state the panel opens on the
    // party page, so the page is turned first.
    t.tap(*w("btnRank"));
    ASSERT_TRUE(w("wtReady")->isVisible());
    // The colon is the full-width one, unlike the plain colon of labLastTime, so the two texts
    // cannot share an expected string.
    EXPECT_EQ(text("labStartTime"), "00：00");
    EXPECT_FALSE(panel.isStartTimeCounting());

    party().setCusQuestionState(now() + 2, PS::Ready);
    EXPECT_EQ(text("labStartTime"), "00：02");
    EXPECT_TRUE(panel.isStartTimeCounting());
    // Three seconds against a countdown of two: it has to stop at zero by itself and not run below
    // it.
    t.advance(3.0);
    EXPECT_EQ(text("labStartTime"), "00：00");
    EXPECT_FALSE(panel.isStartTimeCounting());
}

TEST_F(CampPartyPanel, TheAwardPreviewFillsPooledCellsAndGivesThemBackAtClosing) {
    open();
    // Taken with the panel open but before the preview is shown, so the growth measured below
    // comes from the preview's cells alone.
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    t.tap(*w("btnRank"));
    t.tap(*w("btnAward"));
    ASSERT_TRUE(w("wtAward")->isVisible());
    EXPECT_TRUE(w("wtClick")->isVisible());
    size_t cells = 0;
    for (int64_t r = 1; r <= 3; ++r) {
        const auto* awards = party().getRankAwardCfgVo(r);
        ASSERT_NE(awards, nullptr);
        auto grid = w("rank" + std::to_string(r))->seek<engine::GridView>("gvAward");
        EXPECT_EQ(grid->getItemCount(), awards->size());
        // A grid builds cells just for the rows in view, so the pool is compared with the cells
        // found here and not with the number of awards.
        for (size_t i : grid->getVisibleIndices()) {
            const PropsGrid* item = PropsGrid::findItem(*grid->getCell(i));
            ASSERT_NE(item, nullptr);
            ASSERT_NE(item->getPropsVo(), nullptr);
            // The index of a visible cell is also the index of its award, so a cell filled with
            // its neighbour's data would show the wrong count.
            EXPECT_EQ(item->getPropsVo()->getCount(), (*awards)[i].count);
            ++cells;
        }
    }
    EXPECT_GT(cells, 0u);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse + cells);
    // A second tap refills the same cells rather than taking more.
    t.tap(*w("wtClick"));
    EXPECT_FALSE(w("wtAward")->isVisible());
    EXPECT_FALSE(w("wtClick")->isVisible());
    t.tap(*w("btnAward"));
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse + cells);

    // Attached right before closing, so it holds the closing's events alone. The recorder writes
    // the event's argument after its name, and a single camera event with -1 is expected.
    BusRecorder rec(t.bus(), Event::CAMP_FIRE_DANCE_CHANGE_CAMERA);
    close();
    // Cells not handed back would stay marked as in use and the pool would grow with each opening.
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CAMP_FIRE_DANCE_CHANGE_CAMERA -1"}));
    open();
    EXPECT_FALSE(w("wtAward")->isVisible()) << "the preview starts hidden";
}

TEST_F(CampPartyPanel, TheReadyButtonOpensTheFactionChat) {
    // The function is switched on before the tap, so that the button's way into the chat is open.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Forces, true);
    open();
    t.tap(*w("btnRank"));
    t.tap(*w("btnReady"));
    auto* chat = t.ui().getView<ChatView>("ChatView");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getNowChannel(), 4);
}

} // namespace

namespace {

using namespace partytest;

// The side the panel opens on: a new member who did not choose the main task sees the party;
// the others keep the task side they left it on, unless they left the scene.
TEST_F(CampPartyPanel, ThePanelOpensOnTheSideItsPlayerAndItsLastClosingCallFor) {
    // An empty taskChosen means that no choice was made, which differs from a choice of false. The
    // last field is the side expected on the second opening, not the first.
    struct Case {
        const char* name;
        int64_t level;
        std::optional<bool> taskChosen;
        bool stayedInScene;
        TeamConsts::AutoState opensOn;
    };
    using S = TeamConsts::AutoState;
    // Each case is brought to the task side before closing, so TASK in the result means the side
    // was kept and AUTO that it was set back. Level 5 goes back to AUTO unless the main task was
    // chosen; level 40 keeps TASK unless the scene was left.
    const Case cases[] = {
        {"a new member", 5, std::nullopt, true, S::AUTO},
        {"a new member on the main task", 5, true, true, S::TASK},
        {"a member", 40, std::nullopt, true, S::TASK},
        {"a member who left the scene", 40, std::nullopt, false, S::AUTO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.module<RoleManager>().getRoleBaseVo().setLevel(c.level);
        // Set in each round, even to an empty value, because the manager lives through the whole
        // loop and would carry over the choice of the case before.
        t.module<CampManager>().setActivityTaskState(c.taskChosen);
        // Puts back the value that the previous round may have left at false, so the first opening
        // starts alike in all cases.
        t.ctx().gameManager().setServerEnterScene(true);
        Panel& panel = open();
        t.bus().dispatchEvent(Event::CAMP_TASK_TIP_HIDDEN);
        EXPECT_EQ(panel.getAutoState(), S::TASK);
        // Has to come before close(), so that the closing already sees whether the player is still
        // in the scene.
        t.ctx().gameManager().setServerEnterScene(c.stayedInScene);
        close();
        open();
        EXPECT_EQ(panel.getAutoState(), c.opensOn);
        t.bus().dispatchEvent(Event::CAMP_TASK_TIP_SHOW);
        EXPECT_EQ(panel.getAutoState(), S::AUTO);
        // The next case must begin with a closed panel: its level and choice are meant to take
        // effect on opening.
        close();
    }
}

} // namespace
