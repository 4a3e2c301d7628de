#pragma once
#include <cstdint>

// A learned skill: its template id and the level it has reached.
class SkillVo {
public:
    SkillVo() = default;
    SkillVo(int64_t tid, int64_t level) : mTid(tid), mLevel(level) {}

    int64_t getTid() const { return mTid; }
    int64_t getLevel() const { return mLevel; }
    void setLevel(int64_t level) { mLevel = level; }

private:
    int64_t mTid = 0;
    int64_t mLevel = 0;
};
