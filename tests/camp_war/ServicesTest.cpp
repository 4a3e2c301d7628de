/*
 * Covers three small services used around the camp war: the scene manager's current and previous
 * scene ids, the sorting of monsters into the war's kinds, and the event sent when the role takes
 * a mount. The tests share one fixture, which loads the client and then builds the war scene on
 * it, so the client has to be declared first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_war/CampWarScene.h"
#include "game/makeUp/MakeUpEvents.h"
#include "game/scene/vo/SceneBaseVo.h"

using namespace campwartest;
using MT = LivethingConst::MonsterType;

namespace {

struct WarServices : ::testing::Test {
    ClientFixture t{Start::Loaded};
    WarScene w{t};
};

} // namespace

TEST_F(WarServices, TheSceneLeftIsKeptAtEachChange) {
    SceneManager& scene = w.scene();
    scene.setCurSceneBaseVo({1001, SceneConst::SceneType::Normal, false});
    scene.setCurSceneBaseVo({1002, SceneConst::SceneType::CampWar, false});
    EXPECT_EQ(scene.lastSceneTid(), 1001);
    EXPECT_EQ(scene.curSceneTid(), 1002);
    scene.setCurSceneBaseVo({1001, SceneConst::SceneType::Normal, false});
    EXPECT_EQ(scene.lastSceneTid(), 1002);
}

TEST_F(WarServices, MonsterKindsOfTheWarFollowTheMonsterType) {
    struct Case {
        MT type;
        bool lightDoor;
        bool special, normalTower, normalDoor;
    };
    // A light door falls under none of the three kinds, which is why Door is listed twice with
    // opposite flags.
    const Case cases[] = {
        {MT::Speical_Tower, false, true, false, false}, {MT::Normal_Tower, false, false, true, false},
        {MT::Door, false, false, false, true},          {MT::Door, true, false, false, false},
        {MT::Normal, false, false, false, false},
    };
    for (const Case& c : cases) {
        LivethingVo vo(1, LivethingConst::Monster);
        vo.setMonsterType(c.type);
        vo.setIsLightDoor(c.lightDoor);
        EXPECT_EQ(vo.isSpeicalTower(), c.special) << int(c.type);
        EXPECT_EQ(vo.isNormalTower(), c.normalTower) << int(c.type);
        EXPECT_EQ(vo.isNormalDoor(), c.normalDoor) << int(c.type) << c.lightDoor;
    }
}

TEST_F(WarServices, AMountTellsItsCompletionAndADismountDoesNot) {
    BusRecorder bus(t.bus(), Event::MAKE_UP_COMPLETE);
    w.role().setMakeUpID(3);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"MAKE_UP_COMPLETE"});
    w.role().setMakeUpID(0);
    // Clearing an id that is already 0 must stay as silent as clearing 3, so the count holds at 1.
    w.role().setMakeUpID(0);
    EXPECT_EQ(bus.lines.size(), 1u);
    w.role().setMakeUpID(4);
    EXPECT_EQ(bus.lines.size(), 2u);
}
