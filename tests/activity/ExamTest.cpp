/*
 * Tests the quiz from the server's packets through to its windows. The fixture plays the server,
 * feeding questions, scores and results to the client, and the tests read the model, the widgets,
 * the toasts and the messages the client sent. Time moves by explicit steps, so a delayed toast, a
 * delayed answer or the result window's countdown can be checked shortly before and after it falls
 * due. The final test checks positions and touch at two screen widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExamProtocol.pb.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/activity/model/ActivityManager.h"
#include "game/exam/ExamEvents.h"
#include "game/exam/model/PersonExamManager.h"
#include "game/exam/view/PersonExamResultView.h"
#include "game/exam/view/PersonExamView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "support/client/ScreenPlace.h"
#include "support/client/ServerWire.h"

namespace {

namespace ExamP = ExamProtocol;
namespace Fn = ModuleOpenConst::FunctionId;
// The shipped sample tiers: 20, 60, 100, 160, 220, 300, 400 points.
constexpr int64_t kTier1 = 20;

// The wire is built from t, so t has to be declared first; members are destroyed in reverse, which
// also takes the wire down before the client it uses.
struct Exam : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};

    // The client's server time is taken from the test clock, so that end times built from now()
    // share its time base. The quiz is unlocked here because a locked one answers the open event
    // with a toast instead of a window.
    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        t.ctx().gameManager().setServerTime(t.clock().epochSeconds());
        t.module<ModuleOpenManager>().setModuleOpen(Fn::PersonExam, true);
    }
    PersonExamManager& model() { return t.module<PersonExamManager>(); }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    // The packet carries an absolute end time: with the client at 1000 and the default of 20
    // seconds it is 1020. The right argument is the streak as the server reports it, and id picks
    // the question from the bank.
    void question(int index, int right, int64_t id, int64_t secondsLeft = 20) {
        ExamP::SC_EXAM_INFO m;
        m.set_index(index);
        m.set_right(right);
        m.set_exam_id(id);
        m.set_end_time(now() + secondsLeft);
        wire.receive(m);
    }
    // s is the new total, not the gain. The client works out the gain itself, so the effect of a
    // call depends on the scores sent before it.
    void score(int64_t s, int right = 0, int64_t bonus = 0) {
        ExamP::SC_SCORE_UDPATE m;
        m.set_score(s);
        m.set_right(right);
        m.set_right_score(bonus);
        wire.receive(m);
    }
    void result(int64_t s, int rank, int awards) {
        ExamP::SC_EXAM_RESULT m;
        m.set_score(s);
        m.set_rank(rank);
        // The awards are identical, so a test can tell them apart by number alone.
        for (int i = 0; i < awards; ++i) {
            auto* a = m.add_awards();
            a->set_tid(100001);
            a->set_count(2);
        }
        wire.receive(m);
    }
    // Opens through the event so that the unlock check takes part, and returns null when no window
    // came up. The pointer belongs to that one opening: fetch a new one after a close.
    PersonExamView* openQuiz() {
        t.bus().dispatchEvent(Event::OPEN_PERSON_EXAM_VIEW);
        t.frames(1);
        return dynamic_cast<PersonExamView*>(t.ui().getOpenedUI("PersonExamView"));
    }
    // The latest toast, once the ones before it have had their turn.
    std::string lastToast() {
        // These four seconds pass for everything on the test clock, so a pending answer or a
        // running countdown moves on as well.
        t.advance(4.0);
        const auto all = t.toasts();
        return all.empty() ? std::string() : all.back();
    }
    // Lists the chosen slots in the order they were sent, so one comparison checks number, order
    // and content.
    std::vector<int> sentAnswers() {
        std::vector<int> out;
        for (const auto& m : wire.sentOf<ExamP::CS_EXAM_SELECT>()) {
            out.push_back(m.index());
        }
        return out;
    }
};

TEST_F(Exam, StreaksScoresAndTiersFollowTheServer) {
    question(1, 1, 1);
    EXPECT_EQ(model().getRightCount(), 0) << "a streak of one shows as none";
    question(2, 2, 2);
    EXPECT_EQ(model().getRightCount(), 2);

    score(0);
    EXPECT_EQ(lastToast(), LanguageUtil::getLanguage(4110)) << "no score added: wrong";
    // The total rises from 0 to 30 with a streak of 3 and a bonus of 10, and the streak text is
    // shown rather than the plain gain. The next total of 45 has no streak, so the toast names 45
    // - 30 = 15.
    score(30, 3, 10);
    EXPECT_EQ(lastToast(), LanguageUtil::getLanguage(4106, int64_t(3), int64_t(10)));
    score(45);
    EXPECT_EQ(lastToast(), LanguageUtil::getLanguage(4114, int64_t(15)));

    // 19 points fall short of tier 1, 20 reach it, and 1000 stays at tier 7, the last one. Asked
    // the other way round, tiers 0 and 8 lie outside 1 to 7 and give 0 points.
    EXPECT_EQ(model().getAwardLvByScore(kTier1 - 1), 0);
    EXPECT_EQ(model().getAwardLvByScore(kTier1), 1);
    EXPECT_EQ(model().getAwardLvByScore(1000), 7);
    EXPECT_EQ(model().getScoreByAwardLv(0), 0);
    EXPECT_EQ(model().getScoreByAwardLv(8), 0);
    EXPECT_EQ(model().getScoreByAwardLv(2), 60);

    // A restart measures the next score from 0; so does a new quiz after a result.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    // Measured from the earlier 45, a total of 10 would be a change of -35; the toast of 10 shows
    // that the base went back to 0.
    score(10);
    EXPECT_EQ(lastToast(), LanguageUtil::getLanguage(4114, int64_t(10)));
    result(300, 5, 1);
    model().reqExamBegin();
    score(20);
    EXPECT_EQ(lastToast(), LanguageUtil::getLanguage(4114, int64_t(20))) << "measured from 0, not from 300";
    EXPECT_EQ(wire.sent<ExamP::CS_EXAM_START>(), 1u);
}

TEST_F(Exam, OpeningChecksTheUnlockAndTodaysStateAndHoldsOneWindow) {
    EXPECT_FALSE(model().getIsPass()) << "no reported state: not taken";
    PersonExamView* first = openQuiz();
    ASSERT_NE(first, nullptr);
    // Clears the line logged by the first opening, so that the check below sees just what the
    // second event does.
    t.log().clear();
    t.bus().dispatchEvent(Event::OPEN_PERSON_EXAM_VIEW);
    EXPECT_FALSE(t.log().contains("open UI : PersonExamView"));
    t.ui().close("PersonExamView");
    t.advance(1.0);
    t.module<ModuleOpenManager>().setModuleOpen(Fn::PersonExam, false);
    EXPECT_EQ(openQuiz(), nullptr);
    EXPECT_EQ(lastToast(), LanguageUtil::getLanguage(202090));
    t.module<ModuleOpenManager>().setModuleOpen(Fn::PersonExam, true);
    EXPECT_NE(openQuiz(), nullptr) << "the held window went with its close";
}

TEST_F(Exam, AResultClosesTheQuizBeforeItsWindowOpens) {
    PersonExamView* quiz = openQuiz();
    ASSERT_NE(quiz, nullptr);
    // A score and rank of 0 together with awards give the one-key layout, with the rank label
    // hidden. The same zeros without awards, further down, give the ordinary layout with text
    // 202091 and the no-award label.
    result(0, 0, 2);
    EXPECT_EQ(t.ui().getOpenedUI("PersonExamView"), nullptr);
    auto* res = dynamic_cast<PersonExamResultView*>(t.ui().getOpenedUI("PersonExamResultView"));
    ASSERT_NE(res, nullptr);
    EXPECT_TRUE(res->isOneKeyLayout());
    EXPECT_FALSE(res->getWidget("rankLab")->isVisible());
    EXPECT_EQ(res->getWidget<engine::ListView>("awardLv")->getItems().size(), 2u);
    // Captures res by reference, so after res is pointed at the second result window the same
    // lambda reads that window's button.
    const auto label = [&] { return res->getWidget("confirmBtn")->seek<engine::Label>("lab")->getText(); };
    EXPECT_EQ(label(), LanguageUtil::getLanguage(60227, int64_t(10)));
    t.ui().close("PersonExamResultView");
    t.advance(1.0);

    result(0, 0, 0);
    res = dynamic_cast<PersonExamResultView*>(t.ui().getOpenedUI("PersonExamResultView"));
    ASSERT_NE(res, nullptr);
    EXPECT_FALSE(res->isOneKeyLayout());
    EXPECT_EQ(res->getWidget<engine::Label>("rankLab")->getText(), LanguageUtil::getLanguage(202091));
    EXPECT_TRUE(res->getWidget("noAwardLab")->isVisible());
    // Of the 10 seconds 0.5 are left, and the label rounds up to 1. One more second passes the
    // end, and the window closes by itself.
    t.advance(9.5);
    EXPECT_EQ(label(), LanguageUtil::getLanguage(60227, int64_t(1)));
    t.advance(1.0);
    EXPECT_EQ(t.ui().getOpenedUI("PersonExamResultView"), nullptr);
}

TEST_F(Exam, TheScoreBarRisesTierByTier) {
    struct Case {
        int64_t score;
        double value;
        int tier;
    };
    // Below tier 1: floor(score × 51 / 20); at a tier's points its position; tier 7 and 500 full.
    const std::vector<Case> cases{{0, 0, 0},     {10, 25, 0},   {19, 48, 0},   {20, 51, 1},  {40, 88, 1},
                                  {60, 125, 2},  {160, 275, 4}, {400, 500, 7}, {450, 500, 7}, {500, 500, 7}};
    // Between two tiers the bar runs evenly: 40 points lie halfway from 20 (position 51) to 60
    // (position 125), so 51 + 74 / 2 = 88. The marker is the same position as a share of 500, for
    // example 125 / 500 = 0.25 at tier 2.
    for (const Case& c : cases) {
        const auto pos = PersonExamView::barPosition(c.score, model());
        EXPECT_EQ(pos.value, c.value) << c.score;
        EXPECT_EQ(pos.tier, c.tier) << c.score;
        EXPECT_DOUBLE_EQ(pos.markerFraction, c.value / 500) << c.score;
    }
}

TEST_F(Exam, AnswersAreJudgedAtOnceAndSentAfterTheirDelayEvenWhenTheWindowCloses) {
    PersonExamView* quiz = openQuiz();
    ASSERT_NE(quiz, nullptr);
    t.tap(*quiz->getWidget("beginBtn"));
    EXPECT_EQ(wire.sent<ExamP::CS_EXAM_START>(), 1u);
    question(1, 0, 1); // right answer: slot 2
    EXPECT_EQ(quiz->getWidget("awserCon_2")->seek<engine::Label>("awserLab")->getText(), "七天");
    // Wrong: both flags, the toast after 1 s, the answer after 2 s.
    t.tap(*quiz->getWidget("awserCon_1"));
    EXPECT_EQ(quiz->getWidget("awserCon_1")->seek<engine::Picture>("flagImg")->getTexture(), PersonExamView::kWrongFlag);
    EXPECT_EQ(quiz->getWidget("awserCon_2")->seek<engine::Picture>("flagImg")->getTexture(), PersonExamView::kRightFlag);
    EXPECT_TRUE(quiz->getWidget("awserCon_2")->seekByName("flagImg")->isVisible());
    // The question already has its answer, so this tap must neither mark slot 3 nor add a second
    // message; the list of sent answers below holds just slot 1.
    t.tap(*quiz->getWidget("awserCon_3"));
    EXPECT_FALSE(quiz->getWidget("awserCon_3")->seekByName("selectedImg")->isVisible()) << "one answer a question";
    // 1.2 seconds lie between the two delays: the toast is out, the answer is not. The further
    // second makes 2.2 and passes the answer's delay.
    t.advance(1.2);
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(4110));
    EXPECT_TRUE(sentAnswers().empty());
    t.advance(1.0);
    EXPECT_EQ(sentAnswers(), std::vector<int>{1});

    // Right: sent after one second, also once the window has closed.
    question(2, 0, 3); // right answer: slot 3
    t.tap(*quiz->getWidget("awserCon_3"));
    t.ui().close("PersonExamView");
    // 1.5 seconds are enough for a right answer's delay of one second but not for a wrong answer's
    // two, so this also tells the two delays apart.
    t.advance(1.5);
    EXPECT_EQ(sentAnswers(), (std::vector<int>{1, 3}));
}

TEST_F(Exam, ClosingAsksOnlyOnceAQuestionCameAndTheRankWaitsForTheEnd) {
    PersonExamView* quiz = openQuiz();
    ASSERT_NE(quiz, nullptr);
    t.tap(*quiz->getWidget("rankBtn"));
    EXPECT_NE(lastToast(), LanguageUtil::getLanguage(4117));
    t.tap(*quiz->getWidget("btnClose"));
    t.advance(1.0);
    EXPECT_EQ(t.ui().getOpenedUI("PersonExamView"), nullptr) << "before the first question it simply closes";
    EXPECT_EQ(wire.sent<ExamP::CS_EXAM_OVER>(), 0u);

    quiz = openQuiz();
    question(1, 0, 1);
    t.tap(*quiz->getWidget("rankBtn"));
    EXPECT_EQ(lastToast(), LanguageUtil::getLanguage(4117));
    // Once a question has come, the close button asks instead of closing. The window stays open
    // and no CS_EXAM_OVER goes out until the box is confirmed with btnYes.
    ASSERT_TRUE(quiz->hasAsked());
    t.tap(*quiz->getWidget("btnClose"));
    EXPECT_NE(t.ui().getOpenedUI("PersonExamView"), nullptr) << "it asks first";
    EXPECT_EQ(wire.sent<ExamP::CS_EXAM_OVER>(), 0u);
    ASSERT_FALSE(t.alerts().empty());
    EXPECT_EQ(t.alerts().back(), LanguageUtil::getLanguage(4107));
    View* box = t.ui().getOpenedUI("AlertView");
    ASSERT_NE(box, nullptr);
    t.tap(*box->getWidget("btnYes"));
    t.advance(1.0);
    EXPECT_EQ(wire.sent<ExamP::CS_EXAM_OVER>(), 1u);
    EXPECT_EQ(t.ui().getOpenedUI("PersonExamView"), nullptr);
}

TEST_F(Exam, OneKeyCompletionNeedsLevelNinetyAndVipFour) {
    // A reference to the live role, so the setters below change what the open window sees.
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setLevel(89);
    PersonExamView* quiz = openQuiz();
    ASSERT_NE(quiz, nullptr);
    EXPECT_FALSE(quiz->getWidget("oneKeyBtn")->isVisible());
    t.ui().close("PersonExamView");
    t.advance(1.0);
    role.setLevel(90);
    role.setVipLv(3);
    quiz = openQuiz();
    ASSERT_TRUE(quiz->getWidget("oneKeyBtn")->isVisible());
    t.tap(*quiz->getWidget("oneKeyBtn"));
    EXPECT_EQ(lastToast(), LanguageUtil::getLanguage(4108));
    EXPECT_EQ(wire.sent<ExamP::CS_EXAM_QUICK>(), 0u);
    // The VIP level is raised while the window stays open and the next tap goes through, so it has
    // to be read at the tap. The level, in contrast, is changed between two openings.
    role.setVipLv(4);
    t.tap(*quiz->getWidget("oneKeyBtn"));
    EXPECT_EQ(wire.sent<ExamP::CS_EXAM_QUICK>(), 1u);
}

TEST_F(Exam, AQuestionTheBankLacksIsLoggedAndItsAnswersStayBlocked) {
    PersonExamView* quiz = openQuiz();
    ASSERT_NE(quiz, nullptr);
    question(4, 0, 9999);
    EXPECT_TRUE(t.log().contains("找不到Id为：9999的题目,请检查配置表solo_test_qanda"));
    EXPECT_TRUE(quiz->getWidget("clickMask")->isSwallowTouches());
    t.tap(*quiz->getWidget("awserCon_1"));
    // Three seconds exceed both answer delays, so an empty list means that no answer was queued,
    // not that one is still waiting.
    t.advance(3.0);
    EXPECT_TRUE(sentAnswers().empty());
    question(5, 0, 1);
    EXPECT_FALSE(quiz->getWidget("clickMask")->isSwallowTouches());
}

} // namespace

namespace {

// The quiz window stands in the middle of the screen at both widths, and every button and
// award icon it shows, opened before a quiz and during one, takes its own touch.
TEST_F(Exam, TheWindowStandsInTheMiddleOfTheScreenAndEachOfItsButtonsTakesItsTouch) {
    // Well above the 90 that the one-key button needs, so that button is on show and gets checked
    // too.
    t.module<RoleManager>().getRoleBaseVo().setLevel(150);
    // Item cells that another window placed and gave back to the pool.
    engine::Widget::Ptr other = engine::Widget::create("otherWindow");
    std::vector<PropsGrid*> placed;
    for (int i = 0; i < PersonExamView::kTiers; ++i) {
        placed.push_back(&PropsGrid::getItem(t.ctx(), other));
        placed.back()->getUI()->setPosition(140, 0);
    }
    // The cells go back only after all have been taken. Returned inside the first loop, the same
    // cell could be handed out again and again, leaving fewer used cells in the pool than the
    // window has tiers.
    for (PropsGrid* cell : placed) {
        cell->cache();
    }
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        t.engine().app().setScreenSize(screen);
        PersonExamView* quiz = openQuiz();
        ASSERT_NE(quiz, nullptr) << screen.width;
        const engine::Widget& panel = *quiz->getWidget("conMain");
        // The panel's own middle, converted to screen coordinates: on the 1560 wide screen it has
        // to land on x 780 and y 360.
        const engine::Vector2 centre =
            panel.convertToScreen({panel.getSize().width / 2, panel.getSize().height / 2});
        EXPECT_DOUBLE_EQ(centre.x, screen.width / 2) << screen.width;
        EXPECT_DOUBLE_EQ(centre.y, screen.height / 2) << screen.width;
        for (bool asking : {false, true}) {
            if (asking) {
                t.tap(*quiz->getWidget("beginBtn"));
                question(1, 0, 1);
            }
            for (int tier = 1; tier <= PersonExamView::kTiers; ++tier) {
                const engine::Widget::Ptr mark = quiz->getWidget("scoreBg_" + std::to_string(tier));
                PropsGrid* cell = PropsGrid::findItem(*mark->seekByName("grid"));
                ASSERT_NE(cell, nullptr) << tier;
                // Compares the origins of cell and holder. A pooled cell that kept the 140 offset
                // from its former window would lie beside its tier mark and fail here.
                EXPECT_EQ(cell->getUI()->convertToScreen({0, 0}), mark->convertToScreen({0, 0})) << tier;
                t.expectReachable(*cell->getIconArea());
                EXPECT_TRUE(liesOnScreen(t, *cell->getIconArea())) << tier << " at " << screen.width;
            }
            for (const char* name : {"btnClose", "beginBtn", "oneKeyBtn", "rankBtn", "awserCon_1", "awserCon_2",
                                     "awserCon_3"}) {
                const engine::Widget& w = *quiz->getWidget(name);
                t.expectReachable(w);
                // A button that is not on show in this phase has no place on the screen to check.
                if (w.isShownOnScreen()) {
                    EXPECT_TRUE(liesOnScreen(t, w)) << name << " at " << screen.width;
                }
            }
        }
        // The window must be gone before the next width, since the open event does not open a
        // second one while it is held.
        t.ui().close("PersonExamView");
        t.advance(1.0);
    }
}

} // namespace
