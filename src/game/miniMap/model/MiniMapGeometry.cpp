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

engine::Vector2 getShowPosByRealPos(const SceneBaseVo& scene, engine::Size picture, double x, double z) {
    const Frame f = frameOf(scene);
    const double u = (x - f.sx) / f.worldW * f.w + f.qx;
    // World z grows toward the top of the picture.
    const double v = f.h - (z - f.sz) / f.worldH * f.h + f.qy;
    switch (f.rotation) {
    case 90: return {picture.width - v, u};
    case 180: return {picture.width - u, picture.height - v};
    case 270: return {v, picture.height - u};
    default: return {u, v};
    }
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
    return {(u - f.qx) / f.w * f.worldW + f.sx, (f.h - (v - f.qy)) / f.h * f.worldH + f.sz};
}

} // namespace MiniMapGeometry
