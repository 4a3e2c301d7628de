/*
 * Indexes the rebirth price rows by tier, position and count, and uses them to decide whether a
 * worn piece can be reborn. Attribute lists follow a request cycle: a lookup that misses
 * dispatches a request event, and `saveAttList` later stores the sorted answer and announces it.
 * The red point runs from `checkThingTip` through tiers and positions down to `posThingTip`, with
 * one cost reader shared along the way, and ends in the build window's store.
 */
#include "game/equip/model/EquipRebirthManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "pt.pb.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipCost.h"
#include "game/equip/model/EquipRows.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"

// A free function has no manager at hand, so it finds one through the current context at each
// comparison, with a null test at every step. `saveAttList` calls `attLess` directly and avoids
// that search.
bool sortRebirthAttList(const KeyValueVo& a, const KeyValueVo& b) {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    const EquipRebirthManager* rebirth = modules ? modules->find<EquipRebirthManager>() : nullptr;
    if (rebirth) {
        return rebirth->attLess(a, b);
    }
    // Without the show table every attribute is normal.
    return a.getKey() != b.getKey() ? a.getKey() < b.getKey() : a.getValue() > b.getValue();
}

bool EquipRebirthManager::attLess(const KeyValueVo& a, const KeyValueVo& b) const {
    const bool specialA = checkAttIsSpecial(a.getKey()), specialB = checkAttIsSpecial(b.getKey());
    // The special test outranks the id: a normal attribute 9 comes before a special attribute 3.
    // For the same id, value 200 comes before 100. Two equal entries give false both ways, which
    // the standard sort requires.
    if (specialA != specialB) {
        return !specialA;
    }
    if (a.getKey() != b.getKey()) {
        return a.getKey() < b.getKey();
    }
    return a.getValue() > b.getValue();
}

EquipRebirthManager::EquipRebirthManager(AppContext& ctx) : Model(ctx) {
    EquipRows::eachRow("equip_rebirth_consume", [&](int64_t, const cfg::View& row) {
        // `mRows` owns the rows through pointers, so their addresses hold while the vector grows;
        // the index below stores those addresses.
        const EquipRebirthVo& vo = *mRows.emplace_back(std::make_unique<EquipRebirthVo>(row));
        mAttMaxNum = std::max(mAttMaxNum, vo.getTimes());
        mMaterialMaxNum = std::max(mMaterialMaxNum, vo.getMaterialList().size());
        for (int64_t pos : vo.getPosList()) {
            // A row for positions 1 and 2 is entered twice, both times with the same pointer. If
            // two rows claim the same tier, position and count, the later one is found.
            mConfigDataDic[vo.getZsLv()][int(pos)][vo.getTimes()] = &vo;
        }
    });
    EquipRows::eachRow("equip_rebirth_show", [&](int64_t, const cfg::View& row) {
        mSpecialAttDic[row.getInt("type")] = row.getInt("rare_tab") == 1;
    });
}

const EquipRebirthVo* EquipRebirthManager::getConfigDataByPosAndTimes(int zsLv, int pos, int times) const {
    auto tier = mConfigDataDic.find(zsLv);
    if (tier == mConfigDataDic.end()) {
        return nullptr;
    }
    auto position = tier->second.find(pos);
    if (position == tier->second.end()) {
        return nullptr;
    }
    auto row = position->second.find(times);
    return row == position->second.end() ? nullptr : row->second;
}

const EquipRebirthManager::AttList* EquipRebirthManager::getAttListByZsLvAndPos(int zsLv, int pos) {
    if (auto tier = mAttDic.find(zsLv); tier != mAttDic.end()) {
        if (auto it = tier->second.find(pos); it != tier->second.end()) {
            // The pointer aims into the map. A later answer for the same pair refills the same
            // object in place, while `resetData` destroys it, so do not hold it across a reset.
            return &it->second;
        }
    }
    dispatchEvent(LocalEvent::GET_ATT_LIST, zsLv, pos);
    // Null is returned even if a listener stores the list during the dispatch; callers pick the
    // list up on ATT_LIST_BACK.
    return nullptr;
}

void EquipRebirthManager::saveAttList(int zsLv, int pos, std::span<const KeyValueVo> attr,
                                      std::span<const KeyValueVo> speAttr) {
    AttList& list = mAttDic[zsLv][pos];
    // The spans must not look into the stored list itself, since `assign` overwrites what they
    // would be reading.
    list.normalList.assign(attr.begin(), attr.end());
    list.maxList.assign(speAttr.begin(), speAttr.end());
    auto less = [this](const KeyValueVo& a, const KeyValueVo& b) { return attLess(a, b); };
    std::stable_sort(list.normalList.begin(), list.normalList.end(), less);
    std::stable_sort(list.maxList.begin(), list.maxList.end(), less);
    // Dispatched last, so a listener that fetches the list finds both halves replaced and sorted.
    dispatchEvent(LocalEvent::ATT_LIST_BACK, zsLv, pos);
}

void EquipRebirthManager::saveAttList(int zsLv, int pos, std::span<const pt::pt_kv* const> attr,
                                      std::span<const pt::pt_kv* const> speAttr) {
    auto values = [](std::span<const pt::pt_kv* const> records) {
        std::vector<KeyValueVo> out;
        out.reserve(records.size());
        for (const pt::pt_kv* r : records) {
            out.emplace_back(r->key(), r->value());
        }
        return out;
    };
    // The converted vectors are temporaries that live until this call returns; the other overload
    // copies from them, so nothing keeps a view of the packet.
    saveAttList(zsLv, pos, values(attr), values(speAttr));
}

bool EquipRebirthManager::checkAttIsSpecial(int64_t attId) const {
    auto it = mSpecialAttDic.find(attId);
    return it != mSpecialAttDic.end() && it->second;
}

bool EquipRebirthManager::getPosIsNeedShowThingTip(int zsLv, int pos) const {
    // The public queries build a reader for one question; `checkThingTip` builds one and passes it
    // through all tiers.
    return posThingTip(EquipCost::Reader(ctx()), zsLv, pos);
}

bool EquipRebirthManager::getZsIsNeewShowThingTip(int zsLv) const { return zsThingTip(EquipCost::Reader(ctx()), zsLv); }

bool EquipRebirthManager::posThingTip(const EquipCost::Reader& reader, int zsLv, int pos) const {
    const EquipDataVo* data = reader.getWornEquipData(zsLv, pos);
    if (!data || data->getIsMaxRebirthLv()) {
        return false;
    }
    // Rows are keyed by the count they lead to: a piece reborn twice is priced by the row of count
    // 3. Where the table has no such row, there is no red point.
    const EquipRebirthVo* row = getConfigDataByPosAndTimes(zsLv, pos, data->getRebirthLv() + 1);
    return row && reader.checkIsEnough(row->getMaterialList(), row->getAddList());
}

bool EquipRebirthManager::zsThingTip(const EquipCost::Reader& reader, int zsLv) const {
    auto tier = mConfigDataDic.find(zsLv);
    if (tier == mConfigDataDic.end()) {
        return false;
    }
    // Only positions with a price row are tried, and the first that can be reborn ends the search.
    return std::any_of(tier->second.begin(), tier->second.end(),
                       [&](const auto& e) { return posThingTip(reader, zsLv, e.first); });
}

void EquipRebirthManager::checkThingTip() {
    // False is also what gets stored when the function is closed or a module is absent, so a point
    // lit earlier goes out.
    bool state = false;
    const ModuleOpenManager* open = ctx().modules().find<ModuleOpenManager>();
    const RoleManager* role = ctx().modules().find<RoleManager>();
    if (open && role && open->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::EquipBuildRebirth)) {
        const EquipCost::Reader reader(ctx());
        // No tier lies above the highest, whatever level the server reports.
        const int64_t top =
            std::min<int64_t>(role->getRoleBaseVo().getZhuanShengLevel(), EquipConst::MAX_ZHUANSHENG_LV);
        // Tier 0 is included and the role's own tier is the last one tried: level 2 checks tiers
        // 0, 1 and 2, unless an earlier one already lights the point.
        for (int64_t zs = 0; zs <= top && !state; ++zs) {
            // Tiers above the table's have no rows and add nothing.
            state = mConfigDataDic.count(int(zs)) != 0 && zsThingTip(reader, int(zs));
        }
    }
    if (EquipBuildManager* build = ctx().modules().find<EquipBuildManager>()) {
        build->setThingTipState(int(EquipConst::BuildTabType::Rebirth.type), state);
    }
}
