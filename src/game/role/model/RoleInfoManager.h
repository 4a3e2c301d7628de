#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The role information service, as far as it is asked so far: the portraits and the red
// points of the role-information window's tabs (`RoleInfoConsts::TabType`), which the
// features of those tabs report. The window that shows them is not built yet.
class RoleInfoManager : public Model {
public:
    static constexpr std::string_view kModuleName = "RoleInfoManager";
    struct LocalEvent {
        // A tab's red point changed: the tab type.
        static constexpr EventName<int> THING_TIP_STATE_CHANGE{"THING_TIP_STATE_CHANGE"};
    };
    explicit RoleInfoManager(AppContext& ctx) : Model(ctx) {}

    // Raises THING_TIP_STATE_CHANGE when the state differs from the stored one.
    void setThingTipState(int64_t tabType, bool state);
    // False for a tab never reported.
    bool getThingTipState(int64_t tabType) const;

    // The image id of a portrait (the `icon` of its `head_base` row); 0 for an id without a
    // row.
    int64_t getPlayerAvatarHeadIconResIdByTid(int64_t headIconId) const;
    // The same image id, under the name the faction windows ask it by.
    int64_t getRoleInfoHeadIconResIdByTid(int64_t headIconId) const {
        return getPlayerAvatarHeadIconResIdByTid(headIconId);
    }
    // The image id of the initial portrait of a sex (robot opponents show it); 0 when the
    // table has none.
    int64_t getInitialHeadBycusSex(int sex) const;

private:
    std::map<int64_t, bool> mThingTipDic;
};
