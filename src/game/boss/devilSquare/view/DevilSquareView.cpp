/*
 * Draws the wild lands page from DevilSquareManager, which holds the state shown here, and redraws
 * single parts when that manager dispatches its local events. configUI caches widgets and must run
 * first, since the other methods use the cached grids, areas and drop slots. active then paints
 * the parts in a set order, and deactive stops both timers and releases the effect and drop cells.
 * A click on a boss only changes the manager's selection; the SELECT_BOSS_CHANGE event leads back
 * to showSelectBoss. Grid rows are filled on ItemEnter, so a count is set and the grid reloaded
 * before its rows get content.
 */
#include "game/boss/devilSquare/view/DevilSquareView.h"

#include <algorithm>
#include <sstream>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "core/global/Audio.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/audio/AudioConst.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/model/vo/DevilSquareBaseVo.h"
#include "game/boss/devilSquare/view/DevilSquareViewUtil.h"
#include "game/boss/model/BossManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"

namespace {
using LE = DevilSquareManager::LocalEvent;
using S = BossConst::DevilSquareActivityState;
namespace U = DevilSquareViewUtil;

// Looks for a named part inside one cell or panel, so that equal names in several rows do not
// clash. An empty parent gives an empty pointer instead of a call on null.
template <class T = engine::Widget>
std::shared_ptr<T> devilSquareViewPart(const engine::Widget::Ptr& in, std::string_view name) {
    return in ? in->seek<T>(name) : nullptr;
}
void playSelect() {
    app().game().audio().playEffect(URLManager::getAudioURL(
                                        std::optional<std::string_view>(AudioConst::UIAudioConst::Normal_XuanZhong)),
                                    1, 1);
}
// Looks the selected boss up again on each call, so no pointer is kept across table or selection
// changes. It can be null, and callers test for that before they use it.
const DevilSquareBaseVo* selected() { return service<DevilSquareManager>().getDevilSquareBaseVo(service<DevilSquareManager>().getSelectBossTid()); }
} // namespace

DevilSquareView::~DevilSquareView() = default;

// Negative time counts as zero. Hours are not wrapped into days: 3661 splits into 1, 1 and 1,
// while 90000 gives 25 hours, 0 minutes and 0 seconds.
std::string DevilSquareView::hoursText(int64_t s) {
    s = std::max<int64_t>(s, 0);
    return TimeUtil::twoDigits(s / 3600) + ":" + TimeUtil::twoDigits(s % 3600 / 60) + ":" + TimeUtil::twoDigits(s % 60);
}

// Whole hours are dropped by the remainder: 3725 leaves 125 after the modulo, which is 2 minutes
// and 5 seconds. It therefore suits only countdowns shorter than one hour.
std::string DevilSquareView::minutesText(int64_t s) {
    s = std::max<int64_t>(s, 0);
    return TimeUtil::twoDigits(s % 3600 / 60) + ":" + TimeUtil::twoDigits(s % 60);
}

void DevilSquareView::configUI() {
    View::configUI();
    mGridBoss = getWidget<engine::GridView>("gridBoss");
    mSuperBoss = getWidget("btnSuperBoss");
    mSelectFrame = getWidget("imgBossSelect");
    mGridAtt = getWidget<engine::GridView>("gridBossAtt");
    mGridLog = getWidget<engine::GridView>("gridLog");
    // The order is fixed by use: showQs opens index 0, btnQue index 1, btnBossInfo index 2 and
    // btnKillLog index 3. The array must be filled before hideAreas runs further down, because
    // that call dereferences each entry.
    mAreas = {getWidget("areaDesc"), getWidget("areaLuckyDes"), getWidget("bossInfoArea"), getWidget("killLogArea")};
    const std::pair<std::shared_ptr<engine::GridView>, const char*> grids[] = {{mGridBoss, "templateTabBtn"},
                                                                               {mGridAtt, "templateBossAtt"},
                                                                               {mGridLog, "templateText"}};
    // Each template is visible while it is handed to its grid and hidden right after, so the
    // template itself does not show on the page beside the rows.
    for (const auto& [grid, name] : grids) {
        auto model = getWidget(name);
        model->setVisible(true);
        grid->setItemModel(model);
        model->setVisible(false);
    }
    // showDrops addresses these slots by position: the first kNormalDrops are the normal ones and
    // the next kBestDrops the best ones. A change of order or number here has to go together with
    // those constants.
    for (const char* name : {"norDrop1", "norDrop2", "norDrop3", "norDrop4", "bestDrop1", "bestDrop2", "bestDrop3"}) {
        mDropSlots.push_back(getWidget(name));
    }
    hideAreas();
    const std::string des = LanguageUtil::getLanguage(kDescriptionText);
    getWidget<engine::Label>("txtDes")->setText(des);
    getWidget<engine::Label>("txtLuckyDes")->setText(des);
    getWidget<engine::CheckBox>("cbxWatch")->setSelected(false);
    U::setBar(*getWidget<engine::ProgressBar>("barAnger"), 0, false);
    getWidget<engine::Label>("txtAnger")->setText("0/0");
    getWidget<engine::Label>("txtMyAnger")->setText("我的怒气：0");
    auto caption = getWidget<engine::Picture>("imgAnger");
    caption->loadTexture(kAngerNoMaxFont);
    caption->sizeToImage();
    U::setBar(*getWidget<engine::ProgressBar>("barLucky"), 0, false);
    getWidget<engine::Label>("txtLucky")->setText("幸运值 0");
    getWidget<engine::RichLabel>("txtOddCount")->setText("进入次数" + HtmlUtil::color("0/0", kGreen));
    getWidget("btnEnter")->setVisible(false);
    getWidget("stateAreaBossClosed")->setVisible(false);
    getWidget("stateAreaClosed")->setVisible(true);
    getWidget<engine::Label>("txtClosed")->setText("12:00-24:00");
}

// The order matters twice. updateBossList comes before showSelectBoss, which searches the cells
// for their bossGroup parameter. showActivityState comes before showEnterTimes, because the first
// writes the plain caption on the enter button and the second may replace it with the ticket
// caption. Gauges are set without animation, so opening the page does not play a change that did
// not just happen.
void DevilSquareView::active(const ViewArgs& args) {
    View::active(args);
    service<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_CHANGE_BG);
    mCdEntries.clear();
    updateBossList();
    showSelectBoss();
    showActivityState();
    showEnterTimes();
    showLucky(false);
    showAnger(false);
    showMyAnger();
}

// The countdown entries, the effect and the drop cells are given up here and built again by the
// next active call, so nothing ticks while the page is closed.
bool DevilSquareView::deactive() {
    const bool done = View::deactive();
    service<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_DEL_MODEL);
    stopCd();
    stopStateTimer();
    mCdEntries.clear();
    disposeAngerEffect();
    cacheDropCells();
    return done;
}

// Repeats the release steps for a view destroyed without a prior deactive. After a deactive the
// timer and effect steps find empty ids and have nothing left to stop. The base dtor comes last,
// after the view's own members have been dealt with.
void DevilSquareView::dtor() {
    listenModel(false);
    stopCd();
    stopStateTimer();
    disposeAngerEffect();
    cacheDropCells();
    View::dtor();
}

void DevilSquareView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&DevilSquareView::onBossItemEnter>(mGridBoss, engine::WidgetEvents::ItemEnter);
    bindEvent<&DevilSquareView::onBossAttEnter>(mGridAtt, engine::WidgetEvents::ItemEnter);
    bindEvent<&DevilSquareView::onKillLogEnter>(mGridLog, engine::WidgetEvents::ItemEnter);
    bindEvent<&DevilSquareView::hideAreas>(getWidget("wt11"), engine::WidgetEvents::Clicked);
    bindEvent(getWidget("btnQue"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { toggleArea(mAreas[1]); });
    bindEvent(getWidget("btnBossInfo"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { toggleArea(mAreas[2]); });
    bindEvent(getWidget("btnKillLog"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { toggleArea(mAreas[3]); });
    bindEvent<&DevilSquareView::onWatchChanged>(getWidget("cbxWatch"), engine::WidgetEvents::SelectedChanged);
    // The group is read from the parameter at the time of the click, so this one binding stays
    // right when showSuperBoss later stores another group on the button.
    bindEvent(mSuperBoss, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onSelect(mSuperBoss->getParamInt("bossGroup")); });
    bindEvent<&DevilSquareView::onAllDropClick>(getWidget("btnAllDrop"), engine::WidgetEvents::Clicked);
    bindEvent<&DevilSquareView::onEnterClick>(getWidget("btnEnter"), engine::WidgetEvents::Clicked);
}

void DevilSquareView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    listenModel(true);
}

void DevilSquareView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    listenModel(false);
}

// The switch lets a repeated call with the same value return early, so the handlers are not added
// twice when both removeAllGlobalEventHandler and dtor turn listening off. The same list serves
// for adding and removing, which keeps the two in step: a new event needs just one line here.
void DevilSquareView::listenModel(bool on) {
    if (!mListening.turn(on)) {
        return;
    }
    if (auto* m = app().modules().find<DevilSquareManager>()) {
        ListenSwitch::follow<&DevilSquareView::updateBossList>(*m, on, LE::BOSS_STATE_LIST_CHANGE, this);
        ListenSwitch::follow<&DevilSquareView::showSelectBoss>(*m, on, LE::SELECT_BOSS_CHANGE, this);
        ListenSwitch::follow<&DevilSquareView::onKillLogChange>(*m, on, LE::BOSS_KILL_LOG_CHANGE, this);
        ListenSwitch::follow<&DevilSquareView::showEnterTimes>(*m, on, LE::ENTER_TIMES_CHANGE, this);
        ListenSwitch::follow<&DevilSquareView::onAngerChange>(*m, on, LE::ANGER_CHANGE, this);
        ListenSwitch::follow<&DevilSquareView::showMyAnger>(*m, on, LE::MY_ANGER_CHANGE, this);
        ListenSwitch::follow<&DevilSquareView::onLuckyChange>(*m, on, LE::LUCKY_CHANGE, this);
        ListenSwitch::follow<&DevilSquareView::showActivityState>(*m, on, LE::ACTIVITY_STATE_CHANGE, this);
    }
}

// ---- boss list

void DevilSquareView::updateBossList() {
    // Timer and entries go before the reload, because onBossItemEnter and showSuperBoss register
    // the counting bosses anew. Clearing afterwards could throw away entries just added. A missing
    // boss list is treated as an empty grid.
    stopCd();
    mCdEntries.clear();
    const auto* normal = service<DevilSquareManager>().getNormalBossListByFloor(1);
    mGridBoss->setItemCount(normal ? normal->size() : 0);
    mGridBoss->reloadData();
    showSuperBoss();
}

// Fills one row from the list as it is now, not as it was when the count was set, hence the index
// check against the current size. Cells are reused, so each property that depends on the boss is
// written in both directions, for example grey on and grey off.
void DevilSquareView::onBossItemEnter(const engine::WidgetEvent& e) {
    const auto* normal = service<DevilSquareManager>().getNormalBossListByFloor(1);
    if (!e.item || !normal || e.index < 0 || size_t(e.index) >= normal->size()) {
        return;
    }
    const auto* vo = dynamic_cast<const DevilSquareBaseVo*>((*normal)[size_t(e.index)]);
    if (!vo) {
        return;
    }
    const engine::Widget::Ptr& cell = e.item;
    const int64_t group = vo->getGroup();
    cell->setParam("bossGroup", group);
    // A cell can enter more than once. Without the unbind each entry would add another click
    // handler, and one tap would select several times.
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    // The handler holds the cell weakly so that it does not keep it alive, and reads the group
    // from the parameter when tapped.
    std::weak_ptr<engine::Widget> weak = cell;
    bindEvent(cell, engine::WidgetEvents::Clicked, [this, weak](const engine::WidgetEvent&) {
        if (auto row = weak.lock()) {
            onSelect(row->getParamInt("bossGroup"));
        }
    });
    auto head = devilSquareViewPart<engine::Picture>(cell, "imgBoss");
    head->loadTexture(URLManager::getBossGameHeadIcon(vo->getIcon()));
    devilSquareViewPart<engine::Label>(cell, "txtBossName")->setText(vo->getName());
    devilSquareViewPart<engine::Label>(cell, "txtBossLv")->setText(std::to_string(vo->getNeedLvl()) + "级");
    devilSquareViewPart<engine::RichLabel>(cell, "txtCount")
        ->setText(HtmlUtil::color("可击败数量：", "#b3b2bf") +
                  HtmlUtil::color(std::to_string(service<DevilSquareManager>().getBossCount(group)), "#ffb400"));
    // The manager gives an end time, not a duration. With an end of 1000 and a client time of 940,
    // 60 remain and the row counts down; with an end of 900 the result is -40 and the row appears
    // as available. An end time of zero or less means no countdown.
    const int64_t left = U::timeLeft(service<DevilSquareManager>().getBossStateCd(group));
    const bool counting = service<DevilSquareManager>().getBossStateCd(group) > 0 && left > 0;
    auto cd = devilSquareViewPart<engine::Label>(cell, "txtCdTime");
    cd->setVisible(counting);
    devilSquareViewPart(cell, "timebg")->setVisible(counting);
    head->setGrey(counting);
    if (counting) {
        cd->setText(TimeUtil::secondNormalTime(left));
        addCdEntry(cell, group);
    }
    // The single select frame moves into the row when the selected boss scrolls into view. If a
    // reused cell still carries the frame but now stands for another boss, the frame is taken out,
    // otherwise the wrong row would look selected.
    if (group == service<DevilSquareManager>().getSelectBossTid()) {
        moveSelectFrame(cell);
    } else if (mSelectFrame->getParent() == cell.get()) {
        mSelectFrame->removeFromParent();
    }
}

// Only the first super boss of floor 1 is used, since the page has one button for it. The button
// lies outside the grid, so updateBossList has to call this separately after the reload.
void DevilSquareView::showSuperBoss() {
    const auto* supers = service<DevilSquareManager>().getSuperBossListByFloor(1);
    const auto* vo = supers && !supers->empty() ? dynamic_cast<const DevilSquareBaseVo*>(supers->front()) : nullptr;
    // A table without a super boss shows no button.
    mSuperBoss->setVisible(vo != nullptr);
    if (!vo) {
        return;
    }
    const int64_t group = vo->getGroup();
    mSuperBoss->setParam("bossGroup", group);
    devilSquareViewPart<engine::Picture>(mSuperBoss, "imgBoss")->loadTexture(URLManager::getBossGameHeadIcon(vo->getIcon()));
    devilSquareViewPart<engine::Label>(mSuperBoss, "txtBossName")->setText(vo->getName());
    devilSquareViewPart<engine::Label>(mSuperBoss, "txtBossLv")->setText(std::to_string(vo->getNeedLvl()) + " 级");
    devilSquareViewPart(mSuperBoss, "imgAbsolute")->setVisible(true);
    const int64_t left = U::timeLeft(service<DevilSquareManager>().getBossStateCd(group));
    const bool counting = service<DevilSquareManager>().getBossStateCd(group) > 0 && left > 0;
    devilSquareViewPart(mSuperBoss, "txtCdTime")->setVisible(counting);
    devilSquareViewPart(mSuperBoss, "timebg")->setVisible(counting);
    if (counting) {
        addCdEntry(mSuperBoss, group);
    }
    if (group == service<DevilSquareManager>().getSelectBossTid()) {
        moveSelectFrame(mSuperBoss);
    }
}

// Keeps at most one entry per group and one timer for all of them. The first entry starts the
// timer; a second boss that begins counting joins it. Entries hold their widget weakly, so a
// destroyed cell is skipped by onCdTick rather than kept alive.
void DevilSquareView::addCdEntry(const std::shared_ptr<engine::Widget>& entry, int64_t group) {
    // A row built again takes the place of the one it replaces.
    for (CdEntry& e : mCdEntries) {
        if (e.group == group) {
            e.entry = entry;
            return;
        }
    }
    mCdEntries.push_back({entry, group});
    if (!mCdTimerId) {
        mCdTimerId = setTimer(1, [this] { onCdTick(); });
    }
}

// Recomputes the time left from the end time on each tick instead of counting down a stored
// number, so late or lost ticks do not add up to an error. An expired countdown stays at zero
// until updateBossList builds the entries again. With no entries the timer ends itself.
void DevilSquareView::onCdTick() {
    if (mCdEntries.empty()) {
        stopCd();
        return;
    }
    for (const CdEntry& e : mCdEntries) {
        if (auto entry = e.entry.lock()) {
            const int64_t left = std::max<int64_t>(U::timeLeft(service<DevilSquareManager>().getBossStateCd(e.group)), 0);
            devilSquareViewPart<engine::Label>(entry, "txtCdTime")->setText(TimeUtil::secondNormalTime(left));
        }
    }
}

// Resetting the id is part of stopping: addCdEntry starts a timer only while the id is empty.
void DevilSquareView::stopCd() {
    if (mCdTimerId) {
        killTimer(*mCdTimerId);
        mCdTimerId.reset();
    }
}

// ---- the selected boss

void DevilSquareView::moveSelectFrame(const std::shared_ptr<engine::Widget>& into) {
    if (mSelectFrame->getParent() != into.get()) {
        mSelectFrame->removeFromParent();
        into->addChild(mSelectFrame);
    }
    mSelectFrame->setPosition(0, 0);
    mSelectFrame->setSize(into->getSize());
    mSelectFrame->setVisible(true);
}

// Redraws all that depends on the selection: frame, drops, model, attributes, watch box and kill
// log. It also closes open areas, so a panel opened for the previous boss does not stay up. The
// kill log button is hidden for the one group named by DEVILSQUARE_NOT_SHOW_DEAD_REC_GROUP.
void DevilSquareView::showSelectBoss() {
    const int64_t group = service<DevilSquareManager>().getSelectBossTid();
    const DevilSquareBaseVo* vo = selected();
    // The frame goes into the selected entry while it is in view, else it stands detached.
    mSelectFrame->removeFromParent();
    if (vo && vo->getIsSuper()) {
        moveSelectFrame(mSuperBoss);
    } else {
        // Only cells in view can be searched. If the selected row is scrolled away, no match is
        // found, and onBossItemEnter attaches the frame once that row enters.
        for (size_t i : mGridBoss->getVisibleIndices()) {
            auto cell = mGridBoss->getCell(i);
            if (cell && cell->getParamInt("bossGroup") == group) {
                moveSelectFrame(cell);
                break;
            }
        }
    }
    showDrops(vo);
    if (vo) {
        showBossInfo(*vo);
    } else {
        mGridAtt->setItemCount(0);
        mGridAtt->reloadData();
    }
    getWidget<engine::CheckBox>("cbxWatch")->setSelected(service<DevilSquareManager>().getHasWatchBossBorn(group));
    showKillLog();
    hideAreas();
    getWidget("btnKillLog")->setVisible(group != BossConst::DEVILSQUARE_NOT_SHOW_DEAD_REC_GROUP);
}

// Writes to every slot on each call, with null data where the list is missing or too short, so no
// item of the previous boss remains. With two best drops, slots 4 and 5 are filled and slot 6 gets
// null; a fifth normal drop has no slot and is not shown.
void DevilSquareView::showDrops(const DevilSquareBaseVo* vo) {
    auto fill = [&](size_t from, size_t slots, const BossBaseVo::PropsList* list) {
        for (size_t k = 0; k < slots; ++k) {
            const auto& slot = mDropSlots[from + k];
            // An item grid already in the slot is reused; a new one is taken, and scaled, only if
            // the slot has none. That is the case at first use and may be so again after
            // cacheDropCells.
            PropsGrid* cell = PropsGrid::findItem(*slot);
            if (!cell) {
                cell = &PropsGrid::getItem(slot);
                cell->setScale(kCellScale);
            }
            cell->setDataByPropsVo(list && k < list->size() ? (*list)[k] : nullptr, std::nullopt);
        }
    };
    fill(0, kNormalDrops, vo ? &vo->getSelfCareerAllDropList() : nullptr);
    fill(kNormalDrops, kBestDrops, vo ? &vo->getSelfCareerAllBestDropList() : nullptr);
}

// The model is not drawn on this page: its ids go out through BossManager as an event. The
// attribute grid gets only its size here, and onBossAttEnter fills the rows from the selected
// boss.
void DevilSquareView::showBossInfo(const DevilSquareBaseVo& vo) {
    ShowcaseRecord showcase;
    showcase.modelId = vo.getModelId();
    showcase.leftWeaponId = vo.getLeftWeapon();
    showcase.rightWeaponId = vo.getRightWeapon();
    service<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_MODEL_CHANGE, showcase);
    getWidget<engine::Label>("txtFight")
        ->setText("推荐战力 " + ExtendString::convertNumberUnit(double(vo.getNeedFight()), 0.1));
    mGridAtt->setItemCount(vo.getAttList().size());
    mGridAtt->reloadData();
}

// Runs on the grid's event, so the boss is fetched again and the index checked against its current
// attribute list.
void DevilSquareView::onBossAttEnter(const engine::WidgetEvent& e) {
    const DevilSquareBaseVo* vo = selected();
    if (!e.item || !vo || e.index < 0 || size_t(e.index) >= vo->getAttList().size()) {
        return;
    }
    const KeyValueVo& att = vo->getAttList()[size_t(e.index)];
    devilSquareViewPart<engine::Label>(e.item, "txtAttName")->setText(AttConst::getAttStr(att.getKey()));
    devilSquareViewPart<engine::Label>(e.item, "txtAttValue")->setText(std::to_string(att.getValue()));
}

// Splits the stored text into one row per line and drops empty lines, so "a", an empty line and
// "b" give two rows. mLogLines must be complete before the reload, as onKillLogEnter reads its
// text from there. A missing log and one with only empty lines both show the txtNoLog widget.
void DevilSquareView::showKillLog() {
    mLogLines.clear();
    const auto log = service<DevilSquareManager>().getBossKillLog(service<DevilSquareManager>().getSelectBossTid());
    if (log) {
        std::istringstream in(*log);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) {
                mLogLines.push_back(line);
            }
        }
    }
    getWidget("txtNoLog")->setVisible(mLogLines.empty());
    mGridLog->setVisible(!mLogLines.empty());
    mGridLog->setItemCount(mLogLines.size());
    mGridLog->reloadData();
}

void DevilSquareView::onKillLogEnter(const engine::WidgetEvent& e) {
    if (e.item && e.index >= 0 && size_t(e.index) < mLogLines.size()) {
        if (auto text = e.item->seek<engine::Label>("txtLog")) {
            text->setText(mLogLines[size_t(e.index)]);
        }
    }
}

// showKillLog reads the log of the selected boss, so news about another group would only redraw
// the same rows.
void DevilSquareView::onKillLogChange(int64_t group) {
    if (group == service<DevilSquareManager>().getSelectBossTid()) {
        showKillLog();
    }
}

// ---- activity state and entries

void DevilSquareView::showActivityState() {
    // The old timer goes first. Otherwise a second state change would overwrite its id, and the
    // earlier timer could no longer be stopped.
    stopStateTimer();
    const int state = service<DevilSquareManager>().getActivityState();
    auto closed = getWidget("stateAreaClosed");
    auto bossClosed = getWidget("stateAreaBossClosed");
    auto enter = getWidget("btnEnter");
    auto count = getWidget("txtCount");
    // The arguments stand for closed area, boss-closed area and entry, in that order; txtCount
    // follows the enter button. A state outside the listed cases leaves the visibility as it was.
    auto show = [&](bool c, bool bc, bool e) {
        closed->setVisible(c);
        bossClosed->setVisible(bc);
        enter->setVisible(e);
        count->setVisible(e);
    };
    switch (S(state)) {
    case S::Closed: show(true, false, false); break;
    case S::Minion:
    case S::Boss:
        show(false, false, true);
        devilSquareViewPart<engine::Label>(enter, "txt")->setText(kGoText);
        break;
    case S::BossClosed:
    case S::MinionClosed: show(false, true, false); break;
    default: break;
    }
    // Only these two states show a countdown: the closed state in txtOddTime and the boss state in
    // txtOddCount. The Minion state uses txtOddCount for the remaining entries instead.
    if (state == int(S::Closed) || state == int(S::Boss)) {
        mStateTimerId = setTimer(1, [this] { onStateTick(); });
    }
    auto caption = getWidget<engine::Picture>("imgAnger");
    caption->loadTexture(U::isBossStage(state) ? kAngerMaxFont : kAngerNoMaxFont);
    caption->sizeToImage();
}

// The timer runs only in the Closed and Boss states, so the else branch is the boss stage. With
// 125 seconds left it passes 2 minutes and 5 seconds to the text; a passed end time is held at
// zero.
void DevilSquareView::onStateTick() {
    const int64_t left = std::max<int64_t>(U::timeLeft(service<DevilSquareManager>().getActivityStateEndTime()), 0);
    if (service<DevilSquareManager>().getActivityState() == int(S::Closed)) {
        getWidget<engine::Label>("txtOddTime")->setText(hoursText(left));
    } else {
        getWidget<engine::RichLabel>("txtOddCount")
            ->setText("入口关闭倒计时：" + HtmlUtil::color(minutesText(left), kGreen));
    }
}

void DevilSquareView::stopStateTimer() {
    if (mStateTimerId) {
        killTimer(*mStateTimerId);
        mStateTimerId.reset();
    }
}

// Limited to the Minion state because txtOddCount is shared: in the Boss state onStateTick writes
// the closing countdown there, and the entry count would overwrite it. With no entries left, the
// button offers a ticket if one can still be bought, and otherwise keeps the plain caption.
void DevilSquareView::showEnterTimes() {
    if (service<DevilSquareManager>().getActivityState() != int(S::Minion)) {
        return;
    }
    const int64_t odd = service<DevilSquareManager>().getOddTimes();
    auto label = devilSquareViewPart<engine::Label>(getWidget("btnEnter"), "txt");
    auto text = getWidget<engine::RichLabel>("txtOddCount");
    if (odd > 0) {
        text->setText("剩余次数 " + HtmlUtil::color(std::to_string(odd), kGreen));
        label->setText(kGoText);
    } else {
        text->setText("剩余次数 " + HtmlUtil::color("0", "#fd0909"));
        label->setText(service<DevilSquareManager>().getCanBuyTimes() > 0 ? kTicketText : kGoText);
    }
}

// ---- anger and luck

void DevilSquareView::showAnger(bool animate) {
    U::showAnger(*getWidget<engine::Label>("txtAnger"), *getWidget<engine::ProgressBar>("barAnger"), animate);
    const int64_t needed = service<DevilSquareManager>().getAnger() >= BossConst::DEVILSQUARE_ANGER_MAX ? kAngerFullEffect : kAngerEffect;
    if (mAngerEffect && mAngerEffectId == needed) {
        return;
    }
    disposeAngerEffect();
    mAngerEffect = app().modules().get<UIEffectManager>().play(needed, getWidget("imgAngerBg"));
    if (mAngerEffect) {
        mAngerEffect->setPosition(kEffectX, kEffectY);
        mAngerEffectId = needed;
    }
}

void DevilSquareView::showMyAnger() {
    getWidget<engine::Label>("txtMyAnger")->setText("我的怒气：" + std::to_string(service<DevilSquareManager>().getMyAnger()));
}

void DevilSquareView::showLucky(bool animate) { U::showLucky(*this, animate); }

// Effect and id are cleared together, since showAnger compares both to decide whether the right
// effect is already running.
void DevilSquareView::disposeAngerEffect() {
    UIEffectManager::disposeIfLive(mAngerEffect);
    mAngerEffect.reset();
    mAngerEffectId.reset();
}

// ---- areas and buttons

void DevilSquareView::showQs(const std::shared_ptr<engine::Widget>&) { toggleArea(mAreas[0]); }

// Visibility is read before hideAreas, which would make every area look closed. A click on an open
// area therefore closes it, and a click on another one swaps them, so at most one is open.
void DevilSquareView::toggleArea(const std::shared_ptr<engine::Widget>& area) {
    const bool open = !area->isVisible();
    hideAreas();
    area->setVisible(open);
}

void DevilSquareView::hideAreas() {
    for (const auto& area : mAreas) {
        area->setVisible(false);
    }
}

// The watch belongs to the boss selected at this moment, and showSelectBoss sets the box again for
// each newly selected one. Only switching it on shows a message.
void DevilSquareView::onWatchChanged() {
    const int64_t group = service<DevilSquareManager>().getSelectBossTid();
    if (getWidget<engine::CheckBox>("cbxWatch")->isSelected()) {
        service<DevilSquareManager>().addBossBornWatch(group);
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kWatchText));
    } else {
        service<DevilSquareManager>().removeBossBornWatch(group);
    }
}

// Does no drawing itself. Frame and details follow through the SELECT_BOSS_CHANGE handler, so a
// selection made elsewhere gives the same picture.
void DevilSquareView::onSelect(int64_t group) {
    service<DevilSquareManager>().setSelectBossTid(group);
    playSelect();
}

void DevilSquareView::onEnterClick() { app().globalEvents().dispatchEvent(Event::REQUEST_ENTER_DEVIL_SQUARE_MAP); }

// With no selected boss nothing is dispatched, so a receiver is not handed a null boss from here.
void DevilSquareView::onAllDropClick() {
    if (const DevilSquareBaseVo* vo = selected()) {
        service<BossManager>().dispatchEvent(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW,
                             OpenAllDropArgs{vo, BossConst::BossType::DEVILSQUARE, BossConst::BossDropTabType::Best});
    }
}

// Gives the item grids back through cache and skips slots that hold none. showDrops looks for a
// grid in each slot again before using it.
void DevilSquareView::cacheDropCells() {
    for (const auto& slot : mDropSlots) {
        if (PropsGrid* cell = PropsGrid::findItem(*slot)) {
            cell->cache();
        }
    }
}
