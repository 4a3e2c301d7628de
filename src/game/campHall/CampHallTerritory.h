#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/Lifetime.h"

// What the hall asks of the faction territory, which sits above it: the territory's
// registration publishes the one implementation. Nothing published (a context without the
// territory) means no stamina check, no land count and no privilege rows.
class CampHallTerritory {
public:
    static constexpr std::string_view kModuleName = "CampHallTerritory";
    virtual ~CampHallTerritory() = default;

    // A privilege's description and icon id.
    struct Privilege {
        std::string desc;
        int64_t icon = 0;
    };

    // The rank changed: the territory re-evaluates its stamina red point.
    virtual void onStepChanging() = 0;
    // Asks the territory for its progress summary.
    virtual void requestProgress() = 0;
    // Territories held, 0 before the territory's reply.
    virtual int64_t landCount() = 0;
    virtual std::optional<Privilege> privilege(int64_t id) = 0;
    // Calls `onChange` whenever the progress summary changes, until the token's owner goes.
    virtual void onProgressChange(std::function<void()> onChange, const LifetimeToken& owner) = 0;
};
