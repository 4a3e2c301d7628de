#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/boss/model/vo/BossBaseVo.h"

// One world boss: the shared boss record plus its floor's entry level and peace flag. Its
// level is that of its monster template, which arrives later than the table.
class WorldBossBaseVo : public BossBaseVo {
public:
    static constexpr std::string_view kModuleName = "WorldBossBaseVo";

    void parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) override;

    // The lowest role level that may fight on the floor.
    int64_t getNeedLv() const { return mNeedLv; }
    // The boss's level, read from its monster template and kept once found; 0 (and asked
    // again next time) while the template is not there.
    int64_t getBossLv() const;
    // A peace floor: players do not fight each other there.
    bool isPeace() const { return mIsPeace; }

private:
    int64_t mNeedLv = 0;
    bool mIsPeace = false;
    mutable std::optional<int64_t> mBossLv;
};
