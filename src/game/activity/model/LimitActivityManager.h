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
#include "game/activity/model/vo/LimitBaseVo.h"
#include "game/activity/model/vo/LimitVo.h"

namespace pt {
class pt_activity_state;
}
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

// The limited-time activities of the day: their rows, today's list split for the limited tab,
// the live records with their end times, and the current, next and preview activity.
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
        // The limited tab's red point, computed again; the daily hub takes it.
        static constexpr EventName<bool> TAB_RED_POINT{"TAB_RED_POINT"};
    };

    // One record per row of `timelimit_activity_base`.
    explicit LimitActivityManager(AppContext& ctx);

    // Today's activities in the server's order: every live record is made afresh.
    void parseToDayOpenActivity(const std::vector<int64_t>& idList);
    // The server's states; an empty list drops every live record and end time.
    void parseOpenState(const google::protobuf::RepeatedPtrField<pt::pt_activity_state>& stateList);
    // Drops the live records and the split lists; today's list and the ids stay.
    void resetData();
    // The split again after an unlock change, over the records there are.
    void sortIdList();
    // Walks the not-completed list for the first activity that opens now or later today.
    void calNextActivityId();
    int64_t getNextActivityId() const { return mNextActivityId; }
    // The running list (running, icon shown, heaviest first) and the current activity from it.
    void calCurActivityId();
    int64_t getCurActivityId() const { return mCurActivityId; }
    const std::vector<LimitVo*>& getOpenIngVoList() const { return mOpenIngVoList; }
    // Once a second while no preview is set: the next activity enters its preview in the one
    // minute `preview_time` before its opening, or in its second countdown window.
    void calPerpareId();
    int64_t getPerpareId() const { return mPerpareId; }
    // Seconds until the preview ends; once it has passed the preview is dropped and the answer
    // is 0.
    int64_t getPrepareEndTime();
    // The preview activity's row, unless it runs; empty without a preview.
    std::vector<const LimitBaseVo*> getPerpareList() const;
    // Not completed (by start time), completed, locked.
    struct OpenIdLists {
        std::vector<int64_t> notCompleted, completed, locked;
    };
    OpenIdLists getOpenIdList() const { return {mNotCmpList, mCmpList, mNotOpenList}; }
    const std::vector<int64_t>& getToDayIdList() const { return mOpenIdList; }
    const LimitBaseVo* getBaseVoById(int64_t id) const;
    // The live record; made from its row when missing; null for an id without a row.
    LimitVo* getVoById(int64_t id);
    const std::map<int64_t, std::unique_ptr<LimitVo>>& getStateDic() const { return mLimitVoDic; }
    bool hasLimitVo(int64_t id) const { return mLimitVoDic.count(id) != 0; }
    // The stored record; an unstored one reading `NotOpen` while the function is locked, or
    // `NotStar` when nothing is stored.
    LimitVo getFullStateById(int64_t id) const;
    // Only the 1vN and 3v3 contests: running, in sign-up, and the player signed up.
    bool getIsSignUpedState(int64_t id) const;
    // Its row asks for an entry icon and it runs.
    bool isShowEnterIcon(int64_t id) const;
    // The limited tab's red point: a running, unlocked activity of the last state list that
    // the player may still join. Sent as TAB_RED_POINT.
    void calRedPoint();
    // The end time from the state entries, or now.
    int64_t getActivityFinishTime(int64_t id) const;
    bool isFunctionOpen(int64_t functionId) const;

    // `NotStar` for an activity no state has named; `NotOpen` while the activity's feature is
    // locked.
    ActivityConst::LimitActivityState getStateById(int64_t id) const;
    // For the features that only ask whether an activity runs, before any record exists: the
    // state and the gating function id an activity reads while it has no live record.
    void setActivityFunctionId(int64_t id, int64_t functionId) { mFunctionIds[id] = functionId; }
    void setStateById(int64_t id, ActivityConst::LimitActivityState state) { mStates[id] = state; }

private:
    // An id without a configuration row gets no record; it is told once.
    bool knows(int64_t id);
    void classifyIdList();
    void sortNotCompleted();

    std::map<int64_t, std::unique_ptr<LimitBaseVo>> mBaseDic;
    std::vector<int64_t> mOpenIdList;
    std::map<int64_t, std::unique_ptr<LimitVo>> mLimitVoDic;
    std::vector<int64_t> mNotCmpList, mCmpList, mNotOpenList;
    std::map<int64_t, int64_t> mFinishTimeDic;
    std::vector<std::pair<int64_t, ActivityConst::LimitActivityState>> mStateList;
    std::vector<LimitVo*> mOpenIngVoList;
    int64_t mCurActivityId = 0;
    int64_t mNextActivityId = 0;
    int64_t mPerpareId = 0;
    int64_t mPerpareEndTime = 0;
    std::set<int64_t> mToldMissing;
    std::map<int64_t, ActivityConst::LimitActivityState> mStates;
    std::map<int64_t, int64_t> mFunctionIds;
};
