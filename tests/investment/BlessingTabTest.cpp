/*
 * Drives BlessingTab and its BlessingTips prompt from outside, by feeding them server counters,
 * tapping their buttons and advancing test time. Each test checks what a player would see or what
 * leaves the client: labels, visible buttons, sent messages, toasts, sounds and bus events. The
 * fixture opens a host view first, and the tab is then opened inside it. Sent messages pile up
 * during a test, so later checks compare against an earlier total, while the event recorder can be
 * cleared between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "game/bag/BagEvents.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/model/MainUIManager.h"
#include "game/event/AssetsEvents.h"
#include "game/investmentActivity/view/BlessingTips.h"
#include "game/investmentActivity/view/tab/BlessingTab.h"
#include "game/role/CurrencyType.h"
#include "investment/InvestmentWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace investtest;

struct BlessingTabs : InvestmentWire {
    // Listens from construction, so a test that compares the whole recorded sequence relies on
    // nothing having fired before its first tap.
    BusRecorder events{t.bus(), Event::EXCHANGE_TAVRIN_COIN_EFFECT_START, Event::EXCHANGE_TAVRIN_COIN_EFFECT_END,
                       Event::ASSETS_ALERT};

    // A fatal failure here makes GoogleTest skip the test body, so open() is not reached with a
    // null host.
    void SetUp() override {
        InvestmentWire::SetUp();
        host = openHost("WelfareHostView");
        ASSERT_NE(host, nullptr);
    }
    // Returns null when the opened view is not a BlessingTab, which is why the tests assert the
    // result before using it.
    BlessingTab* open() {
        auto* tab = dynamic_cast<BlessingTab*>(t.ui().open("BlessingTab", host));
        t.frames(1);
        return tab;
    }
    // The VIP bonus is not sent as such: it is the gap between max and baseMax, so max 6 with
    // baseMax 5 means a bonus of 1. The last value is the number of seconds until the next free
    // wish, with 0 for no wait.
    void wish(int free, int used, int max, int baseMax, int64_t next) {
        MP::SC_WISH_INFO m;
        m.set_free_times(free);
        m.set_used_times(used);
        m.set_max_times(max);
        m.set_base_max_times(baseMax);
        m.set_time_for_next_free(next);
        receive(m);
    }
    // Writes the balance straight into the role data, so a test can set it without a server
    // message.
    void gold(int64_t n) { t.module<RoleManager>().getRoleVo().setAmount(ShopConst::CurrencyType::Gold, n); }
    // The name must exist in the tab's layout, as the lookup result is dereferenced at once here
    // and in shown().
    static std::string text(BlessingTab& tab, const char* name) { return tab.getWidget<engine::Label>(name)->getText(); }
    static bool shown(BlessingTab& tab, const char* name) { return tab.getWidget(name)->isVisible(); }

    View* host = nullptr;
};

TEST_F(BlessingTabs, TheCountersChooseTheButtonRewardAndRemainingLine) {
    BlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(sentOf<MP::CS_WISH_INFO>().size(), 1u) << "asked on showing";
    wish(1, 0, 5, 3, 0);
    EXPECT_TRUE(shown(*tab, "btnFree"));
    EXPECT_FALSE(shown(*tab, "btnPay"));
    EXPECT_NE(tab->getWidget("btnFree")->getChildByName(ThingTipIcon::kAreaName), nullptr);
    EXPECT_EQ(text(*tab, "lblReward"), "1000") << "row 0's reward for the first wish";
    EXPECT_EQ(text(*tab, "lblTime"), LanguageUtil::getLanguage(65014));
    EXPECT_EQ(text(*tab, "lblDesc1"), LanguageUtil::getLanguage(65021, int64_t(5), int64_t(5)));

    // No free wish is left but 2 of 5 are used, so the paid button takes over with the price of
    // the third wish.
    wish(0, 2, 5, 3, 0);
    EXPECT_TRUE(shown(*tab, "btnPay"));
    EXPECT_EQ(tab->getWidget("btnPay")->seek<engine::Label>("lblMoney")->getText(), "60");
    EXPECT_EQ(text(*tab, "lblReward"), "1600");

    // With used equal to max, 5 - 5 leaves 0 wishes and the end button replaces the paid one. The
    // bonus is 5 - 3 = 2.
    wish(0, 5, 5, 3, 0);
    EXPECT_TRUE(shown(*tab, "btnEnd"));
    EXPECT_FALSE(shown(*tab, "btnPay"));
    EXPECT_EQ(text(*tab, "lblDesc1"), LanguageUtil::getLanguage(65013, int64_t(0), int64_t(5)));
    EXPECT_EQ(text(*tab, "lblReward"), "2000") << "row m's reward";
    EXPECT_EQ(tab->getWidget("btnEnd")->seek<engine::Label>("lblBtnDesc")->getText(), LanguageUtil::getLanguage(65015))
        << "a VIP level grants more than 2";
}

TEST_F(BlessingTabs, APaidWishNeedsTheNextRowsGold) {
    struct Case {
        int64_t gold;
        size_t wishes;
        size_t alerts;
    };
    BlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    wish(0, 1, 5, 5, 0); // the next wish is row 2: 40 gold
    // Running total of expected sends, since sentOf counts from the start of the test: 1 after the
    // 40 gold case and still 1 after the 39 gold case.
    size_t wishes = 0;
    for (const Case& c : {Case{40, 1, 0}, Case{39, 0, 1}}) {
        SCOPED_TRACE(c.gold);
        events.clear();
        gold(c.gold);
        t.tap(*tab->getWidget("btnPay"));
        wishes += c.wishes;
        EXPECT_EQ(sentOf<MP::CS_MAKE_A_WISH>().size(), wishes);
        EXPECT_EQ(events.only("ASSETS_ALERT").size(), c.alerts);
        EXPECT_EQ(events.only("EXCHANGE_TAVRIN_COIN_EFFECT_START").size(), 1u) << "before any check";
        // Outlasts the effect of about 3.2 seconds, so its end event falls before the next case
        // clears the recorder.
        t.advance(3.5);
    }
    // No row for the next wish: nothing is sent.
    wish(0, 9, 12, 5, 0);
    // Ample gold rules out a short balance as the reason nothing is sent.
    gold(100000);
    t.tap(*tab->getWidget("btnPay"));
    EXPECT_EQ(sentOf<MP::CS_MAKE_A_WISH>().size(), wishes);
}

TEST_F(BlessingTabs, EveryEffectStartIsFollowedByOneEnd) {
    BlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    wish(3, 0, 5, 5, 0);
    t.tap(*tab->getWidget("btnFree"));
    EXPECT_NE(tab->getWishEffect(), nullptr);
    t.advance(1.0);
    // Pressing again in mid-effect must close the first effect before starting the second, which
    // keeps starts and ends paired.
    t.tap(*tab->getWidget("btnFree"));
    EXPECT_EQ(events.lines, (std::vector<std::string>{"EXCHANGE_TAVRIN_COIN_EFFECT_START",
                                                      "EXCHANGE_TAVRIN_COIN_EFFECT_END",
                                                      "EXCHANGE_TAVRIN_COIN_EFFECT_START"}));
    // The first press's end would have been due 2.2 seconds after the second press. Seeing no new
    // event after 3 seconds shows that the old timer was dropped.
    t.advance(3.0);
    EXPECT_EQ(events.lines.size(), 3u) << "3.2 seconds from the second press";
    t.advance(0.5);
    EXPECT_EQ(events.lines.back(), "EXCHANGE_TAVRIN_COIN_EFFECT_END");
    events.clear();
    t.tap(*tab->getWidget("btnFree"));
    // Closing the tab in mid-effect must send the end at once, and the later wait shows that the
    // timer does not send it a second time.
    t.ui().close("BlessingTab");
    EXPECT_EQ(events.lines, (std::vector<std::string>{"EXCHANGE_TAVRIN_COIN_EFFECT_START",
                                                      "EXCHANGE_TAVRIN_COIN_EFFECT_END"}));
    t.advance(5.0);
    EXPECT_EQ(events.lines.size(), 2u);
}

TEST_F(BlessingTabs, TheFreeWishCountdownAsksForNewCountersWhenItEnds) {
    BlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    wish(0, 3, 5, 5, 2);
    // Taken after the counters arrive, so the request made on showing is not mistaken for the one
    // sent when the countdown ends.
    const size_t asked = sentOf<MP::CS_WISH_INFO>().size();
    EXPECT_TRUE(shown(*tab, "img8"));
    EXPECT_EQ(text(*tab, "lblTime"), TimeUtil::secondChineseTime3(2) + LanguageUtil::getLanguage(65012));
    t.advance(1.0);
    EXPECT_EQ(text(*tab, "lblTime"), TimeUtil::secondChineseTime3(1) + LanguageUtil::getLanguage(65012));
    t.advance(1.0);
    EXPECT_FALSE(shown(*tab, "img8"));
    EXPECT_FALSE(tab->isCountdownRunning());
    EXPECT_EQ(sentOf<MP::CS_WISH_INFO>().size(), asked + 1) << "a whole-second count ends at 0 and asks";

    // The value each tick shows: the count before it is lowered.
    std::vector<double> ticks;
    // Called directly because wish() takes whole seconds only.
    tab->startFreeCountdown(2.5);
    for (int i = 0; i < 10 && tab->isCountdownRunning(); ++i) {
        // The stored count is already one lower than the value on display. From 2.5 it holds 1.5,
        // 0.5 and -0.5 in turn, which gives 2.5, 1.5 and 0.5 here. Sampling every half second sees
        // a value more than once, so repeats are skipped.
        const double shownNow = tab->getCountdownLeft() + 1;
        if (ticks.empty() || ticks.back() != shownNow) {
            ticks.push_back(shownNow);
        }
        t.advance(0.5);
    }
    EXPECT_EQ(ticks, (std::vector<double>{2.5, 1.5, 0.5}));
    EXPECT_EQ(sentOf<MP::CS_WISH_INFO>().size(), asked + 2);

    // With a free wish still left at the start, the end asks nothing.
    wish(1, 3, 5, 5, 1);
    t.advance(2.0);
    EXPECT_EQ(sentOf<MP::CS_WISH_INFO>().size(), asked + 2);
}

TEST_F(BlessingTabs, TheWishSoundPlaysOnlyWhenTheGemsAreSteered) {
    const std::string sound = "sound/ui/ui_qf_getqzb.ogg";
    const auto played = [&] {
        const auto all = t.soundsPlayed();
        return static_cast<size_t>(std::count(all.begin(), all.end(), sound));
    };
    BlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    wish(5, 0, 5, 5, 0);
    // Without a gem position the effect still plays but stays silent; only the second tap, with a
    // position set, adds the sound.
    t.module<MainUIManager>().setGemPos(std::nullopt);
    t.tap(*tab->getWidget("btnFree"));
    EXPECT_NE(tab->getWishEffect(), nullptr);
    EXPECT_EQ(played(), 0u);
    t.module<MainUIManager>().setGemPos(engine::Vector2{10, 10});
    t.tap(*tab->getWidget("btnFree"));
    EXPECT_EQ(played(), 1u);
}

TEST_F(BlessingTabs, TheEndButtonOpensTheVipPromptOrSaysTheWishesAreUsedUp) {
    BlessingTab* tab = open();
    ASSERT_NE(tab, nullptr);
    wish(0, 6, 6, 5, 0); // bonus 1: VIP 4 grants 2
    t.tap(*tab->getWidget("btnEnd"));
    t.frames(1);
    auto* tips = dynamic_cast<BlessingTips*>(t.ui().getOpenedUI("BlessingTips"));
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->getWidget("wtType1")->isVisible());
    EXPECT_FALSE(tips->getWidget("wtType2")->isVisible());
    EXPECT_EQ(tips->getWidget<engine::Label>("lbltips")->getText(), LanguageUtil::getLanguage(18002, int64_t(4), int64_t(1)));
    t.ui().close("BlessingTips");
    t.advance(1.0);
    // The bonus is 11 - 5 = 6, with no higher VIP grant to offer, so the button's text changes and
    // a tap gives a toast instead of the prompt.
    wish(0, 11, 11, 5, 0); // bonus 6: the top
    EXPECT_EQ(tab->getWidget("btnEnd")->seek<engine::Label>("lblBtnDesc")->getText(), LanguageUtil::getLanguage(65016));
    t.tap(*tab->getWidget("btnEnd"));
    // Runs the same frame as after the first tap, so a missing prompt means it was not opened, not
    // that it was checked too early.
    t.frames(1);
    EXPECT_EQ(t.ui().getOpenedUI("BlessingTips"), nullptr);
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(18000));
}

TEST_F(BlessingTabs, TheVipPromptAtTheHighestBonusOffersOnlyItsExit) {
    // Sent before the prompt opens and without any tab. No wishes are used here, so the bonus
    // alone decides which buttons appear.
    wish(0, 0, 11, 5, 0); // bonus 6: the last vip_cfg row's
    auto* tips = dynamic_cast<BlessingTips*>(t.ui().open("BlessingTips", nullptr, 2));
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->getWidget("lblMaxLv")->isVisible());
    EXPECT_TRUE(tips->getWidget("btnExit2")->isVisible());
    EXPECT_FALSE(tips->getWidget("btnExit")->isVisible());
    EXPECT_FALSE(tips->getWidget("btnPay")->isVisible());
    EXPECT_FALSE(tips->getWidget("lblNextLv")->isVisible());
    t.ui().close("BlessingTips");
    t.advance(1.0);

    wish(0, 0, 6, 5, 0); // bonus 1: the next step is VIP 4 with 2
    tips = dynamic_cast<BlessingTips*>(t.ui().open("BlessingTips", nullptr, 2));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getWidget<engine::Label>("lblNextLv")->getText(),
              LanguageUtil::getLanguage(65020, int64_t(4), int64_t(1)));
    EXPECT_TRUE(tips->getWidget("btnPay")->isVisible());
    EXPECT_FALSE(tips->getWidget("btnExit2")->isVisible());
}

} // namespace
