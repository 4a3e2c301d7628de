/*
 * Drives the territory manager with server answers and checks the profit side of its state: posts
 * held, wages, shop, stamina, clear awards, war log and post lists. The tests call the parse
 * methods directly, then read the getters, the red point flags kept by the camp manager and the
 * events caught by a recorder. The fixture puts the player in faction 1 and opens the territory
 * first, because the flag checks do nothing while it is closed. Several tests depend on the order
 * of calls, since a flag may rise once per restart or need two answers before it lights. The last
 * test fills the state and restarts, to fix what is emptied and what survives.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// The changed goods by id.
std::string busText(const BusRecorder&, const std::vector<const ShopRemoteVo*>& list) {
    // Gives the recorder a readable line for events that carry goods: ids 88 and 89 become "[88
    // 89]", and an empty list becomes "[]".
    std::string text = "[";
    for (const ShopRemoteVo* vo : list) {
        // The text holds just the bracket before the first id, so the size test puts a space in
        // front of the later ids and not the first.
        text += (text.size() > 1 ? " " : "") + std::to_string(vo->getId());
    }
    return text + "]";
}

namespace {

namespace P = CampLandProtocol;
using E = CampLandManager::LocalEvent;
using Land = CampLandManager::LandDetail;
using Priv = CampLandManager::PrivilegeState;
namespace Post = CampLandConst::PostState;
// The same id opens and closes the territory and names its entry among the daily red points.
constexpr int64_t kForceLand = ModuleOpenConst::FunctionId::ForceLand;

// The default limit 0 means unlimited, so such goods cannot be sold out and their state alone
// decides whether they can be bought.
P::pt_camp_land_goods goods(int64_t id, int state, int limit = 0, int bought = 0) {
    P::pt_camp_land_goods g;
    g.set_id(id);
    g.set_tid(1060105);
    g.set_state(state);
    g.set_limit(limit);
    g.set_buy_num(bought);
    return g;
}

// The shop files a paid offer under this inter id, in the same table as the ordinary goods, so the
// ids used in one test must not collide.
P::pt_camp_land_charge charge(int32_t id, int state) {
    P::pt_camp_land_charge c;
    c.mutable_charge_gift_info()->set_inter_id(id);
    c.set_state(state);
    return c;
}

// State 0 is an award still to be claimed and 1 a claimed one, which takes the station off the
// list.
P::pt_camp_land_award award(int64_t landId, int state) {
    P::pt_camp_land_award a;
    a.set_land_id(landId);
    a.set_state(state);
    return a;
}

struct CampLandProfitModel : ::testing::Test {
    // Declared before the manager reference, which is initialised from it; members are built in
    // this order.
    ClientFixture t{Start::NoWindows};
    CampLandManager& m = t.module<CampLandManager>();

    void SetUp() override {
        // Faction 1 is the own faction from here on, and the post lists asked for without a
        // faction are those of faction 1.
        t.module<RoleManager>().getRoleVo().setCampId(1);
        openLand(true);
    }
    void openLand(bool open) { t.module<ModuleOpenManager>().setModuleOpen(kForceLand, open); }
    bool flag(int key) { return t.module<CampManager>().getFlagValue(CampConst::FlagKey(key)); }
    void setFlag(int key, bool on) { t.module<CampManager>().setFlagValue(CampConst::FlagKey(key), on); }
    // An item that is not in the totals counts as 0, so the tests can ask for wages that were not
    // earned.
    int64_t today(int64_t tid) {
        const auto& items = m.getProfitAllItem("today");
        auto it = items.find(tid);
        return it == items.end() ? 0 : it->second.count;
    }
    // Keeps the manager's order, which the sorting tests compare.
    std::vector<int64_t> postStations() {
        std::vector<int64_t> ids;
        for (const auto& s : m.getStationPostDetailList()) {
            ids.push_back(s.stationId);
        }
        return ids;
    }
    // The number of the station's posts in the profit table, and their states.
    std::vector<std::optional<int64_t>> profitStates(int64_t stationId) {
        // Walks the whole table, first by profit type and then by sum type, and collects the
        // states of one station. On the way it checks that each entry is filed under its own two
        // keys, so a call made for one station also guards the entries of the others.
        std::vector<std::optional<int64_t>> states;
        for (const auto& [type, bySum] : m.getProfitInfo()) {
            for (const auto& [sum, list] : bySum) {
                for (const auto& entry : list) {
                    EXPECT_EQ(entry.sumType, sum);
                    EXPECT_EQ(entry.profitVo->getProfitType(), type);
                    // Entries without a station record are passed over.
                    if (entry.stationVo && entry.stationVo->getId() == stationId) {
                        states.push_back(entry.state);
                    }
                }
            }
        }
        return states;
    }
    // An answer with an empty list differs from no answer at all, so the tests that need the
    // second simply do not call this.
    void progress(bool withStations) {
        std::vector<P::pt_camp_land> lands;
        if (withStations) {
            P::pt_camp_land l;
            l.set_station_id(14001);
            lands.push_back(l);
        }
        m.parseCampLandProgressInfoMsg(lands, 3);
    }
    // The price of one attack at the current step of the camp hall. A missing row fails the test
    // and answers 0.
    int64_t attackCost() {
        CampHallManager& hall = t.module<CampHallManager>();
        const CampStepVo* row = hall.getStepCfgInfo(hall.getStep());
        EXPECT_NE(row, nullptr);
        return row ? row->getCastPhysical() : 0;
    }
};

TEST_F(CampLandProfitModel, TheFactionDetailFillsPostsProfitAndTodaysWages) {
    BusRecorder ear(m, E::All_STATION_DETAIL);
    // 14001 post 1 has no state (held), post 2 can be taken; 13001 post 1 held; 14002 nothing
    // obtained. 1400111 and 1300111 both pay one 1011011.
    m.applyAllLandDetail({Land{14001, 1, {Priv{1, std::nullopt}, Priv{2, Post::Attack}}},
                          Land{13001, 1, {Priv{1, Post::Living}}},
                          Land{14002, 1, {Priv{1, Post::None}, Priv{2, Post::Attack}}}});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"All_STATION_DETAIL"}));
    // The post sent without a state counts as held, so 1400111 and 1300111 add one each and the
    // total is 2.
    EXPECT_EQ(today(1011011), 2) << "one entry for the same item";
    EXPECT_EQ(today(10016), 0) << "14002's wage is not held";
    EXPECT_EQ(postStations(), (std::vector<int64_t>{13001, 14001})) << "size 3 before size 4; 14002 holds none";
    EXPECT_EQ(profitStates(14002), (std::vector<std::optional<int64_t>>{Post::None, Post::Attack}))
        << "posts never held still enter the profit table";
    // The missing state of post 1 is stored as Living, not left empty.
    EXPECT_EQ(profitStates(14001), (std::vector<std::optional<int64_t>>{Post::Living, Post::Attack}));
    const auto* wages = m.getProfitStation(1, CampLandConst::ProfitSumType::Wages);
    ASSERT_NE(wages, nullptr);
    // An unknown profit type gives null, so callers must check before they use the list.
    EXPECT_EQ(m.getProfitStation(99, 1), nullptr);

    struct Case {
        int64_t key, index, state;
    };
    // The key is the station id times 100 plus the level: station 14001 at level 1 gives 1400101.
    // The last two cases ask for a level and a post that were not sent, and get None just like a
    // post that was sent as None.
    for (const Case& c : {Case{1400101, 1, Post::Living}, Case{1400101, 2, Post::Attack},
                          Case{1400201, 1, Post::None}, Case{1400102, 1, Post::None}, Case{1400101, 7, Post::None}}) {
        SCOPED_TRACE(std::to_string(c.key) + "/" + std::to_string(c.index));
        EXPECT_EQ(m.getPostState(c.key, c.index), c.state);
    }

    // A new detail replaces the lists and totals; the states are merged.
    m.applyAllLandDetail({Land{14002, 1, {Priv{1, Post::Opening}}}});
    // Both stations that paid this item are gone from the new detail, so the total starts again
    // from nothing.
    EXPECT_EQ(today(1011011), 0);
    // Opening is enough to list 14002 among the stations with posts; None and Attack were not.
    EXPECT_EQ(postStations(), (std::vector<int64_t>{14002}));
    EXPECT_TRUE(profitStates(14001).empty());
    // Station 14001 is not in the second detail, yet its state can still be read. A state from
    // here therefore does not prove that the station is in the current lists.
    EXPECT_EQ(m.getPostState(1400101, 1), Post::Living) << "never pruned";
    EXPECT_EQ(m.getPostState(1400201, 1), Post::Opening);
}

TEST_F(CampLandProfitModel, StationPostsSortBySizeThenLargerIdFirst) {
    const auto held = [](int64_t id) { return Land{id, 1, {Priv{1, Post::Living}}}; };
    m.applyAllLandDetail({held(12001), held(14001), held(12002), held(11001)});
    // The order of the detail does not matter. 12002 and 12001 are of one size, so the larger id
    // goes first, between the smaller 11001 and the larger 14001.
    EXPECT_EQ(postStations(), (std::vector<int64_t>{11001, 12002, 12001, 14001}));
}

TEST_F(CampLandProfitModel, ALevelWithoutPostsOrAnUnknownStationIsSkipped) {
    // Station 14001 has no posts configured at level 9, and 99999 is not a station; either way
    // there is nothing to add to the profit table.
    m.applyAllLandDetail({Land{14001, 9, {Priv{1, Post::Living}}}, Land{99999, 1, {Priv{1, Post::Living}}}});
    EXPECT_TRUE(m.getProfitInfo().empty());
    EXPECT_EQ(m.getPostState(1400109, 1), Post::Living) << "the state is kept all the same";
    EXPECT_EQ(postStations(), (std::vector<int64_t>{99999, 14001})) << "an unknown station sorts as size 0";
}

TEST_F(CampLandProfitModel, DailyWagesAndTheirRedPoint) {
    constexpr int kAward = CampLandConst::FlagKey::CampLandAward;
    struct Case {
        int64_t state;
        bool open;
        bool before, after;
    };
    // While the territory is open, state 0 raises the flag and states 1 and 2 clear it. While it
    // is closed the flag stays as it was, but the state is stored all the same.
    for (const Case& c : {Case{0, true, false, true}, Case{1, true, true, false}, Case{2, true, true, false},
                          Case{1, false, true, true}, Case{0, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.state) + (c.open ? " open" : " closed"));
        // The flag is set up with the territory open and the gate is moved afterwards, so the
        // closed cases show the effect of the parse alone.
        openLand(true);
        setFlag(kAward, c.before);
        openLand(c.open);
        m.parseDailyStateMsg(c.state, std::vector<int64_t>{1400111, 1300111, 1400211});
        EXPECT_EQ(flag(kAward), c.after);
        EXPECT_EQ(m.getDailyState(), c.state);
    }
    const auto& yesterday = m.getProfitAllItem("yesterday");
    // The same three gifts were parsed five times and the counts are those of one parse, so each
    // answer replaces the totals. 1400111 and 1300111 give one 1011011 each, and 1400211 gives the
    // 3710000 of item 10016.
    ASSERT_EQ(yesterday.size(), 2u);
    EXPECT_EQ(yesterday.at(1011011).count, 2);
    EXPECT_EQ(yesterday.at(10016).count, 3710000);
    // The two names are matched exactly, capitals included; another key gives an empty table and
    // no failure.
    for (std::string_view key : {"", "Today", "tomorrow"}) {
        EXPECT_TRUE(m.getProfitAllItem(key).empty()) << key;
    }
    // A gift id without a row adds nothing.
    t.log().clear();
    // The log was cleared just before, so the id found in it must come from this call. The gifts
    // of the earlier answers are gone as well.
    m.parseDailyStateMsg(0, std::vector<int64_t>{424242});
    EXPECT_TRUE(m.getProfitAllItem("yesterday").empty());
    EXPECT_TRUE(t.log().contains("424242"));
}

TEST_F(CampLandProfitModel, TheShopFlagRisesOncePerRestart) {
    constexpr int kShop = CampLandConst::FlagKey::CampLandShop;
    // The five leading numbers do not matter to the flag; the goods list does.
    const auto shop = [&](std::vector<P::pt_camp_land_goods> list) {
        m.parseShopInfoMsg(1, 2, 3, 4, 5, list, std::vector<P::pt_camp_land_charge>{});
    };
    shop({goods(1, CampLandConst::GoodsState::NoneActive), goods(2, CampLandConst::GoodsState::Buy, 5, 5)});
    // Goods 2 has the state for buying, but 5 of 5 are bought, so the state alone is not enough.
    EXPECT_FALSE(flag(kShop)) << "nothing buyable: one inactive, one sold out";
    shop({goods(1, CampLandConst::GoodsState::Buy)});
    EXPECT_TRUE(flag(kShop));
    setFlag(kShop, false); // the shop window was looked at
    shop({goods(1, CampLandConst::GoodsState::Buy)});
    // Neither a full list nor a single update raises the flag again: both go through the same
    // once-per-restart check.
    m.parstShopGoodsMsg(goods(3, CampLandConst::GoodsState::Buy));
    EXPECT_FALSE(flag(kShop)) << "raised once already";
    m.reStart();
    // The offer could be bought and the restart has freed the flag, so it stays down just because
    // this path runs no check.
    m.parseShopChargeGoodsMsg(std::vector<P::pt_camp_land_charge>{charge(77, CampLandConst::GoodsState::Buy)});
    EXPECT_FALSE(flag(kShop)) << "a paid-goods update checks nothing";
    m.parstShopGoodsMsg(goods(3, CampLandConst::GoodsState::Buy));
    EXPECT_TRUE(flag(kShop)) << "after a restart it rises again";

    setFlag(kShop, false);
    m.reStart();
    openLand(false);
    shop({goods(1, CampLandConst::GoodsState::Buy)});
    EXPECT_FALSE(flag(kShop)) << "closed territory";
    openLand(true);
    // The goods parsed while the territory was closed are still stored, so a check without a new
    // packet finds them.
    m.checkShopFlagState();
    EXPECT_TRUE(flag(kShop)) << "the closed check did not use up the once";
}

TEST_F(CampLandProfitModel, ShopPacketsReplaceOrAddGoods) {
    BusRecorder ear(m, E::SHOP_INFO_CHANGE, E::SHOP_GOODS_CHANGE);
    m.parseShopInfoMsg(1, 2, 3, 4, 5, std::vector<P::pt_camp_land_goods>{goods(1, 1), goods(2, 2)},
                       std::vector<P::pt_camp_land_charge>{charge(88, 1)});
    // Held as a reference and read again after each packet below, so the manager has to update
    // this object in place.
    const auto& shop = m.getShopInfo();
    EXPECT_EQ((std::vector<int64_t>{shop.campId, shop.campLv, shop.curNum, shop.leftNum, shop.noNum}),
              (std::vector<int64_t>{1, 2, 3, 4, 5}));
    // Two ordinary goods and one paid offer share the table.
    ASSERT_EQ(shop.goodsDic.size(), 3u);
    EXPECT_TRUE(shop.goodsDic.at(88).isCharge());
    EXPECT_EQ(shop.goodsDic.at(88).getSort(), 999999999);

    m.parstShopGoodsMsg(goods(9, 1, 5, 1));
    ASSERT_EQ(shop.goodsDic.count(9), 1u) << "a purchase of an unknown good adds it";
    // One of five is bought, which leaves 4.
    EXPECT_EQ(shop.goodsDic.at(9).getBuyNum(), 4);
    m.parstShopGoodsMsg(goods(1, 3));
    EXPECT_EQ(shop.goodsDic.at(1).getState(), 3) << "a known good is updated in place";
    m.parseShopChargeGoodsMsg(std::vector<P::pt_camp_land_charge>{charge(88, 3), charge(89, 1)});
    // The ids are now 1, 2, 9, 88 and 89: the paid update changed 88 and added 89 without touching
    // the others.
    EXPECT_EQ(shop.goodsDic.size(), 5u);
    EXPECT_EQ(shop.goodsDic.at(88).getState(), 3);
    // A change event names just the goods of its own packet, whereas the full list is announced
    // without any.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"SHOP_INFO_CHANGE", "SHOP_GOODS_CHANGE [9]",
                                                   "SHOP_GOODS_CHANGE [1]", "SHOP_GOODS_CHANGE [88 89]"}));

    m.parseShopInfoMsg(0, 0, 0, 0, 0, std::vector<P::pt_camp_land_goods>{goods(5, 1)},
                       std::vector<P::pt_camp_land_charge>{});
    // Paid offers go too: the new list has none, so 88 and 89 disappear with the old goods.
    EXPECT_EQ(shop.goodsDic.size(), 1u) << "the full list replaces";
}

TEST_F(CampLandProfitModel, StaminaCoveringOneAttackLightsTheDungeonFlagAndTheDailyPoint) {
    constexpr int kDup = CampLandConst::FlagKey::CampLandDup;
    const int64_t cost = attackCost();
    // A cost of zero would make the "one short" case ask for negative stamina.
    ASSERT_GT(cost, 0);
    // None sends no progress answer, Empty sends one without stations.
    enum class Progress { None, Empty, Stations };
    struct Case {
        const char* name;
        int64_t physical;
        Progress progress;
        bool on;
    };
    // The comparison includes equality, and stations must be in progress as well. The cases that
    // light the flag are followed by ones that do not, so the check has to clear it too.
    for (const Case& c : {Case{"equal to the cost", cost, Progress::Stations, true},
                          Case{"one short", cost - 1, Progress::Stations, false},
                          Case{"above", cost + 5, Progress::Stations, true},
                          Case{"empty progress", cost, Progress::Empty, false},
                          Case{"no progress", cost, Progress::None, false}}) {
        SCOPED_TRACE(c.name);
        // Sets the stamina back to 0, so that a progress answer is not judged by the value of the
        // previous case.
        m.reStart();
        if (c.progress != Progress::None) {
            progress(c.progress == Progress::Stations);
        }
        // Created after the progress answer, so it hears just the stamina change.
        BusRecorder ear(m, E::PHYSICAL_CHANGE);
        m.setPhysical(c.physical);
        EXPECT_EQ(ear.lines.size(), 1u);
        EXPECT_EQ(m.getPhysical(), c.physical);
        EXPECT_EQ(flag(kDup), c.on);
        EXPECT_EQ(t.module<DailyDoManager>().getRedPointState(kForceLand), c.on);
    }
    CampHallManager& hall = t.module<CampHallManager>();
    // The maximum comes from the same camp hall step row as the cost.
    EXPECT_EQ(m.getMaxPhysical(), hall.getStepCfgInfo(hall.getStep())->getMaxPhysical());
}

// The progress answer runs the stamina check itself: with the stamina already known, the
// dungeon flag and the daily red point follow the stations in progress at once.
TEST_F(CampLandProfitModel, AProgressAnswerRunsTheStaminaCheck) {
    constexpr int kDup = CampLandConst::FlagKey::CampLandDup;
    // Reads both signs together, since they must not drift apart.
    auto lit = [&] { return std::make_pair(flag(kDup), t.module<DailyDoManager>().getRedPointState(kForceLand)); };
    // Set once and not again, so the changes below can come from the progress answers alone.
    m.setPhysical(attackCost());
    ASSERT_EQ(lit(), std::make_pair(false, false)) << "enough stamina, but no progress yet";
    struct Step {
        const char* name;
        bool stations;
        bool on;
    };
    // The steps alternate, so each answer has something to change.
    for (const Step& s : {Step{"stations in progress", true, true}, Step{"none any more", false, false},
                          Step{"in progress again", true, true}}) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(lit().first, s.on) << "the answer is what changes it";
        BusRecorder ear(m, E::STATION_PROGRESS_CHANGE);
        progress(s.stations);
        EXPECT_EQ(ear.lines.size(), 1u);
        EXPECT_EQ(lit(), std::make_pair(s.on, s.on));
    }
}

TEST_F(CampLandProfitModel, TheClosedTerritoryTouchesNoFlag) {
    progress(true);
    m.setPhysical(attackCost());
    // The flag must be up before the territory closes, or the check that it stays up would prove
    // nothing.
    ASSERT_TRUE(flag(CampLandConst::FlagKey::CampLandDup));
    openLand(false);
    // No stamina would clear the flag of an open territory. Here the flag is left alone, but the
    // new value is stored.
    m.setPhysical(0);
    EXPECT_TRUE(flag(CampLandConst::FlagKey::CampLandDup));
    EXPECT_EQ(m.getPhysical(), 0);
}

TEST_F(CampLandProfitModel, ClearAwardsReplaceAddAndRemove) {
    BusRecorder ear(m, E::AWARD_STATION_CHANGE);
    m.parseLandAwardListMsg(std::vector<P::pt_camp_land_award>{award(14001, 0), award(14002, 0)});
    // There is nothing to remove for 13001, and the claimed award must not be added either.
    m.parseLandAwardUpdateMsg(award(13001, 1));
    EXPECT_EQ(m.getStationAwardInfo().size(), 2u) << "a claimed award of a station not listed changes nothing";
    m.parseLandAwardUpdateMsg(award(13001, 0));
    // Claiming takes the station out of the list, so a lookup answers null and not a record marked
    // as claimed.
    m.parseLandAwardUpdateMsg(award(14001, 1));
    EXPECT_EQ(m.getStationAwardRemoteVo(14001), nullptr);
    ASSERT_NE(m.getStationAwardRemoteVo(13001), nullptr);
    EXPECT_TRUE(m.getStationAwardRemoteVo(13001)->isCanGetAward());
    EXPECT_EQ(m.getStationAwardInfo().size(), 2u);
    // One list and three updates make four events, counting the update that changed nothing.
    EXPECT_EQ(ear.lines.size(), 4u) << "every update announces";
    m.parseLandAwardListMsg(std::vector<P::pt_camp_land_award>{award(12001, 0)});
    EXPECT_EQ(m.getStationAwardInfo().size(), 1u);
}

TEST_F(CampLandProfitModel, TheWarLogAndThePrerequisiteListSort) {
    std::vector<pt::pt_kv> scopes(1);
    scopes[0].set_key(4);
    scopes[0].set_value(2);
    std::vector<P::pt_camp_land_log> logs(3);
    for (size_t i = 0; i < logs.size(); ++i) {
        // Stations 1, 2 and 3 get the times 200, 300 and 100, so the order by falling time is 2,
        // 1, 3.
        logs[i].set_time(std::vector<int64_t>{200, 300, 100}[i]);
        logs[i].set_station_id(int64_t(i + 1));
        logs[i].add_param_list("p" + std::to_string(i));
    }
    m.parseWarLogMsg(5, 40, scopes, logs);
    const auto& log = m.getMyLogInfo();
    EXPECT_EQ(log.physical, 5);
    EXPECT_EQ(log.maxPhysical, 40);
    EXPECT_EQ(log.scopeList, (std::vector<std::pair<int64_t, int64_t>>{{4, 2}}));
    std::vector<int64_t> order;
    for (const auto& e : log.logList) {
        order.push_back(e.stationId);
    }
    EXPECT_EQ(order, (std::vector<int64_t>{2, 1, 3})) << "newest first";
    // The parameters move with their entry: "p1" was sent second and now stands first.
    EXPECT_EQ(log.logList[0].paramList, (std::vector<std::string>{"p1"}));

    std::vector<pt::pt_kv> atk(3);
    for (size_t i = 0; i < atk.size(); ++i) {
        atk[i].set_key(int32_t(100 + i));
        // The pairs go in as 100:1, 101:0 and 102:1. The entry with 0 moves to the front, and the
        // two with 1 keep their order.
        atk[i].set_value(std::vector<int64_t>{1, 0, 1}[i]);
    }
    m.parstATKListMsg(atk);
    using A = CampLandManager::AtkEntry;
    EXPECT_EQ(m.getATKList(), (std::vector<A>{{101, 0}, {100, 1}, {102, 1}})) << "not taken first";
}

TEST_F(CampLandProfitModel, PostListsByTypeHoldTheFactionsPostsOfThatType) {
    for (int64_t sumType : {1, 2, 3}) {
        SCOPED_TRACE(sumType);
        // Wages ask for the numbers first, the others for the list first: the same answers.
        CampLandManager::PostMaxNum first{};
        // The lists are built on first use, and either getter may be the first one called.
        if (sumType == 1) {
            first = m.getPostMaxNumInfo(sumType);
        }
        const std::vector<CampLandManager::Post>& list = m.getPostListByType(sumType);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(list.empty());
        std::set<int64_t> stations;
        for (const auto& post : list) {
            const StationVo* station = m.getStationVo(post.postId / 100);
            ASSERT_NE(station, nullptr);
            EXPECT_EQ(station->getCampId(), 1);
            EXPECT_EQ(m.getProfitVo(post.priviledge)->getSumType(), sumType);
            stations.insert(post.postId / 100);
        }
        const CampLandManager::PostMaxNum max = m.getPostMaxNumInfo(sumType);
        // The first number counts the different stations and the second the posts, so a station
        // with two posts of this type adds 1 and 2.
        EXPECT_EQ(max, (CampLandManager::PostMaxNum{int64_t(stations.size()), int64_t(list.size())}));
        if (sumType == 1) {
            EXPECT_EQ(first, max);
        }
        // Addresses are compared, not contents: leaving the faction out must lead to the very list
        // of faction 1, while faction 2 has its own.
        EXPECT_EQ(&m.getPostListByType(sumType, 1), &list) << "built once, shared";
        EXPECT_NE(&m.getPostListByType(sumType, 2), &list);
    }
    int64_t other = 0;
    // Counts the posts that belong to faction 2; the count equals the size of the list only if
    // none is from another faction.
    for (const auto& post : m.getPostListByType(1, 2)) {
        other += m.getStationVo(post.postId / 100)->getCampId() == 2 ? 1 : 0;
    }
    EXPECT_EQ(other, int64_t(m.getPostListByType(1, 2).size()));
}

TEST_F(CampLandProfitModel, ARestartEmptiesTheLiveStateAndKeepsTheRest) {
    m.applyAllLandDetail({Land{14001, 1, {Priv{1, Post::Living}}}});
    m.parseDailyStateMsg(1, std::vector<int64_t>{1400111});
    m.parseWarLogMsg(5, 40, std::vector<pt::pt_kv>{}, std::vector<P::pt_camp_land_log>(1));
    m.parseShopInfoMsg(1, 2, 3, 4, 5, std::vector<P::pt_camp_land_goods>{goods(1, 2)},
                       std::vector<P::pt_camp_land_charge>{});
    m.setPhysical(9);
    m.parstATKListMsg(std::vector<pt::pt_kv>(2));
    m.parseLandAwardUpdateMsg(award(14001, 0));
    // A choice other than the default 1, so that the reset can be seen.
    m.setProfitSumChooseType(2, 4);
    // Keeps the address, to see later whether the restart built the list anew.
    const auto* posts = &m.getPostListByType(1);

    // Everything above was filled first, because an empty getter after the restart proves
    // something only if it held data before.
    m.reStart();
    EXPECT_TRUE(m.getProfitInfo().empty());
    EXPECT_TRUE(m.getStationPostDetailList().empty());
    EXPECT_TRUE(m.getProfitAllItem("today").empty());
    EXPECT_TRUE(m.getProfitAllItem("yesterday").empty());
    // States outlive a new detail, but not a restart.
    EXPECT_EQ(m.getPostState(1400101, 1), Post::None);
    EXPECT_TRUE(m.getMyLogInfo().logList.empty());
    EXPECT_EQ(m.getMyLogInfo().physical, 0);
    EXPECT_TRUE(m.getShopInfo().goodsDic.empty());
    EXPECT_EQ(m.getShopInfo().campId, 0);
    EXPECT_EQ(m.getPhysical(), 0);
    EXPECT_TRUE(m.getStationAwardInfo().empty());
    EXPECT_EQ(m.getProfitSumChooseType(2), 1);
    // Kept.
    EXPECT_EQ(m.getDailyState(), 1);
    EXPECT_EQ(m.getATKList().size(), 2u);
    // The same address and a list that is not empty: pointers to the post lists remain valid
    // across a restart.
    EXPECT_EQ(&m.getPostListByType(1), posts);
    EXPECT_FALSE(posts->empty());
}

} // namespace
