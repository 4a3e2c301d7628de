#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/global/ConfigView.h"
#include "game/att/model/vo/KeyValueVo.h"

// One quenching resonance level, from a row of `equip_quenching_suit_cfg`: its attributes,
// materials and colour points, each in row order.
class EquipExerciseResonanceVo {
public:
    // The points of one quality colour a level costs, shown as the item `itemShow`.
    struct ColorPoint {
        int64_t color = 0;
        int64_t itemShow = 0;
        int64_t cost = 0;
    };

    void parseConfigData(int64_t index, const cfg::View& row);

    int64_t getIndex() const { return mIndex; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    // The attribute a big point names: the last one marked rare.
    std::optional<int64_t> getRareAttType() const { return mRareType; }
    const std::vector<KeyValueVo>& getMaterialLst() const { return mMaterialLst; }
    // (item shown, points) per colour-point entry; `getColorPoints` carries the colours.
    const std::vector<KeyValueVo>& getColorPointList() const { return mColorPointList; }
    const std::vector<ColorPoint>& getColorPoints() const { return mColorPoints; }
    bool getIsBig() const { return mIsBig; }
    // Steps from the top of the chart, and from the previous level's point.
    int64_t getColumnValue() const { return mColumnValue; }
    int64_t getLineValue() const { return mLineValue; }

private:
    int64_t mIndex = 0;
    std::vector<KeyValueVo> mAttList;
    std::optional<int64_t> mRareType;
    std::vector<KeyValueVo> mMaterialLst;
    std::vector<KeyValueVo> mColorPointList;
    std::vector<ColorPoint> mColorPoints;
    bool mIsBig = false;
    int64_t mColumnValue = 0;
    int64_t mLineValue = 0;
};
