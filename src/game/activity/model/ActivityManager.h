#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/framework/Model.h"
#include "core/ui/TabDescriptor.h"

namespace pt {
class pt_kv;
}
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

// The per-function activity states the server reports, and the daily hub's tab labels as the
// language gave them when the model was made.
class ActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ActivityManager";
    explicit ActivityManager(AppContext& ctx);

    // Merges: functions the list does not name keep their values.
    void parseActivityState(const google::protobuf::RepeatedPtrField<pt::pt_kv>& stateList);
    // `ACTIVITY_STATE_ING` (0) for a function never named.
    int64_t getActivityStateByFunctionId(int64_t functionId) const;
    void resetData() { mActivityData.clear(); }

    const std::string& getTabLabel(const TabDescriptor& tab) const;

private:
    std::map<int64_t, int64_t> mActivityData;
    std::map<int64_t, std::string> mTabLabels;
};
