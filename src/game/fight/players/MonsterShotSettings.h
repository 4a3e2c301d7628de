#pragma once
#include <cstdint>
#include <optional>

#include "game/fight/players/HitSettings.h"

class MonsterShotHitPlayer;

// The node of the caster a monster's shot leaves from: the model's fire node, the node the
// right-hand weapon hangs on, or the right hand's fire node.
enum class FireNode : int { Fire, RightHang, RightFire };

// A monster shot's setting line: the hit fields, its delay (ms), its projectile and speed, the
// charge effect of a charged shot and the node it leaves from; each left alone when absent.
struct MonsterShotSettings {
    using Player = MonsterShotHitPlayer;
    std::optional<bool> isNeedPlayHitEffect{};
    std::optional<int64_t> hitEffectId{};
    std::optional<bool> isHitBosom{};
    std::optional<bool> isEffectAttachRoot{};
    std::optional<bool> hitEffectInheritRotation{};
    std::optional<bool> hitIsRoleSee{};
    std::optional<FlyTextType> flyTextType{};
    std::optional<bool> playHitAudio{};
    std::optional<bool> showFireBlankShot{};
    std::optional<int64_t> resetTime{};
    std::optional<int64_t> delay{};
    std::optional<int64_t> flyEffectId{};
    std::optional<double> flySpeed{};
    std::optional<int64_t> attackEffectId{};
    std::optional<FireNode> fireNode{};

    HitSettings hit() const { return hitFieldsOf(*this); }
};
