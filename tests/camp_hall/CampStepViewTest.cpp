/*
 * Checks the window that shows what a camp rank still needs before promotion. A test sets the
 * role's level or fight, sends the rank record, opens the window and then reads its widgets by
 * name along with the view's own counters. Some tests change the role or send a task report while
 * the window is up, to see it refresh, and the taps on the promote button are judged by the
 * messages sent, the toasts and the recorded bus events. The tutorial tests run on a client with
 * its own guide table, where the current guide step decides what such a tap does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp_hall/CampHallWire.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/campHall/view/CampStepView.h"
#include "game/common/ThingTipIcon.h"
#include "game/duplicate/DupEvents.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"

namespace {

using namespace halltest;
namespace Step = GuideConst::GuideStep;

struct CampStepWindow : HallWire {
    using HallWire::HallWire;
    CampStepWindow() = default;
    // The clock moves on a little before the view is fetched. A later call may return another
    // view, so tests that close and reopen take the new pointer and leave the old one alone.
    CampStepView* open() {
        t.ui().open(CampStepView::kModuleName);
        t.advance(0.1);
        return t.ui().getView<CampStepView>(CampStepView::kModuleName);
    }
    template <class W = engine::Widget>
    static std::shared_ptr<W> w(View& v, std::string_view name) {
        return v.getUI()->seek<W>(name);
    }
    // Names such as btnGo and imgFinish occur in more than one step row, so the search starts from
    // the row; a search from the window's root could not tell them apart.
    static std::shared_ptr<engine::Widget> in(View& v, std::string_view row, std::string_view name) {
        return w(v, row)->seekByName(name);
    }
    // Tries a plain label first and otherwise takes the widget for a rich label. A widget that is
    // neither gives a null pointer here, so pass only these two kinds.
    static std::string text(const std::shared_ptr<engine::Widget>& widget) {
        if (auto l = std::dynamic_pointer_cast<engine::Label>(widget)) {
            return l->getText();
        }
        return std::dynamic_pointer_cast<engine::RichLabel>(widget)->getText();
    }
    // Tests whether the tip's area exists below the widget, not whether it is visible.
    static bool badge(const std::shared_ptr<engine::Widget>& widget) {
        return widget->seekByName(ThingTipIcon::kAreaName) != nullptr;
    }
    void guideAt(int64_t step) {
        GuideManager& g = t.module<GuideManager>();
        // The guide is chosen before its step, so that the step id is set while the rank guide is
        // the current one.
        g.setCurrentGuideTid(GuideConst::GuideType::CampPost);
        g.setCurrentGuideStepId(step, true);
        t.advance(0.1);
    }
};

// Rank 0 has no task row, so two conditions remain. Level 30 meets the need of 25 and the trial is
// not cleared, which gives 1 of 2 and no promotion. The dungeon row, wtstep2, moves up into the
// place after the level row.
TEST_F(CampStepWindow, TheUncertifiedRankHasTwoConditionsTheDungeonSecond) {
    role().setLevel(30);
    postInfo(0, 25, false);
    CampStepView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(w(*v, "labTitle")), lang(40038));
    EXPECT_TRUE(w(*v, "labStepState")->isVisible());
    EXPECT_EQ(text(w(*v, "btnUp")->seekByName("lab3")), lang(2411));
    EXPECT_FALSE(w(*v, "wtstep3")->isVisible());
    EXPECT_DOUBLE_EQ(w(*v, "wtstep2")->getPosition().y, 565) << "the second position";
    EXPECT_EQ(v->getMaxNum(), 2);
    EXPECT_EQ(v->getCusNum(), 1);
    EXPECT_EQ(text(w(*v, "labPbStep")), "1/2");
    EXPECT_TRUE(w(*v, "wtMark1")->isVisible());
    EXPECT_FALSE(w(*v, "wtMark2")->isVisible());
    EXPECT_FALSE(in(*v, "wtstep1", "btnGo")->isVisible()) << "level 30 of 25";
    EXPECT_TRUE(in(*v, "wtstep1", "imgFinish")->isVisible());
    EXPECT_EQ(text(in(*v, "wtstep2", "richDup")), LanguageUtil::getLanguage(40000, std::string("战盟勇者试炼")));
    EXPECT_FALSE(v->isCanLevelUp());
    EXPECT_EQ(text(w(*v, "labStepName")), "A1" + lang(2031));
    ASSERT_EQ(v->shownAttItems().size(), 6u) << "the next rank's attributes";
    EXPECT_TRUE(v->shownAttItems()[0]->seekByName("imgArrow")->isVisible());
    EXPECT_EQ(text(v->shownAttItems()[0]->seekByName("laNextAttValue")), "158");
}

// The row names do not give the order on screen: from top to bottom it is wtstep1, wtstep3,
// wtstep2. Level 42 just meets its need and the trial is cleared, while the task stands at 2 of 5,
// so 2 of 3 conditions are met and the task bar shows 100 * 2 / 5 = 40.
TEST_F(CampStepWindow, ARankWithATaskOrdersLevelTaskDungeon) {
    role().setLevel(42);
    postInfo(3, 42, true, task(2, 5));
    CampStepView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(w(*v, "labTitle")), lang(40039));
    EXPECT_FALSE(w(*v, "labStepState")->isVisible());
    EXPECT_EQ(text(w(*v, "btnUp")->seekByName("lab3")), lang(70080)) << "rank 3 steps up";
    ASSERT_TRUE(w(*v, "wtstep3")->isVisible());
    EXPECT_LT(w(*v, "wtstep1")->getPosition().y, w(*v, "wtstep3")->getPosition().y);
    EXPECT_LT(w(*v, "wtstep3")->getPosition().y, w(*v, "wtstep2")->getPosition().y);
    EXPECT_EQ(v->getMaxNum(), 3);
    EXPECT_EQ(v->getCusNum(), 2);
    EXPECT_EQ(text(w(*v, "labPbStep")), "2/3");
    EXPECT_TRUE(w(*v, "wtMark2")->isVisible());
    EXPECT_EQ(text(in(*v, "wtstep3", "labTaskpb")), "2/5");
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<engine::ProgressBar>(in(*v, "wtstep3", "conditionpb"))->getPercent(), 40);
    EXPECT_TRUE(in(*v, "wtstep3", "btnGo")->isVisible());

    // A task report while open refreshes.
    H::SC_CAMP_POST_TASK m;
    *m.mutable_task_info() = task(5, 5);
    // The report carries only the task, so level and trial keep their earlier results and the
    // count goes from 2 to 3. The same view pointer is read again without reopening or moving the
    // clock.
    wire.receive(m);
    EXPECT_EQ(v->getCusNum(), 3);
    EXPECT_TRUE(v->isCanLevelUp());
    EXPECT_TRUE(badge(w(*v, "btnUp")));
    t.tap(*w(*v, "btnUp"));
    t.advance(0.1);
    EXPECT_EQ(wire.sent<H::CS_CAMP_POST_UP>(), 1u);
}

TEST_F(CampStepWindow, TheHighestRank) {
    // Going by the record alone the trial and the task are open, at "not finished" and 0 of 3. At
    // the highest rank both rows must show as finished all the same, yet promotion stays
    // impossible.
    postInfo(85, 999, false, task(0, 3));
    CampStepView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(w(*v, "btnUp")->isVisible());
    EXPECT_TRUE(w(*v, "imgMaxLevel")->isVisible());
    EXPECT_TRUE(in(*v, "wtstep2", "imgFinish")->isVisible());
    EXPECT_TRUE(in(*v, "wtstep3", "imgFinish")->isVisible());
    for (const auto& cell : v->shownAttItems()) {
        EXPECT_FALSE(cell->seekByName("imgArrow")->isVisible());
    }
    ASSERT_FALSE(v->awardItems().empty());
    for (const auto& cell : v->awardItems()) {
        EXPECT_TRUE(cell->seekByName("wtGet")->isVisible());
    }
    EXPECT_FALSE(v->isCanLevelUp());
}

TEST_F(CampStepWindow, TheLevelRowAtAndAboveAndBelowItsNeed) {
    struct Case {
        int64_t level;
        bool met;
        double bar;
    };
    // The bar is level / need in percent, capped at 100: 41 of 42 gives about 97.6, and 60 of 42
    // gives 100 rather than 142.9. The text beside it is not capped and reads 60/42. The window
    // stays open between the cases, so the later ones also cover new values arriving in an open
    // window.
    for (const Case& c : {Case{41, false, 100.0 * 41 / 42}, Case{42, true, 100}, Case{60, true, 100}}) {
        SCOPED_TRACE(c.level);
        role().setLevel(c.level);
        postInfo(3, 42, false);
        CampStepView* v = open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(in(*v, "wtstep1", "imgFinish")->isVisible(), c.met);
        EXPECT_EQ(in(*v, "wtstep1", "btnGo")->isVisible(), !c.met);
        const std::string rich = text(in(*v, "wtstep1", "richLev"));
        EXPECT_EQ(rich.find("c42323") != std::string::npos, !c.met) << rich;
        EXPECT_NEAR(std::dynamic_pointer_cast<engine::ProgressBar>(in(*v, "wtstep1", "levpb"))->getPercent(), c.bar,
                    1e-9);
        EXPECT_EQ(text(in(*v, "wtstep1", "labLevpb")), std::to_string(c.level) + "/42");
    }
}

TEST_F(CampStepWindow, ALevelChangeRefreshesWhileOpen) {
    role().setLevel(41);
    postInfo(3, 42, true);
    CampStepView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getCusNum(), 2) << "the trial, and the task of target 0";
    // No server message and no clock step follow the level change, so the view has to recount
    // during setLevel itself.
    role().setLevel(42);
    EXPECT_EQ(v->getCusNum(), 3);
    EXPECT_TRUE(v->isCanLevelUp());
}

TEST_F(CampStepWindow, ThePowerColoursAndTheDungeonsRedPoint) {
    struct Case {
        int64_t fight;
        const char* colour;
        bool badge;
    };
    // Rank 3's trial asks for 115000; level met, trial not cleared.
    for (const Case& c : {Case{130000, "#1d6309", true}, Case{115000, "#ffcb3f", true}, Case{104000, "#a10303", false}}) {
        SCOPED_TRACE(c.fight);
        role().setLevel(42);
        role().setFight(c.fight);
        postInfo(3, 42, false);
        CampStepView* v = open();
        ASSERT_NE(v, nullptr);
        EXPECT_NE(text(in(*v, "wtstep2", "labFight")).find(c.colour), std::string::npos);
        EXPECT_EQ(badge(in(*v, "wtstep2", "btnGo")), c.badge);
    }
}

TEST_F(CampStepWindow, TheStaminaCellsOnlyWithTheTerritory) {
    postInfo(3, 42, false);
    CampStepView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(w(*v, "wtPhysical")->isVisible());
    // The first view is closed before the territory is unlocked, so the second check reads a
    // freshly opened window instead of relying on a refresh.
    t.ui().close(CampStepView::kModuleName);
    t.advance(0.5);
    t.module<ModuleOpenManager>().setModuleOpen(F::ForceLand, true);
    v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(w(*v, "wtPhysical")->isVisible());
    auto max = w(*v, "wtPhysical")->seekByName("maxPhysical");
    auto cast = w(*v, "wtPhysical")->seekByName("castPhysical");
    ASSERT_TRUE(max && cast);
    // The "next" labels hold the gain, not the new total. The cap goes from 1 to 2 and shows 1;
    // the other cell goes from 1 x 1 = 1 to 1 x 3 = 3 and shows 2.
    EXPECT_EQ(text(max->seekByName("laAttValue")), "1");
    EXPECT_EQ(text(max->seekByName("laNextAttValue")), "1") << "rank 4's cap is 2";
    EXPECT_EQ(text(cast->seekByName("laNextAttValue")), "2") << "1 x 1 to 1 x 3";
}

TEST_F(CampStepWindow, AZeroTargetCountsAsMetWithAFullBar) {
    role().setLevel(42);
    // Level need and task target are both 0, so a plain ratio would divide by zero. The bars must
    // read 100 and the conditions count as met, which together with the cleared trial makes 3.
    postInfo(3, 0, true, task(0, 0));
    CampStepView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<engine::ProgressBar>(in(*v, "wtstep1", "levpb"))->getPercent(), 100);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<engine::ProgressBar>(in(*v, "wtstep3", "conditionpb"))->getPercent(),
                     100);
    EXPECT_TRUE(in(*v, "wtstep3", "imgFinish")->isVisible());
    EXPECT_EQ(v->getCusNum(), 3);
}

// Without a rank record the window still opens. The promote button stays tappable, but the tap
// ends in exactly one toast and no request.
TEST_F(CampStepWindow, BeforeAnyRankRecordNothingIsMetAndThePromoteTapToasts) {
    CampStepView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getCusNum(), 0);
    EXPECT_FALSE(badge(w(*v, "btnUp")));
    t.tap(*w(*v, "btnUp"));
    t.advance(0.1);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(70067)}));
    EXPECT_EQ(wire.sent<H::CS_CAMP_POST_UP>(), 0u);
}

// The rank guide with six steps.
FixtureOptions rankGuide() {
    const std::string step = "{ taskword = 1, open_module = 0, item_id = {} }";
    std::string steps = step;
    // One entry is there already, so the loop adds five more, each led by a comma. The tutorial
    // moves on to step 5, so the table must reach at least that far.
    for (int i = 1; i < 6; ++i) {
        steps += ", " + step;
    }
    return {.files = {{"config/guide.tbl", "return { [" + std::to_string(GuideConst::GuideType::CampPost) +
                                               "] = { id = 0, open_mode = 2, guide_step = { " + steps + " } } }"}}};
}

struct CampStepTutorial : CampStepWindow {
    // The guide table has to be handed over at construction, through the constructor taken over
    // from HallWire, because the client is started before the test body.
    CampStepTutorial() : CampStepWindow(rankGuide()) {}
};

TEST_F(CampStepTutorial, TheTutorialStepsThreeAndFour) {
    role().setLevel(42);
    postInfo(3, 42, false);
    guideAt(Step::Three);
    CampStepView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isGuiding());
    EXPECT_TRUE(v->guideEffect() != nullptr) << "the highlight on the dungeon's go button";
    // The recorder starts after the guide is set and the window is open, so only what the tap
    // causes is recorded.
    BusRecorder rec(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    t.tap(*w(*v, "btnUp"));
    t.advance(0.1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"})) << "step Three refuses the tap";
    EXPECT_EQ(wire.sent<H::CS_CAMP_POST_UP>(), 0u);

    t.ui().close(CampStepView::kModuleName);
    t.advance(0.5);
    // Drops the first half's line. Setting step Four and reopening happen after this, so the
    // single line expected below also means that neither of them publishes one of the two events.
    rec.clear();
    postInfo(3, 42, true);
    guideAt(Step::Four);
    v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isGuiding());
    t.tap(*w(*v, "btnUp"));
    t.advance(0.1);
    EXPECT_EQ(wire.sent<H::CS_CAMP_POST_UP>(), 1u);
    ASSERT_EQ(rec.lines.size(), 1u);
    // A prefix match: rfind with position 0 succeeds only at the start of the line, so whatever
    // follows the new step number is left open.
    EXPECT_EQ(rec.lines[0].rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE 5", 0), 0u) << rec.lines[0];
    EXPECT_FALSE(v->isGuiding());
}

} // namespace
