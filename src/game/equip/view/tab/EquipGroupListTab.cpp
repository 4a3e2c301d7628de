/*
 * Holds the selection and drawing steps of an item-list page, while virtual hooks supply the
 * positions, red tests, levels and reactions to clicks. configUI has to run first, since it
 * creates the cells, buttons and added-slot row that the other methods use unchecked. placeGroup
 * then gives the cells their positions and calls the page's selectCell, which can draw the panel
 * from beginPanel, drawPanelPiece and drawMaterials. mNowSelectItem, the index of the marked cell,
 * is the shared state that the panel, the position getter and the access tips read. Bag and
 * equipment listeners are added and removed as a pair.
 */
#include "game/equip/view/tab/EquipGroupListTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/HtmlUtil.h"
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
#include "game/equip/view/tab/EquipGroupChoice.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr double kGridScale = 0.9;
constexpr const char* kGroupOnColor = "#cab77a";
constexpr const char* kGroupOffColor = "#c6c4bb";
constexpr const char* kTopValueColor = "#fff396";
// Access tip ids are base + 100 * tier + position: tier 3, position 2 gives 1302 for getting a
// piece and 4302 for a higher star.
constexpr int64_t kGetEquipAccessBase = 1000, kUpStarAccessBase = 4000;

std::string equipGroupListTabAttName(const KeyValueVo& kv) { return AttConst::getAttStr(kv.getKey()); }
std::string equipGroupListTabAttValue(const KeyValueVo& kv) {
    return AttConst::autoConvertAttValueStr(kv.getKey(), double(kv.getValue()));
}

} // namespace

void EquipGroupListTab::configUI() {
    // Array indexes run 0 and 1 while group ids run 1 and 2, hence g + 1 here and group - 1 in
    // markGroup.
    for (int g = 0; g < 2; ++g) {
        mBtnGroups[g] = getWidget<engine::Button>("btnGroup" + std::to_string(g + 1));
        mBtnGroups[g]->seek<engine::Label>("lab")->setText(EquipConst::getEvolutionSubTabStr(g + 1));
    }
    mListArea = getWidget("listArea");
    auto templ = getWidget("templateListItem");
    templ->setVisible(false);
    for (int i = 0; i < kSlotCount; ++i) {
        Cell& cell = mCells[size_t(i)];
        cell.ui = templ->clone();
        cell.ui->setName("listSlot" + std::to_string(i + 1));
        cell.ui->setVisible(true);
        // Rows step by the template's height: a template at y 10 and 80 high puts the five cells
        // at 10, 90, 170, 250 and 330.
        cell.ui->setPosition(0, templ->getPosition().y + i * templ->getSize().height);
        cell.ui->seekByName("imgSelect")->setVisible(false);
        mListArea->addChild(cell.ui);
    }
    mNoItemArea = getWidget("noItemArea");
    mImgNoItemPos = getWidget<engine::Picture>("imgNoItemPos");
    mBtnGetEquip = getWidget<engine::Button>("btnGetEquip");
    mItemArea = getWidget("itemArea");
    // The list template has widgets of the same names: these are the panel's own.
    mItemCon = mItemArea->getChildByName("itemCon");
    // The cast gives null if the child is not a label, and drawPanelPiece uses mLabItemName
    // unchecked, so the layout must keep this name on a label.
    mLabItemName = std::dynamic_pointer_cast<engine::Label>(mItemArea->getChildByName("labItemName"));
    mLabLv = std::dynamic_pointer_cast<engine::Label>(mItemArea->getChildByName("labLv"));
    mAttrArea = getWidget("attrArea");
    mRlblRare = getWidget<engine::RichLabel>("rlblRare");
    mRlblTop = getWidget<engine::RichLabel>("rlblTop");
    mUpStarArea = getWidget("upStarArea");
    mLabUpStar = getWidget<engine::Label>("labUpStar");
    mBtnUpStar = getWidget<engine::Button>("btnUpStar");
    mMaterialArea = getWidget("materialArea");
    mSuitArea = getWidget("suitArea");
    mImgSuit = getWidget<engine::Picture>("imgSuit");
    mLabSuit = getWidget<engine::Label>("labSuit");
    auto material = getWidget("templateMaterial");
    material->setVisible(false);
    for (size_t i = 0; i < materialSlotCount(); ++i) {
        // The reference is used only within this pass, as the next emplace_back may move the
        // vector's elements.
        MaterialSlot& slot = mMaterialSlots.emplace_back();
        slot.ui = material->clone();
        slot.ui->setName("material" + std::to_string(i + 1));
        mMaterialArea->addChild(slot.ui);
    }
    // getAddRow and the select-list handler dereference the row without a check, so it must exist
    // before events are bound or selections cleared.
    mAddRow = std::make_unique<AddEquipSlotRow>(*this, getWidget("templateAddSlot"));
    mNoItemArea->setVisible(false);
    mItemArea->setVisible(false);
}

void EquipGroupListTab::bindAllEvents() {
    View::bindAllEvents();
    for (int g = 0; g < 2; ++g) {
        // The index is captured by value, so each button keeps its own group after the loop. The
        // handler is virtual: the page decides what a click does.
        bindEvent(mBtnGroups[g], engine::WidgetEvents::Clicked,
                  [this, g](const engine::WidgetEvent&) { onClickGroupBtnHandler(g + 1); });
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        bindEvent(mCells[i].ui, engine::WidgetEvents::Clicked, [this, i](const engine::WidgetEvent&) { onTapCell(i); });
    }
    bindEvent(mBtnUpStar, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickUpStarBtnHandler(); });
    bindEvent<&EquipGroupListTab::onClickGetEquipBtnHandler>(mBtnGetEquip, engine::WidgetEvents::Clicked);
    bindEvent(mSuitArea, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickSuitAreaHandler(); });
}

void EquipGroupListTab::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipGroupListTab::onEquipDetailHandler>(Event::UPDATE_EQUIP_DETAIL);
    addGlobalEventHandler<&EquipGroupListTab::onSelectListChangeHandler>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    ModulesDefine& m = app().modules();
    // These two listen on the managers themselves, so removeAllGlobalEventHandler takes them off
    // there one by one with the same event and method.
    m.get<BagManager>().addEventListener<&EquipGroupListTab::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    m.get<RoleEquipManager>().addEventListener<&EquipGroupListTab::onEquipUpdateHandler>(
        RoleEquipManager::EventName::UPDATE_COMPLETE, this);
}

void EquipGroupListTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // Removal may run when the modules, or one of the managers, no longer exist. So each is looked
    // up with find and skipped when null, where the adding side uses get.
    ModulesDefine* m = liveModules();
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipGroupListTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                         this);
    }
    if (auto* worn = m ? m->find<RoleEquipManager>() : nullptr) {
        worn->removeEventListener<&EquipGroupListTab::onEquipUpdateHandler>(
            RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    }
}

// The argument is ignored when it is missing, when its optional is empty and when it holds
// something other than an int. The current selection then stays as it is.
void EquipGroupListTab::setParam(const ViewArgs& args) {
    const auto* p = args.find<std::optional<TabParam>>(0);
    if (!p || !*p) {
        return;
    }
    const int* pos = std::get_if<int>(&**p);
    if (!pos) {
        return;
    }
    // Stored before the call, so that a placeGroup reached from selectParamPos can already pick
    // the cell. placeGroup empties it once a cell with that position is selected.
    mReadySelectType = *pos;
    selectParamPos(*pos);
}

void EquipGroupListTab::clearSelectData() {
    // clearGroup is virtual, so a page's own cleanup runs here too. The added pieces and the
    // remembered suit value are dropped only by this wider reset, not by this class's clearGroup.
    clearGroup();
    mAddRow->clearSelections();
    mLastSuitValue.reset();
}

void EquipGroupListTab::clearGroup() {
    hideSelectMark();
    mNowSelectEquipTab.reset();
    UIEffectManager::disposeIfLive(mGroupMark);
}

std::optional<int> EquipGroupListTab::getNowSelectPos() const {
    if (!mNowSelectItem) {
        return std::nullopt;
    }
    // A selected cell beyond the group's positions answers 0 rather than none, because placeGroup
    // gives such cells position 0.
    return mCells[*mNowSelectItem].pos;
}

const EquipDataVo* EquipGroupListTab::recordOf(const std::shared_ptr<const PropsVo>& item) {
    return EquipTierCells::wornRecord(item.get());
}

const EquipGroupListTab::Cell* EquipGroupListTab::selectedCell() const {
    return mNowSelectItem ? &mCells[*mNowSelectItem] : nullptr;
}

// Null can mean no selection, an empty cell or a worn piece without a record. A caller that must
// tell them apart has to look at selectedCell and its item as well.
const EquipDataVo* EquipGroupListTab::selectedRecord() const {
    const Cell* cell = selectedCell();
    return cell ? recordOf(cell->item) : nullptr;
}

std::shared_ptr<engine::Widget> EquipGroupListTab::playNamed(int64_t id,
                                                             const std::shared_ptr<engine::Widget>& parent) const {
    auto effect = app().modules().get<UIEffectManager>().play(id, parent);
    // The name is built from the id, so effect 8104 becomes eff8104 under its parent.
    effect->setName("eff" + std::to_string(id));
    return effect;
}

int EquipGroupListTab::openingGroup() const {
    // The page's virtual tests are passed as lambdas, and chooseEquipGroup uses them during the
    // call without keeping them, so capturing this is enough.
    return chooseEquipGroup(
        getZsLv(), [this](int group) { return groupRed(group); },
        [this](int group) { return groupPositions(group); });
}

void EquipGroupListTab::hideSelectMark() {
    if (mNowSelectItem) {
        mCells[*mNowSelectItem].ui->seekByName("imgSelect")->setVisible(false);
        mNowSelectItem.reset();
    }
}

bool EquipGroupListTab::moveSelectMark(size_t index) {
    // An empty optional differs from every index, so the first selection goes through. The false
    // answer lets a caller skip a redraw when the marked cell is chosen again.
    if (mNowSelectItem == index) {
        return false;
    }
    if (mNowSelectItem) {
        // The old mark is hidden before mNowSelectItem is overwritten; afterwards the index of the
        // marked cell would be lost.
        mCells[*mNowSelectItem].ui->seekByName("imgSelect")->setVisible(false);
    }
    mNowSelectItem = index;
    mCells[index].ui->seekByName("imgSelect")->setVisible(true);
    return true;
}

void EquipGroupListTab::markGroup(int group) {
    auto& button = mBtnGroups[size_t(group - 1)];
    if (!mGroupMark) {
        mGroupMark = playNamed(kGroupMarkEffect, button);
    } else {
        // One effect serves both buttons and is moved, not played again. mGroupMark keeps it alive
        // while it has no parent.
        mGroupMark->removeFromParent();
        button->addChild(mGroupMark);
    }
    // One below the order of the thing-tip icon, which can sit on the same button, so the mark
    // does not cover it.
    mGroupMark->setOrder(ThingTipIcon::kAreaOrder - 1);
    for (int g = 0; g < 2; ++g) {
        Color::setLabelColor(*mBtnGroups[g]->seek<engine::Label>("lab"),
                             g + 1 == group ? kGroupOnColor : kGroupOffColor);
    }
}

void EquipGroupListTab::placeGroup(int group) {
    // The old selection goes first because the loop below reads an empty mNowSelectItem as nothing
    // chosen yet. It relies on the page's selectCell setting that index, for which moveSelectMark
    // is there.
    hideSelectMark();
    mNowSelectEquipTab = group;
    markGroup(group);
    const std::vector<int> positions = groupPositions(group);
    for (size_t i = 0; i < mCells.size(); ++i) {
        Cell& cell = mCells[i];
        // Cells beyond the group's list get position 0: with three positions, the cells at index 3
        // and 4 hold 0.
        cell.pos = i < positions.size() ? positions[i] : 0;
        cell.ui->seek<engine::Picture>("imgPos")->loadTexture(EquipTierCells::posPicture(cell.pos));
        // The cell is refreshed before it can be selected, so selectCell meets its new content.
        // Cells further down still hold the previous group's positions while a selectCell called
        // from this loop runs.
        refreshCell(i);
        // The requested position wins even over an earlier red one. With positions 1 to 5, a red 2
        // and a request for 4, the cell of 2 is selected first and then replaced by that of 4;
        // later red cells no longer count. An empty request equals no position.
        if (mReadySelectType == cell.pos) {
            selectCell(i);
            mReadySelectType.reset();
        } else if (!mNowSelectItem && posRed(cell.pos)) {
            selectCell(i);
        }
    }
    if (!mNowSelectItem) {
        // With nothing requested and nothing ready, the first worn piece is taken. If all cells
        // are empty, index 0 stays and its empty position can be shown.
        size_t first = 0;
        for (size_t i = 0; i < mCells.size(); ++i) {
            if (mCells[i].item) {
                first = i;
                break;
            }
        }
        selectCell(first);
    }
}

void EquipGroupListTab::autoSelect() {
    std::array<EquipGroupCell, kSlotCount> cells;
    for (size_t i = 0; i < mCells.size(); ++i) {
        const Cell& cell = mCells[i];
        const EquipDataVo* record = recordOf(cell.item);
        // posRed is asked only when a record exists. The level 0 put in for a missing record is
        // never compared, because chooseEquipGroupCell skips empty cells and gives up on a worn
        // piece without a record.
        cells[i] = {cell.item != nullptr, record != nullptr, record && posRed(cell.pos),
                    record ? levelOf(*record) : 0};
    }
    // Without an answer the selection is left alone, so this has to be called again once the
    // missing record has come.
    if (const std::optional<size_t> chosen = chooseEquipGroupCell(cells)) {
        selectCell(*chosen);
    }
}

void EquipGroupListTab::playListFlourish(int group) {
    playNamed(group == EquipConst::EvolutionSubTabType::Weapon ? kWeaponListEffect : kArmorListEffect, mListArea);
}

void EquipGroupListTab::drawCellPiece(Cell& cell) {
    cell.ui->seekByName("imgPos")->setVisible(false);
    bool fresh = false;
    PropsGrid& grid = cell.grid.take(app(), cell.ui->seekByName("itemCon"), fresh);
    // Scale and touch are set only when take reports a fresh grid; the item data is set on every
    // draw.
    if (fresh) {
        grid.setScale(kGridScale);
        // With touch off on the grid and its icon area, a tap is left to the list cell, which
        // carries the Clicked handler.
        grid.getUI()->setTouchEnabled(false);
        grid.getIconArea()->setTouchEnabled(false);
    }
    grid.setDataByPropsVo(cell.item, std::nullopt);
}

void EquipGroupListTab::drawCellEmpty(Cell& cell) {
    cell.ui->seekByName("imgPos")->setVisible(true);
    // drawCellPiece does not show the name and level labels again, so the page has to do that when
    // it fills them for a worn piece.
    cell.ui->seekByName("labName")->setVisible(false);
    cell.ui->seekByName("labLv")->setVisible(false);
    cell.grid.giveBack();
}

const EquipGroupListTab::Cell* EquipGroupListTab::beginPanel() {
    // Everything is hidden and the large grid given back before the selection is read, so nothing
    // of the previous piece remains on any return path. When a cell is returned, mItemArea is
    // still hidden and the caller has to show it after drawing.
    mNoItemArea->setVisible(false);
    mItemArea->setVisible(false);
    mBigGrid.giveBack();
    if (!mNowSelectItem) {
        return nullptr;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    if (!cell.item) {
        mImgNoItemPos->loadTexture(EquipTierCells::posPicture(cell.pos));
        mNoItemArea->setVisible(true);
        return nullptr;
    }
    return &cell;
}

// Needs a cell that holds an item, as the item is dereferenced unchecked; a non-null answer from
// beginPanel guarantees that.
void EquipGroupListTab::drawPanelPiece(const Cell& cell) {
    bool fresh = false;
    mBigGrid.take(app(), mItemCon, fresh).setDataByPropsVo(cell.item, TipsConst::PropsTipsSource::RoleInfoEquipTab);
    mLabItemName->setText(std::string(cell.item->getName()));
    Color::setLabelColor(*mLabItemName, cell.item->getColorStrForLabel());
}

bool EquipGroupListTab::drawUpStar(const EquipDataVo& record, int64_t limitStar, int64_t orangeText, int64_t text) {
    const std::string star = std::to_string(limitStar);
    // Orange and every colour ranked above it take the orange texts, which get the label colour as
    // a second argument. The lower colours get the star alone.
    const bool orange = record.getColor() >= PropsConst::ColorType::ORANGE;
    mLabUpStar->setText(orange ? LanguageUtil::getLanguage(orangeText, star, std::string(record.getColorStrForLabel()))
                               : LanguageUtil::getLanguage(text, star));
    mBtnUpStar->seek<engine::Label>("lab")->setText(
        LanguageUtil::getLanguage(orange ? kUpStarOrangeBtnText : kUpStarBtnText));
    return orange;
}

// The rare entry is recognised by address, so rare must point into atts itself. An equal copy held
// elsewhere would leave its value in the common colour.
std::string EquipGroupListTab::topText(const std::vector<KeyValueVo>& atts, const KeyValueVo* rare) {
    std::string text;
    for (const KeyValueVo& kv : atts) {
        const std::string typeColour = AttConst::getTypeColorByType(kv.getKey());
        // The break goes before each line but the first, so the text neither starts nor ends with
        // one, and an empty list gives an empty string.
        if (!text.empty()) {
            text += "<br/>";
        }
        text += HtmlUtil::color(equipGroupListTabAttName(kv), typeColour) + " " +
                HtmlUtil::color(equipGroupListTabAttValue(kv), &kv == rare ? typeColour : kTopValueColor);
    }
    return text;
}

// Which value leads depends on whether the attribute is open yet. Take an entry of 50 at change
// level 10: a present value of 0 shows 50 in the caller's colour, then the off text with 10. A
// present value of 30 shows 30 in the attribute's colour, then the on text with 10 and 50.
std::string EquipGroupListTab::rareLine(const KeyValueVo& now, const KeyValueVo* atChange, int64_t changeLv,
                                        const std::string& atChangeColour, int64_t offText, int64_t onText) {
    const std::string colour = AttConst::getTypeColorByType(now.getKey());
    std::string line = HtmlUtil::color(equipGroupListTabAttName(now) + "：", colour);
    // A change level without a row, or a row without that entry, shows the attribute alone.
    if (!atChange) {
        line += HtmlUtil::color(equipGroupListTabAttValue(now), colour);
    } else if (now.getValue() == 0) {
        line += HtmlUtil::color(equipGroupListTabAttValue(*atChange), atChangeColour) +
                LanguageUtil::getLanguage(offText, std::to_string(changeLv));
    } else {
        line += HtmlUtil::color(equipGroupListTabAttValue(now), colour) +
                LanguageUtil::getLanguage(onText, std::to_string(changeLv), equipGroupListTabAttValue(*atChange));
    }
    return line;
}

bool EquipGroupListTab::rareRose(const KeyValueVo* now, const KeyValueVo* before) {
    // A different key means another attribute, not a rise, and a missing side also answers false.
    // Under one key, 30 to 50 rises and 50 to 50 does not.
    return now && before && now->getKey() == before->getKey() && now->getValue() > before->getValue();
}

void EquipGroupListTab::drawMaterials(const std::vector<KeyValueVo>& materials,
                                      std::span<const SynthesisEquipAddVo> adds) {
    // The fixed materials come first and draw answers the x where they end; the added slots
    // continue from there, and their right edge becomes the area's width.
    const double x = EquipMaterialSlots::draw(app(), mMaterialSlots, materials, kGridScale);
    const double right = mAddRow->build(adds, x, 0);
    mMaterialArea->setSize({right, mMaterialArea->getSize().height});
    // Counts and tips come last, since they are about the slots and the row just rebuilt.
    showMaterialCounts();
    checkAddThingTip();
}

std::optional<std::vector<int64_t>> EquipGroupListTab::collectMaterials(const std::vector<KeyValueVo>& materials) {
    const BagManager& bag = app().modules().get<BagManager>();
    // The first short material ends the check, so one click opens one tip at most. Holding exactly
    // the needed number is enough, and the added slots are looked at only after every fixed
    // material has passed.
    for (const KeyValueVo& m : materials) {
        if (bag.getPropsNumByTid(m.getKey()) < m.getValue()) {
            PropsConst::openPropsTipsAndAccess(m.getKey(), m.getValue(), true);
            return std::nullopt;
        }
    }
    return mAddRow->collectOrOpenFirstShort();
}

void EquipGroupListTab::openUpStar(const PropsVo& item, int64_t colour, int pos) {
    // The same threshold as in drawUpStar: button text and destination agree as long as the caller
    // passes the colour of the record drawn there.
    if (colour >= PropsConst::ColorType::ORANGE) {
        TablePtr params = DynTable::make();
        params->set("tid", item.getTid());
        params->set("jumpNext", true);
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::SynthesisEquip, params);
    } else {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                             TipsConst::AccessData{kUpStarAccessBase + 100 * getZsLv() + pos});
    }
}

void EquipGroupListTab::checkGroupThingTip() {
    for (int g = 0; g < 2; ++g) {
        // Both groups are asked, not just the open one, so the button of the other group can show
        // its tip too.
        if (groupRed(g + 1)) {
            ThingTipIcon::show(mBtnGroups[g], mBtnGroups[g]->getSize().width, 0);
        } else {
            ThingTipIcon::hide(mBtnGroups[g]);
        }
    }
}

void EquipGroupListTab::showSuitGlow(bool on, int64_t effect) {
    if (on) {
        // While mSuitGlow is held, a further call keeps the running effect whatever id it passes,
        // so repeated refreshes do not restart it.
        if (!mSuitGlow) {
            mSuitGlow = playNamed(effect, mSuitArea);
        }
        ThingTipIcon::show(mSuitArea, mSuitArea->getSize().width, 0);
    } else {
        UIEffectManager::disposeIfLive(mSuitGlow);
        ThingTipIcon::hide(mSuitArea);
    }
}

// Drops the glow alone; the tip icon on the area stays, unlike after showSuitGlow with false.
void EquipGroupListTab::disposeSuitGlow() { UIEffectManager::disposeIfLive(mSuitGlow); }

void EquipGroupListTab::onClickGetEquipBtnHandler() {
    if (!mNowSelectItem) {
        return;
    }
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                         TipsConst::AccessData{kGetEquipAccessBase + 100 * getZsLv() + mCells[*mNowSelectItem].pos});
}

void EquipGroupListTab::onEquipDetailHandler(const EquipDataVo& vo) {
    // Details of pieces the role does not wear stop here. The tier is not compared, unlike in the
    // step page's acceptsDetail, so onWornDetailHandler has to allow for that.
    if (!EquipTierCells::isRoleWornDetail(vo)) {
        return;
    }
    onWornDetailHandler(vo);
}

void EquipGroupListTab::onEquipUpdateHandler(const EquipUpdateRecord& record) {
    // Each tier has its own equipment bag type, so changes to another tier's set are ignored.
    if (record.bagType != PropsConst::getEquipBagTypeByZsLv(getZsLv())) {
        return;
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        // Only cells whose position is in the update list are refreshed. The panel is not redrawn
        // here, so a change to the selected piece shows there only if the page's refreshCell sees
        // to it.
        if (std::find(record.updateList.begin(), record.updateList.end(), mCells[i].pos) != record.updateList.end()) {
            refreshCell(i);
        }
    }
}
