#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "core/framework/Model.h"
#include "game/scene/LivethingConst.h"

class Livething;

// What the own pet's choice of targets and skills needs: its target with the rule for
// replacing it, a normal attack for a target, its first ready active skill, a one-slot queue
// of an active skill waiting to be cast, and the joint-attack flag.
class PetFightManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PetFightManager";
    explicit PetFightManager(AppContext& ctx) : Model(ctx) {}

    void setTargetId(std::optional<int64_t> id, LivethingConst::LivethingType type, bool isChange = false);
    void clearTarget();
    std::optional<int64_t> getTargetId() const { return mTargetId; }
    std::optional<LivethingConst::LivethingType> getTargetType() const { return mTargetType; }

    // A normal attack of the pet for the target; 0 when none.
    int64_t getSkillIdByTarget(const Livething& attacker, const Livething* target) const;
    std::optional<int64_t> getPetActiveSkillId(const Livething& pet) const;
    void setWaitUseActiveSkillId(int64_t skillId);
    std::optional<int64_t> getWaitUseActiveSkillId();

    void setIsAttackTogether(bool flag);
    bool getIsAttackTogether() const { return mIsAttackTogether; }

private:
    bool isValid(const Livething* thing) const;

    std::deque<int64_t> mActiveSkillIdList;
    bool mIsAttackTogether = false;
    std::optional<int64_t> mTargetId;
    std::optional<LivethingConst::LivethingType> mTargetType;
};
