/*
 * Checks two small quiz windows: the warning that counts down to a state change, and the result
 * page with rank and awards. Each test first puts state into the party manager, then opens the
 * window by name and reads its widgets, so the window must take everything from the manager and
 * the role. The warning is followed through the clock until it closes itself. The result page is
 * opened with different role levels to see its award cells laid out and reused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp_party/CampPartyWire.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/campQuestion/view/CampQuestionCompleteView.h"
#include "game/campQuestion/view/CampQuestionStateTipView.h"

namespace {

using namespace partytest;
constexpr const char* kTip = "CampQuestionStateTipView";
constexpr const char* kResult = "CampQuestionCompleteView";

struct CampQuizTips : PartyWire {
    // Read afresh at each call, so a change time is counted from the present moment even after a
    // test has advanced the clock.
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    void stateIn(int state, int64_t seconds) { party().setCusQuestionState(now() + seconds, state); }
    bool tipOpen() { return t.ui().isOpened(kTip); }
    // Needs the warning to be open, since the window is looked up and used without a check.
    std::string tipText() {
        return t.ui().getOpenedUI(kTip)->getUI()->seek<engine::Label>("labTime")->getText();
    }
    CampQuestionCompleteView& result() { return *t.ui().getView<CampQuestionCompleteView>(kResult); }
};

TEST_F(CampQuizTips, TheWarningCountsDownToZeroAndClosesASecondLater) {
    stateIn(PS::Ready, 7);
    t.ui().open(kTip);
    ASSERT_TRUE(tipOpen());
    EXPECT_EQ(t.ui().getOpenedUI(kTip)->getUI()->seek<engine::Picture>("icondesc")->getTexture(),
              "camp.question.state0.png");
    // The first entry is taken before any tick, so seven ticks give eight texts, from 7s down to
    // 0s.
    std::vector<std::string> shown{tipText()};
    // Each look a little after the tick, so that a tick late by a frame is seen.
    for (int i = 0; i < 7; ++i) {
        // The extra 0.05 s adds up to 0.35 s after seven rounds, still less than a second, so each
        // look falls between two ticks.
        t.advance(1.05);
        ASSERT_TRUE(tipOpen()) << "after " << i + 1 << " s";
        shown.push_back(tipText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"7s", "6s", "5s", "4s", "3s", "2s", "1s", "0s"}));
    // 8.4 s in all: the window showed 0s for its last second and closed at the eighth tick.
    t.advance(1.05);
    EXPECT_FALSE(tipOpen());
}

TEST_F(CampQuizTips, TheWarningOutsideItsTenSecondsClosesAtOnce) {
    struct Case {
        const char* name;
        int state;
        int64_t seconds;
        bool open;
    };
    // The limits are 10 seconds, which opens, and 11 or 0, which do not. An ended quiz keeps the
    // warning shut even with 5 seconds left, so time alone does not decide.
    for (const Case c : {Case{"at the change", PS::Living, 0, false}, Case{"eleven seconds before", PS::Ready, 11, false},
                         Case{"quiz over", PS::Over, 5, false}, Case{"ten seconds before", PS::Living, 10, true}}) {
        SCOPED_TRACE(c.name);
        stateIn(c.state, c.seconds);
        t.ui().open(kTip);
        EXPECT_EQ(tipOpen(), c.open);
        if (tipOpen()) {
            EXPECT_EQ(tipText(), "10s");
            // Closed by hand, or the check after the restart would find this window still open.
            t.ui().close(kTip);
        }
    }
    // No state reported yet: no change time.
    party().reStart();
    t.ui().open(kTip);
    EXPECT_FALSE(tipOpen());
}

TEST_F(CampQuizTips, TheResultCentresTheRankAwardsOfTheOwnLevel) {
    t.module<RoleManager>().getRoleBaseVo().setLevel(5);
    party().setCusQuestionAllFinishInfo(18, 125, 1);
    t.ui().open(kResult);
    ASSERT_TRUE(t.ui().isOpened(kResult));
    const auto& ui = t.ui().getOpenedUI(kResult)->getUI();
    // 125 seconds show as 02:05, which is 2 * 60 + 5.
    EXPECT_EQ(ui->seek<engine::RichLabel>("richDesc")->getText(), LanguageUtil::getLanguage(24006, 18, "02:05"));
    EXPECT_EQ(ui->seek<engine::Label>("labRank")->getText(), "1");
    const auto& cells = result().getItemCells();
    ASSERT_EQ(cells.size(), 3u);
    const double width = ui->seek<engine::Widget>("wtAward")->getSize().width;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(cells[i]->isVisible());
        // Three cells at steps of 80 fill 240, and the first centre sits 40 into that row. In a
        // width of 400 the centres are 120, 200 and 280, evenly about the middle.
        EXPECT_DOUBLE_EQ(cells[i]->getPosition().x, (width - 240) / 2 + 40 + 80 * double(i));
        EXPECT_DOUBLE_EQ(cells[i]->getPosition().y, 34);
    }
}

TEST_F(CampQuizTips, ASecondOpeningReusesTheCellsAndHidesThoseBeyondIt) {
    auto& role = t.module<RoleManager>().getRoleBaseVo();
    role.setLevel(8);
    party().setCusQuestionAllFinishInfo(20, 300, 2);
    t.ui().open(kResult);
    // Copied rather than bound by reference, so the later comparison is with the list as it stood
    // at the first opening.
    const std::vector<std::shared_ptr<engine::Widget>> first = result().getItemCells();
    ASSERT_EQ(first.size(), 5u);
    t.ui().close(kResult);
    for (const auto& cell : first) {
        EXPECT_FALSE(cell->isVisible()) << "given back at closing";
    }

    // Level 8 gave five awards and level 5 gives three. The list keeps its five cells, so the last
    // two must be hidden or old awards would still show.
    role.setLevel(5);
    t.ui().open(kResult);
    const auto& again = result().getItemCells();
    ASSERT_EQ(again.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(again[i], first[i]) << "the same cell " << i;
        EXPECT_EQ(again[i]->isVisible(), i < 3);
    }
}

// No finish record is set, so the score and time fall back to 0 and 00:00 and the rank to 3, which
// still has awards to show.
TEST_F(CampQuizTips, TheResultWithoutARecordShowsTheLastRank) {
    t.module<RoleManager>().getRoleBaseVo().setLevel(5);
    t.ui().open(kResult);
    const auto& ui = t.ui().getOpenedUI(kResult)->getUI();
    EXPECT_EQ(ui->seek<engine::RichLabel>("richDesc")->getText(), LanguageUtil::getLanguage(24006, 0, "00:00"));
    EXPECT_EQ(ui->seek<engine::Label>("labRank")->getText(), "3");
    EXPECT_EQ(result().getItemCells().size(), 3u);
    t.tap(*ui->seek<engine::Widget>("btnGet"));
    EXPECT_FALSE(t.ui().isOpened(kResult));
}

} // namespace
