/*
 * Draws the cost, the lock conditions and the attribute totals into widgets that the calling page
 * owns, and finds their parts by fixed names in the layout. It keeps no state of its own. A page
 * calls setUpAttrGrid once and holds on to the returned connection; openAttrPanel then sets the
 * item count and reloads the grid, and the connected handler fills the items from the page's list.
 */
#include "game/camp/view/study/CampStudyPage.h"

#include <algorithm>
#include <cstdio>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr int64_t kCampMetText = 70358;
constexpr int64_t kCampShortText = 70095;
constexpr int64_t kSkillMetText = 70359;
constexpr int64_t kSkillShortText = 70094;
// The height of one line, used both for the spacing and for centring the block.
constexpr double kLockLine = 27;
constexpr size_t kLockLines = 4;

} // namespace

namespace CampStudyPage {

std::string costText(int64_t count, int64_t cost) {
    // The markup takes 59 characters and two 64-bit numbers at most 20 each, so 160 leaves ample
    // room. A count of 3 against a cost of 5 gives a red 3 followed by a white "/5".
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  count >= cost ? "<font color='#74fd54'>%lld</font><font color='#ffffff'>/%lld</font>"
                                : "<font color='#f85d5d'>%lld</font><font color='#ffffff'>/%lld</font>",
                  static_cast<long long>(count), static_cast<long long>(cost));
    return buf;
}

void showCostItem(const engine::Widget::Ptr& slot, int64_t itemTid) {
    // Asked before getItem, which makes the missing cell; afterwards a new cell could not be told
    // from an old one.
    const bool fresh = PropsGrid::findItem(*slot) == nullptr;
    PropsGrid& cell = PropsGrid::getItem(slot);
    if (fresh) {
        cell.setIsShowNumLabel(false);
    }
    auto item = std::make_shared<PropsVo>();
    // For an unknown item id the cell is still set, with a blank PropsVo, so the item shown before
    // does not stay.
    if (const PropsBaseVo* base = AppContext::current().modules().get<PropsManager>().getPropsBaseVoByTid(itemTid)) {
        item->setBaseData(*base);
    }
    cell.setDataByPropsVo(item, std::nullopt);
}

void releaseCostItem(const engine::Widget::Ptr& slot) {
    // Found through its slot: a cell whose pool is gone is not touched.
    if (PropsGrid* cell = PropsGrid::findItem(*slot)) {
        cell->cache();
    }
}

void fillLock(const engine::Widget::Ptr& panel, int64_t needCampLv, int64_t campLevel,
              const std::vector<LockLine>& prerequisites, size_t centredLines) {
    panel->seek<engine::Label>("labTarget1")
        ->setText(LanguageUtil::getLanguage(campLevel >= needCampLv ? kCampMetText : kCampShortText, needCampLv));
    for (size_t line = 2; line <= kLockLines; ++line) {
        const auto text = panel->seekByName("labTarget" + std::to_string(line));
        const auto icon = panel->seekByName("iconTarget" + std::to_string(line));
        const bool listed = line - 2 < prerequisites.size();
        text->setVisible(listed);
        icon->setVisible(listed);
        if (listed) {
            const LockLine& p = prerequisites[line - 2];
            std::dynamic_pointer_cast<engine::Label>(text)->setText(
                LanguageUtil::getLanguage(p.met ? kSkillMetText : kSkillShortText, p.name, p.level));
        }
    }
    // Gives the middle of the first line. In a panel 200 high with 3 lines it is (200 - 81) / 2 +
    // 13.5 = 73, so the lines sit at 73, 100 and 127, around the panel's middle.
    const double top = (panel->getSize().height - kLockLine * static_cast<double>(centredLines)) / 2 + kLockLine / 2;
    // Capped at the four lines that have widgets, so a larger count can't seek a name that isn't
    // there.
    for (size_t line = 1; line <= std::min(centredLines, kLockLines); ++line) {
        const double y = top + kLockLine * static_cast<double>(line - 1);
        const auto text = panel->seekByName("labTarget" + std::to_string(line));
        text->setPosition(text->getPosition().x, y);
        const auto icon = panel->seekByName("iconTarget" + std::to_string(line));
        icon->setPosition(icon->getPosition().x, y + 1);
    }
}

engine::ScopedConnection setUpAttrGrid(View& page, std::function<const std::vector<KeyValueVo>&()> list) {
    const auto templ = page.getWidget("attrTemplete");
    templ->setVisible(false);
    auto grid = page.getWidget<engine::GridView>("gvAttr");
    grid->setItemModel(templ);
    // Grid items are drawn on the grid's own notice, which must not be dropped while input is off.
    return grid->connect(engine::WidgetEvents::ItemEnter, [list = std::move(list)](const engine::WidgetEvent& e) {
        // The list is fetched anew for each notice, so the grid shows the values of that moment
        // and not those from setup.
        const auto& entries = list();
        if (e.index < 0 || static_cast<size_t>(e.index) >= entries.size() || !e.item) {
            return;
        }
        const KeyValueVo& kv = entries[static_cast<size_t>(e.index)];
        e.item->setVisible(true);
        e.item->seek<engine::Label>("labItemName")->setText(AttConst::getAttStr(kv.getKey()));
        e.item->seek<engine::Label>("labAttrValue")
            ->setText(AttConst::autoConvertAttValueStr(kv.getKey(), static_cast<double>(kv.getValue())));
    });
}

void closeAttrPanel(View& page) {
    page.getWidget("wtAttr")->setVisible(false);
    page.getWidget("wtHidden")->setVisible(false);
}

void openAttrPanel(View& page, size_t entries) {
    page.getWidget("wtAttr")->setVisible(true);
    page.getWidget("wtHidden")->setVisible(true);
    page.getWidget("wtNoneAtt")->setVisible(entries == 0);
    auto grid = page.getWidget<engine::GridView>("gvAttr");
    grid->setVisible(entries != 0);
    // The count goes first, so the reload asks for the right number of items. The reload also
    // refreshes values when the count has not changed.
    grid->setItemCount(entries);
    grid->reloadData();
}

} // namespace CampStudyPage
