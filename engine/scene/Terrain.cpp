/*
 * Answers ground heights from a grid of corner heights, blending the four corners around a point.
 * An empty mHeights stands for flat ground, so the grid sizes are read only after that test.
 */
#include "engine/scene/Terrain.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Terrain::setHeightfield(double originX, double originZ, double cellSize, size_t columns, size_t rows,
                             std::vector<double> heights) {
    // Cleared before the checks, so a refused field leaves flat ground, not the earlier field.
    clear();
    if (cellSize <= 0 || columns < 2 || rows < 2 || heights.size() != columns * rows) {
        return;
    }
    mOriginX = originX;
    mOriginZ = originZ;
    mCellSize = cellSize;
    mColumns = columns;
    mRows = rows;
    mHeights = std::move(heights);
}

void Terrain::clear() {
    mHeights.clear();
    mColumns = 0;
    mRows = 0;
}

double Terrain::getHeight(double x, double z) const {
    if (mHeights.empty()) {
        return 0;
    }
    const double fx = (x - mOriginX) / mCellSize;
    const double fz = (z - mOriginZ) / mCellSize;
    // Written as a negated "inside" test so that NaN coordinates also give 0.
    if (!(fx >= 0 && fz >= 0 && fx <= double(mColumns - 1) && fz <= double(mRows - 1))) {
        return 0;
    }
    // The last corner line belongs to the cell before it.
    const size_t c = std::min(size_t(fx), mColumns - 2);
    const size_t r = std::min(size_t(fz), mRows - 2);
    const double tx = fx - double(c);
    const double tz = fz - double(r);
    // With near corners 0 and 10, far corners 20 and 30, tx 0.5 and tz 0.25, near is 5, far is 25
    // and the result 10.
    const double near = corner(c, r) * (1 - tx) + corner(c + 1, r) * tx;
    const double far = corner(c, r + 1) * (1 - tx) + corner(c + 1, r + 1) * tx;
    return near * (1 - tz) + far * tz;
}

} // namespace engine
