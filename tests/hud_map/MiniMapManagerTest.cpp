#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/GameManager.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/role/PkModeConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "support/client/ClientFixture.h"

namespace {

using Kind = MiniMapConsts::BigButtonType;
using Effect = MiniMapConsts::EffectPointType;

struct MapEar : Lifetime {
    std::vector<std::string> lines;
    void onShow(const Kind& k) { lines.push_back("SHOW " + std::to_string(int(k))); }
    void onEffect(const int64_t& scene) { lines.push_back("EFFECT " + std::to_string(scene)); }
};

struct MiniMapManagerTest : ::testing::Test {
    MiniMapManagerTest() : t(Start::NoWindows) {
        t.advance(1.0);
        map().addEventListener<&MapEar::onShow>(MiniMapManager::LocalEvent::SHOW_STATE_CHANGE, &ear);
        map().addEventListener<&MapEar::onEffect>(MiniMapManager::LocalEvent::EFFECT_POINT_LIST_CHANGE, &ear);
    }
    MiniMapManager& map() { return t.module<MiniMapManager>(); }

    ClientFixture t;
    MapEar ear;
};

TEST_F(MiniMapManagerTest, TransferCirclesFollowTheExitSwitchAndOnlyChangesAreSent) {
    EXPECT_FALSE(map().getBigTypeIsShow(Kind::Npc).has_value());
    map().setBigTypeIsShow(Kind::Exit, true);
    map().setBigTypeIsShow(Kind::Exit, true);
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Transfer), true);
    map().setBigTypeIsShow(Kind::Exit, false);
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Transfer), false);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"SHOW 3", "SHOW 3"}));
}

TEST_F(MiniMapManagerTest, EffectMarkersAreKeyedByTheirExactPosition) {
    map().showEffectPoint(1001, {10, 20}, "8001", Effect::Effect);
    map().showEffectPoint(1001, {10, 20}, "guide.png", Effect::Picture, 500);
    ASSERT_EQ(map().getEffectPointListByMapId(1001).size(), 1u);
    const auto& p = map().getEffectPointListByMapId(1001)[0];
    EXPECT_EQ(p.effectId, "guide.png");
    EXPECT_EQ(p.type, Effect::Picture);
    EXPECT_EQ(p.failureTime, 500);
    map().showEffectPoint(1001, {10, 20.5}, "8002", Effect::Effect);
    EXPECT_EQ(map().getEffectPointListByMapId(1001).size(), 2u);
    ear.lines.clear();
    map().hideEffectPoint(1001, {11, 20});
    map().hideEffectPoint(2002, {10, 20});
    EXPECT_TRUE(ear.lines.empty());
    map().hideEffectPoint(1001, {10, 20.5});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"EFFECT 1001"}));
    EXPECT_TRUE(map().getEffectPointListByMapId(3003).empty());
}

TEST_F(MiniMapManagerTest, AnExpiringMarkerGoesAtTheFirstTickPastItsSecondAndTheTimerStops) {
    const int64_t now = t.ctx().gameManager().getClientTime();
    map().showEffectPoint(1001, {1, 1}, "8001", Effect::Effect);
    EXPECT_FALSE(map().isEffectTimerRunning());
    map().showEffectPoint(1001, {2, 2}, "8002", Effect::Effect, now + 2);
    EXPECT_TRUE(map().isEffectTimerRunning());
    ear.lines.clear();
    // Still shown during its expiry second.
    t.advance(2.0);
    EXPECT_EQ(map().getEffectPointListByMapId(1001).size(), 2u);
    t.advance(2.0);
    ASSERT_EQ(map().getEffectPointListByMapId(1001).size(), 1u);
    EXPECT_EQ(map().getEffectPointListByMapId(1001)[0].effectId, "8001");
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"EFFECT 1001"}));
    EXPECT_FALSE(map().isEffectTimerRunning());
}

TEST_F(MiniMapManagerTest, EnemiesAreMarkedOnlyInTheBattleScenes) {
    auto& scene = t.module<SceneManager>();
    auto& own = t.module<RoleManager>().getRoleBaseVo();
    own.setID(1);
    own.setCamp(1);
    own.setBattleCamp(1);
    own.setPkMode(PkModeConst::PK_MODE_ALL);
    auto player = std::make_unique<PlayerLivethingVo>();
    player->setID(2);
    player->setCamp(2);
    player->setBattleCamp(2);
    scene.addSceneObjectData(std::move(player), LivethingConst::Player);
    auto robot = std::make_unique<MonsterLivethingVo>();
    robot->setID(3);
    robot->setCamp(2);
    robot->setBattleCamp(2);
    robot->setIsRobot(true);
    scene.addSceneObjectData(std::move(robot), LivethingConst::Monster);
    auto monster = std::make_unique<MonsterLivethingVo>();
    monster->setID(4);
    monster->setCamp(2);
    monster->setBattleCamp(2);
    scene.addSceneObjectData(std::move(monster), LivethingConst::Monster);
    struct Case {
        SceneConst::SceneType type;
        std::vector<int64_t> ids;
    };
    for (const Case& c : {Case{SceneConst::SceneType::Normal, {}}, Case{SceneConst::SceneType::OneVsMany, {2, 3}},
                          Case{SceneConst::SceneType::ColosseumDup, {3, 4}}}) {
        scene.setCurSceneBaseVo(SceneBaseVo{1001, c.type, false});
        std::vector<int64_t> ids;
        for (Livething* thing : map().getEnemyThingList()) {
            ids.push_back(thing->getVo().getID());
        }
        EXPECT_EQ(ids, c.ids) << int(c.type);
    }
}

} // namespace

namespace {

struct PathEar : Lifetime {
    std::vector<MiniMapManager::PathRequest> requests;
    void on(const MiniMapManager::PathRequest& r) { requests.push_back(r); }
};

TEST_F(MiniMapManagerTest, AMapLinkWithABadPointSendsNothing) {
    PathEar paths;
    map().addEventListener<&PathEar::on>(MiniMapManager::LocalEvent::FIND_PATH_REQUEST, &paths);
    map().setTransferPoint(1001, {true, {5, 0, 6}});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    map().flyMap(1001, true, engine::Vector3{nan, 0, 3});
    map().flyMap(1001, true, engine::Vector3{1, 0, inf});
    EXPECT_TRUE(paths.requests.empty());
    EXPECT_TRUE(t.log().contains("map link with a bad point ignored"));
    map().flyMap(1001, true, engine::Vector3{1, 0, 2});
    ASSERT_EQ(paths.requests.size(), 1u);
    EXPECT_EQ(paths.requests[0].position, (engine::Vector3{1, 0, 2}));
}

} // namespace
