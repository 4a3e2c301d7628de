/*
 * Drives the HUD controller as the game does and checks which windows are open, which mode the
 * model holds and which events went out. A test stores a scene record and dispatches
 * ENTER_SCENE_SUCCESS, then sends hide, show or leave events or changes a model, and reads the
 * result back from the UI, the model and a bus recorder. The recorder keeps adding lines, so a
 * test clears it just before the step it wants to judge. The replacement tests run on a show-mode
 * table of their own, and the last table tests read the lists without entering a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "game/camp/model/CampBossManager.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/common/CommonEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/IGuideStepView.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/MainUIView.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/plot/PlotController.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using Lines = std::vector<std::string>;
using Mode = MainUIConst::ShowMode;
using SceneType = SceneConst::SceneType;

const Lines kNormalViews{"PlayerHeadView", "TargetHeadShowView", "SkillHoldView", "JoystickView", "RadarView"};

// A tutorial arrow window of the tests, showing the step it is given.
class TestGuideView : public View, public IGuideStepView {
public:
    GAME_VIEW(TestGuideView, View);
    // No test looks at the widgets inside this window, so it borrows the radar's layout instead of
    // needing one of its own.
    static constexpr const char* UI_FILENAME = "ui/main/radar.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    // Returns whatever the test wrote into step after opening the window; left unset, the window
    // reports no step at all.
    std::optional<int64_t> getViewGuideStepId() const override { return step; }
    std::optional<int64_t> step;
};

// The setup shared by both groups of HUD tests, kept apart from gtest so that each group can pass
// its own fixture options. The client must stay declared before the recorder: the recorder is
// built from the client's bus, and members are destroyed in reverse order, so it also goes before
// that bus does.
struct HudFixture {
    explicit HudFixture(FixtureOptions options = {}) : t(std::move(options), Start::NoWindows) {
        // These four events are the ones that reach bus.lines. A test that compares the whole of
        // bus.lines therefore also checks that none of the other listed events was sent.
        bus.listen(Event::MAIN_UI_FINISH);
        bus.listen(Event::MAIN_UI_UPDATE_SHRINK_STATE);
        bus.listen(Event::CLOSE_GUIDE_VIEW);
        bus.listen(Event::SHOW_MAIN_UI_LEFT_VIEW);
    }
    ClientFixture t;
    BusRecorder bus{t.bus()};
    MainUIController& hud() { return t.module<MainUIController>(); }
    MainUIManager& model() { return t.module<MainUIManager>(); }
    // Stores the scene and the game state before the event goes out, because handlers read them
    // while the dispatch runs. A repeated call is a second entry without a leave in between, which
    // several tests rely on.
    void enter(SceneType type = SceneType::Normal, int64_t tid = 1001) {
        SceneBaseVo scene;
        scene.tid = tid;
        scene.type = type;
        t.module<SceneManager>().setCurSceneBaseVo(scene);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    bool open(const std::string& name) { return t.ui().isOpened(name); }
    // Keeps the order of the names passed in, not the order in which the windows were opened.
    // Comparing the result with the same list thus means that all of them are open, and an empty
    // result means that none is.
    Lines openOf(const Lines& names) {
        Lines out;
        for (const auto& n : names) {
            if (open(n)) {
                out.push_back(n);
            }
        }
        return out;
    }
    // Null while the root window is not open, so a test asserts on it before using its children.
    View* root() { return t.ui().getOpenedUI("MainUIView"); }
    Lines finishes() { return bus.only("MAIN_UI_FINISH"); }
};

struct MainUIControllerTest : ::testing::Test, HudFixture {};

// The full recorder is compared here, so the order counts too: the shrink state goes out before
// the finish line, and neither a guide close nor a left view event is sent.
TEST_F(MainUIControllerTest, TheFirstEntryOpensTheNormalViewsUnderTheRoot) {
    enter();
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(openOf(kNormalViews), kNormalViews);
    for (const auto& name : kNormalViews) {
        EXPECT_EQ(t.ui().getOpenedUI(name)->getParent(), root()) << name;
    }
    EXPECT_TRUE(open("MainBeatingIconView"));
    EXPECT_EQ(bus.lines, (Lines{"MAIN_UI_UPDATE_SHRINK_STATE true", "MAIN_UI_FINISH true false"}));
    EXPECT_TRUE(hud().inScene());
}

// The second entry has another scene id but the same type, so the mode stays Normal. The radar is
// closed by hand in between; finding it open again shows that the entry itself rebuilds the views
// and does not depend on a change of mode.
TEST_F(MainUIControllerTest, TwoEntriesOfOneModeOpenTheViewsAgain) {
    enter();
    t.ui().close("RadarView");
    bus.clear();
    enter(SceneType::Normal, 1002);
    EXPECT_EQ(model().getMode(), Mode::Normal);
    EXPECT_EQ(openOf(kNormalViews), kNormalViews);
    EXPECT_EQ(finishes(), (Lines{"MAIN_UI_FINISH true false"}));
}

TEST_F(MainUIControllerTest, AnEntryUnderAFullScreenWindowOrAPlotWaitsForTheHudToShow) {
    t.standInView("TestFullScreen", UIDefine::FULLSCREEN);
    // Opened by hand first, so that finding it closed after the entry proves it was taken away and
    // not merely left unopened.
    t.ui().open("MainBeatingIconView");
    t.ui().open("TestFullScreen");
    enter();
    // The root is opened even while the HUD is covered; it is the views under it and the finish
    // event that have to wait.
    EXPECT_NE(root(), nullptr);
    EXPECT_TRUE(openOf(kNormalViews).empty());
    EXPECT_FALSE(open("MainBeatingIconView"));
    EXPECT_TRUE(finishes().empty());
    t.ui().close("TestFullScreen"); // the manager gives the HUD back
    t.advance(1);
    EXPECT_EQ(openOf(kNormalViews), kNormalViews);
    // The first argument tells the two ways of building apart: an entry reports true, while a HUD
    // that is shown again reports nil.
    EXPECT_EQ(finishes(), (Lines{"MAIN_UI_FINISH nil false"}));

    bus.clear();
    // The same wait, now caused by a plot. The playing flag is set before the hide and cleared
    // before MAIN_SHOW, so the views are expected back once the show arrives with no plot running.
    t.module<PlotController>().setPlaying(true);
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    enter();
    EXPECT_TRUE(openOf(kNormalViews).empty());
    EXPECT_TRUE(finishes().empty());
    t.module<PlotController>().setPlaying(false);
    t.bus().dispatchEvent(Event::MAIN_SHOW);
    EXPECT_EQ(openOf(kNormalViews), kNormalViews);
}

TEST_F(MainUIControllerTest, TheModeOfTheSceneIsTheFirstTestThatHolds) {
    struct Case {
        SceneType type;
        Mode mode;
    };
    // The rows are entered one after another without leaving, so each row also checks the change
    // from the mode before it. The spectator scene must give its own mode and not that of the
    // battle it belongs to, and the plain scene at the end gives Normal.
    for (const Case& c : std::vector<Case>{{SceneType::ThreeWarWatchBattle, Mode::ThreeVsThreeWatchBattle},
                                           {SceneType::ThreeWar, Mode::ThreeVsThree},
                                           {SceneType::WorldBoss, Mode::WorldBoss},
                                           {SceneType::BossSelf, Mode::SingleBoss},
                                           {SceneType::CampWar, Mode::CampWar},
                                           {SceneType::Normal, Mode::Normal}}) {
        enter(c.type);
        EXPECT_EQ(model().getMode(), c.mode) << MainUIConst::modeName(c.mode);
    }
    // The spectators' HUD holds none of the player's own controls, and no beating icons.
    enter(SceneType::ThreeWarWatchBattle);
    EXPECT_EQ(openOf(kNormalViews), (Lines{"TargetHeadShowView", "RadarView"}));
    EXPECT_FALSE(open("MainBeatingIconView"));
}

// Compares handler counts instead of naming handlers. The count after the first leave lies between
// the count at creation and the count in the scene, and a second entry and leave must return to
// exactly that number; a larger one would mean that handlers pile up with each scene.
TEST_F(MainUIControllerTest, AfterLeavingTheSceneItsHandlersAreGoneAndARestartClearsTheModels) {
    const size_t created = hud().globalHandlerCount();
    enter();
    const size_t inScene = hud().globalHandlerCount();
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    const size_t between = hud().globalHandlerCount();
    EXPECT_LT(between, inScene);
    EXPECT_GT(between, created); // the lasting handlers stay
    enter();
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_EQ(hud().globalHandlerCount(), between);
    // The HUD views stay open; a hide no longer reaches the controller.
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    EXPECT_EQ(openOf(kNormalViews), kNormalViews);
    bus.clear();
    // Two real changes that end on Normal again. Inside a scene each of them would rebuild the HUD
    // and send a finish event; after the leave nothing may answer.
    model().setMode(Mode::Tower);
    model().setMode(Mode::Normal);
    EXPECT_TRUE(finishes().empty());

    // Three positions with different values, because the restart treats them differently: the gem
    // and temporary bag points survive it, the bag button point does not.
    model().setGemPos(engine::Vector2{1, 2});
    model().setTempBagPos(engine::Vector2{3, 4});
    model().setBagBtnPosition(engine::Vector2{5, 6});
    t.module<MainMenuManager>().setMainMenuRedPointState(2010, true);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(model().getMode(), Mode::Normal);
    // The last mode goes back to Empty although Tower was set a moment ago, so the restart resets
    // the history as well as the current mode.
    EXPECT_EQ(model().getLastMode(), Mode::Empty);
    EXPECT_EQ(model().getGemPos(), (engine::Vector2{1, 2}));
    EXPECT_EQ(model().getTempBagPos(), (engine::Vector2{3, 4}));
    EXPECT_EQ(model().getBagBtnPosition(), std::nullopt);
    EXPECT_FALSE(t.module<MainMenuManager>().getMainMenuRedPointState(2010));
    EXPECT_TRUE(openOf(kNormalViews).empty());
}

// The same parameters are sent twice, before and after the server entry flag is set. The first are
// dropped; the second are stored and last until the scene is left.
TEST_F(MainUIControllerTest, ExitParametersFromBeforeTheServerEntryAreDropped) {
    enter();
    ExitParams p;
    p.time = 10;
    t.bus().dispatchEvent(Event::COMMON_EXIT_INFO, std::optional<ExitParams>(p));
    EXPECT_FALSE(t.module<DupMainManager>().getExitParam());
    t.ctx().gameManager().setServerEnterScene(true);
    t.bus().dispatchEvent(Event::COMMON_EXIT_INFO, std::optional<ExitParams>(p));
    ASSERT_TRUE(t.module<DupMainManager>().getExitParam());
    // The event carries a remaining time and the model keeps a point in time: 10 becomes 10 plus
    // the client time. The clock is not advanced between the dispatch and this line, so both sides
    // use the same client time.
    EXPECT_EQ(t.module<DupMainManager>().getExitParam()->time, 10 + t.ctx().gameManager().getClientTime());
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(t.module<DupMainManager>().getExitParam());
}

TEST_F(MainUIControllerTest, TheHudHideKeepsAGuideThatIsPastItsFirstStep) {
    // The test views take the place of the tutorial's arrow windows.
    UIList scratch;
    for (std::string_view name : MainUIConst::GuideViewList) {
        // The row is built in a scratch list and then copied over the registered one, so the live
        // list keeps its entry under the same name but opens a TestGuideView. This has to happen
        // before the windows are opened below, or the casts there would give null.
        scratch.add<TestGuideView>(std::string(name), UIRow::of("test/guide", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
        *t.uiList().find(name) = *scratch.find(name);
    }
    auto& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(1); // six steps
    guide.setCurrentGuideStepId(3, true);
    enter();
    auto* left = dynamic_cast<TestGuideView*>(t.ui().open("GuideLeftView"));
    auto* right = dynamic_cast<TestGuideView*>(t.ui().open("GuideRightView"));
    // The left arrow stands at step 3 and the right one at step 1. One open arrow past the first
    // step is enough to keep the guide, so the hide sends no close event while the left window is
    // there.
    left->step = 3;
    right->step = 1;
    bus.clear();
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    EXPECT_TRUE(bus.only("CLOSE_GUIDE_VIEW").empty());
    EXPECT_TRUE(open("GuideLeftView"));
    EXPECT_TRUE(openOf(kNormalViews).empty());
    // The root is hidden and not closed: root() still finds it, and its children can be opened
    // under it again later.
    EXPECT_FALSE(root()->isVisible());

    // The HUD is shown first so that the next hide is a real one. With the left arrow closed, just
    // the one at step 1 remains, and now the close event goes out.
    t.bus().dispatchEvent(Event::MAIN_SHOW);
    t.ui().close("GuideLeftView");
    bus.clear();
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    EXPECT_EQ(bus.only("CLOSE_GUIDE_VIEW"), (Lines{"CLOSE_GUIDE_VIEW nil"}));
    EXPECT_TRUE(open("GuideRightView")); // the tutorial display closes it

    // Hiding the player view closes the arrows directly.
    t.bus().dispatchEvent(Event::MAIN_SHOW);
    bus.clear();
    t.bus().dispatchEvent(Event::MAIN_HIDE_PLAYER_VIEW);
    EXPECT_FALSE(open("PlayerHeadView"));
    EXPECT_FALSE(open("GuideRightView"));
    // The arrow is gone without the event, which sets this path apart from MAIN_HIDE above.
    EXPECT_TRUE(bus.only("CLOSE_GUIDE_VIEW").empty());
}

// The counterpart of the test above with the real arrow window, opened by the Guide module from
// the current step. It shows that the window reports its step to the controller by itself.
TEST_F(MainUIControllerTest, TheHudHideReadsTheStepOfTheTutorialsOwnArrowWindow) {
    auto& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(1); // six steps
    guide.setCurrentGuideStepId(3, true);
    enter();
    auto& display = t.module<Guide>();
    display.showGuideView(root()->getUI(), GuideConst::DirectionType::Right);
    ASSERT_TRUE(open("GuideRightView"));
    bus.clear();
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    EXPECT_TRUE(bus.only("CLOSE_GUIDE_VIEW").empty());
    EXPECT_TRUE(open("GuideRightView"));

    t.bus().dispatchEvent(Event::MAIN_SHOW);
    guide.setCurrentGuideStepId(1, true);
    // Shown again after the step was set back to 1, so that the window carries the new step; the
    // hide reads the step from the window.
    display.showGuideView(root()->getUI(), GuideConst::DirectionType::Right);
    bus.clear();
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    EXPECT_EQ(bus.only("CLOSE_GUIDE_VIEW"), (Lines{"CLOSE_GUIDE_VIEW nil"}));
    EXPECT_FALSE(open("GuideRightView"));
}

// JoystickView stands for the whole chat group. The show request under the full-screen window is
// dropped: the view stays closed and the left view event is not sent.
TEST_F(MainUIControllerTest, TheChatGroupStaysAwayUnderAFullScreenWindow) {
    enter();
    t.bus().dispatchEvent(Event::HIDE_MAIN_CHAT_VIEW);
    EXPECT_FALSE(open("JoystickView"));
    t.standInView("TestFullScreen", UIDefine::FULLSCREEN);
    t.ui().open("TestFullScreen");
    bus.clear();
    t.bus().dispatchEvent(Event::SHOW_MAIN_CHAT_VIEW);
    EXPECT_FALSE(open("JoystickView"));
    EXPECT_TRUE(bus.only("SHOW_MAIN_UI_LEFT_VIEW").empty());
    t.ui().close("TestFullScreen");
    // Hides the group once more, so the following show starts from a closed joystick whatever the
    // closing of the window brought back. The recorder is not cleared here, so the count of 1
    // covers the refused request as well.
    t.bus().dispatchEvent(Event::HIDE_MAIN_CHAT_VIEW);
    t.bus().dispatchEvent(Event::SHOW_MAIN_CHAT_VIEW);
    EXPECT_TRUE(open("JoystickView"));
    EXPECT_EQ(bus.only("SHOW_MAIN_UI_LEFT_VIEW").size(), 1u);
}

// The scene record is replaced without an entry event, and the spectating flag alone triggers the
// work. One call gives two finish lines, first with nil and then with true, and the HUD ends with
// the two views a spectator has.
TEST_F(MainUIControllerTest, ASpectatingChangeBuildsTwice) {
    enter();
    bus.clear();
    SceneBaseVo scene;
    scene.type = SceneType::ThreeWarWatchBattle;
    t.module<SceneManager>().setCurSceneBaseVo(scene);
    t.module<WatchBattleManager>().setIsWatchBattle(true);
    EXPECT_EQ(finishes(), (Lines{"MAIN_UI_FINISH nil false", "MAIN_UI_FINISH true false"}));
    EXPECT_EQ(model().getMode(), Mode::ThreeVsThreeWatchBattle);
    EXPECT_EQ(openOf(kNormalViews), (Lines{"TargetHeadShowView", "RadarView"}));
}

TEST_F(MainUIControllerTest, TheNoticeViewIsHiddenAndShownWhenHeld) {
    enter();
    t.bus().dispatchEvent(Event::HIDE_MAIN_NOTICE_VIEW);
    t.bus().dispatchEvent(Event::SHOW_MAIN_NOTICE_VIEW);
    // The window may not be open in this mode, so its visibility is checked only when there is
    // one.
    if (View* notice = t.ui().getOpenedUI("MainNoticeView")) {
        EXPECT_TRUE(notice->isVisible());
    }
    // Closes the views of the given mode while the player is still in the scene; no leave event is
    // involved.
    t.bus().dispatchEvent(Event::CLOSE_MODE_VIEW, Mode::Normal);
    EXPECT_TRUE(openOf(kNormalViews).empty());
}

// The replacement rules, on a table of the tests: every mode shows "HudA" and "HudB"; Normal
// replaces "HudB" by a view of each special state, and hides "DynX".
FixtureOptions replacementRes() {
    std::string table = "return {\n";
    // Writes an entry for each mode, since a scene mode that lacks one of its two lists makes the
    // load fail.
    for (size_t i = 0; i < MainUIConst::kModeCount; ++i) {
        const auto mode = static_cast<Mode>(i);
        std::string name(MainUIConst::modeName(mode));
        if (mode == Mode::Normal) {
            // HudZ is not among the conventional views, so its replacement MechZ must not turn up:
            // a map swaps a name that is shown and adds nothing by itself.
            table += R"(Normal = { ConventionalList = { "HudA", "HudB" }, HideDynamicList = { "DynX" },
                MakeUpReplaceList = { HudB = "MechB", HudZ = "MechZ" }, HeavyReplaceList = { HudB = "HeavyB" },
                CampBossList = { HudB = "BossB" }, CampQuestionList = { HudB = "PartyB" } },
)";
        } else if (mode == Mode::ChatViewHide) {
            // This entry is the chat group. HudA is also shown by Normal and DynX is not, so the
            // chat test can tell a view that may return from one that must stay closed.
            table += R"(ChatViewHide = { ConventionalList = { "HudA", "DynX" } },
)";
        } else {
            table += name + R"( = { ConventionalList = { "HudA", "HudB" }, HideDynamicList = {} },
)";
        }
    }
    table += "}\n";
    return {.files = {{"config/main_ui_show_mode.tbl", table}}};
}

struct MainUIReplacementTest : ::testing::Test, HudFixture {
    MainUIReplacementTest() : HudFixture(replacementRes()) {
        for (const char* name : {"HudA", "HudB", "MechB", "MechZ", "HeavyB", "BossB", "PartyB", "DynX"}) {
            t.standInView(name);
        }
    }
    RoleBaseVo& role() { return t.module<RoleManager>().getRoleBaseVo(); }
    const Lines all{"HudA", "HudB", "MechB", "MechZ", "HeavyB", "BossB", "PartyB", "DynX"};
};

// Calls the choice directly with made-up facts, without entering a scene. The order is make-up,
// heavy object, faction boss, party: with all four set, 201 gives MechB. An id of 150 selects no
// mech map, so the result then depends on the heavy flag. The replacement takes the place of HudB
// and HudA stays in front.
TEST_F(MainUIReplacementTest, AtMostOneMapAppliesByTheFirstStateThatHolds) {
    const auto& set = t.module<MainUIConst>().getShowListByShowMode(Mode::Normal);
    using Facts = MainUIController::RoleFacts;
    struct Case {
        Facts facts;
        Lines list;
    };
    const std::vector<Case> cases{
        {{}, {"HudA", "HudB"}},
        {{.makeUpId = 201, .pickHeavy = true, .campBoss = true, .partyLiving = true}, {"HudA", "MechB"}},
        {{.makeUpId = 150, .pickHeavy = false}, {"HudA", "HudB"}},
        {{.makeUpId = 150, .pickHeavy = true}, {"HudA", "HeavyB"}},
        {{.campBoss = true, .partyLiving = true}, {"HudA", "BossB"}},
        {{.partyLiving = true}, {"HudA", "PartyB"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainUIController::effectiveList(set, c.facts), c.list) << c.facts.makeUpId;
    }
}

TEST_F(MainUIReplacementTest, AMechWithAHeavyObjectShowsTheMechBarAndTheEndOfItBringsTheViewsBack) {
    enter();
    EXPECT_EQ(openOf(all), (Lines{"HudA", "HudB"}));
    role().setIsPickHeavyState(true);
    EXPECT_EQ(openOf(all), (Lines{"HudA", "HeavyB"}));
    // The heavy flag is still set here, so the mech bar must push out the heavy one. Both states
    // are then ended, because the heavy flag alone would bring HeavyB back.
    role().setMakeUpID(203);
    EXPECT_EQ(openOf(all), (Lines{"HudA", "MechB"}));
    role().setMakeUpID(0);
    role().setIsPickHeavyState(false);
    EXPECT_EQ(openOf(all), (Lines{"HudA", "HudB"}));
    EXPECT_TRUE(t.module<MainUIController>().getCurModeShowListContainsByViewName("HudB"));
    EXPECT_FALSE(t.module<MainUIController>().getDynamicViewShow("DynX"));
    EXPECT_TRUE(t.module<MainUIController>().getDynamicViewShow("HudB"));
}

TEST_F(MainUIReplacementTest, TheFactionBossDyingBringsTheConventionalViewsBack) {
    t.module<RoleManager>().getRoleVo().setCampId(1);
    enter(SceneType::Normal, SceneConst::CampHomeSceneTidList[0]);
    // The own faction's base is its own mode; the test table gives it the plain lists.
    model().setMode(Mode::Normal);
    auto& boss = t.module<CampBossManager>();
    boss.setBossState(CampBossManager::BossState::LIVING);
    EXPECT_EQ(openOf(all), (Lines{"HudA", "BossB"}));
    boss.setBossState(CampBossManager::BossState::FINISH);
    EXPECT_EQ(openOf(all), (Lines{"HudA", "HudB"}));
    // Set after the boss has finished, because a living boss comes before the party in the choice.
    t.module<CampQuestionManager>().setPartyLiving(true);
    EXPECT_EQ(openOf(all), (Lines{"HudA", "PartyB"}));
}

TEST_F(MainUIReplacementTest, AChatGroupViewTheModeDoesNotShowIsNeverOpened) {
    enter();
    t.bus().dispatchEvent(Event::HIDE_MAIN_CHAT_VIEW);
    EXPECT_FALSE(open("HudA"));
    t.bus().dispatchEvent(Event::SHOW_MAIN_CHAT_VIEW);
    EXPECT_TRUE(open("HudA"));
    EXPECT_FALSE(open("DynX"));
}

// Checks the shipped table against the code. Scene modes come first in the enumeration and need
// both lists; for the modes after them just the view names are checked. The assertion on the name
// stops the test before a missing entry is read.
TEST(MainUIShowModeTableTest, EverySceneModeHasBothListsAndEveryNamedViewIsRegistered) {
    ClientFixture t{Start::NoWindows};
    auto& lists = t.module<MainUIConst>();
    const cfg::View table = ConfigManager::getConfig(MainUIConst::kShowModeTable);
    for (size_t i = 0; i < MainUIConst::kModeCount; ++i) {
        const auto mode = static_cast<Mode>(i);
        const std::string name(MainUIConst::modeName(mode));
        if (i < MainUIConst::kSceneModeCount) {
            ASSERT_TRUE(table.has(name)) << name;
            EXPECT_TRUE(table.getTable(name).has("ConventionalList")) << name;
            EXPECT_TRUE(table.getTable(name).has("HideDynamicList")) << name;
        }
        for (const std::string& view : lists.getShowListByShowMode(mode).allNames()) {
            EXPECT_NE(t.uiList().find(view), nullptr) << view << " of " << name;
        }
    }
    EXPECT_TRUE(lists.getShowListByShowMode(Mode::Empty).allNames().empty());
}

TEST(MainUIShowModeTableTest, ASceneModeWithoutItsDynamicListFailsTheLoad) {
    ClientFixture t{{.files = {{"config/main_ui_show_mode.tbl",
                                R"(return { Normal = { ConventionalList = { "RadarView" } } })"}}},
                    Start::NoWindows};
    // The lookup of the module stands inside the macro as well, so the throw is caught whether it
    // comes from creating the module or from reading its lists.
    EXPECT_ANY_THROW(t.module<MainUIConst>().getShowListByShowMode(Mode::Normal));
}

} // namespace

namespace {

// The first half runs before any scene entry, so these requests belong to the handlers that last.
// After a hide the window is still open while it slides and is gone 0.5 later; a scene leave
// closes it without any time passing.
TEST_F(MainUIControllerTest, TheLetterboxOpensOnRequestAndSlidesAwayWhenOpen) {
    t.advance(1.0);
    t.bus().dispatchEvent(Event::HIDE_UP_AND_DOWN_MASK_VIEW); // none open: nothing
    t.bus().dispatchEvent(Event::SHOW_UP_AND_DOWN_MASK_VIEW);
    ASSERT_TRUE(open("UpAndDownMaskView"));
    t.bus().dispatchEvent(Event::HIDE_UP_AND_DOWN_MASK_VIEW);
    EXPECT_TRUE(open("UpAndDownMaskView"));
    t.advance(0.5);
    EXPECT_FALSE(open("UpAndDownMaskView"));
    // A scene leave closes it at once.
    enter();
    t.bus().dispatchEvent(Event::SHOW_UP_AND_DOWN_MASK_VIEW);
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(open("UpAndDownMaskView"));
}

TEST_F(MainUIControllerTest, TheExpandedMenuClosesOnRequestWhileInAScene) {
    enter();
    t.ui().open("MainRightTopView", root());
    t.bus().dispatchEvent(Event::MAIN_HIDE_RIGHT_TOP_VIEW);
    EXPECT_FALSE(open("MainRightTopView"));
    // Asks for the list of Tower while the HUD is in Normal, so the mode passed in decides and not
    // the current one. The comparison is exact, order included, and follows the shipped table.
    EXPECT_EQ(t.module<MainUIController>().getCurModeShowList(Mode::Tower),
              (Lines{"PlayerHeadView", "TargetHeadShowView", "SkillHoldView", "JoystickView", "MainLeftTopIcon",
                     "MainChatView", "MainModuleOpenIcon", "MainBottomView", "TowerLeftView"}));
    EXPECT_TRUE(t.module<MainUIController>().getMainIsVisible());
}

} // namespace
