#pragma once
#include <cstdint>
#include <vector>

#include "game/boss/BossConst.h"
#include "game/boss/model/vo/BossBaseVo.h"

// One boss of the ancient prison: the shared fields, then what unlocks it and the doors that
// guard it while it is locked.
class SingleBossBaseVo : public BossBaseVo {
public:
    SingleBossBaseVo() = default;
    void parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) override;

    // The VIP level that unlocks the boss; 0: no VIP condition.
    int64_t getLimitVip() const { return mLimitVip; }
    // The item (gift pack) that unlocks the boss; 0: none.
    int64_t getLimitID() const { return mLimitId; }
    // Vip when a VIP level unlocks it, else Item when an item does, else None.
    BossConst::BossUnlockType getUnlockType() const;
    // The ids of the scene's doors in front of the boss.
    const std::vector<int64_t>& getObstructIdArr() const { return mObstructIdArr; }
    // Its place on the floor, 1 to 5.
    int64_t getModelIndex() const { return mModelIndex; }

private:
    int64_t mLimitVip = 0;
    int64_t mLimitId = 0;
    int64_t mModelIndex = 0;
    std::vector<int64_t> mObstructIdArr;
};
