/*
 * Shows and drives the wash of worn equipment: the saved attribute lines stand in one panel, the
 * unsaved result or a mould preview in the other. Selecting a position redraws both panels, the
 * costs and the mould choice from the piece's record, whose stored locks are copied into mLockList
 * for editing. A wash runs through the orange prompts and the cost checks to sureWash, which
 * dispatches the request; a save ends in sureSave. Answers arrive as events and lead to another
 * redraw from the record. Lock numbers start at 1, while the line vectors start at 0.
 */
#include "game/equipWash/view/tab/EquipWashTab.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/ItemQuality.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipWashManager.h"
#include "game/message/Message.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/Alert.h"
#include "game/tip/AlertData.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

std::string equipWashTabText(int64_t id) { return LanguageUtil::getLanguage(id); }
void equipWashTabToast(int64_t id) { app().modules().get<Message>().show(equipWashTabText(id)); }

// One constant feeds the tier given to the base class, the slot drawing and the bag type accepted
// by onEquipUpdateHandler, so the three stay in step.
constexpr int kEquipWashTabZs = EquipConst::ZS_LV_WASH;
constexpr double kEquipWashTabGridScale = 0.9;
constexpr int kEquipWashTabTopCellOrder = 10;
constexpr int kEquipWashTabEffectOrder = 100;

std::string equipWashTabLockPicture(bool locked) { return locked ? "equipWash.Lock2.png" : "equipWash.Lock1.png"; }
// The quality becomes part of the picture name: quality 3 gives equipwash.bar3.png.
std::string barStyle(int64_t quality) { return "equipwash.bar" + std::to_string(quality) + ".png"; }

// Held against needed: the held count coloured by whether it is enough.
std::string countText(int64_t held, int64_t need) {
    // Holding exactly the needed amount counts as enough. Held 3 of 5 gives a red 3 followed by
    // /5, while held 5 of 5 gives a green 5.
    return HtmlUtil::color(std::to_string(held), held < need ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr()) +
           "/" + std::to_string(need);
}

int64_t held(int64_t tid) { return app().modules().get<BagManager>().getPropsNumByTid(tid); }

void playCentred(int64_t id, const std::shared_ptr<engine::Widget>& area) {
    // The effect is placed at half the area's size, so an area of 200 by 100 puts it at 100, 50.
    auto effect = app().modules().get<UIEffectManager>().play(id, area);
    effect->setPosition(area->getSize().width / 2, area->getSize().height / 2);
    effect->setOrder(kEquipWashTabEffectOrder);
}

} // namespace

int EquipWashTab::getZsLv() const { return kEquipWashTabZs; }

// ---- building

void EquipWashTab::configUI() {
    auto list = getWidget<engine::ListView>("lvEquip");
    fitLeftList(*list);
    buildWornList(list);
    // The last argument decides whether the panel's lock pictures take touches; bindAllEvents
    // attaches lock clicks to this panel alone.
    buildPanel(mOldArea, "oldArea", true);
    buildPanel(mNewArea, "newArea", false);
    mImgOldNoAtt = getWidget("imgOldNoAtt");
    mNewQs = mNewArea.root->getChildByName("imgQs");
    mImgFightArrow = mNewArea.fightArea->seek<engine::Picture>("imgArrow");
    mLabFightDiff = mNewArea.fightArea->seek<engine::RichLabel>("labValue");
    mNoEquipArea = getWidget("noEquipArea");
    mBtnGetEquip = getWidget<engine::Button>("btnGetEquip");
    mBtnArea = getWidget("btnArea");
    mBtnWash = getWidget<engine::Button>("btnWash");
    mBtnSave = getWidget<engine::Button>("btnSave");
    mBtnSave->seek<engine::Label>("lab")->setText(equipWashTabText(kSaveText));
    mConsumeArea = getWidget("consumeArea");
    buildCostItem(mWashConsumeItem, "washConsumeItem");
    buildCostItem(mLockConsumeItem, "lockConsumeItem");
    mAddRow = std::make_unique<AddEquipSlotRow>(
        *this, getWidget("templateMaterialItem"), true, kStarWordText,
        AddEquipSlotRow::Names{"imgEquipIcon", "imgStar", "moreStarArea", "imgBg", "labNum"});
    // The access id is a base chosen by colour plus the star count, so a two-star orange material
    // opens the orange base plus 2.
    mAddRow->setAccessId([](const SynthesisEquipAddVo& vo) {
        return (vo.getColor() == ItemQuality::ORANGE ? kOrangeMaterialAccess : kMaterialAccess) + vo.getStar();
    });
    mMouldItem = getWidget("mouldItem");
    mBtnSubtract = getWidget<engine::Button>("btnSubtract");
    mMouldListArea = getWidget("mouldListArea");
    mGvMouldList = getWidget<engine::ListView>("gvMouldList");
    mTemplateMould = getWidget("templateMould");
    mTemplateMould->setVisible(false);
    mImgArrow = getWidget("imgArrow");
    mBtnGetMoreMould = getWidget<engine::Button>("btnGetMoreMould");
    mBtnResonance = getWidget<engine::Button>("btnResonance");
    // These two settings match the state the chooser is left in once its closing fade has
    // finished, so the first opening starts from the same point as later ones.
    mMouldListArea->setOpacity(0);
    mMouldListArea->setVisible(false);
    for (const auto& w : {mNoEquipArea, mBtnArea, mConsumeArea, mMouldItem, mImgOldNoAtt}) {
        w->setVisible(false);
    }
}

// Clones the line template once per possible attribute, so the number of lines is fixed here.
// Later drawing shows or hides these widgets and adds none. The template itself stays hidden.
void EquipWashTab::buildPanel(Panel& panel, const char* name, bool current) {
    panel.root = getWidget(name);
    auto list = panel.root->getChildByName("attArea");
    auto templ = list->getChildByName("templateAttItem");
    templ->setVisible(false);
    const double height = templ->getSize().height;
    for (int i = 0; i < service<EquipWashManager>().getMaxAttNum(); ++i) {
        LineUI& line = panel.lines.emplace_back();
        line.ui = templ->clone();
        line.ui->setName("att" + std::to_string(i + 1));
        // Lines are stacked by the template's height: with a height of 40, the third line, named
        // att3, sits at 80.
        line.ui->setPosition(0, double(i) * height);
        list->addChild(line.ui);
        line.pbAtt = line.ui->seek<engine::ProgressBar>("pbAtt");
        line.labAttType = line.ui->seek<engine::Label>("labAttType");
        line.labAttValue = line.ui->seek<engine::Label>("labAttValue");
        line.imgLock = line.ui->seek<engine::Picture>("imgLock");
        // Only the current lines' locks take touches.
        line.imgLock->setTouchEnabled(current);
        line.imgQs = line.ui->seekByName("imgQs");
        line.ui->setVisible(false);
    }
    panel.fightArea = panel.root->getChildByName("fightArea");
    panel.labFight = panel.fightArea->seek<engine::Label>("labFight");
    panel.fightArea->setVisible(false);
}

void EquipWashTab::buildCostItem(CostItem& item, const char* name) {
    item.ui = getWidget(name);
    item.ui->setVisible(false);
}

void EquipWashTab::bindAllEvents() {
    EquipWornListTab::bindAllEvents();
    for (size_t r = 0; r < mOldArea.lines.size(); ++r) {
        // The index is turned into a line number from 1, the form mLockList and the wash request
        // use.
        bindEvent(mOldArea.lines[r].imgLock, engine::WidgetEvents::Clicked,
                  [this, r](const engine::WidgetEvent&) { onClickItemLockHandler(int(r) + 1); });
    }
    bindEvent<&EquipWashTab::onClickWashBtnHandler>(mBtnWash, engine::WidgetEvents::Clicked);
    bindEvent<&EquipWashTab::onClickSaveBtnHandler>(mBtnSave, engine::WidgetEvents::Clicked);
    bindEvent<&EquipWashTab::onClickMouldItemHandler>(mMouldItem, engine::WidgetEvents::Clicked);
    bindEvent<&EquipWashTab::onClickSubtractHandler>(mBtnSubtract, engine::WidgetEvents::Clicked);
    bindEvent<&EquipWashTab::onClickGetMoreMouldHandler>(mBtnGetMoreMould, engine::WidgetEvents::Clicked);
    bindEvent<&EquipWashTab::onClickResonanceHandler>(mBtnResonance, engine::WidgetEvents::Clicked);
}

void EquipWashTab::addAllGlobalEventHandler() {
    EquipWornListTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipWashTab::onWashSuccessHandler>(Event::EQUIP_WASH_SUCCESS);
    addGlobalEventHandler<&EquipWashTab::onFightBackHandler>(Event::EQUIP_WASH_GET_FIGHT_BACK);
    addGlobalEventHandler<&EquipWashTab::onSelectListChangeHandler>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    app().modules().get<EquipWashManager>().addEventListener<&EquipWashTab::onActiveNumChangeHandler>(
        EquipWashManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, this);
}

void EquipWashTab::removeAllGlobalEventHandler() {
    EquipWornListTab::removeAllGlobalEventHandler();
    // The manager is looked up through pointers that may be null, since this can run when the
    // modules are no longer there. In that case there is no listener left to remove.
    ModulesDefine* m = liveModules();
    if (auto* wash = m ? m->find<EquipWashManager>() : nullptr) {
        wash->removeEventListener<&EquipWashTab::onActiveNumChangeHandler>(
            EquipWashManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, this);
    }
}

// ---- life

void EquipWashTab::active(const ViewArgs& args) {
    EquipWornListTab::active(args);
    setData();
}

bool EquipWashTab::deactive() {
    // The chooser is closed before the base class deactivates, which also takes down its mask and
    // gives back the grids of its cells.
    setIsShowMouldListArea(false);
    const bool done = EquipWornListTab::deactive();
    resetView();
    return done;
}

void EquipWashTab::resetView() {
    mLockList.clear();
    // Needed even though setNowSelectMould can refresh the locks too: with no mould chosen that
    // call returns early, and the lock pictures and costs would keep the cleared locks.
    checkLockState();
    setNowSelectMould(std::nullopt);
}

void EquipWashTab::clearSelectData() { selectEquip(std::nullopt); }

void EquipWashTab::selectEquipByPos(int pos) {
    selectEquip(entryIndexOf(pos));
}

EquipWashTab::NewAreaView EquipWashTab::getNewAreaView() const {
    // A chosen mould shows its preview until a wash with it is sent. From then on
    // mLastWashHasMould keeps the panel on the result, although the mould is still chosen.
    return mNowSelectMouldData && !mLastWashHasMould ? NewAreaView::MouldPreview : NewAreaView::Result;
}

std::shared_ptr<engine::Widget> EquipWashTab::getMouldCell(int64_t tid) const {
    for (const MouldCell& cell : mMouldCells) {
        if (cell.tid == tid) {
            return cell.ui;
        }
    }
    return nullptr;
}

// Counts only numbers that name a real line. With five lines, a list of 0, 2 and 6 counts as one
// lock, so stray stored numbers neither raise the cost nor use up the limit.
int EquipWashTab::lockedCount() const {
    return int(std::count_if(mLockList.begin(), mLockList.end(),
                             [](int line) { return line >= 1 && line <= service<EquipWashManager>().getMaxAttNum(); }));
}

// ---- activation and selection

void EquipWashTab::setData() {
    // Drawing an entry may already select it through its red dot, so this loop has to come before
    // the fallback to the first entry.
    for (size_t i = 0; i < mEntries.size(); ++i) {
        updateEquipItemData(i);
    }
    if (!mSelected) {
        selectEquip(0);
    }
    // Drawn again here because an entry that was already selected does not pass through
    // selectEquip.
    setMidEquipData();
    refreshCostNum(mWashConsumeItem);
    checkAllThingTip();
}

// Moves the mark and redraws the middle for the new entry; an empty index drops the selection.
// When moveSelectMark returns false, nothing else changes, and a chosen mould stays chosen.
void EquipWashTab::selectEquip(std::optional<size_t> index) {
    if (!moveSelectMark(index)) {
        return;
    }
    if (index) {
        setMidEquipData();
        EquipTierCells::scrollIntoView(*mLvEquip, *mEntries[*index].ui, true);
    }
    // A mould is tied to the piece it was chosen for, because the offered moulds are filtered by
    // position. Dropping it also brings the lock pictures and the lock cost back.
    setNowSelectMould(std::nullopt);
}

void EquipWashTab::updateEquipItemData(size_t index) {
    Entry& entry = mEntries[index];
    if (EquipTierCells::drawSlot(entry.ui, kEquipWashTabZs, entry.pos, entry.item, entry.grid, kEquipWashTabGridScale, kEquipWashTabTopCellOrder)) {
        if (recordOf(entry)) {
            checkListItemThingTip(index);
            checkResonanceThingTip();
        }
    }
    // Redrawing the selected entry redraws the middle as well, so a replaced or removed piece does
    // not leave its old lines there.
    if (mSelected == index) {
        setMidEquipData();
    }
}

// ---- the middle

void EquipWashTab::hideLines(Panel& panel) {
    for (LineUI& line : panel.lines) {
        line.ui->setVisible(false);
    }
}

// Redraws the whole middle from the selected entry. Without a selection it changes nothing, and an
// empty position shows the placeholder and hides the rest. When the piece is there but its record
// is not, it stops after switching the areas, and onWornDetailHandler calls it again when the
// detail arrives.
void EquipWashTab::setMidEquipData() {
    const Entry* entry = selectedEntry();
    if (!entry) {
        return;
    }
    if (!entry->item) {
        mNoEquipArea->setVisible(true);
        mNoEquipArea->seek<engine::Picture>("imgNoPos")->loadTexture(EquipTierCells::posPicture(entry->pos));
        for (const auto& w : {mBtnArea, mConsumeArea, mMouldItem, mImgOldNoAtt, mNewQs, mOldArea.fightArea,
                              mNewArea.fightArea}) {
            w->setVisible(false);
        }
        hideLines(mOldArea);
        hideLines(mNewArea);
        return;
    }
    mNoEquipArea->setVisible(false);
    mBtnArea->setVisible(true);
    mConsumeArea->setVisible(true);
    const EquipDataVo* data = selectedRecord();
    if (!data) {
        return;
    }
    const std::span<const int> stored = data->getWashLockList();
    // The locks are copied so that clicks can change them without touching the record. Each full
    // redraw reads them anew, so locks toggled since the last wash are replaced by the stored
    // ones.
    mLockList = std::set<int>(stored.begin(), stored.end());
    const std::span<const WashLine> saved = data->getWashAttList();
    mImgOldNoAtt->setVisible(saved.empty());
    // Counted afresh while the lines are drawn. The prompts before washing and saving compare this
    // number with mNewOrangeNum.
    mOldOrangeNum = 0;
    hideLines(mOldArea);
    // A list of another length than the line count draws what it has, up to the count.
    for (size_t i = 0; i < saved.size() && i < mOldArea.lines.size(); ++i) {
        LineUI& line = mOldArea.lines[i];
        mOldOrangeNum += drawLine(line, entry->pos, saved[i]) ? 1 : 0;
        line.imgQs->setVisible(false);
        line.labAttValue->setVisible(true);
        // Locks do not apply to a wash with a mould, so they are hidden while one is chosen.
        line.imgLock->setVisible(!mNowSelectMouldData);
    }
    // The fight values are not in the record. They are asked for here and arrive in
    // onFightBackHandler, which fills in the labels.
    app().globalEvents().dispatchEvent(Event::EQUIP_WASH_GET_FIGHT, data->getId());
    updateNewAreaState();
    // Must follow the refill of mLockList above, because both the lock pictures and the costs are
    // worked out from it.
    checkLockState();
    checkIsShowMouldItem();
}

// Fills one line and returns whether its quality is orange, which the callers add up. The line's
// ratio is a share of the maximum for this position and attribute type.
bool EquipWashTab::drawLine(LineUI& line, int pos, const WashLine& entry) {
    const std::optional<EquipWashManager::QualityAndMax> q = service<EquipWashManager>().getQualityAndMaxValue(pos, entry.type, entry.ratio);
    // A ratio in no band has no quality; its value still reads the position's maximum.
    const int64_t max = q ? q->max : service<EquipWashManager>().getMaxValueByPosAndType(pos, entry.type);
    // Rounded down, so a maximum of 250 with a ratio of 0.333 gives 83.25 and shows 83. Bar and
    // label use the same rounded number.
    const double shown = std::floor(double(max) * entry.ratio);
    line.ui->setVisible(true);
    line.pbAtt->setMaxValue(double(max));
    line.pbAtt->setValue(shown);
    line.pbAtt->loadTexture(q ? barStyle(q->quality) : std::string());
    line.labAttType->setText(AttConst::getAttStr(entry.type));
    line.labAttValue->setText(AttConst::autoConvertAttValueStr(entry.type, shown));
    return q && q->quality == ItemQuality::ORANGE;
}

// Draws the second panel as a result, a mould preview or nothing, and sets the buttons to match.
// Without an entry or record it hides the lines and zeroes the orange count, leaving the buttons
// as they were.
void EquipWashTab::updateNewAreaState() {
    const Entry* entry = selectedEntry();
    const EquipDataVo* data = selectedRecord();
    mNewOrangeNum = 0;
    hideLines(mNewArea);
    if (!entry || !data) {
        return;
    }
    const bool preview = getNewAreaView() == NewAreaView::MouldPreview;
    const std::span<const WashLine> unsaved = data->getWashUnsavedAttList();
    const std::span<const int> stored = data->getWashLockList();
    // A preview takes precedence over an unsaved result: the result stays in the record but is not
    // drawn, and the save button goes with it.
    const bool hasResult = !preview && !unsaved.empty();
    if (hasResult) {
        for (size_t i = 0; i < unsaved.size() && i < mNewArea.lines.size(); ++i) {
            LineUI& line = mNewArea.lines[i];
            mNewOrangeNum += drawLine(line, entry->pos, unsaved[i]) ? 1 : 0;
            line.labAttValue->setVisible(true);
            line.imgQs->setVisible(false);
            // Read from the record and not from mLockList, so locks the player toggles afterwards
            // do not alter the marks on a result already made.
            const bool locked = std::find(stored.begin(), stored.end(), int(i) + 1) != stored.end();
            line.imgLock->setVisible(locked);
            line.imgLock->loadTexture(equipWashTabLockPicture(true));
        }
    } else if (preview) {
        // The map is keyed by line number from 1 and the pointer may be null; a line without an
        // entry gets an empty attribute name.
        const std::map<int, int>* types = service<EquipWashManager>().getMouldAttTypeListByTid(mNowSelectMouldData->tid);
        const std::span<const WashLine> saved = data->getWashAttList();
        for (size_t i = 0; i < mNewArea.lines.size(); ++i) {
            LineUI& line = mNewArea.lines[i];
            line.ui->setVisible(true);
            line.imgLock->setVisible(false);
            line.labAttValue->setVisible(false);
            line.imgQs->setVisible(true);
            // A full bar in the look of the current line.
            std::optional<EquipWashManager::QualityAndMax> q;
            // The preview has a line for each possible attribute, while the piece may have fewer
            // saved, so the index is checked before the saved line is read.
            if (i < saved.size()) {
                q = service<EquipWashManager>().getQualityAndMaxValue(entry->pos, saved[i].type, saved[i].ratio);
            }
            line.pbAtt->setMaxValue(1);
            line.pbAtt->setValue(1);
            line.pbAtt->loadTexture(q ? barStyle(q->quality) : std::string());
            // The default iterator only gives both branches one type. It is not compared or read,
            // because the next line tests the pointer first.
            auto type = types ? types->find(int(i) + 1) : std::map<int, int>::const_iterator();
            line.labAttType->setText(types && type != types->end() ? AttConst::getAttStr(type->second) : std::string());
        }
    }
    mBtnSave->setVisible(hasResult);
    mBtnWash->seek<engine::Label>("lab")->setText(equipWashTabText(preview ? kMouldWashText : hasResult ? kWashAgainText : kWashText));
    // Two buttons share the row; one fills it alone.
    const double width = mBtnArea->getSize().width;
    // With a row 400 wide, the wash button sits at 100 and the save button at 300; without a
    // result the wash button moves to 200.
    mBtnWash->setPosition(hasResult ? width / 4 : width / 2, mBtnWash->getPosition().y);
    mBtnSave->setPosition(width * 3 / 4, mBtnSave->getPosition().y);
    mNewArea.fightArea->setVisible(!preview && hasResult);
    mNewQs->setVisible(preview);
}

// ---- locks and costs

void EquipWashTab::checkLockState() {
    for (size_t i = 0; i < mOldArea.lines.size(); ++i) {
        mOldArea.lines[i].imgLock->loadTexture(equipWashTabLockPicture(mLockList.count(int(i) + 1) != 0));
    }
    const EquipWashManager::LockCost* cost = service<EquipWashManager>().getLockConsumeByNum(lockedCount());
    // The first consume entry is the price of the wash itself and the second that of the locks.
    // The second is left out when a mould is chosen, and a missing entry hides its item.
    setCost(mWashConsumeItem, cost && !cost->consume.empty() ? std::optional<KeyValueVo>(cost->consume[0]) : std::nullopt);
    setCost(mLockConsumeItem, cost && cost->consume.size() > 1 && !mNowSelectMouldData
                                  ? std::optional<KeyValueVo>(cost->consume[1])
                                  : std::nullopt);
    // The material row starts after the last visible cost. With the lock item shown at 200 and 80
    // wide, it starts at 280 plus the slot gap.
    const double x = mLockConsumeItem.ui->isVisible()
                         ? mLockConsumeItem.ui->getPosition().x + mLockConsumeItem.ui->getSize().width
                         : mWashConsumeItem.ui->getPosition().x + mWashConsumeItem.ui->getSize().width;
    mAddRow->build(cost ? std::span<const SynthesisEquipAddVo>(cost->addList) : std::span<const SynthesisEquipAddVo>(),
                   x + AddEquipSlotRow::kSlotGap, mWashConsumeItem.ui->getPosition().y);
}

void EquipWashTab::setCost(CostItem& item, std::optional<KeyValueVo> cost) {
    // Stored even when empty, because checkConsume reads this field: a cost that is not shown is
    // not demanded either.
    item.cost = cost;
    item.ui->setVisible(cost.has_value());
    if (!cost) {
        return;
    }
    const PropsBaseVo* vo = app().modules().get<PropsManager>().getPropsBaseVoByTid(cost->getKey());
    bool fresh = false;
    PropsGrid& grid = item.grid.take(app(), item.ui->seekByName("itemCon"), fresh);
    // The grid is kept between calls, so its scale and label setting are applied only when it has
    // just been taken.
    if (fresh) {
        grid.setScale(kEquipWashTabGridScale);
        grid.setIsShowNumLabel(false);
    }
    grid.setDataByPropsBaseVo(vo);
    auto name = item.ui->seek<engine::Label>("labName");
    name->setText(vo ? std::string(vo->getName()) : std::string());
    if (vo) {
        Color::setLabelColor(*name, Color::getPropsColorStr(vo->getColor()));
    }
    refreshCostNum(item);
}

void EquipWashTab::refreshCostNum(CostItem& item) {
    if (item.cost) {
        item.ui->seek<engine::RichLabel>("labNum")->setText(countText(held(item.cost->getKey()), item.cost->getValue()));
    }
}

// Toggles a lock locally; nothing is sent until the wash. Unlocking is allowed at any time, while
// locking must leave one line free: with five lines, the fifth lock is refused with a message.
void EquipWashTab::onClickItemLockHandler(int line) {
    if (mNowSelectMouldData) {
        return;
    }
    if (mLockList.count(line)) {
        mLockList.erase(line);
    } else if (lockedCount() >= service<EquipWashManager>().getMaxAttNum() - 1) {
        equipWashTabToast(kLockLimitText);
        return;
    } else {
        mLockList.insert(line);
    }
    checkLockState();
}

// ---- moulds

void EquipWashTab::checkIsShowMouldItem() {
    mMouldShowDataList.clear();
    const Entry* entry = selectedEntry();
    const EquipDataVo* data = selectedRecord();
    if (entry && entry->item && data && !data->getWashAttList().empty()) {
        BagManager& bag = app().modules().get<BagManager>();
        BagBaseManager::ItemList list =
            bag.getPropsListByTypeAndSubType(PropsConst::PropsType::Normal, PropsConst::NormalSubType::EquipWashMould);
        // Higher sort values come first, and the stable sort keeps equal ones in the order the bag
        // gave them.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->getSort() > b->getSort(); });
        for (const auto& item : BagBaseManager::setListGatherSame(list)) {
            if (service<EquipWashManager>().checkMouldPos(item->getTid(), entry->pos)) {
                mMouldShowDataList.push_back({item->getTid(), item->getCount()});
            }
        }
    }
    mMouldItem->setVisible(!mMouldShowDataList.empty());
}

// Changes the chosen mould and redraws what depends on it. Choosing the same kind again does
// nothing unless refresh is set, which is for taking over a new count of the mould already chosen.
void EquipWashTab::setNowSelectMould(std::optional<MouldEntry> mould, bool refresh) {
    const bool sameKind = (mould && mNowSelectMouldData && mould->tid == mNowSelectMouldData->tid) ||
                          (!mould && !mNowSelectMouldData);
    if (sameKind && !refresh) {
        return;
    }
    mNowSelectMouldData = mould;
    updateMouldField();
    for (LineUI& line : mOldArea.lines) {
        line.imgLock->setVisible(!mNowSelectMouldData);
    }
    checkLockState();
    // A new choice starts with its preview. A refresh keeps the flag, otherwise the bag update
    // after a mould wash would put the preview over the fresh result.
    if (!refresh) {
        mLastWashHasMould = false;
    }
    updateNewAreaState();
}

void EquipWashTab::updateMouldField() {
    mMouldItem->seekByName("noArea")->setVisible(!mNowSelectMouldData);
    auto have = mMouldItem->seekByName("haveArea");
    have->setVisible(mNowSelectMouldData.has_value());
    if (!mNowSelectMouldData) {
        mMouldGrid.giveBack();
        return;
    }
    bool fresh = false;
    PropsGrid& grid = mMouldGrid.take(app(), have->seekByName("itemCon"), fresh);
    if (fresh) {
        grid.setScale(kEquipWashTabGridScale);
        // The grid gives up its touches so that they go to the mould field around it, whose click
        // opens the chooser.
        grid.getUI()->setTouchEnabled(false);
        grid.getIconArea()->setTouchEnabled(false);
    }
    grid.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(mNowSelectMouldData->tid),
                              mNowSelectMouldData->count);
}

void EquipWashTab::onClickMouldItemHandler() {
    showFullScreenMaskView(mMouldListArea, nullptr, engine::Color4F{0, 0, 0, 0}, true, true,
                           [this] { setIsShowMouldListArea(false); });
    setIsShowMouldListArea(true);
}

// Opens or closes the mould chooser with its animation. Calls that change nothing return at once,
// so deactive can close it without asking whether it is open.
void EquipWashTab::setIsShowMouldListArea(bool show) {
    if (mIsShowMouldListArea == show) {
        return;
    }
    mIsShowMouldListArea = show;
    for (const auto& w : {mOldArea.root, mNewArea.root, mMouldListArea, mImgArrow}) {
        // Running tweens are stopped first. Otherwise the end of an earlier fade-out could hide a
        // chooser that has been opened again in the meantime.
        TweenLite::killTweenOf(w);
    }
    TweenOptions old;
    old.scaleX = show ? 0.9 : 1;
    old.scaleY = show ? 0.9 : 1;
    old.alpha = show ? 0.9 : 1;
    TweenLite::to(mOldArea.root, kTweenTime, std::move(old));
    TweenOptions next;
    next.x = show ? kNewAreaOpenX : kNewAreaClosedX;
    TweenLite::to(mNewArea.root, kTweenTime, std::move(next));
    TweenOptions chooser;
    chooser.alpha = show ? 1 : 0;
    if (!show) {
        // Faded out, the chooser takes no touch any more.
        chooser.onComplete = [area = mMouldListArea](const std::vector<std::any>&) { area->setVisible(false); };
    }
    TweenLite::to(mMouldListArea, kTweenTime, std::move(chooser));
    TweenOptions arrow;
    arrow.alpha = show ? 0 : 1;
    TweenLite::to(mImgArrow, kTweenTime, std::move(arrow));
    if (show) {
        // Made visible at once so that the fade-in can be seen; on closing, this waits for the end
        // of the fade-out.
        mMouldListArea->setVisible(true);
        fillMouldCells();
    } else {
        hideFullScreenMaskView(mMouldListArea);
        clearMouldCells();
    }
}

void EquipWashTab::fillMouldCells() {
    // Clearing first lets this be called on an open chooser, as onBagUpdateHandler does, without
    // doubling the cells.
    clearMouldCells();
    for (const MouldEntry& mould : mMouldShowDataList) {
        MouldCell& cell = mMouldCells.emplace_back();
        cell.tid = mould.tid;
        cell.ui = mTemplateMould->clone();
        cell.ui->setVisible(true);
        cell.ui->setTouchEnabled(true);
        bool fresh = false;
        PropsGrid& grid = cell.grid.take(app(), cell.ui->seekByName("itemCon"), fresh);
        grid.getUI()->setTouchEnabled(false);
        grid.getIconArea()->setTouchEnabled(false);
        const PropsBaseVo* vo = app().modules().get<PropsManager>().getPropsBaseVoByTid(mould.tid);
        grid.setDataByPropsBaseVo(vo, mould.count);
        auto name = cell.ui->seek<engine::RichLabel>("labName");
        name->setText(vo ? HtmlUtil::color(vo->getName(), Color::getPropsColorStr(vo->getColor())) : std::string());
        mGvMouldList->pushBackItem(cell.ui);
        // Copied for the click handler, because the loop variable refers into mMouldShowDataList,
        // which is emptied and refilled on bag updates.
        const MouldEntry chosen = mould;
        bindEvent(cell.ui, engine::WidgetEvents::Clicked, [this, chosen](const engine::WidgetEvent&) {
            setNowSelectMould(chosen);
        });
    }
}

void EquipWashTab::clearMouldCells() {
    for (MouldCell& cell : mMouldCells) {
        // The grid is given back and the click unbound while the cell still holds its widget; the
        // list is emptied after that.
        cell.grid.giveBack();
        unbindEvent(cell.ui, engine::WidgetEvents::Clicked);
    }
    mMouldCells.clear();
    mGvMouldList->removeAllItems();
}

// ---- red dots

void EquipWashTab::checkListItemThingTip(size_t index) {
    const Entry& entry = mEntries[index];
    ThingTipIcon::hide(entry.ui);
    if (entry.item && service<EquipWashManager>().checkEquipPosThingTip(entry.pos)) {
        ThingTipIcon::show(entry.ui, entry.ui->getSize().width, 0);
        if (!mSelected) {
            selectEquip(index);
        }
    }
}

void EquipWashTab::checkResonanceThingTip() {
    // The dot means more orange attributes than the resonance has activated: 12 against 10 shows
    // it, 10 against 10 hides it.
    if (service<EquipWashManager>().getOrangeAttNum() > service<EquipWashManager>().getResonanceActiveNum()) {
        ThingTipIcon::show(mBtnResonance, mBtnResonance->getSize().width, 0);
    } else {
        ThingTipIcon::hide(mBtnResonance);
    }
}

void EquipWashTab::checkAllThingTip() {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        checkListItemThingTip(i);
    }
    checkResonanceThingTip();
}

// ---- the wash and the save

void EquipWashTab::showPrompt(int prompt, int64_t content, int64_t yesText, int64_t noText, std::function<void()> yes,
                              std::function<void()> no) {
    AlertData alert;
    alert.type = 2;
    alert.content = equipWashTabText(content);
    alert.yesLabel = equipWashTabText(yesText);
    alert.noLabel = equipWashTabText(noText);
    alert.showCheckbox = true;
    alert.sender = this;
    alert.yesCallback = std::move(yes);
    alert.noCallback = std::move(no);
    // The box's state stands whichever button follows, "no" and the close button included.
    alert.checkBoxCallback = [prompt](bool ticked) { service<EquipWashManager>().setIsNoRemind(prompt, ticked); };
    app().modules().get<Alert>().show(std::move(alert));
}

// Decides whether to ask before orange lines are lost. With five lines, orange on 1 and 3 and a
// lock on 1, orange is 2 and unlockedOrange is 1, so the prompt about unlocked lines appears. If
// all five are orange, the other prompt is used, since at least one line has to stay unlocked.
void EquipWashTab::onClickWashBtnHandler() {
    const Entry* entry = selectedEntry();
    const EquipDataVo* data = selectedRecord();
    if (!entry || !entry->item || !data) {
        return;
    }
    const std::span<const WashLine> saved = data->getWashAttList();
    const int n = service<EquipWashManager>().getMaxAttNum();
    int orange = 0, unlockedOrange = 0;
    for (size_t i = 0; i < saved.size() && int(i) < n; ++i) {
        if (service<EquipWashManager>().isOrange(entry->pos, saved[i])) {
            ++orange;
            unlockedOrange += mLockList.count(int(i) + 1) ? 0 : 1;
        }
    }
    // A mould wash skips the orange prompts, because locks play no part in it.
    if (unlockedOrange == 0 || mNowSelectMouldData) {
        checkConsume();
    } else if (orange == n) {
        if (service<EquipWashManager>().getIsNoRemind(kAllOrangePrompt)) {
            checkConsume();
        } else {
            // Here the yes button carries the cancel text and has no action; the wash goes on
            // through the no button.
            showPrompt(kAllOrangePrompt, kAllOrangeText, kAllOrangeCancelText, kAllOrangeGoOnText, nullptr,
                       [this] { checkConsume(); });
        }
    } else if (service<EquipWashManager>().getIsNoRemind(kUnlockedOrangePrompt)) {
        checkConsume();
    } else {
        // Yes only sets the locks and sends nothing, so the player sees the new cost and has to
        // press wash again.
        showPrompt(kUnlockedOrangePrompt, kUnlockedOrangeText, kLockOrangeText, kGoOnWashText,
                   [this] { lockAllOrange(); }, [this] { checkConsume(); });
    }
}

// Checks the costs in order and stops at the first one that falls short, opening the access tips
// for it. The wash price applies to both kinds of wash; the lock price and the full material check
// apply only without a mould.
void EquipWashTab::checkConsume() {
    if (const auto& cost = mWashConsumeItem.cost; cost && held(cost->getKey()) < cost->getValue()) {
        PropsConst::openPropsTipsAndAccess(cost->getKey(), cost->getValue(), true);
        return;
    }
    if (mNowSelectMouldData) {
        sureWash(mAddRow->chosenIds());
        return;
    }
    if (const auto& cost = mLockConsumeItem.cost; cost && held(cost->getKey()) < cost->getValue()) {
        PropsConst::openPropsTipsAndAccess(cost->getKey(), cost->getValue(), true);
        return;
    }
    std::optional<std::vector<int64_t>> ids = mAddRow->collectOrOpenFirstShort();
    if (!ids) {
        return;
    }
    // The unsaved result has more orange lines than the saved one, and another wash would replace
    // it. Yes saves it instead of washing, and no goes on with the wash.
    if (mNewOrangeNum > mOldOrangeNum && !service<EquipWashManager>().getIsNoRemind(kMoreOrangePrompt)) {
        std::vector<int64_t> chosen = *ids;
        showPrompt(kMoreOrangePrompt, kMoreOrangeText, kSaveText, kNoText, [this] { sureSave(); },
                   [this, chosen] { sureWash(chosen); });
        return;
    }
    sureWash(std::move(*ids));
}

// Sends the wash request and changes no attributes itself. With a mould it sends the mould's id
// and an empty lock list; without one it sends 0 and the locks that name real lines, in ascending
// order because they come from a set.
void EquipWashTab::sureWash(std::vector<int64_t> materials) {
    const Entry* entry = selectedEntry();
    if (!entry || !entry->item) {
        return;
    }
    std::vector<int> locks;
    int64_t mould = 0;
    if (mNowSelectMouldData) {
        mould = mNowSelectMouldData->tid;
        // Set before the redraw, so that the panel leaves the preview and is ready for the result.
        mLastWashHasMould = true;
        updateNewAreaState();
    } else {
        for (int line : mLockList) {
            if (line >= 1 && line <= service<EquipWashManager>().getMaxAttNum()) {
                locks.push_back(line);
            }
        }
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_WASH, entry->item->getId(), locks, mould, materials);
}

void EquipWashTab::lockAllOrange() {
    const Entry* entry = selectedEntry();
    const EquipDataVo* data = selectedRecord();
    if (!entry || !data) {
        return;
    }
    const std::span<const WashLine> saved = data->getWashAttList();
    const int n = service<EquipWashManager>().getMaxAttNum();
    for (int r = 1; r <= n && size_t(r) <= saved.size(); ++r) {
        if (!service<EquipWashManager>().isOrange(entry->pos, saved[size_t(r - 1)]) || mLockList.count(r)) {
            continue;
        }
        if (lockedCount() < n - 1) {
            mLockList.insert(r);
        } else {
            equipWashTabToast(kLockLimitText);
        }
    }
    checkLockState();
}

void EquipWashTab::onClickSaveBtnHandler() {
    // Asks first when saving would lower the number of orange lines, for example from 3 to 2; an
    // equal number is saved without a question.
    if (mOldOrangeNum > mNewOrangeNum && !service<EquipWashManager>().getIsNoRemind(kFewerOrangePrompt)) {
        showPrompt(kFewerOrangePrompt, kFewerOrangeText, kSaveText, kNoText, [this] { sureSave(); }, nullptr);
        return;
    }
    sureSave();
}

void EquipWashTab::sureSave() {
    const Entry* entry = selectedEntry();
    if (!entry || !entry->item) {
        return;
    }
    playCentred(kSaveEffect, mNewArea.root);
    app().globalEvents().dispatchEvent(Event::EQUIP_WASH_SAVE, entry->item->getId());
    // With the result taken over, a mould that is still chosen goes back to showing its preview.
    mLastWashHasMould = false;
    updateNewAreaState();
}

// ---- buttons

void EquipWashTab::onClickGetMoreMouldHandler() { equipWashTabToast(kMoreMouldText); }

void EquipWashTab::onClickResonanceHandler() {
    app().globalEvents().dispatchEvent(Event::OPEN_EQUIP_WASH_RESONANCE_VIEW);
}

// ---- answers and updates

void EquipWashTab::onFightBackHandler(const int64_t& id, const int64_t& fight, const int64_t& fightNew) {
    const Entry* entry = selectedEntry();
    // The answer may arrive after the player has selected another piece; the id check drops it
    // then.
    if (!entry || !entry->item || entry->item->getId() != id) {
        return;
    }
    mOldArea.labFight->setText(std::to_string(fight));
    mOldArea.fightArea->setVisible(true);
    // Only the text is set here. Whether the second fight area is visible is decided by
    // updateNewAreaState, which hides it during a preview.
    mNewArea.labFight->setText(std::to_string(fightNew));
    const bool differ = fight != fightNew;
    mImgFightArrow->setVisible(differ);
    mLabFightDiff->setVisible(differ);
    if (differ) {
        const bool up = fightNew > fight;
        mImgFightArrow->loadTexture(up ? "common2.Icon_41.png" : "common2.Icon_42.png");
        // The difference is shown without a sign, as arrow and colour tell the direction: 1200
        // against 1500 shows a green 300.
        const std::string diff = std::to_string(std::llabs(fightNew - fight));
        mLabFightDiff->setText(HtmlUtil::color(diff, up ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr()));
    }
}

// Finds the entry by the item's id, as the detail does not say which row it belongs to. The dots
// are updated for a piece in any row, the middle only for the selected one.
void EquipWashTab::onWornDetailHandler(const EquipDataVo& vo) {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        const Entry& entry = mEntries[i];
        if (entry.item && entry.item->getId() == vo.getId()) {
            checkListItemThingTip(i);
            checkResonanceThingTip();
            if (mSelected == i) {
                setMidEquipData();
            }
        }
    }
}

// Plays only the effect and the sound. The new lines are drawn when the piece's detail comes in
// through onWornDetailHandler.
void EquipWashTab::onWashSuccessHandler(const int64_t&) {
    playCentred(kWashEffect, mNewArea.root);
    app().game().audio().playEffect(URLManager::getAudioURL(kWashSound), 1, 1);
}

void EquipWashTab::onSelectListChangeHandler() { mAddRow->onSelectListChange(); }

void EquipWashTab::onBagUpdateHandler() {
    refreshCostNum(mWashConsumeItem);
    refreshCostNum(mLockConsumeItem);
    // Has to run before the chooser and the chosen mould are handled below, because both read the
    // list it rebuilds.
    checkIsShowMouldItem();
    if (mIsShowMouldListArea) {
        // The open chooser offers what the bag holds now, with the new counts.
        fillMouldCells();
    }
    if (mNowSelectMouldData) {
        const int64_t tid = mNowSelectMouldData->tid;
        auto fresh = std::find_if(mMouldShowDataList.begin(), mMouldShowDataList.end(),
                                  [tid](const MouldEntry& m) { return m.tid == tid; });
        if (fresh != mMouldShowDataList.end()) {
            // The kind is the same but the count may have changed, so refresh is passed to get
            // past the early return.
            setNowSelectMould(*fresh, true);
        } else {
            // The last of its kind left the bag: a wash must not name it any more.
            setNowSelectMould(std::nullopt);
        }
    }
    checkAllThingTip();
}

void EquipWashTab::onEquipUpdateHandler(const EquipUpdateRecord& record) {
    // Updates for other bag types are ignored, since their positions could match rows of this tab
    // that hold different pieces.
    if (record.bagType != PropsConst::getEquipBagTypeByZsLv(kEquipWashTabZs)) {
        return;
    }
    for (int pos : record.updateList) {
        if (const std::optional<size_t> index = entryIndexOf(pos)) {
            updateEquipItemData(*index);
        }
    }
}
