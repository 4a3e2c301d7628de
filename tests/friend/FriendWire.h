/*
 * Connects a started client to the fake game server and turns short player lists into the friend
 * protocol's packets. Each list helper fills one packet and passes it to receive(), which returns
 * after the client has handled it, so a test can check FriendManager on the next line. SetUp has
 * to connect before anything can be sent, and it clears the log last so that tests see just their
 * own lines.
 */
#pragma once
#include "friend/FriendClock.h"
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
#include "support/client/ServerWire.h"

namespace friendtest {

namespace P = FriendProtocol;
using friendclock::kOwnId;
using friendclock::kNow;

// One player of a packet, written as a brace list: {2} is offline, {2, true} online, and {2, true,
// 1, "x"} also sets camp and name.
struct Player {
    int64_t id;
    bool online = false;
    int camp = 1;
    std::string name = {};
};

// Writes the fields a test did not choose with fixed values: level 30, sex 1, avatar 11 and the
// offline time 1000. The model tests compare against these, so changing one here changes their
// expected results. An empty name becomes "p" and the id, such as "p3"; an empty name can
// therefore not be sent this way.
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

// Appends one record per player in the order given, for any repeated field of pt_friend. With no
// players the field stays empty and the packet is still sent, which is how the tests cover empty
// batches.
template <class Repeated>
void fillAll(Repeated* out, std::initializer_list<Player> players) {
    for (const Player& p : players) {
        fill(*out->Add(), p);
    }
}

// Reads the ids in list order, so one comparison checks both content and sorting. The elements
// must not be null.
template <class List>
std::vector<int64_t> ids(const List& list) {
    std::vector<int64_t> out;
    for (const auto& vo : list) {
        out.push_back(vo->getID());
    }
    return out;
}

// A started client connected to the fake game server, the own role kOwnId of faction 1 and
// the server clock at kNow.
struct FriendWire : ::testing::Test {
    // Declared before `wire`, which is built on it and is destroyed first.
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};

    void SetUp() override {
        // A failed connection ends SetUp here, and the test body is then not run.
        ASSERT_TRUE(wire.connect());
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(kOwnId);
        role.setName("我");
        role.setCampId(1);
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        // Drops what starting and connecting logged, so a test that counts warnings begins at
        // zero.
        t.log().clear();
    }
    FriendManager& friends() { return t.module<FriendManager>(); }
    void settle() { wire.settle(); }
    template <class Msg>
    size_t sent() {
        return wire.sent<Msg>();
    }
    // Sends the packet and returns once the client has handled it.
    template <class Msg>
    void receive(const Msg& msg) {
        wire.receive(msg);
    }
    // The full friend list, which has no update type, unlike updateFriend().
    void friendList(std::initializer_list<Player> players) {
        P::SC_FRIEND_LIST m;
        fillAll(m.mutable_friend_list(), players);
        receive(m);
    }
    // The type is a plain int, so a test can also send a number outside the named update types.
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
    // Requests have one packet for both the full list and later changes, so the type is needed
    // here even for the first list.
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
    // An empty list stands for a search without a hit; the packet goes out all the same.
    void found(std::initializer_list<Player> players) {
        P::SC_FIND_PLAYER m;
        fillAll(m.mutable_list(), players);
        receive(m);
    }
};

} // namespace friendtest
