#pragma once
// A started client on an emulated platform with stand-ins for the login screens, and what the
// bridge tests read of the stand-in host: the calls since start-up and the handles the bridges
// registered.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/host/HostBridge.h"
#include "game/debug/model/DebugManager.h"
#include "game/sdk/SdkEvents.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace sdkkit {

using json = nlohmann::json;

// The screens the login flow opens by name.
inline const std::vector<std::string> kScreens{
    "ReconnectView",         "LoginPhoneRegisterView", "LoginIntranetView",   "LoginDetailView",
    "LoginSelectServerView", "LoginSelectRoleView",    "LoginCreateRoleView", "LoginLoadingView",
    "SwitchRoleLoadingView", "SysNoticeView",          "MainUIView"};

// The shipped channel file with another platform id and a voice bucket.
inline std::string channelFile(int platformId, const std::string& bucket = "voice-bucket-test") {
    return json{{"platformId", platformId},
                {"channelId", 10},
                {"subChannelId", 10},
                {"version", "1.0.0"},
                {"gmsWebUrl", "https://gms.invalid"},
                {"mgrWebUrl", "https://mgr.invalid"},
                {"sdkWebUrl", "https://sdk.invalid"},
                {"webKey", ""},
                {"voiceBucket", bucket}}
        .dump();
}

} // namespace sdkkit

inline std::string busText(const BusRecorder&, const NetWorkTypeRecord& r) {
    return "type " + std::to_string(r.networkType);
}
inline std::string busText(const BusRecorder&, const ChatVoiceAnnouncement& a) {
    return "\"" + a.msg + "\" " + a.id + " " + std::to_string(a.length) + " \"" + a.sign + "\"";
}

struct SdkKit {
    ClientFixture app;
    size_t seen = 0;

    explicit SdkKit(std::string platform, std::vector<std::pair<std::string, std::string>> files = {})
        : app(FixtureOptions{.platform = std::move(platform), .files = std::move(files)}, Start::Run) {
        for (const std::string& name : sdkkit::kScreens) {
            app.standInView(name);
        }
        app.finishLoading();
        seen = host().calls().size();
    }

    engine::HostBridge& host() { return app.engine().host(); }
    // The calls of the method since start-up, or since `forget`.
    std::vector<const engine::HostCall*> calls(const std::string& method) {
        std::vector<const engine::HostCall*> out;
        for (size_t i = seen; i < host().calls().size(); ++i) {
            if (host().calls()[i].method == method) {
                out.push_back(&host().calls()[i]);
            }
        }
        return out;
    }
    size_t callCount() { return host().calls().size() - seen; }
    void forget() { seen = host().calls().size(); }

    // A handle the bridges registered: Android by position, iOS by field.
    engine::HostCallback handle(const char* method, size_t position) {
        std::optional<engine::HostCallback> h = host().handleOf(method, position);
        EXPECT_TRUE(h.has_value()) << method << " " << position;
        return h.value_or(engine::HostCallback([](const nlohmann::json&) {}));
    }
    engine::HostCallback handle(const char* method, const std::string& field) {
        std::optional<engine::HostCallback> h = host().handleOf(method, field);
        EXPECT_TRUE(h.has_value()) << method << " " << field;
        return h.value_or(engine::HostCallback([](const nlohmann::json&) {}));
    }

    bool opened(const std::string& name) { return app.ui().isOpened(name); }

    std::vector<std::string> debugLog(int type) {
        std::vector<std::string> out;
        for (const auto& e : app.module<DebugManager>().getLogListByType(type)) {
            out.push_back(e.content);
        }
        return out;
    }
    bool debugHas(int type, const std::string& part) {
        for (const std::string& l : debugLog(type)) {
            if (l.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};
