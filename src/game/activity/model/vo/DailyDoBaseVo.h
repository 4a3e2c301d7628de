#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One row of `daily_ritual_base`: a must-do or activity entry, keyed by its function id.
class DailyDoBaseVo : public BaseVo {
public:
    DailyDoBaseVo(int64_t functionId, cfg::View row);

    int64_t getFunctionId() const { return mFunctionId; }
    std::string_view getName() const { return getString("name"); }
    // `ActivityConst::MAX_COUNT` shows as unlimited; 0 shows no count.
    int64_t getAllCount() const { return getInt("all_count"); }
    int64_t getAddScore() const { return getInt("add_score"); }
    std::string_view getActiveTime() const { return getString("active_time"); }
    std::string_view getLimitDec() const { return getString("limit"); }
    std::string_view getDec() const { return getString("dec"); }
    // Item template id and count, in the order of `active_award`.
    const std::vector<KeyValueVo>& getAwardList() const { return mAwardList; }
    int64_t getSortId() const { return getInt("sort_id"); }
    bool getIsUnlimited() const { return getInt("unlimited") == 1; }
    // {icon number, label} pairs, as stored.
    cfg::View getDropTypeArr() const { return row().getTable("drop_type"); }
    // `ActivityConst::DailyDoType`.
    int64_t getType() const { return getInt("type"); }

private:
    int64_t mFunctionId;
    std::vector<KeyValueVo> mAwardList;
};
