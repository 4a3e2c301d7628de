/*
 * Checks the window that buys arena tickets, from its counter and number pad to the messages that
 * reach the fake server. It is opened through the bus event, with an opponent when a challenge is
 * to follow and without one for tickets alone. The count, whether stepped, held or typed, stays
 * between 1 and 999, and the price is worked out from it, the tickets already bought and the price
 * ladder in the panel message. Buying compares that price with the role's gold, then either sends
 * and closes or raises an alert and stays open. The panel message must arrive before opening if a
 * price is to show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/view/AsynOneVsOneBuyNumView.h"
#include "game/event/AssetsEvents.h"
#include "game/role/CurrencyType.h"

namespace {

using namespace asyntest;
using BuyView = AsynOneVsOneBuyNumView;

struct ArenaBuyWindow : AsynWire {
    BusRecorder alerts{t.bus(), Event::ASSETS_ALERT};

    void SetUp() override {
        AsynWire::SetUp();
        // Enough gold for the small purchases, so only tests that set their own amount run short.
        setGold(1000);
    }
    void setGold(int64_t g) { t.module<RoleManager>().getRoleVo().setAmount(ShopConst::CurrencyType::Gold, g); }
    // Goes through the same event as the game, which also gives the window its purchase action.
    // The result is null if the window did not open, so callers check it first.
    BuyView* open(std::optional<int64_t> opponent) {
        t.bus().dispatchEvent(Event::REQ_ASYN_ONEVSONE_BUY_ITEM, opponent);
        t.advance(0.1);
        return dynamic_cast<BuyView*>(t.ui().getOpenedUI(BuyView::kModuleName));
    }
    void tap(BuyView& v, const std::string& name) { t.tap(*v.getWidget(name)); }
    // The pad's keys, taken before the pad is lifted out of the window to show.
    struct Pad {
        std::shared_ptr<engine::Widget> area, clear, sure;
        std::vector<std::shared_ptr<engine::Widget>> digits;
    };
    Pad padOf(BuyView& v) {
        Pad p{v.getWidget("calculatorKbArea"), v.getWidget("btnClear"), v.getWidget("btnSure"), {}};
        for (int d = 0; d <= 9; ++d) {
            p.digits.push_back(v.getWidget("btnNum" + std::to_string(d)));
        }
        return p;
    }
    // Takes only the characters 0 to 9: each is turned into an index into the ten keys, without a
    // range check.
    void type(const Pad& pad, const std::string& digits) {
        for (char c : digits) {
            t.tap(*pad.digits[size_t(c - '0')]);
        }
    }
    std::string input(BuyView& v) { return v.getWidget<engine::EditBox>("EditboxInput")->getText(); }
    std::string price(BuyView& v) { return v.getWidget<engine::Label>("labPrice")->getText(); }
    // Counts the toasts with the limit text alone, so others do not disturb the number.
    size_t limitToasts() {
        size_t n = 0;
        for (const std::string& s : t.toasts()) {
            n += s == LanguageUtil::getLanguage(10667);
        }
        return n;
    }
};

TEST_F(ArenaBuyWindow, BuyingAndChallengingSendsTheChallengeAloneForOneTicketAndThePurchaseFirstForMore) {
    // No tries remain, so a challenge needs at least one bought ticket.
    info(Panel{}.remain(0));
    struct Case {
        int taps;
        std::vector<int> buys;
        int isBuy;
    };
    // Without a tap the count is 1: no purchase goes out and the challenge carries is_buy 1. Two
    // taps make it 3: a purchase of 3 goes out and the challenge carries is_buy 0.
    for (const Case& c : {Case{0, {}, 1}, Case{2, {3}, 0}}) {
        SCOPED_TRACE(c.taps);
        BuyView* v = open(9002);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->getWidget("labDesc1")->isVisible());
        EXPECT_EQ(v->getWidget<engine::Button>("btnBuy")->getTitleText(), LanguageUtil::getLanguage(10663));
        for (int i = 0; i < c.taps; ++i) {
            tap(*v, "btnAdd");
        }
        // The wire keeps the messages of earlier cases, so the sizes before the tap mark where
        // this case begins.
        const size_t buysBefore = wire.sentOf<P::CS_LX_1V1_BUY_ITEM>().size();
        const size_t fightsBefore = wire.sentOf<P::CS_LX_1V1_CHALLENGE>().size();
        tap(*v, "btnBuy");
        // Sent messages have to reach the fake server before they can be counted.
        wire.settle();
        std::vector<int> buys;
        const auto sentBuys = wire.sentOf<P::CS_LX_1V1_BUY_ITEM>();
        for (size_t i = buysBefore; i < sentBuys.size(); ++i) {
            buys.push_back(int(sentBuys[i].num()));
        }
        EXPECT_EQ(buys, c.buys);
        const auto fights = wire.sentOf<P::CS_LX_1V1_CHALLENGE>();
        // Fatal on purpose: the next line reads the last challenge, which must exist.
        ASSERT_EQ(fights.size(), fightsBefore + 1);
        EXPECT_EQ(fights.back().is_buy(), c.isBuy);
        EXPECT_FALSE(t.ui().isOpened(BuyView::kModuleName)) << "closed after the purchase";
    }
}

TEST_F(ArenaBuyWindow, TicketsAloneHideTheChallengeLineAndTheActionRunsOnlyOnce) {
    info(Panel{});
    BuyView* v = open(std::nullopt);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getWidget("labDesc1")->isVisible());
    EXPECT_EQ(v->getWidget<engine::Button>("btnBuy")->getTitleText(), LanguageUtil::getLanguage(10664));
    int calls = 0;
    // Replaces the action set at opening with a counter, so the test sees how often the window
    // calls it.
    v->setBuyCallBack([&calls](int) { ++calls; });
    tap(*v, "btnBuy");
    EXPECT_EQ(calls, 1);
    // Opened again without a new action: the spent one is not called a second time.
    t.ui().open(BuyView::kModuleName);
    t.advance(0.1);
    tap(*v, "btnBuy");
    EXPECT_EQ(calls, 1);
}

TEST_F(ArenaBuyWindow, TheCountStaysWithinOneAndTheLimitAndOnlyGoingBeyondToasts) {
    info(Panel{});
    BuyView* v = open(std::nullopt);
    ASSERT_NE(v, nullptr);
    tap(*v, "btnSub");
    // Subtracting at 1 changes nothing and stays silent; a toast belongs only to the upper end.
    EXPECT_EQ(v->getCount(), 1);
    EXPECT_EQ(limitToasts(), 0u);
    // Arriving at 999 gives no toast. The add that follows tries to go beyond it, which accounts
    // for the single toast counted below.
    v->setCount(999);
    tap(*v, "btnAdd");
    EXPECT_EQ(v->getCount(), 999);
    EXPECT_EQ(input(*v), "999");
    EXPECT_EQ(limitToasts(), 1u);
}

TEST_F(ArenaBuyWindow, HoldingAddOrSubtractStepsTheCountUntilReleased) {
    info(Panel{});
    BuyView* v = open(std::nullopt);
    ASSERT_NE(v, nullptr);
    auto add = v->getWidget("btnAdd");
    t.press(*add);
    // The count starts at 1, and 0.45 seconds of holding contain just one repeat.
    t.advance(0.45);
    EXPECT_EQ(v->getCount(), 2) << "the first repeat after the hold delay";
    // Two more steps at one per tenth of a second: 2 becomes 4.
    t.advance(0.2);
    EXPECT_EQ(v->getCount(), 4) << "then one step per tenth of a second";
    t.release(*add);
    EXPECT_EQ(v->getCount(), 5) << "the release is the button's own click";
    t.advance(1.0);
    EXPECT_EQ(v->getCount(), 5) << "released, the count stays";
    auto sub = v->getWidget("btnSub");
    t.press(*sub);
    // Going from 5 to 1 takes four steps; the hold lasts long enough for more, and the release
    // adds its own click, so the lower end is really tested.
    t.advance(1.5);
    t.release(*sub);
    EXPECT_EQ(v->getCount(), 1) << "held past one it stays at one";
    EXPECT_EQ(input(*v), "1");
}

TEST_F(ArenaBuyWindow, ThePadTypesDigitByDigitUpToTheLimit) {
    info(Panel{});
    BuyView* v = open(std::nullopt);
    ASSERT_NE(v, nullptr);
    const Pad pad = padOf(*v);
    // A touch on the count's background opens the pad.
    tap(*v, "imgCountBg");
    EXPECT_TRUE(pad.area->isVisible());
    std::vector<int> counts;
    for (char d : std::string("12345")) {
        type(pad, std::string(1, d));
        counts.push_back(v->getCount());
        // The toast service shows a text once while it is still up.
        t.advance(5.0);
    }
    // Each digit multiplies the typed value by ten and adds itself: 1, 12, 123. Then 1234 is above
    // the limit and becomes 999, and a further 5 leaves it there, so two digits toast.
    EXPECT_EQ(counts, (std::vector<int>{1, 12, 123, 999, 999}));
    EXPECT_EQ(limitToasts(), 2u) << "each digit beyond the limit toasts";
    t.tap(*pad.clear);
    // After clearing, the count and the typed value differ: the count falls back to its minimum of
    // 1, while the typed value is 0 so that the next digit starts afresh.
    EXPECT_EQ(v->getCount(), 1);
    EXPECT_EQ(v->getTypedValue(), 0);
    // A first 0 counts as 1 and keeps the typed value at 1, so a 5 gives 15.
    type(pad, "05");
    EXPECT_EQ(v->getCount(), 15);
    t.tap(*pad.sure);
    EXPECT_FALSE(pad.area->isVisible());
    // Reopened, a touch outside closes it as well.
    tap(*v, "imgCountBg");
    ASSERT_TRUE(pad.area->isVisible());
    t.tap(2, 2);
    EXPECT_FALSE(pad.area->isVisible());
    EXPECT_EQ(pad.area->getParent(), v->getUI().get()) << "back in the window";
}

// Each ticket costs the ladder step of its place in the day, and past the end the last step
// repeats. With steps 10, 20 and 30, one bought and three wanted cost 20 + 30 + 30 = 80. Three
// bought and two wanted cost 30 + 30 = 60, which 60 gold just covers and 59 does not.
TEST_F(ArenaBuyWindow, ThePriceFollowsTheDayLadderAndIsGreenUpToTheGold) {
    struct Case {
        int bought;
        int count;
        int64_t gold;
        std::string price;
        bool enough;
    };
    for (const Case& c : {Case{1, 3, 1000, "80", true}, Case{3, 2, 60, "60", true}, Case{5, 2, 59, "60", false},
                          Case{0, 1, 1000, "10", true}}) {
        SCOPED_TRACE(c.bought * 100 + c.count);
        info(Panel{}.prices({10, 20, 30}).bought(c.bought));
        // Set before the window opens, so that the price colour is chosen with this amount.
        setGold(c.gold);
        BuyView* v = open(std::nullopt);
        ASSERT_NE(v, nullptr);
        v->setCount(c.count);
        EXPECT_EQ(price(*v), c.price);
        const engine::Color4F colour = v->getWidget<engine::Label>("labPrice")->getTextColor();
        EXPECT_EQ(colour, c.enough ? Color::getEnoughGreen() : Color::getNotEnoughRed());
        const size_t buysBefore = wire.sentOf<P::CS_LX_1V1_BUY_ITEM>().size();
        // Alerts from an earlier case would otherwise be counted in this one.
        alerts.lines.clear();
        tap(*v, "btnBuy");
        wire.settle();
        if (c.enough) {
            EXPECT_EQ(wire.sentOf<P::CS_LX_1V1_BUY_ITEM>().size(), buysBefore + 1);
            EXPECT_TRUE(alerts.lines.empty());
            EXPECT_FALSE(t.ui().isOpened(BuyView::kModuleName));
        } else {
            EXPECT_EQ(wire.sentOf<P::CS_LX_1V1_BUY_ITEM>().size(), buysBefore);
            // The recorded line is the event's name followed by its argument, here the number of
            // the currency that ran short.
            EXPECT_EQ(alerts.lines,
                      (std::vector<std::string>{"ASSETS_ALERT " + std::to_string(int(ShopConst::CurrencyType::Gold))}));
            EXPECT_TRUE(t.ui().isOpened(BuyView::kModuleName)) << "left open with its count";
            EXPECT_EQ(v->getCount(), c.count);
            // This branch leaves the window open, so it is closed by hand and the next case begins
            // with a fresh one.
            v->close();
        }
    }
}

TEST_F(ArenaBuyWindow, WithoutAPanelOrALadderNoPriceShowsAndBuyingDoesNothing) {
    // The order matters: the pass without a panel must come first, because panel data stays with
    // the client once received. The second pass sends a panel whose price list is empty.
    for (bool withPanel : {false, true}) {
        SCOPED_TRACE(withPanel);
        if (withPanel) {
            info(Panel{}.prices({}));
        }
        BuyView* v = open(std::nullopt);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(price(*v), "");
        // No price is kept apart from a price of zero: the label is empty and the value is absent.
        EXPECT_FALSE(v->getPrice().has_value());
        tap(*v, "btnAdd");
        EXPECT_EQ(v->getCount(), 2) << "the count controls work";
        const size_t before = wire.sentOf<P::CS_LX_1V1_BUY_ITEM>().size();
        tap(*v, "btnBuy");
        wire.settle();
        // Without a price the tap sends no purchase, and the window stays open.
        EXPECT_EQ(wire.sentOf<P::CS_LX_1V1_BUY_ITEM>().size(), before);
        EXPECT_TRUE(t.ui().isOpened(BuyView::kModuleName));
        v->close();
    }
}

} // namespace
