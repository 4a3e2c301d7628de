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

AppContext& app() { return AppContext::current(); }
ModulesDefine* liveModules() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx ? ctx->modulesOrNull() : nullptr;
}
EquipStrengthenManager& model() { return app().modules().get<EquipStrengthenManager>(); }

constexpr int kZs = EquipConst::ZS_LV_STRENGTHEN;
constexpr double kGridScale = 0.9;
constexpr const char* kGroupOnColor = "#cab77a";
constexpr const char* kGroupOffColor = "#c6c4bb";
constexpr const char* kUpStarColor = "#c6c3ba";
constexpr const char* kTopValueColor = "#fff396";

bool strengthenGuideRuns() {
    const int64_t tid = app().modules().get<GuideManager>().getCurrentGuideTid();
    return tid == GuideConst::GuideType::StrengThen || tid == GuideConst::GuideType::StrengThen1 ||
           tid == GuideConst::GuideType::StrengThen2;
}
int64_t guideStep() { return app().modules().get<GuideManager>().getCurrentGuideStepId(); }

// The special attribute of a row: its entry at the row's 1-based special index.
const KeyValueVo* rareOf(const EquipStrengthenVo& row) {
    const int64_t r = row.getRareAttrIndex();
    const auto& list = row.getAttList();
    return r >= 1 && size_t(r) <= list.size() ? &list[size_t(r) - 1] : nullptr;
}
std::string attName(const KeyValueVo& kv) { return AttConst::getAttStr(kv.getKey()); }
std::string attValue(const KeyValueVo& kv) {
    return AttConst::autoConvertAttValueStr(kv.getKey(), double(kv.getValue()));
}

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
            s.target = [&tab]() -> std::shared_ptr<engine::Widget> {
                View* host = tab.getParent();
                return host && host->getUI() ? host->getUI()->seekByName("imgClose") : nullptr;
            };
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

std::string posPicture(int pos) { return "common2.EquipTypeIcon" + std::to_string(pos) + "_2.png"; }
int suitGroupOf(int pos) {
    return EquipConst::checkTypeIsArmor(pos) ? EquipConst::StrengthenSuitTabType::Armor.tab.type
                                             : EquipConst::StrengthenSuitTabType::Weapon.tab.type;
}
std::shared_ptr<engine::Widget> playNamed(int64_t id, const std::shared_ptr<engine::Widget>& parent) {
    auto effect = app().modules().get<UIEffectManager>().play(id, parent);
    effect->setName("eff" + std::to_string(id));
    return effect;
}

} // namespace

EquipStrengthenTab::EquipStrengthenTab(const ViewInit& init)
    : View(init),
      mGuidePart(*this, guideSteps(*this, [this] { return std::shared_ptr<engine::Widget>(mBtnStrengthen); })) {}

int EquipStrengthenTab::getZsLv() const { return kZs; }

void EquipStrengthenTab::configUI() {
    for (int g = 0; g < 2; ++g) {
        mBtnGroups[g] = getWidget<engine::Button>("btnGroup" + std::to_string(g + 1));
        mBtnGroups[g]->setParam("group", int64_t(g + 1));
        mBtnGroups[g]->seek<engine::Label>("lab")->setText(EquipConst::getEvolutionSubTabStr(g + 1));
    }
    mListArea = getWidget("listArea");
    auto templ = getWidget("templateListItem");
    templ->setVisible(false);
    for (int i = 0; i < kSlotCount; ++i) {
        ListSlot& slot = mListSlots[i];
        slot.ui = templ->clone();
        slot.ui->setName("listSlot" + std::to_string(i + 1));
        slot.ui->setVisible(true);
        slot.ui->setPosition(0, templ->getPosition().y + i * templ->getSize().height);
        slot.ui->seekByName("imgSelect")->setVisible(false);
        mListArea->addChild(slot.ui);
    }
    mNoItemArea = getWidget("noItemArea");
    mImgNoItemPos = getWidget<engine::Picture>("imgNoItemPos");
    mBtnGetEquip = getWidget<engine::Button>("btnGetEquip");
    mItemArea = getWidget("itemArea");
    // The list template has widgets of the same names: these are the panel's own.
    mItemCon = mItemArea->getChildByName("itemCon");
    mLabItemName = std::dynamic_pointer_cast<engine::Label>(mItemArea->getChildByName("labItemName"));
    mLabLv = std::dynamic_pointer_cast<engine::Label>(mItemArea->getChildByName("labLv"));
    mImgLvName = getWidget<engine::Picture>("imgLvName");
    mImgLvName2 = getWidget<engine::Picture>("imgLvName2");
    mAttrArea = getWidget("attrArea");
    mRlblAttr[0] = getWidget<engine::RichLabel>("rlblAttr1");
    mRlblAttr[1] = getWidget<engine::RichLabel>("rlblAttr2");
    mRlblRare = getWidget<engine::RichLabel>("rlblRare");
    mRlblTop = getWidget<engine::RichLabel>("rlblTop");
    getWidget<engine::Label>("labNote")->setText(LanguageUtil::getLanguage(kNoteText));
    for (int i = 0; i < kPointCount; ++i) {
        mPoints[i] = getWidget("point" + std::to_string(i + 1));
    }
    mStrengthenArea = getWidget("strengthenArea");
    mMaterialArea = getWidget("materialArea");
    mBtnStrengthen = getWidget<engine::Button>("btnStrengthen");
    mUpStarArea = getWidget("upStarArea");
    mLabUpStar = getWidget<engine::Label>("labUpStar");
    mBtnUpStar = getWidget<engine::Button>("btnUpStar");
    mTopArea = getWidget("topArea");
    mSuitArea = getWidget("suitArea");
    mImgSuit = getWidget<engine::Picture>("imgSuit");
    mLabSuit = getWidget<engine::Label>("labSuit");
    auto material = getWidget("templateMaterial");
    material->setVisible(false);
    for (size_t i = 0; i < model().getMaterialMaxNum(); ++i) {
        MaterialSlot& slot = mMaterialSlots.emplace_back();
        slot.ui = material->clone();
        slot.ui->setName("material" + std::to_string(i + 1));
        mMaterialArea->addChild(slot.ui);
    }
    mAddRow = std::make_unique<AddEquipSlotRow>(*this, getWidget("templateAddSlot"));
    mNoItemArea->setVisible(false);
    mItemArea->setVisible(false);
}

void EquipStrengthenTab::bindAllEvents() {
    View::bindAllEvents();
    for (int g = 0; g < 2; ++g) {
        bindEvent(mBtnGroups[g], engine::WidgetEvents::Clicked,
                  [this, g](const engine::WidgetEvent&) { onClickGroupBtnHandler(g + 1); });
    }
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        bindEvent(mListSlots[i].ui, engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onTapSlot(i); });
    }
    bindEvent<&EquipStrengthenTab::onClickStrengthenBtnHandler>(mBtnStrengthen, engine::WidgetEvents::Clicked);
    bindEvent<&EquipStrengthenTab::onClickUpStarBtnHandler>(mBtnUpStar, engine::WidgetEvents::Clicked);
    bindEvent<&EquipStrengthenTab::onClickGetEquipBtnHandler>(mBtnGetEquip, engine::WidgetEvents::Clicked);
    bindEvent<&EquipStrengthenTab::onClickSuitAreaHandler>(mSuitArea, engine::WidgetEvents::Clicked);
}

void EquipStrengthenTab::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipStrengthenTab::onEquipDetailHandler>(Event::UPDATE_EQUIP_DETAIL);
    addGlobalEventHandler<&EquipStrengthenTab::onStrengthenSuccessHandler>(Event::EQUIP_STRENGTHEN_SUCCESS);
    addGlobalEventHandler<&EquipStrengthenTab::onSelectListChangeHandler>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    addGlobalEventHandler<&EquipStrengthenTab::onGuideUpdateHandler>(Event::GUIDE_EVENT_GUIDE_UPDATE);
    ModulesDefine& m = app().modules();
    m.get<BagManager>().addEventListener<&EquipStrengthenTab::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    m.get<RoleEquipManager>().addEventListener<&EquipStrengthenTab::onEquipUpdateHandler>(
        RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    m.get<EquipStrengthenManager>().addEventListener<&EquipStrengthenTab::onSuitChangeHandler>(
        EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
}

void EquipStrengthenTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (!m) {
        return;
    }
    if (auto* bag = m->find<BagManager>()) {
        bag->removeEventListener<&EquipStrengthenTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                          this);
    }
    if (auto* worn = m->find<RoleEquipManager>()) {
        worn->removeEventListener<&EquipStrengthenTab::onEquipUpdateHandler>(
            RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    }
    if (auto* s = m->find<EquipStrengthenManager>()) {
        s->removeEventListener<&EquipStrengthenTab::onSuitChangeHandler>(
            EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    }
}

void EquipStrengthenTab::active(const ViewArgs& args) {
    View::active(args);
    drawPanel();
    checkGuide();
    if (!mNowSelectEquipTab) {
        chooseGroup();
    }
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        refreshSlot(i);
    }
    if (!mNowSelectItem) {
        autoSelect();
    }
    checkGroupThingTip();
}

bool EquipStrengthenTab::deactive() {
    const bool done = View::deactive();
    mGuidePart.onDeactive();
    for (auto& effect : mPointEffList) {
        UIEffectManager::disposeIfLive(effect);
    }
    resetMaterialSlots();
    UIEffectManager::disposeIfLive(mSuitGlow);
    return done;
}

void EquipStrengthenTab::setParam(const ViewArgs& args) {
    const auto* p = args.find<std::optional<TabParam>>(0);
    if (!p || !*p) {
        return;
    }
    const int* pos = std::get_if<int>(&**p);
    if (!pos) {
        return;
    }
    mReadySelectType = *pos;
    selectEquipByPos(*pos);
}

void EquipStrengthenTab::clearSelectData() {
    clearGroup();
    mAddRow->clearSelections();
    mLastSuitValue.reset();
}

void EquipStrengthenTab::selectEquipByPos(int pos) {
    if (!mNowSelectEquipTab) {
        return;
    }
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        if (mListSlots[i].pos == pos) {
            selectSlot(i);
            return;
        }
    }
}

std::optional<int> EquipStrengthenTab::getNowSelectPos() const {
    if (!mNowSelectItem) {
        return std::nullopt;
    }
    return mListSlots[*mNowSelectItem].pos;
}

const EquipDataVo* EquipStrengthenTab::recordOf(const std::shared_ptr<const PropsVo>& item) const {
    return EquipTierCells::wornRecord(item.get());
}

void EquipStrengthenTab::chooseGroup() {
    buildGroup(chooseEquipGroup(
                   kZs, [](int group) { return model().checkViewSubTypeThingTip(group); },
                   [](int group) { return EquipStrengthenManager::getEquipPosListByViewSubType(group); }),
               false);
}

void EquipStrengthenTab::buildGroup(int group, bool clicked) {
    if (mNowSelectEquipTab == group) {
        return;
    }
    if (mNowSelectItem) {
        mListSlots[*mNowSelectItem].ui->seekByName("imgSelect")->setVisible(false);
        mNowSelectItem.reset();
    }
    mNowSelectEquipTab = group;
    auto& button = mBtnGroups[group - 1];
    if (!mGroupMark) {
        mGroupMark = playNamed(kGroupMarkEffect, button);
    } else {
        mGroupMark->removeFromParent();
        button->addChild(mGroupMark);
    }
    mGroupMark->setOrder(ThingTipIcon::kAreaOrder - 1);
    for (int g = 0; g < 2; ++g) {
        Color::setLabelColor(*mBtnGroups[g]->seek<engine::Label>("lab"),
                             g + 1 == group ? kGroupOnColor : kGroupOffColor);
    }
    const std::vector<int> positions = EquipStrengthenManager::getEquipPosListByViewSubType(group);
    std::optional<size_t> firstWorn;
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        ListSlot& slot = mListSlots[i];
        slot.pos = i < positions.size() ? positions[i] : 0;
        slot.ui->seek<engine::Picture>("imgPos")->loadTexture(posPicture(slot.pos));
        refreshSlot(i);
        if (mReadySelectType == slot.pos) {
            selectSlot(i);
            mReadySelectType.reset();
        } else if (!mNowSelectItem && slot.item && model().checkPosIsCanUpgrade(slot.pos)) {
            selectSlot(i);
        }
        if (!firstWorn && slot.item) {
            firstWorn = i;
        }
    }
    if (!mNowSelectItem) {
        selectSlot(firstWorn.value_or(0));
    }
    drawSuit(false);
    autoSelect();
    if (clicked) {
        playNamed(group == EquipConst::EvolutionSubTabType::Weapon ? kWeaponListEffect : kArmorListEffect, mListArea);
    }
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        checkSlotThingTip(i);
    }
}

void EquipStrengthenTab::clearGroup() {
    if (mNowSelectItem) {
        mListSlots[*mNowSelectItem].ui->seekByName("imgSelect")->setVisible(false);
        mNowSelectItem.reset();
    }
    mNowSelectEquipTab.reset();
    UIEffectManager::disposeIfLive(mGroupMark);
}

void EquipStrengthenTab::autoSelect() {
    std::array<EquipGroupCell, kSlotCount> cells;
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        const ListSlot& slot = mListSlots[i];
        const EquipDataVo* record = recordOf(slot.item);
        cells[i] = {slot.item != nullptr, record != nullptr, record && model().checkPosIsCanUpgrade(slot.pos),
                    record ? record->getStrengthenLv() : 0};
    }
    if (const std::optional<size_t> chosen = chooseEquipGroupCell(cells)) {
        selectSlot(*chosen);
    }
}

void EquipStrengthenTab::refreshSlot(size_t index) {
    ListSlot& slot = mListSlots[index];
    slot.item = slot.pos ? app().modules().get<RoleEquipManager>().getEquipByPos(kZs, slot.pos) : nullptr;
    auto name = slot.ui->seek<engine::Label>("labName");
    auto lv = slot.ui->seek<engine::Label>("labLv");
    if (!slot.item) {
        slot.ui->seekByName("imgPos")->setVisible(true);
        name->setVisible(false);
        lv->setVisible(false);
        slot.grid.giveBack();
        checkSlotThingTip(index);
    } else {
        slot.ui->seekByName("imgPos")->setVisible(false);
        bool fresh = false;
        PropsGrid& grid = slot.grid.take(app(), slot.ui->seekByName("itemCon"), fresh);
        if (fresh) {
            grid.setScale(kGridScale);
            grid.getUI()->setTouchEnabled(false);
            grid.getIconArea()->setTouchEnabled(false);
        }
        grid.setDataByPropsVo(slot.item, std::nullopt);
        name->setVisible(true);
        name->setText(std::string(slot.item->getName()));
        lv->setVisible(true);
        if (const EquipDataVo* record = recordOf(slot.item)) {
            const int level = record->getStrengthenLv();
            lv->setText(LanguageUtil::getLanguage(kLevelText) + std::to_string(level));
            Color::setLabelColor(*lv,
                                 Color::getPropsColorStr(model().getSuitColorByPosAndStrengthenLv(slot.pos, level)));
            checkSlotThingTip(index);
            checkGroupThingTip();
            checkAddThingTip();
        } else {
            lv->setText(LanguageUtil::getLanguage(kLevelText));
        }
    }
    if (mNowSelectItem == index) {
        drawPanel();
    }
}

void EquipStrengthenTab::onTapSlot(size_t index) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_xuanzhong")), 1, 1);
    selectSlot(index);
}

void EquipStrengthenTab::selectSlot(size_t index) {
    if (mNowSelectItem == index) {
        return;
    }
    if (mNowSelectItem) {
        mListSlots[*mNowSelectItem].ui->seekByName("imgSelect")->setVisible(false);
    }
    mNowSelectItem = index;
    mListSlots[index].ui->seekByName("imgSelect")->setVisible(true);
    mImgSuit->loadTexture("equip.StrengthenSuitType" + std::to_string(suitGroupOf(mListSlots[index].pos)) + ".png");
    drawSuit(false);
    drawPanel();
    mAddRow->clearSelections();
}

void EquipStrengthenTab::drawPanel() {
    mNoItemArea->setVisible(false);
    mItemArea->setVisible(false);
    mBigGrid.giveBack();
    if (!mNowSelectItem) {
        return;
    }
    const ListSlot& slot = mListSlots[*mNowSelectItem];
    if (!slot.item) {
        mImgNoItemPos->loadTexture(posPicture(slot.pos));
        mNoItemArea->setVisible(true);
        return;
    }
    bool fresh = false;
    mBigGrid.take(app(), mItemCon, fresh).setDataByPropsVo(slot.item, TipsConst::PropsTipsSource::RoleInfoEquipTab);
    mLabItemName->setText(std::string(slot.item->getName()));
    Color::setLabelColor(*mLabItemName, Color::getPropsColorStr(slot.item->getColor()));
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
    const int64_t colour = model().getSuitColorByPosAndStrengthenLv(slot.pos, lv);
    mLabLv->setText(std::to_string(lv));
    mLabLv->setFontName(std::string(EquipConst::getFontNameByColor(colour)));
    mImgLvName->loadTexture("equip.StrengthenName" + std::to_string(colour) + ".png");
    mImgLvName2->loadTexture("equip.StrengthenName" + std::to_string(colour) + "_2.png");
    drawPoints(lv);
    const EquipStrengthenVo* cur = model().getDataByPosAndLv(slot.pos, lv);
    const EquipStrengthenVo* next = model().getDataByPosAndLv(slot.pos, lv + 1);
    mAttrArea->setVisible(next != nullptr);
    if (!next) {
        mTopArea->setVisible(true);
        if (cur) {
            drawTop(*cur);
        } else {
            mRlblTop->setText("");
        }
        return;
    }
    if (cur) {
        drawAttributes(slot.pos, *cur, *next);
    }
    if (record->getEquipStar() >= next->getLimitStar() || record->getIsJewelryEquip()) {
        mStrengthenArea->setVisible(true);
        drawMaterials(*next);
        return;
    }
    mUpStarArea->setVisible(true);
    const std::string star = std::to_string(next->getLimitStar());
    if (record->getColor() >= ItemQuality::ORANGE) {
        mLabUpStar->setText(
            LanguageUtil::getLanguage(kUpStarOrangeText, star, std::string(record->getColorStrForLabel())));
        mBtnUpStar->seek<engine::Label>("lab")->setText(LanguageUtil::getLanguage(kUpStarOrangeBtnText));
    } else {
        mLabUpStar->setText(LanguageUtil::getLanguage(kUpStarText, star));
        mBtnUpStar->seek<engine::Label>("lab")->setText(LanguageUtil::getLanguage(kUpStarBtnText));
    }
    Color::setLabelColor(*mLabUpStar, kUpStarColor);
}

void EquipStrengthenTab::drawAttributes(int pos, const EquipStrengthenVo& cur, const EquipStrengthenVo& next) {
    for (size_t i = 0; i < mRlblAttr.size(); ++i) {
        const auto& list = cur.getAttList();
        if (i >= list.size()) {
            mRlblAttr[i]->setText("");
            continue;
        }
        const KeyValueVo& kv = list[i];
        std::string line = HtmlUtil::color(attName(kv), AttConst::getTypeColorByType(kv.getKey())) + " " +
                           HtmlUtil::color(attValue(kv), AttConst::getValueColorByType(kv.getKey()));
        if (i < next.getAttList().size()) {
            line += " " + attValue(next.getAttList()[i]);
        }
        mRlblAttr[i]->setText(line);
    }
    const KeyValueVo* a = rareOf(cur);
    mRlblRare->setVisible(a != nullptr);
    if (!a) {
        return;
    }
    const std::string aColour = AttConst::getTypeColorByType(a->getKey());
    std::string line = HtmlUtil::color(attName(*a) + "：", aColour);
    // A change level without a row, or a row without that entry, shows the attribute alone.
    const int64_t n = cur.getNextLv();
    const EquipStrengthenVo* at = n > 0 ? model().getDataByPosAndLv(pos, int(n)) : nullptr;
    const size_t r = size_t(cur.getRareAttrIndex());
    const KeyValueVo* b = at && r <= at->getAttList().size() ? &at->getAttList()[r - 1] : nullptr;
    const bool off = a->getValue() == 0;
    if (!b) {
        line += HtmlUtil::color(attValue(*a), aColour);
    } else if (off) {
        line += HtmlUtil::color(attValue(*b), AttConst::getTypeColorByType(b->getKey())) +
                LanguageUtil::getLanguage(kRareOffText, std::to_string(n));
    } else {
        line += HtmlUtil::color(attValue(*a), aColour) +
                LanguageUtil::getLanguage(kRareOnText, std::to_string(n), attValue(*b));
    }
    mRlblRare->setText(line);
    mRlblRare->setOpacity(off ? kRareOffAlpha : 1.0);
}

void EquipStrengthenTab::drawTop(const EquipStrengthenVo& cur) {
    const KeyValueVo* rare = rareOf(cur);
    std::string text;
    for (const KeyValueVo& kv : cur.getAttList()) {
        const std::string typeColour = AttConst::getTypeColorByType(kv.getKey());
        if (!text.empty()) {
            text += "<br/>";
        }
        text += HtmlUtil::color(attName(kv), typeColour) + " " +
                HtmlUtil::color(attValue(kv), &kv == rare ? typeColour : kTopValueColor);
    }
    mRlblTop->setText(text);
}

void EquipStrengthenTab::playRareUp(int pos, int lv) {
    if (lv <= 0) {
        return;
    }
    const EquipStrengthenVo* cur = model().getDataByPosAndLv(pos, lv);
    const EquipStrengthenVo* prev = model().getDataByPosAndLv(pos, lv - 1);
    const KeyValueVo* now = cur ? rareOf(*cur) : nullptr;
    const KeyValueVo* before = prev ? rareOf(*prev) : nullptr;
    if (!now || !before || now->getKey() != before->getKey() || now->getValue() <= before->getValue()) {
        return;
    }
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
    if (guideStep() == GuideConst::GuideStep::Three) {
        guideItemChange();
    }
    mGuidePart.check();
}

void EquipStrengthenTab::guideItemChange() {
    if (mNowSelectItem) {
        const ListSlot& slot = mListSlots[*mNowSelectItem];
        if (slot.item) {
            const EquipDataVo* record = recordOf(slot.item);
            if (!record || record->getStrengthenLv() < GuideConst::EQUIP_STRENGTHEN_GUIDE_LVL) {
                return;
            }
        }
    }
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        const ListSlot& slot = mListSlots[i];
        if (!slot.item) {
            continue;
        }
        const EquipDataVo* record = recordOf(slot.item);
        if (!record) {
            return;
        }
        if (record->getStrengthenLv() < GuideConst::EQUIP_STRENGTHEN_GUIDE_LVL) {
            selectSlot(i);
            return;
        }
    }
}

void EquipStrengthenTab::drawPoints(int lv) {
    const int m = lv % 5;
    for (int i = 1; i <= kPointCount; ++i) {
        const bool lit = i <= m || (m == 0 && lv > 0);
        auto& effect = mPointEffList[i - 1];
        if (lit && !effect) {
            effect = playNamed(kPointEffect, mPoints[i - 1]);
        } else if (!lit) {
            UIEffectManager::disposeIfLive(effect);
        }
    }
}

void EquipStrengthenTab::drawMaterials(const EquipStrengthenVo& next) {
    const double x = EquipMaterialSlots::draw(app(), mMaterialSlots, next.getMaterialList(), kGridScale);
    const double right = mAddRow->build(next.getAddList(), x, 0);
    mMaterialArea->setSize({right, mMaterialArea->getSize().height});
    updateMaterialCounts();
    checkAddThingTip();
}

void EquipStrengthenTab::updateMaterialCounts() {
    const BagManager& bag = app().modules().get<BagManager>();
    for (const MaterialSlot& slot : mMaterialSlots) {
        if (!slot.tid) {
            continue;
        }
        const int64_t have = bag.getPropsNumByTid(slot.tid);
        auto num = slot.ui->seek<engine::Label>("labNum");
        num->setText(std::to_string(have) + "/" + std::to_string(slot.need));
        Color::setLabelColor(*num, have < slot.need ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr());
    }
}

void EquipStrengthenTab::resetMaterialSlots() {
    for (MaterialSlot& slot : mMaterialSlots) {
        slot.ui->setVisible(false);
        slot.tid = slot.need = 0;
        slot.grid.giveBack();
    }
}

void EquipStrengthenTab::drawSuit(bool rise) {
    if (!mNowSelectItem) {
        return;
    }
    const int group = suitGroupOf(mListSlots[*mNowSelectItem].pos);
    const auto steps = model().getSuitInfoListByType(group);
    const EquipStrengthenSuitInfoVo* target = nullptr;
    for (const auto& step : steps) {
        if (!model().getSuitIsActived(step.getId())) {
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
            const EquipDataVo* record = recordOf(worn.getEquipByPos(kZs, int(pos)));
            count += record && record->getStrengthenLv() >= target->getNeedLv();
        }
    }
    const size_t total = target ? target->getPosList().size() : 0;
    for (size_t k = 1; k <= 5; ++k) {
        if (auto bar = mSuitArea->seekByName("bar" + std::to_string(k))) {
            bar->setVisible(k <= total && int(k) <= count);
        }
    }
    if (target && target == &steps.back() && size_t(count) == total && model().getSuitIsActived(target->getId())) {
        mLabSuit->setText(LanguageUtil::getLanguage(kSuitDoneText));
    } else if (target) {
        mLabSuit->setText(LanguageUtil::getLanguage(kSuitNeedText) + std::to_string(target->getNeedLv()));
    } else {
        mLabSuit->setText("");
    }
    if (rise && mLastSuitValue && count == *mLastSuitValue + 1) {
        playNamed(kSuitRiseEffect, mSuitArea);
    }
    mLastSuitValue = count;
    checkSuitGlow();
}

void EquipStrengthenTab::checkSuitGlow() {
    std::optional<int> group;
    if (mNowSelectItem) {
        group = suitGroupOf(mListSlots[*mNowSelectItem].pos);
    }
    if (mNowSelectEquipTab && model().checkCanUpgrade(group)) {
        if (!mSuitGlow) {
            mSuitGlow = playNamed(kSuitGlowEffect, mSuitArea);
        }
        ThingTipIcon::show(mSuitArea, mSuitArea->getSize().width, 0);
    } else {
        UIEffectManager::disposeIfLive(mSuitGlow);
        ThingTipIcon::hide(mSuitArea);
    }
}

void EquipStrengthenTab::checkSlotThingTip(size_t index) {
    const ListSlot& slot = mListSlots[index];
    if (slot.item && recordOf(slot.item) && model().checkPosIsCanUpgrade(slot.pos)) {
        ThingTipIcon::show(slot.ui, slot.ui->getSize().width, 0);
    } else {
        ThingTipIcon::hide(slot.ui);
    }
}

void EquipStrengthenTab::checkGroupThingTip() {
    for (int g = 0; g < 2; ++g) {
        if (model().checkViewSubTypeThingTip(g + 1)) {
            ThingTipIcon::show(mBtnGroups[g], mBtnGroups[g]->getSize().width, 0);
        } else {
            ThingTipIcon::hide(mBtnGroups[g]);
        }
    }
}

bool EquipStrengthenTab::selectedCanUpgrade() const {
    return mNowSelectItem && model().checkPosIsCanUpgrade(mListSlots[*mNowSelectItem].pos);
}

void EquipStrengthenTab::checkAddThingTip() {
    if (!mNowSelectItem || !recordOf(mListSlots[*mNowSelectItem].item)) {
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

void EquipStrengthenTab::onClickStrengthenBtnHandler() {
    if (!mNowSelectItem) {
        return;
    }
    const ListSlot& slot = mListSlots[*mNowSelectItem];
    const EquipDataVo* record = recordOf(slot.item);
    if (!record) {
        return;
    }
    const EquipStrengthenVo* next = model().getDataByPosAndLv(slot.pos, record->getStrengthenLv() + 1);
    if (!next) {
        return;
    }
    const BagManager& bag = app().modules().get<BagManager>();
    for (const KeyValueVo& m : next->getMaterialList()) {
        if (bag.getPropsNumByTid(m.getKey()) < m.getValue()) {
            PropsConst::openPropsTipsAndAccess(m.getKey(), m.getValue(), true);
            return;
        }
    }
    std::optional<std::vector<int64_t>> ids = mAddRow->collectOrOpenFirstShort();
    if (!ids) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_STRENGTHEN, slot.item->getId(), *ids);
}

void EquipStrengthenTab::onClickUpStarBtnHandler() {
    if (!mNowSelectItem) {
        return;
    }
    const ListSlot& slot = mListSlots[*mNowSelectItem];
    const EquipDataVo* record = recordOf(slot.item);
    if (!record) {
        return;
    }
    if (record->getColor() >= ItemQuality::ORANGE) {
        TablePtr params = DynTable::make();
        params->set("tid", slot.item->getTid());
        params->set("jumpNext", true);
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::SynthesisEquip, params);
    } else {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{4000 + 100 * kZs + slot.pos});
    }
}

void EquipStrengthenTab::onClickGetEquipBtnHandler() {
    if (!mNowSelectItem) {
        return;
    }
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                         TipsConst::AccessData{1000 + 100 * kZs + mListSlots[*mNowSelectItem].pos});
}

void EquipStrengthenTab::onClickSuitAreaHandler() {
    if (!mNowSelectItem) {
        return;
    }
    TabRequest request;
    request.tabType = suitGroupOf(mListSlots[*mNowSelectItem].pos);
    app().globalEvents().dispatchEvent(Event::OPEN_EQUIP_STRENGTHEN_SUIT_VIEW, std::optional<TabRequest>(request));
}

void EquipStrengthenTab::onEquipDetailHandler(const EquipDataVo& vo) {
    if (!app().modules().get<RoleManager>().checkIsRole(vo.getOwnerId()) ||
        vo.getSource() != PropsConst::SourceType::Figure) {
        return;
    }
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        if (mListSlots[i].item && mListSlots[i].item->getId() == vo.getId()) {
            if (mNowSelectItem == i && strengthenGuideRuns() &&
                (guideStep() == GuideConst::GuideStep::Three || guideStep() == GuideConst::GuideStep::Four)) {
                guideItemChange();
            }
            refreshSlot(i);
        }
    }
    drawSuit(true);
    checkGuide();
}

void EquipStrengthenTab::onStrengthenSuccessHandler(const int64_t& id, const int& lv) {
    if (!mNowSelectItem) {
        return;
    }
    const ListSlot& slot = mListSlots[*mNowSelectItem];
    if (!slot.item || slot.item->getId() != id) {
        return;
    }
    const int i = lv % 5;
    playNamed(kPointUpEffect, mPoints[(i == 0 ? 5 : i) - 1]);
    if (lv > 1 && i == 1) {
        playNamed(kBandEffect, mItemArea);
    }
    const EquipDataVo* record = recordOf(slot.item);
    if (!record) {
        return;
    }
    playRareUp(slot.pos, record->getStrengthenLv());
    mAddRow->clearSelections();
}

void EquipStrengthenTab::onBagUpdateHandler() {
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        checkSlotThingTip(i);
    }
    mAddRow->dropGone();
    updateMaterialCounts();
    checkAddThingTip();
    checkSuitGlow();
    checkGroupThingTip();
}

void EquipStrengthenTab::onEquipUpdateHandler(const EquipUpdateRecord& record) {
    if (record.bagType != PropsConst::getEquipBagTypeByZsLv(kZs)) {
        return;
    }
    for (size_t i = 0; i < mListSlots.size(); ++i) {
        if (std::find(record.updateList.begin(), record.updateList.end(), mListSlots[i].pos) !=
            record.updateList.end()) {
            refreshSlot(i);
        }
    }
}

void EquipStrengthenTab::onSuitChangeHandler() {
    drawSuit(false);
    checkGroupThingTip();
}
