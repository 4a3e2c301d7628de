/*
 * Feeds the Devil Square model by calling the manager's parse methods directly, then opens the
 * windows and reads back the text, colours, visibility and sizes of their widgets. The fixture
 * sets the clock and the player's role first, and hangs one listener object on both the manager
 * and the global bus, so a test can tell a request event from a mere toast. Time is driven in two
 * ways: advance() lets the client run for a while, and setServerTime() with a countdown callback
 * called by hand gives results exact to the second. The last test counts listeners before, during
 * and after each window is open.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/Lifetime.h"
#include "core/framework/View.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/boss/BossConst.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareHurtRankView.h"
#include "game/boss/devilSquare/view/DevilSquareLuckyView.h"
#include "game/boss/devilSquare/view/DevilSquareSceneInfo.h"
#include "game/boss/devilSquare/view/DevilSquareStateListView.h"
#include "game/boss/model/BossManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"
#include "support/client/ClientFixture.h"

namespace {

using State = BossConst::DevilSquareActivityState;
using LE = DevilSquareManager::LocalEvent;
// Revival times are absolute seconds written as offsets from this base, so the offset alone tells
// what a row should show: +75 reads as 00:01:15.
constexpr int64_t kDevilSquareWindowsTestNow = 1767225600;
// The id SetUp gives the player's role. Hurt records that carry it are the player's own, whatever
// name they hold.
constexpr int64_t kMe = 7001;

// Keeps ids in the order they arrive, repeats included, so comparing a whole vector also proves
// that an event came only once.
struct Heard : Lifetime {
    std::vector<int64_t> found;
    std::vector<int64_t> doTasks;
    void onFind(int64_t tid) { found.push_back(tid); }
    void onDoTask(const Event::DoTaskRecord& r) { doTasks.push_back(r.taskId); }
};

struct DevilSquareWindows : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    // Declared after the client and so destroyed before it. TearDown takes both listeners off
    // while the two objects still exist.
    Heard heard;

    // The half second runs after the clock is set, so a test body must not take now() to be equal
    // to the base time.
    void SetUp() override {
        t.ctx().gameManager().setServerTime(kDevilSquareWindowsTestNow);
        t.module<RoleManager>().getRoleBaseVo().setID(kMe);
        t.module<RoleManager>().getRoleBaseVo().setName("我");
        t.advance(0.5);
        m().addEventListener<&Heard::onFind>(LE::FIND_BOSS, &heard);
        t.bus().addEventListener<&Heard::onDoTask>(Event::DO_TASK, &heard);
    }
    void TearDown() override {
        m().removeEventListener<&Heard::onFind>(LE::FIND_BOSS, &heard);
        t.bus().removeEventListener<&Heard::onDoTask>(Event::DO_TASK, &heard);
    }
    DevilSquareManager& m() { return t.module<DevilSquareManager>(); }
    // Read this again at each use, because every advance() may have moved it.
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    // Gives the scene's table a name and level for a boss id. The boss messages in these tests
    // carry only ids, times and states, so a row without such an entry shows an empty name and no
    // level.
    void monster(int64_t tid, std::string name, int64_t level) {
        MonsterBaseVo vo;
        vo.tid = tid;
        vo.name = std::move(name);
        vo.level = level;
        t.module<SceneManager>().addMonsterBaseData(vo);
    }
    void boss(int64_t tid, int64_t relive, int fight) {
        m().parseBossDetailInfoLisgMsg({DevilSquareDetailInfo{tid, relive, 0, 0, fight}});
    }
    // Opens a window by its module name and gives null when the result is not a V. The short
    // advance lets the window run before its widgets are read. The caller gets a plain pointer and
    // does not own the view.
    template <class V>
    V* open() {
        auto* v = dynamic_cast<V*>(t.ui().open(std::string(V::kModuleName)));
        t.advance(0.05);
        return v;
    }
    template <class W = engine::Label>
    static std::shared_ptr<W> w(View* v, const char* name) {
        return v->getWidget<W>(name);
    }
    // A child of the area itself, not of its grid's rows.
    template <class W = engine::Label>
    static std::shared_ptr<W> child(const engine::Widget::Ptr& area, std::string_view name) {
        // Only direct children are compared, because the rows of the hurt grid have a txtName and
        // txtHurt of their own. The first child with the name decides: if it is not a W, the
        // result is null.
        for (const auto& c : area->getChildren()) {
            if (c->getName() == name) {
                return std::dynamic_pointer_cast<W>(c);
            }
        }
        return nullptr;
    }
    // Reads one part of a grid row. A missing row gives a marker text, so the comparison fails
    // readably. Plain labels are tried first and rich ones second, since the rows of different
    // windows use either; the part must be one of the two.
    static std::string rowText(View* v, size_t i, const char* part, const char* grid = "gridState") {
        auto cell = v->getWidget<engine::GridView>(grid)->getCell(i);
        if (!cell) {
            return "<no row>";
        }
        if (auto l = cell->seek<engine::Label>(part)) {
            return l->getText();
        }
        return cell->seek<engine::RichLabel>(part)->getText();
    }
    // Sends n records ranked 1 to n with hurt 1000 times the rank, the second one being the
    // player's. With n = 4 the ids are 101, 7001, 103 and 104 and the hurts 1000 to 4000. Hurt
    // grows with rank here, so a list sorted by falling hurt would show the rows in the wrong
    // order.
    void hurts(int64_t tid, int n) {
        std::vector<BossHurtRecord> list;
        for (int k = 1; k <= n; ++k) {
            list.push_back({k, k == 2 ? kMe : 100 + k, "p" + std::to_string(k), 1000 * k});
        }
        m().parseBossHurtMsg(tid, list);
    }
    // Builds a task whose sub tasks and contents run in parallel: entry k has count k + 1 and goal
    // 10 + k, so the first reads 1/10 and the second would be 2 of 11. With subTasks 0 both lists
    // stay empty.
    void task(TaskConst::TaskState state, int subTasks) {
        std::vector<SubTaskVo> subs;
        std::vector<TaskContentVo> contents;
        for (int k = 0; k < subTasks; ++k) {
            SubTaskVo sub(0);
            sub.setTaskIndex(k);
            sub.setCount(k + 1);
            subs.push_back(sub);
            contents.push_back({k == 0 ? "击败精英" : "击败首领", 10 + k});
        }
        TaskVo vo(880001, state, subs);
        vo.setType(TaskConst::TaskType::DevilActivity, TaskConst::TaskSubType::DevilActivity_DevilSquare);
        vo.setContentList(contents);
        t.module<TaskManager>().setTask(vo);
        // Sent after the task is stored, so a listener that looks it up in the manager finds the
        // new one.
        t.bus().dispatchEvent(Event::TASK_UPDATE, vo);
    }
};

// ---- scene panel and state list

TEST_F(DevilSquareWindows, ThePanelRowsCountDownAndTheTimerStopsAfterTheLast) {
    // The names lie on both sides of the length limit. Five characters are cut to the first four
    // plus dots, while four stay whole. Each character takes several bytes in UTF-8, so the cut
    // has to count characters.
    monster(10, "五个字名字", 50);
    monster(20, "四个字名", 60);
    monster(30, "短", 70);
    // The rows cover the cases: 10, 20 and 30 revive in the future and join the waiting list, 40
    // has no revival time and is fighting, 50 revived five seconds ago. Only a time still ahead
    // counts down.
    m().parseBossDetailInfoLisgMsg({{10, kDevilSquareWindowsTestNow + 3725, 0, 0, 0},
                                    {20, kDevilSquareWindowsTestNow + 75, 0, 0, 0},
                                    {30, kDevilSquareWindowsTestNow + 2, 0, 0, 1},
                                    {40, 0, 0, 0, 1},
                                    {50, kDevilSquareWindowsTestNow - 5, 0, 0, 0}});
    auto* panel = open<DevilSquareSceneInfo>();
    ASSERT_NE(panel, nullptr);
    // Zero or negative, since the clock may have moved on during SetUp and the opening. Adding it
    // to the offset gives the seconds really left.
    const int64_t left = kDevilSquareWindowsTestNow - now();
    EXPECT_EQ(rowText(panel, 0, "txtState"), TimeUtil::secondNormalTime(3725 + left));
    EXPECT_EQ(rowText(panel, 0, "txtName"), "五个字名...");
    EXPECT_EQ(rowText(panel, 1, "txtName"), "四个字名");
    EXPECT_EQ(rowText(panel, 0, "txtLv"), "50级");
    EXPECT_EQ(rowText(panel, 3, "txtState"), "正在战斗");
    EXPECT_EQ(rowText(panel, 4, "txtState"), "已刷新") << "a past revival does not count down";
    // A template missing from the scene's table: empty name, no level.
    EXPECT_EQ(rowText(panel, 3, "txtName"), "");
    EXPECT_EQ(rowText(panel, 3, "txtLv"), "");
    EXPECT_EQ(panel->bossList().getWaitCdBossList(), (std::vector<int64_t>{10, 20, 30}));

    // On the fixture's clock: exactly on the second.
    t.ctx().gameManager().setServerTime(kDevilSquareWindowsTestNow);
    // Called by hand so the rows are redrawn for the clock just set. 3725 seconds are one hour,
    // two minutes and five seconds, hence the literal text.
    panel->bossList().bossCdTimerCallBack();
    EXPECT_EQ(rowText(panel, 0, "txtState"), "01:02:05");
    EXPECT_EQ(rowText(panel, 1, "txtState"), "00:01:15");
    EXPECT_EQ(rowText(panel, 2, "txtState"), "00:00:02");
    t.ctx().gameManager().setServerTime(kDevilSquareWindowsTestNow + 1);
    panel->bossList().bossCdTimerCallBack();
    EXPECT_EQ(rowText(panel, 0, "txtState"), "01:02:04");
    EXPECT_EQ(rowText(panel, 2, "txtState"), "00:00:01");
    // Boss 30 has no time left now, so it leaves the waiting list and its row falls back to the
    // fight state, which is 1. Bosses 10 and 20 have state 0 and end on the other text further
    // down.
    t.ctx().gameManager().setServerTime(kDevilSquareWindowsTestNow + 2);
    panel->bossList().bossCdTimerCallBack();
    EXPECT_EQ(rowText(panel, 2, "txtState"), "正在战斗") << "fight state 1 at zero";
    EXPECT_EQ(panel->bossList().getWaitCdBossList(), (std::vector<int64_t>{10, 20}));

    // The last countdowns end: the timer stops on the tick after.
    m().parseBossDetailInfoLisgMsg({{10, kDevilSquareWindowsTestNow + 3, 0, 0, 0}, {20, kDevilSquareWindowsTestNow + 3, 0, 0, 0}});
    // The new message shortens the list to two bosses that revive in the same second, so a single
    // tick has to remove both from the waiting list.
    EXPECT_TRUE(panel->bossList().isCounting());
    t.ctx().gameManager().setServerTime(kDevilSquareWindowsTestNow + 3);
    panel->bossList().bossCdTimerCallBack();
    EXPECT_EQ(rowText(panel, 0, "txtState"), "已刷新");
    EXPECT_TRUE(panel->bossList().getWaitCdBossList().empty());
    // The tick that empties the waiting list leaves the timer running. Only the next one, which
    // finds the list already empty, stops it, so two calls are needed here.
    EXPECT_TRUE(panel->bossList().isCounting());
    panel->bossList().bossCdTimerCallBack();
    EXPECT_FALSE(panel->bossList().isCounting());
}

TEST_F(DevilSquareWindows, ThePanelCountsDownOnItsOwnTimer) {
    // Taken from the running clock, because this test lets the panel's own timer do the work and
    // never resets the time.
    const int64_t base = now();
    m().parseBossDetailInfoLisgMsg({{10, base + 9, 0, 0, 0}});
    auto* panel = open<DevilSquareSceneInfo>();
    const std::string first = rowText(panel, 0, "txtState");
    // The expected text uses a fresh now(), as opening the panel has already used up part of the
    // nine seconds.
    EXPECT_EQ(first, TimeUtil::secondNormalTime(base + 9 - now()));
    t.advance(1.0);
    EXPECT_EQ(rowText(panel, 0, "txtState"), TimeUtil::secondNormalTime(base + 9 - now()));
    EXPECT_NE(rowText(panel, 0, "txtState"), first);
    t.advance(10.0);
    EXPECT_EQ(rowText(panel, 0, "txtState"), "已刷新");
    // One more second gives the timer the extra tick it needs to stop after the last countdown.
    t.advance(1.0);
    EXPECT_FALSE(panel->bossList().isCounting());
    // Counted once the countdown is over, so closing the window must not leave more timers than
    // this. The panel pointer is read again after the close, which means the view object has to
    // outlast its window.
    const size_t timers = panel->timerCount();
    t.ui().close(std::string(DevilSquareSceneInfo::kModuleName));
    t.advance(0.5);
    EXPECT_LE(panel->timerCount(), timers);
}

TEST_F(DevilSquareWindows, AngerAndTheOwnShareInBothWindows) {
    // The bar is measured against 1200, so 600 gives 50 percent. At 1500 the text keeps the real
    // number while the bar stops at 100.
    struct Case {
        int64_t anger;
        const char* text;
        double percent;
    } cases[] = {{0, "0/1200", 0}, {600, "600/1200", 50}, {1200, "1200/1200", 100}, {1500, "1500/1200", 100}};
    auto* panel = open<DevilSquareSceneInfo>();
    auto* list = open<DevilSquareStateListView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anger);
        m().parseAngerMsg(c.anger);
        t.advance(0.1);
        // Both windows are open together, so one message has to reach each of them. The casts give
        // the list a single element type.
        for (View* v : {static_cast<View*>(panel), static_cast<View*>(list)}) {
            EXPECT_EQ(w(v, "txtAnger")->getText(), c.text);
            EXPECT_DOUBLE_EQ(w<engine::ProgressBar>(v, "barAnger")->getPercent(), c.percent);
        }
    }
    m().parseMyAngerMsg(35);
    // The panel colours the number inside a rich label, while the state list uses a plain label
    // with shorter wording.
    EXPECT_EQ(w<engine::RichLabel>(panel, "txtMyAnger")->getText(), "我贡献的怒气：<font color='#fffa73'>35</font>");
    EXPECT_EQ(w(list, "txtMyAnger")->getText(), "我的怒气：35");
}

TEST_F(DevilSquareWindows, RowTapsFindInThePanelAndOnlyToastInTheStateList) {
    monster(12, "首领", 60);
    // One row for each look: 12 is fighting, 14 is still waiting and 16 is back but idle. The
    // colour checks below rely on this order.
    m().parseBossDetailInfoLisgMsg({{12, 0, 0, 0, 1}, {14, now() + 30, 0, 0, 0}, {16, 0, 0, 0, 0}});
    auto* list = open<DevilSquareStateListView>();
    ASSERT_NE(list, nullptr);
    // The state list colours by state.
    auto state = [&](size_t i) {
        return list->getWidget<engine::GridView>("gridState")->getCell(i)->seek<engine::Label>("txtState");
    };
    EXPECT_EQ(state(0)->getText(), "正在战斗");
    EXPECT_EQ(state(0)->getTextColor(), Color::convertToColor("#ff8400"));
    EXPECT_EQ(state(1)->getTextColor(), Color::RED);
    EXPECT_EQ(state(2)->getText(), "已刷新");
    EXPECT_EQ(state(2)->getTextColor(), Color::convertToColor("#74fd54"));
    t.tap(*list->getWidget<engine::GridView>("gridState")->getCell(0));
    t.advance(0.1);
    t.tap(*list->getWidget("btnHide"));
    t.advance(0.5);
    // The toasts come in the order of the taps, the row first and then the button.
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{"蛮荒地界不支持寻路，请自行寻找", "点击了隐藏按钮"}));
    EXPECT_TRUE(heard.found.empty());
    EXPECT_TRUE(list->isShow()) << "the hide button keeps the window";
    t.ui().close(std::string(DevilSquareStateListView::kModuleName));
    t.advance(0.5);

    auto* panel = open<DevilSquareSceneInfo>();
    // Row 1 is boss 14, which has not revived yet: the panel asks to find a boss in the countdown
    // as well.
    t.tap(*panel->getWidget<engine::GridView>("gridState")->getCell(1));
    EXPECT_EQ(heard.found, std::vector<int64_t>{14});
}

TEST_F(DevilSquareWindows, TheHurtPageListsTheTriggerBossAndTheOwnRow) {
    monster(9002, "魔王", 80);
    auto* panel = open<DevilSquareSceneInfo>();
    // The tap comes before a trigger boss is set, to see the page with nothing to list.
    t.tap(*panel->getWidget("btnChangeHurt"));
    EXPECT_FALSE(w(panel, "txtMyName")->isVisible()) << "no trigger boss: no rows";
    EXPECT_EQ(panel->getWidget<engine::GridView>("gridHurt")->getItemCount(), 0u);
    // The page lists the hurts of the trigger boss, so that boss is named before its records
    // arrive.
    t.module<BossManager>().updateBossTidForTrigger(9002);
    hurts(9002, 1);
    EXPECT_EQ(w(panel, "txtBossName")->getText(), "魔王");
    EXPECT_EQ(panel->getWidget<engine::GridView>("gridHurt")->getItemCount(), 1u);
    EXPECT_TRUE(w(panel, "txtMyName")->isVisible());
    EXPECT_EQ(rowText(panel, 0, "txtName", "gridHurt"), "1.p1");
    EXPECT_EQ(rowText(panel, 0, "txtHurt", "gridHurt"), "1000");

    // Ranks up to 5 are shown as they are and later ones as ">5". Hurt below ten thousand stays
    // whole; 123456 divided by 10000 gives 12.3万, and 250000000 divided by 100000000 gives 2.5亿.
    struct Case {
        int64_t rank, hurt;
        const char* name;
        const char* hurtText;
    } cases[] = {{3, 9999, "3.我", "9999"},
                 {5, 123456, "5.我", "12.3万"},
                 {6, 250000000, ">5.我", "2.5亿"},
                 {999, 0, ">5.我", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        m().parseMyHurtMsg({c.rank, kMe, "我", c.hurt}, 9002);
        m().dispatchEvent(LE::MY_HURT_CHANGE);
        EXPECT_EQ(w(panel, "txtMyName")->getText(), c.name);
        EXPECT_EQ(w(panel, "txtMyHurt")->getText(), c.hurtText);
    }
    // The player's own record from the loop is still the latest one sent, yet the row goes away:
    // its visibility hangs on the boss's list.
    m().parseBossHurtMsg(9002, {});
    EXPECT_FALSE(w(panel, "txtMyName")->isVisible()) << "an empty list hides the own row";
    // A trigger boss without a template keeps the name.
    t.module<BossManager>().updateBossTidForTrigger(9999);
    EXPECT_EQ(w(panel, "txtBossName")->getText(), "魔王");
}

TEST_F(DevilSquareWindows, TheTaskBlockByStageAndItsClick) {
    // The block needs one of the three stages before the boss and at least one sub task. The
    // second line depends on the number of sub tasks alone, which is why it counts as visible in
    // the Boss stage although the area around it is hidden.
    struct Case {
        State state;
        int subs;
        bool shown;
        bool second;
    } cases[] = {{State::Minion, 2, true, true},  {State::Minion, 1, true, false},
                 {State::Closed, 1, true, false}, {State::MinionClosed, 2, true, true},
                 {State::Boss, 2, false, true},   {State::BossClosed, 1, false, false},
                 {State::Minion, 0, false, false}};
    auto* panel = open<DevilSquareSceneInfo>();
    auto* rank = open<DevilSquareHurtRankView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.state)) + " " + std::to_string(c.subs));
        // The stage is set before the task, so the update event sent by task() finds both already
        // in place.
        m().parseActivityStateMsg(int(c.state), 0);
        task(TaskConst::TaskState::Revice, c.subs);
        EXPECT_EQ(panel->getWidget("taskArea")->isVisible(), c.shown);
        EXPECT_EQ(rank->getWidget("taskArea")->isVisible(), c.shown);
        EXPECT_EQ(panel->getWidget("txtBoss")->isVisible(), c.second);
        EXPECT_EQ(rank->getWidget("txtTaskName2")->isVisible(), c.second);
        // The background is 67 high with two lines and 45 with one. It is measured only while the
        // block is shown.
        if (c.shown) {
            EXPECT_EQ(rank->getWidget("imgTaskBg")->getSize().height, c.second ? 67 : 45);
        }
        // The text is filled in even when the block is hidden, as in the Boss stage. The 1 and the
        // 10 come from entry 0 in task().
        if (c.subs > 0) {
            EXPECT_EQ(
                w<engine::RichLabel>(panel, "txtElite")->getText(),
                "<font color='#ffffff'>击败精英</font><font color='#74fd54'> 1</font><font color='#ffffff'>/10</font>");
            EXPECT_EQ(w(rank, "txtCount1")->getText(), "1/10");
        }
    }
    m().parseActivityStateMsg(int(State::Minion), 0);
    task(TaskConst::TaskState::Revice, 1);
    // An unfinished task answers the tap with a toast alone. Once it is finished, the tap sends
    // the task's id over the bus, tried here from the other window.
    t.tap(*panel->getWidget("taskArea"));
    t.advance(0.5);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{"任务正在进行中"});
    EXPECT_TRUE(heard.doTasks.empty());
    task(TaskConst::TaskState::Finish, 1);
    t.tap(*rank->getWidget("taskArea"));
    EXPECT_EQ(heard.doTasks, std::vector<int64_t>{880001});
    t.module<TaskManager>().removeTask(880001);
    t.tap(*panel->getWidget("taskArea"));
    EXPECT_EQ(heard.doTasks.size(), 1u) << "no task: nothing";
}

// ---- hurt rank and luck

TEST_F(DevilSquareWindows, TheRankDescriptionFollowsTheStage) {
    // The three stages up to the end of the minions share this text, and the two boss stages share
    // the longer one.
    const std::string field = "◆ 蛮荒地界<font color = '#74fd54'>第1名</font><font color = '#fac376'>获得掉落</font>";
    const std::string boss =
        "◆ 终极BOSS<font color = '#74fd54'>第1名</font><font color = '#fac376'>获得超级掉落，</font>"
        "<font color = '#74fd54'>第2~5名</font><font color = '#fac376'>获得主要掉落</font>";
    for (auto [s, text] : std::vector<std::pair<State, std::string>>{{State::Closed, field},
                                                                     {State::Minion, field},
                                                                     {State::MinionClosed, field},
                                                                     {State::Boss, boss},
                                                                     {State::BossClosed, boss}}) {
        SCOPED_TRACE(int(s));
        EXPECT_EQ(DevilSquareHurtRankView::descriptionOf(int(s)), text);
    }
    // Set before the window opens, so the text must come from the stage the model already holds
    // and not from a later event.
    m().parseActivityStateMsg(int(State::Boss), 0);
    auto* rank = open<DevilSquareHurtRankView>();
    auto des = rank->getWidget("simpleArea")->seek<engine::RichLabel>("txtDes");
    EXPECT_EQ(des->getText(), boss);
    // The background ends 4 below the text and the task block stands right under it.
    auto bg = rank->getWidget("simpleArea")->seek<engine::Widget>("imgBg");
    EXPECT_DOUBLE_EQ(bg->getPositionY() + bg->getSize().height, des->getPositionY() + des->getContentSize().height + 4);
    EXPECT_DOUBLE_EQ(rank->getWidget("taskArea")->getPositionY(),
                     rank->getWidget("simpleArea")->getPositionY() + bg->getPositionY() + bg->getSize().height);
    rank->showDetail();
    auto dbg = rank->getWidget("detailArea")->seek<engine::Widget>("imgBg");
    // Here the block keeps a gap of 4 under the background, while in the simple page it touches
    // it. The detail page is reached by a direct call, so no tap is involved.
    EXPECT_DOUBLE_EQ(rank->getWidget("taskArea")->getPositionY(),
                     rank->getWidget("detailArea")->getPositionY() + dbg->getPositionY() + dbg->getSize().height + 4);
}

TEST_F(DevilSquareWindows, TheRankDetailListAndItsOwnRow) {
    auto* rank = open<DevilSquareHurtRankView>();
    auto simple = rank->getWidget("simpleArea");
    auto detail = rank->getWidget("detailArea");
    EXPECT_TRUE(simple->isVisible());
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(child(simple, "txtName")->getText(), ">5.我") << "no trigger boss: the default record";
    EXPECT_EQ(child(simple, "txtHurt")->getText(), "0");
    t.module<BossManager>().updateBossTidForTrigger(9002);
    t.tap(*rank->getWidget("btnDetail"));
    EXPECT_FALSE(simple->isVisible());
    EXPECT_TRUE(detail->isVisible());
    // These two swap together with the areas but the other way round: wtSimple is visible while
    // the detail area is.
    EXPECT_TRUE(rank->getWidget("wtSimple")->isVisible());
    EXPECT_FALSE(rank->getWidget("wtDetail")->isVisible());
    // Four and five records lie on both sides of the limit from which the own row's background
    // appears.
    hurts(9002, 4);
    EXPECT_FALSE(detail->seek<engine::Widget>("imgMyBg")->isVisible()) << "4 records";
    hurts(9002, 5);
    EXPECT_TRUE(detail->seek<engine::Widget>("imgMyBg")->isVisible()) << "5 records";
    // The own row is found by player id and not by name: record 2 carries kMe but is called p2. It
    // gets the orange colour and the others stay white.
    EXPECT_EQ(rowText(rank, 1, "txtName", "gridHurt"), "<font color = '#ff8400'>2.p2</font>");
    EXPECT_EQ(rowText(rank, 0, "txtName", "gridHurt"), "<font color = '#ffffff'>1.p1</font>");
    m().parseMyHurtMsg({2, kMe, "我", 123456}, 9002);
    m().dispatchEvent(LE::MY_HURT_CHANGE);
    EXPECT_EQ(child(detail, "txtName")->getText(), "2.我");
    // The simple area is hidden at this point and must still take the new value, so switching back
    // shows no old number.
    EXPECT_EQ(child(simple, "txtHurt")->getText(), "12.3万");
    t.ui().close(std::string(DevilSquareHurtRankView::kModuleName));
    t.advance(0.5);
    rank = open<DevilSquareHurtRankView>();
    EXPECT_TRUE(rank->getWidget("simpleArea")->isVisible()) << "each opening starts simple";
}

TEST_F(DevilSquareWindows, TheLuckBarAndItsEffects) {
    // The bar is full at 200. The width grows over 254 and the position over 255 starting from
    // -65, so the two do not move in step: at 100 the width is 127 and x is -65 + 127.5 = 62.5.
    struct Case {
        int64_t lucky;
        double percent, width, x;
    } cases[] = {{0, 0, 0, -65}, {100, 50, 127, 62.5}, {200, 100, 254, 190}};
    auto* lucky = open<DevilSquareLuckyView>();
    ASSERT_NE(lucky, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lucky);
        m().parseLuckyMsg(c.lucky);
        m().dispatchEvent(LE::LUCKY_CHANGE);
        t.advance(0.1);
        EXPECT_DOUBLE_EQ(w<engine::ProgressBar>(lucky, "barLucky")->getPercent(), c.percent);
        EXPECT_EQ(w(lucky, "txtLucky")->getText(), "幸运值 " + std::to_string(c.lucky));
        EXPECT_DOUBLE_EQ(lucky->getWidget("wtEffect")->getSize().width, c.width);
        EXPECT_DOUBLE_EQ(lucky->getWidget("effectPro")->getPositionX(), c.x);
    }
}

TEST_F(DevilSquareWindows, TheKickOutCountdown) {
    // Leading units are left out: 9 gives two digits, 125 gives minutes and seconds, 3725 adds the
    // hours. The colons are full width. Zero and less give "00".
    for (auto [s, text] : std::vector<std::pair<int64_t, std::string>>{
             {9, "09"}, {125, "02：05"}, {3725, "01：02：05"}, {0, "00"}, {-4, "00"}}) {
        EXPECT_EQ(DevilSquareLuckyView::kickOutText(s), text) << s;
    }
    const int type = int(BossConst::DevilSquareNotifiOddTimeType::KickTimeEnd);
    auto* lucky = open<DevilSquareLuckyView>();
    EXPECT_EQ(w(lucky, "txtTime")->getText(), "00") << "none reported";
    m().parseOddTimeMsg(type, now() + 125);
    t.advance(1.0);
    // Worked out from the stored end time and the current clock, since about a second has gone by
    // since the message.
    EXPECT_EQ(w(lucky, "txtTime")->getText(), DevilSquareLuckyView::kickOutText(m().getNotifiOddTimeEnd(type) - now()));
    t.advance(130.0);
    EXPECT_EQ(w(lucky, "txtTime")->getText(), "00") << "passed";
    // The boss list's timer ends a tick after its last countdown, but this one runs until the
    // window is closed.
    EXPECT_TRUE(lucky->isCounting()) << "the timer goes on at zero";
    t.ui().close(std::string(DevilSquareLuckyView::kModuleName));
    t.advance(0.5);
    EXPECT_FALSE(lucky->isCounting());
}

// Each window hears the model events it shows once while open, and none once closed.
TEST_F(DevilSquareWindows, EachWindowFollowsItsModelEventsOnceWhileOpen) {
    BossManager& bosses = t.module<BossManager>();
    const EventType trigger = BossManager::LocalEvent::BOSS_TRIGGER_CHANGE;
    // The wild events are listened to on DevilSquareManager. The trigger event belongs to
    // BossManager, so it is counted apart.
    struct Case {
        std::string_view window;
        std::vector<EventType> wild;
        bool followsTrigger;
    } cases[] = {
        {DevilSquareLuckyView::kModuleName, {LE::LUCKY_CHANGE}, false},
        {DevilSquareStateListView::kModuleName,
         {LE::DETAIL_BOSS_STATE_LIST_CHANGE, LE::ANGER_CHANGE, LE::MY_ANGER_CHANGE},
         false},
        {DevilSquareHurtRankView::kModuleName, {LE::BOSS_HURT_CHANGE, LE::MY_HURT_CHANGE}, true},
        {DevilSquareSceneInfo::kModuleName,
         {LE::DETAIL_BOSS_STATE_LIST_CHANGE, LE::ANGER_CHANGE, LE::MY_ANGER_CHANGE, LE::BOSS_HURT_CHANGE,
          LE::MY_HURT_CHANGE},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window));
        // Others may already listen to these events, so only the difference from the counts before
        // opening is checked.
        std::vector<size_t> before;
        for (const EventType& e : c.wild) {
            before.push_back(m().listenerCount(e));
        }
        const size_t triggerBefore = bosses.listenerCount(trigger);

        View* v = t.ui().open(std::string(c.window));
        ASSERT_NE(v, nullptr);
        t.advance(0.05);
        // Exactly one more: a handler registered twice would give two and update the window twice
        // for each event.
        for (size_t i = 0; i < c.wild.size(); ++i) {
            EXPECT_EQ(m().listenerCount(c.wild[i]), before[i] + 1) << c.wild[i].text();
        }
        EXPECT_EQ(bosses.listenerCount(trigger), triggerBefore + (c.followsTrigger ? 1 : 0));

        t.ui().close(std::string(c.window));
        t.advance(0.05);
        // Back to the earlier counts; a listener left behind would pile up with every reopening.
        for (size_t i = 0; i < c.wild.size(); ++i) {
            EXPECT_EQ(m().listenerCount(c.wild[i]), before[i]) << c.wild[i].text();
        }
        EXPECT_EQ(bosses.listenerCount(trigger), triggerBefore);
    }
}

} // namespace
