/*
 * Feeds protocol records into the camp land value objects and checks what their getters return,
 * with no page involved. A station object takes two kinds of message, a base record and a detail;
 * the tests check that each changes its own part and that a later detail replaces the earlier one.
 * The clear-award object is parsed from one record per state. The last two tests look up
 * constants: colours, tabs, list names and shop limit labels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CampLandProtocol.pb.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/vo/StationRemoteVo.h"
#include "support/client/ClientFixture.h"

namespace {

using Process = CampLandProtocol::pt_camp_land_process;

// Progress counts down from 100 in list order, so the first entry has 100 and the second 99. List
// order and descending progress therefore agree, and expectations on progress rely on this count.
std::vector<Process> ranking(std::initializer_list<std::pair<const char*, int64_t>> entries) {
    std::vector<Process> list;
    int32_t process = 100;
    for (const auto& [name, id] : entries) {
        Process p;
        p.set_name(name);
        p.set_process(process--);
        p.set_player_id(id);
        list.push_back(p);
    }
    return list;
}

// Differs from the ids 1 and 2 given to the other entries, so an own entry exists just when a test
// lists this id.
constexpr int64_t kMe = 9001;

void detail(StationRemoteVo& vo, std::vector<int64_t> posts, const std::vector<Process>& ranks,
            std::vector<pt::pt_item> awards = {}) {
    vo.parseDetailMsg(posts, std::vector<int>{}, ranks, awards, kMe);
}

TEST(CampLandRecords, ADetailBeforeAnyStationRecordKeepsTheDefaults) {
    StationRemoteVo vo(11001);
    EXPECT_FALSE(vo.getCastAwardList());
    detail(vo, {1, 3}, ranking({{"甲", 1}, {"乙", 2}}));
    EXPECT_EQ(vo.getCampId(), 0);
    EXPECT_EQ(vo.getLevel(), 1);
    EXPECT_EQ(vo.getValue(), 0);
    EXPECT_FALSE(vo.getMaxValue());
    EXPECT_EQ(vo.getPosts(), (std::set<int64_t>{1, 3}));
    EXPECT_EQ(vo.getProcessList().size(), 2u);
    EXPECT_FALSE(vo.getMyRankData()) << "the player is not in the ranking";
    // The list is unset before a detail and set but empty after one without awards, which keeps
    // "no detail yet" apart from "no awards".
    ASSERT_TRUE(vo.getCastAwardList());
    EXPECT_TRUE(vo.getCastAwardList()->empty());

    CampLandProtocol::pt_camp_land base;
    base.set_station_id(11001);
    base.set_camp_id(2);
    base.set_lvl(3);
    base.set_value(4500);
    vo.parseBaseMsg(base);
    EXPECT_EQ(vo.getCampId(), 2);
    EXPECT_EQ(vo.getLevel(), 3);
    EXPECT_EQ(vo.getValue(), 4500);
    EXPECT_EQ(vo.getPosts(), (std::set<int64_t>{1, 3})) << "a station record leaves the detail";
}

TEST(CampLandRecords, TheOwnRankingEntryIsThatOfTheLatestDetail) {
    StationRemoteVo vo(11001);
    pt::pt_item award;
    award.set_tid(10013);
    award.set_count(120);
    // The own entry stands second, which gives rank 2, counted from one, and progress 100 - 1 =
    // 99.
    detail(vo, {2}, ranking({{"甲", 1}, {"我", kMe}, {"乙", 2}}), {award});
    ASSERT_TRUE(vo.getMyRankData());
    EXPECT_EQ(vo.getMyRankData()->rank, 2);
    EXPECT_EQ(vo.getMyRankData()->data.name, "我");
    EXPECT_EQ(vo.getMyRankData()->data.process, 99);
    EXPECT_EQ(*vo.getCastAwardList(), (std::vector<ItemCount>{{10013, 120}}));

    // Dropped out of the ranking: no entry of the earlier list is left standing.
    detail(vo, {}, ranking({{"甲", 1}, {"乙", 2}}));
    EXPECT_FALSE(vo.getMyRankData());
    EXPECT_TRUE(vo.getPosts().empty());
}

TEST(CampLandRecords, ClearAwardIsClaimableOnlyInStateZero) {
    // State 0 is the claimable one; 1 and 2 must refuse while the other fields still parse the
    // same.
    for (int32_t state : {0, 1, 2}) {
        CampLandProtocol::pt_camp_land_award record;
        record.set_land_id(24003);
        record.set_land_name("平原<b>1487号");
        record.set_process(37);
        record.set_rank(4);
        record.set_state(state);
        auto* item = record.add_award_list();
        item->set_tid(10016);
        item->set_count(5);
        StationAwardRemoteVo vo;
        vo.parseServermsg(record);
        EXPECT_EQ(vo.isCanGetAward(), state == 0) << state;
        EXPECT_EQ(vo.getStationId(), 24003);
        EXPECT_EQ(vo.getStationName(), "平原<b>1487号") << "names are kept as sent";
        EXPECT_EQ(vo.getProcess(), 37);
        EXPECT_EQ(vo.getRank(), 4);
        EXPECT_EQ(vo.getAwardList(), (std::vector<ItemCount>{{10016, 5}}));
    }
}

TEST(CampLandRecords, PostStatesAndTabs) {
    namespace C = CampLandConst;
    EXPECT_EQ(C::PostStateColor(C::PostState::None), "a7a5a6");
    EXPECT_EQ(C::PostStateColor(0), "a7a5a6") << "a state never reported writes as None";
    EXPECT_EQ(C::PostStateColor(C::PostState::Living), "74fd54");
    EXPECT_EQ(C::PostStateColor(C::PostState::Opening), "ff5f5f");
    EXPECT_EQ(C::PostStateColor(C::PostState::Attack), "fff396");
    const auto tabs = C::getLandInforMationShowTableList();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].viewName, "CampLandInformationLandTab");
    EXPECT_EQ(tabs[1].descriptor().type, 2);
    EXPECT_EQ(tabs[1].tabLabel, "campLandInformation.Tab_2");
}

TEST(CampLandRecords, OverviewNamesAndLimitLabels) {
    // Created ahead of the table below, whose expected names are read through getLanguage while
    // the array is built.
    ClientFixture t{Start::No};
    namespace C = CampLandConst;
    using LanguageUtil::getLanguage;
    // Keys 50 and 51 have a text of their own; 1, 3 and 4 join a text with the shared 70053. The
    // remaining keys must give an empty name.
    const std::pair<int64_t, std::string> cases[] = {
        {50, getLanguage(70057)},
        {51, getLanguage(70056)},
        {1, getLanguage(40027) + getLanguage(70053)},
        {3, getLanguage(40029) + getLanguage(70053)},
        {4, getLanguage(40030) + getLanguage(70053)},
        {0, ""},
        {5, ""},
        {49, ""},
        {-1, ""},
    };
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(C::getLandInfoMationTotalListName(key), name) << key;
    }
    EXPECT_EQ(C::ShopLimitTypeName(4), C::ShopLimitTypeName(5));
    EXPECT_EQ(C::ShopLimitTypeName(1), getLanguage(70052));
    EXPECT_EQ(C::ShopLimitTypeName(6), "");
}

} // namespace
