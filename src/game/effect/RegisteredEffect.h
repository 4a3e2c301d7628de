#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>

class FightEffectManager;

// What the registry of live fight effects and projectiles holds. Each registered effect knows
// its place in the registry, so that adding and removing cost the same however many are live.
class RegisteredEffect {
public:
    virtual ~RegisteredEffect() = default;

    bool isRegistered() const { return mRegistryIndex != kNotRegistered; }

protected:
    RegisteredEffect() = default;
    RegisteredEffect(const RegisteredEffect&) = delete;
    RegisteredEffect& operator=(const RegisteredEffect&) = delete;

    // Stops the effect; it releases itself through the next-frame queue.
    virtual void stopRegistered() = 0;
    // The use the registration belongs to.
    virtual uint64_t registeredGeneration() const = 0;

private:
    friend class FightEffectManager;
    static constexpr size_t kNotRegistered = std::numeric_limits<size_t>::max();
    size_t mRegistryIndex = kNotRegistered;
};
