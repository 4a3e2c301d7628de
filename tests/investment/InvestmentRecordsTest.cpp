/*
 * Checks the records beneath the investment pages: how a report entry joins its config row, what
 * the tab and card constants answer for known and unknown types, and what the config tables hold.
 * The tests mostly read the model as the fixture leaves it; the first also feeds a report. Many
 * expected numbers come straight from the tables, so an edit to a table can fail a test without
 * any change in code.
 */
#include <gtest/gtest.h>

#include "core/global/ConfigManager.h"
#include "core/utils/LanguageUtil.h"
#include "game/investmentActivity/consts/MoonCardConst.h"
#include "game/investmentActivity/model/vo/MoonCardVo.h"
#include "investment/InvestmentWire.h"

namespace {

using namespace investtest;
using InvestmentActivityConst::rewardGiftState;
using InvestmentActivityConst::rewardState;

using InvestmentRecords = InvestmentWire;

// 999 has no config row and 3 has one. The list keeps the order of the report and is not sorted by
// id, so the orphan stays at index 0.
TEST_F(InvestmentRecords, AnEntryWithoutARowKeepsItsStateAndAnswersNoRowValues) {
    receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({{999, 1, 1}, {3, 0, 0}}, 1));
    const auto& plan = invest().getLayBossInvestMentInfo();
    ASSERT_TRUE(plan.has_value());
    ASSERT_EQ(plan->list.size(), 2u);
    const LayBossInvestMentVo& orphan = plan->list[0];
    EXPECT_EQ(orphan.getID(), 999);
    EXPECT_EQ(orphan.getTakeState(), rewardState::get);
    EXPECT_EQ(orphan.getStage(), rewardGiftState::oneGiftGet);
    EXPECT_EQ(orphan.getBaseData(), nullptr);
    // A missing row answers nullopt, since 0 can be a real value: the expedition rows all have
    // rebirth level 0. Award lists have no such clash and are simply empty.
    EXPECT_EQ(orphan.getStar(), std::nullopt);
    EXPECT_EQ(orphan.getFortId(), std::nullopt);
    EXPECT_EQ(orphan.getLayer(), std::nullopt);
    EXPECT_EQ(orphan.getZhuanShengLv(), std::nullopt);
    EXPECT_TRUE(orphan.getFreeAward().empty());
    EXPECT_TRUE(orphan.getPayAward().empty());
    // The joined entry answers from the row.
    const LayBossInvestMentVo& joined = plan->list[1];
    EXPECT_EQ(joined.getFortId(), 6);
    EXPECT_EQ(joined.getLayer(), 1);
    EXPECT_EQ(joined.getPayAward(), (std::vector<RewardItem>{{10001, 300}, {1011007, 20}}));
    // The pointers are equal, so the entry shares the model's row and holds no copy; the row must
    // live at least as long as the entry uses it.
    EXPECT_EQ(joined.getBaseData(), invest().getLayBossConfigById(3)) << "the entry points at the model's row";
}

TEST_F(InvestmentRecords, TheTabConstantsGateOnlyTheirThreeTabs) {
    using InvestmentActivityConst::getModuleOpenIdByType;
    // 0 and 4 lie just outside the tab types 1 to 3 and have no unlock id.
    EXPECT_EQ(getModuleOpenIdByType(0), std::nullopt);
    EXPECT_EQ(getModuleOpenIdByType(4), std::nullopt);
    EXPECT_EQ(getModuleOpenIdByType(1), Fn::MoonCardTab);
    EXPECT_EQ(getModuleOpenIdByType(2), Fn::LayBossInvestMent);
    EXPECT_EQ(getModuleOpenIdByType(3), Fn::TowerInvestMent);
    const auto& tabs = InvestmentActivityConst::getTabShowList();
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0].tabLabel, "investmentActivity.Tab5");
    EXPECT_EQ(tabs[1].viewName, std::optional<std::string>("LayBossInvestMentTab"));
    EXPECT_EQ(tabs[2].tabLabel, "token.tab_2");
}

TEST_F(InvestmentRecords, CardNamesComeFromTheLanguageTableAndAnUnknownCardHasNone) {
    EXPECT_EQ(MoonCardConst::getCardNameByType(3), "");
    EXPECT_EQ(MoonCardConst::getCardNameByType(0), "");
    EXPECT_EQ(MoonCardConst::getCardNameByType(1), LanguageUtil::getLanguage(37002));
    EXPECT_EQ(MoonCardConst::getCardNameByType(2), LanguageUtil::getLanguage(37003));
    // The comparisons with the language table would also pass if both texts were empty or the
    // same; these two lines rule that out.
    EXPECT_NE(MoonCardConst::getCardNameByType(1), MoonCardConst::getCardNameByType(2));
    EXPECT_FALSE(MoonCardConst::getCardNameByType(1).empty());
}

TEST_F(InvestmentRecords, AnUnparsedCardReadsNoTypeEndZeroAndGiftUntaken) {
    // Nothing has been parsed into the card. An end time of 0 alone would not show whether one was
    // ever given, so `hasEndTime` answers that separately.
    MoonCardVo card;
    EXPECT_EQ(card.getType(), std::nullopt);
    EXPECT_EQ(card.getEndTime(), 0);
    EXPECT_EQ(card.getGifState(), 0);
    EXPECT_FALSE(card.hasEndTime());
}

TEST_F(InvestmentRecords, TheShippedExpeditionTableHas24RowsOfThreeStarsFromRebirthZero) {
    const auto rows = invest().getLayBossConfigList();
    ASSERT_EQ(rows.size(), 24u);
    // Starting from 0 with a strict comparison, the loop demands positive ids and rejects
    // duplicates as well as a wrong order.
    int64_t previous = 0;
    for (const LayBossInvestMentBaseVo* row : rows) {
        EXPECT_GT(row->getID(), previous) << "ascending ids";
        previous = row->getID();
        EXPECT_EQ(row->getStar(), 3);
        EXPECT_EQ(row->getZhuanShengLv(), 0);
        EXPECT_EQ(row->getFreeAward().size(), 1u);
        EXPECT_EQ(row->getPayAward().size(), 2u);
    }
    // 24 is the last id and 25 the first without a row: looking up the row then gives null, and
    // looking up its rewards gives an empty list.
    const LayBossInvestMentBaseVo* last = invest().getLayBossConfigById(24);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getFortId(), 17);
    EXPECT_EQ(last->getLayer(), 2);
    EXPECT_EQ(last->getFreeAward(), (std::vector<RewardItem>{{1011007, 25}}));
    EXPECT_EQ(invest().getLayBossConfigRewardById(7), (std::vector<RewardItem>{{10001, 50}, {5010014, 1}}));
    EXPECT_TRUE(invest().getLayBossConfigRewardById(25).empty());
    EXPECT_EQ(invest().getLayBossConfigById(25), nullptr);
}

TEST_F(InvestmentRecords, TheOtherFourTablesParseWithTheFieldsTheModelsRead) {
    // Trial tower: ascending ids with rising stars.
    const auto tower = invest().getTowerBossConfigList();
    // An empty table would skip the loop below and pass unnoticed. The loop starts at 1 because
    // each row is compared with the one before it.
    ASSERT_FALSE(tower.empty());
    for (size_t i = 1; i < tower.size(); ++i) {
        EXPECT_GT(tower[i]->getID(), tower[i - 1]->getID());
        EXPECT_GT(tower[i]->getStar(), tower[i - 1]->getStar());
    }
    // The card rows, keyed by card type.
    for (int type : {1, 2}) {
        // Checked first for each type, as the next line reads through the optional.
        ASSERT_TRUE(cardsModel().getReward(type).has_value()) << type;
        EXPECT_GT(cardsModel().getReward(type)->second, 0);
        EXPECT_TRUE(cardsModel().getDescNum(type).has_value());
        EXPECT_TRUE(cardsModel().getFreeNum(type).has_value());
        EXPECT_TRUE(cardsModel().getPayNum(type).has_value());
    }
    // Type 3 is no card, so its values are absent, not zero.
    EXPECT_EQ(cardsModel().getReward(3), std::nullopt);
    EXPECT_EQ(cardsModel().getDescNum(3), std::nullopt);
    // Wish numbers from 0; VIP levels from 1.
    EXPECT_TRUE(ConfigManager::getConfig("pray", 0).has("consume"));
    // Only the presence of the fields is checked, so their values can be tuned freely.
    EXPECT_TRUE(ConfigManager::getConfig("vip_cfg", 1).has("pray_maxtimes"));
    EXPECT_TRUE(ConfigManager::getConfig("vip_cfg", 1).has("vip_lv"));
}

} // namespace
