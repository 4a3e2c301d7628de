/*
 * Checks how server messages for the seven-day event turn into stored state, without opening a
 * tab. Each fixture test feeds messages through receive and reads the result back through vo() and
 * model(). A full record replaces what was stored before, so a test can send several in turn,
 * while an update changes only a panel the stored record already has. Recorded bus events and
 * toasts show what the rest of the client would notice. The two plain tests check amount
 * formatting and reward merging on their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/RewardList.h"
#include "seven_day/SevenDayWire.h"
#include "support/BusRecorder.h"

namespace {

using namespace seventest;
using Tabs = std::set<int64_t>;

struct SevenDayRecords : SevenDayWire {};

TEST(SevenDayAmounts, HundredthsAreWrittenWithoutTrailingZeros) {
    // The smallest int64_t has no positive counterpart, so a formatter that negates first would
    // overflow on it. The case -50 checks that the sign survives when the whole part is 0.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {990, "9.9"}, {600, "6"},    {648, "6.48"},
        {650, "6.5"}, {-50, "-0.5"}, {5, "0.05"},
        {0, "0"},     {-600, "-6"},  {std::numeric_limits<int64_t>::min(), "-92233720368547758.08"},
    };
    for (const auto& [hundredths, text] : cases) {
        EXPECT_EQ(hundredthsToText(hundredths), text) << hundredths;
    }
}

// The mode picks the tab: a task panel is tab 1 in mode 1 and tab 5 in mode 2, a gift panel tab 2
// in mode 1 and tab 6 in mode 0. The cases share one fixture, so a tab left over from the case
// before would fail the exact comparison.
TEST_F(SevenDayRecords, EachPanelPresentBecomesItsTab) {
    struct Case {
        const char* what;
        Record record;
        Tabs tabs;
    };
    std::vector<Case> cases;
    cases.push_back({"no panel", Record(), {}});
    cases.push_back({"task panel mode 1", Record().tasks(1, {}), {1}});
    cases.push_back({"task panel mode 2", Record().tasks(2, {}), {5}});
    cases.push_back({"gift panel mode 1", Record().gifts(1, {}), {2}});
    cases.push_back({"gift panel mode 0", Record().gifts(0, {}), {6}});
    cases.push_back({"pass, recharge, showcase", Record().order({}).recharge({}).weapon(), {3, 4, 7}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receive(c.record);
        EXPECT_EQ(vo().getShowTabList(), c.tabs);
        for (int64_t type = 1; type <= 7; ++type) {
            EXPECT_EQ(model().getTabShowByType(type), c.tabs.count(type) != 0) << type;
        }
    }
    receive(Record().tasks(2, {}).gifts(1, {}));
    EXPECT_EQ(vo().getTabResIdList(), (std::map<int64_t, std::string>{{2, "giftTab"}, {5, "taskTab"}}));
    EXPECT_EQ(vo().getTaskMode(), std::optional<int64_t>(2));
    EXPECT_EQ(vo().getGiftMode(), std::optional<int64_t>(1));
}

// The first list entry wins outright: its mode 2 gives tab 5, and neither the mode, the resource
// name nor tasks 12 and 13 of the second entry are merged in.
TEST_F(SevenDayRecords, OnlyTheFirstRecordOfAPanelListIsRead) {
    receive(Record().tasks(2, {{11}}, {}, "first").tasks(1, {{12}, {13}}, {}, "second"));
    EXPECT_EQ(vo().getShowTabList(), Tabs{5});
    EXPECT_EQ(vo().getTabResIdList().at(5), "first");
    ASSERT_EQ(vo().getTaskList().size(), 1u);
    EXPECT_EQ(vo().getTaskList()[0].taskId, 11);
}

TEST_F(SevenDayRecords, WithoutPanelsTheShortcutsAnswerSafeDefaultsAndTheUpdatesStoreNothing) {
    receive(Record());
    EXPECT_TRUE(vo().getTaskList().empty());
    EXPECT_TRUE(vo().getTaskProgressGift().empty());
    EXPECT_TRUE(vo().getChargeGiftInfo().empty());
    EXPECT_EQ(vo().getCompGiftState(), SevenDayActivityConst::GiftGetState::notGet);
    EXPECT_EQ(vo().getTaskMode(), std::nullopt);
    EXPECT_EQ(vo().getGiftMode(), std::nullopt);
    // Created after the record, so that just the events of the two updates below are recorded.
    BusRecorder bus(t.bus(), Event::SEVEN_DAY_ACTIVITY_UPDATE, Event::SEVEN_DAY_TODAY_CHANGE_UPDATE);
    P::SC_SEVEN_DAY_TAKE_FREE_30_GIFT free30;
    free30.set_state(1);
    receive(free30);
    P::SC_SEVEN_DAY_TOTAL_CHARGE_UPDATE total;
    total.set_total_charge(500);
    receive(total);
    EXPECT_EQ(vo().getCompGiftState(), SevenDayActivityConst::GiftGetState::notGet);
    EXPECT_EQ(vo().getActivityRechargeInfo(), nullptr);
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"SEVEN_DAY_ACTIVITY_UPDATE", "SEVEN_DAY_TODAY_CHANGE_UPDATE"}))
        << "the events go out all the same";
}

TEST_F(SevenDayRecords, TheRechargeAmountsAreStoredInWholeUnitsAndTheRewardsSortClaimableFirst) {
    receive(Record().recharge({{1, 0, 3000}, {2, 2, 600}, {3, 1, 6000}, {4, 1, 600}, {5, 0, 648}}, 990));
    const SevenDayActivityRechargeInfoVo* recharge = vo().getActivityRechargeInfo();
    ASSERT_NE(recharge, nullptr);
    EXPECT_DOUBLE_EQ(recharge->getTotalRecharge(), 9.9) << "990 hundredths";
    std::vector<std::pair<int, double>> order;
    for (const auto& r : recharge->getRechargeVoList()) {
        order.emplace_back(r.getState(), r.getNeedCharge());
    }
    // Sorting goes by state first, in the order 1, 0, 2, then upwards by the needed charge. Reward
    // 2 needs just 6 but has state 2, so it comes last.
    EXPECT_EQ(order, (std::vector<std::pair<int, double>>{{1, 6}, {1, 60}, {0, 6.48}, {0, 30}, {2, 6}}));

    // An update carries hundredths too.
    struct Case {
        int64_t hundredths;
        double stored;
    };
    // The closing 0 follows 0.01, so an update that skipped zero as if unset would leave the old
    // total in place.
    for (const Case& c : {Case{700, 7}, Case{2550, 25.5}, Case{1, 0.01}, Case{0, 0}}) {
        P::SC_SEVEN_DAY_TOTAL_CHARGE_UPDATE total;
        total.set_total_charge(c.hundredths);
        receive(total);
        EXPECT_DOUBLE_EQ(vo().getActivityRechargeInfo()->getTotalRecharge(), c.stored) << c.hundredths;
    }
}

TEST_F(SevenDayRecords, ACumulativeRewardCarriesItsItemsAsItemObjects) {
    P::SC_SEVEN_DAY_ACTIVITY msg = Record().msg;
    auto* reward = msg.add_total_charge_panel()->add_gift_list();
    reward->set_id(1);
    // The unknown id sits between two known ones, so leaving it out must move the kGreen entry up
    // to index 1 with its count of 7.
    for (auto [tid, n] : {std::pair<int64_t, int64_t>{kBlue, 3}, {999999999, 1}, {kGreen, 7}}) {
        auto* kv = reward->add_award();
        kv->set_key(static_cast<int32_t>(tid));
        kv->set_value(n);
    }
    receive(msg);
    const auto& items = vo().getActivityRechargeInfo()->getRechargeVoList().at(0).getAwardList();
    ASSERT_EQ(items.size(), 2u) << "an item the table lacks is left out";
    EXPECT_EQ(items[0]->getCount(), 3);
    EXPECT_EQ(items[1]->getCount(), 7);
}

TEST_F(SevenDayRecords, TheDayCountsWholePeriodsFromTheStart) {
    EXPECT_EQ(model().getNowDay(), 0) << "no record";
    const int64_t start = kNow;
    receive(Record(7, start));
    // The day is the offset divided by 86400 and rounded up: seconds 1 to 86400 are day 1, second
    // 86401 is day 2. It isn't capped at 7, and before the start it rounds towards zero, so -86401
    // gives -1 and not -2.
    const std::vector<std::pair<int64_t, int64_t>> cases = {
        {0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {7 * 86400 + 1, 8}, {8 * 86400, 8}, {-1, 0}, {-86400, -1}, {-86401, -1},
    };
    for (const auto& [offset, day] : cases) {
        serverAt(start + offset);
        EXPECT_EQ(model().getNowDay(), day) << "at start + " << offset;
    }
}

TEST_F(SevenDayRecords, APassOpenedOnceToastsOnce) {
    BusRecorder bus(t.bus(), Event::SEVEN_DAY_ACTIVITY_ORDER_UPDATE);
    // Each update carries the single stage 31, whereas the record below starts with stage 30; the
    // last check thus tells a replaced list from an extended one.
    auto update = [this](int state) {
        P::SC_SEVEN_DAY_ORDER_UPDATE m;
        m.set_order_state(state);
        m.add_gift_info()->set_id(31);
        receive(m);
    };
    update(1);
    EXPECT_TRUE(t.toasts().empty()) << "no record";
    receive(Record().order({{30}}));
    update(1);
    t.advance(1.0); // past the toast's duplicate check
    update(1);
    // Only the change from 0 to 1 toasts. The recorded lines give the old and the new state: nil
    // without a record, 0 once the record is there, then 1 when the update repeats itself.
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(200008)});
    EXPECT_EQ(bus.lines,
              (std::vector<std::string>{"SEVEN_DAY_ACTIVITY_ORDER_UPDATE nil 1", "SEVEN_DAY_ACTIVITY_ORDER_UPDATE 0 1",
                                        "SEVEN_DAY_ACTIVITY_ORDER_UPDATE 1 1"}));
    ASSERT_EQ(vo().getActivityOrderInfo()->getGiftList().size(), 1u);
    EXPECT_EQ(vo().getActivityOrderInfo()->getGiftList()[0].id, 31) << "the stages replaced whole";
}

TEST_F(SevenDayRecords, UpdatesReplaceStoredRecordsByIdAndAddNone) {
    receive(Record().tasks(1, {{1, 1, 0}, {2, 1, 0}}, {{5, 0, 10}, {6, 0, 20}}));
    P::SC_SEVEN_DAY_TASK_UPDATE unknown;
    fill(*unknown.mutable_taskinfo(), Task{99, 1, 1});
    receive(unknown);
    ASSERT_EQ(vo().getTaskList().size(), 2u);
    EXPECT_EQ(vo().getTaskList()[0].state, 0);
    EXPECT_EQ(vo().getTaskList()[1].state, 0);
    P::SC_SEVEN_DAY_TASK_UPDATE known;
    fill(*known.mutable_taskinfo(), Task{2, 1, 2});
    receive(known);
    EXPECT_EQ(vo().getTaskList()[1].state, 2);
    receive(P::SC_SEVEN_DAY_TASK_UPDATE()); // no record in it: dropped
    EXPECT_EQ(vo().getTaskList()[1].state, 2);

    // A known and an unknown id travel in one message: gift 6 takes state 1, gift 7 is dropped,
    // and the list keeps its two entries.
    P::SC_SEVEN_DAY_PROGRESS_UPDATE gifts;
    fill(*gifts.add_progress_gift(), Progress{6, 1, 20});
    fill(*gifts.add_progress_gift(), Progress{7, 1, 30});
    receive(gifts);
    ASSERT_EQ(vo().getTaskProgressGift().size(), 2u);
    EXPECT_EQ(vo().getTaskProgressGift()[0].state, 0);
    EXPECT_EQ(vo().getTaskProgressGift()[1].state, 1);
}

TEST(SevenDayRewards, MergedPerItemAndSortedByQualityThenCount) {
    ClientFixture t{Start::NoWindows};
    auto& props = t.module<PropsManager>();
    // The two kBlue entries add up to 5 + 3 = 8. Quality outranks count, equal quality puts the
    // larger count first, and an id the item table lacks sorts last even with the largest count,
    // 70.
    EXPECT_EQ(mergeRewards({{kBlue, 5}, {kGreen, 1}, {kBlue, 3}}, props),
              (std::vector<RewardItem>{{kBlue, 8}, {kGreen, 1}}));
    EXPECT_EQ(mergeRewards({{kOrange1, 2}, {kOrange2, 10}}, props),
              (std::vector<RewardItem>{{kOrange2, 10}, {kOrange1, 2}}));
    EXPECT_EQ(mergeRewards({{kGreen, 50}, {999999999, 70}, {kOrange1, 1}, {kBlue, 9}}, props),
              (std::vector<RewardItem>{{kOrange1, 1}, {kBlue, 9}, {kGreen, 50}, {999999999, 70}}));
}

} // namespace
