#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/framework/BaseVo.h"

// One area of the world map, a row of `world_map_cfg` under its key.
class MiniMapWorldVo : public BaseVo {
public:
    MiniMapWorldVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    std::string_view getName() const { return getString("map_name"); }
    // The area's scene; 0 for an area without a scene of its own.
    int64_t getMapId() const { return getInt("map_id"); }
    bool getHasMap() const { return getMapId() != 0; }
    int64_t getOpenLv() const { return getInt("lv"); }
    int64_t getShowLv() const { return getInt("show_lv"); }
    // The rebirth level the area asks.
    int64_t getZhuanshengLv() const { return getInt("zs_lv"); }
    // The function that unlocks the area.
    int64_t getFuncId() const { return getInt("module_id"); }

private:
    int64_t mId;
};
