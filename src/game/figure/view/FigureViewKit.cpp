/*
 * Helpers that write to widgets handed in by a view or build text from skill records. They keep no
 * state: what must outlast a call, such as the list of bound cells, belongs to the caller. The
 * skill tip is built on the per-level description lookup, where a missing record or level turns
 * into an empty string.
 */
#include "game/figure/view/FigureViewKit.h"

#include <algorithm>

#include "core/framework/View.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "engine/ui/Widget.h"
#include "game/figure/model/vo/WeaponSkillBaseVo.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"

namespace FigureViewKit {

namespace {
constexpr double kIconGap = 8;
} // namespace

void bindCellClickOnce(View& view, std::vector<std::weak_ptr<engine::Widget>>& bound,
                       const std::shared_ptr<engine::Widget>& cell, std::function<void(int64_t)> onClick) {
    // The list holds weak pointers, so it keeps no cell alive; an expired entry locks to null and
    // cannot match, since a null cell has already been turned away here.
    if (!cell || std::any_of(bound.begin(), bound.end(),
                             [&](const std::weak_ptr<engine::Widget>& c) { return c.lock() == cell; })) {
        return;
    }
    bound.push_back(cell);
    std::weak_ptr<engine::Widget> weak = cell;
    view.bindEvent(cell, engine::WidgetEvents::Clicked, [weak, onClick = std::move(onClick)](const engine::WidgetEvent&) {
        if (auto held = weak.lock()) {
            onClick(held->getParamInt("index"));
        }
    });
}

void setBadge(const std::shared_ptr<engine::Widget>& w, bool on, const BadgeValue& text) {
    if (!w) {
        return;
    }
    if (on) {
        ThingTipIcon::show(w, 0, 0, text);
    } else {
        ThingTipIcon::hide(w);
    }
}

void fillAttRows(engine::GridView& gv, const std::vector<KeyValueVo>& list, double rowH) {
    gv.setItemCount(list.size());
    // The height follows the list, e.g. 3 entries at 30 give 90. Below, only the indices the grid
    // reports as visible are filled.
    gv.setSize({gv.getSize().width, double(list.size()) * rowH});
    gv.reloadData();
    for (size_t i : gv.getVisibleIndices()) {
        auto row = gv.getCell(i);
        if (!row || i >= list.size()) {
            continue;
        }
        if (auto name = row->seek<engine::Label>("attTypeLab")) {
            name->setText(AttConst::getAttStr(list[i].getKey()));
        }
        if (auto value = row->seek<engine::Label>("attValLab")) {
            value->setText(AttConst::autoConvertAttValueStr(list[i].getKey(), double(list[i].getValue())));
        }
    }
}

void centreWithIcon(engine::Widget& con, engine::Widget& icon, engine::Label& label) {
    const double iconWidth = icon.getSize().width;
    const double total = iconWidth + kIconGap + label.getContentSize().width;
    // With a container 200 wide, an icon of 40 and a text of 100, total is 148, so the icon goes
    // to 26 and the label to 74. A pair wider than the container starts at 0. The label needs its
    // final text before the call, as its content width is measured here.
    const double left = std::max(0.0, (con.getSize().width - total) / 2);
    icon.setPosition(left, icon.getPositionY());
    label.setPosition(left + iconWidth + kIconGap, label.getPositionY());
}

namespace {
constexpr int64_t kPassiveText = 3256;
} // namespace

std::string weaponSkillDec(const WeaponSkillBaseVo* record, int64_t lv) {
    const auto dec = record ? record->getDecByLv(lv) : std::nullopt;
    return dec ? std::string(*dec) : std::string();
}

TipsConst::GrowSkillTipsData weaponSkillTips(int64_t skillId, int64_t star, int64_t starMax, const SkillBaseVo* skill,
                                             const WeaponSkillBaseVo* record) {
    TipsConst::GrowSkillTipsData d;
    d.skillId = skillId;
    d.level = star;
    d.maxLevel = starMax;
    d.typeStr = LanguageUtil::getLanguage(kPassiveText);
    d.name = skill ? skill->getName() : std::string();
    d.iconUrl = skill ? URLManager::getSkillIconByURL(skill->getIcon()) : std::string();
    d.oneDec = weaponSkillDec(record, 1);
    d.curDec = weaponSkillDec(record, star);
    // A star without a description gives an empty text, so at the top star this one is empty if
    // the record ends there.
    d.nextDec = weaponSkillDec(record, star + 1);
    d.maxDec = weaponSkillDec(record, starMax);
    return d;
}

} // namespace FigureViewKit
