/*
 * Feeds card, offer, wish and timer messages to the client and checks the state the month card
 * model keeps from them, along with the red points and events that follow. Most checks go through
 * MoonCardManager's getters; the red points are also read from the menu, investment and welfare
 * managers, which hold their own copies. BusRecorder captures events in order, which lets tests
 * check both how often and in what sequence they are told. The last test fills the model, restarts
 * the game and expects the starting values back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/CoreEvents.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/MoonCardController.h"
#include "game/welfare/WelfareConst.h"
#include "game/welfare/model/WelfareManager.h"
#include "investment/InvestmentWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace investtest;
using MoonCardConst::BuyType;
using MoonCardConst::CardType;
// The raw numbers that go into messages; state queries take the CardType enum instead.
constexpr int kWhile = 1;
constexpr int kBlack = 2;
// The server second the client reads once a frame has run: the clock rounds up.
constexpr int64_t kSeen = kNow + 1;

struct MoonCards : InvestmentWire {
    // The base has to connect the client before anything is unlocked. The blessing tab is left
    // locked on purpose: one test depends on its red points staying off until it unlocks the tab.
    void SetUp() override {
        InvestmentWire::SetUp();
        unlock(Fn::InvestmentActivity);
        unlock(Fn::MoonCardTab);
    }
    // The menu's copy of the card point, kept by function id. tabFlag reads the investment
    // window's copy, kept by tab type; the tests expect both to move together.
    bool cardRed() { return menuRed(Fn::MoonCardTab); }
    bool tabFlag() { return invest().getThingTipStateByType(Tab::MoonCard.type); }
    // A list that never arrived and an empty one both give an empty vector, so tests that care
    // about the difference check has_value as well.
    std::vector<int64_t> ids(const std::optional<MoonCardManager::OfferList>& list) {
        std::vector<int64_t> out;
        for (const OfferRecord& o : list.value_or(MoonCardManager::OfferList{})) {
            out.push_back(o.id);
        }
        return out;
    }
    // Reads the point on the welfare side, which is held apart from the menu's point for the same
    // tab.
    bool blessingRed() {
        return t.module<WelfareManager>().getHasReward(static_cast<int>(WelfareConst::TabType::Blessing.type));
    }
    // Used times and the wait for the next free wish are fixed at 1 and 30. The extra wishes are
    // maxTimes - baseMaxTimes, so the defaults mean no extra.
    void wish(int freeTimes, int maxTimes = 5, int baseMaxTimes = 5) {
        MP::SC_WISH_INFO msg;
        msg.set_free_times(freeTimes);
        msg.set_used_times(1);
        msg.set_max_times(maxTimes);
        msg.set_base_max_times(baseMaxTimes);
        msg.set_time_for_next_free(30);
        receive(msg);
    }
};

TEST_F(MoonCards, TheCardRecordsGiveEachCardsStateAndTheRedPoint) {
    struct Case {
        const char* what;
        std::vector<Card> records;
        BuyType white;
        BuyType black;
        bool red;
    };
    // The clock reads kSeen, one above kNow. A card ending in that very second still counts as
    // held with a gift to take, yet lights no red point; a card that ended at kNow - 1 counts as
    // not bought. The cases share one client, so each also shows that a message replaces the
    // earlier records: the black card of the first case is gone in the second.
    const std::vector<Case> cases{
        {"only the black card, gift open", {{kBlack, kNow + 100, 0}}, BuyType::NoBuy, BuyType::BuyCanGet, true},
        {"ends exactly now", {{kWhile, kSeen, 0}}, BuyType::BuyCanGet, BuyType::NoBuy, false},
        {"gift taken", {{kWhile, kNow + 100, 1}}, BuyType::BuyCanNotGot, BuyType::NoBuy, false},
        {"expired", {{kBlack, kNow - 1, 0}}, BuyType::NoBuy, BuyType::NoBuy, false},
        {"no end time", {{kWhile, std::nullopt, 0}}, BuyType::NoBuy, BuyType::NoBuy, false},
        {"the later record of a type wins",
         {{kWhile, kNow + 100, 0}, {kWhile, kNow + 100, 1}},
         BuyType::BuyCanNotGot,
         BuyType::NoBuy,
         false},
        {"nothing held", {}, BuyType::NoBuy, BuyType::NoBuy, false},
    };
    for (const Case& c : cases) {
        // Built by hand because the cards helper takes an initializer list and the records here
        // sit in a vector.
        MP::SC_MONTH_CARD_ALL_INFO msg;
        for (const Card& card : c.records) {
            auto* r = msg.add_list();
            r->set_type(card.type);
            if (card.expire) {
                r->set_expire_time(*card.expire);
            }
            r->set_gift_state(card.giftState);
        }
        receive(msg);
        // Guards the boundary case: if the clock had moved on a second, the card ending at kSeen
        // would no longer end "now".
        ASSERT_EQ(t.ctx().gameManager().getClientTime(), kSeen);
        EXPECT_EQ(cardsModel().getMoonCardState(CardType::While), c.white) << c.what;
        EXPECT_EQ(cardsModel().getMoonCardState(CardType::Black), c.black) << c.what;
        EXPECT_EQ(cardRed(), c.red) << c.what;
        EXPECT_EQ(tabFlag(), c.red) << c.what;
        EXPECT_EQ(cardsModel().getRedPointShow(), c.red) << c.what;
        // The entry of the whole investment function has to light along with its tab.
        EXPECT_EQ(menuRed(Fn::InvestmentActivity), c.red) << c.what;
    }
}

TEST_F(MoonCards, ARecordReplacementRefreshesTheTabsAfterTheRedPoint) {
    // One recorder listens to both events, since their relative order could not be seen from two.
    BusRecorder local(cardsModel(), MoonCardManager::LocalEvent::REFRESH_MAIN_VIEW,
                      MoonCardManager::LocalEvent::REFRESH_RED_POINT);
    BusRecorder global(t.bus(), Event::INVESTMENT_ACTIVITY_RED_UPDATE);
    receive(cards({{kBlack, kNow + 100, 0}}));
    EXPECT_EQ(local.lines, (std::vector<std::string>{"REFRESH_RED_POINT", "REFRESH_MAIN_VIEW"}));
    cardsModel().setThingTipState(1, true);
    // The same value a second time must stay silent, which leaves one line in the global recorder.
    cardsModel().setThingTipState(1, true);
    EXPECT_EQ(global.lines.size(), 1u) << "only a change is told";
    EXPECT_TRUE(cardsModel().getThingTipState(1));
    // Asking without a type is allowed and answers false, even though type 1 is set.
    EXPECT_FALSE(cardsModel().getThingTipState(std::nullopt));
}

// The flag is set by a record that has run out and is not cleared when a valid card follows, while
// the red point depends on the current records alone.
TEST_F(MoonCards, AnExpiredCardMarksAnOldBuyerUntilTheReset) {
    receive(cards({{kWhile, kNow + 100, 0}}));
    EXPECT_FALSE(cardsModel().getIsOldBuyer());
    EXPECT_TRUE(cardsModel().hasMoonCardRedPoint());
    receive(cards({{kWhile, kNow - 5, 0}}));
    EXPECT_TRUE(cardsModel().getIsOldBuyer());
    EXPECT_FALSE(cardsModel().hasMoonCardRedPoint());
    receive(cards({{kWhile, kNow + 100, 0}}));
    EXPECT_TRUE(cardsModel().getIsOldBuyer()) << "it stays";
}

TEST_F(MoonCards, CardGoodsAnswerNoneUntilTheyArriveAndAnUpdateReplacesOnlyWhatItNames) {
    EXPECT_EQ(cardsModel().getMoonCardCharge(kWhile), nullptr);
    EXPECT_EQ(cardsModel().getGoodsNow(kWhile), std::nullopt);
    // The second award has only a count of 1 and no item. getGoodsNow must answer with the first
    // award's count, so 300 here and neither 1 nor 301.
    auto goods = [](std::initializer_list<std::tuple<int, int, int64_t>> list) {
        MP::SC_MONTH_CARD_INFO msg;
        for (const auto& [inter, goodsId, now] : list) {
            auto* g = msg.add_list();
            g->set_inter_id(inter);
            g->set_goods_id(goodsId);
            g->set_name("card " + std::to_string(inter));
            auto* a = g->add_award_list();
            a->set_tid(10001);
            a->set_count(now);
            g->add_award_list()->set_count(1);
        }
        return msg;
    };
    receive(goods({{kWhile, 801, 300}, {kBlack, 802, 980}}));
    ASSERT_NE(cardsModel().getMoonCardCharge(kBlack), nullptr);
    EXPECT_EQ(cardsModel().getMoonCardCharge(kBlack)->getGoodsID(), 802);
    EXPECT_EQ(cardsModel().getMoonCardCharge(kBlack)->getName(), "card 2");
    EXPECT_EQ(cardsModel().getGoodsNow(kWhile), 300);
    MP::SC_MONTH_CARD_UPDATE update;
    // The update wraps the same kind of list as the full message, so the helper's list can be
    // copied into it whole.
    update.mutable_list()->CopyFrom(goods({{kWhile, 811, 350}}).list());
    receive(update);
    EXPECT_EQ(cardsModel().getMoonCardCharge(kWhile)->getGoodsID(), 811);
    EXPECT_EQ(cardsModel().getGoodsNow(kWhile), 350);
    EXPECT_EQ(cardsModel().getMoonCardCharge(kBlack)->getGoodsID(), 802) << "goods not named stay";
}

TEST_F(MoonCards, AnOfferListPutsTheOnesOnSaleFirstBySortAndDropsTheOverBought) {
    // The fields are id, sort, limit, bought. Offers 10 (1 of 2) and 20 (1 of 3) are on sale and
    // go first by sort. Offers 50 (2 of 2, sort 0) and 30 (1 of 1, sort 3) are sold out and follow
    // in that order, although 50 has the lowest sort of the four. Offer 40 has 2 bought of 1 and
    // is dropped. The trailing list marks 20 as new.
    receive(offers<MP::SC_WEEK_PREFERENTIAL_INFO>(
        {{30, 3, 1, 1}, {10, 1, 2, 1}, {20, 2, 3, 1}, {40, 0, 1, 2}, {50, 0, 2, 2}}, {20}));
    EXPECT_EQ(ids(cardsModel().getWeekPreferentialInfo()), (std::vector<int64_t>{10, 20, 50, 30}))
        << "on sale by sort, then the sold out by sort; more bought than allowed left out";
    ASSERT_NE(cardsModel().getWeekPreferentialInfoById(20), nullptr);
    EXPECT_TRUE(cardsModel().getWeekPreferentialInfoById(20)->isNew);
    EXPECT_FALSE(cardsModel().getWeekPreferentialInfoById(10)->isNew);
    // A dropped offer cannot be found by id either, so callers have to expect null.
    EXPECT_EQ(cardsModel().getWeekPreferentialInfoById(40), nullptr);
    receive(offers<MP::SC_FLASH_SALE_PREFERENTIAL_INFO>({{7, 2, 1, 1}, {8, 1, 1, 0}}));
    EXPECT_EQ(ids(cardsModel().getFlashPreferentialInfo()), (std::vector<int64_t>{8, 7}));
    EXPECT_FALSE(cardsModel().getMoonPreferentialInfo().has_value()) << "each list its own";
}

// The weekly and monthly lists each have a flag, and the combined answer is true while either is
// set.
TEST_F(MoonCards, TheNewGiftFlagFollowsTheNewIdsAndIsToldOnlyWhenItChanges) {
    BusRecorder flag(t.bus(), Event::PREFERENTIAL_NEW_GIFT_UPDATE);
    receive(offers<MP::SC_WEEK_PREFERENTIAL_INFO>({{1, 1}}));
    EXPECT_TRUE(flag.lines.empty()) << "an empty new-id list on a clear flag";
    receive(offers<MP::SC_WEEK_PREFERENTIAL_INFO>({{1, 1}}, {1}));
    EXPECT_TRUE(cardsModel().getWeekPreferentialInfoNewState());
    EXPECT_TRUE(cardsModel().getPreferentialHaveNewGift());
    receive(offers<MP::SC_MON_PREFERENTIAL_INFO>({{2, 1}}, {2}));
    // Told again although the combined answer was already true: the event follows each list's own
    // flag. The count goes 1 for the week, 2 for the month, 3 when the week clears.
    EXPECT_EQ(flag.lines.size(), 2u);
    receive(offers<MP::SC_WEEK_PREFERENTIAL_INFO>({{1, 1}}));
    EXPECT_FALSE(cardsModel().getWeekPreferentialInfoNewState());
    EXPECT_EQ(flag.lines.size(), 3u) << "cleared once";
    EXPECT_TRUE(cardsModel().getPreferentialHaveNewGift()) << "the monthly flag is still set";
    cardsModel().setMoonPreferentialInfoNewState(false);
    EXPECT_FALSE(cardsModel().getPreferentialHaveNewGift());
}

TEST_F(MoonCards, AnOfferUpdateChangesTimesInPlaceAndNamesTheOfferOrOne) {
    BusRecorder events(t.bus(), Event::WEEK_PREFERENTIAL_BUY_UPDAYE, Event::MOON_PREFERENTIAL_BUY_UPDAYE);
    // With no list stored there is nothing to change, and the update must not create one.
    receive(offerUpdate<MP::SC_WEEK_PREFERENTIAL_UPDATE>({{1, 1}}));
    EXPECT_TRUE(events.lines.empty()) << "an update before the first list is ignored";
    EXPECT_FALSE(cardsModel().getWeekPreferentialInfo().has_value());
    receive(offers<MP::SC_WEEK_PREFERENTIAL_INFO>({{11, 1, 1, 0}, {12, 2, 1, 0}}));
    receive(offerUpdate<MP::SC_WEEK_PREFERENTIAL_UPDATE>({{11, 1}}));
    EXPECT_EQ(cardsModel().getWeekPreferentialInfoById(11)->times, 1);
    // Offer 11 is now sold out at 1 of 1 and would sort behind 12 in a fresh list. An update
    // leaves the order alone, so it keeps its place until the next full list.
    EXPECT_EQ(ids(cardsModel().getWeekPreferentialInfo()), (std::vector<int64_t>{11, 12})) << "not re-sorted";
    // Offer 99 is not in the list. The event still goes out, but carries 1 in place of the id.
    receive(offerUpdate<MP::SC_WEEK_PREFERENTIAL_UPDATE>({{99, 3}}));
    receive(offers<MP::SC_MON_PREFERENTIAL_INFO>({{21, 1, 1, 0}}));
    receive(offerUpdate<MP::SC_MON_PREFERENTIAL_UPDATE>({{21, 1}}));
    // A full list is told with nil, an update of a known offer with its id. The weekly lines are
    // thus nil, 11 and 1, and the monthly ones nil and 21.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"WEEK_PREFERENTIAL_BUY_UPDAYE nil", "WEEK_PREFERENTIAL_BUY_UPDAYE 11",
                                                      "WEEK_PREFERENTIAL_BUY_UPDAYE 1", "MOON_PREFERENTIAL_BUY_UPDAYE nil",
                                                      "MOON_PREFERENTIAL_BUY_UPDAYE 21"}));
}

TEST_F(MoonCards, TheBlessingRedPointsNeedAFreeWishAndTheUnlockedTab) {
    BusRecorder wishes(cardsModel(), MoonCardManager::LocalEvent::REFRESH_WISH_VIEW,
                       MoonCardManager::LocalEvent::REFRESH_RED_POINT);
    wish(0);
    EXPECT_FALSE(blessingRed());
    EXPECT_FALSE(menuRed(Fn::BlessingTab));
    EXPECT_EQ(wishes.lines, (std::vector<std::string>{"REFRESH_WISH_VIEW", "REFRESH_RED_POINT"}));
    // The same message has two outcomes: the blessing points also need their tab unlocked, while
    // the card tab's point needs only the free wish.
    wish(2);
    EXPECT_FALSE(blessingRed()) << "the tab is locked";
    EXPECT_FALSE(menuRed(Fn::BlessingTab));
    EXPECT_TRUE(cardsModel().getRedPointShow()) << "a free wish counts for the card tab's point";
    // No new wish message follows; the stored free wishes are enough for the points to come on.
    unlock(Fn::BlessingTab);
    EXPECT_TRUE(blessingRed()) << "an unlock reruns the blessing red points";
    EXPECT_TRUE(menuRed(Fn::BlessingTab));
    const MoonCardManager::WishData data = cardsModel().getWishData();
    EXPECT_EQ(data.freeTimes, 2);
    EXPECT_EQ(data.usedTimes, 1);
    EXPECT_EQ(data.timeForNextFree, 30);
}

TEST_F(MoonCards, MoreWishesAreOfferedUntilTheExtraIsTheLargestAnyVipLevelGrants) {
    struct Case {
        int maxTimes;
        bool more;
    };
    // The shipped VIP rows grant at most 6 extra wishes.
    for (const Case& c : {Case{5, true}, Case{10, true}, Case{11, false}, Case{12, false}}) {
        wish(0, c.maxTimes, 5);
        EXPECT_EQ(cardsModel().isMaxWishNum(), c.more) << "extra " << c.maxTimes - 5;
    }
}

TEST_F(MoonCards, TheRefreshTimesAreAskedAndStoredById) {
    BusRecorder updated(t.bus(), Event::PREFERENTIAL_TIME_UPDATE);
    // The event is the trigger: one raised on the bus must give exactly one request to the server.
    t.bus().dispatchEvent(Event::PREFERENTIAL_TIME_SEND);
    EXPECT_EQ(sentOf<MP::CS_PREFERENTIAL_ODD_TIME>().size(), 1u);
    EXPECT_EQ(cardsModel().getPreferentialTime(MoonCardManager::PreferentialTimeId::Week), std::nullopt);
    MP::SC_PREFERENTIAL_ODD_TIME msg;
    // Only the Flash time is answered, so Week has to stay without a value rather than share or
    // default to it.
    msg.set_id(MoonCardManager::PreferentialTimeId::Flash);
    msg.set_odd_time(kNow + 3600);
    receive(msg);
    EXPECT_EQ(cardsModel().getPreferentialTime(MoonCardManager::PreferentialTimeId::Flash), kNow + 3600);
    EXPECT_EQ(cardsModel().getPreferentialTime(MoonCardManager::PreferentialTimeId::Week), std::nullopt);
    EXPECT_EQ(updated.lines.size(), 1u);
}

TEST_F(MoonCards, TheTabsRequestsGoOutAsTheirPackets) {
    auto& controller = t.module<MoonCardController>();
    // The controller is called directly, so only the step from request to packet is tested, with
    // no view involved.
    controller.onReqMoonCardGiftTake(kBlack);
    controller.onReqWishInfo();
    controller.onReqMakeAWish();
    const auto takes = sentOf<MP::CS_MONTH_CARD_GIFT_TAKE>();
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].type(), kBlack);
    EXPECT_EQ(sentOf<MP::CS_WISH_INFO>().size(), 1u);
    EXPECT_EQ(sentOf<MP::CS_MAKE_A_WISH>().size(), 1u);
}

TEST_F(MoonCards, AnOpenedCardQueuesItsLetterAtTheMonthCardPriority) {
    using Q = UIEffectPlayQueueHelper;
    auto& queue = t.module<Q>();
    // Something plays, so the letter waits its turn.
    t.standInView("QueueBlocker");
    Q::QueueItem blocker;
    blocker.view = "QueueBlocker";
    blocker.playPriority = 1;
    queue.addQueue(std::move(blocker));
    // Fatal on failure: with an idle queue the letter could start at once, and the check for it
    // waiting would mean nothing.
    ASSERT_TRUE(queue.isPlaying());
    MP::SC_MONTH_CARD_OPEN msg;
    msg.set_type(kBlack);
    receive(msg);
    // View name, action and priority must match together. The line after it pins the priority's
    // number, so a change to the constant shows up here.
    EXPECT_TRUE(queue.checkIsInQueue("MoonCardLetterView", Q::ActionType::View, Q::PlayPriority::MoonCard));
    EXPECT_EQ(Q::PlayPriority::MoonCard, 85000);
}

// Each piece of state is first moved away from its starting value; otherwise a field the restart
// forgot would still look reset.
TEST_F(MoonCards, TheResetReturnsEveryFieldAndReadsTheCardTableAgain) {
    // The black card is running and the other has run out, which sets both the red point and the
    // old buyer flag in one message.
    receive(cards({{kBlack, kNow + 100, 0}, {kWhile, kNow - 5, 0}}));
    ASSERT_TRUE(cardsModel().getIsOldBuyer());
    MP::SC_MONTH_CARD_INFO goods;
    // An id alone is enough to create a goods record.
    goods.add_list()->set_inter_id(kWhile);
    receive(goods);
    wish(2, 8, 5);
    receive(offers<MP::SC_WEEK_PREFERENTIAL_INFO>({{1, 1}}, {1}));
    receive(offers<MP::SC_MON_PREFERENTIAL_INFO>({{2, 1}}, {2}));
    receive(offers<MP::SC_FLASH_SALE_PREFERENTIAL_INFO>({{3, 1}}));
    MP::SC_PREFERENTIAL_ODD_TIME time;
    time.set_id(1);
    time.set_odd_time(kNow);
    receive(time);
    cardsModel().setOpenState(kWhile);
    cardsModel().setOpenState(kBlack);
    // Chosen to differ from 1, the value the tab type must return to.
    cardsModel().setTabType(2);
    cardsModel().setGemPos(engine::Vector2{1, 2});
    cardsModel().setThingTipState(1, true);

    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    MoonCardManager& m = cardsModel();
    EXPECT_TRUE(m.getMoonCardData().empty());
    EXPECT_EQ(m.getMoonCardCharge(kWhile), nullptr);
    EXPECT_FALSE(m.getRedPointShow());
    EXPECT_FALSE(m.getIsOldBuyer());
    EXPECT_FALSE(m.getOpenState(kWhile));
    EXPECT_FALSE(m.getOpenState(kBlack));
    const MoonCardManager::WishData wishData = m.getWishData();
    // One sum checks five counters: as none of them is negative, it is 0 only when each of them
    // is.
    EXPECT_EQ(wishData.freeTimes + wishData.usedTimes + wishData.maxTimes + wishData.baseMaxTimes +
                  wishData.timeForNextFree,
              0);
    EXPECT_FALSE(m.getWeekPreferentialInfo().has_value());
    EXPECT_FALSE(m.getMoonPreferentialInfo().has_value());
    EXPECT_FALSE(m.getFlashPreferentialInfo().has_value());
    EXPECT_EQ(m.getPreferentialTime(1), std::nullopt);
    EXPECT_FALSE(m.getPreferentialHaveNewGift());
    EXPECT_FALSE(m.getThingTipState(1));
    EXPECT_EQ(m.getTabType(), 1);
    EXPECT_EQ(m.getGemPos(), std::nullopt);
    // Rewards come from the card table and not from the server, so they must be there after the
    // restart without a new message.
    EXPECT_TRUE(m.getReward(kBlack).has_value()) << "the card table is read again";
}

} // namespace
