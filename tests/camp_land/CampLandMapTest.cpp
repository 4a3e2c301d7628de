/*
 * Runs the territory map window inside a whole client and checks how it builds and drops tiles,
 * how it scrolls and jumps, what its stations show and what a tap on them does. A test gives the
 * faction record with info() and station records with station(), then opens the map; outside edit
 * mode the map stays empty without the faction record. Jumps and scrolls take effect over a few
 * frames, so the helpers run three before the result is read. Taps first make sure the piece is
 * the one a touch would reach, because the frame, the chat strip and the mini map lie over the
 * map. The guide tests use the same fixture with an added guide row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "core/global/ConfigView.h"
#include "game/campLand/model/vo/StationTiles.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandView.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "camp_land/CampLandGuideTable.h"
#include "camp_land/CampLandOpen.h"
#include "game/mainui/view/CampLandChatView.h"
#include "support/client/ScreenPlace.h"

namespace {

using namespace camptest;
using Map = CampLandMapView;
using E = CampLandManager::LocalEvent;
using GridPos = CampLandMapConst::GridPos;
using Tiles = std::set<std::pair<int32_t, int32_t>>;
constexpr const char* kName = "CampLandMapView";
// Faction 1's main city and stations of the shipped tables.
constexpr GridPos kOwnCity{99996, 100005};
// These ids and icon tiles have to agree with the shipped station table, because tests look a
// station's piece up by its icon tile.
constexpr int64_t kOwnStation = 14002;
constexpr GridPos kOwnStationIcon{99981, 100021};
constexpr int64_t kOtherStation = 24001;
constexpr GridPos kOtherStationIcon{100015, 100021};
constexpr int64_t kFarStation = 34001;
// Points of open map at the opening, between the frame's panels, the chat strip at the top left
// and the mini map at the top right.
constexpr engine::Vector2 kOpenMap{800, 520};
// The long drag moves 30 times by (-38, -20), which is 1140 by 600 in all. Starting here it ends
// at (60, 90), still on the screen.
constexpr engine::Vector2 kOpenMapLowerRight{1200, 690};

// Tiles exist on odd rows only. Range 20 around (99996, 100005) covers 41 columns and, of the rows
// 99985 to 100025, the 21 odd ones, so 861 tiles.
Tiles square(GridPos c, int range) {
    Tiles out;
    for (int32_t x = c.x - range; x <= c.x + range; ++x) {
        for (int32_t y = c.y - range; y <= c.y + range; ++y) {
            if (y % 2 != 0) {
                out.insert({x, y});
            }
        }
    }
    return out;
}

// A set makes the comparison with square() independent of the order in which the map holds its
// tiles.
Tiles living(const Map& map) {
    Tiles out;
    for (GridPos p : map.livingTiles()) {
        out.insert({p.x, p.y});
    }
    return out;
}

// Sets the own faction but sends no faction record, since one test needs the map without it; the
// others call info() before open().
struct CampLandMap : CampWire {
    CampLandMap() = default;
    explicit CampLandMap(FixtureOptions options) : CampWire(std::move(options)) {}
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
    }
    CampLandManager& land() { return t.module<CampLandManager>(); }
    // The toasts shown since the last call.
    size_t mSeenToasts = 0;
    // A second apart: the toasts queue 0.4 s apart and one text repeats only after 0.5 s.
    std::vector<std::string> fresh() {
        t.advance(1.0);
        const std::vector<std::string> all = t.toasts();
        // The start is capped at the list's length, so a list shorter than at the last call gives
        // an empty result and not an iterator past its end.
        std::vector<std::string> out(all.begin() + long(std::min(mSeenToasts, all.size())), all.end());
        mSeenToasts = all.size();
        return out;
    }
    CampLandEditModelManager& edit() { return t.module<CampLandEditModelManager>(); }
    // With settle off the window comes back before its first loading is done, which the tests on
    // batches and on cloud times need.
    Map* open(bool settle = true) { return openCampLand(t, {.settle = settle}); }
    // Faction 0 means nobody has taken the station yet, and value is then the progress towards
    // taking it. The call also works while the map is open and updates the pieces shown.
    void station(int64_t id, int camp, int64_t value) {
        std::vector<CampLandProtocol::pt_camp_land> list(1);
        list[0].set_station_id(id);
        list[0].set_camp_id(camp);
        list[0].set_lvl(1);
        list[0].set_value(value);
        land().parseCampLandListMsg(list);
    }
    // A player's tap on a piece's button, through the screen with the frame, the chat strip and
    // the mini map over the map.
    void click(const std::shared_ptr<engine::Widget>& piece) {
        ASSERT_TRUE(piece);
        auto button = piece->seekByName("btnStation");
        ASSERT_TRUE(button);
        // The check stands before the tap, so a button under another window or off the screen
        // stops the helper here. It leaves only the helper, and the test itself goes on.
        ASSERT_EQ(t.touchTakerAt(*button), button.get()) << "the piece is off the screen or covered";
        t.tap(*button);
    }
    // A piece of a tile in edit mode, as a player taps it.
    void tapTile(const std::shared_ptr<engine::Widget>& piece) {
        ASSERT_TRUE(piece);
        ASSERT_EQ(t.touchTakerAt(*piece), piece.get()) << "the tile is off the screen or covered";
        t.tap(*piece);
    }
    // The first living tile whose piece, as `pieceOf` names it (null: not this tile), a tap at
    // its centre reaches.
    template <class F>
    std::optional<GridPos> reachableTile(Map& map, F&& pieceOf) {
        // Takes the first match in the map's own order. pieceOf both picks the widget and filters,
        // since a null makes the tile be passed over; with no match the result is empty.
        for (GridPos p : map.livingTiles()) {
            const std::shared_ptr<engine::Widget> piece = pieceOf(p);
            if (piece && t.touchTakerAt(*piece) == piece.get()) {
                return p;
            }
        }
        return std::nullopt;
    }
    // What takes a touch beginning at the screen point first.
    const engine::Widget* takerAt(engine::Vector2 p) { return t.uiSystem().topWidgetAt(p); }
    // As the tests show, target brings up the selection arrow, guide locks the map's touch for a
    // little over a second, and page leaves out the jump effect.
    void jump(int64_t id, bool target = false, bool guide = false, bool page = false) {
        land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{id, target, guide, page});
    }
    // Brings the station to the middle of the screen as the frame's list does.
    void centreOn(int64_t id) {
        jump(id);
        // The jump does not finish within the call. Without these frames a following click would
        // look for the piece at its old place.
        t.frames(3);
    }
    // Brings the tile to the middle of the screen as the mini map does.
    void centreOnTile(GridPos tile) {
        auto pos = land().getMapPosition(tile.x, tile.y);
        ASSERT_TRUE(pos);
        land().dispatchEvent(E::MINI_CENTER_POSITION_CHANGE, *pos);
        t.frames(3);
    }
    // Gives the index of the first log line that contains the text, or -1, so a hit on the very
    // first line is 0 and not to be taken for a miss.
    long logAt(const std::string& part) {
        const auto& lines = t.log().lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(part) != std::string::npos) {
                return long(i);
            }
        }
        return -1;
    }
    static size_t effectsOn(const engine::Widget& root) {
        // A jump effect is known here only by its order of 999 among the window's direct children.
        return size_t(std::count_if(root.getChildren().begin(), root.getChildren().end(),
                                    [](const auto& c) { return c->getOrder() == 999; }));
    }
    void guideAt(int64_t step) {
        GuideManager& g = t.module<GuideManager>();
        // The guide is set before its step, and both are read back, so a value the manager did not
        // take shows here and not in a later check.
        g.setCurrentGuideTid(GuideConst::GuideType::CampLandMap);
        g.setCurrentGuideStepId(step);
        ASSERT_EQ(g.getCurrentGuideTid(), GuideConst::GuideType::CampLandMap);
        ASSERT_EQ(g.getCurrentGuideStepId(), step);
    }
};

// Passes the changed guide table on as the client's options, since the file has to be in place
// when the client starts.
struct CampLandMapGuide : CampLandMap {
    CampLandMapGuide() : CampLandMap(withMapGuide()) {}
};

// --- pure rules -----------------------------------------------------------------------------------

TEST(CampLandMapRules, StationStateFollowsOwnerRecordAndPrerequisites) {
    struct Case {
        bool own;
        int64_t takenBy, progress;
        bool pre;
        int state;
    };
    // The rules apply in this order: a station taken by anyone is 1, another faction's untaken one
    // is 5 whatever its progress, an own one with progress above 0 is 2, and otherwise the
    // prerequisites decide between 4 and 3. A progress of -1 counts as none.
    const Case cases[] = {
        {true, 1, 0, false, 1},  {true, 2, 500, true, 1}, {true, 0, 2500, false, 2}, {true, 0, 0, true, 4},
        {true, 0, 0, false, 3},  {true, 0, -1, true, 4},  {false, 0, 0, true, 5},    {false, 0, 900, true, 5},
        {false, 3, 0, false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Map::stationState(c.own, c.takenBy, c.progress, c.pre), c.state)
            << c.own << " " << c.takenBy << " " << c.progress << " " << c.pre;
    }
}

TEST(CampLandMapRules, ProgressLabelKeepsAtMostTwoDecimals) {
    struct Case {
        int64_t progress, max;
        std::string label;
    };
    // Decimals are cut off and not rounded, so 2 of 3 gives 66.66%. Trailing zeros go, as in
    // 12.3%, and a maximum of 0 gives 0% without a division.
    const Case cases[] = {{2500, 10000, "25%"}, {1234, 10000, "12.34%"}, {1230, 10000, "12.3%"},
                          {1, 3, "33.33%"},     {2, 3, "66.66%"},        {10000, 10000, "100%"},
                          {5, 10000, "0.05%"},  {0, 10000, "0%"},        {50, 0, "0%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Map::progressLabel(Map::progressValue(c.progress, c.max)), c.label) << c.progress << "/" << c.max;
    }
}

// --- streaming -------------------------------------------------------------------------------------

TEST_F(CampLandMap, TheFirstOpeningBuildsTheSquareInNineBatchesAndAReopeningAtOnce) {
    info(1, 40);
    Map* map = open(false);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isFirstLoading());
    // The opening itself builds the first batch, and the frames below bring the rest.
    EXPECT_EQ(map->firstLoadBatches(), 1);
    int frames = 0;
    // The bound of 50 frames ends the test with a failed check, not a hang, should the loading
    // never finish.
    while (map->isFirstLoading() && frames < 50) {
        t.frames(1);
        ++frames;
    }
    EXPECT_EQ(map->firstLoadBatches(), 9);
    EXPECT_EQ(map->initPositionRuns(), 1);
    EXPECT_EQ(living(*map), square(kOwnCity, 20));
    EXPECT_TRUE(land().getMapInitState().value_or(false));

    t.ui().close(kName);
    // The pointer stays usable after the close because the window is cached, which the next
    // opening confirms.
    t.frames(2);
    EXPECT_TRUE(living(*map).empty());
    Map* again = open(false);
    ASSERT_EQ(again, map) << "the window is cached";
    // No frame has run since this opening, so the whole square must have been built within the
    // call and not in batches.
    EXPECT_FALSE(again->isFirstLoading());
    EXPECT_EQ(living(*again), square(kOwnCity, 20));
    EXPECT_EQ(again->initPositionRuns(), 2);
}

TEST_F(CampLandMap, EditModeOpensOnTheFirstFactionsDefaultStation) {
    // Edit mode needs no faction record: info() is not called, and the map still finds its centre
    // from station 14001.
    edit().startEditModel();
    Map* map = open();
    const GridPos icon = land().getStationVo(14001)->getSubPostion();
    ASSERT_TRUE(map->getLastCentre());
    EXPECT_EQ(*map->getLastCentre(), icon);
    EXPECT_EQ(living(*map), square(icon, 20));
}

TEST_F(CampLandMap, WithoutTheFactionRecordTheMapStaysEmpty) {
    Map* map = open();
    EXPECT_TRUE(living(*map).empty());
    EXPECT_FALSE(map->getLastCentre());
    // Without the record there is no main city to start from, so the first positioning does not
    // run either.
    EXPECT_EQ(map->initPositionRuns(), 0);
}

TEST_F(CampLandMap, ADragBuildsWithin15DropsBeyond25AndTheEndKeepsExactly20) {
    info(1, 40);
    Map* map = open();
    auto sv = map->scrollView();
    engine::UISystem& screen = t.uiSystem();
    // The finger goes down at the lower right and runs up to the top left, the map with it.
    engine::Vector2 finger = kOpenMapLowerRight;
    ASSERT_EQ(takerAt(finger), sv.get());
    screen.touchBegan(1, finger);
    ASSERT_TRUE(map->isTouching());
    const engine::Vector2 start = sv->getScrollOffset();
    for (int i = 0; i < 30; ++i) {
        // The living tiles are compared around each single move, so a tile that comes or goes can
        // be checked against the centre of that very step.
        const Tiles before = living(*map);
        finger = finger + engine::Vector2{-38, -20};
        screen.touchMoved(1, finger);
        t.advance(0.05);
        const GridPos c = map->getCurrentCentre();
        const Tiles after = living(*map);
        for (const auto& p : after) {
            if (!before.count(p)) {
                // New tiles must lie within 15 of the centre and dropped ones beyond 25. Between
                // the two limits the map leaves tiles as they are, so a small move back and forth
                // builds and drops nothing there.
                EXPECT_TRUE(CampLandMapConst::isCanCreate(c, p.first, p.second, 15)) << p.first << "," << p.second;
            }
        }
        for (const auto& p : before) {
            if (!after.count(p)) {
                EXPECT_FALSE(CampLandMapConst::isCanCreate(c, p.first, p.second, 25)) << p.first << "," << p.second;
            }
        }
    }
    // Thirty moves of 38 to the left make 1140 screen units, divided by the scale because the
    // offset is counted in the map's own units.
    EXPECT_NEAR(sv->getScrollOffset().x - start.x, 30 * 38 / sv->getScreenScale().x, 1e-6)
        << "the map went with the finger";
    screen.touchEnded(1, finger);
    EXPECT_FALSE(map->isTouching());
    t.frames(3);
    // The release sets the last centre anew and brings the tiles to exactly range 20 around it,
    // whatever the drag had left between the two limits.
    ASSERT_TRUE(map->getLastCentre());
    EXPECT_NE(*map->getLastCentre(), kOwnCity);
    EXPECT_EQ(living(*map), square(*map->getLastCentre(), 20));
    // The glide after the release builds and drops nothing; its end keeps the square around
    // where it stopped.
    ASSERT_TRUE(sv->isAutoScrolling());
    const GridPos released = *map->getLastCentre();
    const Tiles atRelease = living(*map);
    // At most 100 steps of 0.05, so five seconds, are given to the glide; the check after the loop
    // tells whether it really ended.
    for (int i = 0; i < 100 && sv->isAutoScrolling(); ++i) {
        EXPECT_EQ(living(*map), atRelease);
        t.advance(0.05);
    }
    EXPECT_FALSE(sv->isAutoScrolling());
    t.frames(3);
    EXPECT_NE(*map->getLastCentre(), released);
    EXPECT_EQ(living(*map), square(*map->getLastCentre(), 20));
}

// A drag that runs off the map keeps scrolling it, and its release outside ends the scroll.
TEST_F(CampLandMap, ADragThatRunsOffTheMapStillEndsAtItsRelease) {
    info(1, 40);
    Map* map = open();
    auto sv = map->scrollView();
    engine::UISystem& screen = t.uiSystem();
    // The moves and the release below lie off the map, and the scroll view has to go on receiving
    // them for the drag to end.
    ASSERT_TRUE(sv->isTouchOutsideEnabled());
    const engine::Vector2 from = kOpenMap;
    ASSERT_EQ(takerAt(from), sv.get());
    const engine::Vector2 off{-40, from.y};
    const engine::Vector2 start = sv->getScrollOffset();
    screen.touchBegan(7, from);
    ASSERT_TRUE(map->isTouching());
    screen.touchMoved(7, {from.x - 200, from.y});
    screen.touchMoved(7, off);
    screen.touchMoved(7, {off.x - 100, off.y});
    const double scale = sv->getScreenScale().x;
    // The finger goes from 800 to -40 and on to -140, so the map must move by 940 divided by the
    // scale, the part outside included.
    EXPECT_NEAR(sv->getScrollOffset().x - start.x, (from.x - off.x + 100) / scale, 1e-6)
        << "the moves outside still scroll";
    screen.touchEnded(7, {off.x - 100, off.y});
    EXPECT_FALSE(map->isTouching()) << "the release outside ends the drag";
    EXPECT_TRUE(sv->isAutoScrolling()) << "and glides on";
}

TEST_F(CampLandMap, AJumpToAStationWithoutARowStaysWhereItIs) {
    info(1, 40);
    Map* map = open();
    const engine::Vector2 at = map->scrollView()->getScrollOffset();
    // Clears what the opening logged, so the search below can only hit a line of this jump.
    t.log().clear();
    jump(99999, true);
    t.frames(3);
    EXPECT_NE(logAt("找不到领地，id = \t99999"), -1);
    EXPECT_EQ(map->scrollView()->getScrollOffset(), at);
}

TEST_F(CampLandMap, AFarJumpPlaysTheEffectUnlessThePageOpensAndAGuideJumpLocksTouch) {
    info(1, 40);
    Map* map = open();
    const engine::Widget& root = *map->getUI();
    jump(kOwnStation);
    t.frames(3);
    EXPECT_EQ(effectsOn(root), 0u) << "no last centre before the first scroll end";
    jump(kFarStation);
    EXPECT_EQ(effectsOn(root), 1u);
    t.frames(3);
    // The effect may or may not have ended by now, so the count is taken again and the next jump
    // compared with it, not with a fixed number.
    const size_t shown = effectsOn(root);
    jump(kOwnStation, true, false, true);
    EXPECT_EQ(effectsOn(root), shown) << "a jump that opens the page plays none";
    t.frames(3);
    // Gives the earlier jumps two seconds to run out before the lock of the guide jump is timed.
    t.advance(2);
    jump(kFarStation, false, true);
    EXPECT_FALSE(map->isMapTouchEnabled());
    // The lock still holds after 1.0 s and is gone after 1.15 s, so it ends somewhere in between.
    t.advance(1.0);
    EXPECT_FALSE(map->isMapTouchEnabled());
    t.advance(0.15);
    EXPECT_TRUE(map->isMapTouchEnabled());
}

TEST_F(CampLandMap, ALastCentreOnAnEvenRowPlaysNoJumpEffect) {
    info(1, 40);
    Map* map = open();
    // The plane's centre point names tile (100000, 100000), a row without tiles.
    land().dispatchEvent(E::MINI_CENTER_POSITION_CHANGE, engine::Vector2{2560, 2560});
    t.frames(3);
    ASSERT_TRUE(map->getLastCentre());
    EXPECT_EQ(*map->getLastCentre(), (GridPos{100000, 100000}));
    // Only the effect is left out. The jump itself still runs, and its end gives the far station's
    // icon tile as the new centre.
    jump(kFarStation);
    EXPECT_EQ(effectsOn(*map->getUI()), 0u);
    t.frames(3);
    EXPECT_EQ(*map->getLastCentre(), land().getStationVo(kFarStation)->getSubPostion());
}

TEST_F(CampLandMap, AStationScrolledAwayAndBackComesFromThePoolAndItsLinesStay) {
    info(1, 40);
    Map* map = open();
    jump(kOwnStation);
    t.frames(3);
    auto piece = map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y);
    ASSERT_TRUE(piece);
    const size_t lines = map->lineCount();
    ASSERT_GT(lines, 0u);
    std::vector<std::shared_ptr<engine::Widget>> shownLines;
    for (const GridPos& p : land().getStationVo(kOwnStation)->getStationPointList()) {
        // A tile has six edges, and the map gives a line only for those where a border runs, so
        // the others answer null and are passed over.
        for (int edge = 1; edge <= 6; ++edge) {
            if (auto line = map->linePiece(p.x, p.y, edge)) {
                shownLines.push_back(line);
            }
        }
    }
    ASSERT_FALSE(shownLines.empty());
    jump(kFarStation);
    t.frames(3);
    EXPECT_FALSE(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    // The station's piece has left the map for the pool, while its border lines stay visible and
    // attached although the station is far away.
    EXPECT_GE(map->poolSize(Map::CacheType::Station), 1u);
    EXPECT_GE(map->lineCount(), lines);
    for (const auto& line : shownLines) {
        EXPECT_TRUE(line->isVisible());
        EXPECT_NE(line->getParent(), nullptr);
    }
    // Every station piece made so far: those living near the far station and those pooled.
    std::set<engine::Widget*> made{piece.get()};
    for (const auto& [key, p] : map->living(Map::CacheType::Station)) {
        made.insert(p.widget.get());
    }
    // The first piece is in the set and also in the pool, hence the minus one. With two living
    // pieces and three pooled, the set has three entries and the total is 3 + 3 - 1 = 5.
    const size_t total = made.size() + map->poolSize(Map::CacheType::Station) - 1;
    jump(kOwnStation);
    t.frames(3);
    auto back = map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isVisible());
    // Living and pooled pieces together must not have grown: a newly cloned one would raise the
    // sum above the total taken before the jump.
    EXPECT_EQ(map->livingCount(Map::CacheType::Station) + map->poolSize(Map::CacheType::Station), total)
        << "no new piece was cloned";
}

TEST_F(CampLandMap, CloudsStartEveryTenSecondsAndClosingPoolsEachOnce) {
    info(1, 40);
    // Opened without settling, so no time passes before the ten seconds begin to count.
    Map* map = open(false);
    t.advance(9.9);
    EXPECT_EQ(map->driftingClouds(), 0u) << "the first cloud waits 10 s";
    t.advance(0.2);
    EXPECT_EQ(map->driftingClouds(), 1u);
    t.advance(10);
    EXPECT_EQ(map->driftingClouds(), 2u);
    // The clock is at 25.3 s now. The first cloud started at 10 s and drifted until 25 s, and the
    // second, started at 20 s, is still under way.
    t.advance(5.2);
    EXPECT_EQ(map->driftingClouds(), 1u) << "the first drifted for 15 s";
    EXPECT_EQ(map->poolSize(Map::CacheType::Cloud), 1u);
    // At 30 s the third cloud starts and takes the pooled one, so the count of created clouds
    // stays at two.
    t.advance(5);
    EXPECT_EQ(map->driftingClouds(), 2u);
    EXPECT_EQ(map->cloudsCreated(), 2u) << "the third came from the pool";
    t.ui().close(kName);
    EXPECT_EQ(map->driftingClouds(), 0u);
    EXPECT_EQ(map->poolSize(Map::CacheType::Cloud), map->cloudsCreated());
    // A drift that outlived the closing would end within these 20 seconds and put its cloud into
    // the pool a second time, which would lift the pool above the number created.
    t.advance(20);
    EXPECT_EQ(map->poolSize(Map::CacheType::Cloud), map->cloudsCreated()) << "no cloud entered the pool twice";
}

TEST_F(CampLandMap, ClosingClosesTheCompanionWindows) {
    info(1, 40);
    open();
    for (const char* name : {"CampLandView", "CampLandChatView", "CampLandMiniMapView"}) {
        EXPECT_TRUE(t.ui().isOpened(name)) << name;
    }
    t.ui().close(kName);
    for (const char* name : {"CampLandView", "CampLandChatView", "CampLandMiniMapView"}) {
        EXPECT_FALSE(t.ui().isOpened(name)) << name;
    }
}

TEST_F(CampLandMap, TheFrameOpensAboveTheMapWithTheMapsParameters) {
    info(1, 40);
    t.log().clear();
    // The parameter is given to the map only. The frame reports it below, so it must have been
    // passed on while opening.
    Map* map = openCampLand(t, {.isDup = true});
    auto* frame = t.ui().getView<CampLandView>("CampLandView");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(t.ui().isOpened("CampLandView"));
    // The frame has to lie directly above the map, or its controls would be covered.
    EXPECT_EQ(frame->getOrder(), map->getOrder() + 1);
    EXPECT_TRUE(frame->isOpenedForStation()) << "the map hands its own parameters on";
    EXPECT_EQ(logAt("the window does not exist yet"), -1);
    EXPECT_FALSE(living(*map).empty());
}

// Tiles pooled in edit mode take no touch afterwards: the map under them drags again.
TEST_F(CampLandMap, TilesBackFromEditModeLeaveTheTouchesToTheMap) {
    info(1, 40);
    // The first opening makes tiles that take taps. Closing puts them into the pool, and the
    // second opening, outside edit mode, uses the window again.
    edit().startEditModel();
    open();
    t.ui().close(kName);
    edit().closeEditModel();
    Map* map = open();
    // A station without a server record shows its base tiles.
    centreOn(kOwnStation);
    size_t toMap = 0;
    for (GridPos p : map->livingTiles()) {
        const auto base = map->getLivingTileItem(p.x, p.y);
        const engine::Widget* taker =
            takerAt(base->convertToScreen({base->getSize().width / 2, base->getSize().height / 2}));
        EXPECT_NE(taker, base.get()) << p.x << "," << p.y;
        // Adds one for each tile whose centre reaches the map. The sum must be above zero, since
        // otherwise all centres might lie under other windows and the loop would prove nothing.
        toMap += taker == map->scrollView().get();
    }
    EXPECT_GT(toMap, 0u);
}

// The frame draws no background, so the map shows through it; where the frame, the chat strip
// and the mini map draw nothing, the map takes the touch.
TEST_F(CampLandMap, TheMapTakesTheTouchesThatMissTheWindowsOverIt) {
    info(1, 40);
    Map* map = open();
    auto* frame = t.ui().getView<CampLandView>("CampLandView");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->getWidget("imgFsBg")->isVisible());
    // Five points spread over the open map. A touch at each has to arrive at the scroll view
    // itself, not at a transparent part of a window above.
    for (engine::Vector2 p : {kOpenMap, kOpenMapLowerRight, engine::Vector2{400, 600}, engine::Vector2{1000, 300},
                              engine::Vector2{500, 200}}) {
        const engine::Widget* taker = takerAt(p);
        EXPECT_EQ(taker, map->scrollView().get())
            << p.x << "," << p.y << " goes to " << (taker ? ClientFixture::widgetPath(*taker) : "nothing");
    }
    // The controls over the map keep theirs.
    for (const char* name : {"btnInfo", "btnArmy", "btnProfit", "btnState", "btnHelp", "btnClose", "btnHide"}) {
        const auto w = frame->getWidget(name);
        EXPECT_EQ(t.touchTakerAt(*w), w.get()) << name;
    }
}

// --- stations ---------------------------------------------------------------------------------------

TEST_F(CampLandMap, AnOwnStationShowsItsStateAndProgress) {
    info(1, 40);
    station(kOwnStation, 0, 260);
    Map* map = open();
    auto piece = map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y);
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->seekByName("wtpb")->isVisible());
    // 260 shows as 50%, so the station's maximum in the table is 520.
    EXPECT_EQ(piece->seek<engine::Label>("labValue")->getText(), "50%");
    EXPECT_EQ(piece->seek<engine::Label>("labState")->getText(), lang(40023));
    // The new record changes the piece already on the map, so the same pointer is read again
    // without opening anew. A taken station hides its progress bar.
    station(kOwnStation, 1, 0);
    EXPECT_FALSE(piece->seekByName("wtpb")->isVisible());
    EXPECT_EQ(piece->seek<engine::Label>("labState")->getText(), lang(40022));
}

TEST_F(CampLandMap, AnotherFactionsUntakenStationRefusesTheClick) {
    info(1, 40);
    station(kOtherStation, 0, 0);
    Map* map = open();
    centreOn(kOtherStation);
    BusRecorder ear(land(), E::CS_STATION_DETAIL);
    auto piece = map->stationPiece(kOtherStationIcon.x, kOtherStationIcon.y);
    EXPECT_EQ(piece->seek<engine::Label>("labState")->getText(), lang(40026));
    // Takes away the toasts shown so far, so the next call returns only those of the click.
    fresh();
    click(piece);
    t.frames(3);
    EXPECT_EQ(fresh(), std::vector<std::string>{lang(40067)});
    // The click ends at the toast: no detail request goes out for a station that its own faction
    // has not taken.
    EXPECT_TRUE(ear.lines.empty());
    station(kOtherStation, 2, 0);
    EXPECT_EQ(piece->seek<engine::Label>("labState")->getText(), lang(40022));
}

TEST_F(CampLandMap, ALockedStationIsGreyWithItsLevel) {
    // Level 5 is below the 30 this station asks for. The lock hides the living part even though
    // the record already carries progress.
    info(1, 5);
    station(kOwnStation, 0, 100);
    Map* map = open();
    auto piece = map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y);
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->seekByName("wtLimit")->isVisible());
    EXPECT_TRUE(piece->seekByName("wtLimit")->isGrey());
    EXPECT_TRUE(piece->seekByName("btnStation")->isGrey());
    EXPECT_FALSE(piece->seekByName("wtLiving")->isVisible());
    std::string expected = lang(40036);
    // The text has a placeholder for the level; the test fills it in the same way the piece has
    // to.
    if (auto at = expected.find("{0}"); at != std::string::npos) {
        expected.replace(at, 3, "30");
    }
    EXPECT_EQ(piece->seek<engine::Label>("labLev")->getText(), expected);
}

TEST_F(CampLandMap, AnOwnStationWithoutARecordOnlyShakesTheGuide) {
    // No station() call follows, so the click has no server record to work with and sends the
    // guide event in place of a detail request.
    info(1, 40);
    Map* map = open();
    centreOn(kOwnStation);
    BusRecorder ear(t.bus(), Event::FORCE_GUIDE_MASK_CLICK);
    BusRecorder detail(land(), E::CS_STATION_DETAIL, E::OPEN_STATION_VIEW);
    click(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    t.frames(3);
    EXPECT_EQ(ear.lines.size(), 1u);
    EXPECT_TRUE(detail.lines.empty());
}

TEST_F(CampLandMap, AClickSelectsWithoutTheArrowAndATargetJumpShowsIt) {
    info(1, 40);
    station(kOwnStation, 0, 100);
    Map* map = open();
    centreOn(kOwnStation);
    // The recorder starts after the jump, so it holds only the events of the click. The detail
    // request must come before the page opens.
    BusRecorder ear(land(), E::CS_STATION_DETAIL, E::OPEN_STATION_VIEW);
    click(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    t.frames(3);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"CS_STATION_DETAIL 14002", "OPEN_STATION_VIEW"}));
    EXPECT_EQ(land().getSelectStationId(), kOwnStation);
    auto frame = map->getUI()->seekByName("imgSelect");
    auto arrow = map->getUI()->seekByName("imgSelectArrow");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(arrow->isVisible());
    const auto& tiles = land().getStationVo(kOwnStation)->getStationPointList();
    // One selection tile lies on each tile of the station, none more and none less.
    EXPECT_EQ(map->livingCount(Map::CacheType::Select), tiles.size());
    // The selection tiles pulse between 0 and 0.12.
    auto pulse = map->selectTile(tiles[0].x, tiles[0].y);
    ASSERT_TRUE(pulse);
    double low = 1, high = 0;
    // Samples two seconds in steps of 0.05 and keeps the lowest and highest opacity. The last
    // check is needed besides the near one, which alone would also let 0.14 pass.
    for (int i = 0; i < 40; ++i) {
        t.advance(0.05);
        low = std::min(low, pulse->getOpacity());
        high = std::max(high, pulse->getOpacity());
    }
    EXPECT_LT(low, 0.02);
    EXPECT_NEAR(high, 0.12, 0.02);
    EXPECT_LE(high, 0.12 + 1e-6);

    jump(kOwnStation, true);
    t.frames(3);
    EXPECT_TRUE(arrow->isVisible());
}

TEST_F(CampLandMap, WithoutASelectedStationTheOwnMainCityIsHighlighted) {
    info(1, 40);
    Map* map = open();
    EXPECT_FALSE(map->getUI()->seekByName("imgSelect")->isVisible());
    size_t cityTiles = 0;
    StationTiles::forEach(land().getMainCityRangeList(1), [&](const cfg::View& tile) {
        // Each city tile must have its selection tile. With the total equal to the count, no other
        // tile can be highlighted.
        ++cityTiles;
        EXPECT_TRUE(map->selectTile(tile.getInt("posX"), tile.getInt("posY")));
    });
    EXPECT_GT(cityTiles, 0u);
    EXPECT_EQ(map->livingCount(Map::CacheType::Select), cityTiles);
}

TEST_F(CampLandMap, WildTilesAreDimmedOverAHiddenBase) {
    info(1, 40);
    Map* map = open();
    // This is (100006, 99989): an odd row, so a tile exists, and 10 and 16 away from the city, so
    // inside the square of 20. The two asserts make sure it belongs to no station and no city.
    const GridPos wild{kOwnCity.x + 10, kOwnCity.y - 16};
    ASSERT_FALSE(land().getRangeInfo(wild.x, wild.y));
    ASSERT_FALSE(land().getMainCityRangeInfo(wild.x, wild.y));
    auto range = map->rangePiece(wild.x, wild.y);
    ASSERT_TRUE(range);
    EXPECT_NEAR(range->getOpacity(), 0.35, 1e-6);
    EXPECT_FALSE(map->getLivingTileItem(wild.x, wild.y)->isVisible());
}

// --- the guide ---------------------------------------------------------------------------------------

TEST_F(CampLandMapGuide, AtStepThreeStationsAreSwallowedAndTheOwnCityLeadsOn) {
    info(1, 40);
    station(kOwnStation, 0, 100);
    // The step is set before the opening, so the map comes up already guiding and with its touch
    // locked.
    guideAt(GuideConst::GuideStep::Three);
    Map* map = open();
    EXPECT_TRUE(map->isGuiding());
    EXPECT_FALSE(map->isMapTouchEnabled());
    BusRecorder ear(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    BusRecorder page(land(), E::OPEN_STATION_VIEW, E::OPEN_MAP_STATION_VIEW);
    // The jump goes by the manager's event and so still moves the map while its touch is locked.
    centreOn(kOwnStation);
    click(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    t.frames(3);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"});
    EXPECT_TRUE(page.lines.empty());
    ear.clear();
    centreOnTile(kOwnCity);
    click(map->mainCityPiece(kOwnCity.x, kOwnCity.y));
    // The first value is the step that follows, 4. The click also opens the city's page, ends the
    // guiding and gives the map its touch back.
    EXPECT_EQ(ear.lines, std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 4 true true nil"});
    EXPECT_EQ(page.lines, std::vector<std::string>{"OPEN_MAP_STATION_VIEW"});
    EXPECT_FALSE(map->isGuiding());
    EXPECT_TRUE(map->isMapTouchEnabled());
}

TEST_F(CampLandMapGuide, AtStepFiveOnlyAnOpenUntakenStationPasses) {
    info(1, 40);
    station(kOwnStation, 0, 0);
    guideAt(GuideConst::GuideStep::Five);
    Map* map = open();
    jump(kOwnStation, true, true);
    t.frames(3);
    EXPECT_FALSE(map->isGuiding()) << "the pointer waits for the jump's end";
    // With these 1.2 s the jump's lock is over, and only then does the guide point at the station.
    t.advance(1.2);
    EXPECT_TRUE(map->isGuiding());
    EXPECT_EQ(map->getGuideStation(), kOwnStation);
    BusRecorder ear(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    centreOnTile(kOwnCity);
    // The city that led on at step three is refused at step five: only the guide's mask event
    // comes, and the step stays.
    click(map->mainCityPiece(kOwnCity.x, kOwnCity.y));
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"});
    ear.clear();
    centreOn(kOwnStation);
    click(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    t.frames(3);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"}) << "prerequisites not met";
    ear.clear();
    // The untaken station without progress now changes from state 3 to 4, and the same click leads
    // on to step 6 and clears the guide's station.
    land().setPreState(kOwnStation, true);
    click(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    t.frames(3);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 6 true true nil"});
    EXPECT_FALSE(map->getGuideStation());
}

// --- the editor on the map -----------------------------------------------------------------------------

TEST_F(CampLandMap, EditModeClicksOnConfiguredTilesOnlyToast) {
    edit().startEditModel();
    Map* map = open();
    auto label = [&](GridPos p) {
        return map->getLivingTileItem(p.x, p.y)->seek<engine::Label>("TestLabel")->getText();
    };
    const auto tileText = [](int64_t id, GridPos p) {
        return std::to_string(id) + "_" + std::to_string(p.x) + "_" + std::to_string(p.y);
    };
    // A tile of the table's station the map opened on: edit mode hides its base tile, the
    // faction tile over it takes the tap.
    const std::optional<GridPos> table = reachableTile(*map, [&](GridPos p) {
        // Null for the tiles of other stations makes the search pass them over, so the tile found
        // belongs to 14001 and can really be tapped.
        return land().getStastionIdByPosition(p.x, p.y) == 14001 ? map->rangePiece(p.x, p.y) : nullptr;
    });
    ASSERT_TRUE(table);
    auto tableLabel = [&] { return map->rangePiece(table->x, table->y)->seek<engine::Label>("TestLabel")->getText(); };
    const std::string shown = tableLabel();
    fresh();
    tapTile(map->rangePiece(table->x, table->y));
    EXPECT_EQ(fresh(), std::vector<std::string>{"当前格子已被配置表配置:" + tileText(14001, *table)});
    EXPECT_EQ(tableLabel(), shown);
    EXPECT_TRUE(edit().getCurrentList().empty());
    // A free tile: without a station the editor's prompt, the label as it was.
    const std::optional<GridPos> free = reachableTile(*map, [&](GridPos p) {
        // Free means neither in a station's range nor in a main city's, since a configured tile
        // would answer with the toast tested above.
        const bool isFree = land().getStastionIdByPosition(p.x, p.y) == 0 && !land().getMainCityRangeInfo(p.x, p.y);
        return isFree ? map->getLivingTileItem(p.x, p.y) : nullptr;
    });
    ASSERT_TRUE(free);
    auto freeTile = map->getLivingTileItem(free->x, free->y);
    const std::string freeLabel = label(*free);
    tapTile(freeTile);
    EXPECT_EQ(fresh(), std::vector<std::string>{"请确认领地ID"});
    EXPECT_EQ(label(*free), freeLabel);
    // Collected, finished: a second tap names the local station.
    edit().setSelectStation(90001);
    fresh();
    // With a station chosen the same tap now collects the tile, and its label changes to x, y and
    // station id, each on its own line.
    tapTile(freeTile);
    const std::string collected = std::to_string(free->x) + "\n" + std::to_string(free->y) + "\n90001";
    EXPECT_EQ(label(*free), collected);
    // Finishing stores the collected tile for 90001. The tap made for 90002 then names the owner,
    // leaves the label alone and adds nothing to the current list.
    edit().finishOpt();
    edit().setSelectStation(90002);
    fresh();
    tapTile(freeTile);
    EXPECT_EQ(fresh(), std::vector<std::string>{"当前格子已被本地配置:" + tileText(90001, *free)});
    EXPECT_EQ(label(*free), collected);
    EXPECT_TRUE(edit().getCurrentList().empty());
}

} // namespace

// --- a finger on the map -------------------------------------------------------------------------

// The map moves under a drag begun anywhere a player can put a finger on it: on bare ground, at
// the centre it opens on (a station lies there), on a station piece and over the frame's empty
// progress list; the drag selects nothing, and a tap on the station still selects it.
TEST_F(CampLandMap, ADragBegunOnAStationOrTheEmptyProgressListMovesTheMapAndATapStillSelects) {
    info(1, 40);
    // With this record a tap on the station would send a detail request, so its absence after the
    // drag means something.
    station(kOwnStation, 0, 100);
    Map* map = open();
    auto sv = map->scrollView();
    auto* frame = t.ui().getView<CampLandView>("CampLandView");
    ASSERT_NE(frame, nullptr);
    const engine::Size screen = t.uiSystem().getScreenSize();
    const double scale = sv->getScreenScale().x;
    auto moved = [&](const char* what, auto&& start) {
        SCOPED_TRACE(what);
        // Stops the glide of the drag before, which would otherwise add to the distance measured
        // here.
        sv->stopAutoScroll();
        const engine::Vector2 before = sv->getScrollOffset();
        start(engine::Vector2{-90, -60});
        // The finger goes left and up by 90 and 60, so the offset grows by these amounts divided
        // by the scale.
        EXPECT_NEAR(sv->getScrollOffset().x - before.x, 90 / scale, 1e-6);
        EXPECT_NEAR(sv->getScrollOffset().y - before.y, 60 / scale, 1e-6);
        t.advance(1.0);
    };
    moved("the centre it opens on", [&](engine::Vector2 by) { t.drag({screen.width / 2, screen.height / 2}, by); });
    moved("bare ground", [&](engine::Vector2 by) { t.drag(kOpenMap, by); });
    auto list = frame->getWidget("gvProject");
    // Were the list hidden, this drag would only repeat the one on bare ground.
    ASSERT_TRUE(list->isShownOnScreen());
    moved("the empty progress list", [&](engine::Vector2 by) { t.drag(t.centreOf(*list), by); });

    // The drags before have moved the map away, so the station is brought back under the open part
    // of the screen.
    centreOn(kOwnStation);
    auto piece = map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y);
    ASSERT_TRUE(piece);
    auto button = piece->seekByName("btnStation");
    ASSERT_EQ(t.touchTakerAt(*button), button.get());
    BusRecorder ear(land(), E::CS_STATION_DETAIL);
    moved("a station", [&](engine::Vector2 by) { t.drag(*button, by); });
    EXPECT_TRUE(ear.lines.empty()) << "a drag is no click on the station";

    centreOn(kOwnStation);
    click(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    t.frames(3);
    // The recorder has run since before the drag on the station, so the one line is the tap's
    // alone.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"CS_STATION_DETAIL 14002"}));
    EXPECT_EQ(land().getSelectStationId(), kOwnStation);
}

namespace {

// The chat strip over the map folds and unfolds by its button, which stays on the screen over
// the map and its frame.
TEST_F(CampLandMap, TheChatStripFoldsAndUnfoldsByItsButtonOverTheMap) {
    info(1, 40);
    open();
    auto* strip = t.ui().getView<CampLandChatView>("CampLandChatView");
    ASSERT_NE(strip, nullptr);
    const engine::Widget& button = *strip->getWidget("btnExtend");
    ASSERT_TRUE(strip->getIsExtend());
    t.tap(button);
    // Half a second lets the folding finish before the state and the place of the button are read.
    t.advance(0.5);
    EXPECT_FALSE(strip->getIsExtend());
    // The button must still be on the screen when the strip is folded, or a player could not
    // unfold it again.
    EXPECT_TRUE(liesOnScreen(t, button));
    t.tap(button);
    t.advance(0.5);
    EXPECT_TRUE(strip->getIsExtend());
}

} // namespace
