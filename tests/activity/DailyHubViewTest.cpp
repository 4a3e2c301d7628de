/*
 * Drives the daily hub window, its must-do and limited-time pages and the award window through a
 * client fixture and checks what their widgets show. Score state arrives as a server message: a
 * test fills a Scores, Hub::scores delivers it, and views that are already open must follow
 * without being reopened. Windows open through events, links or taps, and the helpers look them up
 * again and return null when the expected window or page is not showing. Hub is the base of the
 * must-do, tutorial and award fixtures, while the limited-time tab stands on a separate one.
 * Several tests keep a view or widget pointer across closing, so they depend on the closed view
 * staying alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/DailyWire.h"
#include "activity/LimitWire.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/view/ActivityAwardView.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/activity/view/DailyDoView.h"
#include "game/activity/view/DailyMainView.h"
#include "game/activity/view/LimitActivityTab.h"
#include "game/base/view/ITabPage.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"
#include "game/tip/PropsGrid.h"
#include "support/client/GuideTable.h"

namespace {

using namespace activitytest;
namespace Id = ActivityConst::DailyActivityId;
namespace Fn = ModuleOpenConst::FunctionId;
namespace Tab = ActivityConst::TabType;
using ActivityViewUtil::kShortColour;

// For texts without parameters; lines that take numbers call LanguageUtil::getLanguage directly
// with their arguments.
std::string dailyHubViewTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }
// Goes by the presence of the child widget, not its visibility, so a badge that is merely hidden
// still counts.
bool badged(const engine::Widget& w) { return w.getChildByName("thingTipIconArea") != nullptr; }

// The scores of the full information, apart from the targets.
struct Scores {
    int32_t daily = 0;
    int32_t limit = 0;
    // The one score with a nonzero default, so a test that does not care about the cap still has
    // one of 400.
    int32_t max = 400;
    int32_t nextLv = 0;
    int32_t lvScore = 0;
    int32_t nextVip = 0;
    int32_t vipScore = 0;
    int32_t left = 0;
    int32_t zs = 0;
    // Tier indexes counting from 1, so {1, 2} means the two lowest tiers are taken.
    std::vector<int32_t> claimed;
    std::vector<Target> targets;
};

// Turns a Scores into the server message and opens or reads the hub. It keeps no state of its own;
// everything is asked of the client again on each call.
struct Hub : DailyDo {
    using DailyDo::DailyDo;
    // Delivers a full snapshot, not a change: a field left at its default goes out as that
    // default. A test that moves in steps therefore keeps one Scores, alters it and sends it
    // again.
    void scores(const Scores& s) {
        P::SC_DAILY_TARGET_INFO m;
        for (const Target& tg : s.targets) {
            fill(*m.add_target_list(), tg);
        }
        for (int32_t id : s.claimed) {
            m.add_target_award_list(id);
        }
        m.set_daily_score(s.daily);
        m.set_limit_score(s.limit);
        m.set_max_socre(s.max);
        m.set_next_lv(s.nextLv);
        m.set_lv_score(s.lvScore);
        m.set_next_vip(s.nextVip);
        m.set_vip_score(s.vipScore);
        m.set_left_score(s.left);
        m.set_zs(s.zs);
        receive(m);
    }
    // Without a tab type the request is empty and the window chooses: the must-do tab on the first
    // building, later the tab it last showed unless the close button reset it. On an open hub this
    // only switches the tab.
    void openHub(std::optional<int64_t> tabType = std::nullopt) {
        // The event carries an optional request in both cases, so the empty form is passed as a
        // value and not left out.
        std::optional<TabRequest> r;
        if (tabType) {
            r = TabRequest{};
            r->tabType = tabType;
        }
        t.bus().dispatchEvent(Event::OPEN_DAILY_DO_VIEW, r);
    }
    // Looks the window up on each call, so it turns null as soon as the hub closes. Tests that
    // read the view after closing take a copy of the pointer first.
    DailyMainView* hub() { return dynamic_cast<DailyMainView*>(t.ui().getOpenedUI("DailyMainView")); }
    // Null both when the hub is closed and when the shown page is of another type, so one check
    // covers the window and the page.
    template <class T>
    T* page() {
        return hub() ? dynamic_cast<T*>(hub()->getNowTabShowView()) : nullptr;
    }
    // The types of the shown tab buttons, top to bottom.
    std::vector<int64_t> shownTabs() {
        // Sorted by position and not taken in button order, so the result tests the layout itself.
        // Equal heights would fall back to the lower type number. The hub must be open, as it is
        // dereferenced unchecked.
        std::vector<std::pair<double, int64_t>> shown;
        for (const auto& b : hub()->getTabButtons()) {
            if (b->isVisible()) {
                shown.emplace_back(b->getPositionY(), b->getParamInt("type"));
            }
        }
        std::sort(shown.begin(), shown.end());
        std::vector<int64_t> out;
        for (const auto& s : shown) {
            out.push_back(s.second);
        }
        return out;
    }
};

// A page that counts the selections cleared.
int gCleared = 0;
// Takes the place of the calendar page. The window builds and owns the page, so the count lives in
// a global that a test sets to 0 first. Activation passes straight to View; only the clearing of
// the selection differs.
class CountingPage : public View, public ITabPage {
public:
    GAME_VIEW(CountingPage, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void clearSelectData() override { ++gCleared; }
};

TEST_F(Hub, LockedTabsHideAndAppearInPlaceOnUnlock) {
    t.standInView("CalendarTab", UIDefine::TAB);
    openHub();
    ASSERT_NE(hub(), nullptr);
    // These are the tab types in vertical order; 4 and 5 are absent because their functions are
    // still locked.
    EXPECT_EQ(shownTabs(), (std::vector<int64_t>{1, 2, 3, 7}));
    EXPECT_EQ(hub()->getNowTabType(), Tab::DailyDo.type) << "the first building selects the must-do tab";
    EXPECT_NE(page<DailyDoView>(), nullptr);
    // The hub is already open here, so this takes the switching path with a tab that is unlocked
    // only further down.
    openHub(Tab::BeStrongTab.type);
    EXPECT_EQ(hub()->getNowTabType(), Tab::DailyDo.type) << "a locked tab falls back to the first shown";
    unlock(Fn::Tavrin);
    // The open hub must lay its column out again: type 4 slides in between 2 and 3 instead of
    // being appended, so the order does not follow the numbers.
    EXPECT_EQ(shownTabs(), (std::vector<int64_t>{1, 2, 4, 3, 7}));
    unlock(Fn::BeStrong);
    EXPECT_EQ(shownTabs(), (std::vector<int64_t>{1, 2, 4, 3, 7, 5}));
}

TEST_F(Hub, TheDailyFunctionsLinkOpensTheHub) {
    unlock(Fn::Daily);
    // The function is unlocked before its link is used, since a link to a locked function only
    // tells why it does not open.
    t.module<OpenLinkUtil>().open(Fn::Daily);
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->getNowTabType(), Tab::DailyDo.type);
    unlock(Fn::Limit);
    // The hub is still open from the first link, so the second one must switch its tab.
    t.module<OpenLinkUtil>().open(Fn::Limit);
    EXPECT_EQ(hub()->getNowTabType(), Tab::LimitActivityTab.type);
}

TEST_F(Hub, TheTipsLeaveOutTheLevelAndVipLinesWhenThereIsNoNextOne) {
    Scores s;
    s.daily = 120;
    s.limit = 30;
    s.max = 300;
    scores(s);
    // The arguments run daily score, cap, limit score, which is not the order of the fields in
    // Scores. The closing text 19104 stays last in every form below.
    const std::string bare = LanguageUtil::getLanguage(19101, 120, 300, 30) + dailyHubViewTestLang(19104);
    EXPECT_EQ(ActivityViewUtil::dailyTipsText(daily()), bare);
    // A next level of 0 left the line out; 60 with 350 points puts text 19102 between the first
    // line and the closing one. The VIP line then joins after it by the same rule.
    s.nextLv = 60;
    s.lvScore = 350;
    scores(s);
    EXPECT_EQ(ActivityViewUtil::dailyTipsText(daily()),
              LanguageUtil::getLanguage(19101, 120, 300, 30) + LanguageUtil::getLanguage(19102, 60, 350) + dailyHubViewTestLang(19104));
    s.nextVip = 4;
    s.vipScore = 380;
    scores(s);
    EXPECT_EQ(ActivityViewUtil::dailyTipsText(daily()),
              LanguageUtil::getLanguage(19101, 120, 300, 30) + LanguageUtil::getLanguage(19102, 60, 350) +
                  LanguageUtil::getLanguage(19103, 4, 380) + dailyHubViewTestLang(19104));
    // The box grows with its text and shows over a mask the touch goes through.
    openHub();
    auto* view = hub();
    auto& labTips = *view->getWidget<engine::RichLabel>("labTips");
    const auto box = view->getWidget("conTips");
    EXPECT_FALSE(box->isVisible());
    t.tap(*view->getWidget("scoreIcon"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(labTips.getText(), ActivityViewUtil::dailyTipsText(daily()));
    // The expected height is the label's top plus the height of its laid-out text plus the pad. A
    // fixed height would not hold for texts of two, three and four parts.
    EXPECT_DOUBLE_EQ(box->getSize().height,
                     labTips.getPositionY() + labTips.getContentSize().height + DailyMainView::kTipsPad);
    ASSERT_NE(view->getMaskViewUI(), nullptr);
    EXPECT_FALSE(view->getMaskViewUI()->isSwallowTouches());
    t.ui().close("DailyMainView");
    EXPECT_FALSE(box->isVisible()) << "closing hides the box";
}

// The flag looks at the lowest tier not yet claimed and compares the score with it. With tiers 1
// and 2 claimed, 200 points are short of the 240 for tier 3, while 250 reach it. The limit score
// stays 0 here, so the daily score is the whole sum.
TEST_F(Hub, TheAwardButtonIsFlaggedOnlyWhenTheFirstUnclaimedTierIsReached) {
    openHub();
    const auto award = hub()->getWidget("btnAward");
    struct Case {
        int32_t daily;
        std::vector<int32_t> claimed;
        bool flagged;
    };
    const Case cases[] = {
        {79, {}, false},                  // below the first tier
        {80, {}, true},                   // exactly the first
        {200, {1, 2}, false},             // the third needs 240
        {400, {1, 2, 3, 4, 5}, false},    // all claimed
        {250, {1, 2}, true},
    };
    // All cases run against one open window, so a badge has to be taken off again as well as put
    // on: 80 points flag the button and the following 200 with two claims must clear it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daily);
        Scores s;
        s.daily = c.daily;
        s.claimed = c.claimed;
        scores(s);
        EXPECT_EQ(badged(*award), c.flagged);
        // This label shows the points left and not those earned: even with 400 daily points it
        // reads 0 until left is set.
        EXPECT_EQ(hub()->getWidget<engine::Label>("labScore")->getText(), "0");
    }
    Scores s;
    s.left = 57;
    scores(s);
    EXPECT_EQ(hub()->getWidget<engine::Label>("labScore")->getText(), "57");
    t.tap(*award);
    EXPECT_NE(t.ui().getOpenedUI("ActivityAwardView"), nullptr);
}

TEST_F(Hub, TheCloseButtonLeavesTheNextOpeningOnTheMustDoTabWithThePointsShown) {
    gCleared = 0;
    // The calendar's own row takes a page that counts the selections cleared.
    UIRow* calendar = t.uiList().find("CalendarTab");
    ASSERT_NE(calendar, nullptr);
    calendar->create = [](const ViewInit& init) -> std::unique_ptr<View> { return std::make_unique<CountingPage>(init); };
    // Set together with the create function, so the type recorded in the row agrees with the page
    // it builds.
    calendar->type = &typeid(CountingPage);
    openHub(Tab::CalendarTab.type);
    ASSERT_NE(page<CountingPage>(), nullptr);
    // Hides the points on purpose, so that finding them visible after the reopening proves the
    // close button's path restores them.
    hub()->setScoreConVisible(false);
    openHub(Tab::CalendarTab.type);
    EXPECT_EQ(gCleared, 1) << "a switch to the current tab also clears its selection";
    t.tap(*hub()->getWidget("btnClose"));
    EXPECT_EQ(t.ui().getOpenedUI("DailyMainView"), nullptr);
    // At least one more clearing is demanded, not an exact count, so closing may clear the
    // selection more than once.
    EXPECT_GE(gCleared, 2);
    openHub();
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->getNowTabType(), Tab::DailyDo.type);
    EXPECT_TRUE(hub()->isScoreConVisible());
    // Closed by other means, the next opening keeps the tab.
    openHub(Tab::LimitActivityTab.type);
    t.ui().close("DailyMainView");
    openHub();
    EXPECT_EQ(hub()->getNowTabType(), Tab::LimitActivityTab.type);
}

// Every page stands beside the tab column: over each page the shown tab buttons switch the page,
// and the award and close buttons stay pressable; the page's own cells work.
TEST_F(Hub, TheWindowsButtonsStayPressableOverEachPage) {
    // An open level of 99 is beyond the role of the test, which keeps this cell locked. Its tap
    // then answers with a toast, a visible sign that the touch reached the page.
    ModuleOpenVo::Fields prisonOpens;
    prisonOpens.tid = Id::SingleBoss;
    prisonOpens.openLevel = 99;
    t.module<ModuleOpenManager>().setModuleOpenCfg(ModuleOpenVo{prisonOpens});
    openHub();
    ASSERT_NE(hub(), nullptr);
    ASSERT_EQ(hub()->getStyle(), UIDefine::MODAL) << "nothing but its close button closes it";
    auto* must = page<DailyDoView>();
    ASSERT_NE(must, nullptr);
    const std::vector<int64_t> tabs = shownTabs();
    ASSERT_EQ(tabs, (std::vector<int64_t>{Tab::DailyDo.type, Tab::LimitActivityTab.type, Tab::CalendarTab.type,
                                          Tab::FindResourcesTab.type}));
    // The expected page names come from the hub's own tab entries, so each tap is checked against
    // the entry its button belongs to. Every entry must have a view name, as it is dereferenced
    // here.
    std::map<int64_t, std::string> pageOf;
    for (const TabEntry& e : hub()->getTabBtnList()) {
        pageOf[e.type] = *e.viewName;
    }
    // Finds a button by tab type and gives an empty pointer when there is none. The loops below
    // dereference the result unchecked, which holds because their types come from the buttons just
    // seen visible.
    auto button = [&](int64_t type) {
        for (const auto& b : hub()->getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b;
            }
        }
        return std::shared_ptr<engine::Button>();
    };

    const DailyDoView::Cell* prison = must->findCell(Id::SingleBoss);
    ASSERT_NE(prison, nullptr);
    // Drains the toasts gathered so far, so that the check after the tap sees only what the tap
    // caused.
    t.toasts();
    t.tap(*prison->ui);
    EXPECT_FALSE(t.toasts().empty()) << "the page's locked cell says why";
    t.tap(*hub()->getWidget("btnAward"));
    EXPECT_NE(t.ui().getOpenedUI("ActivityAwardView"), nullptr);
    t.ui().close("ActivityAwardView");

    // From every page to every other, the last back to the first.
    for (int64_t from : tabs) {
        for (int64_t to : tabs) {
            if (to == from) {
                continue;
            }
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            // Brings the hub to the starting page, since the previous round ended on another one.
            // With four tabs this makes twelve ordered pairs. In the very first round the tab is
            // already current, and the tap must leave it so.
            t.tap(*button(from));
            ASSERT_EQ(hub()->getNowTabType(), from);
            t.tap(*button(to));
            EXPECT_EQ(hub()->getNowTabType(), to);
            ASSERT_NE(hub()->getNowTabShowView(), nullptr);
            EXPECT_EQ(hub()->getNowTabShowView()->getName(), pageOf.at(to));
        }
    }
    t.tap(*hub()->getWidget("btnClose"));
    EXPECT_EQ(hub(), nullptr);
}

// --- the activity-point tab ---

struct LabelCase {
    int64_t functionId;
    // The number of runs that count: 999 stands for no limit and gets its own wording, and 0 gives
    // no count text.
    int64_t allCount;
    int64_t addScore;
    int64_t done;
    // Set only for the time dungeon, where 100 left reads as 5 minutes and 0 switches to a text of
    // its own.
    int64_t left;
    std::string points;
    // Empty means there is no count at all, which the comparison keeps apart from an empty string.
    std::optional<std::string> count;
};

struct DailyDoTab : Hub {
    using Hub::Hub;
    // Asks for the must-do tab by type, because a hub that was closed without its button would
    // otherwise come back on its last tab. It can be called again after closing to get the tab
    // afresh.
    DailyDoView* tab() {
        openHub(Tab::DailyDo.type);
        return page<DailyDoView>();
    }
    std::vector<int64_t> activityIds(DailyDoView& v) {
        std::vector<int64_t> out;
        for (const auto& c : v.getActivityCells()) {
            out.push_back(c->functionId);
        }
        return out;
    }
};

TEST_F(DailyDoTab, CellLabels) {
    // Only progress short of the maximum is coloured. For 3 of 16 runs at 5 points each, both the
    // 3 and the 15 of 80 points are wrapped; for 5 of 5 the label is a plain 50 of 50.
    auto green = [](int64_t n) { return Color::getColorHtml(kShortColour, std::to_string(n)); };
    const LabelCase cases[] = {
        {Id::GrowDup, 999, 15, 3, 0, LanguageUtil::getLanguage(19116, 15), dailyHubViewTestLang(19115)},
        {Id::TimeDreamlandDup, 0, 0, 0, 100, LanguageUtil::getLanguage(19107, "5分"), std::nullopt},
        {Id::TimeDreamlandDup, 0, 0, 0, 0, dailyHubViewTestLang(19108), std::nullopt},
        {Id::SingleBoss, 16, 5, 3, 0, LanguageUtil::getLanguage(19114, green(15), 80),
         LanguageUtil::getLanguage(19113, green(3), 16)},
        {Id::HeartBoss, 5, 10, 5, 0, LanguageUtil::getLanguage(19114, 50, 50), LanguageUtil::getLanguage(19113, 5, 5)},
        {Id::Treasure, 0, 10, 0, 0, LanguageUtil::getLanguage(19114, 0, 0), std::nullopt},
    };
    // Pins the time wording on its own, so a change in the formatter shows up here and not just as
    // a wrong cell label.
    EXPECT_EQ(TimeUtil::secondChineseTime2(300), "5分") << "no second unit";
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.functionId);
        const auto texts = ActivityViewUtil::dailyCellTexts(c.functionId, c.allCount, c.addScore, c.done, c.left);
        EXPECT_EQ(texts.points, c.points);
        EXPECT_EQ(texts.count, c.count);
    }
}

TEST_F(DailyDoTab, SevenFixedCellsAndTheUnlockedActivitiesInOrder) {
    auto* v = tab();
    ASSERT_NE(v, nullptr);
    std::vector<int64_t> mustDo;
    for (const auto& c : v->getDailyCells()) {
        mustDo.push_back(c->functionId);
        EXPECT_TRUE(c->ui->isVisible());
    }
    EXPECT_EQ(mustDo, (std::vector<int64_t>{1052, 1021, 2132, 1022, 2131, 1023, 1100}));
    EXPECT_TRUE(v->getActivityCells().empty()) << "no activity function is open";
    // A function unlocking while the tab shows is listed at once.
    unlock(Id::Treasure);
    EXPECT_EQ(activityIds(*v), std::vector<int64_t>{Id::Treasure});
    // Done to the full: an unlimited target stays with the others, a limited one goes last.
    for (const DailyDoBaseVo* vo : daily().getBaseVoList()) {
        if (vo->getType() == int64_t(ActivityConst::DailyDoType::Activity)) {
            unlock(vo->getFunctionId());
        }
    }
    Scores s;
    // 999 runs count as full for ForcesMine, which drops to the end of the list, while
    // AsynOneVsOne keeps its place at the head with 5.
    s.targets = {{int32_t(Id::AsynOneVsOne), 5, std::nullopt}, {int32_t(Id::ForcesMine), 999, std::nullopt}};
    scores(s);
    EXPECT_EQ(activityIds(*v), (std::vector<int64_t>{Id::AsynOneVsOne, Id::Treasure, Id::ForcesMineLoot,
                                                     Id::ForcesTask, 7100, Id::TreasureBoss, Id::BlessingTab,
                                                     Id::ForcesMine}));
    // The cells come back from the pool: eight in use, none made beyond them.
    EXPECT_EQ(v->getActivityCells().size(), 8u);
}

TEST_F(DailyDoTab, ALockedDailyTargetIsGreyedAndItsClickSaysWhy) {
    ModuleOpenVo::Fields prisonOpens;
    prisonOpens.tid = Id::SingleBoss;
    prisonOpens.openLevel = 99;
    t.module<ModuleOpenManager>().setModuleOpenCfg(ModuleOpenVo{prisonOpens});
    auto* v = tab();
    ASSERT_NE(v, nullptr);
    const DailyDoView::Cell* prison = v->findCell(Id::SingleBoss);
    ASSERT_NE(prison, nullptr);
    EXPECT_TRUE(prison->ui->isGrey());
    EXPECT_TRUE(prison->imgLock->isVisible());
    t.toasts();
    t.tap(*prison->ui);
    EXPECT_FALSE(t.toasts().empty()) << "the link tells why the function does not open";
    // The cell found before the unlock is read again afterwards, so the fixed cell has to be
    // updated in place and not replaced by a new one.
    unlock(Id::SingleBoss);
    EXPECT_FALSE(prison->ui->isGrey());
    EXPECT_FALSE(prison->imgLock->isVisible());
}

TEST_F(DailyDoTab, TheExperienceShowTypePlaysOnTheExperienceBadgesOnly) {
    auto* v = tab();
    ASSERT_NE(v, nullptr);
    // A drop type other than experience must leave the count of experience effects at 0.
    v->showEffectType(2);
    EXPECT_EQ(v->getExpEffectCount(), 0u);
    size_t expBadges = 0;
    std::vector<int64_t> withExp;
    for (const auto& c : v->getDailyCells()) {
        for (const auto& b : c->drops.badges()) {
            // Counts badges, not cells: a cell with two of them would appear twice in the list.
            // The expected list names 1052 and 1100 once each, so the number of effects to come is
            // 2.
            if (b.dropType == 4) {
                ++expBadges;
                withExp.push_back(c->functionId);
            }
        }
    }
    EXPECT_EQ(withExp, (std::vector<int64_t>{1052, 1100}));
    v->showEffectType(int64_t(ActivityConst::DailyDoDropType::Exp));
    EXPECT_EQ(v->getExpEffectCount(), expBadges);
    // Playing the same type again must replace the running effects; stacked ones would double the
    // count.
    v->showEffectType(int64_t(ActivityConst::DailyDoDropType::Exp));
    EXPECT_EQ(v->getExpEffectCount(), expBadges) << "the earlier ones go first";
    t.ui().close("DailyMainView");
    EXPECT_EQ(v->getExpEffectCount(), 0u) << "hiding disposes them";
}

TEST_F(DailyDoTab, TheLevelPointerFollowsTheQuickRaidFlagAndItsBackground) {
    auto& boss = t.module<PlaceBossManager>();
    t.module<TaskManager>().setMainTaskLimitGuide(GuideConst::GuideType::levelUpgrede1);
    auto* v = tab();
    ASSERT_NE(v, nullptr);
    const DailyDoView::Cell* raid = v->findCell(Id::PlaceBossQuick);
    ASSERT_NE(raid, nullptr);
    // Without the quick-raid flag the cell wears the variant ending in _2, and setting the flag
    // swaps the picture on the open tab.
    EXPECT_EQ(raid->imgBg->getTexture(), URLManager::getDailyDoItemBg("1052_2"));
    EXPECT_EQ(v->getPointerEffectCount(), 0u) << "no flag, no menu or dungeon red point: no pointer";
    boss.setFlagValue(PlaceBossConst::RedPointKey::Quick, true);
    EXPECT_EQ(raid->imgBg->getTexture(), URLManager::getDailyDoItemBg("1052"));
    // The background follows the flag directly, whereas the pointer is checked only after this
    // event asks for the guide to be worked out again.
    t.bus().dispatchEvent(Event::UPDATE_MAIN_TASK_GUIDE_TYPE);
    // One pointer consists of two effects, so 2 means a single pointer and 4 would mean a leftover
    // from the previous event.
    EXPECT_EQ(v->getPointerEffectCount(), 2u);
    EXPECT_EQ(t.module<GuideManager>().getMainTaskHaveGuideType(), GuideConst::MainTaskHaveGuideType::PlaceBoss_Quick);
    t.bus().dispatchEvent(Event::UPDATE_MAIN_TASK_GUIDE_TYPE);
    EXPECT_EQ(v->getPointerEffectCount(), 2u) << "the earlier pointer goes first";
    t.ui().close("DailyMainView");
    EXPECT_EQ(v->getPointerEffectCount(), 0u);
}

TEST_F(DailyDoTab, TheTimeDreamlandPointerStoresItsKeyOnceClicked) {
    unlock(Id::TimeDreamlandDup);
    Scores s;
    // Unlocking and points both come before the tab opens, because the pointer is expected right
    // at the first showing.
    s.left = 100;
    scores(s);
    t.module<TaskManager>().setMainTaskLimitGuide(GuideConst::GuideType::levelUpgrede2);
    auto* v = tab();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isTimeGuideShown());
    EXPECT_EQ(v->getPointerEffectCount(), 2u);
    t.bus().dispatchEvent(Event::UPDATE_MAIN_TASK_GUIDE_TYPE);
    EXPECT_EQ(v->getPointerEffectCount(), 2u) << "shown once";
    const int64_t role = t.module<RoleManager>().getRoleBaseVo().getID();
    // The role id is part of the key, so a click by one role does not silence the pointer for
    // another.
    const std::string key = DailyDoView::timeGuideKey(role);
    EXPECT_EQ(key, "TimeDreamlandDupGuide" + std::to_string(role));
    // Showing the pointer stores nothing; only the tap further down does. A missing key and a
    // stored false read the same here.
    EXPECT_FALSE(t.game().userStorage().getValueBool(key).value_or(false));
    const DailyDoView::Cell* cell = v->findCell(Id::TimeDreamlandDup);
    ASSERT_NE(cell, nullptr);
    t.tap(*cell->ui);
    EXPECT_TRUE(t.game().userStorage().getValueBool(key).value_or(false));
    EXPECT_EQ(v->getPointerEffectCount(), 0u);
    // Stored: the next showing points no more.
    t.ui().close("DailyMainView");
    // The tab is fetched anew, and with the same role the stored key alone has to keep the pointer
    // away.
    v = tab();
    EXPECT_EQ(v->getPointerEffectCount(), 0u);
}

// The faction-task tutorial with three steps.
struct CampTaskPointer : DailyDoTab {
    // The guide table is handed over at construction because SetUp already works with the client.
    CampTaskPointer() : DailyDoTab(oneGuideTable(GuideConst::GuideType::CampTask, 3)) {}
    void SetUp() override {
        DailyDoTab::SetUp();
        // Every activity open, so that the faction task lies below the first screen of the list.
        for (const DailyDoBaseVo* vo : daily().getBaseVoList()) {
            if (vo->getType() == int64_t(ActivityConst::DailyDoType::Activity)) {
                unlock(vo->getFunctionId());
            }
        }
    }
    // Puts the tutorial at the given step. The guide is chosen first, as the step belongs to it.
    // Tests call this before opening the tab, so the showing itself finds the step.
    void at(int64_t step) {
        auto& guide = t.module<GuideManager>();
        guide.setCurrentGuideTid(GuideConst::GuideType::CampTask);
        guide.setCurrentGuideStepId(step, true);
    }
    static std::shared_ptr<engine::ScrollView> scroll(const DailyDoView& v) {
        return v.getWidget<engine::ScrollView>("svContent");
    }
    // The widget's place in the scrolled content.
    static double contentY(const engine::Widget& w, const engine::Widget& content) {
        // Adds up the local positions from the widget through its parents and stops before the
        // content, whose own position is left out. A cell at 40 inside a box at 600 gives 640. If
        // the content is not among the parents, the walk runs to the root and the sum is no longer
        // relative to it.
        double y = 0;
        for (const engine::Widget* at = &w; at && at != &content; at = at->getParent()) {
            y += at->getPositionY();
        }
        return y;
    }
};

TEST_F(CampTaskPointer, StepTwoJumpsToTheFactionTaskAndPointsAtItsButtonWhoseTapMovesTheGuideOn) {
    at(GuideConst::GuideStep::Two);
    DailyDoView* v = tab();
    ASSERT_NE(v, nullptr);
    const DailyDoView::Cell* cell = v->findCell(Id::ForcesTask);
    ASSERT_TRUE(cell && cell->btnState);
    auto sv = scroll(*v);
    EXPECT_TRUE(v->isCampGuideShown());
    EXPECT_EQ(sv->getDirection(), engine::ScrollView::Direction::None) << "scrolling is off";

    // The arrow stands left of the cell's go button.
    GuideView* arrow = t.module<Guide>().getGuideView();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(t.ui().isOpened("GuideLeftView"));
    // The arrow hangs under the button itself, so it moves along when the list jumps.
    EXPECT_EQ(arrow->getArrowBox()->getParent(), cell->btnState.get());

    // The jump waits for the frame's layout, then puts the cell at the top without a glide.
    const double y = contentY(*cell->ui, *sv->getInnerContainer());
    // Both checks guard the test's own premise: a cell already at the top, or a list that fits the
    // view, would make the jump impossible to observe.
    ASSERT_GT(y, 0);
    ASSERT_GT(sv->getMaxScrollOffset().y, 0) << "the list is longer than the view";
    EXPECT_DOUBLE_EQ(sv->getScrollOffset().y, 0) << "not before the next frame";
    t.frames(2); // the timer's next frame is the second update from now
    // The cell reaches the top only if enough content follows it. With a cell at 900 and a largest
    // offset of 700 the list stops at 700.
    EXPECT_DOUBLE_EQ(sv->getScrollOffset().y, std::min(y, sv->getMaxScrollOffset().y));

    t.tap(*cell->btnState);
    EXPECT_EQ(t.module<GuideManager>().getCurrentGuideStepId(), GuideConst::GuideStep::Three);
    EXPECT_FALSE(v->isCampGuideShown());
}

TEST_F(CampTaskPointer, AwayFromStepTwoNothingPointsAndHidingTakesTheArrowAway) {
    for (int64_t step : {GuideConst::GuideStep::One, GuideConst::GuideStep::Three}) {
        SCOPED_TRACE(step);
        // The step is set while the hub is closed, so each round tests what a fresh showing
        // decides.
        at(step);
        DailyDoView* v = tab();
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->isCampGuideShown());
        EXPECT_EQ(t.module<Guide>().getGuideView(), nullptr);
        EXPECT_EQ(scroll(*v)->getDirection(), engine::ScrollView::Direction::Vertical);
        t.frames(1);
        EXPECT_DOUBLE_EQ(scroll(*v)->getScrollOffset().y, 0);
        t.ui().close("DailyMainView");
        t.advance(0.5);
    }
    at(GuideConst::GuideStep::Two);
    DailyDoView* v = tab();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(t.module<Guide>().getGuideView(), nullptr);
    t.ui().close("DailyMainView");
    EXPECT_EQ(t.module<Guide>().getGuideView(), nullptr) << "hiding the tab closes the arrow";
    EXPECT_FALSE(v->isCampGuideShown());
    // The next showing away from the step scrolls again.
    t.advance(0.5);
    at(GuideConst::GuideStep::Three);
    v = tab();
    ASSERT_NE(v, nullptr);
    // Step two had switched scrolling off; showing the tab at another step must bring the vertical
    // direction back instead of keeping the old setting.
    EXPECT_EQ(scroll(*v)->getDirection(), engine::ScrollView::Direction::Vertical);
}

// --- the award window ---

struct ActivityAward : Hub {
    // Opens the window directly, without the hub and its button. Scores sent beforehand are what
    // the first layout shows.
    ActivityAwardView* view() { return t.ui().open<ActivityAwardView>(); }
};

TEST_F(ActivityAward, ReachedTiersAreGreenAndClaimWithTheirIndex) {
    Scores s;
    s.daily = 150;
    s.limit = 10; // 160: exactly the second tier
    scores(s);
    auto* v = view();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getRows().size(), 5u);
    // Rows are reached by position from 0 while the tier index counts from 1, so position 1 holds
    // tier 2 as long as nothing is claimed.
    const auto& second = *v->getRows()[1];
    EXPECT_EQ(second.index, 2);
    // The required points are green once the sum of daily and limit score reaches them, here 150 +
    // 10 = 160, and red for the 240 of the next tier.
    EXPECT_EQ(second.labDesc->getText(), dailyHubViewTestLang(202003) + Color::getColorHtml("#74fd54", "160"));
    EXPECT_FALSE(second.btnGet->isGrey());
    EXPECT_EQ(v->getRows()[2]->labDesc->getText(), dailyHubViewTestLang(202003) + Color::getColorHtml("#ff3333", "240"));
    EXPECT_TRUE(v->getRows()[2]->btnGet->isGrey());
    EXPECT_DOUBLE_EQ(v->getRows()[1]->ui->getPositionY() - v->getRows()[0]->ui->getPositionY(),
                     v->getRows()[0]->ui->getSize().height + ActivityAwardView::kRowGap);
    t.tap(*second.btnGet);
    // Lets the request get through to the server before it is counted.
    settle();
    ASSERT_EQ(t.server().countOf<P::CS_DAILY_TARGET_AWARD>(), 1u);
    // A grey button still answers, with the toast.
    t.toasts();
    t.tap(*v->getRows()[2]->btnGet);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{dailyHubViewTestLang(8027)});
    // Still 1 after two taps: the grey button's tap produced the toast and sent nothing.
    EXPECT_EQ(sent<P::CS_DAILY_TARGET_AWARD>(), 1u);
}

TEST_F(ActivityAward, TheBarStopsAtTheCapAndClaimedTiersGoLast) {
    Scores s;
    // Above the cap on purpose: the label and the bar must be held at 400 of 400, where the raw
    // ratio would be 112.5 percent.
    s.daily = 450;
    s.max = 400;
    // Claims a tier from the middle, so the order shows that it moves behind the rest while the
    // others keep their sequence.
    s.claimed = {2};
    scores(s);
    auto* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::Label>("labProgress")->getText(), "400/400");
    EXPECT_DOUBLE_EQ(v->getWidget<engine::ProgressBar>("pbScore")->getPercent(), 100);
    std::vector<int64_t> order;
    for (const auto& r : v->getRows()) {
        order.push_back(r->index);
    }
    EXPECT_EQ(order, (std::vector<int64_t>{1, 3, 4, 5, 2}));
    EXPECT_TRUE(v->getRows().back()->imgGot->isVisible());
    EXPECT_FALSE(v->getRows().back()->btnGet->isVisible());
    // A count of 1 shows no count; 2 does.
    auto* one = PropsGrid::findItem(*v->getRows()[0]->itemArea);
    auto* many = PropsGrid::findItem(*v->getRows()[1]->itemArea); // tier 3: 200
    ASSERT_NE(one, nullptr);
    ASSERT_NE(many, nullptr);
    EXPECT_DOUBLE_EQ(one->getUI()->getScale().x, ActivityAwardView::kGridScale);
    // Either an empty text or a hidden label will do, as both leave the player without a number.
    EXPECT_TRUE(one->getLblNum()->getText().empty() || !one->getLblNum()->isVisible());
    EXPECT_TRUE(many->getLblNum()->isVisible());
    EXPECT_EQ(many->getLblNum()->getText(), "200");
    // Everything claimed: five taken marks, no button; the rows are reused.
    s.claimed = {1, 2, 3, 4, 5};
    scores(s);
    ASSERT_EQ(v->getRows().size(), 5u);
    for (const auto& r : v->getRows()) {
        EXPECT_TRUE(r->imgGot->isVisible());
        EXPECT_TRUE(r->conGot->isVisible());
        EXPECT_FALSE(r->btnGet->isVisible());
    }
    // All five rows are in use and none lies spare. Had the second message built new rows, the
    // earlier ones would be left over in the pool.
    EXPECT_EQ(v->getPoolSize(), 0u);
}

// --- the limited-time tab ---

struct LimitTab : Limits {
    LimitActivityTab* tab() {
        TabRequest r;
        r.tabType = Tab::LimitActivityTab.type;
        t.bus().dispatchEvent(Event::OPEN_DAILY_DO_VIEW, std::optional<TabRequest>(r));
        // The base class is enough here, since only the shown page is asked for. A closed hub or
        // another page gives null.
        auto* hub = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("DailyMainView"));
        return hub ? dynamic_cast<LimitActivityTab*>(hub->getNowTabShowView()) : nullptr;
    }
    std::vector<int64_t> ids(LimitActivityTab& v) {
        std::vector<int64_t> out;
        for (const auto& c : v.getCards()) {
            out.push_back(c->id);
        }
        return out;
    }
};

TEST_F(LimitTab, NoActivitiesNoCards) {
    auto* v = tab();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getCards().empty());
    EXPECT_DOUBLE_EQ(v->getContentHeight(), 0);
}

TEST_F(LimitTab, RunningThenLockedThenOverInTwoColumns) {
    today({1001, 1002, 1004, 1005, 1006});
    // Only these two activities get a state. The order of the first three cards is left open; just
    // the places of the locked 1002 and the finished 1001 are fixed.
    states({{1001, AC::LimitActivityState::Over}, {1004, AC::LimitActivityState::Star}});
    auto* v = tab();
    ASSERT_NE(v, nullptr);
    const std::vector<int64_t> shown = ids(*v);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[3], 1002) << "locked before over";
    EXPECT_EQ(shown[4], 1001);
    // Five cards in two columns fill two rows and start a third. Position 1 therefore stands in
    // the right column and position 4 at the left edge again.
    EXPECT_DOUBLE_EQ(v->getContentHeight(), 3 * LimitActivityTab::kCardHeight) << "the odd card's row counts";
    EXPECT_DOUBLE_EQ(v->getCards()[1]->ui->getPositionX(), LimitActivityTab::kCardWidth);
    EXPECT_DOUBLE_EQ(v->getCards()[4]->ui->getPositionX(), 0);
    EXPECT_TRUE(v->getCards()[4]->imgMask->isVisible());
    EXPECT_TRUE(v->getCards()[4]->state2->isVisible());
    EXPECT_TRUE(v->getCards()[3]->conContent->isGrey());
    // A rebuild reuses the cards.
    states({{1001, AC::LimitActivityState::Over}, {1004, AC::LimitActivityState::Over}});
    // Shown and spare cards together must still number five; a card made during the rebuild would
    // raise the sum.
    EXPECT_EQ(v->getCards().size() + v->getPoolSize(), 5u);
}

TEST_F(LimitTab, RunningContestsTheirButtonOrTheSignedUpMark) {
    today({1004, 1005, 1001});
    // Both contests are in sign-up and differ in the last value of 1005, which makes it count as
    // signed up. That hides its go button and shows the mark instead.
    states({{1004, AC::LimitActivityState::Star, AC::LimitSubState::SignUp},
            {1005, AC::LimitActivityState::Star, AC::LimitSubState::SignUp, 1},
            {1001, AC::LimitActivityState::Star}});
    auto* v = tab();
    ASSERT_NE(v, nullptr);
    for (const auto& c : v->getCards()) {
        SCOPED_TRACE(c->id);
        if (c->id == 1004) {
            EXPECT_TRUE(c->state1->isVisible());
            EXPECT_EQ(c->labGo->getText(), dailyHubViewTestLang(202014)) << "3v3 in sign-up still reads go";
        } else if (c->id == 1005) {
            ASSERT_TRUE(m().getIsSignUpedState(1005));
            EXPECT_FALSE(c->state1->isVisible());
            EXPECT_EQ(c->state3->getText(), dailyHubViewTestLang(10716));
        }
        EXPECT_FALSE(c->labSignUp->isVisible());
    }
    // The go press hands the activity to the controller as from an entry point.
    for (const auto& c : v->getCards()) {
        if (c->id == 1001) {
            // Cleared so that the message found below can only stem from this press. It shows that
            // the press got as far as trying to enter a faction scene.
            t.log().clear();
            t.tap(*c->state1);
            EXPECT_TRUE(t.log().contains("no faction scene"));
        }
    }
}

TEST(LimitTabTexts, ShowTimesAndUnlockConditions) {
    // These are pure text functions, so the client starts without its windows and lives only in
    // this test.
    ClientFixture t{Start::NoWindows};
    using ModuleOpenConst::OpenType;
    // Exactly two ranges parted by a comma are split: the first becomes the sign-up time and the
    // second the activity time.
    const auto two = ActivityViewUtil::limitShowTimes("12:00-12:10,12:10-12:30");
    EXPECT_EQ(two.signUp, dailyHubViewTestLang(202009) + "12:00-12:10");
    EXPECT_EQ(two.activity, dailyHubViewTestLang(202010) + "12:10-12:30");
    // One part or three parts are not split: the whole string becomes the activity time and there
    // is no sign-up time.
    for (const char* whole : {"20:00-20:30", "a,b,c"}) {
        const auto one = ActivityViewUtil::limitShowTimes(whole);
        EXPECT_FALSE(one.signUp.has_value()) << whole;
        EXPECT_EQ(one.activity, dailyHubViewTestLang(202010) + whole);
    }
    struct Case {
        OpenType type;
        int64_t level;
        int64_t rebirth;
        int64_t openDay;
        std::string text;
    };
    // The current day passed in is 3. A level condition with open day 7 shows the 4 days still to
    // wait, ahead of level and rebirth; with open day 3 nothing is left to wait and the level
    // shows. A task condition ignores the day, even 9. A rebirth above 0 is put in front of the
    // task and ZhuanShengOpen texts.
    const Case cases[] = {
        {OpenType::TaskOpen, 30, 0, 9, LanguageUtil::getLanguage(1046, 30)},
        {OpenType::TaskOpen, 30, 2, 0, "2" + dailyHubViewTestLang(60010) + LanguageUtil::getLanguage(1046, 30)},
        {OpenType::LevelOpen, 40, 2, 7, LanguageUtil::getLanguage(21004, 4)},
        {OpenType::LevelOpen, 40, 0, 3, LanguageUtil::getLanguage(1048, 40)},
        {OpenType::ZhuanShengOpen, 3, 1, 0, "1" + dailyHubViewTestLang(60010) + LanguageUtil::getLanguage(1047, 3)},
    };
    for (const Case& c : cases) {
        ModuleOpenVo::Fields f;
        f.openType = c.type;
        f.openLevel = c.level;
        f.openZhuanShengLevel = c.rebirth;
        f.openDay = c.openDay;
        const ModuleOpenVo record{f};
        EXPECT_EQ(ActivityViewUtil::limitUnlockText(&record, 3), c.text) << c.level << " " << c.openDay;
    }
    // A null record is allowed and gives an empty text.
    EXPECT_EQ(ActivityViewUtil::limitUnlockText(nullptr, 3), "");
}

} // namespace
