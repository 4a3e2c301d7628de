/*
 * Keeps the blessing rows by tier and position, and the red-point states of the build window's
 * tabs. The constructor loads the rows; checkBlessingThingTip later weighs them against the role's
 * level, the worn pieces and the materials, and hands one flag to setThingTipState, which stores
 * it, announces it and refreshes the main menu. The single queries and the sweep share posThingTip
 * and zsThingTip, but only the sweep tests the unlock and the level.
 */
#include "game/equip/model/EquipBuildManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipCost.h"
#include "game/equip/model/EquipRows.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"

EquipBuildManager::EquipBuildManager(AppContext& ctx) : Model(ctx) {
    EquipRows::eachRow("equip_wish", [&](int64_t, const cfg::View& row) {
        EquipBlessingVo vo(row);
        // Ends up as the longest attribute list of all rows.
        mBlessingAttMaxNum = std::max(mBlessingAttMaxNum, vo.getAttList().size());
        // The keys are read before vo is moved into the table. If two rows share tier and
        // position, the later one replaces the earlier.
        const int zsLv = vo.getZsLv(), pos = vo.getPos();
        mBlessings[zsLv].insert_or_assign(pos, std::move(vo));
    });
}

const EquipBlessingVo* EquipBuildManager::getBlessingVo(int zsLv, int pos) const {
    auto tier = mBlessings.find(zsLv);
    if (tier == mBlessings.end()) {
        return nullptr;
    }
    auto it = tier->second.find(pos);
    return it == tier->second.end() ? nullptr : &it->second;
}

bool EquipBuildManager::getBlessingPosIsNeedShowThingTip(int zsLv, int pos) const {
    return posThingTip(EquipCost::Reader(ctx()), zsLv, pos);
}

bool EquipBuildManager::getBlessingZsIsNeewShowThingTip(int zsLv) const {
    return zsThingTip(EquipCost::Reader(ctx()), zsLv);
}

bool EquipBuildManager::posThingTip(const EquipCost::Reader& reader, int zsLv, int pos) const {
    const EquipDataVo* data = reader.getWornEquipData(zsLv, pos);
    // An empty slot or an already blessed piece needs no red point, so the materials are not
    // looked at.
    if (!data || data->getWasBlessing()) {
        return false;
    }
    const EquipBlessingVo* row = getBlessingVo(zsLv, pos);
    return row && reader.checkIsEnough(row->getMaterialList(), {});
}

bool EquipBuildManager::zsThingTip(const EquipCost::Reader& reader, int zsLv) const {
    auto tier = mBlessings.find(zsLv);
    if (tier == mBlessings.end()) {
        return false;
    }
    return std::any_of(tier->second.begin(), tier->second.end(),
                       [&](const auto& e) { return posThingTip(reader, zsLv, e.first); });
}

void EquipBuildManager::checkBlessingThingTip() {
    bool state = false;
    const ModuleOpenManager* open = ctx().modules().find<ModuleOpenManager>();
    const RoleManager* role = ctx().modules().find<RoleManager>();
    if (open && role && open->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::EquipBuildBlessing)) {
        // One reader serves the whole sweep, whereas the public queries build a new one per call.
        const EquipCost::Reader reader(ctx());
        // No tier lies above the highest, whatever level the server reports.
        const int64_t top =
            std::min<int64_t>(role->getRoleBaseVo().getZhuanShengLevel(), EquipConst::MAX_ZHUANSHENG_LV);
        // Both ends count: with top at 2, tiers 0, 1 and 2 are tried. The loop stops at the first
        // tier that has something to bless, since one is enough for the flag.
        for (int64_t zs = 0; zs <= top && !state; ++zs) {
            // Tiers above the table's have no rows and add nothing.
            state = mBlessings.count(int(zs)) != 0 && zsThingTip(reader, int(zs));
        }
    }
    // Also reached when the function is locked or a manager is absent, so an earlier red point is
    // cleared then.
    setThingTipState(int(EquipConst::BuildTabType::Blessing.type), state);
}

void EquipBuildManager::setThingTipState(int type, bool state) {
    auto it = mThingTips.find(type);
    // Only an unchanged state is skipped. The first report for a type goes through even when it is
    // false, because no entry exists yet.
    if (it != mThingTips.end() && it->second == state) {
        return;
    }
    // Stored before the event goes out, so a listener that calls getThingTipState reads the new
    // value.
    mThingTips[type] = state;
    dispatchEvent(LocalEvent::THING_TIP_STATE_CHANGE, type);
    checkEnterThingTip();
}

bool EquipBuildManager::getThingTipState(int type) const {
    if (auto it = mThingTips.find(type); it != mThingTips.end() && it->second) {
        return true;
    }
    // With no stored red point, the function's new mark can still light the tab; a type without a
    // function id gives false.
    std::optional<int64_t> function = EquipConst::getBuildModuleOpenIdByType(type);
    const NewOpenTipManager* marks = ctx().modules().find<NewOpenTipManager>();
    return function && marks && marks->getFlagValue(int(*function));
}

bool EquipBuildManager::getIsNeedShowThingTip() const {
    const ModuleOpenManager* open = ctx().modules().find<ModuleOpenManager>();
    if (!open) {
        return false;
    }
    for (const TabDescriptor& tab : EquipConst::getBuildTabShowList()) {
        std::optional<int64_t> function = EquipConst::getBuildModuleOpenIdByType(tab.type);
        if (function && open->getIsModuleOpenByTid(*function) && getThingTipState(int(tab.type))) {
            return true;
        }
    }
    return false;
}

// The answer also depends on new marks and unlocked functions, which setThingTipState does not
// watch, so a change in those alone needs its own call here.
void EquipBuildManager::checkEnterThingTip() {
    if (MainMenuManager* menu = ctx().modules().find<MainMenuManager>()) {
        menu->setMainMenuRedPointState(ModuleOpenConst::FunctionId::EquipBuild, getIsNeedShowThingTip());
    }
}
