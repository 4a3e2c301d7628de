/*
 * Lets the player choose equipment to be devoured and shows what it would bring before the request
 * is sent. Taps in the list change the selection held by DemonsManager, and refreshPreview() reads
 * the resulting devour value back to show level, bar and attribute gains. The devour button
 * dispatches REQUEST_LEVUP; new values arrive through the manager's events, which listen() ties to
 * the refresh methods while the window is active. The preview marks in mRiseIds which attributes
 * would rise, and refreshAttrs() plays an effect on those rows when the attributes change.
 */
#include "game/singleBoss/demons/view/DemonsLevUpView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/ui/UIDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/effect/UIEffectManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/singleBoss/demons/model/DemonsConst.h"
#include "game/singleBoss/demons/view/DemonsViewKit.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"

using namespace DemonsViewKit;

namespace {

using DemonsE = DemonsManager::LocalEvent;
using DemonsConst::DevourType;
namespace Step = GuideConst::GuideStep;

std::string levelText(int level) {
    return std::to_string(level) + LanguageUtil::getLanguage(DemonsLevUpView::kLevelUnit);
}

// Values under the same key are added up, so entries 1:5 and 1:7 give 12. A key that is not in the
// list is absent from the map, and callers have to treat it as 0.
std::map<int64_t, int64_t> byKey(const std::vector<KeyValueVo>& list) {
    std::map<int64_t, int64_t> out;
    for (const KeyValueVo& kv : list) {
        out[kv.getKey()] += kv.getValue();
    }
    return out;
}

} // namespace

// The targets are functions because the buttons are null until configUI() has run. The two steps
// form a chain: mBtnEnsure leads from Three to Four, mBtnExit from Four to Five.
DemonsLevUpView::DemonsLevUpView(const ViewInit& init)
    : BaseViewT102(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::Demons1},
                                                .step = Step::Three,
                                                .target = [this] { return mBtnEnsure; },
                                                .next = Step::Four,
                                                .isContinue = true,
                                                .noClose = true},
                         GuideParticipant::Step{.guides = {GuideConst::GuideType::Demons1},
                                                .step = Step::Four,
                                                .target = [this] { return mBtnExit; },
                                                .next = Step::Five,
                                                .isContinue = true,
                                                .noClose = true}}) {}

DemonsLevUpView::~DemonsLevUpView() = default;

void DemonsLevUpView::configUI() {
    BaseViewT102::configUI();
    setTitle(kTitle);
    mGvList = getWidget<engine::GridView>("gvList");
    auto cell = getWidget("listTemplate");
    cell->setVisible(true);
    mGvList->setItemModel(cell);
    mTxtLev = getWidget<engine::Label>("txtLev");
    mTxtTip = getWidget<engine::Label>("txtTip");
    mTxtExp = getWidget<engine::RichLabel>("txtExp");
    mProBarLev = getWidget<engine::ProgressBar>("proBarLev");
    mProBarLev->setMaxValue(100);
    mPreBarLev = getWidget<engine::ProgressBar>("preBarLev");
    mPreBarLev->setMaxValue(100);
    mWtFight = getWidget("wtfight");
    mTxtFightNum = mWtFight->seek<engine::Label>("txtFightNum");
    mImgBossIcon = getWidget<engine::Picture>("imgBossIcon");
    mBtnEnsure = getWidget("btnEnsure");
    mBtnExit = getWidget("btnExit");
    mWtOpt = getWidget("wtOpt");
    mWtTipHidden = getWidget("wtTipHidden");
    mCbAuto = getWidget<engine::CheckBox>("cbAuto");
    mCbColor = getWidget<engine::CheckBox>("cbColor");
    mCbCareer = getWidget<engine::CheckBox>("cbCareer");
    mLabAuto = getWidget<engine::Label>("labAuto");
    mLabColor = getWidget<engine::Label>("labColor");
    mLabCareer = getWidget<engine::Label>("labCareer");
    mAttrsList = getWidget("attrsList");
    mAttrsTemplate = getWidget("attrsTemplate");
    // The template stays hidden and serves rowAt() as the source of its clones; refreshAttrs()
    // makes the rows in use visible.
    mAttrsTemplate->setVisible(false);
    hideOpt();
}

// The order of the refreshes matters. refreshAttrs() has to fill the rows before refreshList()
// runs a preview over them, and refreshPreview() comes again at the end because refreshExp() has
// just written the current level and experience over the preview of a selection that may still
// stand in the manager.
void DemonsLevUpView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    listen(true);
    playOpenSound();
    // The first fill is made without animation, so that the bar stands at the current experience
    // instead of moving there as the window opens.
    mProBarLev->setAnimationEnabled(false);
    refreshBar();
    mProBarLev->setAnimationEnabled(true);
    refreshAttrs();
    refreshList();
    refreshFight();
    refreshExp(false);
    refreshPreview();
    DemonsManager& m = demons();
    const DemonsStepVo* record = m.getStepInfo(m.getStep());
    mImgBossIcon->loadTexture(record ? URLManager::getDemonsHeadIcon(std::to_string(record->getHeadIcon()))
                                     : std::string());
    mGuidePart.onActive();
    m.dispatchEvent(DemonsE::EXP_VIEW_OPEN);
}

bool DemonsLevUpView::deactive() {
    listen(false);
    releaseIcons();
    // Without this, the next opening would play the rise effect for a preview that was not
    // devoured.
    mRiseIds.clear();
    stopFlash();
    // The manager may be gone by now, so the close event is sent through a pointer that can be
    // null.
    if (DemonsManager* m = liveDemons()) {
        m->dispatchEvent(DemonsE::EXP_VIEW_CLOSE);
    }
    const bool done = BaseViewT102::deactive();
    mGuidePart.onDeactive();
    return done;
}

void DemonsLevUpView::dtor() {
    listen(false);
    releaseIcons();
    BaseViewT102::dtor();
}

// Gives the item icons back to their pool. A cell that no longer exists is skipped, and so is one
// whose icon onListEnter() has already given back.
void DemonsLevUpView::releaseIcons() {
    for (const auto& held : mIconCells) {
        if (auto cell = held.lock()) {
            if (PropsGrid* grid = PropsGrid::findItem(*cell)) {
                grid->cache();
            }
        }
    }
    mIconCells.clear();
}

void DemonsLevUpView::listen(bool on) {
    if (!on) {
        mModelListeners.stopAll();
        return;
    }
    DemonsManager& m = demons();
    // Handlers are added just while the list is empty; otherwise those in it are started again, so
    // that reopening the window does not add a second set.
    if (!mModelListeners.empty()) {
        mModelListeners.startAll(m);
        return;
    }
    mModelListeners.addEvent<&DemonsLevUpView::onClearEquip>(m, DemonsE::CLEAR_EQUIP, this);
    mModelListeners.addEvent<&DemonsLevUpView::onExpChange>(m, DemonsE::EXP_CHANGE, this);
    mModelListeners.addEvent<&DemonsLevUpView::onLevChange>(m, DemonsE::LEV_CHANGE, this);
    mModelListeners.addEvent<&DemonsLevUpView::onAttrsChange>(m, DemonsE::ATTRS_CHANGE, this);
    mModelListeners.addEvent<&DemonsLevUpView::onFightChange>(m, DemonsE::FIGHTNUM_CHANGE, this);
    mModelListeners.addEvent<&DemonsLevUpView::onTypeChange>(m, DemonsE::DEVOUT_TYPE_CHANGE, this);
    mModelListeners.addEvent<&DemonsLevUpView::onBagChange>(m, DemonsE::DEVOUT_BAG_CHANGE, this);
    mModelListeners.addEvent<&DemonsLevUpView::onAutoChange>(m, DemonsE::AUTO_DEVOUT_CHANGE, this);
}

void DemonsLevUpView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    // No leave event is bound here: a cell keeps its icon until it is entered for an index past
    // the list or releaseIcons() runs.
    bindEvent<&DemonsLevUpView::onListEnter>(mGvList, engine::WidgetEvents::ItemEnter);
    bindEvent<&DemonsLevUpView::onAutoClick>(getWidget("btnAuto"), engine::WidgetEvents::Clicked);
    bindEvent<&DemonsLevUpView::onEnsureClick>(mBtnEnsure, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsLevUpView::onOptClick>(getWidget("btnOpt"), engine::WidgetEvents::Clicked);
    bindEvent<&DemonsLevUpView::onExitClick>(mBtnExit, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsLevUpView::hideOpt>(mWtTipHidden, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsLevUpView::onAutoTick>(mCbAuto, engine::WidgetEvents::SelectedChanged);
    bindEvent<&DemonsLevUpView::onColorChange>(mCbColor, engine::WidgetEvents::SelectedChanged);
    bindEvent<&DemonsLevUpView::onCareerChange>(mCbCareer, engine::WidgetEvents::SelectedChanged);
}

// The grid has at least kMinCells cells: 5 pieces give 18 cells, 13 of them blank, and 25 pieces
// give 25. The preview follows because the events that lead here can come with a changed
// selection.
void DemonsLevUpView::refreshList() {
    const size_t count = demons().getWaitDevourEquipList().size();
    mGvList->setItemCount(std::max(count, kMinCells));
    mGvList->reloadData();
    refreshPreview();
}

void DemonsLevUpView::onListEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0) {
        return;
    }
    const auto& list = demons().getWaitDevourEquipList();
    const size_t index = size_t(e.index);
    auto mark = e.item->seekByName("selectArea");
    // A cell is used again for other indexes, so the old tap handler goes first, before the blank
    // case returns. Otherwise a blank cell would still answer for the piece it held.
    unbindEvent(e.item, engine::WidgetEvents::Clicked);
    if (index >= list.size()) {
        if (mark) {
            mark->setVisible(false);
        }
        if (PropsGrid* grid = PropsGrid::findItem(*e.item)) {
            grid->cache();
        }
        return;
    }
    const bool fresh = PropsGrid::findItem(*e.item) == nullptr;
    PropsGrid& grid = PropsGrid::getItem(e.item);
    // The scale is set when the cell gets its icon, not at each entry, and the cell is noted for
    // releaseIcons().
    if (fresh) {
        grid.setScale(kIconScale);
        mIconCells.push_back(e.item);
    }
    grid.setDataByPropsVo(list[index], TipsConst::PropsTipsSource::JustLookHaveCom,
                          PropsConst::GridTipsTriggerType::LongTouch);
    // The icon passes its touch on, so that a tap reaches the cell; a long press still opens
    // its tips. The pool gives the icon back swallowing.
    grid.getIconArea()->setSwallowTouches(false);
    // The mark is read from the manager at each entry, so a choice made while the cell was out of
    // view still shows. The icon goes one order below the mark, which would otherwise be covered.
    if (mark) {
        mark->setVisible(demons().isEquipForLevUp(list[index]->getId()));
        grid.setOrder(mark->getOrder() - 1);
    }
    bindEvent(e.item, engine::WidgetEvents::Clicked, [this, index, cell = e.item.get()](const engine::WidgetEvent&) {
        // A long press opens the piece's tips; it selects nothing.
        const PropsGrid* held = PropsGrid::findItem(*cell);
        if (held && held->isLongTouched()) {
            return;
        }
        onCellClick(index);
    });
}

// Turns the choice of one piece on or off and changes the mark in place, without reloading the
// list. The index is checked again because the list may have become shorter since the cell was
// bound. Where the grid has no cell for the index, onListEnter() sets the mark when one comes in.
void DemonsLevUpView::onCellClick(size_t index) {
    DemonsManager& m = demons();
    const auto& list = m.getWaitDevourEquipList();
    if (index >= list.size()) {
        return;
    }
    // A copy rather than a reference into the list, so that it holds even if the selection calls
    // alter the list.
    const auto item = list[index];
    const bool chosen = m.isEquipForLevUp(item->getId());
    if (chosen) {
        m.delEquipLevUp(item->getId());
    } else {
        m.addEquipLevUp(item);
    }
    if (auto cell = mGvList->getCell(index)) {
        if (auto mark = cell->seekByName("selectArea")) {
            mark->setVisible(!chosen);
        }
    }
    refreshPreview();
}

// The list is reloaded whether or not something was added, so the marks match the manager's
// selection after the toast as well.
void DemonsLevUpView::onAutoClick() {
    if (!demons().setLevUpEquip()) {
        toast(LanguageUtil::getLanguage(kNothingToAddText));
    }
    refreshList();
}

void DemonsLevUpView::onEnsureClick() {
    mGuidePart.onTap(mBtnEnsure.get());
    demons().dispatchEvent(DemonsE::REQUEST_LEVUP);
}

void DemonsLevUpView::onExitClick() {
    // The guide has to hear of the tap before close(), since deactive() ends its part with
    // onDeactive().
    mGuidePart.onTap(mBtnExit.get());
    close();
}

// Shows the current state when the devour value is 0 or less, and otherwise the state after
// devouring. The first case undoes what a preview changed: texts, bars, flash, arrows and marks.
// Since it empties mRiseIds, refreshAttrs() has to handle a change of attributes before this runs
// with value 0, or the rise effect does not play.
void DemonsLevUpView::refreshPreview() {
    DemonsManager& m = demons();
    const int64_t v = m.getEquipDevourValue();
    if (v <= 0) {
        refreshLevText();
        mTxtExp->setText(expText(m.getCurExp(), m.getMaxExp()));
        stopFlash();
        mProBarLev->setVisible(true);
        mPreBarLev->setVisible(false);
        for (const auto& row : mRows) {
            row->seekByName("txtUpValue")->setVisible(false);
            row->seekByName("iconUp")->setVisible(false);
        }
        mRiseIds.clear();
        return;
    }
    // The sum is not capped or reduced by levels gained: 30 of 100 with 150 selected is passed on
    // as 180 of 100.
    mTxtExp->setText(expText(m.getCurExp() + v, m.getMaxExp()));
    const auto [k, e] = m.getLevInfoByValue(v);
    // The level is held at the maximum. At level 4 with k = 2 the preview shows 6, or the top
    // level if 6 already counts as maximum.
    const int level = m.isMaxLevel(m.getLev() + k) ? m.getMaxLevel() : m.getLev() + k;
    mTxtLev->setText(levelText(level));
    // Once a level is gained, the current bar no longer belongs to the level shown, so the preview
    // bar stands alone. Short of that, both bars show.
    if (k > 0) {
        startFlash();
        mProBarLev->setVisible(false);
    } else {
        stopFlash();
        mProBarLev->setVisible(true);
    }
    mPreBarLev->setVisible(true);
    const DemonsLevelVo* reached = m.getLevInfo(level);
    const double max = reached ? double(reached->getMaxExp()) : 0;
    // Here e is measured against the reached level: 30 of 120 gives 25 percent. A level without a
    // record or with a maximum of 0 gives 0 instead of a division by zero, and the result stops at
    // 100.
    mPreBarLev->setPercent(max > 0 ? std::min(double(e) / max * 100, 100.0) : 0);
    // Both sides use the current step, so the difference comes from the level alone.
    const auto now = byKey(m.getAttrsByLevAndStep(m.getLev(), m.getStep()));
    const auto then = byKey(m.getAttrsByLevAndStep(level, m.getStep()));
    // Row i shows mRowAttrs[i]. Spare rows may lie beyond that list, so both sizes bound the loop.
    for (size_t i = 0; i < mRows.size() && i < mRowAttrs.size(); ++i) {
        const int64_t key = mRowAttrs[i].getKey();
        const auto at = now.find(key);
        const auto to = then.find(key);
        // A key missing on one side counts as 0. From 100 to 130 the row shows a rise of 30; no
        // change or a loss hides the arrow and takes the mark away.
        const int64_t d = (to == then.end() ? 0 : to->second) - (at == now.end() ? 0 : at->second);
        auto up = mRows[i]->seek<engine::Label>("txtUpValue");
        auto icon = mRows[i]->seekByName("iconUp");
        const bool rises = d > 0 && mRows[i]->isVisible();
        up->setVisible(rises);
        icon->setVisible(rises);
        if (rises) {
            up->setText(AttConst::autoConvertAttValueStr(key, double(d)));
            mRiseIds.insert(key);
        } else {
            mRiseIds.erase(key);
        }
    }
}

// Each change of selection can lead here, so a flash that is already running is left alone.
void DemonsLevUpView::startFlash() {
    if (!mFlash) {
        mFlash = UIAnim::playNodeAnim(UIDefine::NODE_ANIM_FLASH, mTxtLev, {1});
    }
}

void DemonsLevUpView::stopFlash() {
    mFlash.stop();
    mFlash = {};
    // The flash can be stopped halfway, so full opacity is put back by hand.
    mTxtLev->setOpacity(1);
}

// Makes rows up to index i when they are first needed and keeps them in mRows. Row 0 lies on the
// template's place and row 2 lies 2 * 34 = 68 further along y.
engine::Widget::Ptr DemonsLevUpView::rowAt(size_t i) {
    while (mRows.size() <= i) {
        auto row = mAttrsTemplate->clone();
        row->setName("attrsRow" + std::to_string(mRows.size()));
        row->setPosition(mAttrsTemplate->getPositionX(), mAttrsTemplate->getPositionY() + double(mRows.size()) * kRowHeight);
        mAttrsList->addChild(row);
        mRows.push_back(row);
    }
    return mRows[i];
}

void DemonsLevUpView::refreshAttrs() {
    DemonsManager& m = demons();
    mRowAttrs = AttConst::sortAttList(m.getAttrsByLevAndStep(m.getLev(), m.getStep()));
    for (size_t i = 0; i < mRowAttrs.size(); ++i) {
        const KeyValueVo& kv = mRowAttrs[i];
        auto row = rowAt(i);
        row->setVisible(true);
        auto name = row->seek<engine::Label>("txtName");
        auto value = row->seek<engine::Label>("txtValue");
        name->setText(AttConst::getAttStr(kv.getKey()));
        name->setTextColor(Color::convertToColor(AttConst::getTypeColorByType(kv.getKey())));
        value->setText(AttConst::autoConvertAttValueStr(kv.getKey(), double(kv.getValue())));
        value->setTextColor(Color::convertToColor(AttConst::getValueColorByType(kv.getKey())));
        row->seekByName("txtUpValue")->setVisible(false);
        row->seekByName("iconUp")->setVisible(false);
        // erase() tests the mark and uses it up in one call, so one preview brings the effect once
        // for an attribute.
        if (mRiseIds.erase(kv.getKey()) != 0) {
            playCentred(kRiseEffect, row);
        }
    }
    // Rows left over from a longer list are hidden, not removed, and serve again when the list
    // grows.
    for (size_t i = mRowAttrs.size(); i < mRows.size(); ++i) {
        mRows[i]->setVisible(false);
    }
}

// Writes the current level, replacing that of a preview. The tip names the level after the step's
// limit and the next step: a limit of 20 at step 2 gives 21 and 3. A step without a limit, or the
// last step, gets kTopStepText instead.
void DemonsLevUpView::refreshLevText() {
    DemonsManager& m = demons();
    mTxtLev->setText(levelText(m.getLev()));
    const std::optional<int> top = m.getMaxLevForStop(m.getStep());
    if (!top || m.isMaxStep(m.getStep())) {
        mTxtTip->setText(LanguageUtil::getLanguage(kTopStepText));
    } else {
        mTxtTip->setText(LanguageUtil::getLanguage(kBreakTipText, levelText(*top + 1), ExtendMath::numToCNString(double(m.getStep() + 1))));
    }
}

// The effect accompanies a change reported by the manager; active() passes false because nothing
// has been gained by opening the window.
void DemonsLevUpView::refreshExp(bool withEffect) {
    DemonsManager& m = demons();
    mTxtExp->setText(expText(m.getCurExp(), m.getMaxExp()));
    refreshBar();
    if (withEffect) {
        playCentred(kBarEffect, mProBarLev);
    }
}

void DemonsLevUpView::refreshBar() {
    refreshLevText();
    followExp(*mProBarLev);
}

void DemonsLevUpView::refreshFight() {
    // The old width has to be read before setText(), since the shift builds on the present
    // position: going from 40 to 60 moves the group left by 10, and going back moves it right by
    // 10.
    const double before = mTxtFightNum->getContentSize().width;
    mTxtFightNum->setText(std::to_string(demons().getFightNum()));
    // The group stays centred as the number's width changes.
    mWtFight->setPosition(mWtFight->getPositionX() - (mTxtFightNum->getContentSize().width - before) / 2,
                         mWtFight->getPositionY());
}

void DemonsLevUpView::hideOpt() {
    mWtOpt->setVisible(false);
    mWtTipHidden->setVisible(false);
}

void DemonsLevUpView::setLabelColour(const std::shared_ptr<engine::Label>& label, bool ticked) {
    label->setTextColor(Color::convertToColor(ticked ? kTickedColor : kUntickedColor));
}

// The boxes are set from the manager each time the panel opens. onColorChange() and
// onCareerChange() are called to colour the labels and also write the state just read back to the
// manager. The automatic box has its label coloured directly, because onAutoTick() would dispatch
// CS_AUTO_DEVOUT.
void DemonsLevUpView::onOptClick() {
    mWtOpt->setVisible(true);
    mWtTipHidden->setVisible(true);
    DemonsManager& m = demons();
    mCbAuto->setSelected(m.getAutoDevourState());
    setLabelColour(mLabAuto, mCbAuto->isSelected());
    mCbColor->setSelected(m.getDevourTypeState(DevourType::Orange));
    onColorChange();
    mCbCareer->setSelected(m.getDevourTypeState(DevourType::OtherCareer));
    onCareerChange();
}

void DemonsLevUpView::onColorChange() {
    setLabelColour(mLabColor, mCbColor->isSelected());
    demons().updateDevourType(DevourType::Orange, mCbColor->isSelected());
}

void DemonsLevUpView::onCareerChange() {
    setLabelColour(mLabCareer, mCbCareer->isSelected());
    demons().updateDevourType(DevourType::OtherCareer, mCbCareer->isSelected());
}

// Sends 1 or 0 and leaves the label as it is; onAutoChange() sets box and label from the manager's
// state once AUTO_DEVOUT_CHANGE arrives.
void DemonsLevUpView::onAutoTick() { demons().dispatchEvent(DemonsE::CS_AUTO_DEVOUT, mCbAuto->isSelected() ? 1 : 0); }

void DemonsLevUpView::onAutoChange() {
    mCbAuto->setSelected(demons().getAutoDevourState());
    setLabelColour(mLabAuto, mCbAuto->isSelected());
}
