/*
 * Tests the hub window that holds the tower, growth and colosseum tabs: which tab opens, what
 * arguments reach its page, when the tab badges redraw and how a running guide is affected. The
 * tests unlock functions, open the hub through an event or a function link and read the resulting
 * view. The growth tab is played by HubPage, which writes what it is given into one static record
 * that SetUp clears before each test. After an opening, a closing or a tap on help, a frame is run
 * before the result is read; open() does this itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "game/dup/DupEvents.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/model/TowerMainManager.h"
#include "core/framework/View.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/base/view/ITabPage.h"
#include "game/dup/view/IHubPage.h"
#include "game/dup/view/TowerMainView.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

namespace Fn = ModuleOpenConst::FunctionId;

// A stand-in for the hub's growth and colosseum pages: records the arguments it is handed and its help requests.
struct PageRecord {
    std::vector<TowerMainView::Args> params;
    int helps = 0;
};
// Kept outside the page because the hub creates the page itself; being static, the record outlives
// a test and would carry over without the reset in SetUp.
PageRecord& pageRecord() {
    static PageRecord record;
    return record;
}

class HubPage : public View, public ITabPage, public IHubPage {
public:
    GAME_VIEW(HubPage, View);
    // Has to be the same path that withPage() adds to the client's files, or the page finds no
    // layout.
    static constexpr const char* UI_FILENAME = "ui/test/hubPage.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void setParam(const ViewArgs& args) override { pageRecord().params.push_back(args.as<TowerMainView::Args>()); }
    void showQs(engine::Widget&) override { ++pageRecord().helps; }
};

constexpr const char* kPageLayout =
    R"({"name": "hubPage", "size": [600, 500], "children": [{"name": "conContent", "size": [600, 500]}]})";

struct TowerHub : ::testing::Test {
    TowerHub() : TowerHub(FixtureOptions{}) {}
    explicit TowerHub(FixtureOptions options) : t(withPage(std::move(options)), Start::NoWindows) {}
    // Static, since it runs while t is still being built. It appends the layout, so files already
    // in the options, such as a guide table, are kept.
    static FixtureOptions withPage(FixtureOptions options) {
        options.files.emplace_back("ui/test/hubPage.ui", kPageLayout);
        return options;
    }
    ClientFixture t;
    void SetUp() override {
        pageRecord() = {};
        // Stand-ins for the pages that are not there yet.
        for (const char* page : {"TowersView", "GrowDupTab", "ColosseumView"}) {
            // The growth tab is always the stand-in; the others are the real pages once they exist.
            UIList standIn;
            standIn.add<HubPage>(page, UIRow::of(std::string("test/") + page, UIDefine::TAB, std::nullopt));
            if (UIRow* row = t.uiList().find(page)) {
                if (std::string_view(page) == "GrowDupTab") {
                    *row = *standIn.find(page);
                }
            } else {
                t.uiList().set(page, *standIn.find(page));
            }
        }
    }
    ModuleOpenManager& unlock() { return t.module<ModuleOpenManager>(); }
    // Without a request the hub picks the tab by itself. When the hub is open already, the event
    // switches the tab of the same view, so a pointer from an earlier call stays usable.
    TowerMainView* open(std::optional<TabRequest> request = std::nullopt) {
        t.bus().dispatchEvent(Event::OPEN_TOWER_VIEW, request);
        t.frames(1);
        return t.module<TowerMainController>().getView();
    }
    static TabRequest tab(int64_t type) {
        TabRequest r;
        r.tabType = type;
        return r;
    }
    std::vector<int64_t> shownTabs(TowerMainView& view) {
        std::vector<int64_t> out;
        for (const auto& b : view.getTabButtons()) {
            if (b->isVisible()) {
                out.push_back(b->getParamInt("type"));
            }
        }
        return out;
    }
};

TEST_F(TowerHub, OpensOnTheAskedTabAsFarAsUnlocked) {
    unlock().setModuleOpen(Fn::Tower, true);
    unlock().setModuleOpen(Fn::GrowDup, true);
    TowerMainView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getNowTabType(), 1) << "no table: the trial tower";
    EXPECT_EQ(shownTabs(*view), (std::vector<int64_t>{1, 2}));
    open(tab(2));
    EXPECT_EQ(view->getNowTabType(), 2);

    // A tab unlocking while the hub is open joins the bar at once.
    unlock().setModuleOpen(Fn::Colosseum, true);
    EXPECT_EQ(shownTabs(*view), (std::vector<int64_t>{1, 2, 3}));

    t.bus().dispatchEvent(Event::CLOSE_TOWER_VIEW);
    t.frames(1);
    EXPECT_EQ(t.module<TowerMainController>().getView(), nullptr);
}

TEST_F(TowerHub, AutoOpenReachesThePageOnlyOnItsOwnOpening) {
    unlock().setModuleOpen(Fn::GrowDup, true);
    TabRequest growth = tab(2);
    growth.subTabType = 4;
    growth.autoOpen = true;
    TowerMainView* view = open(growth);
    ASSERT_NE(view, nullptr);
    // Asks for the same tab again without extras, so a subtab or autoOpen kept from the first
    // request would show up in the last record.
    open(tab(2));
    const auto& params = pageRecord().params;
    ASSERT_GE(params.size(), 2u);
    EXPECT_EQ(params.front().subTabType, 4);
    EXPECT_EQ(params.front().autoOpen, true);
    EXPECT_EQ(params.back().subTabType, std::nullopt);
    EXPECT_EQ(params.back().autoOpen, std::nullopt);

    // The help button asks the page.
    t.tap(*view->getWidget<engine::Button>("btnQs"));
    t.frames(1);
    EXPECT_EQ(pageRecord().helps, 1);
}

TEST_F(TowerHub, TheTowerLockedOpensTheGrowthTabAndAllLockedNoPage) {
    TowerMainView* view = open();
    ASSERT_NE(view, nullptr);
    // With every function locked no tab is chosen: the type stays empty and the hub logs the
    // refusal, yet the window itself opens.
    EXPECT_EQ(view->getNowTabType(), std::nullopt);
    EXPECT_TRUE(t.log().contains("请求显示一个未开启的标签"));
    view->close();
    t.frames(1);
    unlock().setModuleOpen(Fn::GrowDup, true);
    // Tab 1 is asked for but only growth is unlocked, so the hub falls back to tab 2.
    view = open(tab(1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getNowTabType(), 2);
}

TEST_F(TowerHub, TabBadgesFollowTheHubModel) {
    unlock().setModuleOpen(Fn::Tower, true);
    TowerMainView* view = open();
    ASSERT_NE(view, nullptr);
    auto& hub = t.module<TowerMainManager>();
    hub.setThingTipState(1, true);
    // Setting the state does not redraw the bar; the hub does that when this event arrives.
    hub.dispatchEvent(TowerMainManager::LocalEvent::RED_POINT_CHANGE);
    // The badge is a child that exists only while the tab has a point, so its presence is tested
    // and not its visibility.
    const auto badge = [&] {
        for (const auto& b : view->getTabButtons()) {
            if (b->getParamInt("type") == 1) {
                return b->getChildByName("thingTipIconArea") != nullptr;
            }
        }
        return false;
    };
    EXPECT_TRUE(badge());
    hub.setThingTipState(1, false);
    hub.dispatchEvent(TowerMainManager::LocalEvent::RED_POINT_CHANGE);
    EXPECT_FALSE(badge());
}

TEST_F(TowerHub, AGrowthUpdateRefreshesTheTabBadges) {
    unlock().setModuleOpen(Fn::GrowDup, true);
    TowerMainView* view = open(tab(2));
    ASSERT_NE(view, nullptr);
    const auto badge = [&] {
        for (const auto& b : view->getTabButtons()) {
            if (b->getParamInt("type") == 2) {
                return b->getChildByName("thingTipIconArea") != nullptr;
            }
        }
        return false;
    };
    // The growth rule reports without the tower's RED_POINT_CHANGE: its server update refreshes.
    t.module<TowerMainManager>().setThingTipState(2, true);
    // The state alone has changed and nothing has told the bar yet, so the badge still has to be
    // missing.
    EXPECT_FALSE(badge());
    t.bus().dispatchEvent(Event::GROW_DUP_INFO_UPDATE, std::optional<int>());
    EXPECT_TRUE(badge());
    t.module<TowerMainManager>().setThingTipState(2, false);
    // Sent once with an empty value and once with 1: either payload has to refresh the badges.
    t.bus().dispatchEvent(Event::GROW_DUP_INFO_UPDATE, std::optional<int>(1));
    EXPECT_FALSE(badge());
}

// A guide table with the colosseum guide's three steps.
std::string towerHubTestColosseumGuideTable() {
    // The tests address the steps by number, so the three steps can be identical.
    const std::string step = "{ taskword = 8200, open_module = 0, item_id = {} }";
    return "return { [" + std::to_string(GuideConst::GuideType::Colosseum) +
           "] = { id = 0, open_mode = 2, task_state = 2, is_restart = 1, module_id = 90012, next_guide = 0, "
           "guide_step = { " +
           step + ", " + step + ", " + step + " }, view = \"\" } }";
}

struct TowerHubGuide : TowerHub {
    // Unlocks both tabs and sets the guide before opening, so that the hub finds the guide at step
    // two as it opens.
    void openAtStepTwo() {
        unlock().setModuleOpen(Fn::Tower, true);
        unlock().setModuleOpen(Fn::Colosseum, true);
        auto& guide = t.module<GuideManager>();
        guide.setCurrentGuideTid(GuideConst::GuideType::Colosseum);
        guide.setCurrentGuideStepId(GuideConst::GuideStep::Two, true);
        open();
    }
    TowerHubGuide() : TowerHub(FixtureOptions{.files = {{"config/guide.tbl", towerHubTestColosseumGuideTable()}}}) {}
};

TEST_F(TowerHubGuide, TheColosseumGuideFingerAndItsAdvance) {
    unlock().setModuleOpen(Fn::Tower, true);
    unlock().setModuleOpen(Fn::Colosseum, true);
    auto& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::Colosseum);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Two, true);
    const int64_t step = guide.getCurrentGuideStepId();
    TowerMainView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(step, GuideConst::GuideStep::Two);
    EXPECT_TRUE(view->hasGuideMark());
    // Only tab 3, the one the guide points to, may take the mark away; going there also moves the
    // guide off step two.
    open(tab(1));
    EXPECT_TRUE(view->hasGuideMark()) << "another tab leaves the mark";
    open(tab(3));
    EXPECT_FALSE(view->hasGuideMark());
    EXPECT_NE(guide.getCurrentGuideStepId(), GuideConst::GuideStep::Two);
}

TEST_F(TowerHub, FunctionLinksReachTheHub) {
    for (int64_t id : {Fn::Tower, Fn::Colosseum}) {
        unlock().setModuleOpen(id, true);
    }
    // The link opens the hub on tab 3 with an extra value; the second link then moves the same
    // open view to tab 1.
    t.module<OpenLinkUtil>().open(Fn::Colosseum, DynValue(int64_t(6013)));
    t.frames(1);
    TowerMainView* view = t.module<TowerMainController>().getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getNowTabType(), 3);
    t.module<OpenLinkUtil>().open(Fn::Tower);
    t.frames(1);
    EXPECT_EQ(view->getNowTabType(), 1);
}

TEST_F(TowerHub, RestartForgetsTheTabPoints) {
    t.module<TowerMainManager>().setThingTipState(2, true);
    // The restart has to clear the stored tab states, or the badge of one session would appear in
    // the next.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(t.module<TowerMainManager>().getThingTipStateByType(2));
}

} // namespace

namespace {

TEST_F(TowerHubGuide, ClosingTheHubDuringTheGuideClosesTheGuideView) {
    openAtStepTwo();
    TowerMainView* view = t.module<TowerMainController>().getView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->hasGuideMark());
    // Made after the hub is open, so that only a close event caused by closing the hub is counted.
    BusRecorder bus{t.bus(), Event::CLOSE_GUIDE_VIEW};
    view->close();
    t.frames(1);
    EXPECT_EQ(bus.lines.size(), 1u);
    // Closing does not count as having done the step: the guide stays at step two, unlike after a
    // visit to tab 3.
    EXPECT_EQ(t.module<GuideManager>().getCurrentGuideStepId(), GuideConst::GuideStep::Two);
}

} // namespace
