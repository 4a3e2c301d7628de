/*
 * Checks the fixed boss tables and the way BossUtil turns a scene type into a mode's controller
 * and manager. Some tests start a ClientFixture with the shipped modes, others use the BossDesk
 * fixture with its added test modes. Calling enter() with a boss scene makes that mode current in
 * BossUtil, and entering a Normal scene afterwards clears the current controller and the world
 * boss target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossDesk.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/singleBoss/PersonalBossController.h"
#include "game/singleBoss/SingleBossController.h"
#include "game/singleBoss/demons/DemonsController.h"
#include "support/CaptureSink.h"

using namespace bosstest;
using BossConst::BossType;

// The watch list keeps these values on the device: they must never change.
TEST(BossConstants, StoredSceneTypeValuesAndTheTablesStand) {
    EXPECT_EQ(int(SceneType::WorldBoss), 2);
    EXPECT_EQ(int(SceneType::DevilSquare_Minion), 30);

    std::vector<BossType> tabs;
    for (const BossConst::TabDesc& tab : BossConst::getTabShowList()) {
        tabs.push_back(tab.type);
    }
    // Comparing whole vectors fixes the order of the tabs as well as their presence.
    EXPECT_EQ(tabs, (std::vector<BossType>{BossType::SINGLEBOSS, BossType::DEMONS, BossType::WORLDBOSS,
                                           BossType::TREASUREBOSS}));

    struct Row {
        BossType type;
        int64_t best, normal;
    };
    // The treasure boss has its own label pair, 25014 and 25015; the other three types listed here
    // share 10925 and 10924.
    for (const Row& r : {Row{BossType::TREASUREBOSS, 25014, 25015}, Row{BossType::WORLDBOSS, 10925, 10924},
                         Row{BossType::SINGLEBOSS, 10925, 10924}, Row{BossType::BOSSBASE, 10925, 10924}}) {
        EXPECT_EQ(BossConst::getDropTabLabelId(r.type, BossConst::BossDropTabType::Best), r.best);
        EXPECT_EQ(BossConst::getDropTabLabelId(r.type, BossConst::BossDropTabType::Normal), r.normal);
    }
    EXPECT_EQ(BossConst::bossTypeOfScene(SceneType::DevilSquare_Boss), BossType::DEVILSQUARE);
    EXPECT_EQ(BossConst::bossTypeOfScene(SceneType::Normal), std::nullopt);
    EXPECT_EQ(BossConst::tabOpenSignToType(BossType::DEMONS), ModuleOpenConst::FunctionId::HeartBoss);
}

TEST(BossRegistry, TheShippedModesAnswerTheirScenes) {
    ClientFixture t{Start::NoWindows};
    BossUtil& util = t.module<BossUtil>();
    // The minion and the boss stage resolve to one controller, which is what lets a move between
    // them keep the mode.
    EXPECT_EQ(util.getCtrl(SceneType::DevilSquare_Minion), &t.module<DevilSquareController>());
    EXPECT_EQ(util.getCtrl(SceneType::DevilSquare_Boss), &t.module<DevilSquareController>());
    EXPECT_EQ(util.getManager(SceneType::DevilSquare_Boss), &t.module<DevilSquareManager>());
    EXPECT_EQ(util.getCtrl(SceneType::BossSelf), &t.module<SingleBossController>());
    EXPECT_EQ(util.getCtrl(SceneType::HeartBoss), &t.module<DemonsController>());
    EXPECT_NE(util.getManager(SceneType::BossSelf), nullptr);
    EXPECT_EQ(util.getCtrl(SceneType::Normal), nullptr);
    // No expectation follows these two calls: they pass by returning normally, the second for a
    // scene type that has no controller.
    util.openFuncView(SceneType::DevilSquare_Boss); // the wild lands reopen no window
    util.requestExithandler(SceneType::Normal);
}

TEST_F(BossDesk, ATestFolderModeIsCreatedPublishedAndEntered) {
    EXPECT_EQ(util().getCtrl(SceneType::WorldBoss), &worldCtrl());
    EXPECT_EQ(util().getCtrl(SceneType::DevilSquare_Minion), &devilCtrl());
    EXPECT_EQ(util().getCtrl(SceneType::DevilSquare_Boss), &devilCtrl());
    EXPECT_EQ(util().getManager(SceneType::WorldBoss), &world());
    EXPECT_FALSE(t.ctx().modules().has("StrayController")) << "a row outside BossCtrls is skipped";
}

TEST(BossRegistry, ARowOutsideTheTableIsOneErrorLine) {
    // The fixture is created unstarted so that startWithTestModes can do the start itself; the
    // error line is written to the log during that start.
    ClientFixture t{Start::No};
    startWithTestModes(t);
    size_t lines = 0;
    for (const CaptureSink::Line& line : t.log().lines) {
        lines += line.text.find("StrayController") != std::string::npos;
    }
    EXPECT_EQ(lines, 1u);
}

TEST_F(BossDesk, HeartDemonSetsAControllerAndNoManager) {
    enter(SceneType::HeartBoss);
    EXPECT_EQ(util().getCurCtrl(), util().getCtrl(SceneType::HeartBoss));
    // A current controller without a current manager is a valid state, so code that uses
    // getCurManager() has to handle null even inside a boss scene.
    EXPECT_EQ(util().getCurManager(), nullptr);
    enter(SceneType::Normal);
    EXPECT_EQ(util().getCurCtrl(), nullptr);
}

TEST_F(BossDesk, MinionToBossStageKeepsTheModeAndDoesNotExit) {
    enter(SceneType::DevilSquare_Minion);
    // Both pointers are taken in the minion stage and compared after the move, so a mode that was
    // left and set up anew with other objects would show here.
    BossModeController* ctrl = util().getCurCtrl();
    BossBaseManager* manager = util().getCurManager();
    enter(SceneType::DevilSquare_Boss);
    EXPECT_EQ(util().getCurCtrl(), ctrl);
    EXPECT_EQ(util().getCurManager(), manager);
}

TEST_F(BossDesk, TheTargetOnEntryFollowsTheAssistTheOldTargetOrTheSelection) {
    // In a row, before is the target held on entry, select the boss chosen in the window with 0
    // for none, and after the target expected once inside.
    struct Row {
        const char* name;
        bool assisting;
        std::optional<int64_t> before;
        int64_t select;
        std::optional<int64_t> after;
    };
    for (const Row& r : std::vector<Row>{
             {"assisting: the assist record's target", true, 11, 12, 99},
             {"an existing target is kept", false, 11, 12, 11},
             {"no target: the selected boss", false, std::nullopt, 12, 12},
             {"no target, nothing selected: unset", false, std::nullopt, 0, std::nullopt},
         }) {
        SCOPED_TRACE(r.name);
        // The assist target 99 is set in every row, but it counts only in the Assist state: the
        // second row keeps its old target 11 although 99 is recorded.
        t.module<CampAssistManager>().setAssistTarget(r.assisting ? CampAssistManager::AssistState::Assist
                                                                  : CampAssistManager::AssistState::None,
                                                      99, 0);
        world().setTargetBossTid(r.before);
        world().selectBoss = r.select;
        enter(SceneType::WorldBoss);
        EXPECT_EQ(world().getTargetBossTid(), r.after);
        // Leaving in each round also resets the mode, so the next row starts with a fresh entry.
        enter(SceneType::Normal);
        EXPECT_EQ(world().getTargetBossTid(), std::nullopt) << "leaving clears the target";
    }
}
