/*
 * Checks the expedition and trial tower pages, from the rules that choose a scroll row and a star
 * position up to the widgets in each grid cell. The fixture opens a page by sending the open
 * event. The tests then feed server reports with `receive`, read and tap widgets inside the cells,
 * and compare the sent requests, toasts or recorded events with what they expect. Requests, toasts
 * and recorded lines pile up during a test, so later checks count on earlier taps or clear the
 * recorder first. Loops that run both plans close the window and advance time before the next
 * turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/view/task/CampTaskRewardView.h"
#include "game/event/Event.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/view/tab/InvestMentTabBase.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/shop/model/ShopManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsHelper.h"
#include "engine/ui/Widget.h"
#include "investment/InvestmentWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace investtest;
using namespace InvestmentActivityConst;
using S = InvestMentTabBase::RowState;
// A row state pairs the take state with the gift stage. kContinuing and kDone share the take state
// `get` and differ only in the stage, so the take state alone cannot tell a row whose paid reward
// still waits from a finished one.
constexpr S kNotReached{rewardState::notGet, rewardGiftState::notGet};
constexpr S kClaimable{rewardState::canGet, rewardGiftState::notGet};
constexpr S kContinuing{rewardState::get, rewardGiftState::oneGiftGet};
constexpr S kDone{rewardState::get, rewardGiftState::twoGiftGet};

// The inherited constructors let a derived fixture pass its own options down.
struct InvestTabs : InvestmentWire {
    using InvestmentWire::InvestmentWire;
    // The base is built before this member, so the bus exists when the recorder subscribes, and it
    // listens before any page opens.
    BusRecorder sent{t.bus(), Event::OPEN_BUY_INVEST_MENT_VIEW};

    // Unlocks all three tabs, sends the open event with the tab's type, runs one frame and then
    // looks the page up by its view name. The result is null when no such page is open or it has
    // another class, so callers assert on it before use.
    InvestMentTabBase* openTab(const InvestmentTab& tab) {
        unlock(Fn::MoonCardTab);
        unlock(Fn::LayBossInvestMent);
        unlock(Fn::TowerInvestMent);
        TabRequest req;
        req.tabType = tab.type;
        t.bus().dispatchEvent(Event::OPEN_INVESMENT_ACTIVITY_VIEW, std::optional<TabRequest>(req));
        t.frames(1);
        return dynamic_cast<InvestMentTabBase*>(t.ui().getOpenedUI(tab.viewName));
    }
    // The index counts from 0 while plan entries count from 1, so cell 0 shows entry 1 and cell 1
    // shows entry 2.
    static engine::Widget::Ptr cell(InvestMentTabBase& tab, size_t index) {
        return tab.getWidget<engine::GridView>("gv")->getCell(index);
    }
};

// The same rows are judged twice, because the plans differ in one rule: without the token, the
// expedition lets a finished row hold the target, while the tower lets only a continuing one do
// so. A claimable row comes first for both.
TEST(InvestScrollRule, TheTargetFollowsTheFirstClaimableThenTheLastTakenRowThenTheFirstUnreached) {
    struct Case {
        const char* what;
        std::vector<S> rows;
        bool token;
        // True stands for an update of a page already open, false for its opening. It matters only
        // when no row qualifies: an update then gives no target and the list stays put, an opening
        // gives 0.
        bool animated;
        std::optional<size_t> lay;
        std::optional<size_t> tower;
    };
    // Sixth case, traced: {kNotReached, kDone} without the token has no claimable row. The
    // expedition accepts the finished row and answers 1; the tower passes over it and falls
    // through to the first unreached row, 0. In the last case the token is held, so the continuing
    // row is skipped and both plans answer 1, the unreached row.
    const std::vector<Case> cases{
        {"a claimable row wins over a continuing one", {kContinuing, kClaimable, kNotReached}, false, true, 1, 1},
        {"the later continuing row", {kContinuing, kContinuing, kNotReached}, false, true, 1, 1},
        {"the first not reached", {kDone, kNotReached, kNotReached}, true, true, 1, 1},
        {"an update with no target stays", {kDone, kDone}, true, true, std::nullopt, std::nullopt},
        {"an opening with no target is the top", {kDone, kDone}, true, false, 0, 0},
        {"a finished row without the token moves the expedition only", {kNotReached, kDone}, false, true, 1, 0},
        {"the token held: taken rows do not count", {kContinuing, kNotReached}, true, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InvestMentTabBase::correctTarget(c.rows, c.token, c.animated, false), c.lay);
        EXPECT_EQ(InvestMentTabBase::correctTarget(c.rows, c.token, c.animated, true), c.tower);
    }
}

// Each further digit moves the star 26 to the right: one digit gives -176, two give -150, three
// give -124. The pair 10 and 99 shows that the number of digits counts, not the value.
TEST(InvestStarPicture, ItMovesRightWithEachDigitOfTheNeededTotal) {
    for (const auto& [stars, x] : std::vector<std::pair<int64_t, double>>{{9, -176}, {10, -150}, {99, -150}, {120, -124}}) {
        EXPECT_EQ(TowerInvestMentTab::starX(stars), x) << stars;
    }
}

TEST_F(InvestTabs, TheExpeditionProgressIsRedBelowFiveForts) {
    auto& boss = t.module<PlaceBossManager>();
    // The two counts sit on either side of the limit: fort 1 gets four and stays red, fort 3 gets
    // five and turns to the normal colour. They are added before the page opens, so its first fill
    // already sees them.
    for (int64_t i = 0; i < 4; ++i) {
        boss.addPrefitFort(1, 1, i); // row 1: layer 1, fort 1
    }
    for (int64_t i = 0; i < 5; ++i) {
        boss.addPrefitFort(1, 3, i); // row 2: layer 1, fort 3
    }
    InvestMentTabBase* tab = openTab(Tab::LayBossInvestMent);
    ASSERT_NE(tab, nullptr);
    tab->getWidget<engine::GridView>("gv")->jumpToItem(0);
    auto row1 = cell(*tab, 0);
    auto row2 = cell(*tab, 1);
    ASSERT_TRUE(row1 && row2);
    // The expected text is built from the same language entry, with the colour and the count as
    // arguments. Rewording the entry therefore does not break the check, but a wrong colour or
    // count does.
    EXPECT_EQ(row1->seek<engine::RichLabel>("richText")->getText(),
              LanguageUtil::getLanguage(201044, std::string("#ff3333"), int64_t(4)));
    EXPECT_EQ(row2->seek<engine::RichLabel>("richText")->getText(),
              LanguageUtil::getLanguage(201044, std::string("#c6c4bb"), int64_t(5)));
    EXPECT_TRUE(row1->seekByName("richText")->isVisible()) << "an unreported row is not reached";
    EXPECT_FALSE(row1->seekByName("btnGet")->isVisible());
    // One cell layout carries the areas of both plans, and a page has to show its own and hide the
    // other.
    EXPECT_TRUE(row1->seekByName("layArea")->isVisible());
    EXPECT_FALSE(row1->seekByName("towerArea")->isVisible());
}

TEST_F(InvestTabs, AContinuingRowWithoutTheTokenIsGreyAndRefusesTheClaim) {
    InvestMentTabBase* tab = openTab(Tab::LayBossInvestMent);
    ASSERT_NE(tab, nullptr);
    // An entry reads id, take, stage. {1, 1, 1} has its free reward taken and the paid one left,
    // {2, 0, 0} is claimable, and the final 0 says the token is not held.
    receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({{1, 1, 1}, {2, 0, 0}}, 0));
    tab->getWidget<engine::GridView>("gv")->jumpToItem(0);
    auto row = cell(*tab, 0);
    auto button = row->seek<engine::Button>("btnGet");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isGrey());
    EXPECT_FALSE(row->seekByName("effectCanGet")->isVisible());
    EXPECT_EQ(button->seek<engine::Label>("btnLab")->getText(), LanguageUtil::getLanguage(201025));
    // A grey button still receives taps: it answers with a toast instead of sending a request.
    // Comparing the whole toast list also proves that there was just one.
    t.tap(*button);
    EXPECT_TRUE(sentOf<IP::CS_LAY_BOSS_INVESTMENT_TAKE>().empty());
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(201027)});
    // Row 0 is continuing and would hold the target on its own, but the claimable row at index 1
    // takes precedence.
    EXPECT_EQ(tab->getLastScrollTarget(), std::optional<size_t>(1)) << "the claimable row";

    auto claimable = cell(*tab, 1)->seek<engine::Button>("btnGet");
    EXPECT_FALSE(claimable->isGrey());
    t.tap(*claimable);
    const auto takes = sentOf<IP::CS_LAY_BOSS_INVESTMENT_TAKE>();
    ASSERT_EQ(takes.size(), 1u);
    // The request carries the entry's id, 2, and not the cell index, 1.
    EXPECT_EQ(takes[0].id(), 2);

    // With the token the continuing row claims its paid rewards.
    receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({{1, 1, 1}}, 1));
    // Looked up again, so the check does not depend on whether the grid kept the old cell widget
    // after the new report.
    button = cell(*tab, 0)->seek<engine::Button>("btnGet");
    EXPECT_FALSE(button->isGrey());
    EXPECT_FALSE(cell(*tab, 0)->seekByName("propsItem1")->seekByName("imgLock")->isVisible());
    t.tap(*button);
    // Two requests in total: the one from the claimable row above and this one.
    EXPECT_EQ(sentOf<IP::CS_LAY_BOSS_INVESTMENT_TAKE>().size(), 2u);
}

TEST_F(InvestTabs, TheTokenButtonToastsWhenHeldElseOpensItsPlansDialog) {
    struct Case {
        InvestmentTab tab;
        const char* dialogLine;
    };
    // The number at the end of the recorded line tells the dialog which plan it sells: 2 for the
    // expedition, 3 for the trial tower.
    for (const Case& c : {Case{Tab::LayBossInvestMent, "OPEN_BUY_INVEST_MENT_VIEW 2"},
                          Case{Tab::TowerInvestMent, "OPEN_BUY_INVEST_MENT_VIEW 3"}}) {
        SCOPED_TRACE(c.tab.viewName);
        // The recorder belongs to the fixture and outlives a turn, so lines of the previous plan
        // must go before the exact comparison below.
        sent.clear();
        InvestMentTabBase* tab = openTab(c.tab);
        ASSERT_NE(tab, nullptr);
        t.tap(*tab->getWidget("btnToken"));
        EXPECT_EQ(sent.lines, std::vector<std::string>{c.dialogLine});
        // The dialog is closed and given a second to go, so that the next tap meets the page's
        // button.
        t.ui().close("BuyInvestmentView");
        t.advance(1.0);
        sent.clear();
        // The message type is a template argument, fixed when compiling, so it needs a branch and
        // cannot be a field of Case. An empty entry list is enough, since the token is read from
        // its own field.
        if (c.tab.type == Tab::LayBossInvestMent.type) {
            receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({}, 1));
        } else {
            receive(planReport<IP::SC_TOWER_BOSS_INVESTMENT_INFO>({}, 1));
        }
        EXPECT_EQ(tab->getWidget("btnToken")->seek<engine::Label>("labState")->getText(),
                  LanguageUtil::getLanguage(201021));
        t.tap(*tab->getWidget("btnToken"));
        EXPECT_TRUE(sent.lines.empty());
        // Toasts of the first plan are still in the list on the second turn, hence only the last
        // one is compared.
        EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(201028));
        t.ui().close("InvestmentActivityView");
        t.advance(1.0);
    }
}

TEST_F(InvestTabs, TheTowerRowsShowTheStarTotalAndGrowWithTheRebirthLevel) {
    // A total of 30 meets the first row's need exactly and falls short of the second's 60, which
    // shows that reaching the number counts as enough.
    t.module<ShopManager>().getTowerShopInfo().setSumStar(30);
    InvestMentTabBase* tab = openTab(Tab::TowerInvestMent);
    ASSERT_NE(tab, nullptr);
    auto grid = tab->getWidget<engine::GridView>("gv");
    EXPECT_EQ(grid->getItemCount(), 8u);
    grid->jumpToItem(0);
    // The text is a chain of separate font runs, not one, because the middle run, the player's own
    // total, changes its colour alone.
    const auto dim = [](const std::string& s) { return "<font color='#c6c4bb'>" + s + "</font>"; };
    // Row 1 needs 30 stars (reached), row 2 needs 60.
    EXPECT_EQ(cell(*tab, 0)->seek<engine::RichLabel>("richText")->getText(),
              dim(LanguageUtil::getLanguage(201023)) + dim("30") + dim("/30" + LanguageUtil::getLanguage(201024)));
    EXPECT_EQ(cell(*tab, 1)->seek<engine::RichLabel>("richText")->getText(),
              dim(LanguageUtil::getLanguage(201023)) + "<font color='#ff3333'>30</font>" +
                  dim("/60" + LanguageUtil::getLanguage(201024)));
    EXPECT_TRUE(cell(*tab, 0)->seekByName("towerArea")->isVisible());
    // 120 has three digits, which ties the star in a real cell to the position rule tested above.
    EXPECT_EQ(cell(*tab, 3)->seekByName("towerArea")->seekByName("imgStar")->getPositionX(), -124) << "120 stars";
    // The page stays open, so the grid itself has to grow from 8 to 12 rows without being opened
    // again.
    rebirth(1);
    EXPECT_EQ(grid->getItemCount(), 12u) << "the rows of the new level appear";
}

// The items of the plans' free rewards, so that a tap on one shows its tip.
FixtureOptions freeRewardItems() {
    // The rows differ only in their ids. Joined and wrapped in `return { }`, they form the text
    // that the fixture gets under the item table's path.
    std::string rows;
    for (int64_t tid : {1011007, 1300127, 225001}) {
        rows += "[" + std::to_string(tid) + "] = { name = \"奖\", type = 1, subtype = 1, sort = 1, job = 0, " +
                "max_num = 999, default_color = 2, icon = {1} },\n";
    }
    return FixtureOptions{.files = {{"config/item_data.tbl", "return {\n" + rows + "}"}}};
}

// The item table goes in through the constructor, which runs before SetUp.
struct InvestFreeRewards : InvestTabs {
    InvestFreeRewards() : InvestTabs(freeRewardItems()) {}
};

// Pooled item cells that the faction task's award list placed along its rows, 70 px apart,
// come back to the investment pages at their holders' origins: every row's free reward stands
// in its holder `freePropsItem`, not over the paid one beside it, and takes its own tap.
TEST_F(InvestFreeRewards, EachRowsFreeRewardStandsInItsHolderWhateverPlaceItsPooledCellHad) {
    for (const InvestmentTab& page : {Tab::LayBossInvestMent, Tab::TowerInvestMent}) {
        SCOPED_TRACE(page.viewName);
        auto* awards = dynamic_cast<CampTaskRewardView*>(t.ui().open(CampTaskRewardView::kModuleName));
        ASSERT_NE(awards, nullptr);
        t.advance(0.5);
        // Holds just the cells shifted away from x = 0. A cell left at the origin would look right
        // on the page even if its position were never reset.
        std::set<const PropsGrid*> placed;
        for (const CampTaskRewardView::Row& row : awards->getRows()) {
            for (const PropsGrid* grid : row.grids) {
                if (grid->getUI()->getPositionX() != 0) {
                    placed.insert(grid);
                }
            }
        }
        ASSERT_FALSE(placed.empty());
        // Closed, the list keeps its rows until the window manager lets it go; then its cells
        // go back to the pool.
        t.ui().close(CampTaskRewardView::kModuleName);
        // A closed window may be kept for the whole cache time and then wait up to one more sweep,
        // so both are added, with a second to spare.
        t.advance(double(UI::kCacheSeconds) + UI::kSweepPeriod + 1);
        const std::vector<const PropsGrid*> idle = PropsGrid::getList(t.ctx()).idle;
        ASSERT_EQ(size_t(std::count_if(idle.begin(), idle.end(), [&](const PropsGrid* g) { return placed.count(g); })),
                  placed.size());
        // Another user still holds a cell: the page takes the list's cells out of step with
        // their rows, its free rewards the ones that stood aside.
        const engine::Widget::Ptr elsewhere = engine::Widget::create("elsewhere");
        PropsGrid& held = PropsGrid::getItem(t.ctx(), elsewhere);

        InvestMentTabBase* tab = openTab(page);
        ASSERT_NE(tab, nullptr);
        if (page.type == Tab::LayBossInvestMent.type) {
            receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({{1, 1, 0}, {2, 2, 1}}, 0));
        } else {
            receive(planReport<IP::SC_TOWER_BOSS_INVESTMENT_INFO>({{1, 1, 0}, {2, 2, 1}}, 0));
        }
        t.advance(0.5);
        auto list = tab->getWidget<engine::GridView>("gv");
        // The corners of the list on screen, used below to tell whole rows from clipped ones.
        const engine::Vector2 listTop = list->convertToScreen({0, 0});
        const engine::Vector2 listEnd = list->convertToScreen({list->getSize().width, list->getSize().height});
        size_t reused = 0;
        size_t tapped = 0;
        // A reference to the running log, so its size grows with each tap and can be compared
        // before and after.
        const auto& asked = t.module<TipsHelper::TipsRequestLog>().requests;
        for (size_t i : list->getVisibleIndices()) {
            SCOPED_TRACE(i);
            const engine::Widget::Ptr holder = cell(*tab, i)->seekByName("freePropsItem");
            PropsGrid* free = PropsGrid::findItem(*holder);
            ASSERT_NE(free, nullptr);
            reused += placed.count(free);
            const engine::Widget& icon = *free->getIconArea();
            const engine::Vector2 a = icon.convertToScreen({0, 0});
            const engine::Vector2 b = icon.convertToScreen({icon.getSize().width, icon.getSize().height});
            const engine::Vector2 ha = holder->convertToScreen({0, 0});
            const engine::Vector2 hb = holder->convertToScreen({holder->getSize().width, holder->getSize().height});
            // The origin must match exactly, which fails for a cell that kept its old offset. The
            // icon's corners below get 1e-6 of room for rounding.
            EXPECT_EQ(free->getUI()->convertToScreen({0, 0}), ha);
            EXPECT_TRUE(a.x >= ha.x - 1e-6 && a.y >= ha.y - 1e-6 && b.x <= hb.x + 1e-6 && b.y <= hb.y + 1e-6)
                << "icon " << a.x << "," << a.y << " to " << b.x << "," << b.y << " in holder " << ha.x << ","
                << ha.y << " to " << hb.x << "," << hb.y;
            // The rows the list shows whole take their taps; the list clips the others.
            if (ha.y < listTop.y || hb.y > listEnd.y) {
                continue;
            }
            const size_t before = asked.size();
            t.tap(icon);
            ASSERT_EQ(asked.size(), before + 1);
            // Comparing addresses tells this icon from that of a paid reward lying over it, whose
            // tap would also log one request.
            EXPECT_EQ(asked.back().anchor.get(), &icon) << "the free reward's own tip";
            // The tip is removed before the next row, so that it cannot stand in the way of the
            // following tap.
            TipsHelper::hideTips(asked.back().type);
            t.advance(0.5);
            ++tapped;
        }
        // Without at least one reused cell, and one tap, the loop could pass without having tested
        // anything.
        EXPECT_GT(reused, 0u) << "the free rewards took cells the award list had placed aside";
        EXPECT_GT(tapped, 0u);
        t.ui().close("InvestmentActivityView");
        t.advance(1.0);
        // Gives the held cell back, so the next page starts with it in the pool again.
        held.cache();
    }
}

} // namespace
