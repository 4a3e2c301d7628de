/*
 * Opens the faction-task windows in a running test client and checks their texts, colours, timers,
 * buttons and closing. A test sends server data with trace, info, goods or values, opens a window
 * by its type, taps widgets and moves the clock with t.advance. Data mostly goes in before the
 * window opens; the tests that send it afterwards check that an open window follows. Time matters
 * throughout, since opening, closing and countdowns take effect as the clock advances.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/client/AutoFightVoText.h"
#include "camp_task/CampTaskWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/view/task/CampTaskDupCompleteView.h"
#include "game/camp/view/task/CampTaskDupSenceInfo.h"
#include "game/camp/view/task/CampTaskPrivilegeActiveView.h"
#include "game/camp/view/task/CampTaskPrivilegeView.h"
#include "game/camp/view/task/CampTaskProgressView.h"
#include "game/vip/VipEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/camp/view/task/CampTaskRewardView.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/ScrollView.h"
#include "game/camp/view/task/CampTaskTipView.h"
#include "game/camp/CampEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/MonsterBaseVo.h"

namespace {

using namespace tasktest;
// Stands for the player's own role: a trace owned by this id hides the help panel, while one owned
// by 8002 shows it.
constexpr int64_t kOwnId = 7001;
constexpr int64_t kMonster = 30001;

struct CampTaskViews : TaskWire {
    // The short advance lets the opening take place before the view is looked up. The tests call
    // this again after a close, because the earlier pointer belongs to the closed window.
    template <class V>
    V* open() {
        t.ui().open(V::kModuleName);
        t.advance(0.1);
        return t.ui().getView<V>(V::kModuleName);
    }
    // Looks for a plain label first and then for a rich one, so a test need not know which kind
    // the layout uses. The name must belong to one of the two, as the second result is used
    // unchecked.
    static std::string text(View& v, std::string_view name) {
        if (auto l = v.getUI()->seek<engine::Label>(name)) {
            return l->getText();
        }
        return v.getUI()->seek<engine::RichLabel>(name)->getText();
    }
    // Plays a dungeon trace with fixed progress 1 of 3 and one row per {tid, count, total}.
    // Without an end time the run ends 75 seconds from now, which a countdown shows as 01:15.
    void trace(int64_t owner, std::vector<std::array<int64_t, 3>> mons, std::optional<int64_t> endTime = std::nullopt) {
        T::SC_DUP_CAMP_TASK_TRACE m;
        m.set_cur_progress(1);
        m.set_max_progress(3);
        for (const auto& [tid, count, total] : mons) {
            auto* mon = m.add_mon_list();
            mon->set_tid(tid);
            mon->set_count(int(count));
            mon->set_total(int(total));
        }
        m.set_end_time(endTime ? *endTime : now() + 75);
        m.set_owner_id(owner);
        m.set_owner_name("盟友");
        m.set_item_tid(10013);
        m.set_item_num(60);
        wire.receive(m);
        t.advance(0.05);
    }
};

// The owner id switches the layout. Another player's task shows the help panel, leaves the target
// grid 92 high and runs the timer; the player's own task hides the panel, stretches the grid to
// 200 and stops the timer. The second trace reaches the same open window, so the switch back is
// tested as well.
TEST_F(CampTaskViews, ThePanelShowsTheHelpPartOnlyForAnotherOwnersTask) {
    auto* v = open<CampTaskDupSenceInfo>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "txtName"), "") << "no trace yet: the layout as it is";
    auto help = v->getWidget("helpPanel");
    auto grid = v->getWidget<engine::GridView>("gvTarget");

    trace(8002, {{kMonster, 1, 5}});
    EXPECT_EQ(text(*v, "txtName"), LanguageUtil::getLanguage(70091, 1, 3));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(grid->getSize().height, 92);
    EXPECT_TRUE(v->isTimerRunning());
    EXPECT_EQ(text(*v, "richHelpName"), LanguageUtil::getLanguage(10948, std::string("盟友")));

    trace(kOwnId, {{kMonster, 1, 5}});
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(grid->getSize().height, 200);
    EXPECT_FALSE(v->isTimerRunning());

    BusRecorder rec(t.bus(), Event::START_AUTO_FIGHT);
    t.tap(*grid);
    t.advance(0.1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"START_AUTO_FIGHT nil nil"})) << "a click on the targets";
}

TEST_F(CampTaskViews, TargetRowsAreColouredByTheirCount) {
    // The row takes its monster name from this base data, so it has to be registered before the
    // trace. 424242 is left without any, and its row falls back to text 70092 with the bare id.
    t.module<SceneManager>().addMonsterBaseData(
        MonsterBaseVo{kMonster, 1, 0, 0, "石魔", LivethingConst::MonsterType::Normal, 1});
    auto* v = open<CampTaskDupSenceInfo>();
    trace(kOwnId, {{kMonster, 5, 5}, {kMonster, 2, 5}, {424242, 0, 1}});
    auto grid = v->getWidget<engine::GridView>("gvTarget");
    ASSERT_EQ(grid->getItemCount(), 3u);
    const auto green = Color::convertToColor("#74fd54");
    auto done = grid->getCell(0);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->seek<engine::Label>("labdTarget")->getText(), "石魔");
    EXPECT_EQ(done->seek<engine::Label>("labNum")->getText(), "(5/5)");
    for (const char* w : {"labdesc", "labdTarget", "labNum"}) {
        EXPECT_EQ(done->seek<engine::Label>(w)->getTextColor(), green) << w;
    }
    EXPECT_EQ(done->seek<engine::Widget>("imgIcon")->getColor(), green);
    // From here on this local hides the fixture's open<V>() for the rest of the test.
    auto open = grid->getCell(1);
    EXPECT_EQ(open->seek<engine::Label>("labdTarget")->getTextColor(), Color::convertToColor("#ff5f5f"));
    EXPECT_EQ(open->seek<engine::Label>("labNum")->getTextColor(), Color::convertToColor("#c6c4bb"));
    EXPECT_EQ(grid->getCell(2)->seek<engine::Label>("labdTarget")->getText(), LanguageUtil::getLanguage(70092, 424242));
}

TEST_F(CampTaskViews, TheAssistTimeCountsDownAndStopsRedAtZero) {
    auto* v = open<CampTaskDupSenceInfo>();
    trace(8002, {{kMonster, 0, 1}});
    EXPECT_EQ(text(*v, "richTime"), LanguageUtil::getLanguage(10949, std::string("01:15"), std::string("#74fd55")));
    // Looks for the time itself, because the comparison above would also pass if both sides lacked
    // it.
    EXPECT_NE(text(*v, "richTime").find("01:15"), std::string::npos);
    // Puts the server clock 5 seconds past the end of the 75-second run. The next tick must show
    // 00 in red and stop the timer, not print a negative time.
    t.ctx().gameManager().setServerTime(now() + 80);
    t.advance(1.0);
    EXPECT_EQ(text(*v, "richTime"), LanguageUtil::getLanguage(10949, std::string("00"), std::string("#ff0000")));
    EXPECT_FALSE(v->isTimerRunning());
}

TEST_F(CampTaskViews, TheFailedRunLeavesOnceAfterTenSeconds) {
    BusRecorder rec(t.bus(), Event::REQUEST_COMMON_EXIT);
    auto* v = open<CampTaskDupCompleteView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "labDesc"), LanguageUtil::getLanguage(17180));
    EXPECT_EQ(text(*v, "labBtn"), LanguageUtil::getLanguage(70093, 10));
    t.advance(9.0);
    EXPECT_EQ(text(*v, "labBtn"), LanguageUtil::getLanguage(70093, 1));
    EXPECT_TRUE(rec.lines.empty());
    t.advance(1.5);
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_FALSE(t.ui().isOpened(CampTaskDupCompleteView::kModuleName));
    t.advance(12.0);
    EXPECT_EQ(rec.lines.size(), 1u);
}

TEST_F(CampTaskViews, TheFailedRunLeavesAtOnceOnItsButtonAndNeverOnceClosed) {
    BusRecorder rec(t.bus(), Event::REQUEST_COMMON_EXIT);
    auto* v = open<CampTaskDupCompleteView>();
    t.tap(*v->getWidget("btnExit"));
    t.advance(0.1);
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_FALSE(t.ui().isOpened(CampTaskDupCompleteView::kModuleName));
    t.advance(12.0);
    EXPECT_EQ(rec.lines.size(), 1u);

    // Second half: the window is closed from outside after 3 seconds. The 12 seconds that follow
    // outlast the whole countdown, so a timer left running would show up as an exit.
    rec.clear();
    open<CampTaskDupCompleteView>();
    t.advance(3.0);
    t.ui().close(CampTaskDupCompleteView::kModuleName);
    t.advance(12.0);
    EXPECT_TRUE(rec.lines.empty()) << "closed otherwise: no exit";
}

// One flash lasts between 2.5 and 3.5 seconds. The second show comes at 2.5 seconds, so the window
// being open 2.5 seconds later, 5 in total, means the close planned by the first show no longer
// applies.
TEST_F(CampTaskViews, TheProgressFlashRestartsOnASecondShow) {
    auto* v = open<CampTaskProgressView>();
    ASSERT_NE(v, nullptr);
    v->show(2, 3);
    EXPECT_EQ(text(*v, "labProgress"), "(2杠3)");
    auto area = v->getWidget("showArea");
    const double y = area->getPositionY();
    t.advance(2.5);
    EXPECT_TRUE(t.ui().isOpened(CampTaskProgressView::kModuleName));
    v->show(3, 3);
    EXPECT_EQ(text(*v, "labProgress"), "(3杠3)");
    EXPECT_EQ(area->getOpacity(), 0.0) << "the flash starts again transparent";
    t.advance(2.5);
    EXPECT_TRUE(t.ui().isOpened(CampTaskProgressView::kModuleName)) << "the first flash's close was cancelled";
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(CampTaskProgressView::kModuleName));
    // The area ends 50 from where it stood at the first show. A restart that went on from the
    // half-moved position would end somewhere else.
    EXPECT_DOUBLE_EQ(area->getPositionY(), y + 50);
}

TEST_F(CampTaskViews, TheTipsButtonsRaiseTheirEventsAndClose) {
    struct Case {
        const char* button;
        std::vector<std::string> raised;
    } cases[] = {
        {"btnTask", {"CAMP_TASK_TIP_HIDDEN", "CAMP_CONTINUE_TASK"}},
        {"btnActivity", {"CAMP_TASK_TIP_SHOW", "CAMP_MOVETO_ACTIVITY"}},
    };
    // The recorder listens to the events of both buttons, so a case also fails if its button
    // raises an event of the other one. The expected order counts too: the tip event comes before
    // the action.
    for (const Case& c : cases) {
        BusRecorder rec(t.bus(), Event::CAMP_TASK_TIP_HIDDEN, Event::CAMP_CONTINUE_TASK, Event::CAMP_TASK_TIP_SHOW,
                        Event::CAMP_MOVETO_ACTIVITY);
        auto* v = open<CampTaskTipView>();
        ASSERT_NE(v, nullptr);
        v->setActivityDesc(CampConst::ActivityType::CAMP_QUESTIION);
        EXPECT_EQ(text(*v, "richDesc"), LanguageUtil::getLanguage(15999, LanguageUtil::getLanguage(70151)));
        t.tap(*v->getWidget(c.button));
        t.advance(0.5);
        EXPECT_EQ(rec.lines, c.raised) << c.button;
        EXPECT_FALSE(t.ui().isOpened(CampTaskTipView::kModuleName)) << c.button;
    }
}

TEST_F(CampTaskViews, AwardRowsShowTheirProgressCappedAtTheNeed) {
    // 2000 exp: step 1 (1000) is above, step 2 (2000) equal, step 3 (3000) below.
    info(2000, {1});
    auto* v = open<CampTaskRewardView>();
    ASSERT_NE(v, nullptr);
    const auto& rows = v->getRows();
    ASSERT_EQ(rows.size(), 15u);
    struct Case {
        size_t row;
        std::string progress;
        bool button;
        bool stamp;
        double strip;
    } cases[] = {
        {0, HtmlUtil::color("1000/1000", "#74fd54"), false, true, 220},
        {1, HtmlUtil::color("2000/2000", "#74fd54"), true, false, 220},
        {2, HtmlUtil::color("2000/3000", "#c6c4bb"), false, false, 270},
    };
    // A row is in one of three states: taken (stamp), reached (button) or out of reach (neither,
    // which leaves room for a 270 wide strip instead of 220). The progress shown stops at the
    // need, so 2000 exp reads 1000/1000 in step 1 but 2000/3000 in step 3.
    for (const Case& c : cases) {
        const auto& w = rows[c.row].widget;
        EXPECT_EQ(w->seek<engine::RichLabel>("richProgress")->getText(), c.progress) << c.row;
        EXPECT_EQ(w->seek<engine::Widget>("btnGet")->isVisible(), c.button) << c.row;
        EXPECT_EQ(w->seek<engine::Widget>("imgTaken")->isVisible(), c.stamp) << c.row;
        EXPECT_EQ(w->seek<engine::Widget>("awardPanel")->getSize().width, c.strip) << c.row;
    }
    EXPECT_EQ(text(*v, "richExp"), LanguageUtil::getLanguage(14272, 2000));
    EXPECT_EQ(v->getWidget<engine::ScrollView>("listAward")->getScrollOffset().y, 0) << "first untaken in row 2";

    BusRecorder rec(t.bus(), Event::CAMP_TASK_GET_AWARD);
    t.tap(*rows[1].widget->seek<engine::Widget>("btnGet"));
    t.advance(0.1);
    // The event carries the step number, which is one more than the row index tapped.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CAMP_TASK_GET_AWARD 2"}));
}

TEST_F(CampTaskViews, TheAwardListScrollsToAThirdRowAndRebuildsFromItsPool) {
    info(5000, {1, 2});
    auto* v = open<CampTaskRewardView>();
    ASSERT_NE(v, nullptr);
    auto list = v->getWidget<engine::ScrollView>("listAward");
    EXPECT_GT(list->getScrollOffset().y, 0) << "first untaken in row 3";
    // Kept for its address alone, to recognise the widget after the rebuild; it is not
    // dereferenced.
    const engine::Widget* firstRow = v->getRows().front().widget.get();

    T::SC_CAMP_GET_AWARD m;
    m.set_award_index(3);
    wire.receive(m);
    t.advance(0.5);
    ASSERT_EQ(v->getRows().size(), 15u);
    // The reply rebuilds the fifteen rows. No spare rows left over means the old widgets went
    // through the pool and back into use.
    EXPECT_EQ(v->spareRowCount(), 0u) << "every row reused";
    EXPECT_TRUE(v->getRows()[2].taken);
    bool reused = false;
    for (const auto& row : v->getRows()) {
        reused = reused || row.widget.get() == firstRow;
    }
    EXPECT_TRUE(reused);
}

struct CampTaskWeekCard : CampTaskViews {
    // Sends a single offer. The awards alternate between 10013 and 10006 with counts 1, 2, 3 and
    // so on. The amount 3000 is shown as a price of 30, and goods id 0 stands for a missing id.
    void goods(size_t awards, int goodsId = 301) {
        T::SC_CAMP_TASK_GOODS_INFO m;
        auto* g = m.add_goods();
        g->set_goods_id(goodsId);
        g->set_rmb(3000);
        for (size_t i = 0; i < awards; ++i) {
            auto* a = g->add_award_list();
            a->set_tid(i % 2 ? 10006 : 10013);
            a->set_count(int64_t(i) + 1);
        }
        wire.receive(m);
    }
};

// Exactly 86400 seconds still uses the clock format; one second more switches to the format with
// days. The last check makes sure the two formats differ at the limit, without which the first
// would prove little.
TEST_F(CampTaskWeekCard, TheTimeFormatSwitchesAboveADay) {
    EXPECT_EQ(CampTaskPrivilegeView::leftText(86400),
              LanguageUtil::getLanguage(14276) + "：<font color='#74fd55'>" + TimeUtil::secondNormalTime(86400) +
                  "</font></font>");
    EXPECT_EQ(CampTaskPrivilegeView::leftText(86401),
              LanguageUtil::getLanguage(14276) + "：<font color='#74fd55'>" + TimeUtil::secondChineseTime2(86401) +
                  "</font></font>");
    EXPECT_NE(TimeUtil::secondNormalTime(86400), TimeUtil::secondChineseTime2(86400));
}

TEST_F(CampTaskWeekCard, WithoutAnOfferTheWindowStaysAsLaidOut) {
    BusRecorder rec(t.bus(), Event::REQUEST_RECHARGE_MONEY);
    auto* v = open<CampTaskPrivilegeView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "labTime"), "");
    EXPECT_FALSE(v->isTimerRunning());
    EXPECT_EQ(v->strip().size(), 0u);
    t.tap(*v->getWidget("btnBuy"));
    t.advance(0.1);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(t.ui().isOpened(CampTaskPrivilegeView::kModuleName)) << "the button does nothing";
}

// Each award takes 76: one gives 76 and four give 304. Five would need 380 but stop at the cap of
// 308, and from there the strip scrolls.
TEST_F(CampTaskWeekCard, TheStripWidensToItsCapAndScrollsBeyondFour) {
    struct Case {
        size_t awards;
        double width;
        bool scrolls;
    } cases[] = {{4, 304, false}, {5, 308, true}, {1, 76, false}};
    for (const Case& c : cases) {
        goods(c.awards);
        auto* v = open<CampTaskPrivilegeView>();
        ASSERT_NE(v, nullptr);
        auto strip = v->getWidget<engine::ScrollView>("awardStrip");
        EXPECT_EQ(strip->getSize().width, c.width) << c.awards;
        EXPECT_EQ(strip->getDirection() != engine::ScrollView::Direction::None, c.scrolls) << c.awards;
        EXPECT_EQ(v->strip().size(), c.awards);
        // Closing between cases makes the next open build its strip from the new goods.
        t.ui().close(CampTaskPrivilegeView::kModuleName);
        t.advance(0.5);
    }
}

TEST_F(CampTaskWeekCard, TheBuyButtonPaysTheGoodsOrLogsAMissingId) {
    BusRecorder rec(t.bus(), Event::REQUEST_RECHARGE_MONEY);
    goods(2);
    auto* v = open<CampTaskPrivilegeView>();
    EXPECT_EQ(text(*v, "labPrice"), LanguageUtil::getLanguage(14280, 30));
    EXPECT_EQ(text(*v, "labTime"), LanguageUtil::getLanguage(14275));
    t.tap(*v->getWidget("btnBuy"));
    t.advance(0.5);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"REQUEST_RECHARGE_MONEY 301"}));
    EXPECT_FALSE(t.ui().isOpened(CampTaskPrivilegeView::kModuleName));

    // With id 0 the tap raises no recharge request and writes to the log, yet the window still
    // closes as after a purchase.
    goods(2, 0);
    v = open<CampTaskPrivilegeView>();
    t.tap(*v->getWidget("btnBuy"));
    t.advance(0.5);
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_TRUE(t.log().contains("商品ID异常！"));
    EXPECT_FALSE(t.ui().isOpened(CampTaskPrivilegeView::kModuleName));
}

TEST_F(CampTaskWeekCard, AnActiveCardCountsDownToExpiry) {
    goods(3);
    // The value is the time of expiry, not a duration. Three seconds ahead shows the renew face
    // and a running timer; the 4 seconds advanced below pass it, and the window must return to the
    // price face by itself.
    values({{CampConst::CampTaskValueKey::WeekCardTime, now() + 3}});
    auto* v = open<CampTaskPrivilegeView>();
    EXPECT_TRUE(v->isTimerRunning());
    EXPECT_TRUE(v->getWidget("renewFace")->isVisible());
    EXPECT_EQ(text(*v, "labTime"), CampTaskPrivilegeView::leftText(3));
    t.advance(4.0);
    EXPECT_FALSE(v->isTimerRunning());
    EXPECT_TRUE(v->getWidget("priceFace")->isVisible()) << "expired: the price face";
    EXPECT_EQ(text(*v, "labTime"), LanguageUtil::getLanguage(14275));
}

TEST_F(CampTaskWeekCard, TheActivationPopUpFillsAndPlays) {
    goods(5);
    values({{CampConst::CampTaskValueKey::WeekCardTime, now() + 100}});
    auto* v = open<CampTaskPrivilegeActiveView>();
    ASSERT_NE(v, nullptr);
    v->setData();
    EXPECT_TRUE(v->isTimerRunning());
    EXPECT_EQ(text(*v, "labTime"), LanguageUtil::getLanguage(14276) + TimeUtil::secondNormalTime(100));
    EXPECT_EQ(v->getWidget<engine::ScrollView>("awardStrip")->getSize().width, 308);
    const auto sounds = t.soundsPlayed();
    // Matches a part of the sound name, so the folder and extension around it do not matter.
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const std::string& s) { return s.find("ui_zm_tequanka") != std::string::npos; }));
    t.tap(*v->getWidget("btnConfirm"));
    t.advance(0.5);
    EXPECT_FALSE(t.ui().isOpened(CampTaskPrivilegeActiveView::kModuleName));
}

} // namespace
