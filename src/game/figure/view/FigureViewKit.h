#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/tip/TipsConst.h"

class SkillBaseVo;
class WeaponSkillBaseVo;

namespace engine {
class Label;
class Widget;
} // namespace engine

// Small drawing steps the figure windows share.
namespace FigureViewKit {

// The icon and the label side by side, centred together in their container.
void centreWithIcon(engine::Widget& con, engine::Widget& icon, engine::Label& label);

// A weapon skill's description at a level; empty without one.
std::string weaponSkillDec(const WeaponSkillBaseVo* record, int64_t lv);

// A divine weapon's passive-skill tip at a star: the skill's name and icon, the passive type
// text and the descriptions at 1, star, star + 1 and the star max; the caller adds its own
// level-up and activation lines.
TipsConst::GrowSkillTipsData weaponSkillTips(int64_t skillId, int64_t star, int64_t starMax, const SkillBaseVo* skill,
                                             const WeaponSkillBaseVo* record);

} // namespace FigureViewKit
