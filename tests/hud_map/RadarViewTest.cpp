/*
 * Runs a whole client and checks what the HUD's mini-map and the scene map window draw and send.
 * Entering a scene opens the radar, whose page projects the player's world x and z onto the map
 * picture and scrolls after the arrow. Taps and bus events change MiniMapManager, which holds the
 * shown scene, the walk target, the task and the effect markers, and the pages follow it. A scene
 * has to be entered before the radar's widgets are looked up, and time has to advance before a
 * moved or turned player shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/debug/model/DebugManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/view/sub/RadarView.h"
#include "game/miniMap/MiniMapEvents.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneInfoRadarView.h"
#include "game/miniMap/view/MiniMapSceneInfoSceneView.h"
#include "game/miniMap/view/MiniMapSceneView.h"
#include "game/task/TaskEvents.h"
#include "core/common/Lifetime.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"
#include "hud_map/HudMapSupport.h"
#include "support/client/ClientFixture.h"

namespace {

// Starts with player 1 in the middle of x 76800..89600 and z 77175..88946, at (83200, 83060.5),
// facing +z. The other fixtures build on this, so their first arrow position and scroll offset are
// known too.
struct RadarViewTest : ::testing::Test {
    RadarViewTest() : t(Start::NoWindows) {
        t.advance(1.0);
        auto& roles = t.module<RoleManager>();
        roles.getRoleBaseVo().setID(1);
        // The Livething is built over RoleManager's own vo, so both describe one player. The
        // fixture keeps only a raw pointer to it, valid while SceneManager holds the thing.
        role = &t.module<SceneManager>().addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()));
        role->setPosition({(76800 + 89600) / 2.0, 0, (77175 + 88946) / 2.0});
        role->setDirection({0, 0, 1});
    }
    void enter(const SceneBaseVo& scene) { enterScene(t, scene); }
    RadarView* radar() { return dynamic_cast<RadarView*>(t.ui().getOpenedUI("RadarView")); }
    // Looked up afresh on each call, since reopening the radar brings another page; null while the
    // radar is closed. Don't keep the result across reopen().
    MiniMapSceneInfoRadarView* page() { return radar() ? radar()->getMap() : nullptr; }
    // Needs an open radar and an existing label: neither lookup is checked for null.
    std::string text(const char* name) { return radar()->getWidget<engine::Label>(name)->getText(); }
    // Closes and opens the radar under the main UI's view without entering a scene again, so that
    // a test can change state the view takes up on opening, such as the GM flag.
    void reopen() {
        t.ui().close("RadarView");
        t.ui().open("RadarView", t.module<MainUIController>().getView());
        t.frames(1);
    }

    ClientFixture t;
    Livething* role = nullptr;
};

TEST_F(RadarViewTest, ThePageLiesOverTheMapAreaUnderTheFrameAndFollowsThePlayer) {
    enter(scene3422());
    ASSERT_NE(radar(), nullptr);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(text("labMapName"), "落日荒原");
    EXPECT_EQ(page()->getNowMapId(), 3422);
    // One order below the frame, so the frame covers the rim of the map.
    EXPECT_EQ(page()->getOrder(), radar()->getWidget("radarArea")->getOrder() - 1);
    auto area = page()->getWidget<engine::ScrollView>("showArea");
    EXPECT_EQ(area->getPosition(), (engine::Vector2{765, 95}));
    // The layout shrinks the map to half: the area covers twice the placeholder in map units.
    EXPECT_DOUBLE_EQ(page()->getAreaWidth(), 240);
    EXPECT_EQ(area->getDirection(), engine::ScrollView::Direction::None);
    EXPECT_FALSE(area->isBounceEnabled());
    EXPECT_FALSE(page()->getWidget("livethingArea")->isVisible());
    auto arrow = page()->getWidget("imgPlayerPos");
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getPosition(), (engine::Vector2{629.5, 360}));
    // Half of the 240 units lies on each side of the arrow: 629.5 - 120 = 509.5, expected as 510,
    // and 360 - 120 = 240.
    EXPECT_EQ(area->getScrollOffset(), (engine::Vector2{510, 240}));
    // The arrow turns with the facing; the view holds at the map's edge.
    struct Case {
        engine::Vector3 facing;
        double rotation;
    };
    // The angle runs from +z towards +x, as atan2(x, z) in degrees gives it: x = 1, z = 0 yields
    // 90, and x = -1 yields -90.
    for (const Case& c : {Case{{1, 0, 0}, 90}, Case{{-1, 0, 0}, -90}, Case{{0, 0, 1}, 0}}) {
        role->setDirection(c.facing);
        t.advance(0.06);
        EXPECT_NEAR(arrow->getRotation(), c.rotation, 1e-9);
    }
    role->setPosition({76800, 0, 77175});
    t.advance(0.06);
    // The smallest world z lands at the largest map y, so z runs against the picture's y axis.
    EXPECT_EQ(arrow->getPosition(), (engine::Vector2{238, 720}));
    // Sideways the view still centres: 238 - 120 = 118. Downwards 720 - 120 = 600 would pass the
    // end of the map, so the offset stops at 720 - 240 = 480.
    EXPECT_EQ(area->getScrollOffset(), (engine::Vector2{118, 480}));
}

TEST_F(RadarViewTest, CoordinatesShowOnlyForGmAndRoundDown) {
    enter(scene3422());
    // The negative value tells rounding down from cutting off the fraction: -2.1 must show as -3,
    // where a cut would give -2.
    role->setPosition({12.7, 5.2, -2.1});
    t.advance(0.5);
    EXPECT_FALSE(radar()->getWidget("labMapPos")->isVisible());
    // After five refresh periods the text is still empty, so for an ordinary player the label is
    // not just hidden but never filled.
    EXPECT_EQ(text("labMapPos"), "");
    t.module<DebugManager>().isGm = true;
    reopen();
    EXPECT_TRUE(radar()->getWidget("labMapPos")->isVisible());
    EXPECT_EQ(text("labMapPos"), "（12, 5, -3）");
    // Refreshed every 0.1 s.
    role->setPosition({100.5, 0, 7});
    t.advance(0.11);
    EXPECT_EQ(text("labMapPos"), "（100, 0, 7）");
    // A tap hides them, a second shows them.
    auto pos = radar()->getWidget("labMapPos");
    t.tap(*pos);
    // The tap changes the opacity and not the visibility, which leaves the label able to receive
    // the second tap.
    EXPECT_EQ(pos->getOpacity(), 0);
    t.tap(*pos);
    EXPECT_EQ(pos->getOpacity(), 1);
    // Leaving the scene stops the refresh until the next scene.
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(radar()->hasPosTimer());
}

TEST_F(RadarViewTest, ATapOnTheMapOrTheNameAsksForTheSceneMap) {
    enter(scene3422());
    BusRecorder bus(t.bus(), Event::OPEN_SCENE_MAP_VIEW);
    t.tap(*radar()->getWidget("mapArea"));
    // The first tap has opened the scene map window; closing it lets the second tap start from the
    // radar alone.
    t.ui().close("MiniMapSceneView");
    t.tap(*radar()->getWidget("labMapName"));
    // "nil" stands for an empty scene id, which the scene map takes as the current scene.
    EXPECT_EQ(bus.only("OPEN_SCENE_MAP_VIEW"),
              (std::vector<std::string>{"OPEN_SCENE_MAP_VIEW nil", "OPEN_SCENE_MAP_VIEW nil"}));
}

TEST_F(RadarViewTest, ANewSceneChangesMapAndNameWithoutReopeningAndAReopenMakesAFreshPage) {
    enter(scene3422());
    MiniMapSceneInfoRadarView* first = page();
    SceneBaseVo other = scene3422();
    other.tid = 101;
    other.name = "新手村";
    other.resid = "101";
    enter(other);
    // The same page object takes the new map, so a pointer held across a scene change stays good;
    // only a reopen replaces it.
    EXPECT_EQ(page(), first);
    EXPECT_EQ(page()->getNowMapId(), 101);
    EXPECT_EQ(text("labMapName"), "新手村");
    EXPECT_EQ(page()->getWidget<engine::Picture>("imgMap")->getTexture(), "image/miniMap/scene/101.jpg");
    reopen();
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->isActived());
    EXPECT_EQ(page()->getNowMapId(), 101);
    EXPECT_EQ(page()->getParent(), radar());
}

TEST_F(RadarViewTest, ASceneWithoutAMappedAreaDrawsNoArrow) {
    SceneBaseVo flat = scene3422();
    // With equal start and end x the mapped area has no width, so a world x has nothing to be
    // scaled by and no arrow position can be derived.
    flat.endPos.x = flat.startPos.x;
    enter(flat);
    t.advance(0.2);
    EXPECT_FALSE(page()->getWidget("imgPlayerPos")->isVisible());
    size_t warnings = 0;
    for (const auto& line : t.log().lines) {
        warnings += line.text.find("mini-map of scene without a mapped area") != std::string::npos ? 1 : 0;
    }
    // The 0.2 s span more than three of the 0.06 s waits that suffice for an arrow update
    // elsewhere, yet the warning must appear once and not with each update.
    EXPECT_EQ(warnings, 1u);
}

} // namespace

namespace {

struct RadarPathTest : RadarViewTest {
    // A walk along x from a cell centre: the path has one point per cell.
    void walk(int cells) {
        FindVo vo;
        vo.sceneTid = 3422;
        // A cell is 50 units long: six cells from x 76825 end at 77125, again a cell centre, and
        // the path then has seven points, start and target included.
        vo.targetPos = kStart + engine::Vector3{50.0 * cells, 0, 0};
        t.bus().dispatchEvent(Event::FIND_ELEMENT, vo);
    }
    // Both coordinates lie 25 past a multiple of 50, which is the middle of a cell.
    static constexpr engine::Vector3 kStart{76825, 0, 77225};
};

TEST_F(RadarPathTest, DotsStandAtEveryThirdPointAndTheLastAndGoAsTheWalkEnds) {
    role->setPosition(kStart);
    enter(scene3422());
    struct Case {
        int points;
        size_t dots;
    };
    // The number of dots does not simply grow with the path: 5 points give 3 dots, 6 give 2 and 7
    // give 4. The three lengths cover each remainder of a division by three.
    for (const Case& c : {Case{7, 4}, Case{6, 2}, Case{5, 3}}) {
        walk(c.points - 1);
        ASSERT_EQ(t.module<FindPathManager>().getFindPathPoints().size(), static_cast<size_t>(c.points));
        EXPECT_EQ(page()->getFindPointList().size(), c.dots) << c.points;
        auto mark = page()->getWidget("imgTargetPoint");
        EXPECT_TRUE(mark->isVisible());
        const engine::Vector2 target = page()->getShowPosByRealPos(kStart.x + 50.0 * (c.points - 1), kStart.z);
        EXPECT_EQ(mark->getPosition(), target);
        // The longest walk is 300 units, and five seconds are enough to finish it. Reaching the
        // target must clear both the dots and the mark.
        t.advance(5.0);
        EXPECT_TRUE(page()->getFindPointList().empty());
        EXPECT_FALSE(mark->isVisible());
        // The role now stands at the last target. Without this step the next walk would begin
        // there and its path would have a different number of points.
        role->setPosition(kStart);
    }
}

} // namespace

// Writes the scene id and the target's x and z, rounded to whole units, and leaves y out; "
// transfer" is added only when the flag is set. A target of (76825.4, 0, 77225) in scene 3422
// reads "3422 76825,77225".
std::string busText(const BusRecorder&, const FindVo& vo) {
    return std::to_string(vo.sceneTid) + " " + std::to_string(static_cast<int64_t>(std::lround(vo.targetPos.x))) + "," +
           std::to_string(static_cast<int64_t>(std::lround(vo.targetPos.z))) + (vo.useTransfer ? " transfer" : "");
}

namespace {

struct ScenePageTest : RadarViewTest {
    // The scene map window's page, on the current scene.
    MiniMapSceneInfoSceneView* open() {
        t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{3422});
        auto* window = dynamic_cast<MiniMapSceneView*>(t.ui().getOpenedUI("MiniMapSceneView"));
        return window ? window->getMap() : nullptr;
    }
};

TEST_F(ScenePageTest, ATapWalksToTheTappedPointAndTheRadarsPageSendsNothing) {
    enter(scene3422());
    BusRecorder bus(t.bus(), Event::FIND_ELEMENT);
    // A tap on the radar's map opens the scene map and walks nowhere.
    t.tap(*page()->getWidget("showArea"));
    EXPECT_TRUE(bus.lines.empty());
    EXPECT_TRUE(t.ui().isOpened("MiniMapSceneView"));
    MiniMapSceneInfoSceneView* scenePage = open();
    ASSERT_NE(scenePage, nullptr);
    const engine::Vector2 screen{400, 300};
    // The expected target goes through the page's own conversions, from screen to touch area to
    // world, so it holds for whatever part of the map is in view. The y of the resulting Vector2
    // is the world z.
    const engine::Vector2 local = scenePage->getWidget("touchArea")->convertFromScreen(screen);
    const engine::Vector2 world = scenePage->getRealPosByShowPos(local.x, local.y);
    t.tap(screen.x, screen.y);
    FindVo want;
    want.sceneTid = 3422;
    want.targetPos = {world.x, 0, world.y};
    want.useTransfer = false;
    // Both sides are formatted by busText, so the targets have to agree to the whole unit and the
    // request must not ask for a transfer.
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"FIND_ELEMENT " + busText(bus, want)}));
    EXPECT_EQ(t.module<MiniMapManager>().getFindTargetPoint(), world);
}

TEST_F(ScenePageTest, ADragStopsTheFollowUntilTheSceneIsSetAgain) {
    enter(scene3422());
    MiniMapSceneInfoSceneView* scenePage = open();
    ASSERT_NE(scenePage, nullptr);
    auto area = scenePage->getWidget<engine::ScrollView>("showArea");
    const engine::Vector2 followed = area->getScrollOffset();
    t.engine().input().touchBegan(1, 400, 300);
    // The last two arguments give the same movement as a delta: 300 - 400 = -100 and 250 - 300 =
    // -50.
    t.engine().input().touchMoved(1, 300, 250, -100, -50);
    t.engine().input().touchEnded(1, 300, 250);
    EXPECT_FALSE(scenePage->isFollowingPlayer());
    // A drag is no tap: nobody walks.
    EXPECT_FALSE(t.module<FindPathManager>().getIsAutoFindPath());
    const engine::Vector2 dragged = area->getScrollOffset();
    EXPECT_NE(dragged, followed);
    // Were the page still following, an update in this time would pull the view back to the
    // player.
    t.advance(0.2);
    EXPECT_EQ(area->getScrollOffset(), dragged);
    // Setting the id already shown is enough to resume following. The player has not moved, so the
    // offset returns to its value before the drag.
    scenePage->setMapId(3422);
    EXPECT_TRUE(scenePage->isFollowingPlayer());
    EXPECT_EQ(area->getScrollOffset(), followed);
}

} // namespace

namespace {

struct SceneWindowTest : RadarViewTest {
    MiniMapSceneView* window() { return dynamic_cast<MiniMapSceneView*>(t.ui().getOpenedUI("MiniMapSceneView")); }
    std::string name() { return window()->getWidget<engine::Label>("labName")->getText(); }
};

TEST_F(SceneWindowTest, TheRadarOpensTheCurrentSceneAndAnotherSceneHidesTheArrow) {
    enter(scene3422());
    t.tap(*radar()->getWidget("mapArea"));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(t.module<MiniMapManager>().getNowMapTid(), 3422);
    EXPECT_EQ(name(), "落日荒原");
    ASSERT_NE(window()->getMap(), nullptr);
    EXPECT_EQ(window()->getMap()->getNowMapId(), 3422);
    EXPECT_TRUE(window()->getMap()->getWidget("imgPlayerPos")->isVisible());
    // Scene 2002 is not entered here, so the window can take its name only from the config data
    // added first.
    t.module<SceneManager>().addSceneConfigData({2002, "雪原", {}});
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{2002});
    EXPECT_EQ(name(), "雪原");
    EXPECT_FALSE(window()->getIsShowCurMap());
    EXPECT_FALSE(window()->getMap()->getWidget("imgPlayerPos")->isVisible());
}

TEST_F(SceneWindowTest, AfterASceneChangeAWindowOnTheOldSceneFollowsAndOneOnAThirdSceneStays) {
    enter(scene3422());
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{});
    SceneBaseVo next = scene3422();
    next.tid = 101;
    next.name = "新手村";
    enter(next);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getMap()->getNowMapId(), 101);
    EXPECT_EQ(name(), "新手村");
    t.module<SceneManager>().addSceneConfigData({2002, "雪原", {}});
    // The window now shows neither the scene being left, 101, nor the one about to be entered, so
    // the change must not touch it.
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{2002});
    enter(scene3422());
    EXPECT_EQ(window()->getMap()->getNowMapId(), 2002);
    EXPECT_EQ(name(), "雪原");
}

TEST_F(SceneWindowTest, TheWorldMapIsAskedForAndTaskEventsReachTheModel) {
    enter(scene3422());
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{});
    t.tap(*window()->getWidget("btnJumpWorld"));
    // The scene map gives way to the world map, which no window shows yet: its open is logged.
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(t.log().contains("MiniMapWorldView"));
    // The jump to the world map closed the window, so it is opened again for the task events and
    // the close button below.
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{});
    struct Ear : Lifetime {
        int icons = 0;
        void on() { ++icons; }
    } ear;
    // This listens on the manager itself and not on the bus: each of the two task events below
    // goes in on the bus and comes out as one icon update.
    t.module<MiniMapManager>().addEventListener<&Ear::on>(MiniMapManager::LocalEvent::UPDATE_TASK_ICON, &ear);
    t.bus().dispatchEvent(Event::TASK_UPDATE, TaskVo(7));
    t.bus().dispatchEvent(Event::TASK_LIST_CHANGE, std::vector<TaskVo>{});
    EXPECT_EQ(ear.icons, 2);
    t.bus().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW_TASK, TaskVo(9));
    ASSERT_TRUE(t.module<MiniMapManager>().getTaskInfo().has_value());
    // The task carried by the event stays in the manager, where it can be read after the dispatch.
    EXPECT_EQ(t.module<MiniMapManager>().getTaskInfo()->getTaskId(), 9);
    t.tap(*window()->getWidget("btnClose"));
    EXPECT_EQ(window(), nullptr);
}

} // namespace

namespace {

TEST_F(RadarViewTest, EffectMarkersOfTheShownSceneAreDrawnSmallOnTheRadar) {
    enter(scene3422());
    auto& map = t.module<MiniMapManager>();
    const engine::Vector2 where{(76800 + 89600) / 2.0, (77175 + 88946) / 2.0};
    map.showEffectPoint(3422, where, "2023", MiniMapConsts::EffectPointType::Effect);
    map.showEffectPoint(3422, {76800, 77175}, "miniMap.guide.png", MiniMapConsts::EffectPointType::Picture);
    ASSERT_EQ(page()->getEffectWidgets().size(), 1u);
    const auto& effect = page()->getEffectWidgets()[0];
    EXPECT_EQ(effect->getParent(), page()->getWidget("imgMap").get());
    // The marker uses the same projection as the arrow: the middle of the mapped area is again
    // (629.5, 360). As a child of the map picture it moves along when the view scrolls.
    EXPECT_EQ(effect->getPosition(), (engine::Vector2{629.5, 360}));
    // 0.3 of their size on an area drawn at half scale.
    EXPECT_DOUBLE_EQ(effect->getScale().x, 0.6);
    ASSERT_EQ(page()->getEffectPictures().size(), 1u);
    EXPECT_EQ(page()->getEffectPictures()[0]->getPosition(), (engine::Vector2{238, 720}));
    // Another scene's markers leave the page alone.
    map.showEffectPoint(2002, where, "2023", MiniMapConsts::EffectPointType::Effect);
    // The count covers both kinds, one effect and one picture.
    EXPECT_EQ(page()->effectPointCount(), 2u);
    EXPECT_EQ(page()->getEffectWidgets()[0], effect);
    // A marker is found by scene and position, so the picture at the corner stays and the count
    // drops from 2 to 1.
    map.hideEffectPoint(3422, where);
    EXPECT_EQ(page()->effectPointCount(), 1u);
    EXPECT_TRUE(page()->getEffectWidgets().empty());
}

} // namespace

namespace {

// Scene 3422 is a time-dreamland dungeon.
const char* kDreamlandDup = R"(return {
    [8001] = { name = "时光幻境", type = 8, type_sub = 0, label = 1, group_id = 8, scene_id = 3422, is_multi = 0, daily_enter = 0, reset_gold = {}, daily_pass = 0, countdown = 0, min_lv = 1, max_lv = 999, ticket_info = {}, camp = 0 },
})";

// Creates its own client instead of using RadarViewTest, because the dungeon table must be handed
// over when the client is constructed. The table's scene_id of 3422 is what ties the entered scene
// to the dungeon.
TEST(RadarDreamlandTest, ATapInTheTimeDreamlandOpensItsWindowInsteadOfTheSceneMap) {
    ClientFixture t(FixtureOptions{.files = {{"config/dup_config.tbl", kDreamlandDup}}}, Start::NoWindows);
    t.advance(1.0);
    auto& roles = t.module<RoleManager>();
    roles.getRoleBaseVo().setID(1);
    t.module<SceneManager>().addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()));
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::TimeDreamlandDup, true);
    enterScene(t, scene3422());
    auto* radar = dynamic_cast<RadarView*>(t.ui().getOpenedUI("RadarView"));
    ASSERT_NE(radar, nullptr);
    BusRecorder bus(t.bus(), Event::OPEN_SCENE_MAP_VIEW, Event::DUP_TIME_DREAMLAND_VIEW);
    t.tap(*radar->getWidget("mapArea"));
    t.tap(*radar->getWidget("labMapName"));
    EXPECT_EQ(bus.only("OPEN_SCENE_MAP_VIEW"), std::vector<std::string>{});
    // One request for each tap: the map and the name are both redirected.
    EXPECT_EQ(bus.only("DUP_TIME_DREAMLAND_VIEW").size(), 2u);
}

} // namespace
