/*
 * Converts between a scene's world ground points and points on its mini-map picture, both ways. A
 * scene's corners and rotation are read into one frame; ShowProjection keeps a copy of it for
 * repeated forward conversions, while the reverse undoes the rotation first and the scaling
 * second. Both directions divide by the frame's extents, so callers need hasArea to hold
 * beforehand.
 */
#include "game/miniMap/model/MiniMapGeometry.h"

#include <cmath>

#include "game/scene/vo/SceneBaseVo.h"

namespace MiniMapGeometry {

namespace {
struct Frame {
    double sx, sz, worldW, worldH, qx, qy, w, h;
    int rotation;
};
Frame frameOf(const SceneBaseVo& s) {
    const engine::Vector2 start = s.getStartPos();
    const engine::Vector2 end = s.getEndPos();
    const engine::Vector2 qs = s.getMiniMapStartPos();
    const engine::Vector2 qe = s.getMiniMapEndPos();
    return Frame{start.x,
                 start.y,
                 std::abs(end.x - start.x),
                 std::abs(end.y - start.y),
                 qs.x,
                 qs.y,
                 qe.x - qs.x,
                 qe.y - qs.y,
                 static_cast<int>(s.getMiniMapRotation())};
}
} // namespace

bool hasArea(const SceneBaseVo& scene) {
    const Frame f = frameOf(scene);
    return f.worldW != 0 && f.worldH != 0 && f.w != 0 && f.h != 0;
}

ShowProjection::ShowProjection(const SceneBaseVo& scene, engine::Size picture) : mPicture(picture) {
    const Frame f = frameOf(scene);
    mSx = f.sx;
    mSz = f.sz;
    mWorldW = f.worldW;
    mWorldH = f.worldH;
    mQx = f.qx;
    mQy = f.qy;
    mW = f.w;
    mH = f.h;
    mRotation = f.rotation;
}

engine::Vector2 getShowPosByRealPos(const SceneBaseVo& scene, engine::Size picture, double x, double z) {
    return ShowProjection(scene, picture)(x, z);
}

engine::Vector2 getRealPosByShowPos(const SceneBaseVo& scene, engine::Size picture, double a, double b) {
    const Frame f = frameOf(scene);
    double u = a;
    double v = b;
    switch (f.rotation) {
    case 90:
        u = b;
        v = picture.width - a;
        break;
    case 180:
        u = picture.width - a;
        v = picture.height - b;
        break;
    case 270:
        u = picture.height - b;
        v = a;
        break;
    default: break;
    }
    // With a world start of 100, a world width of 200, a picture start of 0 and a picture width of
    // 400, u = 100 gives 100 / 400 * 200 + 100 = 150. The second axis is turned over first,
    // because v grows downward while z grows upward.
    return {(u - f.qx) / f.w * f.worldW + f.sx, (f.h - (v - f.qy)) / f.h * f.worldH + f.sz};
}

} // namespace MiniMapGeometry
