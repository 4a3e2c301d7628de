/*
 * Checks how make-up records are loaded, looked up and kept, and what the helper functions for
 * mech and watching ids return. Lookups go through the manager, which reads its table on the first
 * request and then hands out pointers to the records it holds. Most tests use the shipped rows, so
 * a change to that table has to be matched in the expected values here. One test hands the manager
 * a different table to show that parsing replaces the earlier records.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/global/ConfigManager.h"
#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "game/makeUp/MakeUpConst.h"
#include "game/makeUp/model/MakeUpManager.h"
#include "game/scene/LivethingConst.h"
#include "support/client/ClientFixture.h"

namespace {

struct MakeUpTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    MakeUpManager& makeUps() { return app.module<MakeUpManager>(); }
};

} // namespace

// Loading is lazy, so isInit must be checked before any lookup: even one that finds no row
// triggers the read. A missing row, a gap between ids and a negative id all give a null pointer,
// which callers have to test for.
TEST_F(MakeUpTest, IdsWithoutARowGiveNoneAndTheFirstLookupStillReadsTheTable) {
    EXPECT_FALSE(makeUps().isInit());
    EXPECT_EQ(makeUps().getMakeUpBaseVo(0), nullptr);
    EXPECT_TRUE(makeUps().isInit()) << "the lookup of 0 read the table";
    const MakeUpBaseVo* first = makeUps().getMakeUpBaseVo(502);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(makeUps().getMakeUpBaseVo(106), nullptr);
    EXPECT_EQ(makeUps().getMakeUpBaseVo(-1), nullptr);
    EXPECT_EQ(makeUps().getMakeUpBaseVo(502), first) << "read once: the same record";
}

TEST_F(MakeUpTest, TheShippedTableHoldsTheTwentyTwoRows) {
    const std::set<int64_t> ids{101, 102, 103, 104, 105, 111, 112, 113, 121, 122, 123,
                                201, 202, 203, 204, 205, 301, 302, 303, 304, 501, 502};
    // Guards the list itself: a set drops duplicates, so an id typed twice would leave fewer than
    // 22 entries and a row unchecked.
    ASSERT_EQ(ids.size(), 22u);
    for (int64_t id : ids) {
        const MakeUpBaseVo* vo = makeUps().getMakeUpBaseVo(id);
        ASSERT_NE(vo, nullptr) << id;
        EXPECT_EQ(vo->getTid(), id);
        // What every row shares.
        EXPECT_FALSE(vo->getUpHorseAble()) << id;
        EXPECT_TRUE(vo->getHidePet()) << id;
        EXPECT_TRUE(vo->getHideWing()) << id;
        // The head, hair, leg and left weapon ids read as 0 in these rows, while the name and wing
        // id read as nullopt. Code using a record has to test the two groups differently.
        EXPECT_EQ(vo->getHeadModelId(), 0) << id;
        EXPECT_EQ(vo->getHairModelId(), 0) << id;
        EXPECT_EQ(vo->getLegModelId(), 0) << id;
        EXPECT_EQ(vo->getLeftWeaponModelId(), 0) << id;
        EXPECT_FALSE(vo->getHideHorse()) << id;
        EXPECT_EQ(vo->getName(), std::nullopt) << id;
        EXPECT_EQ(vo->getWingId(), std::nullopt) << id;
    }
}

TEST_F(MakeUpTest, RowsReadAsGiven) {
    struct Case {
        int64_t id;
        int64_t thingType;
        bool downHorse;
        int64_t body;
        bool hideWeapon;
        int64_t rightWeapon;
        int64_t horse;
        bool gatherAble;
    };
    // Row 205 has body 7806 and horse 7804, so it would expose the two model ids being swapped.
    // Row 201 could not, since both are 7800 there.
    const Case cases[] = {
        {502, 5, true, 22001, false, 4104, 0, true}, {201, 2, false, 7800, true, 0, 7800, false},
        {205, 2, false, 7806, true, 0, 7804, false}, {104, 2, true, 11021, false, 0, 0, false},
        {105, 7, true, 13001, false, 0, 0, false},   {101, 1, false, 0, false, 0, 0, false},
        {304, 1, true, 11, false, 0, 0, true},       {303, 1, true, 10, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        const MakeUpBaseVo* vo = makeUps().getMakeUpBaseVo(c.id);
        ASSERT_NE(vo, nullptr) << c.id;
        EXPECT_EQ(vo->getThingType(), c.thingType) << c.id;
        EXPECT_EQ(vo->getDownHorse(), c.downHorse) << c.id;
        EXPECT_EQ(vo->getBodyModelId(), c.body) << c.id;
        EXPECT_EQ(vo->getHideWeapon(), c.hideWeapon) << c.id;
        EXPECT_EQ(vo->getRightWeaponModelId(), c.rightWeapon) << c.id;
        EXPECT_EQ(vo->getHorseModelId(), c.horse) << c.id;
        EXPECT_EQ(vo->getGatherAble(), c.gatherAble) << c.id;
    }
}

// A restart neither clears the loaded flag nor rebuilds the records, so the pointer taken
// beforehand still compares equal to a new lookup.
TEST_F(MakeUpTest, TheTableIsKeptThroughARestart) {
    const MakeUpBaseVo* vo = makeUps().getMakeUpBaseVo(201);
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(makeUps().isInit());
    EXPECT_EQ(makeUps().getMakeUpBaseVo(201), vo);
}

TEST(MakeUpTable, AGivenTableReplacesTheRecords) {
    ClientFixture app{FixtureOptions{
                          .files = {{"config/other_makeup.tbl", "return { [7] = { type = 3, is_gatherskill = 1 } }"}}},
                      Start::Loaded};
    MakeUpManager& m = app.module<MakeUpManager>();
    // Looks up a shipped row first, so that the shipped table is loaded before the other one is
    // parsed. Without this, the null for 201 at the end could also mean that the table had never
    // been read.
    ASSERT_NE(m.getMakeUpBaseVo(201), nullptr);
    m.parseConfigData(ConfigManager::getConfig("other_makeup"));
    ASSERT_NE(m.getMakeUpBaseVo(7), nullptr);
    EXPECT_EQ(m.getMakeUpBaseVo(7)->getThingType(), 3);
    EXPECT_TRUE(m.getMakeUpBaseVo(7)->getGatherAble());
    EXPECT_EQ(m.getMakeUpBaseVo(201), nullptr) << "the shipped rows are gone";
}

TEST(MakeUpConst, MechsAndWatchingIds) {
    struct Case {
        int64_t id;
        bool mech;
    };
    // The mech ids tried are 201, 203 and 205. Id 206 lies just past them and must be refused, as
    // must 0 and the ordinary make-up 104.
    for (const Case& c :
         {Case{201, true}, Case{203, true}, Case{205, true}, Case{104, false}, Case{0, false}, Case{206, false}}) {
        EXPECT_EQ(MakeUpConst::isMache(c.id), c.mech) << c.id;
    }
    using LivethingConst::Sex::Man;
    using LivethingConst::Sex::Woman;
    EXPECT_EQ(MakeUpConst::getGhostWatchEnergyId(Man), 301);
    EXPECT_EQ(MakeUpConst::getGhostWatchEnergyId(Woman), 302);
    EXPECT_EQ(MakeUpConst::getDeadWatchEnergyId(Man), 303);
    EXPECT_EQ(MakeUpConst::getDeadWatchEnergyId(Woman), 304);
    // A value that is neither Man nor Woman gives nullopt instead of falling back to one of the
    // two ids.
    for (int other : {0, 3, -1}) {
        EXPECT_EQ(MakeUpConst::getGhostWatchEnergyId(other), std::nullopt) << other;
        EXPECT_EQ(MakeUpConst::getDeadWatchEnergyId(other), std::nullopt) << other;
    }
}
