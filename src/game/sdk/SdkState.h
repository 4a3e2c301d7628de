#pragma once
#include <string_view>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "engine/Forward.h"
#include "game/sdk/DeviceInfo.h"
#include "game/sdk/SdkRecord.h"

// What the phone bridges hold for one run: the device and SDK records and the host bridge,
// which only Android and iOS have.
class SdkState : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "SdkState";

    explicit SdkState(AppContext& ctx);

    // Null off Android and iOS: there the bridges take their no-host branch.
    engine::HostBridge* bridge() const { return mBridge; }

    DeviceInfo deviceInfo;
    SdkRecord sdkInfo;

private:
    engine::HostBridge* mBridge = nullptr;
};
