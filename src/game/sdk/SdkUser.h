#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/host/HostResult.h"
#include "game/sdk/ReportRoleType.h"

// The account SDK bridge: static calls on the host's account class (Android and iOS); the
// other platforms have no host and take the no-host answers. A failed host call is an error
// with the bridge's text.
class SdkUser {
public:
    static constexpr const char* kAndroidClass = "com/corvessa/tanlore/sdk/UserSdk";
    static constexpr const char* kIosClass = "UserSdk";
    // The application class, written with dots.
    static constexpr const char* kAndroidAppClass = "com.corvessa.tanlore.TLApp";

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
