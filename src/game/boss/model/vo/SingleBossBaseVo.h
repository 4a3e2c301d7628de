#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/boss/BossConst.h"
#include "game/boss/model/vo/BossBaseVo.h"
#include "game/scene/vo/ModelVo.h"

// One boss of the ancient prison: the shared fields, then what unlocks it, the doors that
// guard it while it is locked, and how the floor stage shows it.
class SingleBossBaseVo : public BossBaseVo {
public:
    SingleBossBaseVo() = default;
    void parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) override;

    // The VIP level that unlocks the boss; 0: no VIP condition.
    int64_t getLimitVip() const { return mLimitVip; }
    // The item (gift pack) that unlocks the boss; 0: none.
    int64_t getLimitID() const { return mLimitId; }
    // Vip when a VIP level unlocks it, else Item when an item does, else None.
    BossConst::BossUnlockType getUnlockType() const;
    // The ids of the scene's doors in front of the boss.
    const std::vector<int64_t>& getObstructIdArr() const { return mObstructIdArr; }
    // Its place on the floor, 1 to 5.
    int64_t getModelIndex() const { return mModelIndex; }
    // The place is the table's alone; callers that pass one change nothing.
    void setModelIndex(int64_t) {}

    int64_t getNorModelId() const { return mNorModelId; }
    int64_t getEffectNorId() const { return mNorEffectId; }
    int64_t getDeadModleId() const { return mDeadModelId; }
    // The model records, fetched on first request and kept; null without a row.
    const ModelVo* getModelNorVo() const { return model(mNorModel, mNorModelId); }
    const ModelVo* getModelDeadVo() const { return model(mDeadModel, mDeadModelId); }
    int64_t getSleepEffectId() const { return mSleepEffectId; }
    int64_t getReLiveEffectid() const { return mReliveEffectId; }
    int64_t getUnlockEffectId() const { return mUnlockEffectId; }
    // The floor's opening rebirth level and role level.
    int64_t getZhuanShengLev() const { return mZhuanShengLev; }
    int64_t getLev() const { return mLev; }
    // The name colour grade, 1 to 3.
    int64_t getColor() const { return mColor; }
    // The boss's own drop limit (the floor's is the one the rules read).
    int64_t getDropLevel() const { return mDropLevel; }

private:
    static const ModelVo* model(std::optional<std::optional<ModelVo>>& cache, int64_t id);

    int64_t mLimitVip = 0;
    int64_t mLimitId = 0;
    int64_t mModelIndex = 0;
    std::vector<int64_t> mObstructIdArr;
    int64_t mNorModelId = 0;
    int64_t mNorEffectId = 0;
    int64_t mDeadModelId = 0;
    int64_t mSleepEffectId = 0;
    int64_t mReliveEffectId = 0;
    int64_t mUnlockEffectId = 0;
    int64_t mZhuanShengLev = 0;
    int64_t mLev = 0;
    int64_t mColor = 1;
    int64_t mDropLevel = 0;
    // Outer empty: not asked yet; inner empty: no such model.
    mutable std::optional<std::optional<ModelVo>> mNorModel;
    mutable std::optional<std::optional<ModelVo>> mDeadModel;
};
