#pragma once
#include <cstdint>
#include <vector>

#include "core/global/ConfigView.h"
#include "game/att/model/vo/KeyValueVo.h"

// One quenching resonance level, from a row of `equip_quenching_suit_cfg`: its attributes,
// materials and colour points, each in row order. The rarity and colour that travel with
// the entries come with the quenching feature.
class EquipExerciseResonanceVo {
public:
    void parseConfigData(int64_t index, const cfg::View& row);

    int64_t getIndex() const { return mIndex; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    const std::vector<KeyValueVo>& getMaterialLst() const { return mMaterialLst; }
    const std::vector<KeyValueVo>& getColorPointList() const { return mColorPointList; }
    bool getIsBig() const { return mIsBig; }
    int64_t getColumnValue() const { return mColumnValue; }
    int64_t getLineValue() const { return mLineValue; }

private:
    int64_t mIndex = 0;
    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mMaterialLst;
    std::vector<KeyValueVo> mColorPointList;
    bool mIsBig = false;
    int64_t mColumnValue = 0;
    int64_t mLineValue = 0;
};
