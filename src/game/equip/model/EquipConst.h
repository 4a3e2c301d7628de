#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/TabDescriptor.h"
#include "core/utils/ItemQuality.h"
#include "game/equipData/EquipSlotConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"

// The forge's constants.
namespace EquipConst {

// The rebirth tier whose worn set each forge function works on.
inline constexpr int ZS_LV_STRENGTHEN = 0;
inline constexpr int ZS_LV_EVOLUTION = 1;
inline constexpr int ZS_LV_WASH = 2;
inline constexpr int ZS_LV_ENCHANT = 2;
inline constexpr int ZS_LV_EXERCISE = 3;

// The quality a spare item of the quenching tier needs to count as its material.
inline constexpr int ZS_LV_EXERCISE_COLOR = 4;
inline constexpr int MAX_STAR_NUM = 8;
inline constexpr int MAX_GEM_NUM = 2;
// Equipment cells in one sub-tab: one position group of five.
inline constexpr int EVOLUTION_MAX_ITEM = 5;

// The `type` of a catalogue row.
namespace Type {
inline constexpr int Normal = 0;
inline constexpr int SacredWeapon = 1;
} // namespace Type

// The operation of an enchant lock request.
namespace EnchantLockType {
inline constexpr int Unlock = 0;
inline constexpr int Lock = 1;
} // namespace EnchantLockType

// A where-to-get id of a tier's position: base + 100 x tier + position (getting a piece 1000,
// raising its star 4000).
constexpr int64_t getAccessIdByZsLv(int64_t base, int64_t zsLv, int64_t position) {
    return base + 100 * zsLv + position;
}

// The language id of a position's name; none for a value that is no position.
constexpr std::optional<int64_t> getEquipPosNameId(int64_t subType) {
    using namespace PropsConst::EquipSubType;
    switch (subType) {
    case Defend: return 2060;
    case Weapon: return 2061;
    case Weapon2: return 2062;
    case Clothes: return 2063;
    case Glove: return 2054;
    case Arms: return 2053;
    case Belt: return 2055;
    case Shoes: return 2056;
    case Pendant: return 2057;
    case Ring: return 2058;
    case Grail: return 2059;
    default: return std::nullopt;
    }
}
// The position's name, or the empty text.
std::string getEquipPosNameBySubType(int64_t subType);

// The tabs of the forge window; there is no tab 3.
namespace TabType {
inline constexpr TabDescriptor Strengthen{1, "EquipStrengthenTab"};
inline constexpr TabDescriptor Evolution{2, "EquipEvolutionTab"};
inline constexpr TabDescriptor Enchant{4, "EquipEnchantTab"};
inline constexpr TabDescriptor Exercise{5, "EquipExerciseTab"};
} // namespace TabType

// The tabs of the build window.
namespace BuildTabType {
inline constexpr TabDescriptor UpStar{1, "SynthesisEquipTab"};
inline constexpr TabDescriptor UpQuality{2, "SynthesisEquipUpQualityTab"};
inline constexpr TabDescriptor Blessing{3, "EquipBuildBlessingTab"};
inline constexpr TabDescriptor Rebirth{4, "EquipBuildRebirthTab"};
} // namespace BuildTabType

// A tab of a medium window: its button label is a language id, read where the button is built.
struct LabelledTab {
    TabDescriptor tab;
    int64_t tabLabel = 0;
};

// The master-suit window: both rows open one view, the type telling it which positions to show.
namespace StrengthenSuitTabType {
inline constexpr LabelledTab Armor{{1, "EquipStrengthenSuitTab"}, 70326};
inline constexpr LabelledTab Weapon{{2, "EquipStrengthenSuitTab"}, 70327};
} // namespace StrengthenSuitTabType

// The breakthrough window, the same two rows.
namespace EvolutionBreakTabType {
inline constexpr LabelledTab Armor{{1, "EquipEvolutionBreakTab"}, 70326};
inline constexpr LabelledTab Weapon{{2, "EquipEvolutionBreakTab"}, 70327};
} // namespace EvolutionBreakTabType

// The sub-tabs of the evolution tab.
namespace EvolutionSubTabType {
inline constexpr int Armor = 1;
inline constexpr int Weapon = 2;
} // namespace EvolutionSubTabType

// The ten evolution steps.
namespace EvolutionStepType {
inline constexpr int Lv1 = 1;
inline constexpr int Lv2 = 2;
inline constexpr int Lv3 = 3;
inline constexpr int Lv4 = 4;
inline constexpr int Lv5 = 5;
inline constexpr int Lv6 = 6;
inline constexpr int Lv7 = 7;
inline constexpr int Lv8 = 8;
inline constexpr int Lv9 = 9;
inline constexpr int Lv10 = 10;
} // namespace EvolutionStepType

constexpr std::array<TabDescriptor, 4> getTabShowList() {
    using namespace TabType;
    return {Strengthen, Evolution, Enchant, Exercise};
}
constexpr std::optional<int64_t> getModuleOpenIdByType(int64_t type) {
    using namespace ModuleOpenConst;
    switch (type) {
    case TabType::Strengthen.type: return FunctionId::EquipStrengthen;
    case TabType::Evolution.type: return FunctionId::EquipEvolution;
    case TabType::Enchant.type: return FunctionId::EquipEnchant;
    case TabType::Exercise.type: return FunctionId::EquipExercise;
    default: return std::nullopt;
    }
}

constexpr std::array<TabDescriptor, 4> getBuildTabShowList() {
    using namespace BuildTabType;
    return {UpStar, UpQuality, Blessing, Rebirth};
}
constexpr std::optional<int64_t> getBuildModuleOpenIdByType(int64_t type) {
    using namespace ModuleOpenConst;
    switch (type) {
    case BuildTabType::UpStar.type: return FunctionId::SynthesisEquip;
    case BuildTabType::UpQuality.type: return FunctionId::SynthesisEquipUpQuality;
    case BuildTabType::Blessing.type: return FunctionId::EquipBuildBlessing;
    case BuildTabType::Rebirth.type: return FunctionId::EquipBuildRebirth;
    default: return std::nullopt;
    }
}

constexpr std::array<LabelledTab, 2> getStrengthenSuitTabShowList() {
    return {StrengthenSuitTabType::Armor, StrengthenSuitTabType::Weapon};
}
constexpr std::array<LabelledTab, 2> getEvolutionBreakTabShowList() {
    return {EvolutionBreakTabType::Armor, EvolutionBreakTabType::Weapon};
}

// The group word of a medium window's type (the armour word differs from the armour label).
std::string getStrengthenSuitTabTypeStr(int64_t type);
std::string getEvolutionBreakTabTypeStr(int64_t type);
std::string getEvolutionSubTabStr(int64_t type);

// A step's name: language text 180000 + step, for any number.
std::string getEvolutionStepStr(int64_t step);
constexpr std::string_view getEvolutionStepColorStr(int64_t step) {
    switch (step) {
    case 2: return "#74fd54";
    case 3:
    case 4: return "#4ffdff";
    case 5:
    case 6: return "#f372ff";
    case 7:
    case 8: return "#ff8604";
    case 9:
    case 10: return "#ff3333";
    default: return "#ffffff";
    }
}
constexpr std::string_view getEvolutionStepFontName(int64_t step) {
    switch (step) {
    case 2: return "fonts/imagefont_g_2.fnt";
    case 3:
    case 4: return "fonts/imagefont_b_1.fnt";
    case 5:
    case 6: return "fonts/imagefont_p_1.fnt";
    case 7:
    case 8: return "fonts/imagefont_y_17.fnt";
    case 9:
    case 10: return "fonts/imagefont_y_14.fnt";
    default: return "fonts/imagefont_b2_3.fnt";
    }
}

// The quality colours' names, fonts and many-star badges; none below purple for the badge.
std::string getEquipColorChineseStr(int64_t colour);
constexpr std::string_view getFontNameByColor(int64_t colour) {
    switch (colour) {
    case ItemQuality::GREEN: return "fonts/imagefont_g_2.fnt";
    case ItemQuality::BLUE: return "fonts/imagefont_b_1.fnt";
    case ItemQuality::PURPLE: return "fonts/imagefont_p_1.fnt";
    case ItemQuality::ORANGE: return "fonts/imagefont_y_17.fnt";
    case ItemQuality::RED: return "fonts/imagefont_y_14.fnt";
    default: return "";
    }
}
constexpr std::string_view getEquipMoreStarBgByByColor(int64_t colour) {
    switch (colour) {
    case ItemQuality::PURPLE: return "common2.Icon_101.png";
    case ItemQuality::ORANGE: return "common2.Icon_102.png";
    case ItemQuality::RED: return "common2.Icon_103.png";
    default: return "";
    }
}

} // namespace EquipConst
