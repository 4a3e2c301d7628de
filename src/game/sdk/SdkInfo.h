#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/sdk/DeviceInfo.h"
#include "game/sdk/SdkRecord.h"

// The device information bridge: the device and SDK records, the phone's sensors, rotation
// and brightness, and three host notifications turned into global events. Host calls go on
// Android only (the SDK information also on iOS); elsewhere the queries answer fixed values.
// A failed host call is an error with the bridge's text.
class SdkInfo {
public:
    static constexpr const char* kAndroidClass = "com/corvessa/tanlore/PhoneInfo";
    static constexpr const char* kIosClass = "PhoneInfo";

    // Both records anew, the host's device information merged in, and on Android the three
    // notifications registered.
    static void init();

    // Every field of the record over the same field; the others keep their values.
    static void setDeviceInfo(const nlohmann::json& record);
    static void setSdkInfo(const nlohmann::json& record);
    static nlohmann::json getPlatformDeviceInfo();
    static nlohmann::json getPlatformSdkInfo();

    // The records themselves.
    static DeviceInfo& getDeviceInfo();
    static SdkRecord& getSdkInfo();

    static const std::string& getDeviceId();
    static const std::string& getSystemVersion();
    static const std::string& getModel();
    static std::string getPackageVersion();
    static std::string getPackageName();
    static const std::string& getPhoneNumber();
    static void setPhoneNumber(const std::string& value);
    static const std::string& getPhoneCode();
    static void setPhoneCode(const std::string& value);
    static std::optional<int64_t> getPlatformId();
    static std::optional<int64_t> getChannelId();
    static std::optional<int64_t> getSubChannelId();
    static const std::string& getUserId();
    static void setUserId(const std::string& value);
    static const std::string& getLoginToken();
    static void setLoginToken(const std::string& value);
    static int64_t getAdult();
    static void setAdult(int64_t value);
    static int64_t getAge();
    static void setAge(int64_t value);
    static const std::optional<std::string>& getPfChannelId();
    static void setPfChannelId(std::optional<std::string> value);
    static const std::optional<std::string>& getExtInfo();
    static void setExtInfo(std::optional<std::string> value);
    static const std::optional<std::string>& getPgId();
    static void setPgId(std::optional<std::string> value);
    static const std::string& getAccessToken();
    static void setAccessToken(const std::string& value);
    static int64_t getFatigueState();
    static void setFatigueState(int64_t value);

    static double getSensorX();
    static double getSensorY();
    static double getSensorZ();
    static int getDisplayRotation();
    // -1 (no value) follows the phone's brightness; 1..255 fixes the application's.
    static int changeAppBrightness(std::optional<int> value = std::nullopt);
    static int getSystemBrightness();
    static int getBrightnessMax();

    // The host's notifications; each acts on the next frame.
    static void onBrightnessChange(const std::string& value);
    static void onSoftKeyboardChange(const std::string& value);
    static void showOrHideChrysanthemum(const std::string& value);
};
