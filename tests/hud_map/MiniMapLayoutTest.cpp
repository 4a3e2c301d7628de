/*
 * Tests how a scene's layout file becomes map markers: first as lists in MiniMapManager, then as
 * widgets on the map page, then as tabs and rows of the map window. The fixtures build on each
 * other: the first registers layout and name data, the second adds a role, enters scene 3422 and
 * opens the window, the third reaches into its tabs and rows. Taps run through the client fixture,
 * and results are read from widgets, managers and listeners that record events. The window is
 * already open when a derived test starts, so a test needing another faction, scene or path
 * request opens it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/common/Lifetime.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "game/findPath/FindPathEvents.h"
#include "game/miniMap/MiniMapEvents.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneInfoSceneView.h"
#include "game/miniMap/view/MiniMapSceneView.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "hud_map/HudMapSupport.h"
#include "game/scene/SceneManager.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Picture.h"
#include "game/findPath/FindPathManager.h"
#include "game/scene/PathFinder.h"
#include "game/scene/TransferManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"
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
// Both scenes have a row here, so scene 101 ends up without markers for want of a layout, not
// because the map configuration doesn't know it.
const char* kMapConfig = R"(return {
    [101] = { name = "新手村", type = 1 },
    [3422] = { name = "落日荒原", type = 1 },
})";

// The layout leaves its names empty, so the labels the tests expect come from the base data
// registered here, matched by portal, transfer, NPC and monster id. Spawn points carry no kind of
// their own either: the monster type of their group id decides whether they are listed as Boss or
// Monster.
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
        // The same object is changed and added again, so 502 keeps the Boss type and level 40 set
        // for 501.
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
    // A missing list and an empty one both come back as an empty vector here; a test that has to
    // tell them apart asks getSmallBtnDataList itself.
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
    // Exits and circles are looked up by their key in the layout, here 30, while tid holds the
    // transfer id 41. Bosses and NPCs further down are looked up by their base id instead, such as
    // 501 and 7001. The map's posY is the world's z: worldPos {700, 0, 800} gives 700 and 800.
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
    // The NPC is listed although its layout entry has isExported = 0; the flag that hides exit 6
    // does not hide NPCs.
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
    // Asking for a list that does not exist returns null and logs the number of the kind, which is
    // 3 for Kind::Exit.
    EXPECT_TRUE(t.log().contains("此类型没有配数据 cusBigType = 3"));
    EXPECT_TRUE(map().getBigTypeListByMapId(2002).empty());
    // A second parse keeps the player's switches and the lists as they are.
    map().setBigTypeIsShow(Kind::Boss, false);
    map().parseSceneMapConfig();
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Boss), false);
    // Two is the count after one parse; a second build that appended to the lists would give four.
    EXPECT_EQ(labels(Kind::Exit).size(), 2u);
}

} // namespace

namespace {

// Turns a request into one comparable string, for example "3422 501 meet" for a fight in scene
// 3422 against monster 501. A request without a value becomes "nil", so it still shows up in the
// recorded lines.
std::string fightText(const std::optional<AutoFightVo>& vo) {
    return vo ? std::to_string(vo->sceneTid) + " " + std::to_string(vo->monsterTid.single()) +
                    (vo->isMeetFight ? " meet" : "")
              : "nil";
}

// Fight and walk requests go into the same list in the order they arrive. Comparing the whole list
// with a single fight line therefore also proves that no walk was asked for.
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

// Opens the map window on scene 3422 for a role of faction 1. The order matters: the role and the
// scene must exist before the open event, because an empty scene id leaves the window to show the
// scene the role is in. The role stands at (310, 410), the spawn point of boss 502 and ten units
// on each axis from boss 501.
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
    // Looks the window up at each call, so after closing and reopening a test gets the page of the
    // current window. The result is null while no such window is open, which is why tests assert
    // it first.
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
    // Markers are created for kinds that are switched off too and are merely hidden. The NPC
    // marker is hidden as well, since its kind has no switch value at all.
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

namespace {

// What a row or a marker asked the path finder for.
struct FindEar : Lifetime {
    std::vector<FindVo> finds;
    void on(const FindVo& vo) { finds.push_back(vo); }
};

// Adds a second listener that keeps the complete walk requests. The inherited ear still hears the
// same event, so each walk also leaves a "FIND" line there.
struct MapWindowTest : MapMarkersTest {
    MapWindowTest() { t.bus().addEventListener<&FindEar::on>(Event::FIND_ELEMENT, &finds); }
    MiniMapSceneView* window() { return dynamic_cast<MiniMapSceneView*>(t.ui().getOpenedUI("MiniMapSceneView")); }
    // Tabs are named after the number of their kind, so the exits tab, kind 3, is "typeItem3".
    engine::Widget::Ptr tab(Kind kind) {
        return window()->getWidget("typeArea")->getChildByName("typeItem" + std::to_string(int(kind)));
    }
    // Reads the labels from the window's data, independent of which grid cells exist; row()
    // returns the actual cell to tap.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const auto& vo : window()->getNowShowPointDataList()) {
            out.push_back(vo.label);
        }
        return out;
    }
    engine::Widget::Ptr row(size_t index) {
        return window()->getWidget<engine::GridView>("gvPoint")->getCell(index);
    }
    std::shared_ptr<engine::CheckBox> showSwitch() { return window()->getWidget<engine::CheckBox>("cbIsShow"); }
    FindEar finds;
};

TEST_F(MapWindowTest, TheTabsOpenOnTheScenesDefaultListTheirMarkersAndShowTheirSwitches) {
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getNowSelectType(), Kind::Exit) << "a field scene opens on the exits";
    struct Case {
        Kind kind;
        bool switchShown;
        bool switchOn;
        std::vector<std::string> rows;
    };
    // The other faction's circle is left out of the exit rows.
    for (const Case& c : {Case{Kind::Exit, true, true, {"北门"}}, Case{Kind::Npc, false, false, {"村长"}},
                          Case{Kind::Monster, true, false, {"野狼"}}, Case{Kind::Boss, true, true, {"火魔", "石魔"}}}) {
        // The window opens with the exits selected, and tapping a selected tab would fold the
        // list, so the first case must not tap.
        if (window()->getNowSelectType() != c.kind) {
            t.tap(*tab(c.kind));
        }
        EXPECT_EQ(window()->getNowSelectType(), c.kind);
        EXPECT_EQ(rows(), c.rows) << int(c.kind);
        EXPECT_EQ(showSwitch()->isVisible(), c.switchShown) << int(c.kind);
        if (c.switchShown) {
            EXPECT_EQ(showSwitch()->isSelected(), c.switchOn) << int(c.kind);
        }
        for (Kind k : MiniMapConsts::getBigBtnList()) {
            EXPECT_EQ(tab(k)->getChildByName("imgSelect")->isVisible(), k == c.kind);
        }
        // Gives the list area 0.3 seconds of client time to open; the fold at the end of the test
        // gets the same time.
        t.advance(0.3);
        EXPECT_TRUE(window()->getWidget("pointListArea")->isVisible());
    }
    EXPECT_EQ(map().getSmallBtnDataList(3422, Kind::Exit)->size(), 2u) << "the model keeps every circle";
    // The selected tab again folds the list.
    t.tap(*tab(Kind::Boss));
    EXPECT_FALSE(window()->getNowSelectType().has_value());
    t.advance(0.3);
    EXPECT_FALSE(window()->getWidget("pointListArea")->isVisible());
}

TEST_F(MapWindowTest, UncheckingTheBossSwitchHidesTheBossMarkersAtOnce) {
    ASSERT_NE(window(), nullptr);
    t.tap(*tab(Kind::Boss));
    t.advance(0.3);
    t.tap(*showSwitch());
    EXPECT_EQ(map().getBigTypeIsShow(Kind::Boss), false);
    for (const auto& marker : *page()->getMarkerList(Kind::Boss)) {
        EXPECT_FALSE(marker->isVisible());
    }
    // The switch affects the markers on the picture alone; the rows of both bosses stay listed.
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(MapWindowTest, RowsWalkToTheirMarkersAndABossRowFightsIt) {
    ASSERT_NE(window(), nullptr);
    t.advance(0.3);
    ASSERT_NE(row(0), nullptr);
    t.tap(*row(0));
    ASSERT_EQ(finds.finds.size(), 1u);
    // A reference into the recorded vector, which a further walk request could invalidate by
    // making it grow. All checks on it come before the next tap for that reason.
    const FindVo& exit = finds.finds[0];
    EXPECT_EQ(exit.type, FindConst::FIND_TYPE::Find_Exit);
    // The request names the exit by its layout key 5, not by its portal id 31.
    EXPECT_EQ(exit.thingId, 5);
    EXPECT_EQ(exit.targetPos, (engine::Vector3{100, 0, 200}));
    EXPECT_EQ(exit.sceneTid, 3422);
    EXPECT_FALSE(exit.useTransfer);
    EXPECT_EQ(map().getFindTargetPoint(), (engine::Vector2{100, 200}));
    t.tap(*tab(Kind::Boss));
    t.advance(0.3);
    t.tap(*row(0));
    // The last line is compared because the exit tap before it has already left a "FIND" line. Row
    // 0 is boss 502, whose export order 1 puts it ahead of 501 with order 2.
    EXPECT_EQ(ear.lines.back(), "3422 502 meet");
    EXPECT_EQ(finds.finds.size(), 1u) << "a boss row asks no walk";
}

TEST_F(MapWindowTest, AGreyTabOnlyTellsAndADefaultTabWithoutMarkersFallsBackToNone) {
    ASSERT_NE(window(), nullptr);
    // Scene 101 has no layout: every tab is grey, the exits default finds no list.
    t.module<SceneManager>().addSceneConfigData({101, "新手村", {}});
    // The window is still open on scene 3422, so the event has to switch it over to scene 101 and
    // drop the exits selection.
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{101});
    EXPECT_FALSE(window()->getNowSelectType().has_value());
    for (Kind k : MiniMapConsts::getBigBtnList()) {
        EXPECT_TRUE(tab(k)->isGrey());
    }
    t.advance(0.3);
    // Takes out the toasts collected so far, so that the comparison below sees just the one raised
    // by the grey tab.
    t.toasts();
    t.tap(*tab(Kind::Npc));
    EXPECT_FALSE(window()->getNowSelectType().has_value());
    t.advance(0.1);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(10209)});
}

TEST_F(MapWindowTest, ARowsMarkShowsWhilePathFindingGoesToItsMarker) {
    ASSERT_NE(window(), nullptr);
    t.advance(0.3);
    ASSERT_NE(row(0), nullptr);
    // The mark is fetched once and checked through the start and the end of the path finding, so
    // the row must be updated in place, without rebuilding its cells.
    auto mark = row(0)->getChildByName("imgSelect");
    EXPECT_FALSE(mark->isVisible());
    // The role stands on a walkable grid: the exit at (100, 200) is reached along a path.
    t.tap(*row(0));
    ASSERT_TRUE(t.module<FindPathManager>().getIsAutoFindPath());
    EXPECT_TRUE(mark->isVisible());
    t.module<FindPathManager>().cancelAutoPath();
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(MapWindowTest, AnOwnCircleNotYetActivatedIsGreyUntilItIsActivated) {
    // Of faction 2 now, the circle is the player's own; on a scene twice as deep as its
    // picture, the circle at world z 800 lies inside the picture.
    t.module<RoleManager>().getRoleBaseVo().setCamp(2);
    SceneBaseVo deep = plainScene();
    // With the depth doubled, z 800 lands at picture y 720 - 800 / 2 = 320; in the plain scene it
    // would be 720 - 800 = -80, above the picture.
    deep.endPos = {1280, 1440};
    enterScene(t, deep);
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{});
    ASSERT_NE(window(), nullptr);
    t.advance(0.3);
    const auto& exits = *page()->getMarkerList(Kind::Exit);
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_TRUE(exits[0]->isGrey()) << "the circle";
    EXPECT_FALSE(exits[1]->isGrey()) << "the exit";
    ASSERT_EQ(rows(), (std::vector<std::string>{"传送阵", "北门"}));
    EXPECT_TRUE(row(0)->getChildByName("imgType")->isGrey());
    EXPECT_FALSE(row(1)->getChildByName("imgType")->isGrey());
    // Activating the circle must reach both the marker and the row of the open window, as neither
    // is rebuilt by the test before the checks.
    t.module<TransferManager>().setActivedTransfer(41);
    EXPECT_FALSE(exits[0]->isGrey());
    EXPECT_FALSE(row(0)->getChildByName("imgType")->isGrey());
    // Its marker asks for the circle by its layout entry, through the transfer.
    t.tap(*exits[0]);
    ASSERT_EQ(finds.finds.size(), 1u);
    EXPECT_EQ(finds.finds[0].type, FindConst::FIND_TYPE::Find_Transfer);
    EXPECT_EQ(finds.finds[0].thingId, 30);
    EXPECT_TRUE(finds.finds[0].useTransfer);
}

TEST_F(MapWindowTest, TheTargetMarkStandsOnAVisibleMarkerAndOnThePointOnceItsKindIsOff) {
    ASSERT_NE(window(), nullptr);
    auto item = page()->getWidget("imgTargetItem");
    auto point = page()->getWidget("imgTargetPoint");
    t.tap(*row(0));
    ASSERT_TRUE(t.module<FindPathManager>().getIsAutoFindPath());
    EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(point->isVisible());
    EXPECT_EQ(item->getPosition(), page()->getShowPosByRealPos(100, 200));
    map().setBigTypeIsShow(Kind::Exit, false);
    // The kind is switched off while the path is running, and the same row is tapped again so that
    // the target is marked under the new switch state. The exit's marker is hidden by then, so the
    // plain point takes over.
    t.tap(*row(0));
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(point->isVisible());
}

TEST_F(MapWindowTest, QuestIconsStandAtTheirPointsOnTheirOwnSceneOnly) {
    ASSERT_NE(window(), nullptr);
    auto& tasks = t.module<TaskManager>();
    struct Case {
        int64_t id;
        TaskConst::TaskState state;
        int64_t scene;
    };
    for (const Case& c : {Case{1, TaskConst::TaskState::Revice, 3422}, Case{2, TaskConst::TaskState::Finish, 3422},
                          Case{3, TaskConst::TaskState::Fail, 3422}, Case{4, TaskConst::TaskState::Revice, 2002}}) {
        tasks.setTask(TaskVo(c.id, c.state));
        // The points lie at x = 50 times the id, so quest 1 is expected at world (50, 100) and
        // quest 2 at (100, 100).
        tasks.setSceneInfo(c.id, {c.scene, 50.0 * c.id, 100});
    }
    tasks.setTask(TaskVo(5));
    // The event carries an empty list and icons still appear, so the page reads the quests from
    // TaskManager and takes the event merely as a signal.
    t.bus().dispatchEvent(Event::TASK_LIST_CHANGE, std::vector<TaskVo>{});
    // A reference to the page's own map, so the checks after the update see the new icons without
    // fetching it again.
    const auto& icons = page()->getTaskIcons();
    ASSERT_EQ(icons.size(), 2u) << "a failed quest has no icon, another scene's and a pointless quest none";
    EXPECT_EQ(icons.at(1)->getPosition(), page()->getShowPosByRealPos(50, 100));
    auto picture = std::dynamic_pointer_cast<engine::Picture>(icons.at(2));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture(), *TaskConst::TaskIconCfg(TaskConst::TaskState::Finish));
    EXPECT_EQ(picture->getParent(), page()->getWidget("livethingArea").get());
    // A handed-in quest loses its icon at the next change; its widget is reused.
    const engine::Widget::Ptr kept = icons.at(1);
    tasks.removeTask(1);
    tasks.removeTask(2);
    tasks.setTask(TaskVo(6));
    tasks.setSceneInfo(6, {3422, 10, 10});
    t.bus().dispatchEvent(Event::TASK_UPDATE, TaskVo(6));
    ASSERT_EQ(icons.size(), 1u);
    // Quests 1 and 2 both free a widget, and the one from quest 1 goes to quest 6. As kept still
    // owns it, equal pointers mean real reuse.
    EXPECT_EQ(icons.at(6), kept);
}

TEST_F(MapWindowTest, APendingQuestPathIsDrawnEverySixthPointAndStaysAfterTheRedraw) {
    // The window opened at the fixture's start; it is opened again after the request.
    t.ui().close("MiniMapSceneView");
    auto& tasks = t.module<TaskManager>();
    // From the role's cell along x: one path point per cell.
    t.module<SceneManager>().getRole()->setPosition({25, 0, 25});
    struct Case {
        int cells;
        size_t dots;
    };
    // 13 points: 1, 7, 13 and the last again; 12 points: 1 and 7.
    for (const Case& c : {Case{12, 4}, Case{11, 2}}) {
        // Cells are 50 units wide and the role stands in the middle of one, so 12 cells along the
        // target is x = 25 + 50 * 12 = 625, again the middle of a cell.
        tasks.setSceneInfo(9, {3422, 25.0 + 50.0 * c.cells, 25});
        const size_t points = t.module<PathFinder>().findPath({25, 0, 25}, {25.0 + 50.0 * c.cells, 0, 25}, 0).size();
        // Fixes the path length first: the expected dots are worked out from 13 and 12 points and
        // would mean nothing for a path of another length.
        ASSERT_EQ(points, static_cast<size_t>(c.cells + 1));
        // The quest request is sent while the window is closed and waits in the manager until the
        // open event that follows. Opening uses it up, so getTaskInfo is empty afterwards while
        // the dots remain on the page.
        t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW_TASK, TaskVo(9));
        t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{});
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->getFindPointList().size(), c.dots) << points;
        EXPECT_FALSE(map().getTaskInfo().has_value());
        t.ui().close("MiniMapSceneView");
    }
}

} // namespace

namespace {

// Compares listener counts before opening and after closing, so a registration left behind by the
// window or its page shows as a difference. The fixture's window is closed first because it would
// otherwise be part of the baseline. The second closing goes through the button, as a player would
// do it.
TEST_F(MapWindowTest, ClosingTheWindowRemovesEveryListenerOfItAndItsPage) {
    t.ui().close("MiniMapSceneView");
    auto counts = [this] {
        return std::vector<size_t>{t.module<TransferManager>().listenerCount(),
                                   t.module<FindPathManager>().listenerCount(), map().listenerCount()};
    };
    const std::vector<size_t> before = counts();
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{});
    ASSERT_NE(window(), nullptr);
    // The window and its page hear the circles, the path and the map model.
    const std::vector<size_t> open = counts();
    // The window and its page each add one listener for the circles, which makes exactly two.
    EXPECT_EQ(open[0], before[0] + 2);
    EXPECT_GT(open[1], before[1]);
    EXPECT_GT(open[2], before[2]);
    t.tap(*window()->getWidget("btnClose"));
    EXPECT_EQ(counts(), before);
}

} // namespace
