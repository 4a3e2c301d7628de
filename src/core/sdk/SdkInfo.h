#pragma once
#include <optional>

// The device information bridge, as far as start-up uses it.
class SdkInfo {
public:
    // -1 (the default) follows the phone's brightness; 1..255 fixes the application's.
    // On Android asks the host and answers its result; elsewhere does nothing and answers 0.
    static int changeAppBrightness(std::optional<int> value = std::nullopt);
};
