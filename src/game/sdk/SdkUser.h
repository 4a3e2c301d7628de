#pragma once
#include <string>

// The account SDK bridge, as far as the system packets use it.
class SdkUser {
public:
    static constexpr const char* kAndroidClass = "com/corvessa/tanlore/sdk/UserSdk";
    static constexpr const char* kIosClass = "UserSdk";

    // Asks the host application to restart the application on Android and iOS; elsewhere
    // nothing happens. A failed bridge call is an assertion.
    static void restartApplication();

    // The Android application class (this one path is written with dots).
    static constexpr const char* kAndroidAppClass = "com.corvessa.tanlore.TLApp";
    // Asks the Android host to take its launch picture away; answers the bridge's result as
    // text, which nobody examines. Elsewhere "" and no call.
    static std::string removeInitBg();
};
