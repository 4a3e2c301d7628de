/*
 * Turns one configuration row into a resonance level. The attribute and colour-point lists are
 * read twice, since the key-value pairs leave out the rare mark and the colour.
 */
#include "game/equipWash/model/vo/EquipExerciseResonanceVo.h"

#include "game/equip/model/EquipRows.h"

void EquipExerciseResonanceVo::parseConfigData(int64_t index, const cfg::View& row) {
    mIndex = index;
    mAttList = EquipRows::keyValues(row, "attr_spe", "type", "val");
    // Cleared first, so parsing again from a row without a rare entry leaves no old type behind.
    mRareType.reset();
    if (cfg::View list = row.getTable("attr_spe")) {
        for (size_t i = 1; i <= list.size(); ++i) {
            cfg::View entry = list.getTable(int64_t(i));
            if (entry.getInt("rare") == 1) {
                // A later rare entry overwrites an earlier one: rare types 3 and then 5 leave 5.
                mRareType = entry.getInt("type");
            }
        }
    }
    mMaterialLst = EquipRows::keyValues(row, "material", "tid", "item_num");
    mColorPointList = EquipRows::keyValues(row, "color_point", "item_show", "point_num2");
    mColorPoints.clear();
    if (cfg::View list = row.getTable("color_point")) {
        for (size_t i = 1; i <= list.size(); ++i) {
            cfg::View entry = list.getTable(int64_t(i));
            mColorPoints.push_back({entry.getInt("point_type"), entry.getInt("item_show"), entry.getInt("point_num2")});
        }
    }
    mIsBig = row.getInt("type") == 1;
    mColumnValue = row.getInt("num1");
    mLineValue = row.getInt("num2");
}
