#include "game/equip/model/EquipCost.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

namespace EquipCost {

const EquipDataVo* getWornEquipData(AppContext& ctx, int zsLv, int pos) {
    ModulesDefine& modules = ctx.modules();
    const RoleEquipManager* worn = modules.find<RoleEquipManager>();
    const EquipDataManager* data = modules.find<EquipDataManager>();
    const RoleManager* role = modules.find<RoleManager>();
    if (!worn || !data || !role) {
        return nullptr;
    }
    RoleEquipManager::Item item = worn->getEquipByPos(zsLv, pos);
    if (!item) {
        return nullptr;
    }
    return data->getEquipData(role->getRoleBaseVo().getID(), item->getId(), PropsConst::SourceType::Figure);
}

bool checkIsEnough(AppContext& ctx, std::span<const KeyValueVo> materials, std::span<const SynthesisEquipAddVo> adds) {
    const BagManager* bag = ctx.modules().find<BagManager>();
    if (!materials.empty()) {
        if (!bag) {
            return false;
        }
        for (const KeyValueVo& m : materials) {
            if (bag->getPropsNumByTid(m.getKey()) < m.getValue()) {
                return false;
            }
        }
    }
    if (adds.empty()) {
        return true;
    }
    const EquipManager* equip = ctx.modules().find<EquipManager>();
    if (!equip) {
        return false;
    }
    for (const SynthesisEquipAddVo& add : adds) {
        if (int64_t(equip->getAddMaterialListByVo(add).size()) < add.getNum()) {
            return false;
        }
    }
    return true;
}

} // namespace EquipCost
