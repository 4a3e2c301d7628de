/*
 * Turns positions, tab types, steps and qualities into display text by picking a language id and
 * asking LanguageUtil for it at the call, so no text is stored here. Position, tab and quality
 * numbers outside their switch give an empty string; a step is not range-checked and goes straight
 * to the lookup.
 */
#include "game/equip/model/EquipConst.h"

#include "core/utils/LanguageUtil.h"

namespace EquipConst {
namespace {

std::string textOrEmpty(std::optional<int64_t> id) { return id ? LanguageUtil::getLanguage(*id) : std::string(); }

// Serves both the suit and the breakthrough window, whose tab types share the numbers 1 and 2.
// Type 1 reads 70325 here while Armor in getEvolutionSubTabStr reads 70326, so the two switches
// cannot be merged.
std::string groupWord(int64_t type) {
    switch (type) {
    case 1: return LanguageUtil::getLanguage(70325);
    case 2: return LanguageUtil::getLanguage(70327);
    default: return {};
    }
}

} // namespace

std::string getEquipPosNameBySubType(int64_t subType) { return textOrEmpty(getEquipPosNameId(subType)); }

std::string getStrengthenSuitTabTypeStr(int64_t type) { return groupWord(type); }

std::string getEvolutionBreakTabTypeStr(int64_t type) { return groupWord(type); }

std::string getEvolutionSubTabStr(int64_t type) {
    switch (type) {
    case EvolutionSubTabType::Armor: return LanguageUtil::getLanguage(70326);
    case EvolutionSubTabType::Weapon: return LanguageUtil::getLanguage(70327);
    default: return {};
    }
}

std::string getEvolutionStepStr(int64_t step) { return LanguageUtil::getLanguage(180000 + step); }

std::string getEquipColorChineseStr(int64_t colour) {
    switch (colour) {
    case ItemQuality::WHITE: return LanguageUtil::getLanguage(70330);
    case ItemQuality::GREEN: return LanguageUtil::getLanguage(70332);
    case ItemQuality::BLUE: return LanguageUtil::getLanguage(70333);
    case ItemQuality::PURPLE: return LanguageUtil::getLanguage(70328);
    case ItemQuality::ORANGE: return LanguageUtil::getLanguage(70329);
    case ItemQuality::RED: return LanguageUtil::getLanguage(70331);
    default: return {};
    }
}

} // namespace EquipConst
