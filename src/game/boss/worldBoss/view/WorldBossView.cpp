/*
 * Runs the world boss window: a list of floors, a curved column with the chosen floor's bosses,
 * and the chosen boss's drops, killer, tries and entry. configUI builds the rows and cells once,
 * and later refreshes refill them, so the lists of cells, labels and cell data share one index.
 * Choosing a floor picks its default boss, stores the tid in WorldBossManager and then refills the
 * column, which reads the choice back from there. Events from the manager drive later refreshes.
 * One timer serves the revive countdowns of the cells on show and is dropped whenever the column
 * is refilled.
 */
#include "game/boss/worldBoss/view/WorldBossView.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/ItemQuality.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/audio/AudioConst.h"
#include "game/bag/model/BagManager.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/view/BossDropSlots.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/boss/worldBoss/view/WorldBossLogView.h"
#include "game/camp/model/CampConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/BossLinkConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/PropsTipsView.h"

namespace {

// The ids from here to kAtMostText are language text ids, turned into words by lang() or
// LanguageUtil::getLanguage().
constexpr int64_t kHelpText = 10900;
constexpr int64_t kWorldBossViewLevelText = 2031;
constexpr int64_t kNoDropText = 10910;
constexpr int64_t kTimesText = 10912;
constexpr int64_t kFloorText = 10913;
constexpr int64_t kFloorLvText = 10914;
constexpr int64_t kReviveText = 10915;
constexpr int64_t kNoKillerText = 10916;
constexpr int64_t kRecommendText = 10927;
constexpr int64_t kRecommendYesText = 10930;
constexpr int64_t kRecommendNoText = 10926;
constexpr int64_t kFloorLockText = 10936;
constexpr int64_t kCanFightText = 70166;
constexpr int64_t kWatchText = 10809;
constexpr int64_t kAtLeastOneText = 60130;
constexpr int64_t kAtMostText = 60131;
// How far each floor row reaches up over the row before it.
constexpr double kBigOverlap = 12;
constexpr size_t kKillerChars = 4;
constexpr const char* kKillerColour = "#f0d493";
constexpr const char* kGreen = "#74fd54";
constexpr const char* kRed = "#ff3334";
constexpr const char* kWhite = "#fffcec";
// Where the select effect sits inside a cell's imgSelect.
constexpr engine::Vector2 kEffectPos{55, 52};
constexpr int kNewWorldBoss = NewOpenTipManager::NewKey::NewWorldBoss;

NewOpenTipManager& newOpen() { return app().modules().get<NewOpenTipManager>(); }
Message& message() { return app().modules().get<Message>(); }
int64_t roleLv() { return app().modules().get<RoleManager>().getRoleBaseVo().getLevel(); }
const MonsterBaseVo* worldBossViewMonsterOf(int64_t tid) { return app().modules().get<SceneManager>().getMonsterBaseDataByTid(tid); }
std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
std::string colourText(std::string_view text, std::string_view colour) { return HtmlUtil::color(text, colour); }

// A null parent gives null, so lookups can be nested, as with labText inside lockArea. Callers
// that use the result without a test depend on the template having that part.
template <class T = engine::Widget>
std::shared_ptr<T> worldBossViewPart(const std::shared_ptr<engine::Widget>& in, std::string_view name) {
    return in ? in->seek<T>(name) : nullptr;
}
void setLabelColour(const std::shared_ptr<engine::Widget>& in, std::string_view name, std::string_view colour) {
    if (auto label = worldBossViewPart<engine::Label>(in, name)) {
        Color::setLabelColor(*label, colour);
    }
}
// "第{0}层": the numeral covers 0 to 20; beyond it the placeholder stays.
std::string floorText(int floor) {
    const std::string pattern = lang(kFloorText);
    if (auto numeral = ExtendMath::toChineseNumber(double(floor))) {
        return LanguageUtil::getLanguage(kFloorText, *numeral);
    }
    return pattern;
}

} // namespace

// Decides whether the floor list must move to show a row, in content coordinates. A row ending
// below the first window's height moves the list until half a row is left under it: bottom 550,
// maxHeight 500, half 50 and offset 0 give 550 - 500 + 50 = 100. With offset 50 or more the row's
// end is already above the lower edge, and nothing is returned.
std::optional<double> WorldBossView::bigListScrollTarget(double top, double bottom, double half, double offset,
                                                         double maxHeight) {
    if (bottom > maxHeight) {
        if (bottom - maxHeight > offset) {
            return bottom - maxHeight + half;
        }
        return std::nullopt;
    }
    // A row starting at or above the current offset is brought back with half a row over it: top
    // 100, half 50, offset 120 give 50. The test for offset 0 keeps the first row from asking for
    // a negative position while the list rests at its top.
    if (top <= offset && offset != 0) {
        return top - half;
    }
    return std::nullopt;
}

// Works like bigListScrollTarget, but decides by maxHeight and aims by smallMaxHeight, and ignores
// moves of up to half a cell. With bottom 600, maxHeight 500, smallMaxHeight 450 and half 50, the
// target is 150: from offset 0 it exceeds the limit of 50 and is returned, from offset 100 the
// limit is 150 and the column stays.
std::optional<double> WorldBossView::smallListScrollTarget(double top, double bottom, double half, double height,
                                                           double offset, double maxHeight, double smallMaxHeight) {
    if (bottom > maxHeight) {
        const double target = std::ceil(bottom - smallMaxHeight);
        const double limit = std::ceil(offset + half);
        if (target > limit) {
            return target;
        }
        return std::nullopt;
    }
    // Going up, a whole cell is left above the chosen one, not half as in the floor list.
    if (top <= offset && offset != 0) {
        return top - height;
    }
    return std::nullopt;
}

// Sideways shift of a cell whose top is at y in a window of half height h. It is 0 in the middle
// and grows evenly to kBend at both edges: with h 200, y 100 and y 300 both give half of kBend,
// and y 0 gives kBend. Beyond the edges it keeps growing. A height of 0 or less gives 0, which
// avoids dividing by zero.
double WorldBossView::bendX(double y, double h) {
    if (h <= 0) {
        return 0;
    }
    const double x = y > h ? kBend * (y - h) / h : kBend - kBend * y / h;
    return std::round(x);
}

void WorldBossView::configUI() {
    View::configUI();
    getWidget<engine::CheckBox>("cbxWatch")->setSelected(false);
    if (auto text = getWidget<engine::Label>("noDropText")) {
        text->setText(lang(kNoDropText));
    }
    auto bigTemplate = getWidget("templateBigItem");
    auto smallTemplate = getWidget("templateSmallItem");
    bigTemplate->setVisible(false);
    smallTemplate->setVisible(false);
    mPropsPanel = getWidget("wtUsePropPanel");
    mPropsPanel->setVisible(false);

    auto bigArea = getWidget("svBigArea");
    double y = 0;
    // The rows are read once here, so the number and order of the floor items stay fixed for the
    // life of the view; updateBossList only changes how they look and whether they are locked.
    const auto& rows = service<WorldBossManager>().getShowBossList();
    for (const WorldBossFloorRow& row : rows) {
        auto item = bigTemplate->clone();
        item->setVisible(true);
        item->setParam("scale_disabled", int64_t(1));
        item->setParam("audio_name", std::string(AudioConst::UIAudioConst::Normal_XuanZhong));
        item->setParam("floor", int64_t(row.floor));
        item->setParam("minLv", row.minLv);
        item->setParam("maxLv", row.maxLv);
        const std::string floor = floorText(row.floor);
        worldBossViewPart<engine::Label>(item, "labFloor")->setText(floor);
        if (auto lock = worldBossViewPart<engine::Label>(worldBossViewPart(item, "lockArea"), "labText")) {
            lock->setText(floor);
        }
        worldBossViewPart<engine::Label>(item, "labLvl")
            ->setText(LanguageUtil::getLanguage(kFloorLvText, std::to_string(row.minLv), std::to_string(row.maxLv)));
        worldBossViewPart(item, "imgPeace")->setVisible(row.peace);
        worldBossViewPart(item, "imgSelect")->setVisible(false);
        item->setPosition(0, y);
        // Each row starts kBigOverlap before the end of the last one: rows 100 high lie at 0, 88
        // and 176.
        y += item->getSize().height - kBigOverlap;
        bigArea->addChild(item);
        mBigItemList.push_back(item);
        // The row's address is stored, not a copy, so the row must stay in place as long as
        // mFloors is read. The entry has the same index as its item in mBigItemList.
        mFloors.push_back({&row, true});
    }
    // The last row has nothing overlapping it, so the overlap taken off after it is given back:
    // three rows of 100 leave y at 264 and need 276.
    const double bigHeight = rows.empty() ? 0 : y + kBigOverlap;
    bigArea->setSize({bigArea->getSize().width, bigHeight});
    auto bigList = getWidget<engine::ScrollView>("svBigList");
    bigList->setInnerContainerSize({bigList->getSize().width, bigHeight});
    bigList->jumpToTop();

    auto smallArea = getWidget("smallItemArea");
    y = 0;
    // One pool of cells serves all floors and is sized for the largest boss count the manager
    // reports. updateSmallItemList fills no more cells than are made here, so a longer list would
    // lose its tail.
    const int count = std::max(service<WorldBossManager>().getMaxBossCount(), WorldBossManager::kMinFloorBossCount);
    for (int i = 0; i < count; ++i) {
        auto cell = smallTemplate->clone();
        cell->setVisible(true);
        cell->setParam("scale_disabled", int64_t(1));
        cell->setParam("audio_name", std::string(AudioConst::UIAudioConst::Normal_XuanZhong));
        cell->setPosition(0, y);
        y += cell->getSize().height;
        smallArea->addChild(cell);
        // The cell, its countdown label and its data are appended together. onCdTimer, updateBend
        // and the click handlers depend on index i meaning the same cell in the three lists.
        mSmallItemList.push_back(cell);
        mCdLabels.push_back(worldBossViewPart<engine::Label>(cell, "txtCdTime"));
        mCells.emplace_back();
    }
    // The countdown and the bend run often: they hold what they write.
    mSmallArea = smallArea;
    mColumn = getWidget<engine::ScrollView>("svSmallList");
    mColumn->jumpToTop();
}

// The selection has to be settled before updateBossList, which opens the floor of the selected
// boss. A boss passed in the arguments wins; otherwise an earlier choice is kept, and only a tid
// of 0 falls back to the boss near the role.
void WorldBossView::active(const ViewArgs& args) {
    View::active(args);
    service<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_CHANGE_BG);
    service<WorldBossManager>().updateBossListByLv();
    const std::optional<int64_t> linked = args.none() ? std::nullopt : args.as<Args>().bossTid;
    if (linked) {
        service<WorldBossManager>().setSelectBossTid(*linked);
    } else if (service<WorldBossManager>().getSelectBossTid() == 0) {
        service<WorldBossManager>().setSelectBossTid(service<WorldBossManager>().getBossNearRole());
    }
    updateBossList();
    showBossDetails();
    showTimes();
}

// Gives back what the window took while open: the card panel, the effect, the timer and the drop
// slots. The base class goes last.
bool WorldBossView::deactive() {
    closePropsPanel();
    UIEffectManager::disposeIfLive(mSelectEffect);
    service<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_DEL_MODEL);
    // Closing the window with the newly opened floor selected counts as having seen it, so its
    // mark does not return at the next opening.
    if (mNowSelectBigItem && isNewFloorRedPoint(*mNowSelectBigItem)) {
        clearNewFloorRedPoint(*mNowSelectBigItem);
    }
    killCdTimer();
    releaseDrops();
    return View::deactive();
}

void WorldBossView::bindAllEvents() {
    View::bindAllEvents();
    // The handlers capture the index, not the widget. That holds because both lists are filled in
    // configUI and not reordered afterwards.
    for (size_t i = 0; i < mBigItemList.size(); ++i) {
        bindEvent(mBigItemList[i], engine::WidgetEvents::Clicked, [this, i](const engine::WidgetEvent&) { onBigItemClick(i); });
    }
    for (size_t i = 0; i < mSmallItemList.size(); ++i) {
        bindEvent(mSmallItemList[i], engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onSmallItemClick(i); });
    }
    bindEvent<&WorldBossView::updateBend>(getWidget("svSmallList"), engine::WidgetEvents::Scrolling);
    bindEvent<&WorldBossView::onWatchClick>(getWidget("cbxWatch"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onAddCountClick>(getWidget("btnAddCount"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onAddClick>(getWidget("btnAdd"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onSubClick>(getWidget("btnSub"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onUseClick>(getWidget("btnUse"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onEnterClick>(getWidget("btnEnter"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onAllDropClick>(getWidget("btnAllDrop"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossView::onKillLogClick>(getWidget("btnKillLog"), engine::WidgetEvents::Clicked);
}

void WorldBossView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    using LE = WorldBossManager::LocalEvent;
    // Both a changed state list and a changed floor lead to the same full refresh. Each pair of
    // event and handler added here needs its twin in removeAllGlobalEventHandler.
    service<WorldBossManager>().addEventListener<&WorldBossView::onFloorsChange>(LE::BOSS_STATE_LIST_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossView::onFloorsChange>(LE::BOSS_FLOOR_UPDATE, this);
    service<WorldBossManager>().addEventListener<&WorldBossView::onBossStateChange>(LE::BOSS_STATE_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossView::onSelectBossChange>(LE::SELECT_BOSS_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossView::onKillLogChange>(LE::BOSS_KILL_LOG_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossView::onTimesChange>(LE::BOSS_TIMES_CHANGE, this);
}

void WorldBossView::removeAllGlobalEventHandler() {
    using LE = WorldBossManager::LocalEvent;
    // The lookup can come back null, in which case there are no listeners left to take off and
    // only the base class cleans up.
    if (auto* w = app().modules().find<WorldBossManager>()) {
        w->removeEventListener<&WorldBossView::onFloorsChange>(LE::BOSS_STATE_LIST_CHANGE, this);
        w->removeEventListener<&WorldBossView::onFloorsChange>(LE::BOSS_FLOOR_UPDATE, this);
        w->removeEventListener<&WorldBossView::onBossStateChange>(LE::BOSS_STATE_CHANGE, this);
        w->removeEventListener<&WorldBossView::onSelectBossChange>(LE::SELECT_BOSS_CHANGE, this);
        w->removeEventListener<&WorldBossView::onKillLogChange>(LE::BOSS_KILL_LOG_CHANGE, this);
        w->removeEventListener<&WorldBossView::onTimesChange>(LE::BOSS_TIMES_CHANGE, this);
    }
    View::removeAllGlobalEventHandler();
}

void WorldBossView::showQs(const std::shared_ptr<engine::Widget>& button) {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, button, {LanguageUtil::getLanguage(kHelpText)});
}

// Returns the floor's number, not its index in the list; empty while no floor is selected.
std::optional<int> WorldBossView::getSelectedFloor() const {
    if (!mNowSelectBigItem) {
        return std::nullopt;
    }
    return mFloors[*mNowSelectBigItem].data->floor;
}

// An index out of range and a cell without a boss both give an empty result.
std::optional<int64_t> WorldBossView::getCellBossTid(size_t i) const {
    return i < mCells.size() ? mCells[i].bossTid : std::nullopt;
}

// ---- floors ----

bool WorldBossView::isNewFloorRedPoint(size_t index) const {
    // The flag is one for the whole list, while the floor test picks the single number that shows
    // the mark. Clearing the flag therefore ends the mark on whichever floor carries it.
    return mFloors[index].data->floor == service<WorldBossManager>().getMaxFloorCanFight() && newOpen().getFlagValue(kNewWorldBoss);
}

void WorldBossView::clearNewFloorRedPoint(size_t index) {
    newOpen().setFlagValue(kNewWorldBoss, false);
    ThingTipIcon::hide(mBigItemList[index]);
}

// Repaints each floor as unselected, works out its lock and then restores the selection. The
// countdown stops first, because refilling the column registers its waiting cells anew.
void WorldBossView::updateBossList() {
    killCdTimer();
    const int64_t lv = roleLv();
    const bool worldBossOpen =
        app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::WorldBoss);
    const WorldBossBaseVo* selected = service<WorldBossManager>().getWorldBossBaseVo(service<WorldBossManager>().getSelectBossTid());
    for (size_t i = 0; i < mBigItemList.size(); ++i) {
        const auto& item = mBigItemList[i];
        Floor& floor = mFloors[i];
        setLabelColour(item, "labFloor", kNotSelectedColour);
        setLabelColour(item, "labLvl", kNotSelectedColour);
        worldBossViewPart(item, "noDrop")->setVisible(lv - floor.data->maxLv >= BossConst::BOSSHOME_OFFSET_LEVEL);
        ThingTipIcon::hide(item);
        const auto needLv = service<WorldBossManager>().getNeedLvByFloor(floor.data->floor);
        // A floor opens once the role reaches its needed level. Floor 1 also opens with the world
        // boss module itself, whatever the level. Without a known needed level any other floor
        // stays locked. The lock must be stored before the selection below, since selectBigItem
        // refuses locked floors.
        const bool open = (needLv && lv >= *needLv) || (floor.data->floor == 1 && worldBossOpen);
        floor.isLock = !open;
        item->setParam("isLock", int64_t(floor.isLock ? 1 : 0));
        worldBossViewPart(item, "lockArea")->setVisible(!open);
        worldBossViewPart(item, "canFight")->setVisible(open);
        if (open && isNewFloorRedPoint(i)) {
            ThingTipIcon::show(item, item->getSize().width - 10, 15, newOpen().getNewStr(kNewWorldBoss));
        }
        if (selected && selected->getFloor() == floor.data->floor) {
            // selectBigItem ignores a floor that is already selected, so the selection is dropped
            // first. Otherwise the labels would keep the unselected colour painted above and the
            // column would not be refilled. If the floor turns out to be locked, the second call
            // does nothing and the column stays empty.
            selectBigItem(std::nullopt, false);
            selectBigItem(i, false);
        } else if (!selected && !mNowSelectBigItem) {
            selectBigItem(i, false);
        }
    }
}

// Selects a floor, or with an empty index drops the selection and so empties the column. Locked
// and already selected floors are ignored without a message; onBigItemClick tells the player about
// the lock before it gets here.
void WorldBossView::selectBigItem(std::optional<size_t> index, bool tween) {
    if (!index) {
        if (mNowSelectBigItem) {
            worldBossViewPart(mBigItemList[*mNowSelectBigItem], "imgSelect")->setVisible(false);
        }
        mNowSelectBigItem.reset();
        updateSmallItemList();
        return;
    }
    if (mNowSelectBigItem == index || mFloors[*index].isLock) {
        return;
    }
    if (mNowSelectBigItem) {
        const auto& old = mBigItemList[*mNowSelectBigItem];
        worldBossViewPart(old, "imgSelect")->setVisible(false);
        setLabelColour(old, "labFloor", kNotSelectedColour);
        setLabelColour(old, "labLvl", kNotSelectedColour);
    }
    mNowSelectBigItem = index;
    const auto& item = mBigItemList[*index];
    worldBossViewPart(item, "imgSelect")->setVisible(true);
    setLabelColour(item, "labFloor", kSelectedColour);
    setLabelColour(item, "labLvl", kSelectedColour);
    // The boss is chosen before the column is refilled. The cells still hold the former floor at
    // this moment, so the effect is usually placed by updateSmallItemState during the refill,
    // which finds the chosen tid in the manager, as does the scrolling.
    const int64_t tid = service<WorldBossManager>().getDefaultSelectTidByFloor(mFloors[*index].data->floor);
    if (tid > 0) {
        selectSmallItemByTid(tid);
    }
    scrollBigList(*index, tween);
    updateSmallItemList();
}

void WorldBossView::onBigItemClick(size_t index) {
    if (index >= mBigItemList.size()) {
        return;
    }
    // Clicking a marked floor clears its mark even before the lock is looked at. The floor already
    // selected keeps its mark until the window closes.
    if (mNowSelectBigItem != index && isNewFloorRedPoint(index)) {
        clearNewFloorRedPoint(index);
    }
    // A locked floor only reports the level it needs, shown as 0 when the manager knows none, and
    // the selection stays where it was.
    if (mFloors[index].isLock) {
        const auto needLv = service<WorldBossManager>().getNeedLvByFloor(mFloors[index].data->floor);
        message().show(LanguageUtil::getLanguage(kFloorLockText, std::to_string(needLv.value_or(0))));
        return;
    }
    selectBigItem(index, true);
}

void WorldBossView::scrollBigList(size_t index, bool tween) {
    auto list = getWidget<engine::ScrollView>("svBigList");
    const auto& item = mBigItemList[index];
    const double top = item->getPosition().y;
    const double height = item->getSize().height;
    const double offset = list->getScrollOffset().y;
    // An empty target means the row is already well placed, and the list is left alone.
    if (auto to = bigListScrollTarget(top, top + height, height / 2, offset, MaxHeight)) {
        list->scrollTo({0, *to}, tween);
    }
}

// ---- boss column ----

void WorldBossView::updateSmallItemList() {
    // The waiting indices belong to the cells as filled for the former floor, so they must go
    // before other bosses take those cells.
    killCdTimer();
    static const std::vector<const BossBaseVo*> kNone;
    // With no floor selected, the empty static list makes the loop below hide every cell.
    const auto& list = mNowSelectBigItem ? service<WorldBossManager>().getBossListByFloor(mFloors[*mNowSelectBigItem].data->floor) : kNone;
    double height = 0;
    for (size_t i = 0; i < mSmallItemList.size(); ++i) {
        const auto& cell = mSmallItemList[i];
        // A position past the end of the list and an entry that is not a WorldBossBaseVo are
        // treated alike: the cell is hidden and its data emptied, so clicks, countdown and bend
        // skip it.
        const auto* vo = i < list.size() ? dynamic_cast<const WorldBossBaseVo*>(list[i]) : nullptr;
        if (!vo) {
            cell->setVisible(false);
            mCells[i] = {};
            continue;
        }
        cell->setVisible(true);
        height += cell->getSize().height;
        fillSmallItem(i, *vo);
    }
    auto column = getWidget<engine::ScrollView>("svSmallList");
    // The content gets its new height before anything scrolls. The jump to the top drops the
    // former floor's offset, so scrollSmallList judges from a fresh start, and the bend comes last
    // because it depends on the final offset.
    getWidget("smallItemArea")->setSize({column->getSize().width, height});
    column->setInnerContainerSize({column->getSize().width, height});
    column->jumpToTop();
    scrollSmallList(false);
    updateBend();
}

void WorldBossView::fillSmallItem(size_t i, const WorldBossBaseVo& vo) {
    const auto& cell = mSmallItemList[i];
    // Must be set before updateSmallItemState at the end, which reads the cell's boss from here.
    mCells[i] = {&vo, vo.getBossTid()};
    cell->setParam("bossTid", vo.getBossTid());
    if (auto icon = worldBossViewPart<engine::Picture>(cell, "icon")) {
        icon->loadTexture(URLManager::getBossGameHeadIcon("worldBoss/" + vo.getIcon()));
    }
    const MonsterBaseVo* monster = worldBossViewMonsterOf(vo.getBossTid());
    const int64_t bossLv = monster ? monster->getLevel() : 0;
    worldBossViewPart<engine::Label>(cell, "txtBossLv")->setText(monster ? std::to_string(bossLv) + lang(kWorldBossViewLevelText) : "");
    auto canFight = worldBossViewPart(cell, "canFight");
    worldBossViewPart<engine::Label>(canFight, "labText")->setText(lang(kCanFightText));
    // The warning compares with the monster's own level, while updateSmallItemState decides by
    // getNeedLv whether the boss can be fought. A role of 100 with a needed level of 90 and a
    // monster of 120 sees the fight text together with the warning icon. Without monster data the
    // level counts as 0 and no warning shows.
    const bool below = roleLv() < bossLv;
    worldBossViewPart(canFight, "warnIcon")->setVisible(below);
    setLabelColour(canFight, "labText", below ? "f1d693" : "74fd54");
    updateSmallItemState(i);
}

void WorldBossView::updateSmallItemState(size_t i) {
    const Cell& data = mCells[i];
    if (!data.data) {
        return;
    }
    const auto& cell = mSmallItemList[i];
    // The stored value is a point in time, not a length: with 1000 stored and a clock of 940, 60
    // is left and the countdown shows; at 1000 nothing is left and the boss counts as alive.
    const int64_t left = service<WorldBossManager>().getBossStateCd(*data.bossTid) - app().gameManager().getClientTime();
    const bool fightable = roleLv() >= data.data->getNeedLv() && left <= 0;
    worldBossViewPart(cell, "canFight")->setVisible(fightable);
    auto icon = worldBossViewPart(cell, "icon");
    if (left > 0) {
        worldBossViewPart(cell, "timeArea")->setVisible(true);
        worldBossViewPart<engine::Label>(cell, "txtCdTime")->setText(lang(kReviveText) + " " + TimeUtil::secondNormalTime(left, true));
        if (icon) {
            icon->setGrey(true);
        }
        // An index is queued once, and the first one queued starts the shared timer. It stays
        // queued after the boss revives, until killCdTimer empties the list.
        if (std::find(mWaitCdItemList.begin(), mWaitCdItemList.end(), i) == mWaitCdItemList.end()) {
            mWaitCdItemList.push_back(i);
            if (!mCdTimerId) {
                mCdTimerId = setTimer(1, [this] { onCdTimer(); });
            }
        }
    } else {
        worldBossViewPart(cell, "timeArea")->setVisible(false);
        if (icon) {
            // With no time left, the icon is grey only when the role is below the needed level.
            icon->setGrey(!fightable);
        }
    }
    // Refilling can put the selected boss into another cell, so the effect follows it from here.
    if (*data.bossTid == service<WorldBossManager>().getSelectBossTid()) {
        moveSelectEffect(i);
    }
}

// Repaints just the cell of that boss. A boss of another floor matches no cell and is ignored,
// since its state is read afresh when its floor is filled.
void WorldBossView::onBossStateChange(const int64_t& tid) {
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].bossTid == tid) {
            updateSmallItemState(i);
            return;
        }
    }
}

// Rewrites only the countdown texts. The change from countdown to fightable is made by
// updateSmallItemState, on a state event or a refill.
void WorldBossView::onCdTimer() {
    if (mWaitCdItemList.empty()) {
        killCdTimer();
        return;
    }
    // The clock and the prefix are read once per tick, so all rows count from the same moment.
    const int64_t now = app().gameManager().getClientTime();
    const std::string prefix = lang(kReviveText) + " ";
    const WorldBossManager& model = service<WorldBossManager>();
    for (size_t i : mWaitCdItemList) {
        if (!mCells[i].bossTid || !mCdLabels[i]) {
            continue;
        }
        // Held at 0, as the index remains queued after its time has passed and the difference
        // would turn negative.
        const int64_t left = std::max<int64_t>(model.getBossStateCd(*mCells[i].bossTid) - now, 0);
        mCdLabels[i]->setText(prefix + TimeUtil::secondNormalTime(left, true));
        mCdLabels[i]->setTextColor(Color::RED);
    }
}

// Timer and list must be cleared together. updateSmallItemState starts a timer only for an index
// not yet queued, so one left behind would never count down again.
void WorldBossView::killCdTimer() {
    if (mCdTimerId) {
        killTimer(*mCdTimerId);
        mCdTimerId.reset();
    }
    mWaitCdItemList.clear();
}

// There is one select effect for the whole column: the old one is disposed of before another is
// played on the new cell, and a cell without imgSelect leaves none.
void WorldBossView::moveSelectEffect(size_t i) {
    UIEffectManager::disposeIfLive(mSelectEffect);
    auto target = worldBossViewPart(mSmallItemList[i], "imgSelect");
    if (!target) {
        return;
    }
    mSelectEffect = app().modules().get<UIEffectManager>().play(kSelectEffect, target);
    if (mSelectEffect) {
        mSelectEffect->setPosition(kEffectPos.x, kEffectPos.y);
    }
}

void WorldBossView::selectSmallItemByTid(int64_t tid) {
    if (tid == mNowSelectSmallTid) {
        return;
    }
    // Stored before the manager is told, so a nested call with the same tid returns at once.
    mNowSelectSmallTid = tid;
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].bossTid == tid) {
            moveSelectEffect(i);
            break;
        }
    }
    service<WorldBossManager>().setSelectBossTid(tid);
}

void WorldBossView::onSmallItemClick(size_t index) {
    if (index >= mCells.size() || !mCells[index].bossTid) {
        return;
    }
    selectSmallItemByTid(*mCells[index].bossTid);
    scrollSmallList(true);
}

// Looks for the boss by the manager's selected tid, so selectSmallItemByTid has to come first, as
// in onSmallItemClick. If the boss is not in the column, nothing moves.
void WorldBossView::scrollSmallList(bool tween) {
    if (!mNowSelectBigItem) {
        return;
    }
    auto column = getWidget<engine::ScrollView>("svSmallList");
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].bossTid != service<WorldBossManager>().getSelectBossTid()) {
            continue;
        }
        const auto& cell = mSmallItemList[i];
        const double top = cell->getPosition().y;
        const double height = cell->getSize().height;
        if (auto to = smallListScrollTarget(top, top + height, height / 2, height, column->getScrollOffset().y,
                                            MaxHeight, SmallMaxHeight)) {
            column->scrollTo({0, *to}, tween);
        }
        return;
    }
}

// Shifts each filled cell sideways by its place in the window and keeps its height. It reads the
// widgets stored by configUI and must run again after each change of offset.
void WorldBossView::updateBend() {
    const double scale = app().game().getUIScale();
    const double h = mColumn->getSize().height * scale / 2;
    // Turns content positions into window positions. With scale 1, a column 400 high, the area at
    // 0 and an offset of 200, a cell at 300 gets y 100 against h 200 and so half of kBend. The
    // scale is in both y and h and cancels out in bendX.
    const double contentY = (mSmallArea->getPosition().y - mColumn->getScrollOffset().y) * scale;
    for (size_t i = 0; i < mSmallItemList.size(); ++i) {
        if (!mCells[i].bossTid) {
            continue;
        }
        const auto& cell = mSmallItemList[i];
        const double y = cell->getPosition().y * scale + contentY;
        cell->setPosition(bendX(y, h), cell->getPosition().y);
    }
}

// ---- details ----

void WorldBossView::releaseDrops() {
    // Prefixes and slot counts have to match the fillDrops calls in showBossDetails, so that the
    // slots filled there are the ones released.
    BossDropSlots::release(*this, "bestDrop", kBestSlots);
    BossDropSlots::release(*this, "norDrop", kNormalSlots);
}

void WorldBossView::fillDrops(const std::vector<std::shared_ptr<const PropsVo>>& list, const char* prefix, int slots,
                              bool glowRare) {
    // A short list is logged but still filled in; the check does not stop the display.
    if (list.size() < size_t(slots)) {
        log_error("WorldBossView: ", prefix, " has ", list.size(), " items for the career, fewer than ", slots);
    }
    BossDropSlots::fill(*this, list, prefix, slots, glowRare);
}

// Fills the right side for the manager's selected boss. When that boss is unknown it returns early
// and leaves the previous details standing.
void WorldBossView::showBossDetails() {
    const WorldBossBaseVo* vo = service<WorldBossManager>().getWorldBossBaseVo(service<WorldBossManager>().getSelectBossTid());
    if (!vo) {
        return;
    }
    fillDrops(vo->getSelfCareerAllBestDropList(), "bestDrop", kBestSlots, true);
    fillDrops(vo->getSelfCareerAllDropList(), "norDrop", kNormalSlots, false);
    // The kill log is only asked for here. showKiller below draws what the manager holds at that
    // moment, and BOSS_KILL_LOG_CHANGE reports later changes.
    service<WorldBossManager>().requestBossKillLog(vo->getBossTid());
    const MonsterBaseVo* monster = worldBossViewMonsterOf(vo->getBossTid());
    if (monster) {
        service<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_MODEL_CHANGE,
                             ShowcaseRecord{monster->getModelId(), monster->getLeftWeapon(), monster->getRightWeapon(), {}, {}});
    }
    const int64_t bossLv = monster ? monster->getLevel() : 0;
    auto wt5 = getWidget("wt5");
    worldBossViewPart<engine::Label>(wt5, "labBossName")
        ->setText(monster ? std::to_string(bossLv) + lang(kWorldBossViewLevelText) + " " + monster->getName() : std::string());
    // Measured against this boss's level, whereas updateBossList uses the floor's maxLv, so the
    // two marks can differ. Were the offset 100, a role of 300 would see the mark on a boss of 200
    // but not on its floor with maxLv 220.
    worldBossViewPart(wt5, "imgNoDrop")->setVisible(roleLv() - bossLv >= BossConst::BOSSHOME_OFFSET_LEVEL);
    getWidget<engine::CheckBox>("cbxWatch")->setSelected(service<WorldBossManager>().getHasWatchBossBorn(vo->getBossTid()));
    showKiller();
}

void WorldBossView::showKiller() {
    auto label = worldBossViewPart<engine::RichLabel>(getWidget("killArea"), "labName");
    if (!label) {
        return;
    }
    const auto killer = service<WorldBossManager>().getBossKillLastName(service<WorldBossManager>().getSelectBossTid());
    // A record with an empty name is shown as having no killer.
    if (!killer || killer->name.empty()) {
        label->setText(colourText(lang(kNoKillerText), kKillerColour));
        return;
    }
    const CampConst::CampLogName camp = CampConst::getCampNameForLog(killer->campId);
    // Shortened first and escaped afterwards: the other way round, the cut could split an escape
    // sequence and count its letters as part of the name.
    const std::string name = HtmlUtil::escape(ExtendString::GetMaxLenStrWithDot(killer->name, kKillerChars));
    // The outer colour covers the player's name; the camp's name has its own colour inside it when
    // the camp defines one.
    label->setText(colourText(HtmlUtil::color(camp.name, camp.colour ? std::optional<std::string_view>(*camp.colour) : std::nullopt) + name, kKillerColour));
}

void WorldBossView::showTimes() {
    getWidget<engine::Label>("labCountDesc")->setText(lang(kTimesText));
    const int64_t times = service<WorldBossManager>().getBossOddTimes();
    getWidget<engine::RichLabel>("txtCount")
        ->setText(colourText(std::to_string(times), times <= 0 ? kRed : kGreen) +
                  colourText("/" + std::to_string(BossConst::BOSSHOME_MAX_WEARY), kWhite));
}

// ---- tries, enter, watch ----

void WorldBossView::onAddCountClick() {
    auto& bag = app().modules().get<BagManager>();
    const int64_t held = bag.getPropsNumByTid(BossConst::WORLDBOSS_COUNT_CARD);
    const PropsBaseVo* card = app().modules().get<PropsManager>().getPropsBaseVoByTid(BossConst::WORLDBOSS_COUNT_CARD);
    // Without a card in the bag, the card's tip opens with its access area in place of the use
    // panel.
    if (held <= 0) {
        if (card) {
            // The bag has no item to show, so a temporary one is built from the base data to find
            // the kind of tip and, for equipment, to fill it.
            auto item = std::make_shared<PropsVo>();
            item->setBaseData(*card);
            TipsConst::NormalPropsData data;
            data.tid = card->getTid();
            const std::string_view type = PropsConst::getPropsTipsTypeByVo(*item);
            View* tip = type == TipsConst::TipsType::NormalEquips
                            ? TipsHelper::showTips(type, nullptr, TipsConst::NormalEquipsData{.item = item})
                            : TipsHelper::showTips(type, nullptr, data);
            // The cast also covers a null tip or one of another class; the access area is then not
            // set.
            if (auto* props = dynamic_cast<PropsTipsView*>(tip)) {
                props->setIsShowAccessArea(true, true);
            }
        }
        return;
    }
    // The number held is both the upper limit and the starting choice. It is taken when the panel
    // opens and not followed while it is open.
    mUseMax = int(held);
    mUseCount = int(held);
    auto imgGrid = worldBossViewPart(mPropsPanel, "imgGrid");
    // The panel is reused, so a grid still attached to it is taken before another is fetched.
    PropsGrid* grid = PropsGrid::findItem(*imgGrid);
    if (!grid) {
        grid = &PropsGrid::getItem(imgGrid);
    }
    grid->setDataByPropsBaseVo(card, held);
    if (card) {
        auto name = worldBossViewPart<engine::Label>(mPropsPanel, "labName");
        name->setText(std::string(card->getName()));
        Color::setLabelColor(*name, Color::getPropsColorStr(card->getColor()));
    }
    worldBossViewPart<engine::Label>(mPropsPanel, "labNum")->setText(std::to_string(mUseCount));
    mPropsPanel->setVisible(true);
    // The mask gets closePropsPanel as its callback, so closing by that way also puts the grid
    // back.
    showFullScreenMaskView(mPropsPanel, nullptr, std::nullopt, true, true, [this] { closePropsPanel(); });
}

// Reached from the mask, from onUseClick and from deactive, so it has to bear a panel that is
// already closed: grid and mask are each touched only if present.
void WorldBossView::closePropsPanel() {
    if (auto imgGrid = mPropsPanel ? mPropsPanel->seekByName("imgGrid") : nullptr) {
        if (PropsGrid* grid = PropsGrid::findItem(*imgGrid)) {
            grid->cache();
        }
    }
    if (mPropsPanel && mPropsPanel->isVisible()) {
        hideFullScreenMaskView(mPropsPanel);
        mPropsPanel->setVisible(false);
    }
}

// Keeps the choice between 1 and the number held together with onSubClick. Since the panel opens
// at the maximum, with 5 cards the first click on add only shows the message, while sub goes to 4.
void WorldBossView::onAddClick() {
    if (mUseCount >= mUseMax) {
        message().show(lang(kAtMostText));
        return;
    }
    worldBossViewPart<engine::Label>(mPropsPanel, "labNum")->setText(std::to_string(++mUseCount));
}

void WorldBossView::onSubClick() {
    if (mUseCount <= 1) {
        message().show(lang(kAtLeastOneText));
        return;
    }
    worldBossViewPart<engine::Label>(mPropsPanel, "labNum")->setText(std::to_string(--mUseCount));
}

void WorldBossView::onUseClick() {
    closePropsPanel();
    // The card is looked up again, because it may have left the bag while the panel was open; then
    // nothing is used. The event takes the item's own id, not its tid, and mUseCount outlives the
    // closing of the panel.
    if (auto item = app().modules().get<BagManager>().getPropsVoByTid(BossConst::WORLDBOSS_COUNT_CARD)) {
        app().globalEvents().dispatchEvent(Event::DIRECT_USE_PROPS_BY_ID, item->getId(), int64_t(mUseCount));
    }
}

// Enters the map, or first suggests the boss near the role when the selected one is a poorer
// match. With no tries left the suggestion is skipped.
void WorldBossView::onEnterClick() {
    auto enter = [] {
        service<WorldBossManager>().dispatchEvent(WorldBossManager::LocalEvent::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>());
    };
    if (service<WorldBossManager>().getBossOddTimes() <= 0) {
        enter();
        return;
    }
    const WorldBossBaseVo* vo = service<WorldBossManager>().getWorldBossBaseVo(service<WorldBossManager>().getSelectBossTid());
    // The near boss is worked out anew before it is read, since the role's level may have changed
    // since the window opened.
    service<WorldBossManager>().updateNearBossTid();
    const int64_t nearTid = service<WorldBossManager>().getBossNearRole();
    const MonsterBaseVo* near = worldBossViewMonsterOf(nearTid);
    const MonsterBaseVo* selected = vo ? worldBossViewMonsterOf(vo->getBossTid()) : nullptr;
    if (!vo || !near) {
        return;
    }
    const int64_t selectedLv = selected ? selected->getLevel() : 0;
    // Asks only if the selected boss is below both the role and the near boss. With role 300 and
    // near 280, a choice of 200 asks, while 290 or 310 enters straight away.
    if (selectedLv < roleLv() && selectedLv < near->getLevel()) {
        AlertData data;
        data.type = 2;
        data.content = LanguageUtil::getLanguage(
            kRecommendText,
            colourText(HtmlUtil::escape(near->getName()) + "(" + std::to_string(near->getLevel()) + lang(kWorldBossViewLevelText) + ")",
                       kGreen));
        data.yesLabel = lang(kRecommendYesText);
        data.noLabel = lang(kRecommendNoText);
        data.sender = this;
        // Accepting only moves the selection to the near boss and its floor; entering takes
        // another click. Declining enters at once. The tid is captured by value and its record
        // looked up afresh, as the callback runs after this method has returned.
        data.yesCallback = [this, nearTid] {
            service<WorldBossManager>().setSelectBossTid(nearTid);
            const WorldBossBaseVo* near = service<WorldBossManager>().getWorldBossBaseVo(nearTid);
            for (size_t i = 0; near && i < mFloors.size(); ++i) {
                if (mFloors[i].data->floor == near->getFloor()) {
                    selectBigItem(i, true);
                }
            }
        };
        data.noCallback = enter;
        app().modules().get<Alert>().show(std::move(data));
        return;
    }
    enter();
}

void WorldBossView::onWatchClick() {
    const int64_t tid = service<WorldBossManager>().getSelectBossTid();
    // The box is read as already switched by the click, so a selected box means the watch is to be
    // added.
    if (getWidget<engine::CheckBox>("cbxWatch")->isSelected()) {
        service<WorldBossManager>().addBossBornWatch(tid);
        message().show(lang(kWatchText));
    } else {
        service<WorldBossManager>().removeBossBornWatch(tid);
    }
}

void WorldBossView::onAllDropClick() {
    const BossBaseVo* record = service<WorldBossManager>().getWorldBossBaseVo(service<WorldBossManager>().getSelectBossTid());
    if (!record) {
        return;
    }
    service<BossManager>().dispatchEvent(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW, OpenAllDropArgs{record, std::nullopt, std::nullopt});
}

// The log view opens right after the request, without waiting here for an answer.
void WorldBossView::onKillLogClick() {
    service<WorldBossManager>().dispatchEvent(WorldBossManager::LocalEvent::REQ_BOSS_KILL_DROP_LIST);
    app().game().ui().open(std::string(WorldBossLogView::kModuleName));
}
