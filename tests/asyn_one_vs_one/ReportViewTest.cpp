/*
 * Checks the window that lists past arena fights, first through its static rules and then as a
 * whole. The fixture builds report messages, hands them over as server answers and opens the
 * window through its bus event. Tests then read the row widgets, or tap a name and look at the
 * toasts and logged menu requests. The clock has to be synced before a report is built, since the
 * report's time counts back from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"
#include "core/ui/UI.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/view/AsynOneVsOneReportView.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace asyntest;
using Report = AsynOneVsOneReportView;

// The look depends on all three inputs: a won attack shows its score even at 0, a lost attack
// shows none even at 12, and a defence shows one for 12 but not for 0.
TEST(AsynReportRules, EachCaseHasItsKindArrowAndScore) {
    struct Case {
        bool attack, win;
        int64_t score;
        int64_t kind;
        std::string_view arrow, sign, colour;
    };
    for (const Case& c : {Case{true, true, 0, 10630, "common2.Icon_41.png", "+", "#74fd54"},
                          Case{true, true, 12, 10630, "common2.Icon_41.png", "+", "#74fd54"},
                          Case{true, false, 12, 45020, "", "", ""}, Case{false, true, 0, 10631, "", "", ""},
                          Case{false, true, 12, 10631, "common2.Icon_41.png", "+", "#74fd54"},
                          Case{false, false, 0, 10632, "", "", ""},
                          Case{false, false, 12, 10632, "common2.Icon_42.png", "-", "#ff3333"}}) {
        SCOPED_TRACE(std::to_string(c.attack) + std::to_string(c.win) + std::to_string(c.score));
        const Report::RowLook& look = Report::rowLookOf(c.attack, c.win, c.score);
        EXPECT_EQ(look.kindText, c.kind);
        EXPECT_EQ(look.kindColour, c.win ? "#74fd54" : "#ff5f5f");
        EXPECT_EQ(look.arrow, c.arrow);
        EXPECT_EQ(look.sign, c.sign);
        EXPECT_EQ(look.scoreColour, c.colour);
    }
    // The id rule counts the digits of the number; it parses nothing.
    EXPECT_FALSE(Report::isPlayerId(999999999999));
    // The smallest id that passes has thirteen digits; 999999999999, one less, has twelve and
    // fails.
    EXPECT_TRUE(Report::isPlayerId(1000000000000));
    EXPECT_FALSE(Report::isPlayerId(0));
}

struct ArenaReports : AsynWire {
    void SetUp() override {
        AsynWire::SetUp();
        syncServerClock();
    }
    int64_t now() { return t.module<GameManager>().getClientTime(); }
    // win is the own player's result, also in a defence, and ago counts seconds back from now().
    // So report(9002, false, false, 12, 61) is a defence lost with a score of 12, 61 seconds ago.
    P::pt_lx_report report(int64_t opponent, bool attack, bool win, int64_t score, int64_t ago,
                           const std::string& name = "rival") {
        P::pt_lx_report r;
        r.set_time(now() - ago);
        r.set_is_win(win ? 1 : 0);
        r.set_score(score);
        // The attacker's record comes first.
        if (attack) {
            *r.add_player_list() = player(kOwnId);
            *r.add_player_list() = player(opponent, name);
        } else {
            *r.add_player_list() = player(opponent, name);
            *r.add_player_list() = player(kOwnId);
        }
        return r;
    }
    void answer(std::vector<P::pt_lx_report> list) {
        P::SC_LX_1V1_REPORT m;
        for (auto& r : list) {
            *m.add_reportlist() = std::move(r);
        }
        wire.receive(m);
    }
    // Gives null when the window did not open or has another type, hence the null assertions in
    // the tests.
    Report* open() {
        t.bus().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_REPORT_VIEW);
        return dynamic_cast<Report*>(t.ui().getOpenedUI(Report::kModuleName));
    }
    static std::string rich(const engine::Widget& row, const char* name) {
        return row.seek<engine::RichLabel>(name)->getText();
    }
    static std::string label(const engine::Widget& row, const char* name) {
        return row.seek<engine::Label>(name)->getText();
    }
    // The list is built anew from the whole log at each call, so a size of 1 after two taps means
    // that one tap asked for no menu.
    std::vector<RoleMenuTipsVo> menus() {
        std::vector<RoleMenuTipsVo> out;
        for (const auto& r : t.module<TipsHelper::TipsRequestLog>().requests) {
            // The type is tested before std::get, which throws when the variant holds another kind
            // of data.
            if (r.type == TipsConst::TipsType::RoleMenu) {
                out.push_back(std::get<RoleMenuTipsVo>(r.data));
            }
        }
        return out;
    }
};

// The no-list area must show both while no answer has come and after an answer without records.
TEST_F(ArenaReports, NoReportsShowTheNoListArea) {
    Report* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("noListArea")->isVisible());
    EXPECT_FALSE(v->getWidget("listReport")->isVisible());
    answer({});
    EXPECT_TRUE(v->getWidget("noListArea")->isVisible());
    EXPECT_TRUE(v->getRows().empty());
}

TEST_F(ArenaReports, RowsShowTheCaseTheOpponentAndTheTimeSince) {
    Report* v = open();
    ASSERT_NE(v, nullptr);
    // Rows keep the order of the message, so indexes 0, 1 and 2 are the won attack, the lost
    // defence and the held defence.
    answer({report(9001, true, true, 0, 60), report(9002, false, false, 12, 61), report(9003, false, true, 0, 3600)});
    ASSERT_EQ(v->getRows().size(), 3u);
    EXPECT_FALSE(v->getWidget("noListArea")->isVisible());
    const auto& won = *v->getRows()[0];
    EXPECT_EQ(won.seek<engine::Picture>("imgBg")->getTexture(), "asynOneVsOne.report_item_bg1.png");
    EXPECT_EQ(label(won, "labType"), LanguageUtil::getLanguage(10630));
    EXPECT_EQ(rich(won, "scoreTxt"), HtmlUtil::color(LanguageUtil::getLanguage(10627, "+0"), "#74fd54"));
    EXPECT_TRUE(won.seekByName("arrowIcon")->isVisible());
    EXPECT_EQ(rich(won, "richName"), LanguageUtil::getLanguage(10634, "rival", LanguageUtil::getLanguage(10628)));
    EXPECT_EQ(label(won, "timeTxt"), "60秒" + LanguageUtil::getLanguage(45019));

    const auto& lost = *v->getRows()[1];
    EXPECT_EQ(lost.seek<engine::Picture>("imgBg")->getTexture(), "asynOneVsOne.report_item_bg2.png");
    EXPECT_EQ(rich(lost, "scoreTxt"), HtmlUtil::color(LanguageUtil::getLanguage(10627, "-12"), "#ff3333"));
    EXPECT_EQ(lost.seek<engine::Picture>("arrowIcon")->getTexture(), "common2.Icon_42.png");
    EXPECT_EQ(label(lost, "timeTxt"), "1分钟" + LanguageUtil::getLanguage(45019));

    const auto& held = *v->getRows()[2];
    // A held defence with score 0 gets a plain sentence instead of a coloured score, and so no
    // arrow either.
    EXPECT_EQ(rich(held, "scoreTxt"), LanguageUtil::getLanguage(10633));
    EXPECT_FALSE(held.seekByName("arrowIcon")->isVisible());
    EXPECT_EQ(label(held, "timeTxt"), "60分钟" + LanguageUtil::getLanguage(45019));
}

// A unit still holds at its limit and changes one second later, and the remainder is dropped: 61
// seconds give 1 minute, 3600 still give 60 minutes, and 3601 give 1 hour.
TEST_F(ArenaReports, TheElapsedTimeTakesOneUnit) {
    struct Case {
        int64_t ago;
        std::string text;
    };
    for (const Case& c : {Case{60, "60秒"}, Case{61, "1分钟"}, Case{3600, "60分钟"}, Case{3601, "1小时"},
                          Case{86400, "24小时"}, Case{86401, "1天"}}) {
        SCOPED_TRACE(c.ago);
        EXPECT_EQ(Report::elapsedText(c.ago), c.text + LanguageUtil::getLanguage(45019));
    }
}

TEST_F(ArenaReports, ANameTapOpensTheMenuForARealPlayerOnly) {
    Report* v = open();
    ASSERT_NE(v, nullptr);
    // The first id has twelve digits and the second thirteen, so only the second counts as a
    // player.
    answer({report(123456789012, true, true, 5, 10), report(1234567890123, true, true, 5, 10)});
    ASSERT_EQ(v->getRows().size(), 2u);
    t.tap(*v->getRows()[0]->seekByName("richName"));
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(10635)}));
    EXPECT_TRUE(menus().empty());
    t.tap(*v->getRows()[1]->seekByName("richName"));
    ASSERT_EQ(menus().size(), 1u);
    EXPECT_EQ(menus()[0].playerId, 1234567890123);
    EXPECT_EQ(menus()[0].module, RoleMenuTipsConst::Module::TargetHead);
    EXPECT_FALSE(menus()[0].isShowSkillArea);
}

TEST_F(ArenaReports, ANameWithMarkupShowsAsWrittenAndARowWithoutOpponentTakesNoTap) {
    Report* v = open();
    ASSERT_NE(v, nullptr);
    // Neither result nor score is set here, so the row has to cope with unset fields as well as
    // with the missing opponent.
    P::pt_lx_report alone;
    alone.set_time(now());
    *alone.add_player_list() = player(kOwnId);
    answer({report(1234567890123, true, true, 5, 10, "<font color='#ff0000'>x</font>"), alone});
    ASSERT_EQ(v->getRows().size(), 2u);
    const std::string shown = rich(*v->getRows()[0], "richName");
    // Both checks are needed: the raw tag must be gone, and the escaped text must be there, which
    // rules out a name that was simply dropped.
    EXPECT_EQ(shown.find("<font color='#ff0000'>"), std::string::npos) << shown;
    EXPECT_NE(shown.find(HtmlUtil::escape("<font color='#ff0000'>x</font>")), std::string::npos) << shown;
    EXPECT_EQ(rich(*v->getRows()[1], "richName"), LanguageUtil::getLanguage(10634, "", LanguageUtil::getLanguage(10629)));
    t.tap(*v->getRows()[1]->seekByName("richName"));
    // Unlike a tap on an id that is too short, this one does not even give a toast.
    EXPECT_TRUE(t.toasts().empty());
    EXPECT_TRUE(menus().empty());
}

TEST_F(ArenaReports, AReopenedWindowShowsThePreviousListUntilTheAnswer) {
    Report* v = open();
    answer({report(9001, true, true, 5, 10), report(9002, true, false, 5, 10)});
    t.ui().close(Report::kModuleName);
    v = open();
    ASSERT_NE(v, nullptr);
    // No answer has come since the window was opened again, so these two rows are from the kept
    // list.
    EXPECT_EQ(v->getRows().size(), 2u) << "the last answer at once";
    answer({report(9003, false, true, 0, 10)});
    // The new answer replaces the list; appending to it would give 3 rows.
    EXPECT_EQ(v->getRows().size(), 1u);
}

} // namespace
