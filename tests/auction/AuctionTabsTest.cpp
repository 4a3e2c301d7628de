/*
 * Works the auction window's tabs and the item tip's put-up panel as a player would, by tapping
 * widgets and letting the clock run, and checks what is shown, what the model holds and what goes
 * out to the server. Data arrives as server messages built by the fixture's helpers, and `open`
 * brings up the tab to look at. The shared catalogue is extended with career equipment and a pet
 * collar, which gives the category, career and rebirth filters something to tell apart. Lists are
 * rebuilt when their data changes, so a test fetches a row again after a change instead of keeping
 * the old one. Sent messages and toasts add up over a test, so later checks compare totals or look
 * at the last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "engine/Engine.h"
#include "auction/AuctionWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/view/AuctionBuyView.h"
#include "game/auction/view/AuctionSellPanel.h"
#include "game/auction/view/AuctionView.h"
#include "game/auction/view/tab/AuctionBiddingTab.h"
#include "game/auction/view/tab/AuctionFocusTab.h"
#include "game/auction/view/tab/AuctionRecordTab.h"
#include "game/auction/view/tab/AuctionSellingTab.h"
#include "game/bag/model/BagManager.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/PropsTipsView.h"

// Writes a sell request as `itemId,count,channel,password,sellType` for the recorder. `11,1,0,,1`
// is one unit of item 11 on channel 0 without a password, of sell type 1.
std::string busText(const BusRecorder&, const AuctionSellRequest& r) {
    return r.itemId + "," + std::to_string(r.count) + "," + std::to_string(r.channel) + "," + r.password + "," +
           std::to_string(r.sellType);
}

namespace {

using namespace auctiontest;
namespace C = AuctionConst;

// Looks the expected text up by its id, so that rewording a text does not break the tests.
std::string auctionTabsTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// Beside the shared catalogue: equipment of the mage (big type 2) and the striker (3), whose
// item templates belong to those careers.
namespace Extra {
inline constexpr int64_t MageStaff = 511; // 2/1, rebirth 2, colour 4, job 2, sort 40
inline constexpr int64_t MageRobe = 512;  // 2/1, rebirth 1, colour 5, job 2, sort 35
inline constexpr int64_t MageHat = 513;   // 2/2, rebirth 2, colour 4, job 2, sort 33
inline constexpr int64_t Dagger = 521;    // 3/1, rebirth 0, colour 4, job 3, sort 25
inline constexpr int64_t PetCollar = 531; // 4/7, pet equipment, several units per listing
} // namespace Extra

// Puts `rows` in front of the last occurrence of `end`, the closing lines of a table. If `end` is
// not found, the fatal assertion leaves this helper before `insert` gets a position beyond the
// text. The helper returns void because such an assertion can't be used in a function that returns
// a value, and its caller carries on after it.
void insertBefore(std::string& table, const std::string& end, const std::string& rows) {
    const size_t at = table.rfind(end);
    ASSERT_NE(at, std::string::npos) << end;
    table.insert(at, rows);
}

// Writes the extra items into copies of the shared table texts. An equipment item needs three
// rows: its item template, its auction row with category and prices, and its attribute row with
// the rebirth level (`zhuansheng`).
FixtureOptions tabOptions() {
    FixtureOptions o = options();
    std::string items, auction, equips;
    const int64_t E = PropsConst::PropsType::RoleEquip;
    struct Row {
        int64_t tid;
        int big, sub, zs, colour, job;
        int64_t sort;
    };
    // The sort values differ from each other, 40, 35, 33 and 25, so the sorted lists below have
    // one possible order.
    for (const Row& r : {Row{Extra::MageStaff, 2, 1, 2, 4, 2, 40}, Row{Extra::MageRobe, 2, 1, 1, 5, 2, 35},
                         Row{Extra::MageHat, 2, 2, 2, 4, 2, 33}, Row{Extra::Dagger, 3, 1, 0, 4, 3, 25}}) {
        const std::string tid = std::to_string(r.tid);
        items += "    [" + tid + "] = { name = \"e" + tid + "\", type = " + std::to_string(E) +
                 ", subtype = 1, sort = " + std::to_string(r.sort) + ", job = " + std::to_string(r.job) +
                 ", max_num = 1, default_color = " + std::to_string(r.colour) + ", icon = {" + tid +
                 "}, getdes = \"副本掉落\", access = {} },\n";
        auction += "    [" + tid + "] = { flag_type = " + std::to_string(r.big) + ", flag_sub_type = " +
                   std::to_string(r.sub) + ", base_price = 1000, max_price = 2000, raise = 200, batch_sell = 0 },\n";
        equips += "    [" + tid + "] = { star = 0, list = {}, equip_att = 100, zhuansheng = " + std::to_string(r.zs) +
                  ", demons_devour = 0, suit = 0, type = 0 },\n";
    }
    // The collar is written by hand because it differs from the rows above: pet equipment,
    // stackable up to 9, and `batch_sell = 1` where the equipment has 0. It gets no attribute row.
    items += "    [531] = { name = \"项圈\", type = " + std::to_string(PropsConst::PropsType::PetEquip) +
             ", subtype = 1, sort = 3, job = 0, max_num = 9, default_color = 4, icon = {531}, getdes = \"\", access = {} },\n";
    auction += "    [531] = { flag_type = 4, flag_sub_type = 7, base_price = 100, max_price = 300, raise = 20, batch_sell = 1 },\n";
    // The rows are collected first and inserted here in one go per table, with the path deciding
    // which text gets which rows.
    for (auto& [path, text] : o.files) {
        if (path == "config/item_data.tbl") {
            insertBefore(text, "}\nreturn item_data", items);
        } else if (path == "config/auction_item_cfg.tbl") {
            insertBefore(text, "}\nreturn auction_item_cfg", auction);
        } else if (path == "config/equip_attr_cfg.tbl") {
            insertBefore(text, "}\nreturn equip_attr_cfg", equips);
        }
    }
    return o;
}

// One bag record of a single unit, unbound and without a deadline unless told otherwise. The
// position is taken from the id, so different ids also get different places.
PropsProtocol::pt_bag_props bagItem(int64_t id, int64_t tid, int bind = 0, int64_t deadline = 0) {
    PropsProtocol::pt_bag_props r;
    r.set_id(id);
    r.set_tid(tid);
    r.set_count(1);
    r.set_pos(int32_t(id));
    r.set_bind(bind);
    r.set_deadline(deadline);
    return r;
}

// Fixture for the tests below. It adds ways to open a tab, to read labels and toasts, and to send
// listings and records with times of the test's choosing.
struct AuctionTabs : AuctionWire {
    AuctionTabs() : AuctionWire(tabOptions()) {}

    void SetUp() override {
        // The base goes first: the clock and the role's money are then changed on top of what it
        // set up.
        AuctionWire::SetUp();
        // The pings' answers carry the engine's clock: it keeps the server time.
        t.clock().setEpoch(t.ctx().gameManager().getClientTime());
        // Far more coin than the prices used below, so that a refused purchase has another cause
        // than its price.
        t.module<RoleManager>().getRoleVo().setAmount(ShopConst::CurrencyType::TavrinCoin, 100000);
    }
    RoleBaseVo& role() { return t.module<RoleManager>().getRoleBaseVo(); }
    // The server's answer to a put-up (`res` 0 put up, 1 failed, 2 the channel is full).
    void putUpAnswer(int res) {
        // Id and channel are fixed whatever was put up; the callers vary `res` alone.
        P::SC_AUCTION_PUT_WAY m;
        m.set_id("listing-1");
        m.set_res(res);
        m.set_type(C::AuctionChannelType::World);
        wire.receive(m);
    }
    // Null while the window is closed, which is how `open` chooses its way in.
    AuctionView* window() { return dynamic_cast<AuctionView*>(t.ui().getOpenedUI("AuctionView")); }
    // Shows a tab by tapping its button if the window is open, and otherwise by raising the open
    // event with `tabType` in its parameters. The result is null if the window did not open or the
    // tab shown is not a `Tab`, so callers check it before use. `open<View>` serves where the kind
    // of tab does not matter.
    template <class Tab>
    Tab* open(int64_t tab) {
        if (AuctionView* w = window()) {
            t.tap(*w->getTabBtnByType(tab));
        } else {
            DynValue params = DynValue(DynTable::make());
            params.tableValue()->set("tabType", DynValue(tab));
            t.bus().dispatchEvent(Event::OPEN_AUCTION_VIEW, params);
        }
        // Looked up again, because the event may only now have opened the window.
        AuctionView* w = window();
        return w ? dynamic_cast<Tab*>(w->getNowTabShowView()) : nullptr;
    }
    // The result of `seek` is used unchecked here and in the two helpers below, so the named
    // widget has to exist under `w`.
    std::string text(const engine::Widget::Ptr& w, const char* name) { return w->seek<engine::Label>(name)->getText(); }
    engine::Color4F colour(const engine::Widget::Ptr& w, const char* name) {
        return w->seek<engine::Label>(name)->getTextColor();
    }
    bool shows(const engine::Widget::Ptr& w, const char* name) { return w->seek<engine::Widget>(name)->isVisible(); }
    // Lets ten seconds pass and returns the latest toast, or an empty text if there has been none.
    // Earlier toasts are not cleared, so a step that raises none gives back the one before it.
    std::string lastToast() {
        t.advance(10.0);
        return t.toasts().empty() ? std::string() : t.toasts().back();
    }
    // A bidding or selling list of listings ending that many seconds from now, at those prices.
    struct Timed {
        std::string id;
        // Seconds counted from `kNow`; a negative value makes a listing that has already ended.
        int64_t endOffset;
        int64_t price = 750;
        int64_t bidder = kOtherId;
        int64_t tid = Tid::Helm;
    };
    void myBidTimed(const std::vector<Timed>& lots) {
        P::SC_AUCTION_MY_BID m;
        for (const Timed& l : lots) {
            auto* r = m.add_list();
            // `fill` comes first and the end time after it, so that the offset has the last word.
            fill(*r, Lot{l.id, l.tid, 0, l.bidder, l.price});
            r->set_end_time(kNow + l.endOffset);
        }
        wire.receive(m);
        // Gives a tab that is already open the time to rebuild before its rows are read.
        t.advance(0.1);
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // content.
    std::vector<std::string> ids(const std::vector<std::shared_ptr<AuctionVo>>& list) {
        std::vector<std::string> out;
        for (const auto& vo : list) {
            out.push_back(vo->getId());
        }
        return out;
    }
    // Sends a history reply with a single record that ended `ago` seconds back. The price and the
    // amount after tax are independent figures, so a test can also send a pair that gives a
    // negative tax.
    void sale(int64_t id, int64_t price, int64_t afterTax, int64_t ago, int num = 1, int type = C::RecordType::MySell) {
        P::SC_AUCTION_HISTORY m;
        m.set_history_type(type);
        auto* r = m.add_list();
        r->set_id("r" + std::to_string(id));
        r->set_item_id(Tid::Helm);
        r->set_num(num);
        // Counted from the client's present time and not from `kNow`, so the age is right however
        // far the test has already advanced.
        r->set_end_time(t.ctx().gameManager().getClientTime() - ago);
        r->set_cur_price(price);
        r->set_get_price(afterTax);
        wire.receive(m);
        t.advance(0.1);
    }
    // Builds an item that lies in no bag. The tid needs an item template, since the lookup's
    // result is dereferenced, but it needs no auction row.
    std::shared_ptr<PropsVo> item(int64_t id, int64_t tid, int64_t count) {
        auto vo = std::make_shared<PropsVo>();
        vo->setBaseData(*t.module<PropsManager>().getPropsBaseVoByTid(tid));
        vo->setId(id);
        vo->setCount(count);
        return vo;
    }
    // Where the item tip would hold the put-up panel: on the screen, so that taps reach it.
    engine::Widget::Ptr host() {
        engine::Widget::Ptr w = engine::Widget::create("tipPanelArea");
        w->setSize({360, 260});
        t.ctx().engine().uiSystem().getRoot()->addChild(w);
        return w;
    }
    // Adds up how many item cells the modules have taken so far; a module without a counter adds
    // 0. A grid that refills takes cells anew, so the total shows a refill even where the same
    // items come back.
    size_t cellsTaken() {
        int64_t n = 0;
        for (const auto& [name, counts] : PropsGrid::getList(t.ctx()).modules) {
            n += counts.get.value_or(0);
        }
        return size_t(n);
    }
};

// Bidding.

TEST_F(AuctionTabs, BiddingShowsTheLatestEndFirstAndTheOrderButtonsToggle) {
    // Ending at 10:00 and at 12:00 of the same day; current prices the other way round.
    myBidTimed({{"ten", 2 * 3600, 1200}, {"twelve", 4 * 3600, 900}});
    auto* tab = open<AuctionBiddingTab>(C::TabType::Bidding.type);
    ASSERT_NE(tab, nullptr);
    // A fresh tab sorts by ending time, latest first: `twelve` has four hours left and `ten` has
    // two.
    EXPECT_EQ(tab->getOrderValue(), C::OrderType::Time.down);
    EXPECT_EQ(ids(tab->getDataList()), (std::vector<std::string>{"twelve", "ten"}));
    EXPECT_TRUE(tab->getWidget("btnOrderLastTime")->seek<engine::Widget>("imgDown")->isVisible());

    struct Step {
        const char* button;
        int value;
        std::vector<std::string> order;
    };
    // Changing to the other button starts with its descending order, and a second tap on the same
    // button turns it round. Price gives 2 (1200 before 900) and then 3; going back to time starts
    // at 0 again and then gives 1.
    for (const Step& s : {Step{"btnOrderNowPrice", 2, {"ten", "twelve"}}, Step{"btnOrderNowPrice", 3, {"twelve", "ten"}},
                          Step{"btnOrderLastTime", 0, {"twelve", "ten"}}, Step{"btnOrderLastTime", 1, {"ten", "twelve"}}}) {
        t.tap(*tab->getWidget(s.button));
        EXPECT_EQ(tab->getOrderValue(), s.value) << s.button;
        EXPECT_EQ(ids(tab->getDataList()), s.order) << s.button << " " << s.value;
    }
    EXPECT_TRUE(wire.sentOf<P::CS_AUCTION_GET_LIST>().empty()) << "the tab sorts locally";
    // `ten` was sent first and still stands first, so the tab sorts a list of its own.
    EXPECT_EQ(model().getMyDataListByType(C::MsgMyDataType::Bidding).front()->getId(), "ten")
        << "the model's list keeps its order";
}

TEST_F(AuctionTabs, BiddingRowsFollowTheLeadAndAnOutbidPush) {
    // The role is the bidder here, so the row starts in its leading state.
    myBidTimed({{"a", 3600, 900, kRoleId}});
    auto* tab = open<AuctionBiddingTab>(C::TabType::Bidding.type);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getRowAt(0), nullptr);
    // Valid until the next rebuild; it is fetched again after the push below.
    engine::Widget::Ptr row = tab->getRowAt(0)->getWidget();
    EXPECT_TRUE(shows(row, "labWasBid"));
    EXPECT_FALSE(shows(row, "btnBid"));
    EXPECT_EQ(text(row, "labState"), "");
    EXPECT_FALSE(shows(row, "imgLock")) << "no password mark here";

    // Another player bids over the role: the pushed update rebuilds the list.
    update(C::MsgMyDataType::Bidding, Lot{"a", Tid::Helm, 0, kOtherId, 1050});
    t.advance(0.1);
    ASSERT_NE(tab->getRowAt(0), nullptr);
    row = tab->getRowAt(0)->getWidget();
    // The mark of the role's own bid and the bid button take turns: losing the lead brings the
    // button back, along with a state text that was empty before.
    EXPECT_EQ(text(row, "labState"), auctionTabsTestLang(60019));
    EXPECT_EQ(colour(row, "labState"), Color::convertToColor("#ff5f5f"));
    EXPECT_TRUE(shows(row, "btnBid"));
    EXPECT_FALSE(shows(row, "labWasBid"));
    EXPECT_EQ(text(row, "labNowBidPrice"), "1050");
}

TEST_F(AuctionTabs, BiddingOpensTheDialogOnTheModelsListingAndRefusesAnEndedOne) {
    // One listing has an hour left and the other ended five seconds ago. Latest end first puts
    // them at rows 0 and 1, which the taps below count on.
    myBidTimed({{"open", 3600}, {"ended", -5}});
    auto* tab = open<AuctionBiddingTab>(C::TabType::Bidding.type);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(ids(tab->getDataList()), (std::vector<std::string>{"open", "ended"}));
    engine::Widget::Ptr ended = tab->getRowAt(1)->getWidget();
    EXPECT_EQ(text(ended, "labLastTime"), auctionTabsTestLang(60020));
    EXPECT_EQ(colour(ended, "labLastTime"), Color::convertToColor("#ff3333"));

    t.tap(*tab->getRowAt(0)->getWidget()->seek<engine::Widget>("btnBid"));
    auto* dialog = dynamic_cast<AuctionBuyView*>(t.ui().getOpenedUI("AuctionBuyView"));
    ASSERT_NE(dialog, nullptr) << "no server check first";
    // Compares the objects and not their contents: the dialog holds the model's own listing.
    EXPECT_EQ(dialog->getData(), model().getMyDataListByTypeAndId(C::MsgMyDataType::Bidding, "open"));
    EXPECT_EQ(dialog->getViewType(), C::BuyType::Bid);
    // Closed so that the check after the next tap speaks of that tap and not of this dialog.
    dialog->close();
    t.advance(0.1);

    t.tap(*ended->seek<engine::Widget>("btnBuyNow"));
    EXPECT_EQ(t.ui().getOpenedUI("AuctionBuyView"), nullptr);
    EXPECT_EQ(lastToast(), auctionTabsTestLang(60020));
    // The refusal happens on the client, and the server is not asked about either listing.
    EXPECT_TRUE(wire.sentOf<P::CS_AUCTION_CHECK_BID>().empty());
}

// The bidding list refuses with its own texts, not the browsing tab's.
TEST_F(AuctionTabs, BiddingRefusesANotYetOpenAndTheRolesOwnListingWithItsOwnTexts) {
    // Built by hand because `Timed` has neither a start time nor a seller.
    P::SC_AUCTION_MY_BID m;
    auto* early = m.add_list();
    fill(*early, Lot{"early"});
    // Opens ten minutes from now, so it can't be bought yet.
    early->set_start_time(kNow + 600);
    auto* own = m.add_list();
    // The last field makes the role the seller, while another player holds the bid.
    fill(*own, Lot{"own", Tid::Helm, 0, kOtherId, 750, 1, "", kRoleId});
    wire.receive(m);
    t.advance(0.1);
    auto* tab = open<AuctionBiddingTab>(C::TabType::Bidding.type);
    ASSERT_NE(tab, nullptr);
    const std::vector<std::string> shown = ids(tab->getDataList());
    struct Case {
        const char* id;
        int64_t text;
    };
    for (const Case& c : {Case{"early", 60021}, Case{"own", 60022}}) {
        SCOPED_TRACE(c.id);
        // The end times are left to `fill`, so the row is found by its id and not taken for
        // granted.
        const auto at = std::find(shown.begin(), shown.end(), c.id);
        ASSERT_NE(at, shown.end());
        const AuctionListRow* row = tab->getRowAt(size_t(at - shown.begin()));
        ASSERT_NE(row, nullptr);
        t.tap(*row->getBuyNowButton());
        EXPECT_EQ(t.ui().getOpenedUI("AuctionBuyView"), nullptr);
        EXPECT_EQ(lastToast(), auctionTabsTestLang(c.text));
    }
}

TEST_F(AuctionTabs, BiddingRebuildsOnlyForTheBiddingList) {
    myBidTimed({{"a", 3600}});
    auto* tab = open<AuctionBiddingTab>(C::TabType::Bidding.type);
    ASSERT_NE(tab, nullptr);
    // The row's address stands for one build of the list: if it is unchanged after the selling
    // list came, nothing was rebuilt.
    const AuctionListRow* before = tab->getRowAt(0);
    ASSERT_NE(before, nullptr);
    mySale(5, {{"mine", Tid::Helm, 0, 0, 750, 1, {}, kRoleId}});
    t.advance(0.1);
    EXPECT_EQ(tab->getRowAt(0), before) << "a selling-list change leaves the rows";
    myBidTimed({{"a", 3600}, {"b", 7200}});
    EXPECT_EQ(ids(tab->getDataList()), (std::vector<std::string>{"b", "a"}));
}

// Records.

TEST_F(AuctionTabs, RecordsAskForTheChosenKindEachTime) {
    auto* tab = open<AuctionRecordTab>(C::TabType::Record.type);
    ASSERT_NE(tab, nullptr);
    // The kinds of the history requests sent so far, in order, so a request too many shows as well
    // as a missing one.
    auto kinds = [&] {
        std::vector<int> out;
        for (const auto& m : wire.sentOf<P::CS_AUCTION_HISTORY>()) {
            out.push_back(m.history_type());
        }
        return out;
    };
    // Opening the tab asks for kind 1 without a tap.
    EXPECT_EQ(kinds(), std::vector<int>{1});
    // Two taps on kind 2 give one request. Going back to kind 1 asks again although it was asked
    // before, as new records may have come since.
    t.tap(*tab->getWidget("btnKind2"));
    t.tap(*tab->getWidget("btnKind2"));
    t.tap(*tab->getWidget("btnKind1"));
    EXPECT_EQ(kinds(), (std::vector<int>{1, 2, 1})) << "the kind already chosen asks nothing";
    EXPECT_EQ(text(tab->getUI(), "labMaxCount"), LanguageUtil::getLanguage(60027, int64_t(50)));
}

TEST_F(AuctionTabs, RecordAgesAreInOneUnitAndFollowTheMinuteTimer) {
    auto* tab = open<AuctionRecordTab>(C::TabType::Record.type);
    ASSERT_NE(tab, nullptr);
    const std::string ago = auctionTabsTestLang(60034);
    struct Case {
        int64_t elapsed;
        std::string shown;
    };
    // A larger unit takes over only above its boundary: 60 s still reads 60 seconds and 3600 s
    // reads 60 minutes. Fractions are dropped, so 90 s is 1 minute and 25 hours are 1 day. At 30 s
    // a fixed text stands in place of a number.
    const std::vector<Case> cases{{30, auctionTabsTestLang(60033) + ago}, {60, "60秒" + ago},      {90, "1分钟" + ago},
                                  {3600, "60分钟" + ago},  {7200, "2小时" + ago}, {25 * 3600, "1天" + ago}};
    int64_t id = 0;
    for (const Case& c : cases) {
        // The latest reply stands first.
        sale(++id, 1000, 900, c.elapsed, 1, C::RecordType::MyBuy);
        ASSERT_NE(tab->getRowAt(0), nullptr);
        EXPECT_EQ(text(tab->getRowAt(0), "labLastTime"), c.shown) << c.elapsed;
    }
    // The first one, 30 s old, is 90 s old a minute later.
    const size_t last = cases.size() - 1;
    ASSERT_NE(tab->getRowAt(last), nullptr);
    t.advance(60.0);
    // 30 s, the six short advances inside `sale` and the minute come to about 90.6 s, one whole
    // minute. No message arrives in between, so the label has to renew itself.
    EXPECT_EQ(text(tab->getRowAt(last), "labLastTime"), "1分钟" + ago);
}

TEST_F(AuctionTabs, ASaleOpensItsTaxDetailAndABuyHasNone) {
    sale(1, 1500, 1350, 600);
    sale(2, 1000, 900, 600, 1, C::RecordType::MyBuy);
    auto* tab = open<AuctionRecordTab>(C::TabType::Record.type);
    ASSERT_NE(tab, nullptr);
    engine::Widget::Ptr detail = tab->getWidget("detailArea");
    // The tab opens on purchases, so row 0 is record 2 and not the sale sent before it.
    engine::Widget::Ptr buy = tab->getRowAt(0);
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(shows(buy, "imgArrow"));
    // The same tap opens the detail on a sale's row further down; on a purchase it has to do
    // nothing.
    t.tap(*buy->seek<engine::Widget>("imgPriceBg"));
    EXPECT_FALSE(detail->isVisible());

    t.tap(*tab->getWidget("btnKind2"));
    engine::Widget::Ptr row = tab->getRowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shows(row, "imgArrow"));
    EXPECT_EQ(text(row, "labPrice"), "1500");
    t.tap(*row->seek<engine::Widget>("imgPriceBg"));
    ASSERT_TRUE(detail->isVisible());
    EXPECT_EQ(text(detail, "labSelling"), "1500");
    // The tax is not sent but worked out as the price less the amount after tax: 1500 - 1350 =
    // 150.
    EXPECT_EQ(text(detail, "labTax"), "150");
    EXPECT_EQ(text(detail, "labAftertax"), "1350");
    EXPECT_EQ(row->seek<engine::Widget>("imgArrow")->getRotation(), AuctionRecordTab::kArrowOpen);

    // A touch anywhere closes it and the arrow turns back.
    t.tap(10, 10);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(row->seek<engine::Widget>("imgArrow")->getRotation(), 0);

    // The server's figures as they come, also a tax below zero.
    sale(3, 1000, 1100, 60);
    // The new record is now in front, so `row` no longer stands for index 0. Its figures give 1000
    // - 1100 = -100.
    row = tab->getRowAt(0);
    ASSERT_NE(row, nullptr);
    t.tap(*row->seek<engine::Widget>("imgPriceBg"));
    EXPECT_EQ(text(detail, "labTax"), "-100");
}

TEST_F(AuctionTabs, RecordsTellOutrightFromBidByTheWholeListingsPrice) {
    auto* tab = open<AuctionRecordTab>(C::TabType::Record.type);
    ASSERT_NE(tab, nullptr);
    t.tap(*tab->getWidget("btnKind2"));
    struct Case {
        int64_t price;
        int num;
        int64_t text;
        const char* colour;
    };
    // The helm's buy-now price is 1500 a unit.
    int64_t id = 0;
    // The price is held against the unit price times the number. 3000 for two is 2 x 1500 and
    // counts as outright, while 1500, enough for one unit, is a bid for two.
    for (const Case& c : {Case{1500, 1, 60031, "#ff8400"}, Case{1200, 1, 60032, "#d6d5dc"},
                          Case{3000, 2, 60031, "#ff8400"}, Case{1500, 2, 60032, "#d6d5dc"}}) {
        sale(++id, c.price, c.price, 100, c.num);
        engine::Widget::Ptr row = tab->getRowAt(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row, "labBuyType"), auctionTabsTestLang(c.text)) << c.price << " x" << c.num;
        EXPECT_EQ(colour(row, "labBuyType"), Color::convertToColor(c.colour)) << c.price << " x" << c.num;
    }
}

TEST_F(AuctionTabs, FiftyRecordsShowNewestFirst) {
    // Exactly the number of records the model keeps, so none is cut off.
    history(C::RecordType::MyBuy, 0, 50);
    auto* tab = open<AuctionRecordTab>(C::TabType::Record.type);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getWidget<engine::GridView>("gvList")->getItemCount(), 50u);
    EXPECT_FALSE(tab->getWidget("noArea")->isVisible());
    ASSERT_NE(tab->getRowAt(0), nullptr);
    EXPECT_EQ(model().getRecordByType(C::RecordType::MyBuy).front().getId(), "h0");
    EXPECT_EQ(text(tab->getRowAt(0), "labLastTime"), auctionTabsTestLang(60033) + auctionTabsTestLang(60034));
    // The reply held purchases, so the kind of sales has nothing to show and the area for an empty
    // list appears.
    t.tap(*tab->getWidget("btnKind2"));
    EXPECT_TRUE(tab->getWidget("noArea")->isVisible()) << "no sales held";
}

// The watch list.

TEST_F(AuctionTabs, AnEmptyWatchListOpensTheOwnCareersCategoryAtTheRoleLevel) {
    role().setZhuanShengLevel(2);
    auto* tab = open<AuctionFocusTab>(C::TabType::Focus.type);
    ASSERT_NE(tab, nullptr);
    // The test sets no career, so category 2 follows from the role the fixture provides.
    EXPECT_EQ(tab->getBigType(), 2);
    EXPECT_EQ(tab->getSubType(), 1);
    // An unset colour and the value for all colours mean the same to this check.
    EXPECT_EQ(tab->getColor().value_or(C::AuctionTypeAll), C::AuctionTypeAll);
    EXPECT_EQ(tab->getZsLv(), 2);
    // The robe shares the sub type but has rebirth 1, and the hat has rebirth 2 but sub type 2.
    // The staff alone passes both filters.
    EXPECT_EQ(tab->getShowList(), std::vector<int64_t>{Extra::MageStaff}) << "rebirth 2 of sub type 1 only";
    EXPECT_EQ(text(tab->getUI(), "labLevel"), "2" + auctionTabsTestLang(60024));
    EXPECT_TRUE(tab->getWidget("btnColor")->isVisible());
    EXPECT_EQ(tab->getColumn().getSubButton(C::AuctionTypeAll), nullptr) << "no All sub type";
    engine::Widget::Ptr row = tab->getRowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "labName"), "e511");
    EXPECT_EQ(text(row, "labAccess"), "副本掉落");
    EXPECT_FALSE(row->seek<engine::CheckBox>("cbFocus")->isSelected());
}

TEST_F(AuctionTabs, AWatchListOpensOnItselfWithoutFilters) {
    focus(10, {Extra::MageHat, Tid::Helm});
    auto* tab = open<AuctionFocusTab>(C::TabType::Focus.type);
    ASSERT_NE(tab, nullptr);
    // In this tab the All entry stands for the watch list itself, not for the whole catalogue.
    EXPECT_EQ(tab->getBigType(), C::AuctionTypeAll);
    // The tids keep the order in which they are watched, although they come from different
    // categories.
    EXPECT_EQ(tab->getShowList(), (std::vector<int64_t>{Extra::MageHat, Tid::Helm}));
    EXPECT_FALSE(tab->getWidget("subTypeArea")->isVisible());
    EXPECT_FALSE(tab->getWidget("btnColor")->isVisible());
    EXPECT_FALSE(tab->getWidget("btnLevel")->isVisible());
    EXPECT_TRUE(tab->getRowAt(0)->seek<engine::CheckBox>("cbFocus")->isSelected());
}

TEST_F(AuctionTabs, TheCategoryColumnKeepsOnlyTheOwnCareersEquipment) {
    role().setCareer(1);
    auto* tab = open<AuctionFocusTab>(C::TabType::Focus.type);
    ASSERT_NE(tab, nullptr);
    std::vector<int64_t> types;
    for (const auto& button : tab->getColumn().getBigButtons()) {
        types.push_back(button->getParamInt("type"));
    }
    // 99 is the watch list's entry, 1 the role's own career and 4 the pet equipment. The mage's 2
    // and the striker's 3 are left out.
    EXPECT_EQ(types, (std::vector<int64_t>{99, 1, 4}));
    EXPECT_EQ(text(tab->getColumn().getBigButtons()[0], "labName"), auctionTabsTestLang(60023));
    EXPECT_EQ(tab->getBigType(), 1);
}

TEST_F(AuctionTabs, ABoxShowsAWatchOnlyWhenTheModelTookIt) {
    role().setZhuanShengLevel(2);
    // Nine of ten places are taken, which leaves room for one more watch.
    focus(10, {9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009});
    auto* tab = open<AuctionFocusTab>(C::TabType::Focus.type);
    ASSERT_NE(tab, nullptr);
    // With tids watched the tab opens on the watch list, so the category has to be chosen first.
    t.tap(*tab->getColumn().getBigButton(2));
    // Ascending here, 35 before 40. Both rebirth levels are shown, unlike on opening with an empty
    // watch list, where the role's level is already chosen.
    ASSERT_EQ(tab->getShowList(), (std::vector<int64_t>{Extra::MageRobe, Extra::MageStaff})) << "by sort value";
    // Fetches the box at each call, since a row may have been rebuilt since the last one.
    auto box = [&](size_t row) { return tab->getRowAt(row)->seek<engine::CheckBox>("cbFocus"); };
    auto sent = [&] {
        std::vector<std::pair<int, int64_t>> out;
        for (const auto& m : wire.sentOf<P::CS_AUCTION_FOCUS>()) {
            out.emplace_back(m.type(), m.item_tid());
        }
        return out;
    };

    // The tenth is taken.
    t.tap(*box(0));
    t.advance(0.1);
    EXPECT_TRUE(box(0)->isSelected());
    EXPECT_EQ(sent(), (std::vector<std::pair<int, int64_t>>{{1, Extra::MageRobe}}));
    // The eleventh is refused: the box stays clear and nothing is sent.
    t.tap(*box(1));
    t.advance(0.1);
    EXPECT_FALSE(box(1)->isSelected());
    EXPECT_EQ(lastToast(), "已达关注上限");
    EXPECT_EQ(sent().size(), 1u);

    // Un-watching in the watch list takes the row away at once.
    t.tap(*tab->getColumn().getBigButton(C::AuctionTypeAll));
    // The nine watched at the start and the robe.
    ASSERT_EQ(tab->getShowList().size(), 10u);
    t.tap(*box(0));
    t.advance(0.1);
    // Row 0 held 9001, so 9002 moves up into its place.
    EXPECT_EQ(tab->getShowList().front(), 9002);
    EXPECT_EQ(tab->getShowList().size(), 9u);
    EXPECT_EQ(sent().back(), (std::pair<int, int64_t>{0, 9001}));
}

TEST_F(AuctionTabs, TheLevelMenuStopsAtTheRoleLevel) {
    role().setZhuanShengLevel(3);
    role().setCareer(1);
    auto* tab = open<AuctionFocusTab>(C::TabType::Focus.type);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getBigType(), 1);
    t.tap(*tab->getWidget("btnLevel"));
    // The menu slides down from above; a finger picks an entry once it is in.
    t.advance(AuctionConditionMenu::kSlideSeconds);
    std::vector<int64_t> offered;
    for (const auto& entry : tab->getMenu().shownEntries()) {
        offered.push_back(entry->getParamInt("value"));
    }
    // 99 lifts the restriction and 0 is a level of its own, so a role at level 3 gets five
    // entries.
    EXPECT_EQ(offered, (std::vector<int64_t>{99, 0, 1, 2, 3}));
    EXPECT_EQ(text(tab->getMenu().shownEntries()[1], "labName"), "0" + auctionTabsTestLang(60024));
    // Choosing one narrows the list to that level.
    t.tap(*tab->getMenu().shownEntries()[2]);
    // Index 2 stands for level 1, because 99 and 0 come before it.
    EXPECT_EQ(tab->getZsLv(), 1);
    EXPECT_EQ(tab->getShowList(), std::vector<int64_t>{Tid::Armour});
}

// Selling.

TEST_F(AuctionTabs, TheBagGridHasOneRowMoreThanItsItemsAndAtLeastFourteen) {
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    auto grid = tab->getWidget<engine::GridView>("gvBag");
    struct Case {
        int items;
        size_t cells;
    };
    // A row holds four cells. 52 items fill 13 rows and one more makes 14, or 56 cells; 53 items
    // need 14 rows and one more, or 60. 0 and 3 items get the smallest size, and the last case
    // shows that the grid shrinks again.
    for (const Case& c : {Case{0, 56}, Case{52, 56}, Case{53, 60}, Case{3, 56}}) {
        std::vector<PropsProtocol::pt_bag_props> records;
        for (int i = 1; i <= c.items; ++i) {
            records.push_back(bagItem(i, Tid::Helm));
        }
        // The message carries the whole bag, so the items of one case do not add to those of the
        // next.
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
        EXPECT_EQ(tab->getBagShowDataList().size(), size_t(c.items));
        EXPECT_EQ(grid->getItemCount(), c.cells) << c.items << " items";
    }
}

TEST_F(AuctionTabs, TheCareerFilterShowsThatCareersBagItemsAndNoPetEquipment) {
    // Id 4 is bound, 5 ran out ten seconds ago and 6 has an hour left. 5 and 6 share their tid, so
    // the deadline alone tells them apart.
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100,
                                        {bagItem(1, Tid::Helm), bagItem(2, Extra::MageRobe), bagItem(3, Extra::MageStaff),
                                         bagItem(4, Extra::MageHat, 1), bagItem(5, Extra::Dagger, 0, kNow - 10),
                                         bagItem(6, Extra::Dagger, 0, kNow + 3600)});
    auto pet = std::make_shared<PropsVo>();
    pet->setBaseData(*t.module<PropsManager>().getPropsBaseVoByTid(Tid::Gem));
    pet->setId(77);
    t.module<PetEquipManager>().setBagList({pet});
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    auto shown = [&] {
        std::vector<int64_t> out;
        for (const auto& item : tab->getBagShowDataList()) {
            out.push_back(item->getId());
        }
        return out;
    };
    // The bound hat and the expired dagger stay out; by sort value, then the pet equipment.
    EXPECT_EQ(tab->getNowSelectBagTab(), 0);
    // Descending here: the staff with 40, the robe with 35, the helm, then the dagger with 25.
    EXPECT_EQ(shown(), (std::vector<int64_t>{3, 2, 1, 6, 77}));
    t.tap(*tab->getBagTabBtn(2));
    // The helm and the dagger belong to other careers, and item 77 goes because it is pet
    // equipment.
    EXPECT_EQ(shown(), (std::vector<int64_t>{3, 2}));
    EXPECT_TRUE(tab->getBagTabBtn(2)->seek<engine::Widget>("imgSelect")->isVisible());
    EXPECT_FALSE(tab->getBagTabBtn(0)->seek<engine::Widget>("imgSelect")->isVisible());
    EXPECT_EQ(text(tab->getBagTabBtn(2), "labName"), "法师");

    // A cell opens the item's tip from the auction: the staff's is the equipment tip.
    ASSERT_NE(tab->getBagCellAt(0), nullptr);
    const size_t before = t.module<TipsHelper::TipsRequestLog>().requests.size();
    // The tap is compared with the number of requests before it, so one tap has to give one
    // request and no more.
    t.tap(*tab->getBagCellAt(0)->seek<engine::Widget>("iconArea"));
    const auto& requests = t.module<TipsHelper::TipsRequestLog>().requests;
    ASSERT_EQ(requests.size(), before + 1);
    // `get_if` gives null when the request holds another kind of data, so the check also proves
    // which tip was asked for.
    const auto* data = std::get_if<TipsConst::NormalEquipsData>(&requests.back().data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->tipsSource, TipsConst::PropsTipsSource::Auction);
    EXPECT_EQ(data->item->getId(), 3);
}

TEST_F(AuctionTabs, ABagUpdateRefillsOnlyForItemsThatCanBePutUp) {
    BagManager& bag = t.module<BagManager>();
    bag.parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {bagItem(1, Tid::Helm), bagItem(2, Tid::Armour)});
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    // The starting point for telling a refill from none; the number of items alone would not show
    // a needless refill.
    const size_t taken = cellsTaken();
    bag.parseDataUpdateMsg({bagItem(3, Tid::Boots, 1)}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_EQ(cellsTaken(), taken) << "a bound item does not refill";
    EXPECT_EQ(tab->getBagShowDataList().size(), 2u);

    // The same tid as before, but unbound, so now it belongs in the grid.
    bag.parseDataUpdateMsg({bagItem(4, Tid::Boots)}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_GT(cellsTaken(), taken);
    EXPECT_EQ(tab->getBagShowDataList().size(), 3u);
    // An item shown that became bound leaves the grid.
    bag.parseDataUpdateMsg({bagItem(4, Tid::Boots, 1)}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_EQ(tab->getBagShowDataList().size(), 2u);
    // A change of the pet equipment refills too.
    t.module<PetEquipManager>().setBagList({item(50, Extra::PetCollar, 1)});
    // The pet equipment follows the bag's three candidates less the boots that were just bound.
    ASSERT_EQ(tab->getBagShowDataList().size(), 3u);
    EXPECT_EQ(tab->getBagShowDataList().back()->getId(), 50);
}

TEST_F(AuctionTabs, TheRolesListingsShowTheirBidStateAndOnlyAnUnbidOneGoesDown) {
    // Bidder 0 means that nobody has bid yet. The password is given to the first listing alone, so
    // its label can be checked both shown and hidden.
    mySale(5, {{"free", Tid::Helm, 0, 0, 750, 1, "123456", kRoleId},
               {"bid", Tid::Helm, 0, kOtherId, 900, 1, {}, kRoleId},
               {"gem", Tid::Gem, 0, 0, 300, 1, {}, kRoleId}});
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    engine::Widget::Ptr free = tab->getSellingRowAt(0), bid = tab->getSellingRowAt(1), gem = tab->getSellingRowAt(2);
    ASSERT_TRUE(free && bid && gem);
    EXPECT_FALSE(tab->getWidget("noSellingArea")->isVisible());
    EXPECT_EQ(text(free, "labBidPrice"), auctionTabsTestLang(60035));
    EXPECT_FALSE(shows(free, "imgBidMark"));
    EXPECT_EQ(text(free, "labPassword"), "123456");
    EXPECT_TRUE(shows(free, "labPassword"));
    EXPECT_EQ(text(free, "labBuyNowPrice"), "1500");
    // The current price replaces the text that an unbid listing shows.
    EXPECT_EQ(text(bid, "labBidPrice"), "900");
    EXPECT_TRUE(shows(bid, "imgBidMark"));
    EXPECT_FALSE(shows(bid, "labPassword"));
    EXPECT_EQ(text(gem, "labBuyNowPrice"), auctionTabsTestLang(60036));

    // One selected at a time, with its take-down button.
    EXPECT_FALSE(shows(free, "btnDown"));
    // A tap on the row selects it, and its take-down button appears with the selection.
    t.tap(*bid);
    EXPECT_TRUE(shows(bid, "btnDown"));
    EXPECT_TRUE(shows(bid, "imgSelect"));
    t.tap(*bid->seek<engine::Widget>("btnDown"));
    EXPECT_EQ(lastToast(), auctionTabsTestLang(60037));
    // The refusal is decided on the client, so no request goes out for the listing with a bid.
    EXPECT_TRUE(wire.sentOf<P::CS_AUCTION_DOWN_WAY>().empty());

    t.tap(*free);
    // Choosing another row has to clear the first one, button included.
    EXPECT_FALSE(shows(bid, "btnDown"));
    EXPECT_EQ(tab->getLastSelectSellingId(), "free");
    t.tap(*free->seek<engine::Widget>("btnDown"));
    // The request alone does not remove the row; the list changes with the deletion that follows.
    const auto downs = wire.sentOf<P::CS_AUCTION_DOWN_WAY>();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].id(), "free");
    // The row goes when the server deletes the listing.
    deleted(C::MsgMyDataType::Selling, "free");
    t.advance(0.1);
    EXPECT_EQ(tab->getWidget<engine::GridView>("gvSelling")->getItemCount(), 2u);
}

TEST_F(AuctionTabs, APutUpScrollsToTheEndAndPlaysItsEffectOnce) {
    std::vector<Lot> lots;
    // Twelve rows are more than the grid shows at once, so there is something to scroll.
    for (int i = 0; i < 12; ++i) {
        lots.push_back({"s" + std::to_string(i), Tid::Helm, 0, 0, 750, 1, {}, kRoleId});
    }
    mySale(20, lots);
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    auto grid = tab->getWidget<engine::GridView>("gvSelling");
    ASSERT_EQ(grid->getScrollOffset().y, 0);
    // Counts the put-up effect over the rows that exist at the moment, the new one included. An
    // index without a row is skipped, since rows out of sight may have no widget.
    auto effects = [&] {
        size_t n = 0;
        for (size_t i = 0; i < lots.size() + 1; ++i) {
            if (engine::Widget::Ptr row = tab->getSellingRowAt(i)) {
                for (const auto& c : row->seek<engine::Widget>("iconArea")->getChildren()) {
                    auto* e = dynamic_cast<engine::EffectView*>(c.get());
                    n += e && e->getEffectFile() == "ui/interface/fx_ui_paimai_shangjia_001.effect";
                }
            }
        }
        return n;
    };

    // The listing comes before the success event, so the tab already has a row for the id it is
    // told about.
    update(C::MsgMyDataType::Selling, {"new", Tid::Helm, 0, 0, 750, 1, {}, kRoleId});
    t.advance(0.1);
    t.bus().dispatchEvent(Event::AUCTION_PUT_UP_SUCCESS, std::string("new"));
    EXPECT_EQ(grid->getScrollOffset().y, grid->getMaxScrollOffset().y);
    EXPECT_GT(grid->getMaxScrollOffset().y, 0);
    // Index 12 is the thirteenth row, the new listing, and it has a widget once the grid has
    // scrolled to it.
    ASSERT_NE(tab->getSellingRowAt(12), nullptr);
    EXPECT_EQ(effects(), 1u);
    // The waiting id is dropped as the effect is played; otherwise the reload below would play it
    // again.
    EXPECT_TRUE(tab->getReadyEffectId().empty());
    grid->reloadData();
    EXPECT_EQ(effects(), 1u) << "once";
}

TEST_F(AuctionTabs, HidingForgetsTheSelectionAndThePendingEffectButKeepsTheFilter) {
    mySale(5, {{"a", Tid::Helm, 0, 0, 750, 1, {}, kRoleId}});
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    t.tap(*tab->getSellingRowAt(0));
    t.tap(*tab->getBagTabBtn(3));
    // No listing has this id, so the effect stays pending and there is something to forget.
    t.bus().dispatchEvent(Event::AUCTION_PUT_UP_SUCCESS, std::string("later"));
    ASSERT_EQ(tab->getLastSelectSellingId(), "a");
    ASSERT_EQ(tab->getReadyEffectId(), "later");

    // Showing another tab hides this one.
    ASSERT_NE(open<AuctionRecordTab>(C::TabType::Record.type), nullptr);
    tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getLastSelectSellingId(), "");
    EXPECT_EQ(tab->getReadyEffectId(), "");
    // The filter belongs to the bag grid and outlasts the hiding, unlike the two values above.
    EXPECT_EQ(tab->getNowSelectBagTab(), 3);
    EXPECT_FALSE(shows(tab->getSellingRowAt(0), "btnDown"));
}

TEST_F(AuctionTabs, EveryTabGivesItsItemCellsBackWhenHidden) {
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {bagItem(1, Tid::Helm)});
    mySale(5, {{"s", Tid::Helm, 0, 0, 750, 1, {}, kRoleId}});
    myBidTimed({{"b", 3600}});
    history(C::RecordType::MyBuy, 0, 3);
    focus(10, {Tid::Helm, Tid::Armour});
    // Taken with the data in place but the window still closed, so it holds the cells that other
    // views use.
    const size_t idle = PropsGrid::getList(t.ctx()).inUse.size();
    struct Case {
        int64_t tab;
        const char* name;
    };
    for (const Case& c : {Case{C::TabType::Selling.type, "selling"}, Case{C::TabType::Bidding.type, "bidding"},
                          Case{C::TabType::Record.type, "record"}, Case{C::TabType::Focus.type, "watch list"}}) {
        ASSERT_NE(open<View>(c.tab), nullptr) << c.name;
        EXPECT_GT(PropsGrid::getList(t.ctx()).inUse.size(), idle) << c.name << " shows its items";
        // Another tab hides it.
        ASSERT_NE(open<View>(c.tab == C::TabType::Focus.type ? C::TabType::WorldAuction.type : C::TabType::Focus.type),
                  nullptr);
        // Closing makes the next case start from a closed window, and the second after it lets the
        // closing finish before cells are counted.
        window()->close();
        t.advance(1.0);
        EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), idle) << c.name;
    }
}

TEST_F(AuctionTabs, TheSellingTutorialPointsAtTheFirstBagCellThenAtTheClose) {
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {bagItem(1, Tid::Helm)});
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::AuctionSelling);
    // The step is set before the tab opens, so the tab itself has to pick up the waiting step when
    // it is shown.
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    // The widget the arrow hangs on, or null without an arrow. The checks compare addresses, so
    // another widget of the same name would not pass.
    auto arrowOn = [&]() -> engine::Widget* {
        GuideView* arrow = t.module<Guide>().getGuideView();
        return arrow && arrow->getArrowBox() ? arrow->getArrowBox()->getParent() : nullptr;
    };
    ASSERT_NE(tab->getBagCellAt(0), nullptr);
    EXPECT_EQ(arrowOn(), tab->getBagCellAt(0)->seek<engine::Widget>("iconArea").get());

    // Now the step changes while the tab is open, the other way for it to learn of a step.
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Five, true);
    t.advance(0.1);
    EXPECT_EQ(arrowOn(), window()->getUI()->seek<engine::Widget>("btnClose").get());
}

// The put-up panel of the item tip.

TEST_F(AuctionTabs, ThePutUpPanelSellsOneUnitOrAsManyAsTheCatalogueAllows) {
    // The helm and the ring are held three times each, so the difference between them comes from
    // the catalogue and not from the number held.
    std::shared_ptr<PropsVo> helm = item(11, Tid::Helm, 3);
    std::shared_ptr<PropsVo> ring = item(12, Tid::Ring, 3);
    std::shared_ptr<PropsVo> collar = item(13, Extra::PetCollar, 2);
    BusRecorder sold{t.bus(), Event::AUCTION_SELL};
    AuctionSellPanel panel(host());
    struct Case {
        std::shared_ptr<PropsVo> item;
        int64_t max;
        std::string sent;
    };
    // Three taps on plus; then the faction channel.
    for (const Case& c : {Case{helm, 1, "AUCTION_SELL 11,1,1,,1"}, Case{ring, 3, "AUCTION_SELL 12,3,1,,1"},
                          Case{collar, 2, "AUCTION_SELL 13,2,1,,0"}}) {
        // One panel takes the three items in turn. `setData` has to bring the count back to one
        // and also end the wait for an answer, as none is sent between the confirmations.
        panel.setData(c.item);
        EXPECT_EQ(panel.getCount(), 1);
        for (int i = 0; i < 3; ++i) {
            t.tap(*panel.getUI()->seek<engine::Widget>("btnAdd"));
        }
        // Three taps from 1 would reach 4. The helm stays at 1, while the ring stops at the 3 held
        // and the collar at the 2 held.
        EXPECT_EQ(panel.getCount(), c.max);
        t.tap(*panel.getUI()->seek<engine::Widget>("btnCamp"));
        t.tap(*panel.getUI()->seek<engine::Widget>("btnSure"));
        ASSERT_FALSE(sold.lines.empty());
        EXPECT_EQ(sold.lines.back(), c.sent);
    }
    // The collar is still in the panel with a count of 2: the first tap gives 1 and the second has
    // nothing to take away.
    t.tap(*panel.getUI()->seek<engine::Widget>("btnMinus"));
    t.tap(*panel.getUI()->seek<engine::Widget>("btnMinus"));
    EXPECT_EQ(panel.getCount(), 1) << "never below one";
}

TEST_F(AuctionTabs, ThePutUpPasswordIsSixDigitsAndOnlyFromVipFour) {
    std::shared_ptr<PropsVo> helm = item(11, Tid::Helm, 1);
    BusRecorder sold{t.bus(), Event::AUCTION_SELL};
    AuctionSellPanel panel(host());
    auto password = [&] { return panel.getUI()->seek<engine::EditBox>("ebPassword"); };

    role().setVipLv(3);
    panel.setData(helm);
    EXPECT_FALSE(panel.getUI()->seek<engine::Widget>("passwordArea")->isVisible());
    // Written straight into the hidden box, so a text is there although the player has no way to
    // type it.
    password()->setText("123456");
    t.tap(*panel.getUI()->seek<engine::Widget>("btnSure"));
    EXPECT_EQ(sold.lines, std::vector<std::string>{"AUCTION_SELL 11,1,0,,1"}) << "nothing typed counts below VIP 4";

    role().setVipLv(4);
    // The same item is set again after the change of level, and the password area then appears.
    // This also ends the wait left by the confirmation above, which got no answer.
    panel.setData(helm);
    EXPECT_TRUE(panel.getUI()->seek<engine::Widget>("passwordArea")->isVisible());
    struct Case {
        const char* typed;
        bool sent;
    };
    // Too short, a letter inside and too long are refused. Six digits pass, and so does an empty
    // box, as a password is optional.
    for (const Case& c : {Case{"12345", false}, Case{"12a456", false}, Case{"1234567", false}, Case{"654321", true},
                          Case{"", true}}) {
        sold.lines.clear();
        password()->setText(c.typed);
        t.tap(*panel.getUI()->seek<engine::Widget>("btnSure"));
        EXPECT_EQ(sold.lines.size(), c.sent ? 1u : 0u) << c.typed;
        if (c.sent) {
            EXPECT_EQ(sold.lines[0], std::string("AUCTION_SELL 11,1,0,") + c.typed + ",1");
            // Result 1 ends the wait for an answer. Without it the next press would send nothing,
            // and the empty password would seem to be refused.
            putUpAnswer(1);
        } else {
            EXPECT_EQ(lastToast(), auctionTabsTestLang(60007)) << c.typed;
        }
    }
}

TEST_F(AuctionTabs, ThePanelIsOfferedForAnUnlockedCataloguedFreeItem) {
    t.module<ModuleOpenManager>().setModuleOpenList({});
    EXPECT_FALSE(AuctionSellPanel::getIsCanPutUp(*item(1, Tid::Helm, 1))) << "locked";
    t.module<ModuleOpenManager>().setModuleOpenList({ModuleOpenConst::FunctionId::Auction});
    EXPECT_TRUE(AuctionSellPanel::getIsCanPutUp(*item(1, Tid::Helm, 1)));
    EXPECT_FALSE(AuctionSellPanel::getIsCanPutUp(*item(2, Tid::Unlisted, 1))) << "not catalogued";
    auto bound = item(3, Tid::Helm, 1);
    bound->setIsBind(1);
    EXPECT_FALSE(AuctionSellPanel::getIsCanPutUp(*bound));
    auto expired = item(4, Tid::Helm, 1);
    // A deadline equal to the present second already counts as over; a minute later is still free.
    expired->setDeadline(t.ctx().gameManager().getClientTime());
    EXPECT_FALSE(AuctionSellPanel::getIsCanPutUp(*expired));
    expired->setDeadline(t.ctx().gameManager().getClientTime() + 60);
    EXPECT_TRUE(AuctionSellPanel::getIsCanPutUp(*expired));
}

// The selling tab and the item tip joined: a tap on an item the role could put up opens its tip
// (the equipment or the item tip) in auction mode, holding the put-up panel whose confirm goes
// out to the server.
TEST_F(AuctionTabs, ASellingTabItemsTipHoldsThePutUpPanelThatSendsTheRequest) {
    namespace T = TipsConst::TipsType;
    t.module<ModuleOpenManager>().setModuleOpenList({ModuleOpenConst::FunctionId::Auction});
    // Item 2 lies in the bag without an auction row, for the case without a panel at the end.
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100,
                                        {bagItem(1, Tid::Helm), bagItem(2, Tid::Unlisted)});
    t.module<PetEquipManager>().setBagList({item(50, Extra::PetCollar, 2)});
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    BusRecorder sold{t.bus(), Event::AUCTION_SELL};
    // Finds the cell by the item's id, since the grid sorts its items. False means that the item
    // is not in the list or that its cell has no widget, and nothing is tapped then.
    const auto tapItem = [&](int64_t id) {
        const auto& list = tab->getBagShowDataList();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->getId() == id && tab->getBagCellAt(i)) {
                t.tap(*tab->getBagCellAt(i)->seek<engine::Widget>("iconArea"));
                return true;
            }
        }
        return false;
    };
    const engine::Size screen = t.ctx().engine().uiSystem().getScreenSize();
    struct Case {
        int64_t id;
        std::string_view tip;
        int64_t count; // after one tap on plus
        std::string raised;
        int sellType;
    };
    // One tap on plus leaves the helm at 1 and takes the collar to 2. The kind of item also
    // decides which tip opens and the sell type that is sent.
    for (const Case& c : {Case{1, T::NormalEquips, 1, "AUCTION_SELL 1,1,0,,1", C::SellPropsType::Normal},
                          Case{50, T::NormalProps, 2, "AUCTION_SELL 50,2,0,,0", C::SellPropsType::PetEquip}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(tapItem(c.id));
        auto* tip = dynamic_cast<PropsTipsView*>(t.ui().getOpenedUI(c.tip));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getTipsSource(), TipsConst::PropsTipsSource::Auction);
        const engine::Widget::Ptr area = tip->getSellArea();
        ASSERT_TRUE(area->isVisible()) << "the put-up panel";
        // Exactly one panel, so opening a tip leaves none from an earlier tip beside it.
        ASSERT_EQ(area->getChildrenCount(), 1u);
        const engine::Rect at = TipsBaseView::screenRectOf(*area);
        const engine::Rect panel = tip->getPanelScreenRect();
        EXPECT_TRUE(at.x >= 0 && at.getMaxX() <= screen.width) << "on the screen";
        // Either wholly to the right or wholly to the left of the tip, depending on where there is
        // room.
        EXPECT_TRUE(at.x >= panel.getMaxX() || at.getMaxX() <= panel.x) << "beside the tip, not over it";

        // A touch on the panel's empty part is none beside the tip.
        t.tap(at.x + 4, at.getMaxY() - 4);
        // Time enough for the tip to close if the touch had counted as one outside it.
        t.advance(0.5);
        ASSERT_TRUE(t.ui().isOpened(c.tip));
        t.tap(*area->seek<engine::Widget>("btnAdd"));
        // Messages of the earlier case are still counted, so the new one is measured against this
        // number.
        const size_t before = wire.sentOf<P::CS_AUCTION_PUT_WAY>().size();
        t.tap(*area->seek<engine::Widget>("btnSure"));
        ASSERT_FALSE(sold.lines.empty());
        EXPECT_EQ(sold.lines.back(), c.raised);
        const auto sent = wire.sentOf<P::CS_AUCTION_PUT_WAY>();
        ASSERT_EQ(sent.size(), before + 1);
        // The item's number goes out as text.
        EXPECT_EQ(sent.back().id(), std::to_string(c.id));
        EXPECT_EQ(sent.back().num(), c.count);
        EXPECT_EQ(sent.back().type(), C::AuctionChannelType::World);
        EXPECT_EQ(sent.back().sell_type(), c.sellType);

        TipsHelper::hideTips(c.tip);
        t.advance(0.5);
        // `area` is a held pointer, so it can still be read after its tip has closed.
        EXPECT_EQ(area->getChildrenCount(), 0u) << "the panel goes with its tip";
    }

    // No panel for an item the catalogue lacks, nor in the helm's tip opened from the bag.
    ASSERT_TRUE(tapItem(2));
    auto* unlisted = dynamic_cast<PropsTipsView*>(t.ui().getOpenedUI(T::NormalProps));
    ASSERT_NE(unlisted, nullptr);
    EXPECT_EQ(unlisted->getTipsSource(), TipsConst::PropsTipsSource::Auction);
    EXPECT_FALSE(unlisted->getSellArea()->isVisible());
    EXPECT_EQ(unlisted->getSellArea()->getChildrenCount(), 0u);
    // The same helm that had a panel above. The source differs, and that alone decides here.
    TipsConst::NormalEquipsData fromBag;
    fromBag.item = t.module<BagManager>().getPropsVoById(1);
    fromBag.tipsSource = TipsConst::PropsTipsSource::Bag;
    auto* bagTip = dynamic_cast<PropsTipsView*>(TipsHelper::showTips(T::NormalEquips, nullptr, fromBag));
    ASSERT_NE(bagTip, nullptr);
    EXPECT_FALSE(bagTip->getSellArea()->isVisible());
    EXPECT_EQ(bagTip->getSellArea()->getChildrenCount(), 0u);
}

// A second press before the server's answer sends nothing; after the answer (here a refusal) a
// press sends again; the item's leaving the bag takes the panel away with its tip.
TEST_F(AuctionTabs, APutUpIsSentOnceUntilTheServerAnswers) {
    namespace T = TipsConst::TipsType;
    t.module<ModuleOpenManager>().setModuleOpenList({ModuleOpenConst::FunctionId::Auction});
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {bagItem(1, Tid::Helm)});
    auto* tab = open<AuctionSellingTab>(C::TabType::Selling.type);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getBagCellAt(0), nullptr);
    t.tap(*tab->getBagCellAt(0)->seek<engine::Widget>("iconArea"));
    auto* tip = dynamic_cast<PropsTipsView*>(t.ui().getOpenedUI(T::NormalEquips));
    ASSERT_NE(tip, nullptr);
    // One button is kept for the whole test, so the presses go to the same panel with the same
    // waiting state.
    const engine::Widget::Ptr sure = tip->getSellArea()->seek<engine::Widget>("btnSure");
    ASSERT_NE(sure, nullptr);
    const auto sent = [&] { return wire.sent<P::CS_AUCTION_PUT_WAY>(); };

    t.tap(*sure);
    t.tap(*sure);
    EXPECT_EQ(sent(), 1u) << "a double press";
    // Passing time does not end the wait; the press after it still sends nothing.
    t.advance(1.0);
    t.tap(*sure);
    EXPECT_EQ(sent(), 1u) << "still no answer";
    putUpAnswer(1);
    // The refusal allows one more request, and the second of these presses falls into the new
    // wait.
    t.tap(*sure);
    t.tap(*sure);
    EXPECT_EQ(sent(), 2u) << "once more after the refusal";
    ASSERT_EQ(wire.sentOf<P::CS_AUCTION_PUT_WAY>().back().id(), "1");

    // Success comes first and then the bag update that removes item 1, which is what closes the
    // tip.
    putUpAnswer(0);
    t.module<BagManager>().parseDataUpdateMsg({}, {1}, PropsConst::BagType::BAG_TYPE_BAG);
    t.advance(0.5);
    EXPECT_FALSE(t.ui().isOpened(T::NormalEquips)) << "the item has left the bag";
    EXPECT_EQ(sent(), 2u);
}

} // namespace
