/*
 * Checks the growth dungeon model without opening its pages: tries left, red points, stored
 * records, passed layers and the choice of tab. A test feeds in server state through the GrowWire
 * helpers, panel() for the whole of it and timesUpdate() for one tier, then reads the outcome from
 * GrowDupManager, the hub's manager or recorded bus events. A new panel replaces the records
 * before it, while the role level and function openings stay as last set, so the order of steps
 * matters. Tabs go by sub type and records by tier: sub type 2 is tier 0, 3 is tier 1 and 5 is
 * tier 3.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dup/GrowDupWire.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"

namespace {

using namespace growtest;
using GrowDup::TierRecord;

struct GrowModel : GrowWire {
    // Asks the hub's manager about the growth tab as a whole. getThingTipStateByTrans marks a
    // single tier by another rule, so the two can disagree on the same panel.
    bool hubRed() { return t.module<TowerMainManager>().getThingTipStateByType(TowerConst::TabType::GrowDup.type); }
};

TEST(GrowRemainingTries, FreeLessUsedNeverBelowZeroPlusBoughtAndItemTries) {
    struct Case {
        int64_t free;
        std::optional<TierRecord> record;
        int64_t want;
    };
    // Arguments in order: tries used today, tries bought, tries from items.
    auto rec = [](int64_t today, int64_t buyed, int64_t item) {
        TierRecord r;
        r.today_times = today;
        r.buyed_times = buyed;
        r.item_times = item;
        return r;
    };
    // The free part is clamped before the rest is added: 2 free and 5 used give 0, and 3 bought
    // make 3, where a plain sum would give 2 - 5 + 3 = 0.
    const std::vector<Case> cases{
        {2, std::nullopt, 2}, // no record: every counter 0
        {2, rec(0, 0, 0), 2}, {2, rec(1, 0, 0), 1}, {2, rec(2, 0, 0), 0},
        {2, rec(5, 0, 0), 0}, // used more than the free tries: never below zero
        {2, rec(5, 3, 0), 3}, {2, rec(2, 1, 4), 5}, {0, rec(0, 0, 1), 1},
    };
    for (const Case& c : cases) {
        // A missing record reaches the function as a null pointer and appears as today -1 in the
        // failure text.
        EXPECT_EQ(GrowDupManager::remainingTries(c.free, c.record ? &*c.record : nullptr), c.want)
            << "free " << c.free << " today " << (c.record ? c.record->today_times : -1);
    }
}

TEST_F(GrowModel, RedPointsOfTheHubTabAndOfTheTierTabs) {
    EXPECT_FALSE(grow().getThingTipStateByTrans(0)) << "no panel";

    // An empty panel is not the same as no panel: once one has arrived, a tier without a record is
    // marked.
    panel(2, 0, {});
    EXPECT_TRUE(hubRed()) << "empty tier list";
    EXPECT_TRUE(grow().getThingTipStateByTrans(0));
    EXPECT_TRUE(grow().getThingTipStateByTrans(3));

    // Tries left in tier 0.
    panel(2, 0, {tier(0, {.today = 1}, {layer(kSoul1, {1, 2, 3})})});
    // One of the 2 free tries is used, so 2 - 1 = 1 is left.
    EXPECT_TRUE(hubRed());
    EXPECT_TRUE(grow().getThingTipStateByTrans(0));

    // No tries left anywhere, every dungeon named or above the level: nothing to do.
    level(1);
    panel(2, 0,
          {tier(0, {.today = 2}, {layer(kSoul1, {1})}), tier(1, {.today = 2}, {layer(kTitan1, {1})}),
           tier(3, {.today = 2}, {layer(kCastle7, {1})})});
    EXPECT_FALSE(hubRed());
    EXPECT_FALSE(grow().getThingTipStateByTrans(1)) << "one passed, none eligible";

    // A tier never passed stays marked whatever the levels; the hub tab asks the levels.
    panel(2, 0, {tier(0, {.today = 2}), tier(1, {.today = 2}), tier(3, {.today = 2})});
    // The level is still 1 here, so one panel gives opposite answers for the tier and for the hub.
    EXPECT_TRUE(grow().getThingTipStateByTrans(0));
    EXPECT_FALSE(hubRed());
    level(60);
    EXPECT_TRUE(hubRed()) << "the level change recomputes: dungeons open to the level and not passed";

    // A tier without a record counts when its function is open.
    panel(2, 0, {tier(0, {.today = 2}, {layer(kSoul1, {1}), layer(kSoul2, {1}), layer(kSoul3, {1})})});
    // Tier 0 is used up and passed, so the mark comes from tiers 1 and 3, which have no record.
    EXPECT_TRUE(hubRed());
    t.module<ModuleOpenManager>().setModuleOpen(Fn::GrowDupTitan, false);
    t.module<ModuleOpenManager>().setModuleOpen(Fn::GrowDupCastle, false);
    // No panel or level change follows the closing of the two functions, so the test asks for the
    // recompute directly.
    grow().setThingTipState();
    EXPECT_FALSE(hubRed());

    t.module<ModuleOpenManager>().setModuleOpen(Fn::GrowDup, false);
    panel(2, 0, {});
    EXPECT_FALSE(hubRed()) << "the growth function closed";
}

TEST_F(GrowModel, TriesUpdatesKeepOneRecordWithTheLastCountersAndThePanelsLayers) {
    panel(2, 3, {tier(0, {.buy = 1}, {layer(kSoul1, {1, 2})})});
    BusRecorder rec{bus(), Event::GROW_DUP_INFO_UPDATE};
    // The purchase count rises from 1 to 2 here and stays at 2 in the next update, so two updates
    // give two events but one toast.
    timesUpdate(tier(0, {.buy = 2, .buyed = 1, .today = 1}));
    timesUpdate(tier(0, {.buy = 2, .buyed = 0, .today = 2, .item = 4}));
    t.advance(0.5);
    const auto& list = grow().getGrowDupVo()->getStarStateList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].buy_times, 2);
    // The last message wins even when a counter falls, here from 1 to 0: counters are replaced,
    // not summed or kept at their highest.
    EXPECT_EQ(list[0].buyed_times, 0);
    EXPECT_EQ(list[0].today_times, 2);
    EXPECT_EQ(list[0].item_times, 4);
    // The updates carry no layers. The panel's layer has to survive them, or a purchase would make
    // a passed dungeon look unpassed.
    ASSERT_EQ(list[0].floor.size(), 1u);
    EXPECT_EQ(list[0].floor[0].floor, kSoul1);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{text(9141)}) << "only the raised purchase count";
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"GROW_DUP_INFO_UPDATE 0", "GROW_DUP_INFO_UPDATE 0"}));

    // A tier the panel lacks is appended.
    timesUpdate(tier(1, {.buyed = 1}));
    EXPECT_EQ(grow().getGrowDupVo()->getStarStateList().size(), 2u);
}

TEST_F(GrowModel, LayersPassedFullyPassedAndTheNextLayer) {
    EXPECT_FALSE(grow().getIsThroughByDupTid(kSoul1)) << "no panel";
    panel(2, 0, {tier(0, {}, {layer(kSoul1, {1, 2}), layer(kSoul2, {1, 2, 3})})});
    EXPECT_TRUE(grow().getIsThroughByDupTid(kSoul1));
    EXPECT_FALSE(grow().getIsThroughByDupTid(kSoul1, true)) << "two stars: passed, not fully";
    EXPECT_TRUE(grow().getIsThroughByDupTid(kSoul2, true));
    EXPECT_FALSE(grow().getIsThroughByDupTid(kSoul3));

    // Takes the layer first and the tier second, whereas getDupTidByTransAndLayers takes the tier
    // first.
    ASSERT_NE(grow().getGrowDupNextLayersInfo(1, 0), nullptr);
    EXPECT_EQ(grow().getGrowDupNextLayersInfo(1, 0)->getDupTid(), kSoul2);
    EXPECT_EQ(grow().getGrowDupNextLayersInfo(3, 0), nullptr) << "the last layer";
    EXPECT_EQ(grow().getGrowDupNextLayersInfo(9, 0), nullptr) << "a layer the tier lacks";
    EXPECT_EQ(grow().getDupTidByTransAndLayers(3, 7), kCastle7);
    // A layer number is a key, not a position: the castle's one layer is number 7, so asking for 1
    // finds nothing.
    EXPECT_EQ(grow().getDupTidByTransAndLayers(3, 1), std::nullopt);

    // Sub types come from the catalogue, tiers from the growth rows.
    const auto& tabs = grow().getTabShowList();
    // Sub types 2, 3 and 5 have rows. Sub type 4 has none and gets no entry.
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs.at(2).size(), 3u);
    EXPECT_EQ(GrowDupManager::getDupTrans(&tabs.at(5)), 3);
    EXPECT_EQ(GrowDupManager::getDupTrans(nullptr), std::nullopt);
}

// The walk goes soul, titan, castle and stops at the first one with a layer still to pass or with
// tries left. The result pairs a sub type with a layer tab, and the tab is a position: castle
// layer 7 is tab 1.
TEST_F(GrowModel, TabChoiceWalksTheSubTypesThenFallsToTheChosenOne) {
    struct Case {
        std::string what;
        std::vector<GP::pt_trans_record> list;
        GrowTabChoice want;
    };
    // Each of these is a single soul layer with its three stars, so the tier is finished when all
    // three are in its record.
    const auto allSoul = layer(kSoul1, {1, 2, 3}), allSoul2 = layer(kSoul2, {1, 2, 3}),
               allSoul3 = layer(kSoul3, {1, 2, 3});
    const std::vector<Case> cases{
        {"nothing passed: soul layer 1", {}, {2, 1}},
        {"soul 1 passed: soul layer 2", {tier(0, {.today = 2}, {allSoul})}, {2, 2}},
        {"soul all passed with tries: its highest open layer", {tier(0, {}, {allSoul, allSoul2, allSoul3})}, {2, 3}},
        {"soul all passed, no tries: the titan", {tier(0, {.today = 2}, {allSoul, allSoul2, allSoul3})}, {3, 1}},
        {"soul and titan done, no tries: the castle's one layer tab",
         {tier(0, {.today = 2}, {allSoul, allSoul2, allSoul3}), tier(1, {.today = 2}, {layer(kTitan1, {1, 2, 3})})},
         {5, 1}},
        {"everything passed, no tries: the highest open function of 2 to 4, which has no dungeon",
         {tier(0, {.today = 2}, {allSoul, allSoul2, allSoul3}), tier(1, {.today = 2}, {layer(kTitan1, {1})}),
          tier(3, {.today = 2}, {layer(kCastle7, {1})})},
         {4, 1}},
    };
    for (const Case& c : cases) {
        panel(2, 0, c.list);
        EXPECT_EQ(grow().getBigGestGainsType(), c.want) << c.what;
    }
    // With the whirl closed the titan is chosen: its first layer not fully passed.
    t.module<ModuleOpenManager>().setModuleOpen(Fn::GrowDupWhirl, false);
    // The last case's panel still stands. Closing the whirl lowers the highest open sub type from
    // 4 to 3.
    EXPECT_EQ(grow().getBigGestGainsType(), (GrowTabChoice{3, 1}));
    t.module<ModuleOpenManager>().setModuleOpen(Fn::GrowDupWhirl, true);

    // Below every minimum level step 3 finds nothing and step 4 does not apply.
    level(1);
    EXPECT_EQ(grow().getBigGestGainsType(), (GrowTabChoice{4, 1})) << "the highest open of 2, 3, 4";
    // Puts the level back so that the checks below do not run at level 1.
    level(60);

    // A saved click sub type replaces a link's, never a click's.
    panel(2, 0, {tier(0, {.today = 2}, {allSoul, allSoul2, allSoul3})});
    grow().saveSelectedTabType(2);
    // The saved 2 wins over the passed 3, and with no soul layer left to finish the last one is
    // chosen, tab 3.
    EXPECT_EQ(grow().getBigGestGainsType(3, false), (GrowTabChoice{2, 3})) << "link: the saved soul, all fully passed";
    EXPECT_EQ(grow().getBigGestGainsType(3, true), (GrowTabChoice{3, 1})) << "click";
}

// Two sets of egg data behave differently: the value from setEggHp is cleared, while the pair from
// setDupTransEggHp stays. The rune and dungeon tables must also still answer lookups afterwards,
// and an id without a row, such as rune 7, gives null.
TEST_F(GrowModel, ResetKeepsTheRunesTheEggPairAndTheCoolingSeconds) {
    panel(2, 0, {});
    grow().setDupTramsSkillList({1, 2});
    grow().setDupTransEggHp(100, 40);
    grow().setEggHp(40);
    grow().setGuardianCoolingTime(7);
    grow().setSpiralMonMaxCount(30);
    grow().saveSelectedTabType(3);
    grow().setLastSelectedTypeAndSubType(2, 2);
    grow().reset();
    EXPECT_EQ(grow().getGrowDupVo(), nullptr);
    EXPECT_TRUE(grow().getDupTramsSkillList().empty());
    EXPECT_EQ(grow().getEggHp(), std::nullopt);
    EXPECT_EQ(grow().getSpiralMonMaxCount(), std::nullopt);
    EXPECT_EQ(grow().getSelectedTabType(), std::nullopt);
    EXPECT_EQ(grow().getLastSelectedTypeAndSubType(), std::nullopt);
    EXPECT_EQ(grow().getDupTransEggHpInfo(), (std::pair<int64_t, int64_t>{100, 40}));
    EXPECT_EQ(grow().getGuardianCoolingTime(), 7);
    ASSERT_NE(grow().getGrowDupRuneConfigDicById(6), nullptr);
    EXPECT_EQ(grow().getGrowDupRuneConfigDicById(6)->getLevel(), 4);
    EXPECT_EQ(grow().getGrowDupRuneConfigDicById(7), nullptr);
    EXPECT_NE(grow().getGrowDupCfgByTid(kSoul1), nullptr);
}

// Swaps the growth table for two rows in tier 0: 4001, which the catalogue knows, and 4999, which
// it does not.
struct GrowModelWithoutCatalogue : GrowWire {
    // Static because it is evaluated as the base constructor's argument, before the fixture itself
    // exists.
    static FixtureOptions options() {
        FixtureOptions o;
        o.files.emplace_back("config/dup_equipstuff_config.tbl",
                             "local t = {\n"
                             "    [4001] = { trans = 0, layers = 1, stars = {}, awards = {} },\n"
                             "    [4999] = { trans = 0, layers = 2, stars = {}, awards = {} },\n"
                             "}\nreturn t\n");
        return o;
    }
    GrowModelWithoutCatalogue() : GrowWire(options()) {}
};

TEST_F(GrowModelWithoutCatalogue, AGrowthRowWithoutCatalogueRowIsLeftOutAndLoggedOnce) {
    panel(2, 0, {tier(0, {.today = 2}, {layer(4001, {1, 2, 3})})});
    // 4001 is fully passed and its tries are used, so nothing is left to offer. Were 4999 kept, it
    // would count as an unpassed layer 2.
    EXPECT_EQ(grow().getBigGestGainsType(), (GrowTabChoice{4, 1}));
    EXPECT_FALSE(grow().getThingTipStateByTrans(0));
    const auto& tabs = grow().getTabShowList();
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs.at(2).size(), 1u);
    // Several calls above rely on the table, so a count of 1 shows that the row is not reported
    // again at each use.
    int logged = 0;
    for (const auto& line : t.log().lines) {
        logged += line.text.find("4999") != std::string::npos;
    }
    EXPECT_EQ(logged, 1);
}

} // namespace
