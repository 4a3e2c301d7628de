/*
 * Shows the pet study tree: the nodes with their levels, the detail of the selected node and the
 * total power. Levels, selection and turn order are kept by CampStudyManager; the page reads them
 * afresh for each drawing and keeps just its widgets, such as the cloned attribute rows. Clicks
 * set the selection or ask for a level-up, and the page redraws when the managers' events arrive.
 * Nodes are levelled in rotation, so a level-up goes ahead only for the row that
 * checkActiveSkillId names.
 */
#include "game/camp/view/study/CampStudyPetView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampStudyManager.h"
#include "game/camp/view/study/CampStudyPage.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/props/PropsConst.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int64_t kCampStudyPetViewLevelText = 2031;
constexpr int64_t kCapText = 17002;
constexpr int64_t kOutOfTurnText = 17010;
constexpr int64_t kSelectEffect = 100304;
constexpr int64_t kLearnEffect = 100300;
constexpr int64_t kGetAccess = 117;

// Without faction info the level counts as 0, so a lock line asking for a higher level reads as
// not met.
int64_t campLevel() {
    const CampInfoVo* info = service<CampManager>().getCampInfoVo();
    return info ? info->getLevel() : 0;
}
// Dereferences the result unchecked, so the name must exist under the given widget and be a label.
engine::Label& label(const engine::Widget::Ptr& in, std::string_view name) { return *in->seek<engine::Label>(name); }

} // namespace

void CampStudyPetView::configUI() {
    mSelect = getWidget("iconSelect");
    // The written return type matters: without it the lambda would return a copy, and the
    // reference handed on by the std::function would dangle. The connection lives in mAttrEnter,
    // as dropping it would end the filling.
    mAttrEnter = CampStudyPage::setUpAttrGrid(*this, []() -> const std::vector<KeyValueVo>& { return service<CampStudyManager>().getPetAttr(); });
}

void CampStudyPetView::active(const ViewArgs& args) {
    View::active(args);
    service<CampManager>().dispatchEvent(CampManager::LocalEvent::SHOW_TITLE, std::string("campStudyPet"));
    // Sent before the drawing below, which works with what the manager holds at that moment; a
    // later STUDY_INFO_CHANGE draws the detail and the power again.
    service<CampStudyManager>().dispatchEvent(CampStudyManager::LocalEvent::CS_STUDY_INFO);
    mSelectEffect = app().modules().get<UIEffectManager>().play(kSelectEffect, mSelect);
    if (mSelectEffect) {
        mSelectEffect->setScale(1.7);
    }
    drawNodes();
    closeAttrPanel();
    drawDetail();
    drawPower();
}

bool CampStudyPetView::deactive() {
    UIEffectManager::disposeIfLive(mSelectEffect);
    // The clones were added to the layout's parents, so clearing the vector alone would leave them
    // there. After this, drawAttrRows starts again from the layout's own pair.
    for (ExtraRow& row : mExtraRows) {
        row.base->removeFromParent();
        row.up->removeFromParent();
    }
    mExtraRows.clear();
    // Does nothing when no cost was drawn, since the slot then has no cell.
    CampStudyPage::releaseCostItem(getWidget("wtItem"));
    return View::deactive();
}

void CampStudyPetView::bindAllEvents() {
    View::bindAllEvents();
    // Node numbers start at 1. The number is captured by value because the loop variable is gone
    // when the click comes.
    for (int n = 1; n <= kNodes; ++n) {
        bindEvent(node(n), engine::WidgetEvents::Clicked, [this, n](const engine::WidgetEvent&) { onNodeClick(n); });
    }
    bindEvent<&CampStudyPetView::onLevUpClick>(getWidget("btnLevUp"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStudyPetView::onGetExpClick>(getWidget("btnGetExp"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStudyPetView::onAttrClick>(getWidget("btnAttr"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStudyPetView::closeAttrPanel>(getWidget("wtHidden"), engine::WidgetEvents::Clicked);
}

void CampStudyPetView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    using E = CampStudyManager::LocalEvent;
    // drawDetail hears both the selection and, further down, the faction info, because the lock
    // text and the level cap depend on the faction's level as well.
    service<CampStudyManager>().addEventListener<&CampStudyPetView::drawDetail>(E::PET_SELECT_CHANGE, this);
    service<CampStudyManager>().addEventListener<&CampStudyPetView::onActiveSkill>(E::ACTIVE_SKILL, this);
    service<CampStudyManager>().addEventListener<&CampStudyPetView::onStudyInfo>(E::STUDY_INFO_CHANGE, this);
    service<CampStudyManager>().addEventListener<&CampStudyPetView::drawPower>(E::PET_FIGHT_CHANGE, this);
    app().modules().get<BagManager>().addEventListener<&CampStudyPetView::onBagUpdate>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    service<CampManager>().addEventListener<&CampStudyPetView::drawDetail>(CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
}

void CampStudyPetView::removeAllGlobalEventHandler() {
    using E = CampStudyManager::LocalEvent;
    // Mirrors the registrations pair for pair; an event added above needs its removal here, or the
    // manager would keep calling a closed page.
    service<CampStudyManager>().removeEventListener<&CampStudyPetView::drawDetail>(E::PET_SELECT_CHANGE, this);
    service<CampStudyManager>().removeEventListener<&CampStudyPetView::onActiveSkill>(E::ACTIVE_SKILL, this);
    service<CampStudyManager>().removeEventListener<&CampStudyPetView::onStudyInfo>(E::STUDY_INFO_CHANGE, this);
    service<CampStudyManager>().removeEventListener<&CampStudyPetView::drawPower>(E::PET_FIGHT_CHANGE, this);
    app().modules().get<BagManager>().removeEventListener<&CampStudyPetView::onBagUpdate>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    service<CampManager>().removeEventListener<&CampStudyPetView::drawDetail>(CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
    View::removeAllGlobalEventHandler();
}

void CampStudyPetView::showQs() { closeAttrPanel(); }

void CampStudyPetView::drawNodes() {
    const int64_t cap = service<CampStudyManager>().getCampMaxLev();
    for (int n = 1; n <= kNodes; ++n) {
        const auto item = node(n);
        item->seekByName("iconUp")->setVisible(false);
        // The learned row gives the icon; an unlearned node falls back to its level 1 row, so it
        // has a picture too.
        const CampStudyPetVo* shown = service<CampStudyManager>().getActivePetSkillVo(n);
        if (!shown) {
            shown = service<CampStudyManager>().getPetRow(n, 1);
        }
        // A node that is not open is dimmed to half brightness; onActiveSkill sets the full colour
        // once it is learned.
        item->setColor(service<CampStudyManager>().isPetOpen(n) ? engine::Color4F{1, 1, 1, 1} : engine::Color4F{0.5, 0.5, 0.5, 1});
        // Learned level against the faction's cap, not the node's own maximum: level 3 under a cap
        // of 10 reads "3/10".
        label(item, "labLev").setText(std::to_string(service<CampStudyManager>().getPetLearnedLev(n)) + "/" + std::to_string(cap));
        if (shown) {
            item->seek<engine::Picture>("icon")->loadTexture("image/campStudy/" + std::string(shown->getIcon()) +
                                                             ".png");
        }
    }
    // Runs last, as the loop has switched the arrows off and this decides which one comes back.
    checkUpState();
}

// Only the rotation's next node can carry the arrow.
void CampStudyPetView::checkUpState() {
    // May be null when there is no next row; the loop then just clears the arrows.
    const CampStudyPetVo* row = service<CampStudyManager>().getPetSkillCfgVo(service<CampStudyManager>().checkActiveSkillId(false));
    for (int n = 1; n <= kNodes; ++n) {
        bool up = false;
        // The arrow needs four things: an open node, enough of the cost item, and a level below
        // both the faction's cap and the node's own maximum. Nodes of another type get false,
        // which also removes the arrow from the node whose turn has passed.
        if (row && row->getType() == n) {
            const int level = service<CampStudyManager>().getPetLearnedLev(n);
            up = service<CampStudyManager>().isPetOpen(n) &&
                 app().modules().get<BagManager>().getPropsNumByTid(row->getCastItemTid()) >= row->getCastItemValue() &&
                 level < service<CampStudyManager>().getCampMaxLev() && level < service<CampStudyManager>().getPetMaxLev(n);
        }
        node(n)->seekByName("iconUp")->setVisible(up);
    }
}

void CampStudyPetView::drawDetail() {
    const CampStudyPetVo* selected = service<CampStudyManager>().getPetSkillCfgVo(service<CampStudyManager>().getSelectPetSkillId());
    // With no valid selection the detail keeps what it showed before.
    if (!selected) {
        return;
    }
    const int n = selected->getType();
    getWidget("wtSkillInfo")->setVisible(true);
    mSelect->setPosition(node(n)->getPosition());
    mSelect->setVisible(true);
    const CampStudyPetVo* learned = service<CampStudyManager>().getActivePetSkillVo(n);
    // An unlearned node takes its level 0 row, which supplies the name, the starting attribute
    // values and the lock conditions.
    const CampStudyPetVo* current = learned ? learned : service<CampStudyManager>().getPetRow(n, 0);
    getWidget<engine::Label>("labSkillName")->setText(current ? std::string(current->getName()) : std::string());
    const auto wtUp = getWidget("wtUp");
    wtUp->setVisible(true);
    const int64_t cap = service<CampStudyManager>().getCampMaxLev();
    const int level = learned ? learned->getLv() : 0;
    const CampStudyPetVo* next = nullptr;
    const auto show = [this](std::string_view name, bool on) { getWidget(name)->setVisible(on); };
    // The order of the cases matters. At level 10 with a maximum of 10 and a cap of 10, both this
    // test and the next hold, and the node must read as finished, not as waiting for the faction.
    // With a maximum of 30 the same level falls to the cap case.
    if (learned && level >= service<CampStudyManager>().getPetMaxLev(n)) {
        show("wtunLock", false), show("iconMax", true), show("wtLevUp", false), show("wtLevMax", false);
        wtUp->setVisible(false);
    } else if (learned && level >= cap) {
        show("wtunLock", false), show("iconMax", false), show("wtLevUp", false), show("wtLevMax", true);
        wtUp->setVisible(false);
        // Names the faction level at which the cap rises, taken from the learned row, and the cap
        // that level brings.
        getWidget<engine::Label>("labAdvLev")
            ->setText(LanguageUtil::getLanguage(kCapText, learned->getNextCampLv(),
                                                service<CampStudyManager>().getCampMaxLev(learned->getNextCampLv())));
    } else if (learned || service<CampStudyManager>().isPetOpen(n)) {
        // For an open but unlearned node the level is 0, so this is row 1; at level 3 it is row 4.
        // The cost is that of the row to be reached.
        next = service<CampStudyManager>().getPetRow(n, level + 1);
        show("wtunLock", false), show("iconMax", false), show("wtLevMax", false), show("wtLevUp", true);
        if (next) {
            drawCost(*next);
        }
    } else {
        // A locked node still previews its level 1 values, beside the conditions that keep it
        // closed.
        next = service<CampStudyManager>().getPetRow(n, 1);
        show("wtunLock", true), show("iconMax", false), show("wtLevUp", false), show("wtLevMax", false);
        if (current) {
            drawLock(*current);
        }
    }
    const std::string lv = LanguageUtil::getLanguage(kCampStudyPetViewLevelText);
    getWidget<engine::Label>("labSKillLv")->setText(std::to_string(level) + lv);
    // next stays null in the two cases that end the levelling, which empties this label and hides
    // the arrow below.
    getWidget<engine::Label>("labNextLv")->setText(next ? std::to_string(level + 1) + lv : std::string());
    wtUp->seekByName("iconUp")->setVisible(next != nullptr);
    drawAttrRows(current, next);
}

void CampStudyPetView::drawCost(const CampStudyPetVo& next) {
    const int64_t count = app().modules().get<BagManager>().getPropsNumByTid(next.getCastItemTid());
    getWidget<engine::RichLabel>("rhNum")->setText(CampStudyPage::costText(count, next.getCastItemValue()));
    CampStudyPage::showCostItem(getWidget("wtItem"), next.getCastItemTid());
}

void CampStudyPetView::drawLock(const CampStudyPetVo& first) {
    std::vector<CampStudyPage::LockLine> lines;
    // Each id names a pet row, meaning a node at a certain level. The condition is met once that
    // node's learned level reaches the row's level: a row of level 5 is met at 5 or above. Ids
    // without a row give no line.
    for (int64_t id : first.getUnLockArr()) {
        if (const CampStudyPetVo* p = service<CampStudyManager>().getPetSkillCfgVo(id)) {
            lines.push_back({std::string(p->getName()), p->getLv(), service<CampStudyManager>().getPetLearnedLev(p->getType()) >= p->getLv()});
        }
    }
    // One line for the faction level plus at most three prerequisites: two of them give 3 lines,
    // five give 4.
    CampStudyPage::fillLock(getWidget("wtunLock"), first.getCampLv(), campLevel(), lines,
                            std::min<size_t>(first.getUnLockArr().size(), 3) + 1);
}

void CampStudyPetView::drawAttrRows(const CampStudyPetVo* current, const CampStudyPetVo* next) {
    // Hidden first because the new selection may have fewer attributes than the last; rows it
    // needs are shown again below.
    for (ExtraRow& row : mExtraRows) {
        row.base->setVisible(false);
        row.up->setVisible(false);
    }
    // The next level decides which attributes are listed; at the maximum or the cap the current
    // row does.
    const CampStudyPetVo* shown = next ? next : current;
    if (!shown) {
        return;
    }
    const auto base = getWidget("wtbaseSkill");
    const auto up = getWidget("wtUpSkill");
    const auto& attrs = shown->getAttrList();
    for (size_t i = 0; i < attrs.size(); ++i) {
        engine::Widget::Ptr b = base, u = up;
        if (i > 0) {
            // The first attribute uses the layout's own pair, so attribute i sits in extra row i -
            // 1. As i grows by one, at most one pair is short here: at i = 2 with one extra row,
            // the second is cloned and index 1 becomes valid. Rows from earlier drawings are used
            // again.
            if (mExtraRows.size() < i) {
                ExtraRow row{base->clone(), up->clone()};
                base->getParent()->addChild(row.base);
                up->getParent()->addChild(row.up);
                mExtraRows.push_back(std::move(row));
            }
            b = mExtraRows[i - 1].base;
            u = mExtraRows[i - 1].up;
            // Measured from the layout's pair and not from the previous row, so repeated drawings
            // don't shift the rows.
            b->setPosition(base->getPosition().x, base->getPosition().y + kAttrRowStep * static_cast<double>(i));
            u->setPosition(up->getPosition().x, up->getPosition().y + kAttrRowStep * static_cast<double>(i));
        }
        b->setVisible(true);
        const int64_t id = attrs[i].getKey();
        label(b, "labAttrName").setText(AttConst::getAttStr(id));
        if (next) {
            // The current value is matched by position, not by key, so the rows of one node must
            // list their attributes in the same order. An attribute the current row lacks counts
            // as 0. Values of 100 now and 150 next appear as 100 on the left and 150 on the right.
            int64_t now = 0;
            if (current && i < current->getAttrList().size()) {
                now = current->getAttrList()[i].getValue();
            }
            label(b, "labAttr").setText(AttConst::autoConvertAttValueStr(id, static_cast<double>(now)));
            label(u, "labAttrUp")
                .setText(AttConst::autoConvertAttValueStr(id, static_cast<double>(attrs[i].getValue())));
            u->setVisible(true);
        } else {
            // With no next level, shown is the current row, so its value goes on the left and the
            // right side is hidden.
            label(b, "labAttr").setText(AttConst::autoConvertAttValueStr(id, static_cast<double>(attrs[i].getValue())));
            u->setVisible(false);
        }
    }
}

void CampStudyPetView::drawPower() {
    getWidget<engine::Label>("labPower")
        ->setText(ExtendString::convertFightNumber(static_cast<double>(service<CampStudyManager>().getPetFightTotal())));
}

void CampStudyPetView::closeAttrPanel() { CampStudyPage::closeAttrPanel(*this); }

// The count comes from the same list the grid handler reads, so the item indexes fit its entries.
void CampStudyPetView::onAttrClick() { CampStudyPage::openAttrPanel(*this, service<CampStudyManager>().getPetAttr().size()); }

void CampStudyPetView::onNodeClick(int n) {
    // Selects the row the player would learn next, which is what onLevUpClick compares with the
    // rotation. An unlearned node gives row 1, level 3 of 10 gives row 4, and a node at its
    // maximum gives its learned row, as there is none above.
    const CampStudyPetVo* learned = service<CampStudyManager>().getActivePetSkillVo(n);
    const CampStudyPetVo* row = nullptr;
    if (!learned) {
        row = service<CampStudyManager>().getPetRow(n, 1);
    } else {
        row = learned->getLv() + 1 <= service<CampStudyManager>().getPetMaxLev(n) ? service<CampStudyManager>().getPetRow(n, learned->getLv() + 1) : learned;
    }
    if (row) {
        service<CampStudyManager>().setSelectPetSkillId(row->getId());
    }
}

void CampStudyPetView::onLevUpClick() {
    const int64_t selected = service<CampStudyManager>().getSelectPetSkillId();
    // The turn is checked before the levels and the cost, so a node out of turn gets this message
    // even when it could not be paid for. The ids must be equal: the right node at another level
    // is refused too.
    if (service<CampStudyManager>().checkActiveSkillId(false) != selected) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kOutOfTurnText));
        return;
    }
    const CampStudyPetVo* row = service<CampStudyManager>().getPetSkillCfgVo(selected);
    if (!row) {
        return;
    }
    const int n = row->getType();
    const int level = service<CampStudyManager>().getPetLearnedLev(n);
    // Ends without a message; for a learned node in either case drawDetail hides wtLevUp.
    if (level >= service<CampStudyManager>().getPetMaxLev(n) || level >= service<CampStudyManager>().getCampMaxLev()) {
        return;
    }
    // Taken from the learned level and not from the selection, so the cost check and the request
    // concern the level directly above.
    const CampStudyPetVo* next = service<CampStudyManager>().getPetRow(n, level + 1);
    if (!next) {
        return;
    }
    // With too few items the player is shown where to get them, and no request goes out.
    if (app().modules().get<BagManager>().getPropsNumByTid(next->getCastItemTid()) < next->getCastItemValue()) {
        PropsConst::openPropsTipsAndAccess(next->getCastItemTid());
        return;
    }
    // Sends the id of the row to be reached. Nothing is drawn here; the node changes when
    // ACTIVE_SKILL arrives.
    service<CampStudyManager>().dispatchEvent(CampStudyManager::LocalEvent::CS_LevUp_Skill, CampConst::StudyType::Pet, next->getId());
}

void CampStudyPetView::onGetExpClick() {
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{kGetAccess});
}

// The event carries the node number, not a row id. Just this node's colour and level are redrawn,
// but the arrows are decided for the whole tree, since the turn may have moved to another node.
void CampStudyPetView::onActiveSkill(const int& n) {
    const auto item = node(n);
    item->setColor({1, 1, 1, 1});
    label(item, "labLev")
        .setText(std::to_string(service<CampStudyManager>().getPetLearnedLev(n)) + "/" + std::to_string(service<CampStudyManager>().getCampMaxLev()));
    checkUpState();
    app().modules().get<UIEffectManager>().play(kLearnEffect, item->seekByName("itembg"));
    // An open total panel is filled again through the same path as the button, as the new level
    // can change both the values and the number of entries.
    if (getWidget("wtAttr")->isVisible()) {
        onAttrClick();
    }
}

void CampStudyPetView::onBagUpdate(const BagUpdateRecord&) {
    // Item counts affect the cost text and the arrow, so both are redrawn; the node levels don't
    // depend on the bag.
    drawDetail();
    checkUpState();
}

void CampStudyPetView::onStudyInfo() {
    drawDetail();
    drawPower();
}
