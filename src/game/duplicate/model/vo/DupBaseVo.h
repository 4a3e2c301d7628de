#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One dungeon of the catalogue: a row of `dup_config` under its dungeon id.
class DupBaseVo : public BaseVo {
public:
    DupBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {}

    int64_t getTid() const { return mTid; }
    int64_t getSceneTid() const { return getInt("scene_id"); }
    std::string_view getName() const { return getString("name"); }
    // A `DupType` value.
    int getType() const { return int(getInt("type")); }
    // For growth dungeons a `GrowDupSubType` value.
    int getSubType() const { return int(getInt("type_sub")); }
    int64_t getTab() const { return getInt("label"); }
    int64_t getGroupId() const { return getInt("group_id"); }
    // 1 for a team dungeon, as the table stores it.
    int isMulti() const { return int(getInt("is_multi")); }
    // The tickets an entry costs; empty (or null) when none.
    cfg::View getTicketInfo() const { return row().getTable("ticket_info"); }
    int64_t getMinLv() const { return getInt("min_lv"); }
    int64_t getMaxLv() const { return getInt("max_lv"); }
    // The prices of bought tries: the k-th entry prices the k-th try of a day, its second
    // element in gold.
    cfg::View getResetGold() const { return row().getTable("reset_gold"); }

private:
    int64_t mTid;
};
