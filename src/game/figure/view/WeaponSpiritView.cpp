/*
 * Shows the stone holes of one weapon hand at a time, with the attributes of the inserted stones
 * and a bag panel to insert or replace them. The chosen hand decides which model is read and
 * asked, so switching hands means setting it and redrawing. A tap on a hole leads to a message, an
 * access tip, the bag panel or a small menu. Requests go to the model, and the holes are redrawn
 * when its update event arrives. Holes and the bag selection count from 1, grid cells from 0.
 * Entries, attribute rows and item cells are pooled and must be released before reuse.
 */
#include "game/figure/view/WeaponSpiritView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagBaseManager.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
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

using Hand = FigureConst::Weapon;
using GrowWeaponWE = GrowWeaponManager::LocalEvent;
namespace F = ModuleOpenConst::FunctionId;

bool isOpen(int64_t functionId) { return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(functionId); }

constexpr double kCellScale = 0.95;
constexpr const char* kTabOn = "component2.Btn_66.png";
constexpr const char* kTabOff = "component2.Btn_67.png";

} // namespace

WeaponSpiritView::~WeaponSpiritView() = default;

void WeaponSpiritView::configUI() {
    BaseViewT102::configUI();
    mSvAtt = getWidget<engine::ScrollView>("svAtt");
    mSpiritTemp = getWidget("conSpiritTemp");
    mSpiritTemp->setVisible(false);
    // Read from the untouched pattern. drawAttList gives this texture back to a pooled entry that
    // last showed a locked or an empty hole.
    mEntryBg = mSpiritTemp->seek<engine::Picture>("imgBg")->getTexture();
    mAttTemp = getWidget("conAttTemp");
    mAttTemp->setVisible(false);
    mConBag = getWidget("conBag");
    mConBag->setVisible(false);
    mGvBag = getWidget<engine::GridView>("gvBag");
    mConOper = getWidget("conOper");
    mConOper->setVisible(false);
    // Both selections count from 1, so 1 means the first hole and the first stack.
    mSelectPos = 1;
    mSelectIndex = 1;
}

void WeaponSpiritView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    mHand = Hand::Right;
    setTitle(kTitle);
    // Must come before the bag is rebuilt, because bagListFor asks the model of the hand chosen
    // here.
    chooseHand();
    drawBadges();
    // A panel left open takes its cells back from the pool.
    if (mConBag->isVisible()) {
        rebuildBag();
    }
}

// Gives up what is borrowed, the effects and item cells, and resets scrolling and hole marks. The
// bag panel keeps its visibility, which is why active may have to fill it again.
bool WeaponSpiritView::deactive() {
    disposeHoleEffects();
    releaseCells();
    mSvAtt->jumpToTop();
    for (int n = 1; n <= FigureConst::SPIRIT_POS_COUNT; ++n) {
        getWidget("conPos_" + std::to_string(n))->seekByName("imgSelect")->setVisible(false);
    }
    return BaseViewT102::deactive();
}

void WeaponSpiritView::dtor() {
    releaseCells();
    mCellClicks.clear();
    BaseViewT102::dtor();
}

// The event goes out through the right-hand model whichever hand is shown, so a listener has to
// register there.
void WeaponSpiritView::close() {
    BaseViewT102::close();
    service<GrowRightWeaponManager>().dispatchEvent(GrowRightWeaponManager::LocalEvent::CLOSE_SPIRIT_VIEW);
}

void WeaponSpiritView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    bindEvent(getWidget("btnTabRight"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { switchHand(Hand::Right); });
    bindEvent(getWidget("btnTabLeft"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { switchHand(Hand::Left); });
    // Each handler holds its own copy of n, since the loop variable is gone by the time of a tap.
    for (int n = 1; n <= FigureConst::SPIRIT_POS_COUNT; ++n) {
        bindEvent(getWidget("conPos_" + std::to_string(n)), engine::WidgetEvents::Clicked,
                  [this, n](const engine::WidgetEvent&) { onHoleTap(n); });
    }
    bindEvent<&WeaponSpiritView::onSubmit>(mConBag->seekByName("btnSubmit"), engine::WidgetEvents::Clicked);
    bindEvent<&WeaponSpiritView::hideBagPanel>(getWidget("imgClick"), engine::WidgetEvents::Clicked);
    bindEvent<&WeaponSpiritView::onReplace>(mConOper->seekByName("btnReplace"), engine::WidgetEvents::Clicked);
    bindEvent<&WeaponSpiritView::onRemove>(mConOper->seekByName("btnDel"), engine::WidgetEvents::Clicked);
    bindEvent<&WeaponSpiritView::onBagCellEnter>(mGvBag, engine::WidgetEvents::ItemEnter);
    bindEvent<&WeaponSpiritView::onBagCellLeave>(mGvBag, engine::WidgetEvents::ItemLeave);
    app().modules().get<BagManager>().addEventListener<&WeaponSpiritView::onBagUpdate>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    // Both hands are listened to, not only the shown one, because the tab badges report on each of
    // them. The casts give the list one common pointer type.
    for (GrowWeaponManager* hand :
         {static_cast<GrowWeaponManager*>(&service<GrowRightWeaponManager>()), static_cast<GrowWeaponManager*>(&service<GrowLeftWeaponManager>())}) {
        hand->addEventListener<&WeaponSpiritView::onSpiritUpdate>(GrowWeaponWE::UDPATE_WEAPON_SPIRIT, this);
        hand->addEventListener<&WeaponSpiritView::onRedPointUpdate>(FigureBaseManager::EventName::UPDATE_REDPOINT_DATA,
                                                                    this);
    }
}

// Has to mirror the model listeners of bindAllEvents exactly. One left behind would still point at
// this view.
void WeaponSpiritView::unbindAllEvents() {
    app().modules().get<BagManager>().removeEventListener<&WeaponSpiritView::onBagUpdate>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    for (GrowWeaponManager* hand :
         {static_cast<GrowWeaponManager*>(&service<GrowRightWeaponManager>()), static_cast<GrowWeaponManager*>(&service<GrowLeftWeaponManager>())}) {
        hand->removeEventListener<&WeaponSpiritView::onSpiritUpdate>(GrowWeaponWE::UDPATE_WEAPON_SPIRIT, this);
        hand->removeEventListener<&WeaponSpiritView::onRedPointUpdate>(
            FigureBaseManager::EventName::UPDATE_REDPOINT_DATA, this);
    }
    BaseViewT102::unbindAllEvents();
}

// The single place that turns the hand into a model. Code that reads or asks through it follows a
// change of mHand with no further work.
GrowWeaponManager& WeaponSpiritView::model() const {
    if (mHand == Hand::Left) {
        return service<GrowLeftWeaponManager>();
    }
    return service<GrowRightWeaponManager>();
}

// A hole is open once this value reaches its openLevel: with 3 needed, 2 is still locked and 3 is
// open.
int64_t WeaponSpiritView::rebirth() { return app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel(); }

// A hole without a record gives 0, so it counts as open for a role at 0 or above.
int64_t WeaponSpiritView::openLevel(int pos) const {
    const SpiritPosBaseVo* hole = model().getSpiritPosBaseVoByPos(pos);
    return hole ? hole->getZhuansheng() : 0;
}

// The stacks of every stone the hole takes, by ascending tid, each in the bag's order.
std::vector<std::shared_ptr<const PropsVo>> WeaponSpiritView::bagListFor(int pos) const {
    std::vector<std::shared_ptr<const PropsVo>> list;
    const SpiritPosBaseVo* hole = model().getSpiritPosBaseVoByPos(pos);
    // No record means no stones to look for, and the empty list makes onHoleTap show the access
    // tip.
    if (!hole) {
        return list;
    }
    const BagManager& bag = app().modules().get<BagManager>();
    for (int64_t tid : hole->getStoneSet()) {
        for (const auto& item : bag.getListByTid(tid)) {
            list.push_back(item);
        }
    }
    return list;
}

// With both hands open the tabs appear, and the left hand is chosen only if it has a hole to act
// on, even when the right one has too. Otherwise the tabs are hidden and the open hand is shown.
void WeaponSpiritView::chooseHand() {
    const bool rightOpen = isOpen(F::RightWeapon);
    const bool leftOpen = isOpen(F::LeftWeapon);
    auto tabs = getWidget("conTab");
    Hand hand = Hand::Right;
    if (rightOpen && leftOpen) {
        tabs->setVisible(true);
        hand = service<GrowLeftWeaponManager>().getCanUseSpiritDic().empty() ? Hand::Right : Hand::Left;
    } else {
        tabs->setVisible(false);
        // At most one hand is open here. Left is taken only when it is that one; with neither open
        // the right hand is the fallback.
        hand = rightOpen || !leftOpen ? Hand::Right : Hand::Left;
    }
    switchHand(hand);
}

void WeaponSpiritView::switchHand(Hand hand) {
    // Set before anything is drawn, since redraw and drawBadges both read the model through mHand.
    mHand = hand;
    const bool right = hand == Hand::Right;
    auto tabRight = getWidget<engine::Button>("btnTabRight");
    auto tabLeft = getWidget<engine::Button>("btnTabLeft");
    tabRight->loadTextures(right ? kTabOn : kTabOff);
    tabLeft->loadTextures(right ? kTabOff : kTabOn);
    tabRight->seek<engine::Picture>("imgLabel")
        ->loadTexture(right ? "figure.weapon.subTab1_2.png" : "figure.weapon.subTab1_1.png");
    tabLeft->seek<engine::Picture>("imgLabel")
        ->loadTexture(right ? "figure.weapon.subTab2_1.png" : "figure.weapon.subTab2_2.png");
    redraw();
    drawBadges();
    mSvAtt->jumpToTop();
}

void WeaponSpiritView::redraw() {
    drawHoles();
    drawAttList();
}

// Holes count from 1 and the array from 0: hole 1 keeps its effect in slot 0.
void WeaponSpiritView::disposeHoleEffect(int pos) { UIEffectManager::disposeIfLive(mHoleEffects[size_t(pos - 1)]); }

void WeaponSpiritView::disposeHoleEffects() {
    for (int n = 1; n <= FigureConst::SPIRIT_POS_COUNT; ++n) {
        disposeHoleEffect(n);
    }
}

// Each hole ends in one of three states: locked under a cover with the level it needs, open and
// empty with the add picture, or filled with the effect of its stone. Each pass sets the
// visibility of both pictures, so no state lingers from the other hand.
void WeaponSpiritView::drawHoles() {
    const int64_t r = rebirth();
    const GrowWeaponManager& m = model();
    for (int n = 1; n <= FigureConst::SPIRIT_POS_COUNT; ++n) {
        auto hole = getWidget("conPos_" + std::to_string(n));
        auto cover = hole->seekByName("conNotOpen");
        auto add = hole->seekByName("imgAdd");
        const int64_t open = openLevel(n);
        const std::optional<int64_t> stone = m.getSpiritByPos(n);
        // Done before the locked case leaves the loop; otherwise a hole that is now locked would
        // keep the effect of the hand shown before.
        disposeHoleEffect(n);
        if (r < open) {
            cover->setVisible(true);
            cover->seek<engine::Label>("labOpen")->setText(LanguageUtil::getLanguage(kOpenAtText, open));
            add->setVisible(false);
            continue;
        }
        cover->setVisible(false);
        add->setVisible(!stone);
        // Stays null for an empty hole as well as for a stone without a record, so the one test
        // below covers both.
        const SpiritBaseVo* record = stone ? m.getSpiritBaseVoByTid(*stone) : nullptr;
        if (record && record->getEffect() > 0) {
            auto& effect = mHoleEffects[size_t(n - 1)];
            effect = app().modules().get<UIEffectManager>().play(record->getEffect(), hole);
            if (effect) {
                // Centres the effect on the hole: a hole 80 wide and 60 high puts it at 40, 30.
                effect->setPosition(hole->getSize().width / 2, hole->getSize().height / 2);
            }
        }
    }
    getWidget<engine::Label>("labFight")->setText(ExtendString::convertFightNumber(double(m.getSpiritFight())));
}

// Moves what is on show into the pools. Rows are detached from their entries first, or a pooled
// entry would come back with the attributes of its last stone. The vectors are cleared afterwards
// because the moves leave only null pointers in them.
void WeaponSpiritView::releaseEntries() {
    for (auto& row : mAttRows) {
        row->removeFromParent();
        row->setVisible(false);
        mAttRowPool.push_back(std::move(row));
    }
    mAttRows.clear();
    for (auto& entry : mEntries) {
        entry->removeFromParent();
        entry->setVisible(false);
        mEntryPool.push_back(std::move(entry));
    }
    mEntries.clear();
}

// Returns an entry that is already visible, in the scroll view and noted in mEntries for the next
// release. The pattern is hidden and pooled entries were hidden too, so visibility is set in both
// cases.
std::shared_ptr<engine::Widget> WeaponSpiritView::takeEntry() {
    std::shared_ptr<engine::Widget> entry;
    if (mEntryPool.empty()) {
        entry = mSpiritTemp->clone();
    } else {
        entry = std::move(mEntryPool.back());
        mEntryPool.pop_back();
    }
    entry->setVisible(true);
    mSvAtt->addChild(entry);
    mEntries.push_back(entry);
    return entry;
}

// Unlike takeEntry, this leaves the row without a parent; the caller adds it to the entry it
// belongs to.
std::shared_ptr<engine::Widget> WeaponSpiritView::takeAttRow() {
    std::shared_ptr<engine::Widget> row;
    if (mAttRowPool.empty()) {
        row = mAttTemp->clone();
    } else {
        row = std::move(mAttRowPool.back());
        mAttRowPool.pop_back();
    }
    row->setVisible(true);
    mAttRows.push_back(row);
    return row;
}

// Every entry sets its own background, so a pooled one never keeps another hole's look.
void WeaponSpiritView::drawAttList() {
    releaseEntries();
    const int64_t r = rebirth();
    const GrowWeaponManager& m = model();
    PropsManager& props = app().modules().get<PropsManager>();
    // Running offset of the next entry. If hole 1 is empty and hole 2 holds a stone with two
    // attributes, entry 2 sits at kShortEntry and entry 3 at kShortEntry + kStoneEntry + 2 *
    // kRowHeight.
    double y = 0;
    for (int n = 1; n <= FigureConst::SPIRIT_POS_COUNT; ++n) {
        auto entry = takeEntry();
        entry->setPosition(0, y);
        auto name = entry->seek<engine::Label>("labName");
        auto icon = entry->seek<engine::Picture>("imgIcon");
        auto bg = entry->seek<engine::Picture>("imgBg");
        const int64_t open = openLevel(n);
        const std::optional<int64_t> stone = m.getSpiritByPos(n);
        if (r < open) {
            name->setText(LanguageUtil::getLanguage(kOpenAtText, open));
            Color::setLabelColor(*name, kGrey);
            bg->loadTexture(kLockBg);
            icon->setVisible(false);
            y += kShortEntry;
            continue;
        }
        if (!stone) {
            name->setText(LanguageUtil::getLanguage(kNotInsertedText));
            Color::setLabelColor(*name, kGrey);
            bg->loadTexture(kEmptyBg);
            icon->setVisible(false);
            y += kShortEntry;
            continue;
        }
        const PropsBaseVo* item = props.getPropsBaseVoByTid(*stone);
        // A stone without an item record keeps its entry, with a blank name.
        name->setText(item ? std::string(item->getName()) : std::string());
        Color::setLabelColor(*name, kGold);
        bg->loadTexture(mEntryBg);
        icon->setVisible(true);
        icon->loadTexture(URLManager::getRightWeaponSpiritIconURL(std::to_string(*stone)));
        const SpiritBaseVo* record = m.getSpiritBaseVoByTid(*stone);
        // Without a record there are no attribute rows, and the entry takes just kStoneEntry of
        // height.
        const std::vector<KeyValueVo> atts = record ? record->getAllAttList() : std::vector<KeyValueVo>{};
        for (size_t k = 0; k < atts.size(); ++k) {
            auto row = takeAttRow();
            entry->addChild(row);
            // Positions are relative to the entry: the first row starts at kShortEntry, each
            // further one kRowGap after the last.
            row->setPosition(mAttTemp->getPositionX(), kShortEntry + double(k) * kRowGap);
            row->seek<engine::Label>("labName")->setText(AttConst::getAttStr(atts[k].getKey()));
            row->seek<engine::Label>("labValue")
                ->setText(AttConst::autoConvertAttValueStr(atts[k].getKey(), double(atts[k].getValue())));
        }
        y += kStoneEntry + kRowHeight * double(atts.size());
    }
    // By now y is the sum of all entry heights, which makes it the length to scroll over.
    mSvAtt->setInnerContainerSize({mSvAtt->getSize().width, y});
}

// Hole badges belong to the shown hand, while each tab asks its own hand's model, so the tab of
// the other hand can call for attention too. The set holds hole numbers counted from 1. Every
// badge is either shown or hidden, so none is left over after a switch.
void WeaponSpiritView::drawBadges() {
    const std::set<int>& stones = model().getCanUseSpiritDic();
    for (int n = 1; n <= FigureConst::SPIRIT_POS_COUNT; ++n) {
        auto hole = getWidget("conPos_" + std::to_string(n));
        if (stones.count(n)) {
            ThingTipIcon::show(hole, hole->getSize().width, 0);
        } else {
            ThingTipIcon::hide(hole);
        }
    }
    const std::pair<const char*, const GrowWeaponManager*> tabs[] = {{"btnTabRight", &service<GrowRightWeaponManager>()},
                                                                     {"btnTabLeft", &service<GrowLeftWeaponManager>()}};
    for (const auto& [name, hand] : tabs) {
        auto tab = getWidget(name);
        if (hand->getCanUseSpiritDic().empty()) {
            ThingTipIcon::hide(tab);
        } else {
            ThingTipIcon::show(tab, tab->getSize().width, 0);
        }
    }
}

// Marks the tapped hole and then branches. A locked hole gives a message; an empty one opens the
// bag panel if the bag has a fitting stone and the access tip if not; a filled one opens the menu
// to replace or remove.
void WeaponSpiritView::onHoleTap(int pos) {
    for (int n = 1; n <= FigureConst::SPIRIT_POS_COUNT; ++n) {
        getWidget("conPos_" + std::to_string(n))->seekByName("imgSelect")->setVisible(n == pos);
    }
    auto hole = getWidget("conPos_" + std::to_string(pos));
    const int64_t open = openLevel(pos);
    if (rebirth() < open) {
        // Takes back the mark the loop has just set, so after a tap on a locked hole none is
        // marked. mSelectPos keeps its former value.
        hole->seekByName("imgSelect")->setVisible(false);
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kOpenAtText, open));
        return;
    }
    // Stored before the branches because onReplace and onRemove later act on this hole without
    // being told which.
    mSelectPos = pos;
    if (!model().getSpiritByPos(pos)) {
        if (!bagListFor(pos).empty()) {
            openBagPanel(pos);
        } else {
            // Each hole has its own access entry: hole 3 asks for kAccessBase + 3.
            TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{kAccessBase + pos});
        }
        return;
    }
    // Next to the hole, over a mask that hides it at a tap outside.
    mConOper->setPosition(hole->getPositionX() + hole->getSize().width, hole->getPositionY());
    mConOper->setVisible(true);
    showFullScreenMaskView(mConOper);
}

void WeaponSpiritView::hideOperMenu() {
    hideFullScreenMaskView(mConOper);
    mConOper->setVisible(false);
}

void WeaponSpiritView::openBagPanel(int pos) {
    // Starts without the click mask; onBagCellTap turns it on once a stack is picked.
    mConBag->seekByName("clickMask")->setVisible(false);
    mSelectIndex = 1;
    // Must be set before rebuildBag, which lists the stones for this hole.
    mSelectPos = pos;
    mConBag->setVisible(true);
    rebuildBag();
}

void WeaponSpiritView::hideBagPanel() {
    hideFullScreenMaskView(mConBag);
    mConBag->setVisible(false);
}

// The selection stays within the list: a bag change may have shortened it.
void WeaponSpiritView::rebuildBag() {
    // Replaced before the grid reloads, because cells that enter are filled from this list.
    mBagList = bagListFor(mSelectPos);
    // A selection of 5 in a list cut to 3 becomes 3. The empty list is handled apart, since
    // clamping between 1 and 0 has no defined result.
    mSelectIndex = mBagList.empty() ? 1 : std::clamp<size_t>(mSelectIndex, 1, mBagList.size());
    mGvBag->setItemCount(mBagList.size());
    mGvBag->reloadData();
    mConBag->seekByName("conNoMaterial")->setVisible(mBagList.empty());
    // The button has two uses, and onSubmit tells them apart by the same test: an empty list leads
    // to the shop, any other inserts the selected stack.
    mConBag->seekByName("btnSubmit")
        ->seek<engine::Label>("labText")
        ->setText(mBagList.empty() ? LanguageUtil::getLanguage(kGoShopText) : std::string(kInsertText));
}

// Touches only the cells in view; the others get their mark in onBagCellEnter. Cell 0 is selection
// 1, hence the added 1.
void WeaponSpiritView::markCells() {
    for (size_t i : mGvBag->getVisibleIndices()) {
        if (auto cell = mGvBag->getCell(i)) {
            cell->seekByName("imgSelect")->setVisible(i + 1 == mSelectIndex);
        }
    }
}

void WeaponSpiritView::onBagCellEnter(const engine::WidgetEvent& e) {
    // The index has to lie within the current list, otherwise there is no stack to fill the cell
    // with.
    if (!e.item || e.index < 0 || size_t(e.index) >= mBagList.size()) {
        return;
    }
    const auto& cell = e.item;
    // A cell may serve another stack later, so its position is kept on the cell and read at the
    // time of the tap.
    cell->setParam("index", int64_t(e.index));
    PropsGrid& grid = PropsGrid::getItem(cell->seekByName("conItem"));
    grid.setScale(kCellScale);
    // Taps are handled by the cell as a whole, through onBagCellTap.
    grid.setTouchEnabled(false);
    grid.setDataByPropsVo(mBagList[size_t(e.index)], TipsConst::PropsTipsSource::JustLook);
    cell->seekByName("imgSelect")->setVisible(size_t(e.index) + 1 == mSelectIndex);
    // A cell can enter many times but must be connected once, or a single tap would run the
    // handler several times. An expired pointer locks to null and so matches no live cell.
    const bool known = std::any_of(mCellClicks.begin(), mCellClicks.end(),
                                   [&](const auto& entry) { return entry.first.lock() == cell; });
    if (!known) {
        // Held weakly by both the list and the handler, so that neither keeps the cell alive.
        std::weak_ptr<engine::Widget> weak = cell;
        mCellClicks.emplace_back(weak,
                                 cell->connect(engine::WidgetEvents::Clicked, [this, weak](const engine::WidgetEvent&) {
                                     if (auto held = weak.lock()) {
                                         onBagCellTap(size_t(held->getParamInt("index")) + 1);
                                     }
                                 }));
    }
}

// Hands the item grid back when its cell scrolls out, if it has one; onBagCellEnter fetches one
// again.
void WeaponSpiritView::onBagCellLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    if (PropsGrid* grid = PropsGrid::findItem(*e.item->seekByName("conItem"))) {
        grid->cache();
    }
}

// The item cells go back to the pool; the next rebuild takes them again.
void WeaponSpiritView::releaseCells() {
    for (size_t i : mGvBag->getVisibleIndices()) {
        // The cell, its container and the grid may each be missing, and each is checked before the
        // next is used.
        auto cell = mGvBag->getCell(i);
        auto con = cell ? cell->seekByName("conItem") : nullptr;
        if (PropsGrid* grid = con ? PropsGrid::findItem(*con) : nullptr) {
            grid->cache();
        }
    }
}

// Selects the stack, moves the mark and shows its tip. Nothing is sent yet: the insertion waits
// for onSubmit, which reads mSelectIndex. The index counts from 1, so 0 is refused along with
// anything past the end.
void WeaponSpiritView::onBagCellTap(size_t index) {
    if (index < 1 || index > mBagList.size()) {
        return;
    }
    mSelectIndex = index;
    markCells();
    mConBag->seekByName("clickMask")->setVisible(true);
    showFullScreenMaskView(mConBag);
    const std::shared_ptr<const PropsVo>& item = mBagList[index - 1];
    const std::string_view type = PropsConst::getPropsTipsTypeByVo(*item);
    auto anchor = mConBag->seekByName("tipAnchor");
    // Equipment and other items need different data types for their tips, though both are filled
    // alike: for viewing only and without an access button.
    if (type == TipsConst::TipsType::NormalEquips) {
        TipsConst::NormalEquipsData data;
        data.item = item;
        data.tipsSource = TipsConst::PropsTipsSource::JustLook;
        data.isShowAccessBtn = false;
        TipsHelper::showTips(type, anchor, data);
    } else {
        TipsConst::NormalPropsData data;
        data.item = item;
        data.tipsSource = TipsConst::PropsTipsSource::JustLook;
        data.isShowAccessBtn = false;
        TipsHelper::showTips(type, anchor, data);
    }
}

void WeaponSpiritView::onSubmit() {
    if (mBagList.empty()) {
        app().modules().get<OpenLinkUtil>().open(F::Shop);
        hideBagPanel();
        return;
    }
    // rebuildBag keeps mSelectIndex between 1 and the list size, so with a list that is not empty
    // this access is in range.
    const int64_t tid = mBagList[mSelectIndex - 1]->getTid();
    // The last argument tells the requests apart: 1 puts in the stone given by tid, 2, as sent by
    // onRemove, takes the stone out.
    model().reqUseSpirit(mSelectPos, tid, 1);
    hideBagPanel();
    // Plays along with the request and does not wait for the model's update.
    app().game().audio().playEffect(URLManager::getAudioURL(std::string_view("ui_sb_xiangqian")), 1, 1);
    TipsHelper::hideTips(TipsConst::TipsType::NormalProps);
}

// Closes the menu and its mask before the panel opens. No removal is sent first: the new stone
// goes out through onSubmit as the same request that fills an empty hole.
void WeaponSpiritView::onReplace() {
    hideOperMenu();
    openBagPanel(mSelectPos);
}

// Sends 0 in place of a tid, as the hole alone says what to take out. The picture changes only
// once the model reports back.
void WeaponSpiritView::onRemove() {
    hideOperMenu();
    model().reqUseSpirit(mSelectPos, 0, 2);
}

// Runs for a hidden panel too, which keeps the list and the selection in step with the bag.
void WeaponSpiritView::onBagUpdate() { rebuildBag(); }

// Whichever hand's model spoke, the shown hand is drawn.
void WeaponSpiritView::onSpiritUpdate() { redraw(); }

// Badges depend on the models alone, so holes and attributes need no redraw here.
void WeaponSpiritView::onRedPointUpdate() { drawBadges(); }
