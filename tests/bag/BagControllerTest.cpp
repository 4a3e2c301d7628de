/*
 * Sends bus events into a loaded client and checks what the bag makes of them: which windows and
 * tabs open, which prompts appear and which marks are cleared. Requests pass through the bus or
 * the link helper, and results are read from the opened windows, the list of alerts and the bag's
 * manager. The prompt tests depend on order: the bag's data and the HUD's finish event both have
 * to be there, and one start allows one check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BagTestSupport.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/view/BagView.h"
#include "game/bag/view/BagWindows.h"
#include "game/bag/view/tab/BagMainTab.h"
#include "game/role/model/RoleManager.h"
#include "game/bag/view/ExchangeOptionalGiftView.h"
#include "game/event/Event.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/Alert.h"
#include "game/tip/TipsConst.h"

namespace {

using namespace bagtest;

struct BagControllerTest : ::testing::Test {
    ClientFixture app{options(), Start::Loaded};
    // The bag's function is opened before each test body, since gtest builds a new fixture per
    // test. Tests that need the figure tab open that function themselves.
    BagControllerTest() { app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Bag, true); }
    // The cast passes a null on and also gives null for another class, so callers test the pointer
    // before they use it.
    BagView* bagView() { return dynamic_cast<BagView*>(app.ui().getOpenedUI("BagView")); }
    BagMainTab* mainTab() { return dynamic_cast<BagMainTab*>(app.ui().getOpenedUI("BagMainTab")); }
    void hudBuilt() { app.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>(false), false); }
    // A bag of 97 ordinary items in 100 cells: within the prompt's margin.
    void nearlyFullBag() {
        Records records;
        // Each record has its own id and a count of 1, so they fill 97 cells although they share
        // one template. That leaves 3 of the 100 cells free.
        for (int64_t id = 1; id <= 97; ++id) {
            records.push_back(rec(id, kPotion, 1));
        }
        app.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
    }
};

struct OpenCase {
    const char* what;
    std::optional<TabRequest> request;
    int64_t tab;
    // The rebirth level the main tab shows; none for another tab.
    std::optional<int> level;
};

TEST_F(BagControllerTest, OpenBagViewSelectsTheTabAskedForElseTheMainOne) {
    app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::RoleInfoFigure, true);
    // The role's level 2 differs from the parameter 1 used in the cases, so the level shown tells
    // whether it came from the role or from the request.
    app.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(2);
    TabRequest paramOnly;
    paramOnly.tabParam = DynValue(int64_t(1));
    TabRequest both;
    both.tabType = BagConst::RightTabType::Main.type;
    both.tabParam = DynValue(int64_t(1));
    TabRequest tabOnly;
    tabOnly.tabType = BagConst::RightTabType::Figure.type;
    // A parameter counts only together with a tab: alone it is ignored and the main tab shows the
    // role's level 2, with the tab it selects level 1. The figure case expects no main tab at all,
    // hence its missing level.
    const std::vector<OpenCase> cases{
        {"no record", std::nullopt, BagConst::RightTabType::Main.type, 2},
        {"a parameter without a tab", paramOnly, BagConst::RightTabType::Main.type, 2},
        {"a tab and a parameter", both, BagConst::RightTabType::Main.type, 1},
        {"a tab alone", tabOnly, BagConst::RightTabType::Figure.type, std::nullopt},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        app.bus().dispatchEvent(Event::OPEN_BAG_VIEW, c.request);
        BagView* view = bagView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getNowTabType(), std::optional<int64_t>(c.tab));
        if (c.level) {
            ASSERT_NE(mainTab(), nullptr);
            EXPECT_EQ(mainTab()->getNowSelectZsLv(), c.level);
        } else {
            EXPECT_EQ(mainTab(), nullptr);
        }
        // Closing the window makes the next case open it anew, so no tab or level carries over
        // from the case before.
        app.ui().close("BagView");
    }
}

TEST_F(BagControllerTest, TheExchangeWindowsOpenOnTheirEvents) {
    app.bus().dispatchEvent(Event::OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
    EXPECT_TRUE(app.ui().isOpened("ExchangeTavrinCoinView"));
    auto gift = std::make_shared<PropsVo>();
    gift->setPropsBagMsgData(rec(5, kPotion, 1), PropsConst::BagType::BAG_TYPE_BAG);
    // The event carries a pointer to const while the test keeps its own pointer. Both share one
    // object, which is why the view's record can be compared with gift by address.
    app.bus().dispatchEvent(Event::OPEN_EXCHANGE_OPTIONAL_GIFT_VIEW, std::shared_ptr<const PropsVo>(gift),
                            TipsConst::PropsTipsSource::Bag);
    auto* view = dynamic_cast<ExchangeOptionalGiftView*>(app.ui().getOpenedUI("ExchangeOptionalGiftView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getRecord(), gift);
    EXPECT_EQ(view->getSource(), std::optional<int>(TipsConst::PropsTipsSource::Bag));
}

TEST_F(BagControllerTest, TheHudsFirstBuildRunsTheChecksOnceAfterEachStart) {
    nearlyFullBag();
    EXPECT_TRUE(app.alerts().empty()) << "a full load prompts nothing";
    hudBuilt();
    // The second finish event finds the check already used up, so the list below still holds a
    // single prompt.
    hudBuilt();
    EXPECT_EQ(app.alerts(), (std::vector<std::string>{"背包快满了"}));
    // A reconnect allows one more check. The bag is not loaded again in between, so the second
    // prompt comes from the data already held.
    app.bus().dispatchEvent(Event::RECONNECTED);
    hudBuilt();
    hudBuilt();
    EXPECT_EQ(app.alerts().size(), 2u) << "once more after a reconnect";
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    // Restarts do not add up: two in a row allow one check, as a flag would and a counter would
    // not.
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    hudBuilt();
    hudBuilt();
    EXPECT_EQ(app.alerts().size(), 3u) << "two restarts before the HUD: one check";
}

TEST_F(BagControllerTest, TheHudsBuildOverAnUnloadedBagPromptsNothing) {
    // No bag data was parsed in this test, so a store without a load must not be taken for a full
    // one.
    hudBuilt();
    EXPECT_TRUE(app.alerts().empty());
}

TEST_F(BagControllerTest, TheFigureLinkOpensTheBagOnItsFigureTab) {
    app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::RoleInfoFigure, true);
    // The result is compared with a present true, so an absent result fails just as false does.
    // The figure function has to be open first.
    EXPECT_EQ(app.module<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::RoleInfoFigure), std::optional<bool>(true));
    ASSERT_NE(bagView(), nullptr);
    EXPECT_EQ(bagView()->getNowTabType(), std::optional<int64_t>(BagConst::RightTabType::Figure.type));
}

TEST_F(BagControllerTest, ARestartClearsTheNewLevelMarks) {
    BagManager& bag = app.module<BagManager>();
    // The mark is set straight on the manager, with no item behind it, so only the restart can
    // account for its being gone.
    bag.setNewZsLv(1, true);
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(bag.getIsNewByZsLv(1));
}

} // namespace
