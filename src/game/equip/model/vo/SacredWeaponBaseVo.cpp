/*
 * Reads the row's "skill" table, whose indices start at 1, into pairs of ids; a row without that
 * table leaves the list empty.
 */
#include "game/equip/model/vo/SacredWeaponBaseVo.h"

SacredWeaponBaseVo::SacredWeaponBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {
    if (cfg::View skills = this->row().getTable("skill")) {
        for (size_t i = 1; i <= skills.size(); ++i) {
            cfg::View pair = skills.getTable(int64_t(i));
            mSkillList.push_back({pair.getInt(int64_t(1)), pair.getInt(int64_t(2))});
        }
    }
}
