#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "camp_war/CampWarScene.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "game/campWar/CampWarController.h"
#include "game/campWar/CampWarEvents.h"
#include "game/common/CommonEvents.h"
#include "game/common/HudEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/event/Event.h"
#include "game/loading/CommonPreloadManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/tip/Alert.h"
#include "support/client/ServerWire.h"
#include "support/client/StandInView.h"

using namespace campwartest;
using C = CampWarController;
using Entry = CampWarRules::EntryDecision;

namespace {

constexpr int64_t kFieldScene = 1001;
constexpr int64_t kWarScene = 1002;

// The result window as the controller sees it: it keeps the list it is given.
class ResultStandIn : public StandInView, public CampWarResultShow {
public:
    GAME_VIEW(ResultStandIn, StandInView);
    using StandInView::StandInView;
    void active(const ViewArgs& args) override { StandInView::active(args); }
    bool deactive() override { return StandInView::deactive(); }
    // Copies the list, so a test can still read it after the packet that carried it is gone.
    void showResultList(const std::vector<CampWarScoreVo>& list) override { shown = list; }
    std::vector<CampWarScoreVo> shown;
};
class StatisticStandIn : public StandInView, public CampWarStatisticTabs {
public:
    GAME_VIEW(StatisticStandIn, StandInView);
    using StandInView::StandInView;
    void active(const ViewArgs& args) override { StandInView::active(args); }
    bool deactive() override { return StandInView::deactive(); }
    // Keeps the whole sequence instead of the last tab, so a test can see that one window instance
    // was switched twice and in which order.
    void setTab(int tab) override { tabs.push_back(tab); }
    std::vector<int> tabs;
};

// The scene HUD as the controller sees it: it records each call.
class HudStandIn : public StandInView, public CampWarSceneHud {
public:
    GAME_VIEW(HudStandIn, StandInView);
    using StandInView::StandInView;
    void active(const ViewArgs& args) override { StandInView::active(args); }
    bool deactive() override { return StandInView::deactive(); }
    void infoUpdate() override { calls.push_back("info"); }
    void updateTimeArea() override { calls.push_back("time"); }
    void updateTopCampScore() override { calls.push_back("score"); }
    void updateTowerHp(int64_t id, int64_t cur, int64_t max) override {
        calls.push_back("hp " + std::to_string(id) + " " + std::to_string(cur) + "/" + std::to_string(max));
    }
    // Flattens one notice into a line, with the players in the order given, each as
    // name/faction/avatar. Type 1, notice type 3 and number 5 with player c of faction 2 and
    // avatar 7 gives "kill 1 3 5 c/2/7".
    void showKillInfo(int type, int noticeType, int64_t num, const std::vector<CampWarKillPlayer>& players) override {
        std::string line = "kill " + std::to_string(type) + " " + std::to_string(noticeType) + " " + std::to_string(num);
        for (const CampWarKillPlayer& p : players) {
            line += " " + p.name + "/" + std::to_string(p.campId) + "/" + std::to_string(p.avatar);
        }
        calls.push_back(line);
    }
    std::vector<std::string> calls;
};

// Gives the client an effect table of its own with ten ids, each with a separate resource and a
// small effect file. The resource number follows the position in the list, not the id: 10021 comes
// first and gets test/war1, 5157 comes ninth and gets test/war9. The test of leaving the war scene
// counts on these ten entries.
FixtureOptions warRes() {
    std::string effects = "return {\n";
    FixtureOptions o;
    int n = 0;
    for (int64_t id : {10021, 10022, 10023, 10024, 10025, 10026, 10027, 10028, 5157, 5158}) {
        // The counter is raised here and used again for the file name in the next statement, so
        // the two must keep this order or the table would name a file that doesn't exist.
        effects += "    [" + std::to_string(id) + "] = { resource = \"test/war" + std::to_string(++n) + "\" },\n";
        o.files.push_back({"effect/bin/test/war" + std::to_string(n) + ".effect", R"({"duration": 1})"});
    }
    o.files.push_back({"config/effect.tbl", effects + "}"});
    return o;
}

// The wire and the scene are both built on the client, so it has to stay the first member.
struct CampWarFlow : ::testing::Test {
    ClientFixture t{warRes(), Start::NoWindows};
    ServerWire wire{t};
    WarScene w{t};

    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // an unconnected wire.
        ASSERT_TRUE(wire.connect());
        t.uiList().replace<ResultStandIn>(std::string(C::kResultView), UIRow::of("", 0, std::nullopt));
        t.uiList().replace<StatisticStandIn>(std::string(C::kStatisticView), UIRow::of("", 0, std::nullopt));
        t.standInView(std::string(C::kTransitionView));
        t.uiList().replace<HudStandIn>(std::string(C::kSceneView), UIRow::of("", 0, std::nullopt));
        enter(SceneConst::SceneType::Normal, kFieldScene);
    }
    CampWarManager& war() { return w.war(); }
    // The event carries no data, so the scene record must be stored before it is dispatched;
    // otherwise listeners would look up the scene being left. The client then runs for 0.1 s.
    void enter(SceneConst::SceneType type, int64_t tid) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.1);
    }
    void enterWar() { enter(SceneConst::SceneType::CampWar, kWarScene); }
    void enterField() { enter(SceneConst::SceneType::Normal, kFieldScene); }
    // The war packets the client sent, by id, from the n-th frame on.
    std::vector<uint32_t> sentIds(size_t from = 0) { return wire.sentIdsIn(35500, 35600, from); }
    // A mark to take before an action and hand to sentIds afterwards, so that packets sent earlier
    // in the test don't count.
    size_t framesSoFar() { return wire.framesSoFar(); }
    template <class Msg>
    static uint32_t idOf() {
        return packetIdOf(Msg::descriptor());
    }
    // The defaults describe a war whose opening time lies in the past and which the role has not
    // joined. A test that needs participation passes 1 as the last argument.
    void info(int state, int64_t firstOpen = 0, int join = 0) {
        P::SC_CAMP_WAR_INFO m;
        m.set_state(state);
        m.set_join_state(join);
        m.set_first_open_time(firstOpen);
        wire.receive(m);
    }
    Livething& tower() { return w.monster(9100, 2002, LivethingConst::MonsterType::Speical_Tower, {30, 0, 30}); }
};

} // namespace

TEST_F(CampWarFlow, TheFirstSceneEntryAsksForTheWarOnce) {
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_INFO>(), 1u) << "the field scene of the set-up";
    enterWar();
    enterField();
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_INFO>(), 1u);
    // Each reset is followed by two field entries: the first asks again, the second must not. With
    // the request from the set-up that makes 1 + 1 + 1 = 3.
    for (const EventName<>* reset : {&Event::GAME_RESTARTED, &Event::RECONNECTED}) {
        t.bus().dispatchEvent(*reset);
        enterField();
        enterField();
    }
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_INFO>(), 3u) << "once after each restart";
    // An explicit request is not held back by the once-only rule of the scene entry, so the count
    // goes up although the war was already asked for.
    t.bus().dispatchEvent(Event::REQ_CAMP_WAR_INFO);
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_INFO>(), 4u);
}

TEST(CampWarEntryRule, ChecksRunInOrder) {
    using Fill = Entry::Fill;
    struct Case {
        const char* name;
        int64_t remaining;
        std::optional<int64_t> openLevel;
        int state;
        Entry want;
    };
    // The arguments are the seconds left, the opening level, the role's level of 50 and the stage.
    // Time left refuses the entry even in Ready, with 60 as the last value that reads as "soon"
    // and 61 the first that is spelled out as a duration. Level 60 against the role's 50 is
    // refused, while a missing opening level sets no limit. A stage outside the known ones gets
    // the same answer as End.
    const Case cases[] = {
        {"45 s before the opening", 45, 10, S::Ready, {20092, Fill::Soon}},
        {"60 s before", 60, std::nullopt, S::Ready, {20092, Fill::Soon}},
        {"61 s before", 61, 10, S::Ready, {20092, Fill::Duration}},
        {"too low a level", 0, 60, S::Ready, {20093, Fill::None}},
        {"opened before, Ready", -100, 10, S::Ready, {}},
        {"Step_1", 0, std::nullopt, S::Step_1, {}},
        {"End", 0, 10, S::End, {20006, Fill::None}},
        {"Step_2", 0, 10, S::Step_2, {20007, Fill::None}},
        {"an unknown stage", 0, 10, 5, {20006, Fill::None}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampWarRules::decideEntry(c.remaining, c.openLevel, 50, c.state), c.want) << c.name;
    }
    using D = CampWarRules::LeaveDecision;
    // Without the first condition nothing happens even while the war runs. With it, the running
    // stages and Ready ask for confirmation, and only End or an unknown stage sends at once.
    EXPECT_EQ(CampWarRules::decideLeave(false, S::Step_1), D::Nothing);
    EXPECT_EQ(CampWarRules::decideLeave(true, S::Step_1), D::Confirm);
    EXPECT_EQ(CampWarRules::decideLeave(true, S::Ready), D::Confirm);
    EXPECT_EQ(CampWarRules::decideLeave(true, S::Step_2), D::Confirm);
    EXPECT_EQ(CampWarRules::decideLeave(true, S::End), D::Send);
    EXPECT_EQ(CampWarRules::decideLeave(true, 6), D::Send) << "an unknown stage is the end";
}

TEST_F(CampWarFlow, AnEntryRequestToastsOrAsks) {
    const int64_t now = t.module<GameManager>().getClientTime();
    struct Case {
        int64_t firstOpen;
        int state;
        std::optional<std::string> toast;
    };
    // An opening time of 0 is long past, so in the last four rows the stage alone decides.
    const Case cases[] = {
        {now + 45, S::Ready, LanguageUtil::getLanguage(20092, LanguageUtil::getLanguage(70134))},
        {now + 61, S::Ready, LanguageUtil::getLanguage(20092, TimeUtil::secondChineseTime1(61))},
        {0, S::End, LanguageUtil::getLanguage(20006)},
        {0, S::Step_2, LanguageUtil::getLanguage(20007)},
        {0, S::Ready, std::nullopt},
        {0, S::Step_1, std::nullopt},
    };
    for (const Case& c : cases) {
        info(c.state, c.firstOpen);
        // Both marks are taken anew in each round, so toasts and packets of earlier rows don't
        // count for this one.
        const size_t toasts = t.toasts().size();
        const size_t from = framesSoFar();
        t.bus().dispatchEvent(Event::CAMP_WAR_REQ_ENTER);
        t.advance(1.0);
        // The two outcomes exclude each other: a refusal gives exactly one toast and no war
        // packet, an accepted request gives no toast and exactly one enter packet.
        if (c.toast) {
            ASSERT_EQ(t.toasts().size(), toasts + 1) << c.state;
            EXPECT_EQ(t.toasts().back(), *c.toast);
            EXPECT_TRUE(sentIds(from).empty());
        } else {
            EXPECT_EQ(t.toasts().size(), toasts);
            EXPECT_EQ(sentIds(from), std::vector<uint32_t>{idOf<P::CS_CAMP_WAR_ENTER>()});
        }
    }
}

TEST_F(CampWarFlow, LeavingTheWarSceneAsksFirstWhileItRuns) {
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_LEAVE>(), 0u) << "not in the war scene";
    EXPECT_FALSE(t.module<Alert>().isShown());

    enterWar();
    info(S::Step_1);
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    ASSERT_TRUE(t.module<Alert>().isShown());
    EXPECT_EQ(t.module<Alert>().shown()->content, LanguageUtil::getLanguage(20008));
    // Yes is the button that stays in the war. Only the second dialog, answered with No, raises
    // the number of leave packets from 0 to 1.
    t.module<Alert>().pressYes();
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_LEAVE>(), 0u) << "the keep button only closes";
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    t.module<Alert>().pressNo();
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_LEAVE>(), 1u);

    info(S::End);
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_FALSE(t.module<Alert>().isShown());
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_LEAVE>(), 2u) << "at the end it goes at once";
}

TEST_F(CampWarFlow, TheStatisticsWindowAsksForAwardsAndStatistics) {
    // Joined, but the war is still running. The award tab needs both a joined war and the End
    // stage, so the request below is refused with a toast, without a packet and without a window.
    info(S::Step_1, 0, 1);
    size_t from = framesSoFar();
    t.bus().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW, std::optional<int>());
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(20045)) << "no tab means the award tab";
    EXPECT_TRUE(sentIds(from).empty());
    EXPECT_FALSE(t.ui().isOpened(C::kStatisticView));

    // Set to true beforehand so that the false found below can only come from the opening, which
    // drops the old award data before it asks for new.
    war().setAwardInfoLoaded(true);
    t.bus().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW, std::optional<int>(CampWarConst::StatisticViewTab::Statistic));
    // The earlier mark still serves here because the refused request sent nothing. The order
    // counts too: awards are asked for before statistics.
    EXPECT_EQ(sentIds(from), (std::vector<uint32_t>{idOf<P::CS_CAMP_WAR_AWARD_INFO>(), idOf<P::CS_CAMP_WAR_STATISTICS>()}));
    EXPECT_FALSE(war().getAwardInfoLoaded());
    auto* view = dynamic_cast<StatisticStandIn*>(t.ui().getOpenedUI(C::kStatisticView));
    ASSERT_NE(view, nullptr);
    // With the stage at End and the role still joined, the award tab is now allowed, so the same
    // request without a tab goes through.
    info(S::End, 0, 1);
    t.bus().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW, std::optional<int>());
    EXPECT_EQ(view, t.ui().getOpenedUI(C::kStatisticView)) << "the open window is reused";
    EXPECT_EQ(view->tabs, (std::vector<int>{CampWarConst::StatisticViewTab::Statistic, CampWarConst::StatisticViewTab::Award}));
}

TEST_F(CampWarFlow, WarInformationDropsTheChestsOnlyAfterTheSecondStage) {
    struct Case {
        int before, after;
        bool hasDown;
    };
    const Case cases[] = {{S::Step_2, S::End, false}, {S::End, S::End, true}, {S::Step_1, S::End, true}, {S::Step_2, S::Step_2, true}};
    for (const Case& c : cases) {
        war().setState(c.before);
        // The flag starts as the opposite of the expected value, so each row proves that the
        // packet itself wrote it. Going from Step_2 to End turns true into false; the other three
        // rows turn false into true, even End to End.
        war().setPlayAwardBoxHasDown(!c.hasDown);
        info(c.after, 777, 1);
        EXPECT_EQ(war().getPlayAwardBoxHasDown(), c.hasDown) << c.before << "->" << c.after;
    }
    EXPECT_EQ(war().getFirstOpenTime(), 777);
    EXPECT_TRUE(war().getHasJoin());
}

TEST_F(CampWarFlow, TheResultIsShownByRank) {
    // The entries are sent in the order of ranks 3, 1, 2 and must reach the window as 1, 2, 3,
    // which puts the factions in the order 1, 3, 2.
    P::SC_CAMP_WAR_RESULT m;
    *m.add_score_list() = score(2, 10, 3);
    *m.add_score_list() = score(1, 90, 1);
    *m.add_score_list() = score(3, 50, 2);
    wire.receive(m);
    auto* view = dynamic_cast<ResultStandIn*>(t.ui().getOpenedUI(C::kResultView));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->shown.size(), 3u);
    EXPECT_EQ(view->shown[0].campID, 1);
    EXPECT_EQ(view->shown[1].campID, 3);
    EXPECT_EQ(view->shown[2].campID, 2);
    // The list goes from the packet straight to the window, so the score list of the model stays
    // as it was, here empty.
    EXPECT_TRUE(war().getScoreList().empty()) << "the result is not stored";
}

TEST_F(CampWarFlow, TheDamagePollFollowsTheTarget) {
    enterWar();
    // The trace panel's expansion restarts the poll on its own (TEAM_PANEL_CHANGE); this test
    // follows the selection alone.
    t.ui().close(C::kTraceView);
    Livething& t1 = tower();
    auto* other = &w.monster(9200, 5, LivethingConst::MonsterType::Normal, {5, 0, 5});
    // The tower's own head asks for its damage too; only the poll's requests count here.
    auto polls = [&] { return wire.sent<P::CS_CAMP_WAR_SPECIAL_TOWER_HURT>() + wire.sent<P::CS_CAMP_WAR_NORMAL_TOWER_HURT>(); };
    // No time passes between the selection and the first check, so the first request has to be
    // sent within this call and not by a timer.
    w.scene().setSelectTarget(&t1);
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_SPECIAL_TOWER_HURT>(), 1u) << "at once";
    EXPECT_EQ(war().getTargetMonsterID(), t1.getID());
    // Slightly more than a second, so that the first tick surely falls inside. The next advance
    // ends at 2.05 s, just after the second tick, which gives three requests in all.
    t.advance(1.05);
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_SPECIAL_TOWER_HURT>(), 2u) << "and every second";
    t.advance(1.0);
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_SPECIAL_TOWER_HURT>(), 3u);
    w.scene().setSelectTarget(other);
    EXPECT_FALSE(t.module<C>().isPolling());
    // Counted after the switch to the other monster. A poll that kept running would add requests
    // during the two seconds below.
    const size_t before = polls();
    t.advance(2.0);
    EXPECT_EQ(polls(), before);

    // The tower-destroyed notice stops it too.
    w.scene().setSelectTarget(&t1);
    // Besides ending the poll, this notice clears the selection in the scene and stores the
    // destroying faction in the model. The poll is started again first, as there would be nothing
    // to stop otherwise.
    P::SC_CAMP_WAR_DESTORY_TOWER d;
    d.set_camp_id(2);
    d.set_sec(5);
    wire.receive(d);
    EXPECT_FALSE(t.module<C>().isPolling());
    EXPECT_EQ(w.scene().getSelectTarget(), nullptr);
    EXPECT_EQ(war().getDestoryTowerData().campId, 2);
}

TEST_F(CampWarFlow, ExpandingTheTracePollsTheNearestGateOrStops) {
    enterWar();
    MainUIManager& hud = t.module<MainUIManager>();
    // The event says nothing about the panel's state, so the flag has to be set before it is
    // dispatched.
    hud.setRightTraceIsExtend(true);
    size_t from = framesSoFar();
    t.bus().dispatchEvent(Event::TEAM_PANEL_CHANGE);
    EXPECT_FALSE(t.module<C>().isPolling()) << "nothing in reach: the poll stops after its first step";
    EXPECT_TRUE(sentIds(from).empty());

    // A door in reach gives the poll something to ask about. Its damage is asked for with the
    // normal tower request, which carries the id of the scene object, not that of an element row.
    Livething& gate = w.monster(9300, 2003, LivethingConst::MonsterType::Door, {20, 0, 0});
    t.bus().dispatchEvent(Event::TEAM_PANEL_CHANGE);
    EXPECT_TRUE(t.module<C>().isPolling());
    const auto asked = wire.sentOf<P::CS_CAMP_WAR_NORMAL_TOWER_HURT>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id(), gate.getID());
    // Only the expansion starts a search for a gate. The event for the collapsed panel leaves a
    // running poll alone.
    hud.setRightTraceIsExtend(false);
    t.bus().dispatchEvent(Event::TEAM_PANEL_CHANGE);
    EXPECT_TRUE(t.module<C>().isPolling()) << "collapsing does not stop it";
}

TEST_F(CampWarFlow, LeavingTheWarSceneUndoesItsSetUp) {
    enterWar();
    CommonPreloadManager& preload = t.module<CommonPreloadManager>();
    EXPECT_TRUE(t.module<MainUIManager>().getRightTopMenuIsSimpleMode());
    // The ten effects match the ten ids that warRes puts into the effect table.
    EXPECT_EQ(preload.normalPreloadEffect().size(), 10u);
    Livething& t1 = tower();
    w.scene().setSelectTarget(&t1);
    ASSERT_TRUE(t.module<C>().isPolling());
    // A result without entries still opens the result window, which is all that is needed here.
    P::SC_CAMP_WAR_RESULT m;
    wire.receive(m);
    // Opened directly, past the controller's check of stage and participation, so that leaving the
    // scene finds this window open as well.
    t.ui().open(C::kStatisticView);
    ASSERT_TRUE(t.ui().isOpened(C::kResultView));

    // A single entry into another scene has to undo everything set up above: the poll, the simple
    // menu mode, both windows and the preloaded effects.
    enterField();
    EXPECT_FALSE(t.module<C>().getIsEnter());
    EXPECT_FALSE(t.module<C>().isPolling());
    EXPECT_FALSE(t.module<MainUIManager>().getRightTopMenuIsSimpleMode());
    EXPECT_FALSE(t.ui().isOpened(C::kResultView));
    EXPECT_FALSE(t.ui().isOpened(C::kStatisticView));
    EXPECT_TRUE(preload.normalPreloadEffect().empty());
    // Taken after leaving the scene. Selecting the tower would send a request at once and another
    // after a second if the controller still listened.
    const size_t before = wire.sent<P::CS_CAMP_WAR_SPECIAL_TOWER_HURT>();
    w.scene().setSelectTarget(&t1);
    t.advance(1.0);
    EXPECT_EQ(wire.sent<P::CS_CAMP_WAR_SPECIAL_TOWER_HURT>(), before) << "the target is not heard outside the war scene";
}

TEST_F(CampWarFlow, RequestsAndAnswersPassThrough) {
    t.bus().dispatchEvent(Event::REQ_CAMP_WAR_GET_AWARD, 3);
    t.bus().dispatchEvent(Event::GET_CAMP_WAR_ELEMENT_HP, int64_t(24));
    t.bus().dispatchEvent(Event::GET_CAMP_WAR_TOWER_HURT, int64_t(9100));
    // at(0) throws when nothing was sent, so a missing packet fails the test instead of being read
    // out of range.
    EXPECT_EQ(wire.sentOf<P::CS_CAMP_WAR_AWARD_GET>().at(0).index(), 3);
    EXPECT_EQ(wire.sentOf<P::CS_CAMP_WAR_ELEMENT_HP>().at(0).id(), 24);
    EXPECT_EQ(wire.sentOf<P::CS_CAMP_WAR_TOWER_DAMAGE>().at(0).id(), 9100);

    // The recorder must exist before the packet arrives. It writes an event as its name followed
    // by its arguments, here the monster, the number of players and the damage.
    BusRecorder bus(t.bus(), Event::CAMP_WAR_TOWER_HURT_BACK);
    P::SC_CAMP_WAR_TOWER_DAMAGE dmg;
    dmg.set_mon_id(9100);
    dmg.set_player_num(4);
    dmg.set_damage(1200);
    wire.receive(dmg);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CAMP_WAR_TOWER_HURT_BACK 9100 4 1200"});

    P::SC_CAMP_WAR_AWARD_GET got;
    got.mutable_award_state()->set_index(2);
    got.mutable_award_state()->set_state(2);
    wire.receive(got);
    EXPECT_EQ(war().getAwardState(2), 2);
    P::SC_CAMP_WAR_UPDATE_ARMOR_STATE armor;
    armor.set_armor_state(1);
    wire.receive(armor);
    EXPECT_TRUE(war().getArmorState());
    P::SC_CAMP_WAR_SYNC_INFO sync;
    sync.set_state(S::Step_1);
    sync.set_tower_camp(3);
    *sync.add_door_list() = door(1, 0);
    wire.receive(sync);
    EXPECT_EQ(war().getDefenseCamp(), 3);
    EXPECT_EQ(war().getState(), S::Step_1);
    // A partial update touches only elements that are already tracked, so it relies on the sync
    // above having reported gate 1. The value 0 there meant standing, and 1 now means broken.
    P::SC_CAMP_WAR_UPDATE_DOOR upd;
    *upd.add_door_list() = door(1, 1);
    wire.receive(upd);
    EXPECT_FALSE(war().getDoorVo(1)->isAlive);
}

TEST_F(CampWarFlow, TheSceneHudIsCalledOnlyWhileOpen) {
    // Sends five packets, one for each call the scene HUD can get. The same round runs once with
    // the window closed and once with it open.
    auto packets = [&] {
        wire.receive(P::SC_CAMP_WAR_SYNC_INFO());
        P::SC_CAMP_WAR_SECOND_START second;
        second.set_sec(10);
        wire.receive(second);
        wire.receive(P::SC_CAMP_WAR_UPDATE_SCORE());
        P::SC_CAMP_WAR_ELEMENT_HP hp;
        hp.set_id(24);
        hp.set_cur_hp(40);
        hp.set_hp_max(100);
        wire.receive(hp);
        P::SC_CAMP_WAR_KILL_NOTICE kill;
        kill.set_type(1);
        kill.set_notice_type(3);
        kill.set_num(5);
        // The first name contains angle brackets and has to reach the HUD exactly as it was sent.
        for (auto [name, camp] : {std::pair{"a<b>", 1}, std::pair{"c", 2}}) {
            P::pt_camp_war_kill_player* p = kill.add_player_list();
            p->set_name(name);
            p->set_camp_id(camp);
            p->set_avatar(7);
        }
        wire.receive(kill);
    };
    // With no window open this round must pass without a HUD call and still update the model.
    packets();
    EXPECT_NE(war().getChangeTime(), 0) << "the model is fed with the window closed";
    auto* hud = dynamic_cast<HudStandIn*>(t.ui().open(C::kSceneView));
    ASSERT_NE(hud, nullptr);
    packets();
    // Exactly five calls: those of the second round, in packet order. Nothing from the first round
    // is replayed when the window opens.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"info", "time", "score", "hp 24 40/100", "kill 1 3 5 a<b>/1/7 c/2/7"}));
}
