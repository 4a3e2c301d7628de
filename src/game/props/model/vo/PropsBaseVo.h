#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One item template: a row of the `item_data` table.
class PropsBaseVo : public BaseVo {
public:
    PropsBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {}

    int64_t getTid() const { return mTid; }
    std::string_view getName() const { return getString("name"); }
    // The template's quality (`PropsConst::ColorType`).
    int64_t getColor() const { return getInt("default_color"); }
    // The icon id for a sex (`LivethingConst::Sex`): of two ids the first is the man's and the
    // second the woman's, one id serves both; 0 for a row without one.
    int64_t getIcon(int sex) const;

private:
    int64_t mTid;
};
