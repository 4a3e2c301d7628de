#include "game/equip/model/vo/EquipBaseVo.h"

#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"

int EquipBaseVo::getSubType() const { return mProps ? int(mProps->getSubType()) : 0; }

int64_t EquipBaseVo::getColor() const { return mProps ? mProps->getColor() : 0; }

int64_t EquipBaseVo::getJob() const { return mProps ? mProps->getJob() : 0; }

bool EquipBaseVo::getIsSelfCareer() const {
    const int64_t job = getJob();
    if (job == 0) {
        return true;
    }
    const RoleManager* role = RoleManager::find();
    return role && role->getRoleBaseVo().getCareer() == job;
}
