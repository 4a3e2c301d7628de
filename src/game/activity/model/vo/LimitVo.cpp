/*
 * Sets the starting state of a limited activity's record and applies server entries to it.
 */
#include <optional>

#include "game/activity/model/vo/LimitVo.h"

#include "game/activity/model/ActivityConst.h"
#include "pt.pb.h"

LimitVo::LimitVo() {
    setState(static_cast<int64_t>(ActivityConst::LimitActivityState::Over));
    setSubState(ActivityConst::LimitSubState::None);
}

void LimitVo::parseActivityState(const pt::pt_activity_state& entry) {
    mInfo1 = entry.info1();
    setSubState(entry.sub_state());
    setState(entry.state());
    // An absent count is passed as nullopt, which keeps the count held: a 3 stays 3.
    setCurCount(entry.has_cur_count() ? std::optional<int64_t>(entry.cur_count()) : std::nullopt);
    setMaxCount(entry.has_max_count() ? std::optional<int64_t>(entry.max_count()) : std::nullopt);
    setOpenTime(getStarTime());
}
