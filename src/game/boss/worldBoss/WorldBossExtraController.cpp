/*
 * Runs the team and assist behaviour of the world-boss map between start() and stop(). Server
 * target reports go to WorldBossManager whether or not the map has been entered; the manager's
 * change event then brings them back here, where the first one becomes the fight target and later
 * ones are only remembered until a follow request. start() hooks the role, manager and assist
 * models and starts a repeating member check, and stop() undoes all of it. The position queries at
 * the end combine the remembered target with the current scene's layout to tell whether a team
 * member is far from the boss.
 */
#include "game/boss/worldBoss/WorldBossExtraController.h"

#include "WorldBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/MathUtil.h"
#include "game/role/AutoFightEvents.h"
#include "game/boss/BossEvents.h"
#include "game/boss/worldBoss/WorldBossEvents.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneLayoutVo.h"
#include "game/team/model/TeamManager.h"
#include "game/team/model/vo/TeamMemberVo.h"
#include "game/tip/Alert.h"
#include "game/audio/AudioEvents.h"

namespace {

constexpr int64_t kLeaveAssistAreaText = 10938;
constexpr int64_t kAssistEndedText = 10934;
// The server's reason code of an assist dissolved.
constexpr int kReasonDissolved = 1;

} // namespace

// The timer and the bus handlers go with this controller; the models' listeners are taken off.
WorldBossExtraController::~WorldBossExtraController() { unlistenModels(); }

void WorldBossExtraController::registerMsgHandler() { addMsgListener<&WorldBossExtraController::onPlayerTarget>(); }

// Does not look at mEntered: a report that arrives before start() is kept in the manager, and
// start() picks it up from there. A zero tid is dropped, so it never overwrites the last reported
// target.
void WorldBossExtraController::onPlayerTarget(const WorldBossProtocol::SC_WORLD_BOSS_PLAYER_TARGET& msg) {
    if (msg.boss_tid() == 0) {
        return;
    }
    ctx().modules().get<WorldBossManager>().setTeamLeaderBossTid(msg.boss_tid());
}

void WorldBossExtraController::start() {
    // A second start without a stop would add every listener twice and keep the old leader target,
    // so the previous run is torn down first.
    if (mEntered) {
        stop();
    }
    mEntered = true;
    listen(true);
    // Called by hand because the manager sends its event only when the tid changes, so a report
    // stored before the listener was added would otherwise go unnoticed. mEntered must already be
    // true here, or the handler returns at once.
    onTeamLeaderBossTidChange();
    startMemberCheck();
}

void WorldBossExtraController::stop() {
    mEntered = false;
    // Back to zero so that the first report after the next start is adopted as the target again.
    mTeamLeaderBossTid = 0;
    stopMemberCheck();
    listen(false);
}

void WorldBossExtraController::listen(bool on) {
    using E = WorldBossManager::LocalEvent;
    using A = CampAssistManager::LocalEvent;
    if (on) {
        addGlobalEventHandler<&WorldBossExtraController::onRequestFollowAssist>(Event::REQUEST_FOLLOW_ASSIST);
        addGlobalEventHandler<&WorldBossExtraController::onLeaveBossArea>(Event::LEAVE_BOSS_AREA);
        // The exact objects listened to are remembered together with their lifetime tokens, so
        // that removal acts on these same objects and can tell when one has already been
        // destroyed.
        RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
        mRole = &role;
        mRoleToken = role.lifetimeToken();
        role.addEventListener<&WorldBossExtraController::onTeamIdChange>(LivethingVoEvent::TEAM_ID_CHANGE, this);
        WorldBossManager& manager = ctx().modules().get<WorldBossManager>();
        mManager = &manager;
        mManagerToken = manager.lifetimeToken();
        manager.addEventListener<&WorldBossExtraController::onTeamLeaderBossTidChange>(E::TEAM_LEADER_BOSS_TID_CHANGE,
                                                                                       this);
        CampAssistManager& assist = ctx().modules().get<CampAssistManager>();
        mAssist = &assist;
        mAssistToken = assist.lifetimeToken();
        assist.addEventListener<&WorldBossExtraController::onAssistTargetChange>(A::ASSIST_TARGET_CHANGE, this);
        return;
    }
    removeGlobalEventHandler<&WorldBossExtraController::onRequestFollowAssist>(Event::REQUEST_FOLLOW_ASSIST);
    removeGlobalEventHandler<&WorldBossExtraController::onLeaveBossArea>(Event::LEAVE_BOSS_AREA);
    unlistenModels();
}

// Shared by stop() and the destructor. An expired token means the model is gone and its raw
// pointer must not be dereferenced. Clearing the pointers at the end makes a repeated call do
// nothing.
void WorldBossExtraController::unlistenModels() {
    using E = WorldBossManager::LocalEvent;
    using A = CampAssistManager::LocalEvent;
    if (mRole && !mRoleToken.expired()) {
        mRole->removeEventListener<&WorldBossExtraController::onTeamIdChange>(LivethingVoEvent::TEAM_ID_CHANGE, this);
    }
    if (mManager && !mManagerToken.expired()) {
        mManager->removeEventListener<&WorldBossExtraController::onTeamLeaderBossTidChange>(
            E::TEAM_LEADER_BOSS_TID_CHANGE, this);
    }
    if (mAssist && !mAssistToken.expired()) {
        mAssist->removeEventListener<&WorldBossExtraController::onAssistTargetChange>(A::ASSIST_TARGET_CHANGE, this);
    }
    mRole = mManager = mAssist = nullptr;
}

// The first report since the start becomes the target; later ones wait for a follow request.
void WorldBossExtraController::onTeamLeaderBossTidChange() {
    if (!mEntered) {
        return;
    }
    WorldBossManager& manager = ctx().modules().get<WorldBossManager>();
    const std::optional<int64_t> leader = manager.getTeamLeaderBossTid();
    if (!leader || *leader == 0) {
        return;
    }
    if (mTeamLeaderBossTid == 0) {
        manager.setTargetBossTid(*leader);
    }
    // Remembered even when it is not adopted. If 501 is reported first and 502 next, the manager's
    // target stays 501 while this field holds 502, which onRequestFollowAssist() then applies.
    mTeamLeaderBossTid = *leader;
}

void WorldBossExtraController::onTeamIdChange() {
    if (!ctx().modules().get<RoleManager>().getRoleBaseVo().getHasTeam()) {
        stopMemberCheck();
    }
}

// The notice appears only when the area left belongs to the boss being assisted; leaving another
// boss's area during an assist shows nothing.
void WorldBossExtraController::onLeaveBossArea(const int64_t& bossTid) {
    const CampAssistManager& assist = ctx().modules().get<CampAssistManager>();
    if (!assist.isAssistState()) {
        return;
    }
    const auto info = assist.getStateInfo();
    if (info && info->targetTid == bossTid) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kLeaveAssistAreaText));
    }
}

void WorldBossExtraController::onRequestFollowAssist() {
    if (mTeamLeaderBossTid == 0) {
        return;
    }
    // The auto-fight request carries no boss tid, so the target has to be set before it is sent.
    ctx().modules().get<WorldBossManager>().setTargetBossTid(mTeamLeaderBossTid);
    dispatchGlobalEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::nullopt, false);
}

// Reacts only when an assist with a real target was dissolved; other reasons and other previous
// states are ignored. The alert is skipped if a new assist is already under way, but auto-battle
// and counterattack are switched off in both cases.
void WorldBossExtraController::onAssistTargetChange(const int& oldState, const int64_t& oldTid, const int& reason) {
    if (oldState != int(CampAssistManager::AssistState::Assist) || oldTid == 0 || reason != kReasonDissolved) {
        return;
    }
    if (!ctx().modules().get<CampAssistManager>().isAssistState()) {
        AlertData data;
        data.type = 1;
        data.content = LanguageUtil::getLanguage(kAssistEndedText);
        ctx().modules().get<Alert>().show(std::move(data));
    }
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    ctx().modules().get<CounterAttackManager>().setCounterattack(false);
}

void WorldBossExtraController::startMemberCheck() {
    // Kills a running timer first, since overwriting its id would leave it ticking with no way to
    // stop it. No timer is started without a team that has another member.
    stopMemberCheck();
    if (!ctx().modules().get<RoleManager>().getRoleBaseVo().getHasTeam() ||
        !ctx().modules().get<TeamManager>().hasOtherMember()) {
        return;
    }
    mMemberTimer = ctx().game().timer().addTimer(
        kMemberCheckPeriod, [](WorldBossExtraController& c) { c.memberCheckTick(); }, this);
}

void WorldBossExtraController::stopMemberCheck() {
    if (mMemberTimer != 0) {
        ctx().game().timer().killTimer(mMemberTimer);
        mMemberTimer = 0;
    }
}

// Measures nothing itself: it only sends the team manager's event, and listeners can then call
// isFarFrom() for their member.
void WorldBossExtraController::memberCheckTick() {
    ctx().modules().get<TeamManager>().dispatchEvent(TeamManager::LocalEvent::MEMBER_POS_CHECK);
}

// The leader's target wins even before it is followed: with 502 remembered here and 501 in the
// manager, the result is 502.
int64_t WorldBossExtraController::getTargetBossTid() const {
    if (mTeamLeaderBossTid != 0) {
        return mTeamLeaderBossTid;
    }
    return ctx().modules().get<WorldBossManager>().getTargetBossTid().value_or(0);
}

std::optional<engine::Vector3> WorldBossExtraController::getBossPosition() const {
    const int64_t boss = getTargetBossTid();
    if (boss <= 0) {
        return std::nullopt;
    }
    SceneManager& scene = ctx().modules().get<SceneManager>();
    const SceneLayoutVo* layout = scene.getSceneLayoutConfigData(scene.curSceneTid());
    if (!layout) {
        return std::nullopt;
    }
    // The layout's monster points are matched by group id against the boss tid, and the first
    // match gives the position.
    for (const auto& [id, point] : layout->getMonsterPointDic()) {
        if (point.getMonsterGroupId() == boss) {
            return point.getPosition();
        }
    }
    return std::nullopt;
}

// A null member or an unknown boss position counts as not far. The comparison is strict, so a
// distance of exactly 3000 is still near.
bool WorldBossExtraController::isFarFrom(const TeamMemberVo* member) const {
    const std::optional<engine::Vector3> boss = getBossPosition();
    if (!boss || !member) {
        return false;
    }
    // The member's two map coordinates become x and z, with the height set to 0.
    const engine::Vector3 at(member->getPosX(), 0, member->getPosY());
    return ExtendMath::get_distance_by_two_point(at, *boss) > kFarDistance;
}
