/*
 * Drives two exchange windows end to end inside a fixture client: an event opens the window, taps
 * on its widgets stand in for the player, and the events that come out on the bus are compared.
 * ExchangeTest records events as text lines through BusRecorder, while GiftTest keeps the typed
 * arguments of one event in UseEar, because the list of picks has to be compared by value. Where a
 * test needs the confirmation of a use, it dispatches that event itself, so it decides whether the
 * window is still open at that moment. Time moves by app.advance(), which is how toasts and the
 * coin flight get to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BagViewSupport.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "core/common/Lifetime.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/view/ExchangeOptionalGiftView.h"
#include "game/bag/view/ExchangeTavrinCoinView.h"
#include "core/global/CoreEvents.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"

namespace {

using namespace bagview;
using PropsConst::PropsTid::TavrinCoinGem;

// The member order matters: bus is built from app.bus(), so app has to be declared first, and it
// is then destroyed last.
struct ExchangeTest : ::testing::Test {
    ClientFixture app{options(), Start::Loaded};
    BusRecorder bus{app.bus()};
    ExchangeTest() {
        bus.listen(Event::EXCHANGE_TAVRIN_COIN_EFFECT_START);
        bus.listen(Event::EXCHANGE_TAVRIN_COIN_EFFECT_END);
        bus.listen(Event::DIRECT_USE_PROPS_BY_TID);
        // The listeners are in place before this second passes, so one of the three events fired
        // during it would also stand in bus.lines and upset the exact line counts below.
        app.advance(1.0);
    }
    // The window is looked up right after the dispatch, so the event has to open it synchronously.
    // Null means that nothing was opened.
    ExchangeTavrinCoinView* open() {
        app.bus().dispatchEvent(Event::OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
        return view();
    }
    // Looked up anew at each call instead of being kept, because the tests close the window and
    // then use a null result as the proof that it is gone.
    ExchangeTavrinCoinView* view() {
        return dynamic_cast<ExchangeTavrinCoinView*>(app.ui().getOpenedUI("ExchangeTavrinCoinView"));
    }
    // Loads a bag with a single gem record whose id stays 1. A second call replaces the count
    // instead of adding to it: gems(1) and then gems(4) leave 4 gems, which the window shows as 20
    // coins.
    void gems(int64_t n) { loadBag(app, {rec(1, TavrinCoinGem, n)}); }
    // Plays the confirmation of a use. The tid is what a test varies; the second argument stays 7
    // even where another number of gems was exchanged, so no expectation should rest on it.
    void confirm(int64_t tid = TavrinCoinGem) { app.bus().dispatchEvent(Event::USE_PROPS_SUCCESS, tid, int64_t(7)); }
    // Needs an open window, since view() is dereferenced unchecked.
    void exchange() { app.tap(*view()->getWidget("btnExchange")); }
    std::string canGet() { return view()->getWidget<engine::Label>("labCanGetNum")->getText(); }
    std::string have() { return view()->getWidget<engine::RichLabel>("labHaveNum")->getText(); }
    // Counts since the last bus.clear(), so a loop has to clear the recorder before each case.
    size_t ends() { return bus.only("EXCHANGE_TAVRIN_COIN_EFFECT_END").size(); }
};

TEST_F(ExchangeTest, SevenGemsGiveThirtyFiveAndAreUsedInOneRequest) {
    gems(7);
    ASSERT_NE(open(), nullptr);
    // Five coins for a gem: 7 * 5 = 35.
    EXPECT_EQ(canGet(), "35");
    // The pattern ties the number to its colour, and the brackets around it keep 17 or 70 from
    // matching.
    EXPECT_NE(have().find("#f0d493'>7<"), std::string::npos) << have();
    exchange();
    // Two lines and no more: the START and one request for the whole stack. END is still missing,
    // as nothing has been confirmed yet.
    ASSERT_EQ(bus.lines.size(), 2u);
    EXPECT_EQ(bus.lines[0], "EXCHANGE_TAVRIN_COIN_EFFECT_START");
    EXPECT_NE(bus.lines[1].find("DIRECT_USE_PROPS_BY_TID"), std::string::npos);
    EXPECT_NE(bus.lines[1].find("7"), std::string::npos) << bus.lines[1];
    confirm(PropsConst::PropsTid::TavrinCoin);
    EXPECT_NE(view(), nullptr) << "another template's confirmation neither flies nor closes";
    EXPECT_EQ(ends(), 0u);
}

TEST_F(ExchangeTest, GemsAddedWhileOpenAreCountedAtOnce) {
    gems(1);
    open();
    EXPECT_EQ(canGet(), "5");
    // There is no second open() here, so the window itself has to follow the change of the bag.
    gems(4);
    EXPECT_EQ(canGet(), "20");
}

TEST_F(ExchangeTest, NoGemShowsRedAndTheGemsTipInsteadOfARequest) {
    gems(0);
    open();
    EXPECT_EQ(canGet(), "0");
    EXPECT_NE(have().find("#ff3333'>0<"), std::string::npos) << have();
    // The log may already hold entries, so the two expected requests are counted from this mark.
    const size_t before = app.module<TipsHelper::TipsRequestLog>().requests.size();
    exchange();
    app.advance(0.5);
    // Not even START may go out, as there would be no confirmation to bring its END.
    EXPECT_TRUE(bus.lines.empty());
    ASSERT_FALSE(app.toasts().empty());
    EXPECT_NE(app.toasts().back().find("缺少"), std::string::npos);
    const auto& requests = app.module<TipsHelper::TipsRequestLog>().requests;
    // One tap asks for two tips, in this order: the item tip first, then the where-to-get panel.
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(requests[before].type, TipsConst::TipsType::NormalProps);
    EXPECT_EQ(requests[before + 1].type, TipsConst::TipsType::Access);
    EXPECT_NE(view(), nullptr);
}

TEST_F(ExchangeTest, TheTutorialsStepOnTheExchangeButtonMovesOnAtTheClick) {
    // Listened to in this test alone, so that guide events can't add to the line counts of the
    // others.
    bus.listen(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    bus.listen(Event::CLOSE_GUIDE_VIEW);
    gems(1);
    for (int64_t guide : {GuideConst::GuideType::TavrinCoin, GuideConst::GuideType::TavrinCoin2}) {
        SCOPED_TRACE(guide);
        bus.clear();
        // The guide is set before the window opens, because the flag and the ring are checked
        // straight after open().
        guideAt(app, guide, GuideConst::GuideStep::Three);
        open();
        EXPECT_TRUE(view()->mGuide);
        EXPECT_NE(view()->getWidget("btnExchange")->getChildByName("guide/ui_guide_ring"), nullptr);
        exchange();
        // No confirmation is dispatched in this loop, so the flag has to drop at the click itself.
        EXPECT_FALSE(view()->mGuide);
        // Comparing the whole vector checks the arguments and also that one click moves the guide
        // once.
        EXPECT_EQ(bus.only("GUIDE_EVENT_GUIDE_STEP_CHANGE"),
                  (std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 4 true true nil"}));
        app.ui().close("ExchangeTavrinCoinView");
    }
    // Closed at its step without the click: the base closes the guide's arrow.
    bus.clear();
    guideAt(app, GuideConst::GuideType::TavrinCoin, GuideConst::GuideStep::Three);
    open();
    app.ui().close("ExchangeTavrinCoinView");
    // The clear() before this open dropped what the loop had recorded, so the one line belongs to
    // this close.
    EXPECT_EQ(bus.only("CLOSE_GUIDE_VIEW").size(), 1u);
    // At another step nothing points at the button.
    guideAt(app, GuideConst::GuideType::TavrinCoin, GuideConst::GuideStep::Two);
    open();
    EXPECT_FALSE(view()->mGuide);
}

// Where the coins fly: an open window's tavrin-coin counter, else the HUD head's coin icon.
enum class Target { Window, HudHead, None };

// One way for the window to go. The two END numbers are running totals since the case began, not
// increments: 0 and 1 mean that END came during the wait, 1 and 1 that it came at once and was not
// repeated.
struct FlightCase {
    const char* what;
    bool closeBeforeConfirming;
    Target target;
    // END heard at once and after the flight's time.
    size_t endsAtOnce;
    size_t endsLater;
};

// Every START is followed by exactly one END, however the window goes.
TEST_F(ExchangeTest, EveryStartIsFollowedByExactlyOneEnd) {
    // The first row has a flight target on purpose: its END at once must come from the closing,
    // not from a lack of somewhere to fly.
    const std::vector<FlightCase> cases{
        {"closed before the confirmation", true, Target::Window, 1, 1},
        {"confirmed: the window closes, END at the flight's end", false, Target::Window, 0, 1},
        {"confirmed, flying to the HUD head", false, Target::HudHead, 0, 1},
        {"confirmed with no target known: END at once", false, Target::None, 1, 1},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.what);
        bus.clear();
        // Both positions are written in each round, at most one of them with a value. Otherwise
        // the target of the row before would remain, and the row with no target would still fly.
        app.module<MainUIManager>().setGemPos(c.target == Target::Window ? std::optional<engine::Vector2>({100, 20})
                                                                         : std::nullopt);
        app.module<BagManager>().setExchangeTavrinCoinPos(
            c.target == Target::HudHead ? std::optional<engine::Vector2>({40, 40}) : std::nullopt);
        gems(3);
        open();
        exchange();
        if (c.closeBeforeConfirming) {
            app.ui().close("ExchangeTavrinCoinView");
            // The confirmation arrives after the window has gone and its END has been sent; it
            // must not add a second one.
            confirm();
        } else {
            confirm();
            EXPECT_EQ(view(), nullptr) << "closes at once";
        }
        EXPECT_EQ(ends(), c.endsAtOnce);
        // Long enough for a flight to end, so that both a late END and a repeated one are counted.
        app.advance(2.0);
        EXPECT_EQ(ends(), c.endsLater);
        EXPECT_EQ(bus.only("EXCHANGE_TAVRIN_COIN_EFFECT_START").size(), 1u);
    }
}

// Keeps the typed arguments of a gift request: the id of the stack and its picks as key and value
// pairs.
struct UseEar : Lifetime {
    std::vector<std::pair<int64_t, std::vector<std::pair<int64_t, int64_t>>>> lines;
    void on(const int64_t& id, const std::vector<KeyValueVo>& list) {
        std::vector<std::pair<int64_t, int64_t>> entries;
        for (const KeyValueVo& kv : list) {
            entries.emplace_back(kv.getKey(), kv.getValue());
        }
        // Sorting makes the comparison independent of the order in which the window lists the
        // picks. Expected lists therefore have to be written in ascending key order.
        std::sort(entries.begin(), entries.end());
        lines.emplace_back(id, entries);
    }
};

struct GiftTest : ::testing::Test {
    ClientFixture app{options(), Start::Loaded};
    UseEar bus;
    GiftTest() {
        app.bus().addEventListener<&UseEar::on>(Event::USE_OPTIONAL_GIFT_PROPS, &bus);
        app.advance(1.0);
    }
    // The body of a destructor runs before the members are destroyed, so the listener is taken off
    // while both the client and the ear still exist.
    ~GiftTest() override { app.bus().removeEventListener<&UseEar::on>(Event::USE_OPTIONAL_GIFT_PROPS, &bus); }
    // Opens the window for a new item object with a count of 1, so a larger total has to come from
    // the bag. The default id 9 is the one the tests give to the stack whose tip is meant to be
    // open. The source decides whether picks can be made or just looked at.
    ExchangeOptionalGiftView* open(int64_t tid, int source, int64_t id = 9) {
        auto item = std::make_shared<PropsVo>();
        item->setPropsBagMsgData(rec(id, tid, 1), PropsConst::BagType::BAG_TYPE_BAG);
        app.bus().dispatchEvent(Event::OPEN_EXCHANGE_OPTIONAL_GIFT_VIEW, std::shared_ptr<const PropsVo>(item), source);
        return dynamic_cast<ExchangeOptionalGiftView*>(app.ui().getOpenedUI("ExchangeOptionalGiftView"));
    }
    // Options are counted from 0 here, while getCount() on the view counts from 1: a tap in option
    // 1 shows up in getCount(2).
    engine::Widget::Ptr option(ExchangeOptionalGiftView& v, size_t i) {
        return v.getWidget<engine::ListView>("lvItem")->getItem(i);
    }
    void tapIn(ExchangeOptionalGiftView& v, size_t i, const char* name) {
        app.tap(*option(v, i)->seek<engine::Widget>(name));
    }
    // Lets half a second pass before reading the toasts. With none shown it returns an empty
    // string, so the comparison fails instead of back() being called on an empty list.
    std::string lastToast() {
        app.advance(0.5);
        auto t = app.toasts();
        return t.empty() ? std::string() : t.back();
    }
};

TEST_F(GiftTest, OnePickAtATimeSpreadsThePacksOfTheBag) {
    loadBag(app, {rec(9, kSimplePack, 3), rec(10, kSimplePack, 2)});
    ExchangeOptionalGiftView* v = open(kSimplePack, TipsConst::PropsTipsSource::Bag);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getIsSimple());
    EXPECT_EQ(v->getTotal(), 5) << "every stack of the pack counts";
    ASSERT_EQ(v->getWidget<engine::ListView>("lvItem")->getItemCount(), 2u);
    EXPECT_GT(v->getWidget<engine::ListView>("lvItem")->getItemsMargin(), 0) << "two options spread out";
    EXPECT_TRUE(option(*v, 0)->seek<engine::Widget>("singleArea")->isVisible());
    EXPECT_FALSE(option(*v, 0)->seek<engine::Widget>("multipleArea")->isVisible());
    EXPECT_FALSE(v->getWidget("btnSure")->isVisible());
    for (int i = 1; i <= 5; ++i) {
        // i % 2 runs 1, 0, 1, 0, 1, so the second option ends with three picks and the first with
        // two, which uses up the total of 5.
        tapIn(*v, i % 2, "btnAdd");
        EXPECT_EQ(v->getSelected(), i);
        EXPECT_EQ(v->getWidget("btnUse")->getParamInt("active"), 1);
    }
    // A sixth pick is refused with a toast, and the selection stays as it was.
    tapIn(*v, 0, "btnAdd");
    EXPECT_EQ(lastToast(), "最多选择5个");
    EXPECT_EQ(v->getSelected(), 5);
    tapIn(*v, 1, "btnSubtract");
    EXPECT_EQ(v->getCount(2), 2);
    // The first option holds two, so the third of these taps has nothing left to take.
    tapIn(*v, 0, "btnSubtract");
    tapIn(*v, 0, "btnSubtract");
    tapIn(*v, 0, "btnSubtract");
    EXPECT_EQ(v->getCount(1), 0) << "never below 0";
    tapIn(*v, 0, "btnAdd");
    // One and two picks are chosen, 3 of the 5 possible: this kind of pack may be used in part.
    app.tap(*v->getWidget("btnUse"));
    ASSERT_EQ(bus.lines.size(), 1u);
    EXPECT_EQ(bus.lines[0].first, 9) << "the stack whose tip opened the window";
    EXPECT_EQ(bus.lines[0].second, (std::vector<std::pair<int64_t, int64_t>>{{kPotion, 1}, {kScroll, 2}}));
    EXPECT_EQ(app.ui().getOpenedUI("ExchangeOptionalGiftView"), nullptr);
}

TEST_F(GiftTest, ThePadsNumberIsClampedToWhatTheOptionMayHold) {
    loadBag(app, {rec(9, kSimplePack, 5)});
    ExchangeOptionalGiftView* v = open(kSimplePack, TipsConst::PropsTipsSource::Bag);
    tapIn(*v, 1, "btnAdd");
    tapIn(*v, 1, "btnAdd");
    // A tap on the number opens the pad. Its limits are read from the logged request, not from the
    // pad's view.
    tapIn(*v, 0, "imgNumBg");
    const auto& requests = app.module<TipsHelper::TipsRequestLog>().requests;
    ASSERT_FALSE(requests.empty());
    const auto& pad = std::get<TipsConst::NumberKeyboradData>(requests.back().data);
    // Five packs less the two picks of the other option leave 3.
    EXPECT_EQ(pad.max, 3);
    EXPECT_EQ(pad.min, 0);
    // The pad clamps; a caller that does not is clamped here all the same.
    pad.onChoose(99);
    // 99 is cut to 3, which together with the other option's 2 fills the total of 5.
    EXPECT_EQ(v->getCount(1), 3);
    EXPECT_EQ(v->getSelected(), 5);
}

TEST_F(GiftTest, ThreePicksAreTickedExactly) {
    ExchangeOptionalGiftView* v = open(kThreePack, TipsConst::PropsTipsSource::Bag);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getIsSimple());
    // The test loads no bag and the item counts 1, so the 3 is the number of picks in a single
    // pack.
    EXPECT_EQ(v->getTotal(), 3);
    EXPECT_EQ(v->getWidget<engine::ListView>("lvItem")->getItemsMargin(), 0) << "four options touch";
    app.tap(*v->getWidget("btnUse"));
    EXPECT_EQ(lastToast(), "选择数量不足") << "with none, the count test comes first";
    tapIn(*v, 0, "multipleArea");
    tapIn(*v, 1, "multipleArea");
    // Two of three picks are still too few: unlike the simple pack, this one sends nothing until
    // the number is exact.
    app.tap(*v->getWidget("btnUse"));
    EXPECT_EQ(bus.lines.size(), 0u);
    tapIn(*v, 2, "multipleArea");
    EXPECT_EQ(v->getWidget("btnUse")->getParamInt("active"), 1);
    tapIn(*v, 3, "multipleArea");
    EXPECT_EQ(lastToast(), "最多选择3个");
    // The refused fourth tap must leave the box itself unticked, not just the count unchanged.
    EXPECT_FALSE(option(*v, 3)->seek<engine::CheckBox>("cbMultiple")->isSelected());
    tapIn(*v, 1, "multipleArea");
    EXPECT_EQ(v->getSelected(), 2) << "a second tap unticks";
    // Unticking the second option made room, so the fourth is accepted now and the request carries
    // the first, third and fourth.
    tapIn(*v, 3, "multipleArea");
    app.tap(*v->getWidget("btnUse"));
    ASSERT_EQ(bus.lines.size(), 1u);
    EXPECT_EQ(bus.lines[0].second, (std::vector<std::pair<int64_t, int64_t>>{{kPotion, 1},
                                                                             {PropsConst::PropsTid::TavrinCoin, 1},
                                                                             {TavrinCoinGem, 1}}));
}

TEST_F(GiftTest, OpenedOutsideTheBagItOnlyShowsTheChoices) {
    ExchangeOptionalGiftView* v = open(kThreePack, TipsConst::PropsTipsSource::Warehouse);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("btnSure")->isVisible());
    EXPECT_FALSE(v->getWidget("useBtnArea")->isVisible());
    // The same pack gives a total of 3 when it is opened from the bag; here nothing can be picked.
    EXPECT_EQ(v->getTotal(), 0);
    EXPECT_FALSE(option(*v, 0)->seek<engine::Widget>("singleArea")->isVisible());
    EXPECT_FALSE(option(*v, 0)->seek<engine::Widget>("multipleArea")->isVisible());
    app.tap(*v->getWidget("btnSure"));
    EXPECT_EQ(app.ui().getOpenedUI("ExchangeOptionalGiftView"), nullptr);
}

} // namespace
