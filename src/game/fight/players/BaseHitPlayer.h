#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/scene/LivethingHandle.h"
#include "game/fight/players/FightPlayer.h"
#include "game/fight/players/HitSettings.h"
#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"

class FightHurtTypeUtil;
class FightManager;
class FightUtil;
class FlyTextUtil;
class Livething;
class LivethingVo;
class SceneManager;
class SceneTypeManager;
class SkillManager;
class WatchBattleManager;
class SkillEffectRequestVo;
struct FightHurtVo;
struct FightResultVo;
struct HurtResultVo;
enum class FlyTextType : int;

// The target side of one seen skill: it applies the server's hit points to every struck actor
// at once, holds each change back until its text shows, tells who was attacked, shows hit
// effects, sounds, knock-backs and the damage texts (split into strikes where a player asks),
// sets up deaths, and resets `mResetTime` ms after the hit, showing then what is still held,
// and goes back to its pool. Per-skill hit players derive from it and replace its virtual steps.
class BaseHitPlayer : public FightPlayer {
public:
    GAME_FIGHT_PLAYER(BaseHitPlayer, FightPlayer);
    using Record = std::shared_ptr<FightResultVo>;
    using Result = std::shared_ptr<HurtResultVo>;
    using Request = std::shared_ptr<SkillEffectRequestVo>;
    using LivethingType = LivethingConst::LivethingType;
    // The strike delays of a split text, seconds; empty for none.
    using Delays = std::span<const double>;
    // The screen-shake preset of a struck own role.
    static constexpr int kShakePreset = 10000;
    // The passes of a split after which the rest goes to the last strike.
    static constexpr int kMaxSplitPasses = 50;
    // The effects of a body flung by its killing hit.
    static constexpr int64_t kHitFlyEffectMin = 101;
    static constexpr int64_t kHitFlyEffectMax = 103;

    explicit BaseHitPlayer(AppContext& ctx);
    ~BaseHitPlayer() override;

    // A setting line's fields, over what the constructor set.
    void applySettings(const HitSettings& s);
    // The constructor fields as they stand, every one set.
    HitSettings settings() const;

    void setLeftWeaponModelId(std::optional<int64_t> id) { mLeftWeaponModelId = id; }
    std::optional<int64_t> getLeftWeaponModelId() const { return mLeftWeaponModelId; }
    void setRightWeaponModelId(std::optional<int64_t> id) { mRightWeaponModelId = id; }
    std::optional<int64_t> getRightWeaponModelId() const { return mRightWeaponModelId; }

    // Plays the record: hit points now, then `execute`.
    void play(Record record);
    void changeHitEffectId();
    virtual int64_t getHitEffectId();
    void updateStateByHurtList(std::vector<FightHurtVo>& list);
    virtual void addDelayHurHp(LivethingVo& targetVo, FightHurtVo& entry, std::vector<Result>& results);
    // Leads, now or later, to `showHit`.
    virtual void execute();
    // The skill's hit delay (ms) by caster; the base never waits for it.
    virtual int64_t getPlayEffectDelay();
    virtual void showHit();
    virtual void fireBlankShot();
    virtual void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo);
    virtual void startReset();
    // The hit effect on the target, `effectId` or the player's.
    virtual void playHitEffect(const Record& record, const Request& request, Livething* target,
                               std::optional<int64_t> effectId);
    void playHitEffect(const Record& record, const Request& request, Livething* target);
    double getEffectScale(const Livething* target) const;
    // The skill's hit sound on the target (the caster without one); the hand for players that
    // choose a sound by hand.
    virtual void playSkillHitAudio(Livething* target, bool isRight);
    void playSkillHitAudio(Livething* target);
    int64_t getHitFlyEffect();

    // One result on its target: held changes released, then its text, split into one strike
    // per delay; a result is shown once at most.
    void showHurt(const Record& record, LivethingType casterType, LivethingVo* targetVo, const Result& result,
                  Delays delays, FlyTextType style, bool hand = false);
    virtual void flyText(const Record& record, LivethingType casterType, LivethingVo& targetVo, int type, double value,
                         FlyTextType style, bool hand);
    void shakeScreen(int64_t targetId, LivethingType targetType);
    void checkShowGodShieldEffect(Livething* target);
    virtual void checkDead(Livething* target);
    void showDeadAction(Livething* target);
    void setInvalid(bool value) override;
    // Once per play: the player's own steps (`resetOwn`), then the base's; a second call does
    // nothing.
    void reset() final;
    void stopEffect();
    int64_t getLastUseTime() const { return mLastUseTime; }
    virtual void addSkillEffectApply();
    void removeSkillEffect();
    int getWeaponType() const;
    // Fills each entry's groups of results by `index`.
    void splitHurtList();

    bool getHasReset() const { return mHasReset; }
    bool getHasInvalid() const { return mHasInvalid; }
    const Record& getVo() const { return mVo; }
    // The strikes a split made: each one's value, in strike order (kept for the players that
    // show them themselves).
    const std::vector<int64_t>& getLastStrikes() const { return mStrikes; }

    // What a text brings with it, taken when it is shown or scheduled: a strike that fires after
    // its player reset or moved on to another cast shows what it was made for.
    struct TextLook {
        int64_t skillId = 0;
        int64_t hitEffectId = 0;
        bool isNeedPlayHitEffect = false;
        bool playHitAudio = true;
        bool isHitBosom = true;
        bool isEffectAttachRoot = true;
        bool hitEffectInheritRotation = false;
        bool hitIsRoleSee = false;
        bool attackerIsUpHorse = false;
    };

protected:
    // A member removes here what it added (listeners, locks, effects, timers) while caster,
    // target and record are still set.
    virtual void resetOwn() {}
    // A member stops its own lasting effects here.
    virtual void stopEffectOwn() {}
    // Where a reset player goes: the fight manager's pool of its skill.
    virtual void giveBack(int64_t skillId);
    // The player still plays its cast: not invalidated and not reset.
    bool isPlaying() const { return !mHasInvalid && !mHasReset; }
    TextLook look() const;
    // The entry's special move on its actor, when the actor is active, the entry has a move and
    // the skill allows knock-backs; `moveTime` (ms) 0 leaves the actor its own duration.
    void knockBack(Livething* actor, const FightHurtVo& entry, int64_t moveTime = 0);

    Record mVo;
    std::optional<int64_t> mWeaponModelId;
    std::optional<int64_t> mLeftWeaponModelId;
    std::optional<int64_t> mRightWeaponModelId;
    int64_t mLastUseTime = 0;
    LivethingHandle mAttacker;
    std::optional<LivethingType> mAttackerType;
    bool mAttackerIsUpHorse = false;
    bool mNeedDelayHurtHp = false;
    Request mSkillEffectRequestVo;
    bool mIsNeedPlayHitEffect = false;
    bool mIsHitBosom = true;
    bool mIsEffectAttachRoot = true;
    int64_t mHitEffectId = 0;
    bool mHitEffectInheritRotation = false;
    bool mHitIsRoleSee = false;
    FlyTextType mFlyTextType;
    bool mPlayHitAudio = true;
    bool mShowFireBlankShot = false;
    bool mHasReset = false;
    int64_t mResetTime = 2000;
    bool mHasInvalid = false;

private:
    // The services a text asks, found once per player: a burst shows hundreds of texts.
    struct Services {
        SceneManager* scene = nullptr;
        const FightHurtTypeUtil* types = nullptr;
        const FightUtil* rules = nullptr;
        const WatchBattleManager* watch = nullptr;
        const SceneTypeManager* sceneType = nullptr;
        SkillManager* skills = nullptr;
        FightManager* fights = nullptr;
        FlyTextUtil* draw = nullptr;
        static Services of(AppContext& ctx);
    };
    const Services& services();
    // Whether the record's caster is the own role's side, asked once per record.
    bool relatedOf(const Record& record);
    // Where a text on the actor starts: its chest node's world point (its position without
    // one); the strikes of one result, shown in one frame, ask it once.
    static engine::Vector3 chestPoint(const Livething& actor);
    engine::Vector3 chestOf(const Livething& actor);

    // The text of a result, now or after `seconds` (a timer of the fight manager's, so that it
    // outlives this player's reset but not the context).
    void textAt(double seconds, const Record& record, LivethingType casterType, LivethingVo& targetVo, int type,
                int64_t value, FlyTextType style, bool hand);
    // The base steps of a text and of its hit effect and sound. `live` is the player when it
    // still plays the text's cast, whose replaced steps then run; null for a strike that
    // outlived its cast.
    static void showText(AppContext& ctx, const Services& sv, const TextLook& look, BaseHitPlayer* live,
                         const Record& record, LivethingType casterType, const LivethingVo& targetVo, int type,
                         double value, FlyTextType style, bool hand);
    static void playHitEffectWith(AppContext& ctx, const TextLook& look, const Record& record, const Request& request,
                                  Livething* target, std::optional<int64_t> effectId);
    static void playHitAudioWith(AppContext& ctx, const SkillManager& skills, int64_t skillId, const Record& record,
                                 Livething* target);
    static void shakeScreenWith(AppContext& ctx, int64_t skillId, const Record& record, int64_t targetId,
                                LivethingType targetType);

    std::vector<int64_t> mStrikes;
    std::optional<Services> mServices;
    struct Chest {
        int64_t clientId = 0;
        uint64_t frame = 0;
        engine::Vector3 point;
    };
    std::optional<Chest> mChest;
    const FightResultVo* mRelatedRecord = nullptr;
    bool mRelated = false;
};
