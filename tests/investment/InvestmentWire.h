/*
 * Builds protocol messages from short brace lists and runs a client against a fake game server, as
 * the common base of the investment tests. A test fills small structs, a builder turns them into a
 * message, and receive hands it to the client as if the server had sent it; sentOf reads back what
 * the client sent. The accessors reach the client's own modules, so state set through them is the
 * state the views and models read. A derived SetUp has to call this one first, since it connects
 * the client and sets the clock.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "InvestmentActivityProtocol.pb.h"
#include "MoonCardProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "pt.pb.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace investtest {

namespace IP = InvestmentActivityProtocol;
namespace MP = MoonCardProtocol;
namespace Fn = ModuleOpenConst::FunctionId;
namespace Tab = InvestmentActivityConst::TabType;
// Epoch seconds for the server clock. Tests write their times as offsets from it, so results do
// not depend on the machine's clock.
constexpr int64_t kNow = 1767225600;

struct Entry {
    int64_t id;
    int takeState = 0;
    int stage = 0;
};
// An empty expire leaves the field unset in the message, which is a different case from an end
// time of 0.
struct Card {
    int type;
    std::optional<int64_t> expire;
    int giftState = 0;
};
// The defaults describe an offer that may be bought once and has not been bought yet.
struct Offer {
    int64_t id;
    int sort = 0;
    int limits = 1;
    int times = 0;
};
using Items = std::vector<std::pair<int64_t, int64_t>>;

// An empty hasCard leaves has_card unset, so a test can tell "not reported" from a reported 0.
template <class Msg>
Msg planReport(std::initializer_list<Entry> entries, std::optional<int> hasCard) {
    Msg msg;
    for (const Entry& e : entries) {
        auto* r = msg.add_list();
        r->set_id(e.id);
        r->set_take_state(e.takeState);
        r->set_stage(e.stage);
    }
    if (hasCard) {
        msg.set_has_card(*hasCard);
    }
    return msg;
}

// Adds exactly one gift, even for an empty award list. Awards keep their order and repeats, so a
// test can send the same item twice.
template <class Msg>
Msg directGift(int64_t goodsId, const Items& awards) {
    Msg msg;
    auto* g = msg.add_gift_info();
    g->set_goods_id(goodsId);
    for (const auto& [tid, count] : awards) {
        auto* a = g->add_award_list();
        a->set_tid(tid);
        a->set_count(count);
    }
    return msg;
}

inline MP::SC_MONTH_CARD_ALL_INFO cards(std::initializer_list<Card> list) {
    MP::SC_MONTH_CARD_ALL_INFO msg;
    for (const Card& c : list) {
        auto* r = msg.add_list();
        r->set_type(c.type);
        if (c.expire) {
            r->set_expire_time(*c.expire);
        }
        r->set_gift_state(c.giftState);
    }
    return msg;
}

// Price is fixed and the goods id is ten times the offer id: offer 7 gets goods 70.
template <class Msg>
Msg offers(std::initializer_list<Offer> list, std::initializer_list<int64_t> newIds = {}) {
    Msg msg;
    // Not every offer message has a list of new ids. For one without it the branch is dropped at
    // compile time, and any newIds passed are silently ignored.
    if constexpr (requires { msg.add_charge_gift_id(0); }) {
        for (int64_t id : newIds) {
            msg.add_charge_gift_id(id);
        }
    }
    for (const Offer& o : list) {
        auto* r = msg.add_charge_gift_info();
        r->set_id(o.id);
        r->set_sort(o.sort);
        r->set_limits(o.limits);
        r->set_times(o.times);
        r->set_rmb(600);
        r->set_goods_id(o.id * 10);
    }
    return msg;
}

// Sets only id and times; the other fields of the offer stay unset in the message.
template <class Msg>
Msg offerUpdate(std::initializer_list<std::pair<int64_t, int>> list) {
    Msg msg;
    for (const auto& [id, times] : list) {
        auto* r = msg.add_charge_gift_info();
        r->set_id(id);
        r->set_times(times);
    }
    return msg;
}

// A started client connected to the fake game server, the server clock at kNow.
struct InvestmentWire : ::testing::Test {
    InvestmentWire() = default;
    // With resources of the test's own.
    explicit InvestmentWire(FixtureOptions options) : t{std::move(options), Start::NoWindows} {}
    // Must stay declared before wire, which is built from it and destroyed before it.
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        serverAt(kNow);
        t.advance(1.0);
        // Advancing the client moves the clock on, so it is set back to make each test start at
        // kNow.
        serverAt(kNow);
        // Drops the lines logged while connecting, so a search of the log finds only what the test
        // caused.
        t.log().clear();
    }
    // A stand-in for a window not built yet that hosts a tab (the welfare and recharge windows).
    View* openHost(const std::string& name) {
        t.standInView(name, UIDefine::MODAL);
        return t.ui().open(name);
    }
    void serverAt(int64_t epochSeconds) { t.ctx().gameManager().setServerTime(epochSeconds); }
    InvestmentActivityManager& invest() { return t.module<InvestmentActivityManager>(); }
    MoonCardManager& cardsModel() { return t.module<MoonCardManager>(); }
    void unlock(int64_t functionId, bool open = true) { t.module<ModuleOpenManager>().setModuleOpen(functionId, open); }
    bool menuRed(int64_t functionId) { return t.module<MainMenuManager>().getMainMenuRedPointState(functionId); }
    void rebirth(int64_t level) { t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(level); }
    template <class Msg>
    void receive(const Msg& msg) {
        wire.receive(msg);
    }
    template <class Msg>
    std::vector<Msg> sentOf() {
        return wire.sentOf<Msg>();
    }
};

} // namespace investtest
