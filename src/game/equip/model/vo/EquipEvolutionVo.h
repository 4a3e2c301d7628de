#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// One evolution level of a position: a row of `equip_evolution_cfg`. The attributes are the
// totals at the level; the costs are the price of evolving into it.
class EquipEvolutionVo : public BaseVo {
public:
    explicit EquipEvolutionVo(cfg::View row);

    int getLevel() const { return mLevel; }
    int getEquipPos() const { return mEquipPos; }
    // The 1-based place of the rare attribute in the attribute list.
    int64_t getSpeAttIndex() const { return mSpeAttIndex; }
    // The next level at which the rare attribute changes; 0 when it changes no more.
    int64_t getNextChangeSpeLv() const { return mNextChangeSpeLv; }
    // The least star the piece needs; jewellery is exempt.
    int64_t getLimitStar() const { return mLimitStar; }
    // Template id and count.
    const std::vector<KeyValueVo>& getConsumeList() const { return mConsumeList; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    const std::vector<SynthesisEquipAddVo>& getAddList() const { return mAddList; }

private:
    int mLevel;
    int mEquipPos;
    int64_t mSpeAttIndex;
    int64_t mNextChangeSpeLv;
    int64_t mLimitStar;
    std::vector<KeyValueVo> mConsumeList;
    std::vector<KeyValueVo> mAttList;
    std::vector<SynthesisEquipAddVo> mAddList;
};
