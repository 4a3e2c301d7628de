/*
 * Feeds hand-built camp land protocol messages into a CampLandManager and checks both the state it
 * then reports and the exact events it sends. The fixture supplies a client without windows, puts
 * the player in faction 1, opens the territory and attaches a BusRecorder that turns events into
 * text lines. The busText overloads decide how station records and id lists look in those lines.
 * Tests share no state with each other, but inside one test the messages build on the records left
 * by earlier ones, so their order matters. Station ids and totals are expected to match the
 * configured tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationPostVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// The unused recorder parameter also matters for name lookup: it ties the overloads to the global
// namespace, which a std::vector<int64_t> argument alone would not do. They therefore stay outside
// the anonymous namespace below.
std::string busText(const BusRecorder&, const StationRemoteVo& vo) {
    return std::to_string(vo.getId()) + "/" + std::to_string(vo.getCampId());
}
std::string busText(const BusRecorder&, const std::vector<int64_t>& ids) {
    std::string text = "[";
    for (int64_t id : ids) {
        // The text starts as "[" with size 1, so the first id gets no space before it and later
        // ones do: 11001 and 12001 become "[11001 12001]", and an empty list becomes "[]".
        text += (text.size() > 1 ? " " : "") + std::to_string(id);
    }
    return text + "]";
}
// Reduces the records to their ids and reuses the id overload, so both kinds of list read the same
// in expected lines. The pointers are dereferenced unchecked and must not be null.
std::string busText(const BusRecorder& rec, const std::vector<const StationRemoteVo*>& list) {
    std::vector<int64_t> ids;
    for (const auto* vo : list) {
        ids.push_back(vo->getId());
    }
    return busText(rec, ids);
}

namespace {

using E = CampLandManager::LocalEvent;

// Builds one station message; the defaults give a level 1 station with no value, so tests spell
// out only the fields they depend on.
CampLandProtocol::pt_camp_land land(int64_t id, int32_t camp, int32_t lvl = 1, int64_t value = 0) {
    CampLandProtocol::pt_camp_land r;
    r.set_station_id(id);
    r.set_camp_id(camp);
    r.set_lvl(lvl);
    r.set_value(value);
    return r;
}

struct CampLandModel : ::testing::Test {
    // Members are initialised in declaration order: the manager reference comes out of the client
    // and the recorder attaches to the manager, so this order must stay.
    ClientFixture t{Start::NoWindows};
    CampLandManager& m = t.module<CampLandManager>();
    BusRecorder ear{m,
                    E::STATION_INFO_CHANGE,
                    E::STATION_LIST_CHANGE,
                    E::STATION_PRE_STATE_CHANGE,
                    E::CS_STATION_PRE_STATE,
                    E::MINI_STATION_STATE_CHANGE,
                    E::CS_SHOP_INFO,
                    E::STATION_COMPLETE_NUM_CHANAGE,
                    E::STATION_DETAIL_CHANGE,
                    E::STATION_PROGRESS_CHANGE,
                    E::LAND_VIEW_FLAG_STATE_CHANGE};

    void SetUp() override {
        own(1);
        openLand(true);
        // Clearing comes last so that whatever the faction and territory setup sends cannot show
        // up in a test's expected lines.
        ear.clear();
    }
    void own(int64_t camp) { t.module<RoleManager>().getRoleVo().setCampId(camp); }
    void openLand(bool open) {
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForceLand, open);
    }
};

TEST_F(CampLandModel, TablesAreIndexedByIdIconTileAndTile) {
    const StationVo* first = m.getStationVo(14001);
    ASSERT_NE(first, nullptr);
    const auto icon = first->getSubPostion();
    EXPECT_EQ(m.getStationVoByMapIdx(icon.x, icon.y), first);
    const auto* tile = m.getRangeInfo(icon.x, icon.y);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->stationId, 14001);
    EXPECT_EQ(tile->campId, 1);
    EXPECT_EQ(m.getStastionIdByPosition(icon.x, icon.y), 14001);
    EXPECT_EQ(m.getRangeInfo(icon.x, icon.y + 1), nullptr);
    // The two lookups report a miss differently: getRangeInfo gives null, while this one gives id
    // 0.
    EXPECT_EQ(m.getStastionIdByPosition(1, 1), 0);
    EXPECT_EQ(m.getStationVo(99), nullptr);

    // Every station that needs 14001 and none other.
    ASSERT_NE(m.getPreStationRelation(14001), nullptr);
    EXPECT_EQ(std::set<int64_t>(m.getPreStationRelation(14001)->begin(), m.getPreStationRelation(14001)->end()),
              (std::set<int64_t>{14002, 14032}));
    // A station that no other station depends on yields null, not an empty collection, so callers
    // have to check before iterating.
    EXPECT_EQ(m.getPreStationRelation(11001), nullptr);

    EXPECT_EQ(m.getMainCityCfgInfo(100004, 100005), 2);
    EXPECT_EQ(m.getMainCityCfgInfo(100004, 100007), std::nullopt);
    ASSERT_TRUE(m.getMainCityPosition(3));
    EXPECT_EQ(*m.getMainCityPosition(3), (CampLandMapConst::GridPos{100000, 99993}));
    EXPECT_FALSE(m.getMainCityPosition(4));
    ASSERT_NE(m.getMainCityRangeInfo(99996, 100005), nullptr);
    EXPECT_EQ(m.getMainCityRangeInfo(99996, 100005)->campId, 1);
    EXPECT_EQ(m.getMainCityRangeList(2).size(), 16u);
    EXPECT_FALSE(m.getMainCityRangeList(5));

    ASSERT_NE(m.getPostVo(11001), nullptr);
    EXPECT_EQ(m.getPostVo(11001)->getPostId(), 1100101);
    // The second argument selects among a station's posts: leaving it out gives 1100101, 2 gives
    // 1100102, and 3 has no row here and gives null.
    EXPECT_EQ(m.getPostVo(11001, 2)->getPostId(), 1100102);
    EXPECT_EQ(m.getPostVo(11001, 3), nullptr);
    ASSERT_NE(m.getProfitVo(400101), nullptr);
    EXPECT_EQ(m.getProfitVo(400101)->getDailyAwardList().size(), 1u);
    EXPECT_EQ(m.getGiftVo(400101), m.getGiftVo(400101)) << "gift records are shared";
    EXPECT_EQ(m.getGiftVo(1), nullptr);
}

TEST_F(CampLandModel, NewStationsOfTheOwnFactionByLevel) {
    // Collects the ids in a set, so the checks do not depend on the order in which the manager
    // lists the stations.
    auto ids = [&](int64_t level) {
        std::set<int64_t> out;
        for (const StationVo* vo : m.getNewStationList(level)) {
            out.insert(vo->getId());
        }
        return out;
    };
    own(2);
    EXPECT_EQ(ids(1), (std::set<int64_t>{24001}));
    EXPECT_TRUE(ids(12).empty());
    own(0);
    EXPECT_EQ(ids(1), (std::set<int64_t>{14001})) << "faction 1 without a faction";
}

TEST_F(CampLandModel, UpdatesQueueOnlyNewlyTakenOwnStations) {
    m.parseCampLandInfoMsg(land(14001, 1), 1);
    // The whole vector is compared, so order and number of events count as well as their content.
    // 14002 and 14032 appear because they need 14001. The shop and complete-number events
    // accompany the queueing of an own station; the cases in the next test lack them.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{
                             "STATION_PRE_STATE_CHANGE 14001",
                             "MINI_STATION_STATE_CHANGE [14001]",
                             "CS_STATION_PRE_STATE 14002 true",
                             "CS_STATION_PRE_STATE 14032 true",
                             "CS_SHOP_INFO",
                             "STATION_COMPLETE_NUM_CHANAGE",
                             "STATION_INFO_CHANGE 14001/1",
                         }));
    // The pre state is optional: true or false once a message has set it, and no value for a
    // station without one.
    EXPECT_EQ(m.getPreState(14001), true);
    EXPECT_TRUE(m.isFinishStation(14001));
    EXPECT_TRUE(m.isMaxLevel(14001));

    // The same again does not queue twice; a level-up of a held station neither.
    m.parseCampLandInfoMsg(land(14001, 1, 2), 1);
    EXPECT_EQ(m.getCompleteStationList(), (std::vector<int64_t>{14001}));

    // A station that showed faction 0 is newly taken.
    m.parseCampLandListMsg(std::vector{land(14002, 0, 1, 30)});
    m.parseCampLandInfoMsg(land(14002, 1), 1);
    // This station had no record at all before, and the 0 is stored as a false pre state; neither
    // keeps it out of the queue.
    m.parseCampLandInfoMsg(land(14032, 1), 0);
    EXPECT_EQ(m.getPreState(14032), false);
    EXPECT_EQ(m.getCompleteStationList(), (std::vector<int64_t>{14001, 14002, 14032}));
    // Each call removes the id it returns, so these three checks drain the queue from the back and
    // cannot be reordered.
    EXPECT_EQ(m.getCompleteStationId(), 14032) << "newest first";
    EXPECT_EQ(m.getCompleteStationId(), 14002);
    EXPECT_EQ(m.getCompleteStationId(), 14001);
    ear.clear();
    EXPECT_EQ(m.getCompleteStationId(), std::nullopt);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"STATION_COMPLETE_NUM_CHANAGE"})) << "also when empty";
}

TEST_F(CampLandModel, OtherFactionsLostStationsAndAClosedTerritoryQueueNothing) {
    struct Case {
        const char* what;
        int64_t station;
        int32_t camp;
        bool open;
        bool taken;
        std::vector<std::string> lines;
    };
    // The cases run in order on one manager, so station 24001 stays recorded as taken after the
    // first. The third takes an own station, which would queue if the territory were open, as
    // 14032 does in the previous test.
    const Case cases[] = {
        {"taken by another faction", 24001, 2, true, true,
         {"STATION_PRE_STATE_CHANGE 24001", "MINI_STATION_STATE_CHANGE [24001]", "CS_STATION_PRE_STATE 24002 true",
          "CS_STATION_PRE_STATE 24032 true", "STATION_INFO_CHANGE 24001/2"}},
        {"held by nobody", 14001, 0, true, false, {"STATION_PRE_STATE_CHANGE 14001", "STATION_INFO_CHANGE 14001/0"}},
        {"territory closed", 14032, 1, false, true,
         {"STATION_PRE_STATE_CHANGE 14032", "MINI_STATION_STATE_CHANGE [14032]", "STATION_INFO_CHANGE 14032/1"}},
    };
    for (const Case& c : cases) {
        openLand(c.open);
        ear.clear();
        m.parseCampLandInfoMsg(land(c.station, c.camp), 1);
        EXPECT_EQ(ear.lines, c.lines) << c.what;
        EXPECT_EQ(m.isFinishStation(c.station), c.taken) << c.what;
        EXPECT_TRUE(m.getCompleteStationList().empty()) << c.what;
    }
    // Lost by its holder: still in the taken set, no longer held.
    openLand(true);
    m.parseCampLandInfoMsg(land(24001, 0), 1);
    EXPECT_TRUE(m.isFinishStation(24001));
    EXPECT_FALSE(m.isMaxLevel(24001));
    // An id with no record at all is answered with false.
    EXPECT_FALSE(m.isMaxLevel(12345));
}

TEST_F(CampLandModel, ListDetailAndProgressRecords) {
    // A list message sends one event carrying all its ids in message order, with no separate event
    // per station.
    m.parseCampLandListMsg(std::vector{land(11001, 1, 2, 40), land(12001, 0, 1, 5)});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"STATION_LIST_CHANGE [11001 12001]"}));
    // This pointer is kept across the next message, so holders of a record see the new level
    // without fetching it again.
    const StationRemoteVo* shared = m.getRemoteStation(11001);
    ASSERT_NE(shared, nullptr);
    m.parseCampLandListMsg(std::vector{land(11001, 1, 3, 0)});
    EXPECT_EQ(m.getRemoteStation(11001), shared) << "updated in place";
    EXPECT_EQ(shared->getLevel(), 3);

    // A detail for a station with no record yet.
    CampLandProtocol::pt_camp_land_process me;
    me.set_name("我");
    me.set_process(12);
    // Using the player's own id is what makes this entry come back as getMyRankData; as the first
    // entry in the list it has rank 1.
    me.set_player_id(t.module<RoleManager>().getRoleBaseVo().getID());
    m.parseCampLandDetailInfoMsg(13001, std::vector<int64_t>{2}, std::vector<int>{},
                                 std::vector<CampLandProtocol::pt_camp_land_process>{me}, std::vector<pt::pt_item>{});
    const StationRemoteVo* detail = m.getRemoteStation(13001);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getCampId(), 0);
    EXPECT_EQ(detail->getLevel(), 1);
    ASSERT_TRUE(detail->getMyRankData());
    EXPECT_EQ(detail->getMyRankData()->rank, 1);

    // Progress records are their own, with the configured total; an unknown station has none.
    ear.clear();
    // The count 6 is stored as sent and is not derived from the list, which has two entries here.
    // Station 11001 gets its total of 8500 from configuration, not from the message.
    m.parseCampLandProgressInfoMsg(std::vector{land(11001, 1, 3, 700), land(77001, 1, 1, 9)}, 6);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"STATION_PROGRESS_CHANGE"}));
    const auto& progress = m.getProgressInfo();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->landCount, 6);
    ASSERT_EQ(progress->list.size(), 2u);
    EXPECT_EQ(progress->list[0].getMaxValue(), 8500);
    EXPECT_EQ(progress->list[0].getValue(), 700);
    EXPECT_EQ(progress->list[1].getMaxValue(), std::nullopt);
    EXPECT_EQ(m.getRemoteStation(11001)->getValue(), 0) << "the shared record is not touched";
    EXPECT_EQ(m.getRemoteStation(77001), nullptr);
    // Counts log lines that hold both the message text and this station id, so unrelated warnings
    // do not disturb the result.
    auto warnings = [&] {
        return std::count_if(t.log().lines.begin(), t.log().lines.end(),
                             [](const auto& l) {
                                 return l.text.find("no camp_region row") != std::string::npos &&
                                        l.text.find("77001") != std::string::npos;
                             });
    };
    EXPECT_EQ(warnings(), 1);
    m.parseCampLandProgressInfoMsg(std::vector{land(77001, 1, 1, 9)}, 6);
    EXPECT_EQ(warnings(), 1) << "one warning per station";
}

TEST_F(CampLandModel, RestartEmptiesTheServerStateAndKeepsTheViewState) {
    m.parseCampLandInfoMsg(land(14001, 1), 1);
    m.parseCampLandProgressInfoMsg(std::vector{land(14001, 1)}, 1);
    pt::pt_kv kv;
    kv.set_key(4);
    kv.set_value(23);
    m.parseStepPlayerNumMsg(std::vector{kv});
    m.parseStateionRecommend(10, 100, {{14002, 30}});
    m.setSelectStationId(14002);
    m.setAutoOpenStationView(true);
    m.setMapInitState(true);
    // Position and decoration name are captured before the restart so that the same lookups can be
    // compared with them afterwards.
    const auto pos = m.getMapPosition(100000, 100001);
    const std::string deco = m.getDecorateImageDic(3, 5);
    EXPECT_EQ(m.getStepPlayerNum(4), 23);

    m.reStart();
    EXPECT_EQ(m.getRemoteStation(14001), nullptr);
    EXPECT_FALSE(m.getProgressInfo());
    // No value, rather than false, shows that the entry itself is gone.
    EXPECT_EQ(m.getPreState(14001), std::nullopt);
    EXPECT_FALSE(m.isFinishStation(14001));
    EXPECT_TRUE(m.getCompleteStationList().empty());
    EXPECT_EQ(m.getStepPlayerNum(4), 0);
    EXPECT_EQ(m.getSelectStationId(), 14002);
    EXPECT_TRUE(m.getAutoOpenStationView());
    EXPECT_EQ(m.getMapInitState(), true);
    // The main city info outlives the restart, unlike the station, progress and step records
    // checked above.
    ASSERT_TRUE(m.getMainCityInfo());
    EXPECT_EQ(m.getMainCityInfo()->maxPhysical, 100);
    EXPECT_EQ(m.getMapPosition(100000, 100001), pos);
    EXPECT_EQ(m.getDecorateImageDic(3, 5), deco);
    EXPECT_NE(m.getStationVo(14001), nullptr);
}

TEST_F(CampLandModel, MapPositionsDecorationsAndTheFlagState) {
    EXPECT_EQ(m.getMapPosition(100000, 100002), std::nullopt);
    EXPECT_EQ(m.getMapPosition(100001, 100001), engine::Vector2(2623, 2630));
    std::set<std::string> names;
    for (int32_t x = 0; x < 60; ++x) {
        const std::string& name = m.getDecorateImageDic(x, 1);
        // Comparing addresses shows that repeated lookups of a tile return a reference to the same
        // stored string, not merely an equal name.
        EXPECT_EQ(&m.getDecorateImageDic(x, 1), &name);
        names.insert(name);
    }
    for (const std::string& name : names) {
        // The fatal size check guards the substr below: "campLandMap.ele" is 15 characters long,
        // so the three digits start at index 15, and "campLandMap.ele101.png" gives 101.
        ASSERT_EQ(name.size(), std::string("campLandMap.ele101.png").size()) << name;
        const int n = std::stoi(name.substr(15, 3));
        EXPECT_TRUE(n >= 101 && n <= 109) << name;
    }
    EXPECT_GT(names.size(), 1u);

    m.setLandViewFlagState(true);
    m.setLandViewFlagState(true);
    m.setLandViewFlagState(false);
    // Three calls leave two events, because setting the flag to the value it already has sends
    // nothing.
    EXPECT_EQ(ear.only("LAND_VIEW_FLAG_STATE_CHANGE").size(), 2u);
}

} // namespace
