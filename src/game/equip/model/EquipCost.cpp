/*
 * Answers two questions for the forge checks: which record belongs to a worn piece, and whether
 * the bag can pay a price. The constructor looks the managers up once and later calls reuse those
 * pointers; a manager that is needed but absent makes the answer negative. Counts of fitting
 * pieces gather in mCounted as prices are tested, so a Reader must be rebuilt once the bag has
 * changed.
 */
#include "game/equip/model/EquipCost.h"

#include <algorithm>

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

Reader::Reader(AppContext& ctx)
    : mWorn(ctx.modules().find<RoleEquipManager>()), mData(ctx.modules().find<EquipDataManager>()),
      mBag(ctx.modules().find<BagManager>()), mEquip(ctx.modules().find<EquipManager>()) {
    if (const RoleManager* role = ctx.modules().find<RoleManager>()) {
        mRoleId = role->getRoleBaseVo().getID();
    }
}

const EquipDataVo* Reader::getWornEquipData(int zsLv, int pos) const {
    if (!mWorn || !mData) {
        return nullptr;
    }
    const PropsVo* item = mWorn->findEquipByPos(zsLv, pos);
    return item ? mData->getEquipData(mRoleId, item->getId(), PropsConst::SourceType::Figure) : nullptr;
}

bool Reader::checkIsEnough(std::span<const KeyValueVo> materials, std::span<const SynthesisEquipAddVo> adds) const {
    for (const KeyValueVo& m : materials) {
        if (!mBag || mBag->getPropsNumByTid(m.getKey()) < m.getValue()) {
            return false;
        }
    }
    for (const SynthesisEquipAddVo& add : adds) {
        if (!mEquip) {
            return false;
        }
        // The needed number is left out of the match, so requirements differing just in it share a
        // count: with 2 fitting pieces, a need of 2 passes and a later need of 3 fails without a
        // second scan. The tier is compared when the limit is on.
        auto same = [&](const auto& e) {
            const SynthesisEquipAddVo& o = *e.first;
            return o.getPosList() == add.getPosList() && o.getColor() == add.getColor() &&
                   o.getHasZsLimit() == add.getHasZsLimit() && (!add.getHasZsLimit() || o.getZsLv() == add.getZsLv()) &&
                   o.getStar() == add.getStar();
        };
        auto it = std::find_if(mCounted.begin(), mCounted.end(), same);
        if (it == mCounted.end()) {
            // Keeps the address of the requirement, not a copy, so the tested rows must outlive
            // this Reader.
            mCounted.emplace_back(&add, int64_t(mEquip->getAddMaterialListByVo(add).size()));
            it = mCounted.end() - 1;
        }
        if (it->second < add.getNum()) {
            return false;
        }
    }
    return true;
}

} // namespace EquipCost
