/*
 * Joins an attribute row with an optional item template: the attributes are copied out at
 * construction, while slot, colour and job are read through the template pointer on each call.
 */
#include "game/equip/model/vo/EquipBaseVo.h"

#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"

EquipBaseVo::EquipBaseVo(int64_t tid, cfg::View row, const PropsBaseVo* props)
    : BaseVo(std::move(row)), mTid(tid), mProps(props) {
    // The parameter `row` has been moved from, so the list is read through the base's copy.
    if (cfg::View list = this->row().getTable("list")) {
        mAttList.reserve(list.size());
        for (size_t i = 1; i <= list.size(); ++i) {
            cfg::View att = list.getTable(int64_t(i));
            mAttList.emplace_back(att.getInt("type1"), att.getInt("val1"));
        }
    }
}

int EquipBaseVo::getSubType() const { return mProps ? int(mProps->getSubType()) : 0; }

int64_t EquipBaseVo::getColor() const { return mProps ? mProps->getColor() : 0; }

int64_t EquipBaseVo::getJob() const { return mProps ? mProps->getJob() : 0; }

bool EquipBaseVo::getIsSelfCareer() const {
    const int64_t job = getJob();
    // An item without a template also has job 0 and passes.
    if (job == 0) {
        return true;
    }
    const RoleManager* role = RoleManager::find();
    return role && role->getRoleBaseVo().getCareer() == job;
}
