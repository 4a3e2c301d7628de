/*
 * Fills a list with one row per equipment position and keeps the rows in step with bag, worn-set
 * and detail events. Rows are known by their index in mEntries, which taps, mSelected and the
 * selection mark share, while events speak of positions, so handlers translate between the two.
 * buildWornList has to run before bindAllEvents, because clicks are bound by walking mEntries.
 * Filtering by tier and by owner happens here, and what passes goes to the page's virtual steps
 * for drawing.
 */
#include "game/equipWash/view/tab/EquipWornListTab.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

// Rows are appended to mEntries and to the list together, so both keep the same order. The
// template stays hidden as a pattern, and each clone is shown explicitly.
void EquipWornListTab::buildWornList(const std::shared_ptr<engine::ListView>& list) {
    mLvEquip = list;
    auto templ = getWidget("templateListItem");
    templ->setVisible(false);
    for (int pos : EquipTierCells::positions()) {
        Entry& entry = mEntries.emplace_back();
        entry.pos = pos;
        entry.ui = templ->clone();
        entry.ui->setName("entry" + std::to_string(pos));
        entry.ui->setVisible(true);
        entry.ui->seek<engine::Picture>("imgPos")->loadTexture(EquipTierCells::posPicture(pos));
        entry.ui->seekByName("imgSelect")->setVisible(false);
        entry.ui->seekByName("activeArea")->setVisible(false);
        mLvEquip->pushBackItem(entry.ui);
    }
}

void EquipWornListTab::fitLeftList(engine::Widget& list) {
    list.setPosition(list.getPosition().x, UIDefine::getLeftListTopGap());
    list.setSize({list.getSize().width, UIDefine::getLeftListHeight()});
}

void EquipWornListTab::bindAllEvents() {
    View::bindAllEvents();
    for (size_t i = 0; i < mEntries.size(); ++i) {
        // The index is captured instead of a reference, since a reference into the vector would
        // dangle if mEntries ever grew. The order of rows must stay fixed once clicks are bound.
        bindEvent(mEntries[i].ui, engine::WidgetEvents::Clicked, [this, i](const engine::WidgetEvent&) { onTapEntry(i); });
    }
    bindEvent<&EquipWornListTab::onClickGetEquipBtnHandler>(mBtnGetEquip, engine::WidgetEvents::Clicked);
}

void EquipWornListTab::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipWornListTab::onEquipDetailHandler>(Event::UPDATE_EQUIP_DETAIL);
    ModulesDefine& m = app().modules();
    m.get<BagManager>().addEventListener<&EquipWornListTab::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    m.get<RoleEquipManager>().addEventListener<&EquipWornListTab::onEquipUpdateHandler>(
        RoleEquipManager::EventName::UPDATE_COMPLETE, this);
}

// Undoes the two manager registrations, which hold this page as their target. The modules and both
// managers are looked up with null checks, so the page can also be torn down after they are gone.
void EquipWornListTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipWornListTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                        this);
    }
    if (auto* worn = m ? m->find<RoleEquipManager>() : nullptr) {
        worn->removeEventListener<&EquipWornListTab::onEquipUpdateHandler>(
            RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    }
}

std::optional<int> EquipWornListTab::getSelectedPos() const {
    return mSelected ? std::optional<int>(mEntries[*mSelected].pos) : std::nullopt;
}

const EquipDataVo* EquipWornListTab::recordOf(const Entry& entry) {
    return EquipTierCells::wornRecord(entry.item.get());
}

// The pointer goes into mEntries, so use it at once and don't keep it across a change of the
// vector.
const EquipWornListTab::Entry* EquipWornListTab::selectedEntry() const {
    return mSelected ? &mEntries[*mSelected] : nullptr;
}

const EquipDataVo* EquipWornListTab::selectedRecord() const {
    const Entry* entry = selectedEntry();
    return entry ? recordOf(*entry) : nullptr;
}

std::optional<size_t> EquipWornListTab::entryIndexOf(int pos) const {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].pos == pos) {
            return i;
        }
    }
    return std::nullopt;
}

// No value clears the choice. Going from row 2 to row 5 hides the mark on 2, stores 5, shows the
// mark on 5 and returns true; a repeat with 5 touches nothing and returns false.
bool EquipWornListTab::moveSelectMark(std::optional<size_t> index) {
    if (mSelected == index) {
        return false;
    }
    if (mSelected) {
        mEntries[*mSelected].ui->seekByName("imgSelect")->setVisible(false);
    }
    mSelected = index;
    if (index) {
        mEntries[*index].ui->seekByName("imgSelect")->setVisible(true);
    }
    return true;
}

// The held number alone is coloured: 3 held of 5 gives a red 3 followed by "/5", and 5 of 5
// already counts as enough.
void EquipWornListTab::drawMaterialCount(const EquipMaterialSlots::Slot& cell, int64_t have) {
    cell.ui->seek<engine::RichLabel>("labNum")->setText(
        HtmlUtil::color(std::to_string(have),
                        have >= cell.need ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr()) +
        "/" + std::to_string(cell.need));
}

void EquipWornListTab::onEquipUpdateHandler(const EquipUpdateRecord& record) {
    // Updates for another tier's worn set are dropped, as their positions would match rows of the
    // tier on show.
    if (record.bagType != PropsConst::getEquipBagTypeByZsLv(getZsLv())) {
        return;
    }
    // Walking the rows, not the update list, redraws a row once even if its position is listed
    // twice, and ignores positions that have no row.
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (std::find(record.updateList.begin(), record.updateList.end(), mEntries[i].pos) !=
            record.updateList.end()) {
            updateEquipItemData(i);
        }
    }
}

void EquipWornListTab::onClickGetEquipBtnHandler() {
    const Entry* entry = selectedEntry();
    if (!entry) {
        return;
    }
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                         TipsConst::AccessData{EquipConst::getAccessIdByZsLv(kGetEquipAccess, getZsLv(), entry->pos)});
}

// Pages override onWornDetailHandler, not this, so the check for the role's own worn piece applies
// to each of them.
void EquipWornListTab::onEquipDetailHandler(const EquipDataVo& vo) {
    if (!EquipTierCells::isRoleWornDetail(vo)) {
        return;
    }
    onWornDetailHandler(vo);
}
