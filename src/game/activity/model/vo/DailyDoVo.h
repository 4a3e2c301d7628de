#pragma once
#include <cstdint>

class DailyDoBaseVo;

// A live must-do record: an entry's counts and points. The must-do model keeps its live data
// in its own tables; this record serves windows that want one object per entry.
class DailyDoVo {
public:
    struct Record {
        int64_t target_id = 0;
        int64_t cur_count = 0;
        int64_t max_count = 0;
        int64_t cur_point = 0;
        int64_t max_point = 0;
    };
    void parseMsgData(const Record& r) { mData = r; }
    // The entry's configuration, which must outlive the record (the model keeps it).
    void setBaseData(const DailyDoBaseVo& base) { mBase = &base; }
    const DailyDoBaseVo* getBaseVo() const { return mBase; }

    int64_t getFunctionId() const { return mData.target_id; }
    int64_t getCurCount() const { return mData.cur_count; }
    int64_t getMaxCount() const { return mData.max_count; }
    int64_t getCurScore() const { return mData.cur_point; }
    int64_t getMaxScore() const { return mData.max_point; }

private:
    Record mData;
    const DailyDoBaseVo* mBase = nullptr;
};
