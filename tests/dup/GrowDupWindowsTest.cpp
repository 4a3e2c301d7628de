/*
 * Drives the growth dungeon's windows through a running test client: a test opens a window by
 * server message, bus event or direct UI call, moves the clock by hand and checks widgets,
 * recorded events and sent requests. GrowWindows adds lookups and message builders to GrowWire,
 * whose panel() and enterGrow() set up the try counts and the current dungeon beforehand. A
 * BusRecorder turns the events it was built with into text lines, so it has to exist before the
 * action under test. Countdown checks stop just before and just after a full second, so the small
 * fractions passed to t.advance() matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DupBusText.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "dup/GrowDupWire.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/dup/growDup/view/GrowDupAlertView.h"
#include "game/dup/growDup/view/GrowDupPlotView.h"
#include "game/dup/growDup/view/GrowDupRuneBagView.h"
#include "game/dup/growDup/view/GrowDupRuneView.h"
#include "game/dup/growDup/view/GrowDupSelectRuneView.h"
#include "game/dup/growDup/view/GrowDupSettleView.h"
#include "game/dup/growDup/view/GrowDupTempBagView.h"
#include "game/duplicate/DupEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/shop/ShopConst.h"
#include "game/shop/ShopEvents.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace growtest;

// Holds no state of its own. The inherited constructors let a derived fixture pass FixtureOptions
// through, which GrowWarningOddDuration further down uses to supply its own table.
struct GrowWindows : GrowWire {
    using GrowWire::GrowWire;
    UI& ui() { return t.ui(); }
    template <class V>
    V* view(std::string_view name) {
        // The tests assert that the pointer is not null before first using it, since a null result
        // means that the window never came up.
        return ui().getView<V>(name);
    }
    bool opened(std::string_view name) { return ui().isOpened(name); }
    // Reads the grid pool shared by the whole client, so the absolute number says little. Tests
    // compare it before and after closing a window to see that its grids went back.
    size_t gridsInUse() { return PropsGrid::getList(t.ctx()).inUse.size(); }
    void tapNamed(View& v, std::string_view name) { t.tap(*v.getWidget(name)); }
    // Builds the message without delivering it, so that star(), award() and drops can still be
    // added before receive(). GrowWire::report() sends a bare one at once.
    GP::SC_DUP_TRANS_REPORT reportMsg(int64_t res, int64_t dupId, int64_t sweep) {
        GP::SC_DUP_TRANS_REPORT m;
        m.set_res(res);
        m.set_duptid(dupId);
        m.set_is_can_sweep(sweep);
        return m;
    }
    // The order of the calls matters: the settlement window's condition rows follow the list, not
    // the type number.
    static void star(GP::SC_DUP_TRANS_REPORT& m, int64_t type, int64_t state) {
        auto* s = m.add_list();
        s->set_type(type);
        s->set_state(state);
    }
    // Adds one award group in which every item has count 1. The state numbers differ from those of
    // star(): in the settlement test an award state of 2 goes to a met condition, while a star
    // state of 2 is an unmet one.
    static void award(GP::SC_DUP_TRANS_REPORT& m, int64_t state, std::vector<int64_t> tids) {
        auto* a = m.add_awards();
        a->set_state(state);
        for (int64_t tid : tids) {
            auto* p = a->add_awards();
            p->set_tid(tid);
            p->set_count(1);
        }
    }
    // Looks in two steps because the same child name occurs under several parents: labTime exists
    // below both btnFailClose and btnClose. Neither step is checked for null, so both names must
    // exist in the layout.
    std::string labelText(View& v, std::string_view parent, std::string_view child) {
        return v.getWidget(parent)->seek<engine::Label>(child)->getText();
    }
};

// Settlement.

TEST_F(GrowWindows, SettlementOfALossShowsTheLoseSideAndTheTierOneHint) {
    // Result 1 is the lost outcome here. The dungeon is the Titan one, which belongs to tier 1, so
    // the extra hint label is expected as well.
    panel(2, 0, {});
    enterGrow(kTitan1, kTitan1Scene, 3);
    report(1, kTitan1);
    auto* v = view<GrowDupSettleView>("GrowDupSettleView");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("loserArea")->isVisible());
    EXPECT_FALSE(v->getWidget("winArea")->isVisible());
    EXPECT_TRUE(v->failPanel()->isVisible());
    EXPECT_TRUE(v->getWidget("labLoserDesc")->isVisible());
    EXPECT_EQ(v->getWidget<engine::Label>("labLoserDesc")->getText(), text(31104));
    EXPECT_TRUE(v->getWidget("btnClose")->isVisible());
    EXPECT_EQ(labelText(*v, "btnFailClose", "labTime"), text(9168) + "（9s）");
}

TEST_F(GrowWindows, SettlementWithoutTriesClosesAndAsksToLeaveAfterTenSeconds) {
    // Two free tries less two used today leave 2 - 2 = 0. The message below does allow a sweep,
    // yet without a try left the window must show btnClose in place of the sweep and leave
    // buttons.
    panel(2, 0, {tier(0, {.today = 2})});
    enterGrow(kSoul1, kSoul1Scene, 2);
    // The sweep event is recorded too, so the exact comparison at the end also proves that running
    // out of time did not start a sweep.
    BusRecorder exit{bus(), Event::REQUEST_COMMON_EXIT, Event::DUP_SWEEP};
    receive(reportMsg(1, kSoul1, 1));
    auto* v = view<GrowDupSettleView>("GrowDupSettleView");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("btnClose")->isVisible());
    EXPECT_FALSE(v->getWidget("btnSweep")->isVisible());
    EXPECT_FALSE(v->getWidget("btnLeave")->isVisible());
    // A ten-second countdown begins its text at 9, not 10, and reaches 0 one second before it
    // acts.
    EXPECT_EQ(labelText(*v, "btnClose", "labTime"), text(9168) + "（9s）");
    // Nine ticks bring the text from 9 to 0, and the extra 0.05 s steps past the edge of the
    // ninth. The window is still open at 9.05 s and has to be gone at 10.05 s.
    t.advance(9.05);
    EXPECT_EQ(labelText(*v, "btnClose", "labTime"), text(9168) + "（0s）");
    EXPECT_TRUE(opened("GrowDupSettleView"));
    t.advance(1.0);
    EXPECT_FALSE(opened("GrowDupSettleView"));
    EXPECT_EQ(exit.lines, std::vector<std::string>{"REQUEST_COMMON_EXIT"});
}

TEST_F(GrowWindows, SettlementSweepsAgainEveryTenSecondsWhileTriesRemain) {
    // One of the two free tries is used, 2 - 1 = 1, which is enough for the sweep and leave
    // buttons to replace btnClose.
    panel(2, 0, {tier(0, {.today = 1})});
    enterGrow(kSoul1, kSoul1Scene, 2);
    BusRecorder sweep{bus(), Event::DUP_SWEEP};
    receive(reportMsg(1, kSoul1, 1));
    auto* v = view<GrowDupSettleView>("GrowDupSettleView");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("btnSweep")->isVisible());
    EXPECT_TRUE(v->getWidget("btnLeave")->isVisible());
    EXPECT_FALSE(v->getWidget("btnClose")->isVisible());
    // The second message comes 6 s into the countdown. Without a restart the sweep would fire 4 s
    // later, inside the 9.5 s wait that has to stay silent; with it the sweep falls due at 10 s,
    // between 9.5 and 10.1.
    t.advance(6.0);
    receive(reportMsg(1, kSoul1, 1)); // a new settlement restarts the countdown
    t.advance(9.5);
    EXPECT_TRUE(sweep.lines.empty());
    t.advance(0.6);
    // A recorded line is the event's name followed by its arguments, here beginning with the
    // dungeon id of kSoul1.
    EXPECT_EQ(sweep.lines, std::vector<std::string>{"DUP_SWEEP 4001 1 0 nil"});
    EXPECT_TRUE(opened("GrowDupSettleView")) << "a sweep leaves the window open";

    // The tries are gone before the tap: a toast and nothing else.
    timesUpdate(tier(0, {.today = 2}));
    // Drops the line of the automatic sweep, so that the check for emptiness below speaks of the
    // tap alone.
    sweep.clear();
    tapNamed(*v, "btnSweep");
    EXPECT_TRUE(sweep.lines.empty());
    EXPECT_EQ(t.toasts().back(), text(9169));
}

TEST_F(GrowWindows, SettlementPlacesAwardsInMetAndUnmetRowsAndDropsByQualityWithoutLeftovers) {
    panel(2, 0, {});
    enterGrow(kSoul1, kSoul1Scene, 2);
    // Taken before the message arrives, so grids already used elsewhere in the client do not
    // disturb the comparison after closing.
    const size_t before = gridsInUse();
    auto msg = reportMsg(0, kSoul1, 0);
    // Rows 1, 2 and 3 get the types 1, 3 and 2. Types 1 and 2 are met and type 3 is not, so list
    // position and type number differ on purpose in rows 2 and 3.
    star(msg, 1, 1);
    star(msg, 3, 2);
    star(msg, 2, 1);
    award(msg, 1, {100002});         // met: row of star 1
    award(msg, 2, {100002, 100001}); // met: row of star 2
    award(msg, 0, {4001001});        // unmet: row of star 3
    award(msg, 0, {4001002});        // no unmet row left: not shown
    // The colours 2, 5 and 3 are neither rising nor falling, so the order checked at the end can't
    // come from the list order or its reverse.
    for (auto [tid, color] : std::vector<std::pair<int64_t, int64_t>>{{4001001, 2}, {4001002, 5}, {4001006, 3}}) {
        auto* d = msg.add_drop_awards();
        d->set_tid(tid);
        d->set_count(1);
        d->set_color(color);
    }
    receive(msg);
    t.advance(5.1);
    auto* v = view<GrowDupSettleView>("GrowDupSettleView");
    ASSERT_NE(v, nullptr);
    // One item for star 1, two for star 2 and one for star 3 make 4; the fourth group would have
    // made it 5.
    EXPECT_EQ(v->awardGridCount(), 4u);
    auto filled = [&](std::string_view cell) { return PropsGrid::findItem(*v->getWidget(cell)) != nullptr; };
    (void)filled;
    // Finds the pooled grid whose UI hangs directly below the named cell, comparing widgets by
    // identity. Null means that no grid in use sits there, which is how an empty cell is
    // recognised.
    auto gridOf = [&](std::string_view cell) -> const PropsGrid* {
        for (const PropsGrid* g : PropsGrid::getList(t.ctx()).inUse) {
            if (g->getUI() && g->getUI()->getParent() == v->getWidget(cell).get()) {
                return g;
            }
        }
        return nullptr;
    };
    ASSERT_NE(gridOf("iconItem1_1"), nullptr);
    ASSERT_NE(gridOf("iconItem2_2"), nullptr);
    ASSERT_NE(gridOf("iconItem3_1"), nullptr);
    // The cell names go by star type, not by row: star 3 stands in row 2, yet its award is looked
    // for in iconItem3_1. Its group holds a single item, so the second cell must stay empty.
    EXPECT_EQ(gridOf("iconItem3_1")->getVo()->getTid(), 4001001);
    EXPECT_EQ(gridOf("iconItem3_2"), nullptr);
    // Rows follow the list; met rows light up one after another.
    auto rowText = [&](int row) {
        // The argument is the 1-based list position, used as the name of the row's widget. It must
        // not be confused with the star type used in the iconItem names.
        return v->getWidget("imgCondition")->getChildByName(std::to_string(row))->seek<engine::RichLabel>("richDesc");
    };
    EXPECT_EQ(rowText(2)->getText(), text(9110)) << "row 2 shows star 3's condition";
    t.advance(1.0);
    // Two of the three conditions are met, so the second star is lit by now and the third stays
    // dark.
    EXPECT_TRUE(v->getWidget("starArea")->getChildByName("2")->isVisible());
    EXPECT_FALSE(v->getWidget("starArea")->getChildByName("3")->isVisible());

    // The outer loop follows the cells in display order and the inner one looks up the grid
    // attached to each, so the order of the pool has no influence on the result.
    std::vector<int64_t> dropOrder;
    for (const auto& cell : v->getWidget<engine::ListView>("lvItem")->getItems()) {
        for (const PropsGrid* g : PropsGrid::getList(t.ctx()).inUse) {
            if (g->getUI() && g->getUI()->getParent() == cell.get()) {
                dropOrder.push_back(g->getVo()->getTid());
            }
        }
    }
    // Sorted by falling colour: 5, 3, 2 gives 4001002, 4001006, 4001001.
    EXPECT_EQ(dropOrder, (std::vector<int64_t>{4001002, 4001006, 4001001}));

    // Reopened, nothing of the first opening stays behind.
    v->close();
    // Lets one frame pass before the pool is counted, so that the closing can finish.
    t.frames(1);
    EXPECT_EQ(gridsInUse(), before);
    // The pointer v is used again after the close, so the test relies on the view object outliving
    // its window. The new message carries no awards and no drops; whatever is counted now would
    // come from the first opening.
    report(1, kSoul1);
    EXPECT_EQ(v->dropCellCount(), 0u);
    EXPECT_EQ(v->awardGridCount(), 0u);
    EXPECT_EQ(v->getWidget<engine::ListView>("lvItem")->getItemCount(), 0u);
}

// Buy tries.

TEST_F(GrowWindows, BuyTriesShowsWhatIsLeftAndPricesTheNextPurchase) {
    // Plenty of gold, so that the price shown depends on the number of purchases and not on what
    // the role can afford.
    t.module<RoleManager>().getRoleVo().setGold(1000);
    // Two of five purchases are made, which leaves 5 - 2 = 3. The next one is the third, and the
    // prices run 20, 50, 100.
    panel(2, 5, {tier(0, {.buy = 2})});
    // The flag selects the mode: true shows the purchase counter, false the VIP hint that a later
    // test covers.
    bus().dispatchEvent(Event::OPEN_GROW_ALERT_VIEW, kSoul1, true);
    auto* v = view<GrowDupAlertView>("GrowDupAlertView");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::RichLabel>("richCount")->getPlainText(), "今日剩余购买次数：3/5");
    EXPECT_EQ(v->shownPrice(), 100) << "purchase 3";
    EXPECT_EQ(v->shownCount(), 1);
    EXPECT_TRUE(v->getWidget("countArea")->isVisible());
    EXPECT_FALSE(v->getWidget("proArea")->isVisible());
    v->close();
    t.frames(1);

    // No price for the next purchase: the layout's texts stay.
    timesUpdate(tier(0, {.buy = 3}));
    bus().dispatchEvent(Event::OPEN_GROW_ALERT_VIEW, kSoul1, true);
    v = view<GrowDupAlertView>("GrowDupAlertView");
    EXPECT_EQ(v->getWidget<engine::RichLabel>("richCount")->getPlainText(), "今日剩余购买次数：2/5");
    EXPECT_EQ(v->getWidget<engine::RichLabel>("labMoney")->getPlainText(), "100");
}

TEST_F(GrowWindows, BuyTriesWalksThePricesAgainstTheGold) {
    // Two purchases cost 20 + 50 = 70 and fit into 75; a third would bring the sum to 170. The
    // limit of 3 is therefore not what stops btnMax.
    t.module<RoleManager>().getRoleVo().setGold(75); // prices 20, 50, 100
    panel(2, 3, {});
    bus().dispatchEvent(Event::OPEN_GROW_ALERT_VIEW, kSoul1, true);
    auto* v = view<GrowDupAlertView>("GrowDupAlertView");
    ASSERT_NE(v, nullptr);
    BusRecorder alerts{bus(), Event::ASSETS_ALERT, Event::GROW_DUP_TRANS_BUY};
    tapNamed(*v, "btnMax");
    EXPECT_EQ(v->shownCount(), 2);
    EXPECT_EQ(v->shownPrice(), 70);
    // Asking for the third purchase fails on gold: count and price stay at 2 and 70, an assets
    // alert goes out and canBuy() turns false.
    tapNamed(*v, "btnAdd");
    EXPECT_EQ(v->shownCount(), 2);
    EXPECT_EQ(v->shownPrice(), 70);
    EXPECT_FALSE(v->canBuy());
    EXPECT_EQ(alerts.lines, std::vector<std::string>{"ASSETS_ALERT 1"});
    // The flag alone blocks the confirmation, although the 70 shown could be paid. A toast
    // appears, no purchase event is recorded and the window stays open.
    tapNamed(*v, "btnYes");
    EXPECT_EQ(t.toasts().back(), text(9157)) << "affordable, but the flag is down";
    EXPECT_TRUE(opened("GrowDupAlertView"));

    tapNamed(*v, "btnSub");
    EXPECT_EQ(v->shownCount(), 1);
    tapNamed(*v, "btnSub");
    EXPECT_EQ(v->shownCount(), 1) << "sub at 1 stays at 1";
    // With 1000 gold all three prices are affordable, 20 + 50 + 100 = 170, so from here on the
    // purchase limit is what refuses a further step.
    t.module<RoleManager>().getRoleVo().setGold(1000);
    tapNamed(*v, "btnAdd");
    tapNamed(*v, "btnAdd");
    EXPECT_EQ(v->shownCount(), 3);
    tapNamed(*v, "btnAdd"); // 4 > the limit of 3
    EXPECT_EQ(v->shownCount(), 3);
    EXPECT_TRUE(v->canBuy()) << "the limit toast leaves the flag set";
    EXPECT_EQ(t.toasts().back(), text(9157));
    // Removes the earlier assets alert, so that the purchase event has to be the sole line at the
    // end. It carries the dungeon id and the count, which btnMin has set back to 1.
    alerts.clear();
    tapNamed(*v, "btnMin");
    tapNamed(*v, "btnYes");
    EXPECT_EQ(alerts.lines, std::vector<std::string>{"GROW_DUP_TRANS_BUY 4001 1"});
    EXPECT_FALSE(opened("GrowDupAlertView"));
}

TEST_F(GrowWindows, BuyTriesInVipModeNamesTheNextLevelAndItsExtraPurchases) {
    panel(2, 0, {});
    // From level 6 the text names 7, but from level 3 it names 5, not 4. The hint thus goes by
    // where the extra purchase comes, not simply by the current level plus one.
    for (auto [vip, want] :
         std::vector<std::pair<int64_t, std::string>>{{6, "VIP7可额外购买1次"}, {3, "VIP5可额外购买1次"}}) {
        t.module<RoleManager>().getRoleBaseVo().setVipLv(vip);
        bus().dispatchEvent(Event::OPEN_GROW_ALERT_VIEW, kSoul1, false);
        auto* v = view<GrowDupAlertView>("GrowDupAlertView");
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->isBuyMode());
        EXPECT_EQ(v->getWidget<engine::RichLabel>("richDesc")->getPlainText(), want);
        EXPECT_TRUE(v->getWidget("proArea")->isVisible());
        tapNamed(*v, "btnYes");
        // A frame passes so that the window is really closed before the next round opens it for
        // another VIP level.
        t.frames(1);
        EXPECT_FALSE(opened("GrowDupAlertView")) << "OK opens the VIP window and closes";
    }
}

// Runes.

TEST_F(GrowWindows, RuneChoiceLeftAloneConfirmsTheFirstCardAndReportsASecondLater) {
    // The dungeon is entered first because this test also checks the request sent to the server,
    // not just the event on the bus.
    enterGrow(kTitan1, kTitan1Scene, 3);
    BusRecorder chosen{bus(), Event::SELECTED_RUNE_UPDATE};
    grow().setDupTramsSkillList({2, 3, 4});
    ui().open("GrowDupSelectRuneView");
    auto* v = view<GrowDupSelectRuneView>("GrowDupSelectRuneView");
    ASSERT_NE(v, nullptr);
    // Cards are counted from 1, so selection 1 is the first entry of the offer, rune 2.
    EXPECT_EQ(v->selected(), 1u);
    EXPECT_EQ(v->cardEffects(), (std::array<int64_t, 3>{8710, 8703, 8702})) << "level 2 selected, 3 and 2 not";
    // The choice confirms itself after 8 s: not yet at 7.9, done at 8.1.
    t.advance(7.9);
    EXPECT_FALSE(v->confirmed());
    t.advance(0.2);
    EXPECT_TRUE(v->confirmed());
    EXPECT_FALSE(v->getWidget("btn")->isVisible());
    EXPECT_EQ(v->cardEffects()[0], 8706) << "level 2 confirmed";
    // Confirming and reporting are two steps. The card is fixed and the button hidden now, but the
    // event, the request and the closing follow a second later.
    EXPECT_TRUE(chosen.lines.empty());
    t.advance(1.0);
    EXPECT_EQ(chosen.lines, std::vector<std::string>{"SELECTED_RUNE_UPDATE 2"});
    EXPECT_FALSE(opened("GrowDupSelectRuneView"));
    EXPECT_EQ(last<GP::CS_DUP_TRANS_SKILL_CHOOSE>().rune_id(), 2);
}

TEST_F(GrowWindows, RuneChoiceTappedConfirmsOnceAndIgnoresLaterTaps) {
    BusRecorder chosen{bus(), Event::SELECTED_RUNE_UPDATE};
    grow().setDupTramsSkillList({1, 5, 6});
    ui().open("GrowDupSelectRuneView");
    auto* v = view<GrowDupSelectRuneView>("GrowDupSelectRuneView");
    ASSERT_NE(v, nullptr);
    // Stays below the 8 s mark, so that the tap on btn confirms and not the countdown. Card 3 of
    // the offer is rune 6, which the report has to name.
    t.advance(7.0);
    tapNamed(*v, "imgItemBg3");
    EXPECT_EQ(v->selected(), 3u);
    tapNamed(*v, "btn");
    tapNamed(*v, "imgItemBg1");
    EXPECT_EQ(v->selected(), 3u) << "taps after confirming change nothing";
    t.advance(1.05);
    EXPECT_EQ(chosen.lines, std::vector<std::string>{"SELECTED_RUNE_UPDATE 6"});
}

TEST_F(GrowWindows, AnEmptyRuneOfferClosesAtTheEndWithoutAChoice) {
    BusRecorder chosen{bus(), Event::SELECTED_RUNE_UPDATE};
    grow().setDupTramsSkillList({});
    ui().open("GrowDupSelectRuneView");
    auto* v = view<GrowDupSelectRuneView>("GrowDupSelectRuneView");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->selected(), std::nullopt);
    tapNamed(*v, "imgItemBg2");
    EXPECT_EQ(v->selected(), std::nullopt) << "a card beyond the offer";
    // With nothing to choose the window closes at the 8 s mark itself. The further 1.5 s cover the
    // second after which a choice would have been reported.
    t.advance(8.1);
    EXPECT_FALSE(opened("GrowDupSelectRuneView"));
    t.advance(1.5);
    EXPECT_TRUE(chosen.lines.empty());
}

TEST_F(GrowWindows, RuneBagListsWhatTheServerSaysAndOpensOnePreviewPerTap) {
    enterGrow(kTitan1, kTitan1Scene, 3);
    bus().dispatchEvent(Event::OPEN_RUNE_BAG_VIEW);
    auto* bag = view<GrowDupRuneBagView>("GrowDupRuneBagView");
    ASSERT_NE(bag, nullptr);
    // The window is opened before the server has sent a list, so it must cope with having nothing
    // to show.
    EXPECT_TRUE(bag->shownList().empty());
    GP::SC_DUP_TRANS_SKILL_OWN own;
    // Rune 3 is there twice on purpose: the bag keeps duplicates and the server's order and must
    // not treat the list as a set.
    for (int64_t r : {3, 3, 5}) {
        own.add_runelist(r);
    }
    receive(own);
    EXPECT_EQ(bag->shownList(), (std::vector<int64_t>{3, 3, 5}));
    auto gv = bag->getWidget<engine::GridView>("gv");
    // Rebuilding the cells twice would pile up tap handlers if old ones stayed on reused cells.
    // One tap would then send several events, which the exact comparison below rules out.
    gv->reloadData();
    gv->reloadData();
    BusRecorder previews{bus(), Event::OPEN_RNUE_VIEW};
    // Grid cells are counted from 0, so cell 2 is the third entry, rune 5.
    t.tap(*gv->getCell(2)->seekByName("imgIcon"));
    EXPECT_EQ(previews.lines, std::vector<std::string>{"OPEN_RNUE_VIEW 5"});
    auto* preview = view<GrowDupRuneView>("GrowDupRuneView");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->shownRune(), 5);
    // The preview covers the bag, so the second open comes as the cell sends it.
    bus().dispatchEvent(Event::OPEN_RNUE_VIEW, std::optional<int64_t>(3));
    EXPECT_EQ(preview->shownRune(), 5) << "an open preview is not activated again";
}

// Pass explanation and warnings.

TEST_F(GrowWindows, PassExplanationAsksToStartOnceWhicheverWayItIsLeft) {
    enterGrow(kTitan1, kTitan1Scene, 3);
    BusRecorder start{bus(), Event::START_TITAN_GROW_DUP};
    ui().open("GrowDupPassExplainView");
    // The explanation lasts 10 s: no request at 9.9, exactly one at 10.1.
    t.advance(9.9);
    EXPECT_TRUE(start.lines.empty());
    t.advance(0.2);
    EXPECT_EQ(start.lines.size(), 1u);
    EXPECT_FALSE(opened("GrowDupPassExplainView"));

    start.clear();
    View* v = ui().open("GrowDupPassExplainView");
    t.advance(3.0);
    t.tap(*v->getWidget("btnClose"));
    // Runs past the moment at which the countdown would have ended, to show that closing by hand
    // stopped it and no second request follows.
    t.advance(10.0);
    EXPECT_EQ(start.lines.size(), 1u) << "closed at 7 s left: one request";

    start.clear();
    ui().open("GrowDupPassExplainView");
    backToWorld(); // the controller closes the flow windows
    // Again longer than the full 10 s. Returning to the world must end the countdown without
    // asking to start.
    t.advance(11.0);
    EXPECT_TRUE(start.lines.empty());
    EXPECT_FALSE(opened("GrowDupPassExplainView"));
}

TEST_F(GrowWindows, WarningsShowTheirPictureOrClockForTheirSecondsThenCallBack) {
    DupMainManager& dm = t.module<DupMainManager>();
    auto* v = dynamic_cast<GrowDupPlotView*>(ui().open("GrowDupPlotView"));
    ASSERT_NE(v, nullptr);
    // One counter serves all the warnings of this test: it goes to 1 and 2, and stays at 2 for the
    // last, whose callback is replaced.
    int calls = 0;
    v->showTipList(*dm.getDupPlotVo(42), [&] { ++calls; });
    EXPECT_EQ(v->getWidget<engine::Picture>("imgDesc")->getTexture(), "unpack/GrowDupDedc2.png");
    EXPECT_TRUE(v->getWidget("wtTip1")->isVisible());
    // Record 42 is shown for 3 s, so the callback is still due at 2.9 and has run once at 3.1.
    t.advance(2.9);
    EXPECT_EQ(calls, 0);
    t.advance(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(opened("GrowDupPlotView"));

    v = dynamic_cast<GrowDupPlotView*>(ui().open("GrowDupPlotView"));
    v->showTipList(*dm.getDupPlotVo(44), [&] { ++calls; });
    EXPECT_EQ(v->getWidget<engine::Picture>("imgDesc")->getTexture(), "unpack/GrowDupDedc5.png");
    // The first reading is taken before time moves. The 0.05 s then shift the later ones just past
    // a tick: 3, 2 and 1 are read at 0, 1.05 and 2.05 s, and the callback has run by 3.05 s.
    std::vector<std::string> shown{v->getWidget<engine::Label>("labTimer")->getText()};
    t.advance(0.05);
    for (int i = 0; i < 2; ++i) {
        t.advance(1.0);
        shown.push_back(v->getWidget<engine::Label>("labTimer")->getText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3s", "2s", "1s"}));
    t.advance(1.0);
    EXPECT_EQ(calls, 2);

    // A record without a picture counts on the clock; a restart drops the earlier callback;
    // no callback simply closes.
    v = dynamic_cast<GrowDupPlotView*>(ui().open("GrowDupPlotView"));
    v->showTipList(*dm.getDupPlotVo(46), [&] { ++calls; });
    EXPECT_TRUE(v->getWidget("wtTip2")->isVisible());
    EXPECT_EQ(v->getWidget("wtTip2")->seek<engine::Label>("labTime")->getText(), "00：03");
    v->showTipList(*dm.getDupPlotVo(41));
    t.advance(3.1);
    EXPECT_FALSE(opened("GrowDupPlotView"));
    EXPECT_EQ(calls, 2);
}

TEST_F(GrowWindows, EggWarningPlotsReachTheWarningWindow) {
    enterGrow(kTitan1, kTitan1Scene, 3);
    GP::SC_DUP_TRANS_EGG_HP_SYNC egg;
    // Starts from full health, 100 of 100. The falls to 60 and then to 5 are what should bring up
    // the two warnings.
    egg.set_max_hp(100);
    egg.set_hp(100);
    receive(egg);
    egg.set_hp(60);
    receive(egg);
    auto* v = view<GrowDupPlotView>("GrowDupPlotView");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(opened("GrowDupPlotView"));
    EXPECT_EQ(v->getWidget<engine::Picture>("imgDesc")->getTexture(), "unpack/GrowDupDedc2.png");
    // No time is advanced since the first warning opened, so the second picture has to appear
    // without waiting for the first to run out.
    egg.set_hp(5);
    receive(egg);
    EXPECT_EQ(v->getWidget<engine::Picture>("imgDesc")->getTexture(), "unpack/GrowDupDedc3.png")
        << "the queue plays each push";
}

// Temporary bag.

TEST_F(GrowWindows, TemporaryBagFollowsTheDropsAndKeepsItsTitle) {
    enterGrow(kSoul1, kSoul1Scene, 2);
    bus().dispatchEvent(Event::OPEN_GROW_DUP_BAG, std::optional<int64_t>(kSoul1));
    auto* v = view<GrowDupTempBagView>("GrowDupTempBagView");
    ASSERT_NE(v, nullptr);
    // Kept for the later checks, which must find the title of kSoul1 again even after the window
    // was asked for with another id or with none.
    const std::string title = v->getWidget<engine::RichLabel>("txtTitle")->getPlainText();
    EXPECT_EQ(title, "成长副本4001" + text(9170));
    EXPECT_TRUE(v->getWidget("noRewardArea")->isVisible());
    EXPECT_FALSE(v->getWidget("dropPanel")->isVisible());

    duptest::P::SC_DUP_TEMPORARY_PACKET bag;
    bag.set_type(1);
    auto* p = bag.add_list();
    p->set_tid(4001001);
    p->set_count(2);
    receive(bag);
    EXPECT_FALSE(v->getWidget("noRewardArea")->isVisible());
    EXPECT_TRUE(v->getWidget("dropPanel")->isVisible());
    EXPECT_EQ(v->shownCount(), 1u);
    // The same packet again: 2 + 2 makes the 4 checked on the grid, still within one entry.
    receive(bag); // stacks into the same entry
    EXPECT_EQ(v->shownCount(), 1u);
    auto cell = v->getWidget<engine::GridView>("gv")->getCell(0);
    ASSERT_NE(cell, nullptr);
    PropsGrid* grid = PropsGrid::findItem(*cell);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getPropsVo()->getCount(), 4);

    bus().dispatchEvent(Event::OPEN_GROW_DUP_BAG, std::optional<int64_t>(kSoul2));
    EXPECT_EQ(v->getWidget<engine::RichLabel>("txtTitle")->getPlainText(), title) << "no second window";

    // Counted while the window is open, unlike in the settlement test. The single entry uses one
    // grid, so closing must leave exactly one fewer.
    const size_t before = gridsInUse();
    v->close();
    t.frames(1);
    EXPECT_EQ(gridsInUse(), before - 1);
    // An empty optional means no dungeon id is given; the window must open all the same and leave
    // the title alone.
    bus().dispatchEvent(Event::OPEN_GROW_DUP_BAG, std::optional<int64_t>());
    EXPECT_TRUE(opened("GrowDupTempBagView"));
    EXPECT_EQ(v->getWidget<engine::RichLabel>("txtTitle")->getPlainText(), title) << "the layout's (here: last) title";
}

} // namespace

namespace {

using namespace growtest;

// A picture-tip record whose duration is not whole seconds.
struct GrowWarningOddDuration : GrowWindows {
    // Passes in a plot table with the single record 47. Its time is in milliseconds, so 2500
    // stands for 2.5 s.
    GrowWarningOddDuration()
        : GrowWindows(FixtureOptions{.files = {{"config/dup_plot.tbl",
                                                "return { [47] = { show = 0, plot_type = 4, dialogue = {}, start = 0, "
                                                "time = 2500, audio_id = \"0\", animation = 0, model_id = 0, "
                                                "body_scale = 0, next_id = 0 } }"}}}) {}
};

TEST_F(GrowWarningOddDuration, SecondsAreRoundedUpAndTheClockEndsAtZero) {
    auto* v = dynamic_cast<GrowDupPlotView*>(ui().open("GrowDupPlotView"));
    ASSERT_NE(v, nullptr);
    int calls = 0;
    v->showTipList(*t.module<DupMainManager>().getDupPlotVo(47), [&] { ++calls; });
    auto clock = v->getWidget("wtTip2")->seek<engine::Label>("labTime");
    // 2.5 s is rounded up to 3, so the clock reads 3, 2 and 1 at 0, 1.05 and 2.05 s. By 3.05 s the
    // callback has run once and the window is closed.
    std::vector<std::string> shown{clock->getText()};
    t.advance(0.05);
    for (int i = 0; i < 2; ++i) {
        t.advance(1.0);
        shown.push_back(clock->getText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00：03", "00：02", "00：01"}));
    t.advance(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(opened("GrowDupPlotView"));
}

} // namespace
