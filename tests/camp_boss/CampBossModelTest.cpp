/*
 * Tests the boss model by calling its setters and parsers directly, with no packets or windows in
 * between. Each test checks two things where they apply: the values the model returns and the
 * events it raises, recorded by a BusRecorder attached to the manager itself instead of the global
 * bus. Much of what is pinned here is about repetition: which calls change nothing, which replace
 * an entry and which forget what came before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_boss/CampBossWire.h"
#include "game/camp/model/CampBossManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"

namespace {

using namespace campbosstest;
using BossState = CampBossConst::BossState;
using E = CampBossManager::LocalEvent;

struct CampBossModel : CampBossWire {
    CampBossManager& m() { return t.module<CampBossManager>(); }
    // Faction ids in the order the model keeps them, so a test can compare the ranking as a plain
    // list.
    std::vector<int> order() {
        std::vector<int> ids;
        for (const auto& h : m().getCampHurtInfo()) {
            ids.push_back(h.campId);
        }
        return ids;
    }
};

TEST_F(CampBossModel, TheStateKeepsTheFirstEndTimeAndTheRedPoint) {
    BusRecorder rec{m(), E::BOSS_STATE_CHANGE};
    m().setBossStateInfo(BossState::LIVING, kNow + 600);
    // A repeated living state changes neither the end time nor raises an event; the line count
    // below stays at one.
    m().setBossStateInfo(BossState::LIVING, kNow + 900);
    EXPECT_EQ(m().getFinishTime(), kNow + 600);
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_TRUE(t.module<CampManager>().getFlagValue(CampConst::FlagKey::CampBoss));

    m().setBossStateInfo(BossState::FINISH, kNow + 1200);
    EXPECT_EQ(m().getFinishTime(), 0) << "no finish time while over, whatever is stored";
    EXPECT_FALSE(t.module<CampManager>().getFlagValue(CampConst::FlagKey::CampBoss));
    EXPECT_EQ(rec.lines.size(), 2u);

    // A reset goes back to over silently; an over state then changes nothing.
    m().setBossStateInfo(BossState::LIVING, kNow + 600);
    rec.clear();
    // The reset raises nothing, and since the state is then already finished, the call after it
    // has no change to report either.
    m().reset();
    m().setBossStateInfo(BossState::FINISH, 0);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(m().getBossState(), BossState::FINISH);
}

TEST_F(CampBossModel, InspireFiguresReadZeroBeforeAnyRecord) {
    const CampBossManager::InspireInfo none = m().getInspireInfo();
    EXPECT_EQ(none.time, 0);
    EXPECT_EQ(none.cast, 0);
    EXPECT_EQ(none.curHurtRate, 0);
    EXPECT_EQ(m().getHurtRate(), 0);

    BusRecorder rec{m(), E::HURT_RATE_CHANGE, E::INSPIRE_CHANGE};
    // The first argument is the total bonus that getHurtRate returns, the third the number of
    // inspirations left.
    m().parseInspireInfoMsg(250, 50, 3, 20);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"HURT_RATE_CHANGE", "INSPIRE_CHANGE"}));
    // The total stays 250 while two other figures change, so INSPIRE_CHANGE alone is added to the
    // two lines before.
    m().parseInspireInfoMsg(250, 60, 2, 20);
    EXPECT_EQ(rec.lines.size(), 3u) << "an unchanged total raises no bonus change";
    EXPECT_EQ(m().getInspireInfo().time, 2);
    // The first total, even 0, counts as a change.
    m().reset();
    EXPECT_EQ(m().getHurtRate(), 250) << "the total outlives a reset";
}

TEST_F(CampBossModel, TheDetailPackageIsResolvedOnlyForARealPackage) {
    // A package id of 0 means no package: the players are stored but the award list stays empty.
    m().parseRankDetailMsg({{1, 8001, "甲", 900}}, 0);
    EXPECT_TRUE(m().getDetailAwardList().empty());
    ASSERT_EQ(m().getRankPlayer().size(), 1u);
    EXPECT_EQ(m().getRankPlayer()[0].getPlayName(), "甲");

    m().parseRankDetailMsg({}, 400011);
    const auto& first = m().getDetailAwardList();
    ASSERT_FALSE(first.empty());
    // Compares addresses: a second read must return the very same list and not build another.
    EXPECT_EQ(&first, &m().getDetailAwardList()) << "kept once resolved";
    m().parseRankDetailMsg({}, 0);
    EXPECT_TRUE(m().getDetailAwardList().empty()) << "a new message forgets the old package";
}

TEST_F(CampBossModel, TheOwnFactionLeadsUntilDamageIsDone) {
    setCamp(1);
    // The other faction is stored first and neither has done damage, so the order below comes from
    // the own faction's precedence, not from the order of the calls.
    m().updateCampHurtInfo(2, 100, 0);
    m().updateCampHurtInfo(1, 100, 0);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    // From the first damage on, the amounts decide: 10 for faction 2 puts it ahead of the own
    // faction's 0. With 40 for faction 3 the order becomes 3, 2, 1.
    m().updateCampHurtInfo(2, 100, 10);
    EXPECT_EQ(order(), (std::vector<int>{2, 1}));
    m().updateCampHurtInfo(3, 100, 40);
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1}));
    ASSERT_EQ(m().getCampHurtInfo().size(), 3u) << "an entry is replaced in place, not added again";
    EXPECT_EQ(m().getCampHurtInfo()[1].cusHp, 10);
}

TEST_F(CampBossModel, ASuccessAfterAFailureRaisesTheWinFlagBeforeTheResult) {
    BusRecorder rec{m(), E::COMPLETE_STATE_CHANGE, E::SUCCESS_COMPLETE};
    auto award = [](int64_t tid, int color) {
        PropsProtocol::pt_bag_props p;
        p.set_tid(tid);
        p.set_color(color);
        return p;
    };
    // The first result is a failure, and it raises the same two events as a success.
    // SUCCESS_COMPLETE announces any result, so listeners have to read the win flag, which is
    // changed before it.
    m().parseResultMsg(0, 2, 300, 80, 5000, 7, {});
    EXPECT_FALSE(m().getCompleteState());
    // The colours are 2, 5 and 3, so sorting from high to low gives 12, 13, 11. The last number
    // before the awards is the hurt rank.
    m().parseResultMsg(1, 1, 300, 100, 9000, 2, {award(11, 2), award(12, 5), award(13, 3)});
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"COMPLETE_STATE_CHANGE", "SUCCESS_COMPLETE",
                                                   "COMPLETE_STATE_CHANGE", "SUCCESS_COMPLETE"}));
    ASSERT_TRUE(m().getRusultInfo());
    std::vector<int64_t> tids;
    for (const auto& a : m().getRusultInfo()->awardList) {
        tids.push_back(a.tid());
    }
    EXPECT_EQ(tids, (std::vector<int64_t>{12, 13, 11})) << "highest colour first";
    EXPECT_EQ(m().getRusultInfo()->hurtRank, 2);
}

TEST_F(CampBossModel, DropBandsMapRanksAndANewListForgetsTheOld) {
    struct Case {
        int rank;
        int64_t bonus;
    };
    // Each pair holds the last rank of a band and its bonus: ranks 1 to 3 get 50, ranks 4 to 10
    // get 20. Ranks beyond the last band, such as 11 or 500, also get the last band's 20.
    m().parseProfitAdd({{3, 50}, {10, 20}});
    for (const Case c : {Case{1, 50}, Case{3, 50}, Case{4, 20}, Case{10, 20}, Case{11, 20}, Case{500, 20}}) {
        EXPECT_EQ(m().getProfitAddByRank(c.rank), c.bonus) << c.rank;
    }
    // A shorter list: its own fallback beyond its last band, never the old 20 or 50.
    m().parseProfitAdd({{2, 70}, {5, 30}});
    for (const Case c : {Case{2, 70}, Case{3, 30}, Case{5, 30}, Case{6, 30}, Case{10, 30}}) {
        EXPECT_EQ(m().getProfitAddByRank(c.rank), c.bonus) << c.rank;
    }
    // With a single band, both a rank inside it and one beyond it get its bonus.
    m().parseProfitAdd({{4, 90}});
    EXPECT_EQ(m().getProfitAddByRank(1), 90);
    EXPECT_EQ(m().getProfitAddByRank(5), 90);
}

TEST_F(CampBossModel, TheBossIsTheHudsOnlyInTheOwnBase) {
    setCamp(2);
    m().setBossStateInfo(BossState::LIVING, kNow + 60);
    // The boss stays living throughout; from here on only the scene changes, so it alone decides
    // the answer.
    enter(kFieldScene);
    EXPECT_FALSE(m().isCampBossState());
    enter(2112);
    EXPECT_TRUE(m().isCampBossState());
    enter(2111);
    EXPECT_FALSE(m().isCampBossState()) << "another faction's base";
}

} // namespace
