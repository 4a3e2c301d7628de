#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/asynOneVsOne/model/vo/AsynOneVsOneOpponentVo.h"
#include "game/asynOneVsOne/model/vo/AsynOneVsOneRankPlayerVo.h"

// The arena's main panel. One object, kept by the model and rewritten in place by every panel
// message, so a window holding it sees the new values.
class AsynOneVsOnePanelVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOnePanelVo";
    using Number = std::optional<int64_t>;

    Number getRank() const { return mRank; }
    void setRank(Number v) { mRank = v; }
    Number getScore() const { return mScore; }
    void setScore(Number v) { mScore = v; }
    Number getMaxRank() const { return mMaxRank; }
    void setMaxRank(Number v) { mMaxRank = v; }
    Number getRemainAttendNum() const { return mRemainAttendNum; }
    void setRemainAttendNum(Number v) { mRemainAttendNum = v; }
    int64_t getRemainAttendTotalNum() const { return mRemainAttendTotalNum; }
    void setRemainAttendTotalNum(int64_t v) { mRemainAttendTotalNum = v; }
    const std::vector<int64_t>& getItemPrices() const { return mItemPrices; }
    void setItemPrices(std::vector<int64_t> v) { mItemPrices = std::move(v); }
    int64_t getHasBuyNum() const { return mHasBuyNum; }
    void setHasBuyNum(int64_t v) { mHasBuyNum = v; }
    std::vector<int64_t>& getFirstAwards() { return mFirstAwards; }
    const std::vector<int64_t>& getFirstAwards() const { return mFirstAwards; }
    void setFirstAwards(std::vector<int64_t> v) { mFirstAwards = std::move(v); }
    std::vector<int64_t>& getWeekAttendAwards() { return mWeekAttendAwards; }
    const std::vector<int64_t>& getWeekAttendAwards() const { return mWeekAttendAwards; }
    void setWeekAttendAwards(std::vector<int64_t> v) { mWeekAttendAwards = std::move(v); }
    const std::vector<AsynOneVsOneOpponentVo>& getOpponentList() const { return mOpponentList; }
    void setOpponentList(std::vector<AsynOneVsOneOpponentVo> v) { mOpponentList = std::move(v); }
    const std::vector<AsynOneVsOneRankPlayerVo>& getRankList() const { return mRankList; }
    void setRankList(std::vector<AsynOneVsOneRankPlayerVo> v) { mRankList = std::move(v); }
    Number getDayTime() const { return mDayTime; }
    void setDayTime(Number v) { mDayTime = v; }
    Number getWeekTime() const { return mWeekTime; }
    void setWeekTime(Number v) { mWeekTime = v; }
    int64_t getSkipNumLimit() const { return mSkipNumLimit; }
    void setSkipNumLimit(int64_t v) { mSkipNumLimit = v; }
    bool getIsSkip() const { return mIsSkip; }
    void setIsSkip(bool v) { mIsSkip = v; }
    int64_t getBattleTime() const { return mBattleTime; }
    void setBattleTime(int64_t v) { mBattleTime = v; }

    // The price of `num` more tickets today: the k-th ticket of the day costs the k-th rung,
    // the last rung repeating. None without a ladder: a price of 0 would pass the gold check
    // for a purchase the server refuses.
    std::optional<int64_t> getPriceByNum(int64_t num) const;

private:
    Number mRank;
    Number mScore;
    Number mMaxRank;
    Number mRemainAttendNum;
    int64_t mRemainAttendTotalNum = 0;
    std::vector<int64_t> mItemPrices;
    int64_t mHasBuyNum = 0;
    std::vector<int64_t> mFirstAwards;
    std::vector<int64_t> mWeekAttendAwards;
    std::vector<AsynOneVsOneOpponentVo> mOpponentList;
    std::vector<AsynOneVsOneRankPlayerVo> mRankList;
    Number mDayTime;
    Number mWeekTime;
    int64_t mSkipNumLimit = 0;
    bool mIsSkip = false;
    int64_t mBattleTime = 0;
};
