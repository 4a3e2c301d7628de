/*
 * Turns a level row into typed members at construction.
 */
#include "game/singleBoss/demons/model/vo/DemonsLevelVo.h"

#include "game/equip/model/EquipRows.h"

// The parameter is moved into BaseVo first, so the attributes are read through this->row().
DemonsLevelVo::DemonsLevelVo(cfg::View row)
    : BaseVo(std::move(row)), mLevel(int(getInt("level"))), mStep(int(getInt("is_rank"))), mMaxExp(getInt("exp")),
      mAttList(EquipRows::keyValues(this->row(), "boss_attribute", "type", "val")) {}
