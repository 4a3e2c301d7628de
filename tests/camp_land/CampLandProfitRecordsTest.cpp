/*
 * Checks two value records of the camp territory without opening a window: the privilege a held
 * post gives, and the goods of the territory shop. The privilege tests go through one fixture,
 * which lays its own privilege rows over the game's tables, fetches the gift a row names and hands
 * both to the record with the props manager. The expected texts are built with the same language,
 * colour and props lookups the game uses, so they do not depend on the wording of the tables. The
 * shop test needs no fixture: it fills protocol messages by hand and parses them, reusing one
 * record to show that a second parse overwrites the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CampLandProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/ShopRemoteVo.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"
#include "game/vip/model/vo/ChargeGiftVo.h"
#include "support/client/ClientFixture.h"

namespace {

// A privilege row of the test's own over the shipped tables.
struct Profit {
    // The rows differ in what they carry: 1 to 4 and 10 have just a number, 5 just a gift, 6 a
    // number and a gift, 7 a shop item, 8 none of these, and 9 a gift id with no gift row behind
    // it. The tests pick rows by these ids, so a new case is better appended than inserted.
    ClientFixture t{FixtureOptions{.files = {{"config/camp_privilege.tbl", R"(return {
        [1] = { icon = 7, post_type = 3, post_form = 5, num = 500, num_type = 1, award = 0, shop_item_id = 0, language = 40013, language_occ = 40096, type = 3 },
        [2] = { icon = 6, post_type = 3, post_form = 3, num = 1, num_type = 0, award = 0, shop_item_id = 0, language = 40012, language_occ = 40095, type = 3 },
        [3] = { icon = 6, post_type = 3, post_form = 3, num = 25000, num_type = 0, award = 0, shop_item_id = 0, language = 40012, language_occ = 40095, type = 3 },
        [4] = { icon = 7, post_type = 3, post_form = 5, num = 250, num_type = 1, award = 0, shop_item_id = 0, language = 40013, language_occ = 40096, type = 3 },
        [5] = { icon = 1, post_type = 2, post_form = 1, num = 0, num_type = 0, award = 100101, shop_item_id = 0, language = 40007, language_occ = 40090, type = 1 },
        [6] = { icon = 1, post_type = 2, post_form = 1, num = 1, num_type = 0, award = 100101, shop_item_id = 0, language = 40012, language_occ = 40095, type = 1 },
        [7] = { icon = 2, post_type = 1, post_form = 4, num = 0, num_type = 0, award = 0, shop_item_id = 1060105, language = 40008, language_occ = 40091, type = 2 },
        [8] = { icon = 2, post_type = 1, post_form = 4, num = 0, num_type = 0, award = 0, shop_item_id = 0, language = 40008, language_occ = 40091, type = 2 },
        [9] = { icon = 1, post_type = 2, post_form = 1, num = 0, num_type = 0, award = 999, shop_item_id = 0, language = 40007, language_occ = 40090, type = 1 },
        [10] = { icon = 7, post_type = 3, post_form = 5, num = 1, num_type = 1, award = 0, shop_item_id = 0, language = 40013, language_occ = 40096, type = 3 },
    })"}}},
                    Start::NoWindows};

    // Answers null when the gift table has no such row, which is how row 9 reaches the record with
    // an award id but without a gift.
    std::shared_ptr<const PropsVo> gift(int64_t id) {
        const cfg::View row = ConfigManager::getConfig("camp_privilege_award", id);
        if (!row) {
            return nullptr;
        }
        auto vo = std::make_shared<PropsVo>();
        vo->setRewardBaseVo(RewardBaseVo(row));
        return vo;
    }
    // The id has to be one of the rows above. The gift is looked up here and passed in, because
    // the record takes it ready made.
    PostProfitVo make(int64_t id) {
        const cfg::View row = ConfigManager::getConfig("camp_privilege", id);
        return PostProfitVo(id, row, gift(row.getInt("award")), t.module<PropsManager>());
    }
    // The suffix goes inside the colour markup, so an amount such as "*160万" has the same colour
    // as the item's name. The item must exist in the props table, as the pointer is used
    // unchecked.
    std::string coloured(int64_t tid, const std::string& suffix = "") {
        const PropsBaseVo* base = t.module<PropsManager>().getPropsBaseVoByTid(tid);
        return HtmlUtil::color(std::string(base->getName()) + suffix, Color::getPropsColorStr(base->getColor()));
    }
};

TEST(CampLandRecords, PrivilegeValueTexts) {
    Profit f;
    // With num_type 1 the number counts hundredths of a percent: 500 gives "5%", 250 gives "2.5%"
    // and 1 gives "0.01%". With num_type 0 it is a plain amount, shortened in units of ten
    // thousand: 1 stays "1", while 25000 becomes "2.5万".
    const std::pair<int64_t, std::string> cases[] = {
        {1, "5%"}, {2, "1"}, {3, "2.5万"}, {4, "2.5%"}, {10, "0.01%"},
    };
    for (const auto& [id, text] : cases) {
        const PostProfitVo vo = f.make(id);
        EXPECT_EQ(vo.valueText(), text) << id;
        // Asserted, because the next line dereferences the text.
        ASSERT_TRUE(vo.getDesc());
        EXPECT_EQ(*vo.getDesc(), LanguageUtil::getLanguage(vo.getLanId(), text));
        EXPECT_EQ(*vo.getFinishDesc(), LanguageUtil::getLanguage(vo.row().getInt("language_occ"), text));
        // These rows name neither a gift nor a shop item, so there is no icon to list.
        EXPECT_TRUE(vo.getPostItemArr().empty());
    }
}

TEST(CampLandRecords, WageShopAndEmptyPrivileges) {
    Profit f;
    // Gift 100101 pays 1600000 of item 10016. The text shortens that to 160万, while the item list
    // further down keeps the full count.
    const std::string wageText = f.coloured(10016, "*160万");
    {
        const PostProfitVo wage = f.make(5);
        EXPECT_EQ(*wage.getDesc(), LanguageUtil::getLanguage(40007, wageText));
        EXPECT_EQ(*wage.getFinishDesc(), LanguageUtil::getLanguage(40090, wageText));
        ASSERT_EQ(wage.getDailyAwardList().size(), 1u);
        EXPECT_EQ(wage.getPostItemArr(), (std::vector<ItemCount>{{10016, 1600000}}));
    }
    {
        // A value wins over the gift for the texts; the gift stays in the daily list.
        const PostProfitVo both = f.make(6);
        EXPECT_EQ(*both.getDesc(), LanguageUtil::getLanguage(40012, "1"));
        EXPECT_EQ(both.getDailyAwardList().size(), 1u);
        // The gift of row 6 is left out here although the daily list has it, so the two lists
        // cannot stand in for each other.
        EXPECT_TRUE(both.getPostItemArr().empty());
    }
    {
        const PostProfitVo shop = f.make(7);
        // A shop privilege shows the bare item name without an amount, yet its item entry has the
        // count 1.
        EXPECT_EQ(*shop.getDesc(), LanguageUtil::getLanguage(40008, f.coloured(1060105)));
        EXPECT_EQ(shop.getPostItemArr(), (std::vector<ItemCount>{{1060105, 1}}));
        EXPECT_EQ(shop.getSumType(), 2);
    }
    {
        const PostProfitVo none = f.make(8);
        // With no number, gift or item there is no text at all, which callers must tell apart from
        // an empty one.
        EXPECT_FALSE(none.getDesc());
        EXPECT_FALSE(none.getFinishDesc());
        EXPECT_TRUE(none.getPostItemArr().empty());
    }
    {
        // A gift id without a row: no gift, "{0}" becomes empty.
        const PostProfitVo lost = f.make(9);
        EXPECT_TRUE(lost.getDailyAwardList().empty());
        // Unlike row 8, this row still has a text, so a present text does not prove that a gift
        // was found.
        ASSERT_TRUE(lost.getDesc());
        EXPECT_EQ(*lost.getDesc(), LanguageUtil::getLanguage(40007, ""));
        EXPECT_TRUE(lost.getPostItemArr().empty());
    }
}

TEST(CampLandRecords, ShopGoodsLimitsAndPaidOffers) {
    struct Case {
        int32_t limit, bought;
        int64_t soldOut, left;
    };
    // Sold out means a limit above zero that the purchases have reached: 5 of 5 and 6 of 5 are, 4
    // of 5 is not, and limit 0 is not even after 7 purchases. What is left is the limit minus the
    // purchases and is not clamped, so 6 of 5 gives -1.
    const Case cases[] = {{0, 7, 0, -7}, {5, 5, 1, 0}, {5, 4, 0, 1}, {5, 6, 1, -1}};
    for (const Case& c : cases) {
        CampLandProtocol::pt_camp_land_goods g;
        g.set_id(31);
        g.set_tid(1060105);
        g.set_post_id(1100102);
        g.set_sort(4);
        g.set_pay_type(2);
        g.set_cp(300);
        g.set_limit_type(1);
        g.set_limit(c.limit);
        g.set_buy_num(c.bought);
        g.set_state(1);
        ShopRemoteVo vo;
        vo.parseServerMsg(g);
        EXPECT_EQ(vo.getBuyState(), c.soldOut) << c.limit << "/" << c.bought;
        // Without a limit the remainder has no meaning, so the -7 in the first case is not
        // compared.
        if (c.limit > 0) {
            EXPECT_EQ(vo.getBuyNum(), c.left);
        }
        EXPECT_FALSE(vo.isCharge());
        EXPECT_EQ(vo.getChargeVo(), nullptr);
        EXPECT_EQ(vo.getPrice(), 300);
        // A post id carries its station in front of the last two digits: 1100102 / 100 = 11001.
        EXPECT_EQ(vo.getPostId() / 100, 11001);
    }

    CampLandProtocol::pt_camp_land_charge paid;
    // This pointer stays inside the message, so the later changes through it are seen when the
    // same message is parsed again.
    auto* offer = paid.mutable_charge_gift_info();
    offer->set_inter_id(7001);
    offer->set_goods_id(88);
    offer->set_limits(2);
    offer->set_times(1);
    auto* item = offer->add_award_list();
    item->set_tid(903082);
    item->set_count(1);
    paid.set_post_id(2400101);
    paid.set_state(2);
    ShopRemoteVo vo;
    vo.parseServerChargeMsg(paid);
    EXPECT_TRUE(vo.isCharge());
    EXPECT_EQ(vo.getId(), 7001);
    EXPECT_EQ(vo.getTid(), 903082);
    // The message has no sort field set; paid offers get this large fixed value in place of one.
    // The item id likewise comes from the award list.
    EXPECT_EQ(vo.getSort(), 999999999);
    EXPECT_EQ(vo.getBuyState(), 0);
    EXPECT_EQ(vo.getState(), 2);
    ASSERT_NE(vo.getChargeVo(), nullptr);
    EXPECT_EQ(vo.getChargeVo()->getGoodsID(), 88);
    offer->set_times(2);
    // One more purchase makes 2 of 2, and parsing into the same record has to turn the sold-out
    // state from 0 to 1.
    vo.parseServerChargeMsg(paid);
    EXPECT_EQ(vo.getBuyState(), 1) << "times reached the limit";
    offer->set_limits(0);
    offer->set_times(50);
    vo.parseServerChargeMsg(paid);
    EXPECT_EQ(vo.getBuyState(), 0) << "no limit";
}

} // namespace
