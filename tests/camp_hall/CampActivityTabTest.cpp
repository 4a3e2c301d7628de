/*
 * Opens the activity page in a started test client, taps its entries and buttons, changes the
 * models behind it, and reads back labels, awards, effects, toasts and red points. The fixture
 * wraps opening, closing and reading the page; tests that care where a join leads call recordLinks
 * first, because its gates fill the list they compare. Model changes reach the open page through
 * events, so many checks follow a setter directly, without reopening. A second fixture runs the
 * same page with a replaced guide table for the tutorial.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp_hall/CampHallWire.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/activity/model/vo/LimitBaseVo.h"
#include "game/activity/view/camp/CampActivityView.h"
#include "game/camp/model/CampBossManager.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/event/Event.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "support/BusRecorder.h"

namespace {

using namespace halltest;
namespace Tab = CampHallConst::ActivityTab;
using Page = CampActivityView;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
// The area widget can exist while hidden or detached from its parent, so finding it by name is not
// enough: all three conditions must hold for the point to count as shown.
bool hasRedPoint(const engine::Widget::Ptr& item) {
    auto area = item->seekByName(ThingTipIcon::kAreaName);
    return area && area->isVisible() && area->getParent() != nullptr;
}

struct CampActivityTab : HallWire {
    using HallWire::HallWire;
    // Function ids in the order their links were opened. It keeps growing until cleared, so a test
    // that checks a single tap empties it first.
    std::vector<int64_t> opened;

    Page* open() {
        t.ui().open(Page::kModuleName);
        // Time has to pass between the request and the lookup, so that the view is there to be
        // fetched. Callers still check the result for null before using it.
        t.advance(0.1);
        return t.ui().getView<Page>(Page::kModuleName);
    }
    void close() {
        t.ui().close(Page::kModuleName);
        t.advance(0.5);
    }
    // Records each function link opened, as if unlocked.
    void recordLinks() {
        for (int64_t id : {F::ForcesTask, F::ForcesStation, F::ForcesMine, F::ForcesWar}) {
            t.module<ModuleOpenManager>().setModuleOpen(id, true);
            // The gate keeps a pointer to the fixture through the captured this, so it must not be
            // called once the test object is gone. Its answer of false is an engaged optional,
            // which is different from returning no answer at all.
            t.module<OpenLinkUtil>().gate(id, [this](OpenLinkUtil&, int64_t fid, bool) -> std::optional<bool> {
                opened.push_back(fid);
                return false;
            });
        }
    }
    static std::string label(Page& p, int entry) { return p.entry(entry)->seek<engine::Label>("lbl_desc")->getText(); }
    static bool progressing(Page& p, int entry) { return p.entry(entry)->seekByName("img_progressing")->isVisible(); }
    static std::string introduce(Page& p) { return p.getWidget<engine::RichLabel>("rlbl_introduce")->getText(); }
    CampWarManager& war() { return t.module<CampWarManager>(); }
    // The campfire party's limited-time state as the activity model reports it.
    void campfire(ActivityConst::LimitActivityState s) {
        LimitActivityManager& limits = t.module<LimitActivityManager>();
        // The function is opened only if the activity has a base record; the state below is set in
        // either case.
        if (const LimitBaseVo* base = limits.getBaseVoById(1007)) {
            t.module<ModuleOpenManager>().setModuleOpen(base->getFunctionId(), true);
        }
        limits.setStateById(1007, s);
        // Both lists are empty, so the event only says that something changed. A listener has to
        // read the new state from the manager, which is why the state is set before the event goes
        // out.
        limits.dispatchEvent(LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, std::vector<int64_t>{},
                             std::vector<int64_t>{});
    }
    // The toast shown last, once the toasts before it have had their time.
    std::string lastToast() {
        t.advance(3.0);
        // Needs at least one toast to have been shown already, since back() on an empty list is
        // undefined. Call it only after an action that must produce one.
        return t.toasts().back();
    }
};

TEST_F(CampActivityTab, ANewPageShowsTasksAndAReopenedOneItsLastEntry) {
    Page* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getCurTabIndex(), Tab::Task);
    EXPECT_TRUE(p->entry(1)->seekByName("img_selected")->isVisible());
    EXPECT_EQ(label(*p, 1), "全天开放");
    EXPECT_EQ(p->getShownAwardId(), 62100);
    EXPECT_FALSE(p->getWidget("btnWarrule")->isVisible());

    // Moves away from the default entry, so that the reopened page can be told from a new one: a
    // new page would show entry 1 and award 62100 instead of entry 3 and award 606.
    t.tap(*p->entry(3));
    EXPECT_EQ(p->getCurTabIndex(), Tab::Hole);
    EXPECT_EQ(p->getShownAwardId(), 606);
    close();
    Page* again = open();
    ASSERT_EQ(again, p) << "the page object is kept";
    EXPECT_EQ(again->getCurTabIndex(), Tab::Hole);
    EXPECT_TRUE(again->entry(3)->seekByName("img_selected")->isVisible());
    EXPECT_FALSE(again->entry(1)->seekByName("img_selected")->isVisible());
    EXPECT_EQ(again->getShownAwardId(), 606) << "the right side is drawn again";

    // The opener switches the entry afterwards.
    camp().dispatchEvent(CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY, int64_t(Tab::Battle));
    EXPECT_EQ(again->getCurTabIndex(), Tab::Battle);
    EXPECT_TRUE(again->getWidget("btnWarrule")->isVisible());
}

TEST_F(CampActivityTab, SelectingTheSelectedEntryReplaysTheEffectOnly) {
    Page* p = open();
    ASSERT_NE(p, nullptr);
    const auto first = p->getSelectEffect();
    ASSERT_NE(first, nullptr);
    // The marker is written straight into the label and stays until the page draws its right side
    // again. It survives the tap on the selected entry 1 and is gone after entry 2 is chosen,
    // which tells the two paths apart.
    p->getWidget<engine::RichLabel>("rlbl_introduce")->setText("marker");
    t.tap(*p->entry(1));
    EXPECT_NE(p->getSelectEffect(), first) << "a new effect";
    EXPECT_EQ(introduce(*p), "marker") << "the right side is left alone";
    // The wide entries scale the effect.
    t.tap(*p->entry(4));
    EXPECT_EQ(p->getSelectEffect()->getScale().x, 0.65);
    EXPECT_EQ(p->getSelectEffect()->getScale().y, 1.5);
    // Entry 2 comes after a wide entry on purpose: the scale has to return to 1.0 and must not
    // carry over from entry 4.
    t.tap(*p->entry(2));
    EXPECT_EQ(p->getSelectEffect()->getScale().x, 1.0);
    EXPECT_NE(introduce(*p), "marker");
}

TEST_F(CampActivityTab, TheWarAwardsFollowTheRebirthLevelAndTheStripItsItems) {
    struct Case {
        int64_t rebirth;
        int64_t package;
        size_t items;
    };
    // In these cases the package is 501 plus the rebirth level up to level 6: 0 gives 501, 3 gives
    // 504, 6 gives 507. Level 9 stays at 507, so the last package also serves higher levels.
    for (const Case& c : {Case{0, 501, 4}, Case{3, 504, 4}, Case{6, 507, 5}, Case{9, 507, 5}}) {
        role().setZhuanShengLevel(c.rebirth);
        Page* p = open();
        ASSERT_NE(p, nullptr);
        t.tap(*p->entry(5));
        EXPECT_EQ(p->getShownAwardId(), c.package) << c.rebirth;
        EXPECT_EQ(p->getAwardList().size(), c.items) << c.rebirth;
        const auto grid = p->getWidget<engine::GridView>("gv_award");
        // The expected strip comes from the page's own function and its real cell width, so the
        // loop checks that the grid applies the result. The fixed numbers after the loop check the
        // calculation itself.
        const Page::Strip strip = Page::stripFor(c.items, p->getAwardCellWidth());
        EXPECT_EQ(grid->getSize().width, strip.width) << c.rebirth;
        EXPECT_EQ(grid->isTouchEnabled(), strip.touchable) << c.rebirth;
        // The page object is kept with its last entry. Without going back to entry 1, the next
        // round's tap on entry 5 would hit the selected entry, replay the effect only and leave
        // the previous rebirth level's awards in place.
        t.tap(*p->entry(1));
        close();
    }
    // A cell of 72 takes 81 with its gap, so four items give 81 * 4 + 13 = 337 and no items leave
    // the bare 13. Five would need 418 but get 317 and a touchable grid, so the rest is reached by
    // scrolling.
    EXPECT_EQ(Page::stripFor(4, 72).width, 81 * 4 + 13);
    EXPECT_FALSE(Page::stripFor(4, 72).touchable);
    EXPECT_EQ(Page::stripFor(5, 72).width, 317);
    EXPECT_TRUE(Page::stripFor(5, 72).touchable);
    EXPECT_EQ(Page::stripFor(0, 72).width, 13);
}

TEST_F(CampActivityTab, TheWarEntryCountsDownToItsFirstOpeningThenFollowsTheStage) {
    Page* p = open();
    ASSERT_NE(p, nullptr);
    // Before the war's information: the row's text, no statistics, the stage alone.
    EXPECT_EQ(label(*p, 5), "周日20:30-21:00");
    EXPECT_FALSE(p->getWidget("btnStatistic")->isVisible());
    EXPECT_FALSE(progressing(*p, 5));
    // The progress mark follows the stage even while no opening time is known. Going back to End
    // afterwards makes the later Ready a real change of state.
    war().setState(CampWarConst::State::Step_1);
    EXPECT_TRUE(progressing(*p, 5));
    war().setState(CampWarConst::State::End);

    // Each opening time is set before the change of state that follows it, and the label is read
    // only after both. Thirty seconds ahead gives the "soon" wording; 7200 seconds are written as
    // two hours.
    war().setFirstOpenTime(t.ctx().gameManager().getClientTime() + 30);
    war().setState(CampWarConst::State::Ready);
    EXPECT_EQ(label(*p, 5), LanguageUtil::getLanguage(Page::kWarOpensInText, lang(Page::kWarSoonText)));
    EXPECT_FALSE(p->getWidget("btnStatistic")->isVisible());
    war().setFirstOpenTime(t.ctx().gameManager().getClientTime() + 7200);
    war().setState(CampWarConst::State::End);
    EXPECT_EQ(label(*p, 5), LanguageUtil::getLanguage(Page::kWarOpensInText, "2小时"));

    // Opened before: the server's 0.
    war().setFirstOpenTime(0);
    // With no first opening ahead, Ready counts as running just like the two steps, and End alone
    // removes the mark. End comes last so that the mark is seen to go from on to off.
    for (auto [state, running] : {std::pair{CampWarConst::State::Ready, true}, {CampWarConst::State::Step_1, true},
                                  {CampWarConst::State::Step_2, true}, {CampWarConst::State::End, false}}) {
        war().setState(state);
        EXPECT_EQ(progressing(*p, 5), running) << state;
    }
    EXPECT_TRUE(p->getWidget("btnStatistic")->isVisible());
    // The war entry asks for the war's information; the statistics button for its window.
    BusRecorder sent{t.bus(), Event::OPEN_CAMP_WAR_STATISTIC_VIEW, Event::REQ_CAMP_WAR_INFO};
    // The page opened on entry 1, so this tap is a real selection and sends the request. The
    // recorder is created just before it, which keeps events from the earlier state changes out of
    // the two expected lines.
    t.tap(*p->entry(5));
    t.tap(*p->getWidget("btnStatistic"));
    ASSERT_EQ(sent.lines.size(), 2u);
    EXPECT_EQ(sent.lines[0], "REQ_CAMP_WAR_INFO");
    // Finding the name at position 0 is a prefix test: the arguments recorded after the event name
    // are not compared.
    EXPECT_EQ(sent.lines[1].rfind("OPEN_CAMP_WAR_STATISTIC_VIEW", 0), 0u);
}

TEST_F(CampActivityTab, TheJoinButtonLeadsIntoEachActivityOrSaysWhyNot) {
    recordLinks();
    Page* p = open();
    ASSERT_NE(p, nullptr);
    // Selects an entry, presses the join button and returns the links opened by that press alone.
    // An empty result means the page opened no link, and the caller then checks the toast for the
    // reason.
    auto join = [&](int entry) {
        opened.clear();
        t.tap(*p->entry(entry));
        EXPECT_EQ(p->getCurTabIndex(), entry);
        t.tap(*p->getWidget("btn_join"));
        return opened;
    };
    // Both timed activities start out idle, so entries 2 and 4 answer with a toast while 1, 3 and
    // 5 open their links. Further down both are running and lead to the same function, so the tab
    // index checked inside join is what tells them apart.
    campfire(ActivityConst::LimitActivityState::NotStar);
    t.module<CampBossManager>().setBossStateInfo(CampBossManager::BossState::FINISH, 0);
    EXPECT_EQ(join(1), std::vector<int64_t>{F::ForcesTask});
    EXPECT_TRUE(join(2).empty());
    EXPECT_EQ(lastToast(), lang(Page::kCampfireIdleText));
    EXPECT_EQ(join(3), std::vector<int64_t>{F::ForcesMine});
    EXPECT_TRUE(join(4).empty());
    EXPECT_EQ(lastToast(), lang(Page::kBossIdleText));
    EXPECT_EQ(join(5), std::vector<int64_t>{F::ForcesWar});

    campfire(ActivityConst::LimitActivityState::Star);
    t.module<CampBossManager>().setBossStateInfo(CampBossManager::BossState::LIVING, t.ctx().gameManager().getClientTime() + 600);
    EXPECT_TRUE(progressing(*p, 2)) << "the campfire entry hears the activity state";
    EXPECT_TRUE(progressing(*p, 4)) << "the boss entry hears the boss state";
    EXPECT_EQ(join(2), std::vector<int64_t>{F::ForcesStation});
    EXPECT_EQ(join(4), std::vector<int64_t>{F::ForcesStation});

    // No entry selected (an opener's number outside 1 to 5).
    camp().dispatchEvent(CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY, int64_t(9));
    // The last join left its link in the list. The helper cannot be used here because it would
    // select an entry first.
    opened.clear();
    t.tap(*p->getWidget("btn_join"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(lastToast(), lang(Page::kNoEntryText));
}

TEST_F(CampActivityTab, RedPointsFollowTheirFlags) {
    Page* p = open();
    ASSERT_NE(p, nullptr);
    struct Case {
        Flag flag;
        std::string place;
    };
    // Four flags share the first entry. Each flag is raised alone and lowered before the next,
    // which shows that any one of them is enough to bring up the point. The war award has its
    // place on the statistics button, not on an entry.
    const std::vector<Case> cases = {{Flag::TaskAward, "wt_activity1"},   {Flag::TaskComplete, "wt_activity1"},
                                     {Flag::CardLimitTime, "wt_activity1"}, {Flag::TaskAccept, "wt_activity1"},
                                     {Flag::CampQuestion, "wt_activity2"}, {Flag::CampMine, "wt_activity3"},
                                     {Flag::CampBoss, "wt_activity4"},     {Flag::CampWar, "wt_activity5"},
                                     {Flag::CampWarAward, "btnStatistic"}};
    for (const Case& c : cases) {
        camp().setFlagValue(c.flag, true);
        EXPECT_TRUE(hasRedPoint(p->getWidget(c.place))) << c.place;
        camp().setFlagValue(c.flag, false);
        EXPECT_FALSE(hasRedPoint(p->getWidget(c.place))) << c.place;
    }
}

// The mine tutorial's forced step on the join button.
FixtureOptions mineGuide() {
    // All six steps are alike: one written here and five appended by the loop. The tutorial test
    // starts at step 2 and moves to step 3, so the table must reach beyond the step it starts
    // from.
    const std::string step = "{ taskword = 1, open_module = 0, item_id = {} }";
    std::string steps = step;
    for (int i = 1; i < 6; ++i) {
        steps += ", " + step;
    }
    return {.files = {{"config/guide.tbl", "return { [" + std::to_string(GuideConst::GuideType::ForcesMine) +
                                               "] = { id = 0, open_mode = 2, guide_step = { " + steps + " } } }"}}};
}

// Hands the guide table to the base through its inherited constructor, so the options are in place
// before SetUp and the test body run.
struct CampActivityTutorial : CampActivityTab {
    CampActivityTutorial() : CampActivityTab(mineGuide()) {}
};

TEST_F(CampActivityTutorial, TheMineTutorialMasksAllButTheJoinButtonAndMovesOnWithIt) {
    recordLinks();
    auto& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::ForcesMine);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Two, true);
    // Created after the step is set to Two, so that this change is not recorded and the first line
    // belongs to the tap on the join button.
    BusRecorder steps{t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE};
    Page* p = open();
    ASSERT_NE(p, nullptr);
    // The page opens on the task entry; the tutorial step applies to the mine entry, so that one
    // is selected before the arrow is looked for.
    camp().dispatchEvent(CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY, int64_t(Tab::Hole));
    EXPECT_NE(t.module<Guide>().getGuideView(), nullptr) << "the arrow at the join button";
    t.tap(*p->getWidget("btn_join"));
    ASSERT_FALSE(steps.lines.empty());
    // One tap does two things: it moves the guide from step 2 to step 3 and still opens the mine
    // link.
    EXPECT_EQ(steps.lines[0].rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE 3 true", 0), 0u) << steps.lines[0];
    EXPECT_EQ(opened, std::vector<int64_t>{F::ForcesMine});
}

} // namespace
