#pragma once
#include <cstdint>
#include <string_view>

#include "game/boss/model/vo/BossBaseVo.h"

// One world boss: the shared boss record plus its floor's entry level and peace flag. Its
// level is that of its monster template, which arrives later than the table: the manager's
// `getBossLevel` reads it when asked.
class WorldBossBaseVo : public BossBaseVo {
public:
    static constexpr std::string_view kModuleName = "WorldBossBaseVo";

    void parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) override;

    // The lowest role level that may fight on the floor.
    int64_t getJoinLev() const { return mJoinLev; }
    // A peace floor: players do not fight each other there.
    bool getIsMild() const { return mIsMild; }

private:
    int64_t mJoinLev = 0;
    bool mIsMild = false;
};
