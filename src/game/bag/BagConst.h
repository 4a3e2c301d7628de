#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/base/view/TabEntry.h"
#include "game/props/PropsConst.h"

// The bag's constants: sizes, the bag window's tabs, the filters of its lists and their labels.
namespace BagConst {

// The largest bag capacity, the cells of one page and of one row.
inline constexpr int BAG_MAX_COUNT = 200;
inline constexpr int BAG_PRE_PAGE_COUNT = 35;
inline constexpr int BAG_PRE_ROW = 5;

// Item kinds kept out of the items filter.
inline constexpr std::array NotInPropsTypeList{PropsConst::PropsType::RoleEquip, PropsConst::PropsType::Task};

namespace detail {
inline TabEntry tab(int64_t type, std::string viewName, std::optional<std::string> tabAudio = std::nullopt) {
    TabEntry e;
    e.type = type;
    e.viewName = std::move(viewName);
    e.tabAudio = std::move(tabAudio);
    return e;
}
} // namespace detail

// The right-hand tabs of the bag window.
namespace RightTabType {
inline const TabEntry Main = detail::tab(1, "BagMainTab");
inline const TabEntry Warehouse = detail::tab(2, "BagWarehouseTab", "ui_cangku");
inline const TabEntry Figure = detail::tab(3, "RoleInfoFigureTab");
} // namespace RightTabType

// The filters of the bag's and the warehouse's lists.
namespace ViewTabType {
inline constexpr int All = 1;
inline constexpr int Props = 2;    // ordinary items
inline constexpr int Equip = 3;    // role equipment
inline constexpr int PetEquip = 4; // pet equipment, which lives outside the bag
inline constexpr int Task = 5;     // task items
} // namespace ViewTabType

// The window's tabs in the order Main, Warehouse, Figure.
const std::vector<TabEntry>& getRightTabShowList();
// The label of a filter; empty for any other value.
std::string getTabStrByType(int filter);
const std::vector<int>& getBagTabList();
const std::vector<int>& getWareHouseTabList();
// The function id that unlocks a window tab; none for a tab always shown.
std::optional<int64_t> getModuleOpenIdByType(int64_t windowTab);

} // namespace BagConst
