#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/utils/ItemQuality.h"
#include "game/base/TabDescriptor.h"
#include "game/props/PropsConst.h"

// The forge's constants.
namespace EquipConst {

// The highest rebirth tier of equipment.
inline constexpr int MAX_ZHUANSHENG_LV = 6;
// Stars beyond this many show as one icon with a number.
inline constexpr int MAX_ICON_STAR_SHOW_NUM = 3;

// The slot groups (`PropsConst::EquipSubType`); the guard is in none of them.
constexpr bool checkTypeIsWeapon(std::optional<int64_t> slot) {
    using namespace PropsConst::EquipSubType;
    return slot && (*slot == Weapon2 || *slot == Weapon);
}
constexpr bool checkTypeIsArmor(std::optional<int64_t> slot) {
    using namespace PropsConst::EquipSubType;
    return slot && (*slot == Clothes || *slot == Glove || *slot == Arms || *slot == Belt || *slot == Shoes);
}
constexpr bool checkTypeIsJewelry(std::optional<int64_t> slot) {
    using namespace PropsConst::EquipSubType;
    return slot && (*slot == Pendant || *slot == Ring || *slot == Grail);
}

// The background of a many-star icon by item quality; none below purple.
constexpr std::string_view getEquipMoreStarBgByByColor(int64_t colour) {
    switch (colour) {
    case ItemQuality::PURPLE: return "common2.Icon_101.png";
    case ItemQuality::ORANGE: return "common2.Icon_102.png";
    case ItemQuality::RED: return "common2.Icon_103.png";
    default: return "";
    }
}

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

} // namespace EquipConst
