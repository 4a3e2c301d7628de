#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/fight/players/FightPlayerKit.h"

// Every warrior normal attack's hit: the hit effect and the hit sound of the weapon that struck,
// the hit delayed by the skill's `HitDelay` couples; the combo's two last strikes (1323, 1324)
// stagger each target's results and sound once per display.
class HitPlayer_101 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_101, PlayerKit<BaseHitPlayer>);
    static constexpr int64_t kStaggeredLast = 1323;
    static constexpr int64_t kStaggeredEven = 1324;
    // 1323: its results 50 ms apart, the last at 700 ms; 1324: 200 ms apart.
    static constexpr double kLastStep = 50;
    static constexpr double kLastAt = 700;
    static constexpr double kEvenStep = 200;
    // The entry of `FightConsts::HitAudios` of a mounted 1323 or 1324.
    static constexpr int kMountedHitAudios = 1;

    explicit HitPlayer_101(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 16;
        mResetTime = 3000;
    }

    void execute() override;
    void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) override;
    int64_t getHitEffectId() override;
    int64_t getPlayEffectDelay() override;
    // The weapon that struck by the hand table; 0 for none.
    int64_t getWeaponModelID();
    using Base::playSkillHitAudio;
    void playSkillHitAudio(Livething* target, bool isRight) override;

private:
    int combo();
    FightPlayerKit::OncePerDisplay mHasPlayHitAudio;
    // Taken at play (with the hit effect): the position in the combo and the hit sounds of the
    // weapon that struck, which every text of the display reads.
    int mCombo = 0;
    std::vector<std::string> mHitAudioNames;
};
