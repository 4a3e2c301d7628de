#pragma once
#include <cstdint>

// A step of the login road, reported once per device by its code.
struct LoginAnchor {
    int64_t code;
    bool operator==(const LoginAnchor&) const = default;
};
