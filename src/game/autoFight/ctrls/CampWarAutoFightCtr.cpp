/*
 * Runs the faction war as a chain in which each step first waits, then sees to armour, and only
 * then fights by the base step. `findMonster` and `moveToGatherPos` share `getTarget` for the
 * nearest fitting thing, and what they find becomes the scene's selection. With nothing found,
 * `findMonsterPoint` starts a meeting walk toward a gate or the tower, which `meetCheck` breaks
 * off as soon as a search succeeds.
 */
#include "game/autoFight/ctrls/CampWarAutoFightCtr.h"

#include <cmath>

#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/autoFight/ctrls/AutoFightRules.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/fight/utils/FightUtil.h"
#include "game/move/MoveUtil.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/StateConsts.h"
#include "game/scene/vo/LivethingVo.h"

void CampWarAutoFightCtr::step() {
    if (ctx().modules().get<CampWarManager>().getState() == CampWarConst::State::Ready ||
        !ctx().modules().get<RoleManager>().getCanMove()) {
        return;
    }
    // True means armour has used up this step. False lets the base step run, also right after a
    // collectable was selected, so the same step can act on it.
    if (moveToGatherPos()) {
        return;
    }
    AutoFightBaseCtrl::step();
}

// Stops being wanted once the role has a positive make-up id, and `moveToGatherPos` then leaves
// the steps to normal fighting.
bool CampWarAutoFightCtr::getAutoMakeUp() const {
    return ctx().modules().get<CampWarManager>().getAutoMakeUp() &&
           ctx().modules().get<RoleManager>().getRoleBaseVo().getMakeUpID() <= 0;
}

Livething* CampWarAutoFightCtr::getTarget(const SceneManager::ThingDic& things, const Filter& filter) const {
    const FightUtil& rules = ctx().modules().get<FightUtil>();
    Livething* best = nullptr;
    double bestDis = SceneConst::MAX_DISTANCE_TARGET;
    for (const auto& [id, thing] : things) {
        const auto [ok, dis] = checkCanAttack(thing.get());
        // The attack test comes first, so the filter sees only things that passed it. An empty
        // filter admits everything, and `needToCancelTarget` is asked only about a thing that
        // would become the new best.
        if (ok && dis < bestDis && (!filter || filter(*thing)) && !rules.needToCancelTarget(thing.get())) {
            bestDis = dis;
            best = thing.get();
        }
    }
    return best;
}

bool CampWarAutoFightCtr::moveToGatherPos() {
    const RoleBaseVo& own = ctx().modules().get<RoleManager>().getRoleBaseVo();
    if (!getAutoMakeUp() || own.isSinging()) {
        return false;
    }
    auto& scene = ctx().modules().get<SceneManager>();
    Livething* gather = getTarget(scene.getSceneObjectDic(LivethingConst::Monster),
                                  [](const Livething& t) { return t.getVo().getIsCollect(); });
    // An existing selection is not replaced by a collectable; in that case the walk below is
    // considered instead.
    if (gather && !scene.getSelectTarget()) {
        scene.setSelectTarget(gather);
        return false;
    }
    RoleProxy& role = ctx().modules().get<RoleProxy>();
    // Only an idle role is sent off, so a walk in progress is not restarted on every step. The
    // step ends with true either way, even when there is no point to go to.
    if (role.getActionState() == StateConsts::States::Idle) {
        const CampWarManager& war = ctx().modules().get<CampWarManager>();
        const engine::Vector3 at = role.getPosition3D();
        if (const auto p =
                AutoFightRules::collectPoint(war.getState(), own.getBattleCamp(), war.getArmorState(), {at.x, at.z})) {
            // The collect points are planar: their `y` is the scene's `z`, both here and in the
            // position handed to `collectPoint`.
            MoveUtil::roleMoveTo(ctx(), engine::Vector3{p->x, 0, p->y}, 0, MoveConst::MoveType::Move, OwnerCallBack());
            ctx().globalEvents().dispatchEvent(Event::READY_TO_MAKE_UP);
        }
    }
    return true;
}

// Monsters are looked at only when no player qualifies, so a player at distance 6 is taken over a
// monster at 2. Collectables count as monsters here, but only those the war manager lets this
// player gather.
AutoFightBaseCtrl::Search CampWarAutoFightCtr::findMonster() {
    auto& scene = ctx().modules().get<SceneManager>();
    Livething* found = getTarget(scene.getSceneObjectDic(LivethingConst::Player), nullptr);
    if (!found) {
        const CampWarManager& war = ctx().modules().get<CampWarManager>();
        found = getTarget(scene.getSceneObjectDic(LivethingConst::Monster), [&war](const Livething& t) {
            return !t.getVo().getIsCollect() || war.checkCanGather(t.getVo().getTid());
        });
    }
    if (!found) {
        return Search::NotFound;
    }
    scene.setSelectTarget(found);
    return Search::Found;
}

void CampWarAutoFightCtr::findMonsterPoint() {
    CampWarManager& war = ctx().modules().get<CampWarManager>();
    AutoFightRules::WarGoals g;
    // Without a record the position stays empty and the gate not alive, which `warGoal` passes
    // over.
    const auto gate = [&war](int64_t id, std::optional<engine::Vector2>& pos, bool& alive) {
        if (const CampWarElementVo* door = war.getDoorVo(id)) {
            pos = engine::Vector2{double(door->posX), double(door->posY)};
            alive = door->isAlive;
        }
    };
    gate(CampWarConst::DoorID::ID_4, g.gate4, g.gate4Alive);
    gate(CampWarConst::DoorID::ID_5, g.gate5, g.gate5Alive);
    if (const CampWarElementBaseVo* tower = war.getElementBaseVo(CampWarConst::TowerID::ID_24)) {
        g.tower = engine::Vector2{double(tower->posX()), double(tower->posY())};
    }
    const auto goal = AutoFightRules::warGoal(ctx().modules().get<RoleManager>().getRoleBaseVo().getBattleCamp(), g);
    RoleProxy& role = ctx().modules().get<RoleProxy>();
    if (!goal || role.getActionState() != StateConsts::States::Idle) {
        return;
    }
    const engine::Vector3 at = role.getPosition3D();
    // Within two grid lengths the player counts as arrived; otherwise an idle player at the goal
    // would be sent to it again and again.
    if (std::hypot(at.x - goal->x, at.z - goal->y) > 2 * GridConsts::GridLength) {
        // The goal is a place and not a monster, hence the id 0; `meetCheck` searches for anything
        // to fight and does not use the id.
        startMeet(0, goal->x, goal->y);
    }
}

// `findMonster` has already selected what it found, so only the meeting and the walk are left to
// end.
bool CampWarAutoFightCtr::meetCheck() {
    if (findMonster() != Search::Found) {
        return false;
    }
    stopMeet();
    ctx().modules().get<RoleProxy>().stopMove();
    return true;
}
