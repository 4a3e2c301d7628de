#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/Model.h"
#include "engine/math/Vector3.h"
#include "game/fight/consts/FightConsts.h"

class FightPlayer;

// The own client's combat model: the pools of attack, hit and sing players, the action cache
// that remembers one refused request for a while, the shake-once cache, the callback held for
// the end of a dismount; the skill-use state the fight loop keeps here, the gates that say
// whether the role may start an attack, strike now or be sent a use request by a loop, the
// normal-attack rotation and the gathering conditions.
//
// The pools own every player they ever made for the life of the context; callers get a
// pointer for the call, and a player gives itself back through the return operation.
class FightManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FightManager";

    // The held action: one record per key, so a held `Skill` entry that takes a newer skill id
    // is still the record of its key.
    struct CacheSkillData {
        FightConsts::SkillCacheKey key;
        int priority = 0;
        int64_t skillID = 0;
        int64_t time = 0;
    };
    struct GatherCondition {
        int64_t taskId = 0;
        int64_t taskStatus = 0;
    };
    struct StrikerCount {
        int64_t count = 0;
        int64_t maxCount = 0;
    };
    // A gunner normal attack's repeat ranges {lowest, highest}: single-hand, then two-hand.
    struct StrikerRepeat {
        std::array<int64_t, 2> singleHand;
        std::array<int64_t, 2> twoHand;
    };

    explicit FightManager(AppContext& ctx);
    ~FightManager() override;

    void parseGatherDataConfig();
    void clearNoramlSkillIds();
    bool canGather(int64_t monsterTid);
    void useSkillSuccess(int64_t skillId);
    std::optional<int64_t> reviseDefaultSkill(std::optional<int64_t> skillId);
    std::optional<int64_t> getRandomReviseAfterNomalSkill();
    std::optional<int64_t> getStrikerNomalSkill();
    std::optional<int64_t> getDefaultSkill() const;

    // Null when there is nothing to play.
    FightPlayer* getAttackPlayer(int64_t skillId);
    FightPlayer* getHitPlayer(int64_t skillId);
    FightPlayer* getSingPlayer(int64_t skillId);
    void returnAttackPlayer(FightPlayer* player, int64_t skillId);
    void returnHitPlayer(FightPlayer* player, int64_t skillId);
    void returnSingPlayer(FightPlayer* player, int64_t skillId);
    void clearAttackIngAndHitIngPlayer();
    // Offers the record of the key; for `Skill` with the requested skill id.
    void setCacheSkillData(FightConsts::SkillCacheKey key, int64_t skillID = 0);
    const CacheSkillData* getCacheSkillData();
    void clearCacheSkillData(std::optional<FightConsts::SkillCacheKey> key = std::nullopt);

    std::optional<int64_t> getWaitUseSkillId() const { return mWaitUseSkillId; }
    void setWaitUseSkillId(std::optional<int64_t> id) { mWaitUseSkillId = id; }
    void cleanWaitUseSkillId() { mWaitUseSkillId.reset(); }
    void setTargetClientID(std::optional<int64_t> id) { mTargetCliendId = id; }
    std::optional<int64_t> getTargetClientID() const { return mTargetCliendId; }
    void setSkillId(int64_t id) { mUseIngSkillId = id; }
    int64_t getSkillId() const { return mUseIngSkillId; }
    void setIsFighting(bool on) { mIsFighting = on; }
    bool getIsFighting() const { return mIsFighting; }
    const std::optional<engine::Vector3>& getAttackTargetPos() const { return mAttackTargetPos; }
    void setAttackTargetPos(std::optional<engine::Vector3> pos) { mAttackTargetPos = pos; }
    const std::optional<engine::Vector3>& getMoveTargetPos() const { return mMoveTargetPos; }
    void setMoveTargetPos(std::optional<engine::Vector3> pos) { mMoveTargetPos = pos; }
    bool checkCanEnterAttackProcess(bool showNotice = false);
    bool checkCanAttack(bool showNotice = false);
    bool checkCanSendUseSkill() const;

    void setShakeScreenSkillCache(int64_t skillId);
    bool getShakeScreenSkillCache(int64_t skillId);
    void clearShakeScreenSkillCache() { mShakeScreenSkillCache.clear(); }
    void setJumpDownHorseCompleteFun(std::function<void()> callback) {
        mJumpDownHorseCompleteCallBack = std::move(callback);
    }
    // A copy of the held callback; it stays held.
    std::function<void()> getJumpDownHorseCompleteFun() const { return mJumpDownHorseCompleteCallBack; }

    // The gunner's repeat ranges by position in the normal-attack list, from the skill data;
    // until it gives them, one provisional row serves every position.
    void setStrikerNormalSkillRandom(std::vector<StrikerRepeat> rows) { mStrikerNormalSkillRandom = std::move(rows); }

    // The hand counters of a player class that takes the hands in turn, by its class name: the
    // own role's casts and everyone else's, never reset while the context lives.
    struct UseIndex {
        int64_t roleUseIndex = 0;
        int64_t otherUseIndex = 0;
    };
    UseIndex& getUseIndex(std::string_view className);

    // What tests and the debug tools look at.
    // Told of every player handed out (`out`) and given back, with its kind (1 attack, 2 hit,
    // 3 sing, as the class registry numbers them) and skill id.
    struct PoolNotice {
        int kind = 0;
        int64_t skillId = 0;
        const FightPlayer* player = nullptr;
        bool out = false;
    };
    void setPoolObserver(std::function<void(const PoolNotice&)> observer) { mPoolObserver = std::move(observer); }
    // Players handed out and not yet back, over every skill and kind.
    size_t inUsePlayerCount() const;
    size_t freePlayerCount(int64_t skillId) const;
    size_t inUsePlayerCount(int64_t skillId) const;
    bool hasInUseList(int64_t skillId) const;

private:
    using PlayerList = std::vector<std::unique_ptr<FightPlayer>>;
    using PlayerDic = std::unordered_map<int64_t, PlayerList>;
    struct Pool {
        PlayerDic free;
        PlayerDic inUse;
    };
    FightPlayer* handOut(Pool& pool, int64_t skillId, int kind);
    void giveBack(Pool& pool, FightPlayer* player, int64_t skillId);
    void notePool(const Pool& pool, const FightPlayer* player, int64_t skillId, bool out) const;
    int64_t now() const;
    int64_t draw(int64_t a, int64_t b) const;

    Pool mAttackPool;
    Pool mHitPool;
    Pool mSingPool;
    std::function<void(const PoolNotice&)> mPoolObserver;

    std::array<CacheSkillData, 5> mCacheRecords;
    CacheSkillData* mCacheSkillData = nullptr;
    std::unordered_map<int64_t, int64_t> mShakeScreenSkillCache;
    std::function<void()> mJumpDownHorseCompleteCallBack;

    std::optional<std::map<int64_t, std::vector<GatherCondition>>> mGatherConfig;
    std::optional<int64_t> mWaitUseSkillId;
    int64_t mUseIngSkillId = 0;
    bool mIsFighting = false;
    std::optional<int64_t> mTargetCliendId;
    std::optional<engine::Vector3> mAttackTargetPos;
    std::optional<engine::Vector3> mMoveTargetPos;
    std::optional<std::vector<int64_t>> mNormalSkillIds;
    int64_t mLastNormalSkillId = 0;
    int64_t mReviseAfterSkill = 0;
    std::map<int64_t, StrikerCount> mStrikerNomalCache;
    size_t mStrinkerNomalIndex = 1;
    std::vector<StrikerRepeat> mStrikerNormalSkillRandom;

    std::map<std::string, UseIndex, std::less<>> mUseIndex;
};
