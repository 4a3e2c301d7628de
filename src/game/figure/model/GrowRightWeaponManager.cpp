#include "game/figure/model/GrowRightWeaponManager.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "pt.pb.h"

GrowRightWeaponManager::GrowRightWeaponManager(AppContext& ctx) : GrowWeaponManager(ctx, kTablePrefix) {
    eachRow(std::string(kSoulTable), [this](int64_t key, const cfg::View& row) { mSouls.try_emplace(key, key, row); });
    logLoad(kModuleName);
}

int64_t GrowRightWeaponManager::handFunctionId() const { return ModuleOpenConst::FunctionId::RightWeapon; }

bool GrowRightWeaponManager::isOpenSoul() const {
    auto* unlock = ctx().modules().find<ModuleOpenManager>();
    if (!unlock || !unlock->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::RightWeaponSoul)) {
        return false;
    }
    const auto* left = ctx().modules().find<GrowLeftWeaponManager>();
    return getActivedWeaponCount() > 0 || (left && left->getActivedWeaponCount() > 0);
}

void GrowRightWeaponManager::parseGrowRightWeapon(const std::vector<pt::pt_grow_weapon>& skinList,
                                                  const std::vector<pt::pt_grow_soul>& soulList, int64_t totalFight,
                                                  int64_t soulFight, const std::vector<pt::pt_kv>& spiritList,
                                                  int64_t figureTid, int64_t spiritFight) {
    parseWeaponList(skinList, "SC_GROW_RIGHT_WEAPON");
    mSoulDic.clear();
    for (const pt::pt_grow_soul& soul : soulList) {
        const FigureSoulBaseVo* base = getSoulBaseVoById(soul.soul_id());
        if (!base) {
            log_warn("SC_GROW_RIGHT_WEAPON: soul " + std::to_string(soul.soul_id()) + " has no row, skipped");
            continue;
        }
        mSoulDic.insert_or_assign(soul.soul_id(), FigureSoulVo(*base, soul));
    }
    rebuildSoulSums();
    parseSpiritList(spiritList);
    mSoulFight = soulFight;
    finishFullState(totalFight, figureTid, spiritFight);
}

void GrowRightWeaponManager::parseSoulUpdate(const pt::pt_grow_soul& soul, int64_t fight, int64_t totalFight) {
    mSoulFight = fight;
    mTotalFight = totalFight;
    if (auto it = mSoulDic.find(soul.soul_id()); it != mSoulDic.end()) {
        it->second.parseMsgData(soul);
    } else if (const FigureSoulBaseVo* base = getSoulBaseVoById(soul.soul_id())) {
        mSoulDic.emplace(soul.soul_id(), FigureSoulVo(*base, soul));
    } else {
        log_warn("SC_GROW_RIGHT_WEAPON_SOUL_UPDATE: soul " + std::to_string(soul.soul_id()) + " has no row, skipped");
        return;
    }
    rebuildSoulSums();
    calAddAtt();
    dispatchEvent(LocalEvent::UPDATE_WEAPON_SOUL);
}

void GrowRightWeaponManager::rebuildSoulSums() {
    mSoulAttDic.clear();
    mSoulSpeAttDic.clear();
    for (const auto& [id, soul] : mSoulDic) {
        // A soul of 0 uses still lists its types.
        for (const KeyValueVo& kv : soul.getAttList()) {
            mSoulAttDic[kv.getKey()] += kv.getValue() * soul.getSoulNum();
        }
        for (const KeyValueVo& kv : soul.getSpeAttList()) {
            mSoulSpeAttDic[kv.getKey()] += kv.getValue() * soul.getSoulNum();
        }
    }
}

void GrowRightWeaponManager::reset() {
    GrowWeaponManager::reset();
    mSoulDic.clear();
    mSoulAttDic.clear();
    mSoulSpeAttDic.clear();
    mSoulAddAttDic.clear();
}

void GrowRightWeaponManager::sumExtra() {
    std::map<int64_t, int64_t> att = mAttDic;
    std::map<int64_t, int64_t> spe = mSpeAttDic;
    // The souls' special attributes stay in the soul sums.
    for (const auto& [id, soul] : mSoulDic) {
        if (soul.getSoulNum() == 0) {
            continue;
        }
        for (const KeyValueVo& kv : soul.getAttList()) {
            att[kv.getKey()] += kv.getValue() * soul.getSoulNum();
        }
    }
    const auto* left = ctx().modules().find<GrowLeftWeaponManager>();
    if (left) {
        for (const auto& [type, value] : left->getAttDic()) {
            att[type] += value;
        }
        for (const auto& [type, value] : left->getSpeAttDic()) {
            spe[type] += value;
        }
    }
    mAttList.clear();
    mSpeAttList.clear();
    for (const auto& [type, value] : att) {
        mAttList.emplace_back(type, value);
    }
    for (const auto& [type, value] : spe) {
        mSpeAttList.emplace_back(type, value);
    }
    if (left) {
        const auto& skills = left->getGainSkillList();
        mGainSkillList.insert(mGainSkillList.end(), skills.begin(), skills.end());
    }
}

void GrowRightWeaponManager::soulMap(const BagManager& bag) {
    mCanUseSoulIdDic.clear();
    if (!isOpenSoul()) {
        return; // the preview keeps its last values
    }
    for (const auto& [id, soul] : mSouls) {
        if (const int64_t count = bag.getPropsNumByTid(soul.getTid()); count > 0) {
            mCanUseSoulIdDic[int(id)] = count;
        }
    }
    mSoulAddAttDic.clear();
    for (const auto& [id, count] : mCanUseSoulIdDic) {
        const FigureSoulBaseVo& soul = mSouls.at(id);
        for (const KeyValueVo& kv : soul.getAttList()) {
            mSoulAddAttDic[kv.getKey()] += kv.getValue() * count;
        }
        for (const KeyValueVo& kv : soul.getSpeAttList()) {
            mSoulAddAttDic[kv.getKey()] += kv.getValue() * count;
        }
    }
}
