#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"
#include "game/scene/LivethingConst.h"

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
    // 1 or 2; kept with the element, not read.
    int64_t type() const { return getInt("type"); }
    int64_t camp() const { return getInt("camp"); }
    // An `ElementShowType` of CampWarConst, 0 when the element is never shown.
    int showType() const { return static_cast<int>(getInt("showtype")); }
    // The element panel shows the smaller first.
    int64_t sort() const { return getInt("sort"); }
    std::string_view name() const { return getString("name"); }

    bool isTower() const { return monTid() == LivethingConst::Monster_2001; }
    bool isSpecialTower() const { return monTid() == LivethingConst::Monster_2002; }
    bool isDoor() const { return monTid() == LivethingConst::Monster_2003 || monTid() == LivethingConst::Monster_2004; }

private:
    int64_t mId;
};
