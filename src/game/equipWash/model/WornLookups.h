#pragma once
#include <array>
#include <cstdint>

#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipWash/model/WornRecordsCache.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"

// The services the re-rolling red points read, looked up once per check: they test every
// worn piece of a set.
struct WornLookups {
    const RoleEquipManager& worn;
    const EquipDataManager& details;
    const BagManager& bag;
    const EquipManager& forge;
    int64_t role;
    explicit WornLookups(ModulesDefine& m)
        : worn(m.get<RoleEquipManager>()), details(m.get<EquipDataManager>()), bag(m.get<BagManager>()),
          forge(m.get<EquipManager>()), role(m.get<RoleManager>().getRoleBaseVo().getID()) {}
    WornLookups(const RoleEquipManager& worn, const EquipDataManager& details, const BagManager& bag,
                const EquipManager& forge, int64_t role)
        : worn(worn), details(details), bag(bag), forge(forge), role(role) {}

    // The detail record of the piece worn at the position in the set; null without either.
    const EquipDataVo* wornRecord(int zsLv, int pos) const {
        const PropsVo* item = worn.findEquipByPos(zsLv, pos);
        return item ? details.getEquipData(role, item->getId(), PropsConst::SourceType::Figure) : nullptr;
    }

    // The detail records of the set's pieces by position, null where nothing is worn or no
    // record came; the guard is left out. One walk over the set instead of two lookups per
    // position.
    using Records = WornRecordsCache::Records;
    static_assert(std::tuple_size_v<Records> == PropsConst::EquipSubType::Grail + 1);
    Records wornRecords(int zsLv) const {
        Records out{};
        const RoleEquipManager::Set* set = worn.findSetByZsLv(zsLv);
        if (!set) {
            return out;
        }
        for (const auto& [pos, item] : *set) {
            if (item && pos != PropsConst::EquipSubType::Defend && pos >= 0 && size_t(pos) < out.size()) {
                out[size_t(pos)] = details.getEquipData(role, item->getId(), PropsConst::SourceType::Figure);
            }
        }
        return out;
    }
};

inline WornLookups WornServices::lookups(ModulesDefine& m) {
    if (mModules != &m || m.publishedCount() < mPublished) {
        resolve(m);
    }
    return WornLookups(*mWorn, *mDetails, *mBag, *mForge, mRole->getRoleBaseVo().getID());
}
