#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// A faction activity of `camp_activity`, keyed by activity id.
class CampActivityCfgVo : public BaseVo {
public:
    CampActivityCfgVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    std::string_view getName() const { return getString("activity_name"); }
    std::string_view getIntroduce() const { return getString("introduce"); }
    std::string_view getCondition() const { return getString("condition"); }
    std::string_view getOpenTimeStr() const { return getString("open_time_str"); }
    // With several award ids the one at (rebirth level + 1), the last beyond the list; 0
    // without any.
    int64_t getAwardId(int64_t rebirthLevel) const;

private:
    int64_t mId;
};
