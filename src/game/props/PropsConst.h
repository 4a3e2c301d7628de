#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/utils/ItemQuality.h"

class PropsVo;

// The item constants. Values marked provisional are ours until the item tables fix them;
// callers name them, never their numbers.
namespace PropsConst {

// Item qualities, as item rows carry them; higher is better.
namespace ColorType = ::ItemQuality;
// The name of a quality colour ("白色" ... "红色"); empty for another value.
std::string getColorStrType(int64_t quality);

// The template ids of the two experience items (provisional: the item table's exp potion).
inline constexpr int64_t EXP_ITEM = 100001;     // provisional
inline constexpr int64_t PET_EXP_ITEM = 100003; // provisional
inline constexpr bool isExpProps(int64_t tid) { return tid == EXP_ITEM || tid == PET_EXP_ITEM; }

// The kinds of bonus that raised an item gain (`key` of its source list). Provisional numbers:
// the server's numbering of these kinds is not known yet.
namespace Addition {
inline constexpr int64_t Knighthood = 1;
inline constexpr int64_t Buff = 2;
} // namespace Addition

// Item kinds (`type` of an `item_data` row).
namespace PropsType {
inline constexpr int64_t Normal = 1;    // provisional
inline constexpr int64_t RoleEquip = 2; // provisional
inline constexpr int64_t Figure = 3;    // provisional
inline constexpr int64_t Task = 4;      // provisional
inline constexpr int64_t PetEquip = 5;  // provisional
inline constexpr std::array kAll{Normal, RoleEquip, Figure, Task, PetEquip};
} // namespace PropsType

// Sub-kinds of ordinary items (`subtype` with `PropsType::Normal`).
namespace NormalSubType {
inline constexpr int64_t TreasureBox = 13;
inline constexpr int64_t PetActive = 20;        // provisional
inline constexpr int64_t ArmorPartsLvUp = 21;   // provisional
inline constexpr int64_t ShieldLvUp = 22;       // provisional
inline constexpr int64_t TreasureMap = 24;      // provisional
inline constexpr int64_t VipExpCard = 25;       // provisional
inline constexpr int64_t RoleSkillUpgrade = 26; // provisional
inline constexpr int64_t OptionalGift = 27;     // provisional
inline constexpr int64_t Gem = 28;              // provisional; the gem level is the `sub_subtype`
inline constexpr int64_t WeaponSpirit = 29;     // provisional; a divine weapon's spirit stone
inline constexpr int64_t FigureMaterial = 30;   // provisional; a growth line's level-up material
inline constexpr int64_t EquipWashMould = 31;   // provisional; fixes the attributes of washed lines
inline constexpr int64_t Hunting = 32;          // provisional; calls a boss of the treasure hunting ground
inline constexpr std::array kAll{TreasureBox, PetActive,        ArmorPartsLvUp, ShieldLvUp,   TreasureMap,
                                 VipExpCard,  RoleSkillUpgrade, OptionalGift,   Gem,          WeaponSpirit,
                                 FigureMaterial, EquipWashMould, Hunting};
} // namespace NormalSubType

// Sub-kinds of appearance items (`subtype` with `PropsType::Figure`); an activation item's
// `sub_subtype` is the weapon it activates.
namespace FigureSubType {
inline constexpr int64_t RightWeaponActive = 11; // provisional
inline constexpr int64_t LeftWeaponActive = 12;  // provisional
inline constexpr int64_t GrowShield = 13;        // provisional
inline constexpr std::array kAll{RightWeaponActive, LeftWeaponActive, GrowShield};
} // namespace FigureSubType

// Named item templates.
namespace PropsTid {
inline constexpr int64_t TavrinCoin = 90000001;        // provisional
inline constexpr int64_t TavrinCoinGem = 90000002;     // provisional
inline constexpr int64_t TreasureMapNormal = 90000003; // provisional
inline constexpr int64_t CampBuildingExp1 = 90000004;  // provisional
inline constexpr int64_t CampBuildingExp2 = 90000005;  // provisional
inline constexpr int64_t CampBuildingExp3 = 90000006;  // provisional
// The loudspeaker that a loudspeaker chat message uses up.
inline constexpr int64_t Laba = 90000007; // provisional
inline constexpr int64_t TreasureMapValuable = 90000008; // provisional
// The faction's reputation, the item the assist awards are paid in.
inline constexpr int64_t Reputation = 10013;
// The faction task board's refresh token.
inline constexpr int64_t CampTaskRefresh = 90000009; // provisional
inline constexpr std::array kAll{TavrinCoin,       TavrinCoinGem, TreasureMapNormal, CampBuildingExp1, CampBuildingExp2,
                                 CampBuildingExp3, Laba,          TreasureMapValuable, Reputation, CampTaskRefresh};
} // namespace PropsTid

// The stores an item lives in; every rebirth level has its own worn-equipment store above
// `BAG_TYPE_FIGURE`.
namespace BagType {
inline constexpr int BAG_TYPE_BAG = 1;
inline constexpr int BAG_TYPE_WAREHOUSE = 2;
inline constexpr int BAG_TYPE_FIGURE = 10; // provisional; levels 0 to 6 take 10 to 16
inline constexpr std::array kAll{BAG_TYPE_BAG, BAG_TYPE_WAREHOUSE, BAG_TYPE_FIGURE};
} // namespace BagType

// Equipment slots (`subtype` of role equipment). The ranges are fixed (weapons 2 and 3, armour
// 4 to 8, jewellery 9 to 11, the guard outside them); the order within each range is ours.
namespace EquipSubType {
inline constexpr int Defend = 1;
inline constexpr int Weapon = 2;
inline constexpr int Weapon2 = 3;
inline constexpr int Clothes = 4;
inline constexpr int Glove = 5;
inline constexpr int Arms = 6;
inline constexpr int Belt = 7;
inline constexpr int Shoes = 8;
inline constexpr int Pendant = 9;
inline constexpr int Ring = 10;
inline constexpr int Grail = 11;
inline constexpr std::array kAll{Defend, Weapon, Weapon2, Clothes, Glove, Arms, Belt, Shoes, Pendant, Ring, Grail};
} // namespace EquipSubType

// Gem types (`type` of an `equip_stone_cfg` row) that only sacred weapons take.
namespace GemType {
inline constexpr int64_t SacredAttack = 10; // provisional
inline constexpr int64_t SacredDefend = 11; // provisional
} // namespace GemType

// Where an item's cell sits, for its tips.
namespace SourceType {
inline constexpr int Bag = 1;    // provisional
inline constexpr int Figure = 2; // provisional
// Another player's item, seen from a chat link.
inline constexpr int Chat = 3; // provisional
inline constexpr std::array kAll{Bag, Figure, Chat};
} // namespace SourceType

// What opens an item cell's tips.
namespace GridTipsTriggerType {
inline constexpr int Click = 1;     // provisional
inline constexpr int LongTouch = 2; // provisional
inline constexpr std::array kAll{Click, LongTouch};
} // namespace GridTipsTriggerType

template <class T, size_t N>
consteval bool allDistinct(const std::array<T, N>& values) {
    for (size_t i = 0; i < N; ++i) {
        for (size_t j = i + 1; j < N; ++j) {
            if (values[i] == values[j]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(allDistinct(PropsType::kAll), "two item kinds share a number");
static_assert(allDistinct(NormalSubType::kAll), "two item sub-kinds share a number");
static_assert(allDistinct(FigureSubType::kAll), "two appearance sub-kinds share a number");
static_assert(allDistinct(PropsTid::kAll), "two named templates share an id");
static_assert(allDistinct(BagType::kAll), "two stores share a bag type");
static_assert(allDistinct(EquipSubType::kAll), "two slots share a number");
static_assert(allDistinct(SourceType::kAll), "two sources share a number");
static_assert(allDistinct(GridTipsTriggerType::kAll), "two triggers share a number");
// The worn-equipment stores of the levels 0 to 6 stay clear of the bag and the warehouse.
static_assert(BagType::BAG_TYPE_FIGURE > BagType::BAG_TYPE_WAREHOUSE);

// The worn-equipment store of a rebirth level, and back.
constexpr int getEquipBagTypeByZsLv(int level) { return BagType::BAG_TYPE_FIGURE + level; }
constexpr int getZsLvByEquipBagType(int bagType) { return bagType - BagType::BAG_TYPE_FIGURE; }
// The store is one of the worn-equipment sets (rebirth levels 0 to 6).
constexpr bool checkBagTypeIsEquip(int bagType) {
    return bagType >= getEquipBagTypeByZsLv(0) && bagType <= getEquipBagTypeByZsLv(6);
}

// The kind tests every caller shares, by an item's type and sub-type.
constexpr bool isTaskProps(int64_t type) { return type == PropsType::Task; }
constexpr bool isNormalProps(int64_t type) { return type == PropsType::Normal; }
constexpr bool isFigureProps(int64_t type) { return type == PropsType::Figure; }
constexpr bool isRoleEquip(int64_t type) { return type == PropsType::RoleEquip; }
constexpr bool isPetEquip(int64_t type) { return type == PropsType::PetEquip; }
constexpr bool isNormalOf(int64_t type, int64_t subType, int64_t wanted) {
    return type == PropsType::Normal && subType == wanted;
}
// Role equipment of an armour slot (clothes to shoes).
constexpr bool isArmorEquip(int64_t type, int64_t subType) {
    return type == PropsType::RoleEquip && subType >= EquipSubType::Clothes && subType <= EquipSubType::Shoes;
}
constexpr bool isGem(int64_t type, int64_t subType) { return isNormalOf(type, subType, NormalSubType::Gem); }
constexpr bool isFigureMaterial(int64_t type, int64_t subType) {
    return isNormalOf(type, subType, NormalSubType::FigureMaterial);
}
constexpr bool isRightWeaponActiveItem(int64_t type, int64_t subType) {
    return type == PropsType::Figure && subType == FigureSubType::RightWeaponActive;
}
constexpr bool isLeftWeaponActiveItem(int64_t type, int64_t subType) {
    return type == PropsType::Figure && subType == FigureSubType::LeftWeaponActive;
}
// A gift pack (a treasure box, or a pack of optional gifts): its `sub_subtype` is its gift id.
constexpr bool isGiftBag(int64_t type, int64_t subType) {
    return isNormalOf(type, subType, NormalSubType::TreasureBox) ||
           isNormalOf(type, subType, NormalSubType::OptionalGift);
}

// The name of equipment of a quality ("orange equipment"); empty for no known quality.
std::string getEquipChineseNameByColor(int64_t colour);

} // namespace PropsConst
