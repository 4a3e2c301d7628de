#pragma once
#include <cstdint>
#include <optional>

enum class FlyTextType : int;
class BaseHitPlayer;
class PetBaseHitPlayer;

// The constructor fields a hit player's setting line sets, each left alone when absent.
struct HitSettings {
    using Player = BaseHitPlayer;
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
};

// A pet hit player's: the hit fields, its delay (ms) and its projectile's effect and speed. The
// fields are its own (not a base's), so that a line names every one of them by designator.
struct PetHitSettings {
    using Player = PetBaseHitPlayer;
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

    // The fields a hit player of any kind takes.
    HitSettings hit() const;
};

// The hit fields of a family's settings that repeat those of `HitSettings` by name.
template <class S>
HitSettings hitFieldsOf(const S& s) {
    HitSettings h;
    h.isNeedPlayHitEffect = s.isNeedPlayHitEffect;
    h.hitEffectId = s.hitEffectId;
    h.isHitBosom = s.isHitBosom;
    h.isEffectAttachRoot = s.isEffectAttachRoot;
    h.hitEffectInheritRotation = s.hitEffectInheritRotation;
    h.hitIsRoleSee = s.hitIsRoleSee;
    h.flyTextType = s.flyTextType;
    h.playHitAudio = s.playHitAudio;
    h.showFireBlankShot = s.showFireBlankShot;
    h.resetTime = s.resetTime;
    return h;
}

inline HitSettings PetHitSettings::hit() const { return hitFieldsOf(*this); }
