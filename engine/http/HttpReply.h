#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Any HTTP response: status code, headers in the order received, body.
struct HttpReply {
    long status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The first header of that name, compared without letter case.
    std::optional<std::string> header(std::string_view name) const;
};

} // namespace engine
