/*
 * Copies an activity's id, start time and end time from any record type with matching accessors;
 * all three are zero until parseData runs, and each further call overwrites them.
 */
#pragma once
#include <cstdint>

// One running activity of the holiday event.
class HolidayActivityVo {
public:
    template <class Record>
    void parseData(const Record& r) {
        mActivityId = r.activity_id();
        mStartTime = r.start_time();
        mEndTime = r.end_time();
    }

    int64_t getActivityId() const { return mActivityId; }
    int64_t getStartTime() const { return mStartTime; }
    int64_t getEndTime() const { return mEndTime; }

private:
    int64_t mActivityId = 0;
    int64_t mStartTime = 0;
    int64_t mEndTime = 0;
};
