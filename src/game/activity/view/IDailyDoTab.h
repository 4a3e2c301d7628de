#pragma once
#include <cstdint>

// What the daily hub's must-do tab answers to its opener.
class IDailyDoTab {
public:
    // Plays the drop effect of that kind (`ActivityConst::DailyDoDropType`); only experience
    // has one.
    virtual void showEffectType(int64_t showType) = 0;

protected:
    ~IDailyDoTab() = default;
};
