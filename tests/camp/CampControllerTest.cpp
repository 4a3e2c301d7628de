/*
 * These tests drive the faction controller from both ends and read what comes out. Server messages
 * go in through wire.receive and window requests through bus or manager events; the results are
 * packets sent, windows opened, toasts, alerts and the state of camp(). Counts from wire.sent and
 * the lists of toasts and recorded lines grow through a test, so a later expectation includes the
 * earlier steps, and moving a step changes the numbers after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "camp/CampWire.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/model/AuctionManager.h"
#include "game/camp/CampController.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/CampChangeView.h"
#include "game/camp/view/CampChooseView.h"
#include "game/camp/model/CampBossManager.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/CommonEvents.h"
#include "game/event/Event.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"
#include "game/plot/PlotEvents.h"
#include "game/plot/model/PlotManager.h"
#include "game/scene/SceneEvents.h"
#include "game/task/TaskConst.h"
#include "game/tip/Alert.h"

namespace {

using namespace camptest;
using CampConst::FlagKey;

// Adds two shortcuts to CampWire: one plays the server's recommendation, the other places the
// player in a scene.
struct CampControl : CampWire {
    UI& ui() { return t.ui(); }
    // Feeds in the server's answer, which is the moment the join conditions are checked: either
    // the choose window opens or a refusal is toasted. Tests that care only about that outcome use
    // the default faction 2.
    void recommend(int campId = 2) {
        P::SC_CAMP_RECOMMEND m;
        m.set_camp(campId);
        wire.receive(m);
    }
    // Writes the scene record directly and sends no ENTER_SCENE_SUCCESS, so the position changes
    // without setting off the reactions to entering a scene.
    void inScene(int64_t tid, SceneConst::SceneType type = SceneConst::SceneType::Normal) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
    }
};

TEST_F(CampControl, APlayerWithoutAFactionJoinsOne) {
    BusRecorder bus{t.bus(), Event::CAMP_CHANGE_SUCCESS};
    // The request only puts a question to the server; the choose window has to wait for the reply
    // given by recommend(2).
    t.bus().dispatchEvent(Event::CAMP_REQ_RECOMMEND);
    EXPECT_EQ(wire.sent<P::CS_CAMP_RECOMMEND>(), 1u);
    recommend(2);
    auto* choose = ui().getView<CampChooseView>(CampChooseView::kModuleName);
    ASSERT_TRUE(ui().isOpened(CampChooseView::kModuleName));
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->getRecommendedCamp(), 2);
    EXPECT_FALSE(choose->getSelectCamp()) << "nothing preselected";

    // Faction 3 is tapped although 2 was recommended, so the 3 found in the change window and in
    // the packet can come only from the player's choice.
    t.tap(*choose->getWidget("campItem_3"));
    t.advance(0.5);
    t.tap(*choose->getWidget("btnJoin"));
    EXPECT_FALSE(ui().isOpened(CampChooseView::kModuleName));
    auto* change = ui().getView<CampChangeView>(CampChangeView::kModuleName);
    ASSERT_TRUE(ui().isOpened(CampChangeView::kModuleName));
    EXPECT_EQ(change->getCamp(), 3);

    // The text is scrolled to its end and the box ticked before btnSure is tapped. Only this
    // complete path is covered here, not a confirmation with one of the steps left out.
    change->getWidget<engine::ScrollView>("svContext")->jumpToBottom();
    t.tap(*change->getWidget("cbChange"));
    t.tap(*change->getWidget("btnSure"));
    EXPECT_FALSE(ui().isOpened(CampChangeView::kModuleName));
    // Two windows were confirmed, btnJoin and then btnSure, yet exactly one packet may result.
    const auto chosen = wire.sentOf<P::CS_CAMP_CHOOSE>();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].camp(), 3);

    // The reply has no field set, so the event and the toast rest on its arrival alone. The new
    // faction reaches the model through setOwnCamp and info below.
    wire.receive(P::SC_CAMP_CHOOSE());
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CAMP_CHANGE_SUCCESS"});
    EXPECT_EQ(t.toasts().back(), lang(70164));
    setOwnCamp(3);
    info(3, 6);
    ASSERT_NE(camp().getCampInfoVo(), nullptr);
    EXPECT_EQ(camp().getCampInfoVo()->getCamp(), 3);
    EXPECT_EQ(camp().getCampName(), "苍狼战盟");
}

// Switches on one obstacle at a time and expects its text both from the static check and from the
// message path. Each obstacle is switched off again before the next, because the check reports a
// single refusal and a leftover one could hide the case under test.
TEST_F(CampControl, EachChooseCheckRefusesAloneWithItsText) {
    // A language id of the refusal paired with the switch that creates (true) or removes (false)
    // its cause.
    struct Case {
        int64_t text;
        std::function<void(bool)> set;
    };
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    const std::vector<Case> cases{
        {17065,
         [&](bool on) {
             t.module<CampWarManager>().setState(on ? CampWarConst::State::Step_1 : CampWarConst::State::End);
         }},
        {17053, [&](bool on) { role.setTeamId(on ? 88 : 0); }},
        {17051,
         [&](bool on) {
             // One lot on sale blocks the choice. Switching off passes an empty list, which has to
             // replace the earlier lot, or the later cases would still meet it.
             AuctionListingRecord lot;
             lot.id = "lot-1";
             lot.item_id = 302140100;
             t.module<AuctionManager>().parseMyDataListMsg(AuctionConst::MsgMyDataType::Selling,
                                                           on ? std::vector<AuctionListingRecord>{lot}
                                                              : std::vector<AuctionListingRecord>{});
         }},
        {17054, [&](bool on) { role.setFightState(on ? 1 : 0); }},
        {17052, [&](bool on) { t.module<ThreeVsThreeManager>().setIsRegister(on); }},
        {17064,
         [&](bool on) { inScene(kFieldScene, on ? SceneConst::SceneType::WorldBoss : SceneConst::SceneType::Normal); }},
        {17066,
         [&](bool on) {
             t.module<CampBossManager>().setBossStateInfo(
                 on ? CampBossManager::BossState::LIVING : CampBossManager::BossState::FINISH, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.set(true);
        // The static function is asked first, without any message, and then recommend() must lead
        // to the same text as exactly one new toast with no window.
        EXPECT_EQ(CampController::firstChooseRefusal(t.ctx()), c.text);
        const size_t before = t.toasts().size();
        recommend();
        EXPECT_FALSE(ui().isOpened(CampChooseView::kModuleName));
        ASSERT_EQ(t.toasts().size(), before + 1);
        EXPECT_EQ(t.toasts().back(), lang(c.text));
        c.set(false);
        t.advance(1.0);
    }
    // Reached with all switches off again, so a setter that failed to undo its cause shows up
    // here.
    EXPECT_EQ(CampController::firstChooseRefusal(t.ctx()), std::nullopt);

    // The war running and a team: the war's text only.
    cases[0].set(true);
    // The table is addressed by position: entry 0 is 17065 and entry 1 is 17053. Reordering the
    // table changes which pair is tested.
    cases[1].set(true);
    const size_t before = t.toasts().size();
    recommend();
    const std::vector<std::string> shown = t.toasts();
    // Only the toasts from index before onward are compared, so a second toast with 17053 would
    // fail the test as surely as a wrong first one.
    EXPECT_EQ(std::vector<std::string>(shown.begin() + long(before), shown.end()),
              std::vector<std::string>{lang(17065)});
    cases[0].set(false);
    cases[1].set(false);
    // With both causes removed, the same message that was refused above opens the window.
    recommend();
    EXPECT_TRUE(ui().isOpened(CampChooseView::kModuleName));
}

// The message carries only the old faction, 1; the new one is taken from the player's own, so
// setOwnCamp(2) has to come before it. The text then names faction 1 first and faction 2 second.
TEST_F(CampControl, TheChangeAlertNamesTheLeftFactionFirst) {
    setOwnCamp(2);
    P::SC_CAMP_CHANGE_ALERT m;
    m.set_old_camp(1);
    wire.receive(m);
    ASSERT_FALSE(t.alerts().empty());
    EXPECT_EQ(t.alerts().back(), LanguageUtil::getLanguage(17067, std::string("赤焰战盟"), std::string("无双战盟")));
    const AlertData* shown = t.module<Alert>().shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->type, 1);
    EXPECT_TRUE(shown->hideClose);
    EXPECT_FALSE(shown->showCheckbox);
}

TEST_F(CampControl, TheNoticeEditorOpensOnlyWhenTheServerAllows) {
    t.standInView("CampEditNoticeView");
    // Opening is a question to the server first: one packet leaves and the window stays shut until
    // the answer.
    t.bus().dispatchEvent(Event::CAMP_OPEN_EDIT_NOTICE_VIEW);
    EXPECT_FALSE(ui().isOpened("CampEditNoticeView"));
    EXPECT_EQ(wire.sent<P::CS_CAMP_CAN_EDIT_NOTICE>(), 1u);
    // 0 and 2 lie on both sides of the accepted value 1, so a test for non-zero or for at least 1
    // would let 2 through and fail here.
    for (int state : {0, 2}) {
        P::SC_CAMP_CAN_EDIT_NOTICE m;
        m.set_state(state);
        wire.receive(m);
        EXPECT_FALSE(ui().isOpened("CampEditNoticeView")) << state;
        EXPECT_EQ(t.toasts().back(), lang(15997)) << state;
        t.advance(1.0);
    }
    P::SC_CAMP_CAN_EDIT_NOTICE yes;
    yes.set_state(1);
    // Counted just before the permission arrives, to show that the accepted case opens the window
    // without any toast.
    const size_t toasts = t.toasts().size();
    wire.receive(yes);
    EXPECT_TRUE(ui().isOpened("CampEditNoticeView"));
    EXPECT_EQ(t.toasts().size(), toasts);
}

TEST_F(CampControl, SceneRequestsAskWhereThePlayerStands) {
    setOwnCamp(1);
    // The test pairs faction 1 with entry 0 of the list, which makes this scene the player's own
    // base. Entering is then refused locally with a toast, while leaving does go to the server.
    inScene(SceneConst::CampHomeSceneTidList[0]);
    t.bus().dispatchEvent(Event::CAMP_REQ_ENTER_SCENE);
    EXPECT_EQ(wire.sent<P::CS_CAMP_ENTER_SCENE>(), 0u) << "already in the own base";
    EXPECT_EQ(t.toasts().back(), lang(70079));
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_EQ(wire.sent<P::CS_CAMP_SCENE_EXIT>(), 1u);

    inScene(kFieldScene);
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    // The count is cumulative: the 1 is the exit sent from the base above, and the exit from the
    // field scene added nothing.
    EXPECT_EQ(wire.sent<P::CS_CAMP_SCENE_EXIT>(), 1u) << "outside a faction base nothing";
    t.bus().dispatchEvent(Event::CAMP_REQ_ENTER_SCENE);
    EXPECT_EQ(wire.sent<P::CS_CAMP_ENTER_SCENE>(), 1u);
}

TEST_F(CampControl, RequestsCarryWhatTheWindowsGive) {
    t.bus().dispatchEvent(Event::CAMP_REQ_MEMBER_LIST, CampConst::MemeberSortStatus::Fight_1, 2);
    t.bus().dispatchEvent(Event::CAMP_REQ_EVENT_INFO, CampConst::EventType::Day_3, 1);
    t.bus().dispatchEvent(Event::CAMP_REQ_EDIT_NOTICE, std::string("<b>明晚八点集合</b>"));
    t.bus().dispatchEvent(Event::CAMP_REQ_MY_EXP_RANK);
    // These two requests are raised on the manager itself and not on the bus, so the controller
    // has to listen to both sources.
    camp().dispatchEvent(CampManager::LocalEvent::CS_LAND_PRIVILEGE);
    camp().dispatchEvent(CampManager::LocalEvent::CS_CAMP_GET_OLD_AWARD);
    const auto members = wire.sentOf<P::CS_CAMP_MEMBER_LIST>();
    ASSERT_EQ(members.size(), 1u);
    // The enumerators travel as plain numbers: Fight_1 as 5 here, Day_3 as 3 below. Renumbering
    // either enum would change what the server receives.
    EXPECT_EQ(members[0].sort_status(), 5);
    EXPECT_EQ(members[0].cur_page(), 2);
    const auto events = wire.sentOf<P::CS_CAMP_EVENT_INFO>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event_type(), 3);
    const auto notices = wire.sentOf<P::CS_CAMP_EDIT_NOTICE>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].notice(), "<b>明晚八点集合</b>") << "as typed";
    EXPECT_EQ(wire.sent<P::CS_CAMP_MY_EXP_RANK>(), 1u);
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAND_PRIVILEGE>(), 1u);
    EXPECT_EQ(wire.sent<P::CS_CAMP_GET_EXP_AWARD>(), 1u);

    P::SC_CAMP_LAND_PRIVILEGE privileges;
    privileges.add_privilege_list(3);
    privileges.add_privilege_list(9);
    wire.receive(privileges);
    // The list is kept in the order received.
    EXPECT_EQ(camp().getLandPrivilegeList(), (std::vector<int64_t>{3, 9}));
    wire.receive(P::SC_CAMP_EDIT_NOTICE());
    EXPECT_EQ(t.toasts().back(), lang(70163));
}

// The wait for the plot is visible only as a PLOT_PLAY_END listener, so the test counts listeners.
// With n at the start, the count stays n without a plot, becomes n + 1 when plot 3005 is
// requested, stays there when plot 99 ends and returns to n when 3005 ends.
TEST_F(CampControl, TheOpeningPlotWaitIgnoresOtherPlots) {
    BusRecorder bus{t.bus(), Event::REQUEST_PLOT_PLAY};
    // Taken as the baseline because other parts of the client may listen to the same event.
    const size_t listening = t.bus().listenerCount(EventType(Event::PLOT_PLAY_END));
    P::SC_CAMP_RECOMMEND_AWARD award;
    award.set_type(1);
    wire.receive(award);
    EXPECT_TRUE(bus.lines.empty()) << "no opening plot: nothing plays";
    EXPECT_EQ(t.bus().listenerCount(EventType(Event::PLOT_PLAY_END)), listening);

    // Giving the first task a plot is what makes the same kind of message start playback.
    t.module<PlotManager>().setTaskStartPlot(TaskConst::FirstTask, 3005);
    award.set_type(2);
    wire.receive(award);
    EXPECT_EQ(camp().getRecommonGetAwardType(), 2);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"REQUEST_PLOT_PLAY 3005"});
    EXPECT_EQ(t.bus().listenerCount(EventType(Event::PLOT_PLAY_END)), listening + 1);
    t.bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{99});
    EXPECT_EQ(t.bus().listenerCount(EventType(Event::PLOT_PLAY_END)), listening + 1) << "another plot's end";
    t.bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{3005});
    EXPECT_EQ(t.bus().listenerCount(EventType(Event::PLOT_PLAY_END)), listening);
    EXPECT_EQ(wire.sent<P::CS_CAMP_CHOOSE>(), 0u) << "nothing goes to the server";
}

TEST_F(CampControl, TheHudPointFollowsTheFlagsOnceTheInformationCame) {
    BusRecorder bus{t.bus(), Event::MAIN_MENU_REDPOINTS_CHANGE};
    // This flag is set too early to be announced but it still counts later, which is why it must
    // be cleared as well before the point goes dark.
    camp().setFlagValue(FlagKey::TaskAward, true);
    EXPECT_TRUE(bus.lines.empty()) << "before SC_CAMP_INFO the HUD point is untouched";
    info(1, 3);
    camp().setFlagValue(FlagKey::CampBoss, true);
    const std::string forces = std::to_string(ModuleOpenConst::FunctionId::Forces);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"MAIN_MENU_REDPOINTS_CHANGE " + forces + " true"});
    camp().setFlagValue(FlagKey::CampBoss, false);
    camp().setFlagValue(FlagKey::TaskAward, false);
    // Only the last line is compared, after both flags are off; how many lines came in between is
    // left open.
    EXPECT_EQ(bus.lines.back(), "MAIN_MENU_REDPOINTS_CHANGE " + forces + " false");
}

// A reconnection clears the flags and the initialised mark but keeps the faction record, here
// level 7. A restart drops the record too, and the name and max-level getters must then cope with
// having none.
TEST_F(CampControl, BackToLoginDropsTheFactionAndAReconnectionKeepsIt) {
    info(2, 7);
    camp().setFlagValue(FlagKey::Hall, true);
    t.bus().dispatchEvent(Event::RECONNECTED);
    ASSERT_NE(camp().getCampInfoVo(), nullptr);
    EXPECT_EQ(camp().getCampInfoVo()->getLevel(), 7);
    // Hall was set just before, so false here means the flags were really reset.
    EXPECT_FALSE(camp().checkNeedShowRedPoint());
    EXPECT_FALSE(camp().getWasInitData());

    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(camp().getCampInfoVo(), nullptr);
    EXPECT_EQ(camp().getCampName(), "");
    EXPECT_FALSE(camp().getCampIsMaxLevel());
}

TEST_F(CampControl, WindowsOfLaterFeaturesAreOpenedByName) {
    // Listens on the manager, since the chosen activity page is passed on as a local event and not
    // over the bus.
    BusRecorder ear{camp(), CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY};
    t.bus().dispatchEvent(Event::CAMP_OPEN_ACTIVITY_VIEW, std::optional<int64_t>(4));
    EXPECT_TRUE(ui().isOpened("CampMainView"));
    EXPECT_TRUE(ui().isOpened("CampActivityView")) << "the activity page as the window's tab";
    // Closed here so that the later CAMP_OPEN_MAIN_VIEW has to open the window anew.
    ui().close("CampMainView");
    t.advance(1.0);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"UPDATE_DEFAULT_ACTIVITY 4"});
    camp().dispatchEvent(CampManager::LocalEvent::OPEN_WAR_RULE_VIEW);
    t.advance(0.1);
    EXPECT_TRUE(ui().isOpened("CampActivityWarRuleView"));
    camp().dispatchEvent(CampManager::LocalEvent::CAMP_ARMOR_VIEW);
    EXPECT_TRUE(ui().isOpened("CampArmorPreSaleView"));

    t.bus().dispatchEvent(Event::CAMP_OPEN_MAIN_VIEW, CampConst::TabType::CAMP_STUDY.type);
    EXPECT_TRUE(ui().isOpened("CampMainView"));
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.advance(1.0);
    EXPECT_FALSE(ui().isOpened("CampMainView")) << "entering a scene closes it";
    t.standInView("CampLevelUpView");
    info(1, 4);
    // The update carries only the changed attribute. The level-up window follows from 5 being
    // above the 4 that info(1, 4) stored, so that call must come first.
    P::SC_CAMP_INFO_UPDATE up;
    *up.add_attr_list() = kv(CampConst::CampInfoAttrKey::Level, 5);
    wire.receive(up);
    EXPECT_TRUE(ui().isOpened("CampLevelUpView"));
}

} // namespace
