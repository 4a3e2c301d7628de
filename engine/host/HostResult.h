#pragma once
#include <nlohmann/json.hpp>

namespace engine {

// What every static call answers: a success flag and the result (the method's return value,
// or the bridge's message when the call failed).
struct HostResult {
    bool ok = false;
    nlohmann::json result;
};

} // namespace engine
