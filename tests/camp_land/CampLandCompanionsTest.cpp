/*
 * Drives the windows around the territory map: the mini map, the main-city window, the profit
 * frame with its item grid, and the chat strip. A shared fixture loads a guide table, opens the
 * territory feature and hangs a recorder on both the land manager and the global bus. A test then
 * acts through manager events, parse methods or taps, and reads the result from the window or the
 * recorder. The per-window fixtures add an opener and lookups of their own. The base SetUp runs
 * first, so the recorder is already listening when a window opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/common/Lifetime.h"
#include "core/common/UserStorage.h"
#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campLand/CampLandController.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandMapMainCityView.h"
#include "game/campLand/view/CampLandMiniMapView.h"
#include "game/campLand/view/profit/CampLandAllProfitView.h"
#include "game/campLand/view/profit/CampLandMainProfitView.h"
#include "game/chat/ChatEvents.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/mainui/view/CampLandChatView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/PropsGrid.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "engine/ui/ListView.h"
#include "game/campHall/model/vo/CampStepVo.h"

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
namespace MC = CampLandMapConst;
using E = CampLandManager::LocalEvent;
using GridPos = MC::GridPos;
namespace Step = GuideConst::GuideStep;

// The territory-map guide with six steps, under its provisional id.
FixtureOptions landGuide() {
    // The steps are all alike, since the tests tell them apart by step id alone.
    const std::string step = "{ taskword = 1, open_module = 0, item_id = {} }";
    std::string steps;
    for (int i = 0; i < 6; ++i) {
        // The comma goes before every entry but the first, so the list has no stray separator at
        // either end.
        steps += (i ? ", " : "") + step;
    }
    // The key is built from the constant, so a new guide id moves the table entry along with it.
    return {.files = {{"config/guide.tbl", "return { [" + std::to_string(GuideConst::GuideType::CampLandMap) +
                                               "] = { id = 0, open_mode = 2, guide_step = { " + steps + " } } }"}}};
}

// What the territory's windows tell the map and the tutorial.
struct Heard : Lifetime {
    // Handlers append or count and nothing is reset, so an expectation covers everything heard
    // since SetUp.
    std::vector<engine::Vector2> centres;
    std::vector<CampLandManager::AdjustStation> jumps;
    int masks = 0;
    int chats = 0;
    std::vector<int64_t> steps;
    std::vector<int> details;
    void onCentre(const engine::Vector2& p) { centres.push_back(p); }
    void onJump(const CampLandManager::AdjustStation& a) { jumps.push_back(a); }
    void onMask() { ++masks; }
    void onChat(const OpenChatArgs&) { ++chats; }
    // The three optional flags belong to the event's signature and are dropped; only the step id
    // is kept.
    void onStep(const int64_t& step, const std::optional<bool>&, const std::optional<bool>&,
                const std::optional<bool>&) {
        steps.push_back(step);
    }
    void onDetail(const int& type) { details.push_back(type); }
};

struct CampLandCompanions : CampWire {
    CampLandCompanions() : CampWire(landGuide()) {}
    Heard heard;
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForceLand, true);
        // Two dispatchers are involved: the manager's own events go through the manager, the guide
        // and chat events through the global bus. A listener on the wrong one would hear nothing.
        CampLandManager& m = land();
        m.addEventListener<&Heard::onCentre>(E::MINI_CENTER_POSITION_CHANGE, &heard);
        m.addEventListener<&Heard::onJump>(E::ADJUST_STATION_POSITION, &heard);
        m.addEventListener<&Heard::onDetail>(E::OPEN_PROFIT_DETAILS_VIEW, &heard);
        t.bus().addEventListener<&Heard::onMask>(Event::FORCE_GUIDE_MASK_CLICK, &heard);
        t.bus().addEventListener<&Heard::onChat>(Event::OPEN_CHAT_VIEW, &heard);
        t.bus().addEventListener<&Heard::onStep>(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, &heard);
        wire.settle();
    }
    CampLandManager& land() { return t.module<CampLandManager>(); }
    GuideManager& guide() { return t.module<GuideManager>(); }
    // ASSERT_EQ leaves only this helper when it fails; the calling test is marked as failed but
    // runs on. Setting a step here adds nothing to heard.steps, so that list holds just what a
    // window reports.
    void guideAt(int64_t tid, int64_t step) {
        guide().setCurrentGuideTid(tid);
        guide().setCurrentGuideStepId(step, true);
        ASSERT_EQ(guide().getCurrentGuideStepId(), step);
    }
    // Hands the ids straight to the manager's parser without a packet. The list carries no owner
    // for the stations.
    void taken(const std::vector<int64_t>& ids) { land().parseMiniStationMsg(ids); }
};

// ---- mini map ----

struct CampLandCompanionsMiniMap : CampLandCompanions {
    // Borrowed from the UI. A test that closes and reopens the window must assign it again.
    CampLandMiniMapView* view = nullptr;
    void SetUp() override {
        CampLandCompanions::SetUp();
        view = t.ui().open<CampLandMiniMapView>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the view
        // without a check.
        ASSERT_NE(view, nullptr);
    }
    // The lookup result is dereferenced unchecked, so the name must exist in the layout.
    engine::Widget& w(const std::string& name) { return *view->getWidget(name); }
    void centre(GridPos p) {
        // The map position is taken from the odd row of the pair: y 100000 becomes 100001 and
        // 100001 stays. The event still carries the tile as given. A tile without a map position
        // is sent with the zero vector.
        const auto pos = land().getMapPosition(p.x, p.y | 1).value_or(engine::Vector2{});
        land().dispatchEvent(E::CENTER_POSITION_CHANGE, p, pos);
    }
    // Sends a tile and a map position that need not belong together, so scrolling can be checked
    // at exact points.
    void centreAt(GridPos p, engine::Vector2 mapPos) { land().dispatchEvent(E::CENTER_POSITION_CHANGE, p, mapPos); }
    // The stations whose icon tile lies in the window around the centre.
    std::set<int64_t> expectedAround(GridPos c) {
        // The window comes from the view itself and its borders count as inside. This checks which
        // markers are placed, while the size of the window has its own test below.
        const auto rect = view->formatRectPosition(c);
        std::set<int64_t> ids;
        for (const auto& [id, vo] : land().getAllStations()) {
            const GridPos s = vo->getSubPostion();
            if (s.x >= rect.up.x && s.x <= rect.bottom.x && s.y >= rect.up.y && s.y <= rect.bottom.y) {
                ids.insert(id);
            }
        }
        return ids;
    }
    // Looks for a marker on the icon tile of each station. A marker on any other tile goes unseen
    // here, which is why some tests check livingCount as well.
    std::set<int64_t> marked() {
        std::set<int64_t> ids;
        for (const auto& [id, vo] : land().getAllStations()) {
            const GridPos s = vo->getSubPostion();
            if (auto marker = view->getLivingStationItem(s.x, s.y)) {
                EXPECT_TRUE(marker->isVisible());
                ids.insert(id);
            }
        }
        return ids;
    }
    std::string pictureOf(int64_t stationId) {
        // The station must be known to the manager. One without a marker gives an empty name, so
        // the comparison fails instead of the test crashing.
        const GridPos s = land().getStationVo(stationId)->getSubPostion();
        auto marker = view->getLivingStationItem(s.x, s.y);
        return marker ? marker->getTexture() : "";
    }
};

TEST_F(CampLandCompanionsMiniMap, TheScaleWindowAndCameraFollowFromThePictureAndScreen) {
    // The scale is map units per picture unit: 5120 over 574, about 8.92.
    EXPECT_NEAR(view->getMapScale(), 5120.0 / 574, 1e-9);
    const auto rect = view->formatRectPosition({100000, 100001});
    // With the centre tile and inclusive borders the window covers 91 columns and 157 rows.
    EXPECT_EQ(100000 - rect.up.x, 45);
    EXPECT_EQ(rect.bottom.x - 100000, 45);
    EXPECT_EQ(100001 - rect.up.y, 78);
    EXPECT_EQ(rect.bottom.y - 100001, 78);
    // The camera frame is the screen divided by the scale: 1280 / 8.92 gives 143.5 and 720 / 8.92
    // gives about 80.72, which the tolerance of 0.05 accepts.
    EXPECT_NEAR(view->getCameraWidth(), 143.5, 0.05);
    EXPECT_NEAR(view->getCameraHeight(), 80.7, 0.05);
    EXPECT_NEAR(w("imgCamera").getSize().width, view->getCameraWidth(), 1e-9);
    // Small mode on opening.
    EXPECT_TRUE(view->isSample());
    EXPECT_TRUE(w("btnOpen").isVisible());
    EXPECT_FALSE(w("btnExit").isVisible());
    EXPECT_FALSE(w("imgCamera").isVisible());
    EXPECT_EQ(w("wtMap").getSize(), (engine::Size{216, 148}));
    // The background is 10 larger than the clipping window in both directions.
    EXPECT_EQ(w("imgBg").getSize(), (engine::Size{226, 158}));
}

TEST_F(CampLandCompanionsMiniMap, EachCentreChangeLeavesExactlyTheMarkersOfTheNewWindow) {
    // The first change places markers and takes none back.
    const GridPos first{99930, 100001};
    centre(first);
    // The right border lies at 99930 + 45 = 99975, the very column of these three stations, so
    // this also proves that the border is inclusive.
    ASSERT_EQ(expectedAround(first).size(), 3u);
    EXPECT_EQ(marked(), expectedAround(first));
    EXPECT_EQ(view->cacheCount(), 0u);
    // One tile left: the column of those three leaves the window.
    centre({99929, 100001});
    EXPECT_TRUE(marked().empty());
    // The border has moved to 99974. The three markers are kept in the pool rather than destroyed,
    // and the next step draws on them.
    EXPECT_EQ(view->livingCount(), 0u);
    EXPECT_EQ(view->cacheCount(), 3u);
    // Further right: the pooled markers come back first, two more are cloned.
    const GridPos right{99936, 100001};
    centre(right);
    // The border is now 99981, which takes in two stations more than the first window did.
    ASSERT_EQ(expectedAround(right).size(), 5u);
    EXPECT_EQ(marked(), expectedAround(right));
    EXPECT_EQ(view->cacheCount(), 0u);
    // Every area of a placed station is asked for once.
    const auto asked = wire.sentOf<L::CS_CAMP_LAND_MINI_LIST>();
    std::vector<int64_t> areas;
    for (const auto& m : asked) {
        areas.push_back(m.area_id());
    }
    // Sorted because the order of the requests does not matter. Comparing the whole list still
    // catches a repeated area after three centre changes.
    std::sort(areas.begin(), areas.end());
    EXPECT_EQ(areas, (std::vector<int64_t>{101, 102}));
    // A marker sits at its tile's map position over the scale.
    const GridPos s = land().getStationVo(14001)->getSubPostion();
    // The position is dereferenced unchecked: a placed station's icon tile has to have one.
    const auto pos = *land().getMapPosition(s.x, s.y);
    EXPECT_NEAR(view->getLivingStationItem(s.x, s.y)->getPositionX(), pos.x / view->getMapScale(), 1e-9);
    EXPECT_NEAR(view->getLivingStationItem(s.x, s.y)->getPositionY(), pos.y / view->getMapScale(), 1e-9);
}

// The tile stays the same in every case and only the map position changes, so the scrolling is
// shown to follow the position alone.
TEST_F(CampLandCompanionsMiniMap, ThePictureScrollsWithinItsWindowInTheSmallMode) {
    auto& pic = w("imgMapBg");
    const double scale = view->getMapScale();
    struct Case {
        engine::Vector2 mapPos;
        engine::Vector2 origin;
    };
    // The picture's origin moves so that the map point lands in the middle of the 216 by 148
    // window, then is held at the picture's edges. The centre 2560 is 287 on the picture, giving
    // -(287 - 108) = -179 and -(287 - 74) = -213. The far corner stops at -358 and -426, where the
    // picture's edge meets the window's.
    const std::vector<Case> cases{
        {{0, 0}, {0, 0}},
        {{2560, 2560}, {-(2560 / scale - 108), -(2560 / scale - 74)}},
        {{5120, 5120}, {-(574 - 216), -(574 - 148)}},
    };
    for (const Case& c : cases) {
        centreAt({100000, 100001}, c.mapPos);
        EXPECT_NEAR(pic.getPositionX(), c.origin.x, 1e-9) << c.mapPos.x;
        EXPECT_NEAR(pic.getPositionY(), c.origin.y, 1e-9) << c.mapPos.y;
    }
}

TEST_F(CampLandCompanionsMiniMap, ExpandedTheCameraMovesAloneAndStaysOnThePicture) {
    const GridPos c{99930, 100001};
    centre(c);
    // Taken before expanding, as the set that must survive every move in the large mode.
    const auto before = marked();
    t.tap(w("btnOpen"));
    EXPECT_FALSE(view->isSample());
    EXPECT_EQ(w("imgMapBg").getPosition(), (engine::Vector2{0, 0}));
    EXPECT_TRUE(w("imgCamera").isVisible());
    EXPECT_TRUE(w("btnExit").isVisible());
    EXPECT_EQ(w("wtMap").getSize(), (engine::Size{574, 574}));
    const double scale = view->getMapScale();
    // The camera is placed by its middle, so half its size is the nearest it may come to an edge.
    const double hw = view->getCameraWidth() / 2;
    const double hh = view->getCameraHeight() / 2;
    struct Case {
        engine::Vector2 mapPos;
        engine::Vector2 camera;
    };
    // The camera's middle is held between 71.75 and 502.25 across and between about 40.36 and
    // 533.64 down. Inside that range it is simply the map position over the scale, so 2560 gives
    // 287.
    const std::vector<Case> cases{
        {{2560, 2560}, {2560 / scale, 2560 / scale}},
        {{0, 0}, {hw, hh}},
        {{5120, 5120}, {574 - hw, 574 - hh}},
        {{5120, 0}, {574 - hw, hh}},
    };
    for (const Case& k : cases) {
        // Around column 99800 the window ends at 99845, short of the three markers at 99975, so a
        // refresh in the large mode would show up as a changed set.
        centreAt({99800, 100001}, k.mapPos);
        EXPECT_NEAR(w("imgCamera").getPositionX(), k.camera.x, 1e-9);
        EXPECT_NEAR(w("imgCamera").getPositionY(), k.camera.y, 1e-9);
        // The markers stay those of the last small-mode window.
        EXPECT_EQ(marked(), before);
    }
    // Shrinking refreshes the markers around the last centre.
    centre({99936, 100001});
    // The new centre arrived while the map was large. The view therefore has to remember it even
    // though the markers stand still.
    t.tap(w("btnExit"));
    EXPECT_TRUE(view->isSample());
    EXPECT_EQ(marked(), expectedAround({99936, 100001}));
    EXPECT_FALSE(w("imgCamera").isVisible());
}

TEST_F(CampLandCompanionsMiniMap, ATouchExpandsTheSmallMapAndMovesTheMainMapFromTheLargeOne) {
    centre({100000, 100001});
    auto& window = w("wtMap");
    // Converting from the widget's own coordinates keeps the tap inside the window wherever the
    // layout puts it.
    const auto inside = window.convertToScreen({100, 60});
    t.tap(inside.x, inside.y);
    EXPECT_FALSE(view->isSample());
    // The tap that expands the map is used up by that and must not move the main map too.
    EXPECT_TRUE(heard.centres.empty());

    const auto corner = w("imgMapBg").convertToScreen({0, 0});
    t.tap(corner.x + 120, corner.y + 300);
    ASSERT_EQ(heard.centres.size(), 1u);
    // The tap offset is in screen units: dividing by the UI scale gives picture units, multiplying
    // by the map scale gives map units. At a UI scale of 1 the tap at 120, 300 asks for about
    // 1070.4, 2676.0.
    const double k = view->getMapScale() / t.ctx().game().getUIScale();
    EXPECT_NEAR(heard.centres[0].x, k * 120, 1e-6);
    EXPECT_NEAR(heard.centres[0].y, k * 300, 1e-6);
}

TEST_F(CampLandCompanionsMiniMap, MarkersShowOwnForeignAndUntakenStations) {
    // Makes faction 1 the player's own, so 14001 belongs to the player's side and 24001 to
    // another.
    info(1, 3);
    taken({14001, 24001});
    centre({99990, 100001});
    struct Case {
        int64_t station;
        const char* picture;
    };
    // A taken station shows camp0 when it is the player's and camp1 when it is foreign. An untaken
    // one shows camp2 on either side, as 14002 and 24002 do.
    for (const Case& c : std::vector<Case>{{14001, "campLandMiniMap.camp0.png"},
                                           {24001, "campLandMiniMap.camp1.png"},
                                           {14002, "campLandMiniMap.camp2.png"},
                                           {24002, "campLandMiniMap.camp2.png"}}) {
        EXPECT_EQ(pictureOf(c.station), c.picture) << c.station;
    }
    // A reply naming a station with a marker recolours it at once; one without a marker is skipped.
    taken({24002, 34001});
    EXPECT_EQ(pictureOf(24002), "campLandMiniMap.camp1.png");
}

// The pictures match those of the test above although info() is never called: setOwnCamp in SetUp
// does not supply that record, and faction 1 is the fallback.
TEST_F(CampLandCompanionsMiniMap, WithoutTheFactionRecordFactionOneCountsAsOwn) {
    taken({14001, 24001});
    centre({99990, 100001});
    EXPECT_EQ(pictureOf(14001), "campLandMiniMap.camp0.png");
    EXPECT_EQ(pictureOf(24001), "campLandMiniMap.camp1.png");
}

TEST_F(CampLandCompanionsMiniMap, ClosingPoolsEveryMarkerAndForgetsTheCentre) {
    centre({99936, 100001});
    t.ui().close(CampLandMiniMapView::kModuleName);
    // The closed window stays cached, so the old pointer can still be read. The five markers in
    // use all have to reach the pool.
    EXPECT_EQ(view->livingCount(), 0u);
    EXPECT_EQ(view->cacheCount(), 5u);
    view = t.ui().open<CampLandMiniMapView>();
    // Nothing is shown until the map reports its centre.
    EXPECT_EQ(view->livingCount(), 0u);
    // A centre without an icon tile nearby places nothing and breaks nothing.
    centre({99000, 99001});
    EXPECT_EQ(view->livingCount(), 0u);
}


// A mini-map layout whose picture has no size keeps the starting scale instead of dividing by 0.
struct CampLandCompanionsFlatMiniMap : CampWire {
    // Built on CampWire directly because the shared fixture passes fixed options, while this one
    // has to replace the mini map's layout. Only imgMapBg is 0 by 0; the widgets around it keep
    // real sizes.
    CampLandCompanionsFlatMiniMap()
        : CampWire(FixtureOptions{
              .files = {{"ui/campland/campLandMiniMap.ui",
                         R"({"name": "campLandMiniMap", "size": [1280, 720], "children": [
                              {"name": "imgBg", "kind": "Picture", "size": [226, 158]},
                              {"name": "wtMap", "size": [216, 148], "children": [
                                {"name": "imgMapBg", "kind": "Picture", "size": [0, 0], "touchable": true,
                                 "children": [
                                  {"name": "imgStation", "kind": "Picture", "size": [8, 8]},
                                  {"name": "imgCamera", "kind": "Picture", "size": [8, 8]}]}]},
                              {"name": "btnOpen", "kind": "Button", "size": [40, 40]},
                              {"name": "btnExit", "kind": "Button", "size": [40, 40]}]})"}}}) {}
};

TEST_F(CampLandCompanionsFlatMiniMap, KeepsTheStartingScaleAndWarnsOnce) {
    auto* view = t.ui().open<CampLandMiniMapView>();
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(view->getMapScale(), 5);
    // A scale or cell size made by dividing by the picture's size would be infinite or not a
    // number here.
    EXPECT_TRUE(std::isfinite(view->getGridMapWidth()));
    // The camera then follows from the starting scale: 1280 / 5 = 256.
    EXPECT_DOUBLE_EQ(view->getCameraWidth(), 1280 / 5.0);
    // Counts afresh in the whole log on each call, so the two checks below compare totals and not
    // increments.
    auto warned = [&] {
        return std::count_if(t.log().lines.begin(), t.log().lines.end(), [](const auto& l) {
            return l.text.find("the picture has no size") != std::string::npos;
        });
    };
    EXPECT_EQ(warned(), 1);
    // Reopening the cached window does not warn again; a centre change still works.
    t.ui().close(CampLandMiniMapView::kModuleName);
    view = t.ui().open<CampLandMiniMapView>();
    // The window is then the ten extra cells alone: five each side.
    const auto rect = view->formatRectPosition({99975, 100021});
    EXPECT_EQ(rect.up, (GridPos{99970, 100016}));
    // The centre is a station's own icon tile. The window from 99970 to 99980 and from 100016 to
    // 100026 holds that station alone, hence the single marker.
    t.module<CampLandManager>().dispatchEvent(CampLandManager::LocalEvent::CENTER_POSITION_CHANGE,
                                              GridPos{99975, 100021}, engine::Vector2{2560, 2560});
    EXPECT_EQ(view->livingCount(), 1u);
    EXPECT_NE(view->getLivingStationItem(99975, 100021), nullptr);
    EXPECT_EQ(warned(), 1);
}

// ---- main city ----

struct CampLandCompanionsMainCity : CampLandCompanions {
    CampLandMapMainCityView* view = nullptr;
    // The stored key is the highlight's name followed by the role id, which is 7001 in this
    // fixture.
    const std::string key = "MainCityGuide7001";
    // Opens the window through the manager's event, as the game does, so the controller's part is
    // covered as well. The cast gives null when nothing was opened. ASSERT_NE then leaves only
    // this helper, not the test.
    void open() {
        land().dispatchEvent(E::OPEN_MAP_STATION_VIEW);
        view = dynamic_cast<CampLandMapMainCityView*>(t.ui().getOpenedUI(CampLandMapMainCityView::kModuleName));
        ASSERT_NE(view, nullptr);
    }
    // Each pair is a station id and its progress. The 9 is the stamina carried by the reply, kept
    // different from the 7 that one test sets on the manager.
    void recommend(std::vector<std::pair<int64_t, int64_t>> list) {
        land().parseStateionRecommend(9, 20, std::move(list));
    }
    engine::Widget& w(const std::string& name) { return *view->getWidget(name); }
    // The slot must already hold an item, since a slot that was never filled is null.
    std::shared_ptr<engine::Widget> fight(size_t slot) { return view->getItems()[slot]->seekByName("btnFight"); }
    std::string text(const std::shared_ptr<engine::Widget>& item, const std::string& name) {
        return item->seek<engine::Label>(name)->getText();
    }
    std::optional<std::string> stored() { return t.ctx().game().userStorage().getValueStr(key); }
};

TEST_F(CampLandCompanionsMainCity, ActivationAsksForTheInfoAndShowsWhatIsHeld) {
    // Set before opening and different from the 9 in the reply, so the label shows which of the
    // two is used.
    land().setPhysical(7);
    open();
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_ATK_RECOMMEND>(), 1u);
    // Before the info has come the right-hand side keeps the layout's texts.
    EXPECT_EQ(dynamic_cast<engine::Label&>(w("labStation2")).getText(), "0");
    EXPECT_EQ(dynamic_cast<engine::Label&>(w("labStation1")).getText(), "0");
    recommend({});
    // The current stamina, not the one the info carries; the cost of the current rank.
    EXPECT_EQ(dynamic_cast<engine::Label&>(w("labStation2")).getText(), "7");
    // The expected cost is read from the rank table, so a changed table does not break the test.
    const CampStepVo* rank = t.module<CampHallManager>().getStepCfgInfo(0);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label&>(w("labStation3")).getText(), std::to_string(rank->getCastPhysical()));
    // An empty list shows only the empty notice.
    EXPECT_TRUE(w("wtNone").isVisible());
    EXPECT_FALSE(w("wtStation").isVisible());
    EXPECT_EQ(view->getItems()[0], nullptr);
    // With no button to highlight, the once-only mark stays unwritten and the highlight is still
    // due when stations arrive.
    EXPECT_FALSE(stored().has_value());
}

TEST_F(CampLandCompanionsMainCity, FiveStationsShowTheFirstFourOneStepApart) {
    open();
    recommend({{14001, 1}, {14002, 2}, {13001, 3}, {12001, 4}, {12002, 5}});
    EXPECT_FALSE(w("wtNone").isVisible());
    EXPECT_TRUE(w("wtStation").isVisible());
    const auto& tmpl = w("wtStationItem");
    // The names follow the order of the list sent, not the order of the ids. The fifth station,
    // 12002, has no slot.
    const std::vector<std::string> names{"亚特兰大营地", "北原据点", "东谷据点", "西林据点"};
    for (size_t slot = 0; slot < 4; ++slot) {
        const auto& item = view->getItems()[slot];
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        // Slots are spaced by the template's height plus 5, so slot index 2 is offset by two
        // heights plus 10.
        EXPECT_DOUBLE_EQ(item->getPositionY(), tmpl.getPositionY() + double(slot) * (tmpl.getSize().height + 5));
        EXPECT_EQ(text(item, "labName"), names[slot]);
    }
    // A shorter list hides the slots it does not fill; the items are reused.
    const auto first = view->getItems()[0];
    recommend({{24001, 1}});
    EXPECT_EQ(view->getItems()[0], first);
    EXPECT_EQ(text(first, "labName"), "风暴营地");
    EXPECT_FALSE(view->getItems()[1]->isVisible());
}

TEST_F(CampLandCompanionsMainCity, AFullProgressFillsTheBar) {
    open();
    // Read from the station itself, so the two ends of the range are hit whatever the table says.
    const int64_t max = land().getStationVo(14001)->getMaxValue();
    recommend({{14001, max}, {14002, 0}});
    EXPECT_DOUBLE_EQ(view->getItems()[0]->seek<engine::ProgressBar>("pbValue")->getPercent(), 100);
    // The label shows the raw progress against the maximum, while the bar shows the percentage.
    EXPECT_EQ(text(view->getItems()[0], "labValue"), std::to_string(max) + "/" + std::to_string(max));
    EXPECT_DOUBLE_EQ(view->getItems()[1]->seek<engine::ProgressBar>("pbValue")->getPercent(), 0);
}

TEST_F(CampLandCompanionsMainCity, TheFirstListHighlightsSlotOneOncePerRole) {
    open();
    recommend({{14001, 1}, {14002, 2}});
    ASSERT_NE(view->getGuideEffect(), nullptr);
    // The effect hangs on the button itself, so it belongs to slot one and not to the window at
    // large.
    EXPECT_EQ(view->getGuideEffect()->getParent(), fight(0).get());
    EXPECT_EQ(stored(), "MainCityGuide");
    // A refresh keeps the one highlight.
    const auto effect = view->getGuideEffect();
    recommend({{14001, 1}});
    EXPECT_EQ(view->getGuideEffect(), effect);
    // Closing disposes it; reopening shows none.
    t.ui().close(CampLandMapMainCityView::kModuleName);
    EXPECT_EQ(view->getGuideEffect(), nullptr);
    open();
    // The manager still holds the last list, so the reopened window has a slot one again. Only the
    // stored mark keeps the highlight away.
    EXPECT_EQ(view->getGuideEffect(), nullptr);
    // Another role on the same device sees it once too.
    t.ui().close(CampLandMapMainCityView::kModuleName);
    // The key contains the role id, so the new id finds no mark. The list held by the manager
    // fills the window without another recommend call.
    t.module<RoleManager>().getRoleBaseVo().setID(123456789012);
    open();
    EXPECT_NE(view->getGuideEffect(), nullptr);
    EXPECT_EQ(t.ctx().game().userStorage().getValueStr("MainCityGuide123456789012"), "MainCityGuide");
}

TEST_F(CampLandCompanionsMainCity, AtGuideStepFourOnlySlotOneLeadsOn) {
    recommend({{14001, 1}, {14002, 2}});
    guideAt(GuideConst::GuideType::CampLandMap, Step::Four);
    open();
    EXPECT_TRUE(view->isGuiding());
    // A tap on a slot other than the first only raises the mask event: no jump, no step, and the
    // window stays open.
    t.tap(*fight(1));
    EXPECT_EQ(heard.masks, 1);
    EXPECT_TRUE(heard.jumps.empty());
    EXPECT_TRUE(t.ui().isOpened(CampLandMapMainCityView::kModuleName));

    t.tap(*fight(0));
    // Only step five is heard, since the step set by guideAt does not reach the recorder.
    EXPECT_EQ(heard.steps, (std::vector<int64_t>{Step::Five}));
    ASSERT_EQ(heard.jumps.size(), 1u);
    EXPECT_EQ(heard.jumps[0].stationId, 14001);
    EXPECT_TRUE(heard.jumps[0].isTarget);
    // The jump carries the guide flag so that its receiver can tell a guided jump from a free one.
    EXPECT_TRUE(heard.jumps[0].isGuide);
    EXPECT_FALSE(t.ui().isOpened(CampLandMapMainCityView::kModuleName));
}

TEST_F(CampLandCompanionsMainCity, WithoutTheGuideAnyFightButtonLeadsToItsStation) {
    recommend({{14001, 1}, {14002, 2}});
    guideAt(GuideConst::GuideType::CampLandMap, Step::Three);
    open();
    EXPECT_FALSE(view->isGuiding());
    // The button acts on the station its slot shows when clicked.
    recommend({{13001, 1}, {12001, 2}});
    // Slot two held 14002 when the window opened and holds 12001 now. A button bound to its first
    // station would jump to the wrong place.
    t.tap(*fight(1));
    EXPECT_EQ(heard.masks, 0);
    EXPECT_TRUE(heard.steps.empty());
    ASSERT_EQ(heard.jumps.size(), 1u);
    EXPECT_EQ(heard.jumps[0].stationId, 12001);
    EXPECT_TRUE(heard.jumps[0].isTarget);
    EXPECT_FALSE(heard.jumps[0].isGuide);
    EXPECT_FALSE(t.ui().isOpened(CampLandMapMainCityView::kModuleName));
}

TEST_F(CampLandCompanionsMainCity, TheFactionBlockShowsTheOwnFaction) {
    info(2, 4);
    // An empty land list with a total of 6, so the station count on the label cannot come from
    // counting lands.
    t.module<CampLandManager>().parseCampLandProgressInfoMsg(std::vector<L::pt_camp_land>{}, 6);
    open();
    // Both the background and the icon follow faction 2, and the level label takes the 4 given to
    // info().
    EXPECT_EQ(dynamic_cast<engine::Picture&>(w("imgcampBg")).getTexture(), "unpack/campIconBg2.png");
    EXPECT_EQ(dynamic_cast<engine::Picture&>(w("imgCampIcon")).getTexture(), URLManager::getCampIcon("2"));
    EXPECT_EQ(dynamic_cast<engine::Label&>(w("labLev")).getText(), "4" + lang(2031));
    EXPECT_EQ(dynamic_cast<engine::Label&>(w("labStation1")).getText(), "6");
}

// ---- profit frame and all-profit view ----

struct CampLandCompanionsProfit : CampLandCompanions {
    // Gives null when the frame did not open. A cached frame comes back as the same object, which
    // the reopening test relies on.
    CampLandMainProfitView* open() {
        land().dispatchEvent(E::OPEN_PROFIT_VIEW);
        return dynamic_cast<CampLandMainProfitView*>(t.ui().getOpenedUI(CampLandMainProfitView::kModuleName));
    }
    bool shown(const char* name) { return t.ui().isOpened(name); }
};

TEST_F(CampLandCompanionsProfit, TheFrameReopensOnTheTabLastShown) {
    // Puts a test view under each tab name, so isOpened with that name tells which tab the frame
    // has opened.
    for (auto name : CampLandMainProfitView::kTabViews) {
        t.standInView(std::string(name));
    }
    info(1, 3);
    CampLandMainProfitView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getSelectType(), 1);
    EXPECT_TRUE(shown("CampLandProfitDayView"));
    // Opening the frame also asks for the faction's details, which is why info() has to come
    // first.
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_DETAILS>(), 1u);
    // The tab widgets are numbered from 1, the same numbers that getSelectType returns.
    auto rb = [&](int i) { return v->getWidget<engine::CheckBox>("rb" + std::to_string(i)); };
    EXPECT_TRUE(rb(1)->isSelected());
    EXPECT_TRUE(rb(1)->seekByName("imgSel")->isVisible());

    t.tap(*rb(2));
    EXPECT_TRUE(shown("CampLandProfitShopView"));
    EXPECT_FALSE(shown("CampLandProfitDayView"));
    EXPECT_TRUE(rb(2)->isSelected());
    EXPECT_FALSE(rb(1)->isSelected());
    EXPECT_FALSE(rb(1)->seekByName("imgSel")->isVisible());
    // The tab is a window of its own that hangs under the frame, so it must go when the frame
    // closes.
    EXPECT_EQ(v->getCurTabView()->getParent(), v);
    t.tap(*v->getWidget("btnDetail"));
    // The event carries the number of the tab being shown, here 2 for the shop.
    EXPECT_EQ(heard.details, (std::vector<int>{2}));

    // The controller closes it; the cached frame reopens on the shop tab.
    land().dispatchEvent(E::CLOSE_PROFIT_VIEW);
    EXPECT_FALSE(shown("CampLandProfitShopView"));
    // It is the same object as before, which is how the selected tab outlives the closing.
    EXPECT_EQ(open(), v);
    EXPECT_EQ(v->getSelectType(), 2);
    EXPECT_TRUE(shown("CampLandProfitShopView"));
    EXPECT_FALSE(shown("CampLandProfitDayView"));
}

TEST_F(CampLandCompanionsProfit, WithoutFactionInformationTheDefaultBadgeStaysAndThePlayerIsTold) {
    CampLandMainProfitView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::Picture>("imgCampIcon")->getTexture(), "common2.Icon_83.png");
    EXPECT_EQ(v->getWidget<engine::Label>("labLev")->getText(), "");
    // The toast is expected exactly once, although both the header and the details request need
    // the faction.
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(70063)}));
    // The wages tab opens as the frame's child all the same.
    ASSERT_NE(v->getCurTabView(), nullptr);
    EXPECT_EQ(v->getCurTabView()->getParent(), v);
    EXPECT_TRUE(shown("CampLandProfitDayView"));
    EXPECT_EQ(v->getSelectType(), 1);
}

TEST_F(CampLandCompanionsProfit, TheSidePanelShowsHeldAgainstPossible) {
    CampLandMainProfitView* v = open();
    // The two possible totals come first and the two held ones after: 12 and 40 possible, 3 and 7
    // held.
    land().dispatchEvent(E::MAX_INFO_CHANGE, CampLandManager::MaxInfo{12, 40, 3, 7});
    EXPECT_EQ(v->getWidget<engine::Label>("labStation")->getText(), "3/12");
    EXPECT_EQ(v->getWidget<engine::Label>("labPost")->getText(), "7/40");
    // Not heard while hidden.
    land().dispatchEvent(E::CLOSE_PROFIT_VIEW);
    land().dispatchEvent(E::MAX_INFO_CHANGE, CampLandManager::MaxInfo{1, 2, 0, 0});
    // If the hidden frame still listened, the label would now read 0/1.
    EXPECT_EQ(v->getWidget<engine::Label>("labStation")->getText(), "3/12");
}

TEST_F(CampLandCompanionsProfit, TheAllProfitGridTakesAPooledIconPerItemAndGivesThemBack) {
    // Counts the icons currently taken from the pool. The checks compare with the count at the
    // start, because other windows may hold some of their own.
    auto idle = [&] { return PropsGrid::getList(t.ctx()).inUse.size(); };
    const size_t before = idle();
    land().dispatchEvent(E::OPEN_ALL_PROFIT_VIEW, std::vector<ItemCount>{});
    auto* v = dynamic_cast<CampLandAllProfitView*>(t.ui().getOpenedUI(CampLandAllProfitView::kModuleName));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::GridView>("gvList")->getItemCount(), 0u);
    EXPECT_EQ(idle(), before);
    // The window is closed between the two runs, so the second list arrives with a fresh opening.
    t.ui().close(CampLandAllProfitView::kModuleName);

    land().dispatchEvent(E::OPEN_ALL_PROFIT_VIEW, std::vector<ItemCount>{{10001, 2}, {10002, 5}, {10003, 1}});
    v = dynamic_cast<CampLandAllProfitView*>(t.ui().getOpenedUI(CampLandAllProfitView::kModuleName));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::GridView>("gvList")->getItemCount(), 3u);
    EXPECT_EQ(idle(), before + 3);
    t.ui().close(CampLandAllProfitView::kModuleName);
    // Every icon has to go back on closing; one kept would leave the pool's count above the start.
    EXPECT_EQ(idle(), before);
    EXPECT_TRUE(v->getList().empty());
}

// ---- chat strip ----

TEST_F(CampLandCompanions, TheMapChatStripHandsTapsToTheGuideAtItsTwoSteps) {
    auto* strip = t.ui().open<CampLandChatView>();
    ASSERT_NE(strip, nullptr);
    // The list is 10 narrower than its background, and the content label in each line is 4
    // narrower than the list.
    EXPECT_EQ(strip->getWidget("lvChat")->getSize().width, 468);
    EXPECT_EQ(strip->getWidget("imgChatBg")->getSize().width, 478);
    EXPECT_EQ(strip->getWidget("chatArea")->getPositionY(), -2);
    // The lines were cloned from the narrowed template.
    for (const auto& line : strip->getWidget<engine::ListView>("lvChat")->getItems()) {
        EXPECT_EQ(line->getSize().width, 468);
        EXPECT_EQ(line->seekByName("labContent")->getSize().width, 464);
    }
    struct Case {
        int64_t guide;
        int64_t step;
        bool opensChat;
    };
    // Taps are held back only at steps three and five of the territory guide. Step three of
    // another guide lets them through, so both the guide and the step count.
    const std::vector<Case> cases{
        {0, 0, true},
        {GuideConst::GuideType::CampLandMap, Step::Three, false},
        {GuideConst::GuideType::CampLandMap, Step::Five, false},
        {GuideConst::GuideType::CampLandMap, Step::Four, true},
        {GuideConst::GuideType::CampLandMap, Step::Two, true},
        {GuideConst::GuideType::CampTask, Step::Three, true},
    };
    for (const Case& c : cases) {
        // The decision depends on the two arguments alone, so the whole table is checked without
        // moving the real guide.
        EXPECT_EQ(CampLandChatView::isGuiding(c.guide, c.step), !c.opensChat);
    }
    // Through a real tap, at one guarded and one free step.
    guideAt(GuideConst::GuideType::CampLandMap, Step::Three);
    t.tap(*strip->getWidget("lvChat"));
    EXPECT_EQ(heard.masks, 1);
    EXPECT_EQ(heard.chats, 0);
    guideAt(GuideConst::GuideType::CampLandMap, Step::Four);
    t.tap(*strip->getWidget("lvChat"));
    // The mask count is unchanged: a tap that opens the chat must not reach the guide as well.
    EXPECT_EQ(heard.masks, 1);
    EXPECT_EQ(heard.chats, 1);
}

} // namespace
