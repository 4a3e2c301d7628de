#pragma once
#include <cstdint>
#include <optional>

// The trial tower's star totals as the tower shop reports them: all stars and this week's.
// None until reported (readers count none as 0).
class TowerShopInfo {
public:
    void setSumStar(int64_t n) { mSumStar = n; }
    std::optional<int64_t> getSumStar() const { return mSumStar; }
    void setWeekStar(int64_t n) { mWeekStar = n; }
    std::optional<int64_t> getWeekStar() const { return mWeekStar; }

private:
    std::optional<int64_t> mSumStar;
    std::optional<int64_t> mWeekStar;
};
