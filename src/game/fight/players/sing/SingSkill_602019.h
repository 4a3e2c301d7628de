#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "game/effect/FightEffect.h"
#include "game/fight/players/FightPlayer.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingHandle.h"

class LivethingVo;
namespace engine {
class Node;
}

// The channel of skill 602019: a beam from the caster's chest to the target's hit node,
// chosen by the caster's transformation, with a start sound and a channel sound every 0.7 s.
// The beam plays without the effect budget's forced stop, until the sing stops: the caster's
// record sends `STOP_SING`, or the fight manager stops every sing.
class SingSkill_602019 : public FightPlayer {
public:
    GAME_FIGHT_PLAYER(SingSkill_602019, FightPlayer);
    static constexpr int64_t DefaultEffectID = 10013;
    // Transformation id to beam effect id.
    static constexpr std::array<std::pair<int64_t, int64_t>, 5> EffectIds{
        {{201, 10013}, {202, 10014}, {203, 10016}, {204, 10017}, {205, 10018}}};
    static constexpr double StartSoundDelay = 0.3;
    static constexpr double SoundInterval = 0.7;

    explicit SingSkill_602019(AppContext& ctx) : FightPlayer(ctx) {}
    ~SingSkill_602019() override;

    void play(int64_t skillId, int64_t attackerId, LivethingConst::LivethingType attackerType, int64_t targetId,
              LivethingConst::LivethingType targetType);
    void onEffectLoaderCompleteHandler();
    void onStopSingHanlder();
    void stop() override;
    void stopEffect();
    void startTimer();
    void timerUpdate();
    void stopTimer();

    bool isPlaying() const { return mIsPlayIng; }
    const FightEffectHandle& getEffect() const { return mEffect; }

private:
    void onAsyncLoaded(const NormalEffectHandle& effect);
    void cancelDelay();
    void stopListenStopSing();

    int64_t mEffectID = DefaultEffectID;
    FightEffectHandle mEffect;
    LivethingHandle mAttacker;
    LivethingHandle mTarget;
    bool mIsPlayIng = false;
    int64_t mDelayTimerIndex = 0;
    int64_t mTimerIndex = 0;
    // Out of its pool: between `play` and the stop that gives it back.
    bool mHeld = false;
    // The record whose `STOP_SING` it listens to, and the beam's end it moved to the target.
    std::weak_ptr<LivethingVo> mListenVo;
    std::weak_ptr<engine::Node> mAdopted;
    bool mListenLoad = false;
};
