/*
 * Plays the server side of a login for any number of clients, all on the thread that calls poll().
 * Each poll takes in new sockets as links, lets each link read, log and answer its packets, drops
 * the links whose client has gone, and then serves the web requests. Account state lives in one
 * map here: a link's responder gets a copy before it answers, and what it changed is copied back,
 * so links on the same account see each other's changes. The web side hands out the game
 * listener's own port, which ties the two halves together.
 */
#include "DevWorld.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/message.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "LoginProtocol.pb.h"
#include "SysProtocol.pb.h"

namespace {

using json = nlohmann::json;
using Route = FakeWebBackend::Route;

// Wraps `data` in the envelope {"status": ..., "data": ...}. `status` goes into the JSON only; the
// HTTP status stays 200 whatever it is.
Route reply(const json& data, int status = 1) {
    return Route{.status = 200, .body = json{{"status", status}, {"data", data}}.dump(), .headers = {}};
}

// The packet types the log names: every one whose template is linked in; those of the login
// and the link show field by field.
const google::protobuf::Message* prototypeOf(uint32_t id) {
    // Built once, on the first call, by walking every generated .proto file in the binary; later
    // calls only look the id up.
    static const std::map<uint32_t, const google::protobuf::Message*> byId = [] {
        // The two files the answers need are linked in whatever else is.
        (void)LoginProtocol::CS_ACCOUNT_LOGIN::descriptor();
        (void)SysProtocol::SC_SYS_KICK::descriptor();
        std::map<uint32_t, const google::protobuf::Message*> out;
        std::vector<std::string> files;
        google::protobuf::DescriptorPool::internal_generated_database()->FindAllFileNames(&files);
        auto* factory = google::protobuf::MessageFactory::generated_factory();
        for (const std::string& name : files) {
            const google::protobuf::FileDescriptor* file =
                google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name);
            // Looks at top-level messages only, not at nested ones. The test of `file` skips a
            // name the pool cannot resolve.
            for (int i = 0; file && i < file->message_type_count(); ++i) {
                const google::protobuf::Descriptor* d = file->message_type(i);
                // packetIdOf gives 0 for a message without the packet id option, so plain data
                // structures stay out of the map.
                if (uint32_t pid = packetIdOf(d)) {
                    out[pid] = factory->GetPrototype(d);
                }
            }
        }
        return out;
    }();
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

// Compares file descriptors by address, which works because the generated pool holds one
// descriptor per file.
bool showsFields(const google::protobuf::Descriptor* d) {
    return d->file() == LoginProtocol::CS_ACCOUNT_LOGIN::descriptor()->file() ||
           d->file() == SysProtocol::SC_SYS_KICK::descriptor()->file();
}

// The two roles every account starts with; each account's ids lie in a block of their own.
std::vector<pt::pt_login_player> devRoles(int64_t firstId) {
    std::vector<pt::pt_login_player> roles(2);
    roles[0].set_player_id(firstId);
    roles[0].set_nick("开发者甲");
    roles[0].set_lvl(60);
    roles[0].set_career(1);
    roles[0].set_sex(1);
    roles[0].set_camp(1);
    roles[0].set_avatar_id(1001);
    roles[1].set_player_id(firstId + 1);
    roles[1].set_nick("开发者乙");
    roles[1].set_lvl(35);
    roles[1].set_career(2);
    roles[1].set_sex(2);
    roles[1].set_camp(2);
    roles[1].set_avatar_id(2001);
    return roles;
}

constexpr int64_t kFirstUserId = 880001;
constexpr int64_t kFirstRoleId = 5000001;
// Role ids run in blocks: the first account owns 5000001 to 5001000, the second starts at 5001001.
// Two ids of each block go to the starting roles, which leaves 998.
constexpr int64_t kRoleIdsPerAccount = 1000;

} // namespace

// Opens the game port first and the web port second, each in its own try so that the failure can
// name the port asked for. The body reads mSettings, not `settings`, which has been moved from by
// then.
DevWorld::DevWorld(Settings settings, Log log) : mSettings(std::move(settings)), mLog(std::move(log)) {
    try {
        mListener = std::make_unique<LoopbackListener>(mSettings.gamePort);
    } catch (const std::exception& e) {
        throw ListenFailure(ListenFailure::Which::Game, mSettings.gamePort, e.what());
    }
    try {
        mWeb = std::make_unique<FakeWebBackend>(mSettings.webPort);
    } catch (const std::exception& e) {
        throw ListenFailure(ListenFailure::Which::Web, mSettings.webPort, e.what());
    }
    // Names of other accounts' roles are taken as well: the two every account has.
    mTakenNames = {"开发者甲", "开发者乙"};
    // Every path: the client's backends differ by path only, and all share the one base.
    for (const char* method : {"GET", "POST"}) {
        // The handler keeps `this`, so the world must stay at one address for as long as mWeb
        // lives.
        mWeb->respondAny(method, [this](const FakeWebBackend::Request& r) { return answer(r); });
    }
}

// Finds the account or creates it on first mention. The reference stays good while more accounts
// are added, since a std::map does not move its elements.
DevWorld::Account& DevWorld::accountNamed(const std::string& name) {
    auto it = mAccounts.find(name);
    if (it != mAccounts.end()) {
        return it->second;
    }
    // The count of accounts so far is the new one's index, which gives unique ids as long as
    // accounts are never erased. For the second account k is 1: user 880002, roles 5001001 and
    // 5001002, next role 5001003, session SESSION-880002.
    const auto k = static_cast<int64_t>(mAccounts.size());
    Account a;
    a.userId = kFirstUserId + k;
    a.roles = devRoles(kFirstRoleId + k * kRoleIdsPerAccount);
    a.nextRoleId = kFirstRoleId + k * kRoleIdsPerAccount + 2;
    a.sessionCode = "SESSION-" + std::to_string(a.userId);
    mLog("account " + name + " is new: user " + std::to_string(a.userId) + ", roles " +
         std::to_string(a.roles[0].player_id()) + " and " + std::to_string(a.roles[1].player_id()));
    return mAccounts.emplace(name, std::move(a)).first->second;
}

// Checks the sign before anything else and answers 403 when it fails. After that the path decides
// first, then the `type` argument; a request that matches neither gets an empty list with status
// 1.
Route DevWorld::answer(const FakeWebBackend::Request& r) {
    std::string why;
    std::optional<FakeWebBackend::Fields> args = FakeWebBackend::verifySigned(r, mSettings.webKey, &why);
    if (!args) {
        mLog("web " + r.method + " " + r.path + " refused: " + why);
        return Route{.status = 403, .body = "bad sign", .headers = {}};
    }
    std::map<std::string, std::string> a(args->begin(), args->end());
    mLog("web " + r.method + " " + r.path + " accepted" + (a.count("type") ? " type=" + a["type"] : ""));
    // client_port is asked of the listener, not of the settings: with port 0 in the settings the
    // client still learns the port the system chose.
    const json server = {
        {"srv_id", std::to_string(kServerId)}, {"srv_name", kServerName}, {"srv_type", 1},    {"domain", "127.0.0.1"},
        {"client_port", mListener->port()},    {"status", "1"},           {"style_status", 0}};
    if (r.path.find("pfRecommendSrvSingle") != std::string::npos) {
        return reply(json::array({server}));
    }
    const std::string type = a.count("type") ? a["type"] : "";
    if (type == "all_groups") {
        return reply(json::array({{{"srv_type", 1}, {"type_name", "本地区"}}}));
    }
    if (type == "player_info") {
        return reply(json::object());
    }
    // rfind with position 0 is a prefix test: "groups_srv_list_2" matches, "x_groups_srv_list"
    // does not.
    if (type == "recommend_srv_list" || type.rfind("groups_srv_list", 0) == 0) {
        return reply(json::array({server}));
    }
    // The uploads (statistics, logs, voice files) are taken as they come.
    return reply(json::array());
}

// Accepting comes first so that a new connection is served in the same round. A link is polled and
// logged before it is checked for a gone client, so packets that arrive just ahead of a hang-up
// still reach the log.
void DevWorld::poll() {
    accept();
    for (const std::unique_ptr<Link>& link : mLinks) {
        pollLink(*link);
    }
    // Done after the loop, because erasing inside it would invalidate the iteration. Within a
    // Link, `login` is destroyed before the `game` it was built on, as the reverse of their
    // declaration order.
    std::erase_if(mLinks, [this](const std::unique_ptr<Link>& link) {
        if (link->game->hasClient()) {
            return false;
        }
        mLog("game connection " + std::to_string(link->number) + " closed");
        return true;
    });
    mWeb->poll();
}

void DevWorld::accept() {
    for (int fd : mListener->acceptPending()) {
        auto link = std::make_unique<Link>();
        // Numbers start at 1 and are not reused, which leaves 0 free to mean "every connection" in
        // command().
        link->number = ++mAccepted;
        // From here the game server owns the descriptor and closes it. It also keeps the address
        // of mClock, which is declared before mLinks and so outlives the links.
        link->game = FakeGameServer::adopt(fd, &mClock);
        link->login = std::make_unique<FakeLoginServer>(*link->game);
        link->login->expectDevSign(mSettings.signKey);
        // The number the operator's commands take: the client that just pressed start is this
        // one, under a new number after each reconnect.
        const std::string n = std::to_string(link->number);
        // The new link is not in mLinks yet, so the size counts the others. The third connection
        // beside two links logs "game connection 3 accepted, beside 2 others: drop 3, ...".
        mLog("game connection " + n + " accepted" +
             (mLinks.empty()
                  ? ""
                  : ", beside " + std::to_string(mLinks.size()) + (mLinks.size() == 1 ? " other" : " others")) +
             ": drop " + n + ", kick " + n + " or close " + n + " acts on it alone");
        mLinks.push_back(std::move(link));
    }
}

// The order matters: logPackets binds the link to its account, so it must run before the account
// is looked up. That way a login is answered with its own account's state in the same round.
void DevWorld::pollLink(Link& link) {
    link.game->poll();
    logPackets(link);
    FakeLoginServer& r = *link.login;
    // The responder answers with the state of the account the link is bound to; before a
    // login it knows no user and no session.
    Account unbound{.userId = -1, .roles = {}, .lastRoleId = 0, .nextRoleId = 0, .sessionCode = "-"};
    Account& a = link.account.empty() ? unbound : accountNamed(link.account);
    r.userId = a.userId;
    r.roles = a.roles;
    r.lastRoleId = a.lastRoleId;
    r.nextRoleId = a.nextRoleId;
    r.sessionCode = a.sessionCode;
    r.takenNames = mTakenNames;
    r.answer();
    // Roles and role ids go back to the account; the user id and session code do not, as they are
    // fixed at creation. For an unbound link the first three land in the local `unbound` and
    // vanish, but the taken names are kept in either case.
    a.roles = r.roles;
    a.lastRoleId = r.lastRoleId;
    a.nextRoleId = r.nextRoleId;
    mTakenNames = r.takenNames;
}

void DevWorld::logPackets(Link& link) {
    const std::vector<FakeGameServer::Frame>& all = link.game->received();
    // `logged` is an index into the received frames, so each is logged once. It holds only while
    // no frames are removed from the front of that list.
    for (; link.logged < all.size(); ++link.logged) {
        const FakeGameServer::Frame& f = all[link.logged];
        std::string line = "game #" + std::to_string(link.number) + " " + std::to_string(f.id);
        if (const google::protobuf::Message* proto = prototypeOf(f.id)) {
            std::unique_ptr<google::protobuf::Message> m(proto->New());
            line += " " + proto->GetDescriptor()->name();
            // A body that does not parse is logged by id and name alone and binds no account.
            if (m->ParseFromString(f.body)) {
                if (auto* login = dynamic_cast<LoginProtocol::CS_ACCOUNT_LOGIN*>(m.get())) {
                    if (link.account != login->account()) {
                        link.account = login->account();
                        // Called for its effect: the account is created, and its own log line
                        // written, ahead of the line for this login.
                        accountNamed(link.account);
                    }
                    // The sign of a login is checked, never shown.
                    login->clear_sign();
                } else if (auto* relogin = dynamic_cast<LoginProtocol::CS_ACCOUNT_RELOGIN*>(m.get())) {
                    // A re-login carries the user id and not the account name, so the map is
                    // searched by value. An unknown id leaves the link bound as it was.
                    for (const auto& [name, account] : mAccounts) {
                        if (account.userId == relogin->user_id()) {
                            link.account = name;
                        }
                    }
                }
                if (showsFields(proto->GetDescriptor())) {
                    line += " {" + m->ShortDebugString() + "}";
                }
            }
        } else {
            line += " (a packet id without a template here)";
        }
        mLog(line);
    }
}

// Returns true once the line is understood, even when no connection matched; the log then says so.
bool DevWorld::command(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    std::string extra;
    int number = 0;
    in >> word;
    if (word != "drop" && word != "kick" && word != "close") {
        return false;
    }
    // The stream is at its end only if the word closed the line, and `number` then stays 0 for
    // every connection. "drop 3" passes; "drop 0", "drop x", "drop 3 4" and "drop " with a
    // trailing blank are refused.
    if (!in.eof() && (!(in >> number) || number <= 0 || (in >> extra))) {
        return false;
    }
    int acted = 0;
    for (const std::unique_ptr<Link>& link : mLinks) {
        // A link whose client has gone stays in the list until the next poll, so it is passed over
        // here.
        if ((number != 0 && link->number != number) || !link->game->hasClient()) {
            continue;
        }
        ++acted;
        const std::string which = "connection " + std::to_string(link->number);
        if (word == "drop") {
            mLog("command drop: the link of " + which + " is reset");
            link->game->resetClient();
        } else if (word == "kick") {
            mLog("command kick: " + which + " is kicked (logged in elsewhere), then closed");
            SysProtocol::SC_SYS_KICK k;
            k.set_reason(1);
            link->game->send(k);
            // Closes only after the queued kick packet has been written, so the client can read it
            // before the end of the stream.
            link->game->closeClient();
        } else {
            mLog("command close: the link of " + which + " is closed");
            link->game->closeClient();
        }
    }
    if (acted == 0) {
        mLog("command " + word + ": " +
             (number ? "no connection " + std::to_string(number) : std::string("no client is connected")));
    }
    return true;
}
