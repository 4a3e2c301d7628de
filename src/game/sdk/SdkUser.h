#pragma once

// The account SDK bridge, as far as the system packets use it.
class SdkUser {
public:
    static constexpr const char* kAndroidClass = "com/corvessa/tanlore/sdk/UserSdk";
    static constexpr const char* kIosClass = "UserSdk";

    // Asks the host application to restart the application on Android and iOS; elsewhere
    // nothing happens. A failed bridge call is an assertion.
    static void restartApplication();
};
