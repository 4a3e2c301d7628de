/*
 * Builds the server messages of the seven-day event from short literals and delivers them to a
 * started client. The plain structs hold one row each, the fill overloads copy a row into its
 * protobuf message, and Record gathers rows into panels of one full event message. The fixture
 * connects the client, sets the clock and unlocks the event before a test body runs; its receive
 * then hands a Record or a single update message to the wire, and sentOf reads what the client
 * sent back.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "SevenDayActivityProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "game/event/Event.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "pt.pb.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace seventest {

namespace P = SevenDayActivityProtocol;
namespace Fn = ModuleOpenConst::FunctionId;
// Record's default start lies 10 seconds before this and its end seven days after the start, so
// the event is running, in its first day, when the clock stands here.
constexpr int64_t kNow = 1767225600;
// Item templates of the shipped table: two of quality 5, one of 3 and one of 2.
constexpr int64_t kOrange1 = 1060001;
constexpr int64_t kOrange2 = 1060002;
constexpr int64_t kBlue = 1011010;
constexpr int64_t kGreen = 100001;

// This row and those below are filled by position in the tests, and nearly all the fields are
// integers. Reordering them would still compile and silently change what the tests send, so new
// fields belong at the end with a default.
struct Task {
    int64_t id;
    int day = 1;
    int state = 0;
    int type = 3;
    int64_t count = 0;
    int64_t maxCount = 1;
    std::vector<std::pair<int64_t, int64_t>> awards = {};
    int64_t goTo = 0;
};
// The tests treat interId 1 as the privilege and 2 as the free gift tied to it. The gift counts as
// bought up when times reaches limits.
struct Gift {
    int64_t id;
    int interId = 0;
    int64_t rmb = 0;
    int limits = 1;
    int times = 0;
    int64_t doubleTid = 0;
    int64_t goodsId = 0;
    std::vector<std::pair<int64_t, int64_t>> awards = {};
};
// A state of 2 is a claimed gift; need is the progress at which it can be claimed.
struct Progress {
    int64_t id;
    int state = 0;
    int64_t need = 0;
    int64_t tid = kGreen;
    int64_t num = 1;
};
// The special rewards stand before the base ones because most stages in the tests give just those.
struct Stage {
    int64_t id;
    int takeState = 0;
    std::vector<std::pair<int64_t, int64_t>> special = {};
    int64_t need = 0;
    int stage = 0;
    std::vector<std::pair<int64_t, int64_t>> base = {};
};
struct Charge {
    int64_t id;
    int state = 0;
    int64_t need = 0;
    std::vector<std::pair<int64_t, int64_t>> award = {};
};

// Scalar fields are overwritten but awards are appended, so a message filled twice keeps the
// awards of the first fill. The same holds for the other overloads that have a reward list.
inline void fill(P::pt_seven_task& r, const Task& t) {
    r.set_task_id(t.id);
    r.set_day(t.day);
    r.set_type(t.type);
    r.set_state(t.state);
    // The name is derived from the id, so a test can tell from a label which row a view shows:
    // gift 2 becomes "gift 2" in the overload below.
    r.set_name("task " + std::to_string(t.id));
    r.set_count(t.count);
    r.set_max_count(t.maxCount);
    r.set_go_to_label(t.goTo);
    for (const auto& [key, value] : t.awards) {
        auto* kv = r.add_awards();
        // Keys are 32-bit in this message while the rows hold 64-bit ids; the item ids above fit
        // easily.
        kv->set_key(static_cast<int32_t>(key));
        kv->set_value(value);
    }
}
inline void fill(P::pt_seven_gift& r, const Gift& g) {
    r.set_id(g.id);
    r.set_inter_id(g.interId);
    r.set_name("gift " + std::to_string(g.id));
    r.set_rmb(g.rmb);
    r.set_limits(g.limits);
    r.set_times(g.times);
    r.set_double_tid(g.doubleTid);
    r.set_goods_id(g.goodsId);
    for (const auto& [tid, count] : g.awards) {
        auto* a = r.add_award_list();
        a->set_tid(tid);
        a->set_count(count);
    }
}
inline void fill(P::pt_seven_progress_gift& r, const Progress& p) {
    r.set_id(p.id);
    r.set_state(p.state);
    r.set_progress_need(p.need);
    r.set_tid(p.tid);
    r.set_num(p.num);
}
inline void fill(P::pt_seven_order_stage& r, const Stage& s) {
    r.set_id(s.id);
    r.set_take_state(s.takeState);
    r.set_progress_need(s.need);
    r.set_stage(s.stage);
    for (const auto& [key, value] : s.special) {
        auto* kv = r.add_special_gift();
        kv->set_key(static_cast<int32_t>(key));
        kv->set_value(value);
    }
    for (const auto& [key, value] : s.base) {
        auto* kv = r.add_base_gift();
        kv->set_key(static_cast<int32_t>(key));
        kv->set_value(value);
    }
}
inline void fill(P::pt_seven_total_charge& r, const Charge& c) {
    r.set_id(c.id);
    r.set_state(c.state);
    r.set_need_charge(c.need);
    for (const auto& [key, value] : c.award) {
        auto* kv = r.add_award();
        kv->set_key(static_cast<int32_t>(key));
        kv->set_value(value);
    }
}

// The event record, built panel by panel.
struct Record {
    // The methods below return the record itself so that calls can be chained. On a temporary that
    // reference ends with the full expression, so pass the chain straight to receive or copy it.
    P::SC_SEVEN_DAY_ACTIVITY msg;
    explicit Record(int64_t id = 7, int64_t start = kNow - 10) {
        msg.set_id(id);
        msg.set_start_time(start);
        // Seven days of 86400 seconds, counted from the start passed in, so moving the start moves
        // the end as well.
        msg.set_end_time(start + 7 * 86400);
        msg.set_title("sevenTitle");
        msg.set_main_icon("sevenIcon");
        msg.set_money_name("星币");
        msg.set_money_icon("star");
    }
    // Every call appends a new panel, so two calls with different modes give two task panels. The
    // progress gifts belong to the panel and not to the record.
    Record& tasks(int mode, std::initializer_list<Task> list, std::initializer_list<Progress> gifts = {},
                  std::string tabName = "taskTab") {
        auto* p = msg.add_task_panel();
        p->set_mode_id(mode);
        p->set_tab_name(tabName);
        for (const Task& t : list) {
            fill(*p->add_task_list(), t);
        }
        for (const Progress& g : gifts) {
            fill(*p->add_progress_gift(), g);
        }
        return *this;
    }
    Record& gifts(int mode, std::initializer_list<Gift> list, int gift30State = 0) {
        auto* p = msg.add_charge_panel();
        p->set_mode_id(mode);
        p->set_tab_name("giftTab");
        p->set_gift_30_state(gift30State);
        for (const Gift& g : list) {
            fill(*p->add_charge_gift_info(), g);
        }
        return *this;
    }
    // The purchase part is added unless withBuy is false, and then the panel has no order gift at
    // all. buyAwards is a vector so that a test can build it in a loop.
    Record& order(std::initializer_list<Stage> stages, int orderState = 0, int weaponState = 0,
                  std::vector<std::pair<int64_t, int64_t>> buyAwards = {}, bool withBuy = true) {
        auto* p = msg.add_order_panel();
        p->set_tab_name("orderTab");
        p->set_order_state(orderState);
        p->set_special_weapon_take_state(weaponState);
        for (const Stage& s : stages) {
            fill(*p->add_gift_list(), s);
        }
        if (withBuy) {
            auto* buy = p->add_order_gift();
            // A fixed goods id, which the recharge request must carry when the pass is bought.
            buy->set_goods_id(9001);
            for (const auto& [tid, count] : buyAwards) {
                auto* a = buy->add_award_list();
                a->set_tid(tid);
                a->set_count(count);
            }
        }
        return *this;
    }
    Record& recharge(std::initializer_list<Charge> list, int64_t total = 0) {
        auto* p = msg.add_total_charge_panel();
        p->set_tab_name("rechargeTab");
        p->set_total_charge(total);
        for (const Charge& c : list) {
            fill(*p->add_gift_list(), c);
        }
        return *this;
    }
    Record& weapon() {
        msg.add_weapon_panel()->set_tab_name("weaponTab");
        return *this;
    }
    // Sets the progress of the whole event, against which the needs of the gifts are measured.
    Record& progress(int64_t n) {
        msg.set_progress(n);
        return *this;
    }
};

// A started client connected to the fake game server, the server clock at kNow and the
// seven-day event unlocked.
struct SevenDayWire : ::testing::Test {
    // The wire is built on the client, so t has to be declared first; it is then also destroyed
    // last.
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on an
        // unconnected client.
        ASSERT_TRUE(wire.connect());
        serverAt(kNow);
        t.module<ModuleOpenManager>().setModuleOpen(Fn::SevenActivity, true);
        t.advance(1.0);
        // Sets the clock a second time because a second has been played since the first call, and
        // the tests count from exactly kNow.
        serverAt(kNow);
        // Drops what the start-up logged, so that a test searching the log finds its own lines.
        t.log().clear();
    }
    // The one clock the event day reads.
    void serverAt(int64_t epochSeconds) { t.ctx().gameManager().setServerTime(epochSeconds); }
    SevenDayActivityManager& model() { return t.module<SevenDayActivityManager>(); }
    // Gives a reference into the model, so a test that wants to alter a record must copy it first.
    // Without a record the test is marked as failed and an empty one is returned in place of a
    // null dereference.
    const SevenDayActivityVo& vo() {
        const SevenDayActivityVo* v = model().getSevenDayActivityInfo();
        EXPECT_NE(v, nullptr);
        static const SevenDayActivityVo kEmpty;
        return v ? *v : kEmpty;
    }
    template <class Msg>
    void receive(const Msg& msg) {
        wire.receive(msg);
    }
    // Being no template, this overload wins for a Record and sends the message inside it.
    void receive(const Record& r) { wire.receive(r.msg); }
    // The seven-day window opened on the tab, and that tab's view.
    template <class T>
    T* openTab(const TabDescriptor& tab) {
        TabRequest req;
        req.tabType = tab.type;
        // The request is wrapped in an optional so that the event carries the same payload type
        // whether or not a tab is named.
        t.bus().dispatchEvent(Event::OPEN_SEVEN_ACTIVITY_VIEW, std::optional<TabRequest>(req));
        t.frames(1);
        return dynamic_cast<T*>(t.ui().getOpenedUI(tab.viewName));
    }
    template <class Msg>
    std::vector<Msg> sentOf() {
        return wire.sentOf<Msg>();
    }
};

} // namespace seventest
