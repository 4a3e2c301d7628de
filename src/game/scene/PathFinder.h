#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "engine/math/Vector3.h"
#include "game/scene/GridConsts.h"

namespace engine {
class Pather;
}

// The path finder over the scene's walk grid (`getPather` of `Game`): straight-line tests per
// layer, the physics bodies, reachable points and path search. No terrain walk data ships:
// until whoever loads it sets cells and bodies, the grid has no edge and every cell is free,
// so every straight line is free and a path search answers a path of free cells (the
// tap-to-move of the map and the approach walk then go straight). A path search goes round
// the current scene's blocking walls (the scene service's doors that are set). Points are world points; the grid's cells are `GridLength` wide.
class PathFinder {
public:
    static constexpr std::string_view kModuleName = "PathFinder";
    explicit PathFinder(AppContext& ctx);

    // Every cell the segment crosses is free on the layer (`GridConsts::Layers`).
    bool isCanStraightLine(const engine::Vector3& from, const engine::Vector3& to, int layer) const;
    // A physics body lies on the segment within the width.
    bool hasPhysicsBody(const engine::Vector3& from, const engine::Vector3& to, double width) const;
    // `to` when obstacles are ignored or the walk line is free; else the centre of the last
    // free cell before the first blocked one (`from` when the first step is blocked).
    engine::Vector3 revisePoint(const engine::Vector3& from, const engine::Vector3& to, bool ignoreObstacles) const;
    // The point `distance` short of `to` on the line towards `from` (`from` itself when it is
    // nearer than that already), put back with `revisePoint`.
    engine::Vector3 getAttackMovePoint2(const engine::Vector3& from, const engine::Vector3& to, double distance) const;
    // The walk path from start to end; empty when the end cannot be reached.
    std::vector<engine::Vector3> findPath(const engine::Vector3& start, const engine::Vector3& end, int mode = 0) const;

    // The loaders' side: cells by walk-grid cell, bodies and the grid's extent. A grid written
    // as rows of text (`.` free, `#` blocked for walking and skills, `S` safe), the first row
    // at `originRow` and each row's first cell at `originCol`, bounds the grid to the rows.
    void setCell(int64_t col, int64_t row, int value);
    int getCell(int64_t col, int64_t row) const;
    void addPhysicsBody(const engine::Vector3& centre, double radius);
    void loadRows(int64_t originCol, int64_t originRow, const std::vector<std::string>& rows);
    void clear();

private:
    engine::Pather* pather() const;

    AppContext& mCtx;
};
