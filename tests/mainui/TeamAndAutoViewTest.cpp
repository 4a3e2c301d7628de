/*
 * Drives two HUD panels through a windowless client: one pairs handed-over content with a team
 * part and an auto-battle toggle, the other switches between an activity side and a task side.
 * Small probe subclasses give each panel a layout and hand the content over while the panel
 * configures itself. A probe is added to the UI list before it is opened by name. The tests then
 * tap buttons or change the auto-fight manager, and read the result from the widget tree, the
 * event bus and the panel's getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "engine/ui/StatePicture.h"
#include "game/base/view/TaskHudView.h"
#include "game/base/view/TeamAndAutoView.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/AutoFightManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// Internal, so another file of this program may print the record its own way.
static std::string busText(const BusRecorder&, const AutoFightVo&) { return "{vo}"; }

namespace {

// A trace panel as the dungeon panels make one: its own layout, its content handed over.
class ProbeTrace : public TeamAndAutoView {
public:
    GAME_VIEW(ProbeTrace, TeamAndAutoView);
    static constexpr const char* UI_FILENAME = "ui/main/attFlyUp.ui";
    using TeamAndAutoView::TeamAndAutoView;
    // The base configures itself first, so the content is handed to a panel that is already set
    // up.
    void configUI() override {
        TeamAndAutoView::configUI();
        setAutoPanel(*getWidget("templateItem"));
    }
    void active(const ViewArgs& args) override { TeamAndAutoView::active(args); }
    bool deactive() override { return TeamAndAutoView::deactive(); }
};

// Each test gets its own client and registers the probe anew, so a flag or cached panel does not
// carry over. autoFight refers into t, which is why t is declared first.
struct TeamAndAutoViewTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    AutoFightManager& autoFight = t.module<AutoFightManager>();
    void SetUp() override {
        t.uiList().add<ProbeTrace>("ProbeTrace", UIRow::of("", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    }
    // Null when the panel did not open or has another type, so callers check it before use.
    ProbeTrace* open() { return dynamic_cast<ProbeTrace*>(t.ui().open("ProbeTrace")); }
    // Reads the toggle's picture state: 0 while auto battle is off, 1 while it is on. A missing
    // picture gives -1, so it cannot pass for the off state.
    static int state(const ProbeTrace& v) {
        auto picture = v.getAutoButton()->seek<engine::StatePicture>(TeamAndAutoView::kAutoPictureName);
        return picture ? picture->getState() : -1;
    }
    // Counts the widgets of one effect in the tree under root, root included. A widget counts when
    // it carries the effect-type parameter and is named after the effect's resource. A button with
    // one such grandchild gives 0 + 0 + 1 = 1.
    size_t effects(const engine::Widget::Ptr& root, int64_t id) {
        const std::string res(t.module<UIEffectManager>().getEffectBaseVo(id).getRes());
        size_t n = root->hasParam(UIEffectManager::kEffectTypeParam) && root->getName() == res ? 1 : 0;
        for (const auto& c : root->getChildren()) {
            n += effects(c, id);
        }
        return n;
    }
};

TEST_F(TeamAndAutoViewTest, TheContentStandsBesideTheTeamAndAutoParts) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    auto frame = v->getUI()->seekByName(TeamAndAutoView::kFrameName);
    ASSERT_NE(frame, nullptr);
    auto content = v->getWidget("templateItem");
    EXPECT_EQ(content->getParent(), v->getContentHolder().get());
    EXPECT_TRUE(frame->isAncestorOf(v->getTeamPanel().get()));
    EXPECT_TRUE(frame->isAncestorOf(v->getAutoButton().get()));
    EXPECT_EQ(v->getTeamPanel()->getChildrenCount(), 0u) << "the team part is empty";
    // Handing it over again (or the holder itself) changes nothing.
    v->setAutoPanel(*content);
    v->setAutoPanel(*v->getContentHolder());
    EXPECT_EQ(content->getParent(), v->getContentHolder().get());
    EXPECT_EQ(v->getContentHolder()->getChildrenCount(), 1u);
}

TEST_F(TeamAndAutoViewTest, TheToggleStartsOrStopsAutoBattleAndFollowsItsState) {
    auto* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(state(*v), 0);
    // Set beforehand so that the tap has a pause to clear; the last check of the block could
    // otherwise pass without the tap doing anything.
    autoFight.setIgnoreAutoFight(true);
    {
        BusRecorder bus{t.bus(), Event::START_AUTO_FIGHT, Event::STOP_AUTO_FIGHT};
        t.tap(*v->getAutoButton());
        ASSERT_FALSE(bus.lines.empty());
        EXPECT_EQ(bus.lines.front(), "START_AUTO_FIGHT nil true");
        EXPECT_FALSE(autoFight.getIgnoreAutoFight()) << "a manual start clears the pause";
    }
    // The picture follows the manager's flag, so the test sets the flag itself and does not rely
    // on the event of the tap.
    autoFight.setIsAutoFight(true);
    EXPECT_EQ(state(*v), 1);
    EXPECT_EQ(effects(v->getAutoButton(), 8002), 1u);
    {
        // A new recorder starts with no lines, so front() is the first event of this tap and not
        // the start recorded above.
        BusRecorder bus{t.bus(), Event::START_AUTO_FIGHT, Event::STOP_AUTO_FIGHT};
        t.tap(*v->getAutoButton());
        ASSERT_FALSE(bus.lines.empty());
        EXPECT_EQ(bus.lines.front(), "STOP_AUTO_FIGHT");
    }
    autoFight.setIsAutoFight(false);
    EXPECT_EQ(state(*v), 0);
}

TEST_F(TeamAndAutoViewTest, ClosingLeavesNoListenerAndAReopenShowsTheCurrentState) {
    // The first opening builds what the cache keeps; later cycles must come back to it.
    ASSERT_NE(open(), nullptr);
    t.ui().close("ProbeTrace");
    t.advance(0.1);
    const LiveCounts start = t.liveCounts();
    // Changed while the panel is closed, so the reopened panel has to read the flag itself.
    autoFight.setIsAutoFight(true);
    auto* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(state(*v), 1) << "read at activation, not only on a change";
    EXPECT_EQ(effects(v->getAutoButton(), 8002), 1u);
    t.ui().close("ProbeTrace");
    // The view is still read after its close, which relies on the cache keeping the panel alive.
    EXPECT_EQ(effects(v->getAutoButton(), 8002), 0u) << "the running effect goes with the panel";
    // Put back to its value at the baseline, so the comparison measures what opening and closing
    // leave behind.
    autoFight.setIsAutoFight(false);
    t.advance(0.1);
    EXPECT_EQ(t.liveCounts(), start);
}

} // namespace

namespace {

// A faction-base panel as the activities make one: its own layout, its content handed over,
// the task side offered.
class ProbeTaskHud : public TaskHudView {
public:
    GAME_VIEW(ProbeTaskHud, TaskHudView);
    static constexpr const char* UI_FILENAME = "ui/main/attFlyUp.ui";
    using TaskHudView::TaskHudView;
    void configUI() override {
        TaskHudView::configUI();
        setAutoPanel(*getWidget("templateItem"));
        setTaskBtnShow(true);
    }
    void active(const ViewArgs& args) override { TaskHudView::active(args); }
    bool deactive() override { return TaskHudView::deactive(); }
    int extends = 0;

protected:
    void teamPanelChangeFinish() override { ++extends; }
};

} // namespace

TEST(TaskHudViewTest, ThePanelSwitchesBetweenTheActivityAndTheTaskSide) {
    ClientFixture t{Start::NoWindows};
    t.uiList().add<ProbeTaskHud>("ProbeTaskHud", UIRow::of("", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    auto* v = dynamic_cast<ProbeTaskHud*>(t.ui().open("ProbeTaskHud"));
    ASSERT_NE(v, nullptr);
    auto content = v->getWidget("templateItem");
    EXPECT_EQ(content->getParent(), v->getAutoSide().get());
    EXPECT_EQ(v->getAutoState(), TeamConsts::AutoState::AUTO);
    EXPECT_TRUE(v->getAutoSide()->isVisible());
    EXPECT_FALSE(v->getTaskSide()->isVisible());
    ASSERT_TRUE(v->getTaskButton()->isVisible());
    t.tap(*v->getTaskButton());
    EXPECT_EQ(v->getAutoState(), TeamConsts::AutoState::TASK);
    EXPECT_FALSE(v->getAutoSide()->isVisible());
    EXPECT_TRUE(v->getTaskSide()->isVisible());
    t.tap(*v->getAutoButton());
    EXPECT_EQ(v->getAutoState(), TeamConsts::AutoState::AUTO);
    // Leaves the panel on the task side before closing; otherwise the check after reopening would
    // hold even if the old side were remembered.
    v->showTaskView();
    v->close();
    v = dynamic_cast<ProbeTaskHud*>(t.ui().open("ProbeTaskHud"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getAutoState(), TeamConsts::AutoState::AUTO) << "every opening starts on the activity side";
    v->setIsExtend(false);
    EXPECT_FALSE(v->getIsExtend());
    // The hook has run once on this instance, for the change just made.
    EXPECT_EQ(v->extends, 1);
}

// Opens the base class under its own name with no probe added, so this sees the defaults: a hidden
// task button and an activity side with no content.
TEST(TaskHudViewTest, AloneTheBaseIsTheFactionBasePanelWithoutATaskButton) {
    ClientFixture t{Start::NoWindows};
    auto* v = dynamic_cast<TaskHudView*>(t.ui().open(std::string(TaskHudView::kModuleName)));
    ASSERT_NE(v, nullptr) << "registered for the faction base's HUD";
    EXPECT_FALSE(v->getTaskButton()->isVisible()) << "until a subclass offers the task side";
    EXPECT_EQ(v->getAutoSide()->getChildrenCount(), 0u);
}
