/*
 * Runs the strengthening tab: a group of worn pieces in cells, a panel for the selected one, and
 * the progress of its master suit. Choosing a group places its positions in the cells, choosing a
 * cell redraws the panel and suit area, and the strengthen button sends a request without changing
 * any level here. Results come back as events, which refresh the cells, play the effects and let a
 * running guide move the selection. The selected group, the selected cell and the last suit count
 * are the state these paths share.
 */
#include "game/equip/view/EquipMaterialSlots.h"
#include "game/equip/view/tab/EquipStrengthenTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/ItemQuality.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/att/AttConst.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/view/tab/EquipGroupChoice.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int kEquipStrengthenTabZs = EquipConst::ZS_LV_STRENGTHEN;
constexpr const char* kUpStarColor = "#c6c3ba";

bool strengthenGuideRuns() {
    const int64_t tid = app().modules().get<GuideManager>().getCurrentGuideTid();
    return tid == GuideConst::GuideType::StrengThen || tid == GuideConst::GuideType::StrengThen1 ||
           tid == GuideConst::GuideType::StrengThen2;
}
int64_t guideStep() { return app().modules().get<GuideManager>().getCurrentGuideStepId(); }

// The special attribute of a row: its entry at the row's 1-based special index.
const KeyValueVo* rareOf(const EquipStrengthenVo& row) {
    // The index is checked against the list before use: with two attributes, index 2 gives the
    // second entry, while 0 or 3 gives null, which callers take as a row without a special
    // attribute.
    const int64_t r = row.getRareAttrIndex();
    const auto& list = row.getAttList();
    return r >= 1 && size_t(r) <= list.size() ? &list[size_t(r) - 1] : nullptr;
}
std::string equipStrengthenTabAttName(const KeyValueVo& kv) { return AttConst::getAttStr(kv.getKey()); }
std::string equipStrengthenTabAttValue(const KeyValueVo& kv) {
    return AttConst::autoConvertAttValueStr(kv.getKey(), double(kv.getValue()));
}

// Builds one entry for each step from One to Seven, shared by the three strengthen guides. Targets
// are callables, so a widget is looked up when the guide needs it and not when the list is built.
std::vector<GuideParticipant::Step> guideSteps(EquipStrengthenTab& tab,
                                               std::function<std::shared_ptr<engine::Widget>()> button) {
    const std::vector<int64_t> guides{GuideConst::GuideType::StrengThen, GuideConst::GuideType::StrengThen1,
                                      GuideConst::GuideType::StrengThen2};
    std::vector<GuideParticipant::Step> steps;
    for (int64_t step = GuideConst::GuideStep::One; step <= GuideConst::GuideStep::Seven; ++step) {
        GuideParticipant::Step s;
        s.guides = guides;
        s.step = step;
        if (step == GuideConst::GuideStep::Three) {
            s.target = button;
        } else {
            // Steps other than Three point at the close image of the parent window, which gives
            // null while there is no parent or its interface is not built.
            s.target = [&tab]() -> std::shared_ptr<engine::Widget> {
                View* host = tab.getParent();
                return host && host->getUI() ? host->getUI()->seekByName("imgClose") : nullptr;
            };
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

// Positions that are not armour count as the weapon group, so there is no third result.
int suitGroupOf(int pos) {
    return EquipConst::checkTypeIsArmor(pos) ? EquipConst::StrengthenSuitTabType::Armor.tab.type
                                             : EquipConst::StrengthenSuitTabType::Weapon.tab.type;
}

} // namespace

// The list is built during construction, before configUI assigns mBtnStrengthen. The lambda
// therefore reads the member on each call; passing the button itself would store a null pointer.
EquipStrengthenTab::EquipStrengthenTab(const ViewInit& init)
    : EquipGroupListTab(init),
      mGuidePart(*this, guideSteps(*this, [this] { return std::shared_ptr<engine::Widget>(mBtnStrengthen); })) {}

int EquipStrengthenTab::getZsLv() const { return kEquipStrengthenTabZs; }

void EquipStrengthenTab::configUI() {
    EquipGroupListTab::configUI();
    // Group numbers start at 1 while the buttons are indexed from 0, so button 0 carries group 1
    // and button 1 carries group 2.
    for (int g = 0; g < 2; ++g) {
        mBtnGroups[g]->setParam("group", int64_t(g + 1));
    }
    mImgLvName = getWidget<engine::Picture>("imgLvName");
    mImgLvName2 = getWidget<engine::Picture>("imgLvName2");
    mRlblAttr[0] = getWidget<engine::RichLabel>("rlblAttr1");
    mRlblAttr[1] = getWidget<engine::RichLabel>("rlblAttr2");
    getWidget<engine::Label>("labNote")->setText(LanguageUtil::getLanguage(kNoteText));
    for (int i = 0; i < kPointCount; ++i) {
        mPoints[i] = getWidget("point" + std::to_string(i + 1));
    }
    mStrengthenArea = getWidget("strengthenArea");
    mBtnStrengthen = getWidget<engine::Button>("btnStrengthen");
    mTopArea = getWidget("topArea");
}

size_t EquipStrengthenTab::materialSlotCount() const { return service<EquipStrengthenManager>().getMaterialMaxNum(); }

void EquipStrengthenTab::bindAllEvents() {
    EquipGroupListTab::bindAllEvents();
    bindEvent<&EquipStrengthenTab::onClickStrengthenBtnHandler>(mBtnStrengthen, engine::WidgetEvents::Clicked);
}

void EquipStrengthenTab::addAllGlobalEventHandler() {
    EquipGroupListTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipStrengthenTab::onStrengthenSuccessHandler>(Event::EQUIP_STRENGTHEN_SUCCESS);
    addGlobalEventHandler<&EquipStrengthenTab::onGuideUpdateHandler>(Event::GUIDE_EVENT_GUIDE_UPDATE);
    app().modules().get<EquipStrengthenManager>().addEventListener<&EquipStrengthenTab::onSuitChangeHandler>(
        EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
}

void EquipStrengthenTab::removeAllGlobalEventHandler() {
    EquipGroupListTab::removeAllGlobalEventHandler();
    // The modules or the manager may already be gone when handlers are removed, hence the lookup
    // by find with null tests. The event and method must match those used when adding the
    // listener.
    ModulesDefine* m = liveModules();
    if (auto* s = m ? m->find<EquipStrengthenManager>() : nullptr) {
        s->removeEventListener<&EquipStrengthenTab::onSuitChangeHandler>(
            EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    }
}

void EquipStrengthenTab::active(const ViewArgs& args) {
    EquipGroupListTab::active(args);
    drawPanel();
    checkGuide();
    // A group chosen earlier is kept. Otherwise one is opened with clicked set to false, so the
    // list flourish does not play.
    if (!mNowSelectEquipTab) {
        buildGroup(openingGroup(), false);
    }
    // The cells are read again even if the group was kept, since pieces and levels may have
    // changed while the tab was inactive. This follows buildGroup because each cell is read by its
    // position.
    for (size_t i = 0; i < mCells.size(); ++i) {
        refreshCell(i);
    }
    if (!mNowSelectItem) {
        autoSelect();
    }
    checkGroupThingTip();
}

bool EquipStrengthenTab::deactive() {
    // The base result is held back until the tab's own point effects, material slots and suit glow
    // are released as well.
    const bool done = EquipGroupListTab::deactive();
    mGuidePart.onDeactive();
    for (auto& effect : mPointEffList) {
        UIEffectManager::disposeIfLive(effect);
    }
    resetMaterialSlots();
    disposeSuitGlow();
    return done;
}

void EquipStrengthenTab::selectEquipByPos(int pos) {
    if (!mNowSelectEquipTab) {
        return;
    }
    // Searches just the group now in the cells. A position outside it leaves the selection as it
    // is and does not switch the group.
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].pos == pos) {
            selectCell(i);
            return;
        }
    }
}

std::vector<int> EquipStrengthenTab::groupPositions(int group) const {
    return EquipStrengthenManager::getEquipPosListByViewSubType(group);
}
bool EquipStrengthenTab::groupRed(int group) const { return service<EquipStrengthenManager>().checkViewSubTypeThingTip(group); }
bool EquipStrengthenTab::posRed(int pos) const { return service<EquipStrengthenManager>().checkPosIsCanUpgrade(pos); }
int EquipStrengthenTab::levelOf(const EquipDataVo& record) const { return record.getStrengthenLv(); }

// Does nothing when the group is already shown, so the selection and list are not rebuilt.
// Otherwise the cells get their positions first, since the selection and the marks below depend on
// them.
void EquipStrengthenTab::buildGroup(int group, bool clicked) {
    if (mNowSelectEquipTab == group) {
        return;
    }
    placeGroup(group);
    // The count drawn now may belong to another suit, so a difference from the last one must not
    // play the rise effect.
    drawSuit(false);
    autoSelect();
    if (clicked) {
        playListFlourish(group);
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        checkSlotThingTip(i);
    }
}

void EquipStrengthenTab::refreshCell(size_t index) {
    Cell& slot = mCells[index];
    // Position 0 means the cell has no place in the group, so it is treated as empty without
    // asking for a piece.
    slot.item = slot.pos ? app().modules().get<RoleEquipManager>().getEquipByPos(kEquipStrengthenTabZs, slot.pos) : nullptr;
    auto name = slot.ui->seek<engine::Label>("labName");
    auto lv = slot.ui->seek<engine::Label>("labLv");
    if (!slot.item) {
        drawCellEmpty(slot);
        checkSlotThingTip(index);
    } else {
        drawCellPiece(slot);
        name->setVisible(true);
        name->setText(std::string(slot.item->getName()));
        lv->setVisible(true);
        // The record can be absent although the piece is worn. The level text then appears without
        // a number.
        if (const EquipDataVo* record = recordOf(slot.item)) {
            const int level = record->getStrengthenLv();
            lv->setText(LanguageUtil::getLanguage(kLevelText) + std::to_string(level));
            Color::setLabelColor(*lv,
                                 Color::getPropsColorStr(service<EquipStrengthenManager>().getSuitColorByPosAndStrengthenLv(slot.pos, level)));
            checkSlotThingTip(index);
            checkGroupThingTip();
            checkAddThingTip();
        } else {
            lv->setText(LanguageUtil::getLanguage(kLevelText));
        }
    }
    // The panel shows the selected cell's piece, so it has to follow when that cell is read again.
    if (mNowSelectItem == index) {
        drawPanel();
    }
}

void EquipStrengthenTab::onTapCell(size_t index) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_xuanzhong")), 1, 1);
    selectCell(index);
}

void EquipStrengthenTab::selectCell(size_t index) {
    // A refused move of the mark ends here, which leaves the panel and the chosen materials
    // untouched.
    if (!moveSelectMark(index)) {
        return;
    }
    mImgSuit->loadTexture("equip.StrengthenSuitType" + std::to_string(suitGroupOf(mCells[index].pos)) + ".png");
    // Passing false matters when the new piece belongs to the other suit: going from a count of 2
    // there to 3 here would otherwise look like a rise by one.
    drawSuit(false);
    drawPanel();
    // Materials picked for the previous piece must not be carried over to the new one.
    mAddRow->clearSelections();
}

// Hides the lower areas first and then shows at most one of them: the top area at the highest
// level, the strengthen area when the next level is open, or the star area when the piece lacks
// stars. A piece without a record shows none of the three and has its points cleared.
void EquipStrengthenTab::drawPanel() {
    const Cell* panel = beginPanel();
    if (!panel) {
        return;
    }
    const Cell& slot = *panel;
    drawPanelPiece(slot);
    mItemArea->setVisible(true);
    const EquipDataVo* record = recordOf(slot.item);
    mLabLv->setVisible(record != nullptr);
    mImgLvName->setVisible(record != nullptr);
    mImgLvName2->setVisible(record != nullptr);
    mAttrArea->setVisible(false);
    mStrengthenArea->setVisible(false);
    mUpStarArea->setVisible(false);
    mTopArea->setVisible(false);
    if (!record) {
        drawPoints(0);
        return;
    }
    const int lv = record->getStrengthenLv();
    const int64_t colour = service<EquipStrengthenManager>().getSuitColorByPosAndStrengthenLv(slot.pos, lv);
    mLabLv->setText(std::to_string(lv));
    mLabLv->setFontName(std::string(EquipConst::getFontNameByColor(colour)));
    mImgLvName->loadTexture("equip.StrengthenName" + std::to_string(colour) + ".png");
    mImgLvName2->loadTexture("equip.StrengthenName" + std::to_string(colour) + "_2.png");
    drawPoints(lv);
    const EquipStrengthenVo* cur = service<EquipStrengthenManager>().getDataByPosAndLv(slot.pos, lv);
    // A piece at level 12 is compared with the row of level 13. If that row does not exist, the
    // piece is at the top.
    const EquipStrengthenVo* next = service<EquipStrengthenManager>().getDataByPosAndLv(slot.pos, lv + 1);
    mAttrArea->setVisible(next != nullptr);
    if (!next) {
        mTopArea->setVisible(true);
        if (cur) {
            mRlblTop->setText(topText(cur->getAttList(), rareOf(*cur)));
        } else {
            mRlblTop->setText("");
        }
        return;
    }
    if (cur) {
        drawAttributes(slot.pos, *cur, *next);
    }
    // With a star limit of 3, a piece of 3 stars gets the materials and one of 2 stars gets the
    // star prompt. Jewelry passes whatever its stars.
    if (record->getEquipStar() >= next->getLimitStar() || record->getIsJewelryEquip()) {
        mStrengthenArea->setVisible(true);
        drawMaterials(next->getMaterialList(), next->getAddList());
        return;
    }
    mUpStarArea->setVisible(true);
    drawUpStar(*record, next->getLimitStar(), kUpStarOrangeText, kUpStarText);
    Color::setLabelColor(*mLabUpStar, kUpStarColor);
}

// Fills one label per attribute with the current value, followed by the next level's value at the
// same list index. The two rows are paired by index and not by key, so they must list their
// attributes in the same order.
void EquipStrengthenTab::drawAttributes(int pos, const EquipStrengthenVo& cur, const EquipStrengthenVo& next) {
    for (size_t i = 0; i < mRlblAttr.size(); ++i) {
        const auto& list = cur.getAttList();
        if (i >= list.size()) {
            // Labels are reused between pieces, so a row with fewer attributes has to clear the
            // spare ones.
            mRlblAttr[i]->setText("");
            continue;
        }
        const KeyValueVo& kv = list[i];
        std::string line = HtmlUtil::color(equipStrengthenTabAttName(kv), AttConst::getTypeColorByType(kv.getKey())) + " " +
                           HtmlUtil::color(equipStrengthenTabAttValue(kv), AttConst::getValueColorByType(kv.getKey()));
        if (i < next.getAttList().size()) {
            line += " " + equipStrengthenTabAttValue(next.getAttList()[i]);
        }
        mRlblAttr[i]->setText(line);
    }
    const KeyValueVo* a = rareOf(cur);
    mRlblRare->setVisible(a != nullptr);
    if (!a) {
        return;
    }
    const int64_t n = cur.getNextLv();
    // The comparison for the special attribute comes from the level named by the current row,
    // which need not be the next level. Zero or less means there is no such level.
    const EquipStrengthenVo* at = n > 0 ? service<EquipStrengthenManager>().getDataByPosAndLv(pos, int(n)) : nullptr;
    const size_t r = size_t(cur.getRareAttrIndex());
    // The current row's index is applied to the later row too. rareOf returned an entry above, so
    // r is at least 1 and r - 1 cannot wrap around.
    const KeyValueVo* b = at && r <= at->getAttList().size() ? &at->getAttList()[r - 1] : nullptr;
    // The opening value is drawn in its own attribute's colour.
    const std::string bColour = b ? AttConst::getTypeColorByType(b->getKey()) : std::string();
    mRlblRare->setText(rareLine(*a, b, n, bColour, kRareOffText, kRareOnText));
    // A special attribute still at zero is not in effect yet and is drawn faded.
    mRlblRare->setOpacity(a->getValue() == 0 ? kRareOffAlpha : 1.0);
}

void EquipStrengthenTab::playRareUp(int pos, int lv) {
    // Level 0 has no level before it to compare with.
    if (lv <= 0) {
        return;
    }
    const EquipStrengthenVo* cur = service<EquipStrengthenManager>().getDataByPosAndLv(pos, lv);
    const EquipStrengthenVo* prev = service<EquipStrengthenManager>().getDataByPosAndLv(pos, lv - 1);
    const KeyValueVo* now = cur ? rareOf(*cur) : nullptr;
    const KeyValueVo* before = prev ? rareOf(*prev) : nullptr;
    if (!rareRose(now, before)) {
        return;
    }
    // At the top level drawPanel hides the attribute area and writes the special attribute into
    // the top text, so the effect has to play there instead.
    if (mAttrArea->isVisible()) {
        playNamed(kRareUpEffect, mRlblRare);
    } else {
        playNamed(kRareUpEffect, mRlblTop);
    }
}

void EquipStrengthenTab::checkGuide() {
    if (!strengthenGuideRuns()) {
        return;
    }
    // Step Three points at the strengthen button, which acts on the selected piece. The selection
    // is therefore moved before the guide looks for its target.
    if (guideStep() == GuideConst::GuideStep::Three) {
        guideItemChange();
    }
    mGuidePart.check();
}

// Keeps the selected piece while it is below the guide's level or has no record; otherwise selects
// the first worn piece still below that level. An empty selected cell does not stop the search,
// and if no piece qualifies the selection stays.
void EquipStrengthenTab::guideItemChange() {
    if (mNowSelectItem) {
        const Cell& slot = mCells[*mNowSelectItem];
        if (slot.item) {
            const EquipDataVo* record = recordOf(slot.item);
            if (!record || record->getStrengthenLv() < GuideConst::EQUIP_STRENGTHEN_GUIDE_LVL) {
                return;
            }
        }
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        const Cell& slot = mCells[i];
        if (!slot.item) {
            continue;
        }
        const EquipDataVo* record = recordOf(slot.item);
        // A piece without a record ends the search, because its level cannot be compared and a
        // later cell should not be chosen ahead of it.
        if (!record) {
            return;
        }
        if (record->getStrengthenLv() < GuideConst::EQUIP_STRENGTHEN_GUIDE_LVL) {
            selectCell(i);
            return;
        }
    }
}

// Points show progress within a band of five levels: level 7 lights the first two, level 10 lights
// all because a full band has remainder 0, and level 0 lights none.
void EquipStrengthenTab::drawPoints(int lv) {
    const int m = lv % 5;
    for (int i = 1; i <= kPointCount; ++i) {
        const bool lit = i <= m || (m == 0 && lv > 0);
        auto& effect = mPointEffList[i - 1];
        // A point that is already lit keeps its running effect, so redrawing the panel does not
        // restart it.
        if (lit && !effect) {
            effect = playNamed(kPointEffect, mPoints[i - 1]);
        } else if (!lit) {
            UIEffectManager::disposeIfLive(effect);
        }
    }
}

void EquipStrengthenTab::showMaterialCounts() {
    const BagManager& bag = app().modules().get<BagManager>();
    for (const MaterialSlot& slot : mMaterialSlots) {
        // A tid of 0 marks an unused slot, as resetMaterialSlots leaves it.
        if (!slot.tid) {
            continue;
        }
        const int64_t have = bag.getPropsNumByTid(slot.tid);
        auto num = slot.ui->seek<engine::Label>("labNum");
        num->setText(std::to_string(have) + "/" + std::to_string(slot.need));
        // Owning exactly the needed number is enough: 4/5 is red and 5/5 is green.
        Color::setLabelColor(*num, have < slot.need ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr());
    }
}

void EquipStrengthenTab::resetMaterialSlots() {
    for (MaterialSlot& slot : mMaterialSlots) {
        slot.ui->setVisible(false);
        // Clearing the tid keeps showMaterialCounts from writing into a hidden slot when the bag
        // changes.
        slot.tid = slot.need = 0;
        slot.grid.giveBack();
    }
}

// Picks the suit step to show for the selected piece, counts the positions that meet its level,
// and draws bars and text from that count. With rise set, an effect plays when the count went up
// by one since the last draw.
void EquipStrengthenTab::drawSuit(bool rise) {
    if (!mNowSelectItem) {
        return;
    }
    const int group = suitGroupOf(mCells[*mNowSelectItem].pos);
    const auto steps = service<EquipStrengthenManager>().getSuitInfoListByType(group);
    const EquipStrengthenSuitInfoVo* target = nullptr;
    // The first step not yet active is the goal. When every step is active, the last one stays on
    // show.
    for (const auto& step : steps) {
        if (!service<EquipStrengthenManager>().getSuitIsActived(step.getId())) {
            target = &step;
            break;
        }
    }
    if (!target && !steps.empty()) {
        target = &steps.back();
    }
    int count = 0;
    const RoleEquipManager& worn = app().modules().get<RoleEquipManager>();
    if (target) {
        for (int64_t pos : target->getPosList()) {
            // Pieces are fetched by the step's own positions and not from the cells, so those
            // outside the group on display count too. An empty position or a missing record adds
            // nothing.
            const EquipDataVo* record = recordOf(worn.getEquipByPos(kEquipStrengthenTabZs, int(pos)));
            count += record && record->getStrengthenLv() >= target->getNeedLv();
        }
    }
    const size_t total = target ? target->getPosList().size() : 0;
    for (size_t k = 1; k <= 5; ++k) {
        if (auto bar = mSuitArea->seekByName("bar" + std::to_string(k))) {
            // With 3 of 5 positions reached, bars 1 to 3 are visible. Without a step both numbers
            // are 0 and every bar is hidden.
            bar->setVisible(k <= total && int(k) <= count);
        }
    }
    // The done text needs the last step to be active and every position to still meet it. After a
    // change to a weaker piece the needed level is shown again.
    if (target && target == &steps.back() && size_t(count) == total && service<EquipStrengthenManager>().getSuitIsActived(target->getId())) {
        mLabSuit->setText(LanguageUtil::getLanguage(kSuitDoneText));
    } else if (target) {
        mLabSuit->setText(LanguageUtil::getLanguage(kSuitNeedText) + std::to_string(target->getNeedLv()));
    } else {
        mLabSuit->setText("");
    }
    // Going from 2 to 3 plays the effect; a jump from 2 to 4 does not, nor does the first draw,
    // which has no earlier count.
    if (rise && mLastSuitValue && count == *mLastSuitValue + 1) {
        playNamed(kSuitRiseEffect, mSuitArea);
    }
    mLastSuitValue = count;
    checkSuitGlow();
}

void EquipStrengthenTab::checkSuitGlow() {
    std::optional<int> group;
    if (mNowSelectItem) {
        group = suitGroupOf(mCells[*mNowSelectItem].pos);
    }
    // Without a selected cell the group is passed on empty. Without a chosen group the manager is
    // not asked and the glow is off.
    showSuitGlow(mNowSelectEquipTab && service<EquipStrengthenManager>().checkCanUpgrade(group), kSuitGlowEffect);
}

void EquipStrengthenTab::checkSlotThingTip(size_t index) {
    const Cell& slot = mCells[index];
    if (slot.item && recordOf(slot.item) && service<EquipStrengthenManager>().checkPosIsCanUpgrade(slot.pos)) {
        ThingTipIcon::show(slot.ui, slot.ui->getSize().width, 0);
    } else {
        // Hiding is explicit, so a mark left from an earlier state goes away when the piece is
        // removed or can no longer be upgraded.
        ThingTipIcon::hide(slot.ui);
    }
}

bool EquipStrengthenTab::selectedCanUpgrade() const {
    return mNowSelectItem && service<EquipStrengthenManager>().checkPosIsCanUpgrade(mCells[*mNowSelectItem].pos);
}

void EquipStrengthenTab::checkAddThingTip() {
    if (!selectedRecord()) {
        return;
    }
    mAddRow->checkThingTip([this] { return selectedCanUpgrade(); });
}

void EquipStrengthenTab::onClickGroupBtnHandler(int group) {
    if (mNowSelectEquipTab == group) {
        return;
    }
    buildGroup(group, true);
}

// Sends the request for the selected piece and changes nothing on the tab itself. It stops when
// there is no record, no higher level, or no complete set of material ids from collectMaterials.
void EquipStrengthenTab::onClickStrengthenBtnHandler() {
    const EquipDataVo* record = selectedRecord();
    if (!record) {
        return;
    }
    // Relies on selectedRecord giving a record just when a cell with a piece is selected, since
    // both the cell and its item are dereferenced below.
    const Cell& slot = *selectedCell();
    const EquipStrengthenVo* next = service<EquipStrengthenManager>().getDataByPosAndLv(slot.pos, record->getStrengthenLv() + 1);
    if (!next) {
        return;
    }
    std::optional<std::vector<int64_t>> ids = collectMaterials(next->getMaterialList());
    if (!ids) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_STRENGTHEN, slot.item->getId(), *ids);
}

void EquipStrengthenTab::onClickUpStarBtnHandler() {
    const EquipDataVo* record = selectedRecord();
    if (!record) {
        return;
    }
    const Cell& slot = *selectedCell();
    openUpStar(*slot.item, record->getColor(), slot.pos);
}

void EquipStrengthenTab::onClickSuitAreaHandler() {
    if (!mNowSelectItem) {
        return;
    }
    TabRequest request;
    // Opens the suit window on the suit of the selected piece, armour or weapon.
    request.tabType = suitGroupOf(mCells[*mNowSelectItem].pos);
    app().globalEvents().dispatchEvent(Event::OPEN_EQUIP_STRENGTHEN_SUIT_VIEW, std::optional<TabRequest>(request));
}

// Redraws the cells that hold the changed piece, matched by id, then the suit area and the guide.
// The suit area is redrawn even when no cell matches, because its count can include positions not
// on display.
void EquipStrengthenTab::onWornDetailHandler(const EquipDataVo& vo) {
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].item && mCells[i].item->getId() == vo.getId()) {
            if (mNowSelectItem == i && strengthenGuideRuns() &&
                (guideStep() == GuideConst::GuideStep::Three || guideStep() == GuideConst::GuideStep::Four)) {
                // Runs before the cell is refreshed: a piece that has reached the guide's level
                // hands the selection to the next one, and refreshCell then redraws the panel only
                // if the selection stayed.
                guideItemChange();
            }
            refreshCell(i);
        }
    }
    // A changed record is the case where the count can truly rise, so the effect is allowed here.
    drawSuit(true);
    checkGuide();
}

void EquipStrengthenTab::onStrengthenSuccessHandler(const int64_t& id, const int& lv) {
    if (!mNowSelectItem) {
        return;
    }
    const Cell& slot = mCells[*mNowSelectItem];
    // The answer may arrive after another cell was selected; the effects belong to the piece on
    // the panel, so it is then ignored.
    if (!slot.item || slot.item->getId() != id) {
        return;
    }
    const int i = lv % 5;
    // Level 7 plays on point 2. Level 10 has remainder 0 and plays on point 5, the last of its
    // band.
    playNamed(kPointUpEffect, mPoints[(i == 0 ? 5 : i) - 1]);
    // Levels such as 6 and 11 start a new band and play the band effect. Level 1 also has
    // remainder 1 but follows no earlier band.
    if (lv > 1 && i == 1) {
        playNamed(kBandEffect, mItemArea);
    }
    const EquipDataVo* record = recordOf(slot.item);
    if (!record) {
        return;
    }
    // The level comes from the stored record and not from the event, so the rows compared are
    // those of the record's state.
    playRareUp(slot.pos, record->getStrengthenLv());
    mAddRow->clearSelections();
}

void EquipStrengthenTab::onBagUpdateHandler() {
    // A bag change can alter which pieces can be upgraded, so the cell marks, the material counts
    // and the suit glow are all worked out again.
    for (size_t i = 0; i < mCells.size(); ++i) {
        checkSlotThingTip(i);
    }
    mAddRow->dropGone();
    showMaterialCounts();
    checkAddThingTip();
    checkSuitGlow();
    checkGroupThingTip();
}

void EquipStrengthenTab::onSuitChangeHandler() {
    // Activation moves the goal to the next step, whose higher need level gives a new count. That
    // change is not a rise, so no effect is asked for.
    drawSuit(false);
    checkGroupThingTip();
}
