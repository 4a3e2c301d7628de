/*
 * Keeps the auto-battle switch, its short pause and two monster lists, and searches the scene for
 * a wanted monster. The black list holds ids of single monsters, the wanted list holds requests by
 * template, so they are asked with different numbers.
 */
#include "game/role/model/AutoFightManager.h"

#include <algorithm>
#include <cmath>

#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/StateConsts.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/model/SkillManager.h"

namespace {
// The treasure-hunting boss scene is searched whole.
constexpr double kTreasureBossCheckDis = 100000;
} // namespace

void AutoFightManager::setIsAutoFight(bool value) {
    if (value == mIsAutoFighting) {
        return;
    }
    // Set before the event goes out, so a listener that asks `getIsAutoFight` gets the new value.
    mIsAutoFighting = value;
    dispatchEvent(LocalEvent::AUTO_FIGHT_STATE_CHANGE);
    ctx().modules().get<RoleManager>().setActionState(StateConsts::States::AutoFight, value);
}

void AutoFightManager::setIgnoreAutoFight(bool value) {
    mIgnoreAutoFight = value;
    // Dropping the earlier timer lets a repeated call extend the pause: calls at 0 and 600 ms end
    // it at 1600, not at 1000.
    mIgnoreAutoFightTimerIndex.reset();
    if (value) {
        Timer& timer = ctx().game().timer();
        const int64_t id = timer.delayCallback(
            double(IgnoreAutoFightTime) / 1000.0, [](AutoFightManager& m) { m.setIgnoreAutoFight(false); }, this);
        mIgnoreAutoFightTimerIndex = TimerHandle(timer, id);
    }
}

std::optional<int64_t> AutoFightManager::isInBalckList(int64_t id) const {
    if (std::find(mBackList.begin(), mBackList.end(), id) != mBackList.end()) {
        return id;
    }
    return std::nullopt;
}

void AutoFightManager::addBackList(int64_t id) {
    // Keeps each id in the list once.
    if (!isInBalckList(id)) {
        mBackList.push_back(id);
    }
}

// Uses `names`, not `matches`: a request for any monster names only template 0, so it does not
// make every template count as listed.
bool AutoFightManager::isInTargetList(int64_t monsterTid) const {
    return std::any_of(mTargetList.begin(), mTargetList.end(),
                       [monsterTid](const AutoFightVo& vo) { return vo.monsterTid.names(monsterTid); });
}

// While the own character is absent, distances are measured from the origin. The result still
// belongs to the scene.
Livething* AutoFightManager::findMonsterByTargetId(const MonsterTid& wanted) const {
    const engine::Vector3 from = ctx().modules().get<RoleProxy>().getPosition3D();
    Livething* nearest = nullptr;
    double best = SceneConst::MAX_DISTANCE_TARGET;
    for (const auto& [id, thing] : ctx().modules().get<SceneManager>().getSceneObjectDic(LivethingConst::Monster)) {
        // Without a record there is no template to compare.
        if (!thing->getVoPtr() || !wanted.matches(thing->getVo().getTid())) {
            continue;
        }
        const engine::Vector3& p = thing->getPosition();
        const double dis = std::hypot(p.x - from.x, p.z - from.z);
        // The strict test leaves out a monster exactly at the limit and keeps the first of equals:
        // of distances 8, 5 and 5, the first 5 wins.
        if (dis < best) {
            best = dis;
            nearest = thing.get();
        }
    }
    return nearest;
}

const std::vector<int64_t>& AutoFightManager::getSkillList() const {
    return ctx().modules().get<SkillManager>().getActiveSkillList();
}

// `findMonsterByTargetId` does not use this range; it keeps to the ordinary limit in every scene.
double AutoFightManager::getCheckDis() const {
    return ctx().modules().get<SceneTypeManager>().isInTreasureBossScene() ? kTreasureBossCheckDis
                                                                           : SceneConst::MAX_DISTANCE_TARGET;
}
