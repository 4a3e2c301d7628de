#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "engine/Forward.h"
#include "game/sdk/DeviceInfo.h"
#include "game/sdk/SdkRecord.h"
#include "game/sdk/XunfeiUtil.h"

// What the phone bridges hold for one run: the host bridge, which only Android and iOS have,
// the device and SDK records, the voice state and the storage's failure counts. As a
// lifetime it owns the bridges' deferred work.
class SdkState : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "SdkState";

    explicit SdkState(AppContext& ctx);

    // Null off Android and iOS: there the bridges take their no-host branch.
    engine::HostBridge* bridge() const { return mBridge; }

    DeviceInfo deviceInfo;
    SdkRecord sdkInfo;

    XunfeiUtil xunfeiUtil;
    // The writable folder followed by "speech", fixed when the state is made.
    std::string chatVoicePath;
    // The device clock at the last begin-of-speech not yet followed by a result.
    std::optional<int64_t> speechBegin;
    // Seconds of the last recording.
    int64_t chatVoiceLength = 0;
    // Failed uploads per file name.
    std::map<std::string, int> uploadErrorMap;

private:
    engine::HostBridge* mBridge = nullptr;
};
