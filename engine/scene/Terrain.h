#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// The ground's heightfield: heights at the corners of square cells laid from an origin on the
// ground plane (x, z), read between corners by bilinear blending. Flat at height 0 until a
// field is set, and outside the field.
class Terrain {
public:
    // `heights` holds `columns` by `rows` corner heights, row by row (z), each row along x.
    // A field that does not match its size, or with a cell size of 0 or less, is flat.
    void setHeightfield(double originX, double originZ, double cellSize, size_t columns, size_t rows,
                        std::vector<double> heights);
    void clear();
    bool isFlat() const { return mHeights.empty(); }
    double getHeight(double x, double z) const;

private:
    double corner(size_t column, size_t row) const { return mHeights[row * mColumns + column]; }

    double mOriginX = 0;
    double mOriginZ = 0;
    double mCellSize = 0;
    size_t mColumns = 0;
    size_t mRows = 0;
    std::vector<double> mHeights;
};

} // namespace engine
