#pragma once
#include <memory>

#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/LivethingVo.h"

// The death of one record that a player locked on: `Handler` of the owner is listened to on that
// record until `stop`, and `is` tells a death of that record from any other.
template <auto Handler, class Owner>
class DeathWatch {
public:
    void watch(Owner* owner, const std::shared_ptr<LivethingVo>& vo) {
        stop(owner);
        mVo = vo;
        if (vo) {
            vo->template addEventListener<Handler>(LivethingVoEvent::DEAD, owner);
        }
    }
    bool is(const LivethingDeadRecord& dead) const {
        const std::shared_ptr<LivethingVo> held = mVo.lock();
        return held && held.get() == dead.thingData;
    }
    void stop(Owner* owner) {
        if (const std::shared_ptr<LivethingVo> vo = mVo.lock()) {
            vo->template removeEventListener<Handler>(LivethingVoEvent::DEAD, owner);
        }
        mVo.reset();
    }

private:
    std::weak_ptr<LivethingVo> mVo;
};
