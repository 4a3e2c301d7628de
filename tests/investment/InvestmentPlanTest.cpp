/*
 * Checks how the model turns server reports, unlocks and rebirth changes into a claim flag per
 * plan and a red point on the main menu. A plan's flag needs an unlocked plan and an entry that
 * has a config row, is open at the current rebirth level and has a reward waiting; the menu point
 * also needs the window itself unlocked. The tests send a report or an event, then read the model
 * through `invest()`, the menu through `menuRed` and the requests through `sentOf`.
 */
#include <gtest/gtest.h>

#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "game/event/Event.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/view/InvestmentActivityView.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "investment/InvestmentWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace investtest;
using InvestmentActivityConst::rewardGiftState;
using InvestmentActivityConst::rewardState;
using InvestmentActivityConst::tokenState;

struct InvestmentPlans : InvestmentWire {
    // The base sets up first, then both plans and the window are unlocked, so a test about locking
    // has to lock again. The month card tab is not unlocked here; the test that opens it does so
    // itself.
    void SetUp() override {
        InvestmentWire::SetUp();
        unlock(Fn::LayBossInvestMent);
        unlock(Fn::TowerInvestMent);
        unlock(Fn::InvestmentActivity);
    }
    bool layFlag() { return invest().getThingTipStateByType(Tab::LayBossInvestMent.type); }
    bool towerFlag() { return invest().getThingTipStateByType(Tab::TowerInvestMent.type); }
    // Passing nullopt for `hasCard` builds a report without the token value, which is a different
    // input from 0.
    void lay(std::initializer_list<Entry> entries, std::optional<int> hasCard) {
        receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>(entries, hasCard));
    }
    void tower(std::initializer_list<Entry> entries, std::optional<int> hasCard) {
        receive(planReport<IP::SC_TOWER_BOSS_INVESTMENT_INFO>(entries, hasCard));
    }
    // The optional is the event's payload as it stands: nullopt asks for the window without naming
    // a tab. The result is null if the window did not open.
    InvestmentActivityView* openWindow(std::optional<TabRequest> request) {
        t.bus().dispatchEvent(Event::OPEN_INVESMENT_ACTIVITY_VIEW, request);
        t.frames(1);
        return dynamic_cast<InvestmentActivityView*>(t.ui().getOpenedUI("InvestmentActivityView"));
    }
};

TEST_F(InvestmentPlans, BeforeAnyReportTheTokenIsNotHeldAndEveryEntryIsNotClaimable) {
    EXPECT_FALSE(invest().getLayBossInvestMentInfo().has_value());
    EXPECT_EQ(invest().getLayBossTokenIsActive(), tokenState::notGet);
    EXPECT_EQ(invest().getTowerBossTokenIsActive(), tokenState::notGet);
    // With no report there is no entry to find, and the answer is `notGet` for both parts, so
    // nothing looks claimable until the server says so.
    const auto state = invest().getLayBossGiftIsGetStateById(1);
    EXPECT_EQ(state.take, rewardState::notGet);
    EXPECT_EQ(state.stage, rewardGiftState::notGet);
    // The check has to cope with a plan that has no report yet and leave the flag down.
    invest().checkLayThingTip();
    EXPECT_FALSE(layFlag());
}

TEST_F(InvestmentPlans, AnEmptyReportWithTheTokenHoldsItAndClearsTheFlag) {
    BusRecorder events(t.bus(), Event::LAY_BOSS_INVESTMENT_GIFT_UPDATE);
    // The claimable entry raises the flag first; otherwise the empty report would have nothing to
    // clear.
    lay({{1, 0, 0}}, 0);
    EXPECT_TRUE(layFlag());
    lay({}, 1);
    EXPECT_EQ(invest().getLayBossTokenIsActive(), tokenState::isGet);
    EXPECT_TRUE(invest().getLayBossInvestMentInfo()->list.empty());
    EXPECT_FALSE(layFlag());
    // The empty report announces itself too, so pages can redraw for it.
    EXPECT_EQ(events.lines.size(), 2u);
    // A report replaces the token state even when it leaves the token out: held a moment ago, it
    // now reads as not held.
    lay({}, std::nullopt);
    EXPECT_EQ(invest().getLayBossTokenIsActive(), tokenState::notGet) << "a report without the token";
}

// Take 0 raises the flag with or without the token, because the free reward waits. Take 1 with
// stage 1 raises it only with the token, as just the paid reward is left: {1, 1, 1} gives true and
// {1, 1, 0} false. The other combinations here keep it down.
TEST_F(InvestmentPlans, AnEntryRaisesTheFlagOnlyWhenItsFreeOrUnlockedPaidRewardWaits) {
    struct Case {
        int take;
        int stage;
        int hasCard;
        bool flag;
    };
    for (const Case& c : {Case{0, 0, 0, true}, Case{0, 0, 1, true}, Case{1, 1, 1, true}, Case{1, 1, 0, false},
                          Case{1, 2, 1, false}, Case{1, 2, 0, false}, Case{2, 0, 1, false}, Case{1, 0, 1, false}}) {
        lay({{5, c.take, c.stage}}, c.hasCard);
        EXPECT_EQ(layFlag(), c.flag) << "take " << c.take << " stage " << c.stage << " token " << c.hasCard;
        EXPECT_EQ(menuRed(Fn::InvestmentActivity), c.flag);
        tower({{2, c.take, c.stage}}, c.hasCard);
        EXPECT_EQ(towerFlag(), c.flag) << "trial tower, take " << c.take << " stage " << c.stage;
        // Empty reports lower both flags before the next case. The menu check above then depends
        // on the expedition alone, not on a flag the tower left behind.
        lay({}, 0);
        tower({}, 0);
    }
}

// The entry is stored and still answers `canGet`, but the flag looks for a config row as well and
// finds none for 999.
TEST_F(InvestmentPlans, AnEntryWithoutARowNeverRaisesTheFlag) {
    lay({{999, 0, 0}}, 1);
    EXPECT_FALSE(layFlag());
    EXPECT_EQ(invest().getLayBossGiftIsGetStateById(999).take, rewardState::canGet);
}

TEST_F(InvestmentPlans, AnEntryAboveTheRebirthLevelWaitsForTheLevelChange) {
    // At level 0 the tower lists 8 rows, so entry 9 is kept but not counted. Level 1 brings the
    // list to 12 rows and the stored entry raises the flag without a new report.
    tower({{9, 0, 0}}, 0); // shown from rebirth level 1
    EXPECT_FALSE(towerFlag());
    EXPECT_EQ(invest().getTowerBossConfigList().size(), 8u);
    rebirth(1);
    EXPECT_TRUE(towerFlag()) << "the level change reran the check";
    EXPECT_EQ(invest().getTowerBossConfigList().size(), 12u);
    EXPECT_TRUE(menuRed(Fn::InvestmentActivity));
}

TEST_F(InvestmentPlans, ALockedPlanKeepsItsFlagOffUntilUnlocked) {
    unlock(Fn::LayBossInvestMent, false);
    // The report arrives while the plan is locked and is kept, which is why the unlock alone can
    // raise the flag later.
    lay({{1, 0, 0}}, 0);
    EXPECT_FALSE(layFlag());
    unlock(Fn::LayBossInvestMent);
    EXPECT_TRUE(layFlag()) << "an unlock reruns both checks";
}

TEST_F(InvestmentPlans, ALockedWindowKeepsTheMenuRedPointOffWithTabFlagsSet) {
    unlock(Fn::InvestmentActivity, false);
    lay({{1, 0, 0}}, 0);
    // The tab's flag ignores the window's lock; only the menu point takes it into account.
    EXPECT_TRUE(layFlag());
    EXPECT_FALSE(menuRed(Fn::InvestmentActivity));
    // Created after the report, so it counts just the events caused by the unlock.
    BusRecorder menu(t.bus(), Event::MAIN_MENU_REDPOINTS_CHANGE);
    unlock(Fn::InvestmentActivity);
    EXPECT_TRUE(menuRed(Fn::InvestmentActivity));
    EXPECT_EQ(menu.only("MAIN_MENU_REDPOINTS_CHANGE " + std::to_string(Fn::InvestmentActivity)).size(), 1u);
}

// Of the three calls, the second repeats true and must stay silent, which leaves two menu events.
// The flag counts for the menu although the month card tab itself was not unlocked here.
TEST_F(InvestmentPlans, TheMonthCardTabFlagRunsTheMenuRedPointOnlyWhenItChanges) {
    BusRecorder menu(t.bus(), Event::MAIN_MENU_REDPOINTS_CHANGE);
    invest().setThingTipState(Tab::MoonCard.type, true);
    EXPECT_TRUE(invest().getThingTipStateByType(Tab::MoonCard.type));
    EXPECT_TRUE(menuRed(Fn::InvestmentActivity));
    invest().setThingTipState(Tab::MoonCard.type, true);
    invest().setThingTipState(Tab::MoonCard.type, false);
    EXPECT_FALSE(menuRed(Fn::InvestmentActivity));
    EXPECT_EQ(menu.only("MAIN_MENU_REDPOINTS_CHANGE").size(), 2u);
}

TEST_F(InvestmentPlans, TheClaimEventsSendTheirTakeRequests) {
    t.bus().dispatchEvent(Event::GET_LAY_BOSS_INVESTMENT_GIFT, int64_t{7});
    t.bus().dispatchEvent(Event::GET_TOWER_BOSS_INVESTMENT_GIFT, int64_t{3});
    const auto layTakes = sentOf<IP::CS_LAY_BOSS_INVESTMENT_TAKE>();
    const auto towerTakes = sentOf<IP::CS_TOWER_BOSS_INVESTMENT_TAKE>();
    ASSERT_EQ(layTakes.size(), 1u);
    ASSERT_EQ(towerTakes.size(), 1u);
    EXPECT_EQ(layTakes[0].id(), 7);
    EXPECT_EQ(towerTakes[0].id(), 3);
    // A claim only sends its request; the model waits for the server's next report.
    EXPECT_FALSE(invest().getLayBossInvestMentInfo().has_value()) << "nothing changes locally";
}

TEST_F(InvestmentPlans, GiftsAreStoredAndAGoodsUpdateOnlyTellsItsPlan) {
    BusRecorder bought(t.bus(), Event::BUY_TOKEN_UPDATE);
    receive(directGift<IP::SC_LAY_BOSS_GOODS_INFO>(501, {{10001, 50}}));
    receive(directGift<IP::SC_TOWER_BOSS_GOODS_INFO>(502, {}));
    ASSERT_TRUE(invest().getLayBossDirectGift().has_value());
    EXPECT_EQ(invest().getLayBossDirectGift()->front().goodsId, 501);
    EXPECT_EQ(invest().getTowerBossDirectGift()->front().goodsId, 502);
    // The updates come tower first, then expedition, so the recorded plan numbers are 3 and then
    // 2. Their goods ids 999 and 998 differ from the stored ones, which would expose an update
    // that overwrote the gift.
    receive(directGift<IP::SC_TOWER_BOSS_GOODS_UPDATE>(999, {}));
    receive(directGift<IP::SC_LAY_BOSS_GOODS_UPDATE>(998, {}));
    EXPECT_EQ(bought.lines, (std::vector<std::string>{"BUY_TOKEN_UPDATE 3", "BUY_TOKEN_UPDATE 2"}));
    EXPECT_EQ(invest().getLayBossDirectGift()->front().goodsId, 501) << "an update does not replace the gift";
    EXPECT_EQ(invest().getTowerBossTokenIsActive(), tokenState::notGet) << "held only from the next report";
}

TEST_F(InvestmentPlans, ARestartClearsPlansGiftsAndFlagsAndStillHearsTheRebirthLevel) {
    lay({{1, 0, 0}}, 1);
    receive(directGift<IP::SC_LAY_BOSS_GOODS_INFO>(501, {}));
    // The restart drops what the server sent but keeps the config rows, and the model must stay
    // subscribed. Entry 9 proves that: it needs rebirth level 1, so its flag can rise only if the
    // level change is still heard.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(invest().getLayBossInvestMentInfo().has_value());
    EXPECT_FALSE(invest().getLayBossDirectGift().has_value());
    EXPECT_FALSE(layFlag());
    EXPECT_EQ(invest().getLayBossConfigList().size(), 24u) << "the rows stay";
    tower({{9, 0, 0}}, 0);
    rebirth(1);
    EXPECT_TRUE(towerFlag());
}

TEST_F(InvestmentPlans, TheOpenEventOpensTheMonthCardTabUnlessATabIsNamed) {
    unlock(Fn::MoonCardTab);
    InvestmentActivityView* w = openWindow(std::nullopt);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNowTabType(), Tab::MoonCard.type);
    t.ui().close("InvestmentActivityView");
    t.advance(1.0);
    // The request exists but names no tab, so the window must fall back to the month card just as
    // it does without a request.
    TabRequest paramOnly;
    paramOnly.tabParam = DynValue(int64_t{5});
    w = openWindow(paramOnly);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNowTabType(), Tab::MoonCard.type) << "a parameter without a tab";
    TabRequest second;
    second.tabType = Tab::TowerInvestMent.type;
    // The same pointer shows that the open window was reused and no second one was built.
    InvestmentActivityView* same = openWindow(second);
    EXPECT_EQ(same, w) << "the open window switches its tab";
    EXPECT_EQ(w->getNowTabType(), Tab::TowerInvestMent.type);
    EXPECT_TRUE(t.ui().isOpened("TowerInvestMentTab")) << "the tower plan's tab is shown";
}

} // namespace
