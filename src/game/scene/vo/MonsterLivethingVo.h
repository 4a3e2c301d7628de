#pragma once
#include <cstdint>

#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterBaseVo.h"

// The record of a monster. A window's stage builds one for a model that stands still out of
// combat; the scene service builds the others.
class MonsterLivethingVo : public LivethingVo {
public:
    MonsterLivethingVo() { setType(LivethingConst::Monster); }

    bool getIsUIModel() const { return mIsUIModel; }
    void setIsUIModel(bool ui) { mIsUIModel = ui; }
    bool getForbidPosition() const { return mForbidPosition; }
    void setForbidPosition(bool fixed) { mForbidPosition = fixed; }
    const MonsterBaseVo* getBaseData() const { return mBaseData; }
    void setBaseData(const MonsterBaseVo* data) { mBaseData = data; }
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
    double getModelScale() const { return mModelScale; }
    void setModelScale(double scale) { mModelScale = scale; }

private:
    bool mIsUIModel = false;
    bool mForbidPosition = false;
    const MonsterBaseVo* mBaseData = nullptr;
    int64_t mHp = 0;
    int64_t mMaxHp = 0;
    bool mCanMove = true;
    bool mCanUseSkill = true;
    bool mCanBeHit = true;
    double mModelScale = 1;
};
