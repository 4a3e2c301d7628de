#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "MailProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "game/mail/model/MailManager.h"
#include "game/mail/model/vo/MailVo.h"
#include "TestProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "pt.pb.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"
#include "support/client/SettleSent.h"

namespace mailtest {

namespace P = MailProtocol;
constexpr int64_t kNow = 1767225600;

struct Mail {
    int64_t id;
    int64_t sendTime = kNow - 100;
    int state = 0;
    bool attach = false;
    std::string sender = "0";
    std::string title = {};
    int64_t expire = kNow + 86400 * 7;
};

inline void fill(pt::pt_mail& r, const Mail& m) {
    r.set_id(m.id);
    r.set_state(m.state);
    r.set_is_has_attach(m.attach ? 1 : 0);
    r.set_send_time(m.sendTime);
    r.set_title(m.title.empty() ? "mail " + std::to_string(m.id) : m.title);
    r.set_expire_time(m.expire);
    r.set_send_id(m.sender);
    r.set_send_name(m.sender == "0" ? "" : "寄件人");
}

inline std::vector<int64_t> ids(const MailManager::List& list) {
    std::vector<int64_t> out;
    for (const auto& vo : list) {
        out.push_back(vo->getId());
    }
    return out;
}

// Counts the server's markers the client has handled.
struct Marker : Lifetime {
    int32_t seen = 0;
    void on(const TestProtocol::SC_TEST_ECHO& m) { seen = m.num(); }
};

// A started client connected to the fake game server, the server clock at kNow.
struct MailWire : ::testing::Test {
    ClientFixture t{Start::NoWindows};

    void SetUp() override {
        t.game().network().registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
        t.game().network().addMsgListener<&Marker::on>(&marker);
        t.game().network().connect("127.0.0.1", t.server().port());
        for (int i = 0; i < 600 && t.server().accepted() != 1; ++i) {
            t.frames(1);
        }
        ASSERT_EQ(t.server().accepted(), 1);
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        t.log().clear();
    }
    MailManager& mail() { return t.module<MailManager>(); }
    // Loopback rounds, the clocks left alone.
    void pumpNet() {
        t.server().poll();
        t.game().network().poll(0);
    }
    // Everything the client sent so far has reached the server: a marker sent last arrived.
    void settle() { ASSERT_TRUE(settleSent(t, ++mMarkers)); }
    // The packet and everything before it has been handled: a marker sent after it was.
    void arrived() {
        TestProtocol::SC_TEST_ECHO m;
        m.set_num(++mMarkers);
        t.server().send(m);
        ASSERT_TRUE(pumpUntil([&] { return marker.seen == mMarkers; }, [&] { pumpNet(); }));
        t.frames(1);
    }
    Marker marker;
    int32_t mMarkers = 0;
    template <class Msg>
    std::vector<Msg> sentOf() {
        settle();
        const uint32_t id = packetIdOf(Msg::descriptor());
        std::vector<Msg> out;
        for (const FakeGameServer::Frame& f : t.server().received()) {
            if (f.id == id) {
                out.emplace_back().ParseFromString(f.body);
            }
        }
        return out;
    }
    // Sends the packet and returns once the client has handled it.
    template <class Msg>
    void receive(const Msg& msg) {
        t.server().send(msg);
        arrived();
    }
    void page(std::initializer_list<Mail> mails) {
        P::SC_MAIL_LIST m;
        for (const Mail& x : mails) {
            fill(*m.add_mail_list(), x);
        }
        receive(m);
    }
    void newMail(const Mail& x) {
        P::SC_MAIL_NEW m;
        fill(*m.mutable_mail(), x);
        receive(m);
    }
    // A detail with attachments of the colours given.
    void detail(int64_t id, std::string content, std::initializer_list<int> colours = {}) {
        P::SC_MAIL_READ m;
        m.mutable_mail()->set_id(id);
        m.mutable_mail()->set_content(std::move(content));
        int64_t n = 0;
        for (int c : colours) {
            auto* item = m.mutable_mail()->add_attach_list();
            item->set_id(id * 100 + ++n);
            item->set_tid(100001);
            item->set_count(1);
            item->set_color(c);
        }
        receive(m);
    }
    void counts(int unread, int unreceive, bool canDelete) {
        P::SC_MAIL_COUNT m;
        m.set_unread_num(unread);
        m.set_unreceive_num(unreceive);
        m.set_is_can_del(canDelete ? 1 : 0);
        receive(m);
    }
    void deleted(std::initializer_list<int64_t> list, int type = 1) {
        P::SC_MAIL_DELETE m;
        for (int64_t id : list) {
            m.add_ids(id);
        }
        m.set_type(type);
        receive(m);
    }
    void extracted(std::initializer_list<int64_t> list, int result = 0) {
        P::SC_MAIL_EXTRACT m;
        for (int64_t id : list) {
            m.add_ids(id);
        }
        m.set_result(result);
        receive(m);
    }
};

} // namespace mailtest
