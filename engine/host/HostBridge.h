#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    };

    explicit HostBridge(std::string platformName, std::string osVersion = "(?)");

    bool isPhone() const { return mPhone; }

    // Notch heights in pixels; always 0 off a phone.
    double notchLeft() const { return mPhone ? mNotchLeft : 0; }
    double notchRight() const { return mPhone ? mNotchRight : 0; }
    void setNotchHeights(double left, double right);

    // Asks for the application's screen brightness; nothing on a failed call.
    std::optional<int> setAppBrightness(int value);
    const std::vector<int>& brightnessRequests() const { return mBrightness; }
    void setBridgeFailing(bool failing) { mFailing = failing; }

    // Asks the host to restart the application; false off a phone or on a failed call.
    bool requestRestart();
    int restartRequests() const { return mRestarts; }

    const MobileEnvironment& mobile() const { return mMobile; }
    void setMobileListener(MobileListener listener) { mListener = std::move(listener); }
    // Change notices, as the host sends them when the phone's state changes.
    void changeNetType(int value);
    void changeNetLevel(int value);
    void changeBatteryLevel(int value);
    void setDeviceFacts(std::string model, std::string imei, std::string systemVersion);

private:
    void notify(MobileChange what, int value);

    bool mPhone;
    bool mFailing = false;
    double mNotchLeft = 0;
    double mNotchRight = 0;
    std::vector<int> mBrightness;
    int mRestarts = 0;
    MobileEnvironment mMobile;
    MobileListener mListener;
};

} // namespace engine
