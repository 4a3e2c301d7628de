#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/fight/players/BaseHitPlayer.h"

// A change of hit points outside a cast (poison, for example): sets the struck actor's hit
// points, shows each amount and plays the effect the server names. It does all of it inside
// `showHit` and is back in the general object pool when that returns; the fight pools and the
// class registry do not know it.
class HitPlayer_Hurt : public BaseHitPlayer {
public:
    GAME_FIGHT_PLAYER(HitPlayer_Hurt, BaseHitPlayer);
    // The skill the amounts are marked with.
    static constexpr int64_t kSkillId = 9999;
    // One amount as the server sends it.
    struct Amount {
        int type = 0;
        double value = 0;
    };

    // The object pool makes it; it belongs to the running context.
    HitPlayer_Hurt();
    ~HitPlayer_Hurt() override;

    using BaseHitPlayer::showHit;
    void showHit(int64_t attackerId, LivethingType attackerType, int64_t targetId, LivethingType targetType, int64_t hp,
                 const std::vector<Amount>& hurtList, std::optional<int64_t> effectId);
    void addSkillEffectApply() override;
    using BaseHitPlayer::playHitEffect;
    void playHitEffect(const Record& record, const Request& request, Livething* target,
                       std::optional<int64_t> effectId) override;
    void flyText(const Record& record, LivethingType casterType, LivethingVo& targetVo, int type, double value,
                 FlyTextType style, bool hand) override;
    void checkDead(Livething* target) override;

protected:
    // Back to the object pool, not to a fight pool.
    void giveBack(int64_t skillId) override;
};
