#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/framework/ViewArgs.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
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

namespace {

using namespace camptest;
using Map = CampLandMapView;
using E = CampLandManager::LocalEvent;
using GridPos = CampLandMapConst::GridPos;
using Tiles = std::set<std::pair<int32_t, int32_t>>;
constexpr const char* kName = "CampLandMapView";
// Faction 1's main city and stations of the shipped tables.
constexpr GridPos kOwnCity{99996, 100005};
constexpr int64_t kOwnStation = 14002;
constexpr GridPos kOwnStationIcon{99981, 100021};
constexpr int64_t kOtherStation = 24001;
constexpr GridPos kOtherStationIcon{100015, 100021};
constexpr int64_t kFarStation = 34001;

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

Tiles living(const Map& map) {
    Tiles out;
    for (GridPos p : map.livingTiles()) {
        out.insert({p.x, p.y});
    }
    return out;
}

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
        std::vector<std::string> out(all.begin() + long(std::min(mSeenToasts, all.size())), all.end());
        mSeenToasts = all.size();
        return out;
    }
    CampLandEditModelManager& edit() { return t.module<CampLandEditModelManager>(); }
    Map* open(bool settle = true) {
        t.ui().openWith(kName, nullptr, ViewArgs::typed(Map::Args{}));
        Map* map = t.ui().getView<Map>(kName);
        if (settle) {
            t.frames(12);
        }
        return map;
    }
    void station(int64_t id, int camp, int64_t value) {
        std::vector<CampLandProtocol::pt_camp_land> list(1);
        list[0].set_station_id(id);
        list[0].set_camp_id(camp);
        list[0].set_lvl(1);
        list[0].set_value(value);
        land().parseCampLandListMsg(list);
    }
    void click(const std::shared_ptr<engine::Widget>& piece) {
        ASSERT_TRUE(piece);
        auto button = piece->seekByName("btnStation");
        ASSERT_TRUE(button);
        button->emit({.name = engine::WidgetEvents::Clicked});
    }
    void jump(int64_t id, bool target = false, bool guide = false, bool page = false) {
        land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{id, target, guide, page});
    }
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
        return size_t(std::count_if(root.getChildren().begin(), root.getChildren().end(),
                                    [](const auto& c) { return c->getOrder() == 999; }));
    }
    void guideAt(int64_t step) {
        GuideManager& g = t.module<GuideManager>();
        g.setCurrentGuideTid(GuideConst::GuideType::CampLandMap);
        g.setCurrentGuideStepId(step);
        ASSERT_EQ(g.getCurrentGuideTid(), GuideConst::GuideType::CampLandMap);
        ASSERT_EQ(g.getCurrentGuideStepId(), step);
    }
};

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
    EXPECT_EQ(map->firstLoadBatches(), 1);
    int frames = 0;
    while (map->isFirstLoading() && frames < 50) {
        t.frames(1);
        ++frames;
    }
    EXPECT_EQ(map->firstLoadBatches(), 9);
    EXPECT_EQ(map->initPositionRuns(), 1);
    EXPECT_EQ(living(*map), square(kOwnCity, 20));
    EXPECT_TRUE(land().getMapInitState().value_or(false));

    t.ui().close(kName);
    t.frames(2);
    EXPECT_TRUE(living(*map).empty());
    Map* again = open(false);
    ASSERT_EQ(again, map) << "the window is cached";
    EXPECT_FALSE(again->isFirstLoading());
    EXPECT_EQ(living(*again), square(kOwnCity, 20));
    EXPECT_EQ(again->initPositionRuns(), 2);
}

TEST_F(CampLandMap, EditModeOpensOnTheFirstFactionsDefaultStation) {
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
    EXPECT_EQ(map->initPositionRuns(), 0);
}

TEST_F(CampLandMap, ADragBuildsWithin15DropsBeyond25AndTheEndKeepsExactly20) {
    info(1, 40);
    Map* map = open();
    auto sv = map->scrollView();
    sv->emit({.name = engine::WidgetEvents::TouchBegan});
    ASSERT_TRUE(map->isTouching());
    for (int i = 0; i < 30; ++i) {
        const Tiles before = living(*map);
        sv->setScrollOffset(sv->getScrollOffset() + engine::Vector2{45, 25});
        t.advance(0.05);
        const GridPos c = map->getCurrentCentre();
        const Tiles after = living(*map);
        for (const auto& p : after) {
            if (!before.count(p)) {
                EXPECT_TRUE(CampLandMapConst::isCanCreate(c, p.first, p.second, 15)) << p.first << "," << p.second;
            }
        }
        for (const auto& p : before) {
            if (!after.count(p)) {
                EXPECT_FALSE(CampLandMapConst::isCanCreate(c, p.first, p.second, 25)) << p.first << "," << p.second;
            }
        }
    }
    sv->emit({.name = engine::WidgetEvents::TouchEnded});
    EXPECT_FALSE(map->isTouching());
    t.frames(3);
    ASSERT_TRUE(map->getLastCentre());
    EXPECT_NE(*map->getLastCentre(), kOwnCity);
    EXPECT_EQ(living(*map), square(*map->getLastCentre(), 20));
}

// A drag that runs off the map keeps scrolling it, and its release outside ends the scroll. The
// touches go to the map's scroll view as the UI system hands them on (the frame over the map
// stands in the way of screen touches here).
TEST_F(CampLandMap, ADragThatRunsOffTheMapStillEndsAtItsRelease) {
    info(1, 40);
    Map* map = open();
    auto sv = map->scrollView();
    ASSERT_TRUE(sv->isTouchOutsideEnabled());
    const engine::Vector2 from = sv->convertToScreen({sv->getSize().width / 2, sv->getSize().height / 2});
    const engine::Vector2 off{-40, from.y};
    const engine::Vector2 start = sv->getScrollOffset();
    sv->onTouchBegan({7, from, from});
    ASSERT_TRUE(map->isTouching());
    sv->onTouchMoved({7, {from.x - 200, from.y}, from}, true);
    sv->onTouchMoved({7, off, {from.x - 200, from.y}}, false);
    sv->onTouchMoved({7, {off.x - 100, off.y}, off}, false);
    const double scale = sv->getScreenScale().x;
    EXPECT_NEAR(sv->getScrollOffset().x - start.x, (from.x - off.x + 100) / scale, 1e-6)
        << "the moves outside still scroll";
    sv->onTouchEnded({7, {off.x - 100, off.y}, {off.x - 100, off.y}}, false);
    EXPECT_FALSE(map->isTouching()) << "the release outside ends the drag";
    EXPECT_TRUE(sv->isAutoScrolling()) << "and glides on";
}

TEST_F(CampLandMap, AJumpToAStationWithoutARowStaysWhereItIs) {
    info(1, 40);
    Map* map = open();
    const engine::Vector2 at = map->scrollView()->getScrollOffset();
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
    const size_t shown = effectsOn(root);
    jump(kOwnStation, true, false, true);
    EXPECT_EQ(effectsOn(root), shown) << "a jump that opens the page plays none";
    t.frames(3);
    t.advance(2);
    jump(kFarStation, false, true);
    EXPECT_FALSE(map->isMapTouchEnabled());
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
    const size_t total = made.size() + map->poolSize(Map::CacheType::Station) - 1;
    jump(kOwnStation);
    t.frames(3);
    auto back = map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(map->livingCount(Map::CacheType::Station) + map->poolSize(Map::CacheType::Station), total)
        << "no new piece was cloned";
}

TEST_F(CampLandMap, CloudsStartEveryTenSecondsAndClosingPoolsEachOnce) {
    info(1, 40);
    Map* map = open(false);
    t.advance(9.9);
    EXPECT_EQ(map->driftingClouds(), 0u) << "the first cloud waits 10 s";
    t.advance(0.2);
    EXPECT_EQ(map->driftingClouds(), 1u);
    t.advance(10);
    EXPECT_EQ(map->driftingClouds(), 2u);
    t.advance(5.2);
    EXPECT_EQ(map->driftingClouds(), 1u) << "the first drifted for 15 s";
    EXPECT_EQ(map->poolSize(Map::CacheType::Cloud), 1u);
    t.advance(5);
    EXPECT_EQ(map->driftingClouds(), 2u);
    EXPECT_EQ(map->cloudsCreated(), 2u) << "the third came from the pool";
    t.ui().close(kName);
    EXPECT_EQ(map->driftingClouds(), 0u);
    EXPECT_EQ(map->poolSize(Map::CacheType::Cloud), map->cloudsCreated());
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
    t.ui().openWith(kName, nullptr, ViewArgs::typed(Map::Args{true}));
    t.frames(12);
    Map* map = t.ui().getView<Map>(kName);
    auto* frame = t.ui().getView<CampLandView>("CampLandView");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(t.ui().isOpened("CampLandView"));
    EXPECT_EQ(frame->getOrder(), map->getOrder() + 1);
    EXPECT_TRUE(frame->isOpenedForStation()) << "the map hands its own parameters on";
    EXPECT_EQ(logAt("the window does not exist yet"), -1);
    EXPECT_FALSE(living(*map).empty());
}

// --- stations ---------------------------------------------------------------------------------------

TEST_F(CampLandMap, AnOwnStationShowsItsStateAndProgress) {
    info(1, 40);
    station(kOwnStation, 0, 260);
    Map* map = open();
    auto piece = map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y);
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->seekByName("wtpb")->isVisible());
    EXPECT_EQ(piece->seek<engine::Label>("labValue")->getText(), "50%");
    EXPECT_EQ(piece->seek<engine::Label>("labState")->getText(), lang(40023));
    station(kOwnStation, 1, 0);
    EXPECT_FALSE(piece->seekByName("wtpb")->isVisible());
    EXPECT_EQ(piece->seek<engine::Label>("labState")->getText(), lang(40022));
}

TEST_F(CampLandMap, AnotherFactionsUntakenStationRefusesTheClick) {
    info(1, 40);
    station(kOtherStation, 0, 0);
    Map* map = open();
    BusRecorder ear(land(), E::CS_STATION_DETAIL);
    auto piece = map->stationPiece(kOtherStationIcon.x, kOtherStationIcon.y);
    EXPECT_EQ(piece->seek<engine::Label>("labState")->getText(), lang(40026));
    fresh();
    click(piece);
    t.frames(3);
    EXPECT_EQ(fresh(), std::vector<std::string>{lang(40067)});
    EXPECT_TRUE(ear.lines.empty());
    station(kOtherStation, 2, 0);
    EXPECT_EQ(piece->seek<engine::Label>("labState")->getText(), lang(40022));
}

TEST_F(CampLandMap, ALockedStationIsGreyWithItsLevel) {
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
    if (auto at = expected.find("{0}"); at != std::string::npos) {
        expected.replace(at, 3, "30");
    }
    EXPECT_EQ(piece->seek<engine::Label>("labLev")->getText(), expected);
}

TEST_F(CampLandMap, AnOwnStationWithoutARecordOnlyShakesTheGuide) {
    info(1, 40);
    Map* map = open();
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
    EXPECT_EQ(map->livingCount(Map::CacheType::Select), tiles.size());
    // The selection tiles pulse between 0 and 0.12.
    auto pulse = map->selectTile(tiles[0].x, tiles[0].y);
    ASSERT_TRUE(pulse);
    double low = 1, high = 0;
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
        ++cityTiles;
        EXPECT_TRUE(map->selectTile(tile.getInt("posX"), tile.getInt("posY")));
    });
    EXPECT_GT(cityTiles, 0u);
    EXPECT_EQ(map->livingCount(Map::CacheType::Select), cityTiles);
}

TEST_F(CampLandMap, WildTilesAreDimmedOverAHiddenBase) {
    info(1, 40);
    Map* map = open();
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
    guideAt(GuideConst::GuideStep::Three);
    Map* map = open();
    EXPECT_TRUE(map->isGuiding());
    EXPECT_FALSE(map->isMapTouchEnabled());
    BusRecorder ear(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    BusRecorder page(land(), E::OPEN_STATION_VIEW, E::OPEN_MAP_STATION_VIEW);
    click(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    t.frames(3);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"});
    EXPECT_TRUE(page.lines.empty());
    ear.clear();
    click(map->mainCityPiece(kOwnCity.x, kOwnCity.y));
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
    t.advance(1.2);
    EXPECT_TRUE(map->isGuiding());
    EXPECT_EQ(map->getGuideStation(), kOwnStation);
    BusRecorder ear(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    click(map->mainCityPiece(kOwnCity.x, kOwnCity.y));
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"});
    ear.clear();
    click(map->stationPiece(kOwnStationIcon.x, kOwnStationIcon.y));
    t.frames(3);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"}) << "prerequisites not met";
    ear.clear();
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
    const GridPos table = land().getStationVo(14001)->getStationPointList().at(1);
    auto tile = map->getLivingTileItem(table.x, table.y);
    ASSERT_TRUE(tile);
    fresh();
    EXPECT_EQ(map->onClickMapTileHandler(table.x, table.y), 2);
    EXPECT_EQ(fresh(), std::vector<std::string>{"当前格子已被配置表配置:14001_" + std::to_string(table.x) + "_" +
                                                   std::to_string(table.y)});
    // A free tile: without a station the editor's prompt, the label as it was.
    GridPos free{0, 0};
    for (GridPos p : map->livingTiles()) {
        if (land().getStastionIdByPosition(p.x, p.y) == 0 && !land().getMainCityRangeInfo(p.x, p.y)) {
            free = p;
            break;
        }
    }
    ASSERT_NE(free.x, 0);
    auto freeTile = map->getLivingTileItem(free.x, free.y);
    ASSERT_TRUE(freeTile);
    const std::string label = freeTile->seek<engine::Label>("TestLabel")->getText();
    freeTile->emit({.name = engine::WidgetEvents::Clicked});
    EXPECT_EQ(fresh(), std::vector<std::string>{"请确认领地ID"});
    EXPECT_EQ(freeTile->seek<engine::Label>("TestLabel")->getText(), label);
    // Collected, finished: a second click names the local station.
    edit().setSelectStation(90001);
    fresh();
    freeTile->emit({.name = engine::WidgetEvents::Clicked});
    EXPECT_EQ(freeTile->seek<engine::Label>("TestLabel")->getText(),
              std::to_string(free.x) + "\n" + std::to_string(free.y) + "\n90001");
    edit().finishOpt();
    edit().setSelectStation(90002);
    fresh();
    EXPECT_EQ(map->onClickMapTileHandler(free.x, free.y), 2);
    EXPECT_EQ(fresh(), std::vector<std::string>{"当前格子已被本地配置:90001_" + std::to_string(free.x) + "_" +
                                                   std::to_string(free.y)});
    EXPECT_TRUE(edit().getCurrentList().empty());
}

} // namespace
