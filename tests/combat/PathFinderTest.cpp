/*
 * Draws small grids as rows of text, asks the arena's pather for paths, revised points and line
 * checks, and compares the answers with values worked out by hand. In the drawings '#' is a
 * blocked cell and '.' a free one, with columns along x and rows along z. Helpers turn cells into
 * world points, measure a path in cells and check its steps against the grid. The later tests
 * leave whole paths behind and cover straight lines, landing and physics bodies, where the layer
 * or width asked about decides the answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "combat/ArenaSupport.h"
#include "core/global/Game.h"
#include "engine/scene/Pather.h"
#include "game/scene/GridConsts.h"
#include "game/scene/LivethingUtil.h"

namespace {

using engine::Vector3;
constexpr double PathFinderTestG = GridConsts::GridLength;

// The centre of a cell of the grids below (origin cell 0, 0).
Vector3 at(int col, int row) { return {(col + 0.5) * PathFinderTestG, 0, (row + 0.5) * PathFinderTestG}; }

// The path's length in cells, between cell centres (the exact ends are cell centres here).
double cells(const std::vector<Vector3>& path) {
    double len = 0;
    // Starts at the second point, so an empty or one-point path has length 0. A straight step adds
    // 1 and a diagonal one the square root of 2.
    for (size_t i = 1; i < path.size(); ++i) {
        len += std::hypot(path[i].x - path[i - 1].x, path[i].z - path[i - 1].z);
    }
    return len / PathFinderTestG;
}

// No step of the path enters a blocked cell or cuts a blocked corner.
void expectWalkable(Arena& t, const std::vector<Vector3>& path) {
    const int walk = GridConsts::Layers::Walk;
    for (size_t i = 1; i < path.size(); ++i) {
        // floor, not a plain cast, so that a point just below zero falls in cell -1 rather than
        // cell 0.
        const int64_t c0 = std::floor(path[i - 1].x / PathFinderTestG), r0 = std::floor(path[i - 1].z / PathFinderTestG);
        const int64_t c1 = std::floor(path[i].x / PathFinderTestG), r1 = std::floor(path[i].z / PathFinderTestG);
        EXPECT_LE(std::abs(c1 - c0), 1);
        EXPECT_LE(std::abs(r1 - r0), 1);
        EXPECT_EQ(t.pather().getCell(c1, r1) & walk, 0) << c1 << "," << r1;
        // The two cells beside a diagonal step. On a straight step they are the cell left and the
        // cell entered, so the same checks hold for both kinds. The mask ignores bits of other
        // layers.
        EXPECT_EQ(t.pather().getCell(c1, r0) & walk, 0) << "corner " << c1 << "," << r0;
        EXPECT_EQ(t.pather().getCell(c0, r1) & walk, 0) << "corner " << c0 << "," << r1;
    }
}

} // namespace

TEST(PathFinder, AStraightPathInTheOpen) {
    Arena t;
    const Vector3 start{10, 0, 10};
    const Vector3 end{460, 0, 10};
    const auto path = t.pather().findPath(start, end, 0);
    // x 10 is in cell 0 and x 460 in cell 9, which makes ten points, one per cell. The first and
    // last stay as given, off centre; the eight between are cell centres. A wrong size must end
    // the test here, before front and back are read.
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), end);
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        EXPECT_EQ(path[i], at(static_cast<int>(i), 0)) << i;
    }
    EXPECT_TRUE(t.pather().isCanStraightLine(start, end, GridConsts::Layers::Walk));
}

TEST(PathFinder, AWallWithAGapIsPassedThroughTheGapAtTheLeastLength) {
    Arena t;
    // The wall fills row 2 except for column 3. The grid ends where the rows end, so there is no
    // way round the sides.
    t.pather().loadRows(0, 0, {".......", ".......", "###.###", ".......", "......."});
    const auto path = t.pather().findPath(at(0, 0), at(6, 4), 0);
    ASSERT_FALSE(path.empty());
    expectWalkable(t, path);
    bool throughGap = false;
    for (const Vector3& p : path) {
        // An exact comparison works because inner points are cell centres, computed the same way.
        throughGap = throughGap || p == at(3, 2);
    }
    EXPECT_TRUE(throughGap);
    // The gap is entered and left straight (its side cells are blocked): to (3, 1) one
    // diagonal and two straight steps, two steps through the gap, and from (3, 3) one diagonal
    // and two straight steps: 6 + 2 x sqrt 2.
    EXPECT_NEAR(cells(path), 6 + 2 * std::numbers::sqrt2, 1e-9);
    EXPECT_EQ(path, t.pather().findPath(at(0, 0), at(6, 4), 0)) << "the same path on every run";
}

TEST(PathFinder, NoDiagonalSqueezeBetweenTwoBlockedCorners) {
    Arena t;
    // Cells (1, 0) and (0, 1) are blocked, and they touch only at the corner between (0, 0) and
    // (1, 1).
    t.pather().loadRows(0, 0, {".#.", "#..", "..."});
    const auto path = t.pather().findPath(at(0, 0), at(1, 1), 0);
    EXPECT_TRUE(path.empty()) << "the only way out of (0, 0) is between the two blocked cells";
    // Both diagonals through (1, 1) brush a blocked cell: (2, 0) to (1, 1) passes (1, 0), and (1,
    // 1) to (0, 2) passes (0, 1). The path has to start and finish with straight steps.
    const auto around = t.pather().findPath(at(2, 0), at(0, 2), 0);
    ASSERT_FALSE(around.empty());
    expectWalkable(t, around);
}

TEST(PathFinder, BlockedWalledInAndOffGridEndsGiveNoPath) {
    Arena t;
    // Cell (2, 2) is free but ringed by blocked cells, and (4, 4) is blocked itself.
    t.pather().loadRows(0, 0, {".....", ".###.", ".#.#.", ".###.", "....#"});
    EXPECT_TRUE(t.pather().findPath(at(0, 0), at(1, 1), 0).empty()) << "blocked";
    EXPECT_TRUE(t.pather().findPath(at(0, 0), at(2, 2), 0).empty()) << "walled in";
    EXPECT_TRUE(t.pather().findPath(at(0, 0), at(9, 0), 0).empty()) << "off the grid";
    EXPECT_TRUE(t.pather().findPath(at(0, 0), at(4, 4), 0).empty());
    // The free cell just above the blocked corner is reachable along row 0 and down column 4, so
    // the refusal before it comes from the end cell, not from the way there.
    EXPECT_FALSE(t.pather().findPath(at(0, 0), at(4, 3), 0).empty());
}

TEST(PathFinder, RevisePointStopsBeforeAWall) {
    Arena t;
    t.pather().loadRows(0, 0, {"....#..."});
    const Vector3 from = at(0, 0);
    const Vector3 to = at(7, 0);
    // The wall is at column 4, so the answer is the centre of the last free cell before it, not
    // the wall's edge.
    EXPECT_EQ(t.pather().revisePoint(from, to, false), at(3, 0));
    EXPECT_EQ(t.pather().revisePoint(from, to, true), to) << "obstacles ignored";
    EXPECT_EQ(t.pather().revisePoint(at(3, 0), to, false), at(3, 0)) << "the first step is blocked";
    EXPECT_EQ(t.pather().revisePoint(from, at(2, 0), false), at(2, 0)) << "a free line";
}

TEST(PathFinder, TheAttackMovePointStopsShortOfTheTarget) {
    Arena t;
    const Vector3 from{0, 0, 0};
    const Vector3 to{300, 0, 400};
    // The points are 500 apart. Stopping 100 short leaves 400 of 500, so both coordinates are
    // scaled by 0.8: 240 and 320.
    const Vector3 p = t.pather().getAttackMovePoint2(from, to, 100);
    EXPECT_NEAR(p.x, 240, 1e-9);
    EXPECT_NEAR(p.z, 320, 1e-9);
    EXPECT_EQ(t.pather().getAttackMovePoint2(from, to, 600), from) << "already nearer";
}

TEST(PathFinder, StraightLinesAndLandingPerLayer) {
    Arena t;
    // Two cells blocked on different layers, so each check below shows which layer it looks at.
    t.pather().setCell(2, 0, GridConsts::Layers::SkillCollision);
    t.pather().setCell(4, 0, GridConsts::Layers::Walk);
    const Vector3 from = at(0, 0);
    EXPECT_FALSE(t.pather().isCanStraightLine(from, at(3, 0), GridConsts::Layers::SkillCollision));
    EXPECT_TRUE(t.pather().isCanStraightLine(from, at(3, 0), GridConsts::Layers::Walk));
    // This line leads away from cell (2, 0), so the blocked cell doesn't matter although the layer
    // is the same.
    EXPECT_TRUE(t.pather().isCanStraightLine(from, at(1, 3), GridConsts::Layers::SkillCollision));
    // Landing is refused on the cell closed to walking and allowed on the one that only stops
    // skills.
    EXPECT_FALSE(LivethingUtil::checkHasFlyDownRange(t.app.ctx(), at(4, 0)));
    EXPECT_TRUE(LivethingUtil::checkHasFlyDownRange(t.app.ctx(), at(2, 0)));
    t.pather().addPhysicsBody({500, 0, 0}, 40);
    EXPECT_TRUE(t.pather().hasPhysicsBody({0, 0, 0}, {1000, 0, 0}, 10));
    // The line passes 100 from the body's centre. The body's 40 and a width of 10 don't bridge
    // that; a width of 200 does.
    EXPECT_FALSE(t.pather().hasPhysicsBody({0, 0, 100}, {1000, 0, 100}, 10));
    EXPECT_TRUE(t.pather().hasPhysicsBody({0, 0, 100}, {1000, 0, 100}, 200));
    // The scene's walk grid is the one `getPather` answers.
    EXPECT_EQ(t.app.game().getPather()->getValue({2, 0}), GridConsts::Layers::SkillCollision);
}
