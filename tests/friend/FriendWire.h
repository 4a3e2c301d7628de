#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "FriendProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "game/friend/model/FriendManager.h"
#include "game/friend/model/vo/FriendVo.h"
#include "game/role/model/RoleManager.h"
#include "TestProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "pt.pb.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"
#include "support/client/SettleSent.h"

namespace friendtest {

namespace P = FriendProtocol;
constexpr int64_t kOwnId = 5000001;
constexpr int64_t kNow = 1767225600;

struct Player {
    int64_t id;
    bool online = false;
    int camp = 1;
    std::string name = {};
};

inline void fill(pt::pt_friend& r, const Player& p) {
    r.set_player_id(p.id);
    r.set_name(p.name.empty() ? "p" + std::to_string(p.id) : p.name);
    r.set_level(30);
    r.set_sex(1);
    r.set_online(p.online ? 1 : 0);
    r.set_offline_time(1000);
    r.set_camp(p.camp);
    r.set_avatar_id(11);
}

template <class Repeated>
void fillAll(Repeated* out, std::initializer_list<Player> players) {
    for (const Player& p : players) {
        fill(*out->Add(), p);
    }
}

template <class List>
std::vector<int64_t> ids(const List& list) {
    std::vector<int64_t> out;
    for (const auto& vo : list) {
        out.push_back(vo->getID());
    }
    return out;
}

// Counts the server's markers the client has handled.
struct Marker : Lifetime {
    int32_t seen = 0;
    void on(const TestProtocol::SC_TEST_ECHO& m) { seen = m.num(); }
};

// A started client connected to the fake game server, the own role kOwnId of faction 1 and
// the server clock at kNow.
struct FriendWire : ::testing::Test {
    ClientFixture t{Start::NoWindows};

    void SetUp() override {
        t.game().network().registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
        t.game().network().addMsgListener<&Marker::on>(&marker);
        t.game().network().connect("127.0.0.1", t.server().port());
        ASSERT_TRUE(pump([&] { return t.server().accepted() == 1; }));
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(kOwnId);
        role.setName("我");
        role.setCampId(1);
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        t.log().clear();
    }
    bool pump(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            t.frames(1);
        }
        return done();
    }
    FriendManager& friends() { return t.module<FriendManager>(); }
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
    size_t sent() {
        settle();
        return t.server().countOf<Msg>();
    }
    // Sends the packet and returns once the client has handled it.
    template <class Msg>
    void receive(const Msg& msg) {
        t.server().send(msg);
        arrived();
    }
    void friendList(std::initializer_list<Player> players) {
        P::SC_FRIEND_LIST m;
        fillAll(m.mutable_friend_list(), players);
        receive(m);
    }
    void updateFriend(int type, std::initializer_list<Player> players) {
        P::SC_UPDATE_FRIEND m;
        m.set_update_type(type);
        fillAll(m.mutable_friend_list(), players);
        receive(m);
    }
    void blackList(std::initializer_list<Player> players) {
        P::SC_BLACK_LIST m;
        fillAll(m.mutable_black_list(), players);
        receive(m);
    }
    void updateBlack(int type, std::initializer_list<Player> players) {
        P::SC_UPDATE_BLACK m;
        m.set_update_type(type);
        fillAll(m.mutable_black_list(), players);
        receive(m);
    }
    void applyList(int type, std::initializer_list<Player> players) {
        P::SC_FRIEND_APPLY_LIST m;
        m.set_update_type(type);
        fillAll(m.mutable_apply_list(), players);
        receive(m);
    }
    void recommend(std::initializer_list<Player> players) {
        P::SC_FRIEND_RECOMMEND m;
        fillAll(m.mutable_recommend_list(), players);
        receive(m);
    }
    void found(std::initializer_list<Player> players) {
        P::SC_FIND_PLAYER m;
        fillAll(m.mutable_list(), players);
        receive(m);
    }
};

} // namespace friendtest
