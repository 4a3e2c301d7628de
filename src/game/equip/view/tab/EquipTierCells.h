#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/ScrollView.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/model/EquipConst.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"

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

// One of the ten cells: its position and the worn piece shown.
struct Cell {
    std::shared_ptr<engine::Widget> ui;
    int pos = 0;
    std::shared_ptr<const PropsVo> item;
    PropsGrid::CellRef grid;
};

inline constexpr const char* kGreyColor = "#858585";

// Shows the piece of the tier worn at the cell's position — its pooled item cell (taps go
// to the cell) and its name in its colour — or, with none, the empty marker and the text on
// the state line in grey. Answers whether a piece is worn there.
inline bool drawWorn(Cell& cell, std::optional<int> zs, const char* emptyMarker, double gridScale,
                     int64_t noItemText) {
    cell.item = zs ? AppContext::current().modules().get<RoleEquipManager>().getEquipByPos(*zs, cell.pos) : nullptr;
    auto name = cell.ui->seek<engine::Label>("labName");
    if (!cell.item) {
        cell.grid.giveBack();
        cell.ui->seekByName(emptyMarker)->setVisible(true);
        name->setVisible(false);
        auto state = cell.ui->seek<engine::Label>("labState");
        state->setText(LanguageUtil::getLanguage(noItemText));
        Color::setLabelColor(*state, kGreyColor);
        return false;
    }
    cell.ui->seekByName(emptyMarker)->setVisible(false);
    bool fresh = false;
    PropsGrid& grid = cell.grid.take(AppContext::current(), cell.ui->seekByName("itemCon"), fresh);
    if (fresh) {
        grid.setScale(gridScale);
        grid.getUI()->setTouchEnabled(false);
        grid.getIconArea()->setTouchEnabled(false);
    }
    grid.setDataByPropsVo(cell.item, std::nullopt);
    name->setVisible(true);
    name->setText(std::string(cell.item->getName()));
    Color::setLabelColor(*name, cell.item->getColorStrForLabel());
    return true;
}

// The re-rolling tabs' list cell: the piece of the tier worn at the position in the active
// area — its pooled item cell, not touchable and drawn above the cell, and its name — or,
// with none, the empty area and no red point. Answers whether a piece is worn there.
inline bool drawSlot(const std::shared_ptr<engine::Widget>& ui, int zs, int pos, std::shared_ptr<const PropsVo>& item,
                     PropsGrid::CellRef& grid, double gridScale, int order) {
    AppContext& ctx = AppContext::current();
    item = ctx.modules().get<RoleEquipManager>().getEquipByPos(zs, pos);
    auto noArea = ui->seekByName("noArea");
    auto activeArea = ui->seekByName("activeArea");
    noArea->setVisible(!item);
    activeArea->setVisible(item != nullptr);
    if (!item) {
        grid.giveBack();
        ThingTipIcon::hide(ui);
        return false;
    }
    bool fresh = false;
    PropsGrid& cell = grid.take(ctx, activeArea->seekByName("itemCon"), fresh);
    if (fresh) {
        cell.setScale(gridScale);
        cell.getUI()->setTouchEnabled(false);
        cell.getIconArea()->setTouchEnabled(false);
        cell.setOrder(order);
    }
    cell.setDataByPropsVo(item, std::nullopt);
    activeArea->seek<engine::Label>("labName")->setText(std::string(item->getName()));
    return true;
}

// The role's detail record of a piece it wears; null without a piece or a record.
inline const EquipDataVo* wornRecord(const PropsVo* item) {
    if (!item) {
        return nullptr;
    }
    AppContext& ctx = AppContext::current();
    const int64_t role = ctx.modules().get<RoleManager>().getRoleBaseVo().getID();
    return ctx.modules().get<EquipDataManager>().getEquipData(role, item->getId(), PropsConst::SourceType::Figure);
}

// A detail record of a piece the role itself wears, not one of another player's or the bag's.
inline bool isRoleWornDetail(const EquipDataVo& vo) {
    return AppContext::current().modules().get<RoleManager>().checkIsRole(vo.getOwnerId()) &&
           vo.getSource() == PropsConst::SourceType::Figure;
}

// The first cell holding a piece, else the first.
inline size_t firstWorn(const std::array<Cell, kCount>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].item) {
            return i;
        }
    }
    return 0;
}

// Scrolls the list just enough for the child to be wholly in view, at once or gliding there.
inline void scrollIntoView(engine::ScrollView& list, const engine::Widget& child, bool animated = false) {
    const double top = child.getPosition().y;
    const double bottom = top + child.getSize().height;
    engine::Vector2 offset = list.getScrollOffset();
    if (top < offset.y) {
        offset.y = top;
    } else if (bottom > offset.y + list.getSize().height) {
        offset.y = bottom - list.getSize().height;
    }
    if (animated && offset == list.getScrollOffset()) {
        return;
    }
    list.scrollTo(offset, animated);
}

} // namespace EquipTierCells
