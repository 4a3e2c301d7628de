/*
 * Feeds replies to CampLandInformationManager and reads the stored result back through its
 * getters. Most tests build a protocol message, let the wire receive it and compare the cache that
 * results. The expiry test calls the parse methods directly instead, because it needs the five
 * caches filled at one clock reading. The last test runs the other way, from the manager's request
 * events to the packets on the wire.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/global/Game.h"
#include "game/campLand/model/CampLandInformationManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
using M = CampLandInformationManager;
using Sort = M::SortType;

pt::pt_kv pair(int key, int64_t value) {
    pt::pt_kv r;
    r.set_key(key);
    r.set_value(value);
    return r;
}

// The own faction is 1 here. Replies for factions 2 and 3 therefore stand for foreign factions,
// which matters where an own reply also feeds the territory manager.
struct CampLandInformation : CampWire {
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        wire.settle();
    }
    M& intel() { return t.module<M>(); }
    int64_t now() { return t.ctx().game().getTimer(); }
    // Moves the client clock on until `ms` have passed since `from`, without a frame.
    void advanceTo(int64_t from, int64_t ms) {
        // Moves on only by what is still missing: with 2000 ms gone and a target of 2999 the clock
        // advances 999. Calls with the same `from` thus name absolute marks and do not add up.
        t.clock().advanceMs(ms - (now() - from));
        ASSERT_EQ(now() - from, ms);
    }
    // Each state becomes one post of the station, in the given order, and an empty list gives a
    // station without posts. The message owns the returned row.
    static L::pt_camp_land_detail* detail(L::SC_CAMP_LAND_DETAILS& m, int64_t land, int lv,
                                          std::vector<int> states, const std::string& player = "") {
        L::pt_camp_land_detail* d = m.add_list();
        d->set_land_id(land);
        d->set_land_lv(lv);
        d->set_player_name(player);
        for (int s : states) {
            d->add_privilege_list()->set_state(s);
        }
        return d;
    }
    std::vector<int64_t> landIds(int64_t camp) {
        std::vector<int64_t> ids;
        // The list is dereferenced without a check, so ask only for a faction that has had a
        // reply; the getter answers null for one without a list.
        for (const auto& row : *intel().getLandSingleList(camp)) {
            ids.push_back(row.land_id);
        }
        return ids;
    }
};

TEST_F(CampLandInformation, EveryCacheIsValidForJustUnderThreeSecondsAfterItsReply) {
    M& m = intel();
    // Before any reply every test answers invalid.
    EXPECT_TRUE(m.landTotalInfoHasInvalid());
    EXPECT_TRUE(m.landSingleHasInvalid(1));
    EXPECT_TRUE(m.powerTotalInfoHasInvalid());
    EXPECT_TRUE(m.powerSingleHasInvalid(1));
    EXPECT_TRUE(m.powerSingleStepHasInvalid(1, 3));

    const int64_t parsed = now();
    // Empty payloads are enough, since a reply's arrival starts the time and not its content. The
    // clock stands still between these five calls, so one `parsed` serves them all.
    m.parseLandTotalMsg({}, {});
    m.parseLandSingleMsg(1, {});
    m.parsePowerTotalMsg({}, {});
    m.parsePowerSingleMsg(1, {});
    m.parsePowerSingleStepList(1, 3, {});
    auto invalid = [&] {
        return std::vector<bool>{m.landTotalInfoHasInvalid(), m.landSingleHasInvalid(1), m.powerTotalInfoHasInvalid(),
                                 m.powerSingleHasInvalid(1), m.powerSingleStepHasInvalid(1, 3)};
    };
    // Other factions and steps have their own times.
    EXPECT_TRUE(m.landSingleHasInvalid(2));
    EXPECT_TRUE(m.powerSingleHasInvalid(2));
    EXPECT_TRUE(m.powerSingleStepHasInvalid(1, 4));
    // The two marks pin the edge: one millisecond before InvalidTime the five caches still hold,
    // at exactly InvalidTime they have all expired.
    advanceTo(parsed, M::InvalidTime - 1);
    EXPECT_EQ(invalid(), std::vector<bool>(5, false));
    advanceTo(parsed, M::InvalidTime);
    EXPECT_EQ(invalid(), std::vector<bool>(5, true));
    // Nothing is emptied when a cache expires, nor on a restart.
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_TRUE(m.getLandTotalData().has_value());
    EXPECT_NE(m.getPowerSingleStepList(1, 3), nullptr);
}

TEST_F(CampLandInformation, TheLandOverviewCountsTheFirstValueOfEachKeyAndZeroForAMissingOne) {
    L::SC_CAMP_LAND_VS m;
    m.set_camp_id(2);
    m.set_camp_lv(6);
    m.set_land_num(9);
    m.set_town_id(24001);
    L::pt_camp_land_vs* one = m.add_list();
    one->set_camp_id(1);
    // The fields of LandCounts follow the keys 50, 1, 2, 3, 4, not the order of arrival. Key 3 is
    // left out here, so the fourth field stays zero and the result is {4, 2, 1, 0, 6}.
    for (auto [k, v] : std::vector<std::pair<int, int>>{{50, 4}, {1, 2}, {2, 1}, {4, 6}}) {
        *one->add_vs_list() = pair(k, v);
    }
    L::pt_camp_land_vs* two = m.add_list();
    two->set_camp_id(2);
    // Key 3 comes twice and the first value, 5, wins over 8. Key 99 has no field and is dropped,
    // which gives {0, 0, 0, 5, 0}.
    for (auto [k, v] : std::vector<std::pair<int, int>>{{3, 5}, {3, 8}, {99, 1}}) {
        *two->add_vs_list() = pair(k, v);
    }
    wire.receive(m);

    const auto& total = intel().getLandTotalData();
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(total->camp, 2);
    EXPECT_EQ(total->level, 6);
    EXPECT_EQ(total->landCount, 9);
    EXPECT_EQ(total->townId, 24001);
    EXPECT_EQ(total->list.at(1), (M::LandCounts{4, 2, 1, 0, 6}));
    EXPECT_EQ(total->list.at(2), (M::LandCounts{0, 0, 0, 5, 0}));
    // Faction 3 is not in the reply at all; asking for its count answers 0 and does not fail.
    EXPECT_EQ(total->count(3, 1), 0);
    EXPECT_FALSE(intel().landTotalInfoHasInvalid());
}

TEST_F(CampLandInformation, AFactionsLandListKeepsOnlyStationsWithAHeldOrObtainedPost) {
    namespace S = CampLandConst::PostState;
    L::SC_CAMP_LAND_DETAILS m;
    m.set_camp_id(2);
    // None and Attack do not count as held or obtained, so 24001 drops out. One Opening post is
    // enough to keep 24002, and 22001 goes because it has no post. The rows left keep the order of
    // the reply.
    detail(m, 24001, 3, {S::None, S::Attack});
    detail(m, 24002, 2, {S::None, S::Opening}, "老王");
    detail(m, 23001, 1, {S::Living});
    detail(m, 22001, 1, {});
    // A station the table lacks keeps its row without a name or size.
    detail(m, 29999, 5, {S::Living});
    wire.receive(m);

    const auto* rows = intel().getLandSingleList(2);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(landIds(2), (std::vector<int64_t>{24002, 23001, 29999}));
    // Name and size are not in the message but come from the station table; level and player name
    // come from the reply.
    EXPECT_EQ((*rows)[0].name, "赤岩据点");
    EXPECT_EQ((*rows)[0].scope, 4);
    EXPECT_EQ((*rows)[0].land_lv, 2);
    EXPECT_EQ((*rows)[0].mostContributeName, "老王");
    EXPECT_EQ((*rows)[2].name, "");
    EXPECT_EQ((*rows)[2].scope, 0);
}

TEST_F(CampLandInformation, TheLandListSortsBySizeThenLevelWithUnsizedRowsLast) {
    namespace S = CampLandConst::PostState;
    L::SC_CAMP_LAND_DETAILS m;
    m.set_camp_id(1);
    // size 4, 2, 1, 4, 2, unknown, 3
    detail(m, 14001, 3, {S::Living});
    detail(m, 12001, 2, {S::Living});
    detail(m, 11001, 1, {S::Living});
    detail(m, 14002, 5, {S::Living});
    detail(m, 12002, 7, {S::Living});
    detail(m, 19999, 9, {S::Living});
    detail(m, 13001, 4, {S::Living});
    wire.receive(m);

    struct Case {
        int scope;
        int level;
        std::vector<int64_t> order;
    };
    // Down on size puts size number 1 first, while Down on level puts the highest level first. So
    // with both Down, 12002 at level 7 stands before 12001 at level 2. Station 19999 has no size
    // and stays last in all four cases, in spite of its level 9.
    const std::vector<Case> cases{
        {Sort::Down, Sort::Down, {11001, 12002, 12001, 13001, 14002, 14001, 19999}},
        {Sort::Up, Sort::Up, {14001, 14002, 13001, 12001, 12002, 11001, 19999}},
        {Sort::Down, Sort::Up, {11001, 12001, 12002, 13001, 14001, 14002, 19999}},
        {Sort::Up, Sort::Down, {14002, 14001, 13001, 12002, 12001, 11001, 19999}},
    };
    for (const Case& c : cases) {
        // The stored list is sorted in place, so each case starts from the order the case before
        // it left, and the result must not depend on that.
        intel().sortLandSingleList(1, c.scope, c.level);
        EXPECT_EQ(landIds(1), c.order) << c.scope << "/" << c.level;
    }
    // Nothing to sort for a faction without a list.
    intel().sortLandSingleList(3, Sort::Down, Sort::Down);
    EXPECT_EQ(intel().getLandSingleList(3), nullptr);
}

TEST_F(CampLandInformation, TheStrengthOverviewListsEveryStepOnceHighestFirst) {
    L::SC_CAMP_LAND_MEMBER m;
    m.set_camp_id(1);
    L::pt_camp_land_member* one = m.add_list();
    one->set_camp_id(1);
    *one->add_list() = pair(3, 10);
    *one->add_list() = pair(7, 2);
    L::pt_camp_land_member* two = m.add_list();
    two->set_camp_id(2);
    *two->add_list() = pair(5, 4);
    *two->add_list() = pair(7, 6);
    // A repeated key of the same faction replaces the earlier entry.
    *two->add_list() = pair(7, 9);
    wire.receive(m);

    const auto& total = intel().getPowerTotalData();
    ASSERT_TRUE(total.has_value());
    // The keys of both factions are merged: 3 and 7 from one, 5 and 7 from the other, with 7 kept
    // once.
    EXPECT_EQ(total->keyList, (std::vector<int64_t>{7, 5, 3}));
    // The map goes by step first and then by faction. A faction that did not send a step has no
    // entry there, so a reader has to supply the zero itself.
    EXPECT_EQ(total->list.at(3).count(2), 0u);
    EXPECT_EQ(total->list.at(3).at(1), (M::KvEntry{3, 10}));
    EXPECT_EQ(total->list.at(7).at(2), (M::KvEntry{7, 9}));
}

TEST_F(CampLandInformation, AStepsMemberListPutsTheOwnPlayerFirstAndKeepsTheOthersOrder) {
    // The id comes from the running client because the manager compares the members with the
    // logged-in role.
    const int64_t own = t.module<RoleManager>().getRoleBaseVo().getID();
    struct Case {
        std::vector<int64_t> received;
        std::vector<std::string> names;
        std::vector<std::string> stored;
    };
    // Names tell duplicates of the own id apart: the last one counts.
    const std::vector<Case> cases{
        {{11, 12, own, 13}, {"a", "b", "me", "c"}, {"me", "a", "b", "c"}},
        {{own, 11}, {"me", "a"}, {"me", "a"}},
        {{11, 12}, {"a", "b"}, {"a", "b"}},
        {{own, 11, own}, {"me1", "a", "me2"}, {"me2", "me1", "a"}},
    };
    // Each case gets a step of its own, so it cannot read a list stored by the case before.
    int step = 1;
    for (const Case& c : cases) {
        L::SC_CAMP_LAND_MEMBER_STEP_DETAILS m;
        m.set_camp_id(2);
        m.set_step_id(step);
        for (size_t i = 0; i < c.received.size(); ++i) {
            L::pt_camp_land_member_info* p = m.add_list();
            p->set_player_id(c.received[i]);
            p->set_name(c.names[i]);
        }
        wire.receive(m);
        std::vector<std::string> stored;
        for (const auto& member : *intel().getPowerSingleStepList(2, step)) {
            stored.push_back(member.name);
        }
        EXPECT_EQ(stored, c.stored) << "step " << step;
        ++step;
    }
}

TEST_F(CampLandInformation, AFactionsStepsAreStoredHighestFirst) {
    L::SC_CAMP_LAND_MEMBER_DETAILS m;
    m.set_camp_id(3);
    // The steps arrive as 2, 9, 4 and must come back as 9, 4, 2, so neither the order of arrival
    // nor its reverse would pass.
    for (auto [step, num] : std::vector<std::pair<int, int>>{{2, 5}, {9, 1}, {4, 3}}) {
        L::pt_camp_land_member_step* s = m.add_list();
        s->set_step_id(step);
        s->set_step_num(num);
    }
    wire.receive(m);
    std::vector<int64_t> steps;
    for (const auto& s : *intel().getPowerSingleList(3)) {
        steps.push_back(s.step_id);
    }
    EXPECT_EQ(steps, (std::vector<int64_t>{9, 4, 2}));
}

TEST_F(CampLandInformation, AnotherFactionsStationDetailIsStoredHereAndNotInTheTerritory) {
    namespace S = CampLandConst::PostState;
    L::SC_CAMP_LAND_DETAILS m;
    m.set_camp_id(2);
    detail(m, 24001, 2, {S::Living});
    wire.receive(m);
    EXPECT_EQ(landIds(2), (std::vector<int64_t>{24001}));
    EXPECT_TRUE(t.module<CampLandManager>().getStationPostDetailList().empty());

    // The own faction's reply feeds both.
    info(1, 3);
    // The same message is used again with only the faction and the station id changed. Its row
    // still carries the Living post and so passes the filter of the land list.
    m.set_camp_id(1);
    m.mutable_list(0)->set_land_id(14001);
    wire.receive(m);
    EXPECT_EQ(landIds(1), (std::vector<int64_t>{14001}));
    EXPECT_EQ(t.module<CampLandManager>().getStationPostDetailList().size(), 1u);
}

TEST_F(CampLandInformation, TheRequestEventsBecomeTheirPackets) {
    using E = M::LocalEvent;
    M& m = intel();
    m.dispatchEvent(E::ReqLandTotalInfo);
    m.dispatchEvent(E::ReqLandSingleInfo, int64_t(3));
    m.dispatchEvent(E::ReqPowerTotalInfo);
    m.dispatchEvent(E::ReqPowerSingleInfo, int64_t(2));
    // The event carries the faction first and the step second; swapped, the packet would ask for
    // step 2 of faction 7.
    m.dispatchEvent(E::ReqPowerSingleInfoStep, int64_t(2), int64_t(7));
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_VS>(), 1u);
    auto details = wire.sentOf<L::CS_CAMP_LAND_DETAILS>();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].camp_id(), 3);
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_MEMBER>(), 1u);
    auto members = wire.sentOf<L::CS_CAMP_LAND_MEMBER_DETAILS>();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].camp_id(), 2);
    auto steps = wire.sentOf<L::CS_CAMP_LAND_MEMBER_STEP_DETAILS>();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].camp_id(), 2);
    EXPECT_EQ(steps[0].step_id(), 7);
}

} // namespace
