/*
 * Checks the managers that answer from the game's config tables: checkpoints, treasure maps,
 * contest awards and soul card bosses. Apart from the pure id arithmetic in the first test, the
 * tests load a client through the GameTables fixture and query managers by key, then compare the
 * rows with known values. Much of the checking sits at the edges: the first and last keys, the key
 * just past the end, and the levels where one row hands over to the next. A key without a row
 * comes back as nullptr, nullopt or an empty list, depending on the method.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/global/ConfigManager.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"
#include "game/placeBoss/PlaceBossId.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/soulcard/model/SouldCardManager.h"
#include "game/treasureMap/model/TreasureMapManager.h"
#include "support/client/ClientFixture.h"

namespace {

TEST(PlaceBossId, CheckPointIdsComposeAndSplit) {
    struct Case {
        int64_t id;
        PlaceBossId::CheckPoint c;
        int64_t boss;
    };
    // An id is floor * 100000 + fort * 100 + difficulty, so {10, 22, 5} gives 1000000 + 2200 + 5 =
    // 1002205. The boss ids here follow 1400000 + floor * 10000 + fort * 100 + difficulty, which
    // gives 1502205 for the same checkpoint.
    const Case cases[] = {
        {100101, {1, 1, 1}, 1410101}, {102001, {1, 20, 1}, 1412001}, {1002205, {10, 22, 5}, 1502205}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceBossId::encode(c.c), c.id);
        EXPECT_EQ(PlaceBossId::decode(c.id), c.c) << c.id;
        EXPECT_EQ(PlaceBossId::bossTid(c.c), c.boss) << c.id;
    }
    // Each id breaks one part: 100100 has difficulty 0, 100106 has difficulty 6, 100001 has fort
    // 0, and 99 has floor 0.
    for (int64_t bad : {100100, 100106, 100001, 99}) {
        EXPECT_EQ(PlaceBossId::decode(bad), std::nullopt) << bad;
    }
}

// GoogleTest builds this struct anew for each test, so state set on a manager in one test is not
// carried by the fixture into the next.
struct GameTables : ::testing::Test {
    ClientFixture app{Start::Loaded};
    PlaceBossManager& boss() { return app.module<PlaceBossManager>(); }
    OneVsManyManager& oneVsMany() { return app.module<OneVsManyManager>(); }
    ThreeVsThreeManager& threeVsThree() { return app.module<ThreeVsThreeManager>(); }
};

TEST_F(GameTables, CheckPointsAnswerFromTheTable) {
    const auto* first = boss().getCheckPointInfo(100101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFloor(), 1);
    EXPECT_EQ(first->getFortId(), 1);
    EXPECT_EQ(first->getName(), "第1关");
    const auto* last = boss().getCheckPointRow(1002205);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->info.floor, 10);
    EXPECT_EQ(last->info.fortId, 22);
    EXPECT_EQ(last->difficult, 5);
    EXPECT_EQ(last->bossTid, 1502205);
    EXPECT_EQ(last->level, 400);
    // Beyond 32 bits, read without overflow.
    EXPECT_DOUBLE_EQ(last->fight, 2.481029948132E+15);
    // The value is far above 32 bits but below 2^53, so the double holds it exactly and the
    // integer can be compared digit for digit.
    EXPECT_EQ(last->fightValue, 2481029948132000);
    EXPECT_EQ(boss().getCheckPointRow(100101)->fightValue, 25000);
    EXPECT_EQ(boss().getCheckPointInfo(100106), nullptr);
    EXPECT_EQ(boss().getFortInfo(22)->getName(), "第22章");
}

TEST_F(GameTables, TheChainEndsAtZeroAndTheYieldsStandByGroup) {
    // Starts at floor 10, fort 21, difficulty 1. Ten steps match forts 21 and 22 with five
    // difficulties each.
    int64_t id = 1002101, steps = 0;
    // The loop ends at any id without a row, so the check for 0 afterwards tells the proper end of
    // the chain from a link to a missing checkpoint.
    while (const auto* row = boss().getCheckPointRow(id)) {
        id = row->nextId;
        ++steps;
    }
    EXPECT_EQ(id, 0) << "the last checkpoint names none after it";
    EXPECT_EQ(steps, 10);
    using Y = std::vector<PlaceBossManager::Yield>;
    const auto* first = boss().getCheckPointRow(100101);
    // The maps are keyed by group, and the yields are compared as vectors, so their order counts
    // too. An item may stand in several groups, as 1011004 does in groups 1 and 2.
    EXPECT_EQ(first->items.at(1), (Y{{3000001, 1}, {1011004, 1}}));
    EXPECT_EQ(first->items.at(2), (Y{{1011004, 1}, {10014, 80}}));
    EXPECT_EQ(first->items.at(3), (Y{{3000001, 1}, {10014, 120}}));
    EXPECT_EQ(first->currencies.at(3), (Y{{1, 5}, {2, 9}, {3, 1}}));
    EXPECT_EQ(boss().getCheckPointRow(1002205)->items.at(3).back(), (PlaceBossManager::Yield{1034001, 1}));
    ASSERT_EQ(first->stars.size(), 3u);
    EXPECT_EQ(first->stars[2].args, (std::vector<int64_t>{0, 30}));
    EXPECT_EQ(first->stars[2].starId, 11);
}

TEST_F(GameTables, FortsPurchasesVipAndBonuses) {
    // The arguments are floor, then fort.
    const auto* fort3 = boss().getFortRow(1, 3);
    ASSERT_NE(fort3, nullptr);
    EXPECT_EQ(fort3->fortKey, "point3");
    using Lines = std::vector<std::pair<std::string, int64_t>>;
    EXPECT_EQ(fort3->lines, (Lines{{"point4", 1501}, {"point902", 1501}}));
    EXPECT_EQ(boss().getFortRow(1, 2)->uiScale, 38);
    EXPECT_EQ(boss().getFortRow(10, 1)->mapId, 15401);
    EXPECT_TRUE(boss().getFortRow(10, 22)->lines.empty());
    // Floor 10 has a row for fort 1 but floor 2 has none, so a floor and a fort that both exist
    // elsewhere can still give nullptr.
    EXPECT_EQ(boss().getFortRow(2, 1), nullptr);

    EXPECT_EQ(boss().getVipAddition(0), 0) << "VIP level 0 has its row";
    EXPECT_EQ(boss().getVipAddition(16), 30);
    // A missing level gives nullopt, which callers must keep apart from the real bonus of 0 at VIP
    // level 0.
    EXPECT_EQ(boss().getVipAddition(17), std::nullopt);
    EXPECT_EQ(boss().getBuyDiamond(1), 20);
    EXPECT_EQ(boss().getBuyDiamond(20), 50);
    // Prices stop at the 20th purchase; the 21st does not fall back to the last price.
    EXPECT_EQ(boss().getBuyDiamond(21), std::nullopt);

    const auto& buffs = boss().getBuffs();
    ASSERT_EQ(buffs.size(), 10u);
    EXPECT_EQ(buffs.at(4).values, (std::map<int64_t, int64_t>{{60, 200}, {120, 400}, {180, 600}, {240, 800}, {300, 1000}}));
    // 0 names no checkpoint, while 102001 is floor 1, fort 20, difficulty 1 by the id rule tested
    // above.
    EXPECT_EQ(buffs.at(1).openCheckPointId, 0);
    EXPECT_EQ(buffs.at(2).openCheckPointId, 102001);
}

TEST_F(GameTables, TreasureEntriesAndBandsFollowTheirLinks) {
    auto& treasure = app.module<TreasureMapManager>();
    const auto* entry5 = treasure.getBossEntry(5);
    ASSERT_NE(entry5, nullptr);
    // A TableLink is a table name with a row id, and getPreview and getPropsVoListById take it as
    // it stands.
    EXPECT_EQ(entry5->awardShow, (cfg::TableLink{"dig_boss_show", 20005}));
    for (int64_t e : {1, 2, 3}) {
        EXPECT_EQ(treasure.getBossEntry(e)->enterLevel, 80) << e;
    }
    struct Case {
        int64_t level;
        int64_t band;
    };
    // The pairs sit on both sides of a band's edge: 79 is still band 1 and 80 opens band 2, 379 is
    // band 6 and 380 opens band 7. The last band has no upper edge in this range, so 999 stays in
    // it, while level 0 lies below the first band and gets nullptr.
    for (const Case& c : {Case{1, 1}, Case{79, 1}, Case{80, 2}, Case{379, 6}, Case{380, 7}, Case{999, 7}}) {
        const auto* band = treasure.getDupBandByLevel(c.level);
        ASSERT_NE(band, nullptr) << c.level;
        EXPECT_EQ(band->id, c.band) << c.level;
    }
    EXPECT_EQ(treasure.getDupBandByLevel(0), nullptr);
    EXPECT_EQ(treasure.getDupBandByLevel(380)->awardShow, (cfg::TableLink{"dig_dup_show", 2270100}));

    // Preview 20001: the 999-start item is hidden below 999.
    const auto low = treasure.getPreview(treasure.getBossEntry(1)->awardShow, 998);
    const auto top = treasure.getPreview(treasure.getBossEntry(1)->awardShow, 999);
    auto hasHidden = [](const TreasureMapManager::Preview& p) {
        return std::any_of(p.list.begin(), p.list.end(), [](const auto& i) { return i.tid == 10019; });
    };
    EXPECT_FALSE(hasHidden(low));
    EXPECT_TRUE(hasHidden(top));
    // Exactly one entry separates the two levels, so nothing else in the preview changes between
    // 998 and 999.
    EXPECT_EQ(low.list.size() + 1, top.list.size());
    EXPECT_EQ(low.list1.front().tid, 1043001);
    // A band's list shows in its own range; list1 at every level.
    const auto band1 = treasure.getPreview({"dig_dup_show", 2210100}, 79);
    EXPECT_FALSE(band1.list.empty());
    EXPECT_TRUE(treasure.getPreview({"dig_dup_show", 2210100}, 80).list.empty());
    EXPECT_EQ(band1.list1.front().tid, 1011005);
    EXPECT_FALSE(app.module<RewardPackageManager>().getPropsVoListById(cfg::TableLink{"dig_boss_show", 20005}).empty());
    // An unknown row id in a known table gives an empty preview, not a failure.
    EXPECT_TRUE(treasure.getPreview({"dig_boss_show", 20999}, 100).list.empty());
}

TEST_F(GameTables, AwardMapsAreTakenWholeWhateverTheirKeys) {
    // Placing 1 at tier 0: keys 3, 4, 6, 7, 8, 256, 257 and 258; the career rows for their own career.
    EXPECT_EQ(threeVsThree().getAwardList(1, 0, 1, 1).size(), 6u);
    // Walks the raw table down to tier 0 so that its keys can be compared directly. The int64_t
    // cast makes the tier an integer key, since a bare 0 would also convert to a null string
    // pointer.
    cfg::View tier0 = ConfigManager::getConfig("dianfeng_award", 1).getTable("award").getTable(int64_t(0)).getTable("award");
    const ContestAward::AwardMap whole = ContestAward::readAwardMap(tier0);
    std::vector<int64_t> keys;
    for (const auto& [k, row] : whole) keys.push_back(k);
    // The keys have gaps at 5 and between 8 and 256, so a reader counting up from 1 until a key is
    // missing would lose rows.
    EXPECT_EQ(keys, (std::vector<int64_t>{3, 4, 6, 7, 8, 256, 257, 258}));
    // Row 11 (no placing): one row a list, at every tier.
    EXPECT_EQ(threeVsThree().getAwardRowByRank(0), 11);
    EXPECT_EQ(threeVsThree().getAwardRowByRank(1), 1);
    for (int64_t t = 0; t <= 6; ++t) {
        EXPECT_EQ(threeVsThree().getAwardList(0, t, 2, 1).size(), 1u) << t;
    }
    EXPECT_TRUE(threeVsThree().getAwardList(1, 7, 1, 1).empty()) << "no tier above 6";
    EXPECT_TRUE(oneVsMany().getBazhuAwardList(1, 7, 1, 1).empty());

    // Placings 3 to 6 share the keys 10 to 12 and keep their own rows.
    for (int64_t p = 3; p <= 6; ++p) {
        const auto rows = oneVsMany().getBazhuPlainAwardList(p, 1, 1);
        ASSERT_EQ(rows.size(), 3u) << p;
        // Placing 3 gives 4 and placing 6 gives 1. Were rows stored by their shared keys alone,
        // the placings would overwrite each other and show the same number.
        EXPECT_EQ(rows.front()->getNum(), 7 - p) << p;
    }
}

TEST_F(GameTables, ListsAreNarrowedByCareerAndOrderedBySort) {
    const auto rows = oneVsMany().getBazhuAwardList(1, 0, 2, 1);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front()->getJob(), 2) << "the career row stands first, by its sort";
    // The order is descending by sort. The strict comparison lets rows with equal sort stand in
    // either order.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                               [](const ContestAwardRow* a, const ContestAwardRow* b) { return a->getSort() > b->getSort(); }));
    EXPECT_EQ(oneVsMany().getBazhuAwardList(6, 0, 3, 2).size(), 5u);
    // Index 1 is counted after sorting, so these amounts also depend on the order checked above.
    EXPECT_EQ(oneVsMany().getBazhuAwardList(1, 0, 1, 1)[1]->getNum(), 5000);
    EXPECT_EQ(oneVsMany().getBazhuAwardList(6, 3, 1, 1)[1]->getNum(), 1000);

    // The challenger rows: -1 for every rebirth level; the others from their level.
    struct Case {
        int64_t zs, level;
        size_t rows;
    };
    // Rebirth level 0 sees just the -1 row at any level. Rebirth level 1 gains a second row from
    // level 80 and rebirth level 2 from level 160, so 79 and 159 still give one.
    for (const Case& c : {Case{0, 1, 1}, Case{0, 999, 1}, Case{1, 79, 1}, Case{1, 80, 2}, Case{2, 160, 2},
                          Case{2, 159, 1}}) {
        EXPECT_EQ(oneVsMany().getChallengerAwardList(1, c.zs, c.level, 1, 1).size(), c.rows) << c.zs << " " << c.level;
    }
    EXPECT_EQ(oneVsMany().getChallengerPlainAwardList(4, 1, 1).front()->getColor(), 3);
}

TEST_F(GameTables, HpStepsGuessStagesAndWatchPositions) {
    EXPECT_EQ(oneVsMany().getMaxHpStepAwardCount(), 3);
    EXPECT_EQ(oneVsMany().getHpStepAward(1).front().hp, 80);
    EXPECT_EQ(oneVsMany().getHpLevelRow(3, 400)->hp, 30);
    // The key is step * 10000 + level, so step 4 at level 1 asks for 40001. The next line asks the
    // config directly, which shows that the nullopt comes from the table.
    EXPECT_EQ(oneVsMany().getHpLevelRow(4, 1), std::nullopt) << "no key 40001";
    EXPECT_FALSE(ConfigManager::getConfig("hp_1vn_award", 40001));
    EXPECT_TRUE(oneVsMany().hasKillCandidateLevel(400, true));
    EXPECT_FALSE(oneVsMany().hasKillCandidateLevel(401, false));

    EXPECT_EQ(threeVsThree().getGuessStage(5)->name, "决赛");
    EXPECT_EQ(threeVsThree().getGuessStage(6), std::nullopt);
    const auto last = oneVsMany().getGuessStage(4);
    // The optional has to hold a value before it is dereferenced below, so this asserts and ends
    // the test on failure.
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, "1V16 挑战");
    EXPECT_EQ(last->support, (std::array<int64_t, 2>{15, 15}));
    EXPECT_EQ(oneVsMany().getGuessStage(5), std::nullopt);
    const auto a = oneVsMany().getWatchPosition(1), b = oneVsMany().getWatchPosition(2);
    ASSERT_TRUE(a && b);
    // Positions 1 and 2 agree in place and bet and differ only in type among the fields read here,
    // so coordinates cannot serve to tell them apart.
    EXPECT_EQ(std::tuple(a->posx, a->posy, a->preBet), std::tuple(b->posx, b->posy, b->preBet));
    EXPECT_NE(a->type, b->type);
}

TEST_F(GameTables, SoulCardBossLevelsByGroup) {
    auto& cards = app.module<SouldCardManager>();
    const auto last = cards.getBossAttr(7, 30);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->level, 30);
    EXPECT_EQ(last->score, 30000);
    EXPECT_EQ(last->attrs, (std::vector<std::pair<int64_t, int64_t>>{{102, 9900}, {103, 1750}, {105, 10}, {106, 10}}));
    const auto first = cards.getBossAttr(1, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->levelStar, 1);
    EXPECT_EQ(first->attrs.front().second, 1200);
    EXPECT_EQ(cards.getBossAttr(1, 31), std::nullopt);
    EXPECT_EQ(cards.getBossAttr(8, 1), std::nullopt);
    // A level must not spill into another group. If keys were packed as group * 1000 + level,
    // group 1 with level 1001 would reach 2001, which is group 2 at level 1.
    EXPECT_EQ(cards.getBossAttr(1, 1001), std::nullopt) << "no other group's row";
}

} // namespace
