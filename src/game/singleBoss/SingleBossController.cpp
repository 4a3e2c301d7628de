/*
 * Runs the boss prison from entry to exit: it turns the manager's requests into server messages,
 * feeds server reports into the manager and sets the scene's doors from the lock states. One group
 * of listeners lasts as long as the controller, another only for a stay in the prison. A stay
 * counter, raised at entry, exit and restart, lets a late path-finding arrival be recognised as
 * outdated. The fight check runs on a timer that starts with the role's fight state and ends with
 * it or with the stay.
 */
#include "game/singleBoss/SingleBossController.h"

#include <string>
#include <utility>

#include "SingleBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/camp/CampAssistController.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/dup/DupEvents.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/event/Event.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindVo.h"
#include "game/guide/GuideEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/plot/PlotEvents.h"
#include "game/plot/model/PlotManager.h"
#include "game/plot/model/vo/PlotActiveVo.h"
#include "game/props/model/vo/GiftBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/ObstructLivethingVo.h"
#include "game/singleBoss/ISingleBossSweepResultView.h"
#include "game/singleBoss/SingleBossEvents.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskManager.h"
#include "game/task/model/vo/TaskVo.h"
#include "game/vip/VipEvents.h"

namespace {

namespace SingleBossP = SingleBossProtocol;
using SceneConst::SceneType;
using SingleBossE = SingleBossManager::LocalEvent;
using BossConst::BossUnlockType;

// Language text ids. Of these, only kAssistLivingText is given an argument, the number of living
// bosses.
constexpr int64_t kLeaveText = 11110;
constexpr int64_t kAssistNoKillText = 16009;
constexpr int64_t kAssistLivingText = 16010;
constexpr int64_t kLockedBossText = 11104;
constexpr int64_t kVipDoorText = 11105;
constexpr int64_t kGiftDoorText = 11106;
constexpr int64_t kNoDropText = 11119;

} // namespace

// The tests run in order and the first match wins. Assisting with 2 kills and 3 living unlocked
// bosses gives kAssistLivingText with the count 3; with none living it falls through to
// kLeaveText, the same text a player who is not assisting gets.
SingleBossController::ExitText SingleBossController::decideExitText(bool assisting, int64_t killNum,
                                                                    int64_t livingUnlocked) {
    if (!assisting) {
        return {kLeaveText, std::nullopt};
    }
    if (killNum <= 0) {
        return {kAssistNoKillText, std::nullopt};
    }
    if (livingUnlocked > 0) {
        return {kAssistLivingText, livingUnlocked};
    }
    return {kLeaveText, std::nullopt};
}

SingleBossController::SingleBossController(AppContext& ctx)
    : PersonalBossController(ctx, SceneType::BossSelf, ModuleOpenConst::FunctionId::SingleBoss) {
    // Called from this constructor because virtual calls made in a base constructor would not
    // reach this class's overrides.
    init();
}

// The timer is this controller's and goes with it; the listeners on other sets go here.
SingleBossController::~SingleBossController() {
    // Each removal tests its set's lifetime token, so a set that is already gone is skipped.
    drop(mStayListeners);
    drop(mLifeListeners);
    // isOpen tests the window's token before the pointer is used, as the window may have been
    // destroyed earlier.
    if (mQuickview.isOpen()) {
        mQuickview.view->removeEventListener<&SingleBossController::onQuickViewClose>(Event::UI_CLOSE, this);
    }
}

SingleBossManager& SingleBossController::model() const {
    // Asked at every door event of a report: kept once found.
    if (!mModel) {
        // A plain pointer is kept, so the manager must stay the same object for as long as this
        // controller uses it.
        mModel = &ctx().modules().get<SingleBossManager>();
    }
    return *mModel;
}

SceneManager& SingleBossController::scene() const {
    // As the manager: asked at every door event of a report.
    if (!mScene) {
        mScene = &ctx().modules().get<SceneManager>();
    }
    return *mScene;
}

// These listeners go on the manager's own event set and stay until the destructor drops them.
// listenOn keeps a reference to each event name for the removal, so the names need static storage.
void SingleBossController::listNotification() {
    SingleBossManager& m = model();
    listenOn<&SingleBossController::onRequestEnter>(m, SingleBossE::REQUEST_ENTER_BOSS_HOME_MAP, this, mLifeListeners);
    listenOn<&SingleBossController::onRequestQuick>(m, SingleBossE::REQUEST_QUICK_MESSION, this, mLifeListeners);
    listenOn<&SingleBossController::onRequestBuyGift>(m, SingleBossE::REQUEST_BUY_GIFT, this, mLifeListeners);
    listenOn<&SingleBossController::onRequestActiveQuick>(m, SingleBossE::REQUEST_ACTIVE_QUICK_MESSION, this, mLifeListeners);
    listenOn<&SingleBossController::onObstructStateChange>(m, SingleBossE::OBSTRUCT_STATE_CHANGE, this, mLifeListeners);
    listenOn<&SingleBossController::onOpenGiftView>(m, SingleBossE::OPEN_GIFT_VIEW, this, mLifeListeners);
    listenOn<&SingleBossController::onCheckFloorSuccess>(m, SingleBossE::CHECK_FLOOR_SUCCESS, this, mLifeListeners);
    listenOn<&SingleBossController::onSceneTargetChange>(m, SingleBossE::SCENE_TARGET_CHANGE, this, mLifeListeners);
}

// No packet is named beside the handlers: each handler's parameter type decides which message it
// receives.
void SingleBossController::registerMsgHandler() {
    addMsgListener<&SingleBossController::onOwnerInfo>();
    addMsgListener<&SingleBossController::onDepotUpdate>();
    addMsgListener<&SingleBossController::onInfo>();
    addMsgListener<&SingleBossController::onUpdate>();
    addMsgListener<&SingleBossController::onQuickResult>();
    addMsgListener<&SingleBossController::onCampHelp>();
    addMsgListener<&SingleBossController::onKillNum>();
    addMsgListener<&SingleBossController::onGoodsInfo>();
    addMsgListener<&SingleBossController::onGoodsUpdate>();
    addMsgListener<&SingleBossController::onBuyGift>();
}

// A restart leaves the plot-end listener as it is: the plot's end still comes.
void SingleBossController::onGameRestartedHandler() {
    model().reStart();
    stopFightCheck();
    listenStay(false);
    // An arrival still pending from before the restart now carries an old number, and onArrive
    // ignores it.
    ++mStay;
}

bool SingleBossController::mayReopen() const {
    // Adds to the tutorial check that the hub stays shut while the assist feature's kThankView is
    // open.
    return PersonalBossController::mayReopen() &&
           !ctx().game().ui().isOpened(CampAssistController::kThankView);
}

void SingleBossController::loadingData() { sendNetMsg(SingleBossP::CS_SELF_BOSS_INFO{}); }

void SingleBossController::enterBoss(std::optional<SceneType>) {
    dispatchGlobalEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::nullopt, true);
    // A move from one prison scene to another also counts as a new stay, so a walk begun in the
    // earlier scene no longer matches.
    ++mStay;
    listenStay(true);
    // Handles the doors the scene already holds; those added later go through onAddObstruct.
    setFloorObstruct();
    if (isFirstPlotDue()) {
        // Entering again before the plot has ended must not add the listener a second time.
        if (!mPlotListening) {
            mPlotListening = true;
            addGlobalEventHandler<&SingleBossController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
        }
        // Sent after the listener is on, so a plot end reported during this dispatch is not
        // missed.
        dispatchGlobalEvent(Event::REQUEST_PLOT_PLAY, BossConst::SINGLE_BOSS_PLOT_ID);
    }
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, std::nullopt);
}

// Ends all that belongs to the stay. The plot-end listener is not part of it and remains until the
// prison plot ends.
void SingleBossController::exitBoss() {
    model().cleanAllData();
    listenStay(false);
    stopFightCheck();
    ++mStay;
    dispatchGlobalEvent(Event::EXIT_DUP_SUCCESS);
}

// A move between two prison scenes puts the record listeners on again, on the records of the
// new stay, so each stays registered once.
void SingleBossController::listenStay(bool on) {
    // Runs on each call, ahead of the early return below. Two calls with true in a row therefore
    // renew the two record listeners but leave the two global handlers as they are.
    drop(mStayListeners);
    if (on) {
        listenOn<&SingleBossController::onFightStateChange>(ctx().modules().get<RoleManager>().getRoleBaseVo(),
                                                            LivethingVoEvent::FIGHT_STATE_CHANGE, this,
                                                            mStayListeners);
        listenOn<&SingleBossController::onAddObstruct>(ctx().modules().get<SceneManager>(),
                                                       SceneManager::DataEvent::ADD_OBSTRUCT, this, mStayListeners);
    }
    if (on == mStayListening) {
        return;
    }
    mStayListening = on;
    if (on) {
        addGlobalEventHandler<&SingleBossController::onMoveCollision>(Event::MOVE_COLLISION_BODY);
        addGlobalEventHandler<&SingleBossController::onPickUpFinish>(Event::REQUEST_PICK_UP_FINISH);
    } else {
        removeGlobalEventHandler<&SingleBossController::onMoveCollision>(Event::MOVE_COLLISION_BODY);
        removeGlobalEventHandler<&SingleBossController::onPickUpFinish>(Event::REQUEST_PICK_UP_FINISH);
    }
}

bool SingleBossController::isFirstPlotDue() const {
    const PlotActiveVo* plot = ctx().modules().get<PlotManager>().getPlotActiveVo(BossConst::SINGLE_BOSS_PLOT_ID);
    // Without a plot record, or without its task, no plot is due; otherwise the task must be in
    // the state Revice.
    if (plot == nullptr) {
        return false;
    }
    const TaskVo* task = ctx().modules().get<TaskManager>().getTaskById(plot->getTaskId());
    return task != nullptr && task->getState() == TaskConst::TaskState::Revice;
}

void SingleBossController::onPlotPlayEnd(const PlotPlayEndRecord& record) {
    // The end of some other plot leaves the listener waiting for the prison's own.
    if (record.plotId != BossConst::SINGLE_BOSS_PLOT_ID || !mPlotListening) {
        return;
    }
    mPlotListening = false;
    removeGlobalEventHandler<&SingleBossController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
}

void SingleBossController::openView(SceneType sceneType) {
    // Tested here as well as in the base, so that a refused reopening leaves the selected floor
    // untouched.
    if (!mayReopen()) {
        return;
    }
    SingleBossManager& m = model();
    // A selection above the open floor, such as floor 3 while floor 2 is open, is replaced before
    // the hub shows.
    if (m.getOpenFloor() < m.getSelectFloor()) {
        m.updateDefaultSelectFloor();
    }
    PersonalBossController::openView(sceneType);
}

void SingleBossController::onExitBossHandler() {
    SingleBossManager& m = model();
    const bool assisting = ctx().modules().get<CampAssistManager>().isAssistState();
    int64_t living = 0;
    // The count is taken only where decideExitText can use it; otherwise it stays 0.
    if (assisting && m.getKillNum() > 0) {
        const int64_t now = ctx().gameManager().getClientTime();
        for (const SingleBossBaseVo* vo : m.getBossListInScene(false)) {
            // A boss counts as living once its state time is reached: with the clock at 500, a
            // time of 500 gives 0 and counts, while 501 gives 1 and does not.
            if (!m.getBossIsLock(vo->getBossTid()) && m.getBossStateCd(vo->getBossTid(), false) - now <= 0) {
                ++living;
            }
        }
    }
    const ExitText text = decideExitText(assisting, m.getKillNum(), living);
    std::string content = text.count ? LanguageUtil::getLanguage(text.textId, *text.count)
                                     : LanguageUtil::getLanguage(text.textId);
    // The text is chosen now; a confirmation after the assist ended still asks the server.
    confirm(std::move(content), [this] { sendNetMsg(SingleBossP::CS_EXIT_SELF_BOSS_MAP{}); });
}

// Without an id the manager's selected boss is used. An unknown boss yields an empty result and a
// log entry, and the request handlers then send nothing.
std::optional<int> SingleBossController::floorOfBoss(std::optional<int64_t> tid) const {
    SingleBossManager& m = model();
    const int64_t boss = tid ? *tid : m.getSelectBossTid();
    if (const SingleBossBaseVo* vo = m.getSingleBossBaseVo(boss)) {
        return vo->getFloor();
    }
    log_error("SingleBossController: no prison boss " + std::to_string(boss) + " to take the floor of");
    return std::nullopt;
}

// The server is asked by floor, not by boss, so two bosses of one floor lead to the same request.
void SingleBossController::onRequestEnter(const std::optional<int64_t>& tid) {
    if (const std::optional<int> floor = floorOfBoss(tid)) {
        SingleBossP::CS_ENTER_SELF_BOSS_MAP msg;
        msg.set_floor(*floor);
        sendNetMsg(msg);
    }
}

void SingleBossController::onRequestQuick() {
    // The quick request names no boss, so the selected boss supplies the floor.
    if (const std::optional<int> floor = floorOfBoss(std::nullopt)) {
        SingleBossP::CS_QUICK_SELF_BOSS_MAP msg;
        msg.set_floor(*floor);
        sendNetMsg(msg);
    }
}

void SingleBossController::onRequestActiveQuick(const std::optional<int64_t>& tid) {
    if (const std::optional<int> floor = floorOfBoss(tid)) {
        SingleBossP::CS_ACTIVE_QUICK msg;
        msg.set_floor(*floor);
        sendNetMsg(msg);
    }
}

// Doors.

// Its callers stop before it while the scene has no door. Out of line, so that the door
// event's handler stays small.
[[gnu::noinline]] void SingleBossController::setBossObstruct(int64_t bossTid) {
    // A prison boss with doors: open exactly while not locked.
    const SingleBossManager::DoorState state = model().getDoorState(bossTid);
    if (state.vo == nullptr) {
        return;
    }
    const SceneManager::ThingDic& doors = scene().getSceneObjectDic(LivethingConst::Obstruct);
    for (int64_t id : state.vo->getObstructIdArr()) {
        const auto it = doors.find(id);
        // A door listed for the boss may not be in the scene now; onAddObstruct sets it when it is
        // added.
        if (it == doors.end() || !it->second) {
            continue;
        }
        if (auto* door = dynamic_cast<ObstructLivethingVo*>(&it->second->getVo())) {
            // The flag is the reverse of open: an open door gets false and no longer blocks.
            door->setObstructAble(!state.open);
        }
    }
}

void SingleBossController::setFloorObstruct() {
    // The door test that setBossObstruct leaves to its callers.
    if (!scene().hasThings(LivethingConst::Obstruct)) {
        return;
    }
    SingleBossManager& m = model();
    // Covers the selected floor alone. A boss of another floor is reached through
    // onObstructStateChange, which accepts any boss id.
    for (const BossBaseVo* vo : m.getBossListByFloor(m.getSelectFloor())) {
        setBossObstruct(vo->getBossTid());
    }
}

void SingleBossController::onObstructStateChange(const int64_t& bossTid) {
    // Outside the prison the scene holds no door, and a report's forty events find none.
    if (scene().hasThings(LivethingConst::Obstruct)) {
        setBossObstruct(bossTid);
    }
}

void SingleBossController::onCheckFloorSuccess() { setFloorObstruct(); }

void SingleBossController::onAddObstruct(const ObstructLivethingVo& added) {
    SingleBossManager& m = model();
    SceneManager& scene = ctx().modules().get<SceneManager>();
    for (const BossBaseVo* base : m.getBossListByFloor(m.getSelectFloor())) {
        // Relies on the manager's floor lists holding SingleBossBaseVo records; the cast itself
        // checks nothing.
        const auto* vo = static_cast<const SingleBossBaseVo*>(base);
        for (int64_t id : vo->getObstructIdArr()) {
            if (id != added.getID()) {
                continue;
            }
            // The event hands over a const record, so the door is fetched again by id to get one
            // that can be changed. If the scene does not return it, nothing is set.
            if (auto* door =
                    dynamic_cast<ObstructLivethingVo*>(scene.getLivethingVoByID(id, LivethingConst::Obstruct))) {
                const bool open = m.isOpen(vo->getBossTid());
                door->setObstructAble(!open);
                log_info("SingleBossController: door " + std::to_string(id) + " of boss " +
                         std::to_string(vo->getBossTid()) + (open ? " passable" : " blocking"));
            }
        }
    }
}

void SingleBossController::onMoveCollision(const LivethingTarget& target) {
    if (target.type != LivethingConst::Obstruct) {
        return;
    }
    SingleBossManager& m = model();
    const SingleBossBaseVo* vo = m.getBossVoByObstructId(target.id);
    // Obstacles that belong to no boss, and doors of bosses that are not locked, give no message.
    if (vo == nullptr || !m.getBossIsLock(vo->getBossTid())) {
        return;
    }
    switch (vo->getUnlockType()) {
    case BossUnlockType::Vip: ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kVipDoorText)); break;
    case BossUnlockType::Item: ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kGiftDoorText)); break;
    case BossUnlockType::None: break;
    }
}

// Fight check.

void SingleBossController::onFightStateChange() {
    // Reads the present state from the role record, as the event carries none.
    if (!ctx().modules().get<RoleManager>().getRoleBaseVo().isInFightState()) {
        stopFightCheck();
        return;
    }
    // An id of 0 means no timer. A further report during the same fight keeps the running one
    // instead of adding a second.
    if (mFightTimerId == 0) {
        mFightTimerId = ctx().game().timer().addTimer(
            kFightCheckPeriod, [](SingleBossController& c) { c.fightCheckTick(); }, this);
    }
}

void SingleBossController::stopFightCheck() {
    // Callers do not ask whether a check is running, so this is also reached with the id 0.
    ctx().game().timer().killTimer(mFightTimerId);
    // Back to 0, or the next fight would not start a timer.
    mFightTimerId = 0;
}

void SingleBossController::fightCheckTick() {
    const Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    if (target == nullptr || !target->isMonster()) {
        return;
    }
    // Nothing records that the text was shown, so it comes again at each tick while a monster that
    // is not open stays selected.
    if (!model().isOpen(target->getVo().getTid())) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kLockedBossText));
    }
}

// A boss tapped in the scene list.

void SingleBossController::onSceneTargetChange() {
    SingleBossManager& m = model();
    const std::optional<int64_t> tid = m.getTargetBossTid();
    if (!tid) {
        return;
    }
    const SingleBossBaseVo* vo = m.getSingleBossBaseVo(*tid);
    // An unknown boss, one that is not locked, or one without an unlock type goes straight to the
    // auto-fight request. A locked boss with an unlock type leads to its door instead.
    if (vo == nullptr || !m.getBossIsLock(*tid) || vo->getUnlockType() == BossUnlockType::None) {
        dispatchGlobalEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::nullopt, false);
        return;
    }
    if (vo->getObstructIdArr().empty()) {
        return;
    }
    SceneManager& scene = ctx().modules().get<SceneManager>();
    // front() depends on the empty test above. Of several doors, the first listed is the goal, and
    // its position comes from the scene's configuration, so the door need not be present as an
    // object.
    const ObstructRow* door = scene.getCurrentSceneObstructConfig(vo->getObstructIdArr().front());
    if (door == nullptr) {
        return;
    }
    FindVo find;
    find.type = FindConst::FIND_TYPE::Find_Point;
    find.sceneTid = scene.curSceneTid();
    find.targetPos = door->getPosition();
    // The stay number and the boss are copied now, because the member and the selection may both
    // change during the walk.
    find.callBack = OwnerCallBack([this, stay = mStay, boss = *tid] { onArrive(stay, boss); }, this);
    dispatchGlobalEvent(Event::FIND_ELEMENT, find);
}

// An arrival after the player left the prison, or in a later stay, offers nothing: the floor
// it would offer is not the player's any more.
void SingleBossController::onArrive(uint64_t stay, int64_t bossTid) {
    // A walk begun in stay 4 that ends in stay 5 fails the first test, although listening is on
    // again by then.
    if (stay != mStay || !mStayListening || !ctx().modules().get<SceneTypeManager>().isInBossSelfScene()) {
        return;
    }
    // An assisting player is offered neither the vip window nor the gift.
    if (ctx().modules().get<CampAssistManager>().isAssistState()) {
        return;
    }
    const SingleBossBaseVo* vo = model().getSingleBossBaseVo(bossTid);
    if (vo == nullptr) {
        return;
    }
    switch (vo->getUnlockType()) {
    // The floor is sent less one, as in GiftParams: floor 3 goes out as 2.
    case BossUnlockType::Vip: dispatchGlobalEvent(Event::REQUEST_BOSS_VIP, {vo->getFloor() - 1, vo->getLimitVip()}); break;
    // Goes through the manager's event to onOpenGiftView, which works from the selected floor and
    // not from bossTid.
    case BossUnlockType::Item: model().dispatchEvent(SingleBossE::OPEN_GIFT_VIEW); break;
    case BossUnlockType::None: break;
    }
}

// Gift.

void SingleBossController::onOpenGiftView() {
    SingleBossManager& m = model();
    const int floor = m.getSelectFloor();
    // Reaching the drop level is enough to withhold the gift: with a drop level of 5, a role at 5
    // gets only the text and a role at 4 gets the offer.
    if (ctx().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel() >= m.getDropLevel(floor)) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kNoDropText));
        return;
    }
    const ChargeGiftVo* offer = m.getGoodsVo(floor);
    if (offer == nullptr) {
        log_error("SingleBossController: no gift offer for floor " + std::to_string(floor));
        return;
    }
    GiftParams params;
    params.floor = floor - 1;
    // Missing gift data does not stop the offer; the window then gets an empty award list.
    if (const GiftBaseVo* gift = m.getGiftData(floor)) {
        for (const RewardBaseVo& award : gift->getFixList()) {
            // The list holds addresses, not copies, so it is usable only while the awards stay in
            // place.
            params.list.push_back(&award);
        }
    }
    // Captures no offer: requestBuyGift looks it up again when it runs, for the floor selected at
    // that time.
    params.callBack = [this] { requestBuyGift(); };
    // Converts hundredths to whole units. The cast keeps the fraction: 650 becomes 6.5, where
    // integer division would give 6.
    params.price = double(offer->getRmb()) / 100;
    const SingleBossManager::FeedBack feedBack = m.getFeedBackInfo(floor);
    // A level above kMaxFeedBackLev leaves the field at its default.
    if (feedBack.lev <= kMaxFeedBackLev) {
        params.feedBack = std::make_pair(feedBack.lev, feedBack.value);
    }
    dispatchGlobalEvent(Event::REQUEST_BOSS_GIFTVIEW, params);
}

void SingleBossController::onRequestBuyGift() { requestBuyGift(); }

void SingleBossController::requestBuyGift() {
    // Both the gift window's callback and the manager's REQUEST_BUY_GIFT event end up here.
    const int floor = model().getSelectFloor();
    const ChargeGiftVo* offer = model().getGoodsVo(floor);
    if (offer == nullptr) {
        log_error("SingleBossController: no gift offer to buy for floor " + std::to_string(floor));
        return;
    }
    // Only asks for the payment; the bought goods are recorded when the server's packet reaches
    // onBuyGift.
    dispatchGlobalEvent(Event::REQUEST_RECHARGE_MONEY, offer->getGoodsID());
}

void SingleBossController::onBuyGift(const SingleBossP::SC_SELF_BOSS_BUY_GIFT& msg) {
    // Stored before the window is queued, since the queue item carries the window's name but no
    // awards.
    model().parseGoodsBuySuccessMsg(msg.boss_tid(), msg.list());
    UIEffectPlayQueueHelper::QueueItem item;
    item.action = UIEffectPlayQueueHelper::ActionType::View;
    item.playPriority = UIEffectPlayQueueHelper::PlayPriority::SingleBossGift;
    item.view = std::string(kGainGiftView);
    ctx().modules().get<UIEffectPlayQueueHelper>().addQueue(std::move(item));
}

// Sweep.

void SingleBossController::onQuickResult(const SingleBossP::SC_QUICK_SELF_BOSS_RESULT& msg) {
    View* view = ctx().game().ui().open(kSweepResultView);
    if (view == nullptr) {
        return;
    }
    // A window without this interface still opens and is watched for its close, but receives no
    // results.
    if (auto* taker = dynamic_cast<ISingleBossSweepResultView*>(view)) {
        taker->setData(msg.boss_result());
    }
    // If open returns the window already held, its close listener is in place and must not be
    // added again.
    if (!mQuickview.isOpen() || mQuickview.view != view) {
        mQuickview = {view, view->lifetimeToken()};
        view->addEventListener<&SingleBossController::onQuickViewClose>(Event::UI_CLOSE, this);
    }
}

void SingleBossController::onQuickViewClose(const ViewTargetRecord& record) {
    // A close of a window other than the held one is ignored, so QUICK_FINISH follows only the
    // current result window.
    if (!mQuickview.isOpen() || mQuickview.view != record.target) {
        return;
    }
    mQuickview.view->removeEventListener<&SingleBossController::onQuickViewClose>(Event::UI_CLOSE, this);
    // Cleared before the event, so that a listener which brings up a new result window finds no
    // old record.
    mQuickview = {};
    model().dispatchEvent(SingleBossE::QUICK_FINISH);
}

// Pick-up.

void SingleBossController::onPickUpFinish() {
    const TaskVo* main = ctx().modules().get<TaskManager>().getTaskVoByType(TaskConst::TaskType::Main);
    // Having no main task is treated like having no sub-task: there is no target to compare.
    const SubTaskVo* sub = main ? main->getSubTask() : nullptr;
    if (sub == nullptr) {
        return;
    }
    for (const SingleBossBaseVo* vo : model().getBossListInScene(true)) {
        // The event goes out only when the main task's current target is among the bosses listed
        // for the scene.
        if (vo->getBossTid() == sub->getTargetId()) {
            dispatchGlobalEvent(Event::OPEN_UI_LIST_CHANGE, std::string());
        }
    }
}

// Packets.

void SingleBossController::onOwnerInfo(const SingleBossP::SC_SELF_BOSS_OWNER_INFO& msg) { model().setBelogName(msg.player_name()); }

void SingleBossController::onDepotUpdate(const SingleBossP::SC_SELF_BOSS_DEPOT_UPDATE& msg) { model().parseBossDropInfoMsg(msg); }

void SingleBossController::onInfo(const SingleBossP::SC_SELF_BOSS_INFO& msg) {
    // Parsed first, so the door pass below works from the new lock states.
    model().parseBossLockStateInfoListMsg(msg.floor(), msg.quick_floor(), msg.list());
    // The report can also arrive outside the prison, where there are no prison doors to set.
    if (ctx().modules().get<SceneTypeManager>().isInBossSelfScene()) {
        setFloorObstruct();
    }
}

void SingleBossController::onUpdate(const SingleBossP::SC_SELF_BOSS_UPDATE& msg) { model().parseBossLockStateInfoMsg(msg.info()); }

void SingleBossController::onCampHelp(const SingleBossP::SC_SELF_BOSS_CAMP_HELP& msg) {
    model().parseCampAssistBossList(msg);
    // Needs no scene test of its own, as setFloorObstruct returns at once where the scene holds no
    // door.
    setFloorObstruct();
}

// This count later decides, in onExitBossHandler, which text an assisting player is asked with.
void SingleBossController::onKillNum(const SingleBossP::SC_SELF_BOSS_KILL_NUM& msg) { model().setKillNum(msg.num()); }

void SingleBossController::onGoodsInfo(const SingleBossP::SC_SELF_BOSS_GOODS_INFO& msg) {
    model().parseGoodsList(msg.charge_gift_info());
}

void SingleBossController::onGoodsUpdate(const SingleBossP::SC_SELF_BOSS_GOODS_UPDATE& msg) {
    // The update takes the same path as the full goods packet, so a change to parseGoodsList
    // affects both.
    model().parseGoodsList(msg.charge_gift_info());
}
