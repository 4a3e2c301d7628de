#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "core/common/Lifetime.h"
#include "game/scene/LivethingConst.h"

class IFightEffectRegistry;

// One skill player's claim to show the effects of its cast, shared by the skill player that
// makes it, the slot list that grants it and every effect of the cast. It reports its end to
// the manager it was made with.
class SkillEffectRequestVo : public std::enable_shared_from_this<SkillEffectRequestVo> {
public:
    explicit SkillEffectRequestVo(IFightEffectRegistry& manager);
    SkillEffectRequestVo(const SkillEffectRequestVo&) = delete;
    SkillEffectRequestVo& operator=(const SkillEffectRequestVo&) = delete;

    std::optional<int64_t> getCasterId() const { return mCasterId; }
    void setCasterId(int64_t id) { mCasterId = id; }
    std::optional<LivethingConst::LivethingType> getAttackType() const { return mAttackType; }
    void setAttackType(LivethingConst::LivethingType type) { mAttackType = type; }
    // Effects of the cast that are alive and were counted.
    int getEffectCount() const { return mEffectCount; }
    void setEffectCount(int count) { mEffectCount = count; }
    bool getIsEnd() const { return mIsEnd; }
    // The first call that finds the request not ended stores the flag and asks the manager
    // whether the slot can go; later calls do nothing.
    void setIsEnd(bool isEnd);
    // Game-clock milliseconds at construction.
    int64_t getCreateTime() const { return mCreateTime; }

private:
    IFightEffectRegistry& mManager;
    LifetimeToken mManagerToken;
    std::optional<int64_t> mCasterId;
    std::optional<LivethingConst::LivethingType> mAttackType;
    int mEffectCount = 0;
    bool mIsEnd = false;
    int64_t mCreateTime = 0;
};
