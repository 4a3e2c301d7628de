/*
 * Drives the auction windows through the event bus and the widget tree: tests open a window by
 * event or by name, tap widgets, dispatch purchase answers, then check labels, model state and
 * outgoing events. The AuctionWindows fixture supplies these steps and starts with 100000 coins.
 * Outgoing events collect as text in `sent`, and drain() empties it, so a check on drain() covers
 * just what was sent since the previous drain. Tests that expect a window to be gone after an
 * answer or a close advance the clock by a second first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "auction/AuctionWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/view/AuctionBuyView.h"
#include "game/auction/view/AuctionFocusShelfView.h"
#include "game/auction/view/AuctionView.h"
#include "game/auction/view/tab/AuctionAuctionTab.h"
#include "game/event/AssetsEvents.h"
#include "game/event/Event.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/scene/SceneEvents.h"
#include "game/tip/TipsHelper.h"

// Joins the fields in the order id, price, buy type, password. A request without a password keeps
// its last comma, so a bid of 1200 on listing "a" is expected as "AUCTION_BUY a,1200,0,".
std::string busText(const BusRecorder&, const AuctionBuyRequest& r) {
    return r.id + "," + std::to_string(r.price) + "," + std::to_string(r.buyType) + "," + r.password;
}

namespace {

using namespace auctiontest;
namespace C = AuctionConst;
namespace R = AuctionConst::BuyResult;
using Lines = std::vector<std::string>;

std::string auctionWindowTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// `sent` is built from the base fixture's `t`, which already exists because base classes are
// constructed before members. An event that isn't listed in its constructor can't be checked
// through drain() or sent.only().
struct AuctionWindows : AuctionWire {
    BusRecorder sent{t.bus(), Event::AUCTION_BUY, Event::ASSETS_ALERT, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE,
                     Event::OPEN_AUCTION_VIEW};

    // The coins go in after the base SetUp. 100000 exceeds each offer made in these tests, so a
    // shortage arises only where a test lowers the amount itself.
    void SetUp() override {
        AuctionWire::SetUp();
        coins(100000);
    }
    void coins(int64_t amount) {
        t.module<RoleManager>().getRoleVo().setAmount(ShopConst::CurrencyType::TavrinCoin, amount);
    }
    // A listing of the fixture's helm (750 start, 150 raise, 1500 buy-now per unit).
    std::shared_ptr<AuctionVo> lot(const Lot& l, int64_t secondsLeft = 3600) {
        auto vo = model().createAuctionVo(record(l));
        // The end time is absolute, so a test states the seconds left and gets kNow plus that. The
        // default hour lies above the 45-minute limit of the bid rule.
        vo->setEndTime(kNow + secondsLeft);
        return vo;
    }
    // Looks the dialog up straight after the dispatch, with no clock advance in between. The
    // result is null when no dialog of this type is open, so callers assert on it before use.
    AuctionBuyView* dialog(const std::shared_ptr<AuctionVo>& listing, int buyType) {
        t.bus().dispatchEvent(Event::OPEN_AUCTION_BUY_VIEW, listing, buyType);
        return dynamic_cast<AuctionBuyView*>(t.ui().getOpenedUI("AuctionBuyView"));
    }
    void tap(View& v, const std::string& name) { t.tap(*v.getWidget(name)); }
    std::shared_ptr<engine::Widget> keypad(AuctionBuyView& v, const std::string& name) {
        auto w = v.getKeyboard()->seek<engine::Widget>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Taps one key per character. It neither opens the keypad nor confirms the input; the test
    // does both.
    void type(AuctionBuyView& v, const std::string& digits) {
        for (char d : digits) {
            t.tap(*keypad(v, std::string("btnNum") + d));
        }
    }
    // `price` matters for a refused bid, where it is the new current price. `fourth` carries the
    // password tries left when the password was wrong.
    void answer(int res, const std::string& id, int64_t price = 0, int fourth = 0) {
        t.bus().dispatchEvent(Event::AUCTION_BID_BACK, AuctionBidBack{res, id, price, fourth});
    }
    std::string text(View& v, const std::string& name) { return v.getWidget<engine::Label>(name)->getText(); }
    engine::Color4F colour(View& v, const std::string& name) {
        return v.getWidget<engine::Label>(name)->getTextColor();
    }
    // Hands over the recorded lines and leaves the list empty in one step.
    Lines drain() { return std::exchange(sent.lines, {}); }
};

TEST_F(AuctionWindows, BidPriceFollowsTheBidderAndTheLastFortyFiveMinutes) {
    struct Case {
        const char* what;
        Lot lot;
        int64_t left;
        BidPrice price;
    };
    // The expected values read raise, offer, question mark. The step is 150 per unit: with a
    // bidder at 900 and two units, the raise is 300 and the offer 1200. Without a bidder the step
    // is added only below 2700 seconds, so 2700 itself still gives the plain 750, while 2000 gives
    // 750 + 150 = 900.
    const std::vector<Case> cases{
        {"no bidder, 3000 s left: the current price itself", {"a", Tid::Helm, 0, 0, 750, 1}, 3000, {0, 750, false}},
        {"no bidder, exactly 2700 s left: still early", {"a", Tid::Helm, 0, 0, 750, 1}, 2700, {0, 750, false}},
        {"no bidder, 2000 s left: one step and the mark", {"a", Tid::Helm, 0, 0, 750, 1}, 2000, {150, 900, true}},
        {"a bidder: one step per unit", {"a", Tid::Helm, 0, kOtherId, 900, 2}, 3000, {300, 1200, false}},
        {"a bidder, late: no mark", {"a", Tid::Helm, 0, kOtherId, 900, 1}, 100, {150, 1050, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computeBidPrice(*lot(c.lot, c.left), kNow), c.price) << c.what;
    }

    // The dialog shows what the rule gives, and the question mark only with it.
    AuctionBuyView* v = dialog(lot({"a", Tid::Helm, 0, 0, 750, 1}, 2000), C::BuyType::Bid);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "labNowPrice"), "750");
    EXPECT_EQ(text(*v, "labRaise"), "150");
    EXPECT_EQ(text(*v, "labOfferPrice"), "900");
    EXPECT_TRUE(v->getWidget("btnRaiseQs")->isVisible());
    // A bid shows no quantity, and this listing has no password, so both areas stay hidden.
    EXPECT_FALSE(v->getWidget("areaBuyNum")->isVisible());
    EXPECT_FALSE(v->getWidget("areaPassword")->isVisible());

    // Buy-now: the whole listing at the unit buy-now price.
    v = dialog(lot({"b", Tid::Helm, 0, 0, 750, 3}), C::BuyType::BuyNow);
    // Three units at 1500 each make 4500; the current price of 750 plays no part.
    EXPECT_EQ(v->getOfferPrice(), 4500);
    EXPECT_EQ(text(*v, "labOfferPrice"), "4500");
    EXPECT_EQ(text(*v, "labBuyNum"), "3");
    EXPECT_FALSE(v->getWidget("areaNowPrice")->isVisible());
    EXPECT_FALSE(v->getWidget("areaRaise")->isVisible());
    tap(*v, "btnSure");
    // The request carries the total rather than the unit price, then buy type 1 and an empty
    // password.
    EXPECT_EQ(drain(), Lines{"AUCTION_BUY b,4500,1,"});
}

TEST_F(AuctionWindows, AHigherBidAnswerMarksTheListingAndAsksOneStepMore) {
    // The test keeps its own pointer to the listing, because the answers are expected to change
    // this very object and not just the labels.
    auto listing = lot({"a", Tid::Helm, 0, 0, 750, 1}, 3000);
    AuctionBuyView* v = dialog(listing, C::BuyType::Bid);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getOfferPrice(), 750);
    answer(R::Fail, "other", 5000);
    EXPECT_EQ(listing->getNowPrice(), 750) << "an answer for another listing is ignored";

    answer(R::Fail, "a", 1050);
    // The refused bid brings the price to 1050 and reveals that someone else has bid. The answer
    // holds no role id, hence the placeholder bidder. With a bidder present the step now applies,
    // so the next offer is 1050 + 150 = 1200, where it was a plain 750 before.
    EXPECT_EQ(listing->getNowPrice(), 1050);
    EXPECT_TRUE(listing->getHasBidder());
    EXPECT_EQ(listing->getBidderId(), C::kUnknownBidder) << "no role id is taken for the unknown bidder";
    EXPECT_NE(listing->getBidderId(), kRoleId);
    EXPECT_EQ(v->getOfferPrice(), 1200);
    EXPECT_EQ(text(*v, "labNowPrice"), "1050");
    EXPECT_NE(t.ui().getOpenedUI("AuctionBuyView"), nullptr) << "open for a higher bid";
    tap(*v, "btnSure");
    EXPECT_EQ(drain(), Lines{"AUCTION_BUY a,1200,0,"});

    // Answers that end the purchase close the dialog; the others leave it.
    for (int res : {R::NotEnoughMoney, R::NoPasswordTimes}) {
        // The dialog isn't reopened between these two answers, so the same one has to survive
        // both.
        answer(res, "a");
        EXPECT_NE(t.ui().getOpenedUI("AuctionBuyView"), nullptr) << res;
    }
    for (int res : {R::Success, R::BuySuccess, R::TimeOut, R::NotFound}) {
        // Each of these answers closes the dialog, so every round needs a new one.
        ASSERT_NE(dialog(listing, C::BuyType::Bid), nullptr);
        answer(res, "a");
        t.advance(1.0);
        EXPECT_EQ(t.ui().getOpenedUI("AuctionBuyView"), nullptr) << res;
    }
}

TEST_F(AuctionWindows, ConfirmRefusesBeforeSendingAnything) {
    struct Case {
        const char* what;
        Lot lot;
        int64_t left;
        int64_t wrongTries;
        std::string digits;
        int64_t coins;
        std::string toast; // empty: the shortage prompt
    };
    // Each row trips one check. The first types the correct password and is still refused, because
    // three failures are already on record. "Ended" has an end time equal to kNow, which already
    // counts as over. The last holds 749 coins against an offer of 750, one short.
    const std::vector<Case> cases{
        {"three wrong passwords", {"a", Tid::Helm, 0, 0, 750, 1, "123456"}, 3600, 3, "123456", 100000, auctionWindowTestLang(15005)},
        {"five digits", {"a", Tid::Helm, 0, 0, 750, 1, "123456"}, 3600, 0, "12345", 100000, auctionWindowTestLang(60007)},
        {"ended", {"a", Tid::Helm, 0, 0, 750, 1}, 0, 0, "", 100000, auctionWindowTestLang(60008)},
        {"too little money", {"a", Tid::Helm, 0, 0, 750, 1}, 3600, 0, "", 749, ""},
    };
    for (const Case& c : cases) {
        coins(c.coins);
        // The record is edited directly because lot() has no parameter for earlier wrong tries.
        AuctionListingRecord r = record(c.lot);
        r.pw_fail_times = c.wrongTries;
        r.end_time = kNow + c.left;
        AuctionBuyView* v = dialog(model().createAuctionVo(r), C::BuyType::Bid);
        ASSERT_NE(v, nullptr) << c.what;
        if (!c.digits.empty()) {
            tap(*v, "areaPassword");
            type(*v, c.digits);
            t.tap(*keypad(*v, "btnPwSure"));
        }
        // Toasts pile up across the cases, so the count before the tap proves that the last toast
        // came from this tap.
        const size_t toastsBefore = t.toasts().size();
        tap(*v, "btnSure");
        const Lines got = drain();
        if (c.toast.empty()) {
            // Comparing the whole list also proves that no purchase request went out beside the
            // shortage prompt.
            EXPECT_EQ(got, Lines{"ASSETS_ALERT " + std::to_string(int(ShopConst::CurrencyType::TavrinCoin))})
                << c.what;
        } else {
            EXPECT_TRUE(got.empty()) << c.what;
            ASSERT_GT(t.toasts().size(), toastsBefore) << c.what;
            EXPECT_EQ(t.toasts().back(), c.toast) << c.what;
        }
        t.ui().close("AuctionBuyView");
        t.advance(1.0);
    }
}

TEST_F(AuctionWindows, TheKeypadTypesSixDigitsAndReopensOnAWrongPassword) {
    AuctionBuyView* v = dialog(lot({"p", Tid::Helm, 0, 0, 750, 1, "654321"}), C::BuyType::BuyNow);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("areaPassword")->isVisible());
    EXPECT_EQ(text(*v, "labPassword"), auctionWindowTestLang(60006));
    EXPECT_EQ(text(*v, "labPwTitle"), LanguageUtil::getLanguage(60005, std::string("六")));
    tap(*v, "areaPassword");
    EXPECT_TRUE(v->getKeyboard()->isVisible());
    type(*v, "1234567");
    EXPECT_EQ(v->getNowPassword(), "123456") << "the seventh digit is ignored";
    EXPECT_EQ(text(*v, "labPassword"), "123456");
    t.tap(*keypad(*v, "btnPwClear"));
    EXPECT_EQ(text(*v, "labPassword"), auctionWindowTestLang(60006));
    type(*v, "999999");
    // This key only puts the keypad away; the request waits for the dialog's own confirm button.
    t.tap(*keypad(*v, "btnPwSure"));
    EXPECT_FALSE(v->getKeyboard()->isVisible());
    tap(*v, "btnSure");
    // The typed 999999 differs from the listing's 654321 and is sent all the same: the verdict on
    // the password comes with the answer, not from the dialog.
    EXPECT_EQ(drain(), Lines{"AUCTION_BUY p,1500,1,999999"});

    answer(R::PasswordWrong, "p", 0, 2);
    EXPECT_EQ(v->getNowPassword(), "");
    EXPECT_TRUE(v->getKeyboard()->isVisible()) << "two tries left: type again";
    EXPECT_NE(t.ui().getOpenedUI("AuctionBuyView"), nullptr);
    answer(R::PasswordWrong, "p", 0, 0);
    t.advance(1.0);
    EXPECT_EQ(t.ui().getOpenedUI("AuctionBuyView"), nullptr) << "no tries left";
}

TEST_F(AuctionWindows, TheOfferTurnsGreenWhenTheCoinCoversIt) {
    // 800 covers the current price of 750 but not the offer of 900, so red shows that the offer is
    // what gets compared.
    coins(800);
    AuctionBuyView* v = dialog(lot({"a", Tid::Helm, 0, kOtherId, 750, 1}), C::BuyType::Bid);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getOfferPrice(), 900);
    EXPECT_EQ(colour(*v, "labOfferPrice"), Color::getNotEnoughRed());
    // Exactly 900 is enough, and the open dialog recolours without being reopened.
    coins(900);
    EXPECT_EQ(colour(*v, "labOfferPrice"), Color::getEnoughGreen());
}

TEST_F(AuctionWindows, TheConfirmStepOfTheTutorialMovesOnWhenAnAnswerClosesTheDialog) {
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::Auction);
    // The step is set before the dialog opens, so that opening it places the arrow on the confirm
    // button.
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Four, true);
    AuctionBuyView* v = dialog(lot({"a", Tid::Helm}), C::BuyType::BuyNow);
    ASSERT_NE(v, nullptr);
    GuideView* arrow = t.module<Guide>().getGuideView();
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->getArrowBox(), nullptr);
    EXPECT_EQ(arrow->getArrowBox()->getParent(), v->getWidget("btnSure").get());
    // Drops whatever the guide setup recorded, so the counts below start from zero.
    drain();
    answer(R::Fail, "a", 900);
    EXPECT_TRUE(sent.only("GUIDE_EVENT_GUIDE_STEP_CHANGE").empty()) << "still open";
    answer(R::BuySuccess, "a");
    // The clock isn't advanced here: the step moves on with the answer itself, and exactly once.
    EXPECT_EQ(sent.only("GUIDE_EVENT_GUIDE_STEP_CHANGE").size(), 1u);
    EXPECT_EQ(guide.getCurrentGuideStepId(), GuideConst::GuideStep::Five);
}

TEST_F(AuctionWindows, WatchedNoticesShowTheLatestFirstAndLeadToTheirChannel) {
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Auction, true);
    model().addFocusShelf(C::AuctionChannelType::World, Tid::Helm);
    model().addFocusShelf(C::AuctionChannelType::Camp, Tid::Gem);
    // Entering a scene opens the notice window for the two notices already stored.
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    auto* v = dynamic_cast<AuctionFocusShelfView*>(t.ui().getOpenedUI("AuctionFocusShelfView"));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->getNowData());
    EXPECT_EQ(*v->getNowData(), KeyValueVo(C::AuctionChannelType::Camp, Tid::Gem)) << "the latest first";
    EXPECT_EQ(text(*v, "labName"), "宝石");
    // The item cell shows the item and nothing more: a touch on it opens no tip.
    auto cell = v->getWidget("iconArea")->seekByName("propsGrid");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->seekByName("lblNum")->isVisible()) << "no count";
    // A reference to the log, so its size below includes a request made by the tap.
    const auto& tips = t.module<TipsHelper::TipsRequestLog>().requests;
    const size_t tipsBefore = tips.size();
    t.tap(*cell->seekByName("iconArea"));
    EXPECT_EQ(tips.size(), tipsBefore);
    ASSERT_NE(t.ui().getOpenedUI("AuctionFocusShelfView"), nullptr);

    // Going to the channel also uses up the shown notice, which is why the world notice takes its
    // place in the same window.
    tap(*v, "btnGo");
    EXPECT_EQ(sent.only("OPEN_AUCTION_VIEW").size(), 1u);
    auto* window = dynamic_cast<AuctionView*>(t.ui().getOpenedUI("AuctionView"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getNowTabType(), C::TabType::CampAuction.type) << "the notice's channel";
    auto* browse = dynamic_cast<AuctionAuctionTab*>(window->getNowTabShowView());
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->getBigType(), 4) << "the gem's class";
    EXPECT_EQ(browse->getSubType(), 5);
    ASSERT_TRUE(v->getNowData()) << "the other notice follows";
    EXPECT_EQ(*v->getNowData(), KeyValueVo(C::AuctionChannelType::World, Tid::Helm));
    EXPECT_EQ(text(*v, "labName"), "头盔");
    t.ui().close("AuctionView");
    t.advance(1.0);

    tap(*v, "btnClose");
    t.advance(1.0);
    EXPECT_EQ(t.ui().getOpenedUI("AuctionFocusShelfView"), nullptr) << "none left";
    EXPECT_TRUE(model().getFocusShelfList().empty());
}

// Opened by name with no notice left, the window closes as it opens; a later notice opens it.
TEST_F(AuctionWindows, TheNoticeWindowWithNothingToShowClosesAsItOpens) {
    const std::string name(AuctionFocusShelfView::kModuleName);
    ASSERT_TRUE(model().getFocusShelfList().empty());
    // The second round shows that a window which closed itself leaves nothing behind that changes
    // the next opening.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(t.ui().open(name), nullptr);
        EXPECT_FALSE(t.ui().isOpened(name));
        t.advance(1.0);
        EXPECT_FALSE(t.ui().isOpened(name));
    }
    model().addFocusShelf(C::AuctionChannelType::World, Tid::Helm);
    t.ui().open(name);
    auto* v = dynamic_cast<AuctionFocusShelfView*>(t.ui().getOpenedUI(name));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "labName"), "头盔");
    tap(*v, "btnClose");
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(name)) << "the last notice gone";
}

TEST_F(AuctionWindows, TheWindowShowsEveryTabAndTheFactionRedPoint) {
    model().setCampTabThingTip(true);
    DynValue params = DynValue(DynTable::make());
    params.tableValue()->set("tabType", DynValue(C::TabType::Bidding.type));
    t.bus().dispatchEvent(Event::OPEN_AUCTION_VIEW, params);
    auto* v = dynamic_cast<AuctionView*>(t.ui().getOpenedUI("AuctionView"));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getTabButtons().size(), 6u);
    for (const TabDescriptor& tab : C::getTabShowList()) {
        ASSERT_NE(v->getTabBtnByType(tab.type), nullptr) << tab.type;
        EXPECT_TRUE(v->getTabBtnByType(tab.type)->isVisible()) << tab.type;
    }
    EXPECT_EQ(v->getNowTabType(), C::TabType::Bidding.type);
    // Looks the badge up afresh on each call, since the model's flag adds and removes it while the
    // window stays open.
    auto badge = [&] { return v->getTabBtnByType(C::TabType::CampAuction.type)->getChildByName("thingTipIconArea"); };
    EXPECT_NE(badge(), nullptr);
    model().setCampTabThingTip(false);
    EXPECT_EQ(badge(), nullptr);
    model().setCampTabThingTip(true);
    EXPECT_NE(badge(), nullptr);
}

TEST_F(AuctionWindows, TheTutorialsPointAtTheirTabFromTheOtherTabs) {
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::AuctionSelling);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    DynValue params = DynValue(DynTable::make());
    // Opens on a tab other than the tutorial's target, so the arrow has to lead from there to the
    // selling tab.
    params.tableValue()->set("tabType", DynValue(C::TabType::Record.type));
    t.bus().dispatchEvent(Event::OPEN_AUCTION_VIEW, params);
    auto* v = dynamic_cast<AuctionView*>(t.ui().getOpenedUI("AuctionView"));
    ASSERT_NE(v, nullptr);
    // False when there is no guide view or arrow box, so a missing arrow fails the first check
    // below.
    auto pointsAt = [&](int64_t tab) {
        GuideView* arrow = t.module<Guide>().getGuideView();
        return arrow && arrow->getArrowBox() && arrow->getArrowBox()->getParent() == v->getTabBtnByType(tab).get();
    };
    EXPECT_TRUE(pointsAt(C::TabType::Selling.type));
    EXPECT_FALSE(pointsAt(C::TabType::WorldAuction.type));
}

} // namespace
