/*
 * Checks the camp shop from server answer to screen: the shared rules for order, limits and
 * buying, then the shop window and the profit frame's shop tab that show the results. Tests feed
 * protocol messages into CampLandManager, call the rules or tap widgets, and read back labels,
 * purchase requests and recorded events. GoodsHeard keeps those events, and the base fixture sets
 * up the camp, its level and 1000 gold. The two view fixtures build on it and need open() first,
 * because their helpers go through the pointer it sets.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/common/Lifetime.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/base/ShopCurrency.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/ShopRemoteVo.h"
#include "game/campLand/view/profit/CampLandMainProfitView.h"
#include "game/campLand/view/profit/CampLandProfitShopView.h"
#include "game/campLand/view/shop/CampLandGoods.h"
#include "game/campLand/view/shop/CampLandShopView.h"
#include "game/event/AssetsEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/view/PropsBuyAreaView.h"
#include "game/vip/VipEvents.h"

namespace {

using namespace camptest;
namespace Rules = ::CampLandGoods;
namespace L = CampLandProtocol;
using E = CampLandManager::LocalEvent;
namespace CampLandG = CampLandConst::GoodsState;
namespace Post = CampLandConst::PostState;
// Held as a plain int because the goods' pay type, the alert event and the purchase callback are
// compared as ints.
constexpr int kGold = int(ShopConst::CurrencyType::Gold);
constexpr int64_t kItem = 1060105;

// An ordinary good of station 14001 (level 1) paid in gold.
L::pt_camp_land_goods good(int64_t id, int state, int sort = 1, int limitType = 0, int limit = 0, int bought = 0,
                           int64_t price = 100, int64_t postId = 1400101) {
    // The trailing arguments are positional: good(1, Buy, 9, 1, 2, 2) has sort key 9, limit type
    // 1, a limit of 2 and 2 already bought. Left at their defaults, the limit fields describe
    // goods that never sell out.
    L::pt_camp_land_goods g;
    g.set_id(id);
    g.set_tid(kItem);
    // The station is found from the post id: 1400201 is expected to lead to station 14002, so
    // tests about jumps pass that id instead of the default.
    g.set_post_id(postId);
    g.set_sort(sort);
    g.set_pay_type(kGold);
    g.set_cp(price);
    g.set_limit_type(limitType);
    g.set_limit(limit);
    g.set_buy_num(bought);
    g.set_state(state);
    return g;
}

// A paid offer of station 13001.
L::pt_camp_land_charge offer(int32_t id, int state, int rmb = 600, int limits = 0, int times = 0, int limitType = 0) {
    L::pt_camp_land_charge c;
    auto* info = c.mutable_charge_gift_info();
    info->set_inter_id(id);
    // Kept apart from the offer's own id so a test can tell which one is used: offer 9 is listed
    // as 9, but its payment is asked for as 5009.
    info->set_goods_id(id + 5000);
    // Counted in hundredths of the displayed unit: 600 is shown as 6 and 650 as 6.5.
    info->set_rmb(rmb);
    info->set_limits(limits);
    info->set_times(times);
    info->add_award_list()->set_tid(kItem);
    c.set_post_id(1300101);
    c.set_state(state);
    c.set_limit_type(limitType);
    return c;
}

// Records announced events in arrival order. The station jump and the closing of the profit view
// also write to one shared list, because separate lists could not show which of the two came
// first.
struct GoodsHeard : Lifetime {
    std::vector<int> alerts;
    std::vector<int64_t> recharges;
    std::vector<std::string> order;
    std::vector<CampLandManager::AdjustStation> jumps;
    std::vector<CampLandManager::MaxInfo> counts;
    void onAlert(const int& type) { alerts.push_back(type); }
    void onRecharge(const int64_t& id) { recharges.push_back(id); }
    void onJump(const CampLandManager::AdjustStation& a) {
        jumps.push_back(a);
        order.push_back("adjust");
    }
    void onCloseProfit() { order.push_back("close"); }
    void onCounts(const CampLandManager::MaxInfo& info) { counts.push_back(info); }
};

// Within this unnamed namespace the fixture's name hides the global namespace of the same name, so
// the shared rules are called through the Rules alias. One set of records serves the whole test,
// and tests that loop over cases clear or measure it between rows.
struct CampLandGoods : CampWire {
    GoodsHeard heard;
    void SetUp() override {
        CampWire::SetUp();
        // Camp 1 at level 3 matches the camp id and level that shop() puts in its answers, so both
        // describe the same camp.
        setOwnCamp(1);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForceLand, true);
        info(1, 3);
        CampLandManager& m = land();
        // Station jumps, closing and counts are announced by the manager itself, while currency
        // alerts and recharge requests go over the common bus; a listener on the wrong one would
        // hear nothing.
        m.addEventListener<&GoodsHeard::onJump>(E::ADJUST_STATION_POSITION, &heard);
        m.addEventListener<&GoodsHeard::onCloseProfit>(E::CLOSE_PROFIT_VIEW, &heard);
        m.addEventListener<&GoodsHeard::onCounts>(E::MAX_INFO_CHANGE, &heard);
        t.bus().addEventListener<&GoodsHeard::onAlert>(Event::ASSETS_ALERT, &heard);
        t.bus().addEventListener<&GoodsHeard::onRecharge>(Event::REQUEST_RECHARGE_MONEY, &heard);
        gold(1000);
        wire.settle();
    }
    CampLandManager& land() { return t.module<CampLandManager>(); }
    void gold(int64_t amount) { t.module<RoleManager>().getRoleVo().setGold(amount); }
    // Feeds in a complete shop answer, which replaces the previous goods; the looping tests reuse
    // ids and rely on this. The three counts default to different numbers, 4, 5 and 6, so that
    // labels mixed up in a view would show.
    void shop(const std::vector<L::pt_camp_land_goods>& goods, const std::vector<L::pt_camp_land_charge>& offers = {},
              int cur = 4, int left = 5, int none = 6) {
        L::SC_CAMP_LAND_SHOP_INFO m;
        m.set_camp_id(1);
        m.set_camp_lv(3);
        m.set_cur_num(cur);
        m.set_left_num(left);
        m.set_no_num(none);
        for (const auto& g : goods) {
            *m.add_list() = g;
        }
        for (const auto& c : offers) {
            *m.add_charge_list() = c;
        }
        wire.receive(m);
    }
    // Answers a purchase with the one changed record, carrying its new bought number. It has no
    // counts, so those already on screen have to survive it.
    void bought(const L::pt_camp_land_goods& g) {
        L::SC_CAMP_LAND_SHOP_BUY m;
        *m.mutable_goods() = g;
        wire.receive(m);
    }
    // Settles the wire before reading, so a request made just before is included. The list holds
    // what was sent since the test began, so a test with several purchases must compare with an
    // earlier size.
    std::vector<L::CS_CAMP_LAND_SHOP_BUY> buys() {
        wire.settle();
        return wire.sentOf<L::CS_CAMP_LAND_SHOP_BUY>();
    }
    // Uses at(), so an id absent from the last shop answer raises an error instead of being read
    // as an empty record.
    const ShopRemoteVo& goodsOf(int64_t id) { return land().getShopInfo().goodsDic.at(id); }
    // Null when the purchase window is not open, which tests use to check both that it never
    // opened and that confirming closed it.
    PropsBuyAreaView* buyArea() { return dynamic_cast<PropsBuyAreaView*>(t.ui().getOpenedUI(PropsBuyAreaView::kModuleName)); }
    // Also false when the faction module is not found, so a test that relies on a lowered flag
    // must first make sure the module exists and the flag was up.
    bool shopFlag() {
        CampHallFaction* faction = t.ctx().modules().find<CampHallFaction>();
        return faction && faction->getFlagValue(CampLandConst::FlagKey::CampLandShop);
    }
};

// ---- the shared rules ----

TEST_F(CampLandGoods, SortPutsBuyableFirstThenByStateThenPaidOffersFirst) {
    struct Case {
        const char* what;
        std::vector<L::pt_camp_land_goods> goods;
        std::vector<L::pt_camp_land_charge> offers;
        std::vector<int64_t> order;
    };
    // Sort keys are chosen to pull against the expected order. In the first row id 1 has the
    // larger key 9 but 2 of 2 bought, so id 2 leads although its state is NoneFinish. In the
    // second, keys 9, 1 and 5 give way to the state order Buy, NoneActive, NoneFinish. In the
    // last, an offer taken 1 of 1 times loses its lead over ordinary goods.
    const std::vector<Case> cases{
        {"sold out after buyable", {good(1, CampLandG::Buy, 9, 1, 2, 2), good(2, CampLandG::NoneFinish, 1)}, {}, {2, 1}},
        {"by state", {good(1, CampLandG::NoneFinish, 9), good(2, CampLandG::Buy, 1), good(3, CampLandG::NoneActive, 5)}, {}, {2, 3, 1}},
        {"larger key first", {good(1, CampLandG::Buy, 3), good(2, CampLandG::Buy, 7)}, {}, {2, 1}},
        {"paid offer leads its group", {good(1, CampLandG::Buy, 50)}, {offer(9, CampLandG::Buy)}, {9, 1}},
        {"a sold-out offer goes last", {good(1, CampLandG::NoneFinish, 1)}, {offer(9, CampLandG::Buy, 600, 1, 1)}, {1, 9}},
    };
    for (const Case& c : cases) {
        shop(c.goods, c.offers);
        std::vector<int64_t> ids;
        for (const ShopRemoteVo* g : Rules::sortedGoods(land())) {
            ids.push_back(g->getId());
        }
        EXPECT_EQ(ids, c.order) << c.what;
    }
}

TEST_F(CampLandGoods, LimitLineAndSoldOut) {
    struct Case {
        L::pt_camp_land_goods goods;
        std::string text;
        bool soldOut;
    };
    // The line shows what is left, not what was bought: a limit of 5 with 2 bought reads 3/5.
    // Limit type 0 gives the no-limit text even after 7 purchases, and 0 bought of 0 must not
    // count as sold out.
    const std::vector<Case> cases{
        {good(1, CampLandG::Buy, 1, 0, 0, 0), lang(70055), false},
        {good(1, CampLandG::Buy, 1, 0, 0, 7), lang(70055), false},
        {good(1, CampLandG::Buy, 1, 1, 5, 2), lang(70052) + lang(70023) + "3/5", false},
        {good(1, CampLandG::Buy, 1, 1, 5, 5), lang(70052) + lang(70023) + "0/5", true},
        {good(1, CampLandG::Buy, 1, 2, 3, 1), lang(70051) + lang(70023) + "2/3", false},
    };
    for (const Case& c : cases) {
        shop({c.goods});
        EXPECT_EQ(Rules::limitText(goodsOf(1)), c.text) << c.goods.limit() << "/" << c.goods.buy_num();
        EXPECT_EQ(Rules::isSoldOut(goodsOf(1)), c.soldOut) << c.goods.limit() << "/" << c.goods.buy_num();
    }
    // A paid offer counts its own times against its own limit.
    shop({}, {offer(9, CampLandG::Buy, 600, 3, 1, 3)});
    // Limit 3 and 1 time taken leave 2/3, with limit type 3 choosing the leading text.
    EXPECT_EQ(Rules::limitText(goodsOf(9)), lang(70054) + lang(70023) + "2/3");
    EXPECT_FALSE(Rules::isSoldOut(goodsOf(9)));
    shop({}, {offer(9, CampLandG::Buy, 600, 3, 3, 3)});
    EXPECT_TRUE(Rules::isSoldOut(goodsOf(9)));
}

TEST_F(CampLandGoods, APurchaseChecksSoldOutThenOnePiecesPrice) {
    struct Case {
        const char* what;
        L::pt_camp_land_goods goods;
        int64_t balance;
        int64_t count;
        bool toast;
        bool alert;
        std::optional<int> sentCount;
    };
    // The sold-out row has plenty of gold, so its toast can only come from the limit, and no
    // currency alert may follow. Balances of 100 and 99 against a price of 100 mark the exact
    // boundary. Three pieces are requested with just 100 gold, since the check compares the
    // balance with one piece's price and not with 300. A count of 0 is sent as 1.
    const std::vector<Case> cases{
        {"sold out", good(1, CampLandG::Buy, 1, 1, 2, 2, 100), 1000, 1, true, false, std::nullopt},
        {"balance equal to the price", good(1, CampLandG::Buy, 1, 0, 0, 0, 100), 100, 1, false, false, 1},
        {"one short", good(1, CampLandG::Buy, 1, 0, 0, 0, 100), 99, 1, false, true, std::nullopt},
        {"one piece's price, whatever the count", good(1, CampLandG::Buy, 1, 0, 0, 0, 100), 100, 3, false, false, 3},
        {"never fewer than one", good(1, CampLandG::Buy, 1, 0, 0, 0, 100), 100, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        shop({c.goods});
        gold(c.balance);
        // Earlier rows have already sent requests on the same wire, so the result is judged by
        // growth from this size.
        const size_t before = buys().size();
        heard.alerts.clear();
        const size_t toasts = t.toasts().size();
        Rules::buyGoods(1, c.count);
        const auto sent = buys();
        EXPECT_EQ(t.toasts().size(), toasts + (c.toast ? 1 : 0)) << c.what;
        EXPECT_EQ(heard.alerts, c.alert ? std::vector<int>{kGold} : std::vector<int>{}) << c.what;
        // Stops the test on a mismatch, because back() on an empty list below would be undefined.
        ASSERT_EQ(sent.size(), before + (c.sentCount ? 1 : 0)) << c.what;
        if (c.sentCount) {
            EXPECT_EQ(sent.back().id(), 1) << c.what;
            EXPECT_EQ(sent.back().num(), *c.sentCount) << c.what;
        }
    }
}

// ---- the shop window ----

struct CampLandGoodsShop : CampLandGoods {
    // Borrowed from the UI and null until open() runs; the helpers below use it unchecked.
    CampLandShopView* view = nullptr;
    // Opens the window through the manager's event, as the game does, instead of constructing it.
    // The result goes into the member because ASSERT_NE works only in a function returning void.
    void open() {
        land().dispatchEvent(E::OPEN_SHOP_VIEW);
        view = dynamic_cast<CampLandShopView*>(t.ui().getOpenedUI(CampLandShopView::kModuleName));
        ASSERT_NE(view, nullptr);
    }
    std::shared_ptr<engine::GridView> grid() { return view->getWidget<engine::GridView>("gvShop"); }
    // Rows count from 0 but places in a row from 1, following the widget names: the fourth of the
    // goods is cell(1, 1). Gives null when the grid has no cell for that row.
    std::shared_ptr<engine::Widget> cell(size_t row, int k) {
        auto r = grid()->getCell(row);
        return r ? r->seekByName("wtItem" + std::to_string(k)) : nullptr;
    }
    std::string label(const std::shared_ptr<engine::Widget>& c, const char* name) { return c->seek<engine::Label>(name)->getText(); }
    std::string rich(const std::shared_ptr<engine::Widget>& c, const char* name) {
        return c->seek<engine::RichLabel>(name)->getText();
    }
    std::string count(const char* name) { return view->getWidget<engine::Label>(name)->getText(); }
};

TEST_F(CampLandGoodsShop, OpeningLowersTheRedPointAndAsksForTheShop) {
    CampHallFaction* faction = t.ctx().modules().find<CampHallFaction>();
    ASSERT_NE(faction, nullptr);
    // Raised beforehand, so that finding it down after opening proves a change.
    faction->setFlagValue(CampLandConst::FlagKey::CampLandShop, true);
    ASSERT_TRUE(shopFlag());
    open();
    EXPECT_FALSE(shopFlag());
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_SHOP_INFO>(), 1u);
    // No shop answer has been fed in yet, so the 3 comes from the camp info given during set-up.
    EXPECT_EQ(count("labLev"), "3" + lang(2031));
}

TEST_F(CampLandGoodsShop, RowsOfThreeAndTheCounts) {
    open();
    shop({});
    EXPECT_EQ(grid()->getItemCount(), 0u);
    EXPECT_EQ(count("labActive"), "4");
    EXPECT_EQ(count("labCanActive"), "5");
    EXPECT_EQ(count("labNoneActive"), "6");

    // Four goods need two rows of three, and the two spare places in the second are hidden. The
    // falling keys 4 to 1 make the sorted order equal to the id order, so places can be matched to
    // ids.
    shop({good(1, CampLandG::Buy, 4), good(2, CampLandG::Buy, 3), good(3, CampLandG::Buy, 2), good(4, CampLandG::Buy, 1)});
    ASSERT_EQ(grid()->getItemCount(), 2u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(cell(0, k)->isVisible()) << k;
    }
    EXPECT_TRUE(cell(1, 1)->isVisible());
    EXPECT_FALSE(cell(1, 2)->isVisible());
    EXPECT_FALSE(cell(1, 3)->isVisible());
    EXPECT_EQ(view->goods().getList(), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(label(cell(0, 1), "labName"), "领地护符");
    EXPECT_EQ(rich(cell(0, 1), "richPrice"), HtmlUtil::img(ShopConst::getCurrencyIcon(ShopConst::CurrencyType::Gold)) + "100");
    EXPECT_EQ(label(cell(0, 1), "labStationName"), lang(70022) + "亚特兰大营地");
    EXPECT_FALSE(cell(0, 1)->seekByName("labOwner")->isVisible()) << "the records name no owner";
}

TEST_F(CampLandGoodsShop, APurchaseAnswerResortsAndLeavesTheCounts) {
    open();
    shop({good(1, CampLandG::Buy, 9, 1, 2, 1), good(2, CampLandG::Buy, 3)}, {offer(9, CampLandG::Buy)});
    EXPECT_EQ(view->goods().getList(), (std::vector<int64_t>{9, 1, 2})) << "the offer first";
    // The second of two pieces is bought, so id 1 drops behind id 2 despite its key of 9 against
    // 3. The paid offer still leads.
    bought(good(1, CampLandG::Buy, 9, 1, 2, 2));
    EXPECT_EQ(view->goods().getList(), (std::vector<int64_t>{9, 2, 1}));
    EXPECT_EQ(count("labActive"), "4");
    // Fetched after the answer, since the new order puts id 1 in the third place of the first row.
    auto soldOut = cell(0, 3);
    EXPECT_FALSE(soldOut->seekByName("btnBuy")->isVisible());
    EXPECT_TRUE(soldOut->seekByName("btnNoBuy")->isVisible());
    EXPECT_TRUE(soldOut->seekByName("btnNoBuy")->isGrey());
    EXPECT_EQ(rich(soldOut, "richPrice1"), lang(70026));
    t.toasts();
    // The grey button still takes taps: it explains itself with a toast, and no request may leave.
    t.tap(*soldOut->seekByName("btnNoBuy"));
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(70025)}));
    EXPECT_TRUE(buys().empty());
}

TEST_F(CampLandGoodsShop, GoodsNotOpenYetLeadToTheirStationAndClose) {
    open();
    // Post 1400201 belongs to station 14002, a different one from the default, so the jump must
    // take its target from the goods.
    shop({good(1, CampLandG::NoneFinish, 1, 0, 0, 0, 100, 1400201)});
    auto c = cell(0, 1);
    EXPECT_EQ(rich(c, "richPrice"), lang(70021));
    EXPECT_TRUE(c->seekByName("labOwner")->isVisible());
    EXPECT_EQ(label(c, "labOwner"), lang(70024));
    t.tap(*c->seekByName("btnBuy"));
    ASSERT_EQ(heard.jumps.size(), 1u);
    EXPECT_EQ(heard.jumps[0].stationId, 14002);
    EXPECT_TRUE(heard.jumps[0].isTarget);
    // Here the jump only points at the station; the same tap in the profit tab also asks for its
    // page.
    EXPECT_FALSE(heard.jumps[0].openPage);
    EXPECT_FALSE(t.ui().isOpened(CampLandShopView::kModuleName));
    EXPECT_EQ(buyArea(), nullptr);
}

TEST_F(CampLandGoodsShop, ThePurchaseWindowCountsUpToTheRemainingAndCallsBackOnce) {
    open();
    // Two of five are bought, so the window may offer at most 3. Five taps on add test that
    // ceiling, and 3 pieces at 100 make the 300 shown, within the 1000 gold from set-up.
    shop({good(1, CampLandG::Buy, 1, 1, 5, 2)});
    t.tap(*cell(0, 1)->seekByName("btnBuy"));
    PropsBuyAreaView* area = buyArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getMost(), 3);
    for (int i = 0; i < 5; ++i) {
        t.tap(*area->getWidget("btnAdd"));
    }
    EXPECT_EQ(area->getCount(), 3) << "stops at the pieces left";
    EXPECT_EQ(area->getWidget<engine::RichLabel>("richPrice")->getText(), "300");
    t.tap(*area->getWidget("btnConfirm"));
    EXPECT_EQ(buyArea(), nullptr);
    const auto sent = buys();
    // One confirm must yield one request carrying the chosen count, not three requests for one
    // piece.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id(), 1);
    EXPECT_EQ(sent[0].num(), 3);
}

TEST_F(CampLandGoodsShop, ThePurchaseWindowHandsBackItemCountCurrencyAndExtraOnce) {
    open();
    PropsGrid& grid = PropsGrid::getItem(t.ctx(), view->getWidget("leftArea"));
    grid.setDataByPropsBaseVo(t.module<PropsManager>().getPropsBaseVoByTid(kItem));
    // Gathers the four values handed back, so one comparison covers them together with the number
    // of calls.
    struct Call {
        int64_t tid, count;
        int currency;
        int64_t extra;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    // Price 7, at most 2 pieces and the extra value 42 are passed straight to the item cell,
    // without any shop goods. Three taps on add stop at 2, which gives the price 14.
    grid.setIsShowBuyArea(
        true, kGold, {7},
        [&calls](int64_t tid, int64_t count, int currency, const std::any& extra) {
            // any_cast needs the exact stored type and throws otherwise, which is why the value is
            // wrapped as int64_t(42) and not as a plain int.
            calls.push_back({tid, count, currency, std::any_cast<int64_t>(extra)});
        },
        view, 2, std::any(int64_t(42)));
    t.tap(*grid.getIconArea());
    PropsBuyAreaView* area = buyArea();
    ASSERT_NE(area, nullptr);
    t.tap(*area->getWidget("btnSub"));
    EXPECT_EQ(area->getCount(), 1) << "never below one";
    for (int i = 0; i < 3; ++i) {
        t.tap(*area->getWidget("btnAdd"));
    }
    EXPECT_EQ(area->getCount(), 2);
    EXPECT_EQ(area->getWidget<engine::RichLabel>("richPrice")->getText(), "14");
    t.tap(*area->getWidget("btnConfirm"));
    EXPECT_EQ(buyArea(), nullptr);
    EXPECT_EQ(calls, (std::vector<Call>{{kItem, 2, kGold, 42}}));
    // A cell back in the pool forgets the purchase area.
    grid.cache();
    EXPECT_FALSE(grid.getBuyArea().has_value());
}

TEST_F(CampLandGoodsShop, AWindowClosedBeforeConfirmIsNotCalledBack) {
    open();
    shop({good(1, CampLandG::Buy)});
    // The item cell itself opens the purchase window too.
    PropsGrid* props = PropsGrid::findItem(*cell(0, 1)->seekByName("wtProps"));
    ASSERT_NE(props, nullptr);
    t.tap(*props->getIconArea());
    PropsBuyAreaView* area = buyArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getMost(), PropsBuyAreaView::kMostCount) << "no limit, no maximum of the caller's";
    // The shop goes first while the purchase window can still be tapped. Confirming must then do
    // nothing, as the view that asked for the purchase is gone.
    view->close();
    t.tap(*area->getWidget("btnConfirm"));
    EXPECT_TRUE(buys().empty());
}

TEST_F(CampLandGoodsShop, ACellWithoutItsPurchaseAreaKeepsItsOrdinaryTap) {
    open();
    // Goods in this state get no purchase area, so tapping the item must fall through to the
    // ordinary item tip.
    shop({good(1, CampLandG::NoneActive)});
    PropsGrid* props = PropsGrid::findItem(*cell(0, 1)->seekByName("wtProps"));
    ASSERT_NE(props, nullptr);
    EXPECT_FALSE(props->getBuyArea().has_value());
    t.tap(*props->getIconArea());
    EXPECT_EQ(buyArea(), nullptr);
    EXPECT_TRUE(t.ui().isOpened(TipsConst::TipsType::NormalProps));
}

TEST_F(CampLandGoodsShop, APaidOfferAsksForThePayment) {
    open();
    // A price of 650 checks that the fraction survives as 6.5. The tap must go to the recharge
    // event with goods id 5009, not to the purchase window used for gold.
    shop({}, {offer(9, CampLandG::Buy, 650)});
    EXPECT_EQ(rich(cell(0, 1), "richPrice"), LanguageUtil::getLanguage(11113, "6.5"));
    t.tap(*cell(0, 1)->seekByName("btnBuy"));
    EXPECT_EQ(heard.recharges, (std::vector<int64_t>{5009}));
    EXPECT_EQ(buyArea(), nullptr);
}

// ---- the profit shop tab ----

struct CampLandGoodsTab : CampLandGoods {
    CampLandProfitShopView* tab = nullptr;
    // Takes two steps: the event opens the frame, and tapping its second radio button opens the
    // shop tab, which is then found under its own module name. Both pointers are asserted before
    // use.
    void open() {
        land().dispatchEvent(E::OPEN_PROFIT_VIEW);
        auto* frame = dynamic_cast<CampLandMainProfitView*>(t.ui().getOpenedUI(CampLandMainProfitView::kModuleName));
        ASSERT_NE(frame, nullptr);
        t.tap(*frame->getWidget("rb2"));
        tab = dynamic_cast<CampLandProfitShopView*>(t.ui().getOpenedUI(CampLandProfitShopView::kModuleName));
        ASSERT_NE(tab, nullptr);
    }
    std::shared_ptr<engine::GridView> grid() { return tab->getWidget<engine::GridView>("gvShop"); }
    // Scrolls to the row before asking for its cell, so a row below the visible part can be
    // checked as well.
    std::shared_ptr<engine::Widget> cell(size_t row, int k) {
        grid()->jumpToItem(row);
        auto r = grid()->getCell(row);
        return r ? r->seekByName("wtItem" + std::to_string(k)) : nullptr;
    }
};

TEST_F(CampLandGoodsTab, SevenGoodsMakeThreeRowsAndTheFlagIsLeftAlone) {
    CampHallFaction* faction = t.ctx().modules().find<CampHallFaction>();
    ASSERT_NE(faction, nullptr);
    // Raised to show the opposite of the shop window: opening the tab asks for the shop too, but
    // must leave the flag up.
    faction->setFlagValue(CampLandConst::FlagKey::CampLandShop, true);
    open();
    EXPECT_TRUE(shopFlag());
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_SHOP_INFO>(), 1u);
    std::vector<L::pt_camp_land_goods> goods;
    for (int i = 1; i <= 7; ++i) {
        // Keys fall from 9 to 3, so ids 1 to 7 keep their order and the seventh stands alone in
        // the third row.
        goods.push_back(good(i, CampLandG::Buy, 10 - i));
    }
    shop(goods);
    ASSERT_EQ(grid()->getItemCount(), 3u);
    auto last = cell(2, 1);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(cell(2, 2)->isVisible());
    EXPECT_FALSE(cell(2, 3)->isVisible());
    EXPECT_FALSE(last->seekByName("labStationName")->isVisible()) << "only goods not usable yet name their station";
    EXPECT_TRUE(last->seekByName("labNum")->isVisible());
}

TEST_F(CampLandGoodsTab, AnOfferIsPricedInWholeUnits) {
    open();
    shop({}, {offer(9, CampLandG::Buy, 600)});
    EXPECT_EQ(cell(0, 1)->seek<engine::RichLabel>("richPrice")->getText(), LanguageUtil::getLanguage(11113, "6"));
}

TEST_F(CampLandGoodsTab, TheFrameGetsTheShopPostsHeldAndObtained) {
    // 14001's shop posts are its second post at each level.
    L::SC_CAMP_LAND_DETAILS d;
    d.set_camp_id(1);
    // Both levels belong to station 14001 and have a first post in the same state, so they differ
    // only in the second post. Of these four posts, one station and one post are expected to
    // count.
    for (auto [lv, state] : {std::pair{1, Post::Living}, std::pair{2, Post::Opening}}) {
        auto* land = d.add_list();
        land->set_land_id(14001);
        land->set_land_lv(lv);
        auto* first = land->add_privilege_list();
        first->set_station_id(1);
        first->set_state(Post::Attack);
        auto* second = land->add_privilege_list();
        second->set_station_id(2);
        second->set_state(state);
    }
    wire.receive(d);
    open();
    // Drops whatever opening the tab announced, so the single entry below belongs to the shop
    // answer.
    heard.counts.clear();
    shop({good(1, CampLandG::Buy)});
    ASSERT_EQ(heard.counts.size(), 1u);
    // Asked from the manager and not written as numbers, so the test holds when the configured
    // stations change.
    const auto max = land().getPostMaxNumInfo(CampLandConst::ProfitSumType::Shop);
    EXPECT_EQ(heard.counts[0].cusStation, 1);
    EXPECT_EQ(heard.counts[0].cusPost, 1);
    EXPECT_EQ(heard.counts[0].maxStation, max.stationNum);
    EXPECT_EQ(heard.counts[0].maxPost, max.postNum);
}

TEST_F(CampLandGoodsTab, GoodsNotOpenYetOpenTheStationPageAndCloseTheFrame) {
    open();
    shop({good(1, CampLandG::NoneActive, 1, 0, 0, 0, 100, 1400201)});
    auto c = cell(0, 1);
    EXPECT_TRUE(c->seekByName("labStationName")->isVisible());
    EXPECT_FALSE(c->seekByName("labNum")->isVisible());
    EXPECT_EQ(c->seek<engine::Label>("labStationName")->getText(), lang(70022) + "北原据点");
    heard.order.clear();
    // The jump has to be announced before the frame closes, which the shared order list checks;
    // separate records could not.
    t.tap(*c->seekByName("btnBuy"));
    ASSERT_EQ(heard.jumps.size(), 1u);
    EXPECT_EQ(heard.jumps[0].stationId, 14002);
    EXPECT_TRUE(heard.jumps[0].isTarget);
    EXPECT_FALSE(heard.jumps[0].isGuide);
    EXPECT_TRUE(heard.jumps[0].openPage);
    EXPECT_EQ(heard.order, (std::vector<std::string>{"adjust", "close"}));
    EXPECT_FALSE(t.ui().isOpened(CampLandMainProfitView::kModuleName));
}

} // namespace
