#pragma once
#include <memory>
#include <vector>

namespace engine {
class ScrollView;
}
class ChargeGiftVo;
class PropsGrid;

// The week card's award strip, shared by its two windows: one row of item cells whose width
// follows the count up to a cap, scrolling only beyond four.
class CampTaskAwardStrip {
public:
    static constexpr double kCellWidth = 68;
    static constexpr double kGap = 8;
    static constexpr double kMaxWidth = 308;
    static constexpr size_t kFixedCount = 4;
    static constexpr double kScale = 0.8;

    // n x 68 + (n - 1) x 8 + 8, at most 308; 0 for none.
    static double widthFor(size_t count);

    // Fills the strip from the offer's awards; none: an empty strip.
    void fill(const std::shared_ptr<engine::ScrollView>& strip, const ChargeGiftVo* offer);
    // Every cell back to the pool.
    void clear();
    size_t size() const { return mGrids.size(); }

private:
    std::vector<PropsGrid*> mGrids;
};
