#pragma once
// A started client whose web bases point at the fake web backend, with a channel file whose
// web key the fake checks signatures with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/client/LoginAnchorText.h"
#include "game/chat/ChatEvents.h"
#include "game/web/LoginStaticsConst.h"
#include "support/BusRecorder.h"
#include "support/FakeWebBackend.h"
#include "support/client/ClientFixture.h"

namespace webkit {

inline constexpr const char* kWebKey = "WK-planted-channel-key-5e1f";
// The ids of the channel file the kit writes.
inline constexpr int kPf = 7;
inline constexpr int kChannel = 10;
inline constexpr int kSubChannel = 12;
inline constexpr const char* kVersion = "2.4.1";

inline std::string channelFile(const std::string& webKey = kWebKey) {
    return std::string(R"({"platformId": 7, "channelId": 10, "subChannelId": 12, "version": "2.4.1",
        "gmsWebUrl": "https://gms.invalid", "mgrWebUrl": "https://mgr.invalid", "sdkWebUrl": "https://sdk.invalid",
        "chatVoiceServer": "https://voice.invalid/Index", "webKey": ")") +
           webKey + "\"}";
}

inline FixtureOptions options(std::string platform = "Windows",
                              std::vector<std::pair<std::string, std::string>> files = {}) {
    files.emplace_back("channel.json", channelFile());
    return FixtureOptions{.platform = std::move(platform), .files = std::move(files)};
}

} // namespace webkit

inline std::string busText(const BusRecorder&, const ChatFakeMsg& r) {
    return std::to_string(r.channel) + " \"" + r.msg + "\"";
}

// The client and the fake together.
struct WebKit {
    ClientFixture app;

    explicit WebKit(FixtureOptions o = webkit::options(), Start start = Start::Run) : app(std::move(o), start) {
        if (start != Start::No) {
            app.web();
        }
    }

    FakeWebBackend& web() { return app.web(); }

    // Frames until the condition holds (loopback needs a few); false after 300.
    bool pump(const std::function<bool()>& done) {
        for (int i = 0; i < 300; ++i) {
            if (done()) {
                return true;
            }
            app.frames(1);
        }
        return done();
    }
    // Frames until that many requests reached the path.
    bool pumpRequests(const std::string& path, size_t count = 1) {
        return pump([&] { return web().requestsTo(path).size() >= count; });
    }
    // A few frames more, for what should not come.
    void settle(int frames = 10) { app.frames(frames); }

    // The decoded arguments of the request's signed body; a failure when the sign is wrong.
    FakeWebBackend::Fields signedArgs(const FakeWebBackend::Request& r) {
        std::string why;
        std::optional<FakeWebBackend::Fields> args = FakeWebBackend::verifySigned(r, webkit::kWebKey, &why);
        EXPECT_TRUE(args.has_value()) << r.path << ": " << why;
        return args.value_or(FakeWebBackend::Fields{});
    }
};
