#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Geometry.h"

struct SceneBaseVo;

// Conversions between a scene's world ground plane (x, z) and its mini-map picture, given the
// picture widget's current size. The scene record's picture corners are in the unrotated
// frame; its rotation (0, 90, 180, 270) turns that frame into the picture.
namespace MiniMapGeometry {

// Whether the scene maps a rectangle of some size, in the world and in the picture; a scene
// whose corners coincide on an axis has no conversion.
bool hasArea(const SceneBaseVo& scene);
engine::Vector2 getShowPosByRealPos(const SceneBaseVo& scene, engine::Size picture, double x, double z);
// The same conversion with the scene's frame read once: a tick places hundreds of markers.
class ShowProjection {
public:
    ShowProjection(const SceneBaseVo& scene, engine::Size picture);
    engine::Vector2 operator()(double x, double z) const {
        const double u = (x - mSx) / mWorldW * mW + mQx;
        // World z grows toward the top of the picture.
        const double v = mH - (z - mSz) / mWorldH * mH + mQy;
        switch (mRotation) {
        case 90: return {mPicture.width - v, u};
        case 180: return {mPicture.width - u, mPicture.height - v};
        case 270: return {v, mPicture.height - u};
        default: return {u, v};
        }
    }

private:
    double mSx, mSz, mWorldW, mWorldH, mQx, mQy, mW, mH;
    int mRotation;
    engine::Size mPicture;
};
// The world point as (x, z).
engine::Vector2 getRealPosByShowPos(const SceneBaseVo& scene, engine::Size picture, double a, double b);

} // namespace MiniMapGeometry
