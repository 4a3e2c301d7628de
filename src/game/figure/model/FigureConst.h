#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/TabDescriptor.h"

// The figure window's constants.
namespace FigureConst {

// The tabs of the figure window. Type 2 is not used; the weapon tab holds both hands.
namespace TabType {
inline constexpr TabDescriptor Wing{1, "WingView"};
inline constexpr TabDescriptor WeaponTab{3, "RightWeaponTab"};
} // namespace TabType

// The names of the wing line's tables.
struct WingCfg {
    std::string_view InfoCfg;
    std::string_view UpgradeCfg;
    std::string_view AdvCfg;
    std::string_view SoulCfg;
    std::string_view SkillUpgradeCfg;
};
inline constexpr WingCfg Wing_Cfg{"wing", "wing_skin_upgrade", "wing_upgrade", "wing_soul", "wing_skill_upgrade"};

// The inner and the outer effect ring of a divine weapon.
namespace WeaponEffConst {
inline constexpr int Inner = 1;
inline constexpr int Outer = 2;
} // namespace WeaponEffConst

// The two hands; a weapon tid's hundreds digit is its hand.
enum class Weapon { Right = 1, Left = 2 };

// The level and the star page, and the comparisons and requests made for them.
inline constexpr int LV_UP = 1;
inline constexpr int STAR_UP = 2;
// Skin kinds.
inline constexpr int ADV_SKIN = 0;
inline constexpr int SPE_SKIN = 1;
inline constexpr int LEGEND_SKIN = 2;
inline constexpr int SOUL_KIND_COUNT = 3;
inline constexpr int SPIRIT_POS_COUNT = 6;
inline constexpr int WING_SKILL_COUNT = 5;
// The levels that are steps of a weapon's level special attribute.
inline constexpr std::array SpeAttLvList{10, 20, 30, 40, 50};

// Keys of the wing line's own red-point table.
enum class RedPoint { Has = 1, Adv, Active, Soul, Skill, Star, SPIRIT };

// A new list each call, in display order: the weapon tab, then the wings.
inline std::array<TabDescriptor, 2> getTypeList() { return {TabType::WeaponTab, TabType::Wing}; }

// The wing tab's table names; none for any other tab (the weapon managers name their own).
const WingCfg* getCfgDataByType(int64_t tabType);
// The function id that unlocks the tab.
std::optional<int64_t> getFunctionIdByType(int64_t tabType);

// A level as its step and the level within the step: 1 to 10 are step 1, 11 step 2 level 1.
struct Step {
    int64_t step = 0;
    int64_t level = 0;
};
Step getStepByLv(int64_t lv);
// "<step><step word><level><level suffix>".
std::string getStepLabByLv(int64_t lv);
// The same with the image font's level suffix.
std::string getImgStepByLv(int64_t lv);

} // namespace FigureConst
