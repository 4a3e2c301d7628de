#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "core/common/Lifetime.h"

class RegisteredEffect;
class SkillEffectRequestVo;

// What a fight effect, a projectile and a request report to: the registry of live effects, the
// budget's answers, the end of a request and the game clock. Handed to them by their factory.
class IFightEffectRegistry : public Lifetime {
public:
    virtual ~IFightEffectRegistry() = default;

    virtual void addEffect(RegisteredEffect& effect) = 0;
    virtual void removeEffect(RegisteredEffect& effect) = 0;
    // Frees the slot of a request that has ended with no counted effect alive.
    virtual void playEndEffect(const std::shared_ptr<SkillEffectRequestVo>& request) = 0;
    // Whether an effect of the request may be made now.
    virtual bool isCanPlaySkillEffect(const std::shared_ptr<SkillEffectRequestVo>& request = nullptr,
                                      std::optional<int> priority = std::nullopt) const = 0;
    virtual int getPlayerOtherThingEffectLevel() const = 0;
    // Game-clock milliseconds.
    virtual int64_t now() const = 0;

protected:
    IFightEffectRegistry() = default;
    IFightEffectRegistry(const IFightEffectRegistry&) = default;
    IFightEffectRegistry& operator=(const IFightEffectRegistry&) = default;
};
