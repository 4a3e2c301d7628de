#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The magic arrow, target side: after the skill's hit delay one projectile of the weapon on an arc
// from the caster's chest to the first struck actor present, whose arrival shows every hit; a
// cast on nobody arcs to the ground point. Hit effect, projectile and sound come from the weapon
// record; the right hand first.
class HitPlayer_3100 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3100, PlayerKit<BaseHitPlayer>);
    // How far the ground point may stand above the chest before the blank shot flies level.
    static constexpr double kMaxClimb = 200;
    static constexpr int64_t kLinger = 200;

    explicit HitPlayer_3100(AppContext& ctx);

    bool getIsRight() const { return mIsRight; }
    void execute() override;
    int64_t getHitEffectId() override;
    // The weapon whose record drives the hit; 0 for none.
    virtual int64_t getWeaponModeId();
    virtual void showEffect(LivethingVo& targetRecord);
    void fireBlankShot() override;
    using Base::playSkillHitAudio;
    void playSkillHitAudio(Livething* target, bool isRight) override;

protected:
    // The projectile id and hit effect of the weapon record, taken at play.
    int64_t lookUpWeapon();
    // The projectile to the struck actor, on an arc or straight; the hits when it arrives, at
    // once without one.
    void flyTo(LivethingVo& targetRecord, bool straight);
    // The projectile to the ground point; the reset when it lands, at once without one.
    void flyBlank(bool straight);

    int64_t mRadius = 0;
    bool mIsRight = false;
    int64_t mFlyEffectId = 0;
};
