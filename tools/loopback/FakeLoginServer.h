#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pt.pb.h"

class FakeGameServer;

// The login responder of a fake game server: it answers the seven CS_ login packets from
// its script, checks the account login's sign (the developer MD5 sign with the sign key, or
// the SDK token it was given), keeps the roles and hands out the re-login code.
class FakeLoginServer {
public:
    explicit FakeLoginServer(FakeGameServer& server) : mServer(server) {}

    // What the sign is checked against: a developer sign key, or the SDK token.
    void expectDevSign(std::string signKey) {
        mSignKey = std::move(signKey);
        mToken.reset();
    }
    void expectToken(std::string token) {
        mToken = std::move(token);
        mSignKey.reset();
    }

    // Answers what arrived since the last call; call it after each poll of the server.
    void answer();
    // Lets the server drop the packets answered so far, for a run where nothing else reads them.
    void forgetAnswered();

    int64_t userId = 880001;
    // The roles of the account, in order.
    std::vector<pt::pt_login_player> roles;
    int64_t lastRoleId = 0;
    int recommendCamp = 2;
    bool crowded = false;
    std::vector<std::string> takenNames;
    int64_t nextRoleId = 5000001;
    // The code handed out at each entry; a re-login with it is restored (101), any other is
    // refused (102).
    std::string sessionCode = "SESSION-7f3a9c";
    // Set when the sign of the last account login was wrong; that login got MD5Error (7).
    bool badSign = false;
    int logins = 0;
    int relogins = 0;

private:
    void onLogin(const std::string& body);
    void sendList();

    FakeGameServer& mServer;
    std::optional<std::string> mSignKey;
    std::optional<std::string> mToken;
    size_t mSeen = 0;
};
