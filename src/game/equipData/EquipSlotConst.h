#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "game/props/PropsConst.h"

// The position groups of the forge's constants (`EquipConst`): the equipment records sort
// their slot by them too.
namespace EquipConst {

// Stars beyond this many show as one icon with a number, in the forge and the bag window.
inline constexpr int MAX_ICON_STAR_SHOW_NUM = 3;
// The highest rebirth tier of equipment.
inline constexpr int MAX_ZHUANSHENG_LV = 6;

// The position groups, each in its fixed order; every call is a list of the caller's own.
constexpr std::array<int, 2> getWeaponTypeList() {
    using namespace PropsConst::EquipSubType;
    return {Weapon2, Weapon};
}
constexpr std::array<int, 5> getArmorTypeList() {
    using namespace PropsConst::EquipSubType;
    return {Clothes, Glove, Arms, Belt, Shoes};
}
constexpr std::array<int, 3> getJewelryTypeList() {
    using namespace PropsConst::EquipSubType;
    return {Pendant, Ring, Grail};
}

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

} // namespace EquipConst
