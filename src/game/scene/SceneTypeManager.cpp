/*
 * Answers what kind of scene the player is in, working everything out afresh from the scene
 * manager's current record and keeping no state of its own. Most tests compare one scene type
 * through `isInScene`, which goes through `currentType`. The dungeon and growth tests try the type
 * first and then ask the catalogue callbacks in `SceneHooks`, while the faction tests compare the
 * scene's tid. With no scene manager the type reads as `Normal` and the tid as 0.
 */
#include "game/scene/SceneTypeManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "game/scene/RoleHooks.h"
#include "game/scene/SceneHooks.h"
#include "game/scene/SceneManager.h"

using SceneConst::SceneType;

namespace {
// The pointer refers to the scene manager's own record, so it is used within one test and not
// stored; null means there is no scene manager.
const SceneBaseVo* currentScene(AppContext& ctx) {
    const auto* scene = ctx.modules().find<SceneManager>();
    return scene ? &scene->getCurSceneBaseVo() : nullptr;
}

// Callers treat 0 as no scene and check for it before they ask a catalogue callback.
int64_t currentSceneTid(AppContext& ctx) {
    const SceneBaseVo* scene = currentScene(ctx);
    return scene ? scene->getTid() : 0;
}
} // namespace

// `Normal` doubles as the fallback, so `isInNormalScene` is also true while there is no scene
// manager.
SceneType SceneTypeManager::currentType() const {
    const SceneBaseVo* scene = currentScene(ctx());
    return scene ? scene->getType() : SceneType::Normal;
}

bool SceneTypeManager::isInScene(SceneType type) const { return currentType() == type; }

bool SceneTypeManager::isInNormalScene() const { return isInScene(SceneType::Normal); }
bool SceneTypeManager::isInWorldBossScene() const { return isInScene(SceneType::WorldBoss); }
bool SceneTypeManager::isInBossSelfScene() const { return isInScene(SceneType::BossSelf); }

// Wider than the static test of nearly the same name: `PlaceBoss` counts here, but
// `isBossGameScene(PlaceBoss)` is false.
bool SceneTypeManager::isInBossGameScene() const {
    const SceneType type = currentType();
    return isBossGameScene(type) || type == SceneType::PlaceBoss;
}

// A new boss type has to be listed here by hand; a type that is not listed falls to false.
bool SceneTypeManager::isBossGameScene(SceneType type) {
    switch (type) {
    case SceneType::BossSelf:
    case SceneType::WorldBoss:
    case SceneType::HeartBoss:
    case SceneType::DevilSquare_Minion:
    case SceneType::DevilSquare_Boss:
    case SceneType::TreasureBoss: return true;
    default: return false;
    }
}

bool SceneTypeManager::isInDevilSquareScene() const {
    return isInScene(SceneType::DevilSquare_Boss) || isInScene(SceneType::DevilSquare_Minion);
}
bool SceneTypeManager::isInDevilSquareMinionScene() const { return isInScene(SceneType::DevilSquare_Minion); }
bool SceneTypeManager::isInDemonsScene() const { return isInScene(SceneType::HeartBoss); }
bool SceneTypeManager::isInTreasureBossScene() const { return isInScene(SceneType::TreasureBoss); }
bool SceneTypeManager::isInPlaceBossScene() const { return isInScene(SceneType::PlaceBoss); }
bool SceneTypeManager::isInTreasureMapBoss() const { return isInScene(SceneType::TreasureMapBoss); }
bool SceneTypeManager::isInTreasureMapDup() const { return isInScene(SceneType::TreasureMapDup); }
bool SceneTypeManager::isTowerScene() const { return isInScene(SceneType::Tower); }
// A growth dungeon is also known by its catalogue row: the growth type, and the Titan sub type.
bool SceneTypeManager::isGrowDupScene() const {
    if (isGrowTitanDupScene() || isGrowSpiralDupScene()) {
        return true;
    }
    // Reached by scenes whose type is neither growth kind. The callback may be unset, so it is
    // tested before the call; without it, or with tid 0, the answer is no.
    auto* hooks = ctx().modules().find<SceneHooks>();
    const int64_t tid = currentSceneTid(ctx());
    return hooks && hooks->isGrowDupScene && tid != 0 && hooks->isGrowDupScene(tid);
}
// The type alone is enough. Otherwise the catalogue can still name the scene a titan one, which
// also makes `isGrowDupScene` true, since that asks here first.
bool SceneTypeManager::isGrowTitanDupScene() const {
    if (isInScene(SceneType::GrowTitanDup)) {
        return true;
    }
    auto* hooks = ctx().modules().find<SceneHooks>();
    const int64_t tid = currentSceneTid(ctx());
    return hooks && hooks->isGrowTitanDupScene && tid != 0 && hooks->isGrowTitanDupScene(tid);
}
bool SceneTypeManager::isGrowSpiralDupScene() const { return isInScene(SceneType::GrowSpiralDup); }
bool SceneTypeManager::isTaskDupScene() const { return isInScene(SceneType::TaskDup); }
bool SceneTypeManager::isCampTaskDupScene() const { return isInScene(SceneType::CampTaskDup); }
bool SceneTypeManager::isInCampStepDupScene() const { return isInScene(SceneType::CampStepDup); }
bool SceneTypeManager::isInCampLandAtkDup() const { return isInScene(SceneType::CampLandAtkDup); }
bool SceneTypeManager::isInCampLandLvUpDup() const { return isInScene(SceneType::CampLandLvUpDup); }
bool SceneTypeManager::isInColosseumDupScene() const { return isInScene(SceneType::ColosseumDup); }
bool SceneTypeManager::isInTimeDreamlandScene() const { return isInScene(SceneType::TimeDreamland); }
bool SceneTypeManager::isInFakeDup() const { return isInScene(SceneType::FakeDup); }
bool SceneTypeManager::isInCampMine() const { return isInScene(SceneType::CampMine); }
bool SceneTypeManager::isInOneVsManyWaitingScene() const { return isInScene(SceneType::OneVsManyWaiting); }
bool SceneTypeManager::isInOneVsManyBattleScene() const { return isInScene(SceneType::OneVsMany); }
bool SceneTypeManager::isInOneVsManyWatchBattleScene() const { return isInScene(SceneType::OneVsManyWatchBattle); }
bool SceneTypeManager::isInOneVsManyActivityScene() const {
    return isInOneVsManyWaitingScene() || isInOneVsManyBattleScene() || isInOneVsManyWatchBattleScene();
}
bool SceneTypeManager::isInThreeVsThreeBattleScene() const { return isInScene(SceneType::ThreeWar); }
bool SceneTypeManager::isInThreeVsThreeWatchBattleScene() const { return isInScene(SceneType::ThreeWarWatchBattle); }

// Looks at the type only. `FakeDup` and `CampMine`, for example, are not listed, so
// `isInDuplicateScene` accepts them only if the catalogue callback does.
bool SceneTypeManager::isDuplicateType(SceneType type) {
    switch (type) {
    case SceneType::Duplicate:
    case SceneType::TreasureMapDup:
    case SceneType::Tower:
    case SceneType::GrowTitanDup:
    case SceneType::GrowSpiralDup:
    case SceneType::TaskDup:
    case SceneType::CampTaskDup:
    case SceneType::CampStepDup:
    case SceneType::CampLandAtkDup:
    case SceneType::CampLandLvUpDup:
    case SceneType::ColosseumDup:
    case SceneType::TimeDreamland: return true;
    default: return false;
    }
}

bool SceneTypeManager::isInDuplicateScene() const {
    if (isDuplicateType(currentType())) {
        return true;
    }
    // The second chance for a scene with an unlisted type: the dungeon catalogue decides by tid.
    auto* hooks = ctx().modules().find<SceneHooks>();
    const int64_t tid = currentSceneTid(ctx());
    return hooks && hooks->isDupScene && tid != 0 && hooks->isDupScene(tid);
}

// Unlike the type tests, this has no `Normal` fallback: without a scene record the answer is
// false.
bool SceneTypeManager::isInSafeScene() const {
    const SceneBaseVo* scene = currentScene(ctx());
    return scene && scene->getIsSafe();
}

bool SceneTypeManager::isInPublicCampScene() const {
    return currentSceneTid(ctx()) == SceneConst::CampPublicSceneTid;
}

bool SceneTypeManager::isInCampHome() const {
    const auto& homes = SceneConst::CampHomeSceneTidList;
    return std::find(homes.begin(), homes.end(), currentSceneTid(ctx())) != homes.end();
}

// Faction ids count from 1 and the list from 0, so faction 1 owns `homes[0]`. An unset callback
// gives faction 0, and the range check turns that and ids past the end into false before the list
// is indexed.
bool SceneTypeManager::isInSelfCampScene() const {
    const auto* role = ctx().modules().find<RoleHooks>();
    const int64_t camp = role && role->campId ? role->campId() : 0;
    const auto& homes = SceneConst::CampHomeSceneTidList;
    if (camp < 1 || camp > int64_t(homes.size())) {
        return false;
    }
    return currentSceneTid(ctx()) == homes[size_t(camp - 1)];
}

bool SceneTypeManager::isInBattle() const { return isInScene(SceneConst::SceneType::Battle); }
