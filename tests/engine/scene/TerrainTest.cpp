/*
 * Sets small height grids on a terrain and reads heights back at corners, inside cells and outside
 * the field, where the answer is 0.
 */
#include <gtest/gtest.h>

#include "engine/scene/Terrain.h"

using engine::Terrain;

TEST(Terrain, FlatUntilSetAndOutsideTheField) {
    Terrain t;
    EXPECT_TRUE(t.isFlat());
    EXPECT_EQ(t.getHeight(-5, 7), 0);
    t.setHeightfield(0, 0, 10, 2, 2, {5, 5, 5, 5});
    EXPECT_FALSE(t.isFlat());
    EXPECT_EQ(t.getHeight(5, 5), 5);
    EXPECT_EQ(t.getHeight(-0.01, 5), 0);
    EXPECT_EQ(t.getHeight(5, 10.01), 0);
    t.clear();
    EXPECT_EQ(t.getHeight(5, 5), 0);
}

// Three by three corners over two by two cells of 10: each cell blends its own four corners.
TEST(Terrain, BlendsTheCornersOfTheCellUnderThePoint) {
    Terrain t;
    // The corners lie at -10, 0 and 10 on both axes, with 20 in the middle.
    t.setHeightfield(-10, -10, 10, 3, 3, {0, 10, 0, 10, 20, 10, 0, 10, 40});
    struct Case {
        double x, z, h;
    };
    const Case cases[] = {
        {-10, -10, 0},
        {0, 0, 20},
        {10, 10, 40},
        {10, -10, 0},
        {-5, -10, 5},
        {5, 5, (20 + 10 + 10 + 40) / 4.0},
        {-5, -5, (0 + 10 + 10 + 20) / 4.0},
        // The last corner lines belong to the cells before them.
        {10, 5, 25},
        {5, 10, 25},
    };
    // For example, (10, 5) is halfway between the corners 10 and 40, so 25.
    for (const Case& c : cases) {
        EXPECT_NEAR(t.getHeight(c.x, c.z), c.h, 1e-9) << c.x << "," << c.z;
    }
}

TEST(Terrain, AFieldThatDoesNotMatchItsSizeIsFlat) {
    Terrain t;
    t.setHeightfield(0, 0, 10, 2, 2, {1, 1, 1, 1});
    // Three heights cannot fill two by two corners, and the valid field set before is dropped too.
    t.setHeightfield(0, 0, 10, 2, 2, {1, 2, 3});
    EXPECT_TRUE(t.isFlat());
    t.setHeightfield(0, 0, 0, 2, 2, {1, 2, 3, 4});
    EXPECT_TRUE(t.isFlat());
    // Four heights do fit one by four, but a single line of corners encloses no cell.
    t.setHeightfield(0, 0, 10, 1, 4, {1, 2, 3, 4});
    EXPECT_TRUE(t.isFlat());
}
