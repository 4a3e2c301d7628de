/*
 * Runs the single-boss state panel inside a client fixture and checks the rows it lists, the texts
 * and effects on them, and the events it sends. The fixture fills the boss table, role level,
 * server clock, monster data and a first lock state before a test body runs; a test then sets
 * guide, assist or relive state, opens the panel, and taps widgets or moves time forward. Whether
 * state is set before or after opening matters, because several tests check how an open panel
 * reacts to a change. Two plain tests at the start check the panel's static scrolling and
 * guide-boss rules without a client.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SingleBossProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampConst.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/singleBoss/view/SingleBossStateListView.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

namespace P = SingleBossProtocol;
namespace GuideType = GuideConst::GuideType;
namespace GuideStep = GuideConst::GuideStep;
using Panel = SingleBossStateListView;
// SetUp gives the server clock this value, so a relive time written as this plus 2 means two
// seconds left.
constexpr int64_t kSingleBossStatePanelTestNow = 1767225600;
// Has to equal both the first boss in the table below and the id that guideBossOf gives for
// SingleBoss and SingleBossAgain; otherwise the guide tests would look for a row that is not
// listed.
constexpr int64_t kGuideBoss = 1002151;

// Floor 1: the guide boss (normal, place 1), 102 and 105 VIP bosses, 103 and 106 item bosses,
// 104 a normal boss whose monster stands at level 60.
const char* kSingleBossStatePanelTestTable = R"(return {
    [1] = { map_id = 4001, boss_list = {
            [1002151] = { tid = 1002151, boss_pox = 1 },
            [102] = { tid = 102, vip_open = 3, boss_pox = 2 },
            [103] = { tid = 103, item_open = 990, boss_pox = 3 },
            [104] = { tid = 104, boss_pox = 4 },
            [105] = { tid = 105, vip_open = 4, boss_pox = 5 },
            [106] = { tid = 106, item_open = 991, boss_pox = 6 },
        } },
})";

// The two guides the panel follows, six steps each.
std::string singleBossStatePanelTestGuideTable() {
    // Starts with one step and lets the loop append five more, each with its own leading comma,
    // which gives six entries and no comma at the front.
    std::string steps = "{ taskword = 1, open_module = 0, item_id = {} }";
    for (int i = 1; i < 6; ++i) {
        steps += ", { taskword = 1, open_module = 0, item_id = {} }";
    }
    std::string rows;
    for (int64_t tid : {GuideType::SingleBoss, GuideType::SingleBossAgain}) {
        rows += "[" + std::to_string(tid) + "] = { id = 0, open_mode = 2, guide_step = { " + steps + " } }, ";
    }
    return "return { " + rows + "}";
}

// Relive defaults to 0, meaning the boss is not waiting to come back. The id is narrowed to 32
// bits for the message; the ids used here, up to 1002154, fit.
P::pt_self_boss_state singleBossStatePanelTestState(int64_t tid, bool locked, int64_t relive = 0) {
    P::pt_self_boss_state s;
    s.set_boss_tid(int32_t(tid));
    s.set_is_lock(locked ? 1 : 0);
    s.set_relive_time(relive);
    s.set_is_first_kill(1);
    return s;
}

// The fixture member t is built before SetUp runs, so both tables are already there when SetUp
// asks ConfigManager for the boss configuration.
struct SingleBossStatePanel : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/test_self_boss_config.tbl", kSingleBossStatePanelTestTable},
                                             {"config/guide.tbl", singleBossStatePanelTestGuideTable()}}},
                    Start::NoWindows};

    // Brings the managers to a state in which the panel can build its list: role, clock, boss
    // configuration, monsters, scene, and last the lock states.
    void SetUp() override {
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(7001);
        role.setLevel(50);
        t.ctx().gameManager().setServerTime(kSingleBossStatePanelTestNow);
        prison().parseBossHomeConfigData(ConfigManager::getConfig("test_self_boss_config"));
        for (int64_t tid : {kGuideBoss, int64_t(102), int64_t(103), int64_t(104), int64_t(105), int64_t(106)}) {
            MonsterBaseVo m;
            m.tid = tid;
            m.name = "怪" + std::to_string(tid);
            // With the role at level 50, level 40 lies below it and level 60 above, so of the six
            // bosses 104 alone is out of the role's reach.
            m.level = tid == 104 ? 60 : 40;
            t.module<SceneManager>().addMonsterBaseData(m);
        }
        // The map id is the one floor 1 has in the table, so the role stands in the scene whose
        // bosses the panel lists.
        t.module<SceneManager>().setCurSceneBaseVo({4001, SceneConst::SceneType::BossSelf, false});
        // An empty relive time is sent as 0, so the guide boss starts out alive.
        states({});
    }
    SingleBossManager& prison() { return t.module<SingleBossManager>(); }
    // The VIP and item bosses locked, the others open; the guide boss's relive time as given.
    void states(std::optional<int64_t> guideRelive) {
        // Sends the full floor with its six bosses, so a test can call this again while the panel
        // is open to change the guide boss's relive time and leave the other five as they were.
        P::pt_self_boss_floor f;
        f.set_floor(1);
        *f.add_list() = singleBossStatePanelTestState(kGuideBoss, false, guideRelive.value_or(0));
        for (int64_t tid : {102, 103, 105, 106}) {
            *f.add_list() = singleBossStatePanelTestState(tid, true);
        }
        *f.add_list() = singleBossStatePanelTestState(104, false);
        google::protobuf::RepeatedPtrField<P::pt_self_boss_floor> list;
        *list.Add() = f;
        prison().parseBossLockStateInfoListMsg(1, 0, list);
    }
    // State that the panel must meet while it opens, such as the forced guide step, has to be set
    // before this call.
    Panel& open() {
        auto* panel = dynamic_cast<Panel*>(t.ui().open(std::string(Panel::kModuleName)));
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    std::shared_ptr<engine::GridView> grid(Panel& p) { return p.getUI()->seek<engine::GridView>("gridState"); }
    // The row showing the boss, or null.
    std::shared_ptr<engine::Widget> rowOf(Panel& p, int64_t tid) {
        auto g = grid(p);
        // Looks through the visible cells and compares the boss id stored on the row widget. Null
        // therefore means that the boss is not listed or that its row is outside the visible part
        // of the grid.
        for (size_t i : g->getVisibleIndices()) {
            if (auto row = g->getCell(i); row && row->getParamInt("bossTid") == tid) {
                return row;
            }
        }
        return nullptr;
    }
    std::string stateText(Panel& p, int64_t tid) {
        // A missing row gives a marker text instead of a null access, so the comparison in the
        // test fails with a readable message.
        auto row = rowOf(p, tid);
        return row ? row->seek<engine::Label>("txtState")->getText() : std::string("<no row>");
    }
};

TEST(SingleBossStatePanelRules, TheListKeepsItsTopForTheFirstFourAndItsBottomForTheLastFive) {
    using S = Panel::Scroll;
    // Each entry is place, list length and expected scroll. Of 10 rows, place 4 still keeps the
    // top, place 6 opens the last five (6 to 10) and gives the bottom, and place 5 lies between
    // them and scrolls to its own row. Of 6 rows the last five begin at 2, so place 5 already
    // gives the bottom.
    const std::vector<std::tuple<int, int, S>> rows{
        {1, 10, S::Top}, {4, 10, S::Top}, {5, 10, S::Row}, {6, 10, S::Bottom}, {10, 10, S::Bottom}, {5, 6, S::Bottom}};
    for (const auto& [i, n, s] : rows) {
        EXPECT_EQ(Panel::scrollFor(i, n), s) << i << " of " << n;
    }
}

TEST(SingleBossStatePanelRules, EachSingleBossGuideHasItsBossAtStepThree) {
    // A guide and its Again variant share one boss. SingleBossAgain keeps its boss at step Four as
    // well, while SingleBoss has none there, and a guide of another kind gives an empty result.
    const std::vector<std::tuple<int64_t, int64_t, std::optional<int64_t>>> rows{
        {GuideType::SingleBoss, GuideStep::Three, 1002151},   {GuideType::SingleBossAgain, GuideStep::Three, 1002151},
        {GuideType::SingleBoss2, GuideStep::Three, 1002152},  {GuideType::SingleBossAgain2, GuideStep::Three, 1002152},
        {GuideType::SingleBoss3, GuideStep::Three, 1002153},  {GuideType::SingleBoss4, GuideStep::Three, 1002154},
        {GuideType::SingleBossAgain, GuideStep::Four, 1002151}, {GuideType::SingleBoss, GuideStep::Four, std::nullopt},
        {GuideType::Demons, GuideStep::Three, std::nullopt},
    };
    for (const auto& [guide, step, boss] : rows) {
        EXPECT_EQ(Panel::guideBossOf(guide, step), boss) << guide << "/" << step;
    }
}

TEST_F(SingleBossStatePanel, ANormalBossAboveTheRoleWaitsForTheRebuildAfterTheRoleReachesIt) {
    Panel& panel = open();
    // The level filter leaves out 104, a normal boss, which leaves five of six.
    EXPECT_EQ(grid(panel)->getItemCount(), 5u) << "104 stands above the role; the locked VIP and item bosses are listed";
    EXPECT_EQ(rowOf(panel, 104), nullptr);
    ASSERT_NE(rowOf(panel, 102), nullptr);
    // A locked row offers the open button in place of the state text, so exactly one of the two is
    // visible.
    EXPECT_TRUE(rowOf(panel, 102)->seekByName("btnOpen")->isVisible());
    EXPECT_FALSE(rowOf(panel, 102)->seekByName("txtState")->isVisible());
    // Level 60 equals the monster's level, so the boss is listed once the role reaches that level;
    // it need not be passed. Changing the level does not touch the open list.
    t.module<RoleManager>().getRoleBaseVo().setLevel(60);
    EXPECT_EQ(grid(panel)->getItemCount(), 5u) << "the list waits for its next rebuild";
    // The state event rebuilds the list at once: the sixth row is there without any time passing.
    prison().dispatchEvent(SingleBossManager::LocalEvent::BOSS_STATE_CHANGE);
    EXPECT_EQ(grid(panel)->getItemCount(), 6u);
    EXPECT_EQ(stateText(panel, 104), LanguageUtil::getLanguage(70183));
}

TEST_F(SingleBossStatePanel, OnlyTheLastFilledVipAndItemRowsCarryTheUnlockEffect) {
    Panel& panel = open();
    // In order: item 103, item 106, VIP 102, VIP 105, then the normal ones.
    ASSERT_NE(panel.getVipEffect(), nullptr);
    ASSERT_NE(panel.getItemEffect(), nullptr);
    // The effect's parent has to be the button of the last VIP row filled, 105, and likewise 106
    // for items. An effect left on the first row filled would show up here as a wrong parent.
    EXPECT_EQ(panel.getVipEffect()->getParent(), rowOf(panel, 105)->seekByName("btnOpen").get());
    EXPECT_EQ(panel.getItemEffect()->getParent(), rowOf(panel, 106)->seekByName("btnOpen").get());
    // These are the earlier VIP and item rows. Besides comparing with the two current effects, the
    // loop looks for the effect parameter on each child, which would also reveal a leftover effect
    // object that the panel no longer refers to.
    for (int64_t tid : {102, 103}) {
        for (const auto& child : rowOf(panel, tid)->seekByName("btnOpen")->getChildren()) {
            EXPECT_NE(child, panel.getVipEffect());
            EXPECT_NE(child, panel.getItemEffect());
            EXPECT_FALSE(child->hasParam(UIEffectManager::kEffectTypeParam)) << tid << " keeps an old effect";
        }
    }
    // The VIP text takes the vip_open value of boss 105, which is 4 in the table; the item text
    // takes no argument.
    EXPECT_EQ(rowOf(panel, 105)->seek<engine::Label>("labOpt")->getText(), LanguageUtil::getLanguage(70185, 4));
    EXPECT_EQ(rowOf(panel, 106)->seek<engine::Label>("labOpt")->getText(), LanguageUtil::getLanguage(70186));
}

TEST_F(SingleBossStatePanel, ARelivingRowCountsDownToTheAliveText) {
    // Set before opening, so the first build already finds the guide boss two seconds from its
    // relive and puts its row in the countdown.
    states(kSingleBossStatePanelTestNow + 2);
    Panel& panel = open();
    EXPECT_EQ(stateText(panel, kGuideBoss), TimeUtil::secondNormalTime(2));
    EXPECT_EQ(panel.countdownRowCount(), 1u);
    // The list's own rebuild after activation comes at 2 s; the tick before it reaches 0.
    t.advance(1.05);
    // Makes sure that the clock has reached the relive time; without this the text check below
    // could fail for a reason that has nothing to do with the panel.
    ASSERT_LE(kSingleBossStatePanelTestNow + 2 - t.ctx().gameManager().getClientTime(), 0);
    EXPECT_EQ(stateText(panel, kGuideBoss), LanguageUtil::getLanguage(70183));
    EXPECT_EQ(panel.countdownRowCount(), 1u) << "the row stays in the countdown until the next rebuild";
    // Brings the total to 2.05 s, just past the rebuild at 2 s. The tick changed the text but left
    // the row registered; the rebuild is what brings the count to 0.
    t.advance(1.0);
    EXPECT_EQ(panel.countdownRowCount(), 0u) << "the rebuild drops it, and a revived boss joins no more";
}

TEST_F(SingleBossStatePanel, ThePositioningWaitsTwoSecondsAfterOpeningAndOneAfterASceneEntry) {
    Panel& panel = open();
    // Changing the target while the opening wait still runs asks for a positioning of its own.
    prison().setTargetBossTid(102);
    t.advance(1.0);
    EXPECT_TRUE(panel.isPositionPending()) << "the target change asked for 1 s from now";
    t.ui().close(std::string(Panel::kModuleName));
    // The first panel is closed with its positioning still pending. The new opening waits its full
    // two seconds, so nothing of the old wait carries over.
    Panel& again = open();
    // The checks at 1.9 s and 2.1 s enclose the two-second wait from both sides.
    t.advance(1.9);
    EXPECT_TRUE(again.isPositionPending());
    t.advance(0.2);
    EXPECT_FALSE(again.isPositionPending());
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    // Likewise 0.9 s and 1.1 s enclose the one second that follows a scene entry.
    t.advance(0.9);
    EXPECT_TRUE(again.isPositionPending());
    t.advance(0.2);
    EXPECT_FALSE(again.isPositionPending());
    ASSERT_NE(rowOf(again, 102), nullptr);
    auto frame = rowOf(again, 102)->seekByName("imgBossSelect");
    ASSERT_NE(frame, nullptr) << "the frame stands in the target's row";
    EXPECT_TRUE(frame->isVisible());
    // The lookup finds no frame at all here, not a hidden one: the selection frame sits in the
    // target's row instead of being part of each row.
    EXPECT_EQ(rowOf(again, 103)->seekByName("imgBossSelect"), nullptr);
}

TEST_F(SingleBossStatePanel, TheGuideBossMustFallBeforeAnotherIsChosen) {
    GuideManager& guide = t.module<GuideManager>();
    // The guide has to stand at step Three before the panel opens, so that the panel takes up the
    // guide boss, which is checked right after opening.
    guide.setCurrentGuideTid(GuideType::SingleBoss);
    guide.setCurrentGuideStepId(GuideStep::Three, true);
    Panel& panel = open();
    EXPECT_EQ(panel.getGuideBoss(), std::optional<int64_t>(kGuideBoss));
    // Attached after opening, so that whatever the panel sends while opening stays out of the
    // record and an empty list means the tap sent nothing.
    BusRecorder rec(prison(), SingleBossManager::LocalEvent::SCENE_TARGET_CHANGE);
    // The guide boss is alive, so choosing 102 is refused: a toast appears, the target does not
    // become 102 and no event goes out.
    t.tap(*rowOf(panel, 102));
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(8298));
    EXPECT_NE(prison().getTargetBossTid(), std::optional<int64_t>(102));
    EXPECT_TRUE(rec.lines.empty());
    // Once it waits for its relive, any boss may be chosen.
    states(kSingleBossStatePanelTestNow + 60);
    // The row is looked up again instead of being kept from the first tap, since the new lock
    // states may have rebuilt the list.
    t.tap(*rowOf(panel, 102));
    EXPECT_EQ(prison().getTargetBossTid(), std::optional<int64_t>(102));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"SCENE_TARGET_CHANGE"}));
}

TEST_F(SingleBossStatePanel, TheAssistButtonCountsItsCoolDownFromTenToOne) {
    // The buttons are hidden while this function is closed, so it has to be open before one can be
    // tapped.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesAssist, true);
    Panel& panel = open();
    auto social = panel.getUI()->seek<engine::Button>("btnSocial");
    auto social1 = panel.getUI()->seek<engine::Button>("btnSocial1");
    ASSERT_TRUE(social->isVisible());
    const std::string idle = LanguageUtil::getLanguage(70181);
    EXPECT_EQ(social->seek<engine::Label>("labSocial")->getText(), idle);
    // Records the assist as used at this very moment on the game timer, which starts the full
    // cool-down.
    t.module<CampAssistManager>().setAssistTime(CampConst::AssistPlayType::SingleBoss, t.ctx().game().getTimer());
    t.tap(*social);
    // Moves the checks off the whole seconds: they fall at 0.05 s, 1.05 s and so on. The text
    // reads 10s at the first and 1s at 9.05 s, and the last step of the loop ends at 10.05 s, when
    // the idle text is back.
    t.advance(0.05);
    for (int left = 10; left >= 1; --left) {
        SCOPED_TRACE(left);
        EXPECT_EQ(social->seek<engine::Label>("labSocial")->getText(), std::to_string(left) + "s");
        EXPECT_EQ(social1->seek<engine::Label>("labSocial")->getText(), std::to_string(left) + "s");
        EXPECT_TRUE(social->isGrey());
        t.advance(1.0);
    }
    EXPECT_EQ(social->seek<engine::Label>("labSocial")->getText(), idle);
    EXPECT_FALSE(social1->isGrey());
}

TEST_F(SingleBossStatePanel, TheAssistButtonsHideWhileTheFunctionIsClosed) {
    Panel& panel = open();
    EXPECT_FALSE(panel.getUI()->seekByName("btnSocial")->isVisible());
    // The function opens while the panel is already showing; the buttons appear without a
    // reopening and without time passing.
    t.module<ModuleOpenManager>().setModuleOpenList({ModuleOpenConst::FunctionId::ForcesAssist});
    EXPECT_TRUE(panel.getUI()->seekByName("btnSocial")->isVisible());
    EXPECT_TRUE(panel.getUI()->seekByName("btnSocial1")->isVisible());
}

TEST_F(SingleBossStatePanel, AnAssistingPlayerSeesTheLockedTextAndNoUnlockButton) {
    P::SC_SELF_BOSS_CAMP_HELP help;
    help.set_floor(1);
    // The assisted player's list has two bosses, 102 locked and the guide boss open, so its row
    // count of 2 cannot be confused with the five rows of the role's own list.
    for (auto [tid, locked] : {std::pair{int64_t(102), 1}, std::pair{kGuideBoss, 0}}) {
        auto* h = help.add_list();
        h->set_boss_tid(int32_t(tid));
        h->set_is_lock(locked);
    }
    prison().parseCampAssistBossList(help);
    Panel& panel = open();
    // Set after opening, this switches the panel from its own view to the assist view, and it also
    // makes the assisted boss the current target, as the check near the end shows.
    t.module<CampAssistManager>().setAssistTarget(CampAssistManager::AssistState::Assist, kGuideBoss, 0);
    ASSERT_FALSE(panel.isOwnView());
    auto assistGrid = panel.getUI()->seek<engine::GridView>("gridAssistState");
    EXPECT_EQ(assistGrid->getItemCount(), 2u);
    std::shared_ptr<engine::Widget> locked;
    // rowOf searches the grid of the role's own view, so the assist grid needs its own search.
    for (size_t i : assistGrid->getVisibleIndices()) {
        if (auto row = assistGrid->getCell(i); row && row->getParamInt("bossTid") == 102) {
            locked = row;
        }
    }
    ASSERT_NE(locked, nullptr);
    // The reverse of a locked row in the own view: the button is hidden and the state text is read
    // in its place.
    EXPECT_FALSE(locked->seekByName("btnOpen")->isVisible());
    EXPECT_EQ(locked->seek<engine::Label>("txtState")->getText(), LanguageUtil::getLanguage(70180));
    EXPECT_EQ(prison().getTargetBossTid(), std::optional<int64_t>(kGuideBoss));
    EXPECT_FALSE(panel.getUI()->seekByName("btnSocial")->isVisible());
}

TEST_F(SingleBossStatePanel, TheForcedStepLocksTheRoleUntilTheAssistButtonIsPressed) {
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesAssist, true);
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideType::SingleBossAgain);
    guide.setCurrentGuideStepId(GuideStep::Four, true);
    // Attached before opening, because the stop of the auto fight is sent while the panel opens.
    BusRecorder rec(t.bus(), Event::STOP_AUTO_FIGHT, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    struct Fights : Lifetime {
        int starts = 0;
        void onStart(const std::optional<AutoFightVo>&, const std::optional<bool>& counter) {
            // Counts a start only when the second argument is present and true; an absent or false
            // value adds nothing.
            starts += counter == std::optional<bool>(true) ? 1 : 0;
        }
    } fights;
    t.bus().addEventListener<&Fights::onStart>(Event::START_AUTO_FIGHT, &fights);
    Panel& panel = open();
    EXPECT_TRUE(panel.hasForcedMask());
    EXPECT_TRUE(t.module<RoleManager>().isLocked());
    ASSERT_FALSE(rec.lines.empty());
    EXPECT_EQ(rec.lines[0], "STOP_AUTO_FIGHT");
    // Drops what the opening sent, so that the single line expected below can come only from the
    // press.
    rec.lines.clear();
    t.tap(*panel.getUI()->seekByName("btnSocial"));
    EXPECT_FALSE(panel.hasForcedMask());
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    EXPECT_EQ(fights.starts, 1);
    ASSERT_EQ(rec.lines.size(), 1u);
    // rfind with start position 0 tests for a prefix, so the recorded line may carry further
    // arguments after the step number.
    EXPECT_EQ(rec.lines[0].rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE " + std::to_string(GuideStep::Five), 0), 0u)
        << rec.lines[0];
}

TEST_F(SingleBossStatePanel, LeavingDuringTheForcedStepUnlocksTheRoleWithoutMovingTheGuide) {
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideType::SingleBossAgain);
    guide.setCurrentGuideStepId(GuideStep::Four, true);
    // Attached after the guide has been put on step Four, so that an event from that setup cannot
    // be taken for a step change caused by closing.
    BusRecorder rec(t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    Panel& panel = open();
    ASSERT_TRUE(t.module<RoleManager>().isLocked());
    // Closing has to release the role lock taken on opening, or the role would stay locked without
    // a panel to free it. The guide remains on step Four because the button was not pressed.
    panel.close();
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(guide.getCurrentGuideStepId(), GuideStep::Four);
}

} // namespace
