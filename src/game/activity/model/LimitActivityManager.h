#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/vo/LimitActivityBaseVo.h"
#include "game/activity/model/vo/LimitActivityVo.h"
#include "game/activity/model/vo/LimitBaseVo.h"
#include "game/activity/model/vo/LimitVo.h"

namespace pt {
class pt_activity_state;
}
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

// The limited-time activities of the day, as far as other features ask about them: the state
// of an activity and the event that tells a new set of states.
class LimitActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "LimitActivityManager";
    struct LocalEvent {
        // New states were applied: the ids that now run and the others (both empty after a
        // reset of every state).
        static constexpr EventName<std::vector<int64_t>, std::vector<int64_t>> UPDATE_ACTIVE_STATE{
            "UPDATE_ACTIVE_STATE"};
        // Today's list was split again.
        static constexpr EventName<> SORT_ID_CHANGE{"SORT_ID_CHANGE"};
    };

    // One record per row of `timelimit_activity_base`.
    explicit LimitActivityManager(AppContext& ctx);

    // Today's activities in the server's order: every live record is made afresh.
    void parseToDayOpenActivity(const std::vector<int64_t>& idList);
    // The server's states; an empty list drops every live record and end time.
    void parseOpenState(const google::protobuf::RepeatedPtrField<pt::pt_activity_state>& stateList);
    // Drops the live records and the split lists; today's list and the ids stay.
    void resetData();
    // Walks the not-completed list for the first activity that opens now or later today.
    void calNextActivityId();
    int64_t getNextActivityId() const { return mNextActivityId; }
    // Not completed (by start time), completed, locked.
    struct OpenIdLists {
        std::vector<int64_t> notCompleted, completed, locked;
    };
    OpenIdLists getOpenIdList() const { return {mNotCmpList, mCmpList, mNotOpenList}; }
    const std::vector<int64_t>& getToDayIdList() const { return mOpenIdList; }
    const LimitBaseVo* getLimitBaseVoById(int64_t id) const;
    // The live record; made from its row when missing; null for an id without a row.
    LimitVo* getLimitVoById(int64_t id);
    bool hasLimitVo(int64_t id) const { return mLimitVoDic.count(id) != 0; }
    // Only the 1vN and 3v3 contests: running, in sign-up, and the player signed up.
    bool getIsSignUpedState(int64_t id) const;
    // The limited tab's red point: a running, unlocked activity of the last state list that
    // the player may still join.
    void calRedPoint();
    // The end time from the state entries, or now.
    int64_t getActivityFinishTime(int64_t id) const;

    // `NotStar` for an activity no state has named; `NotOpen` while the activity's feature is
    // locked.
    ActivityConst::LimitActivityState getStateById(int64_t id) const;
    // The function id of the feature an activity belongs to, as the activity rows give it.
    void setActivityFunctionId(int64_t id, int64_t functionId) { mFunctionIds[id] = functionId; }
    // The state the server's list gives an activity; the list's own handling comes with the
    // activity controller.
    void setStateById(int64_t id, ActivityConst::LimitActivityState state) { mStates[id] = state; }

    // The configuration rows, handed in by whoever reads them; null for an unknown id.
    void addBaseVo(LimitActivityBaseVo::Data data);
    const LimitActivityBaseVo* getBaseVoById(int64_t id) const;
    // The live record, made on first use.
    LimitActivityVo& getVoById(int64_t id) const;
    // The running activities by weight, highest first.
    std::vector<int64_t> getRunningIds() const;
    // The running activity to show: the heaviest, or the second when the heaviest is a
    // contest (one-versus-many, 3v3) and a second runs; 0 when none runs.
    int64_t getCurActivityId() const;
    // The activity in preparation until the server time `endTime` (epoch seconds); 0: none.
    void setPerpare(int64_t id, int64_t endTime);
    int64_t getPerpareId() const { return mPerpareId; }
    // Seconds until the preparation ends; once it has passed the preparation is dropped and
    // the answer is 0.
    int64_t getPrepareEndTime();

private:
    bool isFunctionOpen(int64_t functionId) const;
    // An id without a configuration row gets no record; it is told once.
    bool knows(int64_t id);
    void classifyIdList();

    std::map<int64_t, std::unique_ptr<LimitBaseVo>> mBaseDic;
    std::vector<int64_t> mOpenIdList;
    std::map<int64_t, std::unique_ptr<LimitVo>> mLimitVoDic;
    std::vector<int64_t> mNotCmpList, mCmpList, mNotOpenList;
    std::map<int64_t, int64_t> mFinishTimeDic;
    std::vector<std::pair<int64_t, ActivityConst::LimitActivityState>> mStateList;
    int64_t mNextActivityId = 0;
    std::set<int64_t> mToldMissing;
    std::map<int64_t, std::unique_ptr<LimitActivityBaseVo>> mBaseVos;
    mutable std::map<int64_t, LimitActivityVo> mVos;
    int64_t mPerpareId = 0;
    int64_t mPerpareEndTime = 0;
    std::map<int64_t, ActivityConst::LimitActivityState> mStates;
    std::map<int64_t, int64_t> mFunctionIds;
};
