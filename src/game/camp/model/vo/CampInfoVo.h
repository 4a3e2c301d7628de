#pragma once
#include <cstdint>
#include <string>

class GlobalEventSet;

// The own faction's information. Owned by `CampManager`, which hands it the bus: a level
// rise raises `CAMP_LEVEL_UP` there.
class CampInfoVo {
public:
    explicit CampInfoVo(GlobalEventSet& bus) : mBus(bus) {}

    // All six at once; raises nothing.
    void parseServerData(int64_t camp, int64_t level, int64_t curExp, std::string notice, int64_t yesterdayExp,
                         int64_t memberNum);

    int64_t getCamp() const { return mCamp; }
    int64_t getLevel() const { return mLevel; }
    int64_t getCurExp() const { return mCurExp; }
    const std::string& getNotice() const { return mNotice; }
    int64_t getYesterdayExp() const { return mYesterdayExp; }
    int64_t getMemberNum() const { return mMemberNum; }

    void setCamp(int64_t camp) { mCamp = camp; }
    // A different level is stored; a rise to a level above 1 raises `CAMP_LEVEL_UP`.
    void setLevel(int64_t level);
    void setCurExp(int64_t exp) { mCurExp = exp; }
    void setNotice(std::string notice) { mNotice = std::move(notice); }
    void setYesterdayExp(int64_t exp) { mYesterdayExp = exp; }
    void setMemberNum(int64_t num) { mMemberNum = num; }

private:
    GlobalEventSet& mBus;
    int64_t mCamp = 0;
    int64_t mLevel = 0;
    int64_t mCurExp = 0;
    std::string mNotice;
    int64_t mYesterdayExp = 0;
    int64_t mMemberNum = 0;
};
