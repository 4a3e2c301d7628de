/*
 * Loads the strengthening table and the suit table once, at construction, then answers whether a
 * worn piece can go up a level or a suit step can be activated. Those answers come down to
 * `canUpgrade` and `canActive`, which compare worn pieces with a table row and then ask an
 * `EquipCost::Reader` about the price. Later messages change only the set of activated ids, which
 * the step objects also point at. The tables stay fixed after construction, so returned pointers
 * and spans hold for the manager's lifetime.
 */
#include "game/equip/model/EquipStrengthenManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipCost.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRows.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/props/model/vo/PropsVo.h"

namespace {
// The tier whose worn set is strengthened; the lookups by position and the list walked for the red
// point must use the same one.
constexpr int kEquipStrengthenManagerZsLv = EquipConst::ZS_LV_STRENGTHEN;
}

EquipStrengthenManager::EquipStrengthenManager(AppContext& ctx) : Model(ctx) {
    EquipRows::eachRow("equip_strengthen", [&](int64_t, const cfg::View& row) {
        auto vo = std::make_unique<EquipStrengthenVo>(row);
        // The maxima are taken before the level check, so a row dropped for a negative level still
        // counts towards them.
        mAttMaxNum = std::max(mAttMaxNum, vo->getAttList().size());
        mMaterialMaxNum = std::max(mMaterialMaxNum, vo->getMaterialList().size());
        if (vo->getLevel() < 0) {
            return;
        }
        auto& levels = mStrengthenRows[vo->getPos()];
        // Rows may come in any order, so the vector grows to fit: a first row of level 3 makes
        // four slots, with 0 to 2 null until their own rows arrive.
        if (levels.size() <= size_t(vo->getLevel())) {
            levels.resize(size_t(vo->getLevel()) + 1);
        }
        // The index is safe to read from `vo` here, as the pointer is only taken over inside the
        // assignment; a second row for the same position and level replaces the first.
        levels[size_t(vo->getLevel())] = std::move(vo);
    });
    EquipRows::eachRow("equip_strengthen_suit", [&](int64_t id, const cfg::View& row) {
        const std::vector<int64_t> pos = EquipRows::ints(row, "pos_list");
        // The first position alone decides the group; a row without positions falls to the weapon
        // group.
        const int group = !pos.empty() && EquipConst::checkTypeIsArmor(pos.front())
                              ? int(EquipConst::StrengthenSuitTabType::Armor.tab.type)
                              : int(EquipConst::StrengthenSuitTabType::Weapon.tab.type);
        // Each step keeps the address of `mActiveSuits`, so the manager must stay where it is. The
        // reference `vo` is good only until the next `emplace_back` on this group.
        const EquipStrengthenSuitInfoVo& vo = mSuits[group].emplace_back(id, group, row, mActiveSuits);
        mSuitMaterialMaxNum = std::max(mSuitMaterialMaxNum, vo.getConsumeList().size());
    });
    for (auto& [group, steps] : mSuits) {
        // The searches for the current step, the neighbouring step and the colour all rely on
        // ascending need levels.
        std::stable_sort(steps.begin(), steps.end(),
                         [](const auto& a, const auto& b) { return a.getNeedLv() < b.getNeedLv(); });
    }
}

const EquipStrengthenVo* EquipStrengthenManager::getDataByPosAndLv(int pos, int lv) const {
    auto it = mStrengthenRows.find(pos);
    // The negative test must precede the cast, which would turn -1 into a huge index. A gap
    // between levels passes this check and yields its null slot.
    if (it == mStrengthenRows.end() || lv < 0 || size_t(lv) >= it->second.size()) {
        return nullptr;
    }
    return it->second[size_t(lv)].get();
}

bool EquipStrengthenManager::checkPosIsCanUpgrade(int pos) const { return canUpgrade(EquipCost::Reader(ctx()), pos); }

bool EquipStrengthenManager::canUpgrade(const EquipCost::Reader& reader, int pos) const {
    const EquipDataVo* data = reader.getWornEquipData(kEquipStrengthenManagerZsLv, pos);
    if (!data) {
        return false;
    }
    // The price and star limit sit on the row being reached: a piece at level 4 is checked against
    // row 5, and no such row means it cannot go up.
    const EquipStrengthenVo* next = getDataByPosAndLv(pos, data->getStrengthenLv() + 1);
    if (!next || (!data->getIsJewelryEquip() && data->getEquipStar() < next->getLimitStar())) {
        return false;
    }
    return reader.checkIsEnough(next->getMaterialList(), next->getAddList());
}

std::vector<int> EquipStrengthenManager::getEquipPosListByViewSubType(int subType) {
    std::vector<int> out;
    if (subType == EquipConst::EvolutionSubTabType::Armor) {
        for (int p : EquipConst::getArmorTypeList()) out.push_back(p);
    } else if (subType == EquipConst::EvolutionSubTabType::Weapon) {
        for (int p : EquipConst::getWeaponTypeList()) out.push_back(p);
        for (int p : EquipConst::getJewelryTypeList()) out.push_back(p);
    }
    return out;
}

bool EquipStrengthenManager::checkViewSubTypeThingTip(int subType) const {
    const EquipCost::Reader reader(ctx());
    // `subType` serves both as suit group and as view sub-type, so the two sets of numbers have to
    // agree.
    if (anyCanActive(reader, getSuitInfoListByType(subType))) {
        return true;
    }
    const std::vector<int> positions = getEquipPosListByViewSubType(subType);
    return std::any_of(positions.begin(), positions.end(), [&](int pos) { return canUpgrade(reader, pos); });
}

bool EquipStrengthenManager::checkCanUpgrade(std::optional<int> subType) const {
    // Only suit steps count here; a piece that could go up a level does not make this true.
    return subType && anyCanActive(EquipCost::Reader(ctx()), getSuitInfoListByType(*subType));
}

bool EquipStrengthenManager::anyCanActive(const EquipCost::Reader& reader,
                                          std::span<const EquipStrengthenSuitInfoVo> steps) const {
    return std::any_of(steps.begin(), steps.end(), [&](const auto& step) { return canActive(reader, step.getId()); });
}

void EquipStrengthenManager::checkTabThingTip() {
    const EquipCost::Reader reader(ctx());
    bool flag = false;
    if (const RoleEquipManager* worn = ctx().modules().find<RoleEquipManager>()) {
        // Goes through the pieces actually worn instead of a list of positions, and stops at the
        // first that can go up.
        for (const auto& item : worn->getListByZsLv(kEquipStrengthenManagerZsLv, false)) {
            if (canUpgrade(reader, int(item->getSubType()))) {
                flag = true;
                break;
            }
        }
    }
    for (auto it = mSuits.begin(); !flag && it != mSuits.end(); ++it) {
        flag = anyCanActive(reader, it->second);
    }
    if (EquipManager* hub = ctx().modules().find<EquipManager>()) {
        // The state is sent when false too, so that a mark set earlier can go out.
        hub->setThingTipState(int(EquipConst::TabType::Strengthen.type), flag);
    }
}

void EquipStrengthenManager::parseStrengthenSuitListMsg(std::span<const int64_t> ids) {
    // Ids are merged in: one missing from the message stays activated until `resetData`.
    mActiveSuits.insert(ids.begin(), ids.end());
    dispatchEvent(LocalEvent::SUIT_ACTIVE_LIST_CHANGE);
}

void EquipStrengthenManager::activeSuit(int64_t id) {
    mActiveSuits.insert(id);
    dispatchEvent(LocalEvent::SUIT_ACTIVE_LIST_CHANGE);
}

bool EquipStrengthenManager::getSuitIsCanActive(int64_t id) const { return canActive(EquipCost::Reader(ctx()), id); }

bool EquipStrengthenManager::canActive(const EquipCost::Reader& reader, int64_t id) const {
    if (getSuitIsActived(id)) {
        return false;
    }
    const EquipStrengthenSuitInfoVo* step = getSuitInfoVoById(id);
    if (!step) {
        return false;
    }
    // Every listed position needs a worn piece at the need level: for need level 10, levels 10, 12
    // and 9 fail on the last. The price is checked only after all pass.
    for (int64_t pos : step->getPosList()) {
        const EquipDataVo* data = reader.getWornEquipData(kEquipStrengthenManagerZsLv, int(pos));
        if (!data || data->getStrengthenLv() < step->getNeedLv()) {
            return false;
        }
    }
    return reader.checkIsEnough(step->getConsumeList(), step->getAddList());
}

bool EquipStrengthenManager::getSuitIsNeedShowThingTip() const {
    const EquipCost::Reader reader(ctx());
    return std::any_of(mSuits.begin(), mSuits.end(),
                       [&](const auto& group) { return anyCanActive(reader, group.second); });
}

std::span<const EquipStrengthenSuitInfoVo> EquipStrengthenManager::getSuitInfoListByType(int type) const {
    auto it = mSuits.find(type);
    return it == mSuits.end() ? std::span<const EquipStrengthenSuitInfoVo>() : std::span(it->second);
}

const EquipStrengthenSuitInfoVo* EquipStrengthenManager::getSuitInfoVoById(int64_t id) const {
    for (const auto& [group, steps] : mSuits) {
        for (const EquipStrengthenSuitInfoVo& step : steps) {
            if (step.getId() == id) {
                return &step;
            }
        }
    }
    return nullptr;
}

const EquipStrengthenSuitInfoVo* EquipStrengthenManager::getNowSuitStepConfigVoByViewType(int type) const {
    std::span<const EquipStrengthenSuitInfoVo> steps = getSuitInfoListByType(type);
    for (const EquipStrengthenSuitInfoVo& step : steps) {
        if (!getSuitIsActived(step.getId())) {
            return &step;
        }
    }
    return steps.empty() ? nullptr : &steps.back();
}

std::optional<size_t> EquipStrengthenManager::indexOf(const EquipStrengthenSuitInfoVo& step) const {
    std::span<const EquipStrengthenSuitInfoVo> steps = getSuitInfoListByType(step.getShowType());
    for (size_t i = 0; i < steps.size(); ++i) {
        // Matches by need level, not id, so of two steps with the same need level the first one's
        // place is returned for both.
        if (steps[i].getNeedLv() == step.getNeedLv()) {
            return i;
        }
    }
    return std::nullopt;
}

const EquipStrengthenSuitInfoVo* EquipStrengthenManager::getLastSuitConfigVo(
    const EquipStrengthenSuitInfoVo& step) const {
    std::optional<size_t> at = indexOf(step);
    if (!at || *at == 0) {
        return nullptr;
    }
    return &getSuitInfoListByType(step.getShowType())[*at - 1];
}

std::pair<bool, bool> EquipStrengthenManager::checkSuitIsMax(const EquipStrengthenSuitInfoVo& step) const {
    std::optional<size_t> at = indexOf(step);
    if (!at) {
        return {false, false};
    }
    // In a group of three, place 2 gives (true, false) and place 0 gives (false, true); a lone
    // step gives true twice.
    return {*at + 1 == getSuitInfoListByType(step.getShowType()).size(), *at == 0};
}

int64_t EquipStrengthenManager::getSuitColorByPosAndStrengthenLv(int pos, int lv) const {
    const int group = EquipConst::checkTypeIsArmor(pos) ? int(EquipConst::StrengthenSuitTabType::Armor.tab.type)
                                                        : int(EquipConst::StrengthenSuitTabType::Weapon.tab.type);
    std::span<const EquipStrengthenSuitInfoVo> steps = getSuitInfoListByType(group);
    for (const EquipStrengthenSuitInfoVo& step : steps) {
        // With need levels 5, 10 and 15, levels 7 and 10 both take the colour of step 10, while 16
        // passes them all and takes the last colour.
        if (step.getNeedLv() >= lv) {
            return step.getColor();
        }
    }
    return steps.empty() ? 0 : steps.back().getColor();
}

std::pair<std::string, std::string> EquipStrengthenManager::getSuitName(const EquipStrengthenSuitInfoVo& step) const {
    std::optional<size_t> at = indexOf(step);
    if (!at) {
        return {};
    }
    // Names are numbered from 72001 by place in the group, so the third step (place 2) uses text
    // 72003, whichever group it is in.
    return {LanguageUtil::getLanguage(72000 + int64_t(*at) + 1), std::string(Color::getPropsColorStr(step.getColor()))};
}
