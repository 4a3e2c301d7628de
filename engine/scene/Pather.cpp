/*
 * Answers walk questions on a sparse grid of square cells over the ground plane. World points
 * become cells, and one blocked test, joining the bounds with the layer bits, serves both the
 * straight line queries and the A* search. Bodies are kept apart from the cells: only hasBody
 * tests against them, so a line or path reported free may still run through one. Heights play no
 * part in the tests.
 */
#include "engine/scene/Pather.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>
#include <tuple>

namespace engine {
namespace {

// Projects p onto the segment in x and z, clamped to its ends. A segment of no length takes t = 0,
// the distance to a, and avoids dividing by zero.
double segmentPointDistance(const Vector3& a, const Vector3& b, const Vector3& p) {
    const double vx = b.x - a.x;
    const double vz = b.z - a.z;
    const double len2 = vx * vx + vz * vz;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.z - a.z) * vz) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + vx * t), p.z - (a.z + vz * t));
}

} // namespace

uint64_t Pather::key(const Cell& c) {
    // The inner 32-bit cast keeps a negative row's sign from spilling over the column: (1, -1)
    // gives 0x00000001FFFFFFFF. Keys stay distinct only while both indices fit 32 bits.
    return (static_cast<uint64_t>(static_cast<uint32_t>(c.col)) << 32) | static_cast<uint32_t>(c.row);
}

Pather::Cell Pather::cellOf(double x, double z) const {
    // With cells 50 long, floor puts x = -10 in column -1; a plain cast would put it in column 0.
    return {static_cast<int64_t>(std::floor(x / mCellSize)), static_cast<int64_t>(std::floor(z / mCellSize))};
}

Vector3 Pather::cellCentre(const Cell& c) const {
    return {(static_cast<double>(c.col) + 0.5) * mCellSize, 0, (static_cast<double>(c.row) + 0.5) * mCellSize};
}

void Pather::setBounds(Cell first, int64_t cols, int64_t rows) { mBounds = Bounds{first, cols, rows}; }

bool Pather::isOnGrid(const Cell& c) const {
    if (!mBounds) {
        return true;
    }
    return c.col >= mBounds->first.col && c.col < mBounds->first.col + mBounds->cols && c.row >= mBounds->first.row &&
           c.row < mBounds->first.row + mBounds->rows;
}

// The bounds need their own test, as getValue answers 0 off the grid, which would read as free.
bool Pather::isBlocked(const Cell& c, int blockMask) const { return !isOnGrid(c) || (getValue(c) & blockMask) != 0; }

int Pather::getValue(const Cell& c) const {
    if (!isOnGrid(c)) {
        return 0;
    }
    auto it = mCells.find(key(c));
    return it == mCells.end() ? 0 : it->second;
}

void Pather::setValue(const Cell& c, int value) {
    // Zeros are not stored: getValue reads a lacking entry as 0, so the map holds occupied cells
    // only.
    if (value == 0) {
        mCells.erase(key(c));
    } else {
        mCells[key(c)] = value;
    }
}

void Pather::clear() {
    mCells.clear();
    mBodies.clear();
    mBounds.reset();
}

void Pather::addBody(const Vector3& centre, double radius) { mBodies.push_back({centre, radius}); }

bool Pather::hasBody(const Vector3& from, const Vector3& to, double width) const {
    return std::any_of(mBodies.begin(), mBodies.end(),
                       [&](const Body& b) { return segmentPointDistance(from, to, b.centre) <= b.radius + width / 2; });
}

std::vector<Pather::Cell> Pather::cellsOnLine(const Vector3& from, const Vector3& to) const {
    // A grid walk along the segment: each step crosses the nearer cell border.
    std::vector<Cell> cells;
    Cell c = cellOf(from.x, from.z);
    const Cell last = cellOf(to.x, to.z);
    cells.push_back(c);
    const double dx = to.x - from.x;
    const double dz = to.z - from.z;
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepZ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Both axes measure progress as a fraction of the segment. With cells 50 long and dx = 200,
    // one column takes 0.25; an axis without movement gets infinity, so the other one steps.
    const double tDeltaX = stepX != 0 ? mCellSize / std::abs(dx) : kInf;
    const double tDeltaZ = stepZ != 0 ? mCellSize / std::abs(dz) : kInf;
    auto firstBorder = [&](double p, int64_t cell, int step, double d) {
        if (step == 0) {
            return kInf;
        }
        // The border ahead is the cell's upper side when moving up, its lower side when moving
        // down: from x = 10, dx = 200 gives (50 - 10) / 200 = 0.2.
        const double border = (static_cast<double>(cell) + (step > 0 ? 1 : 0)) * mCellSize;
        return (border - p) / d;
    };
    double tMaxX = firstBorder(from.x, c.col, stepX, dx);
    double tMaxZ = firstBorder(from.z, c.row, stepZ, dz);
    // Each step crosses one border, so the column and row differences add up to the step count.
    // The cap ends the walk even if rounding leads it past the last cell.
    const int64_t steps = std::abs(last.col - c.col) + std::abs(last.row - c.row);
    for (int64_t i = 0; i < steps && !(c == last); ++i) {
        if (tMaxX < tMaxZ) {
            c.col += stepX;
            tMaxX += tDeltaX;
        } else {
            c.row += stepZ;
            tMaxZ += tDeltaZ;
        }
        cells.push_back(c);
    }
    return cells;
}

bool Pather::isLineFree(const Vector3& from, const Vector3& to, int blockMask) const {
    const auto cells = cellsOnLine(from, to);
    return std::none_of(cells.begin(), cells.end(), [&](const Cell& c) { return isBlocked(c, blockMask); });
}

Vector3 Pather::revisePoint(const Vector3& from, const Vector3& to, int blockMask) const {
    const auto cells = cellsOnLine(from, to);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!isBlocked(cells[i], blockMask)) {
            continue;
        }
        // At index 1 the last free cell is the one holding from, whose centre could lie behind it,
        // so from itself is returned.
        if (i <= 1) {
            return from;
        }
        Vector3 p = cellCentre(cells[i - 1]);
        p.y = from.y;
        return p;
    }
    return to;
}

std::vector<Vector3> Pather::findPath(const Vector3& start, const Vector3& end, int blockMask) const {
    const Cell s = cellOf(start.x, start.z);
    const Cell e = cellOf(end.x, end.z);
    // The start may stand on a blocked cell and still leave it; the end may not be blocked.
    if (!isOnGrid(s) || isBlocked(e, blockMask)) {
        return {};
    }
    if (s == e) {
        return {start, end};
    }
    // The cells the search may use: the grid, or the open margin around the two ends.
    int64_t c0, r0, c1, r1;
    if (mBounds) {
        c0 = mBounds->first.col;
        r0 = mBounds->first.row;
        c1 = c0 + mBounds->cols - 1;
        r1 = r0 + mBounds->rows - 1;
    } else {
        c0 = std::min(s.col, e.col) - kOpenMargin;
        r0 = std::min(s.row, e.row) - kOpenMargin;
        c1 = std::max(s.col, e.col) + kOpenMargin;
        r1 = std::max(s.row, e.row) + kOpenMargin;
    }
    const int64_t w = c1 - c0 + 1;
    // Numbers the area's cells row by row; idx % w and idx / w undo it. With w = 4, 2 columns and
    // 1 row in give 6, which splits back into 2 and 1.
    auto index = [&](const Cell& c) { return (c.row - r0) * w + (c.col - c0); };
    auto inArea = [&](const Cell& c) { return c.col >= c0 && c.col <= c1 && c.row >= r0 && c.row <= r1; };
    auto freeCell = [&](const Cell& c) { return inArea(c) && !isBlocked(c, blockMask); };
    constexpr double kSqrt2 = std::numbers::sqrt2;
    // 3 columns and 1 row away make 3 + 0.414. The estimate never exceeds the real cost, so the
    // end is popped with a shortest path.
    auto octile = [&](const Cell& c) {
        const double dx = static_cast<double>(std::abs(c.col - e.col));
        const double dz = static_cast<double>(std::abs(c.row - e.row));
        return std::max(dx, dz) + (kSqrt2 - 1) * std::min(dx, dz);
    };
    std::unordered_map<int64_t, double> g;
    std::unordered_map<int64_t, int64_t> parent;
    // Open entries ordered by estimate, then by the guide, then by arrival: one order, always.
    using Open = std::tuple<double, double, int64_t, int64_t>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    int64_t arrival = 0;
    g[index(s)] = 0;
    open.emplace(octile(s), octile(s), arrival++, index(s));
    std::unordered_map<int64_t, bool> closed;
    static constexpr int kDirs[8][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    int64_t expanded = 0;
    bool found = false;
    while (!open.empty() && expanded < kMaxExpanded) {
        const auto [f, hh, order, idx] = open.top();
        open.pop();
        // A cell is queued again when a cheaper way to it turns up; its cheapest entry comes out
        // first and the rest are stale.
        if (closed[idx]) {
            continue;
        }
        closed[idx] = true;
        ++expanded;
        const Cell c{c0 + idx % w, r0 + idx / w};
        if (c == e) {
            found = true;
            break;
        }
        for (const auto& d : kDirs) {
            const Cell n{c.col + d[0], c.row + d[1]};
            if (!freeCell(n)) {
                continue;
            }
            const bool diagonal = d[0] != 0 && d[1] != 0;
            if (diagonal && (!freeCell({c.col + d[0], c.row}) || !freeCell({c.col, c.row + d[1]}))) {
                continue;
            }
            const int64_t ni = index(n);
            const double ng = g[idx] + (diagonal ? kSqrt2 : 1.0);
            auto it = g.find(ni);
            // The tolerance keeps rounding in the sums from passing off an equal path as a shorter
            // one.
            if (it != g.end() && it->second <= ng + 1e-12) {
                continue;
            }
            g[ni] = ng;
            parent[ni] = idx;
            const double nh = octile(n);
            open.emplace(ng + nh, nh, arrival++, ni);
        }
    }
    if (!found) {
        return {};
    }
    std::vector<Vector3> path;
    // Follows the parent links back from the end. The start has no parent, so the loop must stop
    // there before at() would throw.
    for (int64_t idx = index(e);; idx = parent.at(idx)) {
        Vector3 p = cellCentre({c0 + idx % w, r0 + idx / w});
        p.y = start.y;
        path.push_back(p);
        if (idx == index(s)) {
            break;
        }
    }
    std::reverse(path.begin(), path.end());
    path.front() = start;
    path.back() = end;
    return path;
}

} // namespace engine
