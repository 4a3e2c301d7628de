#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <memory>
#include <string>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/common/ThingTipIcon.h"

#include "game/tip/TipsConst.h"

class SkillBaseVo;
class View;
class WeaponSkillBaseVo;

namespace engine {
class GridView;
class Label;
class Widget;
} // namespace engine

// Small drawing steps the figure windows share.
namespace FigureViewKit {

// The icon and the label side by side, centred together in their container.
void centreWithIcon(engine::Widget& con, engine::Widget& icon, engine::Label& label);

// Binds the click of a grid cell once, however often the grid reuses it: the handler gets the
// cell's "index" parameter at the time of the click.
void bindCellClickOnce(View& view, std::vector<std::weak_ptr<engine::Widget>>& bound,
                       const std::shared_ptr<engine::Widget>& cell, std::function<void(int64_t)> onClick);

// A red point on the widget, with the text when given; none when off.
void setBadge(const std::shared_ptr<engine::Widget>& w, bool on, const BadgeValue& text = {});

// The overview's attribute grid: one row of that height per entry, each with its name
// (`attTypeLab`) and value (`attValLab`).
void fillAttRows(engine::GridView& gv, const std::vector<KeyValueVo>& list, double rowH);

// A weapon skill's description at a level; empty without one.
std::string weaponSkillDec(const WeaponSkillBaseVo* record, int64_t lv);

// A divine weapon's passive-skill tip at a star: the skill's name and icon, the passive type
// text and the descriptions at 1, star, star + 1 and the star max; the caller adds its own
// level-up and activation lines.
TipsConst::GrowSkillTipsData weaponSkillTips(int64_t skillId, int64_t star, int64_t starMax, const SkillBaseVo* skill,
                                             const WeaponSkillBaseVo* record);

} // namespace FigureViewKit
