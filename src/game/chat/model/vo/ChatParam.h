#pragma once
#include <memory>
#include <string>
#include <vector>

// One link parameter of a message: a `Param_Types` number (kept as received) and its value,
// fields joined by "#&".
struct ChatParam {
    int type = 0;
    std::string value;
    bool operator==(const ChatParam&) const = default;
};
// Shared, so that a voice being played is found by the identity of its message's list.
using ChatParamList = std::shared_ptr<const std::vector<ChatParam>>;
