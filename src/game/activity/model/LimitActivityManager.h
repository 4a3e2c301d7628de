#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/model/ActivityConst.h"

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
    };

    explicit LimitActivityManager(AppContext& ctx) : Model(ctx) {}

    // `NotStar` for an activity no state has named; `NotOpen` while the activity's feature is
    // locked.
    ActivityConst::LimitActivityState getStateById(int64_t id) const;
    // The function id of the feature an activity belongs to, as the activity rows give it.
    void setActivityFunctionId(int64_t id, int64_t functionId) { mFunctionIds[id] = functionId; }
    // The state the server's list gives an activity; the list's own handling comes with the
    // activity controller.
    void setStateById(int64_t id, ActivityConst::LimitActivityState state) { mStates[id] = state; }

private:
    std::map<int64_t, ActivityConst::LimitActivityState> mStates;
    std::map<int64_t, int64_t> mFunctionIds;
};
