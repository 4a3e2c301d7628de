#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "game/effect/NormalEffect.h"
#include "game/effect/RegisteredEffect.h"

class FightEffect;
class IFightEffectRegistry;
class SkillEffectRequestVo;
using FightEffectHandle = EffectHandle<FightEffect>;

// A pooled effect of a skill presentation, made only by FightEffectManager under the budget.
// It is registered from creation to release, shows in the fight-effect view mask, loads at the
// other casters' level unless the own character cast it, and at its release gives its
// request's count back when its creation took one.
class FightEffect : public NormalEffect, public RegisteredEffect {
public:
    FightEffect() = default;

    // `counted`: the creation added one to the request's count.
    void create(IFightEffectRegistry& registry, const std::shared_ptr<SkillEffectRequestVo>& request, int64_t effectId,
                const std::shared_ptr<engine::Node>& parent, bool async, bool counted);
    // Refused, and stopped, while skill effects may not play at all.
    void play(std::optional<double> stopTime = std::nullopt) override;

    const std::shared_ptr<SkillEffectRequestVo>& getRequest() const { return mCusSkillEffectRequestVo; }
    bool isCounted() const { return mCounted; }

protected:
    void delayStop() override;
    void stopRegistered() override { stop(); }
    uint64_t registeredGeneration() const override { return generation(); }

private:
    // The factory of the current use.
    IFightEffectRegistry* mRegistry = nullptr;
    std::shared_ptr<SkillEffectRequestVo> mCusSkillEffectRequestVo;
    bool mCounted = false;
};
