#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/common/Lifetime.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "game/autoFight/AutoFightEvents.h"
#include "game/findPath/FindPathEvents.h"
#include "game/miniMap/MiniMapEvents.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneInfoSceneView.h"
#include "game/miniMap/view/MiniMapSceneView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "hud_map/HudMapSupport.h"
#include "game/scene/SceneManager.h"
#include "support/client/ClientFixture.h"

namespace {

using Kind = MiniMapConsts::BigButtonType;

// Scene 3422 places a shown and a hidden exit, three shown spawn points, an NPC and a transfer
// circle of faction 2; scene 101 has no layout file.
const char* kLayout = R"(return {
    sceneId = 3422,
    exits = {
        [5] = { name = "", shape = 0, worldPos = {100, 0, 200}, width = 100, height = 100, portalID = 31, isExported = 1 },
        [6] = { name = "", shape = 0, worldPos = {150, 0, 250}, width = 100, height = 100, portalID = 32, isExported = 0 },
    },
    always_npc_area = {
        [10] = { name = "", worldPos = {300, 0, 400}, npcGroupID = 501, isExported = 1, exportOrder = 2 },
        [11] = { name = "", worldPos = {310, 0, 410}, npcGroupID = 502, isExported = 1, exportOrder = 1 },
        [12] = { name = "", worldPos = {320, 0, 420}, npcGroupID = 503, isExported = 1, exportOrder = 0 },
        [13] = { name = "", worldPos = {330, 0, 430}, npcGroupID = 503, isExported = 0, exportOrder = 0 },
    },
    npcBornAttrs = {},
    npc = { [20] = { id = 7001, worldPos = {500, 0, 600}, pathId = 0, isExported = 0 } },
    transfers = {
        [30] = { name = "", campID = 2, shape = 0, worldPos = {700, 0, 800}, width = 300, height = 300, transferID = 41, isExported = 1 },
    },
})";
const char* kMapConfig = R"(return {
    [101] = { name = "新手村", type = 1 },
    [3422] = { name = "落日荒原", type = 1 },
})";

struct MiniMapLayoutTest : ::testing::Test {
    MiniMapLayoutTest()
        : t(FixtureOptions{.files = {{"config/maps/3422.tbl", kLayout}, {"config/map_config.tbl", kMapConfig}}},
            Start::NoWindows) {
        auto& scene = t.module<SceneManager>();
        scene.addExitBaseData({31, "北门"});
        scene.addExitBaseData({32, "南门"});
        scene.addTransferBaseData({41, "传送阵"});
        scene.addNpcBaseVo({7001, "村长"});
        MonsterBaseVo boss;
        boss.tid = 501;
        boss.name = "石魔";
        boss.monsterType = LivethingConst::MonsterType::Boss;
        boss.level = 40;
        scene.addMonsterBaseData(boss);
        boss.tid = 502;
        boss.name = "火魔";
        scene.addMonsterBaseData(boss);
        MonsterBaseVo wolf;
        wolf.tid = 503;
        wolf.name = "野狼";
        wolf.level = 12;
        scene.addMonsterBaseData(wolf);
    }
    MiniMapManager& map() { return t.module<MiniMapManager>(); }
    std::vector<std::string> labels(Kind kind) {
        std::vector<std::string> out;
        if (const auto* list = map().getSmallBtnDataList(3422, kind)) {
            for (const auto& vo : *list) {
                out.push_back(vo.label);
            }
        }
        return out;
    }

    ClientFixture t;
};

TEST_F(MiniMapLayoutTest, EveryScenesMarkersAreBuiltFromItsLayout) {
    map().parseSceneMapConfig();
    EXPECT_EQ(map().getBigTypeListByMapId(3422), (std::vector<Kind>{Kind::Npc, Kind::Monster, Kind::Exit, Kind::Boss}));
    // The transfer circle is listed with the exits; the hidden exit is not.
    EXPECT_EQ(labels(Kind::Exit), (std::vector<std::string>{"传送阵", "北门"}));
    const MiniMapSceneThingVo* circle = map().getSmallBtnData(3422, Kind::Exit, 30);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->type, Kind::Transfer);
    EXPECT_EQ(circle->tid, 41);
    EXPECT_EQ(circle->campId, 2);
    EXPECT_EQ(circle->posX, 700);
    EXPECT_EQ(circle->posY, 800);
    // Spawn points of boss monsters are bosses, by export order.
    EXPECT_EQ(labels(Kind::Boss), (std::vector<std::string>{"火魔", "石魔"}));
    EXPECT_EQ(labels(Kind::Monster), (std::vector<std::string>{"野狼"}));
    EXPECT_EQ(map().getSmallBtnData(3422, Kind::Boss, 501)->lv, 40);
    EXPECT_EQ(labels(Kind::Npc), (std::vector<std::string>{"村长"}));
    EXPECT_EQ(map().getSmallBtnData(3422, Kind::Npc, 7001)->posX, 500);
    // The default switches; transfer circles follow the exits; NPCs have none.
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Transfer), true);
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Monster), false);
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Boss), true);
    EXPECT_FALSE(map().getBigTypeIsShow(Kind::Npc).has_value());
}

TEST_F(MiniMapLayoutTest, AScenesWithoutALayoutHasNoKindsAndAParsedSceneIsNeverBuiltAgain) {
    map().parseSceneMapConfig();
    EXPECT_TRUE(map().getBigTypeListByMapId(101).empty());
    EXPECT_EQ(map().getSmallBtnDataList(101, Kind::Exit), nullptr);
    EXPECT_TRUE(t.log().contains("此类型没有配数据 cusBigType = 3"));
    EXPECT_TRUE(map().getBigTypeListByMapId(2002).empty());
    // A second parse keeps the player's switches and the lists as they are.
    map().setBigTypeIsShow(Kind::Boss, false);
    map().parseSceneMapConfig();
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Boss), false);
    EXPECT_EQ(labels(Kind::Exit).size(), 2u);
}

} // namespace

namespace {

std::string fightText(const std::optional<AutoFightVo>& vo) {
    return vo ? std::to_string(vo->sceneTid) + " " + std::to_string(vo->monsterTid.single()) +
                    (vo->isMeetFight ? " meet" : "")
              : "nil";
}

struct FightEar : Lifetime {
    std::vector<std::string> lines;
    void on(const std::optional<AutoFightVo>& vo, const std::optional<bool>&) { lines.push_back(fightText(vo)); }
    void onFind(const FindVo&) { lines.emplace_back("FIND"); }
};

// A scene whose picture is its world: picture (x, 720 - z) for world (x, z).
SceneBaseVo plainScene() {
    SceneBaseVo s = fieldScene(3422);
    s.name = "落日荒原";
    s.endPos = {1280, 720};
    s.miniEndPos = {1280, 720};
    return s;
}

struct MapMarkersTest : MiniMapLayoutTest {
    MapMarkersTest() {
        auto& roles = t.module<RoleManager>();
        roles.getRoleBaseVo().setID(1);
        roles.getRoleBaseVo().setCamp(1);
        t.module<SceneManager>()
            .addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()))
            .setPosition({310, 0, 410});
        enterScene(t, plainScene());
        t.bus().addEventListener<&FightEar::on>(Event::START_AUTO_FIGHT, &ear);
        t.bus().addEventListener<&FightEar::onFind>(Event::FIND_ELEMENT, &ear);
        t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{});
    }
    MiniMapSceneInfoSceneView* page() {
        auto* w = dynamic_cast<MiniMapSceneView*>(t.ui().getOpenedUI("MiniMapSceneView"));
        return w ? w->getMap() : nullptr;
    }
    size_t count(Kind kind) {
        const auto* list = page()->getMarkerList(kind);
        return list ? list->size() : 0;
    }
    FightEar ear;
};

TEST_F(MapMarkersTest, MarkersFollowTheirSwitchesAndAnotherFactionsCircleIsNotDrawn) {
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(count(Kind::Exit), 1u) << "the faction 2 circle is left out";
    EXPECT_EQ(count(Kind::Boss), 2u);
    EXPECT_TRUE((*page()->getMarkerList(Kind::Boss))[0]->isVisible());
    EXPECT_FALSE((*page()->getMarkerList(Kind::Monster))[0]->isVisible());
    EXPECT_FALSE((*page()->getMarkerList(Kind::Npc))[0]->isVisible());
    auto label =
        std::dynamic_pointer_cast<engine::Label>((*page()->getMarkerList(Kind::Boss))[0]->getChildByName("btnLab"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText(), "火魔");
    t.module<MiniMapManager>().setBigTypeIsShow(Kind::Boss, false);
    EXPECT_FALSE((*page()->getMarkerList(Kind::Boss))[0]->isVisible());
    // A second switch of the scene reuses the pooled markers.
    const engine::Widget::Ptr first = (*page()->getMarkerList(Kind::Boss))[0];
    page()->setMapId(3422);
    page()->setMapId(3422);
    const auto& bosses = *page()->getMarkerList(Kind::Boss);
    EXPECT_NE(std::find(bosses.begin(), bosses.end(), first), bosses.end());
}

TEST_F(MapMarkersTest, ABossMarkerStartsAutoBattleOnly) {
    ASSERT_NE(page(), nullptr);
    // The two bosses overlap; the later drawn one takes the tap.
    const engine::Widget::Ptr boss = (*page()->getMarkerList(Kind::Boss))[1];
    t.tap(*boss);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"3422 501 meet"}));
    // The boss stands where the role does: the nearness toast, the request all the same.
    EXPECT_FALSE(t.toasts().empty());
}

} // namespace
