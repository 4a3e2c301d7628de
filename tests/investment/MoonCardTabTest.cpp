/*
 * Drives the month card tab, its letter and its help tip through real taps and checks panels,
 * countdowns, claims and purchases. The tab is opened by way of the investment window; card
 * records then arrive as server messages and redraw its two panels. Time matters throughout, so
 * the server clock is set right before a redraw when an exact second is checked. Pointers to the
 * views belong to the UI and are valid only while those views are open, which is why tests fetch
 * them again after closing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/model/MainUIManager.h"
#include "game/event/Event.h"
#include "game/investmentActivity/view/MoonCardLetterView.h"
#include "game/investmentActivity/view/tab/MoonCardTab.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/MoonCardTipsView.h"
#include "game/vip/VipEvents.h"
#include "investment/InvestmentWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace investtest;
constexpr int64_t kDay = 86400;

// Card type 1 is drawn in the left panel and type 2 in the right one; the buy buttons btn30 and
// btn98 are looked up on the tab itself, in the same order.
struct MoonCardTabs : InvestmentWire {
    BusRecorder pay{t.bus(), Event::REQUEST_RECHARGE_MONEY};

    MoonCardTab* openTab() {
        // Has to come before the event: a request for a locked tab falls back to another one, and
        // the lookup below could then return null.
        unlock(Fn::MoonCardTab);
        TabRequest req;
        req.tabType = Tab::MoonCard.type;
        // Wrapped by hand so the payload has the optional type that the window's event carries
        // elsewhere.
        t.bus().dispatchEvent(Event::OPEN_INVESMENT_ACTIVITY_VIEW, std::optional<TabRequest>(req));
        t.frames(1);
        return dynamic_cast<MoonCardTab*>(t.ui().getOpenedUI("MoonCardTab"));
    }
    // Any type but 1 means the right panel, so a wrong type is not noticed here.
    static engine::Widget::Ptr panel(MoonCardTab& tab, int type) {
        return tab.getWidget(type == 1 ? "imgLeft" : "imgRight");
    }
    // The name must exist inside the panel, because the result is dereferenced unchecked.
    static bool shown(MoonCardTab& tab, int type, const char* name) {
        return panel(tab, type)->seekByName(name)->isVisible();
    }
    // Rich labels and plain labels are separate classes, so the rich one is tried first. The cast
    // to Label at the end is unchecked: only names of text widgets may be passed.
    static std::string text(MoonCardTab& tab, int type, const char* name) {
        auto w = panel(tab, type)->seekByName(name);
        if (auto rich = std::dynamic_pointer_cast<engine::RichLabel>(w)) {
            return rich->getText();
        }
        return std::static_pointer_cast<engine::Label>(w)->getText();
    }
    // The server clock moves on with every frame: the panels drawn again at that second.
    void refreshAt(int64_t now) {
        // No frame runs between setting the clock and the redraw, so the panels are drawn at
        // exactly this second.
        serverAt(now);
        cardsModel().dispatchEvent(MoonCardManager::LocalEvent::REFRESH_MAIN_VIEW);
    }
    // As with the tab badges, the icon node existing under the button is what counts.
    static bool redPoint(MoonCardTab& tab, int type) {
        return panel(tab, type)->seekByName("btnGet")->getChildByName(ThingTipIcon::kAreaName) != nullptr;
    }
};

TEST_F(MoonCardTabs, NeitherCardBoughtShowsBothBuyPanelsAndNothingToTake) {
    MoonCardTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(shown(*tab, type, "imgNoBuy"));
        EXPECT_FALSE(shown(*tab, type, "imgBuy"));
        EXPECT_FALSE(shown(*tab, type, "btnGet"));
        EXPECT_FALSE(redPoint(*tab, type));
        EXPECT_FALSE(shown(*tab, type, "lblNextTime"));
        EXPECT_FALSE(tab->isCountdownRunning(type));
        EXPECT_EQ(text(*tab, type, "richDesc1"), LanguageUtil::getLanguage(14303, int64_t(type)));
    }
    EXPECT_TRUE(tab->getWidget("btn30")->isVisible());
    EXPECT_TRUE(tab->getWidget("btn98")->isVisible());
    EXPECT_EQ(text(*tab, 1, "lblEverDay"), "100") << "the daily amount of the platinum row";
    // No goods record yet: the buy button does nothing.
    t.tap(*tab->getWidget("btn30"));
    EXPECT_TRUE(pay.lines.empty());
    MP::SC_MONTH_CARD_INFO goods;
    // Goods arrive for type 2 only. Of the two taps that follow, btn30 still has nothing to sell
    // and btn98 sends 7702, so one line is expected.
    auto* g = goods.add_list();
    g->set_inter_id(2);
    g->set_goods_id(7702);
    receive(goods);
    t.tap(*tab->getWidget("btn30"));
    t.tap(*tab->getWidget("btn98"));
    EXPECT_EQ(pay.lines, std::vector<std::string>{"REQUEST_RECHARGE_MONEY 7702"}) << "only the card with goods";
}

TEST_F(MoonCardTabs, EachCardStateDrawsItsPanel) {
    struct Case {
        const char* what;
        Card card;
        bool held;
        bool claim;
        bool countdown;
        std::optional<int64_t> days;
    };
    // Remaining time is shown in whole days, rounded down: kDay - 1 seconds give 0 and 3 * kDay +
    // 5 give 3. For the panel a card ending in the current second is over. The last case shows
    // that gift state 1 alone starts the countdown, even on an expired card, where its label stays
    // hidden.
    const std::vector<Case> cases{
        {"ends exactly now", {2, kNow, 0}, false, false, false, std::nullopt},
        {"under a day left", {2, kNow + kDay - 1, 0}, true, true, false, 0},
        {"three days and a bit", {2, kNow + 3 * kDay + 5, 0}, true, true, false, 3},
        {"gift taken today", {2, kNow + 2 * kDay, 1}, true, false, true, 2},
        {"expired, gift state 1", {2, kNow - 10, 1}, false, false, true, std::nullopt},
    };
    MoonCardTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receive(cards({c.card}));
        // Puts the clock back to kNow and redraws, since a second gained since the last case would
        // move the results at the edges, such as the card ending exactly now.
        refreshAt(kNow);
        EXPECT_EQ(shown(*tab, 2, "imgBuy"), c.held);
        EXPECT_EQ(shown(*tab, 2, "imgNoBuy"), !c.held);
        EXPECT_EQ(tab->getWidget("btn98")->isVisible(), !c.held);
        EXPECT_EQ(shown(*tab, 2, "btnGet"), c.claim);
        EXPECT_EQ(redPoint(*tab, 2), c.claim);
        EXPECT_EQ(tab->isCountdownRunning(2), c.countdown) << "a taken gift counts down, held or not";
        EXPECT_EQ(shown(*tab, 2, "lblNextTime"), c.held && c.countdown) << "seen on a held card only";
        // Days are given only for held cards; the others show the buy panel and have no time left
        // to check.
        if (c.days) {
            EXPECT_EQ(text(*tab, 2, "richTime"), LanguageUtil::getLanguage(14305, *c.days));
            EXPECT_EQ(text(*tab, 2, "richDesc1"), LanguageUtil::getLanguage(14308, int64_t(2)));
        }
        EXPECT_TRUE(shown(*tab, 1, "imgNoBuy")) << "the other card is untouched";
    }
}

TEST_F(MoonCardTabs, TheNextGiftCountdownStopsAtZeroAndKeepsItsText) {
    const int64_t next = TimeUtil::getNextRefreshTime();
    MoonCardTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // The card runs five days past the next refresh, so it stays held while the countdown passes
    // zero, and the taken gift is what makes the countdown run.
    receive(cards({{1, next + 5 * kDay, 1}}));
    refreshAt(next - 2);
    const auto shownText = [](int64_t left) {
        return TimeUtil::secondChineseTime5(left) + LanguageUtil::getLanguage(65026);
    };
    EXPECT_EQ(text(*tab, 1, "lblNextTime"), shownText(2)) << "to the next 05:00";
    std::string last = text(*tab, 1, "lblNextTime");
    // The text is read before each step, so last holds what stood there when the countdown ended.
    // Five turns are the upper limit: a countdown of 2 seconds that never stops fails the check
    // below instead of hanging the test.
    for (int i = 0; i < 5 && tab->isCountdownRunning(1); ++i) {
        last = text(*tab, 1, "lblNextTime");
        t.advance(1.0);
    }
    EXPECT_FALSE(tab->isCountdownRunning(1));
    // Which of the two texts is the last depends on where the one-second steps fall against the
    // clock, so both are accepted.
    EXPECT_TRUE(last == shownText(1) || last == shownText(2)) << last;
    EXPECT_EQ(text(*tab, 1, "lblNextTime"), last) << "the last text stays";
    t.advance(2.0);
    EXPECT_EQ(text(*tab, 1, "lblNextTime"), last);
}

TEST_F(MoonCardTabs, AClaimPlaysAtOnceAndTheButtonWaitsForTheNewRecords) {
    MoonCardTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    receive(cards({{1, kNow + 10 * kDay, 0}}));
    // The window's currency bar stores its position: cleared, nothing is steered.
    t.module<MainUIManager>().setGemPos(std::nullopt);
    // Cleared right before the tap, so the search for "FlockCentering" sees only lines of this
    // claim.
    t.log().clear();
    t.tap(*panel(*tab, 1)->seekByName("btnGet"));
    const auto sent = sentOf<MP::CS_MONTH_CARD_GIFT_TAKE>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type(), 1);
    ASSERT_NE(tab->getClaimEffect(), nullptr);
    // The effect has to hang in the panel whose button was tapped; the second claim below checks
    // the same for the right panel.
    EXPECT_EQ(tab->getClaimEffect()->getParent(), panel(*tab, 1)->seekByName("imgDam").get());
    EXPECT_FALSE(t.log().contains("FlockCentering")) << "no stored position: not steered";
    EXPECT_TRUE(shown(*tab, 1, "btnGet")) << "until the server's records come";
    // The claim itself does not change the panel. Only this record with gift state 1 takes the
    // button away.
    receive(cards({{1, kNow + 10 * kDay, 1}}));
    EXPECT_FALSE(shown(*tab, 1, "btnGet"));

    // With the currency bar's position stored the gems are steered (the placeholder effect
    // file has no gem elements, which the steering reports).
    receive(cards({{2, kNow + 10 * kDay, 0}}));
    t.module<MainUIManager>().setGemPos(engine::Vector2{100, 100});
    t.tap(*panel(*tab, 2)->seekByName("btnGet"));
    EXPECT_TRUE(t.log().contains("FlockCentering"));
    EXPECT_EQ(tab->getClaimEffect()->getParent(), panel(*tab, 2)->seekByName("imgDam").get());
}

TEST_F(MoonCardTabs, TheLetterShowsTheBlackCardOnlyForTypeTwo) {
    struct Case {
        int type;
        const char* card;
        bool big;
    };
    // Type 7 is no known card and must look like type 1, picture and text alike: everything except
    // 2 falls to the small card.
    for (const Case& c : {Case{2, "unpack/MoonCardBg2.png", true}, Case{1, "unpack/MoonCardBg1.png", false},
                          Case{7, "unpack/MoonCardBg1.png", false}}) {
        SCOPED_TRACE(c.type);
        auto* letter = dynamic_cast<MoonCardLetterView*>(t.ui().open("MoonCardLetterView"));
        ASSERT_NE(letter, nullptr);
        // The type is set after the letter is open, so the checks read what this call has drawn.
        letter->setIType(c.type);
        EXPECT_EQ(letter->getWidget<engine::Picture>("imgCard")->getTexture(), c.card);
        EXPECT_EQ(letter->getWidget("wtBig")->isVisible(), c.big);
        EXPECT_EQ(letter->getWidget<engine::RichLabel>("richDesc1")->getText(),
                  LanguageUtil::getLanguage(14303, int64_t(c.big ? 2 : 1)));
        t.tap(*letter->getWidget("btnGot"));
        // The letter must be gone before the next pass, which opens a view of the same name with
        // another type.
        t.advance(1.0);
        EXPECT_EQ(t.ui().getOpenedUI("MoonCardLetterView"), nullptr);
    }
}

// The month card's help tip knows which window opened it: the tab (placed up and to the left of
// its button) or the letter (at its button).
TEST_F(MoonCardTabs, TheHelpTipIsHandedItsFlagByTheTabAndTheLetter) {
    MoonCardTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // The layout's button is at the top; lowered, the tip has room above it.
    tab->getWidget("btnHelp")->setPosition(980, 400);
    t.tap(*tab->getWidget("btnHelp"));
    auto* tip = dynamic_cast<MoonCardTipsView*>(t.ui().getOpenedUI("MoonCardTipsView"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->getFlag()) << "from the tab";
    const TipsHelper::TipsRequest* request = TipsHelper::getOpenedTipsByType("MoonCardTipsView");
    ASSERT_NE(request, nullptr);
    // get_if gives null when the request holds another kind of data, so the assertion also checks
    // the kind.
    const auto* data = std::get_if<TipsConst::MoonCardTipsData>(&request->data);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->flag);
    const engine::Vector2 button = tab->getWidget("btnHelp")->getScreenPosition();
    const engine::Rect area = tip->getPanelScreenRect();
    // Makes sure the panel fits between the screen's origin and the button. Without that room the
    // tip could not have its far corner exactly at the button, and the two checks below would fail
    // for another reason.
    ASSERT_GE(button.x, area.width);
    ASSERT_GE(button.y, area.height);
    EXPECT_DOUBLE_EQ(area.getMaxX(), button.x) << "the panel's corner at the button";
    EXPECT_DOUBLE_EQ(area.getMaxY(), button.y);
    // Closing the window closes the tab inside it, and the tip opened from that tab has to go as
    // well.
    t.ui().close("InvestmentActivityView");
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened("MoonCardTipsView")) << "the tab takes its tip with it";

    auto* letter = dynamic_cast<MoonCardLetterView*>(t.ui().open("MoonCardLetterView"));
    ASSERT_NE(letter, nullptr);
    letter->setIType(2);
    t.tap(*letter->getWidget("btnHelp"));
    // tip, request and data still point at the closed tip, so all three are fetched again before
    // they are used.
    tip = dynamic_cast<MoonCardTipsView*>(t.ui().getOpenedUI("MoonCardTipsView"));
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->getFlag()) << "from the letter";
    request = TipsHelper::getOpenedTipsByType("MoonCardTipsView");
    ASSERT_NE(request, nullptr);
    data = std::get_if<TipsConst::MoonCardTipsData>(&request->data);
    ASSERT_NE(data, nullptr) << "the tip's own data, not a text list";
    EXPECT_FALSE(data->flag);
    // The letter hands its button over as the anchor, the widget the tip is placed by.
    EXPECT_EQ(request->anchor, letter->getWidget("btnHelp"));
}

} // namespace
