/*
 * Runs one decision per step: keep hitting the selected target, else pick the nearest attackable
 * monster, else walk towards a spawn point while looking for one. step first handles the approach
 * to the target, then lets a mage with teammates in the scene try a friendly skill before the
 * usual fight. checkChangeTarget returning true ends the step; otherwise findMonster and, on
 * failure, findMonsterPoint follow. The mPreTarget fields remember the target and its hit points
 * between steps, and the meeting fields describe the current walk.
 */
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/autoFight/consts/AutoFightConst.h"
#include "game/autoFight/ctrls/AutoFightRules.h"
#include "game/cool/CoolManager.h"
#include "game/fight/FightEvents.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/utils/FightUtil.h"
#include "game/move/MoveUtil.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/DynamicMonsterPointVo.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "game/team/model/TeamManager.h"

namespace {
// Beyond this the whirlwind approach walks to the target (plus its body radius).
constexpr double kApproachCells = 8;
// Seconds between looks for the wanted monster during a walk begun by startMeet.
constexpr double kMeetPeriod = 0.1;
// Above any rounding of a square of a planar distance.
constexpr double kSquareSlack = 1 + 1e-9;

} // namespace

bool AutoFightBaseCtrl::isLivingShown(const Livething* t) {
    return t && t->getVoPtr() && !t->isDead() && !t->getVo().getIsHiding();
}

// Ends the walk before selecting, so that the next step finds a standing player and a target to
// keep.
void AutoFightBaseCtrl::meet(Livething& thing) {
    stopMeet();
    ctx().modules().get<RoleProxy>().stopMove();
    ctx().modules().get<SceneManager>().setSelectTarget(&thing);
}

AutoFightBaseCtrl::AutoFightBaseCtrl(AppContext& ctx) : Controller(ctx) {}

AutoFightBaseCtrl::~AutoFightBaseCtrl() = default;

void AutoFightBaseCtrl::listNotification() {
    ctx().modules().get<RoleProxy>().addEventListener<&AutoFightBaseCtrl::onWhirlWindStateChange>(
        LivethingVoEvent::WHIRL_WIND_STATE_CHANGE, this);
}

// The event's argument is ignored and the state is read from the role, so the flag follows what
// the role holds now.
void AutoFightBaseCtrl::onWhirlWindStateChange(bool) {
    mIsNeedMoveToTarget = ctx().modules().get<RoleManager>().getRoleBaseVo().isWhirlWindState();
}

int64_t AutoFightBaseCtrl::now() const { return ctx().game().getTimer(); }

double AutoFightBaseCtrl::distanceToRole(const Livething& thing) const {
    // During a findMonster pass the position comes from mSearchFacts, so all candidates are
    // measured from one point. Height is left out.
    const engine::Vector3 from = mSearchFacts ? mSearchFacts->from : ctx().modules().get<RoleProxy>().getPosition3D();
    const engine::Vector3& p = thing.getPosition();
    return std::hypot(p.x - from.x, p.z - from.z);
}

// Without an id the event carries an empty record, so no particular skill is named. Nothing is
// sent while FightManager refuses.
void AutoFightBaseCtrl::useSkill(std::optional<int64_t> skillId) {
    if (!ctx().modules().get<FightManager>().checkCanSendUseSkill()) {
        return;
    }
    ctx().globalEvents().dispatchEvent(Event::USE_SKILL, skillId ? std::optional<Event::UseSkillRecord>(
                                                                       Event::UseSkillRecord{*skillId, 0})
                                                                 : std::optional<Event::UseSkillRecord>());
}

// The approach does not end the step: a skill may still be used while walking.
void AutoFightBaseCtrl::step() {
    checkMoveToTarget();
    if (isFindTargetBySkillID()) {
        otherBranch();
        return;
    }
    fightOrSearch();
}

void AutoFightBaseCtrl::fightOrSearch() {
    if (checkChangeTarget()) {
        return;
    }
    if (findMonster() == Search::NotFound) {
        findMonsterPoint();
    }
}

void AutoFightBaseCtrl::stop() {
    stopMeet();
    mPreTargetId = 0;
    mLastMoveTarget.reset();
}

// True means the selected target is kept and this step needs no search.
bool AutoFightBaseCtrl::checkChangeTarget() {
    Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    if (!isLivingShown(target)) {
        mPreTargetId = 0;
        mPreTargetCheckTime = 0;
        return false;
    }
    // The remembered target is not cleared here, unlike for a dead or hidden one above.
    if (!ctx().modules().get<FightUtil>().isEnemyThing(&target->getVo()) || !target->getCanHit()) {
        return false;
    }
    return keepTarget(*target);
}

// Uses a skill on the target and watches whether a monster's hit points move. A target seen for
// the first time only sets the starting values; a monster that stalls is put on the black list and
// false is returned, so that the same step searches for another. Targets that are not monsters are
// never given up here.
bool AutoFightBaseCtrl::keepTarget(Livething& t) {
    Livething* target = &t;
    const int64_t hp = target->getVo().getHp();
    if (target->getID() != mPreTargetId) {
        mPreTargetId = target->getID();
        mPreTargetCheckTime = now();
        mPreTargetHp = hp;
        useSkill();
        return true;
    }
    if (target->isMonster()) {
        if (AutoFightRules::stallFires(now(), mPreTargetCheckTime, mPreTargetHp, hp, AutoFightConst::CHECK_HP_TIME)) {
            ctx().modules().get<AutoFightManager>().addBackList(target->getID());
            mPreTargetId = 0;
            mPreTargetCheckTime = 0;
            return false;
        }
        // Restarts the 30000 ms wait from the current hit points; without it the wait would run
        // from the moment the target was first taken.
        if (AutoFightRules::stallRenews(mPreTargetHp, hp)) {
            mPreTargetCheckTime = now();
            mPreTargetHp = hp;
        }
    }
    useSkill();
    return true;
}

// Selects the nearest monster that passes the wanted list and the attack conditions. The best
// distance starts at the search reach and shrinks with each better candidate; at equal distance
// the one met first stays.
AutoFightBaseCtrl::Search AutoFightBaseCtrl::findMonster() {
    auto& scene = ctx().modules().get<SceneManager>();
    AutoFightManager& afm = ctx().modules().get<AutoFightManager>();
    const std::vector<AutoFightVo>& wanted = afm.getTargetList();
    Livething* best = nullptr;
    double bestDis = afm.getCheckDis();
    mSearchFacts = SearchFacts{ctx().modules().get<RoleProxy>().getPosition3D(), bestDis};
    // The scene's and the player's facts stay the same for the whole pass.
    const FightUtil::FactsHold hold(ctx().modules().get<FightUtil>());
    const engine::Vector3 origin = attackDistanceOrigin();
    for (const auto& [id, thing] : scene.getSceneObjectDic(LivethingConst::Monster)) {
        if (!thing->getVoPtr() || thing->getVo().getIsHiding()) {
            continue;
        }
        // A monster wanted by several records is a candidate for each, with the same answer.
        if (!wanted.empty()) {
            const int64_t tid = thing->getVo().getTid();
            if (std::none_of(wanted.begin(), wanted.end(),
                             [tid](const AutoFightVo& vo) { return vo.monsterTid.matches(tid); })) {
                continue;
            }
        }
        // The costly tests only for a candidate that would be the nearest so far; most are
        // passed over on the squared distance (the slack covers its rounding).
        const engine::Vector3& p = thing->getPosition();
        const double dx = p.x - origin.x;
        const double dz = p.z - origin.z;
        // With bestDis at 10, offsets 6 and 9 give 117 against about 100 and are skipped. Offsets
        // 6 and 8 give 100, pass here and fall at the exact test below. This holds only while
        // attackDistance is not shorter than the planar distance from attackDistanceOrigin.
        if (dx * dx + dz * dz > bestDis * bestDis * kSquareSlack) {
            continue;
        }
        const double dis = attackDistance(*thing);
        if (dis < 0 || dis >= bestDis || !attackConditions(thing.get())) {
            continue;
        }
        bestDis = dis;
        best = thing.get();
    }
    // Later distances would otherwise be measured from the position of this finished pass.
    mSearchFacts.reset();
    if (!best) {
        return Search::NotFound;
    }
    scene.setSelectTarget(best);
    return Search::Found;
}

// The distance is -1 whenever the first value is false. Conditions come first because they reject
// a null thing, which the distance would dereference.
std::pair<bool, double> AutoFightBaseCtrl::checkCanAttack(const Livething* thing) const {
    if (!attackConditions(thing)) {
        return {false, -1};
    }
    const double dis = attackDistance(*thing);
    return dis < 0 ? std::pair<bool, double>{false, -1} : std::pair<bool, double>{true, dis};
}

// The order matters: isLivingShown turns away null and a missing vo, which the later terms read.
bool AutoFightBaseCtrl::attackConditions(const Livething* thing) const {
    return isLivingShown(thing) && !ctx().modules().get<AutoFightManager>().isInBalckList(thing->getID()) &&
           ctx().modules().get<FightUtil>().isEnemyThing(&thing->getVo()) && thing->getVo().getCanHit();
}

// The reach itself still counts: with a reach of 500, 500 is returned as it is and 501 gives -1.
double AutoFightBaseCtrl::attackDistance(const Livething& thing) const {
    const double dis = distanceToRole(thing);
    const double reach = mSearchFacts ? mSearchFacts->checkDis : ctx().modules().get<AutoFightManager>().getCheckDis();
    return dis > reach ? -1 : dis;
}

engine::Vector3 AutoFightBaseCtrl::attackDistanceOrigin() const {
    return mSearchFacts ? mSearchFacts->from : ctx().modules().get<RoleProxy>().getPosition3D();
}

bool AutoFightBaseCtrl::sortMonsterPoint(const DynamicMonsterPointVo& a, const DynamicMonsterPointVo& b) {
    return a.getPriority() < b.getPriority();
}

// Heads for the spawn point with the lowest priority number. It waits while the player moves, so a
// walk is not replaced at every step.
void AutoFightBaseCtrl::findMonsterPoint() {
    if (ctx().modules().get<RoleProxy>().getIsMoving()) {
        return;
    }
    std::vector<DynamicMonsterPointVo> points =
        ctx().modules().get<SceneManager>().getSceneObjectData(LivethingConst::DynamicMonsterPoint);
    if (points.empty()) {
        return;
    }
    std::sort(points.begin(), points.end(), &AutoFightBaseCtrl::sortMonsterPoint);
    startMeet(0, points.front().x, points.front().z);
}

void AutoFightBaseCtrl::checkMoveToTarget() {
    if (mIsNeedMoveToTarget && !ctx().modules().get<RoleProxy>().getIsMoving()) {
        moveToTarget();
    }
}

// Walks up to the selected target once. mLastMoveTarget blocks a second walk to the same one until
// another target was approached or the strategy was stopped.
void AutoFightBaseCtrl::moveToTarget() {
    Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    if (!target || (mLastMoveTarget && *mLastMoveTarget == target->getClientID())) {
        return;
    }
    // For example, with cells of 50 units and a volume of 60 the reach is 8 * 50 + 60 = 460. The
    // walk below is given the volume in cells, here 60 / 50 = 1.2.
    const double reach = kApproachCells * GridConsts::GridLength + target->getVolume();
    if (distanceToRole(*target) <= reach || ctx().modules().get<AutoFightManager>().getIgnoreAutoFight()) {
        return;
    }
    MoveUtil::roleMoveTo(ctx(), target->getPosition(), target->getVolume() / GridConsts::GridLength,
                         MoveConst::MoveType::Move, OwnerCallBack());
    mLastMoveTarget = target->getClientID();
}

// Walks to a point on the ground and keeps looking for the wanted monster on the way. Any earlier
// walk's timer and fields are dropped first.
void AutoFightBaseCtrl::startMeet(int64_t monsterTid, double x, double z) {
    stopMeet();
    mIsMeeting = true;
    mMeetTargetID = monsterTid;
    mMovePosX = x;
    mMovePosY = z;
    // If the monster is already there, meet has cleared the fields just set, and neither walk nor
    // timer is started.
    if (meetCheck()) {
        return;
    }
    MoveUtil::roleMoveTo(ctx(), engine::Vector3{x, 0, z}, 0, MoveConst::MoveType::Move, OwnerCallBack());
    Timer& timer = ctx().game().timer();
    mMeetTimeId = TimerHandle(timer, timer.addTimer(
                                         kMeetPeriod, [](AutoFightBaseCtrl& c) { c.meetCheck(); }, this));
}

// A dead or hidden find counts as none, so the timer goes on looking.
bool AutoFightBaseCtrl::meetCheck() {
    Livething* found = ctx().modules().get<AutoFightManager>().findMonsterByTargetId(MonsterTid(mMeetTargetID));
    if (!isLivingShown(found)) {
        return false;
    }
    meet(*found);
    return true;
}

// Clears the state of the walk but does not halt the player; meet does that separately.
void AutoFightBaseCtrl::stopMeet() {
    mIsMeeting = false;
    mMeetTimeId.reset();
    mMeetTargetID = 0;
    mMovePosX = 0;
    mMovePosY = 0;
}

// True only for a mage with no make-up id who has at least one other team member present in the
// scene.
bool AutoFightBaseCtrl::isFindTargetBySkillID() const {
    const RoleBaseVo& own = ctx().modules().get<RoleManager>().getRoleBaseVo();
    if (own.getMakeUpID() > 0 || own.getCareer() != LivethingConst::Career::Mage) {
        return false;
    }
    const auto& scene = ctx().modules().get<SceneManager>();
    const auto& mates = ctx().modules().get<TeamManager>().getMemberIdListExcludeMyself();
    return std::any_of(mates.begin(), mates.end(),
                       [&](int64_t id) { return scene.getLivethingByID(id, LivethingConst::Player) != nullptr; });
}

// getSkillID may already have moved the selection to a teammate. A friendly skill is used by its
// id; anything else falls back to the usual fight.
void AutoFightBaseCtrl::otherBranch() {
    const std::optional<int64_t> skill = getSkillID();
    const SkillBaseVo* vo = skill ? ctx().modules().get<SkillManager>().getSkillBaseVoByTid(*skill) : nullptr;
    if (vo && vo->isFriendSkill()) {
        useSkill(*skill);
        return;
    }
    fightOrSearch();
}

// Returns the first skill in list order that is known, unlocked, off cooldown and not in the
// Skill_6 position. A ready hostile skill therefore hides a friendly one further down the list.
std::optional<int64_t> AutoFightBaseCtrl::getSkillID() {
    SkillManager& skills = ctx().modules().get<SkillManager>();
    const CoolManager& cool = ctx().modules().get<CoolManager>();
    for (int64_t id : skills.getFightSkillList()) {
        const SkillBaseVo* vo = skills.getSkillBaseVoByTid(id);
        if (!vo || vo->getIsLock() || vo->getHudPosition() == SkillConst::SkillPos::Skill_6 || cool.isCoolSkill(id)) {
            continue;
        }
        if (vo->isFriendSkill()) {
            checkChangeToFirendTarget(*vo);
        }
        return id;
    }
    return std::nullopt;
}

// Selects a teammate for a friendly skill, unless the skill can already act on the current
// selection. False means the selection was left alone.
bool AutoFightBaseCtrl::checkChangeToFirendTarget(const SkillBaseVo& skill) {
    auto& scene = ctx().modules().get<SceneManager>();
    const FightUtil& rules = ctx().modules().get<FightUtil>();
    if (rules.checkIsTargetCanAttack(scene.getSelectTarget(), skill.getTid())) {
        return false;
    }
    const RoleBaseVo& own = ctx().modules().get<RoleManager>().getRoleBaseVo();
    // The casts keep the fraction: 300 of 1200 gives 0.25, where whole-number division would give
    // 0. A maximum of 0 counts as ratio 0.
    const double ownRatio = own.getMaxHp() > 0 ? double(own.getHp()) / double(own.getMaxHp()) : 0;
    const auto& ids = ctx().modules().get<TeamManager>().getMemberIdListExcludeMyself();
    std::vector<AutoFightRules::Mate> mates;
    std::vector<Livething*> things;
    for (int64_t id : ids) {
        Livething* mate = scene.getLivethingByID(id, LivethingConst::Player);
        // Absent teammates are added too, so that both vectors share their indices. With ids 11,
        // 12, 13 and 12 absent, a pick of 2 still means 13.
        things.push_back(mate);
        AutoFightRules::Mate m;
        if (mate && mate->getVoPtr()) {
            const LivethingVo& vo = mate->getVo();
            m.present = true;
            m.distance = distanceToRole(*mate);
            m.canAct = rules.checkIsTargetCanAttack(mate, skill.getTid());
            m.hpRatio = vo.getMaxHp() > 0 ? double(vo.getHp()) / double(vo.getMaxHp()) : 0;
        }
        mates.push_back(m);
    }
    const auto pick = AutoFightRules::healTarget(mates, ownRatio, AutoFightConst::FRIEND_PLAYER_CHECK_DIS);
    if (!pick) {
        return false;
    }
    scene.setSelectTarget(things[*pick]);
    return true;
}
