/*
 * Runs the enchant and breakthrough views for one worn piece picked from a list, showing its
 * attributes, the waiting or previewed ones and the costs. Selecting a piece or a view leads to
 * updateMidInfo, which settles the view and hands the record to drawMid. That requests combat
 * power or a preview by event, and the answers are drawn if the piece is still selected.
 * mLastOperate stops one redraw from jumping to the breakthrough view, mReadyGoBreak remembers a
 * breakthrough request made before the record was there, and mIsCanUpdateMid is false while a
 * breakthrough holds the middle still.
 */
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipWash/view/tab/EquipEnchantTab.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/ItemQuality.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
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
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/equipWash/view/EquipEnchantLockView.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/Alert.h"
#include "game/tip/AlertData.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

std::string text(int64_t id) { return LanguageUtil::getLanguage(id); }
void toast(int64_t id) { app().modules().get<Message>().show(text(id)); }

constexpr int kZs = EquipConst::ZS_LV_ENCHANT;
constexpr double kGridScale = 0.9;
// The list cells are smaller than the material cells.
constexpr double kListGridScale = 0.6;
constexpr int kTopCellOrder = 10;
constexpr int kEffectOrder = 100;

std::string lockPicture(bool locked) { return locked ? "equipEnchant.Lock2.png" : "equipEnchant.Lock1.png"; }

void setSelected(engine::Button& button, bool on) { button.setState(on ? 1 : 0); }

// Plays the effect at the left edge of the area, halfway up, above what it holds.
void playAtLeftEdge(int64_t id, const std::shared_ptr<engine::Widget>& area) {
    auto effect = app().modules().get<UIEffectManager>().play(id, area);
    effect->setName("eff" + std::to_string(id));
    effect->setPosition(0, area->getSize().height / 2);
    effect->setOrder(kEffectOrder);
}

} // namespace

int EquipEnchantTab::getZsLv() const { return kZs; }

// ---- building

void EquipEnchantTab::configUI() {
    buildWornList(getWidget<engine::ListView>("lvEquip"));
    buildAttArea(mOldArea, "oldAttArea", false);
    buildAttArea(mNewArea, "newAttArea", true);
    mBtnAttQs = getWidget<engine::Button>("btnAttQs");
    mBtnTypeEnchant = getWidget<engine::Button>("btnTypeEnchant");
    mBtnTypeBreak = getWidget<engine::Button>("btnTypeBreak");
    mOperateArea = getWidget("operateArea");
    mEnchantArea = getWidget("enchantArea");
    mBtnEnchant = getWidget<engine::Button>("btnEnchant");
    mSaveArea = getWidget("saveArea");
    mBtnGoOnEnchant = getWidget<engine::Button>("btnGoOnEnchant");
    mBtnGoOnEnchant->seek<engine::Label>("lab")->setText(text(kGoOnText));
    mBtnSave = getWidget<engine::Button>("btnSave");
    mBtnSave->seek<engine::Label>("lab")->setText(text(kSaveText));
    mBreakArea = getWidget("breakArea");
    getWidget<engine::Label>("labBreakDes")->setText(text(kBreakDesText));
    mBtnBreak = getWidget<engine::Button>("btnBreak");
    mMaterialArea = getWidget("materialArea");
    mMaterialCon = getWidget("materialCon");
    mImgMaterialTitle = getWidget<engine::Picture>("imgMaterialTitle");
    mMaterialTemplate = getWidget("templateMaterialItem");
    mMaterialTemplate->setVisible(false);
    // The redraw and reset paths use this row without a null check, so configUI has to run before
    // them.
    mAddRow = std::make_unique<AddEquipSlotRow>(
        *this, getWidget("templateMaterialItem2"), true, kStarWordText,
        AddEquipSlotRow::Names{"imgEquipIcon", "imgStar", "moreStarArea", "imgBg", "labNum"});
    mGoUpgradeStarArea = getWidget("goUpgradeStarArea");
    mLabUpgradeStarDes = getWidget<engine::RichLabel>("labUpgradeStarDes");
    mBtnGoUpgradeStar = getWidget<engine::Button>("btnGoUpgradeStar");
    mGetEquipArea = getWidget("getEquipArea");
    mBtnGetEquip = getWidget<engine::Button>("btnGetEquip");
    mMaxLvArea = getWidget("maxLvArea");
    // At most one of these four shows at a time: updateMidInfo hides them all, then the state of
    // the piece decides which one comes back.
    for (auto* area : {&mOperateArea, &mGoUpgradeStarArea, &mGetEquipArea, &mMaxLvArea}) {
        (*area)->setVisible(false);
    }
    mEnchantArea->setVisible(false);
    mBreakArea->setVisible(false);
}

// Both areas get the same number of rows, getMaxLockNum, which lets drawMid walk the two with one
// index. An attribute list longer than that is drawn only as far as the rows go.
void EquipEnchantTab::buildAttArea(AttArea& area, const std::string& name, bool isNew) {
    area.root = getWidget(name);
    area.noArea = area.root->getChildByName("noArea");
    auto list = area.root->getChildByName("attArea");
    auto templ = list->getChildByName("templateAttItem");
    templ->setVisible(false);
    const double height = templ->getSize().height;
    for (int64_t i = 0; i < service<EquipEnchantManager>().getMaxLockNum(); ++i) {
        AttRow& row = area.rows.emplace_back();
        row.ui = templ->clone();
        row.ui->setName("att" + std::to_string(i + 1));
        // With a template 40 high the third row sits at y 80.
        row.ui->setPosition(0, double(i) * height);
        list->addChild(row.ui);
        row.btnLock = row.ui->seek<engine::Button>("btnLock");
        // The new area's locks only mirror the state; taps are taken on the old area's rows.
        row.btnLock->setTouchEnabled(!isNew);
        row.imgMax = row.ui->seekByName("imgMax");
        row.arrowArea = row.ui->seekByName("arrowArea");
        row.labValue = row.arrowArea->seek<engine::Label>("labValue");
        row.pbAtt = row.ui->seek<engine::ProgressBar>("pbAtt");
        // The bar's scale is percent, so setAttItemData can use it for attributes of different
        // units.
        row.pbAtt->setMaxValue(100);
        row.imgRare = row.ui->seekByName("imgRare");
        row.labAtt = row.ui->seek<engine::RichLabel>("labAtt");
    }
    area.fightArea = area.root->getChildByName("fightArea");
    area.labFight = area.fightArea->seek<engine::Label>("labFight");
    // The arrow and the difference are looked up for the new area alone, and onFightBackHandler
    // touches them only there.
    if (isNew) {
        area.imgArrow = area.fightArea->seek<engine::Picture>("imgArrow");
        area.labValue = area.fightArea->seek<engine::Label>("labValue");
    }
    area.fightArea->setVisible(false);
    hideAttArea(area);
}

void EquipEnchantTab::bindAllEvents() {
    EquipWornListTab::bindAllEvents();
    // Row numbers passed to the handlers and to the lock queries start at 1, while the vector
    // index starts at 0. The index is captured by value because the handler runs after the loop.
    for (size_t r = 0; r < mOldArea.rows.size(); ++r) {
        bindEvent(mOldArea.rows[r].btnLock, engine::WidgetEvents::Clicked,
                  [this, r](const engine::WidgetEvent&) { onClickLockBtnHandler(int(r) + 1); });
    }
    // Passing false for maxTest lets the player stay in the enchant view with a piece whose
    // attributes are all at their maximum; true would send the redraw straight back to the
    // breakthrough view.
    bindEvent(mBtnTypeEnchant, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { selectViewType(ViewType::Enchant, false); });
    bindEvent(mBtnTypeBreak, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { selectViewType(ViewType::Break, false); });
    bindEvent<&EquipEnchantTab::onClickEnchantBtnHandler>(mBtnEnchant, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEnchantTab::onClickGoOnEnchantBtnHandler>(mBtnGoOnEnchant, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEnchantTab::onClickSaveBtnHandler>(mBtnSave, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEnchantTab::onClickBreakBtnHandler>(mBtnBreak, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEnchantTab::onClickAttQsBtnHandler>(mBtnAttQs, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEnchantTab::onClickGoUpgradeStarBtnHandler>(mBtnGoUpgradeStar, engine::WidgetEvents::Clicked);
}

void EquipEnchantTab::addAllGlobalEventHandler() {
    EquipWornListTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipEnchantTab::onBreakPreviewDataBackHandler>(
        Event::EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA_BACK);
    addGlobalEventHandler<&EquipEnchantTab::onFightBackHandler>(Event::EQUIP_ENCHANT_GET_FIGHT_BACK);
    addGlobalEventHandler<&EquipEnchantTab::onSelectListChangeHandler>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    addGlobalEventHandler<&EquipEnchantTab::onSaveSuccessHandler>(Event::EQUIP_ENCHANT_SAVE_SUCCESS);
    addGlobalEventHandler<&EquipEnchantTab::onBreakSuccessHandler>(Event::EQUIP_ENCHANT_BREAK_SUCCESS);
}

// ---- life

void EquipEnchantTab::active(const ViewArgs& args) {
    EquipWornListTab::active(args);
    setData();
}

bool EquipEnchantTab::deactive() {
    const bool done = EquipWornListTab::deactive();
    resetView();
    return done;
}

// The selection and the view are left alone here; clearSelectData is what drops them.
void EquipEnchantTab::resetView() {
    mLastOperate = false;
    mReadyGoBreak = false;
    // A breakthrough wait cut short here would otherwise leave the middle frozen.
    if (mBreakDelayTimer || mBreakWaitTimer) {
        cancelBreakTimers();
        mIsCanUpdateMid = true;
    }
}

void EquipEnchantTab::clearSelectData() {
    // The mark has to be hidden before mSelected is reset, since the index is what finds the
    // widget.
    if (mSelected) {
        mEntries[*mSelected].ui->seekByName("imgSelect")->setVisible(false);
    }
    mOldArea.fightArea->setVisible(false);
    mNewArea.fightArea->setVisible(false);
    mSelected.reset();
    // Without a view, the next setData picks one afresh and may move on to the breakthrough view.
    mView.reset();
    mAddRow->clearSelections();
    cancelBreakTimers();
    mIsCanUpdateMid = true;
}

// ---- activation, selection and views

void EquipEnchantTab::setData() {
    // Refreshing a cell can itself select it: while nothing is selected, checkListItemThingTip
    // takes the first piece with a red dot. With pieces in slots 0 and 3 and a dot on 3 alone,
    // slot 3 wins.
    for (size_t i = 0; i < mEntries.size(); ++i) {
        updateEquipItemData(i);
    }
    if (!mSelected) {
        // Reached when no dot made the choice: the first slot holding a piece is taken, or slot 0
        // when all are empty.
        size_t first = 0;
        for (size_t i = 0; i < mEntries.size(); ++i) {
            if (mEntries[i].item) {
                first = i;
                break;
            }
        }
        selectEquip(first);
    }
    // On a first activation the selection above draws nothing yet, because updateMidInfo stops
    // without a view. This call sets the view and makes that first drawing.
    if (!mView) {
        selectViewType(ViewType::Enchant, true);
    }
    checkThingTip();
}

void EquipEnchantTab::selectEquip(size_t index) {
    // When the mark does not move, the redraw is skipped, and with it the loss of the materials
    // already chosen.
    if (!moveSelectMark(index)) {
        return;
    }
    // The powers on show belong to the previous piece, so they stay hidden until an answer for the
    // new one arrives.
    mOldArea.fightArea->setVisible(false);
    mNewArea.fightArea->setVisible(false);
    // Another piece: a breakthrough still waited for no longer holds the middle.
    cancelBreakTimers();
    mIsCanUpdateMid = true;
    updateMidInfo(true);
    // Scrolls by the least that brings the whole cell into view. With offset 100 and a visible
    // height of 300, a cell from 380 to 440 moves the offset to 140, and one starting at 80 moves
    // it to 80.
    const double top = mEntries[index].ui->getPosition().y;
    const double bottom = top + mEntries[index].ui->getSize().height;
    const engine::Vector2 offset = mLvEquip->getScrollOffset();
    if (top < offset.y) {
        mLvEquip->setScrollOffset({offset.x, top});
    } else if (bottom > offset.y + mLvEquip->getVisibleHeight()) {
        mLvEquip->setScrollOffset({offset.x, bottom - mLvEquip->getVisibleHeight()});
    }
}

// maxTest tells whether the redraw may go on to the breakthrough view when all attributes are at
// their maximum. Asking for the current view does nothing, which also ends the mutual calls
// between this method and updateMidInfo.
void EquipEnchantTab::selectViewType(ViewType view, bool maxTest) {
    if (mView == view) {
        return;
    }
    // A breakthrough needs a piece, its record, at least one attribute and all of them at their
    // maximum. A refusal returns before mView changes, so the current view stays as it is.
    if (view == ViewType::Break) {
        mReadyGoBreak = false;
        const Entry* entry = selectedEntry();
        if (!entry || !entry->item) {
            toast(kNoBreakAttText);
            return;
        }
        const EquipDataVo* data = recordOf(*entry);
        if (!data) {
            // The request is kept instead of refused, and onWornDetailHandler repeats it when a
            // record arrives.
            mReadyGoBreak = true;
            return;
        }
        if (data->getEnchantAttList().empty()) {
            toast(kNoBreakAttText);
            return;
        }
        if (!data->getEnchantIsAllMax()) {
            toast(kNotAllMaxText);
            return;
        }
    }
    mNewArea.fightArea->setVisible(false);
    // Set before the redraw, which reads mView and may call back into this method.
    mView = view;
    // The picture name is built from the enumerator's number, so renumbering ViewType would change
    // which picture is loaded.
    mImgMaterialTitle->loadTexture("equipEnchant.MaterialTitle" + std::to_string(int(view)) + ".png");
    mEnchantArea->setVisible(view == ViewType::Enchant);
    mBreakArea->setVisible(view == ViewType::Break);
    setSelected(*mBtnTypeEnchant, view == ViewType::Enchant);
    setSelected(*mBtnTypeBreak, view == ViewType::Break);
    updateMidInfo(maxTest);
}

// ---- the middle

void EquipEnchantTab::hideAttArea(AttArea& area) {
    area.noArea->setVisible(true);
    for (AttRow& row : area.rows) {
        row.ui->setVisible(false);
    }
}

void EquipEnchantTab::updateMidInfo(bool maxTest) {
    // While a breakthrough is being waited for, redraws are dropped, not queued; the timer
    // callbacks make up for them with one redraw at the end.
    if (!mIsCanUpdateMid) {
        return;
    }
    // Each redraw that gets this far forgets the pieces chosen as material. Code that must keep
    // the choice, such as onBagUpdateHandler, refreshes the counts instead.
    mAddRow->clearSelections();
    mGetEquipArea->setVisible(false);
    mOperateArea->setVisible(false);
    mGoUpgradeStarArea->setVisible(false);
    mMaxLvArea->setVisible(false);
    hideAttArea(mOldArea);
    hideAttArea(mNewArea);
    const Entry* entry = selectedEntry();
    if (!entry || !mView) {
        return;
    }
    if (!entry->item) {
        // An empty slot offers a way to get a piece and goes back to the enchant view. If that
        // changes the view, the nested redraw hides this area and shows it again.
        mGetEquipArea->setVisible(true);
        selectViewType(ViewType::Enchant, false);
        return;
    }
    const EquipDataVo* data = recordOf(*entry);
    if (!data || mView == ViewType::Break) {
        if (!data || !data->getEnchantIsAllMax()) {
            // Without a record the middle stays blank in the enchant view until the details
            // arrive. A piece no longer at its maximum, as can happen after a breakthrough, also
            // leaves the breakthrough view here.
            selectViewType(ViewType::Enchant, false);
            return;
        }
    } else if (mLastOperate) {
        // The flag is spent on a single redraw, so the player sees the result of an enchant or
        // lock change in the enchant view even if it brought everything to the maximum.
        mLastOperate = false;
    } else if (maxTest && data->getEnchantIsAllMax()) {
        // The view change redraws through its own call of updateMidInfo, so nothing is drawn here.
        selectViewType(ViewType::Break, false);
        return;
    }
    drawMid(*data);
}

void EquipEnchantTab::drawMid(const EquipDataVo& data) {
    EquipEnchantManager& m = service<EquipEnchantManager>();
    const int lv = data.getEnchantLv();
    // A level the table lacks draws its attributes without costs.
    const EquipEnchantVo* row = m.getConfigDataByLv(lv);
    // Above level 1 the bars take the style of 100 percent, whatever their fill.
    const bool top = lv > 1;
    drawAttList(mOldArea, data.getEnchantAttList(), false, top);
    bool operate = false;
    if (mView == ViewType::Enchant) {
        drawAttList(mNewArea, data.getEnchantNewAttList(), true, top);
        // A non-empty new list is a result not yet saved, so the single enchant button gives way
        // to the pair for going on or saving.
        const bool waiting = !data.getEnchantNewAttList().empty();
        mBtnEnchant->setVisible(!waiting);
        mSaveArea->setVisible(waiting);
        operate = row != nullptr;
        // The power is not computed here; onFightBackHandler shows it once the answer names the
        // selected piece.
        app().globalEvents().dispatchEvent(Event::EQUIP_ENCHANT_GET_FIGHT, data.getId());
    } else {
        // The order matters: at the highest level no further breakthrough is offered, so the star
        // limit is checked only below it. With a limit of 3, a piece of 2 stars is sent to upgrade
        // its stars, while jewelry of 2 stars goes on to the materials.
        if (lv >= m.getMaxLv()) {
            mMaxLvArea->setVisible(true);
        } else if (row && !EquipConst::checkTypeIsJewelry(data.getSubType()) &&
                   data.getEquipStar() < row->getBreakLimitStar()) {
            const std::string star = std::to_string(row->getBreakLimitStar());
            // This quality test also picks the button's text, so it has to agree with the one in
            // onClickGoUpgradeStarBtnHandler, which picks where the button leads.
            const bool orange = data.getColor() >= ItemQuality::ORANGE;
            mLabUpgradeStarDes->setText(orange ? LanguageUtil::getLanguage(kUpStarOrangeText,
                                                                           data.getColorStrForLabel(), star)
                                               : LanguageUtil::getLanguage(kUpStarText, star));
            mBtnGoUpgradeStar->seek<engine::Label>("btnLab")->setText(text(orange ? kUpStarOrangeBtnText : kUpStarBtnText));
            mGoUpgradeStarArea->setVisible(true);
        } else {
            operate = row != nullptr;
        }
        app().globalEvents().dispatchEvent(Event::EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA, data.getId());
    }
    // Locks belong to the row, not to an attribute, so the same picture goes to the same row of
    // both areas.
    for (size_t r = 0; r < mOldArea.rows.size(); ++r) {
        const std::string picture = lockPicture(data.getEnchantIsLockByIndex(int(r) + 1));
        mOldArea.rows[r].btnLock->loadTextures(picture);
        mNewArea.rows[r].btnLock->loadTextures(picture);
    }
    // The empty draw comes first so that a piece with nothing to pay does not keep the costs of
    // the one before.
    drawMaterials({}, {});
    mOperateArea->setVisible(operate);
    if (operate) {
        if (mView == ViewType::Enchant) {
            // Enchanting costs items alone; a breakthrough can also ask for equipment to give up,
            // hence the second list below.
            drawMaterials(row->getEnchantConsumeList(), {});
        } else {
            drawMaterials(row->getBreakConsumeList(), row->getBreakAddList());
        }
    }
}

void EquipEnchantTab::drawAttList(AttArea& area, std::span<const EquipEnchantAttVo> list, bool arrow, bool top) {
    area.noArea->setVisible(list.empty());
    for (size_t r = 0; r < area.rows.size(); ++r) {
        // With 5 rows and a list of 3, rows 4 and 5 are hidden and keep their old contents, which
        // is why the index is tested again before filling.
        area.rows[r].ui->setVisible(r < list.size());
        if (r < list.size()) {
            setAttItemData(area.rows[r], list[r], arrow, top);
        }
    }
}

void EquipEnchantTab::setAttItemData(AttRow& row, const EquipEnchantAttVo& att, bool arrow, bool top) {
    EquipEnchantManager& m = service<EquipEnchantManager>();
    const bool isMax = att.getIsMax();
    row.imgMax->setVisible(isMax);
    // The gain shows only where the caller asks for it, on an attribute still below its maximum
    // and with a positive amount.
    const bool up = arrow && !isMax && att.getAttUpValue() > 0;
    row.arrowArea->setVisible(up);
    if (up) {
        row.labValue->setText(AttConst::autoConvertAttValueStr(att.getAttType(), double(att.getAttUpValue())));
    }
    // A maximum of 0 or less counts as reached: a full bar, no division.
    const double percent =
        att.getAttMaxValue() > 0 ? double(att.getAttValue()) / double(att.getAttMaxValue()) * 100 : 100;
    // A value of 45 out of 60 fills 75 percent; 72 out of 60 comes to 120 and is held at 100. The
    // style lookup below gets the unclamped figure.
    row.pbAtt->setPercent(std::min(percent, 100.0));
    row.pbAtt->loadTexture(std::string(m.getProgressStyleByPencent(top ? 100 : percent)));
    const int64_t type = att.getAttType();
    row.labAtt->setText(HtmlUtil::color(AttConst::getAttStr(type), AttConst::getTypeColorByType(type)) + " " +
                        HtmlUtil::color(AttConst::autoConvertAttValueStr(type, double(att.getAttValue())),
                                        AttConst::getValueColorByType(type)));
    const bool rare = m.checkAttIsRare(type);
    row.imgRare->setVisible(rare);
    if (rare) {
        // The mark is put right behind the text, so this has to follow setText, on which the
        // content width depends.
        row.imgRare->setPosition(row.labAtt->getPosition().x + row.labAtt->getContentSize().width,
                                 row.imgRare->getPosition().y);
    }
}

void EquipEnchantTab::drawMaterials(const std::vector<KeyValueVo>& costs, std::span<const SynthesisEquipAddVo> adds) {
    // Cells are added but not removed, so the pool stays at the largest number needed so far;
    // updateMaterialItemNum passes over those without a tid.
    while (mItemCells.size() < costs.size()) {
        EquipMaterialSlots::Slot& cell = mItemCells.emplace_back();
        cell.ui = mMaterialTemplate->clone();
        cell.ui->setName("materialItem" + std::to_string(mItemCells.size()));
        mMaterialCon->addChild(cell.ui);
    }
    // The enchant's item cells show neither a count nor an equipment's step mark.
    const double x = EquipMaterialSlots::draw(app(), mItemCells, costs, kGridScale, false);
    mItemCosts.assign(mItemCells.size(), ItemCost{});
    // The item cells end at x, where the equipment slots begin, and the right edge of those
    // becomes the width of the whole area. Hence cells first, then slots, then the size.
    const double right = mAddRow->build(adds, x, 0);
    mMaterialArea->setSize({right, mMaterialArea->getSize().height});
    // Counting subtracts the pieces chosen in the slots, so it follows the building of the row.
    updateMaterialItemNum();
    checkAddItemThingTip();
}

void EquipEnchantTab::updateMaterialItemNum() {
    ModulesDefine& m = app().modules();
    const BagManager& bag = m.get<BagManager>();
    const RoleEquipManager& worn = m.get<RoleEquipManager>();
    const EquipManager& forge = m.get<EquipManager>();
    mItemCosts.resize(mItemCells.size());
    for (size_t i = 0; i < mItemCells.size(); ++i) {
        const EquipMaterialSlots::Slot& cell = mItemCells[i];
        if (!cell.tid) {
            mItemCosts[i] = {};
            continue;
        }
        // Suppose 2 are needed, the bag holds 2, one more is worn and one from the bag is chosen
        // to be given up: 2 + 1 - 1 leaves 2, which is enough.
        int64_t have = bag.getPropsNumByTid(cell.tid);
        // The worn piece of that template counts; pieces chosen to give up do not.
        if (const EquipBaseVo* equip = forge.getEquipBaseVoByTid(cell.tid)) {
            const PropsVo* on = worn.findEquipByPos(int(equip->getZsLv()), int(equip->getSubType()));
            have += on && on->getTid() == cell.tid;
        }
        for (const AddEquipSlotRow::Slot& slot : mAddRow->getSlots()) {
            // An id that the bag no longer finds takes nothing off, as the bag's own count does
            // not include it either.
            for (int64_t id : *slot.selection) {
                std::shared_ptr<const PropsVo> chosen = bag.getPropsVoById(id);
                have -= chosen && chosen->getTid() == cell.tid;
            }
        }
        // checkMaterialIsEnough relies on this stored verdict and does not count again, so
        // whatever changes the bag or the choice has to come through here.
        mItemCosts[i] = {have, have >= cell.need};
        drawMaterialCount(cell, have);
    }
}

// ---- the list and its red points

void EquipEnchantTab::updateEquipItemData(size_t index) {
    Entry& entry = mEntries[index];
    if (EquipTierCells::drawSlot(entry.ui, kZs, entry.pos, entry.item, entry.grid, kListGridScale, kTopCellOrder)) {
        // Without its detail the piece shows no dot.
        checkListItemThingTip(index);
    }
    // The selected piece may have changed along with its cell, so the middle follows, with the
    // jump to the breakthrough view allowed.
    if (mSelected == index) {
        updateMidInfo(true);
    }
}

void EquipEnchantTab::checkListItemThingTip(size_t index) {
    const Entry& entry = mEntries[index];
    // Hiding comes first so that a dot whose reason has gone disappears.
    ThingTipIcon::hide(entry.ui);
    if (entry.item && recordOf(entry) && service<EquipEnchantManager>().checkEquipPosThingTip(entry.pos)) {
        ThingTipIcon::show(entry.ui, entry.ui->getSize().width, 0);
        // Only a selection still open is filled, so a dot appearing later does not pull the player
        // away from the current piece.
        if (!mSelected) {
            selectEquip(index);
        }
    }
}

void EquipEnchantTab::checkAddItemThingTip() {
    const Entry* entry = selectedEntry();
    if (!entry) {
        mAddRow->checkThingTip({});
        return;
    }
    // The callback gets a copy of the position and so holds no pointer into the entries.
    const int pos = entry->pos;
    mAddRow->checkThingTip([pos] { return service<EquipEnchantManager>().checkEquipPosThingTip(pos); });
}

void EquipEnchantTab::checkThingTip() {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        checkListItemThingTip(i);
    }
    checkAddItemThingTip();
}

// ---- answers and updates

void EquipEnchantTab::onFightBackHandler(const int64_t& id, const int64_t& fight, const int64_t& fightNew) {
    const Entry* entry = selectedEntry();
    // The answer may arrive after the player has moved to another piece, so its id is compared
    // with the current selection.
    if (!entry || !entry->item || entry->item->getId() != id) {
        return;
    }
    mOldArea.fightArea->setVisible(true);
    mOldArea.labFight->setText(std::to_string(fight));
    // A new power of 0 or less means there is nothing to compare, and only the old one is shown.
    mNewArea.fightArea->setVisible(fightNew > 0);
    if (fightNew <= 0) {
        return;
    }
    mNewArea.labFight->setText(std::to_string(fightNew));
    const bool differ = fightNew != fight;
    mNewArea.imgArrow->setVisible(differ);
    mNewArea.labValue->setVisible(differ);
    if (differ) {
        // From 1200 to 1350 the label reads 150 in the colour for enough; from 1200 to 1100 it
        // reads 100 in the colour for not enough. The sign is carried by picture and colour alone.
        const bool larger = fightNew > fight;
        mNewArea.imgArrow->loadTexture(larger ? "common2.Icon_41.png" : "common2.Icon_42.png");
        mNewArea.labValue->setText(std::to_string(std::llabs(fightNew - fight)));
        Color::setLabelColor(*mNewArea.labValue, larger ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr());
    }
}

void EquipEnchantTab::onBreakPreviewDataBackHandler(const int64_t& id, const std::vector<EquipEnchantAttVo>& list,
                                                    const int64_t& fightOld, const int64_t& fightNew) {
    const Entry* entry = selectedEntry();
    // A preview makes sense only in the breakthrough view; in the enchant view the same rows hold
    // the waiting result and would be overwritten.
    if (!entry || !entry->item || entry->item->getId() != id || mView != ViewType::Break) {
        return;
    }
    mNewArea.noArea->setVisible(false);
    for (size_t r = 0; r < mNewArea.rows.size(); ++r) {
        mNewArea.rows[r].ui->setVisible(r < list.size());
        if (r < list.size()) {
            // The bars take the full style here, in line with drawMid, which uses it above level
            // 1.
            setAttItemData(mNewArea.rows[r], list[r], true, true);
        }
    }
    onFightBackHandler(id, fightOld, fightNew);
}

void EquipEnchantTab::onWornDetailHandler(const EquipDataVo& vo) {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].item && mEntries[i].item->getId() == vo.getId()) {
            // The dot needs the record, so it can appear only now, and it may also select the
            // piece if nothing was selected.
            checkListItemThingTip(i);
            if (mSelected == i) {
                updateMidInfo(true);
            }
            break;
        }
    }
    if (mReadyGoBreak) {
        // The repeated request passes all the checks again, so it can still end in a message, or
        // be kept once more if the selected piece has no record yet.
        selectViewType(ViewType::Break, false);
    }
}

void EquipEnchantTab::onSaveSuccessHandler(const int64_t& id) {
    const Entry* entry = selectedEntry();
    if (entry && entry->item && entry->item->getId() == id) {
        playAtLeftEdge(kSaveEffect, mNewArea.root);
    }
}

void EquipEnchantTab::onBreakSuccessHandler(const int64_t& id) {
    const Entry* entry = selectedEntry();
    if (!entry || !entry->item || entry->item->getId() != id) {
        return;
    }
    playAtLeftEdge(kBreakEffect, mNewArea.root);
    // The success answer ends the longer wait, and a short delay takes over. The middle stays
    // frozen meanwhile, so the effect plays over the old attributes.
    cancelBreakTimers();
    mBreakDelayTimer = app().game().timer().delayCallback(
        kBreakRedrawDelay,
        [this] {
            // The fired timer's id is cleared at once, because resetView takes a nonzero id for a
            // wait still running.
            mBreakDelayTimer = 0;
            mIsCanUpdateMid = true;
            // With false the redraw does not jump to the breakthrough view by itself, and a piece
            // no longer at its maximum returns to the enchant view.
            updateMidInfo(false);
        },
        this);
}

// Runs when no success came within kBreakWaitLimit. It lifts the freeze, so a refused or lost
// request does not leave the middle stuck.
void EquipEnchantTab::endBreakWait() {
    mBreakWaitTimer = 0;
    mIsCanUpdateMid = true;
    updateMidInfo(false);
}

// Only the timers end here; mIsCanUpdateMid is left to the caller, since some give the wait up and
// others are about to start or continue it.
void EquipEnchantTab::cancelBreakTimers() {
    Timer& timer = app().game().timer();
    timer.stopDelayCallback(mBreakDelayTimer);
    timer.stopDelayCallback(mBreakWaitTimer);
    mBreakDelayTimer = mBreakWaitTimer = 0;
}

void EquipEnchantTab::onSelectListChangeHandler() {
    // The row takes over the new choice first, as the counts and dots below are worked out from
    // its slots.
    mAddRow->onSelectListChange();
    updateMaterialItemNum();
    checkAddItemThingTip();
}

void EquipEnchantTab::onBagUpdateHandler() {
    // Only counts and dots are refreshed; a full redraw would clear the chosen materials at each
    // change in the bag.
    updateMaterialItemNum();
    checkThingTip();
}

// ---- the buttons

std::optional<std::vector<int64_t>> EquipEnchantTab::checkMaterialIsEnough() {
    for (size_t i = 0; i < mItemCells.size() && i < mItemCosts.size(); ++i) {
        if (mItemCells[i].tid && !mItemCosts[i].enough) {
            PropsConst::openPropsTipsAndAccess(mItemCells[i].tid, mItemCells[i].need, true);
            return std::nullopt;
        }
    }
    return mAddRow->collectOrOpenFirstShort();
}

void EquipEnchantTab::sureEnchant() {
    const Entry* entry = selectedEntry();
    if (!entry || !entry->item || !checkMaterialIsEnough()) {
        return;
    }
    // Set before the event goes out, so a redraw triggered during the dispatch already finds it.
    mLastOperate = true;
    app().globalEvents().dispatchEvent(Event::EQUIP_ENCHANT, entry->item->getId());
}

const EquipDataVo* EquipEnchantTab::enchantableRecord() const {
    const EquipDataVo* data = selectedRecord();
    // Null covers two cases: no record, which passes silently, and all attributes locked and at
    // their maximum, which is told to the player.
    if (data && data->getEnchantIsAllLockAndAllMax()) {
        toast(kNothingLeftText);
        return nullptr;
    }
    return data;
}

// The list may be the current or the waiting one, but the locks come from the record in both
// cases. The result starts at 0, while the lock query takes rows from 1.
std::optional<size_t> EquipEnchantTab::firstUnlockedRare(const EquipDataVo& data,
                                                         std::span<const EquipEnchantAttVo> list) {
    for (size_t r = 0; r < list.size(); ++r) {
        if (service<EquipEnchantManager>().checkAttIsRare(list[r].getAttType()) && !data.getEnchantIsLockByIndex(int(r) + 1)) {
            return r;
        }
    }
    return std::nullopt;
}

void EquipEnchantTab::onClickEnchantBtnHandler() {
    const EquipDataVo* data = enchantableRecord();
    if (!data) {
        return;
    }
    const auto list = data->getEnchantAttList();
    const std::optional<size_t> rare = firstUnlockedRare(*data, list);
    // The warning is skipped when no rare attribute is at risk or the player has turned it off.
    if (!rare || service<EquipEnchantManager>().getIsNoRemind(kRareUnlockedPrompt)) {
        sureEnchant();
        return;
    }
    const int row = int(*rare) + 1;
    // Agreeing opens the lock window for the rare attribute's row; declining enchants anyway, as
    // showEnchantPrompt ties "no" to sureEnchant.
    showEnchantPrompt(LanguageUtil::getLanguage(kRareUnlockedText, AttConst::getAttStr(list[*rare].getAttType())),
                      kLockBtnText, kRareUnlockedPrompt, [this, row] { showLockView(row); });
}

void EquipEnchantTab::showEnchantPrompt(std::string content, int64_t yesText, int prompt, std::function<void()> yes) {
    AlertData alert;
    alert.type = 2;
    alert.content = std::move(content);
    alert.yesLabel = text(yesText);
    alert.noLabel = text(kGoOnText);
    alert.showCheckbox = true;
    alert.sender = this;
    alert.yesCallback = std::move(yes);
    alert.noCallback = [this] { sureEnchant(); };
    // The box's state stands whichever button follows, "no" and the close button included.
    alert.checkBoxCallback = [prompt](bool ticked) { service<EquipEnchantManager>().setNoRemind(prompt, ticked); };
    app().modules().get<Alert>().show(std::move(alert));
}

void EquipEnchantTab::onClickGoOnEnchantBtnHandler() {
    const EquipDataVo* data = enchantableRecord();
    if (!data) {
        return;
    }
    const auto cur = data->getEnchantAttList();
    const auto next = data->getEnchantNewAttList();
    if (next.empty() || service<EquipEnchantManager>().getIsNoRemind(kMoreRarePrompt)) {
        sureEnchant();
        return;
    }
    auto rareCount = [](std::span<const EquipEnchantAttVo> list) {
        return std::count_if(list.begin(), list.end(),
                             [](const EquipEnchantAttVo& a) { return service<EquipEnchantManager>().checkAttIsRare(a.getAttType()); });
    };
    // The warning is for a loss: with 1 rare attribute now and 2 waiting it appears, with 1 and 1
    // the enchant goes ahead.
    if (rareCount(next) <= rareCount(cur)) {
        sureEnchant();
        return;
    }
    // The first new rare attribute on a row the player has not locked.
    const std::optional<size_t> rare = firstUnlockedRare(*data, next);
    // If each rare attribute of the new list sits on a locked row, none is singled out and the
    // text gets an empty name.
    const int64_t named = rare ? next[*rare].getAttType() : 0;
    showEnchantPrompt(LanguageUtil::getLanguage(kMoreRareText, named ? AttConst::getAttStr(named) : std::string()),
                      kSaveText, kMoreRarePrompt, [this] { onClickSaveBtnHandler(); });
}

void EquipEnchantTab::onClickSaveBtnHandler() {
    const EquipDataVo* data = selectedRecord();
    if (!data) {
        return;
    }
    // With the current attributes already at their maximum, the redraw after saving would jump to
    // the breakthrough view; the flag holds it back. In other cases a save that first brings them
    // there is free to move on.
    if (data->getEnchantIsAllMax()) {
        mLastOperate = true;
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_ENCHANT_SAVE, data->getId());
}

void EquipEnchantTab::onClickBreakBtnHandler() {
    const Entry* entry = selectedEntry();
    if (!entry || !entry->item) {
        return;
    }
    // The choice is collected before the freeze, so a shortage returns with the middle still
    // working.
    std::optional<std::vector<int64_t>> ids = checkMaterialIsEnough();
    if (!ids) {
        return;
    }
    mIsCanUpdateMid = false;
    cancelBreakTimers();
    // The wait starts before the request is sent, so that an answer arriving during the dispatch
    // finds this timer and cancels it.
    mBreakWaitTimer = app().game().timer().delayCallback(kBreakWaitLimit, [this] { endBreakWait(); }, this);
    app().globalEvents().dispatchEvent(Event::EQUIP_ENCHANT_BREAK, entry->item->getId(), *ids);
}

void EquipEnchantTab::onClickLockBtnHandler(int row) {
    const EquipDataVo* data = selectedRecord();
    if (!data) {
        return;
    }
    const bool locked = data->getEnchantIsLockByIndex(row);
    // While a result waits to be saved, the locks may not change in either direction; the message
    // depends on which was tried.
    if (!data->getEnchantNewAttList().empty()) {
        toast(locked ? kNoUnlockWaitingText : kNoLockWaitingText);
        return;
    }
    if (!locked) {
        showLockView(row);
        return;
    }
    // The price is looked up by the number of locks held now, while showLockView asks for one
    // more: with 2 locks, unlocking names the item of the second and a further lock costs the
    // third.
    std::optional<KeyValueVo> price = service<EquipEnchantManager>().getLockConsumeByLockNum(int64_t(data->getEnchantLockList().size()));
    const PropsBaseVo* item = price ? app().modules().get<PropsManager>().getPropsBaseVoByTid(price->getKey()) : nullptr;
    // The id is copied for the callback, so the answer applies to the piece the question was about
    // even if the selection has changed since.
    const int64_t id = data->getId();
    AlertData alert;
    alert.type = 2;
    alert.content = LanguageUtil::getLanguage(kUnlockText, item ? std::string(Color::getPropsColorStr(item->getColor())) : std::string(),
                                              item ? std::string(item->getName()) : std::string());
    alert.sender = this;
    alert.yesCallback = [this, id, row] {
        mLastOperate = true;
        app().globalEvents().dispatchEvent(Event::EQUIP_ENCHANT_LOCK, id, row, EquipConst::EnchantLockType::Unlock);
    };
    app().modules().get<Alert>().show(std::move(alert));
}

void EquipEnchantTab::showLockView(int row) {
    const EquipDataVo* data = selectedRecord();
    if (!data) {
        return;
    }
    // The new lock is counted in, and a number without a price opens no window.
    const int64_t count = int64_t(data->getEnchantLockList().size()) + 1;
    std::optional<KeyValueVo> price = service<EquipEnchantManager>().getLockConsumeByLockNum(count);
    if (!price) {
        log_warn("no enchant lock price for lock", count);
        return;
    }
    const int64_t id = data->getId();
    EquipEnchantLockView* lock = app().game().ui().open<EquipEnchantLockView>();
    // Keeps the redraw that follows a lock in the enchant view; it is set here because the window,
    // not this tab, carries the lock through.
    mLastOperate = true;
    if (lock) {
        lock->setData(id, row, *price);
    }
}

void EquipEnchantTab::onClickAttQsBtnHandler() {
    const Entry* entry = selectedEntry();
    if (!entry) {
        return;
    }
    // The tip depends on the slot's position alone, so it also opens for an empty slot.
    TipsHelper::showTips(TipsConst::TipsType::EquipEnchantAtt, mBtnAttQs, TipsConst::EquipEnchantAttData{entry->pos});
}

void EquipEnchantTab::onClickGoUpgradeStarBtnHandler() {
    const Entry* entry = selectedEntry();
    if (!entry || !entry->item) {
        return;
    }
    const EquipDataVo* data = recordOf(*entry);
    // The record's quality is preferred and the item's own stands in when there is none. From
    // orange upwards the button opens synthesis for this template, below that a tip on where to
    // get a piece for the slot.
    if ((data ? data->getColor() : entry->item->getColor()) >= ItemQuality::ORANGE) {
        TablePtr params = DynTable::make();
        params->set("tid", entry->item->getTid());
        params->set("jumpNext", true);
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::SynthesisEquip, params);
    } else {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                             TipsConst::AccessData{EquipConst::getAccessIdByZsLv(kUpStarAccess, kZs, entry->pos)});
    }
}
