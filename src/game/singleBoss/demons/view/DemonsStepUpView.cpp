/*
 * Compares two steps by filling two like panels, index 0 for the step held and index 1 for the one
 * after it. active fills both and then works out the experience gain, which is placed by measuring
 * text that fill has just written. The drop grids store no list of their own: fill sets the item
 * count, and onDropEnter looks the same list up again in the model. Grids, effects and cells taken
 * for the panels are returned by releaseAll when the view closes. The button sends a request event
 * and changes nothing itself.
 */
#include "game/singleBoss/demons/view/DemonsStepUpView.h"

#include <algorithm>
#include <string>

#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/tip/AwardCells.h"
#include "game/duplicate/consts/FightNumColorTxt.h"
#include "game/effect/UIEffectManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/singleBoss/demons/view/DemonsViewKit.h"
#include "game/tip/PropsGrid.h"

using namespace DemonsViewKit;

namespace {

using DemonsE = DemonsManager::LocalEvent;

// One shared empty list, returned by reference, so that the callers' references stay valid when a
// step has no record.
const DemonsStepVo::DropList& noDrops() {
    static const DemonsStepVo::DropList none;
    return none;
}

} // namespace

// Each drop takes 58, each gap between two drops 8, and 5 is added at the end. Three drops give
// 174 + 16 + 5 = 195 without touch; five give 290 + 32 + 5 = 327, which is cut to 325 and scrolls.
// Zero is handled first because n - 1 would wrap around for an unsigned n.
DemonsStepUpView::DropWidth DemonsStepUpView::dropGridWidth(size_t n) {
    if (n == 0) {
        return {0, false};
    }
    const double width = double(n) * 58 + double(n - 1) * 8 + 5;
    return width >= kMaxDropWidth ? DropWidth{kMaxDropWidth, true} : DropWidth{width, false};
}

// With a last step of 5, step 3 gives 4, and both 4 and 5 give 5. At the last step the two panels
// therefore show the same step.
int DemonsStepUpView::nextStepOf(int step, int maxStep) { return step + 1 >= maxStep ? maxStep : step + 1; }

DemonsStepUpView::~DemonsStepUpView() = default;

void DemonsStepUpView::configUI() {
    BaseViewT102::configUI();
    setTitle(kTitle);
    getWidget("btnSure")->seek<engine::Label>("labText")->setText(LanguageUtil::getLanguage(kSureText));
    // The order is fixed: fill, active and onDropEnter all take index 0 as the current step and
    // index 1 as the next.
    const std::array<const char*, 2> names{"cusPanel", "nextPanel"};
    for (size_t i = 0; i < mPanels.size(); ++i) {
        Panel& p = mPanels[i];
        p.root = getWidget(names[i]);
        p.grid = p.root->seek<engine::GridView>("gvAward");
        auto cell = p.root->seekByName("awardTemplate");
        cell->setVisible(true);
        p.grid->setItemModel(cell);
    }
}

void DemonsStepUpView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    playOpenSound();
    DemonsManager& m = demons();
    const int step = m.getStep();
    const int next = nextStepOf(step, m.getMaxStep());
    fill(0, step);
    fill(1, next);

    // The up arrow and the gain over the current step, beside the next amount.
    const DemonsStepVo* now = m.getStepInfo(step);
    const DemonsStepVo* then = m.getStepInfo(next);
    // A missing record counts as zero. At the last step both records are the same, so the gain is
    // 0 and the arrow and value are hidden.
    const int64_t gain = (then ? then->getExpNum() : 0) - (now ? now->getExpNum() : 0);
    const Panel& p = mPanels[1];
    auto arrow = p.root->seekByName("iconVipUp");
    auto value = p.root->seek<engine::Label>("txticonVipValue");
    auto amount = p.root->seek<engine::Label>("labExp");
    arrow->setVisible(gain > 0);
    value->setVisible(gain > 0);
    if (gain > 0) {
        // The label's content width is that of the amount fill(1, next) wrote, so this must come
        // after it. With the label at 100 and a text 40 wide, the arrow goes to 140 and the value
        // to 140 plus the arrow's width plus 10.
        const double right = amount->getPositionX() + amount->getContentSize().width;
        arrow->setPosition(right, arrow->getPositionY());
        value->setPosition(right + arrow->getSize().width + 10, value->getPositionY());
        value->setText(std::to_string(gain));
    }

    getWidget<engine::RichLabel>("labBestFight")
        ->setText(then ? ExtendString::formatFightNumColorTxt(double(then->getFight()), 0.1, kBestFightText)
                       : std::string());
    getWidget<engine::Label>("labMyFight")
        ->setText(LanguageUtil::getLanguage(
            kMyFightText, ExtendString::convertFightNumber(double(app().modules().get<RoleManager>().getRoleBaseVo().getFight()))));
}

// Writes everything one panel shows for a step. A missing record is allowed: the experience grid
// gets null, and the amount and body icon are set from empty strings, while the step number is
// still written.
void DemonsStepUpView::fill(size_t which, int step) {
    DemonsManager& m = demons();
    Panel& p = mPanels[which];
    const DemonsStepVo* record = m.getStepInfo(step);
    // The current panel shows the drops of the step chosen on the page.
    const auto& drops = which == 0 ? m.getAwardList() : (record ? record->getDropList() : noDrops());
    const DropWidth w = dropGridWidth(drops.size());
    p.grid->setSize({w.width, p.grid->getSize().height});
    p.grid->setTouchEnabled(w.touch);
    p.grid->setDirection(w.touch ? engine::ScrollView::Direction::Horizontal : engine::ScrollView::Direction::None);
    // One column for each drop keeps them in a single row; the minimum of 1 avoids a grid of zero
    // columns when there are no drops.
    p.grid->setColumns(int(std::max<size_t>(drops.size(), 1)));
    p.grid->setItemCount(drops.size());
    p.grid->reloadData();

    auto imgGrid = p.root->seekByName("imgGrid");
    // The old grid goes back before another is taken. All its settings are applied again below,
    // which is why fresh is not consulted.
    p.expGrid.giveBack();
    bool fresh = false;
    PropsGrid& grid = p.expGrid.take(app(), imgGrid, fresh);
    grid.setScale(kGridScale);
    grid.setIsShowNumLabel(false);
    grid.setDataByPropsBaseVo(
        record ? app().modules().get<PropsManager>().getPropsBaseVoByTid(record->getExpItemId()) : nullptr);
    // End the last effect before playing another, or each fill would leave one more running.
    UIEffectManager::disposeIfLive(p.effect);
    if (auto bg = grid.getIconArea()) {
        const auto size = imgGrid->getSize();
        p.effect = app().modules().get<UIEffectManager>().play(kExpEffect, bg);
        if (p.effect) {
            p.effect->setPosition(size.width * 0.5 + 5, size.height * 0.5 + 5);
            p.effect->setScale(0.8);
        }
    }
    p.root->seek<engine::Label>("labExp")->setText(record ? std::to_string(record->getExpNum()) : std::string());
    p.root->seek<engine::Label>("labLvl")->setText(std::to_string(step));
    p.root->seek<engine::Picture>("imgBodyIcon")
        ->loadTexture(record ? URLManager::getDemonsBodyIcon(std::to_string(record->getHeadIcon())) : std::string());
}

bool DemonsStepUpView::deactive() {
    releaseAll();
    return BaseViewT102::deactive();
}

void DemonsStepUpView::dtor() {
    releaseAll();
    BaseViewT102::dtor();
}

// Runs from both deactive and dtor, so it can meet panels that were already emptied; whatever is
// added here has to bear a second run.
void DemonsStepUpView::releaseAll() {
    for (Panel& p : mPanels) {
        p.expGrid.giveBack();
        UIEffectManager::disposeIfLive(p.effect);
        AwardCells::releaseAll(p.grid.get());
    }
}

void DemonsStepUpView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    bindEvent<&DemonsStepUpView::onSureClick>(getWidget("btnSure"), engine::WidgetEvents::Clicked);
    for (size_t i = 0; i < mPanels.size(); ++i) {
        // The panel index is captured by value, as the event itself does not tell which of the two
        // grids it came from. Leaving needs no index because only the cell is released.
        bindEvent(mPanels[i].grid, engine::WidgetEvents::ItemEnter,
                  [this, i](const engine::WidgetEvent& e) { onDropEnter(i, e); });
        bindEvent(mPanels[i].grid, engine::WidgetEvents::ItemLeave,
                  [this](const engine::WidgetEvent& e) { onDropLeave(e); });
    }
}

void DemonsStepUpView::onDropEnter(size_t which, const engine::WidgetEvent& e) {
    DemonsManager& m = demons();
    // The list chosen here must be the one fill counted for this panel; if the two rules drift
    // apart, cells show wrong drops or stay empty.
    const DemonsStepVo* record = which == 0 ? nullptr : m.getStepInfo(nextStepOf(m.getStep(), m.getMaxStep()));
    const auto& drops = which == 0 ? m.getAwardList() : (record ? record->getDropList() : noDrops());
    if (!e.item || e.index < 0 || size_t(e.index) >= drops.size()) {
        AwardCells::release(e.item);
        return;
    }
    AwardCells::take(e.item, kCellScale).setDataByPropsVo(drops[size_t(e.index)], std::nullopt);
}

void DemonsStepUpView::onDropLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }

void DemonsStepUpView::onSureClick() { demons().dispatchEvent(DemonsE::REQUEST_BREAK_LEV); }
