/*
 * Makes each scene kind current in turn and puts every named test of the SceneTypeManager to it. A
 * table gives the kinds each test must accept, and any other kind in the range must be refused.
 * The manager answers for the scene's current record, so setCurSceneBaseVo has to come before the
 * questions. A second test covers the state before any scene is set, the mark for safe scenes and
 * the constants beside the kinds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/CombatSupport.h"
#include "game/scene/SceneTypeManager.h"

namespace {
using SceneConst::SceneType;
using NamedTest = bool (SceneTypeManager::*)() const;
} // namespace

// Each scene kind answers its own named tests and no other; the family tests take in their
// members.
TEST(SceneTypes, EveryNamedTestAnswersForTheSceneJustSet) {
    CombatScene t;
    // One row per named test: the name appears in failure messages, `test` is the method to call,
    // and `yes` lists every kind for which it must answer true.
    struct Named {
        const char* name;
        NamedTest test;
        std::vector<SceneType> yes;
    };
    // Rows may overlap. DevilSquare_Boss has a row of its own and also belongs to
    // isInBossGameScene, so setting it must make both true. TreasureMapBoss, in spite of its name,
    // is not in the boss family. A kind that joins a family has to be added to that family's row
    // as well.
    const std::vector<Named> tests{
        {"isInNormalScene", &SceneTypeManager::isInNormalScene, {SceneType::Normal}},
        {"isInWorldBossScene", &SceneTypeManager::isInWorldBossScene, {SceneType::WorldBoss}},
        {"isInBossSelfScene", &SceneTypeManager::isInBossSelfScene, {SceneType::BossSelf}},
        {"isInBossGameScene",
         &SceneTypeManager::isInBossGameScene,
         {SceneType::BossSelf, SceneType::WorldBoss, SceneType::HeartBoss, SceneType::DevilSquare_Boss,
          SceneType::TreasureBoss, SceneType::PlaceBoss}},
        {"isInDevilSquareScene", &SceneTypeManager::isInDevilSquareScene, {SceneType::DevilSquare_Boss}},
        {"isInDemonsScene", &SceneTypeManager::isInDemonsScene, {SceneType::HeartBoss}},
        {"isInTreasureBossScene", &SceneTypeManager::isInTreasureBossScene, {SceneType::TreasureBoss}},
        {"isInPlaceBossScene", &SceneTypeManager::isInPlaceBossScene, {SceneType::PlaceBoss}},
        {"isInTreasureMapBoss", &SceneTypeManager::isInTreasureMapBoss, {SceneType::TreasureMapBoss}},
        {"isInTreasureMapDup", &SceneTypeManager::isInTreasureMapDup, {SceneType::TreasureMapDup}},
        {"isTowerScene", &SceneTypeManager::isTowerScene, {SceneType::Tower}},
        {"isGrowDupScene", &SceneTypeManager::isGrowDupScene, {SceneType::GrowTitanDup, SceneType::GrowSpiralDup}},
        {"isGrowTitanDupScene", &SceneTypeManager::isGrowTitanDupScene, {SceneType::GrowTitanDup}},
        {"isGrowSpiralDupScene", &SceneTypeManager::isGrowSpiralDupScene, {SceneType::GrowSpiralDup}},
        {"isTaskDupScene", &SceneTypeManager::isTaskDupScene, {SceneType::TaskDup}},
        {"isCampTaskDupScene", &SceneTypeManager::isCampTaskDupScene, {SceneType::CampTaskDup}},
        {"isInCampStepDupScene", &SceneTypeManager::isInCampStepDupScene, {SceneType::CampStepDup}},
        {"isInCampLandAtkDup", &SceneTypeManager::isInCampLandAtkDup, {SceneType::CampLandAtkDup}},
        {"isInCampLandLvUpDup", &SceneTypeManager::isInCampLandLvUpDup, {SceneType::CampLandLvUpDup}},
        {"isInColosseumDupScene", &SceneTypeManager::isInColosseumDupScene, {SceneType::ColosseumDup}},
        {"isInTimeDreamlandScene", &SceneTypeManager::isInTimeDreamlandScene, {SceneType::TimeDreamland}},
        {"isInCampMine", &SceneTypeManager::isInCampMine, {SceneType::CampMine}},
        {"isInOneVsManyWaitingScene", &SceneTypeManager::isInOneVsManyWaitingScene, {SceneType::OneVsManyWaiting}},
        {"isInOneVsManyBattleScene", &SceneTypeManager::isInOneVsManyBattleScene, {SceneType::OneVsMany}},
        {"isInOneVsManyWatchBattleScene",
         &SceneTypeManager::isInOneVsManyWatchBattleScene,
         {SceneType::OneVsManyWatchBattle}},
        {"isInThreeVsThreeBattleScene", &SceneTypeManager::isInThreeVsThreeBattleScene, {SceneType::ThreeWar}},
        {"isInThreeVsThreeWatchBattleScene",
         &SceneTypeManager::isInThreeVsThreeWatchBattleScene,
         {SceneType::ThreeWarWatchBattle}},
    };
    SceneTypeManager& types = t.app.module<SceneTypeManager>();
    // Walks the numbers from Normal to ThreeWarWatchBattle. A kind numbered outside that range is
    // not reached, and a kind inside it that no row lists must make every named test false.
    for (int k = int(SceneType::Normal); k <= int(SceneType::ThreeWarWatchBattle); ++k) {
        const auto kind = SceneType(k);
        // The template id changes with the kind, so an answer left over from the previous round
        // would show.
        t.scene().setCurSceneBaseVo(SceneBaseVo{5000 + k, kind, false});
        EXPECT_TRUE(types.isInScene(kind));
        EXPECT_EQ(t.scene().curSceneTid(), 5000 + k);
        for (const Named& n : tests) {
            const bool want = std::find(n.yes.begin(), n.yes.end(), kind) != n.yes.end();
            // The outer parentheses are needed, because a call binds tighter than `.*`.
            EXPECT_EQ((types.*n.test)(), want) << n.name << " in kind " << k;
        }
    }
}

TEST(SceneTypes, SafeScenesAndTheBeatingIconKinds) {
    CombatScene t;
    SceneTypeManager& types = t.app.module<SceneTypeManager>();
    // Before a scene is set the template id reads 0, and the kind already answers as normal though
    // not as safe.
    EXPECT_EQ(t.scene().curSceneTid(), 0);
    EXPECT_TRUE(types.isInNormalScene());
    EXPECT_FALSE(types.isInSafeScene());
    // The kind stays Normal and only the record's last field differs from the scenes of the first
    // test. Being a safe scene is therefore read from the record and does not follow from the
    // kind.
    t.scene().setCurSceneBaseVo(SceneBaseVo{2111, SceneType::Normal, true});
    EXPECT_TRUE(types.isInSafeScene());
    EXPECT_TRUE(types.isInCampHome());
    // The contests and the faction war hide the beating icon; the field does not.
    const auto& hide = SceneConst::HideMainBeatingIconSceneType;
    // `find` gives `end` for a kind that is not listed, so unequal means hidden and equal means
    // shown.
    EXPECT_NE(std::find(hide.begin(), hide.end(), SceneType::CampWar), hide.end());
    EXPECT_EQ(std::find(hide.begin(), hide.end(), SceneType::Normal), hide.end());
    // Fixes only the order of the two distances, so either may be tuned as long as the first stays
    // below the second.
    EXPECT_LT(SceneConst::CHANGE_TARGET_DIS, SceneConst::MAX_DISTANCE_TARGET);
}
