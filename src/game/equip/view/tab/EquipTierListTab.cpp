/*
 * Runs two linked lists: a growing column of tier buttons and ten fixed position cells.
 * configTierList has to come first, since the other methods use the widgets it finds. setData then
 * adds buttons and has checkThingTip mark red points and make the first choice. Choosing a tier
 * clears the chosen piece and redraws the cells, which leads to a piece being chosen in turn, and
 * that refreshes the middle panel. Two optionals, mNowSelectZs and mNowSelectItem, hold the whole
 * selection; the second is a cell index, not a position.
 */
#include "game/equip/view/tab/EquipTierListTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/equip/view/tab/EquipTierCells.h"

namespace {

using namespace EquipTierCells;

// Shared by the worn and material cells, so both show items at one size; the target cell doesn't
// use it.
constexpr double kEquipTierListTabGridScale = 0.9;
constexpr int64_t kEquipTierListTabGetEquipAccessBase = 1000;

} // namespace

// Builds the ten cells once from a hidden template. Tier buttons are left to updateSuitBtnList,
// because their number depends on the role's tier.
void EquipTierListTab::configTierList() {
    mSvSuit = getWidget<engine::ScrollView>("svSuit");
    mTemplateSuitBtn = getWidget("templateSuitBtn");
    mTemplateSuitBtn->setVisible(false);
    mSvEquip = getWidget<engine::ScrollView>("svEquip");
    auto templ = getWidget("templateEquipItem");
    templ->setVisible(false);
    // Worked out at compile time, so type lists adding up to more than ten positions fail to build
    // instead of writing past the array.
    constexpr auto kPositions = positions();
    const double height = templ->getSize().height;
    for (size_t i = 0; i < mCells.size(); ++i) {
        Cell& cell = mCells[i];
        cell.pos = kPositions[i];
        cell.ui = templ->clone();
        // Cell names count from 1 while indexes count from 0, so mCells[0] is "equipItem1". Tier
        // buttons differ: tier 0 is "suitBtn0".
        cell.ui->setName("equipItem" + std::to_string(i + 1));
        cell.ui->setVisible(true);
        cell.ui->setPosition(0, double(i) * height);
        cell.ui->seekByName("imgSelect")->setVisible(false);
        cell.ui->seek<engine::Picture>("imgPos")->loadTexture(posPicture(cell.pos));
        mSvEquip->addChild(cell.ui);
    }
    mSvEquip->setInnerContainerSize({mSvEquip->getSize().width, double(mCells.size()) * height});
    mBtnGetEquip = getWidget<engine::Button>("btnGetEquip");
    // Stays hidden until updateSuitBtnList knows the role's tier.
    mSvSuit->setVisible(false);
}

// Only the cells are bound here; each tier button gets its handler when updateSuitBtnList creates
// it.
void EquipTierListTab::bindAllEvents() {
    View::bindAllEvents();
    for (size_t i = 0; i < mCells.size(); ++i) {
        bindEvent(mCells[i].ui, engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { selectEquipItem(i); });
    }
    bindEvent<&EquipTierListTab::onClickGetEquipBtnHandler>(mBtnGetEquip, engine::WidgetEvents::Clicked);
}

void EquipTierListTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipTierListTab::onEquipDataBackHandler>(Event::UPDATE_EQUIP_DETAIL);
    ModulesDefine& m = app().modules();
    m.get<RoleManager>().getRoleBaseVo().addEventListener<&EquipTierListTab::onZsLvChangeHandler>(
        LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    m.get<BagManager>().addEventListener<&EquipTierListTab::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

// Tests the modules and each manager for null, so one that is already gone doesn't stop removal
// from the other. Each listener added in addAllGlobalEventHandler needs its match here.
void EquipTierListTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (auto* role = m ? m->find<RoleManager>() : nullptr) {
        role->getRoleBaseVo().removeEventListener<&EquipTierListTab::onZsLvChangeHandler>(
            LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    }
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipTierListTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                        this);
    }
}

void EquipTierListTab::clearSelectData() {
    // Dropped before the redraw below, so that drawWornCell finds no tier and shows the cell as
    // empty.
    mNowSelectZs.reset();
    clearEquipSelection();
    dropPieceChoices();
    for (size_t i = 0; i < mCells.size(); ++i) {
        updateEquipItemData(i);
    }
}

std::optional<int> EquipTierListTab::getNowSelectPos() const {
    if (!mNowSelectItem) {
        return std::nullopt;
    }
    return mCells[*mNowSelectItem].pos;
}

const EquipDataVo* EquipTierListTab::recordOf(const std::shared_ptr<const PropsVo>& item) {
    return EquipTierCells::wornRecord(item.get());
}

// The buttons must come first, because checkThingTip walks mSuitBtns and can only select a tier
// that already has one.
void EquipTierListTab::setData() {
    updateSuitBtnList();
    checkThingTip();
}

void EquipTierListTab::updateSuitBtnList() {
    const int top = cappedRoleZs();
    const double height = mTemplateSuitBtn->getSize().height;
    // Starting at the current count makes repeat calls add just the missing buttons: with three
    // present (tiers 0 to 2) and a top of 4, it adds 3 and 4. This keeps each button's index equal
    // to its tier, which selectSuitBtn relies on.
    for (int zs = int(mSuitBtns.size()); zs <= top; ++zs) {
        auto button = std::static_pointer_cast<engine::Button>(mTemplateSuitBtn->clone());
        button->setName("suitBtn" + std::to_string(zs));
        button->setParam("scale_disabled", int64_t(1));
        button->setVisible(true);
        button->setPosition(0, double(zs) * height);
        button->seek<engine::Picture>("imgZs")->loadTexture(zsPicture(zs, mNowSelectZs == zs));
        mSvSuit->addChild(button);
        bindEvent(button, engine::WidgetEvents::Clicked, [this, zs](const engine::WidgetEvent&) { selectSuitBtn(zs); });
        mSuitBtns.push_back(button);
    }
    // The list grows with its buttons up to its height in the layout, then scrolls.
    mSvSuit->setInnerContainerSize({mSvSuit->getSize().width, double(mSuitBtns.size()) * height});
    // With tier 0 alone there is nothing to choose between, so the list is hidden; button 0 still
    // exists and can be selected from code.
    mSvSuit->setVisible(top > 0);
    if (mNowSelectZs) {
        updateEquipItemList();
    }
}

void EquipTierListTab::selectSuitBtn(int zs) {
    // Choosing the current tier again does nothing, which keeps the chosen piece. The negative
    // check comes before the cast, which would turn -1 into a huge index.
    if (mNowSelectZs == zs || zs < 0 || size_t(zs) >= mSuitBtns.size()) {
        return;
    }
    mNowSelectZs = zs;
    for (size_t i = 0; i < mSuitBtns.size(); ++i) {
        mSuitBtns[i]->seek<engine::Picture>("imgZs")->loadTexture(zsPicture(int(i), int(i) == zs));
    }
    scrollIntoView(*mSvSuit, *mSuitBtns[size_t(zs)]);
    mSvEquip->jumpToTop();
    // Tested before clearEquipSelection resets the index; afterwards the old choice could no
    // longer be seen.
    if (mNowSelectItem) {
        dropPieceChoices();
    }
    // Without this, updateEquipItemList would keep the old row and not look for a worn piece in
    // the new tier.
    clearEquipSelection();
    updateEquipItemList();
}

void EquipTierListTab::updateEquipItemList() {
    for (size_t i = 0; i < mCells.size(); ++i) {
        updateEquipItemData(i);
    }
    if (mNowSelectItem) {
        return;
    }
    // Runs after the redraw because firstWorn reads the item held by each cell. With nothing worn
    // it falls back to row 0.
    selectEquipItem(firstWorn(mCells));
}

void EquipTierListTab::selectEquipItem(size_t index) {
    if (index >= mCells.size() || mNowSelectItem == index) {
        return;
    }
    clearEquipSelection();
    // Set after clearEquipSelection, which resets it, and before updateMidEquipData, so that
    // getNowSelectPos already answers with the new position.
    mNowSelectItem = index;
    mCells[index].ui->seekByName("imgSelect")->setVisible(true);
    scrollIntoView(*mSvEquip, *mCells[index].ui);
    updateMidEquipData();
    dropPieceChoices();
}

void EquipTierListTab::clearEquipSelection() {
    for (const Cell& cell : mCells) {
        cell.ui->seekByName("imgSelect")->setVisible(false);
    }
    mNowSelectItem.reset();
}

// Marks tiers and pieces, and picks a tier if none is chosen: the lowest with a red point, else
// the lowest with a worn piece, else the last button. With tiers 0 to 3, no red points and a piece
// worn at tier 1, it picks 1; with nothing worn, 3.
void EquipTierListTab::checkThingTip() {
    std::optional<int> firstWornTier;
    for (size_t i = 0; i < mSuitBtns.size(); ++i) {
        const int zs = int(i);
        const auto& button = mSuitBtns[i];
        if (tierRed(zs)) {
            ThingTipIcon::show(button, button->getSize().width, 0);
            // The first selection fills mNowSelectZs, so later red tiers get their icon without
            // taking the choice over.
            if (!mNowSelectZs) {
                selectSuitBtn(zs);
            }
        } else {
            ThingTipIcon::hide(button);
        }
        if (!firstWornTier) {
            for (const Cell& cell : mCells) {
                if (app().modules().get<RoleEquipManager>().getEquipByPos(zs, cell.pos)) {
                    firstWornTier = zs;
                    break;
                }
            }
        }
    }
    if (!mNowSelectZs && !mSuitBtns.empty()) {
        selectSuitBtn(firstWornTier.value_or(int(mSuitBtns.size()) - 1));
    }
    // Left until a tier is settled, since a cell's red point is asked for the selected tier.
    for (size_t i = 0; i < mCells.size(); ++i) {
        checkEquipItemThingTip(i);
    }
}

void EquipTierListTab::checkEquipItemThingTip(size_t index) {
    if (!mNowSelectZs) {
        return;
    }
    const Cell& cell = mCells[index];
    if (posRed(*mNowSelectZs, cell.pos)) {
        ThingTipIcon::show(cell.ui, cell.ui->getSize().width, 0);
        if (!mNowSelectItem) {
            selectEquipItem(index);
        }
    } else {
        ThingTipIcon::hide(cell.ui);
    }
}

bool EquipTierListTab::drawWornCell(Cell& cell, const char* emptyMarker, int64_t noItemText) {
    return drawWorn(cell, mNowSelectZs, emptyMarker, kEquipTierListTabGridScale, noItemText);
}

// Reuses one pooled cell for the target; the number label is switched off only when the cell is
// fresh.
void EquipTierListTab::drawTarget(const std::shared_ptr<engine::Widget>& con,
                                  const std::shared_ptr<const PropsVo>& item) {
    bool fresh = false;
    PropsGrid& grid = mTargetGrid.take(app(), con, fresh);
    if (fresh) {
        grid.setIsShowNumLabel(false);
    }
    grid.setDataByPropsVo(item, TipsConst::PropsTipsSource::RoleInfoEquipTab);
}

// Stores what updateMaterialNum needs but leaves the count text and the enough flag alone, so that
// call has to follow before materialsEnough is asked.
void EquipTierListTab::drawMaterialCell(MaterialCell& m, int64_t tid, int64_t need) {
    m.tid = tid;
    m.need = need;
    m.ui->setVisible(true);
    bool fresh = false;
    PropsGrid& grid = m.grid.take(app(), m.ui->seekByName("itemCon"), fresh);
    if (fresh) {
        grid.setScale(kEquipTierListTabGridScale);
        grid.setIsShowNumLabel(false);
    }
    const PropsBaseVo* vo = app().modules().get<PropsManager>().getPropsBaseVoByTid(m.tid);
    grid.setDataByPropsBaseVo(vo);
    auto name = m.ui->seek<engine::Label>("labName");
    // An unknown item gets an empty name, so the reused cell doesn't keep the previous one.
    name->setText(vo ? std::string(vo->getName()) : std::string());
    if (vo) {
        Color::setLabelColor(*name, Color::getPropsColorStr(vo->getColor()));
    }
}

void EquipTierListTab::clearMaterialCell(MaterialCell& m) {
    m.grid.giveBack();
    // A zero tid marks the slot as unused, and materialsEnough skips it.
    m.tid = m.need = 0;
    m.enough = false;
    m.ui->setVisible(false);
}

void EquipTierListTab::updateMaterialNum(MaterialCell& m) {
    const int64_t have = app().modules().get<BagManager>().getPropsNumByTid(m.tid);
    // Having exactly the needed amount is enough: 5 of 5 shows a green 5, 3 of 5 a red 3. Only the
    // owned count is coloured.
    m.enough = have >= m.need;
    m.ui->seek<engine::RichLabel>("rlblNum")->setText(
        HtmlUtil::color(std::to_string(have), m.enough ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr()) +
        "/" + std::to_string(m.need));
}

// More than a test: at the first material that falls short it opens that item's access tip and
// stops, so at most one tip appears. It trusts the flags from the last updateMaterialNum and
// doesn't count the bag again.
bool EquipTierListTab::materialsEnough() const {
    for (const MaterialCell& m : mMaterialCells) {
        if (m.tid && !m.enough) {
            PropsConst::openPropsTipsAndAccess(m.tid, m.need, true);
            return false;
        }
    }
    return true;
}

void EquipTierListTab::onClickGetEquipBtnHandler() {
    if (!mNowSelectItem || !mNowSelectZs) {
        return;
    }
    // The access number packs tier and position together: tier 2 and position 7 give 1000 + 200 +
    // 7 = 1207. Tiers stay distinct as long as positions are below 100.
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                         TipsConst::AccessData{kEquipTierListTabGetEquipAccessBase + *mNowSelectZs * 100 + mCells[*mNowSelectItem].pos});
}

// The event also carries records of other players and of bag items, so those are dropped before
// the page's own handler runs.
void EquipTierListTab::onEquipDataBackHandler(const EquipDataVo& vo) {
    if (!isRoleWornDetail(vo)) {
        return;
    }
    onWornDetailHandler(vo);
}
