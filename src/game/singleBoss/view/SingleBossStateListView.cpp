/*
 * Drives the in-scene boss panel: boss rows with their lock, countdown or alive state, the frame
 * on the target, the list of players and the assist request button. init chooses between the
 * player's own view and the assist view, and the visibility of the assist panel is then the state
 * that the row source, the grid and the buttons depend on. Manager events lead to updateList,
 * which reloads the grid; the grid then calls fillRow for the rows it shows, and these join one
 * shared countdown. A forced guide step can cover the screen and lock the role until removeMask
 * undoes both.
 */
#include "game/singleBoss/view/SingleBossStateListView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampConst.h"
#include "game/effect/UIEffectManager.h"
#include "game/findPath/FindPathManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/vip/VipEvents.h"

namespace {

SingleBossManager& prison() { return app().modules().get<SingleBossManager>(); }
CampAssistManager& assist() { return app().modules().get<CampAssistManager>(); }
using E = SingleBossManager::LocalEvent;
using BossConst::BossUnlockType;
namespace GuideType = GuideConst::GuideType;
namespace GuideStep = GuideConst::GuideStep;

constexpr int64_t kLockedText = 70180;
constexpr int64_t kSocialText = 70181;
constexpr int64_t kPlayersText = 70182;
constexpr int64_t kAliveText = 70183;
constexpr int64_t kVipOpenText = 70185;
constexpr int64_t kItemOpenText = 70186;
constexpr int64_t kLevelText = 2031;
constexpr int64_t kGuideBossText = 8298;
constexpr int64_t kOwnerText = 16004;
constexpr auto kAssistType = CampConst::AssistPlayType::SingleBoss;

int64_t now() { return app().gameManager().getClientTime(); }

} // namespace

// Takes a row number counted from 1. The first kTopRows rows go to the top, and this test comes
// first, so it also decides for short lists where both would hold. In a longer list, row n -
// kTopRows already goes to the bottom, so that band has one row more than the top one.
SingleBossStateListView::Scroll SingleBossStateListView::scrollFor(int i, int n) {
    if (i <= kTopRows) {
        return Scroll::Top;
    }
    if (i >= n - kTopRows) {
        return Scroll::Bottom;
    }
    return Scroll::Row;
}

// Gives the boss that a guide step wants fought, or nothing when the step leaves the choice free.
// SingleBossAgain keeps the same boss for steps Three and Four, while the other guides name one at
// step Three alone.
std::optional<int64_t> SingleBossStateListView::guideBossOf(int64_t guideTid, int64_t step) {
    if (guideTid == GuideType::SingleBossAgain && step == GuideStep::Four) {
        return 1002151;
    }
    if (step != GuideStep::Three) {
        return std::nullopt;
    }
    if (guideTid == GuideType::SingleBoss || guideTid == GuideType::SingleBossAgain) {
        return 1002151;
    }
    if (guideTid == GuideType::SingleBoss2 || guideTid == GuideType::SingleBossAgain2) {
        return 1002152;
    }
    if (guideTid == GuideType::SingleBoss3) {
        return 1002153;
    }
    if (guideTid == GuideType::SingleBoss4) {
        return 1002154;
    }
    return std::nullopt;
}

SingleBossStateListView::~SingleBossStateListView() = default;

void SingleBossStateListView::configUI() {
    TeamAndAutoView::configUI();
    mListPanel = getWidget("listPanel");
    mWtBoss = getWidget("wtBoss");
    mWtAssistBoss = getWidget("wtAssistBoss");
    mWtPlayer = getWidget("wtPlayer");
    mGridState = getWidget<engine::GridView>("gridState");
    mGridAssistState = getWidget<engine::GridView>("gridAssistState");
    mGvPlayer = getWidget<engine::GridView>("gvPlayer");
    mBossTemplate = getWidget("bossStateTemplate");
    auto playerTemplate = getWidget("playerTemplate");
    mSelect = getWidget("imgBossSelect");
    mRichPlayers = getWidget<engine::RichLabel>("richPlayers");
    mLabAssistName = getWidget<engine::Label>("labAssistName");
    mRichTarget = getWidget<engine::RichLabel>("richTarget");
    mLabKillBossNum = getWidget<engine::Label>("labKillBossNum");
    mBtnSocial = getWidget<engine::Button>("btnSocial");
    mBtnSocial1 = getWidget<engine::Button>("btnSocial1");
    mBtnBossDrop = getWidget<engine::Button>("btnBossDrop");
    // The template is visible while the grids take it as their model and hidden afterwards,
    // because it sits in the panel itself and is not a row. The player template below is handled
    // the same way.
    mBossTemplate->setVisible(true);
    mGridState->setItemModel(mBossTemplate);
    mGridAssistState->setItemModel(mBossTemplate);
    mBossTemplate->setVisible(false);
    playerTemplate->setVisible(true);
    mGvPlayer->setItemModel(playerTemplate);
    playerTemplate->setVisible(false);
    // The frame moves between rows; it lives outside them when no row shows the target.
    mSelect->removeFromParent();
    mSelect->setVisible(false);
    setAutoPanel(*mListPanel);
}

// Takes down the mask and the effects before the base class goes. When deactive has already
// removed the mask, removeMask returns at once and the role is not unlocked twice.
void SingleBossStateListView::dtor() {
    removeMask(true);
    disposeEffects();
    TeamAndAutoView::dtor();
}

void SingleBossStateListView::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    for (const auto& grid : {mGridState, mGridAssistState}) {
        bindEvent<&SingleBossStateListView::fillRow>(grid, engine::WidgetEvents::ItemEnter);
        bindEvent<&SingleBossStateListView::leaveRow>(grid, engine::WidgetEvents::ItemLeave);
    }
    bindEvent(mGvPlayer, engine::WidgetEvents::ItemEnter, [](const engine::WidgetEvent& e) {
        const auto& players = assist().getRealTimePlayerList();
        // The list is read afresh here and may be shorter than when the grid got its item count,
        // hence the check of the index.
        if (!e.item || e.index < 0 || size_t(e.index) >= players.size()) {
            return;
        }
        const PlayerShowBaseVo& p = players[size_t(e.index)];
        e.item->seekByName("bossItemBg")->setVisible(e.index % 2 == 0);
        e.item->seek<engine::Label>("txtName")->setText(p.getPlayerName().value_or(""));
        e.item->seek<engine::Label>("txtLvl")->setText(std::to_string(p.getLevel().value_or(0)) +
                                                       LanguageUtil::getLanguage(kLevelText));
    });
    bindEvent(getWidget("wtRichPlayers"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { showPlayers(true); });
    bindEvent(getWidget("wtRichBoss"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { showPlayers(false); });
    for (const auto& button : {mBtnSocial, mBtnSocial1}) {
        bindEvent(button, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickSocial(); });
    }
    bindEvent(mBtnBossDrop, engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {
        app().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW);
    });
}

// Listener lists are filled on the first call and merely restarted on later ones, while the bus
// has its own flag against registering twice. The assist target and role level listeners belong to
// no list, so removeAllGlobalEventHandler has to take them off one by one.
void SingleBossStateListView::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    ModulesDefine& m = app().modules();
    if (!mBusListening) {
        mBusListening = true;
        app().globalEvents().addEventListener<&SingleBossStateListView::onEnterScene>(Event::ENTER_SCENE_SUCCESS, this);
        app().globalEvents().addEventListener<&SingleBossStateListView::onTargetChange>(Event::SELECT_TARGET_BOSS_CHANGE,
                                                                                       this);
    }
    SingleBossManager& p = m.get<SingleBossManager>();
    if (mPrisonListeners.empty()) {
        mPrisonListeners.addEvent<&SingleBossStateListView::onStateListChange>(p, E::BOSS_STATE_LIST_CHANGE, this);
        mPrisonListeners.addEvent<&SingleBossStateListView::updateList>(p, E::BOSS_STATE_CHANGE, this);
        mPrisonListeners.addEvent<&SingleBossStateListView::updateList>(p, E::ASSIST_BOSS_LIST_CHANGE, this);
        mPrisonListeners.addEvent<&SingleBossStateListView::onKillNum>(p, E::KILL_BOSS_NUM, this);
    } else {
        mPrisonListeners.startAll(p);
    }
    BossManager& b = m.get<BossManager>();
    if (mBossListeners.empty()) {
        mBossListeners.addEvent<&SingleBossStateListView::onBelongName>(b, BossManager::LocalEvent::BELONG_NAME_CHANGE,
                                                                       this);
    } else {
        mBossListeners.startAll(b);
    }
    CampAssistManager& a = m.get<CampAssistManager>();
    if (mAssistListeners.empty()) {
        mAssistListeners.addEvent<&SingleBossStateListView::updatePlayers>(
            a, CampAssistManager::LocalEvent::ASSIST_REALTIME_PLAYER_CHANGE, this);
    } else {
        mAssistListeners.startAll(a);
    }
    a.addEventListener<&SingleBossStateListView::onAssistTargetChange>(
        CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE, this);
    ModuleOpenManager& open = m.get<ModuleOpenManager>();
    if (mModuleListeners.empty()) {
        mModuleListeners.addEvent<&SingleBossStateListView::onModuleOpenList>(
            open, ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    } else {
        mModuleListeners.startAll(open);
    }
    RoleBaseVo& role = m.get<RoleManager>().getRoleBaseVo();
    role.addEventListener<&SingleBossStateListView::onRoleLevel>(LivethingVoEvent::LEVEL_CHANGE, this);
    // Remembers this very role object and its lifetime token, so the listener is later taken off
    // the object it was put on, and is left alone if that object has been destroyed.
    mRole = &role;
    mRoleToken = role.lifetimeToken();
}

void SingleBossStateListView::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    if (mBusListening) {
        mBusListening = false;
        app().globalEvents().removeEventListener<&SingleBossStateListView::onEnterScene>(Event::ENTER_SCENE_SUCCESS,
                                                                                        this);
        app().globalEvents().removeEventListener<&SingleBossStateListView::onTargetChange>(
            Event::SELECT_TARGET_BOSS_CHANGE, this);
    }
    mPrisonListeners.stopAll();
    mBossListeners.stopAll();
    mAssistListeners.stopAll();
    mModuleListeners.stopAll();
    if (mRole != nullptr && !mRoleToken.expired()) {
        mRole->removeEventListener<&SingleBossStateListView::onRoleLevel>(LivethingVoEvent::LEVEL_CHANGE, this);
    }
    mRole = nullptr;
    // The modules may already be gone when the panel is taken down, so the manager is looked up
    // without assuming that it exists.
    if (ModulesDefine* m = app().modulesOrNull()) {
        if (CampAssistManager* a = m->find<CampAssistManager>()) {
            a->removeEventListener<&SingleBossStateListView::onAssistTargetChange>(
                CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE, this);
        }
    }
}

// The content is filled at once, but scrolling to the target waits for a delay, after which
// position also reloads the list.
void SingleBossStateListView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    init();
    position(kFirstPositionDelay);
}

// Stops whatever could still call into the closed panel: the countdown, the assist cooldown and
// the pending scroll. The guide's boss is forgotten too, so it cannot restrict taps after the next
// opening unless checkGuide sets it again.
bool SingleBossStateListView::deactive() {
    const bool done = TeamAndAutoView::deactive();
    mGuideBoss.reset();
    stopCountdown();
    stopSocial();
    killPosition();
    disposeEffects();
    // The role must not stay locked into the next scene when the panel goes first.
    removeMask(true);
    return done;
}

// The visibility of the assist panel is the only record of which view is shown. Code that switches
// views must set it before asking for rows, the grid or a boss's state.
bool SingleBossStateListView::isOwnView() const { return !mWtAssistBoss->isVisible(); }

// The position in this list is the grid index that fillRow and scrollToTarget use. It is fetched
// again at each use, so an index from an earlier reload may lie past its end.
std::vector<const SingleBossBaseVo*> SingleBossStateListView::rows() const {
    return prison().getBossListInScene(isOwnView());
}

const std::shared_ptr<engine::GridView>& SingleBossStateListView::shownGrid() const {
    return mWtAssistBoss->isVisible() ? mGridAssistState : mGridState;
}

// Runs at opening and again on entering a scene, so it resets everything the panel shows. The
// floor is settled before a view is filled, and the buttons are updated after the view is chosen
// because they show in the own view alone.
void SingleBossStateListView::init() {
    detachFrame();
    // updatePlayers fills the player grid only while its panel is visible, so the panel is shown
    // briefly here. The view chosen below hides it again.
    showPlayers(true);
    SingleBossManager& p = prison();
    p.checkFloor();
    p.setCusSceneFloor(p.getSelectFloor());
    if (assist().isAssistState()) {
        showAssistView();
    } else {
        showOwnView();
    }
    setSocialLook(false, LanguageUtil::getLanguage(kSocialText));
    updateSocialButtons();
    refreshSocialCd();
    checkGuide();
}

// Hides the assist panel before updateList, which picks its grid and rows by that visibility. With
// the player panel hidden, updatePlayers refreshes just the count.
void SingleBossStateListView::showOwnView() {
    mWtBoss->setVisible(true);
    mWtPlayer->setVisible(false);
    mWtAssistBoss->setVisible(false);
    mLabAssistName->setVisible(false);
    updateList();
    updatePlayers();
}

// The assist panel must be visible before updateList so that the assist grid is the one filled.
// The owner's name and the kill count are written here as well, since their events may have come
// earlier.
void SingleBossStateListView::showAssistView() {
    mWtBoss->setVisible(false);
    mWtPlayer->setVisible(false);
    mBtnSocial->setVisible(false);
    mBtnSocial1->setVisible(false);
    mWtAssistBoss->setVisible(true);
    mLabAssistName->setVisible(true);
    updateList();
    onBelongName();
    onKillNum();
}

void SingleBossStateListView::showPlayers(bool on) {
    mWtBoss->setVisible(!on);
    mWtPlayer->setVisible(on);
    if (on) {
        updatePlayers();
    }
}

// Drops the countdown before the reload, because rows drawn with time left join it anew. Otherwise
// bosses that left the list or came back to life would stay in it.
void SingleBossStateListView::updateList() {
    stopCountdown();
    const auto& grid = shownGrid();
    grid->setItemCount(rows().size());
    grid->reloadData();
}

void SingleBossStateListView::killPosition() {
    if (mPositionTimer != 0) {
        app().game().timer().killTimer(mPositionTimer);
        mPositionTimer = 0;
    }
}

// Keeps at most one pending call: a new request cancels the older one and starts its own delay, so
// a quick series of target changes scrolls once.
void SingleBossStateListView::position(double delay) {
    killPosition();
    mPositionTimer = app().game().timer().delayCallback(
        delay,
        [](SingleBossStateListView& v) {
            // The timer has fired, so its id is cleared first and killPosition will not try to
            // kill it later. Scrolling comes before placing the frame, because the frame is looked
            // for among the visible cells.
            v.mPositionTimer = 0;
            v.scrollToTarget();
            v.onTargetChangeFrame();
            v.updateList();
        },
        this);
}

void SingleBossStateListView::scrollToTarget() {
    const std::optional<int64_t> target = prison().getTargetBossTid();
    if (!target) {
        return;
    }
    const auto list = rows();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const SingleBossBaseVo* vo) { return vo && vo->getBossTid() == *target; });
    if (it == list.end()) {
        return;
    }
    // Turned into a number counted from 1, as scrollFor expects. A middle row is then brought to
    // the upper edge: with rows 40 high, row 6 gives an offset of 5 * 40 = 200, and the horizontal
    // offset stays.
    const int i = int(it - list.begin()) + 1;
    const auto& grid = assist().isAssistState() ? mGridAssistState : mGridState;
    switch (scrollFor(i, int(list.size()))) {
    case Scroll::Top: grid->jumpToTop(); break;
    case Scroll::Bottom: grid->jumpToBottom(); break;
    case Scroll::Row:
        grid->setScrollOffset({grid->getScrollOffset().x, double(i - 1) * mBossTemplate->getSize().height});
        break;
    }
}

// Draws one boss into a cell. Cells are used again for other bosses, so texts, visibility and
// handlers are set on the paths taken and not assumed from the cell's last use.
void SingleBossStateListView::fillRow(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0) {
        return;
    }
    const auto& row = e.item;
    row->seekByName("bossItemBg")->setVisible(e.index % 2 == 0);
    const auto list = rows();
    const SingleBossBaseVo* b = size_t(e.index) < list.size() ? list[size_t(e.index)] : nullptr;
    if (b == nullptr) {
        log_error("ancient prison panel: no boss for row " + std::to_string(e.index + 1));
        return;
    }
    const int64_t tid = b->getBossTid();
    // Stored on the cell so that onTargetChangeFrame can find the row of a boss without knowing
    // its index.
    row->setParam("bossTid", tid);
    // The cell may still carry the handler of the boss it showed before. Without the unbinding,
    // one tap would also select that older boss.
    unbindEvent(row, engine::WidgetEvents::Clicked);
    bindEvent(row, engine::WidgetEvents::Clicked, [this, tid](const engine::WidgetEvent&) { onRowClick(tid); });
    auto btnOpen = row->seek<engine::Button>("btnOpen");
    auto labOpt = btnOpen->seek<engine::Label>("labOpt");
    UIEffectManager& effects = app().modules().get<UIEffectManager>();
    // Each unlock kind has a single effect that moves to the row drawn last: the old one is
    // disposed before the new one plays. The row is held weakly, so remembering it does not keep a
    // cell alive.
    auto moveEffect = [&](std::shared_ptr<engine::Widget>& effect, std::weak_ptr<engine::Widget>& at) {
        UIEffectManager::disposeIfLive(effect);
        effect = effects.play(kUnlockEffect, btnOpen);
        at = row;
        if (effect) {
            const engine::Size size = btnOpen->getSize();
            effect->setPosition(size.width / 2 - 2, size.height / 2 - 3);
            effect->setScale(0.6, 0.5);
        }
    };
    switch (b->getUnlockType()) {
    case BossUnlockType::Vip:
        labOpt->setText(LanguageUtil::getLanguage(kVipOpenText, b->getLimitVip()));
        moveEffect(mVipEffect, mVipEffectRow);
        break;
    case BossUnlockType::Item:
        labOpt->setText(LanguageUtil::getLanguage(kItemOpenText));
        moveEffect(mItemEffect, mItemEffectRow);
        break;
    default: labOpt->setText(""); break;
    }
    const auto colour = Color::convertToColor(BossConst::singleBossNameColor(b->getColor()));
    auto name = row->seek<engine::Label>("txtName");
    auto lvl = row->seek<engine::Label>("txtLvl");
    name->setTextColor(colour);
    lvl->setTextColor(colour);
    const MonsterBaseVo* monster = app().modules().get<SceneManager>().getMonsterBaseDataByTid(tid);
    name->setText(monster ? monster->getName() : std::string());
    lvl->setText((monster ? std::to_string(monster->getLevel()) : std::string()) + LanguageUtil::getLanguage(kLevelText));
    auto state = row->seek<engine::Label>("txtState");
    const bool own = isOwnView();
    unbindEvent(btnOpen, engine::WidgetEvents::Clicked);
    // A locked boss offers the unlock button to the player, but while assisting just the locked
    // text, since the boss is not the assistant's to unlock. An unlocked boss shows its remaining
    // time or that it is alive.
    if (prison().getBossIsLock(tid, own)) {
        const bool assisting = assist().isAssistState();
        btnOpen->setVisible(!assisting);
        state->setVisible(assisting);
        if (assisting) {
            state->setText(LanguageUtil::getLanguage(kLockedText));
        } else {
            bindEvent(btnOpen, engine::WidgetEvents::Clicked, [this, tid](const engine::WidgetEvent&) { onUnlock(tid); });
        }
    } else {
        state->setVisible(true);
        btnOpen->setVisible(false);
        // The stored value is a point in time, not a duration. With 1030 stored and a clock at
        // 1000, 30 seconds are shown and the row joins the countdown; at 0 or below the boss
        // counts as alive.
        const int64_t r = prison().getBossStateCd(tid, own) - now();
        if (r > 0) {
            state->setText(TimeUtil::secondNormalTime(r));
            joinCountdown(row, tid);
        } else {
            state->setText(LanguageUtil::getLanguage(kAliveText));
        }
    }
    // Puts the frame back after a reload or when the target scrolls into view. An empty target
    // equals no boss id, so no row gets the frame then.
    if (prison().getTargetBossTid() == tid) {
        placeFrame(row);
    }
}

void SingleBossStateListView::leaveRow(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // The frame is a child of the cell, so it has to come off before the cell is used for another
    // boss, or it would mark the wrong one.
    if (mSelect->getParent() == e.item.get()) {
        detachFrame();
    }
    if (mItemEffectRow.lock() == e.item) {
        UIEffectManager::disposeIfLive(mItemEffect);
        mItemEffectRow.reset();
    }
}

// Adds a boss to the shared countdown once, however often its row is drawn. mJoined holds the ids
// already in mCountdown and decides between adding an entry and redirecting the existing one.
void SingleBossStateListView::joinCountdown(const std::shared_ptr<engine::Widget>& row, int64_t tid) {
    if (!mJoined.insert(tid).second) {
        // The boss's row came into view again: the countdown follows the cell that shows it.
        for (CountdownRow& c : mCountdown) {
            if (c.tid == tid) {
                c.row = row;
            }
        }
        return;
    }
    // The entry goes in before the first tick, because countdownTick stops the timer when it finds
    // the list empty. One timer serves all rows, started by the first to join.
    mCountdown.push_back({row, tid});
    if (mCountdownTimer == 0) {
        mCountdownTimer = setTimer(1, [this] { countdownTick(); });
        countdownTick();
    }
}

// Rewrites the remaining time of each joined row and skips cells that no longer exist. A boss that
// reaches 0 keeps its entry and shows the alive or locked text until stopCountdown clears the
// list.
void SingleBossStateListView::countdownTick() {
    if (mCountdown.empty()) {
        stopCountdown();
        return;
    }
    const bool own = isOwnView();
    for (const CountdownRow& c : mCountdown) {
        auto row = c.row.lock();
        if (!row) {
            continue;
        }
        auto state = row->seek<engine::Label>("txtState");
        const int64_t r = std::max<int64_t>(prison().getBossStateCd(c.tid, own) - now(), 0);
        if (r > 0) {
            state->setText(TimeUtil::secondNormalTime(r));
        } else {
            state->setText(LanguageUtil::getLanguage(prison().getBossIsLock(c.tid, own) ? kLockedText : kAliveText));
        }
    }
}

// Both collections are cleared together. An id left behind in mJoined would make joinCountdown
// look for an entry that is gone, and that row would never count down.
void SingleBossStateListView::stopCountdown() {
    if (mCountdownTimer != 0) {
        killTimer(mCountdownTimer);
        mCountdownTimer = 0;
    }
    mCountdown.clear();
    mJoined.clear();
}

// There is one frame for the whole panel, so it is taken from its former row before it is added to
// this one. If it is already on this row, it is just shown.
void SingleBossStateListView::placeFrame(const std::shared_ptr<engine::Widget>& row) {
    if (mSelect->getParent() != row.get()) {
        mSelect->removeFromParent();
        row->addChild(mSelect);
    }
    mSelect->setVisible(true);
}

void SingleBossStateListView::detachFrame() {
    mSelect->removeFromParent();
    mSelect->setVisible(false);
}

// Takes the frame off first, so a cleared target or one outside the visible cells leaves no row
// marked. Such a row gets its frame from fillRow when it is drawn.
void SingleBossStateListView::onTargetChangeFrame() {
    detachFrame();
    const std::optional<int64_t> target = prison().getTargetBossTid();
    if (!target) {
        return;
    }
    for (size_t index : mGridState->getVisibleIndices()) {
        auto row = mGridState->getCell(index);
        if (row && row->getParamInt("bossTid") == *target) {
            placeFrame(row);
            return;
        }
    }
}

// Moves the frame at once for a quick response and leaves the scrolling and the reload to the
// delayed call.
void SingleBossStateListView::onTargetChange() {
    onTargetChangeFrame();
    position(kPositionDelay);
}

void SingleBossStateListView::onEnterScene() {
    init();
    position(kPositionDelay);
}

// While a guide names a boss and that boss is due, choosing another one is refused with a message.
// If the guide's boss still has 20 seconds to wait, the others may be chosen. The target is stored
// before the event goes out, so listeners read the new one.
void SingleBossStateListView::onRowClick(int64_t tid) {
    if (mGuideBoss && *mGuideBoss != tid && prison().getBossStateCd(*mGuideBoss, isOwnView()) - now() <= 0) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kGuideBossText));
        return;
    }
    prison().setTargetBossTid(tid);
    prison().dispatchEvent(E::SCENE_TARGET_CHANGE);
}

// A VIP boss sends a request with the floor before the boss's own, so floor 3 sends 2, and the VIP
// level needed. An item boss opens the gift window, and other unlock kinds do nothing.
void SingleBossStateListView::onUnlock(int64_t tid) {
    const SingleBossBaseVo* b = prison().getSingleBossBaseVo(tid);
    if (b == nullptr) {
        return;
    }
    if (b->getUnlockType() == BossUnlockType::Vip) {
        app().globalEvents().dispatchEvent(Event::REQUEST_BOSS_VIP, BossVipRecord{b->getFloor() - 1, b->getLimitVip()});
    } else if (b->getUnlockType() == BossUnlockType::Item) {
        prison().dispatchEvent(E::OPEN_GIFT_VIEW);
    }
}

void SingleBossStateListView::onKillNum() { mLabKillBossNum->setText(std::to_string(prison().getKillNum())); }

void SingleBossStateListView::onBelongName() {
    const std::string& name = prison().getBelongName();
    mLabAssistName->setText(name);
    mRichTarget->setText(LanguageUtil::getLanguage(kOwnerText, name));
}

// The count is refreshed on every call, but the grid is reloaded only while its panel is visible.
// showPlayers therefore shows the panel first and calls this afterwards.
void SingleBossStateListView::updatePlayers() {
    const auto& players = assist().getRealTimePlayerList();
    mRichPlayers->setText(LanguageUtil::getLanguage(kPlayersText, int64_t(players.size())));
    if (mWtPlayer->isVisible()) {
        mGvPlayer->setItemCount(players.size());
        mGvPlayer->reloadData();
    }
}

// Copies the assist target into the prison model, which the rows and the frame read. It can switch
// the panel to the assist view but not back; init chooses the view again on the next scene entry.
void SingleBossStateListView::onAssistTargetChange() {
    CampAssistManager& a = assist();
    if (!a.isAssistState()) {
        return;
    }
    if (const auto info = a.getStateInfo()) {
        prison().setTargetBossTid(info->targetTid);
    }
    if (!mWtAssistBoss->isVisible()) {
        showAssistView();
    }
}

void SingleBossStateListView::updateSocialButtons() {
    const bool open = app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(
                          ModuleOpenConst::FunctionId::ForcesAssist) &&
                      isOwnView();
    mBtnSocial->setVisible(open);
    mBtnSocial1->setVisible(open);
}

// Buttons return as soon as the panel starts to extend, whereas teamPanelChangeFinish hides the
// drop button only once folding is done, so it stays visible during the movement.
void SingleBossStateListView::setIsExtend(bool isExtend) {
    TeamAndAutoView::setIsExtend(isExtend);
    if (isExtend) {
        updateSocialButtons();
        mBtnBossDrop->setVisible(true);
    }
}

void SingleBossStateListView::teamPanelChangeFinish() {
    if (!mIsExtend) {
        mBtnBossDrop->setVisible(false);
    }
}

// Sends 0 when no boss is targeted. The cooldown is refreshed after the request, so that a
// cooldown it started is seen, and the guide call has no effect outside its own step.
void SingleBossStateListView::onClickSocial() {
    const int64_t target = prison().getTargetBossTid().value_or(0);
    app().globalEvents().dispatchEvent(Event::CAMP_ASSIST_REQUEST, kAssistType, target);
    refreshSocialCd();
    finishForcedGuide();
}

void SingleBossStateListView::setSocialLook(bool grey, const std::string& text) {
    for (const auto& button : {mBtnSocial, mBtnSocial1}) {
        button->setGrey(grey);
        button->seek<engine::Label>("labSocial")->setText(text);
    }
}

// Cooling while the assist controller would refuse a request; a type never requested is not.
void SingleBossStateListView::refreshSocialCd() {
    if (!assist().isAssist(kAssistType)) {
        // Ends a running timer first, so that repeated calls leave one at most. The direct tick
        // then writes the seconds without waiting for the timer, and the refusal is checked again
        // before a new timer starts.
        stopSocial();
        for (const auto& button : {mBtnSocial, mBtnSocial1}) {
            button->setGrey(true);
        }
        socialTick();
        if (mSocialTimer == 0 && !assist().isAssist(kAssistType)) {
            mSocialTimer = setTimer(1, [this] { socialTick(); });
        }
    } else {
        for (const auto& button : {mBtnSocial, mBtnSocial1}) {
            button->setGrey(false);
        }
    }
}

void SingleBossStateListView::socialTick() {
    // The game timer counts milliseconds and the cooldown seconds. With a cooldown of 30 and 12400
    // ms passed, 17.6 are left and the label shows 18s; rounding up keeps it from reading 0s while
    // time remains.
    const int64_t e = app().game().getTimer() - assist().getAssistTime(kAssistType);
    const double cd = CampConst::RequestAssistCD(kAssistType);
    const int64_t left = int64_t(std::ceil(cd - double(e) / 1000));
    if (left > 0 && !assist().isAssist(kAssistType)) {
        for (const auto& button : {mBtnSocial, mBtnSocial1}) {
            button->seek<engine::Label>("labSocial")->setText(std::to_string(left) + "s");
        }
    } else {
        stopSocial();
        setSocialLook(false, LanguageUtil::getLanguage(kSocialText));
    }
}

void SingleBossStateListView::stopSocial() {
    if (mSocialTimer != 0) {
        killTimer(mSocialTimer);
        mSocialTimer = 0;
    }
}

// Takes over the boss of the current guide step, or none, which frees the row taps again. At step
// Four of SingleBossAgain it also forces the tap on the assist button by masking the rest of the
// screen.
void SingleBossStateListView::checkGuide() {
    GuideManager& guide = app().modules().get<GuideManager>();
    const int64_t tid = guide.getCurrentGuideTid();
    const int64_t step = guide.getCurrentGuideStepId();
    mGuideBoss = guideBossOf(tid, step);
    if (tid == GuideType::SingleBossAgain && step == GuideStep::Four) {
        mGuide = true;
        startForcedGuide(mBtnSocial);
        app().modules().get<Guide>().showGuideView(mBtnSocial, GuideConst::DirectionType::Right, false, std::nullopt,
                                                   true);
    }
}

// Covers the screen with a mask, raises the button above it and brings the role to a halt. With a
// mask already there, it just raises the button, so the role is not locked a second time and the
// saved order is not overwritten.
void SingleBossStateListView::startForcedGuide(const std::shared_ptr<engine::Widget>& button) {
    if (mMask) {
        button->setOrder(mMask->getOrder() + 1);
        return;
    }
    // Beside the button in its parent, so that the button alone stands above it; placed to
    // cover the whole screen.
    engine::Widget* parent = button->getParent();
    auto mask = engine::Picture::create("forcedGuideMask");
    mask->loadTexture(kMaskPicture);
    mask->setOpacity(kMaskAlpha);
    mask->setSize(app().game().getScreenSize());
    // The mask takes the touches itself, so the widgets beneath it get none and the raised button
    // remains the way on.
    mask->setTouchEnabled(true);
    // Positions are relative to the parent, so the mask is shifted back by the parent's place on
    // the screen. A parent at 300, 200 puts it at -300, -200, which is the screen's origin.
    const engine::Vector2 origin = parent ? parent->getScreenPosition() : engine::Vector2{};
    mask->setPosition(-origin.x, -origin.y);
    (parent ? parent : getUI().get())->addChild(mask, kMaskOrder);
    mMask = mask;
    // Read before the button is raised, since removeMask restores this value.
    mButtonOrder = button->getOrder();
    button->setOrder(kMaskOrder + 1);
    GlobalEventSet& bus = app().globalEvents();
    // Fighting, path finding and movement are ended before the role is locked, so that it stands
    // still under the mask. removeMask releases the lock.
    bus.dispatchEvent(Event::STOP_AUTO_FIGHT);
    bus.dispatchEvent(Event::STOP_COUNTERATTACK);
    bus.dispatchEvent(Event::STOP_FIGHT);
    ModulesDefine& m = app().modules();
    m.get<FindPathManager>().cancelAutoPath();
    m.get<RoleProxy>().stopMove();
    m.get<RoleManager>().lock(-1);
}

// Does nothing unless the guide is at the forced step, because onClickSocial calls it for ordinary
// requests too. The role is unlocked before auto fight starts, and the guide then moves on to step
// Five.
void SingleBossStateListView::finishForcedGuide() {
    GuideManager& guide = app().modules().get<GuideManager>();
    if (guide.getCurrentGuideTid() != GuideType::SingleBossAgain || guide.getCurrentGuideStepId() != GuideStep::Four) {
        return;
    }
    removeMask(true);
    app().globalEvents().dispatchEvent(Event::START_AUTO_FIGHT, std::nullopt, std::optional<bool>(true));
    app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideStep::Five, std::nullopt,
                                       std::nullopt, std::nullopt);
}

// Without a mask it returns at once, so the several places that clean up can all call it, and the
// role is unlocked just once for each mask. Restores the order of the assist button, the one
// checkGuide raises.
void SingleBossStateListView::removeMask(bool unlockRole) {
    if (!mMask) {
        return;
    }
    mMask->removeFromParent();
    mMask.reset();
    mGuide = false;
    mBtnSocial->setOrder(mButtonOrder);
    if (unlockRole) {
        // The panel can be destroyed while the modules are shutting down, and then there is no
        // role left to unlock.
        if (ModulesDefine* m = app().modulesOrNull()) {
            if (RoleManager* role = m->find<RoleManager>()) {
                role->unlock();
            }
        }
    }
}

// Forgets the rows along with the effects, so that leaveRow does not match a row whose effect is
// already gone.
void SingleBossStateListView::disposeEffects() {
    UIEffectManager::disposeIfLive(mVipEffect);
    UIEffectManager::disposeIfLive(mItemEffect);
    mVipEffectRow.reset();
    mItemEffectRow.reset();
}
