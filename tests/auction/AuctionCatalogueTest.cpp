/*
 * Checks the auction data without opening a window: the catalogue records, the listings built from
 * wire records, and the lookup functions and comparators of AuctionConst. The expected values
 * describe a handful of items: Helm, Armour, Boots and Ring are equipment under big type 1, while
 * Gem, Free and NoTemplate are goods under 4. A catalogue record answers for an item in general; a
 * listing adds the state of one lot and can be parsed again in place. Some answers depend on the
 * role's career or level, so two tests change the role midway and ask again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "auction/AuctionWire.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "game/auction/AuctionConst.h"
#include "game/scene/LivethingConst.h"

namespace {

using namespace auctiontest;
namespace C = AuctionConst;

using AuctionCatalogue = AuctionWire;

// Both answers follow from the two prices. Bidding needs a start price that differs from the
// buy-now price, buying outright needs a buy-now price above 0. Ring, with 500 for both, can only
// be bought; Gem, with 300 and 0, can only be bid on.
TEST_F(AuctionCatalogue, RowsTellWhetherTheyCanBeBidOnOrBoughtOutright) {
    struct Case {
        int64_t tid;
        bool canBid, canBuyNow;
        int64_t start, buyNow;
        bool batch;
    };
    const std::vector<Case> cases{
        {Tid::Helm, true, true, 750, 1500, false}, // a normal row
        {Tid::Ring, false, true, 500, 500, true},  // start equals buy-now: buy-now only
        {Tid::Gem, true, false, 300, 0, true},     // no buy-now
        {Tid::Free, false, false, 0, 0, false},    // neither price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tid);
        const AuctionBaseVo* vo = model().getBaseVoByTid(c.tid);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->getIsCanBid(), c.canBid);
        EXPECT_EQ(vo->getIsCanBuyNow(), c.canBuyNow);
        EXPECT_EQ(vo->getStartPrice(), c.start);
        EXPECT_EQ(vo->getBuyNowPrice(), c.buyNow);
        EXPECT_EQ(vo->getIsCanBatchSell(), c.batch);
    }
    EXPECT_EQ(model().getBaseVoByTid(Tid::Helm)->getRaisePrice(3), 450);
    EXPECT_EQ(model().getBaseVoByTid(Tid::Unlisted), nullptr) << "a template without a row cannot be auctioned";
}

TEST_F(AuctionCatalogue, RecordsAnswerFromTheirItemTemplate) {
    const AuctionBaseVo* helm = model().getBaseVoByTid(Tid::Helm);
    EXPECT_EQ(helm->getName(), "头盔");
    EXPECT_EQ(helm->getColor(), 4);
    EXPECT_EQ(helm->getColorStrForLabel(), Color::getPropsColorStr(4));
    EXPECT_EQ(helm->getSort(), 30);
    EXPECT_EQ(helm->getGetDes(), "拍卖行");
    EXPECT_EQ(helm->getIcon(LivethingConst::Sex::Man), Tid::Helm);
    // Catalogued, but its template is missing: empty answers and one warning.
    const AuctionBaseVo* none = model().getBaseVoByTid(Tid::NoTemplate);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getName(), "");
    EXPECT_EQ(none->getColor(), 0);
    EXPECT_EQ(none->getSort(), 0);
    EXPECT_EQ(none->getColorStrForLabel(), "");
    // Four getters have met the missing template by now, yet the log holds a single line.
    EXPECT_EQ(logCount("no item template for the auction item 701"), 1u);
}

// A listing multiplies the catalogue price by its units, so 2 Helms at 1500 cost 3000. A record of
// a past sale stays at the unit price of 1500.
TEST_F(AuctionCatalogue, ListingsPriceTheWholeLotAndRecordsTheUnit) {
    const std::shared_ptr<AuctionVo> lot = model().createAuctionVo(record({"a", Tid::Helm, 0, 0, 750, 2}));
    ASSERT_NE(lot, nullptr);
    EXPECT_EQ(lot->getBuyNowPrice(), 3000);
    AuctionRecordVo rec(*model().getBaseVoByTid(Tid::Helm));
    // 1400 is the selling price and 1300 what is left after tax, which gives the 100 checked
    // below.
    rec.parseMsgData(*model().getBaseVoByTid(Tid::Helm), {"h", Tid::Helm, 2, kNow, 1400, 1300});
    EXPECT_EQ(rec.getBuyNowPrice(), 1500);
    EXPECT_EQ(rec.getSellingPrice() - rec.getAftertaxPrice(), 100) << "the tax";

    struct Case {
        std::string password;
        int64_t bidder;
        bool hasPassword, hasBidder;
    };
    // Only an empty password means none: the text "0" still locks the lot. A bidder id of 0 means
    // that nobody has bid.
    for (const Case& c : std::vector<Case>{{"", 0, false, false}, {"123456", kOtherId, true, true}, {"0", 0, true, false}}) {
        SCOPED_TRACE(c.password);
        Lot l{"p", Tid::Helm};
        l.password = c.password;
        l.bidder = c.bidder;
        const auto vo = model().createAuctionVo(record(l));
        EXPECT_EQ(vo->getHasPassword(), c.hasPassword);
        EXPECT_EQ(vo->getHasBidder(), c.hasBidder);
    }
}

// The setters change a listing locally between two server records. A new parse must leave no trace
// of them, nor of the first record: after the switch from Helm to Gem the lot answers with Gem's
// data alone.
TEST_F(AuctionCatalogue, ParsingAgainReplacesEveryFieldAndTheLocalCorrections) {
    const std::shared_ptr<AuctionVo> lot = model().createAuctionVo(record({"a", Tid::Helm, 1, kOtherId, 900, 1, "42"}));
    lot->setNowPrice(5000);
    lot->setBidderId(kRoleId);
    lot->setEndTime(1);
    lot->parseMsgData(*model().getBaseVoByTid(Tid::Gem), record({"b", Tid::Gem, 0, 0, 300, 3}));
    EXPECT_EQ(lot->getId(), "b");
    EXPECT_EQ(lot->getTid(), Tid::Gem);
    EXPECT_EQ(lot->getNowPrice(), 300);
    EXPECT_EQ(lot->getBidderId(), 0);
    // The end time that record() gave the lot, an hour after kNow, in place of the local 1.
    EXPECT_EQ(lot->getEndTime(), kNow + 3600);
    EXPECT_EQ(lot->getSellType(), 0);
    EXPECT_EQ(lot->getNum(), 3);
    EXPECT_FALSE(lot->getHasPassword());
}

TEST_F(AuctionCatalogue, LabelsAndChannelMaps) {
    const std::string all = LanguageUtil::getLanguage(144100);
    for (int big : {1, 2, 3, 4}) {
        EXPECT_EQ(C::getSmallTypeBtnLabel(big, C::AuctionTypeAll), all);
    }
    EXPECT_EQ(C::getBigTypeBtnLabel(0), all);
    EXPECT_EQ(C::getTypeAllStr(), all);
    EXPECT_EQ(C::getBigTypeBtnLabel(4), LanguageUtil::getLanguage(144104));
    EXPECT_EQ(C::getSmallTypeBtnLabel(1, 3), LanguageUtil::getLanguage(145103));

    // The two maps are inverse to each other for tabs 1 to 3. An unknown key gives an empty
    // optional and not some default channel, so callers have to check.
    const std::map<int64_t, std::optional<int>> channelOfTab{{1, 0}, {2, 1}, {3, 99}, {4, std::nullopt}, {0, std::nullopt}};
    for (const auto& [tab, channel] : channelOfTab) {
        EXPECT_EQ(C::getAuctionChannelTypeByTabType(tab), channel) << tab;
    }
    const std::map<int, std::optional<int>> tabOfChannel{{0, 1}, {1, 2}, {99, 3}, {2, std::nullopt}};
    for (const auto& [channel, tab] : tabOfChannel) {
        EXPECT_EQ(C::getTabTypeByAuctionChannelType(channel), tab) << channel;
    }
    // Type 2 is the current price, and code 3 is its rising order, as the sorting test below
    // shows.
    EXPECT_EQ(C::getOrderValueByType(2)->up, 3);
    EXPECT_FALSE(C::getOrderValueByType(4));
    EXPECT_EQ(C::getAuctionBtnTypeByCareer(LivethingConst::Career::Striker), 3);
    EXPECT_EQ(C::getAuctionBtnTypeByCareer(LivethingConst::Career::All), 1);
    std::vector<int64_t> tabs;
    for (const TabDescriptor& d : C::getTabShowList()) {
        tabs.push_back(d.type);
    }
    // Tab 3 is not offered here, although the channel map knows it.
    EXPECT_EQ(tabs, (std::vector<int64_t>{1, 2, 4, 5, 6, 7}));
}

// All stays in front and the role's own career follows. For a Striker, Mage moves to the end while
// Warrior keeps the third place.
TEST_F(AuctionCatalogue, TheSellingBagFiltersPutTheRolesCareerSecond) {
    namespace K = LivethingConst::Career;
    EXPECT_EQ(C::getSellBagTabList(), (std::vector<int>{K::All, K::Mage, K::Warrior, K::Striker}));
    t.module<RoleManager>().getRoleBaseVo().setCareer(K::Striker);
    EXPECT_EQ(C::getSellBagTabList(), (std::vector<int>{K::All, K::Striker, K::Warrior, K::Mage}));
}

// The codes come in pairs, the even one falling and the odd one rising: 0 and 1 by end time, 2 and
// 3 by current price, 4 and 5 by the buy-now price of the whole lot. End times of 300, 100 and 200
// give "acb" for code 0. The lots cost 3000, 1500 and 4500 outright, which gives "cab" for code 4.
TEST_F(AuctionCatalogue, TheSixOrdersSortThreeListings) {
    // end time, current price, units (buy-now 1500 per unit)
    struct L {
        std::string id;
        int64_t end, price, num;
    };
    std::vector<std::shared_ptr<AuctionVo>> lots;
    for (const L& l : std::vector<L>{{"a", 300, 900, 2}, {"b", 100, 1200, 1}, {"c", 200, 800, 3}}) {
        auto vo = model().createAuctionVo(record({l.id, Tid::Helm, 0, 0, l.price, l.num}));
        // Replaces the end time of the record, which would be the same for all three lots and
        // leave codes 0 and 1 nothing to sort by.
        vo->setEndTime(l.end);
        lots.push_back(vo);
    }
    const std::vector<std::string> expected{"acb", "bca", "bac", "cab", "cab", "bac"};
    for (int code = 0; code < 6; ++code) {
        SCOPED_TRACE(code);
        const auto cmp = C::getOrderTypeFunction(code);
        ASSERT_TRUE(cmp);
        auto sorted = lots;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& x, const auto& y) { return (*cmp)(*x, *y); });
        std::string order;
        for (const auto& vo : sorted) {
            order += vo->getId();
        }
        EXPECT_EQ(order, expected[size_t(code)]);
    }
    // There is no comparator outside 0 to 5, so the optional must be tested before it is called.
    EXPECT_FALSE(C::getOrderTypeFunction(6));
    EXPECT_FALSE(C::getOrderTypeFunction(-1));
}

// The index groups the rows by big type and sub type. Only types that have rows are listed, and a
// pair without rows gives an empty list.
TEST_F(AuctionCatalogue, TheClassIndexAndTheConditions) {
    auto tids = [&](int big, int sub) {
        std::vector<int64_t> out;
        for (const AuctionBaseVo* vo : model().getBaseVoListByTabType(big, sub)) {
            out.push_back(vo->getTid());
        }
        return out;
    };
    EXPECT_EQ(tids(1, 1), (std::vector<int64_t>{Tid::Helm, Tid::Armour}));
    EXPECT_EQ(tids(1, 2), (std::vector<int64_t>{Tid::Boots, Tid::Ring}));
    EXPECT_EQ(tids(4, 5), (std::vector<int64_t>{Tid::Gem, Tid::NoTemplate}));
    EXPECT_TRUE(tids(2, 1).empty());
    const AuctionManager::TabBigTypeList big = model().getTabBigTypeList();
    EXPECT_EQ(big.bigTypes, (std::vector<int>{1, 4}));
    EXPECT_EQ(big.maxSubTypeCount, 2u);
    EXPECT_EQ(model().getTabTypeList(), (std::map<int, std::vector<int>>{{1, {1, 2}}, {4, {5, 6}}}));

    // The shipped condition table.
    const auto all = model().getConditionByBigType(C::AuctionTypeAll);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->color, (std::vector<int64_t>{4, 5, 6}));
    EXPECT_EQ(all->zhuansheng, (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6}));
    const auto goods = model().getConditionByBigType(4);
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->color, (std::vector<int64_t>{4, 5, 6}));
    // Empty is not the same as absent: goods have an entry that offers no levels, while type 5 has
    // no entry at all.
    EXPECT_TRUE(goods->zhuansheng.empty());
    EXPECT_FALSE(model().getConditionByBigType(5));
}

// Level 99 admits equipment up to the role's own level, any other level is matched exactly. Armour
// is of level 1 and Helm is below it, so level 1 in sub type 1 finds Armour alone. Helm has colour
// 4, so asking for level 0 with colour 5 finds nothing. The result runs by rising sort value,
// which puts NoTemplate with its 0 ahead of the other goods.
TEST_F(AuctionCatalogue, TheBrowseFilterKeepsEquipmentByRebirthAndColourAndGoodsByColour) {
    // The role is of rebirth level 1.
    struct Case {
        int big, sub, zs, colour;
        std::vector<int64_t> tids;
    };
    const std::vector<Case> cases{
        {1, 99, 99, 99, {Tid::Ring, Tid::Armour, Tid::Helm}}, // at most the role's level, by sort
        {1, 99, 2, 99, {Tid::Boots}},                         // a level above the role's, asked for
        {1, 1, 1, 99, {Tid::Armour}},
        {1, 2, 99, 5, {Tid::Ring}},
        {1, 1, 0, 5, {}},
        {4, 5, 3, 4, {Tid::Gem}}, // the rebirth filter does not apply to goods
        {4, 99, 99, 99, {Tid::NoTemplate, Tid::Free, Tid::Gem}},
        {4, 99, 0, 6, {Tid::Free}},
        {C::AuctionTypeAll, 99, 99, 99, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.big << "/" << c.sub << " zs " << c.zs << " colour " << c.colour);
        EXPECT_EQ(model().getTidListByType(c.big, c.sub, c.zs, c.colour), c.tids);
    }
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(2);
    // With the role at level 2, the 99 now admits Boots too, and its sort value places it between
    // Armour and Helm.
    EXPECT_EQ(model().getTidListByType(1, 99, 99, 99), (std::vector<int64_t>{Tid::Ring, Tid::Armour, Tid::Boots, Tid::Helm}));
}

} // namespace
