/*
 * Answers a client's login packets with protobuf replies built from fields a test can set
 * beforehand and read afterwards. The frames come from the game server's received list, and
 * `mSeen` marks how far into it the answers have got. Creating, deleting and selecting roles
 * changes the same role list, taken names and last role that later replies are built from. The
 * expected sign must be set before the first account login is answered, or that login is refused.
 */
#include "loopback/FakeLoginServer.h"

#include <algorithm>

#include "LoginProtocol.pb.h"
#include "engine/http/Md5.h"
#include "loopback/FakeGameServer.h"

namespace {
template <class Msg>
bool is(const FakeGameServer::Frame& f) {
    return f.id == packetIdOf(Msg::descriptor());
}
} // namespace

void FakeLoginServer::forgetAnswered() {
    // `mSeen` is an index into the received list, so dropping the frames and resetting it belong
    // together: with 5 answered of 7, the 2 left move to the front and are answered next.
    mServer.dropReceived(mSeen);
    mSeen = 0;
}

void FakeLoginServer::answer() {
    using namespace LoginProtocol;
    const std::vector<FakeGameServer::Frame>& all = mServer.received();
    // `mSeen` outlives the call, so each frame is handled once; a frame of no known type is passed
    // over without a reply.
    for (; mSeen < all.size(); ++mSeen) {
        const FakeGameServer::Frame& f = all[mSeen];
        if (is<CS_ACCOUNT_LOGIN>(f)) {
            onLogin(f.body);
        } else if (is<CS_ACCOUNT_PLAYER_LIST>(f)) {
            sendList();
        } else if (is<CS_CHECK_NAME>(f)) {
            CS_CHECK_NAME p;
            p.ParseFromString(f.body);
            SC_CHECK_NAME r;
            r.set_state(std::count(takenNames.begin(), takenNames.end(), p.name()) ? 1 : 0);
            mServer.send(r);
        } else if (is<CS_CREATE_PLAYER>(f)) {
            CS_CREATE_PLAYER p;
            p.ParseFromString(f.body);
            SC_CREATE_PLAYER r;
            // A taken name answers 2 and leaves the roles and the id counter untouched.
            if (std::count(takenNames.begin(), takenNames.end(), p.name())) {
                r.set_result(2);
            } else {
                pt::pt_login_player role;
                role.set_player_id(nextRoleId++);
                role.set_nick(p.name());
                role.set_lvl(1);
                role.set_career(p.career());
                role.set_sex(p.sex());
                role.set_camp(p.camp());
                // The first portrait of the sex, and the parts chosen.
                role.set_avatar_id(p.sex() * 1000 + 1);
                role.mutable_player_display()->set_head(p.head());
                role.mutable_player_display()->set_hair(p.hair());
                role.mutable_player_display()->set_body(p.cloth());
                role.mutable_player_display()->set_leg(p.pants());
                roles.push_back(role);
                takenNames.push_back(p.name());
                r.set_playerid(role.player_id());
            }
            mServer.send(r);
        } else if (is<CS_ACCOUNT_DELETE_PLAYER>(f)) {
            CS_ACCOUNT_DELETE_PLAYER p;
            p.ParseFromString(f.body);
            // An unknown id removes nothing, and the client still gets the list. The name stays in
            // `takenNames`.
            std::erase_if(roles, [&](const pt::pt_login_player& r) { return r.player_id() == p.player_id(); });
            sendList();
        } else if (is<CS_ACCOUNT_SELECT_PLAYER>(f)) {
            CS_ACCOUNT_SELECT_PLAYER p;
            p.ParseFromString(f.body);
            const bool known = std::any_of(roles.begin(), roles.end(), [&](const pt::pt_login_player& r) {
                return r.player_id() == p.player_id();
            });
            SC_ACCOUNT_ENTER_GAME r;
            r.set_result(known && p.user_id() == userId ? 0 : 1);
            if (known) {
                // Later role lists carry this id as the last role played.
                lastRoleId = p.player_id();
                r.set_session(sessionCode);
            }
            mServer.send(r);
        } else if (is<CS_ACCOUNT_RELOGIN>(f)) {
            CS_ACCOUNT_RELOGIN p;
            p.ParseFromString(f.body);
            // Counted before the check, so refused attempts count too.
            ++relogins;
            SC_ACCOUNT_RELOGIN r;
            r.set_result(p.session() == sessionCode && p.user_id() == userId ? 101 : 102);
            mServer.send(r);
        }
    }
}

void FakeLoginServer::onLogin(const std::string& body) {
    LoginProtocol::CS_ACCOUNT_LOGIN p;
    p.ParseFromString(body);
    ++logins;
    std::string expected;
    if (mSignKey) {
        // The signed text is account, decimal time and key with no separators: "bob", 17 and "k"
        // hash as "bob17k".
        expected = engine::md5Hex(p.account() + std::to_string(p.time()) + *mSignKey);
    } else if (mToken) {
        expected = *mToken;
    }
    // With no key or token set, `expected` stays empty and the login fails whatever sign it
    // carries.
    badSign = expected.empty() || p.sign() != expected;
    LoginProtocol::SC_ACCOUNT_LOGIN r;
    r.set_result(badSign ? 7 : 0);
    r.set_userid(badSign ? 0 : userId);
    mServer.send(r);
}

void FakeLoginServer::sendList() {
    LoginProtocol::SC_ACCOUNT_PLAYER_LIST r;
    for (const pt::pt_login_player& role : roles) {
        *r.add_player_list() = role;
    }
    r.set_player_id(lastRoleId);
    r.set_camp(recommendCamp);
    r.set_is_crow(crowded ? 1 : 0);
    mServer.send(r);
}
