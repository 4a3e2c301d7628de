/*
 * Turns five config tables into keyed maps at construction and answers lookups from them. Those
 * maps are not written again, so the pointers and spans handed out stay good as long as the
 * manager lives. Beside them sit two live stores: fight values by key, and red-point state by tab
 * type, held as one flag or as a map of sub-tab flags. A state setter writes the store first;
 * `changed` then announces the tab and recomputes the main-menu point from the whole tab list. The
 * candidate search joins the bag's current items with the catalogue at each call.
 */
#include "game/equip/model/EquipManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipRows.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

using EquipRows::eachRow;

EquipManager::EquipManager(AppContext& ctx) : Model(ctx) {
    eachRow("equip_extra_attr_cfg", [&](int64_t, cfg::View row) {
        cfg::View list = row.getTable("list");
        const size_t n = list ? list.size() : 0;
        // The maximum is taken before the key test, so a row whose key is refused still counts
        // towards it.
        mEquipExtraAttMaxNum = std::max(mEquipExtraAttMaxNum, n);
        std::optional<uint64_t> key =
            extraKey(row.getInt("zhuansheng"), row.getInt("pos"), row.getInt("color"), row.getInt("star"));
        if (!key) {
            return;
        }
        // Rows that share a key append to one list in the order they are read, unlike the
        // catalogue maps below, where a later row replaces the earlier one.
        std::vector<KeyValueVo>& atts = mExtraAtts[*key];
        // The list counts from 1, so n itself is included.
        for (size_t i = 1; i <= n; ++i) {
            cfg::View att = list.getTable(int64_t(i));
            atts.emplace_back(att.getInt("type_1"), att.getInt("val1"));
        }
    });
    PropsManager* props = ctx.modules().find<PropsManager>();
    eachRow("equip_attr_cfg", [&](int64_t tid, cfg::View row) {
        auto vo = std::make_unique<EquipBaseVo>(tid, std::move(row), props ? props->getPropsBaseVoByTid(tid) : nullptr);
        // The list must be measured before the move below, which leaves `vo` null.
        mEquipAttMaxNum = std::max(mEquipAttMaxNum, vo->getAttList().size());
        mEquips.insert_or_assign(tid, std::move(vo));
    });
    eachRow("equip_suit_cfg", [&](int64_t id, cfg::View row) {
        auto vo = std::make_unique<SuitInfoVo>(id, std::move(row));
        mEquipSuitAttMaxNum = std::max(mEquipSuitAttMaxNum, vo->getAttList().size());
        mEquipSuitPosMaxNum = std::max(mEquipSuitPosMaxNum, vo->getPosList().size());
        mSuits.insert_or_assign(id, std::move(vo));
    });
    eachRow("sacredweapon_base", [&](int64_t tid, cfg::View row) {
        mSacredWeapons.insert_or_assign(tid, std::make_unique<SacredWeaponBaseVo>(tid, std::move(row)));
    });
    eachRow("sacredweapon_skill_describe", [&](int64_t tid, cfg::View row) {
        cfg::View list = row.getTable("dec");
        if (!list) {
            return;
        }
        auto& levels = mSacredWeaponSkillDes[tid];
        for (size_t i = 1; i <= list.size(); ++i) {
            cfg::View entry = list.getTable(int64_t(i));
            // Keyed by the level in the entry, not by its place in the list, so levels may have
            // gaps; a level listed twice keeps the later text. The map holds views, so the
            // config's strings must outlive this manager.
            levels[entry.getInt("lv")] = entry.getString("dec");
        }
    });
}

// Tier, position, star and colour packed 16 bits each; a value outside that is no row's.
std::optional<uint64_t> EquipManager::extraKey(int64_t zsLv, int64_t pos, int64_t color, int64_t star) {
    // A value wider than 16 bits would spill into the neighbouring field: colour 65536 with star 0
    // would give the key of colour 0 with star 1. A negative value, once cast, would set the bits
    // of the fields above it.
    for (int64_t v : {zsLv, pos, color, star}) {
        if (v < 0 || v > 0xffff) {
            return std::nullopt;
        }
    }
    // Star sits above colour, the reverse of the parameter order. Tier 3, position 2, colour 5,
    // star 1 gives 0x0003000200010005. The constructor and `getEquipExtraAtt` both build their
    // keys here, so the layout can change in this one place.
    return (uint64_t(zsLv) << 48) | (uint64_t(pos) << 32) | (uint64_t(star) << 16) | uint64_t(color);
}

const EquipBaseVo* EquipManager::getEquipBaseVoByTid(int64_t tid) const {
    auto it = mEquips.find(tid);
    return it == mEquips.end() ? nullptr : it->second.get();
}

const EquipBaseVo* EquipManager::getEquipBaseVoByInfo(int pos, int zsLv, int64_t color, int64_t star,
                                                      int64_t job) const {
    for (const auto& [tid, vo] : mEquips) {
        if (vo->getSubType() == pos && vo->getZsLv() == zsLv && vo->getColor() == color && vo->getEquipStar() == star &&
            vo->getJob() == job) {
            return vo.get();
        }
    }
    return nullptr;
}

int64_t EquipManager::getEquipScoreByTid(int64_t tid) const {
    const EquipBaseVo* vo = getEquipBaseVoByTid(tid);
    return vo ? vo->getScore() : 0;
}

std::span<const KeyValueVo> EquipManager::getEquipExtraAtt(int64_t zsLv, int64_t pos, int64_t color,
                                                           int64_t star) const {
    std::optional<uint64_t> key = extraKey(zsLv, pos, color, star);
    if (!key) {
        return {};
    }
    auto it = mExtraAtts.find(*key);
    // The span looks into the stored vector and copies nothing.
    return it == mExtraAtts.end() ? std::span<const KeyValueVo>() : std::span<const KeyValueVo>(it->second);
}

const SuitInfoVo* EquipManager::getSuitInfoByPropsTid(int64_t tid) const {
    const EquipBaseVo* vo = getEquipBaseVoByTid(tid);
    return vo && vo->getHasSuit() ? getSuitInfoBySuitId(vo->getSuitId()) : nullptr;
}

const SuitInfoVo* EquipManager::getSuitInfoBySuitId(int64_t suitId) const {
    auto it = mSuits.find(suitId);
    return it == mSuits.end() ? nullptr : it->second.get();
}

const SacredWeaponBaseVo* EquipManager::getSacredWeaponBaseVoByTid(int64_t tid) const {
    auto it = mSacredWeapons.find(tid);
    return it == mSacredWeapons.end() ? nullptr : it->second.get();
}

std::optional<std::string_view> EquipManager::getSacredWeaponSkillDesByLv(int64_t tid, int64_t lv) const {
    auto it = mSacredWeaponSkillDes.find(tid);
    if (it == mSacredWeaponSkillDes.end()) {
        return std::nullopt;
    }
    auto level = it->second.find(lv);
    return level == it->second.end() ? std::nullopt : std::optional<std::string_view>(level->second);
}

bool EquipManager::checkEquipIsPromptUse(int64_t tid) const {
    const EquipBaseVo* vo = getEquipBaseVoByTid(tid);
    const RoleManager* role = RoleManager::find();
    // Without a role there is no tier to compare with, so nothing is prompted. An item of exactly
    // the role's tier passes.
    if (!vo || !role || vo->getZsLv() > role->getRoleBaseVo().getZhuanShengLevel()) {
        return false;
    }
    const RoleEquipManager* worn = ctx().modules().find<RoleEquipManager>();
    // The slot is chosen by the candidate's own tier and position, so it competes only with the
    // piece worn in that tier's set. A missing worn-equipment module reads as an empty slot and
    // prompts.
    RoleEquipManager::Item item = worn ? worn->getEquipByPos(vo->getZsLv(), vo->getSubType()) : nullptr;
    if (!item) {
        return true;
    }
    // A worn item the catalogue lacks scores 0.
    return vo->getScore() > getEquipScoreByTid(item->getTid());
}

void EquipManager::parseFunctionFightMsg(std::span<const FightEntry> list) {
    for (const FightEntry& e : list) {
        mFights[e.key] = e.value;
        // Sent inside the loop, right after its own value is stored: a listener reads the new
        // value for this key, but keys later in the list still hold their old ones.
        dispatchEvent(LocalEvent::FIGHT_CHANGE, e.key);
    }
}

int64_t EquipManager::getFightByEquipViewType(int type) const {
    auto it = mFights.find(type);
    return it == mFights.end() ? 0 : it->second;
}

void EquipManager::setThingTipState(int type, bool flag) {
    auto it = mThingTips.find(type);
    if (it != mThingTips.end()) {
        // `held` is null when the tab holds a sub-tab map. The flag then replaces the whole map
        // and counts as a change, even if the combined state stays the same. A first store is
        // announced too, even of false.
        const bool* held = std::get_if<bool>(&it->second);
        if (held && *held == flag) {
            return;
        }
        it->second = flag;
    } else {
        mThingTips.emplace(type, flag);
    }
    changed(type);
}

void EquipManager::setSubThingTipState(int type, int subType, bool flag) {
    TipState& state = mThingTips[type];
    // `operator[]` creates a new tab as a plain false flag, the variant's first alternative, so
    // new tabs and whole-tab flags both turn into an empty map here. With the map empty, the early
    // return below cannot follow a conversion, and the change is announced.
    if (!std::holds_alternative<std::map<int, bool>>(state)) {
        state = std::map<int, bool>{};
    }
    auto& subs = std::get<std::map<int, bool>>(state);
    auto it = subs.find(subType);
    if (it != subs.end() && it->second == flag) {
        return;
    }
    subs[subType] = flag;
    changed(type);
}

// Call this only after the store is written, because `checkEnterThingTip` reads the state back
// through `getThingTipState`.
void EquipManager::changed(int type) {
    dispatchEvent(LocalEvent::THING_TIP_STATE_CHANGE, type);
    checkEnterThingTip();
}

bool EquipManager::getThingTipState(int type) const {
    bool own = false;
    if (auto it = mThingTips.find(type); it != mThingTips.end()) {
        if (const bool* flag = std::get_if<bool>(&it->second)) {
            own = *flag;
        } else {
            const auto& subs = std::get<std::map<int, bool>>(it->second);
            // One red sub-tab is enough: {1: false, 2: true} makes the tab red, and an empty map
            // does not.
            own = std::any_of(subs.begin(), subs.end(), [](const auto& s) { return s.second; });
        }
    }
    if (own) {
        return true;
    }
    std::optional<int64_t> function = EquipConst::getModuleOpenIdByType(type);
    const NewOpenTipManager* marks = ctx().modules().find<NewOpenTipManager>();
    // The mark is asked only when the stored state is not red. A tab type without a function id
    // rests on its stored state alone.
    return function && marks && marks->getFlagValue(int(*function));
}

bool EquipManager::getSubThingTipState(int type, int subType) const {
    auto it = mThingTips.find(type);
    if (it == mThingTips.end()) {
        return false;
    }
    // A tab that holds a whole-tab flag answers false for every sub-tab, even when that flag is
    // true. The new-function mark plays no part here either.
    const auto* subs = std::get_if<std::map<int, bool>>(&it->second);
    if (!subs) {
        return false;
    }
    auto sub = subs->find(subType);
    return sub != subs->end() && sub->second;
}

bool EquipManager::getIsNeedShowThingTip() const {
    const ModuleOpenManager* open = ctx().modules().find<ModuleOpenManager>();
    if (!open) {
        return false;
    }
    for (const TabDescriptor& tab : EquipConst::getTabShowList()) {
        std::optional<int64_t> function = EquipConst::getModuleOpenIdByType(tab.type);
        // A closed function's tab keeps its stored state but does not light the menu. A tab
        // without a function id is passed over, whatever it stores.
        if (function && open->getIsModuleOpenByTid(*function) && getThingTipState(int(tab.type))) {
            return true;
        }
    }
    return false;
}

void EquipManager::checkEnterThingTip() {
    if (MainMenuManager* menu = ctx().modules().find<MainMenuManager>()) {
        // The point is recomputed from all tabs instead of taking the flag that just changed: when
        // one of two red tabs is cleared, the other must keep the menu lit.
        menu->setMainMenuRedPointState(ModuleOpenConst::FunctionId::Equip, getIsNeedShowThingTip());
    }
}

std::vector<const PropsVo*> EquipManager::getAddMaterialListByVo(const SynthesisEquipAddVo& vo) const {
    std::vector<const PropsVo*> out;
    const BagManager* bag = ctx().modules().find<BagManager>();
    if (!bag) {
        return out;
    }
    const auto& positions = vo.getPosList();
    // The own career, read once: an item of no career is everyone's.
    const RoleManager* role = ctx().modules().find<RoleManager>();
    // With no role module the career is 0, and only items of no career pass the filter below.
    const int64_t career = role ? role->getRoleBaseVo().getCareer() : 0;
    for (const PropsVo* item : bag->getItemList()) {
        const PropsVo& p = *item;
        // The tests that need only the bag item come first, so the catalogue is searched just for
        // items of the right colour, career and position. An empty position list matches nothing.
        if (!p.getIsRoleEquip() || p.getColor() != vo.getColor() || (p.getJob() != 0 && p.getJob() != career) ||
            std::find(positions.begin(), positions.end(), p.getSubType()) == positions.end()) {
            continue;
        }
        const EquipBaseVo* entry = getEquipBaseVoByTid(p.getTid());
        // Star and tier are taken from the catalogue entry, so an item without one is left out.
        // The tier counts only when the requirement sets a limit, and must then be equal: a tier 4
        // piece does not satisfy a tier 3 requirement.
        if (entry && entry->getEquipStar() == vo.getStar() &&
            (!vo.getHasZsLimit() || entry->getZsLv() == vo.getZsLv())) {
            out.push_back(&p);
        }
    }
    return out;
}
