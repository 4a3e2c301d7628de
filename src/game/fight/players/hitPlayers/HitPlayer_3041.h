#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Vector3.h"
#include "game/fight/players/FightPlayerKit.h"

// The ice cone: after the skill's hit delay, on each target whose hit shows an impact and a cone
// aimed from its own random point in the air; a cast on nobody shows both at the ground point.
class HitPlayer_3041 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3041, PlayerKit<BaseHitPlayer>);
    static constexpr double kAirHeight = 800;
    static constexpr int64_t kMaxCells = 5;

    explicit HitPlayer_3041(AppContext& ctx);

    void execute() override;
    void fireBlankShot() override;
    using Base::playHitEffect;
    void playHitEffect(const Record& resultRecord, const Request& requestRecord, Livething* target,
                       std::optional<int64_t> effectId) override;

protected:
    // The cone comes down from a random point in the air: `facing` turned by a random angle
    // about the vertical, 1 to 5 grid lengths from `from` and 800 above it.
    engine::Vector3 coneDirection(const engine::Vector3& from, const engine::Vector3& facing);

    int64_t mHitEffectId2 = 0;
    int64_t mHitEffectId3 = 0;
};
