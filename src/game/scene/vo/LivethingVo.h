#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/MoveConst.h"

// The record of one scene actor, as the scene service hands it out. The scene service and
// the role's packets fill it; until then every field reads 0 (or none).
class LivethingVo {
public:
    LivethingVo() = default;
    LivethingVo(int64_t id, LivethingConst::LivethingType type) : mID(id), mType(type) {}
    virtual ~LivethingVo() = default;
    LivethingVo(const LivethingVo&) = delete;
    LivethingVo& operator=(const LivethingVo&) = delete;

    int64_t getID() const { return mID; }
    void setID(int64_t id) { mID = id; }
    // The template id of an NPC or a monster; 0 for players.
    int64_t getTid() const { return mTid; }
    void setTid(int64_t tid) { mTid = tid; }
    LivethingConst::LivethingType getType() const { return mType; }
    void setType(LivethingConst::LivethingType type) { mType = type; }
    // True for the own character's record.
    bool isRole() const { return mIsRole; }
    void setIsRole(bool role) { mIsRole = role; }
    // The owner of a pet or a summoned boss; null for everyone else.
    const LivethingVo* getOwnerVo() const { return mOwnerVo; }
    void setOwnerVo(const LivethingVo* owner) { mOwnerVo = owner; }
    bool getIsBoss() const { return mIsBoss; }
    void setIsBoss(bool boss) { mIsBoss = boss; }
    // 0: the actor is not shown.
    int64_t getViewMask() const { return mViewMask; }
    void setViewMask(int64_t mask) { mViewMask = mask; }
    // A player's pet; null when it has none.
    LivethingVo* getPet() const { return mPet; }
    void setPet(LivethingVo* pet) { mPet = pet; }
    int getMoveMode() const { return mMoveMode; }
    void setMoveMode(int mode) { mMoveMode = mode; }
    int64_t getMakeUpID() const { return mMakeUpID; }
    void setMakeUpID(int64_t id) { mMakeUpID = id; }
    int64_t getHp() const { return mHp; }
    int64_t getMaxHp() const { return mMaxHp; }
    void setHp(int64_t hp, int64_t maxHp) {
        mHp = hp;
        mMaxHp = maxHp;
    }
    bool getCanMove() const { return mCanMove; }
    bool getCanUseSkill() const { return mCanUseSkill; }
    bool getCanBeHit() const { return mCanBeHit; }
    void setAbilities(bool canMove, bool canUseSkill, bool canBeHit) {
        mCanMove = canMove;
        mCanUseSkill = canUseSkill;
        mCanBeHit = canBeHit;
    }
    const engine::Vector3& getPosition() const { return mPosition; }
    void setPosition(const engine::Vector3& p) { mPosition = p; }

    // The frame-rate governor's mark: false while the governor hides the model. The
    // governor's interface names it setIsFrameOptHideModel / getIsFrameOptHideModel, with
    // true meaning shown; a record it never touched reads shown.
    void setFrameOptShown(bool shown) { mFrameOptShown = shown; }
    bool isFrameOptShown() const { return mFrameOptShown; }

private:
    int64_t mID = 0;
    int64_t mTid = 0;
    LivethingConst::LivethingType mType = LivethingConst::Player;
    bool mIsRole = false;
    const LivethingVo* mOwnerVo = nullptr;
    bool mIsBoss = false;
    int64_t mViewMask = LivethingConst::ViewMask::All;
    LivethingVo* mPet = nullptr;
    int mMoveMode = MoveConst::MoveModeType::Move;
    int64_t mMakeUpID = 0;
    engine::Vector3 mPosition;
    int64_t mHp = 0;
    int64_t mMaxHp = 0;
    bool mCanMove = true;
    bool mCanUseSkill = true;
    bool mCanBeHit = true;
    bool mFrameOptShown = true;
};
