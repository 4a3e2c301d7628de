/*
 * Reads the enchanting tables once and answers from them what a level costs, which attributes a
 * position can show and whether the enchant tab deserves a red point. The forge triggers
 * checkTabThingTip through a hook that lives as long as this object. That check gathers the
 * services and the worn records once, then applies the same rule to each position as the
 * single-position check does. The rule first decides whether a piece is due for another enchant or
 * for a breakthrough, and then compares the costs with what the player holds.
 */
#include "game/equipWash/model/EquipEnchantManager.h"

#include "core/global/ModulesDefine.h"
#include "core/utils/ItemQuality.h"
#include "core/utils/LogUtil.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/EquipHooks.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRows.h"
#include "game/equipWash/model/WornLookups.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"

EquipEnchantManager::EquipEnchantManager(AppContext& ctx) : Model(ctx) {
    // The tables come before the hook, since a check that runs through the hook reads them.
    parseConfigData();
    // The forge's red-point triggers reach the enchant tab through its hook, while this lives.
    if (EquipHooks* hooks = ctx.modules().find<EquipHooks>()) {
        hooks->checkEnchantThingTip = [this] { checkTabThingTip(); };
    }
}

EquipEnchantManager::~EquipEnchantManager() {
    // The registry may be going: its rows go newest first, so the hooks are still there.
    ModulesDefine* modules = ctx().modulesOrNull();
    if (EquipHooks* hooks = modules ? modules->find<EquipHooks>() : nullptr) {
        // The hook's lambda holds this object's address, so it must be gone before the object is.
        hooks->checkEnchantThingTip = nullptr;
    }
}

void EquipEnchantManager::parseConfigData() {
    EquipRows::eachRow("equip_enchant", [&](int64_t lv, const cfg::View& row) {
        mLevels.insert_or_assign(lv, EquipEnchantVo(lv, row));
        mMaxLv = std::max(mMaxLv, lv);
    });
    EquipRows::eachRow("equip_enchant_lock_cfg", [&](int64_t, const cfg::View& row) {
        const int64_t num = row.getInt("lock_num");
        // A later row with the same lock count replaces the earlier price.
        mLockPrices[num] = EquipRows::keyValues(row, "consume", "tid", "num");
        mMaxLockNum = std::max(mMaxLockNum, num);
    });
    EquipRows::eachRow("equip_enchant_show_cfg", [&](int64_t, const cfg::View& row) {
        const int64_t type = row.getInt("type");
        for (int64_t pos : EquipRows::ints(row, "pos")) {
            // One type can be listed for several positions, so the table is turned round here:
            // position to types.
            mShowTypes[pos].push_back(type);
        }
        if (row.getInt("rare_tab") == 1) {
            mRareTypes.insert(type);
        }
    });
    // Rows 1, 2, 3, ... in order: the walk stops at the first band that holds a share.
    std::map<int64_t, std::pair<double, int64_t>> steps;
    EquipRows::eachRow("equip_enchant_progress_cfg", [&](int64_t key, const cfg::View& row) {
        // The map puts the rows in key order, whatever order they are visited in. The lookup
        // relies on max_rate rising with the key.
        steps[key] = {double(row.getInt("max_rate")), row.getInt("color_type")};
    });
    for (const auto& [key, step] : steps) {
        mColorSteps.push_back(step);
    }
}

const EquipEnchantVo* EquipEnchantManager::getConfigDataByLv(int64_t lv) const {
    auto it = mLevels.find(lv);
    return it == mLevels.end() ? nullptr : &it->second;
}

const EquipEnchantVo* EquipEnchantManager::levelRow(int64_t lv) const {
    const EquipEnchantVo* row = getConfigDataByLv(lv);
    // The insert succeeds only the first time for a level, which keeps the repeated red-point
    // checks from filling the log.
    if (!row && mReportedLevels.insert(lv).second) {
        log_warn("equip_enchant has no row for enchant level", lv);
    }
    return row;
}

std::optional<KeyValueVo> EquipEnchantManager::getLockConsumeByLockNum(int64_t num) const {
    auto it = mLockPrices.find(num);
    // A row without any cost is treated like a missing row, so front() is never called on an empty
    // list.
    if (it == mLockPrices.end() || it->second.empty()) {
        return std::nullopt;
    }
    return it->second.front();
}

std::vector<KeyValueVo> EquipEnchantManager::getAttShowList(int64_t pos) const {
    std::vector<KeyValueVo> list;
    if (auto it = mShowTypes.find(pos); it != mShowTypes.end()) {
        list.reserve(it->second.size());
        for (int64_t type : it->second) {
            // The value 0 is a filler: only the type matters for this list and its sorting.
            list.emplace_back(type, 0);
        }
    }
    return AttConst::sortAttList(list);
}

std::string_view EquipEnchantManager::getProgressStyleByPencent(double percent) const {
    if (mColorSteps.empty()) {
        return "";
    }
    // The last band is the fallback for a share above all limits. With limits 30, 60 and 100, a
    // share of 45 or 60 takes the second band, 61 the third, and 120 keeps the third.
    int64_t color = mColorSteps.back().second;
    for (const auto& [maxRate, colorType] : mColorSteps) {
        if (maxRate >= percent) {
            color = colorType;
            break;
        }
    }
    switch (color) {
    case ItemQuality::GREEN: return "component2.ProgressBar_17.png";
    case ItemQuality::BLUE: return "component2.ProgressBar_16.png";
    case ItemQuality::PURPLE: return "component2.ProgressBar_23.png";
    case ItemQuality::ORANGE: return "component2.ProgressBar_20.png";
    default: return "";
    }
}

bool EquipEnchantManager::checkEquipPosThingTip(int pos) const {
    return checkPos(pos, Lookups(ctx().modules()));
}

bool EquipEnchantManager::checkPos(int pos, const Lookups& with) const {
    // The record is null when there is nothing to judge on the position, which counts as no red
    // point.
    const EquipDataVo* data = with.wornRecord(EquipConst::ZS_LV_ENCHANT, pos);
    return data && checkEquipThingTip(*data, with);
}

bool EquipEnchantManager::checkEquipThingTip(const EquipDataVo& data, const Lookups& with) const {
    // A first result waits to be saved.
    if (data.getEnchantAttList().empty() && !data.getEnchantNewAttList().empty()) {
        return true;
    }
    // A level without a row has no known costs, so it can't light the point.
    const EquipEnchantVo* row = levelRow(data.getEnchantLv());
    if (!row) {
        return false;
    }
    auto holds = [&with](const std::vector<KeyValueVo>& costs) {
        for (const KeyValueVo& cost : costs) {
            if (with.bag.getPropsNumByTid(cost.getKey()) < cost.getValue()) {
                return false;
            }
        }
        return true;
    };
    // While some attribute is below its maximum, the piece can still be enchanted, and only that
    // price counts. The conditions below concern the breakthrough alone.
    if (!data.getEnchantIsAllMax()) {
        return holds(row->getEnchantConsumeList());
    }
    if (data.getEnchantLv() >= mMaxLv) {
        return false;
    }
    // Jewelry is exempt from the star limit; other pieces must have reached the star the row asks
    // for.
    if (!EquipConst::checkTypeIsJewelry(data.getSubType()) && data.getEquipStar() < row->getBreakLimitStar()) {
        return false;
    }
    if (!holds(row->getBreakConsumeList())) {
        return false;
    }
    for (const SynthesisEquipAddVo& add : row->getBreakAddList()) {
        // The list holds the spare pieces that fit the requirement: with 2 asked for and 1 found,
        // the breakthrough is not possible. The cast keeps the comparison signed.
        if (int64_t(with.forge.getAddMaterialListByVo(add).size()) < add.getNum()) {
            return false;
        }
    }
    return true;
}

void EquipEnchantManager::checkTabThingTip() {
    const Lookups with = mServices.lookups(ctx().modules());
    const Lookups::Records& records = mWornRecords.of(with, EquipConst::ZS_LV_ENCHANT);
    bool state = false;
    auto walk = [&](const auto& positions) {
        for (int pos : positions) {
            // The records are indexed by position and may be null. Once one piece qualifies, the
            // remaining ones are no longer examined.
            if (!state && records[size_t(pos)] && checkEquipThingTip(*records[size_t(pos)], with)) {
                state = true;
            }
        }
    };
    walk(EquipConst::getWeaponTypeList());
    walk(EquipConst::getArmorTypeList());
    walk(EquipConst::getJewelryTypeList());
    // Sent for false as well, so that the point goes out when the last reason for it is gone.
    mServices.hub().setThingTipState(int(EquipConst::TabType::Enchant.type), state);
}
