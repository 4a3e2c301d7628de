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

AppContext& app() { return AppContext::current(); }
ModulesDefine* liveModules() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx ? ctx->modulesOrNull() : nullptr;
}
EquipEvolutionManager& model() { return app().modules().get<EquipEvolutionManager>(); }

constexpr int kZs = EquipConst::ZS_LV_EVOLUTION;
constexpr double kGridScale = 0.9;
constexpr const char* kGroupOnColor = "#cab77a";
constexpr const char* kGroupOffColor = "#c6c4bb";
constexpr const char* kTopValueColor = "#fff396";

std::string posPicture(int pos) { return "common2.EquipTypeIcon" + std::to_string(pos) + "_2.png"; }
std::shared_ptr<engine::Widget> playNamed(int64_t id, const std::shared_ptr<engine::Widget>& parent) {
    auto effect = app().modules().get<UIEffectManager>().play(id, parent);
    effect->setName("eff" + std::to_string(id));
    return effect;
}
// The rare attribute of a row: its entry at the row's 1-based rare index.
const KeyValueVo* rareOf(const EquipEvolutionVo& row) {
    const int64_t r = row.getSpeAttIndex();
    const auto& list = row.getAttList();
    return r >= 1 && size_t(r) <= list.size() ? &list[size_t(r) - 1] : nullptr;
}
std::string attName(const KeyValueVo& kv) { return AttConst::getAttStr(kv.getKey()); }
std::string attValue(const KeyValueVo& kv) {
    return AttConst::autoConvertAttValueStr(kv.getKey(), double(kv.getValue()));
}
int breakGroupOf(int pos) {
    return EquipConst::checkTypeIsArmor(pos) ? int(EquipConst::EvolutionBreakTabType::Armor.tab.type)
                                             : int(EquipConst::EvolutionBreakTabType::Weapon.tab.type);
}

} // namespace

int EquipEvolutionTab::getZsLv() const { return kZs; }

void EquipEvolutionTab::configUI() {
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
    mLabItemName = std::dynamic_pointer_cast<engine::Label>(mItemArea->getChildByName("labItemName"));
    mLabLv = std::dynamic_pointer_cast<engine::Label>(mItemArea->getChildByName("labLv"));
    mImgLvColor1 = getWidget<engine::Picture>("imgLvColor1");
    mImgLvColor2 = getWidget<engine::Picture>("imgLvColor2");
    mAttrArea = getWidget("attrArea");
    mCurCon = getWidget("curCon");
    mNextCon = getWidget("nextCon");
    mAttTemplate = getWidget("templateAtt");
    mAttTemplate->setVisible(false);
    mRlblRare = getWidget<engine::RichLabel>("rlblRare");
    mRlblTop = getWidget<engine::RichLabel>("rlblTop");
    mUpStarArea = getWidget("upStarArea");
    mLabUpStar = getWidget<engine::Label>("labUpStar");
    mBtnUpStar = getWidget<engine::Button>("btnUpStar");
    mUpgradeArea = getWidget("upgradeArea");
    mMaterialArea = getWidget("materialArea");
    mBtnUpgrade = getWidget<engine::Button>("btnUpgrade");
    mSuitArea = getWidget("suitArea");
    mImgSuit = getWidget<engine::Picture>("imgSuit");
    mLabSuit = getWidget<engine::Label>("labSuit");
    auto material = getWidget("templateMaterial");
    material->setVisible(false);
    for (size_t i = 0; i < model().getConsumeMaxNum(); ++i) {
        MaterialSlot& slot = mMaterialSlots.emplace_back();
        slot.ui = material->clone();
        slot.ui->setName("material" + std::to_string(i + 1));
        mMaterialArea->addChild(slot.ui);
    }
    mAddRow = std::make_unique<AddEquipSlotRow>(*this, getWidget("templateAddSlot"));
    mNoItemArea->setVisible(false);
    mItemArea->setVisible(false);
}

void EquipEvolutionTab::bindAllEvents() {
    View::bindAllEvents();
    for (int g = 0; g < 2; ++g) {
        bindEvent(mBtnGroups[g], engine::WidgetEvents::Clicked,
                  [this, g](const engine::WidgetEvent&) { onClickGroupBtnHandler(g + 1); });
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        bindEvent(mCells[i].ui, engine::WidgetEvents::Clicked, [this, i](const engine::WidgetEvent&) { onTapCell(i); });
    }
    bindEvent<&EquipEvolutionTab::onClickUpgradeBtnHandler>(mBtnUpgrade, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEvolutionTab::onClickUpStarBtnHandler>(mBtnUpStar, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEvolutionTab::onClickGetEquipBtnHandler>(mBtnGetEquip, engine::WidgetEvents::Clicked);
    bindEvent<&EquipEvolutionTab::onClickSuitAreaHandler>(mSuitArea, engine::WidgetEvents::Clicked);
}

void EquipEvolutionTab::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipEvolutionTab::onEquipDetailHandler>(Event::UPDATE_EQUIP_DETAIL);
    addGlobalEventHandler<&EquipEvolutionTab::onEvolutionSuccessHandler>(Event::EQUIP_EVOLUTION_UPGRADE_SUCCESS);
    addGlobalEventHandler<&EquipEvolutionTab::onSelectListChangeHandler>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    ModulesDefine& m = app().modules();
    m.get<BagManager>().addEventListener<&EquipEvolutionTab::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    m.get<RoleEquipManager>().addEventListener<&EquipEvolutionTab::onEquipUpdateHandler>(
        RoleEquipManager::EventName::UPDATE_COMPLETE, this);
}

void EquipEvolutionTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipEvolutionTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                         this);
    }
    if (auto* worn = m ? m->find<RoleEquipManager>() : nullptr) {
        worn->removeEventListener<&EquipEvolutionTab::onEquipUpdateHandler>(
            RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    }
}

void EquipEvolutionTab::active(const ViewArgs& args) {
    View::active(args);
    if (!mNowSelectEquipTab) {
        selectEquipTab(chooseEquipGroup(
                           kZs, [](int group) { return model().checkViewSubTypeThingTip(group); },
                           [](int group) { return EquipEvolutionManager::getEquipPosListByViewSubType(group); }),
                       false);
    } else {
        for (size_t i = 0; i < mCells.size(); ++i) {
            updateEquipItemDynamicData(i);
        }
    }
    checkThingTips();
}

bool EquipEvolutionTab::deactive() {
    const bool done = View::deactive();
    UIEffectManager::disposeIfLive(mSuitEffect);
    return done;
}

void EquipEvolutionTab::setParam(const ViewArgs& args) {
    const auto* p = args.find<std::optional<TabParam>>(0);
    if (!p || !*p) {
        return;
    }
    const int* pos = std::get_if<int>(&**p);
    if (!pos) {
        return;
    }
    mReadySelectType = *pos;
    selectEquipTab(EquipConst::checkTypeIsArmor(*pos) ? EquipConst::EvolutionSubTabType::Armor
                                                      : EquipConst::EvolutionSubTabType::Weapon,
                   false);
}

void EquipEvolutionTab::clearSelectData() {
    selectEquipTab(std::nullopt, false);
    mAddRow->clearSelections();
    mLastSuitValue.reset();
}

std::optional<int> EquipEvolutionTab::getNowSelectPos() const {
    if (!mNowSelectItem) {
        return std::nullopt;
    }
    return mCells[*mNowSelectItem].pos;
}

const EquipDataVo* EquipEvolutionTab::recordOf(const std::shared_ptr<const PropsVo>& item) const {
    return EquipTierCells::wornRecord(item.get());
}

int64_t EquipEvolutionTab::bandColour(int pos, int lv) const {
    // A level past the last band has no row: it is drawn white.
    const EquipEvolutionBreakVo* band = model().getBreakVoByPosAndLv(pos, lv);
    return band ? band->getColor() : PropsConst::ColorType::WHITE;
}

void EquipEvolutionTab::selectEquipTab(std::optional<int> group, bool flourish) {
    if (group && mNowSelectEquipTab == group) {
        return;
    }
    if (mNowSelectItem) {
        mCells[*mNowSelectItem].ui->seekByName("imgSelect")->setVisible(false);
        mNowSelectItem.reset();
    }
    mNowSelectEquipTab = group;
    if (!group) {
        UIEffectManager::disposeIfLive(mGroupMark);
        for (const Cell& cell : mCells) {
            ThingTipIcon::hide(cell.ui);
        }
        return;
    }
    auto& button = mBtnGroups[size_t(*group - 1)];
    if (!mGroupMark) {
        mGroupMark = playNamed(kGroupMarkEffect, button);
    } else {
        mGroupMark->removeFromParent();
        button->addChild(mGroupMark);
    }
    mGroupMark->setOrder(ThingTipIcon::kAreaOrder - 1);
    for (int g = 0; g < 2; ++g) {
        Color::setLabelColor(*mBtnGroups[g]->seek<engine::Label>("lab"),
                             g + 1 == *group ? kGroupOnColor : kGroupOffColor);
    }
    const std::vector<int> positions = EquipEvolutionManager::getEquipPosListByViewSubType(*group);
    for (size_t i = 0; i < mCells.size(); ++i) {
        Cell& cell = mCells[i];
        cell.pos = i < positions.size() ? positions[i] : 0;
        cell.ui->seek<engine::Picture>("imgPos")->loadTexture(posPicture(cell.pos));
        updateEquipItemDynamicData(i);
        if (mReadySelectType == cell.pos) {
            selectCell(i);
            mReadySelectType.reset();
        } else if (!mNowSelectItem && model().checkEquipPosThingTip(cell.pos)) {
            selectCell(i);
        }
    }
    if (!mNowSelectItem) {
        size_t first = 0;
        for (size_t i = 0; i < mCells.size(); ++i) {
            if (mCells[i].item) {
                first = i;
                break;
            }
        }
        selectCell(first);
    }
    mImgSuit->loadTexture("equipEvolution.SuitType" + std::to_string(*group) + ".png");
    setSuitInfo(false);
    checkAutoSelect();
    if (flourish) {
        playNamed(*group == EquipConst::EvolutionSubTabType::Weapon ? kWeaponListEffect : kArmorListEffect, mListArea);
    }
    checkThingTips();
}

void EquipEvolutionTab::checkAutoSelect() {
    std::array<EquipGroupCell, kSlotCount> cells;
    for (size_t i = 0; i < mCells.size(); ++i) {
        const Cell& cell = mCells[i];
        const EquipDataVo* record = recordOf(cell.item);
        cells[i] = {cell.item != nullptr, record != nullptr, record && model().checkEquipPosThingTip(cell.pos),
                    record ? record->getEvolutionLv() : 0};
    }
    if (const std::optional<size_t> chosen = chooseEquipGroupCell(cells)) {
        selectCell(*chosen);
    }
}

void EquipEvolutionTab::onTapCell(size_t index) {
    const Cell& cell = mCells[index];
    if (mNowSelectItem != index && cell.item && !recordOf(cell.item)) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoRecordText));
        return;
    }
    selectCell(index);
}

void EquipEvolutionTab::selectCell(size_t index) {
    if (mNowSelectItem == index) {
        return;
    }
    if (mNowSelectItem) {
        mCells[*mNowSelectItem].ui->seekByName("imgSelect")->setVisible(false);
    }
    mNowSelectItem = index;
    mCells[index].ui->seekByName("imgSelect")->setVisible(true);
    updateMidInfo();
}

void EquipEvolutionTab::updateEquipItemDynamicData(size_t index) {
    Cell& cell = mCells[index];
    cell.item = cell.pos ? app().modules().get<RoleEquipManager>().getEquipByPos(kZs, cell.pos) : nullptr;
    auto name = cell.ui->seek<engine::Label>("labName");
    auto lv = cell.ui->seek<engine::Label>("labLv");
    if (cell.item) {
        cell.ui->seekByName("imgPos")->setVisible(false);
        bool fresh = false;
        PropsGrid& grid = cell.grid.take(app(), cell.ui->seekByName("itemCon"), fresh);
        if (fresh) {
            grid.setScale(kGridScale);
            grid.getUI()->setTouchEnabled(false);
            grid.getIconArea()->setTouchEnabled(false);
        }
        grid.setDataByPropsVo(cell.item, std::nullopt);
    } else {
        cell.ui->seekByName("imgPos")->setVisible(true);
        name->setVisible(false);
        lv->setVisible(false);
        cell.grid.giveBack();
    }
    if (mNowSelectItem == index) {
        updateMidInfo();
    }
    if (const EquipDataVo* record = recordOf(cell.item)) {
        name->setVisible(true);
        name->setText(std::string(record->getName()));
        lv->setVisible(true);
        lv->setText("进化 " + std::to_string(record->getEvolutionLv()) + " " +
                    LanguageUtil::getLanguage(kLevelWordText));
        Color::setLabelColor(*lv, Color::getPropsColorStr(bandColour(cell.pos, record->getEvolutionLv())));
    }
}

void EquipEvolutionTab::updateMidInfo() {
    mNoItemArea->setVisible(false);
    mItemArea->setVisible(false);
    mBigGrid.giveBack();
    if (!mNowSelectItem) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    if (!cell.item) {
        mImgNoItemPos->loadTexture(posPicture(cell.pos));
        mNoItemArea->setVisible(true);
        return;
    }
    const EquipDataVo* record = recordOf(cell.item);
    if (!record) {
        return;
    }
    mItemArea->setVisible(true);
    bool fresh = false;
    mBigGrid.take(app(), mItemCon, fresh).setDataByPropsVo(cell.item, TipsConst::PropsTipsSource::RoleInfoEquipTab);
    mLabItemName->setText(std::string(cell.item->getName()));
    Color::setLabelColor(*mLabItemName, cell.item->getColorStrForLabel());
    const int lv = record->getEvolutionLv();
    const int64_t colour = bandColour(cell.pos, lv);
    mImgLvColor1->loadTexture("equipEvolution.TypeColor" + std::to_string(colour) + "_1.png");
    mImgLvColor2->loadTexture("equipEvolution.TypeColor" + std::to_string(colour) + "_2.png");
    mLabLv->setText(std::to_string(lv));
    mLabLv->setFontName(std::string(EquipConst::getFontNameByColor(colour)));
    const EquipEvolutionVo* cur = model().getUpgradeVo(cell.pos, lv);
    const EquipEvolutionVo* next = model().getUpgradeVo(cell.pos, lv + 1);
    const bool starMet = next && (record->getEquipStar() >= next->getLimitStar() || record->getIsJewelryEquip());
    mUpgradeArea->setVisible(starMet);
    mUpStarArea->setVisible(next && !starMet);
    mAttrArea->setVisible(next != nullptr);
    mRlblTop->setVisible(next == nullptr);
    if (starMet) {
        drawMaterials(*next);
    }
    if (next && !starMet) {
        const std::string star = std::to_string(next->getLimitStar());
        const bool orange = record->getColor() >= PropsConst::ColorType::ORANGE;
        mLabUpStar->setText(orange ? LanguageUtil::getLanguage(kUpStarOrangeText, star, record->getColorStrForLabel())
                                   : LanguageUtil::getLanguage(kUpStarText, star));
        mBtnUpStar->seek<engine::Label>("lab")->setText(
            LanguageUtil::getLanguage(orange ? kUpStarOrangeBtnText : kUpStarBtnText));
    }
    if (next && cur) {
        drawAttLists(*cur, *next);
    }
    if (!next && cur) {
        const KeyValueVo* rare = rareOf(*cur);
        std::string text;
        for (const KeyValueVo& kv : cur->getAttList()) {
            const std::string typeColour = AttConst::getTypeColorByType(kv.getKey());
            text += (text.empty() ? "" : "<br/>") + HtmlUtil::color(attName(kv), typeColour) + " " +
                    HtmlUtil::color(attValue(kv), &kv == rare ? typeColour : kTopValueColor);
        }
        mRlblTop->setText(text);
    }
    if (cur) {
        drawRare(cell.pos, *cur);
    } else {
        mRlblRare->setVisible(false);
    }
}

void EquipEvolutionTab::drawAttLists(const EquipEvolutionVo& cur, const EquipEvolutionVo& next) {
    for (const auto& row : mAttRows) {
        row->setVisible(false);
    }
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
            auto& row = mAttRows[index++];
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

void EquipEvolutionTab::drawRare(int pos, const EquipEvolutionVo& cur) {
    const KeyValueVo* a = rareOf(cur);
    if (!a) {
        mRlblRare->setVisible(false);
        return;
    }
    const std::string aColour = AttConst::getTypeColorByType(a->getKey());
    const int64_t n = cur.getNextChangeSpeLv();
    const bool off = a->getValue() == 0;
    if (!off && n == 0) {
        mRlblRare->setVisible(false);
        return;
    }
    // A change level without a row, or a row without that entry, shows the attribute alone.
    const EquipEvolutionVo* at = n > 0 ? model().getUpgradeVo(pos, int(n)) : nullptr;
    const size_t r = size_t(cur.getSpeAttIndex());
    const KeyValueVo* b = at && r <= at->getAttList().size() ? &at->getAttList()[r - 1] : nullptr;
    std::string line = HtmlUtil::color(attName(*a) + "：", aColour);
    if (!b) {
        line += HtmlUtil::color(attValue(*a), aColour);
    } else if (off) {
        line += HtmlUtil::color(attValue(*b), aColour) + LanguageUtil::getLanguage(kRareOffText, std::to_string(n));
    } else {
        line += HtmlUtil::color(attValue(*a), aColour) +
                LanguageUtil::getLanguage(kRareOnText, std::to_string(n), attValue(*b));
    }
    mRlblRare->setVisible(true);
    mRlblRare->setText(line);
    mRlblRare->setOpacity(off ? kRareOffAlpha : 1.0);
}

void EquipEvolutionTab::drawMaterials(const EquipEvolutionVo& next) {
    const double x = EquipMaterialSlots::draw(app(), mMaterialSlots, next.getConsumeList(), kGridScale);
    const double right = mAddRow->build(next.getAddList(), x, 0);
    mMaterialArea->setSize({right, mMaterialArea->getSize().height});
    setMaterialNumLabel();
    checkAddThingTip();
}

void EquipEvolutionTab::setMaterialNumLabel() {
    const BagManager& bag = app().modules().get<BagManager>();
    for (const MaterialSlot& slot : mMaterialSlots) {
        if (!slot.tid) {
            continue;
        }
        const int64_t have = bag.getPropsNumByTid(slot.tid);
        slot.ui->seek<engine::RichLabel>("rlblNum")->setText(
            HtmlUtil::color(std::to_string(have),
                            have < slot.need ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr()) +
            "/" + std::to_string(slot.need));
    }
}

void EquipEvolutionTab::setSuitInfo(bool rise) {
    if (!mNowSelectItem || !mNowSelectEquipTab) {
        return;
    }
    const EquipDataVo* selected = recordOf(mCells[*mNowSelectItem].item);
    const int step = selected ? selected->getEvolutionStep() : 0;
    const EquipEvolutionBreakVo* next = model().getBreakVo(*mNowSelectEquipTab, step + 1);
    int count = kSlotCount;
    if (next) {
        count = 0;
        for (const Cell& cell : mCells) {
            const EquipDataVo* record = recordOf(cell.item);
            count += record && record->getEvolutionLv() >= next->getLimitLv();
        }
    }
    for (int k = 1; k <= kSlotCount; ++k) {
        mSuitArea->seekByName("bar" + std::to_string(k))->setVisible(count >= k);
    }
    mLabSuit->setText(next ? LanguageUtil::getLanguage(kBreakNeedText) + std::to_string(next->getLimitLv()) +
                                 LanguageUtil::getLanguage(kLevelWordText)
                           : LanguageUtil::getLanguage(kBreakDoneText));
    if (rise && mLastSuitValue && count == *mLastSuitValue + 1) {
        playNamed(kRiseEffect, mSuitArea);
    }
    mLastSuitValue = count;
    checkSuitEffect();
}

void EquipEvolutionTab::checkSuitEffect() {
    if (mNowSelectEquipTab && model().checkViewSubTypeIsCanBreak(*mNowSelectEquipTab)) {
        if (!mSuitEffect) {
            mSuitEffect = playNamed(kBreakGlowEffect, mSuitArea);
        }
        ThingTipIcon::show(mSuitArea, mSuitArea->getSize().width, 0);
    } else {
        UIEffectManager::disposeIfLive(mSuitEffect);
        ThingTipIcon::hide(mSuitArea);
    }
}

void EquipEvolutionTab::checkThingTips() {
    for (int g = 0; g < 2; ++g) {
        if (model().checkViewSubTypeThingTip(g + 1)) {
            ThingTipIcon::show(mBtnGroups[g], mBtnGroups[g]->getSize().width, 0);
        } else {
            ThingTipIcon::hide(mBtnGroups[g]);
        }
    }
    for (const Cell& cell : mCells) {
        if (mNowSelectEquipTab && model().checkEquipPosThingTip(cell.pos)) {
            ThingTipIcon::show(cell.ui, cell.ui->getSize().width, 0);
        } else {
            ThingTipIcon::hide(cell.ui);
        }
    }
    checkAddThingTip();
    checkSuitEffect();
}

void EquipEvolutionTab::checkAddThingTip() {
    if (!mNowSelectItem || !recordOf(mCells[*mNowSelectItem].item)) {
        return;
    }
    const int pos = mCells[*mNowSelectItem].pos;
    mAddRow->checkThingTip([pos] { return model().checkEquipPosThingTip(pos); });
}

void EquipEvolutionTab::onClickUpgradeBtnHandler() {
    if (!mNowSelectItem) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    const EquipDataVo* record = recordOf(cell.item);
    if (!record) {
        return;
    }
    const EquipEvolutionVo* next = model().getUpgradeVo(cell.pos, record->getEvolutionLv() + 1);
    if (!next) {
        return;
    }
    const BagManager& bag = app().modules().get<BagManager>();
    for (const KeyValueVo& m : next->getConsumeList()) {
        if (bag.getPropsNumByTid(m.getKey()) < m.getValue()) {
            PropsConst::openPropsTipsAndAccess(m.getKey(), m.getValue(), true);
            return;
        }
    }
    std::optional<std::vector<int64_t>> ids = mAddRow->collectOrOpenFirstShort();
    if (!ids) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_EVOLUTION_UPGRADE, cell.item->getId(), *ids);
}

void EquipEvolutionTab::onClickUpStarBtnHandler() {
    if (!mNowSelectItem || !mCells[*mNowSelectItem].item) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    // The colour the page shows: the record's, once it has come.
    const EquipDataVo* record = recordOf(cell.item);
    if ((record ? record->getColor() : cell.item->getColor()) >= PropsConst::ColorType::ORANGE) {
        TablePtr params = DynTable::make();
        params->set("tid", cell.item->getTid());
        params->set("jumpNext", true);
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::SynthesisEquip, params);
    } else {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{4000 + 100 * kZs + cell.pos});
    }
}

void EquipEvolutionTab::onClickGetEquipBtnHandler() {
    if (!mNowSelectItem) {
        return;
    }
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                         TipsConst::AccessData{1000 + 100 * kZs + mCells[*mNowSelectItem].pos});
}

void EquipEvolutionTab::onClickSuitAreaHandler() {
    if (!mNowSelectItem) {
        return;
    }
    TabRequest request;
    request.tabType = breakGroupOf(mCells[*mNowSelectItem].pos);
    app().globalEvents().dispatchEvent(Event::OPEN_EQUIP_EVOLUTION_BREAK_VIEW, std::optional<TabRequest>(request));
}

void EquipEvolutionTab::onEquipDetailHandler(const EquipDataVo& vo) {
    if (!app().modules().get<RoleManager>().checkIsRole(vo.getOwnerId()) ||
        vo.getSource() != PropsConst::SourceType::Figure) {
        return;
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].item && mCells[i].item->getId() == vo.getId()) {
            updateEquipItemDynamicData(i);
            break;
        }
    }
    checkThingTips();
    setSuitInfo(true);
}

void EquipEvolutionTab::onEvolutionSuccessHandler(const int64_t& id) {
    if (!mNowSelectItem) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    const EquipDataVo* record = recordOf(cell.item);
    if (!record || cell.item->getId() != id) {
        return;
    }
    const int lv = record->getEvolutionLv();
    const EquipEvolutionVo* cur = model().getUpgradeVo(cell.pos, lv);
    const EquipEvolutionVo* prev = lv > 0 ? model().getUpgradeVo(cell.pos, lv - 1) : nullptr;
    const KeyValueVo* now = cur ? rareOf(*cur) : nullptr;
    const KeyValueVo* before = prev ? rareOf(*prev) : nullptr;
    if (!now || !before || now->getKey() != before->getKey() || now->getValue() <= before->getValue()) {
        return;
    }
    playNamed(kRareUpEffect, mRlblRare->isVisible() ? std::shared_ptr<engine::Widget>(mRlblRare)
                                                    : std::shared_ptr<engine::Widget>(mRlblTop));
}

void EquipEvolutionTab::onBagUpdateHandler() {
    mAddRow->dropGone();
    checkThingTips();
    setMaterialNumLabel();
}

void EquipEvolutionTab::onEquipUpdateHandler(const EquipUpdateRecord& record) {
    if (record.bagType != PropsConst::getEquipBagTypeByZsLv(kZs)) {
        return;
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (std::find(record.updateList.begin(), record.updateList.end(), mCells[i].pos) != record.updateList.end()) {
            updateEquipItemDynamicData(i);
        }
    }
}
