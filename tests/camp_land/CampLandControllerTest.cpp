/*
 * Checks the territory controller between the model's events, the server packets and the windows.
 * Requests start as events on the land manager and are read back as packets recorded by the wire;
 * replies enter through the wire and are read from the manager. Some requests go out once and
 * again only after a reconnection or a restart, so the order of steps in a test matters and the
 * packet counts add up. For several windows the opening is read from the log, where their names
 * appear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/framework/View.h"
#include "core/framework/ViewArgs.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "game/campLand/CampLandController.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/SceneEvents.h"

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
using CampLandE = CampLandManager::LocalEvent;
using CampLandControllerC = CampLandController;
namespace F = ModuleOpenConst::FunctionId;

// CLIENT_TESTS_DIR must be a string literal, because the compiler joins it with the path that
// follows.
FixtureOptions testLayouts() { return {.folders = {{"ui/test", CLIENT_TESTS_DIR "/ui/layouts"}}}; }

struct CampLandControl : CampWire {
    CampLandControl() : CampWire(testLayouts()) {}
    void SetUp() override {
        CampWire::SetUp();
        // This does not supply the faction information: requests for the own faction are still
        // refused until a test calls info().
        setOwnCamp(1);
        t.module<ModuleOpenManager>().setModuleOpen(F::ForceLand, true);
        wire.settle();
    }
    CampLandManager& land() { return t.module<CampLandManager>(); }
    // Settles the wire first, then returns each packet of the type since the start of the test and
    // not just the new ones. Counts therefore grow from step to step.
    template <class Msg>
    std::vector<Msg> sent() {
        wire.settle();
        return wire.sentOf<Msg>();
    }
    void reconnect() { t.bus().dispatchEvent(Event::RECONNECTED); }
    // Gives the index of the first log line containing the text, or -1. A smaller index means an
    // earlier line, which is how the order of openings is checked. Tests clear the log beforehand
    // so that older lines do not match.
    long logAt(const std::string& part) {
        const auto& lines = t.log().lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(part) != std::string::npos) {
                return long(i);
            }
        }
        return -1;
    }
    void details(int camp) {
        L::SC_CAMP_LAND_DETAILS m;
        m.set_camp_id(camp);
        // The message owns the entry; the pointer serves only to fill it before the packet is
        // received.
        L::pt_camp_land_detail* d = m.add_list();
        d->set_land_id(14001);
        d->set_land_lv(1);
        d->add_privilege_list()->set_station_id(1);
        wire.receive(m);
    }
};

// Keeps the order of sending, so a comparison checks both which areas were asked for and when.
std::vector<int64_t> areasOf(const std::vector<L::CS_CAMP_LAND_LIST>& list) {
    std::vector<int64_t> ids;
    for (const auto& m : list) {
        ids.push_back(m.area_id());
    }
    return ids;
}

TEST_F(CampLandControl, AnAreasStationListIsAskedOnceUntilAReconnection) {
    // The second event for 101 sends nothing, while -3 counts as an area of its own.
    land().dispatchEvent(CampLandE::CS_STATION_LIST, int64_t(101));
    land().dispatchEvent(CampLandE::CS_STATION_LIST, int64_t(101));
    land().dispatchEvent(CampLandE::CS_STATION_LIST, int64_t(-3));
    EXPECT_EQ(areasOf(sent<L::CS_CAMP_LAND_LIST>()), (std::vector<int64_t>{101, -3})) << "a negative id is sent as is";
    // The taken list of the same area is its own request.
    land().dispatchEvent(CampLandE::CS_MINI_MAP_STATION_AREA, int64_t(101));
    land().dispatchEvent(CampLandE::CS_MINI_MAP_STATION_AREA, int64_t(101));
    ASSERT_EQ(sent<L::CS_CAMP_LAND_MINI_LIST>().size(), 1u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_MINI_LIST>()[0].area_id(), 101);

    // A reconnection clears both memories, the station lists and the taken lists, so each area may
    // be asked for once more.
    reconnect();
    land().dispatchEvent(CampLandE::CS_STATION_LIST, int64_t(101));
    land().dispatchEvent(CampLandE::CS_MINI_MAP_STATION_AREA, int64_t(101));
    EXPECT_EQ(areasOf(sent<L::CS_CAMP_LAND_LIST>()), (std::vector<int64_t>{101, -3, 101}));
    EXPECT_EQ(sent<L::CS_CAMP_LAND_MINI_LIST>().size(), 2u);
}

TEST_F(CampLandControl, RequestsCarryTheirFields) {
    land().dispatchEvent(CampLandE::CS_BUY_GOODS, int64_t(55), std::optional<int>());
    // An empty count must become 1 in the packet; a given count is passed on unchanged.
    land().dispatchEvent(CampLandE::CS_BUY_GOODS, int64_t(56), std::optional<int>(4));
    const auto buys = sent<L::CS_CAMP_LAND_SHOP_BUY>();
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(buys[0].id(), 55);
    EXPECT_EQ(buys[0].num(), 1) << "no count buys one";
    EXPECT_EQ(buys[1].num(), 4);

    land().dispatchEvent(CampLandE::CS_STATION_DETAIL, int64_t(14001));
    land().dispatchEvent(CampLandE::GET_AWARD_STATION_COMPLETE, int64_t(14002));
    land().dispatchEvent(CampLandE::CS_STATION_PROGRESS);
    land().dispatchEvent(CampLandE::CS_GET_DAILY_PROFIT);
    // One event goes out for each request type, so a count of 1 also shows that no event sets off
    // a second request of the same kind.
    land().dispatchEvent(CampLandE::CS_MAIN_CITY_INFO);
    ASSERT_EQ(sent<L::CS_CAMP_LAND_STATION>().size(), 1u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_STATION>()[0].station_id(), 14001);
    ASSERT_EQ(sent<L::CS_CAMP_LAND_GET_AWARD>().size(), 1u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_GET_AWARD>()[0].station_id(), 14002);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_INFOS>().size(), 1u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_PROFIT_GET_DAILY_AWARD>().size(), 1u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_ATK_RECOMMEND>().size(), 1u);
}

TEST_F(CampLandControl, OnlyAKnownPrerequisiteStateHoldsTheRequestBack) {
    struct Case {
        const char* name;
        std::optional<bool> known;
        bool force;
        size_t sends;
    };
    int64_t station = 14001;
    // Being known is what holds the request back, whether the state is true or false. Force
    // overrides that, and an unknown state is asked for each time.
    for (const Case& c : {Case{"unknown", std::nullopt, false, 2}, Case{"known false", false, false, 0},
                          Case{"known true", true, false, 0}, Case{"known false, forced", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        // Every case gets a station of its own, 14002 to 14005, so no state leaks between cases
        // and 14001 stays unknown for the reply below.
        ++station;
        if (c.known) {
            land().setPreState(station, *c.known);
        }
        // sent() returns packets from the earlier cases too, so only the difference counts.
        const size_t before = sent<L::CS_CAMP_LAND_PRE_STATE>().size();
        land().dispatchEvent(CampLandE::CS_STATION_PRE_STATE, station, c.force);
        if (!c.known) {
            // The first answer is outstanding: asked again.
            land().dispatchEvent(CampLandE::CS_STATION_PRE_STATE, station, c.force);
        }
        const auto all = sent<L::CS_CAMP_LAND_PRE_STATE>();
        ASSERT_EQ(all.size() - before, c.sends);
        if (c.sends > 0) {
            EXPECT_EQ(all.back().station_id(), station);
        }
    }
    L::SC_CAMP_LAND_PRE_STATE answer;
    answer.set_station_id(14001);
    answer.set_station_state(1);
    wire.receive(answer);
    // A station state of 1 in the reply is stored as true.
    EXPECT_EQ(land().getPreState(14001), true);
}

TEST_F(CampLandControl, OwnFactionRequestsWithoutFactionInformationToast) {
    land().dispatchEvent(CampLandE::CS_ALL_STATION_DETAIL);
    // The refusal is a toast in place of a packet, and both requests give the same text.
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(70063)}));
    t.advance(10.0); // past the toast's repeat window
    land().dispatchEvent(CampLandE::CS_LAND_WAR_LOG);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(70063), lang(70063)}));
    EXPECT_TRUE(sent<L::CS_CAMP_LAND_DETAILS>().empty());
    EXPECT_TRUE(sent<L::CS_CAMP_LAND_WAR_LOG>().empty());

    info(2, 3);
    land().dispatchEvent(CampLandE::CS_ALL_STATION_DETAIL);
    land().dispatchEvent(CampLandE::CS_LAND_WAR_LOG);
    ASSERT_EQ(sent<L::CS_CAMP_LAND_DETAILS>().size(), 1u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_DETAILS>()[0].camp_id(), 2);
    ASSERT_EQ(sent<L::CS_CAMP_LAND_WAR_LOG>().size(), 1u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_WAR_LOG>()[0].camp_id(), 2);
    // Still the two toasts from before: with the information present, neither request adds one.
    EXPECT_EQ(t.toasts().size(), 2u);
}

TEST_F(CampLandControl, TheFactionDetailAndWarLogCountOnlyForTheOwnFaction) {
    // Even the detail of faction 1 is dropped here, because without the information no faction
    // counts as the own one.
    details(1);
    EXPECT_TRUE(land().getStationPostDetailList().empty()) << "no faction information yet";
    info(1, 3);
    details(2);
    L::SC_CAMP_LAND_WAR_LOG log;
    log.set_camp_id(2);
    log.set_physical_num(7);
    wire.receive(log);
    EXPECT_TRUE(land().getStationPostDetailList().empty()) << "another faction's detail";
    EXPECT_EQ(land().getMyLogInfo().physical, 0);

    details(1);
    // The same message is sent again with only the faction changed, so its 7 is the value that
    // must now arrive.
    log.set_camp_id(1);
    wire.receive(log);
    ASSERT_EQ(land().getStationPostDetailList().size(), 1u);
    EXPECT_EQ(land().getStationPostDetailList()[0].stationId, 14001);
    EXPECT_EQ(land().getMyLogInfo().physical, 7);
    // A foreign detail is ignored as a whole: it neither replaces nor empties the list already
    // held.
    details(2);
    EXPECT_EQ(land().getStationPostDetailList().size(), 1u) << "the profit data stays";
}

// Entering a scene happens many times in a session, but only the first entry sends the two
// requests. A restart makes the next entry a first one again, so the totals go from 1 to 2 and not
// to 3.
TEST_F(CampLandControl, TheFirstSceneEntryAsksForShopAndProgressOnce) {
    for (int i = 0; i < 3; ++i) {
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    EXPECT_EQ(sent<L::CS_CAMP_LAND_SHOP_INFO>().size(), 1u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_INFOS>().size(), 1u);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_SHOP_INFO>().size(), 2u);
    EXPECT_EQ(sent<L::CS_CAMP_LAND_INFOS>().size(), 2u);
}

TEST_F(CampLandControl, PacketsReachTheModel) {
    L::SC_CAMP_LAND_LIST list;
    list.add_list()->set_station_id(14001);
    // Completes the entry added on the line before; index 0 is valid only after that add_list
    // call.
    list.mutable_list(0)->set_camp_id(2);
    wire.receive(list);
    ASSERT_NE(land().getRemoteStation(14001), nullptr);
    EXPECT_EQ(land().getRemoteStation(14001)->getCampId(), 2);

    L::SC_CAMP_LAND_PHYSICAL physical;
    physical.set_physical(12);
    wire.receive(physical);
    EXPECT_EQ(land().getPhysical(), 12);

    L::SC_CAMP_LAND_AWARD_LIST awards;
    awards.add_list()->set_land_id(14002);
    wire.receive(awards);
    L::SC_CAMP_LAND_AWARD_UPDATE update;
    update.mutable_award()->set_land_id(13001);
    wire.receive(update);
    // The update adds station 13001 beside 14002 from the list instead of replacing it, hence two
    // entries.
    EXPECT_EQ(land().getStationAwardInfo().size(), 2u);

    L::SC_CAMP_STEP_PLAYER_NUM num;
    num.add_list()->set_key(5);
    num.mutable_list(0)->set_value(30);
    wire.receive(num);
    EXPECT_EQ(land().getStepPlayerNum(5), 30);

    L::SC_CAMP_LAND_MINI_LIST mini;
    mini.add_list(14003);
    wire.receive(mini);
    EXPECT_TRUE(land().isFinishStation(14003));

    // Cleared so that the window name found below can only come from this packet.
    t.log().clear();
    L::SC_CAMP_LAND_ATK atk;
    atk.add_list()->set_key(14001);
    wire.receive(atk);
    EXPECT_EQ(land().getATKList().size(), 1u);
    // The packet does two things: it fills the list and asks for the window that shows it. The log
    // is enough to prove the second.
    EXPECT_NE(logAt(std::string(CampLandControllerC::kStationRequireView)), -1) << "the requirement window is asked for";

    L::SC_CAMP_LAND_ATK_RECOMMEND recommend;
    recommend.set_physical_num(3);
    recommend.set_physical_max(9);
    wire.receive(recommend);
    ASSERT_TRUE(land().getMainCityInfo());
    // The maximum of 9 comes from the packet, and the info exists only once such a packet has
    // arrived.
    EXPECT_EQ(land().getMainCityInfo()->maxPhysical, 9);
}

TEST_F(CampLandControl, TheAwardWindowOpensAfterTheHallAndTheMap) {
    // The hall depends on a feature of its own, which SetUp leaves alone, so it is opened here for
    // the hall's window to come up first.
    t.module<ModuleOpenManager>().setModuleOpen(F::Forces, true);
    t.log().clear();
    land().dispatchEvent(CampLandE::OPEN_STATION_AWARD_VIEW);
    const long hall = logAt("CampHallView");
    const long map = logAt(std::string(CampLandControllerC::kMapView));
    const long award = logAt(std::string(CampLandControllerC::kStationAwardView));
    // All three must have been found before their order is compared, since -1 would pass as the
    // earliest index.
    ASSERT_NE(hall, -1);
    ASSERT_NE(map, -1);
    ASSERT_NE(award, -1);
    EXPECT_LT(hall, map);
    EXPECT_LT(map, award);
}

TEST_F(CampLandControl, ATakenStationWhileTheFinishWindowIsOpenGoesBackToTheQueue) {
    // Listens for the queue notice and for a shop request, so an unwanted request would appear
    // among the recorded lines.
    BusRecorder ear(land(), CampLandE::STATION_COMPLETE_NUM_CHANAGE, CampLandE::CS_SHOP_INFO);
    land().dispatchEvent(CampLandE::NEW_STATION_COMPLETE, std::optional<int64_t>());
    EXPECT_FALSE(t.ui().isOpened(CampLandControllerC::kFinishView)) << "no id opens nothing";

    land().addCompleteStation(14001);
    land().addCompleteStation(14002);
    // Drops the notices from the two additions; only those caused by taking and returning are
    // counted.
    ear.clear();
    land().dispatchEvent(CampLandE::NEW_STATION_COMPLETE, land().getCompleteStationId());
    ASSERT_TRUE(t.ui().isOpened(CampLandControllerC::kFinishView));
    // The window is open: the next taken station is not lost.
    land().dispatchEvent(CampLandE::NEW_STATION_COMPLETE, land().getCompleteStationId());
    // The newest station is taken first: 14002 opens the window, then 14001 is taken and put back
    // because the window is busy. That makes three notices: two for taking and one for returning.
    EXPECT_EQ(land().getCompleteStationList(), (std::vector<int64_t>{14001}));
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"STATION_COMPLETE_NUM_CHANAGE", "STATION_COMPLETE_NUM_CHANAGE",
                                                   "STATION_COMPLETE_NUM_CHANAGE"}))
        << "no new shop request";
    t.ui().close(CampLandControllerC::kFinishView);
    land().dispatchEvent(CampLandE::NEW_STATION_COMPLETE, land().getCompleteStationId());
    EXPECT_TRUE(t.ui().isOpened(CampLandControllerC::kFinishView));
    // With the window closed, 14001 is shown at last and the queue runs empty.
    EXPECT_TRUE(land().getCompleteStationList().empty());
}

TEST_F(CampLandControl, TheTerritoryLinkOpensTheMapByName) {
    t.log().clear();
    // The link carries an empty value, so the map has to open without being told where to go.
    t.bus().dispatchEvent(Event::CAMP_OPEN_LAND_VIEW, DynValue());
    EXPECT_NE(logAt(std::string(CampLandControllerC::kMapView)), -1);
    EXPECT_EQ(logAt("ui is not exists"), -1) << "a window still to come is noted, not an error";
}

} // namespace
