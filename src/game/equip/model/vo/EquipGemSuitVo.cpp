/*
 * Reads the two thresholds and the attributes of one gem-suit step from its table element.
 */
#include "game/equip/model/vo/EquipGemSuitVo.h"

#include "game/equip/model/EquipRows.h"

EquipGemSuitVo::EquipGemSuitVo(cfg::View step)
    : BaseVo(std::move(step)), mGemLv(getInt("stone_level")), mNum(getInt("stone_num")),
      mAttList(EquipRows::keyValues(this->row(), "attr_list", "type", "val")) {}
