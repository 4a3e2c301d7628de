#pragma once
#include <cstdint>

#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterBaseVo.h"

// The record of a monster. A window's stage builds one for a model that stands still out of
// combat; the scene service builds the others.
class MonsterLivethingVo : public LivethingVo {
public:
    MonsterLivethingVo() { setType(LivethingConst::Monster); }

    bool applyAtt(AttSetter setter, const AttArg& arg) override;

    bool getIsUIModel() const { return mIsUIModel; }
    void setIsUIModel(bool ui) { mIsUIModel = ui; }
    bool getForbidPosition() const { return mForbidPosition; }
    void setForbidPosition(bool fixed) { mForbidPosition = fixed; }
    const MonsterBaseVo* getBaseData() const { return mBaseData; }
    void setBaseData(const MonsterBaseVo* data) { mBaseData = data; }
    double getModelScale() const override { return mModelScale; }
    void setModelScale(double scale) { mModelScale = scale; }

private:
    bool mIsUIModel = false;
    bool mForbidPosition = false;
    const MonsterBaseVo* mBaseData = nullptr;
    double mModelScale = 1;
};
