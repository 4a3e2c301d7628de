/*
 * Runs the quiz window through its ready, question, answer and finish pages and reads back texts,
 * colours, positions and timers. The fixture's helpers write server-like data into the party
 * manager, turning seconds left into absolute end times, and the window is expected to follow
 * whether the data came before or after it opened. Further tests cover late ticks, escaped markup,
 * closing and reopening without leftover timers or listeners, and the keyboard on a phone against
 * the desktop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_party/CampPartyWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/campQuestion/CampQuestionEvents.h"
#include "game/campQuestion/view/CampQuestionView.h"
#include "game/chat/model/ChatManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/sdk/SdkEvents.h"
#include "support/BusRecorder.h"

namespace {

using namespace partytest;
using Quiz = CampQuestionView;
// Rows of the shipped bank: a choice of three, a choice of four, a fill-in question.
constexpr int64_t kThreeOptions = 1;
constexpr int64_t kFourOptions = 2;
constexpr int64_t kFill = 175;

struct CampQuizWindow : PartyWire {
    using PartyWire::PartyWire;
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    // The reference stays usable after close(), as the window object is kept: the reopening test
    // reads its timers while it is closed and again once it is open.
    Quiz& open() {
        t.ui().open(Quiz::kModuleName);
        auto* quiz = t.ui().getView<Quiz>(Quiz::kModuleName);
        EXPECT_NE(quiz, nullptr);
        return *quiz;
    }
    void close() { t.ui().close(Quiz::kModuleName); }
    // The plain widget type is enough for visibility, parent and size; texts, colours and bar
    // values need the exact type. The window must have been opened before.
    template <class T = engine::Widget>
    std::shared_ptr<T> w(const std::string& name) {
        return t.ui().getView<Quiz>(Quiz::kModuleName)->getUI()->seek<T>(name);
    }
    std::string text(const std::string& name) { return w<engine::Label>(name)->getText(); }
    std::string rich(const std::string& name) { return w<engine::RichLabel>(name)->getText(); }
    static std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
    void live() { party().setCusQuestionState(now() + 600, PS::Living); }
    // Takes the seconds left but hands over an absolute end time. The manager's call wants the
    // correct count before that time, the reverse of the order here.
    void question(int64_t index, int64_t id, int64_t secondsLeft, int64_t correct = 0) {
        party().setCusQuestioninfo(index, id, correct, now() + secondsLeft);
    }
    // An empty name means that nobody was right. The default of 5 seconds is the number the label
    // for the next question starts with.
    void answer(const std::string& result, const std::string& name, int64_t secondsToNext = 5) {
        party().setCusResultinfo(result, name, now() + secondsToNext);
    }
    double y() { return t.ui().getView<Quiz>(Quiz::kModuleName)->getUI()->getPosition().y; }
    // Counts the log lines of the system type, so a test can tell from the difference how many a
    // step added.
    size_t systemLines() {
        return t.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::System).size();
    }
};

TEST_F(CampQuizWindow, ChoiceQuestionsShowTheirOptionsAndTheRightOneTicked) {
    live();
    // Set before the window opens, so the page must be built from what the manager holds, not from
    // an event.
    question(3, kThreeOptions, 20, 2);
    open();
    ASSERT_TRUE(w("wtLiving")->isVisible());
    EXPECT_FALSE(w("wtReady")->isVisible());
    EXPECT_EQ(rich("richHeadLine"), LanguageUtil::getLanguage(Quiz::kHeadLineText, 3, "2/20"));
    EXPECT_EQ(text("labTip"), lang(Quiz::kSelectTipText));
    EXPECT_TRUE(w("wtSel")->isVisible());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(w("labSel" + std::to_string(i))->isVisible()) << i;
    }
    EXPECT_EQ(text("labSel2"), "2.选项2");
    EXPECT_FALSE(w("labSel4")->isVisible());

    answer("3", "");
    auto tick = w<engine::Picture>("iconRight");
    EXPECT_TRUE(tick->isVisible());
    // The tick is moved under the label of the right option, so the position checked next is
    // relative to that label.
    EXPECT_EQ(tick->getParent(), w("labSel3").get());
    // Text width, half the tick and a gap of 5: a text 100 wide and a tick 20 wide give 100 + 10 +
    // 5 = 115.
    EXPECT_DOUBLE_EQ(tick->getPosition().x,
                     w<engine::Label>("labSel3")->getContentSize().width + tick->getSize().width / 2 + 5);
    EXPECT_DOUBLE_EQ(tick->getPosition().y, 15);
    EXPECT_EQ(w<engine::Label>("labSel3")->getTextColor(), Color::convertToColor("#229904"));
    EXPECT_TRUE(w("wtRight")->isVisible());
    EXPECT_FALSE(w("labTip")->isVisible());
    EXPECT_FALSE(w("wtNextTip")->isVisible());
    EXPECT_EQ(rich("labRight"), lang(Quiz::kNobodyRightText));
    EXPECT_EQ(text("labRightNext"), "5" + lang(Quiz::kNextQuestionText));

    // The next question: four options, the tick gone, every option in its own colour.
    question(4, kFourOptions, 30, 3);
    EXPECT_FALSE(w("iconRight")->isVisible());
    // Includes the third label, which the last answer had coloured green: a new question has to
    // undo that as well as hide the tick.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(w("labSel" + std::to_string(i))->isVisible()) << i;
        EXPECT_EQ(w<engine::Label>("labSel" + std::to_string(i))->getTextColor(), Color::convertToColor("#462d23"));
    }
    EXPECT_FALSE(w("wtRight")->isVisible());
    EXPECT_TRUE(w("wtNextTip")->isVisible());

    // An option number without a label: the answer line shows, nothing is ticked.
    answer("7", "某人");
    EXPECT_TRUE(w("wtRight")->isVisible());
    EXPECT_FALSE(w("iconRight")->isVisible());
}

TEST_F(CampQuizWindow, AFillQuestionShowsItsBlankThenTheAnswerUnderlined) {
    live();
    question(5, kFill, 20);
    open();
    // The expected texts come from the same question record the window uses, so the test does not
    // repeat the bank's wording.
    const CampQuestionVo* vo = party().getQuestionCfgVo(kFill);
    ASSERT_NE(vo, nullptr);
    EXPECT_NE(rich("richTitle").find("______"), std::string::npos);
    EXPECT_EQ(rich("richTitle"), vo->getQuestionDesc());
    EXPECT_FALSE(w("wtSel")->isVisible());
    EXPECT_EQ(text("labTip"), lang(Quiz::kFillTipText));
    answer("20", "篝火");
    // For a fill-in question the result is the answer text itself, not an option number, and it
    // goes into the title in place of the blank.
    EXPECT_EQ(rich("richTitle"), vo->getQuestionWithAnswer("<font underline = 'true' color='#229904'>20</font>"));
    EXPECT_EQ(rich("labRight"), LanguageUtil::getLanguage(Quiz::kRightText, "篝火"));
}

// The server's texts never become markup of the block: a name or answer holding markup shows
// as written.
TEST_F(CampQuizWindow, ANameOrAnswerHoldingMarkupShowsAsWritten) {
    live();
    question(5, kFill, 20);
    open();
    const std::string name = "<a href='event:x'>点我</a>";
    // Starts by closing a font tag, because the answer is placed inside one: unescaped, it would
    // end the green colour and begin its own.
    const std::string result = "</font><font color='#ff0000'>20";
    answer(result, name);
    EXPECT_EQ(rich("labRight"), LanguageUtil::getLanguage(Quiz::kRightText, HtmlUtil::escape(name)));
    EXPECT_EQ(rich("labRight").find("<a "), std::string::npos);
    const std::string title = rich("richTitle");
    EXPECT_NE(title.find(HtmlUtil::escape(result)), std::string::npos);
    // The colour code may remain as plain text. Only with the raw quote and bracket after it would
    // it still be a working tag.
    EXPECT_EQ(title.find("#ff0000'>"), std::string::npos);
}

TEST_F(CampQuizWindow, TheAnswerBarMeasuresThirtySecondsAndStaysInRange) {
    live();
    struct Case {
        int64_t left;
        double bar;
    };
    // Opened before the first question, so every case reaches a window already on screen and must
    // replace the bar of the case before.
    open();
    // The bar is the time left out of 30 seconds, in percent: 15 gives 50 and 3 gives 10. 45 would
    // give 150 and is held at 100, while the label still shows the full 45 seconds.
    for (const Case c : {Case{15, 50}, Case{30, 100}, Case{45, 100}, Case{3, 10}}) {
        SCOPED_TRACE(c.left);
        question(1, kThreeOptions, c.left);
        EXPECT_DOUBLE_EQ(w<engine::ProgressBar>("pbTime")->getValue(), c.bar);
        EXPECT_EQ(text("labNext"), TimeUtil::timeConversion(c.left, "mm:ss", TimeUtil::Zone::Utc) +
                                       lang(Quiz::kAnswerLeftText))
            << "the label shows the time as given";
    }
    // The last question counts down to its end text.
    t.advance(1.05);
    // One tick has passed since the last case's 3 seconds, so 2 of 30 are left, about 6.67
    // percent.
    EXPECT_NEAR(w<engine::ProgressBar>("pbTime")->getValue(), 100.0 * 2 / 30, 1e-9);
    // 3.15 s in all, just past the end, so the timer must have stopped itself by now.
    t.advance(2.1);
    EXPECT_EQ(w<engine::ProgressBar>("pbTime")->getValue(), 0);
    EXPECT_EQ(text("labNext"), lang(Quiz::kTimeUpText));
    EXPECT_FALSE(t.ui().getView<Quiz>(Quiz::kModuleName)->isAnswerCounting());
    // Already past: the end text without a timer.
    question(2, kThreeOptions, -1);
    EXPECT_EQ(text("labNext"), lang(Quiz::kTimeUpText));
    EXPECT_FALSE(t.ui().getView<Quiz>(Quiz::kModuleName)->isAnswerCounting());
}

TEST_F(CampQuizWindow, TheReadyCountdownWhoseTicksComeLateShowsZeroAndStops) {
    party().setCusQuestionState(now() + 3, PS::Ready);
    Quiz& quiz = open();
    ASSERT_TRUE(w("wtReady")->isVisible());
    EXPECT_EQ(text("labReadyTime"), "00:03");
    EXPECT_TRUE(quiz.isReadyCounting());
    // The application was in the background: the server clock ran on without ticks.
    t.ctx().gameManager().setServerTime(now() + 20);
    t.advance(0.55);
    EXPECT_EQ(text("labReadyTime"), "00:00");
    EXPECT_FALSE(quiz.isReadyCounting());

    // Here the end is past from the start, with the window open: the text is set at once and no
    // timer begins.
    party().setCusQuestionState(now() - 1, PS::Ready);
    EXPECT_EQ(text("labReadyTime"), "00:00");
    EXPECT_FALSE(quiz.isReadyCounting());
}

TEST_F(CampQuizWindow, AnUnknownQuestionShowsItsIdAndItsAnswerMarksNothing) {
    live();
    open();
    // A known question comes first, so its option labels are filled and could be marked by mistake
    // when the unknown one is answered.
    question(1, kThreeOptions, 20);
    question(2, 99999, 20);
    EXPECT_EQ(rich("richTitle"), lang(Quiz::kUnknownQuestionText) + "99999");
    // Option 1 has a label left from the question before. The missing record must be logged and
    // that label must keep its normal colour.
    answer("1", "");
    EXPECT_TRUE(t.log().contains("找不到题目id，请策划检查前后端配置是否统一，id = 99999"));
    EXPECT_FALSE(w("iconRight")->isVisible());
    EXPECT_EQ(w<engine::Label>("labSel1")->getTextColor(), Color::convertToColor("#462d23"));
}

TEST_F(CampQuizWindow, TheFinishPageShowsTheFactionsTimeAndRank) {
    live();
    question(20, kThreeOptions, 20);
    open();
    // Arrives while the question page is open, so the window has to change pages by itself. The
    // 125 seconds show as 02:05.
    party().setCusQuestionFinishInfo(20, 125, 2);
    EXPECT_TRUE(w("wtFinish")->isVisible());
    EXPECT_FALSE(w("wtLiving")->isVisible());
    EXPECT_EQ(text("labFinish"), lang(Quiz::kFinishText));
    EXPECT_EQ(text("labCastTime"), "02:05");
    EXPECT_EQ(text("labRank"), LanguageUtil::getLanguage(Quiz::kRankText, 2));
    // A later question shows the question page again.
    question(1, kThreeOptions, 20);
    EXPECT_TRUE(w("wtLiving")->isVisible());
    EXPECT_FALSE(w("wtFinish")->isVisible());
}

TEST_F(CampQuizWindow, ClosingAndReopeningStartsTheCountdownsAndTheEffectAfresh) {
    // The manager's own keeping of a closed window, counted before.
    open();
    close();
    // Gives work left over from closing time to finish, so that it does not enter the counts taken
    // below.
    t.advance(0.1);
    BusRecorder rec(t.bus(), Event::CAMP_QUESTION_VIEW_OPEN, Event::CAMP_QUESTION_VIEW_EIXT);
    // Taken after the recorder is set up, so its own listeners are in both counts and cancel out.
    const LiveCounts before = t.liveCounts();
    live();
    // Kept as an absolute time, because it is used again for the second question and for setting
    // the clock before the reopening.
    const int64_t finish = now() + 20;
    question(2, kThreeOptions, 20);
    // Chat is switched on first, so the checks after opening show that the window turned it off.
    party().setChatShowState(true);
    Quiz& quiz = open();
    EXPECT_FALSE(party().getChatShowState());
    EXPECT_TRUE(party().getChatForceHidden());
    const std::shared_ptr<engine::Widget> effect = quiz.getTimeEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), w("wtEffect").get());
    answer("2", "");
    EXPECT_TRUE(quiz.isNextCounting());
    // Another question while the window stays open. The effect is compared by pointer, so a second
    // one made in its place would be noticed.
    party().setCusQuestioninfo(3, kThreeOptions, 0, finish);
    EXPECT_EQ(quiz.getTimeEffect(), effect) << "one effect per opening";
    close();
    t.advance(0.1);
    EXPECT_EQ(t.liveCounts().listeners, before.listeners);
    EXPECT_EQ(t.liveCounts().timers, before.timers);
    // The effect is dropped at closing. If it were kept, the next opening could not start it
    // afresh.
    EXPECT_EQ(quiz.getTimeEffect(), nullptr);
    EXPECT_FALSE(quiz.isAnswerCounting());
    EXPECT_FALSE(quiz.isNextCounting());

    // The clock moves on while the window is closed. The reopened window has to work out 15
    // seconds from the stored end time instead of resuming its old countdown.
    t.ctx().gameManager().setServerTime(finish - 15);
    open();
    EXPECT_NE(quiz.getTimeEffect(), nullptr);
    EXPECT_TRUE(quiz.isAnswerCounting());
    EXPECT_EQ(text("labNext"), "00:15" + lang(Quiz::kAnswerLeftText));
    // Closing is reported once between the two openings, so the extra questions and the answer
    // sent no such events.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CAMP_QUESTION_VIEW_OPEN", "CAMP_QUESTION_VIEW_EIXT",
                                                   "CAMP_QUESTION_VIEW_OPEN"}));
}

// The event is still handled, as the chat's keyboard flag changes; only the move is left out on
// this platform.
TEST_F(CampQuizWindow, OnTheDesktopTheWindowNeverMovesWithTheKeyboard) {
    party().setKeyboardUpPosition(500);
    open();
    const double at = y();
    t.bus().dispatchEvent(Event::PHONE_KEYBORAD_CHANGE, true);
    EXPECT_TRUE(t.module<ChatManager>().getKeyboardState());
    EXPECT_EQ(y(), at);
    t.bus().dispatchEvent(Event::PHONE_KEYBORAD_CHANGE, false);
    EXPECT_EQ(y(), at);
}

struct CampQuizWindowOnAPhone : CampQuizWindow {
    // The platform must be chosen when the client is built, which is why the fixtures below this
    // one pass their base constructors on.
    CampQuizWindowOnAPhone() : CampQuizWindow(FixtureOptions{.platform = "Android"}) {}
};

TEST_F(CampQuizWindowOnAPhone, TheWindowSitsAboveTheKeyboardWhileItIsUp) {
    party().setKeyboardUpPosition(500);
    Quiz& quiz = open();
    const double at = y();
    EXPECT_EQ(at, quiz.getInitY());
    // The height as seen on screen, layout height times vertical scale, since the keyboard
    // position is compared in the same measure.
    const double height = w("wt1")->getSize().height * w("wt1")->getScreenScale().y;
    const size_t lines = systemLines();
    t.bus().dispatchEvent(Event::PHONE_KEYBORAD_CHANGE, true);
    // The window ends where the keyboard begins: with a height of 400 it would move to 100.
    EXPECT_DOUBLE_EQ(y(), 500 - height);
    EXPECT_EQ(systemLines(), lines + 2) << "the change and the move";
    // The same state again moves nothing.
    t.module<ChatManager>().setKeyboardUpPosition(300);
    t.bus().dispatchEvent(Event::PHONE_KEYBORAD_CHANGE, true);
    EXPECT_DOUBLE_EQ(y(), 500 - height);
    t.bus().dispatchEvent(Event::PHONE_KEYBORAD_CHANGE, false);
    // The exact starting position, not one worked out backwards, so repeated use of the keyboard
    // leaves no drift.
    EXPECT_EQ(y(), at);
    close();
    // Closed: the keyboard is not followed.
    t.bus().dispatchEvent(Event::PHONE_KEYBORAD_CHANGE, true);
    // The flag was set through the open window's handler, so its staying false shows that closing
    // removed that listener.
    EXPECT_FALSE(t.module<ChatManager>().getKeyboardState());
}

} // namespace
