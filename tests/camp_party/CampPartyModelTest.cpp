/*
 * Feeds the quiz and party model with the calls that packet handlers would make and checks what
 * its getters then return. The inputs are party figures, quiz states, rank lists, scene and
 * activity changes, and small edits to the role's level or the chat's keyboard position. A
 * BusRecorder is attached after the setup a test does not want to count, so its lines hold just
 * the events of the calls that follow. Question texts come from the fixture's own bank, or from a
 * replacement table handed to the fixture. Order matters for the party state: the model stores it
 * in setPartyState and answers from that stored value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampPartyWire.h"
#include "game/campQuestion/model/vo/CampQuestionVo.h"
#include "game/chat/model/ChatManager.h"
#include "support/BusRecorder.h"

namespace partytest {
namespace {

using QuizModel = CampQuestionManager;

// gtest names a suite after its fixture class, so this empty type groups the tests under its own
// name while keeping the whole setup of PartyWire.
struct PartyModel : PartyWire {};

// Every record kind is filled first, because an empty getter proves a reset only if something was
// there to drop.
TEST_F(PartyModel, APreReadyAfterAFinishedQuizDropsEveryQuizRecordAndTheStatesFollowTheServer) {
    QuizModel& m = party();
    m.parsePartyInfoMsg(3, 2, 1500, 900);
    m.setCusQuestionState(kNow + 30, PS::Ready);
    m.setCusQuestionState(kNow + 60, PS::Living);
    // The last state trails the current one by a step: after Ready and then Living it reads Ready.
    EXPECT_EQ(m.getLastState(), PS::Ready);
    EXPECT_EQ(m.getCusQuestionStateInfo().state, PS::Living);
    EXPECT_EQ(m.getCusQuestionStateInfo().nextStateTime, kNow + 60);
    m.setCusQuestioninfo(4, 12, 3, kNow + 20);
    m.setCusResultinfo("2", "某人", kNow + 25);
    m.setCusQuestionFinishInfo(20, 300, 1);
    m.setCusQuestionAllFinishInfo(20, 300, 1);
    google::protobuf::RepeatedPtrField<Q::pt_camp_exam_rank> list;
    *list.Add() = rank(1, 1, 20, 300);
    m.parseQuestionRankMsg(list);
    m.setCusQuestionState(kNow + 90, PS::Over);

    // Attached after the earlier state changes, so it records what the PreReady call alone sends.
    BusRecorder rec(m, QuizModel::LocalEvent::CAMP_STATE_CHANGE, QuizModel::LocalEvent::CHAT_STATE_CHANGE);
    m.setCusQuestionState(kNow + 600, PS::PreReady);
    EXPECT_FALSE(m.getCusQuestion());
    EXPECT_FALSE(m.getCusResultInfo());
    EXPECT_FALSE(m.getCusFinishInfo());
    EXPECT_FALSE(m.getAllFinishInfo());
    EXPECT_TRUE(m.getQuestionCampList().empty());
    // PreReady overwrites the last state as well. If it merely trailed as before, it would read
    // Over here.
    EXPECT_EQ(m.getLastState(), PS::PreReady);
    EXPECT_EQ(m.getCusQuestionStateInfo().state, PS::PreReady);
    // The party figures are not the quiz's: they stay.
    EXPECT_EQ(m.getPartyInfo().fireTime, 3);
    // The comparison fixes the order too: the chat event goes out before the camp event.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CHAT_STATE_CHANGE", "CAMP_STATE_CHANGE"}));
}

TEST_F(PartyModel, RecordsBeforeThePacketsAndThePartyFiguresInPercent) {
    QuizModel& m = party();
    // Before the first packet both the state and its next time test as false, while the party
    // figures already read as plain zeros.
    EXPECT_FALSE(m.getCusQuestionStateInfo().state);
    EXPECT_FALSE(m.getCusQuestionStateInfo().nextStateTime);
    EXPECT_EQ(m.getPartyInfo().addRate, 0);
    EXPECT_FALSE(m.getCusQuestion());
    BusRecorder rec(m, QuizModel::LocalEvent::INFO_CHANGE);
    m.parsePartyInfoMsg(5, 7, 1500, 12000);
    // The rate arrives in hundredths of a percent: 1500 / 100 = 15.0. The second report, 1550,
    // must give 15.5, which an integer division would cut to 15.
    EXPECT_EQ(m.getPartyInfo().addRate, 15.0);
    m.parsePartyInfoMsg(5, 7, 1550, 12000);
    EXPECT_EQ(m.getPartyInfo().addRate, 15.5);
    EXPECT_EQ(m.getPartyInfo().danceNum, 7);
    EXPECT_EQ(m.getPartyInfo().addExp, 12000);
    // One INFO_CHANGE for each of the two reports, although the second changed nothing but the
    // rate.
    EXPECT_EQ(rec.lines.size(), 2u);
}

TEST_F(PartyModel, TheProgressListIsSortedByRankWithOneArrivalTime) {
    // The arguments of rank() are rank, camp, correct answers and time. The entries arrive in the
    // order 3, 1, 2, so a list stored as received would fail below.
    google::protobuf::RepeatedPtrField<Q::pt_camp_exam_rank> list;
    *list.Add() = rank(3, 2, 5, 100);
    *list.Add() = rank(1, 3, 9, 80);
    *list.Add() = rank(2, 1, 7, 90);
    // The server clock is moved away from kNow first, so the arrival time checked at the end can
    // be told from the fixture's starting time.
    t.ctx().gameManager().setServerTime(kNow + 42);
    party().parseQuestionRankMsg(list);
    const auto& stored = party().getQuestionCampList();
    ASSERT_EQ(stored.size(), 3u);
    std::vector<int64_t> ranks, camps;
    for (const auto& e : stored) {
        ranks.push_back(e.rank);
        camps.push_back(e.campId);
        // All entries of one list share a single stamp, so it has to be read once for the list.
        EXPECT_EQ(e.nowTime, stored.front().nowTime);
    }
    EXPECT_EQ(ranks, (std::vector<int64_t>{1, 2, 3}));
    // Checking the camps beside the ranks shows that whole entries were moved: rank 1 came with
    // camp 3, rank 2 with camp 1 and rank 3 with camp 2.
    EXPECT_EQ(camps, (std::vector<int64_t>{3, 1, 2}));
    // A lower bound rather than equality, which leaves room for the clock to move on before the
    // list is parsed.
    EXPECT_GE(stored.front().nowTime, kNow + 42);
}

TEST_F(PartyModel, TheBankHoldsChoiceQuestionsAndTheFillQuestionWithItsBlank) {
    const CampQuestionVo* fill = party().getQuestionCfgVo(175);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getType(), CampQuestionConst::QuestionType::Fill);
    // getQuestion keeps the raw text with its "{0}" marker; getQuestionDesc shows a line of
    // underscores there, and getQuestionWithAnswer puts the answer in.
    EXPECT_NE(fill->getQuestion().find("{0}"), std::string::npos);
    EXPECT_EQ(fill->getQuestionDesc().find("{0}"), std::string::npos);
    EXPECT_NE(fill->getQuestionDesc().find("______"), std::string::npos);
    EXPECT_TRUE(fill->getQuestionOpt().empty());
    EXPECT_EQ(fill->getAnswerLisg(), (std::vector<std::string>{"20"}));
    EXPECT_EQ(fill->getQuestionWithAnswer("20").find("{0}"), std::string::npos);
    EXPECT_NE(fill->getQuestionWithAnswer("20").find("20"), std::string::npos);

    // Ids 1 to 174 are choice questions and 175 is the fill question, so a bank with more entries
    // or another order needs these bounds changed.
    for (int64_t id = 1; id < 175; ++id) {
        const CampQuestionVo* q = party().getQuestionCfgVo(id);
        // Stops the test before the pointer is used; the streamed id tells which entry of the loop
        // failed.
        ASSERT_NE(q, nullptr) << id;
        EXPECT_EQ(q->getType(), CampQuestionConst::QuestionType::Select) << id;
        EXPECT_EQ(q->getQuestionDesc(), q->getQuestion()) << id;
        ASSERT_GE(q->getQuestionOpt().size(), 3u) << id;
        ASSERT_LE(q->getQuestionOpt().size(), 4u) << id;
        ASSERT_EQ(q->getAnswerLisg().size(), 1u) << id;
        bool found = false;
        for (const auto& opt : q->getQuestionOpt()) {
            // Answers are kept as strings and option ids as numbers, so the id is converted before
            // comparing. An answer that names none of its options leaves found false.
            found |= std::to_string(opt.optId) == q->getAnswerLisg().front();
        }
        EXPECT_TRUE(found) << id;
    }
    EXPECT_EQ(party().getQuestionCfgVo(176), nullptr);
    EXPECT_EQ(party().getQuestionCfgVo(0), nullptr);
}

// A fill question whose text lost its placeholder, and one with two blanks.
const char* kOddBank = R"(local camp_test = {
    [1] = { type = 2, question = "没有空格的题目", option = {}, right_answer = { "答案" } },
    [2] = { type = 2, question = "{0}和{1}", option = {}, right_answer = { "甲" } },
    [3] = { type = 1, question = "选{0}", option = { { 1, "一" }, { 2, "二" }, { 3, "三" } }, right_answer = { 3 } },
}
return camp_test
)";

struct OddBank : PartyWire {
    // Replaces the bank file before the model reads it, so ids 1 to 3 in this suite mean the three
    // odd entries above.
    OddBank() : PartyWire(FixtureOptions{.files = {{"config/camp_test.tbl", kOddBank}}}) {}
};

TEST_F(OddBank, AFillQuestionWithoutItsPlaceholderKeepsItsTextAndShowsTheAnswerAfterIt) {
    const CampQuestionVo* bare = party().getQuestionCfgVo(1);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getQuestionDesc(), "没有空格的题目");
    // With no marker to replace, the answer is appended after a space instead of being lost.
    EXPECT_EQ(bare->getQuestionWithAnswer("答案"), "没有空格的题目 答案");
    // Only "{0}" is the blank; a choice question's text stays as stored.
    EXPECT_EQ(party().getQuestionCfgVo(2)->getQuestionDesc(), "______和{1}");
    EXPECT_EQ(party().getQuestionCfgVo(2)->getQuestionWithAnswer("甲"), "甲和{1}");
    EXPECT_EQ(party().getQuestionCfgVo(3)->getQuestionDesc(), "选{0}");
    // The table holds the answer as the number 3; it comes out as the string "3", the same form as
    // a written answer.
    EXPECT_EQ(party().getQuestionCfgVo(3)->getAnswerLisg(), (std::vector<std::string>{"3"}));
}

TEST_F(PartyModel, RankAwardsFollowTheOwnLevel) {
    // Must be a reference: the level has to change in the role the model looks at, not in a copy.
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setLevel(5);
    const auto* first = party().getRankAwardCfgVo(1);
    ASSERT_NE(first, nullptr);
    std::vector<std::pair<int64_t, int64_t>> got;
    for (const auto& a : *first) {
        got.emplace_back(a.itemId, a.count);
    }
    EXPECT_EQ(got, (std::vector<std::pair<int64_t, int64_t>>{{1000006, 4}, {10013, 100}, {10006, 500}}));
    ASSERT_NE(party().getRankAwardCfgVo(3), nullptr);
    EXPECT_EQ(party().getRankAwardCfgVo(3)->front().count, 2);
    // Ranks run from 1 to 3, and a rank on either side gives null rather than an empty list.
    EXPECT_EQ(party().getRankAwardCfgVo(0), nullptr);
    EXPECT_EQ(party().getRankAwardCfgVo(4), nullptr);

    role.setLevel(400);
    ASSERT_NE(party().getRankAwardCfgVo(2), nullptr);
    EXPECT_EQ(party().getRankAwardCfgVo(2)->size(), 5u);
    // The awards are looked up by the level at the time of the call: without any refresh, rank 2
    // now gives five awards. Index 2 is the third of them.
    EXPECT_EQ((*party().getRankAwardCfgVo(2))[2].count, 1223830);
    role.setLevel(401);
    // Level 400 still has awards and 401 has none, so callers must be ready for null even with a
    // valid rank.
    EXPECT_EQ(party().getRankAwardCfgVo(1), nullptr);
}

TEST_F(PartyModel, ThePromptHonoursAForcedHideOnlyWhenItHidSomething) {
    QuizModel& m = party();
    BusRecorder rec(m, QuizModel::LocalEvent::CHAT_STATE_CHANGE);
    // Hidden already: nothing changes, so no force is recorded.
    m.setChatShowState(false, true);
    EXPECT_FALSE(m.getChatForceHidden());
    EXPECT_TRUE(rec.lines.empty());
    // The prompt needs the own base scene, a started activity and the role inside the area.
    // setPartyState must follow these three, since it is what computes the party state from them.
    setScene(kOwnBase);
    activities().setStateById(CampQuestionConst::ACTIVITY_ID, ActState::Star);
    m.setActiveTriggerState(true);
    m.setPartyState();
    m.checkShowChatCampBtn();
    EXPECT_TRUE(m.getChatShowState());
    // A forced hide from a shown prompt holds against every show until the reset.
    m.setChatShowState(false, true);
    EXPECT_FALSE(m.getChatShowState());
    m.checkShowChatCampBtn();
    m.setChatShowState(true);
    EXPECT_FALSE(m.getChatShowState());
    m.resetChatShowState();
    m.checkShowChatCampBtn();
    EXPECT_TRUE(m.getChatShowState());
    // The recorder has been attached since the first call. The prompt itself flips three times
    // (shown, hidden, shown again), so the expected four includes one event besides those flips.
    EXPECT_EQ(rec.lines.size(), 4u);
}

TEST_F(PartyModel, TheKeyboardPositionComesFromTheChat) {
    EXPECT_EQ(party().getKeyboardUpPosition(), 0);
    t.module<ChatManager>().setKeyboardUpPosition(212.5);
    EXPECT_EQ(party().getKeyboardUpPosition(), 212.5);
    // The value is the chat's, so restarting this model must not clear it.
    party().reStart();
    EXPECT_EQ(party().getKeyboardUpPosition(), 212.5);
}

TEST_F(PartyModel, ThePartyLivesOnlyInsideTheAreaWhileItRunsAndKeepsItsValueUntilComputedAgain) {
    QuizModel& m = party();
    // The first three fields are inputs, the last two the expected answers. Running depends on
    // scene and activity state; living also needs the role in the area, as the third case shows:
    // running but not living.
    struct Case {
        int64_t scene;
        ActState state;
        bool inArea;
        bool running;
        bool living;
    };
    const Case cases[] = {
        {kOwnBase, ActState::Star, true, true, true},      {kOwnBase, ActState::NotStar, true, false, false},
        {kOwnBase, ActState::Star, false, true, false},    {kSharedScene, ActState::Star, true, false, false},
        {kOwnBase, ActState::Over, true, false, false},    {2112, ActState::Star, true, false, false},
    };
    for (const Case& c : cases) {
        setScene(c.scene);
        activities().setStateById(CampQuestionConst::ACTIVITY_ID, c.state);
        m.setActiveTriggerState(c.inArea);
        m.setPartyState();
        EXPECT_EQ(m.getPartyState(), c.running) << c.scene << " " << int(c.state) << " " << c.inArea;
        EXPECT_EQ(m.isPartyLiving(), c.living) << c.scene << " " << int(c.state) << " " << c.inArea;
    }
    setScene(kOwnBase);
    activities().setStateById(CampQuestionConst::ACTIVITY_ID, ActState::Star);
    m.setActiveTriggerState(true);
    m.setPartyState();
    // The activity ends but nothing is computed yet, so the party still counts as living until the
    // next setPartyState.
    activities().setStateById(CampQuestionConst::ACTIVITY_ID, ActState::Over);
    EXPECT_TRUE(m.isPartyLiving());
    m.setPartyState();
    EXPECT_FALSE(m.isPartyLiving());
}

} // namespace
} // namespace partytest
