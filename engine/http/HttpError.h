#pragma once
#include <string>

namespace engine {

// A transfer that ended without a response: libcurl's code and text.
struct HttpError {
    int code = 0;
    std::string text;
};

} // namespace engine
