/*
 * Supplies the tests of the bag window with their data and a few shared actions. One function
 * writes small Lua config tables and effect files as strings and returns them as fixture options,
 * from which a test starts its client. The tables lean on each other: an item's sub_subtype names
 * a row of the gift table, and its tid names a row of the equipment table. The other helpers act
 * on a running client: they build bag records, load them, place the guide and find item cells in a
 * grid.
 */
#include "BagViewSupport.h"

#include <string>

#include "game/bag/model/BagManager.h"
#include "core/utils/ItemQuality.h"
#include "engine/ui/GridView.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"

namespace bagview {
namespace {

// Writes one row of the item table. The sort key and icon come from the tid, so tid 7 gets sort
// 1007 and icon {7}. The access text is pasted between braces as it stands: "" gives an empty list
// and "107" a list of one. The name is not escaped, so it must hold no quote or backslash.
std::string itemRow(int64_t tid, const std::string& name, int64_t type, int64_t subSub, int64_t color,
                    const std::string& access = "", int64_t subtype = 1) {
    return "    [" + std::to_string(tid) + "] = { name = \"" + name + "\", type = " + std::to_string(type) +
           ", subtype = " + std::to_string(subtype) + ", sub_subtype = " + std::to_string(subSub) +
           ", sort = " + std::to_string(1000 + tid) +
           ", job = 0, min_level = 1, max_num = 999, is_batch = 0, default_color = " + std::to_string(color) +
           ", icon = {" + std::to_string(tid % 100000) + "}, uicode = 0, bag_fastuse = 0, access = {" + access +
           "} },\n";
}

std::string award(int64_t tid, int64_t num) {
    return "{ tid = " + std::to_string(tid) + ", num = " + std::to_string(num) +
           ", bind = 0, sex = 0, job = 0, deadline = 0 }";
}

} // namespace

FixtureOptions options() {
    using namespace PropsConst;
    std::string items = "local item_data = {\n";
    items += itemRow(kPotion, "药水", PropsType::Normal, 0, 2);
    items += itemRow(kScroll, "卷轴", PropsType::Normal, 0, 3);
    // Written out by hand because itemRow fixes min_level at 1 and is_batch at 0 and has no
    // itemdes. The sort of 1009 keeps to the same 1000 + tid rule.
    items += "    [" + std::to_string(kElixir) + "] = { name = \"灵药\", type = " + std::to_string(PropsType::Normal) +
             ", subtype = 1, sub_subtype = 0, sort = 1009, job = 0, min_level = 30, max_num = 999, is_batch = 1, "
             "default_color = 3, icon = {9}, uicode = 0, bag_fastuse = 0, itemdes = \"恢复生命\", access = {107} },\n";
    // The fourth argument, 50 here and 51 below, must match a key in the gift table further down.
    items += itemRow(kSimplePack, "自选礼包", PropsType::Normal, 50, 4);
    items += itemRow(kThreePack, "三选礼包", PropsType::Normal, 51, 5);
    items += itemRow(kTreasurePack, "宝箱", PropsType::Normal, 50, 4, "", NormalSubType::TreasureBox);
    // A sub_subtype of 0 has no gift row, which is what sets this box apart from the one above.
    items += itemRow(kEmptyBox, "空宝箱", PropsType::Normal, 0, 3, "", NormalSubType::TreasureBox);
    // Carries the same 50 as the packs, but under the Gem subtype, so code that looks up a gift by
    // number alone would wrongly find one.
    items += itemRow(kLevelFiftyGem, "宝石", PropsType::Normal, 50, 4, "", NormalSubType::Gem);
    items += itemRow(PropsTid::TavrinCoin, "塔林币", PropsType::Normal, 0, 5);
    items += itemRow(PropsTid::TavrinCoinGem, "塔林宝石", PropsType::Normal, 0, 5, "107");
    items += itemRow(kSword, "长剑", PropsType::RoleEquip, 0, ItemQuality::ORANGE, "", EquipSubType::Weapon);
    items += itemRow(kClothes, "战袍", PropsType::RoleEquip, 0, ItemQuality::ORANGE, "", EquipSubType::Clothes);
    items += itemRow(kRing, "戒指", PropsType::RoleEquip, 0, ItemQuality::WHITE, "", EquipSubType::Ring);
    items += itemRow(kPetCollar, "项圈", PropsType::PetEquip, 0, 2);
    items += "}\nreturn item_data\n";
    // The star count is the one value that differs between rows. 3 and 4 lie on either side of the
    // point where a slot stops drawing single stars.
    auto equipRow = [](int64_t tid, int star) {
        return "    [" + std::to_string(tid) + "] = { star = " + std::to_string(star) +
               ", list = {}, equip_att = 100, zhuansheng = 0, demons_devour = 0, suit = 0, type = 0 },\n";
    };
    const std::string equips = "local equip_attr_cfg = {\n" + equipRow(kSword, 3) + equipRow(kClothes, 4) +
                               equipRow(kRing, 1) + "}\nreturn equip_attr_cfg\n";
    // Gift 50 allows one pick out of two awards. Gift 51 allows three out of four, so a choice
    // remains even at the limit.
    const std::string gifts =
        "local gift_data = {\n    [50] = { rand_num = 1, fix_award = {}, rand_list = {}, select_list2 = { " +
        award(kPotion, 1) + ", " + award(kScroll, 2) + " }, open_term = 0, is_expend = 1 },\n" +
        "    [51] = { rand_num = 3, fix_award = {}, rand_list = {}, select_list2 = { " + award(kPotion, 1) + ", " +
        award(kScroll, 1) + ", " + award(PropsTid::TavrinCoin, 10) + ", " + award(PropsTid::TavrinCoinGem, 1) +
        " }, open_term = 0, is_expend = 1 },\n}\nreturn gift_data\n";
    const std::string language = R"(
local language = {
    [2959] = { show = 1, string = "缺少{0}" },
    [10302] = { show = 1, string = "拥有：" },
    [202185] = { show = 1, string = "拥有{0}个" },
    [202186] = { show = 1, string = "可选{0}个" },
    [202187] = { show = 1, string = "可选择{0}个" },
    [202188] = { show = 1, string = "最多选择{0}个" },
    [202189] = { show = 1, string = "已选{0}/{1}" },
    [202190] = { show = 1, string = "已选{0}" },
    [202191] = { show = 1, string = "选择数量不足" },
    [202192] = { show = 1, string = "未选择" },
    [60000] = { show = 1, string = "容量：" },
    [60001] = { show = 1, string = "吞噬未开启" },
    [60002] = { show = 1, string = "整理完成" },
}
return language
)";
    // The two tavrin-coin guides, of four steps each.
    std::string guides = "return {\n";
    // Tests move these guides by step number, up to step 3, so shortening the step lists can break
    // them.
    for (int64_t tid : {GuideConst::GuideType::TavrinCoin, GuideConst::GuideType::TavrinCoin2}) {
        guides += "    [" + std::to_string(tid) +
                  "] = { id = 0, open_mode = 2, guide_step = { { taskword = 1, open_module = 0, item_id = {} }, "
                  "{ taskword = 2, open_module = 0, item_id = {} }, { taskword = 3, open_module = 0, item_id = {} }, "
                  "{ taskword = 4, open_module = 0, item_id = {} } } },\n";
    }
    guides += "}\n";
    FixtureOptions o;
    // The effects last 0.5 seconds, and tests advance the clock by 1.0 to be past their end.
    // Lengthening a duration here means lengthening those waits too.
    o.files = {{"config/item_data.tbl", items},
               {"config/gift_data.tbl", gifts},
               {"config/language.tbl", language},
               {"config/equip_attr_cfg.tbl", equips},
               {"config/guide.tbl", guides},
               {"ui/interface/bag/ui_unlock.effect", R"({"duration": 0.5})"},
               {"ui/interface/bag/ui_wear_weapon.effect", R"({"duration": 0.5})"},
               {"ui/interface/bag/ui_wear_armour.effect", R"({"duration": 0.5})"},
               {"ui/interface/bag/ui_wear_jewel.effect", R"({"duration": 0.5})"}};
    return o;
}

// For worn equipment pos is the slot number; for items lying in the bag the tests leave it at its
// default of 0.
PropsProtocol::pt_bag_props rec(int64_t id, int64_t tid, int64_t count, int pos) {
    PropsProtocol::pt_bag_props r;
    r.set_pos(pos);
    r.set_id(id);
    r.set_tid(tid);
    r.set_count(count);
    return r;
}

// Call it before the window opens to test a tab that finds the step already reached.
void guideAt(ClientFixture& app, int64_t guideTid, int64_t step) {
    GuideManager& guide = app.module<GuideManager>();
    guide.setCurrentGuideTid(guideTid);
    guide.setCurrentGuideStepId(step);
}

// The manager takes the size before the records, the reverse of this helper. An empty list empties
// the bag.
void loadBag(ClientFixture& app, const BagBaseManager::Records& records, int64_t size) {
    app.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, size, records);
}

// Searches only the indices in view, so an item scrolled out is not found. With several cells of
// the same template the first in index order wins. Look the cell up again after a scroll, since
// cells are handed on to other items.
PropsGrid* cellOf(engine::GridView& grid, int64_t tid) {
    for (size_t i : grid.getVisibleIndices()) {
        PropsGrid* cell = grid.getCell(i) ? PropsGrid::findItem(*grid.getCell(i)) : nullptr;
        if (cell && cell->getVo() && cell->getVo()->getTid() == tid) {
            return cell;
        }
    }
    return nullptr;
}

// Compares in screen coordinates, where y grows downwards. With the grid's bottom at 800 and icon
// areas ending at 700, 790 and 880, the last is cut off and skipped, and the one ending at 790 is
// chosen. Null when no cell qualifies.
PropsGrid* lowestCellInView(ClientFixture& app, engine::GridView& grid) {
    const double bottom = grid.convertToScreen({0, grid.getSize().height}).y;
    PropsGrid* lowest = nullptr;
    double lowestY = -1;
    for (size_t i : grid.getVisibleIndices()) {
        PropsGrid* cell = PropsGrid::findItem(*grid.getCell(i));
        const engine::Widget* area = cell ? cell->getIconArea().get() : nullptr;
        if (!area) {
            continue;
        }
        const double cellBottom = area->convertToScreen({0, area->getSize().height}).y;
        const double y = app.centreOf(*area).y;
        // The strict comparison keeps the first cell met among those of equal height in a row.
        if (cellBottom <= bottom && y > lowestY) {
            lowest = cell;
            lowestY = y;
        }
    }
    return lowest;
}

} // namespace bagview
