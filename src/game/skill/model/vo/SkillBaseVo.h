#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One skill template: a row of the `skill_data` table, as far as it is read so far.
class SkillBaseVo : public BaseVo {
public:
    SkillBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {}

    int64_t getTid() const { return mTid; }
    std::string_view getName() const { return getString("name"); }
    // The quality colour number of the skill's background.
    int64_t getColor() const { return getInt("quality"); }
    // The icon name the skill icon path is built from.
    std::string_view getIcon() const { return getString("icon"); }

private:
    int64_t mTid;
};
