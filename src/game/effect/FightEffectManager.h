#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "engine/Forward.h"
#include "game/effect/EffectHandle.h"
#include "game/effect/IFightEffectRegistry.h"
#include "game/scene/LivethingConst.h"

class FightEffect;
class LivethingVo;
class MoveEffect;
class RegisteredEffect;
class SkillEffectRequestVo;

// The skill-effect budget and the only factory of fight effects and projectiles. It grants a
// bounded number of other casters' presentations (requests) the right to show effects, applies
// the player's hide settings, and keeps the registry of every live fight effect and
// projectile. Its counts and switches live for the context; `clearAllEffect` clears only the
// registry, the slot table and the slot lists.
class FightEffectManager final : public IFightEffectRegistry {
public:
    static constexpr std::string_view kModuleName = "FightEffectManager";
    using Request = std::shared_ptr<SkillEffectRequestVo>;
    // A granted request older than this gives its slot up when the next of its kind is added.
    static constexpr int64_t kRequestExpireMs = 5000;

    explicit FightEffectManager(AppContext& ctx);
    ~FightEffectManager() override;
    FightEffectManager(const FightEffectManager&) = delete;
    FightEffectManager& operator=(const FightEffectManager&) = delete;

    // A request reporting to this manager.
    Request createRequest();

    // Budget.
    void addPlaySkillEffect(const Request& request);
    // Frees the slot of a request that has ended with no counted effect alive.
    void playEndEffect(const Request& request) override;
    void removePlaySkillEffect(const Request& request);
    // Whether an effect of the request may be made now; the priority is not used.
    bool isCanPlaySkillEffect(const Request& request = nullptr,
                              std::optional<int> priority = std::nullopt) const override;
    // The hide settings and the global switch.
    bool getEffectCanPlay(const Request& request) const;
    void setEffectCanPlay(bool canPlay) { mCanPlayEffect = canPlay; }

    // Factories; an empty handle when the budget refuses or the table lacks the id.
    EffectHandle<FightEffect> createEffect(const Request& request, int64_t effectId,
                                           const std::shared_ptr<engine::Node>& parent, bool async = true);
    // As createEffect, then played with a forced stop after `recyleTime` seconds.
    EffectHandle<FightEffect> playEffect(const Request& request, int64_t effectId,
                                         const std::shared_ptr<engine::Node>& parent, bool async = true);
    EffectHandle<FightEffect> playNormalEffect(const Request& request, int64_t effectId,
                                               const std::shared_ptr<engine::Node>& parent, bool async = true);
    EffectHandle<MoveEffect> createMoveEffect(const Request& request, int64_t effectId,
                                              const std::shared_ptr<engine::Node>& parent, bool async = true);

    // Registry.
    void addEffect(RegisteredEffect& effect) override;
    void removeEffect(RegisteredEffect& effect) override;
    // Stops every registered effect (each gives its count back at its release), then empties
    // the registry, the slot table and the slot lists.
    void clearAllEffect();
    // How many times every effect was cleared (a scene left, a restart): an effect planned
    // before a clear belongs to a scene that is gone.
    uint64_t getClearCount() const { return mClearCount; }

    // Dials.
    void changePlayerSkillEffectCount(int count, int loadLevel);
    int getPlayerOtherThingEffectLevel() const override { return playOtherThingEffectLevel; }
    void changeCanPlayHitEffect(bool canPlay) { canPlayHitEffect = canPlay; }
    bool getCanPlayHitEffect() const { return canPlayHitEffect; }
    double getRecyleTime() const { return recyleTime; }

    // State, for the governor's tests and the diagnostics.
    int getCanPlaySkillEffectPlayer() const { return CAN_PLAY_SKILL_EFFECT_PLAYER; }
    int getCanPlaySkillEffectPet() const { return CAN_PLAY_SKILL_EFFECT_PET; }
    int getCanPlaySkillEffectMonster() const { return CAN_PLAY_SKILL_EFFECT_MONSTER; }
    const std::vector<Request>& getCanPlaySkillEffectPlayerList() const { return canPlaySkillEffectPlayerList; }
    const std::vector<Request>& getCanPlaySkillEffectPetList() const { return canPlaySkillEffectPetList; }
    const std::vector<Request>& getCanPlaySkillEffectMonsterList() const { return canPlaySkillEffectMonsterList; }
    // The granted request of a caster, or null.
    Request getSlotOf(int64_t casterId, LivethingConst::LivethingType casterType) const;
    size_t getSlotTableSize() const { return canPlaySkillEffectDic.size(); }
    size_t getPlayerIngEffectCount() const { return PlayerIngEffect.size(); }

    // Game-clock milliseconds.
    int64_t now() const override;

    // Told of every request made, every effect or projectile made, played or refused: what the
    // debug tools and the tests watch the layer through.
    struct Notice {
        enum class Kind { Request, Effect, Played, Projectile, Refused };
        Kind kind = Kind::Effect;
        Request request;
        int64_t effectId = 0;
        const engine::Node* parent = nullptr;
    };
    void setObserver(std::function<void(const Notice&)> observer) { mObserver = std::move(observer); }

private:
    uint64_t mClearCount = 0;
    using CasterKey = std::pair<int64_t, int>;
    static CasterKey keyOf(const SkillEffectRequestVo& request);
    const LivethingVo* recordOf(const SkillEffectRequestVo& request) const;
    bool isOwnRole(const LivethingVo* record) const;
    bool ownerIsRole(const LivethingVo* record) const;
    // Drops the request from the slot table only where the entry is that request.
    void eraseSlot(const Request& request);
    // Counts the request's effect when its caster holds a slot.
    bool countFor(const Request& request);
    template <class T>
    EffectHandle<T> make(const Request& request, int64_t effectId, const std::shared_ptr<engine::Node>& parent,
                         bool async);

    AppContext& mCtx;
    int CAN_PLAY_SKILL_EFFECT_PLAYER = 5;
    int CAN_PLAY_SKILL_EFFECT_PET = 5;
    int CAN_PLAY_SKILL_EFFECT_MONSTER = 10;
    std::vector<Request> canPlaySkillEffectPlayerList;
    std::vector<Request> canPlaySkillEffectPetList;
    std::vector<Request> canPlaySkillEffectMonsterList;
    std::map<CasterKey, Request> canPlaySkillEffectDic;
    std::vector<RegisteredEffect*> PlayerIngEffect;
    double recyleTime = 30;
    bool canPlayHitEffect = true;
    int playOtherThingEffectLevel = 2;
    bool mCanPlayEffect = true;
    std::function<void(const Notice&)> mObserver;

    void note(Notice::Kind kind, const Request& request, int64_t effectId,
              const std::shared_ptr<engine::Node>& parent) {
        if (mObserver) {
            mObserver(Notice{kind, request, effectId, parent.get()});
        }
    }
};
