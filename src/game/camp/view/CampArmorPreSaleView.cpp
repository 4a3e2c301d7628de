/*
 * Fills a grid with CampManager's pre-sale armour list and puts the featured piece's name on a
 * button. configUI connects the grid's enter and leave notices before active sets the count and
 * reloads the data, so the rows can be drawn from those notices. onItemEnter looks its entry up by
 * index at that moment, which means the count and the list have to agree. The two buttons close
 * the view and open another module.
 */
#include "game/camp/view/CampArmorPreSaleView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampManager.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

namespace {

// Language ids. kLevText is given the required faction level, kShortText the number of levels
// still missing, and kAdvText is followed by the featured armour's name.
constexpr int64_t kAdvText = 70132;
constexpr int64_t kLevText = 70133;
constexpr int64_t kShortText = 70131;
constexpr int64_t kHaveText = 70130;
constexpr int64_t kNotHaveText = 70236;

} // namespace

void CampArmorPreSaleView::configUI() {
    auto templ = getWidget("wtTemplate");
    templ->setVisible(false);
    mGvList = getWidget<engine::GridView>("gvList");
    mGvList->setItemModel(templ);
    // Rows are drawn on the grid's own notice, which must not be dropped while input is off.
    mEnter =
        mGvList->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
    mLeave =
        mGvList->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e); });
}

void CampArmorPreSaleView::active(const ViewArgs& args) {
    View::active(args);
    const CampManager& camp = app().modules().get<CampManager>();
    // The count is read again at each activation and must be set before the reload. Without a
    // featured entry, or with a part the armour manager doesn't know, the button shows its text
    // with no name.
    mGvList->setItemCount(camp.getCampArmorPreSaleList().size());
    mGvList->reloadData();
    std::string name;
    if (const CampArmorPreSaleVo* show = camp.getShowArmorVo()) {
        const auto* base = app().modules().get<GrowArmorManager>().getBaseVoByParts(
            static_cast<GrowArmorManager::PartType>(show->getPartyId()));
        name = base ? std::string(base->getName()) : std::string();
    }
    getWidget("btnAdv")->seek<engine::Label>("lab1")->setText(LanguageUtil::getLanguage(kAdvText) + name);
}

void CampArmorPreSaleView::onItemEnter(const engine::WidgetEvent& e) {
    const auto& list = app().modules().get<CampManager>().getCampArmorPreSaleList();
    // An index outside the current list or a notice without a widget is ignored, which also keeps
    // the cast to size_t from wrapping a negative index.
    if (e.index < 0 || static_cast<size_t>(e.index) >= list.size() || !e.item) {
        return;
    }
    const CampArmorPreSaleVo& vo = list[static_cast<size_t>(e.index)];
    const engine::Widget::Ptr& row = e.item;
    row->setVisible(true);
    const engine::Widget::Ptr cellSlot = row->seekByName("wtItem");
    // Has to be asked before getItem, after which the slot holds a cell. Scale and number label
    // are then set only once per cell.
    const bool fresh = PropsGrid::findItem(*cellSlot) == nullptr;
    PropsGrid& cell = PropsGrid::getItem(cellSlot);
    if (fresh) {
        cell.setScale(0.9);
        cell.setIsShowNumLabel(false);
    }
    const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(vo.getItemId());
    // An unknown template still gives the cell a bare item and the row an empty name, so a reused
    // row doesn't keep the name of its former entry.
    auto item = std::make_shared<PropsVo>();
    if (base) {
        item->setBaseData(*base);
    }
    cell.setDataByPropsVo(item, std::nullopt);
    row->seek<engine::Label>("labName")->setText(base ? std::string(base->getName()) : std::string());
    row->seek<engine::RichLabel>("richDesc")->setText(std::string(vo.getDesc()));

    const auto richLev = row->seek<engine::RichLabel>("richLev");
    const auto state = row->seek<engine::Label>("labState");
    // A special text replaces both the level requirement and the state, so the level and ownership
    // checks are skipped.
    if (vo.getSpecialPartyLandId() > 0) {
        richLev->setText(LanguageUtil::getLanguage(vo.getSpecialPartyLandId()));
        state->setVisible(false);
        return;
    }
    richLev->setText(LanguageUtil::getLanguage(kLevText, vo.getCampLev()));
    // A reused row may have had its state hidden by the branch above.
    state->setVisible(true);
    const CampInfoVo* info = app().modules().get<CampManager>().getCampInfoVo();
    // Without faction info the level counts as 0, so a requirement of 5 shows 5 levels missing; at
    // level 3 it shows 2.
    const int64_t own = info ? info->getLevel() : 0;
    const auto& armour = app().modules().get<GrowArmorManager>();
    const auto part = static_cast<GrowArmorManager::PartType>(vo.getPartyId());
    // The level is checked first, so a part the player already has still shows the shortage when
    // the faction is below the requirement. Owning the part and being able to activate it share
    // one text.
    if (own < vo.getCampLev()) {
        state->setText(LanguageUtil::getLanguage(kShortText, vo.getCampLev() - own));
        Color::setLabelColor(*state, "#ff3636");
    } else if (armour.getArmorVoByParts(part) || armour.getIsCanActiveByParts(part)) {
        state->setText(LanguageUtil::getLanguage(kHaveText));
        Color::setLabelColor(*state, "#51fdff");
    } else {
        state->setText(LanguageUtil::getLanguage(kNotHaveText));
        Color::setLabelColor(*state, "#74fd55");
    }
}

void CampArmorPreSaleView::onItemLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // findItem, unlike getItem, may give null, so a row that has no cell is simply left alone.
    if (PropsGrid* cell = PropsGrid::findItem(*e.item->seekByName("wtItem"))) {
        cell->cache();
    }
}

bool CampArmorPreSaleView::deactive() { return View::deactive(); }

// Only the buttons are bound here; the grid's notices are connected in configUI and don't depend
// on this step.
void CampArmorPreSaleView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampArmorPreSaleView::onAdvClick>(getWidget("btnAdv"), engine::WidgetEvents::Clicked);
    bindEvent<&CampArmorPreSaleView::onGoClick>(getWidget("btnGo"), engine::WidgetEvents::Clicked);
}

void CampArmorPreSaleView::onAdvClick() {
    // The view is closed before the link is followed, here and in onGoClick.
    close();
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::GrowArmor);
}

void CampArmorPreSaleView::onGoClick() {
    close();
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::CampScoreShop);
}
