#pragma once
#include <string_view>

#include "core/framework/Model.h"
#include "game/scene/SceneConst.h"

// What kind of scene the player is in, read from the kind of the scene service's current
// scene record (so the answers hold for the scene just entered by the time
// `ENTER_SCENE_SUCCESS` goes out). Each named test is one kind or a family of kinds.
class SceneTypeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SceneTypeManager";
    explicit SceneTypeManager(AppContext& ctx) : Model(ctx) {}

    bool isInScene(SceneConst::SceneType type) const;

    bool isInNormalScene() const;
    // The faction scene all factions share.
    bool isInPublicCampScene() const;
    bool isInWorldBossScene() const;
    bool isInBossSelfScene() const;
    // Any boss-mode scene: personal, world, heart-demon, devil-square, treasure-hunting and
    // place boss.
    bool isInBossGameScene() const;
    // A scene type of the boss-mode registry: world, both wild-lands stages, personal,
    // heart-demon and treasure-hunting.
    static bool isBossGameScene(SceneConst::SceneType type);
    // Either stage of the wild lands.
    bool isInDevilSquareScene() const;
    bool isInDevilSquareMinionScene() const;
    // The heart-demon boss.
    bool isInDemonsScene() const;
    bool isInTreasureBossScene() const;
    bool isInPlaceBossScene() const;
    bool isInTreasureMapBoss() const;
    bool isInTreasureMapDup() const;
    bool isTowerScene() const;
    // Any growth dungeon: the titan nest and the spiral palace.
    bool isGrowDupScene() const;
    bool isGrowTitanDupScene() const;
    bool isGrowSpiralDupScene() const;
    bool isTaskDupScene() const;
    bool isCampTaskDupScene() const;
    bool isInCampStepDupScene() const;
    bool isInCampLandAtkDup() const;
    bool isInCampLandLvUpDup() const;
    bool isInColosseumDupScene() const;
    bool isInTimeDreamlandScene() const;
    bool isInFakeDup() const;
    bool isInCampMine() const;
    bool isInOneVsManyWaitingScene() const;
    bool isInOneVsManyBattleScene() const;
    bool isInOneVsManyWatchBattleScene() const;
    // Any scene of the one-versus-many activity: waiting, battle and watching.
    bool isInOneVsManyActivityScene() const;
    bool isInThreeVsThreeBattleScene() const;
    bool isInThreeVsThreeWatchBattleScene() const;
    // A battleground, where players fight by side.
    bool isInBattle() const;
    // Any dungeon scene: one of the dungeon kinds, or a scene the dungeon catalogue names.
    bool isInDuplicateScene() const;
    static bool isDuplicateType(SceneConst::SceneType type);
    // The current scene is a safe scene (no fighting).
    bool isInSafeScene() const;

    // In one of the faction home scenes.
    bool isInCampHome() const;
    // In the own faction's base scene.
    bool isInSelfCampScene() const;

private:
    SceneConst::SceneType currentType() const;
};
