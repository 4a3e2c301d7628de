/*
 * Provides the client fixture and the packet builders for mail tests. The setup connects to the
 * fake server, then sets the server clock, lets a second pass and clears the log, so a test starts
 * from a settled client. The packet helpers turn short descriptions into one protocol message and
 * hand it to receive, which returns when the client has dealt with it; the model can be checked
 * right after the call. Packets going the other way are read with sentOf, by message type.
 */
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
#include "support/client/ServerWire.h"

namespace mailtest {

namespace P = MailProtocol;
// In seconds; default send and expiry times are counted from here.
constexpr int64_t kNow = 1767225600;

// Tests fill this in from the left, as in {7, 100, S::UnRead, true, "123"}, so reordering the
// fields would silently change their meaning.
struct Mail {
    int64_t id;
    int64_t sendTime = kNow - 100;
    int state = 0;
    bool attach = false;
    // "0" stands for the system; other ids are players, and fill() gives a sender name to those
    // alone.
    std::string sender = "0";
    std::string title = {};
    int64_t expire = kNow + 86400 * 7;
};

inline void fill(pt::pt_mail& r, const Mail& m) {
    r.set_id(m.id);
    r.set_state(m.state);
    r.set_is_has_attach(m.attach ? 1 : 0);
    r.set_send_time(m.sendTime);
    // An untitled mail 7 becomes "mail 7".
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

// A started client connected to the fake game server, the server clock at kNow.
struct MailWire : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    // Works on t, so it must be declared after it.
    ServerWire wire{t};

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        t.log().clear();
    }
    MailManager& mail() { return t.module<MailManager>(); }
    template <class Msg>
    std::vector<Msg> sentOf() {
        return wire.sentOf<Msg>();
    }
    // Sends the packet and returns once the client has handled it.
    template <class Msg>
    void receive(const Msg& msg) {
        wire.receive(msg);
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
            // Keeps ids distinct across mails: the attachments of mail 7 are 701, 702 and so on.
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
    // The default type raises a toast for a non-empty list; type 2 does not.
    void deleted(std::initializer_list<int64_t> list, int type = 1) {
        P::SC_MAIL_DELETE m;
        for (int64_t id : list) {
            m.add_ids(id);
        }
        m.set_type(type);
        receive(m);
    }
    // Result 0 is success; other results leave the mails as they were.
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
