#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "engine/math/Shapes.h"
#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"

namespace engine {
struct Drawable;
}
class Livething;

// Which scene objects lie in a shape: the scene's index of hit shapes gives the candidates
// near it, each candidate's hit shape is tested exactly, and the answer is the client ids of
// the objects hit, each once, in the order the index delivered them. The caller's vector is
// filled (cleared first) so that a warm caller allocates nothing per query.
class SelectTargetUtil {
public:
    static constexpr std::string_view kModuleName = "SelectTargetUtil";
    static constexpr uint32_t DRAWABLE_HITSHAPE = 16;
    static constexpr double QUERY_HEIGHT = 500;
    static_assert(DRAWABLE_HITSHAPE == LivethingConst::HIT_SHAPE_FLAG);

    explicit SelectTargetUtil(AppContext& ctx) : mCtx(ctx) {}

    // The object under the screen pixel, or none.
    Livething* rayQuerySceneObject(double x, double y) const;
    // The box from source to target, `width` across, rising from the source's height.
    void obbQuerySceneObject(const engine::Vector3& source, const engine::Vector3& target, double width,
                             std::vector<int64_t>& out) const;
    // The upright cylinder rising from the centre point.
    void aacQuerySceneObject(const engine::Vector3& centre, double radius, std::vector<int64_t>& out) const;
    // The level fan at the apex opening toward the aim point, rising from the apex.
    void aafQuerySceneObject(const engine::Vector3& apex, const engine::Vector3& aim, double angle, double radius,
                             std::vector<int64_t>& out) const;
    // The local player's position plus the direction (its facing when none) times the range.
    engine::Vector3 getMaxDisPoint(double range, std::optional<engine::Vector3> direction = std::nullopt) const;

    // The shapes of the queries, for those that test one object against the same shape.
    static engine::OrientedBox boxOf(const engine::Vector3& source, const engine::Vector3& target, double width);
    static engine::Fan fanOf(const engine::Vector3& apex, const engine::Vector3& aim, double angle, double radius);

private:
    template <class Shape>
    void collect(const Shape& shape, std::vector<int64_t>& out) const;

    AppContext& mCtx;
    mutable std::vector<const engine::Drawable*> mCandidates;
};
