/*
 * Plays the territory dungeon from the entry request to the return to the map, on a client whose
 * server is a scripted wire. Tests put state into the managers, feed messages through the wire or
 * events through the bus, move the clock by hand, then read back alerts, sent messages, open
 * windows and widget texts. Order matters: the scene is set and the dungeon record received before
 * the events of a dungeon are tried. The fixtures build on one another: the dungeon fixture
 * supplies the helpers, the trace fixture adds an award table and a monster, and the last one
 * drives the window for newly taken stations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "DupProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/common/Lifetime.h"
#include "core/ui/UI.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/CampLandDupController.h"
#include "game/campLand/model/CampLandDupManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/CampLandFinishView.h"
#include "game/campLand/view/dup/CampLandAtkDupCompleteView.h"
#include "game/campLand/view/dup/CampLandDupTraceView.h"
#include "game/campLand/view/dup/CampLandLvUpDupCompleteView.h"
#include "game/common/CommonEvents.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/DupStartCountdown.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/Alert.h"
#include "game/tip/TipsConst.h"
#include "support/TeamBusText.h"
#include "support/client/ScreenPlace.h"

// Prints the same text for any AutoFightVo, so a recorded line can tell that one was passed but
// not what it held.
inline std::string busText(const BusRecorder&, const AutoFightVo&) { return "{vo}"; }
// The flags are printed when set and left out otherwise. Station 14001 with isTarget true and
// openPage false gives "{14001 target}", so the absence of " page" in an expected line is itself a
// check.
inline std::string busText(const BusRecorder&, const CampLandManager::AdjustStation& a) {
    return "{" + std::to_string(a.stationId) + (a.isTarget ? " target" : "") + (a.openPage ? " page" : "") + "}";
}

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
using CampLandDupControllerC = CampLandDupController;
using CampLandDupE = CampLandDupManager::LocalEvent;
using Scene = SceneConst::SceneType;
namespace F = ModuleOpenConst::FunctionId;

// Own faction 1: station 14001 lists the attack dungeon 104001; 24001 (faction 2) lists 204001.
constexpr int64_t kStation = 14001;
constexpr int64_t kAtkDup = 104001;
constexpr int64_t kAtkScene = 25001;
constexpr int64_t kOtherCampDup = 204001;
constexpr int64_t kOtherCampScene = 25008;
constexpr int64_t kLvUpDup = 105001;
constexpr int64_t kLvUpScene = 25101;
// The trace fixture registers base data for this monster. The record test uses the id without it,
// because there the goal is read from the stored message and no name is needed.
constexpr int64_t kMonster = 30001;

// The ear of the territory map's opening: its parameters' isDup.
struct LandOpenEar : Lifetime {
    // One entry for each opening heard, so the size counts the openings and the values tell their
    // kind.
    std::vector<bool> isDup;
    void on(const DynValue& params) {
        // The table test comes first and guards the dereference. Parameters that are no table are
        // stored as false instead of being skipped, which keeps the size equal to the number of
        // openings.
        isDup.push_back(params.isTable() && params.tableValue()->get("isDup") == DynValue(true));
    }
};

// Starts a player of faction 1 with the territory functions open and stamina to spare, so a test
// changes just the state it is about. Entering and leaving are imitated from both sides, the
// client's current scene and the message or events that go with it.
struct CampLandDup : CampWire {
    CampLandDup() = default;
    // Lets a derived fixture hand its own options, such as a replaced table file, down to the wire
    // fixture.
    explicit CampLandDup(FixtureOptions options) : CampWire(std::move(options)) {}
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        for (int64_t f : {F::ForceLand, F::Forces}) {
            t.module<ModuleOpenManager>().setModuleOpen(f, true);
        }
        // Rank 0 costs one stamina an entry.
        land().setPhysical(10);
        wire.settle();
    }
    CampLandDupManager& dup() { return t.module<CampLandDupManager>(); }
    CampLandManager& land() { return t.module<CampLandManager>(); }
    CampLandDupControllerC& controller() { return t.module<CampLandDupControllerC>(); }
    // Changes the current scene and nothing else. The events of a scene change are not part of it,
    // so leave() dispatches them around this call.
    void inScene(int64_t tid, Scene type) { t.module<SceneManager>().setCurSceneBaseVo({tid, type, false}); }
    // The server's dungeon record, as on a granted entry.
    void enter(int64_t dupId, int64_t sceneTid, DupConst::DupType type) {
        // The scene is switched before the record arrives, so the handling of SC_DUP_INFO already
        // finds the dungeon scene in place. Any type other than CampLandDup gets the level-up
        // scene.
        inScene(sceneTid, type == DupConst::DupType::CampLandDup ? Scene::CampLandAtkDup : Scene::CampLandLvUpDup);
        DupProtocol::SC_DUP_INFO m;
        m.set_dupid(dupId);
        m.set_duptype(int(type));
        wire.receive(m);
    }
    void enterAtk() { enter(kAtkDup, kAtkScene, DupConst::DupType::CampLandDup); }
    // Left while the dungeon is current, then arrived in the next scene.
    void leave(int64_t nextTid, Scene nextType, DupConst::DupType left = DupConst::DupType::CampLandDup) {
        const std::optional<int> type = int(left);
        // The old scene is still set for the first event and the next one is in place for the
        // second. The map test relies on this: with the same dungeon type, arriving in another
        // dungeon opens nothing, while arriving in the open world opens the map.
        t.bus().dispatchEvent(Event::DUP_SCENE_EXIT, type);
        inScene(nextTid, nextType);
        t.bus().dispatchEvent(Event::DUP_SCENE_EXIT_OPEN_VIEW, type);
    }
    // Leaving isAtk out is a case of its own and differs from false: the team offer creates a team
    // with 2 as its first argument when it is absent and 3 when it is false.
    void request(int64_t station = kStation, std::optional<bool> isAtk = std::nullopt) {
        dup().dispatchEvent(CampLandDupE::CS_STATION_DUP, station, isAtk);
    }
    // The list covers the whole test and is not cleared by reading. After a second entry to the
    // same station the result is therefore {14001, 14001}, not one new id.
    std::vector<int64_t> atkSent() {
        wire.settle();
        std::vector<int64_t> ids;
        for (const auto& m : wire.sentOf<L::CS_CAMP_LAND_ATK>()) {
            ids.push_back(m.station_id());
        }
        return ids;
    }
    // Counts the exit requests of the whole test, so a test that leaves two dungeons expects 2 at
    // its end.
    size_t exitsSent() {
        wire.settle();
        return wire.sent<DupProtocol::CS_DUP_EXIT>();
    }
    // A player with a team, and whether the player leads it and it is full.
    void team(bool has, bool captain = false, bool full = false) {
        t.module<RoleManager>().getRoleBaseVo().setTeamId(has ? 9 : 0);
        t.module<TeamManager>().setSelfIsCaptain(captain);
        t.module<TeamManager>().setTeamIsFull(full);
    }
    // Progress is given in hundredths of a percent: mainProgress 3000 is 30% for the whole
    // station, and progress 1500 is the 15% that a win adds to it.
    void atkTrace(int64_t mainProgress, int64_t progress = 1500, std::vector<L::pt_dup_mon_goal> goals = {}) {
        L::SC_DUP_TERRITORY_ATK_TRACE m;
        m.set_dup_time(kNow + 600);
        for (const auto& g : goals) {
            *m.add_mon_list() = g;
        }
        m.set_progress(progress);
        m.set_main_progress(mainProgress);
        m.set_award_id(400101);
        wire.receive(m);
    }
    // Serves the attack and the level-up report, which share these fields. Type 1 is a win and 0 a
    // failure. The awards are one item with rising counts, so a window's number of cells shows
    // which of two reports it was filled from.
    template <class Report>
    void report(int type, int awards = 1, int64_t progress = 1500) {
        Report m;
        m.set_type(type);
        for (int i = 0; i < awards; ++i) {
            auto* item = m.add_award_list();
            item->set_tid(10013);
            item->set_count(i + 1);
        }
        m.set_progress(progress);
        wire.receive(m);
    }
    void atkReport(int type, int awards = 1, int64_t progress = 1500) {
        report<L::SC_DUP_TERRITORY_ATK_REPORT>(type, awards, progress);
    }
    // Counts in the log, so a window that has been closed since still counts. Tests use this to
    // tell a second opening from the first one still showing, which isOpened could not do.
    size_t opened(const std::string& view) {
        size_t n = 0;
        for (const auto& line : t.log().lines) {
            n += line.text == "open UI : " + view ? 1 : 0;
        }
        return n;
    }
    // Gives null when the window is not open and also when it is of another class, so callers
    // assert the pointer before they use it.
    template <class V>
    V* view(std::string_view name) {
        return dynamic_cast<V*>(t.ui().getOpenedUI(name));
    }
};

L::pt_dup_mon_goal goal(int64_t tid, int64_t count, int64_t total) {
    L::pt_dup_mon_goal g;
    g.set_tid(tid);
    g.set_count(count);
    g.set_total(total);
    return g;
}

// ---- The entry request -------------------------------------------------------------------

TEST(CampLandDupEntry, TheRulesInTheirOrder) {
    using En = CampLandDupControllerC::Entry;
    struct Case {
        const char* name;
        CampLandDupControllerC::EntryState state;
        En expected;
    };
    // A state that passes each rule, with stamina exactly at the cost. Cases start from it and
    // change what their name says, so the result can be put down to that change.
    const CampLandDupControllerC::EntryState ready{.cost = 3, .stamina = 3, .preState = true, .hasTeam = true, .captain = true,
                              .teamFull = true};
    // Works on a copy, so no case sees the changes of another.
    auto with = [&](auto change) {
        CampLandDupControllerC::EntryState s = ready;
        change(s);
        return s;
    };
    // Two cases break two rules at once and so fix the order. Stamina 0 with unknown prerequisites
    // gives NoStamina, so stamina is tested first. Unmet prerequisites without a team give
    // AskServer, so the team rules are reached only when the prerequisites are known to be met.
    const Case cases[] = {
        {"stamina equal to the cost passes", ready, En::Send},
        {"one less fails", with([](auto& s) { s.stamina = 2; }), En::NoStamina},
        {"no rank record: no stamina test", with([](auto& s) { s.cost.reset(), s.stamina = 0; }), En::Send},
        {"too little stamina before unknown prerequisites", with([](auto& s) { s.stamina = 0, s.preState.reset(); }),
         En::NoStamina},
        {"prerequisites unknown", with([](auto& s) { s.preState.reset(); }), En::AskServer},
        {"prerequisites unmet, no team", with([](auto& s) { s.preState = false, s.hasTeam = false; }), En::AskServer},
        {"captain of a team with room", with([](auto& s) { s.teamFull = false; }), En::ConfirmSend},
        {"a member of a full team", with([](auto& s) { s.captain = false; }), En::OfferTeamView},
        {"no team", with([](auto& s) { s.hasTeam = false, s.captain = false; }), En::OfferCreateTeam},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampLandDupControllerC::decideEntry(c.state), c.expected) << c.name;
    }
}

TEST_F(CampLandDup, TooLittleStaminaToastsAndSendsNothing) {
    t.module<CampHallManager>().setStep(1);
    // Pins the cost read from the table, because the amounts used below, 0 and 1, lie on either
    // side of the limit only while an entry costs 1.
    ASSERT_EQ(t.module<CampHallManager>().getStepCfgInfo(1)->getCastPhysical(), 1);
    land().setPreState(kStation, true);
    // Captain of a full team with the prerequisites met, so no other rule can hold the request
    // back and stamina alone decides.
    team(true, true, true);
    land().setPhysical(0);
    request();
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(40016)}));
    EXPECT_TRUE(atkSent().empty());
    land().setPhysical(1);
    request();
    EXPECT_EQ(atkSent(), (std::vector<int64_t>{kStation})) << "the cost itself is enough";
}

TEST_F(CampLandDup, UnknownPrerequisitesAskTheServerAndRememberNothing) {
    // setPreState is not called, which leaves the prerequisites unknown. The missing team would
    // normally raise an offer, so an empty alert list proves that the team rules were passed over.
    team(false);
    request();
    EXPECT_EQ(atkSent(), (std::vector<int64_t>{kStation}));
    EXPECT_TRUE(t.alerts().empty()) << "no team rule";
    EXPECT_EQ(controller().getCusStationId(), std::nullopt);
}

TEST_F(CampLandDup, ACaptainSendsAtOnceOrAfterConfirmingARoomyTeam) {
    land().setPreState(kStation, true);
    team(true, true, true);
    request();
    EXPECT_EQ(atkSent(), (std::vector<int64_t>{kStation}));
    EXPECT_TRUE(t.alerts().empty());
    EXPECT_EQ(controller().getCusStationId(), kStation);

    // Room in the team is the one thing that differs from the first request. The question comes
    // before the message, so the count stays at 1 until the yes.
    team(true, true, false);
    request();
    ASSERT_EQ(t.alerts(), (std::vector<std::string>{lang(70060)}));
    EXPECT_EQ(atkSent().size(), 1u) << "not before the yes";
    t.module<Alert>().pressYes();
    EXPECT_EQ(atkSent(), (std::vector<int64_t>{kStation, kStation}));
}

TEST_F(CampLandDup, AMemberIsOfferedTheTeamWindowAndNothingIsSent) {
    BusRecorder rec(t.bus(), Event::OPEN_TEAM_VIEW);
    land().setPreState(kStation, true);
    team(true, false, true);
    request();
    ASSERT_EQ(t.alerts(), (std::vector<std::string>{lang(40098)}));
    ASSERT_NE(t.module<Alert>().shown(), nullptr);
    EXPECT_EQ(t.module<Alert>().shown()->yesLabel, lang(11447));
    // The yes of this alert leads to the team window and not to the dungeon; the request itself is
    // dropped.
    t.module<Alert>().pressYes();
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"OPEN_TEAM_VIEW"}));
    EXPECT_TRUE(atkSent().empty());
}

TEST_F(CampLandDup, WithoutATeamDecliningLeavesNothingBehind) {
    BusRecorder rec(t.bus(), Event::TEAM_CREATE, Event::OPEN_TEAM_VIEW);
    land().setPreState(kStation, true);
    team(false);
    // Counted before the request, so that a listener added for the offer and kept after the no
    // would make the later count differ.
    const LiveCounts before = t.liveCounts();
    request();
    ASSERT_EQ(t.alerts(), (std::vector<std::string>{lang(40017)}));
    EXPECT_EQ(t.module<Alert>().shown()->yesLabel, lang(70058));
    t.module<Alert>().pressNo();
    t.advance(0.1);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(atkSent().empty());
    EXPECT_FALSE(controller().isTeamInfoListening());
    EXPECT_EQ(t.liveCounts().listeners, before.listeners);
    // A team that turns up later, by some other way, must not open the window on behalf of an
    // offer that was declined.
    t.module<TeamManager>().dispatchEvent(TeamManager::LocalEvent::TEAM_INFO_CHANGE);
    EXPECT_TRUE(rec.lines.empty());
}

TEST_F(CampLandDup, ANewTeamOpensItsWindowWhoseCloseArmsTheStationPage) {
    BusRecorder rec(t.bus(), Event::TEAM_CREATE, Event::OPEN_TEAM_VIEW);
    struct Case {
        std::optional<bool> isAtk;
        const char* created;
    };
    for (const Case& c : {Case{std::nullopt, "TEAM_CREATE 2 0 0 {station=14001}"},
                          Case{false, "TEAM_CREATE 3 0 0 {station=14001}"}}) {
        // The first round ends with the station page armed and a team in place, so each round
        // clears the recorder, the flag and the team before it asks again.
        rec.clear();
        land().setPreState(kStation, true);
        land().setAutoOpenStationView(false);
        land().setSelectStationId(kStation);
        team(false);
        request(kStation, c.isAtk);
        t.module<Alert>().pressYes();
        EXPECT_EQ(rec.lines, (std::vector<std::string>{c.created}));
        EXPECT_TRUE(atkSent().empty()) << "the new team asks again from the station page";

        // Now the team exists. The first change opens the team window and ends the wait; the
        // second is sent to show that a later change of the same team does not open the window
        // again.
        team(true, true, false);
        t.module<TeamManager>().dispatchEvent(TeamManager::LocalEvent::TEAM_INFO_CHANGE);
        t.module<TeamManager>().dispatchEvent(TeamManager::LocalEvent::TEAM_INFO_CHANGE);
        EXPECT_EQ(rec.lines, (std::vector<std::string>{c.created, "OPEN_TEAM_VIEW"})) << "heard once";
        EXPECT_FALSE(land().getAutoOpenStationView());
        // Closing the team window is what arms the station page. The flag is checked as false just
        // before, so opening the window alone is not enough.
        t.bus().dispatchEvent(Event::TEAM_VIEW_CLOSE);
        EXPECT_TRUE(land().getAutoOpenStationView());
        EXPECT_FALSE(controller().isTeamCloseListening());
    }
}

TEST_F(CampLandDup, ARestartDropsTheTeamWaitsAndTheRememberedStation) {
    land().setPreState(kStation, true);
    team(false);
    request();
    t.module<Alert>().pressYes();
    team(true, true, false);
    t.module<TeamManager>().dispatchEvent(TeamManager::LocalEvent::TEAM_INFO_CHANGE);
    // Makes sure there is a wait to drop; without it the check after the reconnect would pass for
    // nothing.
    ASSERT_TRUE(controller().isTeamCloseListening());
    // Set by hand, as the team window has not closed yet. The reconnect has to clear the flag
    // together with the wait, or the station page would open later for an entry that was given up.
    land().setAutoOpenStationView(true);
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_FALSE(controller().isTeamCloseListening());
    EXPECT_FALSE(land().getAutoOpenStationView());
    EXPECT_EQ(controller().getCusStationId(), std::nullopt);
}

// ---- Inside the dungeon ------------------------------------------------------------------

TEST_F(CampLandDup, EntryFindsTheStationAmongTheOwnFactions) {
    BusRecorder rec(dup(), CampLandDupE::TARGET_STATION_ID);
    // Dungeon 204001 belongs to station 24001 of faction 2, while the player is of faction 1. The
    // search covers the own faction's stations, so it ends without a result and nothing is
    // remembered.
    enter(kOtherCampDup, kOtherCampScene, DupConst::DupType::CampLandDup);
    EXPECT_EQ(dup().getTargetSceneStationId(), std::nullopt) << "another faction's station";
    EXPECT_EQ(controller().getCusStationId(), std::nullopt);
    leave(kAtkScene, Scene::CampLandAtkDup);
    enterAtk();
    EXPECT_EQ(dup().getTargetSceneStationId(), kStation);
    EXPECT_EQ(controller().getCusStationId(), kStation) << "remembered for the return";
    enterAtk();
    EXPECT_EQ(rec.lines.size(), 2u) << "the same station again is not announced";
}

TEST_F(CampLandDup, TheCountdownHoldsTheRoleThenStartsTheFight) {
    BusRecorder rec(t.bus(), Event::STOP_FIGHT, Event::STOP_COUNTERATTACK, Event::STOP_AUTO_FIGHT,
                    Event::START_AUTO_FIGHT);
    // The same event is sent before, during and after the dungeon. It has an effect just in the
    // middle case, so the listener lives as long as the stay in the dungeon.
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_TRUE(rec.lines.empty()) << "not listened to outside";
    enterAtk();
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"STOP_FIGHT", "STOP_COUNTERATTACK", "STOP_AUTO_FIGHT"}));
    EXPECT_TRUE(t.module<RoleManager>().isLocked());
    EXPECT_EQ(opened("DupOddTimeNotifiView"), 1u);
    // Takes a countdown of three seconds past its end, with time for the battle start view. By
    // then the lock is released, and auto fight is the last event recorded.
    t.advance(4.5);
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    EXPECT_EQ(opened(std::string(DupStartCountdown::kStartBattleView)), 1u);
    EXPECT_EQ(rec.lines.back(), "START_AUTO_FIGHT nil true");

    leave(kFieldScene, Scene::Normal);
    rec.clear();
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_TRUE(rec.lines.empty()) << "gone with the dungeon";
}

TEST_F(CampLandDup, LeavingDuringTheCountdownLetsTheRoleGo) {
    enterAtk();
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(5));
    // One second into a countdown of five. With the six seconds after leaving, the clock reaches
    // seven, past the point where the fight would have started.
    t.advance(1.0);
    ASSERT_TRUE(t.module<RoleManager>().isLocked()) << "held while the countdown runs";
    leave(kFieldScene, Scene::Normal);
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    // The countdown's end, had it come, starts no fight outside.
    t.advance(6.0);
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    EXPECT_EQ(opened(std::string(DupStartCountdown::kStartBattleView)), 0u);
}

TEST_F(CampLandDup, AFailureOpensAtOnceAWinAfterThreeSeconds) {
    enterAtk();
    atkReport(0);
    EXPECT_EQ(opened(std::string(CampLandDupControllerC::kAtkCompleteView)), 1u);
    // Closed so that the win has to open the window anew. The log count then goes from 1 to 2, and
    // the 1 seen after 2.9 seconds is still the failure's.
    t.ui().close(CampLandDupControllerC::kAtkCompleteView);
    atkReport(1);
    t.advance(2.9);
    EXPECT_EQ(opened(std::string(CampLandDupControllerC::kAtkCompleteView)), 1u);
    t.advance(0.2);
    EXPECT_EQ(opened(std::string(CampLandDupControllerC::kAtkCompleteView)), 2u);
    EXPECT_FALSE(controller().hasPendingReport());
}

TEST_F(CampLandDup, ASecondReportWithinTheDelayLeavesOneWindow) {
    enterAtk();
    atkReport(1, 1);
    t.advance(2.0);
    // The first window would be due at 3 seconds and this one at 5. The clock runs on to 7, past
    // both, yet one opening is expected: the newer report replaces the waiting one and brings its
    // own delay.
    atkReport(1, 2);
    t.advance(5.0);
    EXPECT_EQ(opened(std::string(CampLandDupControllerC::kAtkCompleteView)), 1u);
    auto* v = view<CampLandAtkDupCompleteView>(CampLandDupControllerC::kAtkCompleteView);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(t.ui().getOpenedUI(CampLandDupControllerC::kAtkCompleteView)->getWidget<engine::GridView>("gvList")->getItemCount(), 2u)
        << "the newer report's awards";
}

TEST_F(CampLandDup, NoWindowOutsideADungeonSceneOrAfterARestart) {
    // No dungeon has been entered yet. Failures are used because they have no delay, so a window
    // would show at once.
    atkReport(0);
    report<L::SC_DUP_TERRITORY_LV_UP_REPORT>(0);
    EXPECT_EQ(opened(std::string(CampLandDupControllerC::kAtkCompleteView)) + opened(std::string(CampLandDupControllerC::kLvUpCompleteView)), 0u);

    enterAtk();
    atkReport(1);
    t.advance(1.0);
    // The win still has two seconds to wait when the player leaves. The scene is looked at again
    // when the delay ends, so the report opens nothing in the field.
    leave(kFieldScene, Scene::Normal);
    t.advance(3.0);
    EXPECT_EQ(opened(std::string(CampLandDupControllerC::kAtkCompleteView)), 0u) << "the delay ended outside";

    enter(kLvUpDup, kLvUpScene, DupConst::DupType::CampLandLvDup);
    report<L::SC_DUP_TERRITORY_LV_UP_REPORT>(1);
    atkReport(1);
    // Reports of both kinds are waiting here. The reconnect has to drop the two of them, and the
    // four seconds after it cover the full delay.
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_FALSE(controller().hasPendingReport());
    t.advance(4.0);
    EXPECT_EQ(opened(std::string(CampLandDupControllerC::kAtkCompleteView)) + opened(std::string(CampLandDupControllerC::kLvUpCompleteView)), 0u);
}

TEST_F(CampLandDup, BackInTheOpenWorldTheMapReopensOnTheStation) {
    LandOpenEar ear;
    t.bus().addEventListener<&LandOpenEar::on>(Event::CAMP_OPEN_LAND_VIEW, &ear);
    BusRecorder hall(t.bus(), Event::CAMP_OPEN_HALL_VIEW);
    BusRecorder adjust(land(), CampLandManager::LocalEvent::ADJUST_STATION_POSITION);
    enterAtk();
    leave(kLvUpScene, Scene::CampLandLvUpDup);
    EXPECT_TRUE(ear.isDup.empty()) << "into another dungeon";
    EXPECT_TRUE(hall.lines.empty());

    // The station remembered on entry has outlived the stop in the other dungeon. Arriving in the
    // field opens the hall and the map, points the map at 14001 as its target without the page,
    // and arms the station page through the flag.
    leave(kFieldScene, Scene::Normal);
    EXPECT_EQ(hall.lines.size(), 1u);
    EXPECT_EQ(ear.isDup, (std::vector<bool>{true}));
    EXPECT_EQ(adjust.lines, (std::vector<std::string>{"ADJUST_STATION_POSITION {14001 target}"}));
    EXPECT_EQ(land().getSelectStationId(), kStation);
    EXPECT_TRUE(land().getAutoOpenStationView());

    // The same arrival after a dungeon of another type. The number of openings stays at 1, so the
    // type carried by the event decides and not the scene alone.
    leave(kFieldScene, Scene::Normal, DupConst::DupType::Equip);
    EXPECT_EQ(ear.isDup.size(), 1u) << "not a territory dungeon";
}

TEST_F(CampLandDup, AReconnectInsideRestartsAutoFight) {
    BusRecorder rec(t.bus(), Event::START_AUTO_FIGHT);
    // Sent outside first, to show that a reconnect by itself does not start auto fight.
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_TRUE(rec.lines.empty());
    enterAtk();
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"START_AUTO_FIGHT nil true"}));
}

TEST_F(CampLandDup, TheExitButtonAsksBeforeLeaving) {
    // Outside a dungeon the button event raises no question. Inside, the exit message waits for
    // the yes.
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_TRUE(t.alerts().empty());
    enterAtk();
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    ASSERT_EQ(t.alerts(), (std::vector<std::string>{lang(70061)}));
    EXPECT_EQ(exitsSent(), 0u);
    t.module<Alert>().pressYes();
    EXPECT_EQ(exitsSent(), 1u);
}

TEST_F(CampLandDup, ATraceSetsTheExitCountdownAndTheRecord) {
    enterAtk();
    atkTrace(3000, 1500, {goal(kMonster, 2, 5)});
    const auto& record = dup().getAtkDupTraceMsgData();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->mainProgress, 3000);
    EXPECT_EQ(record->awardId, 400101);
    ASSERT_EQ(record->monList.size(), 1u);
    EXPECT_EQ(record->monList[0].total, 5);
    L::SC_DUP_TERRITORY_LV_UP_TRACE m;
    // Sets no award id, and the record must then hold no value at all instead of a 0 that would
    // look like an id. The message is taken in although the player is in an attack dungeon, so the
    // two records are kept apart.
    m.set_main_progress(100);
    wire.receive(m);
    ASSERT_TRUE(dup().getLvUpDupTraceMsgData().has_value());
    EXPECT_EQ(dup().getLvUpDupTraceMsgData()->awardId, std::nullopt);
}

// ---- The windows -------------------------------------------------------------------------

TEST(CampLandDupRecords, ProgressTexts) {
    // Values are hundredths of a percent and closing zeros are dropped. 1550 gives 15.5%, 1505
    // needs both places and gives 15.05%, and 7 keeps its leading zeros as 0.07%.
    const std::pair<int64_t, const char*> cases[] = {
        {1500, "15%"}, {1550, "15.5%"}, {1505, "15.05%"}, {0, "0%"}, {10000, "100%"}, {7, "0.07%"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(CampLandDupManager::progressText(value), text) << value;
    }
}

TEST(CampLandDupRecords, AwardRowWidths) {
    // Up to six awards the width is 102 for each plus 6: one gives 108, two 210 and six 618. Seven
    // would need 720, so from there on the row stays at 652.
    const std::pair<size_t, double> cases[] = {{1, 108}, {2, 210}, {6, 618}, {7, 652}, {12, 652}};
    for (const auto& [n, width] : cases) {
        EXPECT_EQ(CampLandAtkDupCompleteView::awardRowWidth(n), width) << n;
    }
}

TEST_F(CampLandDup, AFailureShowsTheFailPanelAndItsLabel) {
    enterAtk();
    // No clock step is needed, because a failure opens its window at once. The button therefore
    // still shows the full ten seconds.
    atkReport(0);
    auto* v = view<CampLandAtkDupCompleteView>(CampLandDupControllerC::kAtkCompleteView);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->failPanel()->isVisible());
    EXPECT_FALSE(v->getWidget("sucArea")->isVisible());
    EXPECT_EQ(v->getWidget("btnSure")->seek<engine::Label>("labText")->getText(), lang(11453) + "（10s）");
}

TEST_F(CampLandDup, TheCompletionCountsTenSecondsThenLeaves) {
    enterAtk();
    atkReport(1, 1, 1550);
    // Just past the three-second delay, so the window has opened and its own countdown has not
    // lost a second yet.
    t.advance(3.05);
    auto* v = view<CampLandAtkDupCompleteView>(CampLandDupControllerC::kAtkCompleteView);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("sucArea")->isVisible());
    EXPECT_EQ(v->getWidget<engine::RichLabel>("richText")->getText(), LanguageUtil::getLanguage(70047, std::string("15.5%")));
    EXPECT_EQ(v->getWidget<engine::GridView>("gvList")->getSize().width, 108);
    auto label = v->getWidget("btnSure")->seek<engine::Label>("labText");
    std::vector<std::string> seen{label->getText()};
    // Nine steps take the label from 10s down to 1s with the window still open. The tenth, further
    // down, closes it and sends the exit message, so 0s is not among the texts checked.
    for (int i = 0; i < 9; ++i) {
        t.advance(1.0);
        seen.push_back(label->getText());
    }
    EXPECT_EQ(seen.front(), lang(202015) + "（10s）");
    EXPECT_EQ(seen.back(), lang(202015) + "（1s）");
    EXPECT_EQ(exitsSent(), 0u);
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(CampLandDupControllerC::kAtkCompleteView));
    EXPECT_EQ(exitsSent(), 1u);
}

TEST_F(CampLandDup, BothWinsShowTheirAwardsOnTheScreen) {
    struct Case {
        std::string_view view;
        std::function<void()> win;
    };
    const Case cases[] = {
        {CampLandDupControllerC::kAtkCompleteView,
         [this] {
             enterAtk();
             atkReport(1, 3);
         }},
        {CampLandDupControllerC::kLvUpCompleteView, [this] {
             enter(kLvUpDup, kLvUpScene, DupConst::DupType::CampLandLvDup);
             report<L::SC_DUP_TERRITORY_LV_UP_REPORT>(1, 3, 2000);
         }}};
    for (const Case& c : cases) {
        c.win();
        t.advance(3.1);
        View* v = t.ui().getOpenedUI(c.view);
        ASSERT_NE(v, nullptr) << c.view;
        auto gv = v->getWidget<engine::GridView>("gvList");
        ASSERT_EQ(gv->getItemCount(), 3u) << c.view;
        for (size_t i = 0; i < gv->getItemCount(); ++i) {
            // Looks at where the cell really ends up on the screen, since a grid may report three
            // items while some of them lie outside the visible area.
            EXPECT_TRUE(liesOnScreen(t, *gv->getCell(i))) << c.view << " award " << i;
        }
        // An award must answer a tap with its item tip. The tip is closed again before the button
        // is pressed, which then closes the window and leaves the dungeon.
        t.tap(*gv->getCell(0)->seekByName("iconArea"));
        EXPECT_TRUE(t.ui().isOpened(TipsConst::TipsType::NormalProps)) << c.view;
        t.ui().close(std::string(TipsConst::TipsType::NormalProps));
        t.tap(*v->getWidget("btnSure"));
        EXPECT_FALSE(t.ui().isOpened(c.view));
    }
    // One exit for each of the two windows.
    EXPECT_EQ(exitsSent(), 2u);
}

TEST_F(CampLandDup, AWindowOpenedLateLeavesAtItsFirstTick) {
    enterAtk();
    // Stamps the completion at the present time, then the server clock jumps 30 seconds ahead. The
    // ten seconds are counted from the stamp and not from the opening, so they are already over
    // and the first tick leaves the dungeon.
    dup().setCompleteTime();
    t.ctx().gameManager().setServerTime(kNow + 30);
    t.ui().open(CampLandDupControllerC::kLvUpCompleteView);
    t.advance(0.1);
    EXPECT_FALSE(t.ui().isOpened(CampLandDupControllerC::kLvUpCompleteView));
    EXPECT_EQ(exitsSent(), 1u);
}

TEST_F(CampLandDup, TheLevelUpWindowHasItsOwnProgressLine) {
    enter(kLvUpDup, kLvUpScene, DupConst::DupType::CampLandLvDup);
    // Sent without awards, to show that the window opens with an empty list too. The progress 2000
    // reads as 20%, in a text of its own and not the one of the attack window.
    report<L::SC_DUP_TERRITORY_LV_UP_REPORT>(1, 0, 2000);
    t.advance(3.1);
    auto* v = view<CampLandLvUpDupCompleteView>(CampLandDupControllerC::kLvUpCompleteView);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::RichLabel>("richText")->getText(), LanguageUtil::getLanguage(70031, std::string("20%")));
}

// Brings its own award table, so the number of cells is known: four items under 400101 and three
// under 300101.
struct CampLandDupTrace : CampLandDup {
    // Station 14001's dungeon awards: four items.
    CampLandDupTrace()
        : CampLandDup(FixtureOptions{.files = {{"config/camp_region_show.tbl", R"(return {
    [400101] = { list = {
        { tid = 10013, lv_min = 1, lv_max = 9999, job = 0, sex = 0, equip_jobs = {}, equip_parts = {}, equip_star = 0, sort = 1, num = 1, bind = 1 },
        { tid = 10013, lv_min = 1, lv_max = 9999, job = 0, sex = 0, equip_jobs = {}, equip_parts = {}, equip_star = 0, sort = 2, num = 2, bind = 1 },
        { tid = 10013, lv_min = 1, lv_max = 9999, job = 0, sex = 0, equip_jobs = {}, equip_parts = {}, equip_star = 0, sort = 3, num = 3, bind = 1 },
        { tid = 10013, lv_min = 1, lv_max = 9999, job = 0, sex = 0, equip_jobs = {}, equip_parts = {}, equip_star = 0, sort = 4, num = 4, bind = 1 } } },
    [300101] = { list = {
        { tid = 10013, lv_min = 1, lv_max = 9999, job = 0, sex = 0, equip_jobs = {}, equip_parts = {}, equip_star = 0, sort = 1, num = 1, bind = 1 },
        { tid = 10013, lv_min = 1, lv_max = 9999, job = 0, sex = 0, equip_jobs = {}, equip_parts = {}, equip_star = 0, sort = 2, num = 2, bind = 1 },
        { tid = 10013, lv_min = 1, lv_max = 9999, job = 0, sex = 0, equip_jobs = {}, equip_parts = {}, equip_star = 0, sort = 3, num = 3, bind = 1 } } },
}
)"}}}) {}
    void SetUp() override {
        CampLandDup::SetUp();
        // The target list takes the monster's name from this record, so goals for an id that has
        // none are left out.
        t.module<SceneManager>().addMonsterBaseData(
            MonsterBaseVo{kMonster, 1, 0, 0, "石魔", LivethingConst::MonsterType::Normal, 1});
    }
    CampLandDupTraceView* openTrace() {
        t.ui().open(CampLandDupTraceView::kModuleName);
        return view<CampLandDupTraceView>(CampLandDupTraceView::kModuleName);
    }
};

TEST_F(CampLandDupTrace, TheStripWidthFollowsTheAwardCount) {
    // 13001 (faction 1) lists dungeon 103001, whose awards are three.
    struct Case {
        int64_t station;
        size_t n;
    };
    for (const Case& c : {Case{kStation, 4}, Case{13001, 3}}) {
        SCOPED_TRACE(c.station);
        enterAtk();
        // Has to follow enterAtk, which sets the target to 14001. The other way round, the second
        // case would show the awards of 14001 again.
        dup().setTargetSceneStationId(c.station);
        // The message carries award id 400101 in both cases. The three cells expected for 13001
        // must therefore come from the target station and not from the message.
        atkTrace(1000);
        CampLandDupTraceView* v = openTrace();
        ASSERT_NE(v, nullptr);
        auto grid = v->getWidget<engine::GridView>("gvAward");
        const double templ = v->getWidget("wtTemplate")->getSize().width;
        EXPECT_EQ(grid->getItemCount(), c.n);
        // Up to three awards the strip is as wide as its cells, each the template's width plus 6.
        // With four it stays at a fixed 224 instead of growing further.
        EXPECT_EQ(grid->getSize().width, c.n > 3 ? 224 : (templ + 6) * double(c.n));
        t.ui().close(CampLandDupTraceView::kModuleName);
    }
}

TEST_F(CampLandDupTrace, ProgressCapsAndUnknownMonstersAreLeftOut) {
    enterAtk();
    // 12000 would be 120%, so both the bar and the text have to stop at 100. Of the three goals
    // the middle one has no base data and is skipped, while the goal at 0 of 1 is listed like the
    // first.
    atkTrace(12000, 1500, {goal(kMonster, 2, 5), goal(99999, 1, 1), goal(kMonster, 0, 1)});
    CampLandDupTraceView* v = openTrace();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::ProgressBar>("pb")->getValue(), 100);
    EXPECT_EQ(v->getWidget<engine::Label>("labProgressTxt")->getText(), "100%");
    EXPECT_EQ(v->getWidget<engine::Label>("labAddProgress")->getText(), LanguageUtil::getLanguage(14036, std::string("15%")));
    const std::string line1 = "<font color='#c6c4bb'>" + LanguageUtil::getLanguage(14035, std::string("石魔"), 2, 5) + "</font></br>";
    const std::string line2 = "<font color='#c6c4bb'>" + LanguageUtil::getLanguage(14035, std::string("石魔"), 0, 1) + "</font></br>";
    EXPECT_EQ(v->getWidget<engine::RichLabel>("txtTarget")->getText(), line1 + line2);

    BusRecorder drops(t.bus(), Event::OPEN_GROW_DUP_BAG);
    t.tap(*v->getWidget("btnBossDrop"));
    EXPECT_EQ(drops.lines, (std::vector<std::string>{"OPEN_GROW_DUP_BAG 104001"})) << "the current dungeon's drops";
}

TEST_F(CampLandDupTrace, AWinGrowsTheHeldAttackRecord) {
    enterAtk();
    CampLandDupTraceView* v = openTrace();
    ASSERT_NE(v, nullptr);
    // The panel is open but no trace has come, so there is no record to add to, and the win must
    // not create one.
    atkReport(1);
    EXPECT_FALSE(dup().getAtkDupTraceMsgData().has_value()) << "a win before any record changes nothing";
    atkTrace(3000, 1500);
    EXPECT_EQ(v->getWidget<engine::ProgressBar>("pb")->getValue(), 30);
    atkReport(0);
    EXPECT_EQ(dup().getAtkDupTraceMsgData()->mainProgress, 3000) << "a loss";
    // A win adds the progress of its report to the held total: 3000 + 1500 = 4500, shown as 45%.
    // The open panel follows without a new trace from the server.
    atkReport(1);
    EXPECT_EQ(dup().getAtkDupTraceMsgData()->mainProgress, 4500);
    EXPECT_EQ(v->getWidget<engine::ProgressBar>("pb")->getValue(), 45);
    EXPECT_EQ(v->getWidget<engine::Label>("labProgressTxt")->getText(), "45%");
}

TEST_F(CampLandDupTrace, TheLevelUpPanelReadsItsOwnRecordWithoutAwards) {
    // An attack record is put in place first, so the empty text below proves that the level-up
    // panel does not fall back on the other dungeon's numbers.
    atkTrace(3000);
    enter(kLvUpDup, kLvUpScene, DupConst::DupType::CampLandLvDup);
    CampLandDupTraceView* v = openTrace();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::Label>("labProgressTxt")->getText(), "") << "no record yet";
    L::SC_DUP_TERRITORY_LV_UP_TRACE m;
    m.set_main_progress(2550);
    wire.receive(m);
    EXPECT_EQ(v->getWidget<engine::Label>("labCurProgressDesc")->getText(), lang(70018));
    EXPECT_EQ(v->getWidget<engine::Label>("labProgressTxt")->getText(), "25.5%");
    EXPECT_EQ(v->getWidget<engine::GridView>("gvAward")->getItemCount(), 0u);
}

// ---- The station-taken window ------------------------------------------------------------

struct CampLandFinish : CampLandDup {
    // Queues the station first and then announces it, so the event can carry the id read from the
    // queue. The window is opened by whoever hears the event, and null comes back if it did not
    // open.
    CampLandFinishView* open(int64_t station) {
        land().addCompleteStation(station);
        land().dispatchEvent(CampLandManager::LocalEvent::NEW_STATION_COMPLETE, land().getCompleteStationId());
        return view<CampLandFinishView>(CampLandFinishView::kModuleName);
    }
    std::string headline(CampLandFinishView& v) { return v.getWidget<engine::RichLabel>("richTarget")->getText(); }
    // Counts the visible ones, because the window keeps its item widgets from page to page and the
    // length of its list need not match the page shown.
    size_t shownItems(CampLandFinishView& v) {
        size_t n = 0;
        for (const auto& item : v.items()) {
            n += item->isVisible() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(CampLandFinish, ExitPagesThroughTheQueueNewestFirstThenCloses) {
    CampLandFinishView* v = open(14001);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(headline(*v), LanguageUtil::getLanguage(40061, std::string("亚特兰大营地")));
    land().addCompleteStation(14002);
    land().addCompleteStation(13001);
    // Starts with the page already open, then adds one station for each tap on exit. The two
    // queued later come in reverse order, 13001 before 14002.
    std::vector<int64_t> shown{v->getStationId()};
    for (int i = 0; i < 2; ++i) {
        t.tap(*v->getWidget("btnExit"));
        shown.push_back(v->getStationId());
    }
    EXPECT_EQ(shown, (std::vector<int64_t>{14001, 13001, 14002}));
    EXPECT_TRUE(t.ui().isOpened(CampLandFinishView::kModuleName));
    // The queue is empty now, so the same button closes the window instead of turning the page.
    t.tap(*v->getWidget("btnExit"));
    EXPECT_FALSE(t.ui().isOpened(CampLandFinishView::kModuleName));
}

TEST_F(CampLandFinish, PrivilegeItemsAreCentredAndReused) {
    CampLandFinishView* v = open(14001);
    ASSERT_NE(v, nullptr);
    const StationPostVo* posts = land().getPostVo(14001, 1);
    ASSERT_NE(posts, nullptr);
    const size_t n = posts->getPostList().size();
    ASSERT_GT(n, 0u);
    EXPECT_EQ(shownItems(*v), n);
    // Neighbouring items overlap by 13, so the step from one to the next is smaller than the
    // template's width.
    const double itemWidth = v->getWidget("wtItemTempLate")->getSize().width - 13;
    const double upWidth = v->getWidget("wtUp")->getSize().width;
    // The row is centred and x is the middle of an item. The first term is the left edge of the
    // row, and half an item leads to the first middle. With a single item the sum is upWidth / 2,
    // the exact centre.
    EXPECT_EQ(v->items()[0]->getPosition().x, (upWidth - double(n) * itemWidth) / 2 + itemWidth / 2);
    if (n > 1) {
        EXPECT_EQ(v->items()[1]->getPosition().x - v->items()[0]->getPosition().x, itemWidth);
    }
    const auto first = v->items()[0];
    land().addCompleteStation(14002);
    t.tap(*v->getWidget("btnExit"));
    // Compares the widget itself and not its content: the next page has to fill the same object.
    EXPECT_EQ(v->items()[0], first) << "kept and reused";
}

TEST_F(CampLandFinish, AStationWithoutARowShowsAnEmptyNameAndStillGoes) {
    LandOpenEar ear;
    t.bus().addEventListener<&LandOpenEar::on>(Event::CAMP_OPEN_LAND_VIEW, &ear);
    BusRecorder adjust(land(), CampLandManager::LocalEvent::ADJUST_STATION_POSITION);
    CampLandFinishView* v = open(14001);
    ASSERT_NE(v, nullptr);
    // No station has this id, so the page gets an empty name and no items. It must still open and
    // lead on to the map.
    land().addCompleteStation(99999);
    t.tap(*v->getWidget("btnExit"));
    EXPECT_EQ(headline(*v), LanguageUtil::getLanguage(40061, std::string()));
    EXPECT_EQ(shownItems(*v), 0u);
    // Queued behind the page being shown. Unlike exit, the go button closes the window even with
    // stations waiting, and it sends the map to 99999, the station on the page, while 14002 stays
    // in the queue.
    land().addCompleteStation(14002);
    t.tap(*v->getWidget("btnGo"));
    EXPECT_FALSE(t.ui().isOpened(CampLandFinishView::kModuleName));
    EXPECT_EQ(ear.isDup, (std::vector<bool>{true}));
    EXPECT_EQ(adjust.lines, (std::vector<std::string>{"ADJUST_STATION_POSITION {99999 target}"}));
    EXPECT_EQ(land().getSelectStationId(), 99999);
    EXPECT_TRUE(land().getAutoOpenStationView());
    EXPECT_EQ(land().getCompleteStationList(), (std::vector<int64_t>{14002})) << "still queued";
}

} // namespace
