#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/app/Clock.h"
#include "loopback/FakeGameServer.h"
#include "loopback/FakeLoginServer.h"
#include "loopback/FakeWebBackend.h"

// The scripted world of the development server: the web backends the client's login reaches
// (account, server manager, management, voice files), every request's sign checked against
// the development web key, and a game server with one account of two roles.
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

    DevWorld(Settings settings, Log log);

    uint16_t gamePort() const { return mGame.port(); }
    uint16_t webPort() const { return mWeb.port(); }

    // Reads and answers what has arrived; never waits.
    void poll();
    // An operator's command: "drop" (the link reset), "kick" (SC_SYS_KICK, then closed),
    // "close" (the link closed). False for another word.
    bool command(const std::string& word);

private:
    FakeWebBackend::Route answer(const FakeWebBackend::Request& r);
    void logPackets();

    Settings mSettings;
    Log mLog;
    engine::SystemClock mClock;
    FakeGameServer mGame;
    FakeLoginServer mLogin;
    FakeWebBackend mWeb;
    size_t mPacketsLogged = 0;
    int mAccepted = 0;
};
