#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Vector3.h"

class Livething;

// The steps of the fight controller's skill-use loop that the direct requests it owns call,
// so that they need not see the controller.
class IFightSkillLoop {
public:
    virtual void startFight() = 0;
    virtual void stopFight() = 0;
    virtual void autoSelectTarget(Livething* target, bool ignoreEvent, bool lock) = 0;
    virtual void sendSkillCMD(int64_t skillId, Livething* target, std::optional<engine::Vector3> targetPos,
                              std::optional<engine::Vector3> movePos) = 0;
    virtual void checkNotifiUseTreasureMapSkill(int64_t skillId) = 0;
    virtual void sendStopDurativeSkill(int64_t skillId) = 0;
    virtual void clearCurTargetClientID() = 0;

protected:
    ~IFightSkillLoop() = default;
};
