/*
 * Checks the dungeon catalogue and the small lookups built around it: rows by id, by group and by
 * scene, the questions about which dungeon the player is in, and the mapping of combat power and
 * team states to what is shown. Most tests share a fixture that starts the client without windows
 * and sets the current scene directly. The catalogue is read from its table on the first lookup
 * and answers later ones from memory. Tests that need another table or a client without a role
 * build their own fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/utils/LanguageUtil.h"
#include "duplicate/DupWire.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneTypeManager.h"
#include "support/CaptureSink.h"
#include "support/client/ClientFixture.h"

namespace {

using namespace duptest;
using DupConst::DupType;

struct Catalogue : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    DupMainManager& dups() { return t.module<DupMainManager>(); }
    DupTypeManager& types() { return t.module<DupTypeManager>(); }
    // Puts the scene record straight into the scene manager. The kind defaults to Normal, so a
    // test that expects a dungeon scene with it proves that the catalogue named the scene.
    void inScene(int64_t tid, SceneConst::SceneType type = SceneConst::SceneType::Normal) {
        t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{tid, type, false});
    }
};

TEST_F(Catalogue, RowsAreReadOnceAndGroupedInReadingOrder) {
    const size_t before = t.ctx().configTables().loads();
    // An id without a row still makes the manager read the table, and the answer is null.
    EXPECT_EQ(dups().getDupBaseVo(999999), nullptr);
    const size_t afterFirst = t.ctx().configTables().loads();
    EXPECT_EQ(afterFirst, before + 1) << "the first lookup reads the table";
    const DupBaseVo* tower = dups().getDupBaseVo(kTowerDup);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(t.ctx().configTables().loads(), afterFirst) << "a second lookup does not read it again";
    EXPECT_EQ(tower->getTid(), kTowerDup);
    EXPECT_EQ(tower->getSceneTid(), kTowerScene);
    EXPECT_EQ(tower->getType(), int(DupType::Tower));
    EXPECT_EQ(tower->isMulti(), 0);
    // Compares addresses, not contents: callers get the same row object each time.
    EXPECT_EQ(dups().getDupBaseVo(kTowerDup), tower) << "rows are shared";

    const auto* castle = dups().getDupBaseVo(kCastleDup);
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->getSubType(), int(DupConst::GrowDupSubType::Castle));
    ASSERT_TRUE(castle->getResetGold());
    EXPECT_EQ(castle->getResetGold().getTable(2).getInt(2), 50) << "the second bought try's gold";

    const auto* towers = dups().getDupListByGroupId(tower->getGroupId());
    ASSERT_NE(towers, nullptr);
    // The group runs from 3101 to 3500 without a gap, which makes 400 rows, kept in the order they
    // were read.
    ASSERT_EQ(towers->size(), 400u);
    EXPECT_EQ(towers->front()->getTid(), 3101);
    EXPECT_EQ(towers->back()->getTid(), 3500);
    // An unknown group gives null and not an empty list, so callers have to check before they
    // iterate.
    EXPECT_EQ(dups().getDupListByGroupId(-5), nullptr);
}

TEST_F(Catalogue, SceneIndexAndTheNamedTests) {
    EXPECT_EQ(dups().getDupTypeBySceneId(kColosseumScene), DupType::Colosseum);
    EXPECT_EQ(dups().getDupSubTypeBySceneId(kCastleScene), int(DupConst::GrowDupSubType::Castle));

    // A scene no row names: Equip, no sub type, every named test false.
    inScene(kWorldScene);
    EXPECT_EQ(dups().getDupTypeBySceneId(kWorldScene), DupType::Equip);
    EXPECT_EQ(dups().getDupSubTypeBySceneId(kWorldScene), std::nullopt);
    // Equip is also the answer for a scene without a row, so this test is true in the open world.
    // The empty sub type above is what tells the two apart.
    EXPECT_TRUE(types().isInDup(DupType::Equip));
    // Pairs a label with a member function and a scene where it must hold. A scene of 0 means that
    // only the false answer in the world is checked.
    struct Named {
        const char* name;
        bool (DupTypeManager::*test)() const;
        int64_t scene;
    };
    const std::vector<Named> named{
        {"tower", &DupTypeManager::isInTowerDup, kTowerScene},
        {"colosseum", &DupTypeManager::isInColosseumDup, kColosseumScene},
        {"camp task", &DupTypeManager::isInCampTaskDup, 0},
        {"dreamland", &DupTypeManager::isInTimeDreamlanDup, 0},
        {"camp step", &DupTypeManager::isInCampStepDup, 0},
        {"land attack", &DupTypeManager::isInCampLandAtkDup, 0},
        {"land level-up", &DupTypeManager::isInCampLandLvUpDup, 0},
    };
    for (const Named& n : named) {
        EXPECT_FALSE((types().*n.test)()) << n.name << " in the world";
    }
    for (const Named& n : named) {
        if (n.scene) {
            inScene(n.scene);
            EXPECT_TRUE((types().*n.test)()) << n.name;
            EXPECT_FALSE(types().isInDup(DupType::Equip));
        }
    }
    // The loop above left the player in the colosseum scene, yet the tower scene matches: the
    // answer depends on the scene passed in, not on the current one.
    EXPECT_TRUE(types().isTargetDup(DupType::Tower, kTowerScene));
    EXPECT_FALSE(types().isTargetDup(DupType::Tower, kColosseumScene));

    // A dungeon scene is one of the dungeon kinds, or a scene a row names.
    SceneTypeManager& scenes = t.module<SceneTypeManager>();
    inScene(kWorldScene);
    EXPECT_FALSE(scenes.isInDuplicateScene());
    inScene(kEquipScene);
    EXPECT_TRUE(scenes.isInDuplicateScene()) << "named by the catalogue";
    // Here the scene kind is enough by itself, while the equip scene above was of the Normal kind
    // and counted through its row.
    inScene(777, SceneConst::SceneType::Tower);
    EXPECT_TRUE(scenes.isInDuplicateScene()) << "a dungeon kind";
}

TEST(CatalogueConflict, TheFirstRowReadKeepsAScene) {
    // Both rows claim scene 500. The scene lookup must answer with type 2, the tower of the first
    // row, and not with type 12 of the second.
    const std::string table = R"(return {
        [1] = { name = "a", type = 2, type_sub = 0, group_id = 1, scene_id = 500 },
        [2] = { name = "b", type = 12, type_sub = 0, group_id = 1, scene_id = 500 },
    })";
    ClientFixture t(FixtureOptions{.files = {{"config/dup_config.tbl", table}}}, Start::NoWindows);
    DupMainManager& dups = t.module<DupMainManager>();
    EXPECT_EQ(dups.getDupTypeBySceneId(500), DupType::Tower);
    EXPECT_NE(dups.getDupBaseVo(2), nullptr) << "the second row is in the catalogue all the same";
    // Asks again so that the count below would show a warning repeated on each lookup.
    dups.getDupTypeBySceneId(500);
    size_t warned = 0;
    for (const CaptureSink::Line& line : t.log().lines) {
        // Adds one for a matching line, whether a tab or a space separates the word from the
        // number.
        warned += line.text.find("scene\t500") != std::string::npos || line.text.find("scene 500") != std::string::npos;
    }
    EXPECT_EQ(warned, 1u) << "logged once";
}

TEST_F(Catalogue, RecommendedFightState) {
    using S = DupConst::RecommendFightState;
    t.module<RoleManager>().getRoleBaseVo().setFight(1000);
    struct Case {
        double recommended;
        S want;
    };
    // With a power of 1000 and a margin of 0.1 the limits are 900 and 1100. Both belong to the
    // easier side: 900 is still a win and 1100 still a fight, while one point more tips each over.
    for (const Case& c : std::vector<Case>{{900, S::Win}, {901, S::Fight}, {1100, S::Fight}, {1101, S::Fail}}) {
        EXPECT_EQ(DupConst::getRecommendFightState(c.recommended, 0.1), c.want) << c.recommended;
    }
}

TEST(RecommendWithoutRole, CountsAsNoCombatPower) {
    // The modules are loaded by hand and no role is set up, so the power compared is 0: a
    // recommendation of 1 is out of reach and one of 0 is met.
    ClientFixture t(Start::No);
    t.loadModules();
    using S = DupConst::RecommendFightState;
    EXPECT_EQ(DupConst::getRecommendFightState(1, 0.1), S::Fail);
    EXPECT_EQ(DupConst::getRecommendFightState(0, 0.1), S::Win);
}

TEST_F(Catalogue, TeamConfirmationTexts) {
    struct Case {
        std::optional<int> state;
        int64_t text;
        const char* color;
    };
    // States 3 and 4 share a colour but not a text. An unlisted state such as 7 and an empty state
    // both end at text 1148.
    const std::vector<Case> cases{{0, 1147, "#ffff00"},           {1, 11476, "#74fd54"}, {2, 11478, "#ff5f5f"},
                                  {3, 11475, "#b3b2bf"},          {4, 11477, "#b3b2bf"}, {7, 1148, "#b3b2bf"},
                                  {std::nullopt, 1148, "#b3b2bf"}};
    for (const Case& c : cases) {
        const DupConst::TeamDupConfirmTxt got = DupConst::getTeamDupConfirmTxtData(c.state);
        EXPECT_EQ(got.text, LanguageUtil::getLanguage(c.text)) << c.state.value_or(-1);
        // Without this check a missing text could pass, since the comparison above also holds when
        // both sides are empty.
        EXPECT_FALSE(got.text.empty());
        EXPECT_EQ(got.color, c.color) << c.state.value_or(-1);
    }
}

} // namespace
