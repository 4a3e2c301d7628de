/*
 * Checks how the arena's value objects turn server messages into what the game reads: ticket
 * prices, player records, reports, rankings and results. Apart from the price test, each builds a
 * message, passes it to parseMsgVo, parseMsgData or fromMsg, and reads the result back. Player
 * records keep a field that was not sent apart from one sent as 0. The award test also depends on
 * the weekly rows held by the arena model that the fixture supplies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"

namespace {

using namespace asyntest;

// Each ticket is priced by its position in the ladder, starting at the number already bought. With
// 1 bought and 4 more the rungs are 20 + 50 + 50 + 50 = 170. Positions below zero pay the first
// rung, so -2 bought and 2 more is 10 + 10 = 20, not 10 + 20. An empty ladder gives no price even
// for 0 tickets, whereas a filled one gives 0.
TEST(AsynOneVsOnePanel, TheTicketPriceClimbsTheLadderAndRepeatsItsLastRung) {
    const struct {
        std::vector<int64_t> ladder;
        int64_t bought;
        int64_t num;
        std::optional<int64_t> price;
    } cases[] = {
        {{10, 20, 50}, 0, 1, 10},   {{10, 20, 50}, 0, 3, 80},   {{10, 20, 50}, 1, 4, 170},
        {{10, 20, 50}, 3, 4, 200},  {{10, 20, 50}, 7, 4, 200},  {{10, 20, 50}, 0, 0, 0},
        {{10, 20, 50}, -2, 2, 20},  {{30}, 0, 999, 29970},      {{}, 0, 1, std::nullopt},
        {{}, 3, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        AsynOneVsOnePanelVo panel;
        panel.setItemPrices(c.ladder);
        panel.setHasBuyNum(c.bought);
        EXPECT_EQ(panel.getPriceByNum(c.num), c.price) << c.ladder.size() << " rungs, " << c.bought << " bought, "
                                                       << c.num << " more";
    }
}

struct ValueObjects : AsynWire {};

TEST_F(ValueObjects, APlayerRecordLeavesWhatItLacksAbsent) {
    pt::pt_player_show p;
    p.set_player_id(kOwnId);
    p.set_name("<b>名</b>");
    p.set_camp_id(0);
    PlayerShowBaseVo vo;
    vo.parseMsgVo(p);
    EXPECT_EQ(vo.getPlayerID(), kOwnId);
    EXPECT_EQ(vo.getPlayerName(), "<b>名</b>") << "stored as sent";
    EXPECT_EQ(vo.getCampId(), 0) << "sent as 0";
    EXPECT_FALSE(vo.getCareer().has_value());
    EXPECT_FALSE(vo.getVipLevel().has_value());
    EXPECT_TRUE(vo.isRole());
}

// The first player in the list is the attacker, so isAttack is true only when the own id leads. A
// lone foreign player still goes right and leaves the left empty, and with no players both sides
// are empty.
TEST_F(ValueObjects, AReportPutsTheOwnSideLeftInEitherOrder) {
    const struct {
        std::vector<int64_t> sides;
        bool isAttack;
        std::optional<int64_t> left;
        std::optional<int64_t> right;
    } cases[] = {
        {{kOwnId, 9001}, true, kOwnId, 9001},
        {{9001, kOwnId}, false, kOwnId, 9001},
        {{9001}, false, std::nullopt, 9001},
        {{}, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        P::pt_lx_report r;
        r.set_time(1767225600);
        r.set_is_win(1);
        r.set_score(15);
        for (int64_t id : c.sides) {
            *r.add_player_list() = player(id);
        }
        const AsynOneVsOneReportVo vo = AsynOneVsOneReportVo::fromMsg(r);
        EXPECT_EQ(vo.isAttack, c.isAttack) << c.sides.size();
        // A missing side is mapped to nullopt first, since there is no record to read an id from.
        EXPECT_EQ(vo.leftVo ? vo.leftVo->getPlayerID() : std::nullopt, c.left);
        EXPECT_EQ(vo.rightVo ? vo.rightVo->getPlayerID() : std::nullopt, c.right);
        EXPECT_TRUE(vo.isWin);
        EXPECT_EQ(vo.score, 15);
    }
}

TEST_F(ValueObjects, ARankingEntryGetsTheWeeklyRowOfItsPlace) {
    const auto& week = arena().getWeekRankVoList();
    const struct {
        int place;
        const std::vector<PropsVo>* list;
    } cases[] = {{4, &week[3].getAwardList()}, {6, &week[3].getAwardList()}, {1, &week[0].getAwardList()},
                 {100, &week[7].getAwardList()}};
    for (const auto& c : cases) {
        AsynOneVsOneRankPlayerVo vo;
        vo.parseMsgData(rankEntry(9001, c.place));
        // Addresses are compared, not contents: the entry must hand out the arena's own row.
        // Places 4 and 6 share the fourth row, so one row covers a span of places.
        EXPECT_EQ(&vo.getAwardList(), c.list) << c.place;
    }
    // 0 and -3 lie below the first place and 101 is just past place 100, so no row applies.
    for (int place : {0, 101, -3}) {
        AsynOneVsOneRankPlayerVo vo;
        vo.parseMsgData(rankEntry(9001, place));
        EXPECT_TRUE(vo.getAwardList().empty()) << place;
    }
    EXPECT_TRUE(AsynOneVsOneRankPlayerVo().getAwardList().empty()) << "no place at all";
}

TEST_F(ValueObjects, ARankingWithoutEntriesStillHasTheOwnEntry) {
    AsynOneVsOneRankVo rank;
    rank.parseMsgData(1, {}, rankEntry(kOwnId, 0, 300));
    EXPECT_EQ(rank.getRankType(), 1);
    EXPECT_TRUE(rank.getRankList().empty());
    ASSERT_TRUE(rank.getMyRank().has_value());
    // Place 0 is a stored value, not a reason to drop the own entry.
    EXPECT_EQ(rank.getMyRank()->getRank(), 0);
    EXPECT_EQ(rank.getMyRank()->getScore(), 300);
    EXPECT_TRUE(rank.getMyRank()->isRole());
}

TEST_F(ValueObjects, AResultReadsItsFlagsAsOneForYes) {
    const struct {
        int isWin;
        int seasonOut;
        bool win;
        bool out;
    } cases[] = {{1, 0, true, false}, {0, 1, false, true}, {2, 2, false, false}};
    // The third case sends 2 for both flags: only exactly 1 counts as yes, so a plain nonzero test
    // would fail here.
    for (const auto& c : cases) {
        P::SC_LX_1V1_RESULT m;
        m.set_iswin(c.isWin);
        m.set_is_season_out(c.seasonOut);
        P::pt_lx_result_member* own = m.add_playerlist();
        *own->mutable_player() = player(kOwnId);
        own->set_new_score(1015);
        own->set_new_rank(4);
        own->set_old_score(1000);
        own->set_old_rank(6);
        m.add_awardlist()->set_tid(10007);
        const AsynOneVsOneResultVo vo = AsynOneVsOneResultVo::fromMsg(m);
        EXPECT_EQ(vo.isWin, c.win);
        EXPECT_EQ(vo.isSeasonOut, c.out);
        ASSERT_EQ(vo.playerList.size(), 1u);
        EXPECT_EQ(vo.playerList[0].getOldRank(), 6);
        EXPECT_EQ(vo.playerList[0].getNewScore(), 1015);
        ASSERT_EQ(vo.awardlist.size(), 1u);
        EXPECT_EQ(vo.awardlist[0].getTid(), 10007);
    }
    EXPECT_FALSE(AsynOneVsOneResultVo::fromMsg(P::SC_LX_1V1_RESULT()).isSeasonOut) << "missing";
}

} // namespace
