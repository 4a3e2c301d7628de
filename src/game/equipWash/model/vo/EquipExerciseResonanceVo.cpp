#include "game/equipWash/model/vo/EquipExerciseResonanceVo.h"

#include "game/equip/model/EquipRows.h"

void EquipExerciseResonanceVo::parseConfigData(int64_t index, const cfg::View& row) {
    mIndex = index;
    mAttList = EquipRows::keyValues(row, "attr_spe", "type", "val");
    mMaterialLst = EquipRows::keyValues(row, "material", "tid", "item_num");
    mColorPointList = EquipRows::keyValues(row, "color_point", "item_show", "point_num2");
    mIsBig = row.getInt("type") == 1;
    mColumnValue = row.getInt("num1");
    mLineValue = row.getInt("num2");
}
