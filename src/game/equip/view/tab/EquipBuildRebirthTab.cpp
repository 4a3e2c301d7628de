/*
 * Runs the rebirth of a worn piece: it shows the attributes already gained beside those still
 * open, gathers materials and added equipment, sends the request and animates the answer. The
 * click locks input and starts a guard timer; the success event, the guard, a restart or closing
 * the tab releases the lock again. While it is held, updateAttShow leaves the attribute rows
 * alone, so the animation works on the rows as they stood at the click. Delayed steps are
 * collected in mSteps so that they can be stopped together.
 */
#include "game/equip/view/tab/EquipBuildRebirthTab.h"

#include <algorithm>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipRebirthManager.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace EquipTierCells;

constexpr const char* kGoldColor = "#f1d593";
constexpr const char* kBonusColor = "#c6c4bb";
constexpr const char* kBonusAttColor = "#ff8604";
constexpr const char* kSpecialColor = "#ff8603";
constexpr const char* kNormalColor = "#a9abff";

// Key and value must both match: for the same key, a gained value of 50 does not cover an open one
// of 80.
bool sameAtt(const KeyValueVo& a, const KeyValueVo& b) {
    return a.getKey() == b.getKey() && a.getValue() == b.getValue();
}
bool gained(const std::vector<KeyValueVo>& list, const KeyValueVo& att) {
    return std::any_of(list.begin(), list.end(), [&](const KeyValueVo& g) { return sameAtt(g, att); });
}

} // namespace

void EquipBuildRebirthTab::configUI() {
    configTierList();
    auto target = getWidget("targetArea");
    mTargetItemCon = target->getChildByName("targetItemCon");
    mImgTargetPos = getWidget<engine::Picture>("imgTargetPos");
    mLabRebirthNum = getWidget<engine::Label>("labRebirthNum");
    mGetEquipArea = getWidget("getEquipArea");
    mAttArea = getWidget("attArea");
    mCurArea = getWidget("curArea");
    // updateMidEquipData moves this area at the maximum, so the layout's own x is remembered here
    // for moving it back.
    mCurAreaX = mCurArea->getPosition().x;
    mImgNoAtt = getWidget("imgNoAtt");
    mImgArrow = getWidget("imgArrow");
    mNextArea = getWidget("nextArea");
    mImgNextTitle = getWidget<engine::Picture>("imgNextTitle");
    mRlblBonus = getWidget<engine::RichLabel>("rlblBonus");
    mTemplateAtt = getWidget("templateAtt");
    mTemplateAtt->setVisible(false);
    mCostArea = getWidget("costArea");
    mMaterialCon = getWidget("materialCon");
    auto material = getWidget("templateMaterial");
    material->setVisible(false);
    // The cells for the largest material count are made up front, and a refresh only fills or
    // clears them. At a template width of 80 they stand at 0, 80, 160 and so on.
    for (size_t i = 0; i < service<EquipRebirthManager>().getMaterialMaxNum(); ++i) {
        MaterialCell& m = mMaterialCells.emplace_back();
        m.ui = material->clone();
        m.ui->setName("material" + std::to_string(i + 1));
        m.ui->setPosition(double(i) * material->getSize().width, 0);
        mMaterialCon->addChild(m.ui);
    }
    mAddRow = std::make_unique<AddEquipSlotRow>(*this, getWidget("templateAddSlot"), true, kStarWordText);
    mBtnRebirth = getWidget<engine::Button>("btnRebirth");
    mMaxArea = getWidget("maxArea");
    mGetEquipArea->setVisible(false);
    mAttArea->setVisible(false);
    mCostArea->setVisible(false);
    mMaxArea->setVisible(false);
}

void EquipBuildRebirthTab::bindAllEvents() {
    EquipTierListTab::bindAllEvents();
    bindEvent<&EquipBuildRebirthTab::onClickRebirthBtnHandler>(mBtnRebirth, engine::WidgetEvents::Clicked);
}

void EquipBuildRebirthTab::addAllGlobalEventHandler() {
    EquipTierListTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipBuildRebirthTab::onEquipMaterialSelectListChangeHandler>(
        Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    addGlobalEventHandler<&EquipBuildRebirthTab::onRebirthSuccessHandler>(Event::EQUIP_BUILD_REBIRTH_SUCCESS);
    addGlobalEventHandler<&EquipBuildRebirthTab::onGameRestartedHandler>(Event::GAME_RESTARTED);
    app().modules().get<EquipRebirthManager>().addEventListener<&EquipBuildRebirthTab::onAttListBackHandler>(
        EquipRebirthManager::LocalEvent::ATT_LIST_BACK, this);
}

void EquipBuildRebirthTab::removeAllGlobalEventHandler() {
    EquipTierListTab::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (auto* rebirth = m ? m->find<EquipRebirthManager>() : nullptr) {
        rebirth->removeEventListener<&EquipBuildRebirthTab::onAttListBackHandler>(
            EquipRebirthManager::LocalEvent::ATT_LIST_BACK, this);
    }
}

void EquipBuildRebirthTab::active(const ViewArgs& args) {
    EquipTierListTab::active(args);
    setData();
}

bool EquipBuildRebirthTab::deactive() {
    const bool done = EquipTierListTab::deactive();
    resetView();
    return done;
}

// Ends a rebirth in progress on this page: pending steps and the guard are dropped and input is
// given back. Releasing a lock that is not held does nothing, so each close can call this.
void EquipBuildRebirthTab::resetView() {
    // A kept instance must not run the answer's steps while hidden.
    stopSteps();
    mLock.release();
}

// Stops the guard timer as well as the steps, so the caller must also release the lock; otherwise
// input would stay off with nothing left to turn it on. Both callers do that right after.
void EquipBuildRebirthTab::stopSteps() {
    if (!AppContext::currentOrNull() || !app().hasGame()) {
        mSteps.clear();
        mGuardTimer = 0;
        return;
    }
    Timer& timer = app().game().timer();
    for (int64_t id : mSteps) {
        timer.stopDelayCallback(id);
    }
    mSteps.clear();
    timer.stopDelayCallback(mGuardTimer);
    mGuardTimer = 0;
}

// Delayed animation steps go through here so that their ids land in mSteps; one started straight
// on the timer would escape stopSteps.
void EquipBuildRebirthTab::after(double delay, std::function<void()> step) {
    mSteps.push_back(app().game().timer().delayCallback(delay, std::move(step), this));
}

std::shared_ptr<engine::Widget> EquipBuildRebirthTab::playOn(int64_t id,
                                                             const std::shared_ptr<engine::Widget>& widget) {
    auto effect = app().modules().get<UIEffectManager>().play(id, widget);
    effect->setName("eff" + std::to_string(id));
    effect->setPosition(widget->getSize().width / 2, widget->getSize().height / 2);
    effect->setOrder(ThingTipIcon::kAreaOrder + 1);
    return effect;
}

bool EquipBuildRebirthTab::tierRed(int zs) const { return service<EquipRebirthManager>().getZsIsNeewShowThingTip(zs); }
bool EquipBuildRebirthTab::posRed(int zs, int pos) const { return service<EquipRebirthManager>().getPosIsNeedShowThingTip(zs, pos); }

// Null when no position is selected or no record is found for the item there. The delayed refill
// step calls it again when it runs, because the selection may have changed since it was scheduled.
const EquipDataVo* EquipBuildRebirthTab::selectedRecord() const {
    return mNowSelectItem ? recordOf(mCells[*mNowSelectItem].item) : nullptr;
}

void EquipBuildRebirthTab::updateEquipItemData(size_t index) {
    Cell& cell = mCells[index];
    if (!drawWornCell(cell, "imgPos", kNoItemText)) {
        checkEquipItemThingTip(index);
        return;
    }
    auto state = cell.ui->seek<engine::Label>("labState");
    if (const EquipDataVo* record = recordOf(cell.item)) {
        state->setText(LanguageUtil::getLanguage(kCountText, std::to_string(record->getRebirthLv())));
        Color::setLabelColor(*state, kGoldColor);
        checkEquipItemThingTip(index);
        checkAddItemThingTip();
    }
}

void EquipBuildRebirthTab::updateMidEquipData() {
    if (!mNowSelectItem) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    mMaxArea->setVisible(false);
    mCostArea->setVisible(false);
    if (!cell.item) {
        mGetEquipArea->setVisible(true);
        mAttArea->setVisible(false);
        mImgTargetPos->setVisible(true);
        mImgTargetPos->loadTexture(posPicture(cell.pos));
        mTargetItemCon->setVisible(false);
        mLabRebirthNum->setVisible(false);
        mTargetGrid.giveBack();
        return;
    }
    mGetEquipArea->setVisible(false);
    mAttArea->setVisible(true);
    const EquipDataVo* record = recordOf(cell.item);
    if (!record) {
        return;
    }
    mImgTargetPos->setVisible(false);
    mTargetItemCon->setVisible(true);
    drawTarget(mTargetItemCon, cell.item);
    mLabRebirthNum->setVisible(true);
    mLabRebirthNum->setText(std::to_string(record->getRebirthLv()));
    mImgNoAtt->setVisible(record->getRebirthLv() == 0);
    const bool max = record->getIsMaxRebirthLv();
    // At the maximum the gained attributes stand alone in the middle of the area.
    mCurArea->setPosition(max ? (mAttArea->getSize().width - mCurArea->getSize().width) / 2 : mCurAreaX,
                          mCurArea->getPosition().y);
    mImgArrow->setVisible(!max);
    mNextArea->setVisible(!max);
    mRlblBonus->setVisible(!max);
    mMaxArea->setVisible(max);
    // Called after the visibility switches above, because it hides the bonus line again when the
    // server sent no bonus. It also runs at the maximum, where only the gained attributes are
    // refreshed.
    updateAttShow();
    if (max) {
        return;
    }
    mCostArea->setVisible(true);
    // The row describes the next rebirth: a piece reborn twice asks for row 3. A missing row
    // clears the material cells and gives the add row an empty list.
    const EquipRebirthVo* row =
        service<EquipRebirthManager>().getConfigDataByPosAndTimes(record->getZsLv(), record->getSubType(), record->getRebirthLv() + 1);
    double right = 0;
    for (size_t i = 0; i < mMaterialCells.size(); ++i) {
        MaterialCell& m = mMaterialCells[i];
        if (!row || i >= row->getMaterialList().size()) {
            clearMaterialCell(m);
            continue;
        }
        // Keeps the right edge of the last material drawn, which is handed to the add row: two
        // cells 80 wide give 160, no material gives 0.
        right = m.ui->getPosition().x + m.ui->getSize().width;
        drawMaterialCell(m, row->getMaterialList()[i].getKey(), row->getMaterialList()[i].getValue());
    }
    static const std::vector<SynthesisEquipAddVo> kNoAdds;
    mAddRow->build(row ? std::span<const SynthesisEquipAddVo>(row->getAddList())
                       : std::span<const SynthesisEquipAddVo>(kNoAdds),
                   right, 0);
    setMaterialNumLabel();
    checkAddItemThingTip();
}

// Skipped while the lock is held, so that a worn-detail event arriving before the success event
// does not remove the rows that are about to be animated. Without an attribute list nothing is
// drawn yet; onAttListBackHandler calls this again when one arrives.
void EquipBuildRebirthTab::updateAttShow() {
    if (mLock.isHeld()) {
        return;
    }
    const EquipDataVo* record = selectedRecord();
    if (!record) {
        return;
    }
    const EquipRebirthManager::AttList* list = service<EquipRebirthManager>().getAttListByZsLvAndPos(record->getZsLv(), record->getSubType());
    if (!list) {
        return;
    }
    const std::vector<KeyValueVo>& have = record->getRebirthTipsShowAttList();
    setAttList(mCurRows, mCurArea, have);
    if (record->getIsMaxRebirthLv()) {
        return;
    }
    // Open attributes are the normal ones not yet gained. Of five with three gained, two remain
    // and the first title is loaded; with four gained, the single one left gets the second title
    // and the bonus is added as a second row.
    std::vector<KeyValueVo> remaining;
    for (const KeyValueVo& att : list->normalList) {
        if (!gained(have, att)) {
            remaining.push_back(att);
        }
    }
    mImgNextTitle->loadTexture(remaining.size() > 1 ? "equipBuildRebirth.NextAttTitle.png"
                                                    : "equipBuildRebirth.NextAttTitle2.png");
    // An empty bonus list from the server leaves the bonus out rather than reading past it.
    const KeyValueVo* bonus = list->maxList.empty() ? nullptr : &list->maxList.front();
    if (remaining.size() == 1 && bonus) {
        remaining.push_back(*bonus);
    }
    setAttList(mNextRows, mNextArea, remaining);
    if (!bonus) {
        mRlblBonus->setVisible(false);
        return;
    }
    mRlblBonus->setVisible(true);
    mRlblBonus->setText(
        HtmlUtil::color(LanguageUtil::getLanguage(kCountText, std::to_string(list->normalList.size())) +
                            LanguageUtil::getLanguage(kBonusText),
                        kBonusColor) +
        HtmlUtil::color("(" + AttConst::getAttStr(bonus->getKey()) + " +" +
                            AttConst::autoConvertAttValueStr(bonus->getKey(), double(bonus->getValue())) + ")",
                        kBonusAttColor));
}

// Rows are reused: they are all hidden and lose their attribute first, then the list fills as many
// as it needs and missing ones are cloned. A row without att is unused, which the animation loops
// rely on to skip it. With five rows and a list of two, rows three to five stay hidden.
void EquipBuildRebirthTab::setAttList(std::vector<AttRow>& rows, const std::shared_ptr<engine::Widget>& area,
                                      const std::vector<KeyValueVo>& list) {
    for (AttRow& row : rows) {
        row.ui->setVisible(false);
        row.att.reset();
    }
    const double height = mTemplateAtt->getSize().height;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == rows.size()) {
            AttRow& made = rows.emplace_back();
            made.ui = mTemplateAtt->clone();
            made.ui->setName("att" + std::to_string(i + 1));
            area->addChild(made.ui);
        }
        AttRow& row = rows[i];
        row.att = list[i];
        row.ui->setVisible(true);
        row.ui->setPosition(mTemplateAtt->getPosition().x, mTemplateAtt->getPosition().y + double(i) * height);
        const char* colour = service<EquipRebirthManager>().checkAttIsSpecial(list[i].getKey()) ? kSpecialColor : kNormalColor;
        auto name = row.ui->seek<engine::Label>("labName");
        auto value = row.ui->seek<engine::Label>("labValue");
        name->setText(AttConst::getAttStr(list[i].getKey()));
        value->setText(AttConst::autoConvertAttValueStr(list[i].getKey(), double(list[i].getValue())));
        for (auto* label : {name.get(), value.get()}) {
            // Restores labels that a hide step of the success animation switched off; without this
            // a reused row would come back blank.
            label->setVisible(true);
            label->setOpacity(1.0);
            Color::setLabelColor(*label, colour);
        }
    }
}

void EquipBuildRebirthTab::setMaterialNumLabel() {
    for (MaterialCell& m : mMaterialCells) {
        if (m.tid) {
            updateMaterialNum(m);
        }
    }
}

void EquipBuildRebirthTab::checkThingTip() {
    EquipTierListTab::checkThingTip();
    checkAddItemThingTip();
}

void EquipBuildRebirthTab::checkAddItemThingTip() {
    const EquipDataVo* record = selectedRecord();
    if (!record) {
        mAddRow->checkThingTip([] { return false; });
        return;
    }
    const int zs = record->getZsLv();
    const int pos = record->getSubType();
    mAddRow->checkThingTip([zs, pos] { return service<EquipRebirthManager>().getPosIsNeedShowThingTip(zs, pos); });
}

// Refuses while a request is running, at the maximum and when materials fall short.
// collectOrOpenFirstShort runs only after these checks have passed, and an empty optional from it
// ends the click before the lock is taken.
void EquipBuildRebirthTab::onClickRebirthBtnHandler() {
    const EquipDataVo* record = selectedRecord();
    if (!record || record->getIsMaxRebirthLv() || mLock.isHeld()) {
        return;
    }
    if (!materialsEnough()) {
        return;
    }
    std::optional<std::vector<int64_t>> ids = mAddRow->collectOrOpenFirstShort();
    if (!ids) {
        return;
    }
    // The lock comes before the event so that an answer given during the dispatch finds it held
    // and can release it. Locking afterwards would then leave input off until the guard fires.
    mLock.lock();
    app().game().timer().stopDelayCallback(mGuardTimer);
    mGuardTimer = app().game().timer().delayCallback(
        kLockGuard, [this] { onLockGuardHandler(); }, this);
    app().globalEvents().dispatchEvent(Event::EQUIP_BUILD_REBIRTH, mCells[*mNowSelectItem].item->getId(), *ids);
}

// Gives input back when no answer came in time. The timer has fired, so its id is dropped, and the
// release must precede updateAttShow, which returns at once while the lock is held.
void EquipBuildRebirthTab::onLockGuardHandler() {
    mGuardTimer = 0;
    if (!mLock.isHeld()) {
        return;
    }
    log_info(kLockTimeoutLog);
    mLock.release();
    updateAttShow();
}

void EquipBuildRebirthTab::onGameRestartedHandler() {
    stopSteps();
    mLock.release();
}

// While a rebirth is running the middle part is redrawn except for its attribute rows, which the
// success handler updates. The add row's selections are cleared only when the selected piece
// changed and is still below its maximum.
void EquipBuildRebirthTab::onWornDetailHandler(const EquipDataVo& vo) {
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].item && mCells[i].item->getId() == vo.getId()) {
            updateEquipItemData(i);
            if (mNowSelectItem == i) {
                updateMidEquipData();
                if (!vo.getIsMaxRebirthLv()) {
                    mAddRow->clearSelections();
                }
            }
        }
    }
    checkThingTip();
}

void EquipBuildRebirthTab::onEquipMaterialSelectListChangeHandler() {
    mAddRow->onSelectListChange();
    checkAddItemThingTip();
}

// Takes the answer in one of three ways: a piece no longer selected only gives input back, a piece
// at its maximum is redrawn at once with effects running through its rows, and any other goes
// through timed steps, one of which unlocks input. The guard is stopped in all three, or it could
// report a timeout for a request that was answered.
void EquipBuildRebirthTab::onRebirthSuccessHandler(const int64_t& id, const std::vector<KeyValueVo>& attrs) {
    const EquipDataVo* record = selectedRecord();
    if (!record || mCells[*mNowSelectItem].item->getId() != id) {
        // Nothing on show to animate: only give input back.
        app().game().timer().stopDelayCallback(mGuardTimer);
        mGuardTimer = 0;
        mLock.release();
        return;
    }
    app().game().timer().stopDelayCallback(mGuardTimer);
    mGuardTimer = 0;
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_dz_zaisheng")), 1, 1);
    if (record->getIsMaxRebirthLv()) {
        // Released before the redraw, since updateAttShow would otherwise skip the rows and the
        // loop below would run over the old ones.
        mLock.release();
        updateMidEquipData();
        playOn(kMaxEffect, mAttArea);
        size_t i = 0;
        for (const AttRow& row : mCurRows) {
            if (!row.att) {
                continue;
            }
            auto ui = row.ui;
            if (i == 0) {
                playOn(kMaxRowEffect, ui);
            } else {
                // Only filled rows count: the first effect plays at once, the second after one
                // kMaxRowStep and the third after two. The captured shared pointer keeps the row's
                // widget alive during the wait.
                after(kMaxRowStep * double(i), [this, ui] { playOn(kMaxRowEffect, ui); });
            }
            ++i;
        }
        return;
    }
    for (const MaterialCell& m : mMaterialCells) {
        if (m.tid) {
            playOn(kMaterialEffect, m.ui);
        }
    }
    for (const AttRow& row : mNextRows) {
        if (!row.att || !gained(attrs, *row.att)) {
            continue;
        }
        playOn(service<EquipRebirthManager>().checkAttIsSpecial(row.att->getKey()) ? kSpecialGoneEffect : kNormalGoneEffect, row.ui);
        auto ui = row.ui;
        after(kHideDelay, [ui] {
            ui->seekByName("labName")->setVisible(false);
            ui->seekByName("labValue")->setVisible(false);
        });
    }
    // attrs is captured by copy, because the event's reference may be gone when the step runs. The
    // gained list is filled directly through setAttList, as updateAttShow does nothing while the
    // lock is held.
    after(kRefillDelay, [this, attrs] {
        const EquipDataVo* now = selectedRecord();
        if (!now) {
            return;
        }
        setAttList(mCurRows, mCurArea, now->getRebirthTipsShowAttList());
        for (const AttRow& row : mCurRows) {
            if (row.att && gained(attrs, *row.att)) {
                playOn(service<EquipRebirthManager>().checkAttIsSpecial(row.att->getKey()) ? kSpecialGainEffect : kNormalGainEffect, row.ui);
            }
        }
    });
    after(kUnlockDelay, [this] {
        // Unlocking first lets updateMidEquipData refresh the attribute rows, which also takes the
        // attributes just gained out of the open ones.
        mLock.release();
        updateMidEquipData();
    });
}

void EquipBuildRebirthTab::onBagUpdateHandler() {
    mAddRow->dropGone();
    setMaterialNumLabel();
    checkThingTip();
}

// A list arrives for one tier and position; an answer for another than the one on show is ignored,
// as is one for a position without an item.
void EquipBuildRebirthTab::onAttListBackHandler(const int& zs, const int& pos) {
    if (mNowSelectZs != zs || !mNowSelectItem || !mCells[*mNowSelectItem].item || mCells[*mNowSelectItem].pos != pos) {
        return;
    }
    updateAttShow();
}
