#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "loopback/FakeGameServer.h"
#include "loopback/FakeLoginServer.h"
#include "loopback/FakeWebBackend.h"
#include "pt.pb.h"

// The scripted world of the development server: the web backends the client's login reaches
// (account, server manager, management, voice files), every request's sign checked against
// the development web key, and a game server that serves any number of clients side by side.
// Every account it hears of gets two roles of its own; the account's state (roles, last role,
// session code) lives as long as the server and is shared by the connections that log in to
// it, so a client that reconnects finds its session again.
class DevWorld {
public:
    struct Settings {
        uint16_t gamePort = 19100;
        uint16_t webPort = 19180;
        std::string webKey;
        std::string signKey;
    };
    // Every line of what the world received and did goes here.
    using Log = std::function<void(const std::string&)>;

    static constexpr int64_t kServerId = 1;
    static constexpr const char* kServerName = "本地1服";

    // A port that cannot be listened on, named with which of the two it is.
    struct ListenFailure : std::runtime_error {
        enum class Which { Game, Web } which;
        uint16_t port;
        ListenFailure(Which w, uint16_t p, const std::string& why) : std::runtime_error(why), which(w), port(p) {}
    };

    // Throws ListenFailure when either port cannot be listened on.
    DevWorld(Settings settings, Log log);

    uint16_t gamePort() const { return mListener->port(); }
    uint16_t webPort() const { return mWeb->port(); }

    // Reads and answers what has arrived; never waits.
    void poll();
    // An operator's command, for every connected client or, with a number, for that
    // connection: "drop" (the link reset), "kick" (SC_SYS_KICK, then closed), "close" (the link
    // closed). False for another word.
    bool command(const std::string& line);

private:
    struct Account {
        int64_t userId = 0;
        std::vector<pt::pt_login_player> roles;
        int64_t lastRoleId = 0;
        int64_t nextRoleId = 0;
        std::string sessionCode;
    };
    // One client's connection and the responder that answers it.
    struct Link {
        int number = 0;
        std::unique_ptr<FakeGameServer> game;
        std::unique_ptr<FakeLoginServer> login;
        size_t logged = 0;
        // The account it logged in to, or re-logged in to; empty before either.
        std::string account;
    };

    FakeWebBackend::Route answer(const FakeWebBackend::Request& r);
    void accept();
    void pollLink(Link& link);
    // Logs what the link received and binds it to the account of a login or a re-login.
    void logPackets(Link& link);
    Account& accountNamed(const std::string& name);

    Settings mSettings;
    Log mLog;
    engine::SystemClock mClock;
    std::unique_ptr<LoopbackListener> mListener;
    std::unique_ptr<FakeWebBackend> mWeb;
    std::vector<std::unique_ptr<Link>> mLinks;
    std::map<std::string, Account> mAccounts;
    // Role names are the server's, whatever the account.
    std::vector<std::string> mTakenNames;
    int mAccepted = 0;
};
