#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Sweep.h"
#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "game/base/ShopCurrency.h"
#include "game/base/view/BaseViewT101.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

namespace FunctionId = ModuleOpenConst::FunctionId;

// Windows on the framed bases: the frame's close button lies over the modal background, so a
// tap on it closes the window, a modal one included, where nothing beside it does.
TEST(FrameButtons, EveryFramedWindowClosesByItsCloseButton) {
    const std::vector<std::string> names = {
        // modal: only the close button closes them
        "CampActivityWarRuleView", "CampEditNoticeView", "CampLandAllProfitView", "CampQuestionCompleteView",
        "ChatLabaView", "GrowDupAlertView", "GrowDupPassExplainView",
        // modal pop-ups: a tap beside them closes them too
        "ActivityAwardView", "AuctionBuyView", "BuyInvestmentView", "CampAssistAwardView", "CampAssistDiffDupTipView",
        "CampAssistFinishView", "CampBossHurtRankView", "CampBossInspireView", "CampMineGetAwardView",
        "CampMinePickaxView", "ColosseumBuyView", "CumulativeAwardView", "CustomGiftChooseView", "FashionExpireView",
        "SevenBuyOrderView", "SevenPromptView"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        reach::Player p{{1280, 720}};
        View* v = p.t.ui().open(name);
        ASSERT_NE(v, nullptr);
        p.t.advance(1.0);
        ASSERT_TRUE(p.t.ui().isOpened(name));
        p.t.tap(*v->getWidget("btnClose"));
        p.t.advance(1.0);
        EXPECT_FALSE(p.t.ui().isOpened(name));
    }
}

// The currency bar of the framed base lies on the frame above the window's own content: each
// add button opens its currency's source.
TEST(FrameButtons, TheCurrencyAddButtonsOfTheTerritoryWindowsAct) {
    using ShopConst::CurrencyType;
    const std::map<CurrencyType, int64_t> kSource = {{CurrencyType::Gold, FunctionId::Recharge},
                                                     {CurrencyType::TavrinCoin, FunctionId::ExchangeTavrinCoin},
                                                     {CurrencyType::Reputation, FunctionId::Shop},
                                                     {CurrencyType::CampPhysical, FunctionId::Forces}};
    for (const char* name : {"CampLandShopView", "CampLandStationView"}) {
        SCOPED_TRACE(name);
        reach::Player p{{1280, 720}};
        std::vector<int64_t> asked;
        auto& links = p.t.module<OpenLinkUtil>();
        for (int64_t id : {FunctionId::Recharge, FunctionId::ExchangeTavrinCoin, FunctionId::Shop, FunctionId::Forces,
                           FunctionId::ForcesTask}) {
            links.gate(id, [&asked](OpenLinkUtil&, int64_t functionId, bool) -> std::optional<bool> {
                asked.push_back(functionId);
                return std::nullopt;
            });
        }
        auto* v = dynamic_cast<BaseViewT101*>(p.t.ui().open(name));
        ASSERT_NE(v, nullptr);
        p.t.advance(1.0);
        std::vector<int64_t> expected;
        for (const auto& [type, item] : v->getCurrencyItems()) {
            p.t.tap(*item->seekByName("btnCurrencyAdd"));
            expected.push_back(kSource.at(type));
        }
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(asked, expected);
    }
}
