#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Forward.h"
#include "game/fight/model/vo/FightHurtVo.h"
#include "game/scene/LivethingConst.h"

// One seen skill cast, made new for one packet (never pooled) and shared by the attack and the
// hit player of that cast. Every field is without a value when the record is made.
struct FightResultVo {
    std::optional<int64_t> attackID;
    std::optional<LivethingConst::LivethingType> attackType;
    // Where the caster stood when the cast began, as the server saw it.
    std::optional<double> attackX;
    std::optional<double> attackZ;
    // Where the skill moves the caster.
    std::optional<double> attackToX;
    std::optional<double> attackToZ;
    // The main target; none (the packet's 0) when the cast has none.
    std::optional<int64_t> targetID;
    std::optional<LivethingConst::LivethingType> targetType;
    // The aim point.
    std::optional<double> targetX;
    std::optional<double> targetZ;
    std::optional<int64_t> skillID;
    std::optional<int64_t> weaponModelId;
    // The weapon models in the caster's hands; none when the caster was not on the client.
    std::optional<int64_t> rightWeaponModelId;
    std::optional<int64_t> leftWeaponModelId;
    // One entry per struck actor, in packet order; empty for a cast that struck nobody.
    std::vector<FightHurtVo> hurtList;

    // The caster is the own role.
    bool getAttackIsRole(AppContext& ctx) const;
    // The caster is the own role's pet or summoned boss: the id is looked up as a pet and then
    // as a summoned boss, whatever `attackType` says.
    bool getAttackIsRolePet(AppContext& ctx) const;
    bool checkAttackerIsRoleRelate(AppContext& ctx) const;
};
