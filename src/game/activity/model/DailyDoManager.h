#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/vo/DailyDoAwardBaseVo.h"
#include "game/activity/model/vo/DailyDoBaseVo.h"

namespace ActivityProtocol {
class SC_DAILY_TARGET_INFO;
class SC_DAILY_TARGET_UPDATE;
} // namespace ActivityProtocol

// The daily must-do: the entries of `daily_ritual_base`, the point awards of
// `daily_ritual_awards` by rebirth tier, and the counts, scores and claims the server reports;
// and the red point of each entry, folded into the must-do tab's red point of the daily hub.
class DailyDoManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DailyDoManager";
    static constexpr std::string_view kBaseTable = "daily_ritual_base";
    static constexpr std::string_view kAwardTable = "daily_ritual_awards";
    struct LocalEvent {
        // The award id to claim.
        static constexpr EventName<int64_t> REQ_GET_AWARD{"REQ_GET_AWARD"};
        static constexpr EventName<> UPDATE_SCORE{"UPDATE_SCORE"};
        static constexpr EventName<> UDPAETE_DAILY_DO_INFO{"UDPAETE_DAILY_DO_INFO"};
        // An entry's red point: its function id and state.
        static constexpr EventName<int64_t, bool> UPDATE_RED_POINT{"UPDATE_RED_POINT"};
    };

    // Reads both tables.
    explicit DailyDoManager(AppContext& ctx);

    void parseDailyTargetInfoMsg(const ActivityProtocol::SC_DAILY_TARGET_INFO& msg);
    // Leaves the claimed awards and the award lists as they are: a claim shows with the next
    // full information.
    void parseDailyTargetUpdate(const ActivityProtocol::SC_DAILY_TARGET_UPDATE& msg);
    // Asks the controller to claim; the model checks nothing.
    void reqGetAwardByIndex(int64_t awardId) { dispatchEvent(LocalEvent::REQ_GET_AWARD, awardId); }

    const DailyDoBaseVo* getBaseVoByFunctionId(int64_t functionId) const;
    // All entries, in no fixed order.
    const std::vector<const DailyDoBaseVo*>& getBaseVoList() const { return mBaseList; }
    // The must-do entries (type 2) by `sort_id`.
    const std::vector<const DailyDoBaseVo*>& getDailyDoList() const { return mDailyDoList; }
    // The unlocked activity entries (type 1): those not finished, then those finished (count
    // exactly `all_count` and not unlimited), each part by `sort_id`.
    std::vector<const DailyDoBaseVo*> getOpenedActivityList() const;

    // The award at a position from 1 of the tier's list; a position the tier lacks is an error.
    const DailyDoAwardBaseVo& getAwardBaseVoByIndex(int64_t tier, size_t position) const;
    const DailyDoAwardBaseVo* getAwardBaseVoById(int64_t tier, int64_t awardId) const;
    // The id belongs to the tier and is claimed.
    bool getAwardStatusByIndex(int64_t tier, int64_t awardId) const;
    // The current tier's unclaimed and claimed award ids, each ascending.
    std::pair<const std::vector<int64_t>&, const std::vector<int64_t>&> getAwardList() const {
        return {mUnclaimed, mClaimed};
    }
    size_t getAwardCount() const;
    // The first unclaimed award of the tier is within the score.
    bool getIsHasScoreAward() const { return mHasScoreAward; }

    // 0 when none was reported.
    int64_t getCompleteCountByFunctionId(int64_t functionId) const;
    // 1 when none was reported.
    int64_t getActiveFreeCountByFunctionId(int64_t functionId) const;
    // `Finish` once the count reaches `all_count` for an entry that is not unlimited, else
    // `Ongoing`.
    ActivityConst::DailyDoStateType getActiveState(const DailyDoBaseVo& base) const;

    int64_t getZs() const { return mZs; }
    int64_t getMaxScore() const { return mMaxScore; }
    int64_t getDailyScore() const { return mDailyScore; }
    int64_t getLimitScore() const { return mLimitScore; }
    // Not capped by the maximum.
    int64_t getScore() const { return mDailyScore + mLimitScore; }
    int64_t getNextLv() const { return mNextLv; }
    int64_t getLvScore() const { return mLvScore; }
    int64_t getNextVip() const { return mNextVip; }
    int64_t getVipScore() const { return mVipScore; }
    int64_t getLeftScore() const { return mLeftScore; }

    // The live data goes; the left score, the tier and the reachable flag stay until the next
    // full information.
    void resetData();

    // The entry's rule decides, and the result is stored; a locked function gives false and
    // keeps what it had.
    bool getIsHasRedByFunctionId(int64_t functionId);
    // Stores and announces a new state of an unlocked function; the first false counts as new.
    void setRedPointState(int64_t functionId, bool state);
    bool getRedPointState(int64_t functionId) const;
    // Every entry's rule, then the must-do tab's red point from every stored state.
    void checkHasRed();

private:
    bool ruleOf(int64_t functionId) const;
    void sortAwardList();
    void checkIsHasScoreAward();
    const std::vector<DailyDoAwardBaseVo>* tierList(int64_t tier) const;

    std::map<int64_t, std::unique_ptr<DailyDoBaseVo>> mBaseDic;
    std::vector<const DailyDoBaseVo*> mBaseList;
    std::vector<const DailyDoBaseVo*> mDailyDoList;
    std::map<int64_t, std::vector<DailyDoAwardBaseVo>> mAwardsByTier;

    std::map<int64_t, int64_t> mCounts;
    std::map<int64_t, int64_t> mFreeCounts;
    std::set<int64_t> mClaimedIds;
    int64_t mDailyScore = 0;
    int64_t mLimitScore = 0;
    int64_t mMaxScore = 0;
    int64_t mNextLv = 0;
    int64_t mLvScore = 0;
    int64_t mNextVip = 0;
    int64_t mVipScore = 0;
    int64_t mLeftScore = 0;
    int64_t mZs = 0;
    std::vector<int64_t> mUnclaimed;
    std::vector<int64_t> mClaimed;
    bool mHasScoreAward = false;
    // Absent differs from false: the first false is stored and announced.
    std::unordered_map<int64_t, bool> mRedPoints;
};
