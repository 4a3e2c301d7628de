/*
 * Checks the map's tile arithmetic: turning grid coordinates into plane positions and back,
 * finding which edges touch, and working out which squares of tiles come into range as the centre
 * moves. The functions are called directly, without a fixture, and most cases are placed relative
 * to one centre tile. Expected results are fixed numbers where an exact boundary matters, and
 * point sets built by brute force where rectangles must cover an area. The last tests cover
 * picking an item by position and the small station tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "game/campLand/CampLandMapConst.h"

namespace {

namespace CampLandMapG = CampLandMapConst;
using CampLandMapG::GridPos;
using CampLandMapG::GridRect;

constexpr GridPos kC = CampLandMapG::TILE_START_POS;

TEST(CampLandGrid, TheCentreTileSitsAtTheCentreOfThePlane) {
    EXPECT_EQ(CampLandMapG::getPositionByGrid(kC), engine::Vector2(2560, 2560));
    EXPECT_EQ(CampLandMapG::getTilePosition(2560, 2560), kC);
    EXPECT_EQ(CampLandMapG::getPositionByGrid(100000, 100001), engine::Vector2(2560, 2595));
    // One column to the right adds 63 to x, and an odd column also sits 35 further along y than an
    // even one: 2595 becomes 2630.
    EXPECT_EQ(CampLandMapG::getPositionByGrid(100001, 100001), engine::Vector2(2623, 2630));
    // Between column centres no shift comes off and both values round up.
    EXPECT_EQ(CampLandMapG::getTilePosition(2600, 2600), (GridPos{100001, 100002}));
}

TEST(CampLandGrid, TilePositionInvertsGridPositionOnOddAndEvenColumns) {
    // Offsets on both sides of the centre matter, because rounding and odd-column tests can go
    // wrong for negative differences alone.
    for (int32_t dx = -20; dx <= 20; ++dx) {
        for (int32_t dy = -20; dy <= 20; ++dy) {
            GridPos p{kC.x + dx, kC.y + dy};
            EXPECT_EQ(CampLandMapG::getTilePosition(CampLandMapG::getPositionByGrid(p)), p) << p.x << "," << p.y;
        }
    }
}

TEST(CampLandGrid, ConnectAnswersTheEdgeOfTheFirstTile) {
    struct Case {
        GridPos a, b;
        std::optional<int> edge;
    };
    // Opposite directions give edges three apart: 4 and 1, 3 and 6, 2 and 5. Tiles with equal y in
    // neighbouring columns meet at edge 3 or 2 depending on whether the first column is even or
    // odd, since odd columns are shifted by 35.
    const Case cases[] = {
        {{100000, 100001}, {100000, 100001}, std::nullopt},
        {{100000, 100001}, {100000, 100003}, 4},
        {{100000, 100003}, {100000, 100001}, 1},
        {{100001, 100001}, {100001, 100003}, 4},
        {{100000, 100001}, {100001, 100001}, 3},
        {{100001, 100001}, {100002, 100001}, 2},
        {{100001, 100001}, {100000, 100001}, 6},
        {{100002, 100001}, {100001, 100001}, 5},
        {{100000, 100001}, {100000, 100005}, std::nullopt},
        {{100000, 100001}, {100002, 100001}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampLandMapG::isConnect(CampLandMapG::getPositionByGrid(c.a), CampLandMapG::getPositionByGrid(c.b)), c.edge)
            << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    }
    // Exactly 90 apart still touches; the same row touches nothing.
    EXPECT_EQ(CampLandMapG::isConnect({0, 0}, {0, 90}), 4);
    EXPECT_EQ(CampLandMapG::isConnect({0, 0}, {0, 90.01}), std::nullopt);
    EXPECT_EQ(CampLandMapG::isConnect({0, 0}, {50, 0}), std::nullopt);
}

TEST(CampLandGrid, ConnectAgreesWithTheNeighbourTableAndFindsNoOtherTile) {
    for (GridPos p : {GridPos{100000, 100001}, GridPos{100001, 100001}, GridPos{99999, 99997}}) {
        std::map<int, GridPos> touching;
        // The window reaches beyond the direct neighbours, so finding exactly six edges also shows
        // that no farther tile touches.
        for (int32_t dx = -3; dx <= 3; ++dx) {
            for (int32_t dy = -6; dy <= 6; ++dy) {
                GridPos q{p.x + dx, p.y + dy};
                // The starting tiles have odd y, and so do their neighbours, two rows away or one
                // column over; even values are left out.
                if (q.y % 2 == 0) {
                    continue;
                }
                if (auto e = CampLandMapG::isConnect(CampLandMapG::getPositionByGrid(p), CampLandMapG::getPositionByGrid(q))) {
                    // emplace refuses an edge already present, which exposes two tiles claiming
                    // the same one.
                    EXPECT_TRUE(touching.emplace(*e, q).second) << "edge " << *e << " twice";
                }
            }
        }
        ASSERT_EQ(touching.size(), 6u);
        for (const auto& [edge, q] : touching) {
            EXPECT_EQ(CampLandMapG::neighbour(p, edge), q) << "edge " << edge << " of " << p.x;
        }
    }
}

TEST(CampLandGrid, RangesAreSquaresInGridCoordinates) {
    struct Case {
        int32_t dx, dy;
        bool inside;
    };
    // The limit of 20 is inclusive and applies to each axis separately, so the corner (20, -20) is
    // inside. With the default range, deletion is the exact opposite of creation.
    const Case cases[] = {{20, -20, true}, {-20, 20, true}, {0, 0, true},
                          {21, 0, false}, {0, -21, false}, {-21, 21, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CampLandMapG::isCanCreate(kC, kC.x + c.dx, kC.y + c.dy), c.inside) << c.dx << "," << c.dy;
        EXPECT_EQ(CampLandMapG::isCanDelete(kC, kC.x + c.dx, kC.y + c.dy), !c.inside);
    }
    // 25 is outside the default 20 but inside this wider range.
    EXPECT_TRUE(CampLandMapG::isCanCreate(kC, kC.x + 25, kC.y, CampLandMapG::CHECK_DEL_GRID_NUM));
    EXPECT_EQ(CampLandMapG::formatRectPosition(kC), (GridRect{{kC.x - 20, kC.y - 20}, {kC.x + 20, kC.y + 20}}));
}

using PointSet = std::set<std::pair<int32_t, int32_t>>;
// Expands a rectangle with both corners included, so a full square of range 20 gives 41 by 41
// points.
PointSet points(const GridRect& r) {
    PointSet s;
    for (int32_t x = r.up.x; x <= r.bottom.x; ++x) {
        for (int32_t y = r.up.y; y <= r.bottom.y; ++y) {
            s.emplace(x, y);
        }
    }
    return s;
}

TEST(CampLandGrid, OverlapOfTheTwoSquares) {
    EXPECT_EQ(CampLandMapG::getDifferenceRect(std::nullopt, kC), std::nullopt);
    // Centres 41 apart leave the squares side by side: one ends at -21 where the other begins at
    // -20. At 40 apart they share the single column -20.
    EXPECT_EQ(CampLandMapG::getDifferenceRect(GridPos{kC.x - 41, kC.y}, kC), std::nullopt);
    EXPECT_EQ(CampLandMapG::getDifferenceRect(GridPos{kC.x, kC.y + 45}, kC), std::nullopt);
    EXPECT_EQ(CampLandMapG::getDifferenceRect(GridPos{kC.x - 40, kC.y}, kC),
              (GridRect{{kC.x - 20, kC.y - 20}, {kC.x - 20, kC.y + 20}}));
    EXPECT_EQ(CampLandMapG::getDifferenceRect(kC, kC), CampLandMapG::formatRectPosition(kC));
    // Equal centres: only border strips come back, nothing outside the square.
    const PointSet square = points(CampLandMapG::formatRectPosition(kC));
    for (const GridRect& r : CampLandMapG::getAddRect(CampLandMapG::formatRectPosition(kC), CampLandMapG::formatRectPosition(kC))) {
        for (const auto& p : points(r)) {
            EXPECT_TRUE(square.count(p));
            EXPECT_TRUE(p.first == kC.x - 20 || p.first == kC.x + 20 || p.second == kC.y - 20 ||
                        p.second == kC.y + 20);
        }
    }
}

TEST(CampLandGrid, AddRectanglesCoverExactlyTheNewSquareMinusTheOld) {
    GridPos last = kC;
    // The moves cover both axes, single axes and both signs, each starting where the last one
    // ended. For {5, 0} the new square gains 5 columns of 41 points, 205 in all.
    for (GridPos move : {GridPos{-3, -4}, GridPos{5, 0}, GridPos{0, -7}, GridPos{2, 2}, GridPos{-6, 3}}) {
        GridPos now{last.x + move.x, last.y + move.y};
        // No move exceeds 7 on an axis, so the squares must overlap; the result is asserted
        // because it is dereferenced below.
        auto overlap = CampLandMapG::getDifferenceRect(last, now);
        ASSERT_TRUE(overlap);
        const GridRect nowRect = CampLandMapG::formatRectPosition(now);
        PointSet wanted = points(nowRect);
        for (const auto& p : points(CampLandMapG::formatRectPosition(last))) {
            wanted.erase(p);
        }
        PointSet covered;
        const PointSet inside = points(nowRect);
        for (const GridRect& r : CampLandMapG::getAddRect(nowRect, *overlap)) {
            for (const auto& p : points(r)) {
                EXPECT_TRUE(inside.count(p)) << "outside the new square";
                covered.insert(p);
            }
        }
        // Shared border rows may come twice; every new point must come.
        for (const auto& p : wanted) {
            EXPECT_TRUE(covered.count(p)) << "move " << move.x << "," << move.y << " misses " << p.first
                                          << "," << p.second;
        }
        const PointSet oldSquare = points(CampLandMapG::formatRectPosition(last));
        for (const auto& p : covered) {
            if (!wanted.count(p)) {
                EXPECT_TRUE(p.first == overlap->up.x || p.first == overlap->bottom.x ||
                            p.second == overlap->up.y || p.second == overlap->bottom.y)
                    << "only the overlap's border may repeat";
            }
        }
        last = now;
    }
}

// Carries just a position, which is what the item lookup is tested with here.
struct Item {
    engine::Vector2 pos;
    engine::Vector2 getPosition() const { return pos; }
};

TEST(CampLandGrid, ItemForPositionTakesTheHalfPictureBoundsIncluded) {
    auto a = std::make_shared<Item>(Item{{100, 100}});
    auto b = std::make_shared<Item>(Item{{300, 300}});
    // Two nested levels with one null entry, which the lookup must step over. Positions exactly 45
    // from the centre on both axes still hit, as 145 and 55 do around 100, while 146 misses.
    std::map<int, std::map<int, std::shared_ptr<Item>>> living{{1, {{1, a}}}, {2, {{1, nullptr}, {3, b}}}};
    EXPECT_EQ(CampLandMapG::getItemForPositioin(145, 55, living), a);
    EXPECT_EQ(CampLandMapG::getItemForPositioin(300, 345, living), b);
    EXPECT_EQ(CampLandMapG::getItemForPositioin(146, 100, living), nullptr);
    EXPECT_EQ(CampLandMapG::getItemForPositioin(200, 200, living), nullptr);
}

TEST(CampLandGrid, StationStatesAndDefaults) {
    EXPECT_EQ(CampLandMapG::stationState(3)->color, CampLandMapG::stationState(5)->color);
    EXPECT_EQ(CampLandMapG::stationState(3)->icon, CampLandMapG::stationState(5)->icon);
    EXPECT_NE(CampLandMapG::stationState(3)->landId, CampLandMapG::stationState(5)->landId);
    // Numbers outside the table give null, so a caller has to check before reading a field.
    EXPECT_EQ(CampLandMapG::stationState(0), nullptr);
    EXPECT_EQ(CampLandMapG::stationState(6), nullptr);
    EXPECT_EQ(CampLandMapG::defaultStation(2), 24001);
    // Zero is the answer for a camp without a default station.
    EXPECT_EQ(CampLandMapG::defaultStation(4), 0);
    // Swapped coordinates of opposite sign must not share a key, as they would if the two were
    // simply added.
    EXPECT_NE(CampLandMapG::gridKey(1, -1), CampLandMapG::gridKey(-1, 1));
}

} // namespace
