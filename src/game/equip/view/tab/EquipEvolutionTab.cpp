/*
 * Runs the page that raises a worn piece's evolution level, on top of EquipGroupListTab. Choosing
 * a group places its cells, a chosen cell fills the middle panel from the rows of its level and
 * the next, and the upgrade button dispatches the piece's id with the collected materials. The
 * results come back as events: new piece details redraw the cell and the group's break progress,
 * and the success event may play the rare-attribute effect. These paths share mNowSelectEquipTab,
 * mNowSelectItem and mCells, and a worn piece may be present before its record is, so the code
 * checks both.
 */
#include "game/equip/view/EquipMaterialSlots.h"
#include "game/equip/view/tab/EquipEvolutionTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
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
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/vo/EquipEvolutionBreakVo.h"
#include "game/equip/model/vo/EquipEvolutionVo.h"
#include "game/equip/view/tab/EquipGroupChoice.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int kZs = EquipConst::ZS_LV_EVOLUTION;
// The rare attribute of a row: its entry at the row's 1-based rare index.
const KeyValueVo* rareOf(const EquipEvolutionVo& row) {
    const int64_t r = row.getSpeAttIndex();
    const auto& list = row.getAttList();
    // The lower bound is tested before the cast, so an index of 0 or less gives null instead of
    // wrapping to a huge size. Index 3 in a list of four gives the element at offset 2.
    return r >= 1 && size_t(r) <= list.size() ? &list[size_t(r) - 1] : nullptr;
}
std::string attName(const KeyValueVo& kv) { return AttConst::getAttStr(kv.getKey()); }
std::string attValue(const KeyValueVo& kv) {
    return AttConst::autoConvertAttValueStr(kv.getKey(), double(kv.getValue()));
}
// Every position that is not armour falls into the weapon group.
int breakGroupOf(int pos) {
    return EquipConst::checkTypeIsArmor(pos) ? int(EquipConst::EvolutionBreakTabType::Armor.tab.type)
                                             : int(EquipConst::EvolutionBreakTabType::Weapon.tab.type);
}

} // namespace

int EquipEvolutionTab::getZsLv() const { return kZs; }

void EquipEvolutionTab::configUI() {
    EquipGroupListTab::configUI();
    mImgLvColor1 = getWidget<engine::Picture>("imgLvColor1");
    mImgLvColor2 = getWidget<engine::Picture>("imgLvColor2");
    mCurCon = getWidget("curCon");
    mNextCon = getWidget("nextCon");
    mAttTemplate = getWidget("templateAtt");
    mAttTemplate->setVisible(false);
    mUpgradeArea = getWidget("upgradeArea");
    mBtnUpgrade = getWidget<engine::Button>("btnUpgrade");
}

size_t EquipEvolutionTab::materialSlotCount() const { return service<EquipEvolutionManager>().getConsumeMaxNum(); }

void EquipEvolutionTab::bindAllEvents() {
    EquipGroupListTab::bindAllEvents();
    bindEvent<&EquipEvolutionTab::onClickUpgradeBtnHandler>(mBtnUpgrade, engine::WidgetEvents::Clicked);
}

void EquipEvolutionTab::addAllGlobalEventHandler() {
    EquipGroupListTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipEvolutionTab::onEvolutionSuccessHandler>(Event::EQUIP_EVOLUTION_UPGRADE_SUCCESS);
}

void EquipEvolutionTab::active(const ViewArgs& args) {
    EquipGroupListTab::active(args);
    if (!mNowSelectEquipTab) {
        selectEquipTab(openingGroup(), false);
    } else {
        // selectEquipTab() returns at once for the group already chosen, so a page that still has
        // one re-reads its cells here instead; pieces may have changed while it was closed.
        for (size_t i = 0; i < mCells.size(); ++i) {
            updateEquipItemDynamicData(i);
        }
    }
    checkThingTips();
}

bool EquipEvolutionTab::deactive() {
    const bool done = EquipGroupListTab::deactive();
    disposeSuitGlow();
    return done;
}

void EquipEvolutionTab::selectParamPos(int pos) {
    selectEquipTab(EquipConst::checkTypeIsArmor(pos) ? EquipConst::EvolutionSubTabType::Armor
                                                     : EquipConst::EvolutionSubTabType::Weapon,
                   false);
}

void EquipEvolutionTab::clearGroup() {
    EquipGroupListTab::clearGroup();
    // Runs after the base has cleared the group, so it relies on mCells still holding the cell
    // widgets at that point.
    for (const Cell& cell : mCells) {
        ThingTipIcon::hide(cell.ui);
    }
}

std::vector<int> EquipEvolutionTab::groupPositions(int group) const {
    return EquipEvolutionManager::getEquipPosListByViewSubType(group);
}
bool EquipEvolutionTab::groupRed(int group) const { return service<EquipEvolutionManager>().checkViewSubTypeThingTip(group); }
bool EquipEvolutionTab::posRed(int pos) const { return service<EquipEvolutionManager>().checkEquipPosThingTip(pos); }
int EquipEvolutionTab::levelOf(const EquipDataVo& record) const { return record.getEvolutionLv(); }

int64_t EquipEvolutionTab::bandColour(int pos, int lv) const {
    // A level past the last band has no row: it is drawn white.
    const EquipEvolutionBreakVo* band = service<EquipEvolutionManager>().getBreakVoByPosAndLv(pos, lv);
    return band ? band->getColor() : PropsConst::ColorType::WHITE;
}

void EquipEvolutionTab::selectEquipTab(int group, bool flourish) {
    // An unset optional never equals a number, so the first choice always goes through.
    if (mNowSelectEquipTab == group) {
        return;
    }
    placeGroup(group);
    mImgSuit->loadTexture("equipEvolution.SuitType" + std::to_string(group) + ".png");
    // Another group's count is not progress, so the rise effect is kept off here.
    setSuitInfo(false);
    autoSelect();
    if (flourish) {
        playListFlourish(group);
    }
    checkThingTips();
}

void EquipEvolutionTab::onTapCell(size_t index) {
    const Cell& cell = mCells[index];
    // Refuses to move to a worn piece whose record has not come, since the panel could not be
    // filled. An empty cell passes, and so does the cell already selected.
    if (mNowSelectItem != index && cell.item && !recordOf(cell.item)) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoRecordText));
        return;
    }
    selectCell(index);
}

void EquipEvolutionTab::selectCell(size_t index) {
    if (moveSelectMark(index)) {
        updateMidInfo();
    }
}

void EquipEvolutionTab::updateEquipItemDynamicData(size_t index) {
    Cell& cell = mCells[index];
    // The piece is looked up anew on each call, and everything below, including the middle panel,
    // reads the refreshed cell.item. A cell with position 0 has no piece.
    cell.item = cell.pos ? app().modules().get<RoleEquipManager>().getEquipByPos(kZs, cell.pos) : nullptr;
    auto name = cell.ui->seek<engine::Label>("labName");
    auto lv = cell.ui->seek<engine::Label>("labLv");
    if (cell.item) {
        drawCellPiece(cell);
    } else {
        drawCellEmpty(cell);
    }
    if (mNowSelectItem == index) {
        updateMidInfo();
    }
    // Written after the cell has been drawn, so the record's name and level replace whatever the
    // drawing put in these labels. Without a record the labels stay as drawn.
    if (const EquipDataVo* record = recordOf(cell.item)) {
        name->setVisible(true);
        name->setText(std::string(record->getName()));
        lv->setVisible(true);
        lv->setText("进化 " + std::to_string(record->getEvolutionLv()) + " " +
                    LanguageUtil::getLanguage(kLevelWordText));
        Color::setLabelColor(*lv, Color::getPropsColorStr(bandColour(cell.pos, record->getEvolutionLv())));
    }
}

// Fills the panel from the row of the current level and the row one above. No next row means the
// top level and shows mRlblTop; a next row shows the attribute columns and either the materials or
// the star hint, depending on the star limit. Without a record it stops early and leaves the panel
// as beginPanel() set it.
void EquipEvolutionTab::updateMidInfo() {
    const Cell* panel = beginPanel();
    const EquipDataVo* record = panel ? recordOf(panel->item) : nullptr;
    if (!record) {
        return;
    }
    const Cell& cell = *panel;
    mItemArea->setVisible(true);
    drawPanelPiece(cell);
    const int lv = record->getEvolutionLv();
    const int64_t colour = bandColour(cell.pos, lv);
    mImgLvColor1->loadTexture("equipEvolution.TypeColor" + std::to_string(colour) + "_1.png");
    mImgLvColor2->loadTexture("equipEvolution.TypeColor" + std::to_string(colour) + "_2.png");
    mLabLv->setText(std::to_string(lv));
    mLabLv->setFontName(std::string(EquipConst::getFontNameByColor(colour)));
    const EquipEvolutionVo* cur = service<EquipEvolutionManager>().getUpgradeVo(cell.pos, lv);
    const EquipEvolutionVo* next = service<EquipEvolutionManager>().getUpgradeVo(cell.pos, lv + 1);
    // Jewellery passes whatever its star. Any other piece needs the next row's limit: with a limit
    // of 5, star 4 gets the star hint and star 5 gets the materials.
    const bool starMet = next && (record->getEquipStar() >= next->getLimitStar() || record->getIsJewelryEquip());
    mUpgradeArea->setVisible(starMet);
    mUpStarArea->setVisible(next && !starMet);
    mAttrArea->setVisible(next != nullptr);
    mRlblTop->setVisible(next == nullptr);
    if (starMet) {
        drawMaterials(next->getConsumeList(), next->getAddList());
    }
    if (next && !starMet) {
        drawUpStar(*record, next->getLimitStar(), kUpStarOrangeText, kUpStarText);
    }
    if (next && cur) {
        drawAttLists(*cur, *next);
    }
    if (!next && cur) {
        mRlblTop->setText(topText(cur->getAttList(), rareOf(*cur)));
    }
    if (cur) {
        drawRare(cell.pos, *cur);
    } else {
        mRlblRare->setVisible(false);
    }
}

// Draws the current and next attributes side by side from one pool of row widgets. All rows are
// hidden first, then index runs on through both columns, so rows are reused and the pool grows
// only when both lists together need more. Rows left over from a longer draw stay hidden.
void EquipEvolutionTab::drawAttLists(const EquipEvolutionVo& cur, const EquipEvolutionVo& next) {
    for (const auto& row : mAttRows) {
        row->setVisible(false);
    }
    // This is the current row's 1-based rare index and it is applied to both lists, so they must
    // keep the rare attribute at the same place. With 0 nothing is skipped, because i + 1 starts
    // at 1.
    const size_t skip = size_t(cur.getSpeAttIndex());
    size_t index = 0;
    const double height = mAttTemplate->getSize().height;
    const auto fill = [&](const std::shared_ptr<engine::Widget>& con, const std::vector<KeyValueVo>& list,
                          const std::vector<KeyValueVo>* compare) {
        size_t line = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i + 1 == skip) {
                continue;
            }
            if (index == mAttRows.size()) {
                auto made = mAttTemplate->clone();
                made->setName("att" + std::to_string(index + 1));
                mAttRows.push_back(made);
            }
            // The reference is taken after the push_back above, which may move the vector's
            // elements.
            auto& row = mAttRows[index++];
            // A pooled row can have served the other column last time, when the lists had other
            // lengths. mAttRows shares ownership, so the widget survives being taken from its
            // parent.
            if (row->getParent() != con.get()) {
                row->removeFromParent();
                con->addChild(row);
            }
            row->setVisible(true);
            row->setPosition(0, double(line++) * height);
            const KeyValueVo& kv = list[i];
            auto name = row->seek<engine::Label>("labName");
            name->setText(attName(kv));
            Color::setLabelColor(*name, AttConst::getTypeColorByType(kv.getKey()));
            auto value = row->seek<engine::Label>("labValue");
            value->setText(attValue(kv));
            Color::setLabelColor(*value, AttConst::getValueColorByType(kv.getKey()));
            bool up = false;
            if (compare) {
                // Values are matched by key, not by place. The arrow shows for 20 against 25, but
                // not for equal values or for a key the current list lacks; the current column
                // passes no list and gets no arrows.
                for (const KeyValueVo& c : *compare) {
                    if (c.getKey() == kv.getKey()) {
                        up = kv.getValue() > c.getValue();
                        break;
                    }
                }
            }
            row->seekByName("imgUp")->setVisible(up);
        }
    };
    fill(mCurCon, cur.getAttList(), nullptr);
    fill(mNextCon, next.getAttList(), &cur.getAttList());
}

// Shows the rare attribute's value and its next change. A value of 0 means not yet opened and is
// drawn dimmed; an opened value with no later change level hides the line; otherwise the row at
// the change level supplies the value to come.
void EquipEvolutionTab::drawRare(int pos, const EquipEvolutionVo& cur) {
    const KeyValueVo* a = rareOf(cur);
    if (!a) {
        mRlblRare->setVisible(false);
        return;
    }
    const int64_t n = cur.getNextChangeSpeLv();
    const bool off = a->getValue() == 0;
    if (!off && n == 0) {
        mRlblRare->setVisible(false);
        return;
    }
    const EquipEvolutionVo* at = n > 0 ? service<EquipEvolutionManager>().getUpgradeVo(pos, int(n)) : nullptr;
    const size_t r = size_t(cur.getSpeAttIndex());
    // rareOf() has returned an entry, so r is at least 1 and r - 1 cannot wrap. The upper bound is
    // tested again because this is another row's list; b stays null when that row or entry does
    // not exist.
    const KeyValueVo* b = at && r <= at->getAttList().size() ? &at->getAttList()[r - 1] : nullptr;
    // The opening value is drawn in the rare attribute's colour.
    mRlblRare->setVisible(true);
    mRlblRare->setText(rareLine(*a, b, n, AttConst::getTypeColorByType(a->getKey()), kRareOffText, kRareOnText));
    // The label is reused between pieces, so full opacity has to be set again after a dimmed one.
    mRlblRare->setOpacity(off ? kRareOffAlpha : 1.0);
}

void EquipEvolutionTab::setMaterialNumLabel() {
    const BagManager& bag = app().modules().get<BagManager>();
    for (const MaterialSlot& slot : mMaterialSlots) {
        if (!slot.tid) {
            continue;
        }
        const int64_t have = bag.getPropsNumByTid(slot.tid);
        // Only the owned amount is coloured: 3 owned of 5 needed gives a red 3 before "/5", and 5
        // of 5 gives a green 5.
        slot.ui->seek<engine::RichLabel>("rlblNum")->setText(
            HtmlUtil::color(std::to_string(have),
                            have < slot.need ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr()) +
            "/" + std::to_string(slot.need));
    }
}

// Counts how many of the group's pieces have reached the limit level of the next break, lights
// that many bars and names the level. The step comes from the selected piece's record, or is 0
// without one: at step 2 the pieces are measured against row 3. With nothing selected it returns
// and leaves the old display and count.
void EquipEvolutionTab::setSuitInfo(bool rise) {
    if (!mNowSelectItem || !mNowSelectEquipTab) {
        return;
    }
    const EquipDataVo* selected = recordOf(mCells[*mNowSelectItem].item);
    const int step = selected ? selected->getEvolutionStep() : 0;
    const EquipEvolutionBreakVo* next = service<EquipEvolutionManager>().getBreakVo(*mNowSelectEquipTab, step + 1);
    // Without a next break the count stays full, so every bar is lit.
    int count = kSlotCount;
    if (next) {
        count = 0;
        for (const Cell& cell : mCells) {
            const EquipDataVo* record = recordOf(cell.item);
            // The comparison adds 1 or 0; an empty cell or a piece without a record adds nothing.
            count += record && record->getEvolutionLv() >= next->getLimitLv();
        }
    }
    for (int k = 1; k <= kSlotCount; ++k) {
        mSuitArea->seekByName("bar" + std::to_string(k))->setVisible(count >= k);
    }
    mLabSuit->setText(next ? LanguageUtil::getLanguage(kBreakNeedText) + std::to_string(next->getLimitLv()) +
                                 LanguageUtil::getLanguage(kLevelWordText)
                           : LanguageUtil::getLanguage(kBreakDoneText));
    // Plays only for a gain of exactly one, such as 3 to 4. The first count has nothing to compare
    // with, and a fall or a larger jump is stored silently.
    if (rise && mLastSuitValue && count == *mLastSuitValue + 1) {
        playNamed(kRiseEffect, mSuitArea);
    }
    mLastSuitValue = count;
    checkSuitEffect();
}

void EquipEvolutionTab::checkSuitEffect() {
    // The group is tested first, so the optional is not read while empty; the glow is then told to
    // be off.
    showSuitGlow(mNowSelectEquipTab && service<EquipEvolutionManager>().checkViewSubTypeIsCanBreak(*mNowSelectEquipTab), kBreakGlowEffect);
}

// Recomputes the marks on the groups, the cells and the material row, then the break glow. Cells
// without a reason for a mark are hidden explicitly, because an icon shown earlier would otherwise
// remain.
void EquipEvolutionTab::checkThingTips() {
    checkGroupThingTip();
    for (const Cell& cell : mCells) {
        if (mNowSelectEquipTab && service<EquipEvolutionManager>().checkEquipPosThingTip(cell.pos)) {
            ThingTipIcon::show(cell.ui, cell.ui->getSize().width, 0);
        } else {
            ThingTipIcon::hide(cell.ui);
        }
    }
    checkAddThingTip();
    checkSuitEffect();
}

void EquipEvolutionTab::checkAddThingTip() {
    // Also guards the next line, which reads mNowSelectItem: this relies on selectedRecord() being
    // null whenever nothing is selected.
    if (!selectedRecord()) {
        return;
    }
    const int pos = mCells[*mNowSelectItem].pos;
    // The position is captured by value, so the check does not depend on a cell that may later be
    // replaced.
    mAddRow->checkThingTip([pos] { return service<EquipEvolutionManager>().checkEquipPosThingTip(pos); });
}

// Sends the upgrade request for the selected piece. It ends without an event when there is no
// record, no higher level, or when collectMaterials() gives no result. Nothing on the page is
// changed here; the new level is drawn when the worn-piece details arrive.
void EquipEvolutionTab::onClickUpgradeBtnHandler() {
    const EquipDataVo* record = selectedRecord();
    if (!record) {
        return;
    }
    const Cell& cell = *selectedCell();
    const EquipEvolutionVo* next = service<EquipEvolutionManager>().getUpgradeVo(cell.pos, record->getEvolutionLv() + 1);
    if (!next) {
        return;
    }
    std::optional<std::vector<int64_t>> ids = collectMaterials(next->getConsumeList());
    // Tests whether there is a result, not whether the list is empty: an empty list of ids would
    // still be sent.
    if (!ids) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_EVOLUTION_UPGRADE, cell.item->getId(), *ids);
}

void EquipEvolutionTab::onClickUpStarBtnHandler() {
    // A worn piece is enough here; unlike upgrading, this does not wait for its record.
    if (!mNowSelectItem || !mCells[*mNowSelectItem].item) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    // The colour the page shows: the record's, once it has come.
    const EquipDataVo* record = recordOf(cell.item);
    openUpStar(*cell.item, record ? record->getColor() : cell.item->getColor(), cell.pos);
}

void EquipEvolutionTab::onClickSuitAreaHandler() {
    if (!mNowSelectItem) {
        return;
    }
    TabRequest request;
    // The break view opens on the group of the selected piece, so an armour cell leads to the
    // armour group.
    request.tabType = breakGroupOf(mCells[*mNowSelectItem].pos);
    app().globalEvents().dispatchEvent(Event::OPEN_EQUIP_EVOLUTION_BREAK_VIEW, std::optional<TabRequest>(request));
}

// Takes in new details of a worn piece. The matching cell is refreshed first, because the marks
// and the break count that follow read mCells. Both are recomputed even if no cell matches, and
// passing true lets a piece that has just reached the limit play the rise effect.
void EquipEvolutionTab::onWornDetailHandler(const EquipDataVo& vo) {
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].item && mCells[i].item->getId() == vo.getId()) {
            updateEquipItemDynamicData(i);
            break;
        }
    }
    checkThingTips();
    setSuitInfo(true);
}

// Plays an effect when the upgrade has raised the rare attribute. An answer for a piece that is no
// longer selected is ignored, as the panel shows something else by then.
void EquipEvolutionTab::onEvolutionSuccessHandler(const int64_t& id) {
    if (!mNowSelectItem) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    const EquipDataVo* record = recordOf(cell.item);
    if (!record || cell.item->getId() != id) {
        return;
    }
    // Takes the record's level as the one just reached, so the record must be updated before this
    // event: at level 10 it compares rows 10 and 9. Level 0 has no earlier row.
    const int lv = record->getEvolutionLv();
    const EquipEvolutionVo* cur = service<EquipEvolutionManager>().getUpgradeVo(cell.pos, lv);
    const EquipEvolutionVo* prev = lv > 0 ? service<EquipEvolutionManager>().getUpgradeVo(cell.pos, lv - 1) : nullptr;
    const KeyValueVo* now = cur ? rareOf(*cur) : nullptr;
    const KeyValueVo* before = prev ? rareOf(*prev) : nullptr;
    if (!rareRose(now, before)) {
        return;
    }
    // drawRare() hides the rare line once an opened value has no further change, so the effect
    // then plays on the top-level text instead.
    playNamed(kRareUpEffect, mRlblRare->isVisible() ? std::shared_ptr<engine::Widget>(mRlblRare)
                                                    : std::shared_ptr<engine::Widget>(mRlblTop));
}

void EquipEvolutionTab::onBagUpdateHandler() {
    // Done before the marks and amounts are worked out, so they do not follow choices the row is
    // about to drop.
    mAddRow->dropGone();
    checkThingTips();
    setMaterialNumLabel();
}
