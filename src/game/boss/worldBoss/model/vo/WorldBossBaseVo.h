#pragma once
#include <cstdint>
#include <string_view>

#include "core/global/ConfigView.h"
#include "game/boss/model/vo/BossBaseVo.h"

// One world boss: the shared boss record plus its floor's entry level and peace flag; its
// level is that of its monster template.
class WorldBossBaseVo : public BossBaseVo {
public:
    static constexpr std::string_view kModuleName = "WorldBossBaseVo";

    // From a floor of `world_boss_config` and one row of its `boss_list`.
    static WorldBossBaseVo parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) {
        WorldBossBaseVo vo(bossRow.getInt("tid"), floor,
                           engine::Vector3(double(bossRow.getInt("coor_x")), 0, double(bossRow.getInt("coor_y"))),
                           floorRow.getInt("map_id"));
        vo.mSort = bossRow.getInt("plain");
        vo.mJoinLev = floorRow.getInt("join_lev");
        vo.mIsMild = floorRow.getInt("is_mild") == 1;
        return vo;
    }

    int64_t getSort() const { return mSort; }
    // The lowest role level that may fight on the floor.
    int64_t getJoinLev() const { return mJoinLev; }
    // A peace floor: players do not fight each other there.
    bool getIsMild() const { return mIsMild; }
    // The monster template's level, 0 while the template is unknown.
    int64_t getLev() const { return mLev; }
    void setLev(int64_t lev) { mLev = lev; }

private:
    using BossBaseVo::BossBaseVo;

    int64_t mSort = 0;
    int64_t mJoinLev = 0;
    bool mIsMild = false;
    int64_t mLev = 0;
};
