/*
 * Checks the tower dungeon's data model on a client started without windows. Server records are
 * built by hand and passed straight to the manager's parse methods, and the resulting floors,
 * stars, attributes, awards and red points are read back through its getters. A red point set in
 * the tower model shows up in the hub and the main menu, so one test reads all three. Two plain
 * tests build a client of their own with replacement tables, and the shop fixture adds goods,
 * server time and stored click times. An event recorder counts from its construction on, so its
 * place among the calls matters.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TowerProtocol.pb.h"
#include "core/common/UserStorage.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "game/dup/DupEvents.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/model/TowerShopRedPointManager.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/shop/ShopConst.h"
#include "game/shop/model/ShopManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

namespace TowerP = TowerProtocol;
namespace Fn = ModuleOpenConst::FunctionId;
using LE = TowersManager::LocalEvent;
template <class T>
using Repeated = google::protobuf::RepeatedPtrField<T>;

// Each pair is a star type and its state, and state 1 counts as a star won: {{1, 1}, {2, 0}} makes
// a floor with one star.
TowerP::pt_tower_floor floorRecord(int64_t floor, std::initializer_list<std::pair<int64_t, int64_t>> stars) {
    TowerP::pt_tower_floor f;
    f.set_floor(floor);
    for (auto [type, state] : stars) {
        auto* s = f.add_star_list();
        s->set_type(type);
        s->set_state(state);
    }
    return f;
}

// All five arguments share one integer type, so a swapped pair still compiles; the order is key,
// value, level, needed stars, needed floor.
TowerP::pt_tower_attr attr(int64_t key, int64_t value, int64_t level, int64_t needStar, int64_t needFloor) {
    TowerP::pt_tower_attr a;
    a.set_attr_key(key);
    a.set_value(value);
    a.set_level(level);
    a.set_need_star(needStar);
    a.set_need_floor(needFloor);
    return a;
}

struct TowerModel : ::testing::Test {
    ClientFixture t{FixtureOptions{}, Start::NoWindows};
    TowersManager& m() { return t.module<TowersManager>(); }
    TowerMainManager& hub() { return t.module<TowerMainManager>(); }

    // Feeds the model a full list message, whose floor records replace those of the previous call.
    // The max floor comes first here because it is the one argument without a default, while the
    // parse method takes the current star count before it.
    void list(int64_t maxFloor, std::vector<TowerP::pt_tower_floor> floors = {}, std::vector<TowerP::pt_tower_attr> attrs = {},
              int64_t curStar = 0) {
        Repeated<TowerP::pt_tower_floor> fl;
        for (auto& f : floors) {
            *fl.Add() = f;
        }
        Repeated<TowerP::pt_tower_attr> al;
        for (auto& a : attrs) {
            *al.Add() = a;
        }
        m().parseTowerInfoListMsg(10, curStar, maxFloor, fl, 0, al);
    }
};

// The hub model.

TEST_F(TowerModel, HubTabPointFirstReportCountsRepeatIsSilentAndClearKeepsTheMenu) {
    BusRecorder bus{t.bus(), Event::DUP_RED_UPDATE};
    auto& menu = t.module<MainMenuManager>();
    // Tab type 2 has no recorded state yet, so false differs from "nothing known" and counts as a
    // change.
    hub().setThingTipState(2, false);
    EXPECT_EQ(bus.lines.size(), 1u) << "a first false is recorded and announced";
    hub().setThingTipState(2, false);
    EXPECT_EQ(bus.lines.size(), 1u);

    // One lit tab is enough for the menu's point although tab 2 is false; once tab 1 is false
    // again as well, the point goes.
    hub().setThingTipState(1, true);
    EXPECT_TRUE(menu.getMainMenuRedPointState(Fn::Dup));
    hub().setThingTipState(1, false);
    EXPECT_FALSE(menu.getMainMenuRedPointState(Fn::Dup));
    // Lit again so that clearData has a menu point to leave behind.
    hub().setThingTipState(1, true);

    hub().clearData();
    EXPECT_FALSE(hub().getThingTipStateByType(1));
    EXPECT_TRUE(menu.getMainMenuRedPointState(Fn::Dup)) << "the menu keeps its point until the next report";
}

TEST_F(TowerModel, ConstantsTabsAndGrowthFunctions) {
    const auto tabs = TowerConst::getTabShowList();
    // Stops the test here on a wrong size, since the next lines index into the list.
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0].viewName, "TowersView");
    EXPECT_EQ(tabs[2].type, 3);
    // The growth tabs run from 2 to 5; the values just outside, 1 and 6, must give no function
    // instead of a neighbouring one.
    EXPECT_EQ(TowerConst::getGrowDupTabFunID(2), Fn::GrowDupSoul);
    EXPECT_EQ(TowerConst::getGrowDupTabFunID(5), Fn::GrowDupCastle);
    EXPECT_EQ(TowerConst::getGrowDupTabFunID(1), std::nullopt);
    EXPECT_EQ(TowerConst::getGrowDupTabFunID(6), std::nullopt);
    EXPECT_EQ(TowerConst::tabOpenSignToType(3), Fn::Colosseum);
    EXPECT_EQ(TowerConst::tabOpenSignToType(4), std::nullopt);
}

// Floors.

TEST_F(TowerModel, TheTableGivesFourHundredFloorsInOrder) {
    ASSERT_EQ(m().getFloorCount(), 400u);
    const TowerVo* first = m().getFloorData(1);
    ASSERT_NE(first, nullptr);
    // At both ends of the table the dup id is 3100 plus the floor: 3101 for floor 1 and 3500 for
    // floor 400.
    EXPECT_EQ(first->getDupID(), 3101);
    EXPECT_EQ(first->getNextDupID(), 3102);
    ASSERT_EQ(first->getStarList().size(), 3u);
    EXPECT_EQ(first->getStarList()[0]->getStarType(), 1);
    EXPECT_EQ(first->getStarList()[2]->getLanguageId(), 11315);
    EXPECT_EQ(m().getFloorByDupId(3500)->getFloor(), 400);
    // A next id of 0 marks the last floor, and looking up a floor past it gives null, so callers
    // have to check the pointer.
    EXPECT_EQ(m().getFloorByDupId(3500)->getNextDupID(), 0);
    EXPECT_EQ(m().getFloorData(401), nullptr);
}

TEST(TowerModelTable, RowsOutOfFloorOrderAreSortedAndStarTextsMatchAnEagerParse) {
    // The rows are keyed by dup id in a different order from their floors (3201 is floor 3, 3202
    // is floor 1), so sorting by key would fail here. The stars of 3203 are listed 2 before 1 for
    // the same reason.
    ClientFixture local{
        FixtureOptions{.files = {{"config/dup_tower_config.tbl",
                                  "return { [3201] = { floor = 3, stars = {} }, [3202] = { floor = 1, stars = {} },"
                                  " [3203] = { floor = 2, stars = { [2] = { lang = 11316, star_id = 11,"
                                  " args = {0, 40} }, [1] = { lang = 11317, star_id = 1, args = {} } } } }"},
                                 {"config/language.tbl", "return { [11316] = { show = 1, string = \"{1}秒内通关\" },"
                                                         " [11317] = { show = 1, string = \"通关\" } }"}}},
        Start::NoWindows};
    auto& model = local.module<TowersManager>();
    ASSERT_EQ(model.getFloorCount(), 3u);
    // Looks up each pair from both sides, by floor and by dup id, so that an index built before
    // the sorting would show.
    for (const auto& [floor, dupId] : std::vector<std::pair<int64_t, int64_t>>{{1, 3202}, {2, 3203}, {3, 3201}}) {
        ASSERT_NE(model.getFloorData(floor), nullptr) << floor;
        EXPECT_EQ(model.getFloorData(floor)->getDupID(), dupId) << floor;
        EXPECT_EQ(model.getFloorByDupId(dupId)->getFloor(), floor) << floor;
    }
    EXPECT_EQ(model.getTowerList().front()->getFloor(), 1);
    const TowerVo* two = model.getFloorData(2);
    const auto stars = two->getStarList();
    ASSERT_EQ(stars.size(), 2u);
    // The row has only stars 1 and 2, so the third is null and not an empty star.
    EXPECT_EQ(two->getStar(3), nullptr);
    EXPECT_EQ(two->getStarDic().size(), 2u);
    // Compares pointers: the map and the getter must hand out the same star object.
    EXPECT_EQ(two->getStarDic().at(2), two->getStar(2));
    const cfg::View rows = ConfigManager::getConfig("dup_tower_config", 3203).getTable("stars");
    // Placeholders count from zero: {1} takes the second of the arguments {0, 40}, which gives 40.
    EXPECT_EQ(two->getStar(2)->getDesc(), "40秒内通关");
    for (int level = 1; level <= 2; ++level) {
        // Parses the same config row directly into a fresh star, as the yardstick for the text and
        // language id that the model's own star gives.
        DupStarVo eager;
        eager.parseDesc(level, rows.getTable(int64_t(level)));
        EXPECT_EQ(two->getStar(level)->getDesc(), eager.getDesc()) << level;
        EXPECT_EQ(two->getStar(level)->getLanguageId(), eager.getLanguageId()) << level;
    }
}

TEST_F(TowerModel, TheTabListsTwentyFiveFloorsAboveTheMaxFloor) {
    // Max floor 2 gives 2 + 25 = 27 floors, and 390 + 25 = 415 is cut to the 400 of the table. Max
    // floor 1 gives 25, the same as 0, so the plain sum does not hold there.
    const std::pair<int64_t, size_t> cases[] = {{0, 25}, {1, 25}, {2, 27}, {390, 400}};
    for (auto [maxFloor, count] : cases) {
        list(maxFloor);
        const auto floors = m().getTowerList();
        EXPECT_EQ(floors.size(), count) << "max floor " << maxFloor;
        EXPECT_EQ(floors.front()->getFloor(), 1);
    }
}

TEST_F(TowerModel, NextPlayableFloorIsCappedAndClearedFloorsCountThreeStars) {
    // The next playable floor is the max floor plus one, but 401 does not exist, so it stays at
    // 400; with max floor 5 it is 6.
    list(400);
    EXPECT_EQ(m().getMaxCompleteFloor(), 400);
    list(5, {floorRecord(2, {{1, 1}, {2, 0}}), floorRecord(7, {{1, 1}})});
    EXPECT_EQ(m().getMaxCompleteFloor(), 6);
    // The record wins over the max floor: floor 2 is cleared, yet counts just the one star its
    // record shows as won.
    EXPECT_EQ(m().getStarNum(2), 1);
    EXPECT_EQ(m().getStarNum(3), 3) << "a cleared floor without records";
    // Floor 7 lies above the max floor and still counts the star in its record, while floor 8 has
    // neither a record nor a clear and counts none.
    EXPECT_EQ(m().getStarNum(7), 1);
    EXPECT_EQ(m().getStarNum(8), 0);
    EXPECT_EQ(m().getStarNum(999), 0) << "a floor the table lacks";
    EXPECT_EQ(m().getMinCompleteFloor(), 2);
    // Replaces the earlier records, so floor 2 no longer takes part in the search for the lowest
    // floor.
    list(5, {floorRecord(999, {{1, 1}})});
    EXPECT_EQ(m().getMinCompleteFloor(), 999) << "an unknown floor counts no stars";
}

TEST_F(TowerModel, ServerFloorsAreKeptInFloorOrderAndEmptyListGivesNextFloor) {
    // With no server records the answer falls back to the next playable floor, 3 + 1 = 4.
    list(3);
    EXPECT_EQ(m().getMinCompleteFloor(), 4);
    // Sent as 3 then 1, to show that the order comes from the model and not from the message.
    list(3, {floorRecord(3, {{1, 1}}), floorRecord(1, {{1, 1}, {2, 1}})});
    ASSERT_EQ(m().getServerFloorList().size(), 2u);
    EXPECT_EQ(m().getServerFloorList()[0]->floor(), 1);
    EXPECT_EQ(m().getMinCompleteFloor(), 1);
}

TEST_F(TowerModel, SettersSendOnlyOnChange) {
    BusRecorder bus{m(),
                    LE::HISTORY_STAR_CHANGE,
                    LE::CUR_STAR_CHANGE,
                    LE::MAX_FLOOR_CHANGE,
                    LE::FLOOR_CHANGE,
                    LE::ATT_SELECT_CHANGE,
                    LE::ATT_FIGHT_NUM_CHANGE,
                    LE::DAY_AWARD_CHANGE};
    // These seven values are the ones the model starts with, including 1 for both selections and 2
    // for the day award, so no setter may send its event.
    m().setHistoryStar(0);
    m().setCurStar(0);
    m().setMaxFloor(0);
    m().setSelectFloor(1);
    m().setAttSelect(1);
    m().setAttFightNum(0);
    m().setDayAwardStatus(2);
    EXPECT_TRUE(bus.lines.empty());
    m().setSelectFloor(3);
    m().setCurStar(4);
    m().setDayAwardStatus(0);
    // The recorder keeps the order of sending, which follows the three calls above.
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"FLOOR_CHANGE", "CUR_STAR_CHANGE", "DAY_AWARD_CHANGE"}));
    // Day award status 0, set just above, is the state that lights the red point.
    EXPECT_TRUE(m().redPointByDayAward());
}

// Attributes.

TEST_F(TowerModel, AttributeRecordsOfTheFullList) {
    list(10, {},
         {attr(102, 5, 1, 0, 1),  // highest level
          attr(103, 0, 0, 3, 20), // locked
          attr(104, 9, 2, 3, 50), // locked but levelled: owned
          attr(105, 1, 1, 2, 5)}, // open
         3);
    const auto& dic = m().getAttDic();
    // Attribute 102 needs 0 stars for a next level, which marks the highest level, so it gets no
    // red point although its floor is reached.
    EXPECT_TRUE(dic.at(102)->isMaxLevel());
    EXPECT_FALSE(m().isRedPointForAttItem(*dic.at(102)));
    EXPECT_FALSE(dic.at(103)->isOpen());
    // A level above 0 is enough for ownership: 104 is owned although it asks for floor 50 at max
    // floor 10, while 103, locked at level 0, is left out.
    EXPECT_EQ(m().getMyAttDic().count(103), 0u);
    EXPECT_EQ(m().getMyAttDic().count(104), 1u);
    // Both conditions hold for 105: 3 stars cover the 2 needed, and floor 5 is within the max
    // floor 10.
    EXPECT_TRUE(m().isRedPointForAttItem(*dic.at(105)));
    auto first = m().getFirstAttByLevUp();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first->getAttKey(), 105);
    // The second value is the place in the full list counted from one: 105 is the fourth record.
    EXPECT_EQ(first->second, 4);
    const auto& mine = m().getMyAttArr();
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(mine[0]->getAttKey(), 102);
    EXPECT_EQ(mine[2]->getAttKey(), 105);

    // An update of a new key appends it and rebuilds the owned list.
    int changes = 0;
    // Counts the attribute events. It writes through n, so the pointer has to be set before the
    // listener is added.
    struct Ear : Lifetime {
        int* n;
        void on(const TowerAttVo&) { ++*n; }
    } ear;
    ear.n = &changes;
    m().addEventListener<&Ear::on>(LE::ATT_CHANGE, &ear);
    // The first argument becomes the fight number read back below. Key 106 is new, so it goes to
    // the end of the full list, and the owned list grows from three to four.
    m().parseTowerAttrUpdataMsg(7, attr(106, 4, 1, 1, 1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(m().getAttShopArr().back()->getAttKey(), 106);
    EXPECT_EQ(m().getMyAttArr().size(), 4u);
    EXPECT_EQ(m().getAttFightNum(), 7);
}

// Awards.

TEST_F(TowerModel, SettlementAwardsAreSortedByColourAndAwardListsMultiply) {
    Repeated<TowerP::pt_tower_star> stars;
    Repeated<TowerP::pt_tower_award> awards;
    auto* entry = awards.Add();
    // Given out of order on purpose, so that the sorted result 5, 3, 2 cannot come from the order
    // of arrival.
    for (int colour : {2, 5, 3}) {
        auto* item = entry->add_awards();
        item->set_tid(100001);
        item->set_count(1);
        item->set_color(colour);
    }
    m().parseTowerCompleteMsg(3, stars, awards, 0);
    ASSERT_EQ(m().getComplateAwardArr().size(), 1u);
    std::vector<int64_t> colours;
    for (const auto& vo : m().getComplateAwardArr()[0].awards) {
        colours.push_back(vo->getColor());
    }
    EXPECT_EQ(colours, (std::vector<int64_t>{5, 3, 2}));
    EXPECT_EQ(m().getCompleteStatus(), 0);

    const TowerVo* floor1 = m().getFloorData(1);
    const auto& three = floor1->getAwardList(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0]->getCount(), 3);
    // Compares addresses, so an equal list built anew on the second call would fail.
    EXPECT_EQ(&floor1->getAwardList(3), &three) << "built once";
    // There are three star tiers; asking for a fourth gives an empty list, not an error.
    EXPECT_TRUE(floor1->getAwardList(4).empty());
}

TEST(TowerAwards, AMultiplierCopiesTheItemsWithTheirCountsMultiplied) {
    ClientFixture local{
        FixtureOptions{
            .files = {{"config/dup_tower_config.tbl",
                       "return { [3101] = { next_dup_id = 0, floor = 1, awards = { {1, 400011, 2} }, stars = {} },"
                       " [3102] = { next_dup_id = 0, floor = 2, awards = 0, stars = {} } }"}}},
        Start::NoWindows};
    // Floor 1's award row carries the multiplier 2, which shows in the item's count. Floor 2 has
    // the number 0 where a table of awards would stand, and this must read as no awards.
    auto& model = local.module<TowersManager>();
    const auto& one = model.getFloorData(1)->getAwardList(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->getCount(), 2);
    EXPECT_TRUE(model.getFloorData(2)->getAwardList(1).empty());
    EXPECT_EQ(model.getFloorData(2)->getStarList().size(), 0u);
}

// Red points.

TEST_F(TowerModel, FloorRuleAtAndBelowTheRecommendedValue) {
    // Max floor 0 makes floor 1 the next playable one, so its recommended value is the one the
    // rule compares with.
    list(0);
    const TowerVo* floor = m().getFloorData(1);
    auto& role = t.module<RoleManager>();
    // The limit is inclusive: one below the recommended value gives no red point, the exact value
    // does.
    role.setRoleAtt(floor->getRecommendType(), floor->getRecommendValue() - 1);
    EXPECT_FALSE(m().towerFloorRedState());
    role.setRoleAtt(floor->getRecommendType(), floor->getRecommendValue());
    EXPECT_TRUE(m().towerFloorRedState());

    BusRecorder bus{hub(), TowerMainManager::LocalEvent::RED_POINT_CHANGE};
    // Computes the state, keeps it as the flag and pushes it on to tab 1 of the hub and to the
    // tower's menu entry.
    m().redPointTower();
    EXPECT_EQ(m().getFlagState(), true);
    EXPECT_TRUE(hub().getThingTipStateByType(1));
    EXPECT_TRUE(t.module<MainMenuManager>().getMainMenuRedPointState(Fn::Tower));
    EXPECT_EQ(bus.lines.size(), 1u);

    // Unchanged: neither the hub nor the menu is touched.
    BusRecorder global{t.bus(), Event::DUP_RED_UPDATE, Event::MAIN_MENU_REDPOINTS_CHANGE};
    m().redPointTower();
    EXPECT_TRUE(global.lines.empty());
    EXPECT_EQ(bus.lines.size(), 1u);
}

// Clicked goods.

TEST(TowerShopStore, ParsesTheStoredForm) {
    using S = TowerShopRedPointManager;
    EXPECT_TRUE(S::parseStore("{}").empty());
    // Entries without a key are numbered from 1, as in a Lua table constructor, so 10 and 20
    // belong to goods 1 and 2 while 70 names its key.
    EXPECT_EQ(S::parseStore("{10,20,[7]=70}"), (S::ClickDic{{1, 10}, {2, 20}, {7, 70}}));
    EXPECT_EQ(S::parseStore("{[1001]=100,[1002]=500}"), (S::ClickDic{{1001, 100}, {1002, 500}}));
    // One malformed entry makes the whole text count as empty, with no partial result. Lua would
    // accept a trailing comma or a semicolon, but this parser does not.
    for (const char* bad : {"", "TowerShopItem", "{1,}", "{[1]}", "{[x]=2}", "os.exit()", "{1", "{[1]=2;}"}) {
        EXPECT_TRUE(S::parseStore(bad).empty()) << bad;
    }
    // The run of keys starting at 1 is written without keys, and the first gap switches to the
    // bracketed form. This output is the same text that parseStore reads above.
    EXPECT_EQ(S::writeStore({{1, 10}, {2, 20}, {7, 70}}), "{10,20,[7]=70}");
    EXPECT_EQ(S::writeStore({}), "{}");
    EXPECT_EQ(S::writeStore({{1001, 100}, {1002, 500}}), "{[1001]=100,[1002]=500}");
}

struct TowerShop : TowerModel {
    TowerShopRedPointManager& store() { return t.module<TowerShopRedPointManager>(); }
    // Click times are stored per role, with the role id as the group.
    std::string group() { return std::to_string(t.module<RoleManager>().getRoleBaseVo().getID()); }
    // Reads the storage itself and not the manager's copy, so a test can tell that a click was
    // really written.
    std::optional<std::string> stored() {
        return t.ctx().game().userStorage().getValueStr(TowerShopRedPointManager::kStoreKey, group());
    }
    void goods(std::vector<ShopItemVo> items) {
        t.module<ShopManager>().setShopItemList(ShopConst::ShopType::TOWER, std::move(items));
    }
    void setNow(int64_t now) { t.ctx().gameManager().setServerTime(now); }
};

TEST_F(TowerShop, ReclickGuardAndFirstClickRecomputesTheRedPoint) {
    // The goods are set before the manager loads its data. A second argument of 0 means the item
    // is not bought yet.
    goods({ShopItemVo(5, 0, true)});
    setNow(100000);
    store().initShopItemData();
    // True means the item still waits for its click; after the click the same call gives false,
    // whatever the name suggests.
    EXPECT_TRUE(store().isClickShopItem(5));
    EXPECT_TRUE(m().redPointByShop());

    BusRecorder bus{store(), TowerShopRedPointManager::LocalEvent::RED_POINT_CHANGE};
    store().addClickShopItem(5);
    EXPECT_EQ(bus.lines.size(), 1u);
    EXPECT_FALSE(store().isClickShopItem(5));
    // Takes the time the manager stamped instead of 100000, so the limits below are measured from
    // the real click time.
    const int64_t first = store().clicked()->at(5);
    EXPECT_EQ(stored(), "{[5]=" + std::to_string(first) + "}");

    // The guard lasts 3600 seconds: at 3599 a second click changes nothing, at 3600 it renews the
    // time.
    setNow(first + 3599);
    store().addClickShopItem(5);
    EXPECT_EQ(store().clicked()->at(5), first) << "within the guard nothing is written";
    setNow(first + 3600);
    store().addClickShopItem(5);
    EXPECT_GE(store().clicked()->at(5), first + 3600);
    EXPECT_EQ(bus.lines.size(), 1u) << "a renewal is no new click";

    // An id the goods list lacks must leave no entry behind.
    store().addClickShopItem(99); // not in the shop
    EXPECT_EQ(store().clicked()->count(99), 0u);
}

TEST_F(TowerShop, TenDayBoundaryAtLoading) {
    goods({ShopItemVo(1, 0, true), ShopItemVo(2, 0, true)});
    const int64_t now = 2000000;
    setNow(now);
    // The stored times are compared with the client's clock, so the boundary is built from that
    // clock and not from the value set above.
    const int64_t clientNow = t.ctx().gameManager().getClientTime();
    // Written without keys, so the first time belongs to item 1 and the second, one second older,
    // to item 2. It has to be in storage before initShopItemData reads it.
    t.ctx().game().userStorage().setValueStr(
        TowerShopRedPointManager::kStoreKey,
        "{" + std::to_string(clientNow - TowerShopRedPointManager::kKeepSeconds) + "," +
            std::to_string(clientNow - TowerShopRedPointManager::kKeepSeconds - 1) + "}",
        group());
    store().initShopItemData();
    EXPECT_EQ(store().clicked()->count(1), 1u) << "exactly ten days old survives";
    EXPECT_EQ(store().clicked()->count(2), 0u);
    // The surviving click still counts for item 1; item 2 has lost its entry and waits for a click
    // again.
    EXPECT_FALSE(store().isClickShopItem(1));
    EXPECT_TRUE(store().isClickShopItem(2));
}

TEST_F(TowerShop, ShopButtonHidesTheBadgeOnlyWhileItShows) {
    goods({ShopItemVo(1, 1, true)}); // bought: no badge
    // Pressed while there is no badge, so the press must not be remembered; the same call below,
    // with a badge showing, hides it.
    m().setShopRedState(true);
    EXPECT_FALSE(m().redPointByShop());
    goods({ShopItemVo(1, 1, true), ShopItemVo(2, 0, true)});
    EXPECT_TRUE(m().redPointByShop()) << "pressing without a badge did not hide later ones";
    m().setShopRedState(true);
    EXPECT_FALSE(m().redPointByShop());
}

TEST_F(TowerModel, LimitTimeActivityAndRestartKeepTheLastPushedState) {
    EXPECT_FALSE(m().towerLimitTimeActivityRedState());
    // Fills max floor, stars and attributes with values other than the starting ones, so that the
    // reset can be seen.
    list(4, {}, {attr(102, 1, 1, 1, 1)}, 5);
    m().reStart();
    EXPECT_EQ(m().getMaxFloor(), 0);
    EXPECT_EQ(m().getCurStar(), 0);
    EXPECT_TRUE(m().getAttShopArr().empty());
    // Max floor 4 gave 4 + 1 = 5, and reStart does not compute it anew from the cleared max floor.
    EXPECT_EQ(m().getMaxCompleteFloor(), 5) << "the next playable floor stays";
    EXPECT_EQ(m().getFlagState(), false);
}

} // namespace
