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
// The world point as (x, z).
engine::Vector2 getRealPosByShowPos(const SceneBaseVo& scene, engine::Size picture, double a, double b);

} // namespace MiniMapGeometry
