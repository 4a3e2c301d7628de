#pragma once
#include <cstdint>
#include <optional>

class BaseAttackPlayer;
class PetBaseAttackPlayer;

// The constructor fields a member of the attack family sets without a class of its own; what
// is left out keeps the base's value.
struct AttackSettings {
    using Player = BaseAttackPlayer;
    std::optional<int64_t> effectId = std::nullopt;
    std::optional<int64_t> effectUpId = std::nullopt;
    std::optional<bool> isEffectAttachRoot = std::nullopt;
    std::optional<int64_t> resetTime = std::nullopt;
    std::optional<bool> asyncPlay = std::nullopt;
};

// The same for a member on the pet attack base.
struct PetAttackSettings {
    using Player = PetBaseAttackPlayer;
    std::optional<int64_t> effectId = std::nullopt;
};
