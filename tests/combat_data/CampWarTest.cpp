/*
 * Checks the camp war manager: the stage and its change event, the armour settings, the gates, the
 * element table and who may gather where. A gate exists twice, as a record given to the manager
 * and as a monster in the scene. A repair point leads by its template to a gate record, and from
 * the record's position to the monster standing near it. Whether the role may gather depends on
 * its camp and, at a repair point, also on that gate's state and health. The collect points are
 * constants and are compared by camp and stage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "combat_data/CombatDataScene.h"
#include "game/scene/GridConsts.h"
#include "game/scene/LivethingConst.h"
#include "support/client/ClientFixture.h"

namespace {

// Elements of the war's table: the two gates of the second stage and the tower.
const char* kElements = R"(return {
    [4] = { type = 2, mon_tid = 2004, pos_x = 115153, pos_y = 90231, camp = 4, showtype = 3, sort = 12, name = "光门" },
    [5] = { type = 2, mon_tid = 2004, pos_x = 115153, pos_y = 94136, camp = 4, showtype = 3, sort = 15, name = "光门" },
    [24] = { type = 2, mon_tid = 2002, pos_x = 115150, pos_y = 98000, camp = 0, showtype = 1, sort = 18, name = "龙塔" },
})";

struct CampWarTestEar : Lifetime {
    int changes = 0;
    void onChange() { ++changes; }
};

struct CampWarTest : ::testing::Test {
    // The rows above are served under the path of the war's table, so the elements the cases
    // expect are all in view here.
    ClientFixture app{FixtureOptions{.files = {{"config/camp_war_monster.tbl", kElements}}}, Start::Loaded};
    CampWarManager& war() { return app.module<CampWarManager>(); }
};

} // namespace

TEST_F(CampWarTest, TheStageIsToldWhenItChanges) {
    CampWarTestEar ear;
    war().addEventListener<&CampWarTestEar::onChange>(CampWarManager::LocalEvent::StateChange, &ear);
    EXPECT_EQ(war().getState(), CampWarConst::State::End) << "until the server tells otherwise";
    // Three calls but two changes: End to Step_1, a silent repeat, then Step_1 to Step_2.
    war().setState(CampWarConst::State::Step_1);
    war().setState(CampWarConst::State::Step_1);
    war().setState(CampWarConst::State::Step_2);
    EXPECT_EQ(war().getState(), CampWarConst::State::Step_2);
    EXPECT_EQ(ear.changes, 2) << "the same stage again is no change";
}

TEST_F(CampWarTest, ArmourSettingsAndGatesAreAsLastSet) {
    EXPECT_FALSE(war().getAutoMakeUp());
    EXPECT_FALSE(war().getArmorState());
    war().setAutoMakeUp(true);
    EXPECT_TRUE(war().getAutoMakeUp());
    // The manager takes a bool, so the comparison with 1 is made here: 1 reads as refreshed, 0 and
    // 2 do not. Starting with 1 also shows that a later false replaces an earlier true.
    for (auto [server, refreshed] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        war().setArmorState(server == 1);
        EXPECT_EQ(war().getArmorState(), refreshed) << server;
    }
    // The table has an element 4, yet there is no gate 4 until setDoorVo gives one. Gates and
    // table elements are separate records under the same numbers.
    EXPECT_EQ(war().getDoorVo(CampWarConst::DoorID::ID_4), nullptr);
    war().setDoorVo({.id = 4, .monTid = 2004, .posX = 100, .posY = 200});
    ASSERT_NE(war().getDoorVo(4), nullptr);
    EXPECT_TRUE(war().getDoorVo(4)->isAlive) << "a gate stands until told otherwise";
    // Setting an id again replaces its record as a whole. A call that leaves isAlive out makes the
    // gate stand again, since that field defaults to true.
    war().setDoorVo({.id = 4, .monTid = 2004, .posX = 100, .posY = 200, .isAlive = false});
    EXPECT_FALSE(war().getDoorVo(4)->isAlive);
    EXPECT_EQ(war().getDoorVo(5), nullptr);
}

TEST_F(CampWarTest, ElementsComeFromTheWarTable) {
    const CampWarElementBaseVo* tower = war().getElementBaseVo(CampWarConst::TowerID::ID_24);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->posX(), 115150);
    EXPECT_EQ(tower->posY(), 98000);
    EXPECT_EQ(tower->monTid(), 2002);
    EXPECT_EQ(war().getElementBaseVo(5)->posY(), 94136);
    EXPECT_EQ(war().getElementBaseVo(1), nullptr);
}

TEST(CampWarTable, TheShippedTableHoldsTheTower) {
    // Built without the file option, so this client reads the shipped table and not the rows
    // above.
    ClientFixture app{Start::Loaded};
    const CampWarElementBaseVo* tower = app.module<CampWarManager>().getElementBaseVo(CampWarConst::TowerID::ID_24);
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->isSpecialTower());
}

TEST(CampWarConstants, CollectPointsBySideAndStage) {
    using namespace CampWarConst;
    struct Case {
        int64_t camp;
        std::vector<engine::Vector2> stage1;
        std::vector<engine::Vector2> stage2;
    };
    // Camp 1 has points in both stages, one and then three. Camps 2 and 3 have theirs in the first
    // stage, camp 4 in the second, and an unknown side gets an empty span in both.
    const Case cases[] = {
        {WarCamp::Camp_1, {{105844, 88086}}, {{112783, 88348}, {115679, 86525}, {117401, 89359}}},
        {WarCamp::Camp_2, {{116005, 81450}}, {}},
        {WarCamp::Camp_3, {{124847, 89834}}, {}},
        {WarCamp::Camp_4, {}, {{112968, 100200}}},
        {0, {}, {}},
    };
    // A std::span has no equality operator, so the points are compared one by one. The sizes must
    // be compared first, because the loop uses the length of got to index want.
    auto same = [](std::span<const engine::Vector2> got, const std::vector<engine::Vector2>& want) {
        if (got.size() != want.size()) {
            return false;
        }
        for (size_t i = 0; i < got.size(); ++i) {
            if (got[i].x != want[i].x || got[i].y != want[i].y) {
                return false;
            }
        }
        return true;
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(CollectPos_1(c.camp), c.stage1)) << c.camp;
        EXPECT_TRUE(same(CollectPos_2(c.camp), c.stage2)) << c.camp;
    }
}

namespace {

// The defenders' gates 4 and 5 with their gate monsters beside them.
struct CampWarGateTest : ::testing::Test, CombatDataScene {
    // Both gate monsters share this template, so it cannot tell gate 4 from gate 5; only the
    // position can.
    static constexpr int64_t kGateTid = 2004;
    CampWarManager& war() { return app.module<CampWarManager>(); }
    RoleBaseVo& role() { return app.module<RoleManager>().getRoleBaseVo(); }

    CampWarGateTest() {
        // A gate's posX and posY correspond to x and z in the scene, as the monsters placed below
        // show. The two gates lie 3,905 apart on z.
        war().setDoorVo({.id = 4, .monTid = kGateTid, .posX = 115153, .posY = 90231});
        war().setDoorVo({.id = 5, .monTid = kGateTid, .posX = 115153, .posY = 94136});
        gate4 = &monster(40, kGateTid, {115153 + 60, 0, 90231 - 79}); // 99 from the gate
        // Gate 4 starts at half health and gate 5 at full, so the cases have one gate that can be
        // repaired and one that cannot.
        gate4->getVo().setHp(500, 1000);
        gate5 = &monster(50, kGateTid, {115153, 0, 94136 + 30});
        gate5->getVo().setHp(1000, 1000);
        role().setBattleCamp(int(CampWarConst::WarCamp::Camp_4));
    }
    // Point to monsters held by the scene, not owned here. The null initialisers run before the
    // constructor's body, which then fills both in.
    Livething* gate4 = nullptr;
    Livething* gate5 = nullptr;
};

} // namespace

TEST_F(CampWarGateTest, ARepairPointFindsItsStandingGateMonsterNearTheGate) {
    // The repair point's template selects the gate: Monster_2006 belongs to gate 4 and
    // Monster_2011 to gate 5.
    EXPECT_EQ(war().getDoorByGatherTid(LivethingConst::Monster_2006), gate4);
    EXPECT_EQ(war().getDoorByGatherTid(LivethingConst::Monster_2011), gate5);
    EXPECT_EQ(war().getDoorByGatherTid(LivethingConst::Monster_2007), nullptr) << "not a repair point";
    EXPECT_EQ(war().getDoorByGatherTid(kGateTid), nullptr);

    // Two grid cells from the gate is too far; another template beside it is not the gate.
    gate4->setPosition({115153, 0, 90231 + 2 * GridConsts::GridLength});
    monster(41, 2001, {115153, 0, 90231});
    EXPECT_EQ(war().getDoorByGatherTid(LivethingConst::Monster_2006), nullptr);
    // One unit short of two grid cells is near enough again, so the limit itself lies outside.
    gate4->setPosition({115153, 0, 90231 + 2 * GridConsts::GridLength - 1});
    EXPECT_EQ(war().getDoorByGatherTid(LivethingConst::Monster_2006), gate4);

    // The monster of gate 5 has not moved or died; the record's isAlive alone rules it out.
    war().setDoorVo({.id = 5, .monTid = kGateTid, .posX = 115153, .posY = 94136, .isAlive = false});
    EXPECT_EQ(war().getDoorByGatherTid(LivethingConst::Monster_2011), nullptr) << "a fallen gate";
    // The opposite of the check before: the record of gate 4 still stands, but its monster is
    // gone. Monster 41, left on the very spot, is not taken for it because of its template.
    scene().removeThing(gate4->getClientID());
    EXPECT_EQ(war().getDoorByGatherTid(LivethingConst::Monster_2006), nullptr) << "the monster left";
}

TEST_F(CampWarGateTest, OnlyTheDefendersGatherAndRepairOnlyHurtGates) {
    struct Case {
        const char* name;
        int64_t camp;
        int64_t tid;
        bool can;
    };
    // Activation points ask only for the defenders' camp. Repair points also want a hurt gate: 500
    // of 1,000 at gate 4 passes, 1,000 of 1,000 at gate 5 does not.
    const Case cases[] = {
        {"activation point", CampWarConst::WarCamp::Camp_4, LivethingConst::Monster_2007, true},
        {"the other activation point", CampWarConst::WarCamp::Camp_4, LivethingConst::Monster_2012, true},
        {"repair of the hurt gate 4", CampWarConst::WarCamp::Camp_4, LivethingConst::Monster_2006, true},
        {"repair of the whole gate 5", CampWarConst::WarCamp::Camp_4, LivethingConst::Monster_2011, false},
        {"another template", CampWarConst::WarCamp::Camp_4, 3000, false},
        {"an attacker's activation point", CampWarConst::WarCamp::Camp_1, LivethingConst::Monster_2007, false},
        {"an attacker's repair", CampWarConst::WarCamp::Camp_3, LivethingConst::Monster_2006, false},
        {"no side", 0, LivethingConst::Monster_2012, false},
    };
    for (const Case& c : cases) {
        role().setBattleCamp(int(c.camp));
        EXPECT_EQ(war().checkCanGather(c.tid), c.can) << c.name;
    }
    // The loop ended with camp 0. Without setting the defenders' camp again, the refusal below
    // would come from the side and say nothing about health.
    role().setBattleCamp(int(CampWarConst::WarCamp::Camp_4));
    gate4->getVo().setHp(1000, 1000);
    EXPECT_FALSE(war().checkCanGather(LivethingConst::Monster_2006)) << "repaired to full";
    // Hurting gate 5 first makes its repair possible, so the refusal after it falls can come only
    // from isAlive.
    gate5->getVo().setHp(10, 1000);
    EXPECT_TRUE(war().checkCanGather(LivethingConst::Monster_2011));
    war().setDoorVo({.id = 5, .monTid = kGateTid, .posX = 115153, .posY = 94136, .isAlive = false});
    EXPECT_FALSE(war().checkCanGather(LivethingConst::Monster_2011)) << "a fallen gate is not repaired";
}
