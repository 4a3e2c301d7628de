/*
 * Fills one wash resonance node from its configuration row, overwriting each field so nothing
 * survives from an earlier parse.
 */
#include "game/equipWash/model/vo/EquipWashResonanceVo.h"

#include "game/equip/model/EquipRows.h"

void EquipWashResonanceVo::parseConfigData(int64_t index, const cfg::View& row) {
    mIndex = index;
    mAttList = EquipRows::keyValues(row, "attr", "type1", "val1");
    mIsBig = row.getInt("type") == 1;
    mColumnValue = row.getInt("num1");
    mLineValue = row.getInt("num2");
}
