/*
 * Drives the faction-task board window from server reply to button tap and checks both what it
 * shows and what it sends. The first two tests call its static layout and time rules directly; the
 * others put a board in with info or board, open the window and tap. Results are read from the
 * window's items and selection, from messages recorded by wire, and from toasts, alerts and bus
 * events. A derived fixture adds the tutorial, whose step must be set before the window opens.
 * Item indexes refer to the window's sorted order, not the order sent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp_task/CampTaskWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/task/CampTaskPrivilegeActiveView.h"
#include "game/camp/view/task/CampTaskPrivilegeView.h"
#include "game/camp/view/task/CampTaskView.h"
#include "game/event/AssetsEvents.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/AutoExecuteTaskManager.h"
#include "game/task/model/TaskManager.h"
#include "game/tip/TipsConst.h"
#include "support/BusRecorder.h"
#include "support/client/GuideTable.h"

namespace TaskConst {
// Lives in the namespace of its argument, so that argument-dependent lookup finds it when a
// recorder formats a TaskState.
inline std::string busText(const BusRecorder&, TaskState s) { return std::to_string(int(s)); }
} // namespace TaskConst
namespace Event {
inline std::string busText(const BusRecorder&, const DoTaskRecord& r) {
    return std::to_string(r.taskId) + (r.isTouch ? " touch" : "");
}
} // namespace Event

namespace {

using namespace tasktest;
namespace VK = CampConst::CampTaskValueKey;
using V = CampTaskView;

// Gives 0 for an item that holds no task, as is the case while a completion plays.
std::vector<int64_t> idsOf(const V& v) {
    std::vector<int64_t> ids;
    for (const auto& item : v.getItems()) {
        ids.push_back(item->task ? item->task->getTaskID() : 0);
    }
    return ids;
}

std::string text(const engine::Widget& w, std::string_view name) {
    if (auto l = w.seek<engine::Label>(name)) {
        return l->getText();
    }
    return w.seek<engine::RichLabel>(name)->getText();
}

// The faction-task tutorial with six steps.
FixtureOptions campTaskGuide() { return oneGuideTable(GuideConst::GuideType::CampTask, 6); }

// The inherited constructors let a derived fixture hand its own options to TaskWire, as the
// tutorial fixture does.
struct CampTaskWindow : TaskWire {
    using TaskWire::TaskWire;
    void SetUp() override {
        TaskWire::SetUp();
        t.standInView("CampMainView");
        t.standInView("CampTaskRewardView");
    }
    V* open() {
        t.ui().open(V::kModuleName);
        t.advance(0.1);
        return t.ui().getView<V>(V::kModuleName);
    }
    bool isOpen(std::string_view name) { return t.ui().isOpened(std::string(name)); }
    void closeWindow() {
        t.ui().close(std::string(V::kModuleName));
        t.advance(0.1);
    }
    bool shown(V& v, const char* name) { return v.getWidget(name)->isVisible(); }
    // The names come back in the order of this list, whatever the layout, so expected values have
    // to follow it.
    std::vector<std::string> visibleButtons(V& v) {
        std::vector<std::string> out;
        for (const char* b : {"btnGoTo", "btnGet", "btnSubmit", "btnQuickComplete", "btnGiveUp"}) {
            if (shown(v, b)) {
                out.emplace_back(b);
            }
        }
        return out;
    }
    // Holds a faction quest, with the goals given.
    void holdQuest(int64_t id, std::vector<SubTaskVo> subs = {}) {
        // The quest is in progress and of type Camp. It lives in the TaskManager, apart from the
        // board, so a test can have an accepted board task without a held quest and the other way
        // round.
        TaskVo quest(id, State::Revice, std::move(subs));
        quest.setType(TaskConst::TaskType::Camp, TaskConst::TaskSubType::None);
        t.module<TaskManager>().setTask(quest);
    }
    void tap(V& v, const char* name) {
        t.tap(*v.getWidget(name));
        t.advance(0.05);
    }
};

TEST(CampTaskWindowRules, TheGridPlacesAndScrollsByItsPitches) {
    struct Place {
        size_t index;
        double x, y;
    };
    // Two columns stand 305 apart and rows 122 apart. Index 5 is row 2, column 1, hence (305,
    // 244).
    for (const Place& p : {Place{0, 0, 0}, Place{1, 305, 0}, Place{2, 0, 122}, Place{5, 305, 244}}) {
        EXPECT_EQ(V::itemPosition(p.index), engine::Vector2(p.x, p.y)) << p.index;
    }
    struct Height {
        size_t count;
        double height;
    };
    // The height is the number of rows, rounded up, times 122, with at least one row: 3 items need
    // two rows and 244, and 0 items still give 122.
    for (const Height& h : {Height{0, 122}, Height{1, 122}, Height{2, 122}, Height{3, 244}, Height{8, 488}}) {
        EXPECT_DOUBLE_EQ(V::contentHeight(h.count), h.height) << h.count;
    }
    struct Scroll {
        double itemY, scrollY;
        std::optional<double> target;
    };
    // The view is 420 high, an item 116, and half an item 58. An item at 366 ends at 482, so from
    // scroll 0 the target is 482 - 420 + 58 = 120; from scroll 200 the view reaches to 620 and
    // nothing moves. An item at 122 above scroll 200 gives 64.
    const std::vector<Scroll> scrolls{
        {0, 0, std::nullopt},      // in view at the top
        {366, 0, 366 + 116 - 420 + 58},   // below the view: its bottom into view plus half an item
        {366, 200, std::nullopt},  // already scrolled past its bottom
        {122, 200, 122 - 58},      // above the scrolled view
        {122, 0, std::nullopt},    // a zero scroll never scrolls up
    };
    for (const Scroll& s : scrolls) {
        EXPECT_EQ(V::scrollTarget(s.itemY, s.scrollY), s.target) << s.itemY << " at " << s.scrollY;
    }
}

// More than 86400 seconds uses the format with days, and 86400 itself still the clock format. At 0
// there is no text at all, which lets the caller show the inactive state instead.
TEST(CampTaskWindowRules, TheWeekCardCountdownTexts) {
    ClientFixture t{Start::No};
    EXPECT_EQ(V::privilegeTimeText(90000), lang(14276) + TimeUtil::secondChineseTime2(90000));
    EXPECT_EQ(V::privilegeTimeText(7200), lang(14276) + "02:00:00");
    EXPECT_EQ(V::privilegeTimeText(86400), lang(14276) + TimeUtil::secondNormalTime(86400));
    EXPECT_EQ(V::privilegeTimeText(0), std::nullopt);
}

TEST_F(CampTaskWindow, AnEmptyBoardShowsTheNoticeAndNoDetails) {
    info(0, {});
    auto* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(shown(*v, "noTask"));
    EXPECT_TRUE(visibleButtons(*v).empty());
    EXPECT_FALSE(shown(*v, "taskContent"));
    EXPECT_EQ(text(*v->getUI(), "labCurTitle"), "");
    EXPECT_DOUBLE_EQ(v->getWidget("itemList")->getSize().height, 122);
    EXPECT_EQ(v->getSelected(), nullptr);
}

TEST_F(CampTaskWindow, ThePointsAddButtonTakesItsWholeWidthBesideTheHelpButton) {
    info(0, {});
    // The link behind the add button needs this function open to raise its event.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::PlaceBoss, true);
    BusRecorder links{t.bus(), Event::OPEN_PLACE_BOSS_VIEW};
    auto* v = open();
    ASSERT_NE(v, nullptr);
    auto add = v->getWidget("currency2")->seekByName("btnCurrencyAdd");
    t.tap(*add);
    EXPECT_EQ(links.lines.size(), 1u);
    // Its right edge, toward the help button.
    const engine::Vector2 edge = add->convertToScreen({add->getSize().width - 1, add->getSize().height / 2});
    t.tap(edge.x, edge.y);
    EXPECT_EQ(links.lines.size(), 2u);
    EXPECT_FALSE(isOpen(TipsConst::TipsType::HelpTipsView));
    tap(*v, "btnHelp");
    EXPECT_TRUE(isOpen(TipsConst::TipsType::HelpTipsView));
    EXPECT_EQ(links.lines.size(), 2u);
}

TEST_F(CampTaskWindow, TheBoardListsFinishedAcceptedThenAcceptableByGradeAndSelectsTheFirst) {
    info(0, {}, 0,
         {task(10000, State::Trigger), task(20000, State::Trigger), task(20001, State::Trigger, 0, 3, 1),
          task(10001, State::Revice), task(30000, State::Finish), task(4105706, State::Trigger)});
    auto* v = open();
    // Finished comes first, then accepted, then the offers from high grade to low. Within grade 2
    // the locked 20001 goes before 20000, although it was sent later.
    EXPECT_EQ(idsOf(*v), (std::vector<int64_t>{30000, 10001, 4105706, 20001, 20000, 10000}));
    ASSERT_NE(v->getSelected(), nullptr);
    EXPECT_EQ(v->getSelected(), v->getItems().front().get());
    EXPECT_EQ(visibleButtons(*v), (std::vector<std::string>{"btnSubmit"}));
    EXPECT_FALSE(shown(*v, "noTask"));
    EXPECT_DOUBLE_EQ(v->getWidget("itemList")->getSize().height, 3 * 122);

    // The refreshed board reuses the items, oldest first, and selects its first again.
    std::vector<const engine::Widget*> before;
    for (const auto& item : v->getItems()) {
        before.push_back(item->ui.get());
    }
    board({task(10002, State::Trigger), task(50000, State::Trigger)});
    EXPECT_EQ(idsOf(*v), (std::vector<int64_t>{50000, 10002}));
    // Widget 5 belonged to the last item, so the old items go into the pool from the end of the
    // list.
    EXPECT_EQ(v->getItems()[0]->ui.get(), before[5]) << "the first returned to the pool comes back first";
    // Six widgets existed and the new board uses two.
    EXPECT_EQ(v->poolSize(), 4u);
    EXPECT_EQ(v->getSelected(), v->getItems().front().get());
    EXPECT_EQ(visibleButtons(*v), (std::vector<std::string>{"btnGet"}));
}

TEST_F(CampTaskWindow, TitlesShowTheChainProgressOnlyForLongerChains) {
    info(0, {}, 0, {task(10000, State::Trigger, 1, 3), task(10001, State::Trigger, 1, 1)});
    auto* v = open();
    const auto& items = v->getItems();
    EXPECT_EQ(text(*items[0]->ui, "labTitle"), "阵营差事1" + HtmlUtil::size("(1/3)", 18));
    EXPECT_EQ(text(*items[1]->ui, "labTitle"), "阵营差事2");
}

// While free accepts remain, the button shows the remaining and maximum count and hides its price
// part. At 0 it shows the price of 40.
TEST_F(CampTaskWindow, TheAcceptButtonShowsTheFreeAcceptsOrThePrice) {
    info(0, {}, 0, {task(10000, State::Trigger)});
    values({{VK::FreeAccept, 1}, {VK::FreeAcceptMax, 3}, {VK::AcceptPrice, 40}});
    auto* v = open();
    auto get = v->getWidget("btnGet");
    EXPECT_FALSE(get->seekByName("normal")->isVisible());
    EXPECT_EQ(get->seek<engine::Label>("labText")->getText(), lang(14260) + "(1/3)");
    values({{VK::FreeAccept, 0}});
    // The window is reopened to read the changed count, and the button is looked up again because
    // the old handle belongs to the closed window.
    closeWindow();
    v = open();
    get = v->getWidget("btnGet");
    EXPECT_TRUE(get->seekByName("normal")->isVisible());
    EXPECT_EQ(get->seekByName("normal")->seek<engine::Label>("labText")->getText(), "40" + lang(14261));
}

TEST_F(CampTaskWindow, AcceptingWhileAQuestIsHeldSendsNothingAndShakesTheHeldTask) {
    info(0, {}, 0, {task(10000, State::Trigger), task(10001, State::Revice), task(10002, State::Trigger)});
    holdQuest(900);
    auto* v = open();
    // Select the acceptable task.
    t.tap(*v->getItems()[1]->ui);
    t.advance(0.5);
    ASSERT_EQ(v->getSelected()->task->getTaskID(), 10000);
    tap(*v, "btnGet");
    EXPECT_EQ(wire.sent<T::CS_CAMP_TASK_ACCEPT>(), 0u);
    EXPECT_EQ(v->getSelected()->task->getTaskID(), 10001);
    auto content = v->getItems()[0]->ui->seekByName("content");
    // Read 0.05 seconds after the tap, while the shake is still moving the content; half a second
    // later it must be back at 0.
    EXPECT_NE(content->getPositionX(), 0) << "shaking";
    t.advance(0.5);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(14265)}));
    EXPECT_DOUBLE_EQ(content->getPositionX(), 0) << "three moves and back, then at rest";

    // The board still lists 10001 as accepted, yet the accept is now sent. So it is the quest held
    // in the TaskManager that blocks it, not the state on the board.
    t.module<TaskManager>().removeTask(900);
    t.tap(*v->getItems()[1]->ui);
    t.advance(0.5);
    tap(*v, "btnGet");
    ASSERT_EQ(wire.sent<T::CS_CAMP_TASK_ACCEPT>(), 1u);
    EXPECT_EQ(wire.sentOf<T::CS_CAMP_TASK_ACCEPT>()[0].task_id(), 10000);
}

// The tap only plans the request and disables the button. Closing cancels the plan, and the full
// second after it is longer than the delay, since in the second round the message is out about
// 0.45 seconds after the tap.
TEST_F(CampTaskWindow, ARefreshClosedWithinItsDelayIsNeverSent) {
    info(0, {}, 0, {task(10000, State::Trigger)});
    auto* v = open();
    tap(*v, "btnFresh");
    EXPECT_TRUE(v->isRefreshPending());
    EXPECT_FALSE(v->getWidget("btnFresh")->isTouchEnabled());
    closeWindow();
    t.advance(1.0);
    EXPECT_EQ(wire.sent<T::CS_CAMP_REFRESH_TASK>(), 0u);

    v = open();
    EXPECT_TRUE(v->getWidget("btnFresh")->isTouchEnabled());
    tap(*v, "btnFresh");
    t.advance(0.4);
    EXPECT_EQ(wire.sent<T::CS_CAMP_REFRESH_TASK>(), 1u);
    board({task(10001, State::Trigger)});
    EXPECT_TRUE(v->getWidget("btnFresh")->isTouchEnabled()) << "the new list restores the button";
    EXPECT_DOUBLE_EQ(v->getWidget("itemList")->getOpacity(), 1);
}

TEST_F(CampTaskWindow, EightLockedTasksRefuseAnotherLockAndTheRefresh) {
    std::vector<T::pt_camp_task> list;
    for (int64_t id : {10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007}) {
        list.push_back(task(id, State::Trigger, 0, 3, 1));
    }
    list.push_back(task(20000, State::Trigger));
    info(0, {}, 0, list);
    auto* v = open();
    const auto& items = v->getItems();
    ASSERT_EQ(idsOf(*v).front(), 20000) << "the higher grade first";
    t.tap(*items[0]->ui->seekByName("btnLock"));
    t.advance(0.5);
    EXPECT_EQ(wire.sent<T::CS_CAMP_TASK_LOCK>(), 0u);
    t.tap(*items[1]->ui->seekByName("btnLock"));
    t.advance(0.5);
    const auto locks = wire.sentOf<T::CS_CAMP_TASK_LOCK>();
    // No reply follows the unlock, so the board still has eight locked tasks and the refresh below
    // is refused as well.
    ASSERT_EQ(locks.size(), 1u) << "an unlock is always allowed";
    EXPECT_EQ(locks[0].is_lock(), 0);
    tap(*v, "btnFresh");
    t.advance(0.5);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(14286), lang(14287)}));
    EXPECT_EQ(wire.sent<T::CS_CAMP_REFRESH_TASK>(), 0u);
    EXPECT_FALSE(v->isRefreshPending());
}

TEST_F(CampTaskWindow, TheWeekCardAreaCountsDownAndTurnsInactiveAtZero) {
    info(0, {}, 0, {task(10000, State::Trigger)});
    auto* v = open();
    auto label = v->getWidget("privilegeArea")->seek<engine::Label>("labText");
    EXPECT_EQ(label->getText(), lang(14264));
    // A new card time is written at once.
    values({{VK::WeekCardTime, now() + 90000}});
    EXPECT_EQ(label->getText(), lang(14276) + TimeUtil::secondChineseTime2(90000));
    EXPECT_EQ(label->getTextColor(), Color::convertToColor("#74fd55"));
    values({{VK::WeekCardTime, now() + 7200}});
    EXPECT_EQ(label->getText(), lang(14276) + "02:00:00");
    // Moves the clock exactly to the expiry, which leaves 0 seconds. That already counts as
    // inactive and turns the label to its first text, in red.
    t.ctx().gameManager().setServerTime(now() + 7200);
    t.advance(1.0);
    EXPECT_EQ(label->getText(), lang(14264));
    EXPECT_EQ(label->getTextColor(), Color::convertToColor("#ff3636"));
}

// That the bubble was shown is remembered in the task data, not in the window, so it outlives a
// close and is forgotten by tasks().clear().
TEST_F(CampTaskWindow, TheFirstTimeBubbleShowsOncePerLogin) {
    info(0, {}, 0, {task(10000, State::Trigger)});
    auto* v = open();
    auto bubble = v->getWidget("privilegePaoPao");
    EXPECT_TRUE(bubble->isVisible());
    closeWindow();
    v = open();
    EXPECT_FALSE(v->getWidget("privilegePaoPao")->isVisible()) << "not again in this login";
    closeWindow();
    tasks().clear();
    v = open();
    EXPECT_TRUE(v->getWidget("privilegePaoPao")->isVisible()) << "after a reconnection";
    tap(*v, "eventTarget");
    EXPECT_FALSE(v->getWidget("privilegePaoPao")->isVisible());
    EXPECT_TRUE(isOpen(CampTaskPrivilegeView::kModuleName));
}

TEST_F(CampTaskWindow, TheCardBecomingActiveClosesTheCardWindowAndQueuesTheActivation) {
    info(0, {}, 0, {task(10000, State::Trigger)});
    auto* v = open();
    v->openTaskPrivilegeView();
    t.advance(0.1);
    ASSERT_TRUE(isOpen(CampTaskPrivilegeView::kModuleName));
    // The card had no time before, so this value makes it active. That change replaces the open
    // card window with the activation window.
    values({{VK::WeekCardTime, kNow + 7 * 86400}});
    t.advance(0.1);
    EXPECT_FALSE(isOpen(CampTaskPrivilegeView::kModuleName));
    EXPECT_TRUE(isOpen(CampTaskPrivilegeActiveView::kModuleName));
}

// First round: the completion runs out, touches return between 0.3 and 0.6 seconds, and the item
// leaves the list. Second round: a new board arrives while it plays, which must end the completion
// early.
TEST_F(CampTaskWindow, ACompletionBlocksTouchesForHalfASecondAndAListBuildGivesThemBack) {
    info(0, {}, 0, {task(10001, State::Finish), task(10000, State::Trigger)});
    auto* v = open();
    one(task(10001, State::Over));
    EXPECT_FALSE(v->getUI()->isTouchEnabled());
    EXPECT_FALSE(v->getItems()[0]->task) << "no record while the completion plays";
    t.advance(0.3);
    EXPECT_FALSE(v->getUI()->isTouchEnabled());
    t.advance(0.3);
    EXPECT_TRUE(v->getUI()->isTouchEnabled());
    EXPECT_EQ(idsOf(*v), (std::vector<int64_t>{10000}));
    EXPECT_EQ(v->getSelected(), v->getItems().front().get());

    board({task(10001, State::Finish), task(10000, State::Trigger)});
    one(task(10001, State::Over));
    EXPECT_FALSE(v->getUI()->isTouchEnabled());
    board({task(10000, State::Trigger)});
    EXPECT_TRUE(v->getUI()->isTouchEnabled()) << "the cancelled completion gives the touches back";
    // Waits past the time of the cancelled completion, which must not take an item off the new
    // list when that time comes.
    t.advance(1.0);
    EXPECT_EQ(idsOf(*v), (std::vector<int64_t>{10000}));
}

TEST_F(CampTaskWindow, GoToWithAQuestWithoutGoalsTakesTheOrdinaryWay) {
    info(0, {}, 0, {task(10000, State::Revice)});
    holdQuest(900);
    BusRecorder rec(t.bus(), Event::DO_TASK, Event::TASK_ITEM_SELECT);
    auto* v = open();
    t.ui().open("CampMainView");
    t.advance(0.1);
    // Closed and opened again so that the task window is opened after CampMainView; going to the
    // quest has to close both.
    t.ui().close(std::string(V::kModuleName));
    v = open();
    tap(*v, "btnGoTo");
    t.advance(0.1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"DO_TASK 900 touch", "TASK_ITEM_SELECT 900"}));
    EXPECT_EQ(t.module<AutoExecuteTaskManager>().getAutoExecute(900), AutoExecuteTaskManager::State::Auto);
    EXPECT_FALSE(isOpen(V::kModuleName));
    EXPECT_FALSE(isOpen("CampMainView"));
}

TEST_F(CampTaskWindow, GoToWithTheDungeonQuestHandsItToTheAssistFlowAndStays) {
    info(0, {}, 0, {task(10000, State::Revice)});
    // This kind of goal decides the way: the quest is stored for the assist flow, no DO_TASK is
    // raised and the window stays open.
    holdQuest(901, {SubTaskVo(1, TaskConst::TaskEvent::DupIdDonw)});
    BusRecorder rec(t.bus(), Event::DO_TASK);
    auto* v = open();
    tap(*v, "btnGoTo");
    EXPECT_TRUE(rec.lines.empty());
    ASSERT_TRUE(tasks().getAssistDupTaskVo());
    EXPECT_EQ(tasks().getAssistDupTaskVo()->getTaskId(), 901);
    EXPECT_TRUE(isOpen(V::kModuleName));
}

TEST_F(CampTaskWindow, SubmitHandsInTheHeldQuestAndGiveUpAsksFirst) {
    info(0, {}, 0, {task(10000, State::Finish)});
    holdQuest(902);
    BusRecorder rec(t.bus(), Event::TASK_CLIENT_UPDATE);
    auto* v = open();
    tap(*v, "btnSubmit");
    // The 2 is the quest state, printed as a number by the busText overload above.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"TASK_CLIENT_UPDATE 902 2"}));

    board({task(10001, State::Revice)});
    tap(*v, "btnGiveUp");
    // The tap brings up one alert and sends nothing; the cancel message has to wait for the
    // answer.
    EXPECT_EQ(wire.sent<T::CS_CAMP_TASK_CANCEL>(), 0u);
    EXPECT_EQ(t.alerts().size(), 1u);
}

struct CampTaskGuideWindow : CampTaskWindow {
    CampTaskGuideWindow() : CampTaskWindow(campTaskGuide()) {}
    GuideManager& guide() { return t.module<GuideManager>(); }
    // Chooses the tutorial and then its step. Call it before open(), since the window checks the
    // current step as it opens.
    void at(int64_t step) {
        guide().setCurrentGuideTid(GuideConst::GuideType::CampTask);
        guide().setCurrentGuideStepId(step, true);
    }
};

// Step three asks the player to accept a task. With the first one already accepted there is
// nothing to tap, so opening the window moves the tutorial on to step four.
TEST_F(CampTaskGuideWindow, StepThreeSkipsToFourWhenTheFirstTaskIsAccepted) {
    info(0, {}, 0, {task(10000, State::Revice)});
    at(GuideConst::GuideStep::Three);
    auto* v = open();
    EXPECT_EQ(guide().getCurrentGuideStepId(), GuideConst::GuideStep::Four);
    EXPECT_TRUE(v->mGuide) << "pointing at the go-to button";
}

TEST_F(CampTaskGuideWindow, StepThreePointsAtAcceptAndAcceptingMovesOn) {
    info(0, {}, 0, {task(10000, State::Trigger)});
    at(GuideConst::GuideStep::Three);
    auto* v = open();
    EXPECT_EQ(guide().getCurrentGuideStepId(), GuideConst::GuideStep::Three);
    EXPECT_TRUE(v->mGuide);
    // No server reply is played after this tap, so the move to step four comes from the tap itself
    // and not from the task's new state.
    tap(*v, "btnGet");
    t.advance(0.1);
    EXPECT_EQ(guide().getCurrentGuideStepId(), GuideConst::GuideStep::Four);
    EXPECT_TRUE(v->mGuide) << "now at the go-to button";
    EXPECT_EQ(wire.sent<T::CS_CAMP_TASK_ACCEPT>(), 1u);
}

TEST_F(CampTaskGuideWindow, ClosingAtStepFiveMovesToSixAndClosesTheFactionWindow) {
    info(0, {}, 0, {task(10000, State::Trigger)});
    t.ui().open("CampMainView");
    t.advance(0.1);
    at(GuideConst::GuideStep::Five);
    auto* v = open();
    tap(*v, "btnClose");
    t.advance(0.1);
    EXPECT_EQ(guide().getCurrentGuideStepId(), GuideConst::GuideStep::Six);
    EXPECT_FALSE(isOpen(V::kModuleName));
    EXPECT_FALSE(isOpen("CampMainView"));
}

} // namespace

namespace {

// With no free finish or refresh left, both buttons cost gold, 50 and 20. Without enough of it
// each raises the shortage event and sends nothing.
TEST_F(CampTaskWindow, ShortOfGoldRaisesTheShortagePromptAndAPreciousBoardAsksBeforeARefresh) {
    info(0, {}, 0, {task(10000, State::Revice), task(4105706, State::Trigger)});
    values({{VK::FreeFinish, 0}, {VK::FinishPrice, 50}, {VK::FreeRefresh, 0}, {VK::RefreshPrice, 20}});
    BusRecorder rec(t.bus(), Event::ASSETS_ALERT);
    auto* v = open();
    t.tap(*v->getItems()[0]->ui);
    t.advance(0.5);
    ASSERT_EQ(v->getSelected()->task->getTaskID(), 10000);
    tap(*v, "btnQuickComplete");
    tap(*v, "btnFresh");
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"ASSETS_ALERT 1", "ASSETS_ALERT 1"}));
    EXPECT_EQ(wire.sent<T::CS_CAMP_TASK_QUICK_FINISH>(), 0u);

    // 100 gold covers either price, so the refresh below is held back by the precious task and not
    // by a lack of gold.
    t.module<RoleManager>().getRoleVo().setGold(100);
    tap(*v, "btnQuickComplete");
    EXPECT_EQ(wire.sent<T::CS_CAMP_TASK_QUICK_FINISH>(), 1u);
    // Brings the stored precious flag up to date for this board, where the unlocked offer 4105706
    // raises it; with it set, the refresh shows an alert first and nothing is pending.
    tasks().checkHasPreciousTask();
    ASSERT_TRUE(tasks().getHasPreciousTask());
    tap(*v, "btnFresh");
    EXPECT_FALSE(v->isRefreshPending()) << "asks first";
    EXPECT_EQ(t.alerts().size(), 1u);
}

} // namespace
