/*
 * Loads the gem and gem-suit tables, answers which gems fit a position, shield or armour, and
 * decides the gem red point. The check runs from checkThingTip through getThingTipIsShow over the
 * tiers, then zsThingTip over the worn pieces and pieceThingTip over the holes, stopping at the
 * first hit. One Services object is built at the top and passed down, carrying the managers, the
 * role id and a reusable candidate list. A hole lights the point when it can be filled, when a
 * higher gem is in the bag, or when its gem can be upgraded.
 */
#include "game/equip/model/EquipGemManager.h"

#include <algorithm>
#include <string>

#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipRows.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/stone/StoneConst.h"
#include "game/stone/model/StoneManager.h"
#include "game/synthesis/SynthesisConst.h"
#include "game/synthesis/model/SynthesisManager.h"
#include "game/zhuansheng/model/ZhuanshengManager.h"

namespace {

EquipGemManager::SuitList suitsOf(const cfg::View& row) {
    EquipGemManager::SuitList out;
    if (cfg::View list = row.getTable("stone_suit_list")) {
        // The list is numbered from 1, not 0. A row without the table yields an empty list.
        for (size_t i = 1; i <= list.size(); ++i) {
            out.emplace_back(list.getTable(int64_t(i)));
        }
    }
    return out;
}

bool contains(const std::vector<int64_t>& list, int64_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

} // namespace

EquipGemManager::EquipGemManager(AppContext& ctx) : Model(ctx) {
    EquipRows::eachRow("equip_stone_cfg", [&](int64_t tid, const cfg::View& row) {
        const EquipGemBaseVo& gem = mGemBaseDic.insert_or_assign(tid, EquipGemBaseVo(tid, row)).first->second;
        for (int64_t pos : gem.getPosList()) {
            std::vector<int64_t>& types = mEquipPosGemTypeList[pos];
            // Several gems of one type may fit the same position, so a type is added once and the
            // list keeps the order of first appearance.
            if (!contains(types, gem.getType())) {
                types.push_back(gem.getType());
            }
        }
    });
    EquipRows::eachRow("equip_stone_suit_cfg", [&](int64_t, const cfg::View& row) {
        // Rows with the same tier and position add to one list in reading order, unlike the armour
        // and shield table below, where a repeated key replaces the earlier list.
        SuitList& list = mGemSuitDic[int(row.getInt("zhuansheng"))][row.getInt("pos")];
        for (EquipGemSuitVo& step : suitsOf(row)) {
            list.push_back(std::move(step));
        }
    });
    EquipRows::eachRow("armor_stone_suit_cfg", [&](int64_t key, const cfg::View& row) {
        mArmorShieldGemSuitDic.insert_or_assign(key, suitsOf(row));
    });
}

const EquipGemBaseVo* EquipGemManager::getGemBaseByTid(int64_t tid) const {
    auto it = mGemBaseDic.find(tid);
    return it == mGemBaseDic.end() ? nullptr : &it->second;
}

// Compares levels alone, so a gem of another type counts as better and an equal level does not. An
// id without a row on either side gives false.
bool EquipGemManager::checkGemIsBetter(int64_t inlaidTid, int64_t candidateTid) const {
    const EquipGemBaseVo* inlaid = getGemBaseByTid(inlaidTid);
    const EquipGemBaseVo* candidate = getGemBaseByTid(candidateTid);
    return inlaid && candidate && candidate->getLevel() > inlaid->getLevel();
}

EquipGemManager::Services::Services(AppContext& ctx)
    : data(ctx.modules().find<EquipDataManager>()), worn(ctx.modules().find<RoleEquipManager>()),
      bag(ctx.modules().find<BagManager>()), tiers(ctx.modules().find<ZhuanshengManager>()),
      synthesis(ctx.modules().find<SynthesisManager>()), props(ctx.modules().find<PropsManager>()) {
    if (const RoleManager* role = ctx.modules().find<RoleManager>()) {
        roleId = role->getRoleBaseVo().getID();
    }
}

std::vector<int64_t> EquipGemManager::getGemTidListByPos(int64_t pos, int equipType, int zsLv) const {
    std::vector<int64_t> out;
    const ZhuanshengManager* tiers = ctx().modules().find<ZhuanshengManager>();
    if (const ZhuanshengInfoVo* tier = tiers ? tiers->getZsInfoByLv(zsLv) : nullptr) {
        gemTidsByPos(out, pos, equipType, tier->getMaxGemLevel());
    }
    return out;
}

// Appends without clearing, so the caller must pass an empty list if it wants just these gems.
// Sacred-weapon gems are left out for other equipment, while a sacred weapon may also take
// ordinary gems.
void EquipGemManager::gemTidsByPos(std::vector<int64_t>& out, int64_t pos, int equipType, int64_t maxGemLevel) const {
    for (const auto& [tid, gem] : mGemBaseDic) {
        if (gem.getIsSacredWeapon() && equipType != EquipConst::Type::SacredWeapon) {
            continue;
        }
        if (contains(gem.getPosList(), pos) && gem.getLevel() <= maxGemLevel) {
            out.push_back(tid);
        }
    }
}

const std::vector<int64_t>* EquipGemManager::getGemTypeByEquipPos(int64_t pos) const {
    auto it = mEquipPosGemTypeList.find(pos);
    return it == mEquipPosGemTypeList.end() ? nullptr : &it->second;
}

std::vector<int64_t> EquipGemManager::getGemTidListByShieldTid(int64_t shieldTid) const {
    std::vector<int64_t> out;
    for (const auto& [tid, gem] : mGemBaseDic) {
        if (contains(gem.getShieldTidList(), shieldTid)) {
            out.push_back(tid);
        }
    }
    return out;
}

std::vector<int64_t> EquipGemManager::getGemTidListByArmorTid(int64_t armorTid) const {
    std::vector<int64_t> out;
    for (const auto& [tid, gem] : mGemBaseDic) {
        if (contains(gem.getArmorTidList(), armorTid)) {
            out.push_back(tid);
        }
    }
    return out;
}

// Looks for a gem one level up with an identical position list, preferring the same type. For a
// type 2 gem of level 3, a level 4 gem of type 1 is remembered as a fallback, but a level 4 gem of
// type 2 is returned as soon as it is met. Null means no such level exists.
const EquipGemBaseVo* EquipGemManager::getNextLevelGem(int64_t tid) const {
    const EquipGemBaseVo* gem = getGemBaseByTid(tid);
    if (!gem) {
        return nullptr;
    }
    const EquipGemBaseVo* first = nullptr;
    for (const auto& [otherTid, other] : mGemBaseDic) {
        if (other.getLevel() != gem->getLevel() + 1 || other.getPosList() != gem->getPosList()) {
            continue;
        }
        // The upgrade recipe makes the same type one level up.
        if (other.getType() == gem->getType()) {
            return &other;
        }
        first = first ? first : &other;
    }
    return first;
}

const EquipGemManager::SuitList* EquipGemManager::getSuitListByZsLvAndPos(int zsLv, int64_t pos) const {
    auto tier = mGemSuitDic.find(zsLv);
    if (tier == mGemSuitDic.end()) {
        return nullptr;
    }
    auto it = tier->second.find(pos);
    return it == tier->second.end() ? nullptr : &it->second;
}

bool EquipGemManager::hasArmorShieldSuitList(int64_t type, int64_t tid) const {
    // The table is keyed by both numbers in one: type 2 with tid 15 is looked up as 2015. The
    // getter below must build its key the same way.
    return mArmorShieldGemSuitDic.count(1000 * type + tid) != 0;
}

// A missing row trips the assertion here, so ask hasArmorShieldSuitList first when the pair may
// have none.
const EquipGemManager::SuitList& EquipGemManager::getArmorShieldSuitListByTypeAndTid(int64_t type, int64_t tid) const {
    const int64_t key = 1000 * type + tid;
    auto it = mArmorShieldGemSuitDic.find(key);
    GAME_ASSERT(it != mArmorShieldGemSuitDic.end(),
                "找不到tid为:" + std::to_string(key) + "的配置，请检查配表armor_stone_suit_cfg");
    return it->second;
}

// Tells whether the inlaid gem can be made one level higher from what the bag holds. It goes
// through the recipes found for the gem as a material and needs one whose product is a gem of
// exactly the next level, within `maxGemLevel`.
bool EquipGemManager::checkCanUpgrade(const Services& s, int64_t inlaidTid, int64_t maxGemLevel) const {
    const EquipGemBaseVo* inlaid = getGemBaseByTid(inlaidTid);
    if (!inlaid || !s.synthesis || !s.props || !s.bag) {
        return false;
    }
    const auto& tabs = s.synthesis->getMaterialTSListByTid(inlaidTid);
    auto recipes = tabs.find(SynthesisConst::TabType::Props.type);
    if (recipes == tabs.end()) {
        return false;
    }
    for (const SynthesisPropsBaseVo* recipe : recipes->second) {
        const PropsBaseVo* product = s.props->getPropsBaseVoByTid(recipe->getTid());
        if (!product || !product->getIsGem() || product->getSubSubType() != inlaid->getLevel() + 1 ||
            product->getSubSubType() > maxGemLevel) {
            continue;
        }
        // The first such recipe decides; the inlaid gem is one of its own materials.
        for (const KeyValueVo& material : recipe->getConSumeList()) {
            // The gem in the hole pays for one of its own kind: a recipe needing 3 of it asks the
            // bag for 2, while other materials are needed in full.
            const int64_t need = material.getValue() - (material.getKey() == inlaidTid ? 1 : 0);
            if (s.bag->getPropsNumByTid(material.getKey()) < need) {
                return false;
            }
        }
        return true;
    }
    return false;
}

bool EquipGemManager::getThingTipByZsLvAndEquip(int zsLv, const PropsVo& item) const {
    return pieceThingTip(Services(ctx()), zsLv, item);
}

// Two tiers play a part: `zsLv` caps the level of gems taken from the bag, while the tier in the
// piece's own record sets the number of holes and the cap for upgrades. If the first has no row,
// the candidate list stays empty but an upgrade can still light the point.
bool EquipGemManager::pieceThingTip(const Services& s, int zsLv, const PropsVo& item) const {
    if (!s.data || !s.bag || !s.tiers) {
        return false;
    }
    const EquipDataVo* record = s.data->getEquipData(s.roleId, item.getId(), PropsConst::SourceType::Figure);
    const ZhuanshengInfoVo* candidateTier = s.tiers->getZsInfoByLv(zsLv);
    const ZhuanshengInfoVo* tier = record ? s.tiers->getZsInfoByLv(record->getZsLv()) : nullptr;
    if (!record || !tier) {
        return false;
    }
    // The fitting gems the bag holds, by template: what the merged bag list would give.
    std::vector<int64_t>& candidates = s.candidates;
    // The list is scratch space shared by the pieces of one check, so it must be emptied before
    // each piece or gems of the previous position would remain.
    candidates.clear();
    if (candidateTier) {
        gemTidsByPos(candidates, item.getSubType(), record->getEquipType(), candidateTier->getMaxGemLevel());
    }
    // Gems the bag lacks are dropped once here, so the hole loop needs no further bag lookups for
    // candidates.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](int64_t tid) { return s.bag->getPropsNumByTid(tid) <= 0; }),
                     candidates.end());
    const auto& gems = record->getGemList();
    // Holes are numbered from 1, and the loop stops at the tier's count. With 2 holes, a gem in
    // hole 1 and nothing in hole 2, a single candidate is enough to light the point.
    for (int64_t hole = 1; hole <= tier->getGemHoleNum(); ++hole) {
        auto inlaid = gems.find(int(hole));
        if (inlaid == gems.end()) {
            if (!candidates.empty()) {
                return true;
            }
            // With nothing inlaid there is no gem to compare or upgrade, so the search moves to
            // the next hole.
            continue;
        }
        const int64_t inlaidTid = inlaid->second;
        if (std::any_of(candidates.begin(), candidates.end(),
                        [&](int64_t tid) { return checkGemIsBetter(inlaidTid, tid); })) {
            return true;
        }
        // Tried last, as it walks recipes and materials, whereas the checks before it use the
        // prepared list.
        if (checkCanUpgrade(s, inlaidTid, tier->getMaxGemLevel())) {
            return true;
        }
    }
    return false;
}

bool EquipGemManager::getThingTipByZsLv(int zsLv) const { return zsThingTip(Services(ctx()), zsLv); }

bool EquipGemManager::zsThingTip(const Services& s, int zsLv) const {
    if (!s.worn) {
        return false;
    }
    for (const auto& item : s.worn->getListByZsLv(zsLv, false)) {
        if (pieceThingTip(s, zsLv, *item)) {
            return true;
        }
    }
    return false;
}

bool EquipGemManager::getThingTipIsShow() const {
    const RoleManager* role = ctx().modules().find<RoleManager>();
    if (!role) {
        return false;
    }
    const Services s(ctx());
    // No tier lies above the highest, whatever level the server reports.
    const int64_t top = std::min<int64_t>(role->getRoleBaseVo().getZhuanShengLevel(), EquipConst::MAX_ZHUANSHENG_LV);
    // The role's own tier is included: at level 3 the tiers 0, 1, 2 and 3 are searched.
    for (int64_t zs = 0; zs <= top; ++zs) {
        if (zsThingTip(s, int(zs))) {
            return true;
        }
    }
    return false;
}

void EquipGemManager::checkThingTip() {
    if (StoneManager* stone = ctx().modules().find<StoneManager>()) {
        // The result is written either way, so a point that no longer applies is switched off.
        // Without a StoneManager the search is not run at all.
        stone->setThingTipState(StoneConst::TabType::Gem.type, getThingTipIsShow());
    }
}
