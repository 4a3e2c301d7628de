#pragma once
#include <string_view>

#include "core/common/Lifetime.h"

// The owner of the web requests' own continuations: it goes with the client's context, so a
// reply that arrives for a context that has ended is dropped.
class WebLifetime : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "WebLifetime";
};
