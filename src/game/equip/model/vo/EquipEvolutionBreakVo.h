#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// One breakthrough step of a group: a row of `equip_evolution_break_cfg`.
class EquipEvolutionBreakVo : public BaseVo {
public:
    explicit EquipEvolutionBreakVo(cfg::View row);

    int getStep() const { return mStep; }
    // The group: 1 armour, 2 weapons and jewellery.
    int getType() const { return mType; }
    // The step's quality colour, also that of the evolution levels of its band.
    int64_t getColor() const { return mColor; }
    // The evolution level every worn piece of the group needs.
    int getLimitLv() const { return mLimitLv; }
    const std::vector<KeyValueVo>& getConsumeList() const { return mConsumeList; }
    // The group's totals at the step.
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    const std::vector<SynthesisEquipAddVo>& getAddList() const { return mAddList; }

private:
    int mStep;
    int mType;
    int64_t mColor;
    int mLimitLv;
    std::vector<KeyValueVo> mConsumeList;
    std::vector<KeyValueVo> mAttList;
    std::vector<SynthesisEquipAddVo> mAddList;
};
