/*
 * Tests MiniMapManager without opening the map window: the switches per marker kind, timed effect
 * markers, the choice of enemies to mark, travel to another scene and the world area table. State
 * changes are observed through the manager's local events, travel through the walk request it puts
 * on the client's bus, and refusals through toasts or the log. Time passes just when a test
 * advances the client, so expiry and toasts can be checked at chosen moments. The travel tests use
 * their own fixture, which supplies configuration files and default transfer circles.
 */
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
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/findPath/FindPathEvents.h"
#include "game/guide/GuideEvents.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/TransferManager.h"
#include "support/client/ClientFixture.h"

namespace {

using Kind = MiniMapConsts::BigButtonType;
using Effect = MiniMapConsts::EffectPointType;

// Writes both events into one list in order of arrival, so one comparison covers what was sent,
// how often and for which kind or scene.
struct MapEar : Lifetime {
    std::vector<std::string> lines;
    void onShow(const Kind& k) { lines.push_back("SHOW " + std::to_string(int(k))); }
    void onEffect(const int64_t& scene) { lines.push_back("EFFECT " + std::to_string(scene)); }
};

struct MiniMapManagerTest : ::testing::Test {
    // The first second of client time passes before the listener is attached, so events raised
    // during it are not recorded.
    MiniMapManagerTest() : t(Start::NoWindows) {
        t.advance(1.0);
        map().addEventListener<&MapEar::onShow>(MiniMapManager::LocalEvent::SHOW_STATE_CHANGE, &ear);
        map().addEventListener<&MapEar::onEffect>(MiniMapManager::LocalEvent::EFFECT_POINT_LIST_CHANGE, &ear);
    }
    MiniMapManager& map() { return t.module<MiniMapManager>(); }

    ClientFixture t;
    // Declared after t and so destroyed before it, while the client it is registered with still
    // exists.
    MapEar ear;
};

// Three calls produce two events, because repeating the value true changes nothing. The circles
// follow the exits without an event of their own: both lines name kind 3, the exits.
TEST_F(MiniMapManagerTest, TransferCirclesFollowTheExitSwitchAndOnlyChangesAreSent) {
    EXPECT_FALSE(map().getBigTypeIsShow(Kind::Npc).has_value());
    map().setBigTypeIsShow(Kind::Exit, true);
    map().setBigTypeIsShow(Kind::Exit, true);
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Transfer), true);
    map().setBigTypeIsShow(Kind::Exit, false);
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Transfer), false);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"SHOW 3", "SHOW 3"}));
}

// A second marker at the same position replaces the first along with its type and expiry, while a
// y of 20.5 in place of 20 makes a separate one. Hiding a position or scene that has no marker
// sends nothing.
TEST_F(MiniMapManagerTest, EffectMarkersAreKeyedByTheirExactPosition) {
    map().showEffectPoint(1001, {10, 20}, "8001", Effect::Effect);
    map().showEffectPoint(1001, {10, 20}, "guide.png", Effect::Picture, 500);
    ASSERT_EQ(map().getEffectPointListByMapId(1001).size(), 1u);
    // A reference into the list, used up before the next marker is added, since an insertion may
    // move the elements.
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

// The marker expires at now + 2 and goes once the time is past that second, not on reaching it:
// after 2 seconds both are listed, after 4 just the one without an expiry. The timer runs only
// while some marker can expire, so it stops with that removal, and a single event reports the
// change.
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

// Three beings of the other camp stay in place while the scene type changes. A normal scene marks
// none of them, even with the role's PK mode set to all. OneVsMany takes the player and the robot
// but not the plain monster; ColosseumDup takes both monster objects, robot included, but not the
// player.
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

// Scene 1001 is a row of the map configuration; 1002 too, without a default circle; 3003 not.
const char* kFlyMapConfig = R"(return {
    [1001] = { name = "主城", type = 1 },
    [1002] = { name = "荒野", type = 1 },
})";
// Row 2 has map_id 0 and stands for an area without a map. Its other numbers all differ, so a
// column read into the wrong field would be noticed.
const char* kWorldMap = R"(return {
    [1] = { map_name = "主城", map_id = 1001, lv = 1, show_lv = 1, zs_lv = 0, module_id = 0 },
    [2] = { map_name = "远海", map_id = 0, lv = 60, show_lv = 50, zs_lv = 2, module_id = 1100 },
})";

struct MiniMapManagerTestFindEar : Lifetime {
    std::vector<FindVo> finds;
    void on(const FindVo& vo) { finds.push_back(vo); }
};

// Scene 3003 gets a default circle and a layout entry just like 1001 but no row in the map
// configuration. When travel there is refused, the missing row is therefore the one difference.
struct FlyMapTest : ::testing::Test {
    FlyMapTest()
        : t(FixtureOptions{.files = {{"config/map_config.tbl", kFlyMapConfig}, {"config/world_map_cfg.tbl", kWorldMap}}},
            Start::NoWindows) {
        t.advance(1.0);
        auto& transfers = t.module<TransferManager>();
        transfers.setDefaultTransfer(1001, 41);
        transfers.setDefaultTransfer(3003, 43);
        t.module<SceneManager>().addTransferLayout(1001, 41, {5, 0, 6});
        t.module<SceneManager>().addTransferLayout(3003, 43, {7, 0, 8});
        t.bus().addEventListener<&MiniMapManagerTestFindEar::on>(Event::FIND_ELEMENT, &ear);
    }
    MiniMapManager& map() { return t.module<MiniMapManager>(); }
    // Lets 0.1 seconds pass before reading, so that a toast raised by the call just made is among
    // the results.
    std::vector<std::string> toastsNow() {
        t.advance(0.1);
        return t.toasts();
    }

    ClientFixture t;
    MiniMapManagerTestFindEar ear;
};

// Before activation the request ends in a toast and no walk is sent. Afterwards the target is the
// circle's layout position (5, 0, 6), unless the caller gives a point, which replaces the position
// but not the circle. The second argument comes out as needAlert.
TEST_F(FlyMapTest, TravelGoesThroughTheScenesDefaultCircleOnceItIsActivated) {
    map().flyMap(1001, true);
    EXPECT_TRUE(ear.finds.empty());
    EXPECT_EQ(toastsNow(), std::vector<std::string>{LanguageUtil::getLanguage(60134)});
    t.module<TransferManager>().setActivedTransfer(41);
    map().flyMap(1001, true);
    map().flyMap(1001, false, engine::Vector3{10.5, 0, -20});
    ASSERT_EQ(ear.finds.size(), 2u);
    // The walk request carries the id of the layout entry, which is fetched here because it need
    // not equal the transfer id 41.
    const SceneLayoutEntry* circle = t.module<SceneManager>().getTransferLayoutBaseVo(1001, 41);
    ASSERT_NE(circle, nullptr);
    for (const FindVo& vo : ear.finds) {
        EXPECT_EQ(vo.type, FindConst::FIND_TYPE::Find_Transfer);
        EXPECT_EQ(vo.sceneTid, 1001);
        EXPECT_EQ(vo.thingId, circle->getId()) << "the point given, the circle still named";
        EXPECT_TRUE(vo.useTransfer);
    }
    EXPECT_EQ(ear.finds[0].targetPos, (engine::Vector3{5, 0, 6}));
    EXPECT_TRUE(ear.finds[0].needAlert);
    EXPECT_EQ(ear.finds[1].targetPos, (engine::Vector3{10.5, 0, -20}));
    EXPECT_FALSE(ear.finds[1].needAlert);
    // A scene without a default circle is told as an inactive one.
    map().flyMap(1002, true);
    EXPECT_EQ(ear.finds.size(), 2u);
    EXPECT_EQ(toastsNow(), std::vector<std::string>{LanguageUtil::getLanguage(60134)});
}

TEST_F(FlyMapTest, AMapLinkOutsideTheMapConfigurationOrWithABadPointSendsNothing) {
    // Both circles are activated first, so an inactive circle cannot be the reason that nothing is
    // sent.
    t.module<TransferManager>().setActivedTransfer(41);
    t.module<TransferManager>().setActivedTransfer(43);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        int64_t scene;
        std::optional<engine::Vector3> pos;
        const char* warning;
    };
    for (const Case& c : {Case{3003, std::nullopt, "outside the map configuration"},
                          Case{1001, engine::Vector3{nan, 0, 3}, "with a bad point"},
                          Case{1001, engine::Vector3{1, 0, inf}, "with a bad point"}}) {
        // Cleared for each case, as the second and third expect the same warning and the earlier
        // one would satisfy the later check.
        t.log().clear();
        map().flyMap(c.scene, true, c.pos);
        EXPECT_TRUE(ear.finds.empty()) << c.scene;
        EXPECT_TRUE(t.log().contains(c.warning)) << c.scene;
    }
    EXPECT_TRUE(toastsNow().empty());
    // The same scene with a finite point goes through, which ties the two refusals above to the
    // point itself.
    map().flyMap(1001, true, engine::Vector3{1, 0, 2});
    ASSERT_EQ(ear.finds.size(), 1u);
    EXPECT_EQ(ear.finds[0].targetPos, (engine::Vector3{1, 0, 2}));
}

// No areas exist until the configuration is parsed. The second parse still leaves two, so the
// table is replaced and not appended to. An unknown id gives null.
TEST_F(FlyMapTest, TheWorldAreasAreReadAtEveryParse) {
    EXPECT_TRUE(map().getWorldData().empty());
    map().parseSceneMapConfig();
    ASSERT_EQ(map().getWorldData().size(), 2u);
    const MiniMapWorldVo* town = map().getWorldDataById(1);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->getName(), "主城");
    EXPECT_TRUE(town->getHasMap());
    EXPECT_EQ(town->getMapId(), 1001);
    const MiniMapWorldVo* sea = map().getWorldDataById(2);
    ASSERT_NE(sea, nullptr);
    EXPECT_FALSE(sea->getHasMap());
    EXPECT_EQ(sea->getOpenLv(), 60);
    EXPECT_EQ(sea->getShowLv(), 50);
    EXPECT_EQ(sea->getZhuanshengLv(), 2);
    EXPECT_EQ(sea->getFuncId(), 1100);
    EXPECT_EQ(map().getWorldDataById(3), nullptr);
    map().parseSceneMapConfig();
    EXPECT_EQ(map().getWorldData().size(), 2u);
}

} // namespace
