#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// The scene's walk grid: square cells of the ground plane, each a value of layer bits (0: a
// free cell on every layer), and the physics bodies (gates, walls) standing on it as level
// circles. Cell (c, r) covers x in [c, c + 1) and z in [r, r + 1) cell lengths from the world
// origin. Until bounds are set the grid has no edge and every cell never set is free: a scene
// whose walk data has not come walks freely, and a path search keeps to a margin of
// `kOpenMargin` cells around its two ends.
class Pather {
public:
    static constexpr int64_t kOpenMargin = 32;
    // The most cells one search expands before it gives up with no path.
    static constexpr int64_t kMaxExpanded = 1 << 20;

    struct Cell {
        int64_t col = 0;
        int64_t row = 0;
        bool operator==(const Cell&) const = default;
    };

    double getCellSize() const { return mCellSize; }
    void setCellSize(double size) { mCellSize = size; }
    Cell cellOf(double x, double z) const;
    Vector3 cellCentre(const Cell& c) const;

    // The grid's extent in cells, from its first cell; cells outside it are off the grid.
    void setBounds(Cell first, int64_t cols, int64_t rows);
    void clearBounds() { mBounds.reset(); }
    bool isOnGrid(const Cell& c) const;

    // 0 for a cell never set or off the grid.
    int getValue(const Cell& c) const;
    // Off the grid, or a bit of the mask set.
    bool isBlocked(const Cell& c, int blockMask) const;
    void setValue(const Cell& c, int value);
    // Every cell free again, the bodies gone and the bounds dropped.
    void clear();

    void addBody(const Vector3& centre, double radius);
    // Whether a body comes within `width` / 2 of the level segment.
    bool hasBody(const Vector3& from, const Vector3& to, double width) const;

    // The cells the level segment crosses, in order from the one holding `from`.
    std::vector<Cell> cellsOnLine(const Vector3& from, const Vector3& to) const;
    // Whether no cell the segment crosses has a bit of the mask.
    bool isLineFree(const Vector3& from, const Vector3& to, int blockMask) const;
    // `to` when the line is free; else the centre of the last free cell before the first
    // blocked one, or `from` when the cell after its own (or its own) is blocked.
    Vector3 revisePoint(const Vector3& from, const Vector3& to, int blockMask) const;
    // An 8-neighbour search with costs 1 and the square root of 2, the octile distance as its
    // guide and no diagonal step past a blocked side cell; among equal paths it always takes
    // the same one. The points are the cell centres, the exact start and end in place of the
    // first and last; empty when the end is blocked, walled in or off the grid.
    std::vector<Vector3> findPath(const Vector3& start, const Vector3& end, int blockMask) const;

private:
    static uint64_t key(const Cell& c);

    double mCellSize = 50;
    struct Bounds {
        Cell first;
        int64_t cols = 0;
        int64_t rows = 0;
    };
    std::optional<Bounds> mBounds;
    std::unordered_map<uint64_t, int> mCells;
    struct Body {
        Vector3 centre;
        double radius = 0;
    };
    std::vector<Body> mBodies;
};

} // namespace engine
