/*
 * Runs a forge tab that spends materials to raise the counts of a worn piece's attribute slots.
 * Selecting a row draws the middle from the piece's record and then prices its current slot in the
 * cost area. The buy button sends a request and changes no counts itself; those are redrawn when a
 * detail or a refresh event arrives. The draws share the selected row, the slot last priced and
 * the remaining count last shown per slot, which decides whether progress is animated. Activation
 * must create the slot effects before anything is selected, and deactivation must end the running
 * flights.
 */
#include "game/equipWash/view/tab/EquipExerciseTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/EquipExerciseController.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int kEquipExerciseTabZs = EquipConst::ZS_LV_EXERCISE;
constexpr double kEquipExerciseTabGridScale = 0.9;
constexpr int kEquipExerciseTabTopCellOrder = 10;
constexpr int kFlyOrder = 1000;
// The effects of a slot widget: the frame, its two sides, the fire.
constexpr size_t kFrame = 0, kLeftSide = 1, kRightSide = 2, kFire = 3;

std::string attName(int64_t type) { return HtmlUtil::color(AttConst::getAttStr(type), AttConst::getTypeColorByType(type)); }
std::string attValue(int64_t type, int64_t value) {
    return HtmlUtil::color(AttConst::autoConvertAttValueStr(type, double(value)), AttConst::getValueColorByType(type));
}

// Names the effect after its id, so two plays of one id share a name. The two side effects of a
// slot are such a pair, which is why slots keep their effects by index.
std::shared_ptr<engine::Widget> playOn(int64_t id, const std::shared_ptr<engine::Widget>& parent) {
    auto effect = app().modules().get<UIEffectManager>().play(id, parent);
    effect->setName("eff" + std::to_string(id));
    return effect;
}

// The centre of a widget in the space of another.
engine::Vector2 centreIn(const engine::Widget& w, const engine::Widget& space) {
    // Goes through screen space because the two widgets need not share a parent: the local centre,
    // such as (50, 20) for a 100 by 40 widget, becomes a screen point and then a point of the
    // target space.
    return space.convertFromScreen(w.convertToScreen({w.getSize().width / 2, w.getSize().height / 2}));
}

} // namespace

int EquipExerciseTab::getZsLv() const { return kEquipExerciseTabZs; }

// ---- building

void EquipExerciseTab::configUI() {
    auto list = getWidget<engine::ListView>("lvEquip");
    fitLeftList(*list);
    buildWornList(list);
    // Both labels start at "0" because updateCounters leaves a label alone when the record has no
    // count for its order.
    for (Entry& entry : mEntries) {
        entry.ui->seek<engine::Label>("lab1")->setText("0");
        entry.ui->seek<engine::Label>("lab2")->setText("0");
        // The counters start from the details known now.
        entry.item = app().modules().get<RoleEquipManager>().getEquipByPos(kEquipExerciseTabZs, entry.pos);
        if (const EquipDataVo* data = recordOf(entry)) {
            updateCounters(entry, *data);
        }
    }
    auto mid = getWidget("midArea");
    mNoArea = mid->getChildByName("noArea");
    mImgNoPos = mNoArea->seek<engine::Picture>("imgPos");
    mBtnGetEquip = mNoArea->seek<engine::Button>("btnGetEquip");
    mWtCenter = getWidget("wtCenter");
    mLabName = mWtCenter->seek<engine::Label>("labName");
    mWtLab = getWidget("wtLab");
    // Layout names count from 1 and the array from 0, so mSlots[0] takes wtAttr1, labAttName1 and
    // labAttNum1. The name and total labels live under wtLab, not under the slot widget, so hiding
    // a slot does not hide them.
    for (int i = 0; i < kSlotNum; ++i) {
        const std::string n = std::to_string(i + 1);
        SlotUI& slot = mSlots[size_t(i)];
        slot.ui = getWidget("wtAttr" + n);
        slot.labAll = slot.ui->seek<engine::RichLabel>("labAll");
        slot.labNum = slot.ui->seek<engine::Label>("labNum");
        slot.labAttName = mWtLab->seek<engine::RichLabel>("labAttName" + n);
        slot.labAttNum = mWtLab->seek<engine::RichLabel>("labAttNum" + n);
    }
    mLabTips = getWidget<engine::Label>("labTips");
    mUpgradeArea = getWidget("upgradeArea");
    mMaxLvArea = getWidget("maxLvArea");
    mMaterialArea = getWidget("materialArea");
    mMaterialCon = getWidget("materialCon");
    auto materialTemplate = getWidget("templateMaterialItem");
    materialTemplate->setVisible(false);
    // The cells are cloned once and reused by later cost draws. They start hidden, as does the
    // template they come from.
    const size_t cells = app().modules().get<EquipStrengthenManager>().getMaterialMaxNum();
    for (size_t i = 0; i < cells; ++i) {
        EquipMaterialSlots::Slot& cell = mItemCells.emplace_back();
        cell.ui = materialTemplate->clone();
        cell.ui->setName("materialItem" + std::to_string(i + 1));
        cell.ui->setVisible(false);
        mMaterialCon->addChild(cell.ui);
    }
    mAddRow = std::make_unique<AddEquipSlotRow>(
        *this, getWidget("templateMaterialItem2"), true, AddEquipSlotRow::kStarWordText,
        AddEquipSlotRow::Names{"imgEquipIcon", "imgStar", "moreStarArea", "imgBg", "labNum"});
    mBtnBuy = getWidget<engine::Button>("btnBuy");
    mBtnGo = getWidget<engine::Button>("btnGo");
    // Both stay hidden until a selection lets updateMidInfo choose between them: the no-item area
    // for an empty position, the centre for a piece with a record.
    mNoArea->setVisible(false);
    mWtCenter->setVisible(false);
}

void EquipExerciseTab::bindAllEvents() {
    EquipWornListTab::bindAllEvents();
    bindEvent<&EquipExerciseTab::onClickBuyBtnHandler>(mBtnBuy, engine::WidgetEvents::Clicked);
    bindEvent<&EquipExerciseTab::onClickGoBtnHandler>(mBtnGo, engine::WidgetEvents::Clicked);
}

void EquipExerciseTab::addAllGlobalEventHandler() {
    EquipWornListTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipExerciseTab::onSelectListChangeHandler>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    ModulesDefine& m = app().modules();
    // These two listeners sit on the manager itself with this tab as their owner, so
    // removeAllGlobalEventHandler has to take off the same two pairs.
    m.get<EquipExerciseManager>().addEventListener<&EquipExerciseTab::onEquipRefreshHandler>(
        EquipExerciseManager::LocalEvent::EQUIP_REFRESH, this);
    m.get<EquipExerciseManager>().addEventListener<&EquipExerciseTab::onActiveNumChangeHandler>(
        EquipExerciseManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, this);
}

void EquipExerciseTab::removeAllGlobalEventHandler() {
    EquipWornListTab::removeAllGlobalEventHandler();
    // Removal may run when the modules or this manager are already gone, so it looks them up with
    // null checks instead of the get used when adding.
    ModulesDefine* m = liveModules();
    if (auto* quench = m ? m->find<EquipExerciseManager>() : nullptr) {
        quench->removeEventListener<&EquipExerciseTab::onEquipRefreshHandler>(
            EquipExerciseManager::LocalEvent::EQUIP_REFRESH, this);
        quench->removeEventListener<&EquipExerciseTab::onActiveNumChangeHandler>(
            EquipExerciseManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, this);
    }
}

// ---- life

void EquipExerciseTab::active(const ViewArgs& args) {
    EquipWornListTab::active(args);
    // Reset before the dots are checked, so that the first row with a dot can take the selection
    // once per activation. The sound handle is dropped too, so a click here does not stop a sound
    // started in an earlier showing.
    mRedPointSelected = false;
    mSound = {};
    mWtLab->setVisible(false);
    mLabTips->setText(LanguageUtil::getLanguage(kTipsText));
    // Must come before checkListThingTip, which may select a row and light the current slot.
    // Effects created after that would start hidden and the mark would be lost until the next
    // draw.
    createSlotEffects();
    checkListThingTip();
    app().modules().get<EquipExerciseController>().onReqQuenChingSuitAttr(0, 1);
    for (size_t i = 0; i < mEntries.size(); ++i) {
        updateEquipItemData(i);
    }
    // Reached without a selection when no dot claimed one. The first worn row is taken, so with
    // rows 0 and 1 empty and row 2 worn it is row 2; with nothing worn it is row 0, which shows
    // the no-item area.
    if (!mSelected) {
        auto worn = std::find_if(mEntries.begin(), mEntries.end(), [](const Entry& e) { return e.item != nullptr; });
        selectEquip(worn == mEntries.end() ? 0 : size_t(worn - mEntries.begin()));
    }
}

// Flights are stopped here because their completion callback holds a raw pointer to this tab. The
// base's answer is kept and returned after the cleanup.
bool EquipExerciseTab::deactive() {
    const bool done = EquipWornListTab::deactive();
    disposeSlotEffects();
    stopFlying();
    clearSelectData();
    return done;
}

void EquipExerciseTab::clearSelectData() {
    // The mark is hidden while the index is still known; after the reset there would be no way to
    // tell which row carries it.
    if (mSelected) {
        mEntries[*mSelected].ui->seekByName("imgSelect")->setVisible(false);
    }
    mSelected.reset();
}

// ---- effects

void EquipExerciseTab::createSlotEffects() {
    disposeSlotEffects();
    for (size_t i = 0; i < mSlots.size(); ++i) {
        SlotUI& slot = mSlots[i];
        const double w = slot.ui->getSize().width, h = slot.ui->getSize().height;
        slot.effects[kFrame] = playOn(kFrameEffect, slot.ui);
        slot.effects[kFrame]->setPosition(w / 2, h / 2);
        slot.effects[kLeftSide] = playOn(kSideEffect, slot.ui);
        slot.effects[kLeftSide]->setPosition(0, h / 2);
        slot.effects[kLeftSide]->setRotation(180);
        slot.effects[kRightSide] = playOn(kSideEffect, slot.ui);
        slot.effects[kRightSide]->setPosition(w, h / 2);
        slot.effects[kFire] = playOn(fireEffectOf(int(i) + 1), slot.ui);
        slot.effects[kFire]->setPosition(w / 2, h);
        // Relies on frame, left and right having consecutive indices with the fire after them. The
        // fire stays visible, while these three wait for showCurrentEffects.
        for (size_t e = kFrame; e <= kRightSide; ++e) {
            slot.effects[e]->setVisible(false);
        }
    }
}

void EquipExerciseTab::disposeSlotEffects() {
    for (SlotUI& slot : mSlots) {
        for (auto& effect : slot.effects) {
            UIEffectManager::disposeIfLive(effect);
        }
    }
}

// Takes a slot's order, not its index on screen. With slots of orders 3, 1, 2 and a current of 1,
// the second widget lights up. An empty value, or no selected row, turns the marks off.
void EquipExerciseTab::showCurrentEffects(std::optional<int> current) {
    const std::vector<QuenchSlot> slots =
        selectedEntry() ? service<EquipExerciseManager>().getQuenchingAttr(selectedEntry()->pos) : std::vector<QuenchSlot>();
    for (size_t i = 0; i < mSlots.size(); ++i) {
        const bool on = current && i < slots.size() && slots[i].order == *current;
        for (size_t e = kFrame; e <= kRightSide; ++e) {
            if (mSlots[i].effects[e]) {
                mSlots[i].effects[e]->setVisible(on);
            }
        }
    }
}

// Plays a burst on the remaining count and sends a flight from the slot to its attribute name,
// where an arrival effect follows. Both ends are converted to the root's space because the flight
// is a child of the root.
void EquipExerciseTab::playQuenchEffects(size_t index) {
    SlotUI& slot = mSlots[index];
    playOn(kQuenchEffect, slot.labNum);
    auto root = getUI();
    auto fly = playOn(flyEffectOf(int(index) + 1), root);
    fly->setOrder(kFlyOrder);
    const engine::Vector2 from = centreIn(*slot.ui, *root);
    const engine::Vector2 to = centreIn(*slot.labAttName, *root);
    fly->setPosition(from.x, from.y);
    // Recorded so that stopFlying can kill the tween if the tab closes in mid-flight; the
    // completion callback takes it out again.
    mFlying.push_back(fly);
    // Held weakly so that the pending callback does not keep the label alive; if it has gone by
    // the time of arrival, the arrival effect is skipped.
    std::weak_ptr<engine::Widget> target = slot.labAttName;
    TweenOptions o;
    o.x = to.x;
    o.y = to.y;
    o.ease = Ease::In;
    o.onComplete = [this, fly, target](const std::vector<std::any>&) {
        std::erase(mFlying, fly);
        // The captured pointer is const inside this lambda, so a plain copy is handed to the
        // disposal.
        std::shared_ptr<engine::Widget> gone = fly;
        UIEffectManager::disposeIfLive(gone);
        if (auto name = target.lock()) {
            playOn(kArriveEffect, name);
        }
    };
    TweenLite::to(fly, kFlyTime, std::move(o));
}

void EquipExerciseTab::stopFlying() {
    // Kills the tween before disposing its widget, so that no tween goes on moving a disposed
    // effect. The loop copies the pointers, and the list is emptied once the loop is over.
    for (std::shared_ptr<engine::Widget> fly : mFlying) {
        TweenLite::killTweenOf(fly);
        UIEffectManager::disposeIfLive(fly);
    }
    mFlying.clear();
}

// ---- selection and the middle

void EquipExerciseTab::selectEquip(size_t index) {
    if (!moveSelectMark(index)) {
        return;
    }
    // Drawn without effects because the remaining counts on show belong to the previous piece.
    // Going from 5 left on one piece to 2 left on another would otherwise look like progress and
    // launch flights.
    updateMidInfo(false);
    refreshConsume();
    EquipTierCells::scrollIntoView(*mLvEquip, *mEntries[index].ui);
}

// Ends in one of three states: the position's picture when nothing is worn, no centre or labels
// while the record is absent, or the full draw. Passing true lets slots whose remaining count fell
// since the last draw play their effects.
void EquipExerciseTab::updateMidInfo(bool withEffects) {
    const Entry* entry = selectedEntry();
    if (!entry) {
        return;
    }
    mWtCenter->setVisible(false);
    mNoArea->setVisible(!entry->item);
    if (!entry->item) {
        mImgNoPos->loadTexture(EquipTierCells::posPicture(entry->pos));
        return;
    }
    const EquipDataVo* data = recordOf(*entry);
    if (!data) {
        mWtLab->setVisible(false);
        return;
    }
    mWtCenter->setVisible(true);
    bool fresh = false;
    PropsGrid& grid = mCenterGrid.take(app(), mWtCenter->seekByName("itemCon"), fresh);
    // The grid is kept between draws, so touch needs turning off just when it has been newly made.
    if (fresh) {
        grid.getUI()->setTouchEnabled(false);
    }
    grid.setDataByPropsVo(entry->item, std::nullopt);
    mLabName->setText(std::string(entry->item->getName()));
    Color::setLabelColor(*mLabName, entry->item->getColorStrForLabel());

    const std::vector<QuenchSlot> slots = service<EquipExerciseManager>().getQuenchingAttr(entry->pos);
    const EquipExerciseAttVo& state = data->getExerciseAttVo();
    mWtLab->setVisible(!slots.empty());
    // Starts true and turns false at the first slot with something left. Slots without a count are
    // skipped and have no say in it.
    bool capped = true;
    for (size_t i = 0; i < mSlots.size(); ++i) {
        SlotUI& ui = mSlots[i];
        const bool has = i < slots.size();
        ui.ui->setVisible(has);
        ui.labAttName->setVisible(has);
        ui.labAttNum->setVisible(false);
        if (!has) {
            // Forgets the old number, so a slot that comes back later is not compared with a count
            // from before it was hidden.
            ui.shownLeft.reset();
            continue;
        }
        const QuenchSlot& slot = slots[i];
        ui.labAll->setText(attName(slot.type) + "     " + attValue(slot.type, slot.val));
        ui.labAttName->setText(attName(slot.type));
        // Counts pair with slots by the slot's order, whatever the display order.
        const std::optional<int64_t> count = state.getCountByOrder(slot.order);
        if (!count) {
            ui.labNum->setText("");
            ui.shownLeft.reset();
            continue;
        }
        // With times 10, a count of 4 and a val of 25, the slot shows 6 left and the total label
        // shows the value 100.
        const int64_t left = slot.times - *count;
        ui.labAttNum->setVisible(true);
        ui.labAttNum->setText(attValue(slot.type, *count * slot.val));
        // Compared before the new number is stored. Going from 6 to 5 plays the effects; a first
        // draw has nothing to compare with, and an unchanged or higher number stays quiet.
        if (withEffects && ui.shownLeft && *ui.shownLeft > left) {
            playQuenchEffects(i);
        }
        ui.labNum->setText(std::to_string(left));
        ui.shownLeft = left;
        capped = capped && left == 0;
    }
    // A capped piece has no current slot to mark, so the empty value clears the marks while the
    // upgrade area gives way to the maximum one.
    showCurrentEffects(capped ? std::nullopt : std::optional<int>(int(state.getPos())));
    mMaxLvArea->setVisible(capped);
    mUpgradeArea->setVisible(!capped);
}

// ---- the cost area

void EquipExerciseTab::refreshConsume() {
    // The add row and the priced slot are cleared before the record is looked up. Without a record
    // no old price survives, and materialsHeld answers false.
    mAddRow->build({}, 0, 0);
    mConsumeSlot.reset();
    const EquipDataVo* data = selectedRecord();
    if (!data) {
        log_error("没有装备");
        mWtLab->setVisible(false);
        EquipMaterialSlots::draw(app(), mItemCells, {}, kEquipExerciseTabGridScale);
        return;
    }
    const int64_t slot = data->getExerciseAttVo().getPos();
    mConsumeSlot = slot;
    const EquipExerciseManager::ConsumeRow* row = service<EquipExerciseManager>().getConsumeConfig(slot);
    // The materials are laid out first, and the x returned is where the add row starts. The add
    // row in turn returns its right edge, which becomes the area's width.
    const double x =
        EquipMaterialSlots::draw(app(), mItemCells, row ? row->materials : std::vector<KeyValueVo>(), kEquipExerciseTabGridScale);
    // The row's own list: the cells keep pointers into it.
    const double right = mAddRow->build(row ? std::span<const SynthesisEquipAddVo>(row->adds)
                                            : std::span<const SynthesisEquipAddVo>(),
                                        x, 0);
    mMaterialArea->setSize({right, mMaterialArea->getSize().height});
    // Counts and dots come last because they read the cells and the priced slot set above.
    updateMaterialItemNum();
    checkAddItemThingTip();
}

void EquipExerciseTab::updateMaterialItemNum() {
    const BagManager& bag = app().modules().get<BagManager>();
    for (const EquipMaterialSlots::Slot& cell : mItemCells) {
        // A cell with tid 0 holds no material in the current price and is left as it is.
        if (!cell.tid) {
            continue;
        }
        drawMaterialCount(cell, bag.getPropsNumByTid(cell.tid));
    }
}

// False while no slot is priced. Holding exactly the amount is enough: a need of 5 passes with 5
// in the bag and fails with 4. A price with no materials counts as held.
bool EquipExerciseTab::materialsHeld() const {
    if (!mConsumeSlot) {
        return false;
    }
    const BagManager& bag = app().modules().get<BagManager>();
    for (const KeyValueVo& m : service<EquipExerciseManager>().getMaterialList(*mConsumeSlot)) {
        if (bag.getPropsNumByTid(m.getKey()) < m.getValue()) {
            return false;
        }
    }
    return true;
}

// ---- the list and its red points

void EquipExerciseTab::updateEquipItemData(size_t index) {
    Entry& entry = mEntries[index];
    if (EquipTierCells::drawSlot(entry.ui, kEquipExerciseTabZs, entry.pos, entry.item, entry.grid, kEquipExerciseTabGridScale, kEquipExerciseTabTopCellOrder)) {
        if (recordOf(entry)) {
            checkListItemThingTip(index);
        }
    }
    // An empty selection equals no index, so before the first selection this redraws just the row.
    // No effects are played, since redrawing a row is not progress.
    if (mSelected == index) {
        updateMidInfo(false);
    }
}

// The labels run against the orders: order 3 goes to lab2 and order 4 to lab1. A missing count
// leaves the text that was there.
void EquipExerciseTab::updateCounters(const Entry& entry, const EquipDataVo& data) {
    const EquipExerciseAttVo& state = data.getExerciseAttVo();
    if (std::optional<int64_t> c3 = state.getCountByOrder(3)) {
        entry.ui->seek<engine::Label>("lab2")->setText(std::to_string(*c3));
    }
    if (std::optional<int64_t> c4 = state.getCountByOrder(4)) {
        entry.ui->seek<engine::Label>("lab1")->setText(std::to_string(*c4));
    }
}

void EquipExerciseTab::checkListItemThingTip(size_t index) {
    const Entry& entry = mEntries[index];
    // Hidden first, so a row that can no longer be upgraded loses its dot through the early return
    // below.
    ThingTipIcon::hide(entry.ui);
    if (!entry.item || !recordOf(entry) || !service<EquipExerciseManager>().checkPosIsCanUpgrade(entry.pos)) {
        return;
    }
    ThingTipIcon::show(entry.ui, entry.ui->getSize().width, 0);
    // The first row to show its dot since activation takes the selection.
    if (!mRedPointSelected) {
        // Later checks, such as those after a bag change, must not pull the selection away from
        // the player. If rows 2 and 5 both qualify, row 2 is selected and row 5 just shows its
        // dot.
        mRedPointSelected = true;
        selectEquip(index);
    }
}

void EquipExerciseTab::checkResonanceThingTip() {
    if (service<EquipExerciseManager>().checkResonanceThing()) {
        ThingTipIcon::show(mBtnGo, mBtnGo->getSize().width, 0);
    } else {
        ThingTipIcon::hide(mBtnGo);
    }
}

void EquipExerciseTab::checkAddItemThingTip() {
    // Worked out once for the whole row. An add slot gets a dot only when the fixed materials are
    // held as well, since onClickBuyBtnHandler stops at a missing material before it looks at the
    // add slots.
    const bool held = materialsHeld();
    mAddRow->checkThingTipEach(
        [held](const SynthesisEquipAddVo& add) { return held && service<EquipExerciseManager>().checkAddItemThingTip(add.getNum()); });
}

void EquipExerciseTab::checkListThingTip() {
    // The rows go first because one of them may take the selection and reprice the cost area; the
    // add slots are then checked against the new price.
    for (size_t i = 0; i < mEntries.size(); ++i) {
        checkListItemThingTip(i);
    }
    checkResonanceThingTip();
    checkAddItemThingTip();
}

// ---- answers and updates

void EquipExerciseTab::onEquipRefreshHandler(const int64_t&) {
    // The chosen extras are dropped before the price is rebuilt, so they do not carry over into
    // the next request. The id is ignored: whichever piece is selected gets repriced.
    mAddRow->clearSelections();
    refreshConsume();
    checkResonanceThingTip();
    checkListThingTip();
}

void EquipExerciseTab::onActiveNumChangeHandler(const int&) { checkResonanceThingTip(); }

// Looks up the piece worn at the detail's position and compares ids, so a detail for a piece not
// worn there changes nothing.
void EquipExerciseTab::onWornDetailHandler(const EquipDataVo& vo) {
    const PropsVo* worn = app().modules().get<RoleEquipManager>().findEquipByPos(kEquipExerciseTabZs, vo.getSubType());
    if (!worn || worn->getId() != vo.getId()) {
        return;
    }
    // Redraws the selected piece even when the detail is for another one. That plays nothing by
    // itself, because effects need a drop in the selected piece's own remaining counts.
    updateMidInfo(true);
    // A detail that arrives late, or moves the piece to another slot, brings its price.
    const EquipDataVo* selected = selectedRecord();
    // The priced slot is empty when the cost was drawn before the record arrived, and an empty
    // value differs from any slot, so the price is then drawn. A move from slot 1 to slot 2 also
    // reprices; a detail that stays on slot 1 leaves the cost area alone.
    if (selected && selected->getId() == vo.getId() && mConsumeSlot != selected->getExerciseAttVo().getPos()) {
        refreshConsume();
    }
    for (Entry& entry : mEntries) {
        if (entry.pos == vo.getSubType()) {
            updateCounters(entry, vo);
        }
    }
}

void EquipExerciseTab::onSelectListChangeHandler() {
    // The add row takes in the new selection before its dots are worked out again.
    mAddRow->onSelectListChange();
    checkAddItemThingTip();
}

void EquipExerciseTab::onBagUpdateHandler() {
    updateMaterialItemNum();
    checkListThingTip();
}

// ---- the buttons

void EquipExerciseTab::onClickBuyBtnHandler() {
    const Entry* entry = selectedEntry();
    const EquipDataVo* data = selectedRecord();
    if (!entry || !data) {
        return;
    }
    const int64_t slot = data->getExerciseAttVo().getPos();
    const BagManager& bag = app().modules().get<BagManager>();
    for (const KeyValueVo& m : service<EquipExerciseManager>().getMaterialList(slot)) {
        if (bag.getPropsNumByTid(m.getKey()) < m.getValue()) {
            // Stops at the first shortage, so one tip opens per click. With 3 held of 5 needed,
            // the tip is given the full 5, not the missing 2.
            PropsConst::openPropsTipsAndAccess(m.getKey(), m.getValue(), true);
            return;
        }
    }
    const std::optional<std::vector<int64_t>> ids = mAddRow->collectOrOpenFirstShort();
    // No value means an add slot was short and has been opened for the player, so nothing is sent.
    if (!ids) {
        return;
    }
    app().modules().get<EquipExerciseController>().onReqQuenChing(entry->item->getId(), *ids);
    Audio& audio = app().game().audio();
    // Stops the sound of the previous click, so that quick clicks do not pile up copies of it.
    if (mSound) {
        audio.stop(mSound);
    }
    mSound = audio.playInChannel(Audio::Channel::UIEffect, URLManager::getAudioURL(std::optional<std::string_view>(kQuenchSound)),
                                 1, 1);
}

void EquipExerciseTab::onClickGoBtnHandler() { app().globalEvents().dispatchEvent(Event::OPEN_EQUIP_EXERCISE_RESONANCE); }
