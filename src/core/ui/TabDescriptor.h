#pragma once
#include <cstdint>
#include <string_view>

// One tab of a tabbed window: the number a link or a caller selects it by, and the registered
// name of the view that shows it (empty where the window's own feature has not named it yet).
struct TabDescriptor {
    int64_t type;
    std::string_view viewName{};
};
