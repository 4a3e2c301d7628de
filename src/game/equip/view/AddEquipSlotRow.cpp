/*
 * Builds a row of slots from a list of equipment requirements and gathers the bag pieces chosen
 * for them. Call build first: it binds a slot to its requirement by pointer, and tapping, counting
 * and collecting skip a slot without one. A tap passes the slot's selection list to the picker,
 * onSelectListChange redraws the slot last opened, and collectOrOpenFirstShort joins the
 * selections into one list of ids. refresh also runs the stored red point test again, so the
 * points follow the selections.
 */
#include "game/equip/view/AddEquipSlotRow.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/ItemQuality.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

AddEquipSlotRow::AddEquipSlotRow(View& host, engine::Widget::Ptr slotTemplate, bool showName, int64_t starWordText)
    : AddEquipSlotRow(host, std::move(slotTemplate), showName, starWordText, Names{}) {}

AddEquipSlotRow::AddEquipSlotRow(View& host, engine::Widget::Ptr slotTemplate, bool showName, int64_t starWordText,
                                 Names names)
    : mHost(host), mTemplate(std::move(slotTemplate)), mShowName(showName), mStarWordText(starWordText),
      mNames(names) {
    mTemplate->setVisible(false);
}

AddEquipSlotRow::Slot& AddEquipSlotRow::slotAt(size_t index) {
    // Slots are made on demand and kept for later builds, so a shorter row leaves spare hidden
    // ones behind.
    while (mSlots.size() <= index) {
        Slot& slot = mSlots.emplace_back();
        slot.ui = mTemplate->clone();
        slot.ui->setName("addSlot" + std::to_string(mSlots.size()));
        mTemplate->getParentPtr()->addChild(slot.ui);
        // The handler keeps the index and not a reference, because the vector moves its slots when
        // it grows.
        const size_t at = mSlots.size() - 1;
        slot.tap =
            slot.ui->connect(engine::WidgetEvents::Clicked, [this, at](const engine::WidgetEvent&) { onTap(at); });
    }
    return mSlots[index];
}

double AddEquipSlotRow::build(std::span<const SynthesisEquipAddVo> adds, double x, double y) {
    // Every slot is unbound before any is filled, so those beyond the new row stay hidden and
    // empty.
    for (Slot& slot : mSlots) {
        slot.ui->setVisible(false);
        slot.vo = nullptr;
        slot.selection = std::make_shared<std::vector<int64_t>>();
    }
    double right = x;
    for (size_t i = 0; i < adds.size(); ++i) {
        Slot& slot = slotAt(i);
        const SynthesisEquipAddVo& vo = adds[i];
        if (i > 0) {
            // The gap goes between slots, not before the first. With x = 0 and slots 100 wide, the
            // second stands at 136 and the answer is 236; an empty list answers x itself.
            right += kSlotGap;
        }
        slot.ui->setPosition(right, y);
        right += slot.ui->getSize().width;
        slot.ui->setVisible(true);
        // This points into the caller's list, which must stay alive and in place until the next
        // build.
        slot.vo = &vo;
        slot.selection = std::make_shared<std::vector<int64_t>>();
        const int64_t star = vo.getStar();
        // Marks and badge exclude each other. With a limit of 3, star 2 lights marks 1 and 2,
        // while star 4 hides all the marks and shows the badge with "4".
        for (int s = 1; s <= EquipConst::MAX_ICON_STAR_SHOW_NUM; ++s) {
            slot.ui->seekByName(mNames.starPrefix + std::to_string(s))
                ->setVisible(star <= EquipConst::MAX_ICON_STAR_SHOW_NUM && s <= star);
        }
        auto badge = slot.ui->seekByName(mNames.badge);
        badge->setVisible(star > EquipConst::MAX_ICON_STAR_SHOW_NUM);
        if (star > EquipConst::MAX_ICON_STAR_SHOW_NUM) {
            auto bg = *mNames.badgeBg ? badge->seek<engine::Picture>(mNames.badgeBg)
                                      : std::dynamic_pointer_cast<engine::Picture>(badge);
            bg->loadTexture(std::string(EquipConst::getEquipMoreStarBgByByColor(vo.getColor())));
            badge->seek<engine::Label>(mNames.badgeNum)->setText(std::to_string(star));
        }
        auto name = slot.ui->seek<engine::Label>("labName");
        name->setVisible(mShowName);
        std::string text = PropsConst::getEquipChineseNameByColor(vo.getColor());
        // Above purple the name is led by the star count and the star word; up to purple it is the
        // plain name of the colour.
        if (vo.getColor() > ItemQuality::PURPLE) {
            text = std::to_string(star) + LanguageUtil::getLanguage(mStarWordText) + text;
        }
        name->setText(text);
        Color::setLabelColor(*name, Color::getPropsColorStr(vo.getColor()));
        refresh(i);
    }
    return right;
}

size_t AddEquipSlotRow::liveCount(const Slot& slot) const {
    const BagManager& bag = app().modules().get<BagManager>();
    size_t n = 0;
    for (int64_t id : *slot.selection) {
        // The comparison adds 1 for an id the bag still knows and 0 for one it has lost.
        n += bag.getPropsVoById(id) != nullptr;
    }
    return n;
}

void AddEquipSlotRow::refresh(size_t index) {
    if (index < mSlots.size() && mSlots[index].vo) {
        Slot& slot = mSlots[index];
        const int64_t need = slot.vo->getNum();
        // This counts the chosen ids without asking the bag, so a lost piece still counts until
        // dropGone removes it. One chosen of two reads "1/2" in red.
        const int64_t have = int64_t(slot.selection->size());
        auto num = slot.ui->seek<engine::Label>("labNum");
        num->setText(std::to_string(have) + "/" + std::to_string(need));
        Color::setLabelColor(*num, have < need ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr());
        slot.ui->seek<engine::Picture>(mNames.icon)->loadTexture(
            URLManager::getAddMaterialIconByColor(slot.vo->getColor()));
    }
    // This runs even when the index names no shown slot. The test per requirement wins over the
    // general one when both are stored.
    if (mEachDot) {
        checkThingTipEach(mEachDot);
    } else if (mCanUpgrade) {
        checkThingTip(mCanUpgrade);
    }
}

void AddEquipSlotRow::onTap(size_t index) {
    if (index >= mSlots.size() || !mSlots[index].vo) {
        return;
    }
    Slot& slot = mSlots[index];
    const std::vector<const PropsVo*> candidates = app().modules().get<EquipManager>().getAddMaterialListByVo(*slot.vo);
    if (candidates.empty()) {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                             TipsConst::AccessData{mAccessId ? mAccessId(*slot.vo) : slot.vo->getAccessId()});
        return;
    }
    // Set before the picker opens, so that a change it reports finds its slot. The branch without
    // candidates leaves the earlier value alone.
    mNowSelectMaterial = index;
    TipsConst::EquipMaterialAddData data;
    data.candidateIds.reserve(candidates.size());
    for (const PropsVo* item : candidates) {
        data.candidateIds.push_back(item->getId());
    }
    data.zsLv = int(slot.vo->getZsLv());
    data.color = int(slot.vo->getColor());
    data.star = int(slot.vo->getStar());
    data.num = int(slot.vo->getNum());
    // The list object is shared, not copied: ids written through it are at once the slot's own,
    // and onSelectListChange need only redraw.
    data.selection = slot.selection;
    TipsHelper::showTips(TipsConst::TipsType::EquipMaterialAdd, slot.ui, std::move(data));
    refresh(index);
}

void AddEquipSlotRow::clearSelections() {
    for (size_t i = 0; i < mSlots.size(); ++i) {
        mSlots[i].selection = std::make_shared<std::vector<int64_t>>();
        refresh(i);
    }
    mNowSelectMaterial.reset();
}

std::vector<int64_t> AddEquipSlotRow::chosenIds() const {
    std::vector<int64_t> ids;
    for (const Slot& slot : mSlots) {
        // Slots left over from a longer row have no requirement and add nothing.
        if (slot.vo) {
            ids.insert(ids.end(), slot.selection->begin(), slot.selection->end());
        }
    }
    return ids;
}

std::optional<std::vector<int64_t>> AddEquipSlotRow::collectOrOpenFirstShort() {
    std::vector<int64_t> ids;
    for (size_t i = 0; i < mSlots.size(); ++i) {
        const Slot& slot = mSlots[i];
        if (!slot.vo) {
            continue;
        }
        // With two needed and two chosen, one of them gone from the bag, the live count is 1: the
        // slot opens as if tapped and the caller gets no list. When no slot is shown the answer is
        // an empty list, which is not the same as none.
        if (int64_t(liveCount(slot)) < slot.vo->getNum() || int64_t(slot.selection->size()) < slot.vo->getNum()) {
            onTap(i);
            return std::nullopt;
        }
        ids.insert(ids.end(), slot.selection->begin(), slot.selection->end());
    }
    return ids;
}

void AddEquipSlotRow::checkThingTip(const std::function<bool()>& canUpgrade) {
    // Dropping the other test first matters, as refresh would otherwise go on preferring it.
    mEachDot = nullptr;
    mCanUpgrade = canUpgrade;
    const bool on = canUpgrade && canUpgrade();
    for (const Slot& slot : mSlots) {
        // A full slot loses its point even while the predicate holds, since it needs no more
        // pieces.
        if (on && slot.vo && int64_t(slot.selection->size()) < slot.vo->getNum()) {
            ThingTipIcon::show(slot.ui, slot.ui->getSize().width, slot.ui->getSize().height);
        } else {
            ThingTipIcon::hide(slot.ui);
        }
    }
}

void AddEquipSlotRow::checkThingTipEach(const std::function<bool(const SynthesisEquipAddVo&)>& dot) {
    // The general predicate stays stored, so passing an empty test here lets the next refresh fall
    // back to it.
    mEachDot = dot;
    for (const Slot& slot : mSlots) {
        if (dot && slot.vo && dot(*slot.vo)) {
            ThingTipIcon::show(slot.ui, slot.ui->getSize().width, slot.ui->getSize().height);
        } else {
            ThingTipIcon::hide(slot.ui);
        }
    }
}

void AddEquipSlotRow::onSelectListChange() {
    if (mNowSelectMaterial) {
        refresh(*mNowSelectMaterial);
    }
}

void AddEquipSlotRow::dropGone() {
    const BagManager& bag = app().modules().get<BagManager>();
    for (size_t i = 0; i < mSlots.size(); ++i) {
        // The ids are erased inside the shared list, so another holder of it sees them go too.
        // Slots that lost nothing are not redrawn.
        if (std::erase_if(*mSlots[i].selection, [&bag](int64_t id) { return bag.getPropsVoById(id) == nullptr; }) > 0) {
            refresh(i);
        }
    }
}

size_t AddEquipSlotRow::shownCount() const {
    // The size of mSlots will not do here: after a build of three and then one of one, it is 3
    // while one slot is shown.
    size_t n = 0;
    for (const Slot& slot : mSlots) {
        n += slot.vo != nullptr;
    }
    return n;
}
