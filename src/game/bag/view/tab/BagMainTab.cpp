/*
 * Shows the worn equipment of one selected level beside a filtered grid of the bag's items, with
 * the role's model on a stage. Activation goes through setData, which builds the level list before
 * it selects a level; deactivation goes through resetView, which clears both selections so that
 * the next activation draws everything again. The selected level steers the slots, the fight
 * number and the lock state, the selected filter the list that the grid cells read. Manager events
 * refresh these parts in between. The fight number is asked for by one global event and arrives by
 * another.
 */
#include "game/bag/view/tab/BagMainTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagEvents.h"
#include "game/bag/BagHooks.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/EquipCatalogue.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/bag/view/BagView.h"
#include "game/bag/view/tab/BagExchangeFollow.h"
#include "game/bag/view/tab/BagPageButtons.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/effect/UIEffectManager.h"
#include "game/equipData/EquipSlotConst.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/message/Message.h"
#include "game/model/ViewModelConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/pool/ObjectPool.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int64_t kCountPrefix = 60000;
constexpr int kLockEffect = 5120;
constexpr int kUnlockBtnEffect = 5121;
constexpr int kUnlockEffect = 5122;
constexpr int kBagMainTabGuideEffect = 3000;
constexpr double kStarSpacing = 18;

void playSound(const char* id) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}

bool contains(const auto& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The scale of a slot's quality glow, by slot group.
engine::Vector2 qualityScale(int slot) {
    if (slot == PropsConst::EquipSubType::Defend || contains(EquipConst::getWeaponTypeList(), slot)) {
        return {1.53, 0.66};
    }
    if (contains(EquipConst::getJewelryTypeList(), slot)) {
        return {1, 0.56};
    }
    return {1, 1};
}

// Picks the one-off effect played when a slot's item changes, by the same slot groups as
// qualityScale; a slot in neither group gets 6203.
int wearEffect(int slot) {
    if (slot == PropsConst::EquipSubType::Defend || contains(EquipConst::getWeaponTypeList(), slot)) {
        return 6201;
    }
    return contains(EquipConst::getJewelryTypeList(), slot) ? 6202 : 6203;
}

std::optional<int> qualityEffect(int64_t colour) {
    if (colour == PropsConst::ColorType::ORANGE) {
        return 2501;
    }
    if (colour == PropsConst::ColorType::RED) {
        return 2502;
    }
    return std::nullopt;
}

// The position is in the host's own coordinates, so the effect has to be played on that host: in a
// host of 100 by 80 it lands at (50, 40).
void putAtCentre(const std::shared_ptr<engine::Widget>& effect, const engine::Widget& host) {
    effect->setPosition({host.getSize().width / 2, host.getSize().height / 2});
}

// Drops the const so that an item of the shared list can be stored as a cell's parameter object.
// No copy is made, so a write through the result would change the item that the list holds.
std::shared_ptr<PropsVo> mutableItem(const std::shared_ptr<const PropsVo>& item) {
    return std::const_pointer_cast<PropsVo>(item);
}

} // namespace

std::string BagMainTab::getEquipMoreStarBgByByColor(int64_t colour) {
    if (colour == PropsConst::ColorType::PURPLE) {
        return "common2.Icon_101.png";
    }
    if (colour == PropsConst::ColorType::ORANGE) {
        return "common2.Icon_102.png";
    }
    return "common2.Icon_103.png";
}

// The guide target is a lambda because the exchange button is still null here; configUI fetches it
// later.
BagMainTab::BagMainTab(const ViewInit& init)
    : View(init), mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::TavrinCoin,
                                                                       GuideConst::GuideType::TavrinCoin2},
                                                            .step = GuideConst::GuideStep::Two,
                                                            .target = [this] { return mBtnExchangeCoin; },
                                                            .direction = GuideConst::DirectionType::Right,
                                                            .effect = kBagMainTabGuideEffect,
                                                            .next = GuideConst::GuideStep::Three}}) {}

// Gives a reference to a static empty list when no list is set, as after resetView, so callers
// need no null check. The reference to a real list must not be kept past the next updateBagList,
// which may release that list.
const std::vector<std::shared_ptr<const PropsVo>>& BagMainTab::getNowShowBagDataList() const {
    static const std::vector<std::shared_ptr<const PropsVo>> none;
    return mNowShowBagDataList ? *mNowShowBagDataList : none;
}

BagMainTab::~BagMainTab() = default;

void BagMainTab::configUI() {
    mZsArea = getWidget("zsArea");
    mLvZs = getWidget<engine::ListView>("lvZs");
    mTemplateZsItem = getWidget("templateZsItem");
    mFightArea = getWidget("fightArea");
    mLabFight = getWidget<engine::Label>("labFight");
    mImgBagIcon = getWidget("imgBagIcon");
    mLabBagSize = getWidget<engine::Label>("labBagSize");
    mTemplateBagTypeItem = getWidget<engine::Button>("templateBagTypeItem");
    mBtnExchangeCoin = getWidget<engine::Button>("btnExchangeCoin");
    mBtnDevour = getWidget<engine::Button>("btnDevour");
    mGvBag = getWidget<engine::GridView>("gvBag");
    mEquipArea = getWidget("equipArea");
    mEquipItemArea = getWidget("equipItemArea");
    mTemplateEquipStar = getWidget("templateEquipStar");
    mBtnUnlock = getWidget<engine::Button>("btnUnlock");
    mTemplateZsItem->setVisible(false);
    mTemplateBagTypeItem->setVisible(false);
    mTemplateEquipStar->setVisible(false);
    // The grid ends just above the exchange button.
    mGvBag->setSize({mGvBag->getSize().width, mBtnExchangeCoin->getPositionY() - mGvBag->getPositionY()});
    mBtnUnlock->setParam("audio_enable", int64_t(0));
    initItems();
    View* window = getParent();
    auto* bag = dynamic_cast<BaseFullScreenViewT*>(window);
    StageParams params;
    params.parent = bag ? bag->getModelArea() : getUI();
    params.scene = URLManager::getMapResURL("role_simple");
    params.touch = true;
    mModel = framework::make<View3DModelComponent>(app(), params);
}

// Builds the parts whose number comes from a list: a button per filter, cloned into the template's
// parent, and a record per equip slot around the widget named equipItem plus the slot number. Each
// button and slot widget carries its key in the type parameter, where bindAllEvents reads a
// button's filter back.
void BagMainTab::initItems() {
    const std::vector<int>& filters = BagConst::getBagTabList();
    for (size_t i = 0; i < filters.size(); ++i) {
        auto button = std::static_pointer_cast<engine::Button>(mTemplateBagTypeItem->clone());
        button->setParam("scale_disabled", int64_t(1));
        button->setParam("type", int64_t(filters[i]));
        button->seek<engine::Label>("itemLab")->setText(BagConst::getTabStrByType(filters[i]));
        button->setPosition(
            {mTemplateBagTypeItem->getPositionX() + static_cast<double>(i) * mTemplateBagTypeItem->getSize().width,
             mTemplateBagTypeItem->getPositionY()});
        button->setVisible(true);
        mTemplateBagTypeItem->getParentPtr()->addChild(button);
        mBagTypeItemList.push_back(button);
    }
    for (int slot : PropsConst::EquipSubType::kAll) {
        EquipSlot s;
        s.type = slot;
        s.widget = getWidget("equipItem" + std::to_string(slot));
        s.widget->setParam("type", int64_t(slot));
        mEquipItemList.emplace(slot, std::move(s));
    }
}

void BagMainTab::active(const ViewArgs& args) {
    View::active(args);
    setData();
}

bool BagMainTab::deactive() {
    bool was = View::deactive();
    mGuidePart.onDeactive();
    resetView();
    return was;
}

void BagMainTab::bindAllEvents() {
    View::bindAllEvents();
    for (auto& [slot, s] : mEquipItemList) {
        bindEvent(s.widget, engine::WidgetEvents::Clicked,
                  [this, slot = slot](const engine::WidgetEvent&) { onClickEquipItemHandler(slot); });
    }
    // Level items made in an earlier activation; new ones are bound as they are made.
    for (const auto& item : mZsItemList) {
        bindZsItem(item);
    }
    for (const auto& button : mBagTypeItemList) {
        const int filter = static_cast<int>(button->getParamInt("type"));
        bindEvent(button, engine::WidgetEvents::Clicked,
                  [this, filter](const engine::WidgetEvent&) { onClickBagTypeBtnHandler(filter); });
    }
    bindEvent<&BagMainTab::onClickExchangeCoinBtnHandler>(mBtnExchangeCoin, engine::WidgetEvents::Clicked);
    bindEvent<&BagMainTab::onClickDevourBtnHandler>(mBtnDevour, engine::WidgetEvents::Clicked);
    bindEvent<&BagMainTab::onClickUnlockBtnHandler>(mBtnUnlock, engine::WidgetEvents::Clicked);
    // Cells entering and leaving the view are no player input: connected directly.
    mCellEnter = mGvBag->connect(engine::WidgetEvents::ItemEnter,
                                 [this](const engine::WidgetEvent& e) { onPropsItemEnterHandler(e.index, e.item); });
    mCellLeave = mGvBag->connect(engine::WidgetEvents::ItemLeave,
                                 [this](const engine::WidgetEvent& e) { onPropsItemLeaveHandler(e.item); });
}

// The two grid connections were made with connect, not bindEvent, so their handles are cleared
// here beside the base call.
void BagMainTab::unbindAllEvents() {
    View::unbindAllEvents();
    mCellEnter = {};
    mCellLeave = {};
}

// Listeners added on the managers here have their counterparts in removeAllGlobalEventHandler, and
// the two lists have to stay in step, or a manager would go on calling a page that is gone. The
// fight answer goes through View's own addGlobalEventHandler and has no line there.
void BagMainTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    ModulesDefine& m = app().modules();
    addGlobalEventHandler<&BagMainTab::onSuitFightBackHandler>(Event::ZS_SUIT_FIGHT_BACK);
    RoleBaseVo& role = m.get<RoleManager>().getRoleBaseVo();
    role.addEventListener<&BagMainTab::onZsLvChangeHandler>(LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    role.addEventListener<&BagMainTab::onShowModelChangeHandler>(LivethingVoEvent::SHOW_MODEL_CHANGE, this);
    m.get<RoleEquipManager>().addEventListener<&BagMainTab::onEquipUpdateHandler>(
        RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    BagManager& bag = m.get<BagManager>();
    bag.addEventListener<&BagMainTab::onBagInitHandler>(BagBaseManager::EventName::INIT_COMPLETE, this);
    bag.addEventListener<&BagMainTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    bag.addEventListener<&BagMainTab::onBagSizeChangeHandler>(BagBaseManager::EventName::BAG_SIZE_CHANGE, this);
    m.get<ModuleOpenManager>().addEventListener<&BagMainTab::onModuleOpenHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    if (auto* pet = m.find<PetEquipManager>()) {
        pet->addEventListener<&BagMainTab::onUpdatePetBagHandler>(PetEquipManager::LocalEvent::UPDATE_BAG, this);
    }
}

// The modules may already be gone here, so a null from liveModules ends the work, and a manager
// that find no longer returns is skipped.
void BagMainTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (!m) {
        return;
    }
    if (auto* role = m->find<RoleManager>()) {
        RoleBaseVo& vo = role->getRoleBaseVo();
        vo.removeEventListener<&BagMainTab::onZsLvChangeHandler>(LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
        vo.removeEventListener<&BagMainTab::onShowModelChangeHandler>(LivethingVoEvent::SHOW_MODEL_CHANGE, this);
    }
    if (auto* equip = m->find<RoleEquipManager>()) {
        equip->removeEventListener<&BagMainTab::onEquipUpdateHandler>(RoleEquipManager::EventName::UPDATE_COMPLETE,
                                                                      this);
    }
    if (auto* bag = m->find<BagManager>()) {
        bag->removeEventListener<&BagMainTab::onBagInitHandler>(BagBaseManager::EventName::INIT_COMPLETE, this);
        bag->removeEventListener<&BagMainTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
        bag->removeEventListener<&BagMainTab::onBagSizeChangeHandler>(BagBaseManager::EventName::BAG_SIZE_CHANGE, this);
    }
    if (auto* open = m->find<ModuleOpenManager>()) {
        open->removeEventListener<&BagMainTab::onModuleOpenHandler>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                    this);
    }
    if (auto* pet = m->find<PetEquipManager>()) {
        pet->removeEventListener<&BagMainTab::onUpdatePetBagHandler>(PetEquipManager::LocalEvent::UPDATE_BAG, this);
    }
}

int BagMainTab::roleZsLv() const {
    return static_cast<int>(app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel());
}

bool BagMainTab::isAboveRoleLv(int level) const { return level > roleZsLv(); }

// Takes a level to select as the first argument. A missing or non-integer argument, a negative
// level or one above the role's is ignored: at role level 3, 0 to 3 pass. It has to come after
// activation, since setData selects the role's own level again.
void BagMainTab::setParam(const ViewArgs& args) {
    const DynValue* param = args.find<DynValue>(0);
    if (!param || !param->isInt()) {
        return;
    }
    const int64_t level = param->intValue();
    if (level < 0 || level > roleZsLv()) {
        return;
    }
    selectZsLv(static_cast<int>(level));
}

// The order matters: updateModel returns early on a stage that is not active, updateZsList has to
// make the level items before selectZsLv can mark and scroll to one, and the filter is set before
// updateBagCount fills the grid, since updateBagList reads it.
void BagMainTab::setData() {
    mModel->active();
    mModel->setModelToNode("Node");
    updateModel();
    updateZsList();
    selectZsLv(roleZsLv());
    selectBagType(BagConst::ViewTabType::All);
    updateBagCount();
    checkExchangeCoinBtnThingTip();
    mGuidePart.onActive();
    // A window still open from an earlier activation was released by resetView, so it is followed
    // again and the currency bar raised.
    if (app().game().ui().getOpenedUI("ExchangeTavrinCoinView")) {
        openExchangeView();
    }
    checkBtnShow();
}

// The tap moves the guide before the exchange window opens, so that it finds its step.
void BagMainTab::updateGuide() { mGuidePart.onTap(mBtnExchangeCoin.get()); }

void BagMainTab::updateModel() {
    if (!mModel->isActived()) {
        return;
    }
    mModel->update(ViewModelConst::getRoleModeParams(app().modules().get<RoleManager>()));
    mModel->dirRevert(false);
}

void BagMainTab::onZsLvChangeHandler() {
    updateZsList();
    updateEquipZsState();
}

// Adds the level items still missing and never removes one, so an item's index equals its level,
// which correctionZsLv relies on. With two items present and top at 3, the loop adds levels 2 and
// 3. Level 0 gets an item too, though the area is hidden while it is the one level.
void BagMainTab::updateZsList() {
    const int top = std::min(roleZsLv(), EquipConst::MAX_ZHUANSHENG_LV);
    mZsArea->setVisible(top > 0);
    for (int level = static_cast<int>(mZsItemList.size()); level <= top; ++level) {
        auto item = mTemplateZsItem->clone();
        item->setParam("scale_disabled", int64_t(1));
        item->setParam("lv", int64_t(level));
        if (auto pic = std::dynamic_pointer_cast<engine::Picture>(item)) {
            pic->loadTexture("common2.ZsIcon" + std::to_string(level) + ".png");
        }
        item->setVisible(true);
        item->setTouchEnabled(true);
        mLvZs->pushBackItem(item);
        mZsItemList.push_back(item);
        bindZsItem(item);
    }
    // Laid out before the content height is read, or the new items would be missing from it.
    mLvZs->doLayout();
    for (size_t i = 0; i < mZsItemList.size(); ++i) {
        if (auto line = mZsItemList[i]->seek<engine::Widget>("imgBottomLine")) {
            line->setVisible(i + 1 < mZsItemList.size());
        }
    }
    const double content = mLvZs->getContentHeight();
    mLvZs->setSize({mLvZs->getSize().width, std::min(content, kZsListMaxHeight)});
}

void BagMainTab::bindZsItem(const std::shared_ptr<engine::Widget>& item) {
    const int level = static_cast<int>(item->getParamInt("lv"));
    bindEvent(item, engine::WidgetEvents::Clicked,
              [this, level](const engine::WidgetEvent&) { onClickZsItemHandler(level); });
}

void BagMainTab::onClickZsItemHandler(int level) { selectZsLv(level); }

// Changes the level whose equipment is shown; an empty value clears the selection and is used by
// resetView. Choosing the current level again just scrolls its item into view, so a running unlock
// effect and its completion go on.
void BagMainTab::selectZsLv(std::optional<int> level) {
    if (level && level == mNowSelectZsLv) {
        correctionZsLv(true);
        return;
    }
    mNowSelectZsLv = level;
    for (const auto& item : mZsItemList) {
        const int64_t lv = item->getParamInt("lv");
        if (auto pic = std::dynamic_pointer_cast<engine::Picture>(item)) {
            pic->loadTexture("common2.ZsIcon" + std::to_string(lv) + (level && lv == *level ? "_1.png" : ".png"));
        }
    }
    if (mNowSelectZsLv) {
        updateEquipList();
        correctionZsLv(true);
        updateEquipFight();
    }
    // An unlock still playing belongs to the former level, so it is dropped along with its
    // completion.
    disposeUnlockEffect();
    updateEquipZsState();
}

// Scrolls by the least distance that brings the selected item fully into view. With items 60 high,
// a visible height of 200 and no offset, an item whose top is at 180 ends at 240, past the edge,
// so the list scrolls to 180 + 60 - 200 = 40. A selected level without an item is left alone,
// which covers a role level above the list's maximum.
void BagMainTab::correctionZsLv(bool tween) {
    if (!mNowSelectZsLv || *mNowSelectZsLv >= static_cast<int>(mZsItemList.size())) {
        return;
    }
    const auto& item = mZsItemList[static_cast<size_t>(*mNowSelectZsLv)];
    const double top = item->getPositionY() - item->getAnchorPoint().y * item->getSize().height;
    const double h = item->getSize().height;
    const engine::Vector2 offset = mLvZs->getScrollOffset();
    const double visible = mLvZs->getVisibleHeight();
    if (top < offset.y) {
        mLvZs->scrollTo({offset.x, top}, tween);
    } else if (top + h > offset.y + visible) {
        mLvZs->scrollTo({offset.x, top + h - visible}, tween);
    }
}

// Shows 0 at once for a level the role has not reached or that is still marked new; otherwise
// hides the number until the answer to getSuitFight arrives, so that the former level's number is
// not taken for this one's.
void BagMainTab::updateEquipFight() {
    if (!mNowSelectZsLv) {
        return;
    }
    const int level = *mNowSelectZsLv;
    const int bagType = PropsConst::getEquipBagTypeByZsLv(level);
    if (isAboveRoleLv(level) || app().modules().get<BagManager>().getIsNewByZsLv(level)) {
        onSuitFightBackHandler(bagType, 0);
        return;
    }
    mFightArea->setVisible(false);
    getSuitFight();
}

void BagMainTab::getSuitFight() {
    if (mNowSelectZsLv) {
        app().globalEvents().dispatchEvent(Event::GET_ZS_SUIT_FIGHT,
                                           PropsConst::getEquipBagTypeByZsLv(*mNowSelectZsLv));
    }
}

// Serves both the answer event and the direct call with 0 from updateEquipFight. An answer for a
// bag type other than the selected level's is dropped, as the selection may have moved on since
// the request, and a level still marked new shows 0 whatever the answer says.
void BagMainTab::onSuitFightBackHandler(const int& bagType, const int64_t& power) {
    if (!mNowSelectZsLv || bagType != PropsConst::getEquipBagTypeByZsLv(*mNowSelectZsLv)) {
        return;
    }
    const int64_t shown = app().modules().get<BagManager>().getIsNewByZsLv(*mNowSelectZsLv) ? 0 : power;
    mLabFight->setText(ExtendString::convertFightNumber(static_cast<double>(shown)));
    mFightArea->setVisible(true);
    mFightArea->setSize({mLabFight->getPositionX() + mLabFight->getSize().width, mFightArea->getSize().height});
}

void BagMainTab::updateEquipList() {
    for (auto& [slot, s] : mEquipItemList) {
        updateEquipItem(s, false);
    }
}

// Redraws just the reported slots, with the wear effect, and only when the record concerns the
// selected level. Unlike updateEquipFight it leaves the old number in place until the new answer
// comes.
void BagMainTab::onEquipUpdateHandler(const EquipUpdateRecord& record) {
    if (!mNowSelectZsLv || PropsConst::getEquipBagTypeByZsLv(*mNowSelectZsLv) != record.bagType) {
        return;
    }
    for (int slot : record.updateList) {
        if (auto it = mEquipItemList.find(slot); it != mEquipItemList.end()) {
            updateEquipItem(it->second, true);
        }
    }
    getSuitFight();
    // The rim takes the item's colour when a single slot changed; with several there is no one
    // colour to choose, and an emptied slot gives no item.
    if (record.updateList.size() == 1) {
        const int level = PropsConst::getZsLvByEquipBagType(record.bagType);
        if (auto item = app().modules().get<RoleEquipManager>().getEquipByPos(level, record.updateList.front())) {
            mModel->setTimeRimColor(Color::getPropsColor(item->getColor()));
        }
    }
}

// Redraws a slot from scratch: stars go back to the pool, the old glow is disposed, then the item
// of the selected level is drawn if there is one. A level still marked new counts as empty, so its
// items appear after the unlock. slot.data is set for onClickEquipItemHandler and is null for an
// empty slot.
void BagMainTab::updateEquipItem(EquipSlot& slot, bool withEffect) {
    for (auto& star : slot.starList) {
        star->removeFromParent();
        mEquipStarCachePool.push_back(star);
    }
    slot.starList.clear();
    std::shared_ptr<const PropsVo> item;
    if (mNowSelectZsLv && !app().modules().get<BagManager>().getIsNewByZsLv(*mNowSelectZsLv)) {
        item = app().modules().get<RoleEquipManager>().getEquipByPos(*mNowSelectZsLv, slot.type);
    }
    auto colour = slot.widget->seek<engine::Picture>("imgColor");
    auto icon = slot.widget->seek<engine::Picture>("imgIcon");
    auto more = slot.widget->seek<engine::Widget>("moreStarArea");
    colour->setVisible(item != nullptr);
    icon->setVisible(item != nullptr);
    more->setVisible(false);
    UIEffectManager::disposeIfLive(slot.effect);
    if (!item) {
        slot.data.reset();
        return;
    }
    icon->loadTexture(URLManager::getPropsIconURL(item->getIcon()));
    colour->loadTexture("bag.MainEquipColor" + std::to_string(item->getColor()) + ".png");
    // The forge's catalogue, through the hook its registration installs.
    const BagHooks& hooks = app().modules().get<BagHooks>();
    const EquipCatalogue* catalogue = hooks.equipCatalogue ? hooks.equipCatalogue() : nullptr;
    const EquipBaseVo* equip = catalogue ? catalogue->getEquipBaseVoByTid(item->getTid()) : nullptr;
    const int64_t stars = equip ? equip->getEquipStar() : 0;
    // More stars than the maximum become one badge with their number; up to it they are drawn
    // singly, 18 apart, so the third stands 36 right of the template.
    if (stars > EquipConst::MAX_ICON_STAR_SHOW_NUM) {
        more->setVisible(true);
        more->seek<engine::Label>("labNum")->setText(std::to_string(stars));
        more->seek<engine::Picture>("imgBg")->loadTexture(getEquipMoreStarBgByByColor(item->getColor()));
    } else {
        for (int64_t i = 0; i < stars; ++i) {
            std::shared_ptr<engine::Widget> star;
            if (!mEquipStarCachePool.empty()) {
                star = mEquipStarCachePool.back();
                mEquipStarCachePool.pop_back();
            } else {
                star = mTemplateEquipStar->clone();
            }
            star->setVisible(true);
            star->setPosition({mTemplateEquipStar->getPositionX() + static_cast<double>(i) * kStarSpacing,
                               mTemplateEquipStar->getPositionY()});
            slot.widget->addChild(star);
            slot.starList.push_back(star);
        }
    }
    slot.data = item;
    UIEffectManager& effects = app().modules().get<UIEffectManager>();
    if (std::optional<int> glow = qualityEffect(item->getColor())) {
        slot.effect = effects.play(*glow, slot.widget);
        putAtCentre(slot.effect, *slot.widget);
        const engine::Vector2 scale = qualityScale(slot.type);
        slot.effect->setScaleX(scale.x);
        slot.effect->setScaleY(scale.y);
    }
    if (withEffect) {
        auto wear = effects.play(wearEffect(slot.type), slot.widget);
        putAtCentre(wear, *slot.widget);
    }
}

// A filled slot opens the item's tips. An empty one opens the access tip when the role has reached
// the level, with an id of 1000 + 100 * level + slot: level 2 and slot 5 give 1205.
void BagMainTab::onClickEquipItemHandler(int slotType) {
    auto it = mEquipItemList.find(slotType);
    if (it == mEquipItemList.end() || !mNowSelectZsLv) {
        return;
    }
    if (it->second.data) {
        TipsConst::NormalEquipsData data;
        data.item = it->second.data;
        data.tipsSource = TipsConst::PropsTipsSource::RoleInfoEquipTab;
        data.playerId = app().modules().get<RoleManager>().getRoleBaseVo().getID();
        data.sourceType = PropsConst::SourceType::Figure;
        TipsHelper::showTips(TipsConst::TipsType::NormalEquips, nullptr, data);
        return;
    }
    if (!isAboveRoleLv(*mNowSelectZsLv)) {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                             TipsConst::AccessData{1000 + 100 * int64_t(*mNowSelectZsLv) + slotType});
    }
}

void BagMainTab::onClickBagTypeBtnHandler(int filter) { selectBagType(filter); }

// The early return spares the grid a jump to the top when the current filter is tapped again. An
// empty filter clears the selection and leaves the list as it is, for resetView to drop.
void BagMainTab::selectBagType(std::optional<int> filter) {
    if (filter && filter == mNowSelectBagType) {
        return;
    }
    mNowSelectBagType = filter;
    BagPageButtons::showTypeSelection(mBagTypeItemList, filter);
    if (mNowSelectBagType) {
        updateBagList();
    }
}

void BagMainTab::onBagInitHandler() {
    updateBagCount();
    checkExchangeCoinBtnThingTip();
}

// The grid gets a cell for each place of the bag, empty ones included. A negative size is raised
// to 0, as the cast to size_t would turn it into a huge count.
void BagMainTab::updateBagCount() {
    mGvBag->setItemCount(static_cast<size_t>(std::max<int64_t>(0, app().modules().get<BagManager>().getBagSize())));
    updateBagList();
}

// Cells outside the view need nothing here: they read the new list when they enter. jumpToTop is
// false for updates of the bag, which keep the player's scroll position.
void BagMainTab::updateBagList(bool jumpToTop) {
    mGvBag->setVisible(true);
    mNowShowBagDataList = app().modules().get<BagManager>().getSharedDataByTabType(mNowSelectBagType);
    // The cells in view take their new items in place, keeping the item cells they hold.
    for (size_t i : mGvBag->getVisibleIndices()) {
        onPropsItemEnterHandler(static_cast<int>(i), mGvBag->getCell(i));
    }
    if (jumpToTop) {
        mGvBag->jumpToTop();
    }
    updateCountTxt();
}

void BagMainTab::updateCountTxt() {
    const BagManager& bag = app().modules().get<BagManager>();
    mLabBagSize->setText(LanguageUtil::getLanguage(kCountPrefix) + std::to_string(bag.getBagDataLen()) + "/" +
                         std::to_string(bag.getBagSize()));
    // Puts the icon's right edge at the label's x whatever its anchor: with the label at 300, a
    // width of 40 and an anchor of 0.5 the icon stands at 280 and ends at 300.
    mImgBagIcon->setPosition(
        {mLabBagSize->getPositionX() - mImgBagIcon->getSize().width * (1 - mImgBagIcon->getAnchorPoint().x),
         mImgBagIcon->getPositionY()});
}

void BagMainTab::onBagUpdateHandler(const BagUpdateRecord&) {
    checkExchangeCoinBtnThingTip();
    updateCountTxt();
    updateBagList(false);
}

void BagMainTab::onUpdatePetBagHandler() {
    updateCountTxt();
    updateBagList(false);
}

void BagMainTab::onModuleOpenHandler(const std::vector<int64_t>&) {
    checkBtnShow();
    checkExchangeCoinBtnThingTip();
}

void BagMainTab::checkExchangeCoinBtnThingTip() { BagPageButtons::checkExchangeCoinTip(mBtnExchangeCoin); }

// Called by the grid and by updateBagList. The grid has a cell for each place but the list holds
// just the filtered items: with 100 places and 30 items, indices 0 to 29 are filled and 30 to 99
// go to cacheItem, which also clears what a reused cell showed before.
void BagMainTab::onPropsItemEnterHandler(int index, const std::shared_ptr<engine::Widget>& cell) {
    if (!cell || index < 0) {
        return;
    }
    const size_t at = static_cast<size_t>(index);
    const std::vector<std::shared_ptr<const PropsVo>>& list = getNowShowBagDataList();
    if (at >= list.size() || !list[at]) {
        cacheItem(*cell);
        return;
    }
    const std::shared_ptr<const PropsVo>& item = list[at];
    PropsGrid& grid = PropsGrid::getItem(cell);
    grid.setIsShowEquipCom(true);
    grid.setIsShowAuctionIcon(true);
    grid.setDataByPropsVo(item, TipsConst::PropsTipsSource::Bag);
    cell->setParamObject("data", mutableItem(item));
}

void BagMainTab::onPropsItemLeaveHandler(const std::shared_ptr<engine::Widget>& cell) {
    if (cell) {
        cacheItem(*cell);
    }
}

// Leaves the cell without an item: the grid component is cached if the cell has one, and the data
// parameter goes too, which would otherwise still name the former item.
void BagMainTab::cacheItem(engine::Widget& cell) {
    if (PropsGrid* grid = PropsGrid::findItem(cell)) {
        grid->cache();
    }
    cell.removeParam("data");
}

void BagMainTab::onClickExchangeCoinBtnHandler() {
    updateGuide();
    openExchangeView();
}

void BagMainTab::openExchangeView() { mExchangeFollow.open(); }

void BagMainTab::releaseExchangeView() { mExchangeFollow.release(); }

// The lock effect stands for a level above the role's or one still marked new; the unlock button
// and its effect are for a new level alone. The old effects go first, so that repeated calls do
// not stack them.
void BagMainTab::updateEquipZsState() {
    disposeLockEffect();
    if (!mNowSelectZsLv) {
        return;
    }
    const bool isNew = app().modules().get<BagManager>().getIsNewByZsLv(*mNowSelectZsLv);
    UIEffectManager& effects = app().modules().get<UIEffectManager>();
    if (isAboveRoleLv(*mNowSelectZsLv) || isNew) {
        mLockEffect = effects.play(kLockEffect, mEquipItemArea);
        putAtCentre(mLockEffect, *mEquipItemArea);
    }
    if (isNew) {
        mUnlockBtnEffect = effects.play(kUnlockBtnEffect, mBtnUnlock->getParentPtr());
        mUnlockBtnEffect->setPosition(mBtnUnlock->getPosition());
        mUnlockBtnEffect->setOrder(mBtnUnlock->getOrder() + 1);
        mBtnUnlock->setVisible(true);
    }
}

// Clears the new mark at once but leaves the redraw of the slots and the fight number to
// onUnlockFinished, so the items appear when the effect has played. An unlock effect still running
// is dropped before the next one is held.
void BagMainTab::onClickUnlockBtnHandler() {
    if (!mNowSelectZsLv) {
        return;
    }
    app().modules().get<BagManager>().setNewZsLv(*mNowSelectZsLv, false);
    disposeLockEffect();
    disposeUnlockEffect();
    mUnlockEffect = app().modules().get<UIEffectManager>().play(kUnlockEffect, mBtnUnlock->getParentPtr());
    mUnlockEffect->setPosition(mBtnUnlock->getPosition());
    mUnlockEffect->setAlwaysOnTop(true);
    if (auto* effect = dynamic_cast<engine::EffectWidget*>(mUnlockEffect.get())) {
        // The completion may come after the page is destroyed, so it checks the page's lifetime
        // token before it touches this.
        mUnlockDone = effect->onCompleted([this, token = lifetimeToken()] {
            if (!token.expired()) {
                onUnlockFinished();
            }
        });
    }
    playSound("ui_zs_unlock02");
    app().globalEvents().dispatchEvent(Event::TOUCH_EQUIP_LOCK);
}

// The effect has run to its end, so its handles are let go without a dispose call. The new mark
// was cleared at the tap, so the slots now get their items and the fight number is asked for.
void BagMainTab::onUnlockFinished() {
    mUnlockDone = {};
    mUnlockEffect.reset();
    updateEquipList();
    updateEquipFight();
}

void BagMainTab::checkBtnShow() { BagPageButtons::checkShow(*mBtnDevour, *mBtnExchangeCoin); }

void BagMainTab::onClickDevourBtnHandler() { BagPageButtons::clickDevour(); }

// Clearing both selections makes setData's choices count as changes next time; with the old values
// left in place, selectZsLv and selectBagType would return early and leave the slots and the
// filter undrawn.
void BagMainTab::resetView() {
    selectZsLv(std::nullopt);
    selectBagType(std::nullopt);
    // A hidden page holds no item cells; the next activation binds the cells in view again.
    for (size_t i : mGvBag->getVisibleIndices()) {
        if (auto cell = mGvBag->getCell(i)) {
            cacheItem(*cell);
        }
    }
    mNowShowBagDataList.reset();
    // The stage's parts belong to the object pool, which goes first at shutdown.
    ModulesDefine* m = liveModules();
    if (mModel && m && m->find<ObjectPool>()) {
        mModel->deactive();
    }
    releaseExchangeView();
    disposeLockEffect();
    disposeUnlockEffect();
}

void BagMainTab::disposeLockEffect() {
    UIEffectManager::disposeIfLive(mLockEffect);
    UIEffectManager::disposeIfLive(mUnlockBtnEffect);
    mBtnUnlock->setVisible(false);
}

// The completion is dropped first, so that disposing the effect cannot run onUnlockFinished.
void BagMainTab::disposeUnlockEffect() {
    mUnlockDone = {};
    UIEffectManager::disposeIfLive(mUnlockEffect);
}

void BagMainTab::clearCache() {
    View::clearCache();
    mBagTypeItemList.clear();
}
