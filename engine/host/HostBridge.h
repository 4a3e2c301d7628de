#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/HostCall.h"
#include "engine/host/HostResult.h"

namespace engine {

// The phone host application, reached by static calls on Android and iOS. On other
// platforms it gives the answers of a machine that is not a phone. Everything a phone
// would answer can be scripted, and every request made of it is recorded.
class HostBridge {
public:
    enum class MobileChange { NetType, NetLevel, BatteryLevel };
    using MobileListener = std::function<void(MobileChange, int)>;

    struct MobileEnvironment {
        int netType = 1;  // 1 Wi-Fi, 2 mobile network
        int netLevel = 4; // 0-4
        int batteryLevel = 100;
        std::string deviceModel = "PC";
        std::string imei;
        std::string systemVersion;
        std::string deviceId;
    };

    explicit HostBridge(std::string platformName, std::string osVersion = "(?)");

    bool isPhone() const { return mPhone; }

    // The static calls. The stand-in host records each, then answers what a test scripted for
    // the method, else success with the zero value of the signature's return type (null on
    // iOS); `getDeviceInfo` answers the device facts it holds as JSON text. Arguments that do
    // not match the JNI signature ("I" a handle or an integer, "F" a number,
    // "Ljava/lang/String;" a text) throw, as does an unknown type in it. A call to the host
    // of another platform fails.
    HostResult callAndroid(const std::string& classPath, const std::string& method, std::vector<HostArg> args,
                           const std::string& signature);
    HostResult callIos(const std::string& className, const std::string& method,
                       std::optional<HostRecord> record = std::nullopt);
    const std::vector<HostCall>& calls() const { return mCalls; }
    // The calls of one method, in order.
    std::vector<const HostCall*> callsOf(std::string_view method) const;
    // A copy of a callback handle of the method's last call: the argument at that position
    // (Android) or the record's field of that name (iOS). The copy stays callable while the
    // call records grow, as they do when the callback makes host calls of its own.
    std::optional<HostCallback> handleOf(std::string_view method, size_t position) const;
    std::optional<HostCallback> handleOf(std::string_view method, const std::string& field) const;
    // The answer to every later call of the method.
    void scriptAnswer(const std::string& method, HostResult answer);

    // Notch heights in pixels; always 0 off a phone.
    double notchLeft() const { return mPhone ? mNotchLeft : 0; }
    double notchRight() const { return mPhone ? mNotchRight : 0; }
    void setNotchHeights(double left, double right);

    // Every call fails with the bridge's message while set.
    void setBridgeFailing(bool failing) { mFailing = failing; }

    const MobileEnvironment& mobile() const { return mMobile; }
    void setMobileListener(MobileListener listener) { mListener = std::move(listener); }
    // Change notices, as the host sends them when the phone's state changes.
    void changeNetType(int value);
    void changeNetLevel(int value);
    void changeBatteryLevel(int value);
    void setDeviceFacts(std::string model, std::string imei, std::string systemVersion, std::string deviceId = "");

private:
    void notify(MobileChange what, int value);
    HostResult answer(const HostCall& call, const std::string& returnType);

    std::string mPlatform;
    bool mPhone;
    bool mFailing = false;
    double mNotchLeft = 0;
    double mNotchRight = 0;
    std::vector<HostCall> mCalls;
    std::map<std::string, HostResult> mAnswers;
    MobileEnvironment mMobile;
    MobileListener mListener;
};

} // namespace engine
