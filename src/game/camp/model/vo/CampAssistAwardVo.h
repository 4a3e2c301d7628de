#pragma once
#include <cstdint>

#include "core/framework/BaseVo.h"

// One weekly assist-count step (`help_week`, keyed by step 1 to 5).
class CampAssistAwardVo : public BaseVo {
public:
    CampAssistAwardVo(int index, cfg::View row) : BaseVo(std::move(row)), mIndex(index) {}

    int getIndex() const { return mIndex; }
    // Assists needed this week.
    int64_t getTime() const { return getInt("times"); }
    int64_t getAwardId() const { return getInt("tid"); }
    int64_t getCount() const { return getInt("award_quantity"); }

private:
    int mIndex = 0;
};
