/*
 * Builds a small auction catalogue as config text and plays the server's side of the auction
 * protocol for tests. options() writes the tables a client starts with, and SetUp() connects,
 * fixes the clock and role, and empties the log. The senders then turn Lot values into protocol
 * messages and hand them to the wire, while ids() and logCount() read back what the client made of
 * them. A Lot is the shared description: fill() makes the message form and record() the listing
 * form.
 */
#include "auction/AuctionWire.h"

#include "game/guide/GuideConst.h"
#include "game/props/PropsConst.h"
#include "support/CaptureSink.h"

// A recorded listing is shown by its lot id alone, so expected texts do not depend on price or
// time.
std::string busText(const BusRecorder&, const AuctionListingRecord& r) { return r.id; }

namespace auctiontest {

namespace {

// The name is pasted between quotes without escaping, so it must hold no quote or backslash. The
// icon list reuses the tid, and the remaining fields are the same for each item.
std::string itemRow(int64_t tid, const char* name, int64_t type, int64_t colour, int64_t sort) {
    return "    [" + std::to_string(tid) + "] = { name = \"" + name + "\", type = " + std::to_string(type) +
           ", subtype = 1, sort = " + std::to_string(sort) + ", job = 1, max_num = 1, default_color = " +
           std::to_string(colour) + ", icon = {" + std::to_string(tid) + "}, getdes = \"拍卖行\", access = {} },\n";
}

// The numbers go in unchecked, so a test case such as a zero price reaches the client exactly as
// given.
std::string auctionRow(int64_t tid, int big, int sub, int64_t start, int64_t buyNow, int64_t raise, int batch) {
    return "    [" + std::to_string(tid) + "] = { flag_type = " + std::to_string(big) +
           ", flag_sub_type = " + std::to_string(sub) + ", base_price = " + std::to_string(start) +
           ", max_price = " + std::to_string(buyNow) + ", raise = " + std::to_string(raise) +
           ", batch_sell = " + std::to_string(batch) + " },\n";
}

std::string equipRow(int64_t tid, int zs) {
    return "    [" + std::to_string(tid) + "] = { star = 0, list = {}, equip_att = 100, zhuansheng = " +
           std::to_string(zs) + ", demons_devour = 0, suit = 0, type = 0 },\n";
}

} // namespace

// The tid joins the three tables. Only the four RoleEquip items get an equipment row; the goods
// have none. Sorting the equipment by its sort value gives 504, 502, 503, 501, an order that tid
// order cannot produce by accident.
FixtureOptions options() {
    const int64_t E = PropsConst::PropsType::RoleEquip, N = PropsConst::PropsType::Normal;
    std::string items = "local item_data = {\n";
    items += itemRow(Tid::Helm, "头盔", E, 4, 30);
    items += itemRow(Tid::Armour, "铠甲", E, 5, 10);
    items += itemRow(Tid::Boots, "战靴", E, 4, 20);
    items += itemRow(Tid::Ring, "戒指", E, 5, 5);
    items += itemRow(Tid::Gem, "宝石", N, 4, 2);
    items += itemRow(Tid::Free, "赠品", N, 6, 1);
    items += itemRow(Tid::Unlisted, "杂物", N, 2, 1);
    items += "}\nreturn item_data\n";
    std::string auction = "local auction_item_cfg = {\n";
    // In each row the raise is a fifth of the start price: here 750 / 5 = 150. Keep that when
    // changing a price.
    auction += auctionRow(Tid::Helm, 1, 1, 750, 1500, 150, 0);
    auction += auctionRow(Tid::Armour, 1, 1, 900, 1800, 180, 0);
    auction += auctionRow(Tid::Boots, 1, 2, 1000, 2000, 200, 0);
    auction += auctionRow(Tid::Ring, 1, 2, 500, 500, 100, 1);
    auction += auctionRow(Tid::Gem, 4, 5, 300, 0, 60, 1);
    auction += auctionRow(Tid::Free, 4, 6, 0, 0, 0, 0);
    auction += auctionRow(Tid::NoTemplate, 4, 5, 100, 200, 20, 0);
    auction += "}\nreturn auction_item_cfg\n";
    std::string equips = "local equip_attr_cfg = {\n";
    equips += equipRow(Tid::Helm, 0);
    equips += equipRow(Tid::Armour, 1);
    equips += equipRow(Tid::Boots, 2);
    equips += equipRow(Tid::Ring, 0);
    equips += "}\nreturn equip_attr_cfg\n";
    // The two auction tutorials, five steps each.
    std::string guides = "return {\n";
    // Guide ids follow the order of the list below: Auction gets 7101 and AuctionSelling 7102,
    // while the table key is the guide type.
    int task = 7101;
    for (int64_t id : {GuideConst::GuideType::Auction, GuideConst::GuideType::AuctionSelling}) {
        guides += "[" + std::to_string(id) + "] = { id = " + std::to_string(task++) +
                  ", open_mode = 0, task_state = 0, is_restart = 1, module_id = 0, relevance = 0, open_trigger = 0,"
                  " is_endguide = 0, next_guide = 0, guide_step = { ";
        // Each step ends in a comma, the last one too, which a Lua table accepts.
        for (int i = 0; i < 5; ++i) {
            guides += "{ taskword = 0, open_module = 0, item_id = {} }, ";
        }
        guides += "} },\n";
    }
    guides += "}";
    FixtureOptions o;
    o.files = {{"config/item_data.tbl", items},
               {"config/auction_item_cfg.tbl", auction},
               {"config/equip_attr_cfg.tbl", equips},
               {"config/guide.tbl", guides}};
    return o;
}

// The lot is in mid-auction: it began a minute before kNow and ends an hour after it. Keep these
// times equal to those in record().
void fill(P::pt_auction_info& r, const Lot& lot) {
    r.set_id(lot.id);
    r.set_item_id(lot.tid);
    r.set_player_id(lot.seller);
    r.set_bid_player_id(lot.bidder);
    // The message holds 32-bit values here and for the type, so a Lot must stay within that range.
    r.set_num(int32_t(lot.num));
    r.set_start_time(kNow - 60);
    r.set_end_time(kNow + 3600);
    r.set_cur_price(lot.price);
    r.set_pass_word(lot.password);
    r.set_pw_fail_times(0);
    r.set_type(int32_t(lot.channel));
}

// Mirrors fill() field by field, so a change to one belongs in the other. The count of password
// failures exists only in the message.
AuctionListingRecord record(const Lot& lot) {
    AuctionListingRecord r;
    r.id = lot.id;
    r.item_id = lot.tid;
    r.player_id = lot.seller;
    r.bid_player_id = lot.bidder;
    r.num = lot.num;
    r.start_time = kNow - 60;
    r.end_time = kNow + 3600;
    r.cur_price = lot.price;
    r.pass_word = lot.password;
    r.type = lot.channel;
    return r;
}

void AuctionWire::SetUp() {
    // A failed ASSERT leaves SetUp() at once, so nothing below runs without a connection.
    ASSERT_TRUE(wire.connect());
    t.ctx().gameManager().setServerTime(kNow);
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setID(kRoleId);
    role.setCareer(2);
    // Level 1 lies between the equipment levels: above the helm's 0, equal to the armour's 1 and
    // below the boots' 2.
    role.setZhuanShengLevel(1);
    t.advance(1.0);
    // Cleared last, so that logCount() sees only lines written by the test itself.
    t.log().clear();
}

// Lots are sent in the given order; with none, the message carries just the limit.
void AuctionWire::mySale(int limit, const std::vector<Lot>& lots) {
    P::SC_AUCTION_MY_SALE m;
    m.set_limit(limit);
    for (const Lot& lot : lots) {
        fill(*m.add_list(), lot);
    }
    wire.receive(m);
}

void AuctionWire::myBid(const std::vector<Lot>& lots) {
    P::SC_AUCTION_MY_BID m;
    for (const Lot& lot : lots) {
        fill(*m.add_list(), lot);
    }
    wire.receive(m);
}

void AuctionWire::update(int type, const Lot& lot) {
    P::SC_AUCTION_UPDATE_ONE m;
    m.set_type(type);
    fill(*m.mutable_info(), lot);
    wire.receive(m);
}

// Only the type and the id travel, so the client has to find the lot by itself.
void AuctionWire::deleted(int type, const std::string& id) {
    P::SC_AUCTION_DEL_ONE m;
    m.set_type(type);
    m.set_id(id);
    wire.receive(m);
}

void AuctionWire::focus(int limit, std::initializer_list<int64_t> tids) {
    P::SC_AUCTION_FOCUS m;
    m.set_limit(limit);
    for (int64_t tid : tids) {
        m.add_list(tid);
    }
    wire.receive(m);
}

// Entries get older as the index grows: first 3 and count 2 give h3 ending at kNow - 3 and h4 at
// kNow - 4. The paid and received prices differ, so a mix-up of the two shows.
void AuctionWire::history(int type, int first, int count) {
    P::SC_AUCTION_HISTORY m;
    m.set_history_type(type);
    for (int i = first; i < first + count; ++i) {
        auto* r = m.add_list();
        r->set_id("h" + std::to_string(i));
        r->set_item_id(Tid::Helm);
        r->set_num(1);
        r->set_end_time(kNow - i);
        r->set_cur_price(1000);
        r->set_get_price(900);
    }
    wire.receive(m);
}

size_t AuctionWire::logCount(const std::string& part) {
    size_t n = 0;
    for (const CaptureSink::Line& line : t.log().lines) {
        // The comparison adds 1 or 0, so a line that holds the text twice still counts once.
        n += line.text.find(part) != std::string::npos;
    }
    return n;
}

// Keeps the order of the model's list, so comparing the result also checks sorting.
std::vector<std::string> AuctionWire::ids(int type) {
    std::vector<std::string> out;
    for (const auto& vo : model().getMyDataListByType(type)) {
        out.push_back(vo->getId());
    }
    return out;
}

} // namespace auctiontest
