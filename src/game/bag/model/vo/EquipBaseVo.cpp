/*
 * Copies the fields of an equipment row and of its item template into members once, at
 * construction; only the career check reads live role data.
 */
#include "game/bag/model/vo/EquipBaseVo.h"

#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"

// Without a template the slot, quality and career stay 0, and career 0 passes getIsSelfCareer for
// any role.
EquipBaseVo::EquipBaseVo(int64_t tid, cfg::View row, const PropsBaseVo* props)
    : BaseVo(std::move(row)), mTid(tid), mZsLv(int(getInt("zhuansheng"))), mStar(getInt("star")),
      mScore(getInt("equip_att")), mSuitId(getInt("suit")), mDemonsDevour(getInt("demons_devour")),
      mEquipType(int(getInt("type"))), mSubType(props ? int(props->getSubType()) : 0),
      mColor(props ? props->getColor() : 0), mJob(props ? props->getJob() : 0) {
    if (cfg::View list = this->row().getTable("list")) {
        mAttList.reserve(list.size());
        for (size_t i = 1; i <= list.size(); ++i) {
            cfg::View att = list.getTable(int64_t(i));
            mAttList.emplace_back(att.getInt("type1"), att.getInt("val1"));
        }
    }
}

bool EquipBaseVo::getIsSelfCareer() const {
    const int64_t job = getJob();
    if (job == 0) {
        return true;
    }
    // While no role manager exists, an item bound to a career counts as foreign.
    const RoleManager* role = RoleManager::find();
    return role && role->getRoleBaseVo().getCareer() == job;
}
