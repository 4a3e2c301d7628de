/*
 * Checks the arena main window in two layers. The rules for the attendance bar and the challenge
 * button are tested first as plain functions, with no client behind them. The window itself is
 * then opened through the bus, fed with server messages and tapped, and the tests compare its
 * widgets, the events it sends and the windows it opens. Panel messages go through the model
 * before they reach the window, so a test may send one before or after opening it. Award times are
 * set relative to the client clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "asyn_one_vs_one/AsynWire.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/asynOneVsOne/view/AsynOneVsOneBuyNumView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneEnterRules.h"
#include "game/asynOneVsOne/view/AsynOneVsOneEnterView.h"
#include "game/bag/model/BagManager.h"
#include "game/common/view3D/View3DAsynOneVsOneModelComponent.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "game/props/PropsConst.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/asynOneVsOne/view/AsynOneVsOneRankAwardView.h"
#include "game/camp/model/CampConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/view/PropsGiftBagTipsView.h"

namespace {

using namespace asyntest;
namespace R = AsynOneVsOneEnterRules;
using EnterView = AsynOneVsOneEnterView;

// The first step of the bar is 41 high and each later one 95. Reached steps count in full, and the
// next one in proportion to the fights made towards it.
TEST(AsynArenaRules, TheBarFillsEveryClaimableStepAndThePartOfTheNextOne) {
    const std::vector<int64_t> at{3, 5, 8, 12, 18};
    // Builds the rows with each one claimable once today's fights reach its number, which is what
    // the rule expects from its caller.
    auto chests = [&](int64_t today) {
        std::vector<R::Chest> c;
        for (int64_t n : at) {
            c.push_back({n, today >= n});
        }
        return c;
    };
    struct Case {
        int64_t today;
        double fill;
    };
    // With 6 fights the steps at 3 and 5 are full, 41 + 95 = 136, and one of the three fights from
    // 5 to 8 adds 95 / 3, about 31.67. With 30 fights the bar stays at the full 41 + 4 * 95 = 421,
    // the same as at 18.
    for (const Case& c : {Case{0, 0}, Case{2, 41.0 * 2 / 3}, Case{3, 41}, Case{6, 41 + 95 + 95.0 * (6 - 5) / (8 - 5)},
                          Case{18, 41 + 4 * 95}, Case{30, 41 + 4 * 95}}) {
        SCOPED_TRACE(c.today);
        EXPECT_DOUBLE_EQ(R::attendFill(chests(c.today), c.today), c.fill);
    }
    // Two rows at one number cover nothing of the second's step instead of dividing by zero.
    EXPECT_DOUBLE_EQ(R::attendFill({{3, true}, {3, false}}, 3), 41);
    // Without rows there is no first step to measure against, so the result is 0 whatever the
    // number of fights.
    EXPECT_DOUBLE_EQ(R::attendFill({}, 4), 0);
}

// A missing panel or an empty slot wins over everything else. After that, one attempt or one
// ticket is enough to fight, and only when both are lacking does the tap lead to a purchase.
TEST(AsynArenaRules, AChallengeFightsWithAnAttemptOrATicketAndElseBuys) {
    struct Case {
        bool panel, filled;
        int64_t attempts, tickets;
        R::Challenge what;
    };
    // The last case has -1 attempts: a count below zero must be treated like 0 and not as an
    // attempt left.
    for (const Case& c : {Case{false, true, 3, 3, R::Challenge::Nothing}, Case{true, false, 3, 3, R::Challenge::Nothing},
                          Case{true, true, 1, 0, R::Challenge::Fight}, Case{true, true, 0, 1, R::Challenge::Fight},
                          Case{true, true, 0, 0, R::Challenge::Buy}, Case{true, true, -1, 0, R::Challenge::Buy}}) {
        EXPECT_EQ(R::challengeOf(c.panel, c.filled, c.attempts, c.tickets), c.what)
            << c.panel << c.filled << c.attempts << c.tickets;
    }
}

// The recorder is a member and listens from construction on, so a test that has already caused
// events clears its lines before the step it wants to check.
struct ArenaMainWindow : AsynWire {
    BusRecorder sent{t.bus(), Event::ASYN_ONEVSONE_FIGHT, Event::REQ_ASYN_ONEVSONE_BUY_ITEM,
                     Event::ASYN_ONEVSONE_REFRESH, Event::REQ_ASYN_CHANGE_SKIP_STATE, Event::ASYN_ONEVSONE_EXIT};

    // Opens the window as the game does and lets a moment pass before returning it. The result is
    // null if the window did not open or is of another class, so callers assert on it first.
    EnterView* open() {
        t.bus().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW);
        t.advance(0.1);
        return dynamic_cast<EnterView*>(t.ui().getOpenedUI(EnterView::kModuleName));
    }
    // Reads the client's own clock, so that award times built from it stay right after t.advance.
    int64_t now() { return t.module<GameManager>().getClientTime(); }
    // Fills the bag through the same parser that bag messages use, with one stack of n tickets.
    void giveTickets(int n) {
        PropsProtocol::pt_bag_props ticket;
        ticket.set_id(1);
        ticket.set_tid(AsynOneVeOneConst::ITEM_TID);
        ticket.set_count(n);
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {ticket});
    }
    // Slots count from 1 in the widget names but from 0 in getSlotData, so slot 3 here is index 2
    // there.
    static engine::Widget::Ptr slotPart(EnterView& v, int slot, const std::string& name) {
        return v.getWidget("playerItem_" + std::to_string(slot))->seekByName(name);
    }
    void challenge(EnterView& v, int slot) { t.tap(*slotPart(v, slot, "btnFight")); }
    // Counts toasts whose whole text matches, so a test can tell one toast from a repeated one.
    size_t toastsOf(const std::string& text) {
        size_t n = 0;
        for (const std::string& s : t.toasts()) {
            n += s == text;
        }
        return n;
    }
};

TEST_F(ArenaMainWindow, TheRankLineShowsTheRankUpToAHundredAndTheTextBeyond) {
    struct Case {
        int rank;
        std::string shown;
    };
    // 100 is the last rank shown as a number and 101 the first replaced by text 10670. Either one
    // is then inserted into the line of text 10617.
    for (const Case& c : {Case{100, "100"}, Case{101, LanguageUtil::getLanguage(10670)}}) {
        info(Panel{}.rank(c.rank));
        EnterView* v = open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getWidget<engine::RichLabel>("richRank")->getText(), LanguageUtil::getLanguage(10617, c.shown));
    }
}

TEST_F(ArenaMainWindow, WithoutAttemptsTheButtonsShowTheTicketAndAChallengeFightsOrBuys) {
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    // With no attempts left, the three buttons swap their caption for the ticket picture, whether
    // or not the bag holds a ticket.
    info(Panel{}.remain(0));
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(slotPart(*v, slot, "imgItemFight")->isVisible()) << slot;
        EXPECT_FALSE(slotPart(*v, slot, "labTxt")->isVisible()) << slot;
    }
    // Slot 2 holds opponent 9002, and the purchase window has to receive that id so that it can
    // challenge after buying.
    challenge(*v, 2);
    auto* buy = dynamic_cast<AsynOneVsOneBuyNumView*>(t.ui().getOpenedUI(AsynOneVsOneBuyNumView::kModuleName));
    ASSERT_NE(buy, nullptr) << "no ticket: the purchase window for that opponent";
    EXPECT_EQ(buy->getOpponentId(), std::optional<int64_t>(9002));
    buy->close();
    t.advance(0.1);
    // The attempts are still 0, so the two tickets alone turn the same tap into a fight.
    giveTickets(2);
    // The earlier tap left its purchase request in the recorder, which would otherwise precede the
    // fight.
    sent.lines.clear();
    challenge(*v, 3);
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"ASYN_ONEVSONE_FIGHT 9003"}));
}

TEST_F(ArenaMainWindow, AShorterListKeepsTheEmptySlotsLabelsAndMakesItsButtonInert) {
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    info(Panel{});
    const std::string third = v->getWidget("playerItem_3")->seek<engine::Label>("labScore")->getText();
    // Two opponents for three slots: the third loses its data but keeps its old label text. The
    // button therefore has to go by the data and not by what the slot displays.
    info(Panel{}.opponents({9004, 9005}));
    EXPECT_FALSE(v->getSlotData()[2].has_value());
    EXPECT_EQ(v->getWidget("playerItem_3")->seek<engine::Label>("labScore")->getText(), third);
    sent.lines.clear();
    challenge(*v, 3);
    EXPECT_TRUE(sent.lines.empty());
    challenge(*v, 1);
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"ASYN_ONEVSONE_FIGHT 9004"}));
    // An empty list changes nothing.
    info(Panel{}.opponents({}));
    ASSERT_TRUE(v->getSlotData()[0].has_value());
    // Slot 1 still holds 9004 from the panel before, which shows that an empty list does not clear
    // the slots.
    EXPECT_EQ((*v->getSlotData()[0])->getPlayerID(), std::optional<int64_t>(9004));
}

TEST_F(ArenaMainWindow, TickingSkipBelowTheLimitToastsTheMissingFightsAndSendsNothing) {
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    // Three fights of the five needed leave 2 missing, and that number is the argument of the
    // toast below.
    info(Panel{}.week(3).skipLimit(5));
    auto box = v->getWidget<engine::CheckBox>("cbSkip");
    ASSERT_FALSE(box->isSelected());
    t.tap(*box);
    // The tap must not leave the box ticked, as the skip setting has not changed.
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(toastsOf(LanguageUtil::getLanguage(10606, "2")), 1u);
    EXPECT_TRUE(sent.lines.empty());
    info(Panel{}.week(5).skipLimit(5));
    // The limit is now reached exactly, 5 of 5, so this tap ticks the box and the next one clears
    // it, each sending its new state.
    t.tap(*box);
    EXPECT_TRUE(box->isSelected());
    t.tap(*box);
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"REQ_ASYN_CHANGE_SKIP_STATE 1", "REQ_ASYN_CHANGE_SKIP_STATE 0"}));
}

TEST_F(ArenaMainWindow, ARefreshWaitsThreeSecondsAndTheCooldownOutlivesTheWindow) {
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    info(Panel{});
    auto button = v->getWidget<engine::Button>("btnReFresh");
    auto label = button->seek<engine::Label>("labTxt");
    // Starts the count at 3; the button turns grey but still takes taps, so that a tap made too
    // early can be answered with a toast.
    t.tap(*button);
    EXPECT_EQ(label->getText(), "3s");
    EXPECT_TRUE(button->isGrey());
    t.advance(1.5);
    t.tap(*button);
    EXPECT_EQ(toastsOf(LanguageUtil::getLanguage(10661)), 1u);
    // 2.5 s after the first tap the label reads 1s and a tap goes through again, whereas the one
    // at 1.5 s brought the toast and no request. That makes two requests from three taps.
    t.advance(1.0);
    EXPECT_EQ(label->getText(), "1s");
    t.tap(*button);
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"ASYN_ONEVSONE_REFRESH", "ASYN_ONEVSONE_REFRESH"}));
    // Closed mid-count, it keeps counting and stops at 0; reopened, the button is back.
    v->close();
    t.advance(0.1);
    // The second accepted tap began a new count shortly before closing, so some of it must be left
    // here.
    EXPECT_GT(v->getRefreshCooldown(), 0);
    // Longer than a full count of 3, so a count that failed to stop would show up as something
    // other than 0.
    t.advance(4.0);
    EXPECT_EQ(v->getRefreshCooldown(), 0);
    v = open();
    ASSERT_NE(v, nullptr);
    // The label was fetched before closing. Reading it now works because reopening brings back the
    // same widgets.
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(10620));
    EXPECT_FALSE(button->isGrey());
}

TEST_F(ArenaMainWindow, ADestroyedWindowLeavesNoTickerBehind) {
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    // A running countdown and the refresh cooldown started below give the window two reasons to
    // hold a ticker.
    info(Panel{}.weekTime(now() + 600));
    t.tap(*v->getWidget("btnReFresh"));
    const size_t running = t.liveCounts().timers;
    v->close();
    t.advance(0.1);
    // Closing alone is not enough for this test, since the cooldown goes on counting in a closed
    // window; destroying it has to end the count.
    v->destroy();
    t.advance(0.1);
    EXPECT_LT(t.liveCounts().timers, running);
    // A ticker left behind would fire during these seconds and reach into the destroyed window.
    t.advance(5.0);
}

TEST_F(ArenaMainWindow, TheCountdownStopsAtZeroAndTheBannerFollowsTheAwardTime) {
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    // Two seconds ahead, so the three seconds advanced below run past the end, where the line must
    // stay at 0 and not go negative.
    info(Panel{}.weekTime(now() + 2));
    auto banner = v->getWidget<engine::Picture>("imgTxtIcon");
    auto line = v->getWidget<engine::RichLabel>("richTime");
    EXPECT_EQ(banner->getTexture(), EnterView::kBannerCountdown);
    EXPECT_TRUE(v->isCountdownRunning());
    t.advance(3.0);
    EXPECT_FALSE(v->isCountdownRunning());
    EXPECT_EQ(line->getText(), LanguageUtil::getLanguage(10643, TimeUtil::secondChineseTime2(0)));
    EXPECT_EQ(banner->getTexture(), EnterView::kBannerCountdown) << "kept until the next panel";
    // An award time already in the past never starts a countdown: banner and text go straight to
    // the ended state.
    info(Panel{}.weekTime(now() - 1));
    EXPECT_EQ(banner->getTexture(), EnterView::kBannerEnded);
    EXPECT_EQ(line->getText(), LanguageUtil::getLanguage(10660));
    EXPECT_FALSE(v->isCountdownRunning());
}

TEST_F(ArenaMainWindow, SixFightsMakeTwoChestsClaimableAndFillTheBarBetweenTheSecondAndThird) {
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    info(Panel{}.today(6));
    const auto& chests = v->getChests();
    ASSERT_EQ(chests.size(), arena().getWeekAttendRankVoList().size());
    ASSERT_GE(chests.size(), 3u);
    // The expected numbers are read from the model's rows, so the checks follow the configured
    // table.
    const auto& rows = arena().getWeekAttendRankVoList();
    std::vector<R::Chest> bar;
    for (const auto& row : rows) {
        bar.push_back({row.getAttendNum(), row.getCanGet()});
    }
    // The progress bar holds a fraction, so the height from the rule is divided by the full bar
    // height before comparing.
    EXPECT_DOUBLE_EQ(v->getWidget<engine::ProgressBar>("bar")->getValue(), R::attendFill(bar, 6) / R::kBarHeight);
    size_t lit = 0;
    for (const auto& c : chests) {
        // A chest carries an effect only while it can be claimed, so counting the effects counts
        // the lit chests.
        lit += c.effect != nullptr;
    }
    size_t claimable = 0;
    for (const auto& row : rows) {
        claimable += row.getCanGet();
    }
    EXPECT_EQ(lit, claimable);
    sent.lines.clear();
    BusRecorder claims{t.bus(), Event::ASYN_ONEVSONE_GET_ATTEND_WEEK_AWARD};
    // Taps the first and the last chest. The last is out of reach with 6 fights, so at most the
    // first one may send a claim.
    t.tap(*chests[0].button);
    t.tap(*chests.back().button);
    EXPECT_EQ(claims.lines.size(), rows.front().getCanGet() ? 1u : 0u);
}

TEST_F(ArenaMainWindow, ClosingSendsTheExitOnlyInTheArenaAfterContinue) {
    info(Panel{});
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    // Outside the arena there is nothing to leave, so closing just closes the window and no exit
    // goes out.
    t.tap(*v->getWidget("btnClose"));
    t.advance(0.1);
    EXPECT_TRUE(sent.lines.empty());
    EXPECT_FALSE(t.ui().isOpened(EnterView::kModuleName));
    enterArena();
    // With the player in the arena and the continue flag set, closing the same window has to ask
    // the server for the exit as well.
    arena().setIsClickContinueFight(true);
    v = open();
    ASSERT_NE(v, nullptr);
    t.tap(*v->getWidget("btnClose"));
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"ASYN_ONEVSONE_EXIT"}));
}

TEST_F(ArenaMainWindow, TheTutorialPointsAtTheThirdChallengeAndAChallengeMovesItOn) {
    info(Panel{});
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::AsynOneVsOne);
    // The step is set before the window opens, because the window is expected to place the arrow
    // as it comes up.
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    GuideView* arrow = t.module<Guide>().getGuideView();
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->getArrowBox(), nullptr);
    // The arrow is attached to the button itself, so its parent tells which slot it points at.
    EXPECT_EQ(arrow->getArrowBox()->getParent(), slotPart(*v, 3, "btnFight").get());
    // One tap has to do both: move the tutorial to its next step and still send the fight.
    challenge(*v, 3);
    EXPECT_EQ(guide.getCurrentGuideStepId(), GuideConst::GuideStep::Four);
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"ASYN_ONEVSONE_FIGHT 9003"}));
}

TEST_F(ArenaMainWindow, OnlyARefreshedListLightsTheRefreshEffectOnTheStage) {
    info(Panel{});
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    View3DAsynOneVsOneModelComponent* stage = v->getStage();
    ASSERT_NE(stage->getScene(), nullptr);
    // Counts the effect objects below the three slot nodes and ignores any other children.
    auto effects = [&] {
        size_t n = 0;
        for (int slot = 1; slot <= 3; ++slot) {
            for (const auto& c : stage->getScene()->findNode("EffectNode" + std::to_string(slot))->getChildren()) {
                n += std::dynamic_pointer_cast<engine::Effect>(c) != nullptr;
            }
        }
        return n;
    };
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_NE(stage->getModel(slot), nullptr) << slot;
    }
    // New opponents that come with a panel message replace the models without an effect; only the
    // refresh message further down may light one per slot.
    info(Panel{}.opponents({9004, 9005, 9006}));
    EXPECT_EQ(effects(), 0u) << "a panel update shows them plainly";
    P::SC_LX_1V1_REFRESH_OPPONENT m;
    for (int64_t id : {9007, 9008, 9009}) {
        *m.add_opponent_list() = opponent(id);
    }
    wire.receive(m);
    EXPECT_EQ(effects(), 3u);
    // Position 1 is the second slot, which shows that the refreshed opponents keep the order of
    // the message.
    EXPECT_EQ((*v->getSlotData()[1])->getPlayerID(), std::optional<int64_t>(9008));
}

} // namespace

namespace {

// The event's state as the activity model reports it, with its change event.
void setOneVsN(ClientFixture& t, ActivityConst::LimitActivityState state) {
    LimitActivityManager& limits = t.module<LimitActivityManager>();
    // The event's row may be absent from the configuration. Its module is opened only if the row
    // is found, while the state is set either way.
    if (const LimitBaseVo* base = limits.getBaseVoById(ActivityConst::LimitActivityId::OneVsN)) {
        t.module<ModuleOpenManager>().setModuleOpen(base->getFunctionId(), true);
    }
    limits.setStateById(ActivityConst::LimitActivityId::OneVsN, state);
    limits.dispatchEvent(LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, std::vector<int64_t>{},
                         std::vector<int64_t>{});
}

} // namespace

TEST_F(ArenaMainWindow, WhileTheOneVersusManyEventRunsAnAwardTimeADayAwayIsNotCountedDown) {
    using State = ActivityConst::LimitActivityState;
    struct Case {
        int64_t ahead;
        State event;
        bool countdown;
    };
    // The limit is one day of 86400 seconds: exactly one day ahead already counts as a day away,
    // one second less is counted down. With the event not running, even two days ahead are counted
    // down.
    for (const Case& c : {Case{2 * 86400, State::Star, false}, Case{86400, State::Star, false},
                          Case{86399, State::Star, true}, Case{2 * 86400, State::NotStar, true}}) {
        SCOPED_TRACE(std::to_string(c.ahead) + " " + std::to_string(int(c.event)));
        setOneVsN(t, c.event);
        // Makes sure that the state was taken over, so a failure below points at the window and
        // not at the preparation.
        ASSERT_EQ(t.module<LimitActivityManager>().getStateById(ActivityConst::LimitActivityId::OneVsN), c.event);
        EnterView* v = open();
        ASSERT_NE(v, nullptr);
        info(Panel{}.weekTime(now() + c.ahead));
        EXPECT_EQ(v->isCountdownRunning(), c.countdown);
        EXPECT_EQ(v->getWidget<engine::Picture>("imgTxtIcon")->getTexture(),
                  c.countdown ? EnterView::kBannerCountdown : EnterView::kBannerEnded);
        if (!c.countdown) {
            EXPECT_EQ(v->getWidget<engine::RichLabel>("richTime")->getText(), LanguageUtil::getLanguage(10660));
        }
        // Closes the window so that the next case starts with a fresh opening under its own event
        // state.
        v->close();
        t.advance(0.1);
    }
    // The event's start reaches an open window without a new panel.
    setOneVsN(t, State::NotStar);
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    // Three days is far beyond the limit, so the event's state alone decides between the two
    // checks that follow.
    info(Panel{}.weekTime(now() + 3 * 86400));
    ASSERT_TRUE(v->isCountdownRunning());
    setOneVsN(t, State::Star);
    EXPECT_FALSE(v->isCountdownRunning());
    EXPECT_EQ(v->getWidget<engine::Picture>("imgTxtIcon")->getTexture(), EnterView::kBannerEnded);
}

TEST_F(ArenaMainWindow, OpponentsAndLeadersShowTheirFactionPictures) {
    P::SC_LX_1V1_INFO m;
    m.set_week_time(now() + 3600);
    m.set_remain_attend_num(3);
    // A 0 leaves the field unset, which covers an opponent without a faction. The ids become 9001,
    // 9003 and 9000.
    for (int camp : {1, 3, 0}) {
        P::pt_lx_opponent o = opponent(9000 + camp);
        if (camp) {
            o.mutable_player()->set_camp_id(camp);
        }
        *m.add_opponent_list() = o;
    }
    // One leader only, so the first ranking row has an entry and the second has none.
    P::pt_lx_rank leader = rankEntry(9100, 1);
    leader.mutable_player()->set_camp_id(2);
    *m.add_rank_list() = leader;
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    wire.receive(m);
    auto camp = [&](int slot) { return std::dynamic_pointer_cast<engine::Picture>(slotPart(*v, slot, "imgCamp"))->getTexture(); };
    EXPECT_EQ(camp(1), CampConst::CampIcon(1));
    EXPECT_EQ(camp(2), CampConst::CampIcon(3));
    EXPECT_EQ(camp(3), CampConst::CampIcon(0)) << "no faction: the neutral picture";
    EXPECT_EQ(v->getWidget("rankItem1")->seek<engine::Picture>("imgCamp")->getTexture(), CampConst::CampIcon(2));
    EXPECT_EQ(v->getWidget("rankItem2")->seek<engine::Picture>("imgCamp")->getTexture(), "") << "a row without an entry";
}

TEST_F(ArenaMainWindow, AChestNotYetClaimableShowsItsGiftInsteadOfClaiming) {
    // Three fights reach the first chest but not the second, which gives one of each kind in the
    // same window.
    info(Panel{}.today(3));
    EnterView* v = open();
    ASSERT_NE(v, nullptr);
    const auto& chests = v->getChests();
    ASSERT_GE(chests.size(), 2u);
    BusRecorder claims{t.bus(), Event::ASYN_ONEVSONE_GET_ATTEND_WEEK_AWARD};
    t.tap(*chests[1].button);
    EXPECT_TRUE(claims.lines.empty());
    auto* tip = dynamic_cast<PropsGiftBagTipsView*>(t.ui().getOpenedUI(std::string(TipsConst::TipsType::PropsGiftBag)));
    ASSERT_NE(tip, nullptr) << "the chest's first award for the rebirth tier";
    // Row 1 belongs to the chest just tapped, and the tip must show the first award listed for
    // tier 0.
    const auto& awards = arena().getWeekAttendRankVoList()[1].getAwardListByZsLv(0);
    ASSERT_FALSE(awards.empty());
    ASSERT_NE(tip->getItem(), nullptr);
    EXPECT_EQ(tip->getItem()->getTid(), awards.front().getTid());
    // The tip is closed first, so the final check can tell that a claim does not open one.
    tip->close();
    t.advance(0.1);
    t.tap(*chests[0].button);
    EXPECT_EQ(claims.lines.size(), 1u) << "a claimable chest claims";
    EXPECT_FALSE(t.ui().isOpened(std::string(TipsConst::TipsType::PropsGiftBag)));
}

TEST_F(ArenaMainWindow, TheRankAwardButtonOpensTheWeekTabOnceEveryFirstRankAwardIsClaimed) {
    std::vector<int64_t> all;
    // The indexes come from the model's table, so the case with everything claimed stays complete
    // if the table changes.
    for (const auto& row : arena().getFirstRankVoList()) {
        all.push_back(row.getIndex());
    }
    // With a single row, the case with one award claimed would equal the case with all of them,
    // and the two expect different tabs.
    ASSERT_GE(all.size(), 2u);
    struct Case {
        std::vector<int64_t> claimed;
        int tab;
    };
    // Nothing claimed and one claimed both lead to the first tab, as something is left to collect
    // there; only the full list switches to the week tab.
    for (const Case& c : {Case{{}, AsynOneVeOneConst::AwardTab::First},
                          Case{{all.front()}, AsynOneVeOneConst::AwardTab::First},
                          Case{all, AsynOneVeOneConst::AwardTab::Week}}) {
        SCOPED_TRACE(c.claimed.size());
        info(Panel{}.firstAwards(c.claimed));
        EnterView* v = open();
        ASSERT_NE(v, nullptr);
        t.tap(*v->getWidget("btnRankAward"));
        t.advance(0.1);
        auto* awards = dynamic_cast<AsynOneVsOneRankAwardView*>(t.ui().getOpenedUI(AsynOneVsOneController::kRankAwardView));
        ASSERT_NE(awards, nullptr);
        EXPECT_EQ(awards->getNowTabType(), std::optional<int64_t>(c.tab));
        // Both windows are closed so that the next case picks its tab on a new opening instead of
        // keeping the current one.
        awards->close();
        v->close();
        t.advance(0.1);
    }
}
