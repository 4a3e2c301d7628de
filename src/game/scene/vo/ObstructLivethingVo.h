#pragma once
#include <cstdint>

#include "game/scene/vo/LivethingVo.h"

// A door of the scene: while it blocks, the way through it is shut.
class ObstructLivethingVo : public LivethingVo {
public:
    ObstructLivethingVo() { setType(LivethingConst::Obstruct); }
    explicit ObstructLivethingVo(int64_t id) : LivethingVo(id, LivethingConst::Obstruct) {}

    // true: the door blocks; false: passable.
    void setObstructAble(bool able) { mObstructAble = able; }
    bool getObstructAble() const { return mObstructAble; }

private:
    bool mObstructAble = false;
};
