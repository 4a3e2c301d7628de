/*
 * Shows the treasure boss levels as a scrolling list and, for the selected one, two halves with a
 * boss each: counter, call buttons, gift box and drops, over a 3D stage. active picks the level
 * and buildLevelList makes the rows; a click goes through onClickLevel. Both paths call
 * updateView, which splits the level's records into mLeftData and mRightData and has renderHalf
 * paint each side. Click handlers work from those records and from values renderHalf left as
 * widget parameters, and send requests as manager events. mSelectIndex counts from 1, unlike the
 * positions in mItems and mLevelList.
 */
#include "game/singleBoss/view/TreasureBossView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/uiAnimation/IconShakeHelper.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/singleBoss/view/View3DTreasureBossModelComponent.h"
#include "game/synthesis/model/SynthesisManager.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using TreasureBossE = TreasureBossManager::LocalEvent;

constexpr int64_t kTreasureBossViewHelpText = 25001;
constexpr int64_t kTreasureBossViewCallText = 25016;
constexpr int64_t kTreasureBossViewCountText = 25005;
constexpr int64_t kZsTooLowText = 25003;
constexpr int64_t kTreasureBossViewLockedText = 25013;
constexpr int64_t kTreasureBossViewRebirthText = 60010;
// The flag behind the badge text that updateRedPoints puts on the highest floor the role can fight
// on; onClickLevel and deactive clear it once that floor has been selected.
constexpr int kNewKey = NewOpenTipManager::NewKey::NewTreasureBoss;
constexpr const char* kScene = "treasurehunt_empty";

int roleZs() { return int(app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel()); }
int64_t roleLevel() { return app().modules().get<RoleManager>().getRoleBaseVo().getLevel(); }
int64_t bagCount(int64_t tid) { return app().modules().get<BagManager>().getPropsNumByTid(tid); }

// Builds a fresh item with base data only, or null when the tid has no record; renderHalf tests
// for null before it uses the name or the icon.
std::shared_ptr<PropsVo> treasureBossViewItemOf(int64_t tid) {
    const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
    if (base == nullptr) {
        return nullptr;
    }
    auto item = std::make_shared<PropsVo>();
    item->setBaseData(*base);
    return item;
}

} // namespace

// Gives the offset to scroll to for a row, or nothing to leave the list where it is. MaxHeight
// counts as the visible height, so a row ending beyond it needs an offset of at least bottom -
// MaxHeight; half a row is added so that it does not sit on the edge. A row that ends within
// MaxHeight is reached by going back to half a row above its top. For a first row of height 80
// that is 0 - 40 = -40, which scrollToSelect raises to 0.
std::optional<double> TreasureBossView::scrollTarget(double top, double height, double offset) {
    const double bottom = top + height;
    if (bottom > MaxHeight) {
        if (bottom - MaxHeight > offset) {
            return bottom - MaxHeight + height / 2;
        }
        return std::nullopt;
    }
    if (top <= offset) {
        return top - height / 2;
    }
    return std::nullopt;
}

// The count the second call button offers: 7 items give 7, and 25 give 10. With 0 or 1 it also
// offers 10, and onCall then finds the bag short and opens the item's tips.
int TreasureBossView::tenCallCount(int64_t n) {
    if (n >= 10 || n <= 1) {
        return 10;
    }
    return int(n);
}

std::string TreasureBossView::levelText(int zsLevel) {
    // The numerals reach 20; beyond them the level reads in digits.
    std::optional<std::string> numeral =
        zsLevel >= 0 && zsLevel <= 20 ? ExtendMath::toChineseNumber(double(zsLevel)) : std::nullopt;
    return numeral.value_or(std::to_string(zsLevel)) + " " + LanguageUtil::getLanguage(kTreasureBossViewRebirthText);
}

TreasureBossView::~TreasureBossView() = default;

void TreasureBossView::configUI() {
    View::configUI();
    mTemplate = getWidget("levelItem");
    mTemplate->setVisible(false);
    mTemplate->setParam("scale_disabled", int64_t(1));
    mLevelScroll = getWidget<engine::ScrollView>("levelList");
    mLevelList = service<TreasureBossManager>().getBossLevelList();
    mNormalArea = getWidget("normalAwardArea");
    mAdvanceArea = getWidget("advanceAwardArea");
    for (bool normal : {true, false}) {
        const auto& half = getHalf(normal);
        half->seekByName("itemArea")->seekByName("imgIcon")->setParam("scale_disabled", int64_t(1));
        half->seekByName("imgBox")->setParam("scale_disabled", int64_t(1));
        half->seek<engine::Button>("btnCall")->setTitleText(LanguageUtil::getLanguage(kTreasureBossViewCallText, 1));
        auto grid = half->seek<engine::GridView>("gvDrop");
        auto cell = half->seekByName("dropTemplate");
        cell->setVisible(true);
        grid->setItemModel(cell);
        // Slot 0 belongs to the normal half and slot 1 to the advanced one, here and in mShakers;
        // bindAllEvents and renderHalf rely on the same order.
        mDropGrids[normal ? 0 : 1] = grid;
    }
    // The stage stands in the hub's model area; a page opened alone keeps it in its own tree.
    auto* hub = dynamic_cast<BaseFullScreenViewT*>(getParent());
    mModelArea = hub && hub->getModelArea() ? hub->getModelArea() : getUI();
    StageParams params;
    params.parent = mModelArea;
    params.scene = URLManager::getMapResURL(kScene);
    params.showRP = false;
    mStage = framework::make<View3DTreasureBossModelComponent>(app(), std::move(params));
}

void TreasureBossView::dtor() {
    // The stage goes here, so the page leaves it first.
    if (isActived()) {
        deactive();
    }
    releaseDrops();
    mShakers = {};
    mStage.reset();
    View::dtor();
}

void TreasureBossView::bindAllEvents() {
    View::bindAllEvents();
    // One set of handlers serves both halves, with the captured flag telling them apart. The grids
    // come from configUI, which therefore has to run first.
    for (bool normal : {true, false}) {
        const auto& half = getHalf(normal);
        bindEvent(half->seekByName("btnCall"), engine::WidgetEvents::Clicked,
                  [this, normal](const engine::WidgetEvent&) { onCall(normal, false); });
        bindEvent(half->seekByName("btnTenCall"), engine::WidgetEvents::Clicked,
                  [this, normal](const engine::WidgetEvent&) { onCall(normal, true); });
        bindEvent(half->seekByName("imgBox"), engine::WidgetEvents::Clicked,
                  [this, normal](const engine::WidgetEvent&) { onClickBox(normal); });
        bindEvent(half->seekByName("itemArea")->seekByName("imgIcon"), engine::WidgetEvents::Clicked,
                  [this, normal](const engine::WidgetEvent&) { onClickItemIcon(normal); });
        bindEvent(half->seekByName("btnAdd"), engine::WidgetEvents::Clicked,
                  [this, normal](const engine::WidgetEvent&) { onClickAdd(normal); });
        bindEvent(half->seekByName("btnDrop"), engine::WidgetEvents::Clicked,
                  [this, normal](const engine::WidgetEvent&) { onClickDrop(normal); });
        bindEvent(mDropGrids[normal ? 0 : 1], engine::WidgetEvents::ItemEnter,
                  [this, normal](const engine::WidgetEvent& e) { onDropEnter(normal, e); });
        bindEvent(mDropGrids[normal ? 0 : 1], engine::WidgetEvents::ItemLeave,
                  [this](const engine::WidgetEvent& e) { onDropLeave(e); });
    }
    // Touches are passed to the stage only from the hub's model area; when the page's own root
    // serves as that area, nothing is bound to it here.
    if (mModelArea != getUI()) {
        bindEvent<&TreasureBossView::onModelAreaClick>(mModelArea, engine::WidgetEvents::Clicked);
    }
}

void TreasureBossView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    TreasureBossManager& m = service<TreasureBossManager>();
    // An empty list means the first run, so the handlers are added; afterwards they are only
    // stopped and started. Adding them on each run would call onPanelUpdate several times for one
    // event.
    if (mModelListeners.empty()) {
        mModelListeners.addEvent<&TreasureBossView::onPanelUpdate>(m, TreasureBossE::PanenInfoUpdate, this);
        mModelListeners.addEvent<&TreasureBossView::onPanelUpdate>(m, TreasureBossE::RedPointUpdate, this);
        mModelListeners.addEvent<&TreasureBossView::onFloorUpdate>(m, TreasureBossE::BOSS_FLOOR_UPDATE, this);
    } else {
        mModelListeners.startAll(m);
    }
    SynthesisManager& synthesis = app().modules().get<SynthesisManager>();
    if (mSynthesisListeners.empty()) {
        mSynthesisListeners.addEvent<&TreasureBossView::onSynthesisChange>(
            synthesis, SynthesisManager::LocalEvent::PROPS_THING_TIP_CHANGE, this);
    } else {
        mSynthesisListeners.startAll(synthesis);
    }
}

void TreasureBossView::removeAllGlobalEventHandler() {
    mModelListeners.stopAll();
    mSynthesisListeners.stopAll();
    View::removeAllGlobalEventHandler();
}

void TreasureBossView::active(const ViewArgs& args) {
    View::active(args);
    BossManager& boss = app().modules().get<BossManager>();
    boss.dispatchEvent(BossManager::LocalEvent::BOSS_CHANGE_BG);
    app().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::TreasureBoss, false);
    boss.dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
    // The selection is made and handed to the manager before the list is built, since the rows'
    // colours, the scroll position and both halves are worked out from it.
    mSelectIndex = service<TreasureBossManager>().getDefaultSelectIndex();
    service<TreasureBossManager>().setSelectIndex(mSelectIndex);
    mStage->active();
    buildLevelList();
}

bool TreasureBossView::deactive() {
    for (const auto& item : mItems) {
        item->removeFromParent();
        mSpareItems.push_back(item);
    }
    mItems.clear();
    mStage->deactive();
    TreasureBossManager& m = service<TreasureBossManager>();
    // The flag goes when the page is left with the highest floor the role can fight on selected;
    // with another floor selected it stays as it is.
    if (m.getSelectIndex() == m.getMaxFloorCanFight() && app().modules().get<NewOpenTipManager>().getFlagValue(kNewKey)) {
        app().modules().get<NewOpenTipManager>().setFlagValue(kNewKey, false);
    }
    for (auto& shaker : mShakers) {
        if (shaker) {
            shaker->stop();
        }
    }
    releaseDrops();
    return View::deactive();
}

void TreasureBossView::releaseDrops() {
    for (const auto& grid : mDropGrids) {
        AwardCells::releaseAll(grid.get());
    }
}

// Also works with rows still in place: they become spares first, so a rebuild uses them again and
// clones only what is lacking. With 5 rows, no other spares and 7 levels, 5 are reused and 2
// cloned.
void TreasureBossView::buildLevelList() {
    for (const auto& item : mItems) {
        item->removeFromParent();
        mSpareItems.push_back(item);
    }
    mItems.clear();
    const double height = mTemplate->getSize().height;
    for (size_t i = 0; i < mLevelList.size(); ++i) {
        std::shared_ptr<engine::Widget> item;
        if (!mSpareItems.empty()) {
            // Oldest spare first.
            item = mSpareItems.front();
            mSpareItems.erase(mSpareItems.begin());
        } else {
            item = mTemplate->clone();
            // Bound only for a new clone, as a spare row relies on the binding from its first use
            // and a second one would handle each click twice. The weak pointer keeps the row from
            // owning itself through its own handler. The index is read at click time, because a
            // spare may come back in another place.
            bindEvent(item, engine::WidgetEvents::Clicked,
                      [this, weak = std::weak_ptr<engine::Widget>(item)](const engine::WidgetEvent&) {
                          if (auto it = weak.lock()) {
                              onClickLevel(it);
                          }
                      });
        }
        const int level = mLevelList[i];
        const auto& records = service<TreasureBossManager>().getBossListByLevel(level);
        item->setVisible(true);
        // The row carries its own data: the level for the red state, an index from 1 for the
        // selection, and zsLv for the lock. A level without records gets 0 there, which leaves the
        // row open for a role at 0 or more.
        item->setParam("level", int64_t(level));
        item->setParam("index", int64_t(i + 1));
        item->setParam("zsLv", int64_t(records.empty() ? 0 : records.front()->getZsLevel()));
        item->setParam("audio_name", std::string(kClickSound));
        item->setPosition(0, double(i) * height);
        mLevelScroll->addChild(item);
        mItems.push_back(item);
        renderItem(item);
    }
    mLevelScroll->setInnerContainerSize({mLevelScroll->getSize().width, double(mLevelList.size()) * height});
    updateLockStates();
    scrollToSelect(false);
    updateRedPoints();
    updateView();
}

// Paints one row against mSelectIndex, so a change of selection must store the new index first and
// then render both the old and the new row.
void TreasureBossView::renderItem(const std::shared_ptr<engine::Widget>& item) {
    const bool selected = item->getParamInt("index") == mSelectIndex;
    const std::string text = levelText(int(item->getParamInt("zsLv")));
    auto name = item->seek<engine::Label>("labName");
    name->setText(text);
    name->setTextColor(Color::convertToColor(selected ? kSelectColor : kNormalColor));
    item->seekByName("lockArea")->seek<engine::Label>("labLock")->setText(text);
    item->seekByName("imgSelect")->setVisible(selected);
    item->seekByName("imgLine")->setVisible(!selected);
}

void TreasureBossView::updateLockStates() {
    const int zs = roleZs();
    for (const auto& item : mItems) {
        // Locked means that the row asks for a higher level than the role has: 5 is locked at 4
        // and open at 5. The result is also stored on the row, where onClickLevel reads it.
        const bool locked = item->getParamInt("zsLv") > zs;
        item->setParam("isLock", int64_t(locked ? 1 : 0));
        item->seekByName("labName")->setVisible(!locked);
        item->seekByName("lockArea")->setVisible(locked);
    }
}

void TreasureBossView::updateRedPoints() {
    TreasureBossManager& m = service<TreasureBossManager>();
    const std::string marker = app().modules().get<NewOpenTipManager>().getNewStr(kNewKey);
    for (const auto& item : mItems) {
        if (m.getRedState(int(item->getParamInt("level")))) {
            // Only the row at getMaxFloorCanFight gets the marker text in its badge; the others
            // with a red state get the default one.
            const bool atMax = item->getParamInt("index") == m.getMaxFloorCanFight();
            ThingTipIcon::show(item, item->getSize().width - 10, 10, atMax ? BadgeValue(marker) : BadgeValue());
        } else {
            ThingTipIcon::hide(item);
        }
    }
}

void TreasureBossView::scrollToSelect(bool animated) {
    if (mSelectIndex < 1 || size_t(mSelectIndex) > mItems.size()) {
        return;
    }
    const auto& item = mItems[size_t(mSelectIndex - 1)];
    const std::optional<double> to =
        scrollTarget(item->getPosition().y, item->getSize().height, mLevelScroll->getScrollOffset().y);
    if (to) {
        mLevelScroll->scrollTo({mLevelScroll->getScrollOffset().x, std::max(*to, 0.0)}, animated);
    }
}

// The click sound comes from the item's "audio_name" with the tap itself.
void TreasureBossView::onClickLevel(const std::shared_ptr<engine::Widget>& item) {
    const int index = int(item->getParamInt("index"));
    if (index == mSelectIndex) {
        return;
    }
    // A locked row answers with the level it asks for and changes nothing, as the test comes
    // before the selection is touched.
    if (item->getParamInt("isLock") != 0) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kTreasureBossViewLockedText, item->getParamInt("zsLv")));
        return;
    }
    TreasureBossManager& m = service<TreasureBossManager>();
    NewOpenTipManager& tips = app().modules().get<NewOpenTipManager>();
    if (index == m.getMaxFloorCanFight() && tips.getFlagValue(kNewKey)) {
        tips.setFlagValue(kNewKey, false);
    }
    const int old = mSelectIndex;
    // mSelectIndex changes before either row is painted because renderItem compares against it.
    // The old index is checked before use, since it may not name a row.
    mSelectIndex = index;
    m.setSelectIndex(index);
    if (old >= 1 && size_t(old) <= mItems.size()) {
        renderItem(mItems[size_t(old - 1)]);
    }
    renderItem(item);
    updateRedPoints();
    updateView();
    scrollToSelect(true);
}

void TreasureBossView::updateView() {
    mLeftData = nullptr;
    mRightData = nullptr;
    if (mSelectIndex >= 1 && size_t(mSelectIndex) <= mLevelList.size()) {
        // One record goes to the half of its type; two of one type take both halves in order.
        for (const TreasureBossBaseVo* vo : service<TreasureBossManager>().getBossListByLevel(mLevelList[size_t(mSelectIndex - 1)])) {
            // Of two normal records the first takes the left half and the second the right, so the
            // side alone does not tell the type of its boss. A record that finds both halves taken
            // is not shown.
            const bool normal = vo->getType() == Normal;
            const TreasureBossBaseVo*& own = normal ? mLeftData : mRightData;
            const TreasureBossBaseVo*& other = normal ? mRightData : mLeftData;
            if (own == nullptr) {
                own = vo;
            } else if (other == nullptr) {
                other = vo;
            }
        }
    }
    mStage->updateMonsetList({{1, mLeftData ? mLeftData->getBossVo() : nullptr},
                              {2, mRightData ? mRightData->getBossVo() : nullptr}});
    renderHalf(true, mLeftData);
    renderHalf(false, mRightData);
}

void TreasureBossView::renderHalf(bool normal, const TreasureBossBaseVo* data) {
    const auto& half = getHalf(normal);
    half->setVisible(data != nullptr);
    auto& shaker = mShakers[normal ? 0 : 1];
    if (!shaker) {
        shaker = std::make_unique<IconShakeHelper>();
    }
    // Stopped before the early return, so that a half without a boss, or one whose gift is not
    // ready, has no box left shaking from the previous render.
    shaker->stop();
    if (data == nullptr) {
        return;
    }
    const int64_t c = service<TreasureBossManager>().getBossConter(data->getBossTid());
    half->seek<engine::Label>("labCount")->setText(LanguageUtil::getLanguage(kTreasureBossViewCountText, c));
    auto bar = half->seek<engine::ProgressBar>("pbBar");
    bar->setMaxValue(double(TreasureBossManager::GET_COUNT));
    bar->setValue(double(std::min(c, TreasureBossManager::GET_COUNT)));

    const int64_t n = bagCount(data->getItemTid());
    auto btnCall = half->seek<engine::Button>("btnCall");
    auto btnTen = half->seek<engine::Button>("btnTenCall");
    // The badge needs an item in the bag and a role that meets both levels of the boss. The second
    // button asks for 10 items on top: with 7 it offers 7 calls but shows no badge.
    const bool red = n > 0 && data->getLevel() <= roleLevel() && data->getZsLevel() <= roleZs();
    if (red) {
        ThingTipIcon::show(btnCall, btnCall->getSize().width, 0);
    } else {
        ThingTipIcon::hide(btnCall);
    }
    if (red && n >= 10) {
        ThingTipIcon::show(btnTen, btnTen->getSize().width, 0);
    } else {
        ThingTipIcon::hide(btnTen);
    }
    const int t = tenCallCount(n);
    btnTen->setTitleText(LanguageUtil::getLanguage(kTreasureBossViewCallText, t));
    // onCall reads the number back from here, so it asks for as many calls as the title names.
    btnTen->setParam("count", int64_t(t));

    auto itemArea = half->seekByName("itemArea");
    itemArea->seek<engine::Label>("labItemCount")->setText(std::to_string(n));
    auto callItem = treasureBossViewItemOf(data->getItemTid());
    itemArea->seekByName("imgIcon")->setParamObject("propsVo", callItem);
    itemArea->seek<engine::Label>("labItemName")->setText(callItem ? std::string(callItem->getName()) : std::string());
    half->seekByName("btnAdd")->setParam("tid", data->getItemTid());
    auto compose = half->seekByName("btncompose");
    compose->setParam("tid", data->getItemTid());
    compose->setVisible(false);

    auto box = half->seekByName("imgBox");
    auto gift = treasureBossViewItemOf(data->getTenTimesAwardTid());
    box->setParamObject("propsVo", gift);
    if (gift) {
        box->seek<engine::Picture>("imgIcon")->loadTexture(URLManager::getPropsIconURL(gift->getIcon()));
    }
    auto boxIcon = box->seekByName("imgIcon");
    // canGet decides what a click on the box does: onClickBox claims the gift when it is 1 and
    // otherwise shows the gift's tips. The same condition starts the shaking and the badge.
    const bool canGet = c >= TreasureBossManager::GET_COUNT;
    box->setParam("canGet", int64_t(canGet ? 1 : 0));
    box->setParam("bossTid", data->getBossTid());
    if (canGet) {
        shaker->start(boxIcon);
        ThingTipIcon::show(box, box->getSize().width, 0);
    } else {
        ThingTipIcon::hide(box);
    }

    const auto& grid = mDropGrids[normal ? 0 : 1];
    // updateView has already stored the new records, which onDropEnter reads when cells enter; the
    // old cells go back before the reload.
    AwardCells::releaseAll(grid.get());
    grid->setItemCount(data->getShowDropList().size());
    grid->reloadData();
    grid->jumpToLeft();
}

void TreasureBossView::onDropEnter(bool normal, const engine::WidgetEvent& e) {
    const TreasureBossBaseVo* data = dataOf(normal);
    const auto& list = data ? data->getShowDropList() : TreasureBossBaseVo::PropsList{};
    // With no boss in the half the empty list makes the range test fail for any index, so the cell
    // is given back unfilled.
    if (!e.item || e.index < 0 || size_t(e.index) >= list.size()) {
        AwardCells::release(e.item);
        return;
    }
    const auto& item = list[size_t(e.index)];
    PropsGrid& cell = AwardCells::take(e.item, kDropScale);
    cell.setDataByPropsVo(item, std::nullopt);
    cell.setIsShowNumLabel(item->getCount() > 1);
    cell.setIsShowEffect(item->getColor() >= int64_t(PropsConst::ColorType::ORANGE));
}

void TreasureBossView::onDropLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }

void TreasureBossView::onCall(bool normal, bool ten) {
    const TreasureBossBaseVo* data = dataOf(normal);
    if (data == nullptr) {
        return;
    }
    const int times = ten ? int(getHalf(normal)->seekByName("btnTenCall")->getParamInt("count")) : 1;
    // The level is tested before the bag, so a role that is too low gets the message and not the
    // item's tips. The bag is counted again here, as it may hold less than when the button was
    // drawn; the tips then ask for the full number of calls.
    if (data->getZsLevel() > roleZs()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(
            kZsTooLowText, std::to_string(data->getZsLevel()) + LanguageUtil::getLanguage(kTreasureBossViewRebirthText)));
        return;
    }
    if (bagCount(data->getItemTid()) < times) {
        PropsConst::openPropsTipsAndAccess(data->getItemTid(), times, false);
        return;
    }
    service<TreasureBossManager>().dispatchEvent(TreasureBossE::ReqEnterFight, data->getBossTid(), times);
}

void TreasureBossView::onClickBox(bool normal) {
    const auto box = getHalf(normal)->seekByName("imgBox");
    const TreasureBossBaseVo* data = dataOf(normal);
    if (data == nullptr) {
        return;
    }
    if (box->getParamInt("canGet") != 0) {
        service<TreasureBossManager>().dispatchEvent(TreasureBossE::ReqGetTenAward, data->getBossTid());
        return;
    }
    TipsConst::NormalPropsData tip;
    tip.item = treasureBossViewItemOf(data->getTenTimesAwardTid());
    tip.tid = data->getTenTimesAwardTid();
    TipsHelper::showTips(TipsConst::TipsType::NormalProps, nullptr, tip);
}

void TreasureBossView::onClickItemIcon(bool normal) {
    const TreasureBossBaseVo* data = dataOf(normal);
    if (data == nullptr) {
        return;
    }
    TipsConst::NormalPropsData tip;
    tip.item = treasureBossViewItemOf(data->getItemTid());
    tip.tid = data->getItemTid();
    TipsHelper::showTips(TipsConst::TipsType::NormalProps, nullptr, tip);
}

// The half that was clicked picks the shop, whatever the type of its boss, and the call item's tid
// goes along; without a boss the tid is 0.
void TreasureBossView::onClickAdd(bool normal) {
    const TreasureBossBaseVo* data = dataOf(normal);
    TablePtr params = DynTable::make();
    params->set("tid", data ? data->getItemTid() : int64_t(0));
    app().modules().get<OpenLinkUtil>().open(
        normal ? ModuleOpenConst::FunctionId::DiamondShop : ModuleOpenConst::FunctionId::VoucherShop, DynValue(params));
}

void TreasureBossView::onClickDrop(bool normal) {
    OpenAllDropArgs args;
    // Both records go along, either of which may be null, so the event covers the whole level; the
    // half that was clicked only picks the tab.
    args.record = TreasurePair{mLeftData, mRightData};
    args.kind = BossConst::BossType::TREASUREBOSS;
    args.tab = normal ? BossConst::BossDropTabType::Normal : BossConst::BossDropTabType::Best;
    app().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW, args);
}

void TreasureBossView::onModelAreaClick(const engine::WidgetEvent& e) {
    // The touch is passed on only while the stage is active and its scene exists; each link is
    // tested, so a click without a scene behind it does nothing.
    if (mStage && mStage->isActived() && mStage->getScene() && mStage->getScene()->getScene()) {
        mStage->getScene()->getScene()->injectTouch(e.point, kTouchDepth, kTouchKind);
    }
}

void TreasureBossView::showQs(const std::shared_ptr<engine::Widget>& button) {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, button,
                         std::vector<std::string>{LanguageUtil::getLanguage(kTreasureBossViewHelpText)});
}
