#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One row of `camp_war_monster`: a battlefield element (gate, tower, arrow tower, ...).
class CampWarElementBaseVo : public BaseVo {
public:
    CampWarElementBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t id() const { return mId; }
    // The element's monster template.
    int64_t monTid() const { return getInt("mon_tid"); }
    // Its scene position, x and z.
    int64_t posX() const { return getInt("pos_x"); }
    int64_t posY() const { return getInt("pos_y"); }
    int64_t camp() const { return getInt("camp"); }
    std::string_view name() const { return getString("name"); }

private:
    int64_t mId;
};
