#pragma once
#include <string>

#include <nlohmann/json.hpp>

// A backend reply as every caller reads it: whether the backend handled the request, the
// payload and the text for the user.
struct WebReply {
    bool ok = false;
    nlohmann::json data;
    std::string message;
};
