/*
 * Checks the panel shown inside a world boss scene, with its boss list and its damage ranking, and
 * then the assist controller without the panel. Rankings, tries and revival times enter through
 * the world boss manager, the boss whose area the role stands in through updateBossTidForTrigger,
 * and the panel redraws from both. Presses come back as toasts, bus events or requests counted on
 * the fake wire. The assist cool-down is kept per type as a time in milliseconds, which tests move
 * back instead of waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampAssistProtocol.pb.h"
#include "WorldBossDesk.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/boss/worldBoss/view/WorldBossSceneInfo.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/team/model/TeamManager.h"

using namespace worldbosstest;

namespace {

using Kind = WorldBossSceneInfo::ListScroll::Kind;
using CampConst::AssistPlayType;
namespace CP = CampAssistProtocol;

std::string worldBossScenePanelTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The panel in the first floor's scene, the role at level 60 (not held down by the level-50
// bosses), two tries left.
struct WorldBossScenePanel : WorldBossDesk {
    WorldBossSceneInfo* panel = nullptr;

    // Monster records, role level and tries are in place before enterFloor1, because entering the
    // scene already shows the panel.
    void SetUp() override {
        WorldBossDesk::SetUp();
        auto& scene = t.module<SceneManager>();
        for (auto [tid, lv] : {std::pair{60101, 50}, {60102, 51}}) {
            MonsterBaseVo m;
            m.tid = tid;
            m.level = lv;
            m.name = "首领" + std::to_string(tid);
            scene.addMonsterBaseData(m);
        }
        t.module<RoleManager>().getRoleBaseVo().setLevel(60);
        world().parseBossOddTimesMsg(2, 0);
        enterFloor1();
        t.advance(0.1);
    }
    // Closes the panel the scene brought and opens it again, so that its first drawing finds what
    // the test has put into the managers by then.
    void open() {
        // The HUD shows the panel with the scene; a test opens it afresh at its own moment.
        t.ui().close("WorldBossSceneInfo");
        t.advance(0.1);
        panel = dynamic_cast<WorldBossSceneInfo*>(t.ui().open("WorldBossSceneInfo"));
        ASSERT_NE(panel, nullptr);
    }
    // The toast service lets one toast out every 0.4 s.
    std::string lastToast() {
        t.advance(0.5);
        const auto all = t.toasts();
        return all.empty() ? std::string("<none>") : all.back();
    }
    template <class T = engine::Widget>
    std::shared_ptr<T> w(const char* name) {
        return panel->getWidget<T>(name);
    }
    std::string text(const char* name) { return w<engine::Label>(name)->getText(); }
    std::string cellText(const char* grid, size_t i, const char* name) {
        auto cell = w<engine::GridView>(grid)->getCell(i);
        // A cell that does not exist gives a text no label is expected to hold, so the comparison
        // fails readably and no null cell is read.
        return cell ? cell->seek<engine::Label>(name)->getText() : "<no cell>";
    }
    // The panel's two faces switch by their buttons; the assist button stands on the ranking's.
    void showHurts() { t.tap(*w("btnChangeHurt")); }
    void showBosses() { t.tap(*w("btnChangeBoss")); }
    void tapSocial() {
        if (!w("hurtArea")->isVisible()) {
            showHurts();
        }
        t.tap(*w("btnSocial"));
    }
    // Finds the row by its bossTid parameter, so the order of the list does not matter. It looks
    // through the visible rows only, since a tap needs a row on screen; a miss is reported as a
    // failure and the test runs on.
    void tapBossRow(int64_t tid) {
        auto grid = w<engine::GridView>("gridState");
        for (size_t i : grid->getVisibleIndices()) {
            if (auto row = grid->getCell(i); row && row->getParamInt("bossTid") == tid) {
                t.tap(*row);
                return;
            }
        }
        ADD_FAILURE() << "no row of boss " << tid << " in the list's view";
    }
    void hurts(std::vector<BossHurtRecord> list) { world().parseBossHurtMsg(60101, std::move(list)); }
    // Sends the role's own record for boss 60101. Without the second argument the message carries
    // no assist list at all, which is not the same as an empty one.
    void myHurt(BossHurtRecord own, std::optional<std::vector<WorldBossAssistHurt>> assist = std::nullopt) {
        world().parseMyHurtMsg(own, 60101, std::move(assist));
    }
    int64_t clientTime() { return t.ctx().gameManager().getClientTime(); }
    size_t sentHelp() { return wire->sent<CP::CS_CAMP_HELP_REQUEST>(); }
};

// The world boss's HUD mode lists the panel: entering a floor shows it.
TEST_F(WorldBossScenePanel, TheHudShowsItInAWorldBossScene) {
    EXPECT_NE(dynamic_cast<WorldBossSceneInfo*>(t.ui().getOpenedUI("WorldBossSceneInfo")), nullptr);
}

TEST_F(WorldBossScenePanel, OpensOnTheBossListWithTheRankingAlreadyFilled) {
    // The amounts are cut, never rounded up: 123456 is 12.3456 ten-thousands and shows 12.3, and
    // 12345678 shows 1234. The third record's last field is 1, which makes it a team's row, and
    // its five-character name is cut after four.
    hurts({{1, 9001, "甲", 9999, 1, 0}, {2, 9002, "乙", 123456, 2, 0}, {3, 9003, "丙丁戊己庚", 12345678, 3, 1}});
    boss().updateBossTidForTrigger(60101);
    t.advance(0.5);
    ASSERT_EQ(boss().getBossTidForTrigger(), 60101);
    open();
    EXPECT_TRUE(w("listArea")->isVisible());
    EXPECT_FALSE(w("hurtArea")->isVisible());
    EXPECT_EQ(w<engine::GridView>("gridState")->getItemCount(), 2u) << "the floor's two bosses";
    EXPECT_EQ(cellText("gridState", 0, "txtLvl"), "50" + worldBossScenePanelTestLang(2031));
    EXPECT_EQ(w<engine::GridView>("gridHurt")->getItemCount(), 3u) << "filled before the face is shown";
    EXPECT_TRUE(w("btnSocial")->isVisible()) << "an area boss and the panel extended";

    showHurts();
    EXPECT_TRUE(w("hurtArea")->isVisible());
    EXPECT_EQ(text("txtBossName"), "首领60101 50" + worldBossScenePanelTestLang(2031));
    // Whole ten-thousands above eight digits, else one decimal, cut.
    EXPECT_EQ(cellText("gridHurt", 0, "txtHurt"), "9999");
    EXPECT_EQ(cellText("gridHurt", 1, "txtHurt"), "12.3万");
    EXPECT_EQ(cellText("gridHurt", 2, "txtHurt"), "1234万");
    EXPECT_EQ(cellText("gridHurt", 2, "txtName"), "丙丁戊己..." + worldBossScenePanelTestLang(70167)) << "a team's row";
    EXPECT_EQ(cellText("gridHurt", 0, "txtRank"), "1.");

    // Called directly: no widget folds the trace panels yet.
    panel->setIsExtend(false);
    EXPECT_FALSE(w("btnSocial")->isVisible()) << "shrunk";
    panel->setIsExtend(true);
    boss().leaveBossTidForTrigger(60101);
    EXPECT_TRUE(w("listArea")->isVisible()) << "leaving the area shows the boss list";
    EXPECT_FALSE(w("btnSocial")->isVisible());
}

TEST_F(WorldBossScenePanel, ScrollsTheListToTheTarget) {
    struct Case {
        int n, count;
        WorldBossSceneInfo::ListScroll want;
    };
    // With rows of 30, entry 5 of 10 is placed at (5 - 1) * 30 = 120, while 4 of 10 still rests at
    // the top and 6 of 10 at the bottom. Entry 5 of 8 has three rows after it and goes to the
    // bottom; 1 of 1 touches both ends, and the top wins.
    const Case cases[] = {
        {4, 10, {Kind::Top, 0}}, {5, 10, {Kind::At, 4 * 30.0}}, {6, 10, {Kind::Bottom, 0}},
        {5, 8, {Kind::Bottom, 0}}, {1, 1, {Kind::Top, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldBossSceneInfo::listScrollFor(c.n, c.count, 30), c.want) << c.n << " of " << c.count;
    }
}

// A teammate at rank 2 hides the role's own row; the same teammate at rank 4 brings it back, with
// the panel open throughout.
TEST_F(WorldBossScenePanel, TheOwnRowFollowsRankTeamAndRecord) {
    t.module<TeamManager>().setMemberIdListExcludeMyself({8001});
    hurts({{2, 8001, "队友", 500, 1, 0}});
    boss().updateBossTidForTrigger(60101);
    open();
    showHurts();
    EXPECT_FALSE(w("txtMyName")->isVisible()) << "a teammate in the top three";
    hurts({{4, 8001, "队友", 500, 1, 0}});
    EXPECT_TRUE(w("txtMyName")->isVisible());

    struct Case {
        int64_t rank, hurt;
        std::string wantRank, wantHurt;
    };
    // Rank 5 is the last one written out, and from 6 on the row says >5. The own amount keeps its
    // decimal where the ranking drops it: 12345678 is 1234.5 here and 1234 in a ranking cell.
    const Case cases[] = {{5, 9999, "5.", "9999"}, {6, 123456, ">5.", "12.3万"}, {40, 12345678, ">5.", "1234.5万"}};
    for (const Case& c : cases) {
        myHurt({c.rank, kRoleId, "我", c.hurt});
        EXPECT_EQ(text("txtMyRank"), c.wantRank) << c.rank;
        EXPECT_EQ(text("txtMyHurt"), c.wantHurt) << c.hurt;
        EXPECT_EQ(text("txtMyName"), "我");
    }
    // The stand-by record of a boss without one has no player id: the row stays empty.
    boss().updateBossTidForTrigger(60102);
    // The event is sent by hand, so the row is drawn again for 60102, for which no own record has
    // arrived.
    world().dispatchEvent(WorldBossManager::LocalEvent::MY_HURT_CHANGE);
    EXPECT_EQ(text("txtMyRank"), "");
    EXPECT_EQ(text("txtMyHurt"), "");
}

TEST_F(WorldBossScenePanel, FiveAssistEntriesShowThreeRowsInTheCompactLayout) {
    boss().updateBossTidForTrigger(60101);
    open();
    showHurts();
    EXPECT_EQ(w<engine::GridView>("gridHurt")->getSize().height, WorldBossSceneInfo::Hurt_MAX_Height);
    EXPECT_FALSE(w("imgHelpBg")->isVisible());
    std::vector<WorldBossAssistHurt> list;
    for (int i = 1; i <= 5; ++i) {
        list.push_back({i, 9000 + i, "援" + std::to_string(i), 1, i == 1 ? 12345678 : 9999});
    }
    myHurt({6, kRoleId, "我", 10}, list);
    // The list's arrival makes the ranking lower, moves the own row and shows the assist
    // background, and three of the five entries get a row. The rows are kept and hidden when the
    // list shrinks: after the one-entry message below, rows[1] is still there to be asked.
    const auto& rows = w("gridAssitHurt")->getChildren();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        EXPECT_TRUE(row->isVisible());
    }
    EXPECT_EQ(rows[0]->seek<engine::Label>("txtHurt")->getText(), "1234万");
    EXPECT_EQ(rows[2]->seek<engine::Label>("txtRank")->getText(), "3.");
    EXPECT_EQ(w<engine::GridView>("gridHurt")->getSize().height, WorldBossSceneInfo::Hurt_Min_Height);
    EXPECT_EQ(w("myHurtArea")->getPosition().y, WorldBossSceneInfo::My_Hurt_MinY);
    EXPECT_TRUE(w("imgHelpBg")->isVisible());

    myHurt({6, kRoleId, "我", 10}, std::vector<WorldBossAssistHurt>{list[0]});
    EXPECT_TRUE(rows[0]->isVisible());
    EXPECT_FALSE(rows[1]->isVisible());
}

TEST_F(WorldBossScenePanel, TheAssistButtonCountsDownAndTheControllerHoldsBack) {
    boss().updateBossTidForTrigger(60101);
    t.advance(0.1);
    open();
    EXPECT_EQ(text("labSocial"), worldBossScenePanelTestLang(10917));
    EXPECT_FALSE(w("btnSocial")->isGrey());
    tapSocial();
    // A step of zero lets the request through to the fake server without using up any of the
    // cool-down.
    t.advance(0);
    EXPECT_EQ(sentHelp(), 1u);
    EXPECT_EQ(text("labSocial"), "10s");
    EXPECT_TRUE(w("btnSocial")->isGrey());
    // The grey look does not block the press: the controller refuses it.
    tapSocial();
    t.advance(0);
    EXPECT_EQ(sentHelp(), 1u);
    EXPECT_EQ(lastToast(), worldBossScenePanelTestLang(16019));

    // A request made 3.2 s before the panel opens.
    t.ui().close("WorldBossSceneInfo");
    t.advance(0.1);
    EXPECT_FALSE(panel->isSocialTimerRunning());
    // Of the ten seconds 3.2 are gone, and the 6.8 left are rounded up to 7s. The time is set
    // while the panel is closed, so the countdown has to start from the opening and not from a
    // press.
    assist().setAssistTime(AssistPlayType::WorldBoss, t.ctx().game().getTimer() - 3200);
    open();
    EXPECT_EQ(text("labSocial"), "7s");
    EXPECT_TRUE(w("btnSocial")->isGrey());
    EXPECT_TRUE(panel->isSocialTimerRunning());
    // The next tick finds the ten seconds gone.
    assist().setAssistTime(AssistPlayType::WorldBoss, t.ctx().game().getTimer() - 9000);
    // 9 s back plus 1.1 s makes 10.1 s, just past the cool-down, so one tick has to restore the
    // label and stop the timer.
    t.advance(1.1);
    EXPECT_EQ(text("labSocial"), worldBossScenePanelTestLang(10917));
    EXPECT_FALSE(w("btnSocial")->isGrey());
    EXPECT_FALSE(panel->isSocialTimerRunning());
}

// Takes the refusals one at a time: a living boss without tries, then a try left but the boss 100
// s from its revival, then no area boss. Each press has its own answer, and none sends a request.
TEST_F(WorldBossScenePanel, TheAssistPressWantsTriesAndALivingAreaBoss) {
    boss().updateBossTidForTrigger(60101);
    open();
    world().parseBossOddTimesMsg(0, 0);
    tapSocial();
    EXPECT_EQ(lastToast(), worldBossScenePanelTestLang(10918));
    world().parseBossOddTimesMsg(1, 0);
    world().parseBossStateInfoMsg({60101, clientTime() + 100, 0});
    tapSocial();
    EXPECT_EQ(lastToast(), worldBossScenePanelTestLang(10919));
    boss().leaveBossTidForTrigger(60101);
    EXPECT_FALSE(w("btnSocial")->isShownOnScreen());
    const size_t toasts = t.toasts().size();
    // Called directly: without an area boss the button hides, and no widget carries the press.
    panel->onClickSocialHandler();
    t.advance(0);
    EXPECT_EQ(t.toasts().size(), toasts) << "no area boss: an error line only";
    EXPECT_EQ(sentHelp(), 0u);
}

TEST_F(WorldBossScenePanel, ARowTapWhileAssistingTakesOnlyTheAssistTarget) {
    open();
    assist().setAssistTarget(CampAssistManager::AssistState::Assist, 60102, 0);
    // Events from before the taps are dropped, so that the list compared below holds only what the
    // taps caused.
    ear.autoFight.clear();
    tapBossRow(60101);
    EXPECT_EQ(lastToast(), worldBossScenePanelTestLang(10923));
    EXPECT_TRUE(ear.autoFight.empty());
    tapBossRow(60102);
    EXPECT_EQ(ear.autoFight, (std::vector<std::string>{"nil now"}));
    EXPECT_EQ(world().getTargetBossTid(), 60102);
    t.advance(0.3);
    ASSERT_NE(panel->getSelectFrame(), nullptr);
    ASSERT_NE(panel->getSelectFrame()->getParent(), nullptr) << "the frame stands on the target's row";
    EXPECT_EQ(panel->getSelectFrame()->getParent()->getParamInt("bossTid"), 60102);
}

TEST_F(WorldBossScenePanel, RevivalCountdownAndClosingStopsEveryTimer) {
    world().parseBossStateInfoMsg({60102, clientTime() + 125, 0});
    boss().updateBossTidForTrigger(60101);
    panel = dynamic_cast<WorldBossSceneInfo*>(t.ui().open("WorldBossSceneInfo"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(cellText("gridState", 1, "txtState"), "00:02:05");
    EXPECT_EQ(cellText("gridState", 0, "txtState"), worldBossScenePanelTestLang(10921));
    EXPECT_TRUE(panel->isCdTimerRunning());
    // The revival countdown already runs. These presses start the other timers, so that all three
    // are known to be active before the closing has to stop them.
    tapSocial();
    showBosses();
    EXPECT_TRUE(panel->isSocialTimerRunning());
    EXPECT_TRUE(panel->isShowTimerPending());
    t.ui().close("WorldBossSceneInfo");
    t.advance(0.1);
    EXPECT_FALSE(panel->isCdTimerRunning());
    EXPECT_FALSE(panel->isSocialTimerRunning());
    EXPECT_FALSE(panel->isShowTimerPending());
    EXPECT_EQ(panel->waitCdCount(), 0u);
}

// The assist controller over the fake server.
struct CampAssistRequest : WorldBossDesk {
    // Sends the request over the bus directly, so the controller is tested without the panel's own
    // checks on tries and boss.
    void ask(AssistPlayType type, int64_t target) { t.bus().dispatchEvent(Event::CAMP_ASSIST_REQUEST, type, target); }
};

TEST_F(CampAssistRequest, HoldsARequestBackWithinItsCoolDown) {
    // The clock stands still between advances, so the time stored by the request must equal this
    // one exactly.
    const int64_t now = t.ctx().game().getTimer();
    ask(AssistPlayType::WorldBoss, 60101);
    EXPECT_EQ(assist().getAssistTime(AssistPlayType::WorldBoss), now);
    t.advance(0);
    auto sent = wire->sentOf<CP::CS_CAMP_HELP_REQUEST>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type(), int(AssistPlayType::WorldBoss));
    EXPECT_EQ(sent[0].target(), 60101);
    // The last request 10,000 ms back: still held; 10,001 ms back: it goes.
    const int64_t at = t.ctx().game().getTimer();
    assist().setAssistTime(AssistPlayType::WorldBoss, at - 10000);
    ask(AssistPlayType::WorldBoss, 60101);
    EXPECT_EQ(assist().getAssistTime(AssistPlayType::WorldBoss), at - 10000) << "a refused request keeps the time";
    assist().setAssistTime(AssistPlayType::WorldBoss, at - 10001);
    ask(AssistPlayType::WorldBoss, 60102);
    EXPECT_EQ(assist().getAssistTime(AssistPlayType::WorldBoss), at);
    t.advance(0);
    sent = wire->sentOf<CP::CS_CAMP_HELP_REQUEST>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].target(), 60102);
    EXPECT_EQ(assist().getAssistTime(AssistPlayType::SingleBoss), 0) << "kept per type";
    // Three requests in a row, all within ten seconds, go out and bring the total from 2 to 5;
    // this type has no cool-down.
    for (int i = 0; i < 3; ++i) {
        ask(AssistPlayType::SingleBoss_CD, 60101);
    }
    t.advance(0);
    EXPECT_EQ(wire->sent<CP::CS_CAMP_HELP_REQUEST>(), 5u) << "relive cuts are never held back";
    t.advance(0.5);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{worldBossScenePanelTestLang(16019)})) << "only the held-back request";
}

} // namespace
