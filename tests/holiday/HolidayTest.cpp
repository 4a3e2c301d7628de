/*
 * Tests the holiday gift pack from server message to widget and back. Small builders make the
 * info, award row and option messages; the wire feeds them to the client, and the tests then read
 * the model, the tab and the choice dialog. Taps are judged by the packets sent or by the recorded
 * recharge event. The usual order is the info listing activity 101, then the award rows, then
 * opening the tab; the dialog opens when options arrive for a row selected earlier.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HolidayActivityProtocol.pb.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/event/Event.h"
#include "game/holidayActivity/HolidayActivityController.h"
#include "game/holidayActivity/model/HolidayActivityManager.h"
#include "game/holidayActivity/view/CustomGiftChooseView.h"
#include "game/holidayActivity/view/HolidayActivityView.h"
#include "game/holidayActivity/view/tab/CustomGiftTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsHelper.h"
#include "game/vip/VipEvents.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace {

namespace P = HolidayActivityProtocol;
constexpr int64_t kNow = 1767225600;
// Item templates of the shipped table.
constexpr int64_t kA = 100001;
constexpr int64_t kB = 1011010;
constexpr int64_t kC = 1060001;
constexpr int64_t kD = 1060002;

struct Act {
    int64_t id;
    // An hour after the test clock's start unless a test gives its own end; the start time is
    // fixed in info() at a minute before kNow.
    int64_t end = kNow + 3600;
};
// The defaults describe a free row with nothing chosen, one claim left and one fixed award, so {1}
// is enough for the simplest case. Designated initialisers must follow the order of these fields.
struct Row {
    int64_t id;
    std::vector<int64_t> diy = {};
    int times = 1;
    // Zero means no paid gift. This field, not the price, decides whether the button buys or
    // claims.
    int64_t directGift = 0;
    // In hundredths of the amount shown: 3000 appears as 30 and 650 as 6.5.
    int64_t price = 0;
    int64_t goods = 0;
    std::vector<int64_t> fix = {kA};
};

P::SC_HOLIDAY_ACTIVITY_INFO info(std::initializer_list<Act> acts, int64_t theme = 1) {
    P::SC_HOLIDAY_ACTIVITY_INFO msg;
    for (const Act& a : acts) {
        // Records are added as given, duplicates included, which lets a test list the same
        // activity twice with different end times.
        auto* r = msg.add_activity_list();
        r->set_activity_id(a.id);
        r->set_start_time(kNow - 60);
        r->set_end_time(a.end);
    }
    msg.set_theme_activity_id(theme);
    return msg;
}

P::SC_DIY_AWARD_ACTIVITY rows(std::initializer_list<Row> list) {
    P::SC_DIY_AWARD_ACTIVITY msg;
    // The tab's countdown does not run to this time; it follows the activity's end from the info
    // message.
    msg.set_end_time(kNow + 3600);
    for (const Row& row : list) {
        auto* r = msg.add_award_list();
        r->set_id(row.id);
        for (int64_t tid : row.fix) {
            auto* f = r->add_fix_award();
            f->set_tid(tid);
            // Fixed awards carry count 1, chosen ones 2 and the dialog's options 3, so a count
            // tells which message an item came from.
            f->set_count(1);
        }
        for (int64_t tid : row.diy) {
            auto* d = r->add_diy_award();
            d->set_tid(tid);
            d->set_count(2);
        }
        r->set_times(row.times);
        r->set_direct_purchase_gift_id(row.directGift);
        r->set_price(row.price);
        r->set_goods_id(row.goods);
    }
    return msg;
}

// Each inner list holds the candidates of one slot, in slot order, so the first list belongs to
// slot 1.
P::SC_DIY_AWARD_CHOOSE options(const std::vector<std::vector<int64_t>>& slots) {
    P::SC_DIY_AWARD_CHOOSE msg;
    for (const auto& slot : slots) {
        auto* s = msg.add_award();
        for (int64_t tid : slot) {
            auto* a = s->add_award();
            a->set_tid(tid);
            a->set_count(3);
        }
    }
    return msg;
}

struct Holiday : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};
    BusRecorder events{t.bus(), Event::REQUEST_RECHARGE_MONEY};

    // The clock is set twice because the second of frames in between moves it on; tests then begin
    // at kNow. The function is marked open because openWindow() goes through the link for that
    // same function id.
    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        t.ctx().gameManager().setServerTime(kNow);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::HoliDayActivity, true);
    }
    HolidayActivityManager& model() { return t.module<HolidayActivityManager>(); }
    template <class Msg>
    void receive(const Msg& msg) {
        wire.receive(msg);
    }
    size_t rowRequests() { return wire.sent<P::CS_DIY_AWARD_ACTIVITY>(); }
    // Opens the window by its link, as a player would, and gives it one frame. The result is null
    // if no such window is open.
    HolidayActivityView* openWindow() {
        t.module<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::HoliDayActivity);
        t.frames(1);
        return dynamic_cast<HolidayActivityView*>(t.ui().getOpenedUI("HolidayActivityView"));
    }
    // Null when the window is missing or when another tab is showing, so callers assert on the
    // result before using it.
    CustomGiftTab* openTab() {
        HolidayActivityView* w = openWindow();
        return w ? dynamic_cast<CustomGiftTab*>(w->getNowTabShowView()) : nullptr;
    }
    static engine::Widget::Ptr cell(View& v, size_t i) { return v.getWidget<engine::GridView>("gv")->getCell(i); }
    static std::string text(const engine::Widget::Ptr& root, const char* name) {
        // The name may belong to a plain or a rich label, and both are read the same way here. The
        // widget has to be one of the two.
        auto w = root->seekByName(name);
        if (auto* l = dynamic_cast<engine::Label*>(w.get())) {
            return l->getText();
        }
        return dynamic_cast<engine::RichLabel*>(w.get())->getText();
    }
    // Follows a path of names separated by slashes, searching for each part below the widget found
    // before it. The three slots contain children of the same names, so "imgAdd" alone would not
    // say which slot is meant.
    static bool visible(const engine::Widget::Ptr& root, const std::string& path) {
        engine::Widget::Ptr w = root;
        size_t from = 0;
        while (from <= path.size()) {
            const size_t to = path.find('/', from);
            // For "propsItem1/imgAdd" the slash is at 10: the first part is characters 0 to 9, and
            // the next search begins at 11. Without a further slash the rest of the string is the
            // last part.
            w = w->seekByName(path.substr(from, to == std::string::npos ? std::string::npos : to - from));
            if (to == std::string::npos) {
                break;
            }
            from = to + 1;
        }
        return w->isVisible();
    }
    static std::optional<int64_t> shownTid(const engine::Widget::Ptr& holder) {
        // No item grid and a grid holding no item both give nullopt. A test that must tell them
        // apart looks at the grid itself.
        const PropsGrid* grid = PropsGrid::findItem(*holder);
        if (!grid || !grid->getVo()) {
            return std::nullopt;
        }
        return grid->getVo()->getTid();
    }
    CustomGiftChooseView* dialog() {
        return dynamic_cast<CustomGiftChooseView*>(t.ui().getOpenedUI("CustomGiftChooseView"));
    }
};

// The model and the controller.

TEST_F(Holiday, AnInfoWithThePackAndASmallerActivityAsksOnceAndOpensOnTheGiftTab) {
    // Two activities are listed, but only 101 has award rows to ask for, hence a single request.
    receive(info({{101}, {7}}));
    EXPECT_EQ(rowRequests(), 1u);
    // The window opens on the pack's tab though a smaller activity runs beside it.
    EXPECT_EQ(model().getFirstShowTabType(), 1);
    HolidayActivityView* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNowTabType(), std::optional<int64_t>(1));
    EXPECT_NE(dynamic_cast<CustomGiftTab*>(w->getNowTabShowView()), nullptr);
    EXPECT_EQ(model().getThemeActivityId(), std::optional<int64_t>(1));
    EXPECT_FALSE(model().getThingTipStateByType(1));
}

TEST_F(Holiday, EveryInfoListingThePackAsksForItsRowsOnceAndOthersAskNothing) {
    // Request counts add up through the test: two infos make two, the info with the duplicate
    // makes three, and the info with only activity 7 leaves it at three.
    receive(info({{101}}));
    receive(info({{101}}));
    EXPECT_EQ(rowRequests(), 2u);
    // Listed twice: the later record, one request.
    P::SC_HOLIDAY_ACTIVITY_INFO twice = info({{101, kNow + 100}, {101, kNow + 200}});
    receive(twice);
    EXPECT_EQ(rowRequests(), 3u);
    EXPECT_EQ(model().getEndTimeByActivityId(101), std::optional<int64_t>(kNow + 200));
    EXPECT_EQ(model().getStartTimeByActivityId(101), std::optional<int64_t>(kNow - 60));

    receive(rows({{1}, {2}}));
    // An info replaces the whole activity list, so 101 is closed and its times are gone. The award
    // rows are stored apart from the list and survive.
    receive(info({{7}}));
    EXPECT_EQ(rowRequests(), 3u);
    EXPECT_FALSE(model().getIsActivityOpenByActivityId(101));
    EXPECT_EQ(model().getEndTimeByActivityId(101), std::nullopt);
    ASSERT_TRUE(model().getDiyAwardActivityInfo());
    EXPECT_EQ(model().getDiyAwardActivityInfo()->size(), 2u) << "earlier rows stay";
    EXPECT_EQ(model().getFirstShowTabType(), 1);

    // Listed means open, whatever the clock says.
    receive(info({{101, kNow - 10}}));
    EXPECT_TRUE(model().getIsActivityOpenByActivityId(101));
}

TEST_F(Holiday, OpeningAgainKeepsTheOneWindowAndARestartForgetsEverything) {
    receive(info({{101}}));
    receive(rows({{5}}));
    // Gives the restart a selection to clear, along with the info and the rows.
    model().setSelectedChooseGiftIdAndPos(5, 2);
    HolidayActivityView* first = openWindow();
    ASSERT_NE(first, nullptr);
    // The second opening goes through the bus event instead of the link, so both ways have to end
    // at the same window.
    t.bus().dispatchEvent(Event::OPEN_HOLIDAY_ACTIVITY_VIEW);
    t.frames(1);
    int windows = 0;
    // Windows are counted by name, since a lookup by name returns one window and would not reveal
    // a second.
    for (View* v : t.ui().getOpenedUIByOrderList()) {
        windows += v->getName() == "HolidayActivityView";
    }
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(t.ui().getOpenedUI("HolidayActivityView"), first);
    EXPECT_EQ(first->getNowTabType(), std::optional<int64_t>(1));

    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(model().getHoliDayActivityInfo());
    EXPECT_FALSE(model().getThemeActivityId());
    EXPECT_FALSE(model().getDiyAwardActivityInfo());
    EXPECT_FALSE(model().getSelectedChooseGiftIdAndPos());
    // The controller still hears the next info.
    receive(info({{101}}));
    // One request came from the info at the top and one from the info after the restart, which
    // shows that the listener outlived the reset.
    EXPECT_EQ(rowRequests(), 2u);
}

// The tab.

TEST_F(Holiday, AFreeRowIsChosenThenClaimedThenShownTaken) {
    // The same row is sent in three states, and each new message has to redraw the open tab:
    // nothing chosen, three items chosen, then no claims left.
    receive(info({{101}}));
    receive(rows({{1}}));
    CustomGiftTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto c = cell(*tab, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(text(c, "richGiftName"), LanguageUtil::getLanguage(90001));
    EXPECT_EQ(text(c, "btnLab"), LanguageUtil::getLanguage(90004));
    EXPECT_EQ(text(c, "labCount"), LanguageUtil::getLanguage(201030, int64_t(1)));
    // The bonus cell shows the row's fixed award, which is kA by default.
    EXPECT_EQ(shownTid(c->seekByName("freePropsItem")->seekByName("itemArea")), kA);
    for (const char* slot : {"propsItem1", "propsItem2", "propsItem3"}) {
        EXPECT_TRUE(visible(c, std::string(slot) + "/imgAdd")) << slot;
        EXPECT_FALSE(visible(c, std::string(slot) + "/imgChange")) << slot;
    }
    // No choice yet: the button asks for the candidates.
    t.tap(*c->seekByName("btnGet"));
    const auto asked = wire.sentOf<P::CS_DIY_AWARD_CHOOSE>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id(), 1);
    EXPECT_EQ(wire.sent<P::CS_DIY_AWARD_AWARD_GET>(), 0u);

    receive(rows({{.id = 1, .diy = {kA, kB, kC}}}));
    // The cell is fetched again after new rows instead of reading the pointer from before the
    // redraw.
    c = cell(*tab, 0);
    EXPECT_EQ(text(c, "btnLab"), LanguageUtil::getLanguage(201010));
    EXPECT_EQ(shownTid(c->seekByName("propsItem2")->seekByName("itemArea")), kB);
    EXPECT_TRUE(visible(c, "propsItem2/imgChange"));
    t.tap(*c->seekByName("btnGet"));
    const auto claims = wire.sentOf<P::CS_DIY_AWARD_AWARD_GET>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].id(), 1);
    // Still the one request from the first tap: with all slots chosen, the button claims and does
    // not ask for candidates again.
    EXPECT_EQ(wire.sent<P::CS_DIY_AWARD_CHOOSE>(), 1u);

    // Zero times left on a free row means taken: the button and the count give way to the taken
    // mark, and the slots can no longer be changed although their items are still listed.
    receive(rows({{.id = 1, .diy = {kA, kB, kC}, .times = 0}}));
    c = cell(*tab, 0);
    EXPECT_TRUE(visible(c, "imgWasGet"));
    EXPECT_FALSE(visible(c, "labGetDesc"));
    EXPECT_FALSE(visible(c, "btnGet"));
    EXPECT_FALSE(visible(c, "labCount"));
    EXPECT_TRUE(visible(c, "freePropsItem/wasGetArea"));
    for (const char* slot : {"propsItem1", "propsItem2", "propsItem3"}) {
        EXPECT_TRUE(visible(c, std::string(slot) + "/wasGetArea")) << slot;
        EXPECT_FALSE(visible(c, std::string(slot) + "/addArea")) << slot;
        EXPECT_FALSE(visible(c, std::string(slot) + "/imgChange")) << slot;
    }
}

TEST_F(Holiday, APaidRowShowsItsPriceAndBuysOrClaimsByItsPaidGift) {
    receive(info({{101}}));
    // The rows cover a full choice, a partial choice, a price without a paid gift, and a sold-out
    // paid row without a fixed award. Row ids start at 1 but cells at 0, so row 1 is cell 0.
    receive(rows({{.id = 1, .diy = {kA, kB, kC}, .directGift = 77, .price = 3000, .goods = 900},
                  {.id = 2, .diy = {kA, kB}, .directGift = 78, .price = 650, .goods = 901},
                  {.id = 3, .diy = {kA, kB}, .directGift = 0, .price = 648, .goods = 902},
                  {.id = 4, .diy = {kA}, .times = 0, .directGift = 79, .price = 600, .fix = {}}}));
    CustomGiftTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto paid = cell(*tab, 0);
    EXPECT_EQ(text(paid, "richGiftName"), LanguageUtil::getLanguage(90002, std::string("30")));
    EXPECT_EQ(text(paid, "btnLab"), "30" + LanguageUtil::getLanguage(201014));
    t.tap(*paid->seekByName("btnGet"));
    // The recharge event carries the row's goods id, 900, and not its paid gift id, 77.
    EXPECT_EQ(events.only("REQUEST_RECHARGE_MONEY"), std::vector<std::string>{"REQUEST_RECHARGE_MONEY 900"});

    // Two of three chosen: the button still buys, the third slot shows its plus.
    auto two = cell(*tab, 1);
    EXPECT_EQ(text(two, "btnLab"), "6.5" + LanguageUtil::getLanguage(201014));
    EXPECT_TRUE(visible(two, "propsItem1/imgChange"));
    EXPECT_TRUE(visible(two, "propsItem2/imgChange"));
    EXPECT_TRUE(visible(two, "propsItem3/imgAdd"));
    EXPECT_FALSE(shownTid(two->seekByName("propsItem3")->seekByName("itemArea")));
    t.tap(*two->seekByName("btnGet"));
    EXPECT_EQ(events.only("REQUEST_RECHARGE_MONEY").size(), 2u);
    EXPECT_EQ(wire.sent<P::CS_DIY_AWARD_CHOOSE>(), 0u);

    // A priced row without a paid gift is claimed: the action follows the paid gift.
    auto priced = cell(*tab, 2);
    // 648 shows as 6.48, 650 as 6.5 and 3000 as 30: trailing zeros are dropped.
    EXPECT_EQ(text(priced, "btnLab"), "6.48" + LanguageUtil::getLanguage(201014));
    t.tap(*priced->seekByName("btnGet"));
    EXPECT_EQ(events.only("REQUEST_RECHARGE_MONEY").size(), 2u);
    ASSERT_EQ(wire.sent<P::CS_DIY_AWARD_AWARD_GET>(), 1u);

    // Sold out: the caption, no button; no fixed award leaves an empty bonus cell.
    auto sold = cell(*tab, 3);
    EXPECT_TRUE(visible(sold, "labGetDesc"));
    // A paid row with no times left shows the caption, where a free one shows the taken image.
    EXPECT_FALSE(visible(sold, "imgWasGet"));
    EXPECT_FALSE(visible(sold, "btnGet"));
    const engine::Widget::Ptr bonus = sold->seekByName("freePropsItem")->seekByName("itemArea");
    // The grid and its content are checked separately because shownTid() would return nullopt for
    // a missing grid as well.
    ASSERT_NE(PropsGrid::findItem(*bonus), nullptr);
    EXPECT_EQ(PropsGrid::findItem(*bonus)->getVo(), nullptr);

    // Every item cell goes back when the tab is hidden.
    t.ui().close("HolidayActivityView");
    // Gives the closing time to finish. The bonus widget is still held by its pointer here, so it
    // can be searched after the window is gone.
    t.advance(1.0);
    EXPECT_EQ(PropsGrid::findItem(*bonus), nullptr);
}

TEST_F(Holiday, TheCountdownShowsDaysFromADayAndTheClockBelowAndStopsAtZero) {
    struct Case {
        int64_t leftAfterFirstTick;
        const char* shown;
    };
    // 90000 seconds is one day and one hour. Exactly 86400 still reads as 24 hours, and 3661 is an
    // hour, a minute and a second in clock form.
    for (const Case& c : {Case{90000, "1天1小时"}, Case{86400, "24小时"}, Case{3661, "01:01:01"}}) {
        // The clock runs with the frames: the end is set from the time the tab opens at.
        const int64_t at = kNow + 100000;
        // One second is added because the first tick takes one off: for 3661 the end lies 3662
        // seconds after the opening time. The rows' own end is earlier than this clock, so the
        // time shown can only come from the info.
        receive(info({{101, at + c.leftAfterFirstTick + 1}}));
        receive(rows({{1}}));
        // The clock has moved during the previous case, so it is put back to the same moment
        // before each opening.
        t.ctx().gameManager().setServerTime(at);
        CustomGiftTab* tab = openTab();
        ASSERT_NE(tab, nullptr);
        const std::string label = tab->getWidget<engine::RichLabel>("labTime")->getText();
        EXPECT_NE(label.find(LanguageUtil::getLanguage(202005)), std::string::npos) << label;
        EXPECT_NE(label.find(std::string("<font color='#74fd54'>") + c.shown + "</font>"), std::string::npos)
            << c.leftAfterFirstTick << ": " << label;
        t.ui().close("HolidayActivityView");
        t.advance(1.0);
        EXPECT_FALSE(tab->getCountdown().isRunning()) << "hiding stops it";
    }
    // Past the end it reads zero and stops.
    receive(info({{101, kNow - 50}}));
    CustomGiftTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(tab->getWidget<engine::RichLabel>("labTime")->getText().find(">00:00:00<"), std::string::npos);
    EXPECT_FALSE(tab->getCountdown().isRunning());
}

// The info alone triggers the request, but no answer is fed in, so the tab must cope with rows
// that have not arrived.
TEST_F(Holiday, WithoutRowsTheTabDrawsNothingAndStartsNoCountdown) {
    receive(info({{101}}));
    CustomGiftTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getWidget<engine::GridView>("gv")->getItemCount(), 0u);
    EXPECT_FALSE(tab->getCountdown().isRunning());
    EXPECT_FALSE(tab->getWidget("labTime")->isVisible());
}

// The choice dialog.

TEST(HolidayChoice, TheConfirmButtonMovesToTheNextEmptySlotInTheCycle) {
    // The function needs only the current slot and the choice, so this test runs without a client.
    // One item serves for every filled slot because only filled or empty matters.
    const ItemRecord x{kA, 1};
    struct Case {
        int from;
        SlotChoice choice;
        int next;
    };
    // The search starts after the current slot and wraps from 3 to 1. From 2 with slots 2 and 3
    // filled it passes 3 and stops at 1; from 3 with only slot 2 empty it passes 1 and stops at 2.
    // In each case the current slot is filled and at least one other is empty.
    const std::vector<Case> cases{
        {1, {x, std::nullopt, std::nullopt}, 2}, {1, {x, x, std::nullopt}, 3}, {1, {x, std::nullopt, x}, 2},
        {2, {std::nullopt, x, std::nullopt}, 3}, {2, {std::nullopt, x, x}, 1}, {3, {std::nullopt, std::nullopt, x}, 1},
        {3, {x, std::nullopt, x}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomGiftChooseView::nextEmptySlot(c.from, c.choice), c.next) << "from " << c.from;
    }
}

TEST_F(Holiday, TheDialogOpensOnTheSlotItWasAskedFor) {
    receive(info({{101}}));
    receive(rows({{.id = 1}, {.id = 2, .diy = {kA, kB}}}));
    CustomGiftTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    struct Case {
        size_t row;
        const char* outer;
        const char* inner;
        int slot;
    };
    // Row 0 has no choice yet, so the dialog begins at slot 1 even when the plus of slot 3 is
    // tapped. Row 1 already has a choice, so changing its second item opens slot 2 directly.
    for (const Case& c : {Case{0, "btnGet", nullptr, 1}, Case{0, "propsItem3", "addArea", 1},
                          Case{1, "propsItem2", "imgChange", 2}}) {
        engine::Widget::Ptr target = cell(*tab, c.row)->seekByName(c.outer);
        if (c.inner) {
            target = target->seekByName(c.inner);
        }
        t.tap(*target);
        // The tap only asks for candidates; the dialog opens when this answer arrives.
        receive(options({{kA, kB, kC}, {kB, kC}, {kC, kD}}));
        CustomGiftChooseView* d = dialog();
        ASSERT_NE(d, nullptr) << c.outer;
        EXPECT_EQ(d->getSelectedSlot(), c.slot) << c.outer;
        EXPECT_NE(d->getSelectEffect(), nullptr);
        // The requested slot goes back to 0 once the dialog has read it, so a later opening does
        // not inherit it.
        EXPECT_EQ(model().getSelectedChooseGiftIdAndPos()->slot, 0) << "read once";
        // The dialog is closed before the next case, so that the next answer opens it afresh on
        // its own slot.
        t.ui().close("CustomGiftChooseView");
        t.advance(1.0);
    }
}

TEST_F(Holiday, ChoosingThreeItemsSendsTheChoiceAndCancelSendsNothing) {
    receive(info({{101}}));
    receive(rows({{.id = 9}}));
    // Stands in for a tap on row 9. Position 0 names no slot, so the dialog starts at slot 1.
    model().setSelectedChooseGiftIdAndPos(9, 0);
    receive(options({{kA, kB}, {kC}, {kD, kA}}));
    CustomGiftChooseView* d = dialog();
    ASSERT_NE(d, nullptr);
    auto ok = d->getWidget<engine::Button>("btnOK");
    auto grid = d->getWidget<engine::GridView>("gv");
    EXPECT_EQ(d->getSelectedSlot(), 1);
    EXPECT_EQ(grid->getItemCount(), 2u);
    EXPECT_FALSE(ok->isEnabled()) << "nothing chosen for the slot";
    EXPECT_EQ(text(ok, "labDesc"), LanguageUtil::getLanguage(90003));

    // Cell 1 is the second candidate of slot 1, kB. Choosing it enables the button, marks that
    // cell only and fills the slot's preview.
    t.tap(*grid->getCell(1)->seekByName("itemTouchArea"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(grid->getCell(1)->seekByName("wasGetArea")->isVisible());
    EXPECT_FALSE(grid->getCell(0)->seekByName("wasGetArea")->isVisible());
    EXPECT_EQ(shownTid(d->getWidget("propsItem1")->seekByName("itemArea")), kB);

    // Tapping the chosen one again only shows its tip.
    const size_t tips = t.module<TipsHelper::TipsRequestLog>().requests.size();
    t.tap(*grid->getCell(1)->seekByName("itemTouchArea"));
    EXPECT_EQ(t.module<TipsHelper::TipsRequestLog>().requests.size(), tips + 1);
    EXPECT_EQ(d->getWorkingChoice()[0]->tid, kB);
    // The tap opened a tip window, which is closed before the test goes on tapping in the dialog.
    t.ui().close("NormalProps");
    t.advance(0.5);

    // With slots still empty, the button only moves on. Slot 2 has a single candidate, so the grid
    // shrinks from two items to one.
    t.tap(*ok);
    EXPECT_EQ(d->getSelectedSlot(), 2);
    EXPECT_EQ(grid->getItemCount(), 1u);
    t.tap(*grid->getCell(0)->seekByName("itemTouchArea"));
    t.tap(*ok);
    EXPECT_EQ(d->getSelectedSlot(), 3);
    t.tap(*grid->getCell(1)->seekByName("itemTouchArea"));
    // Once all three slots are filled the caption changes, and the next tap sends the choice
    // instead of moving on.
    EXPECT_EQ(text(ok, "labDesc"), LanguageUtil::getLanguage(14285));
    EXPECT_EQ(wire.sent<P::CS_DIY_AWARD_CHOOSE_CONFIRM>(), 0u);
    t.tap(*ok);
    const auto sent = wire.sentOf<P::CS_DIY_AWARD_CHOOSE_CONFIRM>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id(), 9);
    ASSERT_EQ(sent[0].diy_award_size(), 3);
    // The picks in slot order: the second candidate of slot 1, the only one of slot 2 and the
    // second of slot 3.
    const std::array<int64_t, 3> tids{kB, kC, kA};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[0].diy_award(i).tid(), tids[static_cast<size_t>(i)]);
        EXPECT_EQ(sent[0].diy_award(i).count(), 3) << "sent as received";
    }
    t.advance(1.0);
    EXPECT_EQ(dialog(), nullptr);

    // Cancel: nothing sent, the working choice dropped.
    model().setSelectedChooseGiftIdAndPos(9, 0);
    receive(options({{kA}, {kC}, {kD}}));
    d = dialog();
    ASSERT_NE(d, nullptr);
    t.tap(*d->getWidget("btnNO"));
    t.advance(1.0);
    EXPECT_EQ(dialog(), nullptr);
    // The one packet is from the confirmed choice above; cancelling added none.
    EXPECT_EQ(wire.sent<P::CS_DIY_AWARD_CHOOSE_CONFIRM>(), 1u);
}

TEST_F(Holiday, ADialogForNoKnownRowShowsNothingAndSendsNothing) {
    receive(info({{101}}));
    receive(rows({{.id = 1}}));
    // Only row 1 exists, so id 42 matches nothing. The answer still opens the dialog, which has to
    // stay empty and ignore its confirm button.
    model().setSelectedChooseGiftIdAndPos(42, 1);
    receive(options({{kA}, {kB}, {kC}}));
    CustomGiftChooseView* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getWidget<engine::GridView>("gv")->getItemCount(), 0u);
    EXPECT_EQ(d->getSelectEffect(), nullptr);
    t.tap(*d->getWidget("btnOK"));
    EXPECT_EQ(wire.sent<P::CS_DIY_AWARD_CHOOSE_CONFIRM>(), 0u);
}

} // namespace
