/*
 * Follows the dungeon flow on the client: asking to enter, being let in or refused, changing
 * scenes, plots, warnings, countdowns and leaving. Tests dispatch bus events or hand in server
 * messages, then compare the messages sent, the model and what a listener heard. The listener
 * writes events down as text, in order, because the order of the exit events and the moment the
 * model is reset matter to the rest of the client. A dungeon's type is only known once its info
 * message has arrived, so tests move to the scene first and send the info afterwards. Restarts are
 * covered too, as they must close windows and forget running state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "duplicate/DupWire.h"
#include "game/common/CommonEvents.h"
#include "game/duplicate/view/DupOddTimeNotifiView.h"
#include "game/plot/vo/DupPlotVo.h"

namespace {

using namespace duptest;
using SceneConst::SceneType;

// What the rest of the system hears of the flow.
struct Listener : Lifetime {
    // Must be set before events arrive, as exit() reads the scene and the model through it.
    DupWire* w = nullptr;
    std::vector<std::string> heard;
    std::vector<int64_t> plots;
    // Counts finished countdowns, so a callback that is lost and one that runs twice both show.
    int callbacks = 0;
    void exit(const std::optional<int>& type) {
        // Reads scene and dungeon while the event is being handled, so the text shows whether the
        // model still held the old dungeon then. "exit 2 in 13101 id 3101" is a type 2 dungeon,
        // 3101, left from scene 13101.
        heard.push_back("exit " + (type ? std::to_string(*type) : "nil") + " in " +
                        std::to_string(w->scene().curSceneTid()) + " id " +
                        (w->model().getCurDupData().id ? std::to_string(*w->model().getCurDupData().id) : "nil"));
    }
    void openView(const std::optional<int>& type) { heard.push_back("open " + (type ? std::to_string(*type) : "nil")); }
    void enter(const std::optional<int>& type) { heard.push_back("enter " + std::to_string(type.value_or(-1))); }
    void endPlot() { heard.push_back("end plot"); }
    void plot(const DupPlotRequest& r) { plots.push_back(r.plotVo->getId()); }
    void done() { ++callbacks; }
};

struct DupFlow : DupWire {
    Listener l;
    void SetUp() override {
        // The base goes first; the listeners are added to the bus after it.
        DupWire::SetUp();
        l.w = this;
        bus().addEventListener<&Listener::exit>(Event::DUP_SCENE_EXIT, &l);
        bus().addEventListener<&Listener::openView>(Event::DUP_SCENE_EXIT_OPEN_VIEW, &l);
        bus().addEventListener<&Listener::enter>(Event::DUP_SCENE_ENTER, &l);
        bus().addEventListener<&Listener::endPlot>(Event::END_DUP_PLOT, &l);
        bus().addEventListener<&Listener::plot>(Event::START_DUP_PLOT, &l);
    }
    // Delivers the server's answer to a check; a result of 0 lets the player apply, other values
    // do not.
    void check(int64_t result, int64_t dupId, int64_t type) {
        P::SC_DUP_CHECK m;
        m.set_result(result);
        m.set_dupid(dupId);
        m.set_type(type);
        receive(m);
    }
};

TEST_F(DupFlow, CheckThenApplyWithTheAnswersDungeonAndWay) {
    bus().dispatchEvent(Event::REQUEST_ENTER_DUP, kEquipDup, 2);
    const P::CS_DUP_CHECK c = last<P::CS_DUP_CHECK>();
    EXPECT_EQ(c.dup_id(), kEquipDup);
    EXPECT_EQ(c.apply_flag(), 0);
    EXPECT_EQ(c.enter_type(), 2);
    EXPECT_EQ(sent<P::CS_DUP_APPLY>(), 0u);
    // The answer deliberately names another dungeon and way than the request. The application has
    // to follow the answer, 3101 by way 3, and not what was asked for.
    check(0, kTowerDup, 3);
    const P::CS_DUP_APPLY a = last<P::CS_DUP_APPLY>();
    EXPECT_EQ(a.dup_id(), kTowerDup);
    // The flag tells the two messages apart: 0 for the check, 1 for the application.
    EXPECT_EQ(a.apply_flag(), 1);
    EXPECT_EQ(a.enter_type(), 3);
    EXPECT_TRUE(t.toasts().empty());
}

TEST_F(DupFlow, EachRefusalHasItsToast) {
    // Indexed by result minus one: result 1 shows text 11474 and result 12 shows 11467.
    const std::vector<int64_t> texts{11474, 11471, 11469, 11465, 11473, 11464,
                                     11468, 11470, 11472, 11466, 11463, 11467};
    std::vector<std::string> want;
    // Runs one step past each end: 0 and 13 have no toast of their own. For the check, 0 is
    // swapped for 99, because a real 0 would send an application and spoil the last expectation.
    for (int64_t result = 0; result <= 13; ++result) {
        check(result == 0 ? 99 : result, kEquipDup, 1); // a refusal sends no application
        t.advance(0.6);                                 // past the toast's repeat window
        P::SC_DUP_APPLY apply;
        apply.set_result(result);
        receive(apply);
        t.advance(0.6);
        if (result >= 1 && result <= 12) {
            want.push_back(LanguageUtil::getLanguage(texts[size_t(result - 1)]));
            // The check and the application use the same text for the same result, so each one is
            // expected twice in a row.
            want.push_back(want.back());
        }
    }
    EXPECT_EQ(t.toasts(), want);
    EXPECT_EQ(sent<P::CS_DUP_APPLY>(), 0u);
}

TEST_F(DupFlow, LeavingTellsTheExitWhileTheDungeonIsCurrentThenResets) {
    moveTo(kTowerScene, SceneType::Tower);
    dupInfo(kTowerDup, 2);
    EXPECT_EQ(model().getCurDupData().sceneId, kTowerScene);
    moveTo(kWorldScene, SceneType::Normal);
    // The exit event goes out while scene and dungeon are still the old ones, and only then is the
    // model cleared. A listener may therefore still read the dungeon being left, but by the end of
    // the move the id is gone.
    EXPECT_EQ(l.heard, (std::vector<std::string>{"enter 2", "end plot", "exit 2 in 13101 id 3101", "open 2"}));
    EXPECT_EQ(model().getCurDupData().id, std::nullopt);
    // The controller keeps the last type apart from the model, so it outlives the reset.
    EXPECT_EQ(controller().getLastDupType(), 2);

    // Without SC_DUP_INFO the type is empty.
    l.heard.clear();
    moveTo(kEquipScene, SceneType::Normal);
    moveTo(kWorldScene, SceneType::Normal);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"end plot", "exit nil in 11001 id nil", "open nil"}))
        << "a scene the catalogue names is a dungeon scene";
    // Leaving without a known type overwrites the 2 from the first visit, so no stale type
    // remains.
    EXPECT_EQ(controller().getLastDupType(), std::nullopt);
}

TEST_F(DupFlow, DungeonToDungeonOpensNothingButATaskDungeonDoes) {
    moveTo(kTowerScene, SceneType::Tower);
    dupInfo(kTowerDup, 2);
    l.heard.clear();
    // Going from one dungeon straight into another ends the first one but opens no view for it.
    moveTo(kColosseumScene, SceneType::ColosseumDup);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"end plot", "exit 2 in 13101 id 3101"}));
    dupInfo(kColosseumDup, 12);
    l.heard.clear();
    // A task dungeon is the exception: moving into it does open the view, with the type of the
    // dungeon just left.
    moveTo(kTaskScene, SceneType::TaskDup);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"end plot", "exit 12 in 16011 id 6011", "open 12"}));
    l.heard.clear();
    // The first move leaves the task dungeon and accounts for all three entries; the second goes
    // between two world scenes and adds none. The types are nil as no info was sent for the task
    // dungeon.
    moveTo(kOtherWorldScene, SceneType::Normal);
    moveTo(kWorldScene, SceneType::Normal);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"end plot", "exit nil in 15001 id nil", "open nil"}))
        << "world to world tells nothing";
}

TEST_F(DupFlow, ExitRequests) {
    moveTo(kTowerScene, SceneType::Tower);
    bus().dispatchEvent(Event::COMMON_EXIT);
    // The common exit event is left alone in a tower scene, while in the task dungeon below the
    // same event sends the request.
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 0u) << "the tower answers its own exit";
    moveTo(kTaskScene, SceneType::TaskDup);
    bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 1u);
    moveTo(kWorldScene, SceneType::Normal);
    bus().dispatchEvent(Event::REQUEST_COMMON_EXIT);
    // This event sends the exit request even in a world scene, unlike the scene-dependent one
    // above.
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 2u);

    bus().dispatchEvent(Event::DUP_REBIRD);
    EXPECT_EQ(last<P::CS_DUP_ACCEPT_RELIVE>().scene_id(), kWorldScene);
    bus().dispatchEvent(Event::DUP_RESET, std::vector<int64_t>{4001, 4002}, 3);
    const P::CS_DUP_RESET reset = last<P::CS_DUP_RESET>();
    EXPECT_EQ(reset.list_size(), 2);
    EXPECT_EQ(reset.dup_type(), 3);

    struct Trigger : Lifetime {
        std::vector<int64_t> ids;
        void on(int64_t id) { ids.push_back(id); }
    } trigger;
    bus().addEventListener<&Trigger::on>(Event::ENTER_EXIT_TRIGGER, &trigger);
    bus().dispatchEvent(Event::OPEN_DUP_PROPS, int64_t(5555));
    // The listener hears 94 and not the 5555 that was passed in, so the argument is not simply
    // handed on.
    EXPECT_EQ(trigger.ids, std::vector<int64_t>{94});
}

TEST_F(DupFlow, SweepSendsTheInDungeonFlag) {
    struct Case {
        std::optional<bool> isInDup;
        int64_t flag;
    };
    // An absent flag counts as being in the dungeon and sends 1; only an explicit false sends 0.
    for (const Case& c : std::vector<Case>{{std::nullopt, 1}, {true, 1}, {false, 0}}) {
        bus().dispatchEvent(Event::DUP_SWEEP, int64_t(4001), 1, 0, c.isInDup);
        const P::CS_DUP_SWEEP s = last<P::CS_DUP_SWEEP>();
        EXPECT_EQ(s.dup_id(), 4001);
        EXPECT_EQ(s.type(), 1);
        EXPECT_EQ(s.auto_resolve(), 0);
        EXPECT_EQ(s.is_in_dup(), c.flag) << c.isInDup.has_value();
    }
}

TEST_F(DupFlow, DialogueTriggersRecordTheFirstPlot) {
    moveTo(kEquipScene, SceneType::Duplicate);
    // Four ways to name no plot: nothing at all, the number 0, the text 0 and a text without
    // numbers. None of them may reach the server.
    bus().dispatchEvent(Event::ENTER_DUP_DIALOG_TRIGGER, DialogueId{}, int64_t(1));
    bus().dispatchEvent(Event::ENTER_DUP_DIALOG_TRIGGER, DialogueId{int64_t(0)}, int64_t(2));
    bus().dispatchEvent(Event::ENTER_DUP_DIALOG_TRIGGER, DialogueId{std::string("0")}, int64_t(3));
    bus().dispatchEvent(Event::ENTER_DUP_DIALOG_TRIGGER, DialogueId{std::string("x,y")}, int64_t(4));
    EXPECT_EQ(sent<P::CS_DUP_PLAYER_PLOT>(), 0u);
    // The text is split at commas. "1+1" is no number and is logged, the empty piece is passed
    // over, and 12 is the first that counts, so 77 is recorded for 12 and 14 gets nothing.
    bus().dispatchEvent(Event::ENTER_DUP_DIALOG_TRIGGER, DialogueId{std::string("1+1,,12,14")}, int64_t(77));
    EXPECT_EQ(last<P::CS_DUP_PLAYER_PLOT>().trigger_id(), 77);
    EXPECT_EQ(model().getTriggerId(12), 77) << "the first piece that is a number";
    EXPECT_EQ(model().getTriggerId(14), 0);
    EXPECT_TRUE(t.log().contains("1+1"));

    struct Case {
        int64_t plot;
        int64_t trigger;
    };
    // Plot 12 reports the trigger recorded for it. Plot 14 has none and is still started and
    // reported, with a trigger of 0.
    for (const Case& c : std::vector<Case>{{12, 77}, {14, 0}}) {
        P::SC_DUP_PLAYER_PLOT p;
        p.set_id(c.plot);
        receive(p);
        const P::CS_DUP_CLIENT_TRIGGER r = last<P::CS_DUP_CLIENT_TRIGGER>();
        EXPECT_EQ(r.scene_id(), kEquipScene);
        EXPECT_EQ(r.plot_id(), c.plot);
        EXPECT_EQ(r.trigger_id(), c.trigger);
    }
    EXPECT_EQ(l.plots, (std::vector<int64_t>{12, 14}));

    // An unknown plot is skipped; the growth dungeon's own plots go to its controller.
    struct Grow : Lifetime {
        std::vector<int64_t> ids;
        void on(int64_t id) { ids.push_back(id); }
    } grow;
    bus().addEventListener<&Grow::on>(Event::START_GROW_DUP_PLOT, &grow);
    for (int64_t id : {int64_t(13), int64_t(211410), int64_t(211411)}) {
        P::SC_DUP_PLAYER_PLOT p;
        p.set_id(id);
        receive(p);
    }
    EXPECT_EQ(grow.ids, (std::vector<int64_t>{211410, 211411}));
    // Still the two reports from the loop above: neither the unknown plot nor the two growth plots
    // add one.
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_TRIGGER>(), 2u);
    EXPECT_EQ(l.plots.size(), 2u);
}

TEST_F(DupFlow, EggWarnings) {
    moveTo(kCastleScene, SceneType::Duplicate);
    struct Case {
        const char* what;
        EggHpChange change;
        std::optional<int64_t> plot;
    };
    // The values are the maximum, the new health and the recorded health. The order of the cases
    // matters: the first change is swallowed, so the same numbers give plot 42 only the second
    // time. With a maximum of 1000, health 101 is a share of 10.1 and gives 42, while 100 is
    // exactly ten and gives 43.
    const std::vector<Case> cases{
        {"the first change after a restart", {1000, 101, 500}, std::nullopt},
        {"a share above ten", {1000, 101, 500}, 42},
        {"ten or less", {1000, 100, 500}, 43},
        {"full health", {1000, 1000, 500}, std::nullopt},
        {"healed", {1000, 600, 500}, std::nullopt},
        {"no recorded health", {1000, 100, std::nullopt}, std::nullopt},
        {"no maximum yet", {0, 3, 5}, std::nullopt},
        {"a negative maximum", {-1, -5, 5}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        l.plots.clear();
        bus().dispatchEvent(Event::GROW_DUP_EGG_HP_CHANGE, c.change);
        EXPECT_EQ(l.plots, c.plot ? std::vector<int64_t>{*c.plot} : std::vector<int64_t>{});
    }
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    l.plots.clear();
    // These numbers gave plot 42 in the second case above; right after a restart they must give
    // nothing.
    bus().dispatchEvent(Event::GROW_DUP_EGG_HP_CHANGE, EggHpChange{1000, 101, 500});
    EXPECT_TRUE(l.plots.empty()) << "a restart makes the next change the first again";
}

TEST_F(DupFlow, TwoCountdownsShareOneWindow) {
    bus().dispatchEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{5, OwnerCallBack(&Listener::done, &l)});
    View* first = controller().getOddTimeView();
    ASSERT_NE(first, nullptr);
    // The second request takes over the open window with its own time and callback.
    bus().dispatchEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{3, OwnerCallBack(&Listener::done, &l)});
    EXPECT_EQ(controller().getOddTimeView(), first);
    auto* view = dynamic_cast<DupOddTimeNotifiView*>(first);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->count(), 3);
    // Just past the second request's 3 seconds. One call, and no more after a further 3 seconds,
    // shows that the first request's 5 seconds were dropped and not left running behind.
    t.advance(3.05);
    EXPECT_EQ(l.callbacks, 1);
    EXPECT_EQ(controller().getOddTimeView(), nullptr) << "forgotten once it closed";
    t.advance(3);
    EXPECT_EQ(l.callbacks, 1);

    bus().dispatchEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{5, OwnerCallBack(&Listener::done, &l)});
    ASSERT_NE(controller().getOddTimeView(), nullptr);
    bus().dispatchEvent(Event::DUP_CANCEL_ODD_TIME);
    EXPECT_EQ(controller().getOddTimeView(), nullptr);
    // Six seconds go past the 5 asked for, so a callback that had survived the cancel would have
    // run by now.
    t.advance(6);
    EXPECT_EQ(l.callbacks, 1) << "a cancelled countdown runs nothing";
}

TEST_F(DupFlow, RestartClosesTheFlowsWindowsAndResets) {
    t.standInView("CommonExitView");
    moveTo(kTowerScene, SceneType::Tower);
    dupInfo(kTowerDup, 2);
    t.ui().open("CommonExitView");
    bus().dispatchEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{5, OwnerCallBack(&Listener::done, &l)});
    ASSERT_TRUE(t.ui().isOpened("CommonExitView"));
    // A restart has to undo the whole flow: both windows close and the current dungeon is
    // forgotten, though the player was still inside.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(t.ui().isOpened("CommonExitView"));
    EXPECT_FALSE(t.ui().isOpened("DupOddTimeNotifiView"));
    EXPECT_EQ(model().getCurDupData().id, std::nullopt);
    t.advance(6);
    // The countdown's 5 seconds have passed by now, so its callback must have gone with the
    // window.
    EXPECT_EQ(l.callbacks, 0);
}

} // namespace

namespace {

using namespace duptest;

TEST_F(DupFlow, TheMiddleDialogueReportsWhenItIsOver) {
    moveTo(kEquipScene, SceneConst::SceneType::Duplicate);
    const DupPlotVo* plot = model().getDupPlotVo(3);
    ASSERT_NE(plot, nullptr);
    // Calls the controller directly with a plot and trigger 66; the trigger is kept until the
    // dialogue ends and then goes into the report.
    controller().onShowMiddleDialogView(*plot, 66);
    View* view = controller().getMiddleDialogView();
    ASSERT_NE(view, nullptr);
    // A repeated call while the dialogue is open reuses the window. The single report after the
    // tap shows that it did not queue a second one either.
    controller().onShowMiddleDialogView(*plot, 66);
    EXPECT_EQ(controller().getMiddleDialogView(), view) << "one window";
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_TRIGGER>(), 0u);
    t.tap(*view->getWidget("btnNext"));
    const P::CS_DUP_CLIENT_TRIGGER r = last<P::CS_DUP_CLIENT_TRIGGER>();
    EXPECT_EQ(r.scene_id(), kEquipScene);
    EXPECT_EQ(r.trigger_id(), 66);
    EXPECT_EQ(r.plot_id(), 3);
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_TRIGGER>(), 1u) << "once";
    EXPECT_EQ(controller().getMiddleDialogView(), nullptr);

    // Unattended, the plot's own time ends it.
    controller().onShowMiddleDialogView(*plot, 67);
    // The duration is in milliseconds and the clock runs in seconds, hence the division; the extra
    // 0.1 makes sure the end has been passed.
    t.advance(double(plot->getDurationTime()) / 1000 + 0.1);
    // The report sent when time runs out carries the new trigger 67, so nothing is left over from
    // the dialogue before.
    EXPECT_EQ(last<P::CS_DUP_CLIENT_TRIGGER>().trigger_id(), 67);
    EXPECT_EQ(controller().getMiddleDialogView(), nullptr);
}

} // namespace
