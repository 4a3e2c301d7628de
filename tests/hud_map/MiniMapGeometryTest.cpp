/*
 * Checks the conversion between world coordinates and points on a scene's map picture, in both
 * directions, against known corners and by round trips. The scene data supply a world rectangle,
 * the matching rectangle on the picture and a rotation, while the picture size is passed
 * separately. The last test covers hasArea, which rejects a scene whose world or picture rectangle
 * has collapsed on an axis.
 */
#include <gtest/gtest.h>

#include "game/miniMap/model/MiniMapGeometry.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "hud_map/HudMapSupport.h"

namespace {

// The picture rectangle is 720 by 1280 but the picture is 1280 by 720, so the quarter turn has to
// swap the axes for the world end to land on (1280, 720).
SceneBaseVo scene101() {
    SceneBaseVo s;
    s.tid = 101;
    s.startPos = {51240, 38678};
    s.endPos = {80190, 89600};
    s.miniStartPos = {0, 0};
    s.miniEndPos = {720, 1280};
    s.rotation = 90;
    return s;
}

void expectAt(engine::Vector2 got, engine::Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST(MiniMapGeometryTest, TheWorkedRowsLandOnTheirPictureCorners) {
    using MiniMapGeometry::getShowPosByRealPos;
    const SceneBaseVo a = scene3422();
    const engine::Size pa{1280, 720};
    expectAt(getShowPosByRealPos(a, pa, 76800, 77175), {238, 720});
    expectAt(getShowPosByRealPos(a, pa, 89600, 88946), {1021, 0});
    // The middle of the world gives (238 + 1021) / 2 = 629.5 and 720 / 2 = 360, so the conversion
    // is linear between the corners.
    expectAt(getShowPosByRealPos(a, pa, (76800 + 89600) / 2.0, (77175 + 88946) / 2.0), {629.5, 360});
    const SceneBaseVo b = scene101();
    const engine::Size pb{1280, 720};
    expectAt(getShowPosByRealPos(b, pb, 51240, 38678), {0, 0});
    expectAt(getShowPosByRealPos(b, pb, 80190, 89600), {1280, 720});
}

TEST(MiniMapGeometryTest, APicturePointComesBackFromTheWorldForEveryRotation) {
    for (double r : {0.0, 90.0, 180.0, 270.0}) {
        SceneBaseVo s = scene3422();
        s.rotation = r;
        const engine::Size picture{1280, 720};
        for (engine::Vector2 p : {engine::Vector2{0, 0}, engine::Vector2{238, 720}, engine::Vector2{700.25, 123.5},
                                  engine::Vector2{1280, 720}}) {
            const engine::Vector2 world = MiniMapGeometry::getRealPosByShowPos(s, picture, p.x, p.y);
            expectAt(MiniMapGeometry::getShowPosByRealPos(s, picture, world.x, world.y), p);
        }
    }
}

TEST(MiniMapGeometryTest, AScenePinchedOnAnAxisHasNoArea) {
    EXPECT_TRUE(MiniMapGeometry::hasArea(scene3422()));
    SceneBaseVo flatWorld = scene3422();
    flatWorld.endPos.x = flatWorld.startPos.x;
    EXPECT_FALSE(MiniMapGeometry::hasArea(flatWorld));
    SceneBaseVo flatPicture = scene101();
    flatPicture.miniEndPos.y = flatPicture.miniStartPos.y;
    EXPECT_FALSE(MiniMapGeometry::hasArea(flatPicture));
    EXPECT_FALSE(MiniMapGeometry::hasArea(SceneBaseVo{}));
}

} // namespace
