/*
 * Fills the windows shown after a faction boss fight, won or lost. While active, the shared base
 * listens for SUCCESS_COMPLETE and redraws through the subclass's updateView, which works from the
 * last result held by CampBossManager. Both subclasses finish with fillDrops, which sizes and
 * reloads the grid. The awards themselves are put into cells later, as the grid raises ItemEnter,
 * and the cells are given back on ItemLeave.
 */
#include "game/campBoss/view/CampBossResultViews.h"

#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampBossManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

namespace {
using E = CampBossManager::LocalEvent;
} // namespace

// Up to six awards the grid is just as wide as its cells, so 3 awards give 300 and none give 0;
// from 7 on the width stays at 642.
double CampBossResultBase::dropGridWidth(size_t awards) {
    return awards <= kDropNarrowMax ? kDropCellWidth * double(awards) : kDropFullWidth;
}

void CampBossResultBase::active(const ViewArgs& args) {
    DupComplete::active(args);
    // The result may be stored before or after the window opens: the direct call below draws an
    // earlier one, the listener a later one.
    service<CampBossManager>().addEventListener<&CampBossResultBase::updateView>(E::SUCCESS_COMPLETE, this);
    updateView();
}

bool CampBossResultBase::deactive() {
    service<CampBossManager>().removeEventListener<&CampBossResultBase::updateView>(E::SUCCESS_COMPLETE, this);
    // Cells still in the grid are given back while the widget is at hand, before the base shuts
    // the window down.
    AwardCells::releaseAll(getWidget<engine::GridView>("gvDrop").get());
    return DupComplete::deactive();
}

void CampBossResultBase::bindAllEvents() {
    DupComplete::bindAllEvents();
    bindEvent<&CampBossResultBase::onDropEnter>(getWidget("gvDrop"), engine::WidgetEvents::ItemEnter);
    bindEvent<&CampBossResultBase::onDropLeave>(getWidget("gvDrop"), engine::WidgetEvents::ItemLeave);
    bindEvent<&CampBossResultBase::onExit>(getWidget("btnExit"), engine::WidgetEvents::Clicked);
}

void CampBossResultBase::fillDrops() {
    const auto& result = service<CampBossManager>().getRusultInfo();
    const size_t n = result ? result->awardList.size() : 0;
    auto grid = getWidget<engine::GridView>("gvDrop");
    // Cells of the previous fill are released before the count changes, since a second result can
    // arrive while the window is open.
    AwardCells::releaseAll(grid.get());
    grid->setSize({dropGridWidth(n), grid->getSize().height});
    grid->setItemCount(n);
    grid->reloadData();
}

void CampBossResultBase::onDropEnter(const engine::WidgetEvent& e) {
    const auto& result = service<CampBossManager>().getRusultInfo();
    // The result is read again for each entering cell, so the index is checked against the awards
    // held now, not against the count that fillDrops set.
    if (!result || e.index < 0 || size_t(e.index) >= result->awardList.size() || !e.item) {
        return;
    }
    auto item = std::make_shared<PropsVo>();
    item->setPropsMsgData(result->awardList[size_t(e.index)]);
    AwardCells::take(e.item, 1).setDataByPropsVo(std::move(item), std::nullopt);
}

void CampBossResultBase::onDropLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        AwardCells::release(e.item);
    }
}

void CampBossResultBase::onExit() { close(); }

std::optional<int64_t> CampBossSuccessView::rankDescId(int place) {
    switch (place) {
    case 1: return 17168;
    case 2: return 17169;
    case 3: return 17170;
    default: return std::nullopt;
    }
}

void CampBossSuccessView::configUI() {
    CampBossResultBase::configUI();
    setTitle("campBoss.title.success.png");
    getWidget("wtItemTemplate")->setVisible(false);
    setHightTypePosition();
}

void CampBossSuccessView::updateView() {
    showSuccess();
    const auto& result = service<CampBossManager>().getRusultInfo();
    // Without a result the labels and the grid stay as they are.
    if (!result) {
        return;
    }
    getWidget<engine::Label>("iconRank")->setText(std::to_string(result->campRank));
    getWidget<engine::Label>("labTime")->setText(TimeUtil::secondNormalTime(result->useTime));
    // A place without a description leaves the line empty.
    const auto desc = rankDescId(result->campRank);
    getWidget<engine::Label>("labAdd")->setText(desc ? LanguageUtil::getLanguage(*desc) : std::string());
    getWidget<engine::Label>("labHurt")->setText(ExtendString::convertNumberUnit(double(result->hurt), 0.01));
    getWidget<engine::Label>("labRank")->setText(std::to_string(result->hurtRank));
    fillDrops();
}

void CampBossFailView::configUI() {
    CampBossResultBase::configUI();
    setTitle("campBoss.title.fail.png");
    getWidget<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kDescText));
}

void CampBossFailView::updateView() {
    showSuccess();
    getWidget("img2")->setGrey(true);
    // No check for a result is needed here: fillDrops takes a missing one as zero awards.
    fillDrops();
}
