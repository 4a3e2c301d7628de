#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The device record: identity and versions of the phone and the package, and the phone
// number and verification code of the phone login. Every further host field is kept in
// `extras`.
struct DeviceInfo {
    std::string deviceId;
    std::string androidId;
    std::string versionRelease;
    std::string model;
    std::string versionCode;
    std::string versionName;
    std::string phoneNumber;
    std::string phoneCode;
    std::string token;
    std::string accessToken;
    nlohmann::json extras = nlohmann::json::object();
};
