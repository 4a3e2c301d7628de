#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One level of the heart demon: a row of `heart_boss_rank_config`.
class DemonsLevelVo : public BaseVo {
public:
    // A row without `boss_attribute` has no attributes.
    explicit DemonsLevelVo(cfg::View row);

    int getLevel() const { return mLevel; }
    // The step the level belongs to.
    int getStep() const { return mStep; }
    // The experience that completes the level.
    int64_t getMaxExp() const { return mMaxExp; }
    // Attribute type and value, in row order.
    const std::vector<KeyValueVo>& getAttrs() const { return mAttList; }

private:
    int mLevel;
    int mStep;
    int64_t mMaxExp;
    std::vector<KeyValueVo> mAttList;
};
