#pragma once
#include <cstdint>

#include "game/activity/model/vo/TavrinBaseVo.h"

namespace ActivityProtocol {
class pt_rand_event;
}

// One current random encounter as the server reports it. It carries no configuration: that
// is `getBaseVo` of `TavrinManager`. Its `info1` and `info2` mean, for the ancient ruins, the
// number of players who cleared it and whether this player did (1); for the ancient boss, the
// scene it is on and the id a travel request carries.
class TavrinVo : public TavrinBaseVo {
public:
    TavrinVo() = default;
    // Also makes the record a running HUD entry of the encounters tab.
    void parseMsgData(const ActivityProtocol::pt_rand_event& record);

    int64_t getSignId() const { return mSignId; }
    // The end, server epoch seconds.
    int64_t getTime() const { return mTime; }
    int64_t getInfo1() const { return mInfo1; }
    int64_t getInfo2() const { return mInfo2; }

private:
    int64_t mSignId = 0;
    int64_t mTime = 0;
    int64_t mInfo1 = 0;
    int64_t mInfo2 = 0;
};
