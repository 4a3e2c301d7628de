/*
 * Checks when the pop-up is shown and when it is held back. The tests change the scene, windows,
 * game state or dungeon-exit flag, then read view() and the debug lines the decision writes. Most
 * begin with offerOnShow(), which leaves a scroll queued and the pop-up open, so a later close
 * must come from the change under test. Two conditions come before the rest: the game state must
 * have reached scene-entered, and the scene event must have arrived since start or restart. A
 * held-back offer stays queued, and a batch-use item gets past the hold-back reasons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GetResSupport.h"
#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/bag/BagEvents.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/common/CommonEvents.h"
#include "game/getResNotifi/GetResNotifiController.h"
#include "game/getResNotifi/view/PropsGetView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/plot/PlotController.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/props/PropsEvents.h"
#include "support/BusRecorder.h"

namespace {

using namespace getres;
using ST = SceneConst::SceneType;

using ShowDecisionTest = GetResTest;

// A scroll on offer and the pop-up open over the scene.
void offerOnShow(GetResWorld& t) {
    // The item id 1 matters: tests empty the queue later with gain({}, {1}).
    t.ready({rec(1, kScroll, 1)});
    t.enterScene();
}

void inScene(GetResWorld& t, ST type, int64_t tid = 1) {
    // The scene is set before the event, so the decision made on the event sees the new type. The
    // game state is left alone; a test that has not yet called enterScene() is still below
    // scene-entered.
    t.app.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
    t.app.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
}

void openWindow(GetResWorld& t, const std::string& name, int style = UIDefine::NONE) {
    t.app.standInView(name, style);
    ASSERT_NE(t.app.ui().open(name), nullptr) << name;
}

// One way to hold the pop-up back, applied to a world where it is already open.
struct HoldCase {
    const char* what;
    std::function<void(GetResWorld&)> hold;
    // The debug line written; empty for none.
    std::string line;
};

TEST(ShowDecision, EveryHoldBackReasonClosesThePopUpWithItsLine) {
    // The returned functions run in the loop further down, so they hold the scene type and the
    // window name by copy.
    auto scene = [](ST type) { return [type](GetResWorld& t) { inScene(t, type); }; };
    auto window = [](const char* name) { return [name](GetResWorld& t) { openWindow(t, name); }; };
    const std::vector<HoldCase> cases{
        {"dungeon exit",
         [](GetResWorld& t) { t.app.bus().dispatchEvent(Event::DUP_EXIT_PROPS_GET_STATE_CHANGE, false); },
         "break by 2"},
        {"full-screen window", [](GetResWorld& t) { openWindow(t, "TestFullView", UIDefine::FULLSCREEN); },
         "break by 3 name = TestFullView"},
        {"half-full-screen window", [](GetResWorld& t) { openWindow(t, "TestHalfView", UIDefine::HALF_FULLSCREEN); },
         "break by 3 name = TestHalfView"},
        {"cut-scene", [](GetResWorld& t) { t.app.module<PlotController>().setPlaying(true); }, "break by 4"},
        {"one-versus-many waiting", scene(ST::OneVsManyWaiting), "break by 5"},
        {"one-versus-many battle", scene(ST::OneVsMany), "break by 5"},
        {"treasure-map boss", scene(ST::TreasureMapBoss), "break by 6"},
        {"treasure-map dungeon", scene(ST::TreasureMapDup), "break by 7"},
        {"place boss", scene(ST::PlaceBoss), "break by 8"},
        {"tower", scene(ST::Tower), ""},
        {"arena", scene(ST::AsynOneVsOne), "break by 9"},
        {"three-war", scene(ST::ThreeWar), "break by 10"},
        {"faction war", scene(ST::CampWar), "break by 11"},
        {"faction mine", scene(ST::CampMine), "break by 12"},
        {"own faction scene during the campfire party",
         [](GetResWorld& t) {
             // This reason needs everything at once: a faction, the running activity, its open
             // feature, and the home scene of that faction. The scene type is Normal, so the
             // scene's template id has to make the match.
             t.app.module<RoleManager>().getRoleVo().setCampId(1);
             t.app.module<LimitActivityManager>().setStateById(CampQuestionConst::ACTIVITY_ID,
                                                               ActivityConst::LimitActivityState::Star);
             // No separate feature was assigned to the activity here, so it is opened under its
             // own id; the locked-feature test below assigns one.
             t.app.module<ModuleOpenManager>().setModuleOpen(CampQuestionConst::ACTIVITY_ID, true);
             inScene(t, ST::Normal, SceneConst::CampHomeSceneTidList[0]);
         },
         "break by 13"},
        {"NewEquipGridOpen", window("NewEquipGridOpen"), "break by 14"},
        {"GainPropsView", window("GainPropsView"), "break by 15"},
        {"SingleBossSweepResultView", window("SingleBossSweepResultView"), "break by 16"},
        {"ThreeVsThreeMapView", window("ThreeVsThreeMapView"), "break by 17"},
        {"ActivityNotifiView", window("ActivityNotifiView"), "break by 18"},
        {"OneVsManyExchangeView", window("OneVsManyExchangeView"), "break by 19"},
        {"OneVsManyBetResultView", window("OneVsManyBetResultView"), "break by 20"},
        {"ThreeVsThreeRewardView", window("ThreeVsThreeRewardView"), "break by 21"},
        {"ThreeVsThreeRewardPanel", window("ThreeVsThreeRewardPanel"), "break by 22"},
        {"OneVsManyStatementsView", window("OneVsManyStatementsView"), "break by 23"},
        {"OneVsManyEndRewardShow", window("OneVsManyEndRewardShow"), "break by 24"},
        {"OneVsManyEndRewardView", window("OneVsManyEndRewardView"), "break by 25"},
        // The thank window holds the pop-ups back itself as it opens, before its own row is asked.
        {"CampAssistThankView", window("CampAssistThankView"), "break by 2"},
        {"TitleActiveView", window("TitleActiveView"), "break by 27"},
        {"ThreeVsThreeBronView", window("ThreeVsThreeBronView"), ""},
        {"TreasureMapDupFindKeyView", window("TreasureMapDupFindKeyView"), "break by 28"},
        {"ExchangeTavrinCoinView", window("ExchangeTavrinCoinView"), ""},
        {"ModuleNoticeView", window("ModuleNoticeView"), ""},
        {"nothing left to show", [](GetResWorld& t) { t.gain({}, {1}); }, "break by len = 0"},
    };
    // Every reason of the table has its row here (two scene rows and one window row twice).
    EXPECT_EQ(GetResNotifiController::holdBackReasons().size(), 32u);
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        GetResWorld t;
        offerOnShow(t);
        ASSERT_NE(t.view(), nullptr);
        // Taken after the pop-up opened, so lines from the setup do not count as the hold's.
        const size_t before = t.propsGetLines().size();
        c.hold(t);
        EXPECT_EQ(t.view(), nullptr);
        const std::vector<std::string> lines = t.propsGetLines();
        if (c.line.empty()) {
            // A silent reason still closes the pop-up but writes nothing, so the count has to stay
            // as it was.
            EXPECT_EQ(lines.size(), before);
        } else {
            // The strict comparison also guards back(), which is undefined on an empty vector.
            ASSERT_GT(lines.size(), before);
            EXPECT_EQ(lines.back(), c.line);
        }
    }
}

TEST_F(ShowDecisionTest, CampfirePartyOfALockedFeatureHoldsNothingBack) {
    auto& activities = app.module<LimitActivityManager>();
    activities.setStateById(CampQuestionConst::ACTIVITY_ID, ActivityConst::LimitActivityState::Star);
    // Ties the activity to a feature that is still locked. Its state then reads NotOpen although
    // Star was set, and the campfire reason does not apply.
    activities.setActivityFunctionId(CampQuestionConst::ACTIVITY_ID, ModuleOpenConst::FunctionId::ForcesActivity);
    EXPECT_EQ(activities.getStateById(CampQuestionConst::ACTIVITY_ID), ActivityConst::LimitActivityState::NotOpen);
    app.module<RoleManager>().getRoleVo().setCampId(1);
    // Set before the pop-up is offered, so the very first decision already happens in the
    // faction's home scene.
    app.module<SceneManager>().setCurSceneBaseVo({SceneConst::CampHomeSceneTidList[0], ST::Normal, false});
    offerOnShow(*this);
    EXPECT_NE(view(), nullptr);
    app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesActivity, true);
    EXPECT_EQ(activities.getStateById(CampQuestionConst::ACTIVITY_ID), ActivityConst::LimitActivityState::Star);
    // Makes the controller decide again. Apart from the unlock nothing changed, so that alone
    // turns the shown pop-up into a held one.
    app.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(propsGetLines().back(), "break by 13");
}

// Many reasons name windows that the window list does not know. Asking whether such a window is
// open must count as no, leaving the pop-up open with no debug line. The four names left out of
// the loop are not checked for absence.
TEST_F(ShowDecisionTest, NamedWindowsTheSystemLacksHoldNothingBack) {
    for (const auto& reason : GetResNotifiController::holdBackReasons()) {
        if (reason.kind == GetResNotifiController::HoldBack::Kind::Window &&
            reason.window != "ExchangeTavrinCoinView" && reason.window != "ActivityNotifiView" &&
            reason.window != "SingleBossSweepResultView" && reason.window != "CampAssistThankView") {
            EXPECT_FALSE(app.uiList().has(std::string(reason.window))) << reason.window;
        }
    }
    offerOnShow(*this);
    EXPECT_NE(view(), nullptr);
    EXPECT_TRUE(propsGetLines().empty());
}

TEST_F(ShowDecisionTest, ASilentReasonLogsTheNextReasonWithALine) {
    offerOnShow(*this);
    // Only the data changes here, with no event; the tower takes effect when the following bag
    // update triggers a decision.
    app.module<SceneManager>().setCurSceneBaseVo({1, ST::Tower, false});
    // Two reasons now hold together: the tower, which writes no line, and the empty queue. The
    // search for a line goes on past the silent one, so the last entry is that of the empty queue.
    gain({}, {1});
    EXPECT_EQ(view(), nullptr);
    ASSERT_FALSE(propsGetLines().empty());
    EXPECT_EQ(propsGetLines().back(), "break by len = 0");
}

TEST_F(ShowDecisionTest, ShopDoesNotHoldThePopUpBack) {
    offerOnShow(*this);
    // The same style closes the pop-up when TestFullView has it, so the shop is let through by its
    // name.
    openWindow(*this, "ShopView", UIDefine::FULLSCREEN);
    EXPECT_NE(view(), nullptr);
}

// Checks the two conditions one at a time: first the game state alone, which is not enough, then
// the event that completes it.
TEST_F(ShowDecisionTest, NothingBeforeTheSceneIsEntered) {
    ready({rec(1, kScroll, 1)});
    EXPECT_TRUE(queueTids().empty()) << "the queue is built at the first scene entry";
    app.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    gain({rec(2, kPotion, 2)});
    EXPECT_EQ(view(), nullptr) << "the scene-entered flag is not set yet";
    app.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    // The rebuild re-offers the bag and sorts: the scroll's higher sort value leads.
    EXPECT_EQ(queueTids(), (std::vector<int64_t>{kScroll, kPotion}));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getShowVo()->getTid(), kScroll);
}

TEST_F(ShowDecisionTest, DungeonExitFlagReleasesThePopUp) {
    offerOnShow(*this);
    app.bus().dispatchEvent(Event::DUP_EXIT_PROPS_GET_STATE_CHANGE, false);
    EXPECT_EQ(view(), nullptr);
    // The flag's change is enough to bring the pop-up back; the offer stayed queued, so no new
    // item or scene event is needed.
    app.bus().dispatchEvent(Event::DUP_EXIT_PROPS_GET_STATE_CHANGE, true);
    EXPECT_NE(view(), nullptr);
}

TEST_F(ShowDecisionTest, BatchUseItemForcesThePopUpOnceTheSceneIsEntered) {
    ready();
    model().setBatchUseVo(item(7, kPotion, 3));
    // ENTER_WORLD comes before scene-entered, so the event that follows meets only one of the two
    // conditions, and even a batch-use item has to wait.
    app.ctx().gameManager().setGameState(GameState::ENTER_WORLD);
    app.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_EQ(view(), nullptr) << "the game state is below scene-entered";
    // Would hold back an ordinary offer; it is opened first so that the next entry shows the
    // batch-use item getting past it.
    openWindow(*this, "TestFullView", UIDefine::FULLSCREEN);
    app.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    app.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    ASSERT_NE(view(), nullptr) << "over a full-screen window and an empty list";
    EXPECT_EQ(view()->getShowVo()->getId(), 7);
    // Without the batch item there is nothing left to show, and the pop-up closes at once, with no
    // event from the test.
    model().setBatchUseVo(nullptr);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(ShowDecisionTest, AfterARestartThePopUpWaitsForTheNextSceneEntry) {
    offerOnShow(*this);
    ASSERT_NE(view(), nullptr);
    RoleBaseVo& role = app.module<RoleManager>().getRoleBaseVo();
    // The role record outlives the restart, so listeners added again without removing the old ones
    // would raise these counts and make one level-up run the handlers twice.
    const size_t levelListeners = role.listenerCount(LivethingVoEvent::LEVEL_CHANGE);
    const size_t rebirthListeners = role.listenerCount(LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE);
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(queueTids().empty());
    EXPECT_EQ(view(), nullptr);
    auto& ctl = app.module<GetResNotifiController>();
    // A restart puts the flags back to their starting values: the dungeon exit no longer holds
    // anything back, but the scene counts as not entered.
    EXPECT_TRUE(ctl.getDupExitFlag());
    EXPECT_FALSE(ctl.getSceneEntered());
    // Both kinds of offer are in place, the batch item and the bag's scroll, so the pop-up can
    // only be closed because the scene event is still to come.
    model().setBatchUseVo(item(7, kPotion, 3));
    gain({rec(2, kScroll, 1)});
    EXPECT_EQ(view(), nullptr);
    // The event alone opens it; the test does not set the game state again after the restart.
    app.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_NE(view(), nullptr);
    // The role's level events were registered again on the same record: one listener each.
    EXPECT_EQ(role.listenerCount(LivethingVoEvent::LEVEL_CHANGE), levelListeners);
    EXPECT_EQ(role.listenerCount(LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE), rebirthListeners);
}

TEST_F(ShowDecisionTest, EquipmentBelowLevelThirtyShowsAfterTheReturnToANormalScene) {
    // One below the threshold of 30, where equipment waits in this dungeon scene.
    app.module<RoleManager>().getRoleBaseVo().setLevel(29);
    ready();
    inScene(*this, ST::GrowTitanDup);
    enterScene();
    gain({rec(1, kSword100, 1)});
    // The sword is queued although it is not shown, so the return to a normal scene can offer it
    // without another gain.
    EXPECT_EQ(queueTids(), std::vector<int64_t>{kSword100});
    EXPECT_EQ(view(), nullptr);
    inScene(*this, ST::Normal);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getShowVo()->getTid(), kSword100);
}

// Opens a full-screen window the moment the pop-up has opened: the nested decision closes the
// pop-up before its opening call returns.
struct OpenOverPopUp : Lifetime {
    // Not owned; it must be set before the listener is registered, since the handler uses it
    // without a check.
    GetResWorld* t = nullptr;
    bool done = false;
    void onOpenListChange(const std::string& name) {
        // Reacts just once and only to the pop-up. The list change is also reported for other
        // windows, and isOpened() makes sure that the pop-up is really open at this moment.
        if (done || name != PropsGetView::kModuleName || !t->app.ui().isOpened(name)) {
            return;
        }
        // Set before the window opens, because that changes the list of open windows again while
        // this handler is still running.
        done = true;
        openWindow(*t, "TestFullView", UIDefine::FULLSCREEN);
    }
};

TEST_F(ShowDecisionTest, APopUpClosedWhileItOpensIsNotFilled) {
    app.advance(1.0);
    ready();
    enterScene();
    OpenOverPopUp closer;
    closer.t = this;
    // Registered while the queue is empty and the pop-up closed, so the first opening it sees is
    // the one caused by the sword.
    app.bus().addEventListener<&OpenOverPopUp::onOpenListChange>(Event::OPEN_UI_LIST_CHANGE, &closer);
    BusRecorder uses(app.bus());
    uses.listen(Event::USE_PROPS_BY_ID);
    // An empty-slot sword would start the five-second wear on a window that is not there.
    gain({rec(1, kSword100, 1)});
    EXPECT_TRUE(closer.done);
    EXPECT_EQ(view(), nullptr);
    // Fetches the window object even though it is closed, where view() would return null, so its
    // item and timers can be read.
    auto* closed = app.ui().getView<PropsGetView>("PropsGetView");
    ASSERT_NE(closed, nullptr);
    // No item and no timer show that the fill step was skipped once the window had closed under
    // the opening call.
    EXPECT_EQ(closed->getShowVo(), nullptr);
    EXPECT_EQ(closed->timerCount(), 0u);
    app.advance(6.0);
    EXPECT_TRUE(uses.only("USE_PROPS_BY_ID").empty());
    // The window was closed by a hold-back and not by the player, so the offer is still waiting,
    // unlike after a tap on the close button.
    EXPECT_EQ(queueTids(), std::vector<int64_t>{kSword100});
}

} // namespace
