/*
 * Reads a step row into members at construction and builds the drop list on demand, from the
 * reward package filtered to the own career.
 */
#include "game/singleBoss/demons/model/vo/DemonsStepVo.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/equip/model/EquipRows.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/role/model/RoleManager.h"

DemonsStepVo::DemonsStepVo(AppContext& ctx, cfg::View row)
    : BaseVo(std::move(row)), mCtx(&ctx), mStep(int(getInt("rank_id"))), mBossTid(getInt("monster_id")),
      mDropId(getInt("veiw_itemp")), mFight(getInt("recommend")), mHeadIcon(getInt("boss_head")),
      mAttList(EquipRows::keyValues(this->row(), "class_attribute", "type", "val")) {
    // Optional: key 1 holds the item, key 2 the amount; without the table both stay 0.
    if (cfg::View exp = this->row().getTable("expItem")) {
        mExpItemId = exp.getInt(int64_t(1));
        mExpNum = exp.getInt(int64_t(2));
    }
}

const DemonsStepVo::DropList& DemonsStepVo::getDropList() const {
    const RoleBaseVo& role = mCtx->modules().get<RoleManager>().getRoleBaseVo();
    // The role is asked on each call, so a change of career or sex leads to another list.
    const std::pair<int, int> key{role.getCareer(), role.getSex()};
    if (auto it = mDropArr.find(key); it != mDropArr.end()) {
        return it->second;
    }
    DropList list;
    for (const auto& item : mCtx->modules().get<RewardPackageManager>().getPropsVoListById(mDropId)) {
        if (item->getIsSelfCareer()) {
            list.push_back(item);
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    // Adding a list does not move the others in a std::map, so references returned earlier stay
    // valid.
    return mDropArr.emplace(key, std::move(list)).first->second;
}
