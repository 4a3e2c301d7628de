#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/host/HostResult.h"
#include "game/sdk/ReportRoleType.h"

// The account SDK bridge: static calls on the host's account class (Android and iOS); the
// other platforms have no host and take the no-host answers (some write a console line). A
// failed host call is an error with the bridge's text. The host's callbacks only schedule
// their work for the next frame: nothing changes inside the host's call.
class SdkUser {
public:
    static constexpr const char* kAndroidClass = "com/corvessa/tanlore/sdk/UserSdk";
    static constexpr const char* kIosClass = "UserSdk";
    // The application class, written with dots.
    static constexpr const char* kAndroidAppClass = "com.corvessa.tanlore.TLApp";

    static void init();
    // Hands the host the callbacks: six on Android, four on iOS.
    static void registerScriptFunc();
    // The account backend's answer to the SDK (no data on iOS, where its result is not
    // examined). The record's `code` is always 0.
    static void loginRsp(int64_t code, const std::string& uid, const std::string& token);
    // Hands a payment to the SDK; nothing with the SDK login off.
    static void payGold(const std::string& orderId, int64_t ratio, const std::string& notifyUrl, const std::string& ext,
                        int64_t goodsId, const std::string& goldName, double goodsMoney);
    // The pay record for the platform, as it is sent.
    static nlohmann::json payRecord(const std::string& orderId, int64_t ratio, const std::string& notifyUrl,
                                    const std::string& ext, int64_t goodsId, const std::string& goldName,
                                    double goodsMoney);
    // The SDK's fatigue window.
    static void showFCM();
    static void onBackGameEntranceBefore();

    // The host's callbacks: a JSON text on Android, a record on iOS. A successful login raises
    // SDK_LOGIN_SUCCESS, an accepted switch or logout SDK_BACK_TO_LOGIN, for the login feature.
    static void onLogin(const nlohmann::json& payload);
    static void onSwitch(const nlohmann::json& payload);
    static void onPay(const nlohmann::json& payload);
    static void onLogout(const nlohmann::json& payload);
    static void onNetWorkChange(const nlohmann::json& payload);
    static void onFcm(const nlohmann::json& payload);

    // Starts the SDK login; the host answers later.
    static void login();
    // The account switch; without an SDK user id yet the SDK login instead. (`switch` itself
    // is a word C++ keeps.)
    static void switchAccount();
    // Reports the own role to the SDK. With the SDK login off, or without a host, nothing
    // is called and nothing is returned.
    static std::optional<engine::HostResult> roleReport(ReportRoleType type);
    // The role records as they are sent.
    static nlohmann::json androidRoleRecord(ReportRoleType type);
    static nlohmann::json iosRoleRecord();
    // The host application's hot-update log; "" without an Android host.
    static std::string getHotupdateLog();

    // Asks the host application to restart the application on Android and iOS; elsewhere
    // nothing happens. A failed bridge call is an assertion.
    static void restartApplication();

    // Asks the Android host to take its launch picture away; answers the bridge's result as
    // text, which nobody examines. Elsewhere "" and no call.
    static std::string removeInitBg();
};
