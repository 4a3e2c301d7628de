#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/HostCallback.h"

namespace engine {

// One argument of a static call: a value or a callback handle.
using HostArg = std::variant<nlohmann::json, HostCallback>;
// The named arguments of an iOS call.
using HostRecord = std::map<std::string, HostArg>;

// A static call as the host received it.
struct HostCall {
    std::string platform; // "Android" or "iOS"
    std::string className;
    std::string method;
    std::vector<HostArg> args;        // Android
    std::string signature;            // Android
    std::optional<HostRecord> record; // iOS
};

} // namespace engine
