#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/scene/vo/LivethingVo.h"

// The record of an NPC actor: besides what every actor's record holds, how fast it walks and
// the way it faces, a horizontal unit vector (+z until given).
class NpcLivethingVo : public LivethingVo {
public:
    explicit NpcLivethingVo(int64_t id) : LivethingVo(id, LivethingConst::Npc) {}

    double getSpeed() const { return mSpeed; }
    void setSpeed(double speed) { mSpeed = speed; }
    const engine::Vector3& getDirection() const { return mDirection; }
    void setDirection(const engine::Vector3& direction) { mDirection = direction; }

protected:
    void clearFields() override {
        LivethingVo::clearFields();
        setType(LivethingConst::Npc);
        mSpeed = 0;
        mDirection = kFacing;
    }

private:
    static constexpr engine::Vector3 kFacing{0, 0, 1};
    double mSpeed = 0;
    engine::Vector3 mDirection = kFacing;
};
