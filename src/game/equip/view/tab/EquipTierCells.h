#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/ScrollView.h"
#include "game/equip/model/EquipConst.h"
#include "game/props/PropsGrid.h"
#include "game/role/model/RoleManager.h"

// What the build window's tier pages share: the ten positions in list order, the tier and
// position pictures, the role's tier as far as the pages go, pooled item cells and scrolling
// a list to a row.
namespace EquipTierCells {

inline constexpr size_t kCount = 10;

constexpr std::array<int, kCount> positions() {
    std::array<int, kCount> out{};
    size_t i = 0;
    for (int p : EquipConst::getWeaponTypeList()) {
        out[i++] = p;
    }
    for (int p : EquipConst::getArmorTypeList()) {
        out[i++] = p;
    }
    for (int p : EquipConst::getJewelryTypeList()) {
        out[i++] = p;
    }
    return out;
}

inline std::string posPicture(int pos) { return "common2.EquipTypeIcon" + std::to_string(pos) + "_2.png"; }
inline std::string zsPicture(int zs, bool selected) {
    return "common2.ZsIcon" + std::to_string(zs) + (selected ? "_1.png" : ".png");
}

inline int cappedRoleZs() {
    const int64_t lv = AppContext::current().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    return int(std::clamp<int64_t>(lv, 0, EquipConst::MAX_ZHUANSHENG_LV));
}

// Scrolls the list just enough for the child to be wholly in view.
inline void scrollIntoView(engine::ScrollView& list, const engine::Widget& child) {
    const double top = child.getPosition().y;
    const double bottom = top + child.getSize().height;
    engine::Vector2 offset = list.getScrollOffset();
    if (top < offset.y) {
        offset.y = top;
    } else if (bottom > offset.y + list.getSize().height) {
        offset.y = bottom - list.getSize().height;
    }
    list.setScrollOffset(offset);
}

} // namespace EquipTierCells
