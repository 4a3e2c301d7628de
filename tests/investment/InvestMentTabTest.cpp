#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/event/Event.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/view/tab/InvestMentTabBase.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/shop/model/ShopManager.h"
#include "investment/InvestmentWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace investtest;
using namespace InvestmentActivityConst;
using S = InvestMentTabBase::RowState;
constexpr S kNotReached{rewardState::notGet, rewardGiftState::notGet};
constexpr S kClaimable{rewardState::canGet, rewardGiftState::notGet};
constexpr S kContinuing{rewardState::get, rewardGiftState::oneGiftGet};
constexpr S kDone{rewardState::get, rewardGiftState::twoGiftGet};

struct InvestTabs : InvestmentWire {
    BusRecorder sent{t.bus(), Event::OPEN_BUY_INVEST_MENT_VIEW};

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
    static engine::Widget::Ptr cell(InvestMentTabBase& tab, size_t index) {
        return tab.getWidget<engine::GridView>("gv")->getCell(index);
    }
};

TEST(InvestScrollRule, TheTargetFollowsTheFirstClaimableThenTheLastTakenRowThenTheFirstUnreached) {
    struct Case {
        const char* what;
        std::vector<S> rows;
        bool token;
        bool animated;
        std::optional<size_t> lay;
        std::optional<size_t> tower;
    };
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

TEST(InvestStarPicture, ItMovesRightWithEachDigitOfTheNeededTotal) {
    for (const auto& [stars, x] : std::vector<std::pair<int64_t, double>>{{9, -176}, {10, -150}, {99, -150}, {120, -124}}) {
        EXPECT_EQ(TowerInvestMentTab::starX(stars), x) << stars;
    }
}

TEST_F(InvestTabs, TheExpeditionProgressIsRedBelowFiveForts) {
    auto& boss = t.module<PlaceBossManager>();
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
    EXPECT_EQ(row1->seek<engine::RichLabel>("richText")->getText(),
              LanguageUtil::getLanguage(201044, std::string("#ff3333"), int64_t(4)));
    EXPECT_EQ(row2->seek<engine::RichLabel>("richText")->getText(),
              LanguageUtil::getLanguage(201044, std::string("#c6c4bb"), int64_t(5)));
    EXPECT_TRUE(row1->seekByName("richText")->isVisible()) << "an unreported row is not reached";
    EXPECT_FALSE(row1->seekByName("btnGet")->isVisible());
    EXPECT_TRUE(row1->seekByName("layArea")->isVisible());
    EXPECT_FALSE(row1->seekByName("towerArea")->isVisible());
}

TEST_F(InvestTabs, AContinuingRowWithoutTheTokenIsGreyAndRefusesTheClaim) {
    InvestMentTabBase* tab = openTab(Tab::LayBossInvestMent);
    ASSERT_NE(tab, nullptr);
    receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({{1, 1, 1}, {2, 0, 0}}, 0));
    tab->getWidget<engine::GridView>("gv")->jumpToItem(0);
    auto row = cell(*tab, 0);
    auto button = row->seek<engine::Button>("btnGet");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isGrey());
    EXPECT_FALSE(row->seekByName("effectCanGet")->isVisible());
    EXPECT_EQ(button->seek<engine::Label>("btnLab")->getText(), LanguageUtil::getLanguage(201025));
    t.tap(*button);
    EXPECT_TRUE(sentOf<IP::CS_LAY_BOSS_INVESTMENT_TAKE>().empty());
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(201027)});
    EXPECT_EQ(tab->getLastScrollTarget(), std::optional<size_t>(1)) << "the claimable row";

    auto claimable = cell(*tab, 1)->seek<engine::Button>("btnGet");
    EXPECT_FALSE(claimable->isGrey());
    t.tap(*claimable);
    const auto takes = sentOf<IP::CS_LAY_BOSS_INVESTMENT_TAKE>();
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].id(), 2);

    // With the token the continuing row claims its paid rewards.
    receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({{1, 1, 1}}, 1));
    button = cell(*tab, 0)->seek<engine::Button>("btnGet");
    EXPECT_FALSE(button->isGrey());
    EXPECT_FALSE(cell(*tab, 0)->seekByName("propsItem1")->seekByName("imgLock")->isVisible());
    t.tap(*button);
    EXPECT_EQ(sentOf<IP::CS_LAY_BOSS_INVESTMENT_TAKE>().size(), 2u);
}

TEST_F(InvestTabs, TheTokenButtonToastsWhenHeldElseOpensItsPlansDialog) {
    struct Case {
        InvestmentTab tab;
        const char* dialogLine;
    };
    for (const Case& c : {Case{Tab::LayBossInvestMent, "OPEN_BUY_INVEST_MENT_VIEW 2"},
                          Case{Tab::TowerInvestMent, "OPEN_BUY_INVEST_MENT_VIEW 3"}}) {
        SCOPED_TRACE(c.tab.viewName);
        sent.clear();
        InvestMentTabBase* tab = openTab(c.tab);
        ASSERT_NE(tab, nullptr);
        t.tap(*tab->getWidget("btnToken"));
        EXPECT_EQ(sent.lines, std::vector<std::string>{c.dialogLine});
        t.ui().close("BuyInvestmentView");
        t.advance(1.0);
        sent.clear();
        if (c.tab.type == Tab::LayBossInvestMent.type) {
            receive(planReport<IP::SC_LAY_BOSS_INVESTMENT_INFO>({}, 1));
        } else {
            receive(planReport<IP::SC_TOWER_BOSS_INVESTMENT_INFO>({}, 1));
        }
        EXPECT_EQ(tab->getWidget("btnToken")->seek<engine::Label>("labState")->getText(),
                  LanguageUtil::getLanguage(201021));
        t.tap(*tab->getWidget("btnToken"));
        EXPECT_TRUE(sent.lines.empty());
        EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(201028));
        t.ui().close("InvestmentActivityView");
        t.advance(1.0);
    }
}

TEST_F(InvestTabs, TheTowerRowsShowTheStarTotalAndGrowWithTheRebirthLevel) {
    t.module<ShopManager>().getTowerShopInfo().setSumStar(30);
    InvestMentTabBase* tab = openTab(Tab::TowerInvestMent);
    ASSERT_NE(tab, nullptr);
    auto grid = tab->getWidget<engine::GridView>("gv");
    EXPECT_EQ(grid->getItemCount(), 8u);
    grid->jumpToItem(0);
    const auto dim = [](const std::string& s) { return "<font color='#c6c4bb'>" + s + "</font>"; };
    // Row 1 needs 30 stars (reached), row 2 needs 60.
    EXPECT_EQ(cell(*tab, 0)->seek<engine::RichLabel>("richText")->getText(),
              dim(LanguageUtil::getLanguage(201023)) + dim("30") + dim("/30" + LanguageUtil::getLanguage(201024)));
    EXPECT_EQ(cell(*tab, 1)->seek<engine::RichLabel>("richText")->getText(),
              dim(LanguageUtil::getLanguage(201023)) + "<font color='#ff3333'>30</font>" +
                  dim("/60" + LanguageUtil::getLanguage(201024)));
    EXPECT_TRUE(cell(*tab, 0)->seekByName("towerArea")->isVisible());
    EXPECT_EQ(cell(*tab, 3)->seekByName("towerArea")->seekByName("imgStar")->getPositionX(), -124) << "120 stars";
    rebirth(1);
    EXPECT_EQ(grid->getItemCount(), 12u) << "the rows of the new level appear";
}

} // namespace
