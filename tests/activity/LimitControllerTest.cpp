/*
 * Plays server messages, bus events and clock steps into the limited-time activity controller and
 * checks the prompts, walk requests, toasts and events that come out. today() sends the day's
 * activity list and states() the live states, so tests send them in that order. The controller
 * opens a prompt once the HUD is built and the loading view closed, which hudAndLoading() reports.
 * Clicks skip the prompt and go straight to linkToActivity(). Results are read back from the UI
 * manager, the toast list, the log, a BusRecorder or the walks the fixture collects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/LimitWire.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/LimitActivityController.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/view/ActivityNotifiView.h"
#include "game/activity/view/ActivityOddTimeNotifiView.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/findPath/FindPathEvents.h"
#include "game/loading/LoadingEvents.h"
#include "game/event/Event.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/TransferManager.h"
#include "support/BusRecorder.h"

namespace {

using namespace activitytest;
using State = ActivityConst::LimitActivityState;
namespace Sub = ActivityConst::LimitSubState;
// The name under which the UI manager holds the prompt; checking, closing and fetching it must all
// use the same one.
constexpr const char* kNotifi = "ActivityNotifiView";

// Keeps a copy of each path-finding request in order of arrival, so a test can count the walks and
// read where they lead.
struct LimitControllerTestWalks : Lifetime {
    std::vector<FindVo> seen;
    void on(const FindVo& vo) { seen.push_back(vo); }
};

// A player in a normal scene, the HUD built and the loading view closed unless a test holds
// them back.
struct LimitFlow : Limits {
    // The base comes first because it sets the device offset; without it the 8:00 set at the end
    // would not read as 8:00 on the device.
    void SetUp() override {
        Limits::SetUp();
        SceneBaseVo scene;
        scene.tid = 1001;
        scene.type = SceneConst::SceneType::Normal;
        t.module<SceneManager>().setCurSceneBaseVo(scene);
        // Start-up may have built the HUD or closed a loading view: begin from a restart.
        t.bus().dispatchEvent(Event::GAME_RESTARTED);
        // The restart brings back the wait for the loading view, and this reset the wait for the
        // HUD. Both are needed, or a test could begin with one condition already met.
        t.bus().dispatchEvent(Event::SYSTEM_RESET_FIVE);
        t.bus().addEventListener<&LimitControllerTestWalks::on>(Event::FIND_ELEMENT, &walks);
        at(8, 0);
    }
    // Meets both conditions a prompt waits for. Called before states(), it lets the prompt open as
    // soon as the state arrives; called after, it makes the check run on the states already held.
    void hudAndLoading() {
        t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>{}, false);
        t.bus().dispatchEvent(Event::CLOSE_LOADING_VIEW);
    }
    LimitActivityController& ctrl() { return t.module<LimitActivityController>(); }
    bool prompt() { return t.ui().isOpened(kNotifi); }
    // Whether a prompt is up, which it then closes.
    bool takePrompt() {
        // Read before closing, since the close would change the answer. The close runs either way,
        // so the next round of a loop starts with no prompt up.
        const bool up = prompt();
        t.ui().close(kNotifi);
        return up;
    }
    // Dereferences the cast without a check, so call it only after ASSERT_TRUE(prompt()); with no
    // prompt open there is no view to refer to.
    ActivityNotifiView& notifi() { return *dynamic_cast<ActivityNotifiView*>(t.ui().getOpenedUI(kNotifi)); }
    LimitControllerTestWalks walks;
};

// Both activities are running, yet one prompt comes up. The two conditions are met one at a time
// to show that the HUD alone is not enough.
TEST_F(LimitFlow, NoPromptBeforeTheHudAndTheLoadingViewThenOneForTheCurrentActivity) {
    today({1001, 1007});
    states({{1001, State::Star}, {1007, State::Star}});
    // Sent again while prompts are held back: the repeat must not open one, nor count as having
    // shown it.
    states({{1001, State::Star}, {1007, State::Star}});
    EXPECT_FALSE(prompt());
    t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>{}, false);
    EXPECT_FALSE(prompt()) << "the loading view is still up";
    t.bus().dispatchEvent(Event::CLOSE_LOADING_VIEW);
    ASSERT_TRUE(prompt());
    EXPECT_EQ(notifi().getId(), 1001) << "only the current activity, the heavier";
    EXPECT_EQ(ctrl().getLastNotifiId(), 1001);
    t.ui().close(kNotifi);
    // The check ran: a later build of the HUD asks nothing again.
    t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>{}, false);
    EXPECT_FALSE(prompt());
}

// The controller remembers the id it prompted for last, which silences a second prompt for 1007.
// The contest 1005 is exempt while its sign-up is open and the player has not signed up.
TEST_F(LimitFlow, AnActivitysPromptShowsOnceAndAContestsOnEveryList) {
    hudAndLoading();
    today({1005, 1007});
    states({{1007, State::Star}});
    EXPECT_TRUE(takePrompt());
    states({{1007, State::Star}});
    EXPECT_FALSE(takePrompt()) << "the campfire party's prompt showed already";
    for (int list = 0; list < 3; ++list) {
        SCOPED_TRACE(list);
        // The last value is info1: 0 means not signed up, so each of the three lists brings the
        // prompt back; 1 in the entry after the loop silences it.
        states({{1005, State::Star, Sub::SignUp, 0}});
        ASSERT_TRUE(prompt());
        EXPECT_EQ(notifi().getId(), 1005);
        t.ui().close(kNotifi);
    }
    // Signed up: no prompt; and after 1vN's prompt the party's may show again.
    states({{1005, State::Star, Sub::SignUp, 1}});
    EXPECT_FALSE(takePrompt());
    // 1005 has replaced 1007 as the last prompted id, so the same entry that was ignored earlier
    // opens a prompt now.
    states({{1007, State::Star}});
    EXPECT_TRUE(takePrompt());
    // A reconnection forgets the last prompt and waits for the loading view again.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(ctrl().getLastNotifiId(), 0);
    states({{1007, State::Star}});
    EXPECT_FALSE(prompt());
    // No MAIN_UI_FINISH is sent here: a restart leaves the HUD condition met, so closing the
    // loading view is enough.
    t.bus().dispatchEvent(Event::CLOSE_LOADING_VIEW);
    ASSERT_TRUE(prompt());
    EXPECT_EQ(notifi().getId(), 1007);
}

// Each case sends the same running state and varies the war's stage and head count. With 3 of 10
// places taken the prompt shows; with 10 of 10, or 0 of 0, it does not.
TEST_F(LimitFlow, TheFactionWarPromptsOnlyOutsideItsSecondStageWithRoomLeft) {
    struct Case {
        std::string what;
        int stage;
        int32_t cur, max;
        bool prompt;
    };
    // The case that prompts stands last, so a prompt shown earlier cannot be the reason why
    // another case stays silent.
    const Case cases[] = {
        {"second stage", CampWarConst::State::Step_2, 1, 10, false},
        {"full", CampWarConst::State::Step_1, 10, 10, false},
        {"no counts", CampWarConst::State::Step_1, 0, 0, false},
        {"room left", CampWarConst::State::Step_1, 3, 10, true},
    };
    hudAndLoading();
    today({1006});
    states({{1006, State::NotStar}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage has to be in place before the list arrives, because the decision to prompt is
        // taken while the list is handled.
        t.module<CampWarManager>().setState(c.stage);
        states({{1006, State::Star, Sub::None, 0, c.cur, c.max}});
        EXPECT_EQ(takePrompt(), c.prompt);
    }
}

// The same betting entry arrives twice, and the sub-state before it decides: coming from sign-up
// it is announced, coming from the fight it is not. info1 stays 1, so the sign-up prompt does not
// get in the way.
TEST_F(LimitFlow, BettingFromSignUpIsAnnouncedAndFromTheFightNot) {
    BusRecorder ear{t.bus(), Event::NOTIFY_ACTIVITY_JINGCAI_STATUS};
    hudAndLoading();
    today({1005});
    states({{1005, State::Star, Sub::SignUp, 1}});
    states({{1005, State::Star, Sub::JingCai, 1}});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"NOTIFY_ACTIVITY_JINGCAI_STATUS 1005"}));
    EXPECT_FALSE(prompt());
    // Drops the first announcement, so that the empty list below speaks for the second change
    // alone.
    ear.clear();
    states({{1005, State::Star, Sub::Fight, 1}});
    states({{1005, State::Star, Sub::JingCai, 1}});
    EXPECT_TRUE(ear.lines.empty());
    EXPECT_FALSE(prompt());
}

// The reset takes back the HUD condition but not the loading view's, so one MAIN_UI_FINISH is
// enough to bring the held prompt up.
TEST_F(LimitFlow, AfterTheFiveOClockResetPromptsWaitForTheNextHud) {
    hudAndLoading();
    today({1001, 1007});
    t.bus().dispatchEvent(Event::SYSTEM_RESET_FIVE);
    states({{1001, State::Star}});
    // 1007 arrives last, but the prompt is chosen from the current activity when the HUD is ready,
    // so 1001 still wins.
    states({{1007, State::Star}});
    EXPECT_FALSE(prompt());
    t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>{}, false);
    ASSERT_TRUE(prompt());
    EXPECT_EQ(notifi().getId(), 1001);
}

// The contest's own manager reports the fight through a local event, with no state list from the
// server. The controller moves the record to the fight stage even while the prompt has to wait.
TEST_F(LimitFlow, TheContestsFightStageShowsItsPromptAtOnce) {
    today({1005});
    states({{1005, State::Star, Sub::JingCai, 1}});
    t.module<OneVsManyManager>().dispatchEvent(OneVsManyManager::LocalEvent::ENTER_BATTLE);
    EXPECT_FALSE(prompt()) << "not before the HUD";
    EXPECT_EQ(m().getVoById(1005)->getSubState(), Sub::Fight);
    EXPECT_EQ(m().getVoById(1005)->getLastSubState(), Sub::None) << "the last sub-state stays";
    EXPECT_TRUE(t.log().contains("1vN活动进入战斗状态"));
    hudAndLoading();
    // Closes whatever the HUD check may have opened, so that the prompt asserted next can come
    // only from the second ENTER_BATTLE.
    t.ui().close(kNotifi);
    t.module<OneVsManyManager>().dispatchEvent(OneVsManyManager::LocalEvent::ENTER_BATTLE);
    ASSERT_TRUE(prompt());
    EXPECT_EQ(notifi().getId(), 1005);
    const auto ok = notifi().getUI()->seek<engine::RichLabel>("rlblSubmit");
    // No time has passed since the prompt opened, so the button shows the full ten seconds. In the
    // fight stage its caption is text 10731, where the prompt for 1001 uses 244.
    EXPECT_EQ(ok->getText(), "<font color = '#412500'>" + LanguageUtil::getLanguage(10731) + "（10s）</font>");
}

// The countdown runs from 10 to 0 in one-second ticks and then acts as if the player had
// confirmed: the prompt closes and one walk starts.
TEST_F(LimitFlow, ThePromptConfirmsItselfAfterTenSeconds) {
    // Confirming needs somewhere to go. For faction 2, activity 1001 leads to scene 3002, so
    // transfer point 77 is made that scene's default, activated and given a position.
    t.module<RoleManager>().getRoleVo().setCampId(2);
    t.module<TransferManager>().setDefaultTransfer(3002, 77);
    t.module<TransferManager>().setActivedTransfer(77);
    t.module<SceneManager>().addTransferLayout(3002, 77, {10, 0, 20});
    hudAndLoading();
    today({1001});
    states({{1001, State::Star}});
    ASSERT_TRUE(prompt());
    const auto content = notifi().getUI()->seek<engine::RichLabel>("rlblContent");
    EXPECT_EQ(content->getText(), std::string(m().getBaseVoById(1001)->getName()) + LanguageUtil::getLanguage(202077));
    const auto ok = notifi().getUI()->seek<engine::RichLabel>("rlblSubmit");
    t.advance(1.0);
    EXPECT_EQ(ok->getText(), "<font color = '#412500'>" + LanguageUtil::getLanguage(244) + "（9s）</font>");
    // One second in, only the caption has changed; the walk must wait for the end of the
    // countdown.
    EXPECT_TRUE(walks.seen.empty());
    t.advance(9.0);
    EXPECT_FALSE(prompt());
    ASSERT_EQ(walks.seen.size(), 1u) << "confirmed: the faction's scene";
    EXPECT_EQ(walks.seen[0].sceneTid, 3002);
    EXPECT_EQ(walks.seen[0].thingId, 77);
    EXPECT_EQ(walks.seen[0].type, FindConst::FIND_TYPE::Find_Transfer);
    // The request goes out with no question to the player, since the prompt itself was the
    // question.
    EXPECT_FALSE(walks.seen[0].needAlert);
    // Cancel closes without going anywhere.
    states({{1007, State::Star}});
    ASSERT_TRUE(prompt());
    t.tap(*notifi().getUI()->seekByName("btnCancel"));
    EXPECT_FALSE(prompt());
    // Eleven seconds outlast the ten-second countdown, so a timer still running after Cancel would
    // show up as a second walk.
    t.advance(11.0);
    EXPECT_EQ(walks.seen.size(), 1u);
}

// The same click is repeated while one obstacle after another is removed: without a faction it
// only logs, with an inactive transfer point it shows a toast, and with the point activated it
// walks.
TEST_F(LimitFlow, ACampSceneClickWalksToTheFactionsSceneOrSaysWhyNot) {
    today({1001, 1007});
    states({{1001, State::Star}});
    auto& transfers = t.module<TransferManager>();
    transfers.setDefaultTransfer(3002, 77);
    t.module<SceneManager>().addTransferLayout(3002, 77, {10, 0, 20});
    // No faction: element 1 is no scene.
    ctrl().linkToActivity(1001, true);
    EXPECT_TRUE(walks.seen.empty());
    EXPECT_TRUE(t.log().contains("no faction scene"));
    t.module<RoleManager>().getRoleVo().setCampId(2);
    ctrl().linkToActivity(1001, true);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(60134)})) << "point not activated";
    transfers.setActivedTransfer(77);
    ctrl().linkToActivity(1001, true);
    // Exactly one request after three clicks, which also shows that the two failed clicks sent
    // none.
    ASSERT_EQ(walks.seen.size(), 1u);
    EXPECT_EQ(walks.seen[0].sceneTid, 3002);
    // Not running: nothing; 0: nothing.
    ctrl().linkToActivity(1007, true);
    ctrl().linkToActivity(0, true);
    EXPECT_EQ(walks.seen.size(), 1u);
}

// Neither activity is running here; both are only in their preview. The click on 1001 walks, while
// the click on 1007 gives a toast and leaves the walk count at 1.
TEST_F(LimitFlow, AClickInThePreviewGoesEarlyOnlyWhereTheActivityAllowsIt) {
    t.module<RoleManager>().getRoleVo().setCampId(1);
    t.module<TransferManager>().setDefaultTransfer(4001, 5);
    t.module<TransferManager>().setActivedTransfer(5);
    t.module<SceneManager>().addTransferLayout(4001, 5, {1, 0, 1});
    t.module<TransferManager>().setDefaultTransfer(3001, 6);
    t.module<TransferManager>().setActivedTransfer(6);
    t.module<SceneManager>().addTransferLayout(3001, 6, {1, 0, 1});
    // 1001 (12:00, 10 minutes ahead) may be entered early.
    at(11, 50, 0);
    today({1001});
    // Called directly so that the preview is worked out for the time just set, without waiting for
    // a tick of the step timer.
    m().calPerpareId();
    ASSERT_EQ(m().getPerpareId(), 1001);
    ctrl().linkToActivity(1001, true);
    ASSERT_EQ(walks.seen.size(), 1u);
    // 1007 (19:30, 5 minutes ahead) may not.
    at(12, 0, 0);
    EXPECT_EQ(m().getPrepareEndTime(), 0);
    // Ten seconds into the preview of 1007: 19:30 less 5 minutes is 19:25:00.
    at(19, 25, 10);
    today({1007});
    m().calPerpareId();
    ASSERT_EQ(m().getPerpareId(), 1007);
    ctrl().linkToActivity(1007, true);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(202075)}));
    EXPECT_EQ(walks.seen.size(), 1u);
    // The one recorded walk is still the early click on 1001, whose scene for faction 1 is 3001.
    EXPECT_EQ(walks.seen[0].sceneTid, 3001);
}

// Checks which single event a click on 1005 sends, given the stage, the sign-up, the player's
// role, where the click came from and whether the battle scene may be entered.
TEST_F(LimitFlow, TheOneVsManyClickFollowsItsStageAndThePlayersPart) {
    using BS = OneVsManyConst::BattleStatus;
    struct Case {
        std::string what;
        int64_t sub;
        int32_t info1;
        BS role;
        // True for a click on the HUD entry, false for the prompt's confirm. It matters to a
        // challenger: only the prompt leads straight into the fight scene.
        bool isIcon;
        bool canEnter;
        std::string event; // "" for nothing
    };
    // In the betting stage the sign-up decides. In the fight the challenger's role goes before it:
    // with info1 at 0 a challenger still reaches the waiting room, or the fight scene from the
    // prompt when entry is allowed. Other roles fall back on the sign-up, and canEnter does not
    // help them.
    const Case cases[] = {
        {"sign-up", Sub::SignUp, 1, BS::None, true, false, "OPEN_ONE_VS_MANY_ENTER_VIEW"},
        {"betting, signed up", Sub::JingCai, 1, BS::None, true, false, "ENTER_1VN_WAIT_ROOM"},
        {"betting, not signed up", Sub::JingCai, 0, BS::None, true, false, "OPEN_ONE_VS_MANY_ENTER_VIEW"},
        {"challenger from the HUD", Sub::Fight, 0, BS::Challenger, true, true, "ENTER_1VN_WAIT_ROOM"},
        {"challenger from the prompt", Sub::Fight, 0, BS::Challenger, false, true, "ENTER_1VN_FIGHT_SCENE"},
        {"challenger, no entry", Sub::Fight, 0, BS::Challenger, false, false, "ENTER_1VN_WAIT_ROOM"},
        {"another role, signed up", Sub::Fight, 1, BS::Challenged, true, false, "ENTER_1VN_WAIT_ROOM"},
        {"another role, not signed up", Sub::Fight, 0, BS::Challenged, false, true, "OPEN_ONE_VS_MANY_ENTER_VIEW"},
        {"no stage", Sub::None, 1, BS::Challenger, false, true, ""},
    };
    // Listens to all three possible events, so comparing the whole list also proves that a click
    // did not send a second one.
    BusRecorder ear{t.bus(), Event::ENTER_1VN_WAIT_ROOM, Event::ENTER_1VN_FIGHT_SCENE,
                    Event::OPEN_ONE_VS_MANY_ENTER_VIEW};
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::OneVsMany, true);
    today({1005});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        states({{1005, State::Star, c.sub, c.info1}});
        t.module<OneVsManyManager>().set1VNBattleStatus(c.role);
        t.module<OneVsManyManager>().setCanEnterBattleScene(c.canEnter);
        // Emptied just before the click, so that events from the set-up steps above do not count.
        ear.clear();
        t.log().clear();
        ctrl().linkToActivity(1005, c.isIcon);
        EXPECT_EQ(ear.lines, c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
    }
}

// The 3v3 click enters the battle only if the fight is on, the click came from the prompt and
// entry is allowed; the cases drop these conditions in turn and get the entry view instead. The
// faction war asks to enter with no sub-state at all.
TEST_F(LimitFlow, TheThreeVsThreeAndFactionWarClicksAndTheThreeVsThreeCancel) {
    struct Case {
        std::string what;
        int32_t id;
        int64_t sub;
        bool isIcon;
        bool canEnter;
        std::string event;
    };
    const Case cases[] = {
        {"3v3 sign-up", 1004, Sub::SignUp, true, true, "OPEN_THREE_WAR_ENTER_VIEW"},
        {"3v3 betting", 1004, Sub::JingCai, false, true, "OPEN_THREE_WAR_ENTER_VIEW"},
        {"3v3 fight from the prompt", 1004, Sub::Fight, false, true, "REQ_ENTER_THREE_WAR"},
        {"3v3 fight from the HUD", 1004, Sub::Fight, true, true, "OPEN_THREE_WAR_ENTER_VIEW"},
        {"3v3 fight, no entry", 1004, Sub::Fight, false, false, "OPEN_THREE_WAR_ENTER_VIEW"},
        {"3v3 no stage", 1004, Sub::None, false, true, ""},
        {"the faction war", 1006, Sub::None, true, false, "CAMP_WAR_REQ_ENTER"},
    };
    namespace F = ModuleOpenConst::FunctionId;
    for (int64_t f : {F::ThreeWar, F::ForcesWar}) {
        t.module<ModuleOpenManager>().setModuleOpen(f, true);
    }
    BusRecorder ear{t.bus(), Event::OPEN_THREE_WAR_ENTER_VIEW, Event::REQ_ENTER_THREE_WAR, Event::CAMP_WAR_REQ_ENTER};
    today({1004, 1006});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        states({{c.id, State::Star, c.sub}});
        t.module<ThreeVsThreeManager>().setCanEnterBattleScene(c.canEnter);
        ear.clear();
        ctrl().linkToActivity(c.id, c.isIcon);
        EXPECT_EQ(ear.lines, c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
    }
    // Cancelling the 3v3 prompt gives up the battle scene.
    hudAndLoading();
    // Back to an open sign-up with info1 at 0, a state in which the contest prompts.
    states({{1004, State::Star, Sub::SignUp, 0}});
    ASSERT_TRUE(prompt());
    // Set once the prompt is already up, so that the false read at the end can only be the work of
    // Cancel.
    t.module<ThreeVsThreeManager>().setCanEnterBattleScene(true);
    t.tap(*notifi().getUI()->seekByName("btnCancel"));
    EXPECT_FALSE(prompt());
    EXPECT_FALSE(t.module<ThreeVsThreeManager>().getCanEnterBattleScene());
}

// Starts at 19:49:58, just before the preview of 1006. At 19:49:59 there is no preview and no
// refresh; by 19:50:01 the id is set, and from then on each second sends one more refresh.
TEST_F(LimitFlow, TheStepTimerSetsThePreviewAndRefreshesTheHudEverySecond) {
    BusRecorder ear{t.bus(), Event::UDDATE_ACTIVITY_STATE};
    at(19, 49, 58);
    today({1006});
    EXPECT_TRUE(ctrl().hasStepTimer());
    t.advance(1.0);
    EXPECT_EQ(m().getPerpareId(), 0);
    EXPECT_TRUE(ear.lines.empty());
    // Whole seconds are stepped one by one, so that the timer gets a tick of its own for each.
    t.advance(1.0);
    t.advance(1.0);
    EXPECT_EQ(m().getPerpareId(), 1006);
    EXPECT_FALSE(ear.lines.empty());
    const size_t seen = ear.lines.size();
    t.advance(1.0);
    EXPECT_EQ(ear.lines.size(), seen + 1);
    // A restart has to stop the timer, or it would go on working with the state of the old
    // session.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(ctrl().hasStepTimer());
}

// An unlock change sorts the day's activities into the locked and notCompleted lists in either
// case, but the red point and the HUD event follow only when an activity is running.
TEST_F(LimitFlow, UnlockChangesWithoutACurrentActivityAnnounceNothing) {
    BusRecorder ear{t.bus(), Event::UDDATE_ACTIVITY_STATE};
    // Locked before the day's list arrives, so 1007 is sorted into the locked ones from the start.
    t.module<ModuleOpenManager>().setModuleOpen(1007, false);
    today({1001, 1007});
    EXPECT_EQ(m().getOpenIdList().locked, (std::vector<int64_t>{1007}));
    t.module<ModuleOpenManager>().setModuleOpen(1007, true);
    EXPECT_EQ(m().getOpenIdList().notCompleted, (std::vector<int64_t>{1001, 1007}));
    EXPECT_TRUE(ear.lines.empty());
    // With one running the red point is computed and the HUD told.
    states({{1007, State::Star}});
    ear.clear();
    t.module<ModuleOpenManager>().setModuleOpen(1007, false);
    t.module<ModuleOpenManager>().setModuleOpen(1007, true);
    // Locking and unlocking again leave one event between them, not one for each change.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"UDDATE_ACTIVITY_STATE"}));
    EXPECT_TRUE(t.module<DailyManager>().getRedPointByKey(2));
    // A whole unlock list without 1007: locked again, no red point, and the HUD told.
    ear.clear();
    // Unlike setModuleOpen, this replaces the whole set, so leaving 1007 out locks it. As it was
    // the running activity, the current id drops to 0.
    t.module<ModuleOpenManager>().setModuleOpenList({1001});
    EXPECT_EQ(m().getOpenIdList().locked, (std::vector<int64_t>{1007}));
    EXPECT_EQ(m().getCurActivityId(), 0);
    EXPECT_FALSE(t.module<DailyManager>().getRedPointByKey(2));
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"UDDATE_ACTIVITY_STATE"}));
}

// Follows the HUD through hidden, built and hidden again. Building it refreshes the entry by
// itself, and while it is up each state list gives exactly one refresh.
TEST_F(LimitFlow, StateChangesRefreshTheHudEntryOnlyWhileTheHudIsUp) {
    BusRecorder ear{t.bus(), Event::UPDATE_ACTIVITY_ENTER_ICON};
    // Fixes the starting point, whatever start-up did with the HUD.
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    today({1001});
    states({{1001, State::Star}});
    EXPECT_TRUE(ear.lines.empty());
    t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>{}, false);
    EXPECT_FALSE(ear.lines.empty());
    ear.clear();
    states({{1001, State::Star}});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"UPDATE_ACTIVITY_ENTER_ICON"}));
    t.bus().dispatchEvent(Event::MAIN_HIDE);
    ear.clear();
    states({{1001, State::Over}});
    EXPECT_TRUE(ear.lines.empty());
}

// Receives the notice's end callback and counts the calls, so that a second call would be noticed.
struct Finished : Lifetime {
    int calls = 0;
    void on() { ++calls; }
};

// The notice is opened once by a server message and once by a bus event. The first is cut short by
// leaving the scene; the second runs down to zero, calls back and closes.
TEST_F(LimitFlow, TheCountdownNoticeShowsItsTextAndTimeAndEndsAtZero) {
    P::SC_ACTIVITY_ODD_TIME_NOTIFI msg;
    // With a text id of 0 the notice falls back on text 202004.
    msg.set_lang_id(0);
    msg.set_odd_time(65);
    receive(msg);
    auto* view = dynamic_cast<ActivityOddTimeNotifiView*>(t.ui().getOpenedUI("ActivityOddTimeNotifiView"));
    ASSERT_NE(view, nullptr);
    // This handle is kept while the notice closes and still reads the reopened one further down,
    // so the same label serves both.
    const auto time = view->getUI()->seek<engine::Label>("lblTime");
    EXPECT_EQ(view->getUI()->seek<engine::RichLabel>("rlblContent")->getText(), LanguageUtil::getLanguage(202004));
    // 65 seconds are shown as 1 minute and 5 seconds, each padded to two digits, with a full-width
    // colon between them.
    EXPECT_EQ(time->getText(), "01：05");
    t.advance(1.0);
    EXPECT_EQ(time->getText(), "01：04");
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(t.ui().isOpened("ActivityOddTimeNotifiView"));
    t.advance(1.0);
    // Opened by event with a callback: called once at 0, and the notice closes.
    Finished done;
    t.bus().dispatchEvent(Event::OPEN_ACTIVITY_ODDTIME_VIEW,
                          OddTimeNotifi{10354, 2, OwnerCallBack(&Finished::on, &done)});
    ASSERT_TRUE(t.ui().isOpened("ActivityOddTimeNotifiView"));
    EXPECT_EQ(time->getText(), "00：02");
    // Opened between frames: the ticks fall just after each whole second.
    t.advance(1.05);
    EXPECT_EQ(time->getText(), "00：01");
    EXPECT_EQ(done.calls, 0);
    t.advance(1.0);
    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(t.ui().isOpened("ActivityOddTimeNotifiView"));
    // Runs on well past zero to show that the countdown has stopped and does not call back again.
    t.advance(3.0);
    EXPECT_EQ(done.calls, 1);
}

} // namespace
