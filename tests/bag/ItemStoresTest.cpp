/*
 * Drives the bag and warehouse item stores through a running client and checks what callers can
 * observe. A full load through parseDataMsg replaces a store's content, and parseDataUpdateMsg
 * then applies changed records and removed ids on top of it. After each step the tests read back
 * the counts by template, the filtered and merged lists, the announced events, the red point flags
 * and the nearly-full prompt. A StoreRecorder is usually created after the setup load, so it holds
 * only what the step under test announced. Flags are worked out during a load or an update, so
 * feature locks are set beforehand unless the delay itself is being tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagTestSupport.h"
#include "game/event/Event.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/Alert.h"
#include "core/ui/UI.h"
#include "game/bag/BagConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/WareHouseManager.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"

namespace {

using namespace bagtest;
using Lines = std::vector<std::string>;
using Ids = std::vector<int64_t>;
constexpr int kBag = PropsConst::BagType::BAG_TYPE_BAG;

// The test framework builds a new fixture object for each test, so each one starts with its own
// client and an empty bag. The accessors look the module up on each call and keep no reference of
// their own.
struct ItemStoresTest : ::testing::Test {
    ClientFixture app{options(), Start::Loaded};
    BagManager& bag() { return app.module<BagManager>(); }
    WareHouseManager& warehouse() { return app.module<WareHouseManager>(); }
};

// Counts by template after an update over a bag of 5 of template 7 (instance 1) and 3 of
// template 7 (instance 11).
struct CountCase {
    const char* what;
    // Records written by the update; an id already in the bag replaces that item, a new id adds a
    // stack.
    Records update;
    // Instance ids to take out, not template ids.
    std::vector<int64_t> removed;
    int64_t tid;
    int64_t count;
    // The total just before the latest single change to this template, not the total before the
    // whole message.
    int64_t last;
    // Instance ids expected in the three lists of the announcement. A record whose id was already
    // held belongs in updated, even when its template changes.
    Ids added, updated, deleted;
};

// The previous count moves with each record. In the two-stack case the total starts at 8, instance
// 1 going from 5 to 6 makes it 9, and instance 11 going from 3 to 1 makes it 7, so the count is 7
// and the previous count is 9, not 8.
TEST_F(ItemStoresTest, UpdatesKeepTheCountsByTemplateAndTheCountBeforeTheLastChange) {
    // Two rows show the edges. Rewriting an identical record still counts as a change, so the
    // previous count becomes 8, equal to the count. A removal of id 77, which is not held, changes
    // nothing, so the previous count is still the 5 left by the load.
    const std::vector<CountCase> cases{
        {"a new stack", {rec(2, kPotion, 2)}, {}, kPotion, 10, 8, {2}, {}, {}},
        {"instance 11 becomes template 8", {rec(11, kScroll, 3)}, {}, kScroll, 3, 0, {}, {11}, {}},
        {"the same, seen from template 7", {rec(11, kScroll, 3)}, {}, kPotion, 5, 8, {}, {11}, {}},
        {"an unchanged record", {rec(1, kPotion, 5)}, {}, kPotion, 8, 8, {}, {1}, {}},
        {"a stack grows", {rec(1, kPotion, 9)}, {}, kPotion, 12, 8, {}, {1}, {}},
        {"two stacks in one message: the last change counts",
         {rec(1, kPotion, 6), rec(11, kPotion, 1)},
         {},
         kPotion,
         7,
         9,
         {},
         {1, 11},
         {}},
        {"a removal", {}, {11}, kPotion, 5, 8, {}, {}, {11}},
        {"a removal of an id not held", {}, {77}, kPotion, 8, 5, {}, {}, {}},
        {"an unknown template", {rec(3, kUnknown, 4)}, {}, kUnknown, 0, 0, {}, {}, {}},
    };
    // The cases share one bag. This works because the full load at the top of each round replaces
    // whatever the round before left behind, counts included.
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Records are counted one after the other, so this load leaves template 7 at 8 with a
        // previous count of 5.
        bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 5), rec(11, kPotion, 3)});
        StoreRecorder r(app, bag());
        bag().parseDataUpdateMsg(c.update, c.removed, kBag);
        EXPECT_EQ(bag().getPropsNumByTid(c.tid), c.count);
        EXPECT_EQ(bag().getPropsLastNumByTid(c.tid), c.last);
        // One message gives one announcement however many records it carries, and a message that
        // changes nothing is announced too, with empty lists. The check has to stop the test on
        // failure because the next lines index the first entry.
        ASSERT_EQ(r.updates.size(), 1u) << "exactly one UPDATE_COMPLETE";
        EXPECT_EQ(ids(r.updates[0].add_list), c.added);
        EXPECT_EQ(ids(r.updates[0].update_list), c.updated);
        EXPECT_EQ(ids(r.updates[0].del_list), c.deleted);
    }
}

TEST_F(ItemStoresTest, ANewStackAddsToTheCountAndIsAnnouncedAsTheStoredItem) {
    bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 5)});
    StoreRecorder r(app, bag());
    bag().parseDataUpdateMsg({rec(2, kPotion, 2)}, {}, kBag);
    EXPECT_EQ(bag().getPropsNumByTid(kPotion), 7);
    EXPECT_EQ(bag().getPropsLastNumByTid(kPotion), 5);
    ASSERT_EQ(r.updates.size(), 1u);
    ASSERT_EQ(r.updates[0].add_list.size(), 1u);
    // This compares object identity, not content: listeners receive the very item that a lookup
    // returns afterwards.
    EXPECT_EQ(r.updates[0].add_list[0], bag().getPropsVoById(2)) << "the stored object itself";
}

// Items are replaced, not edited, so a view that keeps an item across updates goes on seeing the
// values it had when it was fetched.
TEST_F(ItemStoresTest, AReplacedOrRemovedItemStaysValidForItsHolder) {
    bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 5)});
    BagBaseManager::Item held = bag().getPropsVoById(1);
    StoreRecorder r(app, bag());
    bag().parseDataUpdateMsg({rec(1, kPotion, 9)}, {}, kBag);
    EXPECT_EQ(held->getCount(), 5) << "the old object is not changed in place";
    EXPECT_EQ(bag().getPropsVoById(1)->getCount(), 9);
    // The lookup has to be repeated here, because the first handle still refers to the item with
    // count 5 and the removal must announce the one with count 9.
    BagBaseManager::Item updated = bag().getPropsVoById(1);
    bag().parseDataUpdateMsg({}, {1}, kBag);
    ASSERT_EQ(r.updates.back().del_list.size(), 1u);
    EXPECT_EQ(r.updates.back().del_list[0], updated) << "the removed item as it was";
    EXPECT_EQ(updated->getCount(), 9);
    EXPECT_EQ(bag().getPropsVoById(1), nullptr);
}

// The flat list hands out raw pointers beside the store's own items, so it has to be brought in
// line after each load, update and clear.
TEST_F(ItemStoresTest, TheFlatListFollowsEveryChangeOfTheStore) {
    // The flat list is the store's items in id order after every change.
    auto flat = [&] {
        Ids out;
        for (const PropsVo* item : bag().getItemList()) out.push_back(item->getId());
        return out;
    };
    // Reads the same ids from the store itself, whose iteration order is the order the flat list
    // has to match.
    auto stored = [&] {
        Ids out;
        for (const auto& [id, item] : bag().getData()) out.push_back(item->getId());
        return out;
    };
    EXPECT_TRUE(flat().empty());
    bag().parseDataMsg(kBag, 100, {rec(5, kPotion, 1), rec(2, kScroll, 1)});
    EXPECT_EQ(flat(), (Ids{2, 5}));
    // One message adds id 3, replaces id 5 and removes id 2, so both lists should now hold 3 and
    // 5.
    bag().parseDataUpdateMsg({rec(3, kPotion, 1), rec(5, kScroll, 2)}, {2}, kBag);
    EXPECT_EQ(flat(), stored());
    // Ids alone would not reveal a stale entry: a list still pointing at the replaced item 5 would
    // show the same id. The pointer has to be that of the new object.
    EXPECT_EQ(bag().getItemList().back(), bag().getPropsVoById(5).get()) << "the replacing object";
    bag().clearData();
    EXPECT_TRUE(flat().empty());
}

// Fixes the order in which listeners hear about a load: first the capacity, then the end of the
// load, then the flags. A second load with the same capacity leaves out the size line, and so does
// setting the size to its present value.
TEST_F(ItemStoresTest, AFullLoadAnnouncesItsSizeItsEndThenTheBagsFlags) {
    StoreRecorder r(app, bag());
    bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 5)});
    // The recorded line ends in the flag's value, so this is only the prefix; the expectations
    // append true or false.
    const std::string bagFlag = "MAIN_MENU_REDPOINTS_CHANGE " + std::to_string(ModuleOpenConst::FunctionId::Bag);
    // Other features' flags that follow the bag (the heart demon's devour among them) are theirs.
    auto bagsOwn = [&] {
        Lines own;
        for (const std::string& line : r.lines) {
            // Keeps the lines that are not about red points, plus those about the bag's own red
            // point.
            if (!line.starts_with("MAIN_MENU_REDPOINTS_CHANGE") || line.starts_with(bagFlag)) {
                own.push_back(line);
            }
        }
        return own;
    };
    // The bag holds one potion in 100 cells, so its flag settles on false; listeners first hear
    // true and then false.
    EXPECT_EQ(bagsOwn(), (Lines{"BAG_SIZE_CHANGE", "INIT_COMPLETE", bagFlag + " true", bagFlag + " false"}))
        << "a flag set twice: the opposite, then the value";
    EXPECT_TRUE(bag().getWasInit());
    r.lines.clear();
    bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 5)});
    EXPECT_EQ(bagsOwn(), (Lines{"INIT_COMPLETE", bagFlag + " true", bagFlag + " false"})) << "the capacity is unchanged";
    r.lines.clear();
    bag().setBagSize(100);
    EXPECT_TRUE(bagsOwn().empty());
    EXPECT_TRUE(app.alerts().empty()) << "no full prompt follows a full load";
}

TEST_F(ItemStoresTest, AnUpdateAnnouncesItsEndTheFlagsThenThePrompt) {
    // With the exchange open, the arriving gem turns the bag's flag on. That makes this a real
    // change of value and not a repeat of the old one.
    app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ExchangeTavrinCoin, true);
    Records full;
    // 94 stacks in 100 cells leave 6 free, one short of the prompt. The gem is the 95th stack and
    // enters the last five cells.
    for (int64_t id = 1; id <= 94; ++id) {
        full.push_back(rec(id, kPotion, 1));
    }
    bag().parseDataMsg(kBag, 100, full);
    StoreRecorder r(app, bag());
    bag().parseDataUpdateMsg({rec(200, PropsConst::PropsTid::TavrinCoinGem, 1)}, {}, kBag);
    const std::string bagFlag = "MAIN_MENU_REDPOINTS_CHANGE " + std::to_string(ModuleOpenConst::FunctionId::Bag);
    EXPECT_EQ(r.lines, (Lines{"UPDATE_COMPLETE", bagFlag + " true", "THING_TIP_CHANGE"}))
        << "the flag changed, so it is announced once";
    // No alert had been raised when the last event was recorded, which places the prompt after the
    // announcements.
    EXPECT_EQ(r.alertsAtLastLine, 0);
    EXPECT_EQ(app.alerts(), (Lines{"背包快满了"})) << "the prompt comes last";
}

// The record overwritten within the same message must give its count back. Potions are 1, from
// instance 2 alone, and not 6.
TEST_F(ItemStoresTest, ARepeatedIdInAFullLoadIsCountedOnce) {
    bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 5), rec(1, kScroll, 2), rec(2, kPotion, 1)});
    EXPECT_EQ(bag().getData().size(), 2u);
    EXPECT_EQ(bag().getPropsVoById(1)->getTid(), kScroll) << "the later record replaces the earlier";
    EXPECT_EQ(bag().getPropsNumByTid(kPotion), 1);
    EXPECT_EQ(bag().getPropsNumByTid(kScroll), 2);
}

// Combines an id kept from the earlier load with the same id repeated inside the new one. Scrolls
// come to 6, the last record for id 1, and not 10; potions come to 2 from id 3, with nothing left
// over from the old store.
TEST_F(ItemStoresTest, AReloadKeepingAnIdMakesANewItemAndRecounts) {
    bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 5), rec(2, kPotion, 1)});
    BagBaseManager::Item held = bag().getPropsVoById(1);
    bag().parseDataMsg(kBag, 100, {rec(1, kScroll, 4), rec(3, kPotion, 2), rec(1, kScroll, 6)});
    EXPECT_EQ(held->getTid(), kPotion) << "the item held before stays as it was";
    EXPECT_EQ(held->getCount(), 5);
    EXPECT_EQ(ids(bag().getListByTid(kScroll)), (Ids{1}));
    EXPECT_EQ(bag().getPropsVoById(1)->getCount(), 6);
    EXPECT_EQ(bag().getPropsVoById(2), nullptr);
    EXPECT_EQ(bag().getPropsNumByTid(kScroll), 6);
    EXPECT_EQ(bag().getPropsNumByTid(kPotion), 2);
}

TEST_F(ItemStoresTest, AFullLoadReplacesTheWholeStoreAndTakesUnknownTemplates) {
    bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 5)});
    // An update drops a record of an unknown template, but a full load keeps it and counts it.
    bag().parseDataMsg(kBag, 100, {rec(2, kUnknown, 3)});
    EXPECT_EQ(bag().getPropsVoById(1), nullptr);
    EXPECT_EQ(bag().getPropsNumByTid(kPotion), 0);
    // The reload also forgets the history: the previous count is 0, although 5 potions were held a
    // moment before.
    EXPECT_EQ(bag().getPropsLastNumByTid(kPotion), 0);
    EXPECT_EQ(bag().getPropsNumByTid(kUnknown), 3) << "full loads are taken as they come";
    // Clearing resets the loaded state and the capacity along with the items, so the store is back
    // to not loaded and not merely empty.
    bag().clearData();
    EXPECT_FALSE(bag().getWasInit());
    EXPECT_EQ(bag().getBagSize(), 0);
    EXPECT_TRUE(bag().getData().empty());
}

// 102 records are loaded into 100 cells, but the 3 quest items are left out of the length, which
// is 99. Fullness follows that length: one more scroll makes 100 and the bag is full, and at 101
// it stays full because the test is at least the capacity, not equal to it.
TEST_F(ItemStoresTest, TaskItemsDoNotCountTowardTheLength) {
    Records full;
    for (int64_t id = 1; id <= 99; ++id) {
        full.push_back(rec(id, kPotion, 1));
    }
    for (int64_t id = 100; id <= 102; ++id) {
        full.push_back(rec(id, kQuestItem, 1));
    }
    bag().parseDataMsg(kBag, 100, full);
    EXPECT_EQ(bag().getBagDataLen(), 99);
    EXPECT_FALSE(bag().getIsFull());
    bag().parseDataUpdateMsg({rec(103, kScroll, 1)}, {}, kBag);
    EXPECT_TRUE(bag().getIsFull());
    bag().parseDataUpdateMsg({rec(104, kScroll, 1)}, {}, kBag);
    EXPECT_TRUE(bag().getIsFull()) << "more stacks than cells count as full";
}

// Length against capacity is not enough to decide this, since no stacks in no cells would pass as
// full. Before a load the answer is no, and an explicit check raises no prompt.
TEST_F(ItemStoresTest, AnUnloadedBagIsNotFull) {
    EXPECT_FALSE(bag().getIsFull());
    bag().checkFullAlert();
    EXPECT_TRUE(app.alerts().empty());
}

// Capacity 100: what an update from one length to another prompts.
struct PromptCase {
    int from;
    // Stacks after the update; the difference arrives in one message as new stacks.
    int to;
    // Expected prompt texts; an empty list means the update stays silent.
    std::vector<std::string> shown;
};

// The prompt marks the crossing into the last five cells, not the state of being there. From 94 to
// 95 crosses and warns, while 95 to 96 started inside and stays quiet. From 94 to 100 crosses
// straight to full and gets the other text, but 95 to 100 says nothing even though the bag fills
// up. At 93 there are still 7 cells free.
TEST(ItemStores, TheFullPromptShowsWhenAnUpdateEntersTheLastFiveCells) {
    const std::vector<PromptCase> cases{
        {94, 95, {"背包快满了"}}, {95, 96, {}}, {94, 100, {"背包已满"}}, {95, 100, {}}, {90, 93, {}}};
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // A new client for each case keeps the alerts of one from showing up in the next.
        ClientFixture fresh{options(), Start::Loaded};
        BagManager& b = fresh.module<BagManager>();
        Records full, added;
        for (int64_t id = 1; id <= c.from; ++id) {
            full.push_back(rec(id, kPotion, 1));
        }
        // The ids continue after the loaded ones, so each record is a new stack and not a
        // replacement, which would leave the length as it was.
        for (int64_t id = c.from + 1; id <= c.to; ++id) {
            added.push_back(rec(id, kPotion, 1));
        }
        b.parseDataMsg(kBag, 100, full);
        b.parseDataUpdateMsg(added, {}, kBag);
        EXPECT_EQ(fresh.alerts(), c.shown);
        if (!c.shown.empty()) {
            const AlertData* shown = fresh.module<Alert>().shown();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->type, 2);
            EXPECT_EQ(shown->yesLabel, "整理背包");
        }
    }
}

// 97 of 100 cells are taken by the load, which raises no prompt itself. Calling the check directly
// does, without an update that crosses the limit.
TEST_F(ItemStoresTest, ThePromptsYesOpensTheBag) {
    app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Bag, true);
    Records full;
    for (int64_t id = 1; id <= 97; ++id) {
        full.push_back(rec(id, kPotion, 1));
    }
    bag().parseDataMsg(kBag, 100, full);
    app.standInView("BagView");
    bag().checkFullAlert();
    app.module<Alert>().pressYes();
    EXPECT_TRUE(app.ui().isOpened("BagView"));
}

// The red points: the exchange lock, a gem, fullness.
struct RedPointCase {
    const char* what;
    // Whether the exchange feature is open before the load.
    bool unlocked;
    // Size of the one gem stack; 0 loads no record at all.
    int64_t gems;
    bool full;
    // Expected answer of the bag's own gem tip.
    bool thingTip;
    // Expected red point on the main menu's bag entry.
    bool hud;
};

// The gem tip needs both an open exchange and a gem. The menu's red point is on when the tip is on
// or the bag is full, so a locked exchange with a full bag gives no tip but still a red point.
TEST(ItemStores, TheRedPointsFollowTheExchangeAndFullness) {
    const std::vector<RedPointCase> cases{
        {"locked, a gem", false, 1, false, false, false},       {"locked, a gem, full", false, 1, true, false, true},
        {"unlocked, a gem", true, 1, false, true, true},        {"unlocked, no gem", true, 0, false, false, false},
        {"unlocked, no gem, full", true, 0, true, false, true},
    };
    for (const RedPointCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClientFixture fresh{options(), Start::Loaded};
        // The lock has to be set before the load, since the load is what works out the flags.
        fresh.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ExchangeTavrinCoin, c.unlocked);
        Records records;
        if (c.gems > 0) {
            records.push_back(rec(1, PropsConst::PropsTid::TavrinCoinGem, c.gems));
        }
        // Fullness is arranged by making the capacity equal to the number of records: one gem in
        // one cell, or no records in no cells. The second counts as full because the bag has been
        // loaded.
        fresh.module<BagManager>().parseDataMsg(kBag, c.full ? int64_t(records.size()) : 100, records);
        EXPECT_EQ(fresh.module<BagManager>().getIsNeedShowThingTip(), c.thingTip);
        EXPECT_EQ(fresh.module<MainMenuManager>().getMainMenuRedPointState(ModuleOpenConst::FunctionId::Bag), c.hud);
    }
}

// The tip is a stored result, not worked out when asked for. Opening the feature leaves it as it
// was until a load or an update runs the check again.
TEST_F(ItemStoresTest, AnUnlockShowsAtTheNextCheck) {
    bag().parseDataMsg(kBag, 100, {rec(1, PropsConst::PropsTid::TavrinCoinGem, 1)});
    EXPECT_FALSE(bag().getIsNeedShowThingTip());
    app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ExchangeTavrinCoin, true);
    EXPECT_FALSE(bag().getIsNeedShowThingTip()) << "not before the next check";
    StoreRecorder r(app, bag());
    // An update without records or removals is enough to run the check.
    bag().parseDataUpdateMsg({}, {}, kBag);
    EXPECT_TRUE(bag().getIsNeedShowThingTip());
    EXPECT_EQ(r.lines.back(), "THING_TIP_CHANGE");
}

TEST_F(ItemStoresTest, MergedListsSumTheStacksWithoutChangingThem) {
    // The fourth value of a record is its position and the fifth marks it as bound, so stack 2 is
    // the bound one.
    bag().parseDataMsg(kBag, 100,
                       {rec(1, kPotion, 5), rec(2, kPotion, 5, 0, 1), rec(3, kPotion, 2), rec(4, kScroll, 1)});
    // Merging joins bound and unbound stacks alike, 5 + 5 + 2 = 12, and puts the sum on a clone.
    // Writing it to a stored stack would corrupt the real counts, which the next lines check.
    BagBaseManager::ItemList merged = bag().getListByTid(kPotion, true);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->getCount(), 12);
    EXPECT_EQ(counts(bag().getListByTid(kPotion)), (std::vector<int64_t>{5, 5, 2}));
    EXPECT_NE(merged[0], bag().getPropsVoById(1)) << "a clone";
    // The result follows the order of the requested templates, scrolls before potions, although
    // the scroll has the highest id.
    EXPECT_EQ(counts(bag().getListByTidList({kScroll, kPotion}, true)), (std::vector<int64_t>{1, 12}));
    EXPECT_EQ(ids(bag().getListByTidList({kScroll, kPotion})), (Ids{4, 1, 2, 3}));
    // Bound first, then unbound: 5 from stack 2, and 5 + 2 = 7 from the others.
    EXPECT_EQ(bag().getBindCountAndNoBindCountByTid(kPotion), (std::pair<int64_t, int64_t>{5, 7}));
    EXPECT_EQ(bag().getPropsVoByTid(kUnknown), nullptr);
    EXPECT_TRUE(bag().getListByTid(kUnknown, true).empty());
}

TEST_F(ItemStoresTest, FiltersSortByTheTemplatesSortValue) {
    // The positions differ from both the id order and the expected order. Item 5 sits before item
    // 6 in the bag, yet it is listed after it, so position cannot be the sort key.
    bag().parseDataMsg(kBag, 100,
                       {rec(1, kPotion, 1, 4), rec(2, kScroll, 1, 2), rec(3, kQuestItem, 1, 3),
                        rec(4, kPlainSword, 1, 1), rec(5, kCloak, 1, 5), rec(6, kPotion, 1, 6)});
    EXPECT_EQ(ids(bag().getDataByTabType(BagConst::ViewTabType::All)), (Ids{4, 2, 1, 6, 5}))
        << "no task item; equal sort values by instance id";
    // The cloak, item 5, appears under this tab but is missing from the Normal type list below: a
    // tab can take in more than one item type.
    EXPECT_EQ(ids(bag().getDataByTabType(BagConst::ViewTabType::Props)), (Ids{2, 1, 6, 5}));
    EXPECT_EQ(ids(bag().getDataByTabType(BagConst::ViewTabType::Equip)), (Ids{4}));
    EXPECT_EQ(ids(bag().getDataByTabType(BagConst::ViewTabType::Task)), (Ids{3}));
    // No tab, or a tab value that does not exist, gives an empty list and does not fall back to
    // all items.
    EXPECT_TRUE(bag().getDataByTabType(std::nullopt).empty());
    EXPECT_TRUE(bag().getDataByTabType(42).empty());
    EXPECT_EQ(ids(bag().getDataByTabTypeAndColor(BagConst::ViewTabType::All, PropsConst::ColorType::PURPLE)), (Ids{2}));
    EXPECT_EQ(ids(bag().getPropsListByType(PropsConst::PropsType::Normal)), (Ids{2, 1, 6}));
    EXPECT_EQ(ids(bag().getPropsListByTypeAndSubType(PropsConst::PropsType::Normal, 1)), (Ids{1, 6}));
    EXPECT_TRUE(bag().checkHasPropsByTypeAndSubType(PropsConst::PropsType::Normal, 2));
    EXPECT_FALSE(bag().checkHasPropsByTypeAndSubType(PropsConst::PropsType::Normal, 9));
    EXPECT_EQ(bag().getPropsVoByPos(3)->getId(), 3);
    EXPECT_EQ(bag().getPropsVoByPos(99), nullptr);
}

// The shared lists are swapped for new ones on a change and not edited, so a view may hold one
// across updates. It must ask again to see the new content.
TEST_F(ItemStoresTest, FilterListsFollowEveryChangeAndHandedOutListsStayAsTheyWere) {
    bag().parseDataMsg(kBag, 100, {rec(1, kPotion, 1), rec(2, kScroll, 1), rec(3, kQuestItem, 1)});
    auto shared = [&](int filter) { return ids(*bag().getSharedDataByTabType(filter)); };
    auto held = bag().getSharedDataByTabType(BagConst::ViewTabType::All);
    EXPECT_EQ(ids(*held), ids(bag().getDataByTabType(BagConst::ViewTabType::All)));
    EXPECT_EQ(bag().getBagDataLen(), 2);
    // One message moves item 1 from the general list to the task list by changing its template,
    // adds item 4 and removes item 2. That leaves 4 as the only one that counts toward the length.
    bag().parseDataUpdateMsg({rec(4, kCloak, 1), rec(1, kQuestItem, 1)}, {2}, kBag);
    EXPECT_EQ(shared(BagConst::ViewTabType::All), ids(bag().getDataByTabType(BagConst::ViewTabType::All)));
    EXPECT_EQ(shared(BagConst::ViewTabType::All), (Ids{4}));
    EXPECT_EQ(shared(BagConst::ViewTabType::Task), (Ids{1, 3}));
    EXPECT_EQ(bag().getBagDataLen(), 1);
    EXPECT_EQ(ids(*held), (Ids{2, 1})) << "the list handed out before the change";
    bag().parseDataMsg(kBag, 100, {rec(5, kPotion, 1)});
    EXPECT_EQ(shared(BagConst::ViewTabType::All), (Ids{5}));
    EXPECT_TRUE(shared(BagConst::ViewTabType::Task).empty());
    bag().clearData();
    EXPECT_TRUE(shared(BagConst::ViewTabType::All).empty());
    EXPECT_EQ(bag().getBagDataLen(), 0);
    // Without a tab the result is still a list that can be dereferenced, just an empty one.
    EXPECT_TRUE(bag().getSharedDataByTabType(std::nullopt)->empty());
}

// This tab does not read the bag's store. It passes on what the pet service holds, in full: even
// the potion appears, so nothing is filtered by template here.
TEST_F(ItemStoresTest, PetEquipmentIsThePetServicesListLeftAlone) {
    PetEquipManager& pet = app.module<PetEquipManager>();
    auto collar = std::make_shared<PropsVo>();
    collar->setPropsBagMsgData(rec(50, kPetCollar, 1), 0);
    auto other = std::make_shared<PropsVo>();
    other->setPropsBagMsgData(rec(51, kPotion, 1), 0);
    pet.setBagList({collar, other});
    EXPECT_EQ(ids(bag().getDataByTabType(BagConst::ViewTabType::PetEquip)), (Ids{50, 51}));
    // The colour filter matches neither item. It must work on its own copy, since removing entries
    // from the service's list would empty it for the service's other readers.
    EXPECT_TRUE(bag().getDataByTabTypeAndColor(BagConst::ViewTabType::PetEquip, PropsConst::ColorType::RED).empty());
    EXPECT_EQ(ids(pet.getBagList()), (Ids{50, 51})) << "the service's own list is untouched";
}

// The bag and the warehouse share the loading and counting behaviour but no data. The 4 + 1
// scrolls are counted in the warehouse only, and its items carry the warehouse's bag type.
TEST_F(ItemStoresTest, TheWarehouseIsAStoreOfItsOwn) {
    StoreRecorder r(app, warehouse());
    warehouse().parseDataMsg(PropsConst::BagType::BAG_TYPE_WAREHOUSE, 50, {rec(1, kScroll, 4)});
    warehouse().parseDataUpdateMsg({rec(2, kScroll, 1)}, {}, PropsConst::BagType::BAG_TYPE_WAREHOUSE);
    EXPECT_EQ(r.lines, (Lines{"BAG_SIZE_CHANGE", "INIT_COMPLETE", "UPDATE_COMPLETE"})) << "no red points of its own";
    EXPECT_EQ(warehouse().getPropsNumByTid(kScroll), 5);
    EXPECT_EQ(bag().getPropsNumByTid(kScroll), 0);
    EXPECT_EQ(warehouse().getPropsVoById(2)->getBagType(), PropsConst::BagType::BAG_TYPE_WAREHOUSE);
}

// A level marked false and a level never marked give the same answer, so a caller cannot tell them
// apart.
TEST_F(ItemStoresTest, NewLevelMarksLastUntilReset) {
    bag().setNewZsLv(2, true);
    bag().setNewZsLv(3, false);
    EXPECT_TRUE(bag().getIsNewByZsLv(2));
    EXPECT_FALSE(bag().getIsNewByZsLv(3));
    EXPECT_FALSE(bag().getIsNewByZsLv(4));
    bag().resetData();
    EXPECT_FALSE(bag().getIsNewByZsLv(2));
}

} // namespace
